#include "io/SysFile.h"

#include "io/DirectoryScanner.h"
#include "io/PathUtils.h"
#include "platform/System.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr size_t kMax = SysFile::kMaxPathLength;
// A status failure with this error number still means the path is there:
// the file system answered, it only could not fill the whole record.
constexpr int kToleratedStatusError = 79;
constexpr size_t kCopyChunk = 4096;
constexpr size_t kWholeLineLimit = 4000;
constexpr int kLockRetries = 31;
constexpr unsigned kFirstLockWait = 1000;
// A file copy is written under the destination's name with this and a
// number appended, then renamed into place.
constexpr const char* kScratchInfix = ".~copy";
constexpr int kScratchAttempts = 100;

// Taken when the library is loaded, once.
const std::optional<std::string> g_fileTrace = [] {
    std::string value;
    return platform::getEnvironment("QARFILETRACE", value) ? std::optional<std::string>(value) : std::nullopt;
}();

void realSleep(unsigned ms) { platform::sleepMilliseconds(ms); }
sysfile_detail::testing::Sleeper g_sleeper = &realSleep;

// Copies text of known length into a field of kMax + 1 bytes.
bool copyField(char* field, const char* text, size_t length) {
    if (length > kMax) {
        field[0] = '\0';
        return false;
    }
    std::memcpy(field, text, length);
    field[length] = '\0';
    return true;
}

bool fits(const std::string& text) { return text.size() <= kMax; }

// The full-path rule: the name alone without a directory; directory and name
// side by side when either brings the separator; otherwise joined by it.
std::string fullPathOf(const char* directory, const char* name) {
    return platform::joinPath(directory ? directory : "", name ? name : "");
}

bool statusTolerated(int rc) { return rc == 0 || errno == kToleratedStatusError; }

bool sameFile(const char* a, const char* b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// True when `inner` is `outer` itself or lies below it, both resolved.
bool within(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

std::string withoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

fs::path resolved(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::path() : p;
}

// Moves every byte left in one stream into the other; false on a read or
// write error.
bool pump(std::FILE* from, std::FILE* to) {
    char chunk[kCopyChunk];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, from)) {
        if (std::fwrite(chunk, 1, n, to) != n) return false;
    }
    return !std::ferror(from) && std::fflush(to) == 0;
}

// A new, empty file beside the path, made exclusively so that nothing that
// is already there gets written over; null when none could be made.
std::FILE* createScratchBeside(const std::string& place, std::string& scratch) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < kScratchAttempts; ++attempt) {
        scratch = place + kScratchInfix + std::to_string(++counter);
        if (std::FILE* f = std::fopen(scratch.c_str(), "wbx")) return f;
        if (errno != EEXIST) break;
    }
    scratch.clear();
    return nullptr;
}

}  // namespace

const std::string* SysFile::getFileTraceSetting() { return g_fileTrace ? &*g_fileTrace : nullptr; }

namespace sysfile_detail {
namespace testing {
Sleeper setLockSleeper(Sleeper sleeper) {
    Sleeper previous = g_sleeper;
    g_sleeper = sleeper ? sleeper : &realSleep;
    return previous;
}
}  // namespace testing
}  // namespace sysfile_detail

// ---- Path helpers ------------------------------------------------------

int statPath(const char* path, platform::FileStatus& status) {
    if (!path) {
        errno = ENOENT;
        return -1;
    }
    std::string p(path);
    if (p.size() > 2 && p.back() == '/' && p[p.size() - 2] != ':') p.pop_back();
    return platform::status(p.c_str(), status);
}

bool pathWithin(const char* path, const char* directory) {
    if (!path || !directory || !*path || !*directory) return true;
    fs::path inner = resolved(path), outer = resolved(directory);
    return inner.empty() || outer.empty() || within(inner, outer);
}

bool treesOverlap(const char* first, const char* second) {
    return pathWithin(first, second) || pathWithin(second, first);
}

bool joinPath(const char* directory, const char* name, char* out) {
    if (!out) return false;
    std::string joined = fullPathOf(directory, name);
    return copyField(out, joined.data(), joined.size());
}

