/*
 * Keeps one small integer in a text file below a given directory. The constructor builds the path
 * and decides once whether the directory is acceptable; read and write both consult that flag and
 * do nothing without it. Reading gives 0 on failure, so a caller cannot tell a missing file from a
 * stored 0.
 */
#include "model/project/ProjectStateFile.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/FileSystem.h"

namespace {

// A path climbs out of its directory when one of its components is "..".
bool climbsOut(const std::string& path) {
    // Compares whole components: "a/../b" is caught when start is 2 and end is 4, while "a..b" is
    // one component and passes.
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

bool onlySeparators(const std::string& path) { return path.find_first_not_of('/') == std::string::npos; }

}  // namespace

ProjectStateFile::ProjectStateFile(const std::string& directory) {
    std::string dir = directory;
    // Must come before climbsOut, which splits at '/' only.
    for (char& c : dir)
        if (c == '\\') c = '/';
    path_ = dir + "/PDProject/ccstatefile.txt";
    // An embedded null would end c_str() early, and fopen would then open a different path from
    // the one checked here.
    usable_ = !dir.empty() && !onlySeparators(dir) && !climbsOut(dir) && dir.find('\0') == std::string::npos;
}

std::int32_t ProjectStateFile::read() const {
    if (!usable_) return 0;
    std::FILE* file = std::fopen(path_.c_str(), "r");
    if (!file) return 0;
    char line[64] = {};
    const bool got = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    if (!got) return 0;
    const long value = std::strtol(line, nullptr, 10);
    // A long can be wider than 32 bits, so the value is clamped before the cast. Text without a
    // leading number gives 0.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<std::int32_t>(value);
}

void ProjectStateFile::write(std::int32_t value) const {
    if (!usable_) return;
    platform::FileStatus status;
    // Something other than a regular file at the path is left untouched. A failed query, as for a
    // file not there yet, goes on to create it.
    if (platform::linkStatus(path_.c_str(), status) == 0 &&
        (status.mode & platform::kTypeMask) != platform::kTypeRegular)
        return;
    std::FILE* file = std::fopen(path_.c_str(), "w");
    if (!file) return;
    // Opening with "w" has already emptied the file, so a value outside 0 to 2 leaves it empty and
    // read then returns 0.
    if (value >= 0 && value <= 2) std::fputc('0' + value, file);
    std::fflush(file);
    std::fclose(file);
}
