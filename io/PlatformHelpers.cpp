/*
 * Gathers stateless helpers for the processor suffix, stream silencing, time stamps and record
 * identity. Both public time stamp functions and the detail variant go through one private
 * formatter, so their layout cannot differ.
 */
#include "io/PlatformHelpers.h"

#include "platform/System.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <cstring>
#include <locale>
#include <sstream>

namespace {

// Every architecture suffix the product's builds have carried; this system
// produces only the last two.
constexpr const char* kArchitectureSuffixes[] = {".pa2", ".ultra", ".ip30", ".ppc601", "64", "x64"};
// These index the table above and must follow any reordering of it.
constexpr int kItaniumSuffix = 4;
constexpr int kX64Suffix = 5;

constexpr size_t kTimestampLength = 16;
constexpr size_t kSerialBytes = 16;
constexpr size_t kNameBytes = 33;

std::string format(const boost::posix_time::ptime& time) {
    std::ostringstream out;
    // The locale owns the facet and deletes it, so the new needs no matching delete.
    out.imbue(std::locale(std::locale::classic(), new boost::posix_time::time_facet("%Y-%m-%d %H:%M")));
    out << time;
    return out.str();
}

}  // namespace

int getCpuArchitecture(std::string& suffix) {
    // Yields a string of size 1 holding a zero byte, not an empty one; callers testing empty() get
    // false.
    suffix.assign(1, '\0');
    std::string generic;
    // Checked before the hardware, so the variable wins on every machine; its value is not looked
    // at.
    if (platform::getEnvironment("QAR_CPU_GENERIC", generic)) return 2;
    switch (platform::nativeArchitecture()) {
    case platform::Architecture::Itanium: suffix = kArchitectureSuffixes[kItaniumSuffix]; return 0;
    case platform::Architecture::X86_64: suffix = kArchitectureSuffixes[kX64Suffix]; return 0;
    default: return 1;
    }
}

std::FILE* redirectToNullDevice(std::FILE* stream) {
    if (!stream) return nullptr;
    return std::freopen(platform::nullDevice(), "w", stream);
}

std::string formatTimestamp() { return format(boost::posix_time::second_clock::local_time()); }

void writeTimestamp(char* out) {
    if (!out) return;
    std::string text = formatTimestamp();
    size_t n = text.size() < kTimestampLength ? text.size() : kTimestampLength;
    std::memcpy(out, text.data(), n);
    // With the full 16 characters the terminator lands in out[16], the 17th byte.
    out[n] = '\0';
}

bool serialNameEquals(const void* first, const void* second) {
    if (!first || !second) return false;
    const char* a = static_cast<const char*>(first);
    const char* b = static_cast<const char*>(second);
    // memcmp covers all 16 bytes even past zeros, whereas strncmp below stops at the name's
    // terminator, so leftover bytes behind it do not count.
    if (std::memcmp(a, b, kSerialBytes) != 0) return false;
    return std::strncmp(a + kSerialBytes, b + kSerialBytes, kNameBytes) == 0;
}

namespace platformhelpers_detail {
std::string formatTimestamp(const std::tm& time) { return format(boost::posix_time::ptime_from_tm(time)); }
}  // namespace platformhelpers_detail