bool joinDirectoryPath(const char* base, const char* sub, char* out) {
    if (!out) return false;
    std::string b = base ? base : "";
    std::string s = sub ? sub : "";
    std::string r;
    if (s.empty()) {
        // Nothing to add: the base itself as a directory; no base, no path.
        r = b.empty() ? std::string() : (b.back() == '/' ? b : b + '/');
    } else if (!base) {
        r = s + '/';
    } else if (b.empty()) {
        r = (s.front() == '/' ? s : '/' + s) + '/';
    } else {
        r = (b.back() == '/' ? b : b + '/') + s + '/';
    }
    if (r.empty()) {
        out[0] = '\0';
        return false;
    }
    return copyField(out, r.data(), r.size());
}

bool splitPath(const char* path, char* directory, char* name) {
    if (!directory || !name) return false;
    directory[0] = name[0] = '\0';
    if (!path) return false;
    const char* slash = std::strrchr(path, '/');
    bool ok = slash ? copyField(directory, path, static_cast<size_t>(slash - path)) &&
                          copyField(name, slash + 1, std::strlen(slash + 1))
                    : copyField(name, path, std::strlen(path));
    if (!ok) directory[0] = name[0] = '\0';
    return ok;
}

bool getCurrentDirectory(char* out) {
    if (!out) return false;
    std::string cwd;
    if (!platform::currentDirectory(cwd) || cwd.size() > kMax - 1) {
        out[0] = '\0';
        return false;
    }
    copyField(out, cwd.data(), cwd.size());
    toForwardSlashes(out, cwd.size());
    return true;
}

// ---- Construction ------------------------------------------------------

SysFile::SysFile(const char* path) {
    name_[0] = directory_[0] = fullPath_[0] = '\0';
    std::string p = path ? path : "";
    unnamed_ = p.empty();
    if (p.size() > kMax) {
        valid_ = false;
        return;
    }
    for (char& c : p)
        if (c == '\\') c = '/';
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) {
        copyField(name_, p.data(), p.size());
    } else {
        copyField(directory_, p.data(), slash);
        copyField(name_, p.data() + slash + 1, p.size() - slash - 1);
        // A path directly below the root keeps the root as its directory.
        if (slash == 0) copyField(directory_, "/", 1);
    }
    if (!directory_[0]) getCurrentDirectory(directory_);
    rebuildFullPath();
}

SysFile::~SysFile() { close(); }

bool SysFile::rebuildFullPath() {
    if (!valid_) {
        fullPath_[0] = '\0';
        return false;
    }
    std::string full = fullPathOf(directory_, name_);
    if (!copyField(fullPath_, full.data(), full.size())) {
        valid_ = false;
        return false;
    }
    return true;
}

void SysFile::setDirectory(const char* directory) {
    const char* d = directory ? directory : "";
    size_t length = std::strlen(d);
    if (length > kMax) {
        // Refused outright: keeping the old directory would let later
        // operations act on another path than the caller asked for.
        valid_ = false;
        directory_[0] = fullPath_[0] = '\0';
        return;
    }
    copyField(directory_, d, length);
    rebuildFullPath();
}

bool SysFile::close() {
    bool closed = false;
    if (handle_) closed = std::fclose(handle_) == 0;
    handle_ = nullptr;
    status_.reset();
    binary_ = opened_ = statusValid_ = false;
    return closed;
}

// ---- Status --------------------------------------------------------------

bool SysFile::query(bool rebuild) {
    status_ = std::make_unique<platform::FileStatus>();
    if (rebuild) rebuildFullPath();
    if (!valid_) {
        errno = ENAMETOOLONG;
        statusValid_ = false;
        return false;
    }
    int rc = statPath(fullPath_, *status_);
    statusValid_ = rc == 0;
    return statusTolerated(rc);
}

bool SysFile::hasType(unsigned type, bool rebuild) {
    return query(rebuild) && (status_->mode & platform::kTypeMask) == type;
}

bool SysFile::hasPermission(unsigned bit, bool rebuild) { return query(rebuild) && (status_->mode & bit); }

bool SysFile::exists() { return query(true); }
bool SysFile::isReadable() { return hasPermission(platform::kOwnerRead, false); }
bool SysFile::isWritable() { return hasPermission(platform::kOwnerWrite, true); }
bool SysFile::isExecutable() { return hasPermission(platform::kOwnerExecute, true); }
bool SysFile::isDirectory() { return hasType(platform::kTypeDirectory, true); }
bool SysFile::isFile() { return hasType(platform::kTypeRegular, true); }

int SysFile::getType() {
    if (!query(true)) return 0;
    switch (status_->mode & platform::kTypeMask) {
    case platform::kTypeRegular: return 1;
    case platform::kTypeDirectory: return 2;
    case platform::kTypeCharDevice: return 3;
    default: return 0;
    }
}

