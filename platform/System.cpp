#include "platform/System.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <locale.h>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {

void sleepMilliseconds(unsigned milliseconds) {
    struct timespec left;
    left.tv_sec = static_cast<time_t>(milliseconds / 1000);
    left.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

const char* nullDevice() { return "/dev/null"; }

namespace {
bool validName(const char* name) { return name && *name && !std::strchr(name, '='); }
}  // namespace

bool getEnvironment(const char* name, std::string& value) {
    if (!validName(name)) return false;
    const char* v = std::getenv(name);
    if (!v) return false;
    value.assign(v);
    return true;
}

bool setEnvironment(const char* name, const char* value) {
    if (!validName(name) || !value) return false;
    return ::setenv(name, value, 1) == 0;
}

bool unsetEnvironment(const char* name) {
    if (!validName(name)) return false;
    return ::unsetenv(name) == 0;
}

Architecture nativeArchitecture() {
    struct utsname u;
    if (::uname(&u) != 0) return Architecture::Unknown;
    if (std::strcmp(u.machine, "x86_64") == 0 || std::strcmp(u.machine, "amd64") == 0)
        return Architecture::X86_64;
    if (std::strcmp(u.machine, "ia64") == 0) return Architecture::Itanium;
    return Architecture::Unknown;
}

std::string userName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    std::string fromEnvironment;
    if (getEnvironment("USERNAME", fromEnvironment) && !fromEnvironment.empty())
        return fromEnvironment;
    return "user";
}

bool volumeIdentity(const char* path, std::uint32_t& id) {
    if (!path || !*path) return false;
    struct statvfs vfs;
    if (::statvfs(path, &vfs) == 0 && vfs.f_fsid != 0) {
        std::uint64_t fsid = static_cast<std::uint64_t>(vfs.f_fsid);
        id = static_cast<std::uint32_t>(fsid ^ (fsid >> 32));
        return true;
    }
    struct stat st;
    if (::stat(path, &st) != 0) return false;
    std::uint64_t dev = static_cast<std::uint64_t>(st.st_dev);
    id = static_cast<std::uint32_t>(dev ^ (dev >> 32));
    return true;
}

namespace {
// Made once and kept for the life of the process.
locale_t classicLocale() {
    static const locale_t classic = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return classic;
}
}  // namespace

ClassicNumberScope::ClassicNumberScope() {
    if (locale_t c = classicLocale()) previous_ = ::uselocale(c);
}

ClassicNumberScope::~ClassicNumberScope() {
    if (previous_) ::uselocale(static_cast<locale_t>(previous_));
}

}  // namespace platform
