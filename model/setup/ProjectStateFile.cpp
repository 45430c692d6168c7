#include "model/setup/ProjectStateFile.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path climbs out of its directory when one of its components is "..".
bool climbsOut(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// An absolute path names the file system's root when each of its
// components is empty or "." ("/", "//", "/.", "/./.").
bool namesRoot(const std::string& path) {
    if (path.empty() || path[0] != '/') return false;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::size_t length = end - start;
        if (length != 0 && path.compare(start, length, ".") != 0) return false;
        start = end + 1;
    }
    return true;
}

// Opens the state file itself: never through a symbolic link in place of
// the file or of its "PDProject" folder, so the file stays inside the
// directory the host named, and never anything but a regular file (a pipe
// or device there would block or swallow the value). -1 when it cannot be
// opened so.
int openRegular(const std::string& directory, int flags) {
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return -1;
    const int sub = ::openat(dir, "PDProject", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(dir);
    if (sub < 0) return -1;
    const int fd = ::openat(sub, "ccstatefile.txt", flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    ::close(sub);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool ProjectStateFile::isUsableDirectory(const std::string& directory) {
    std::string dir = directory;
    for (char& c : dir)
        if (c == '\\') c = '/';
    return !dir.empty() && !namesRoot(dir) && !climbsOut(dir) && dir.find('\0') == std::string::npos;
}

ProjectStateFile::ProjectStateFile(const std::string& directory) {
    std::string dir = directory;
    for (char& c : dir)
        if (c == '\\') c = '/';
    directory_ = dir;
    path_ = dir + "/PDProject/ccstatefile.txt";
    usable_ = isUsableDirectory(dir);
}

std::int32_t ProjectStateFile::read() const {
    if (!usable_) return 0;
    const int fd = openRegular(directory_, O_RDONLY);
    if (fd < 0) return 0;
    // The first line, bounded: a state is a digit, so 63 bytes is plenty.
    char line[64] = {};
    const ssize_t got = ::read(fd, line, sizeof line - 1);
    ::close(fd);
    if (got <= 0) return 0;
    line[got] = '\0';
    if (char* end = std::strchr(line, '\n')) *end = '\0';
    const long value = std::strtol(line, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<std::int32_t>(value);
}

void ProjectStateFile::write(std::int32_t value) const {
    if (!usable_) return;
    // Truncation happens only once the open has proved the file regular.
    const int fd = openRegular(directory_, O_WRONLY | O_CREAT);
    if (fd < 0) return;
    if (::ftruncate(fd, 0) == 0 && value >= 0 && value <= 2) {
        const char digit = static_cast<char>('0' + value);
        // A failed write is not reported: the value stays the project's.
        const ssize_t written = ::write(fd, &digit, 1);
        static_cast<void>(written);
    }
    ::close(fd);
}