std::int64_t SysFile::size() { return query(true) ? status_->size : 0; }

std::int64_t SysFile::modificationTime() { return query(false) ? status_->modificationTime : 0; }

// ---- Opening -----------------------------------------------------------

bool SysFile::open(unsigned mode, int format) {
    static const char* const kModes[6][2] = {{"rb", "r"},   {"wb", "w"},   {"ab", "a"},
                                             {"r+b", "r+"}, {"w+b", "w+"}, {"a+b", "a+"}};
    if (handle_) return false;
    bool found = query(true);
    if (mode > 5 || !valid_) return false;
    // This system lets a directory be opened for reading as a stream that
    // yields nothing, which would pass for an empty file; a directory is
    // never a file to open.
    if (found && statusValid_ && (status_->mode & platform::kTypeMask) == platform::kTypeDirectory) return false;
    handle_ = std::fopen(fullPath_, kModes[mode][format == 0 ? 0 : 1]);
    if (!handle_) return false;
    if (!status_) status_ = std::make_unique<platform::FileStatus>();
    int rc = statPath(fullPath_, *status_);
    statusValid_ = rc == 0;
    if (statusTolerated(rc)) {
        binary_ = format == 0;
        opened_ = true;
        return true;
    }
    binary_ = opened_ = false;
    return false;
}

// ---- Reading -------------------------------------------------------------

size_t SysFile::read(void* buffer, size_t count) {
    if (!handle_ || !binary_ || !buffer) return 0;
    return std::fread(buffer, 1, count, handle_);
}

bool SysFile::readFourBytes(void* buffer) { return read(buffer, 4) == 4; }

int SysFile::getc() {
    if (!handle_) return -1;
    int c = std::fgetc(handle_);
    return c == EOF ? -1 : c;
}

char* SysFile::readLine(unsigned size) {
    if (!handle_ || size == 0) return nullptr;
    int n = size > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(size);
    char* buffer = new char[static_cast<size_t>(size) + 1];
    if (!std::fgets(buffer, n, handle_)) {
        delete[] buffer;
        return nullptr;
    }
    return buffer;
}

bool SysFile::readLine(unsigned size, std::string& line) {
    std::unique_ptr<char[]> buffer(readLine(size));
    if (!buffer) return false;
    line.assign(buffer.get());
    return true;
}

char* SysFile::readWholeLine() {
    if (!handle_) return nullptr;
    char work[kWholeLineLimit];
    size_t length = 0;
    bool newline = false;
    while (length < kWholeLineLimit) {
        int c = std::fgetc(handle_);
        if (c == EOF) break;
        if (c == '\n') {
            newline = true;
            break;
        }
        work[length++] = static_cast<char>(c);
    }
    if (length == 0) {
        if (!newline) return nullptr;
        // An empty line is told apart from the end of the file.
        char* empty = new char[2];
        empty[0] = '\n';
        empty[1] = '\0';
        return empty;
    }
    char* line = new char[length + 2]();
    std::memcpy(line, work, length);
    return line;
}

std::string& SysFile::readLineString(std::string& line, bool& endOfFile) {
    std::unique_ptr<char[]> text(readWholeLine());
    endOfFile = !text;
    if (text) line.assign(text.get());
    return line;
}

bool SysFile::isEndOfFile() { return handle_ && std::feof(handle_); }

void SysFile::clearError() {
    if (handle_) std::clearerr(handle_);
}

// ---- Writing -------------------------------------------------------------

bool SysFile::write(const void* data, size_t count) {
    if (!handle_) return false;
    if (!binary_) {
        std::fflush(handle_);
        return false;
    }
    size_t written = data ? std::fwrite(data, 1, count, handle_) : 0;
    bool flushed = std::fflush(handle_) == 0;
    return written == count && flushed;
}

bool SysFile::writeNoFlush(const void* data, size_t count) {
    if (!handle_ || !binary_ || !data) return false;
    return std::fwrite(data, 1, count, handle_) == count;
}

bool SysFile::putc(char c) {
    if (!handle_) return false;
    bool ok = std::fputc(static_cast<unsigned char>(c), handle_) != EOF;
    return std::fflush(handle_) == 0 && ok;
}

bool SysFile::putString(const char* text) {
    if (!handle_ || !text) return false;
    if (std::fputs(text, handle_) == EOF) return false;
    return std::fflush(handle_) == 0;
}

bool SysFile::printf(const char* format, ...) {
    if (!handle_ || !format) return false;
    platform::ClassicNumberScope classic;
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(handle_, format, args);
    va_end(args);
    return std::fflush(handle_) == 0 && n >= 0;
}

// ---- Positioning ---------------------------------------------------------

bool SysFile::rewind() {
    if (!handle_) return false;
    std::rewind(handle_);
    return true;
}

bool SysFile::seek(long offset) {
    if (!handle_ || !binary_) return false;
    return std::fseek(handle_, offset, SEEK_SET) == 0;
}

long SysFile::tell() {
    if (!handle_ || !binary_) return 0;
    long position = std::ftell(handle_);
    return position < 0 ? 0 : position;
}

bool SysFile::truncate(long length) {
    if (!handle_ || !binary_) return false;
    // Buffered bytes written later would lengthen the file again.
    if (std::fflush(handle_) != 0) return false;
    return platform::truncate(platform::descriptorOf(handle_), length);
}

// ---- Changes to the file system ------------------------------------------

bool SysFile::remove() {
    if (unnamed_ || !isFile()) return false;
    if (handle_) close();
    if (!exists()) return false;
    if (!platform::removeFile(fullPath_)) platform::removeFile(fullPath_);
    platform::FileStatus st;
    return !statusTolerated(statPath(fullPath_, st));
}

bool SysFile::create(int, int format) {
    if (exists() || !valid_) return false;
    if (!open(1, format)) return false;
    close();
    return exists();
}

bool SysFile::makeDirectory() {
    if (exists() || !valid_) return false;
    return platform::makeDirectory(fullPath_);
}

bool SysFile::setReadOnly(bool readOnly) {
    if (!query(false)) return false;
    unsigned mode = status_->mode & 0xFFFu;
    mode = readOnly ? (mode & ~platform::kOwnerWrite) : (mode | platform::kOwnerWrite);
    return platform::setPermissions(fullPath_, mode);
}

// ---- Copies --------------------------------------------------------------

bool SysFile::copyFrom(SysFile& source) {
    // Opening the destination first would empty a source that is the same
    // file, so that copy is refused before anything is opened.
    if (source.exists() && exists() && sameFile(source.getFullPath(), fullPath_)) return false;
    if (handle_ || !valid_ || unnamed_) return false;
    // The source first: when there is nothing to copy, the destination is
    // never touched.
    if (!source.open(0, 0)) return false;
    bool complete = copyStreamTo(source.handle_, fullPath_);
    source.close();
    return complete;
}

bool SysFile::copyStreamTo(std::FILE* from, const std::string& destination) {
    std::error_code ec;
    fs::path place(destination);
    // Through a link the copy lands where it always did: in the linked file.
    if (fs::is_symlink(fs::symlink_status(place, ec))) {
        fs::path linked = fs::canonical(place, ec);
        if (!ec) place = linked;
    }
    const fs::file_status st = fs::status(place, ec);
    const bool present = fs::exists(st);
    if (present && fs::is_directory(st)) return false;
    if (present && !fs::is_regular_file(st)) {
        // A device or pipe cannot be replaced, only written.
        std::FILE* to = std::fopen(place.c_str(), "wb");
        if (!to) return false;
        bool ok = pump(from, to);
        return std::fclose(to) == 0 && ok;
    }
    if (present) {
        // A file this process may not write is not replaced by a rename
        // behind its back either. Appending opens for writing without
        // changing a byte.
        std::FILE* probe = std::fopen(place.c_str(), "ab");
        if (!probe) return false;
        std::fclose(probe);
    }
    std::string scratch;
    std::FILE* to = createScratchBeside(place.string(), scratch);
    if (!to) return false;
    bool ok = pump(from, to);
    ok = std::fclose(to) == 0 && ok;
    if (ok && present) fs::permissions(scratch, st.permissions(), ec);
    if (ok) {
        fs::rename(scratch, place, ec);
        ok = !ec;
    }
    if (!ok) platform::removeFile(scratch.c_str());
    return ok;
}

bool SysFile::copyTree(const char* destination) {
    return destination && copyDirectory(destination, true);
}

bool SysFile::copyFlat(const char* destination) {
    return destination && copyDirectory(destination, false);
}

bool SysFile::copyDirectory(std::string destination, bool tree) {
    // An empty, oversized or NUL-holding destination would name another
    // path than the caller's (an empty one the working directory itself).
    if (destination.empty() || !fits(destination) || destination.find('\0') != std::string::npos)
        return false;
    if (unnamed_ || !exists()) return false;
    std::string sourcePath = fullPath_;
    if (isDirectory()) {
        SysFile target(destination.c_str());
        if (!target.isValid()) return false;
        // The destination is wiped before the copy: refuse any overlap of the
        // two trees while nothing is lost yet.
        if (treesOverlap(sourcePath.c_str(), target.getFullPath())) return false;
        target.removeDirectory();
        return tree ? copyDirectoryTree(destination) : copyDirectoryFiles(destination);
    }
    SysFile from(sourcePath.c_str());
    SysFile to(destination.c_str());
    if (!to.isValid()) return false;
    return to.copyFrom(from);
}

bool SysFile::copyDirectoryFiles(const std::string& destination) {
    if (!exists() || !isDirectory()) return false;
    fs::path source(fullPath_), target(destination);
    if (!fs::exists(fs::status(target))) fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (fs::is_regular_file(fs::status(entry.path())))
            fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::none);
    }
    return true;
}

bool SysFile::copyDirectoryTree(const std::string& destination) {
    if (!exists() || !isDirectory()) return false;
    fs::path source(fullPath_), target(destination);
    // The destination itself is made with the source's attributes; it must
    // not exist and its parent must.
    if (fs::exists(fs::symlink_status(target)))
        throw fs::filesystem_error("copy", source, target, std::make_error_code(std::errc::file_exists));
    fs::create_directory(target, source);
    // Both roots without a trailing separator: "src/" must re-root "src/a"
    // as "dst/a", not as the sibling "dsta".
    const std::string root = withoutTrailingSeparators(source.generic_string());
    const std::string base = withoutTrailingSeparators(target.generic_string());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        // The entry's place below the source, re-rooted at the destination.
        std::string relative = entry.path().generic_string().substr(root.size());
        fs::path to = fs::path(base + relative);
        fs::file_status st = fs::symlink_status(entry.path());
        if (fs::is_symlink(st))
            fs::copy_symlink(entry.path(), to);
        else if (fs::is_directory(st))
            fs::create_directory(to, entry.path());
        else if (fs::is_regular_file(st))
            fs::copy_file(entry.path(), to, fs::copy_options::none);
        else
            throw fs::filesystem_error("copy", entry.path(), to,
                                       std::make_error_code(std::errc::operation_not_supported));
    }
    return true;
}

bool SysFile::copyDirectoryTo(const char* destination) {
    if (!destination) return false;
    const std::string to(destination);
    if (to.empty() || !fits(to) || unnamed_ || !exists() || !isDirectory()) return false;
    SysFile target(to.c_str());
    if (!target.isValid()) return false;
    if (treesOverlap(fullPath_, target.getFullPath())) return false;
    std::error_code ec;
    const fs::path base(withoutTrailingSeparators(fs::path(to).generic_string()));
    if (fs::is_symlink(fs::symlink_status(base, ec))) return false;
    fs::create_directories(base, ec);
    if (ec || !fs::is_directory(fs::symlink_status(base, ec))) return false;
    const std::string root = withoutTrailingSeparators(fs::path(fullPath_).generic_string());
    bool all = true;
    try {
        for (fs::recursive_directory_iterator it{fs::path(root)}, end; it != end; ++it) {
            const fs::directory_entry& entry = *it;
            const fs::path there(base.generic_string() + entry.path().generic_string().substr(root.size()));
            const fs::file_status present = fs::symlink_status(there, ec);
            const fs::file_status st = fs::symlink_status(entry.path());
            // Writing through a link of the destination would reach outside
            // it; an entry of another type is not replaced either.
            bool refused = fs::is_symlink(present);
            if (!refused && fs::exists(present)) {
                refused = fs::is_symlink(st) || (fs::is_directory(st) && !fs::is_directory(present)) ||
                          (fs::is_regular_file(st) && !fs::is_regular_file(present));
            }
            if (refused || !(fs::is_symlink(st) || fs::is_directory(st) || fs::is_regular_file(st))) {
                all = false;
                if (fs::is_directory(st)) it.disable_recursion_pending();
                continue;
            }
            if (fs::is_symlink(st))
                fs::copy_symlink(entry.path(), there);
            else if (fs::is_directory(st)) {
                if (!fs::exists(present)) fs::create_directory(there, entry.path());
            } else
                fs::copy_file(entry.path(), there, fs::copy_options::overwrite_existing);
        }
    } catch (const fs::filesystem_error&) {
        return false;
    }
    return all;
}

bool SysFile::removeDirectory() {
    if (unnamed_ || !exists()) return false;
    close();
    std::string path = fullPath_;
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    // The root of the file system is never a tree to wipe.
    fs::path where = resolved(path);
    if (where.empty() || where == where.root_path()) return false;
    // The object keeps the path it removed, without a trailing separator.
    copyField(fullPath_, path.data(), path.size());
    return removeTree(path.c_str());
}

// Removes the directory at path with everything inside it. Entries go by
// their bare names as listed, relative to the directory being scanned: a
// name holding a backslash or dots is a name, never a path that could
// lead out of the tree. A link to a directory is not entered: its target
// is not part of the tree.
bool SysFile::removeTree(const char* path) {
    platform::FileStatus own;
    if (platform::linkStatus(path, own) != 0 || (own.mode & platform::kTypeMask) != platform::kTypeDirectory)
        return platform::removeDirectory(path);
    {
        DirectoryScanner scanner;
        scanner.open(path, nullptr);
        for (const char* entry = scanner.findFirst(); entry; entry = scanner.findNext()) {
            if (!std::strcmp(entry, ".") || !std::strcmp(entry, "..")) continue;
            platform::FileStatus st;
            if (platform::linkStatus(entry, st) != 0) continue;
            unsigned type = st.mode & platform::kTypeMask;
            if (type == platform::kTypeSymlink || type == platform::kTypeRegular)
                platform::removeFile(entry);
            else if (type == platform::kTypeDirectory)
                removeTree(entry);
        }
        scanner.close();
    }
    return platform::removeDirectory(path);
}

bool SysFile::copyTo(const char* destination) {
    if (unnamed_ || !destination || !*destination || std::strlen(destination) > kMax) {
        if (handle_) close();
        return false;
    }
    if (!query(true)) return false;
    if ((status_->mode & platform::kTypeMask) != platform::kTypeRegular) return false;
    if (handle_) close();
    SysFile target(destination);
    if (!target.isValid()) return false;
    // An existing file is never replaced, and a directory is no file to
    // move onto.
    if (target.exists()) return false;
    SysFile source(fullPath_);
    if (!source.open(0, 0)) return false;
    // The bytes go to a scratch file beside the destination, which takes the
    // name only when complete: no half-moved file is ever seen under it.
    bool complete = copyStreamTo(source.handle_, target.getFullPath());
    source.close();
    if (!complete) return false;
    source.remove();
    return true;
}

// ---- Locks ---------------------------------------------------------------

bool SysFile::lockStart(std::int64_t& start) {
    // The descriptor's offset is not the stream's once it buffered: lock
    // from the stream's own position after a flush.
    if (!handle_ || !binary_ || std::fflush(handle_) != 0) return false;
    long position = std::ftell(handle_);
    if (position < 0) return false;
    start = position;
    return true;
}

bool SysFile::tryLock(long n) {
    std::int64_t start = 0;
    if (n <= 0 || !lockStart(start)) return false;
    return platform::tryLockRange(platform::descriptorOf(handle_), start, n);
}

bool SysFile::lock(long n) {
    std::int64_t start = 0;
    if (n <= 0 || !lockStart(start)) return false;
    int fd = platform::descriptorOf(handle_);
    if (platform::tryLockRange(fd, start, n)) return true;
    unsigned wait = kFirstLockWait;
    for (int retry = 0; retry < kLockRetries; ++retry) {
        g_sleeper(wait);
        wait += wait / 10;
        if (platform::tryLockRange(fd, start, n)) return true;
    }
    return false;
}

void SysFile::unlock(long n) {
    std::int64_t start = 0;
    if (n <= 0 || !lockStart(start)) return;
    platform::unlockRange(platform::descriptorOf(handle_), start, n);
}

bool SysFile::isLocked(long n, int maxRetries) {
    std::int64_t start = 0;
    // A range that cannot be probed counts as held, as a refused lock does.
    if (n <= 0 || !lockStart(start)) return true;
    int fd = platform::descriptorOf(handle_);
    if (platform::isRangeFree(fd, start, n)) return false;
    unsigned wait = kFirstLockWait;
    for (int retries = 0; retries <= maxRetries; ++retries) {
        g_sleeper(wait);
        wait += wait / 10;
        if (platform::isRangeFree(fd, start, n)) return false;
    }
    return true;
}
