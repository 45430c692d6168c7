/*
 * Wraps POSIX calls for paths, the current directory, file status, permissions, range locks and
 * directory listings behind plain types. Status results go through fill, which translates system
 * mode bits into the library's own, and setPermissions maps the owner bits back. The lock
 * functions share one path: check the range, choose the lock type from the descriptor's access
 * mode, then call fcntl.
 */
#include "platform/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string joinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    // Existing separators are never removed: "a/" and "/b" give "a//b", which POSIX resolves like
    // "a/b".
    if (directory.back() == kSeparator || (!name.empty() && name.front() == kSeparator))
        return directory + name;
    return directory + kSeparator + name;
}

std::string temporaryDirectory() {
    const char* value = std::getenv("TMPDIR");
    // The fallback for an empty value also guarantees that back() below has a character to read.
    std::string directory = value && *value ? value : "/tmp";
    if (directory.back() != kSeparator) directory += kSeparator;
    return directory;
}

bool currentDirectory(std::string& out) {
    std::vector<char> buffer(PATH_MAX + 1);
    // A path too long for the buffer makes getcwd fail, so it is reported as false and never cut
    // short.
    if (!::getcwd(buffer.data(), buffer.size())) return false;
    out.assign(buffer.data());
    return true;
}

bool changeDirectory(const char* path) {
    if (!path || !*path) {
        errno = ENOENT;
        return false;
    }
    return ::chdir(path) == 0;
}

// Relies on directory_ being declared before saved_: the string must be constructed before
// currentDirectory writes into it.
CurrentDirectoryGuard::CurrentDirectoryGuard() : saved_(currentDirectory(directory_)) {}

CurrentDirectoryGuard::~CurrentDirectoryGuard() { restore(); }

// saved_ stays set, so the destructor changes back once more even after an explicit restore.
bool CurrentDirectoryGuard::restore() {
    if (!saved_) return false;
    return changeDirectory(directory_.c_str());
}

namespace {

unsigned typeBits(mode_t mode) {
    if (S_ISDIR(mode)) return kTypeDirectory;
    if (S_ISREG(mode)) return kTypeRegular;
    if (S_ISCHR(mode)) return kTypeCharDevice;
    if (S_ISLNK(mode)) return kTypeSymlink;
    // Pipes, sockets and block devices carry no type bits.
    return 0;
}

// A regular file with octal permissions 644 becomes 0x8000 | 0x100 | 0x80 | 0x24 = 0x81A4.
void fill(const struct stat& st, FileStatus& out) {
    out.mode = typeBits(st.st_mode);
    if (st.st_mode & S_IRUSR) out.mode |= kOwnerRead;
    if (st.st_mode & S_IWUSR) out.mode |= kOwnerWrite;
    if (st.st_mode & S_IXUSR) out.mode |= kOwnerExecute;
    out.mode |= static_cast<unsigned>(st.st_mode) & 0077u;  // group and others as they are
    out.size = static_cast<std::int64_t>(st.st_size);
    out.modificationTime = static_cast<std::int64_t>(st.st_mtime);
}

}  // namespace

namespace {
// The caller passes stat or lstat, the only difference between the two public functions. On
// failure out keeps its old contents.
int query(int (*call)(const char*, struct stat*), const char* path, FileStatus& out) {
    struct stat st;
    if (!path) {
        errno = ENOENT;
        return -1;
    }
    if (call(path, &st) != 0) return -1;
    fill(st, out);
    return 0;
}
}  // namespace

int status(const char* path, FileStatus& out) { return query(&::stat, path, out); }

int linkStatus(const char* path, FileStatus& out) { return query(&::lstat, path, out); }

bool setPermissions(const char* path, unsigned mode) {
    // The owner bits carry the classic values; POSIX has the same ones, but
    // map them explicitly so that the layer does not depend on it.
    mode_t m = static_cast<mode_t>(mode & 0077u);
    if (mode & kOwnerRead) m |= S_IRUSR;
    if (mode & kOwnerWrite) m |= S_IWUSR;
    if (mode & kOwnerExecute) m |= S_IXUSR;
    return path && ::chmod(path, m) == 0;
}

// The process's umask takes its bits away from 0777.
bool makeDirectory(const char* path) { return path && ::mkdir(path, 0777) == 0; }

bool removeDirectory(const char* path) { return path && ::rmdir(path) == 0; }

bool removeFile(const char* path) { return path && ::unlink(path) == 0; }

int descriptorOf(std::FILE* stream) { return stream ? ::fileno(stream) : -1; }

bool truncate(int descriptor, std::int64_t length) {
    if (descriptor < 0 || length < 0) {
        errno = EINVAL;
        return false;
    }
    return ::ftruncate(descriptor, static_cast<off_t>(length)) == 0;
}

namespace {

struct flock rangeOf(short type, std::int64_t start, std::int64_t length) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    // Offsets count from the start of the file, so the stream's current position has no influence.
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(start);
    fl.l_len = static_cast<off_t>(length);
    return fl;
}

bool validRange(int descriptor, std::int64_t start, std::int64_t length) {
    if (descriptor >= 0 && start >= 0 && length > 0) return true;
    errno = EINVAL;
    return false;
}

bool setLock(int descriptor, short type, std::int64_t start, std::int64_t length) {
    if (!validRange(descriptor, start, length)) return false;
    struct flock fl = rangeOf(type, start, length);
    // F_SETLK, not F_SETLKW: a held range is refused at once.
    return ::fcntl(descriptor, F_SETLK, &fl) == 0;
}

// Exclusive where the descriptor allows it, shared on a read-only one.
bool lockType(int descriptor, short& type) {
    int flags = descriptor < 0 ? -1 : ::fcntl(descriptor, F_GETFL);
    if (flags < 0) return false;
    // The access mode is a small field of values and not a set of independent flags, so it is
    // masked and compared.
    type = (flags & O_ACCMODE) == O_RDONLY ? F_RDLCK : F_WRLCK;
    return true;
}

}  // namespace

bool tryLockRange(int descriptor, std::int64_t start, std::int64_t length) {
    short type = F_WRLCK;
    return lockType(descriptor, type) && setLock(descriptor, type, start, length);
}

bool unlockRange(int descriptor, std::int64_t start, std::int64_t length) {
    return setLock(descriptor, F_UNLCK, start, length);
}

// F_GETLK overwrites fl with a conflicting lock, or sets its type to F_UNLCK when there is none.
// On a read-only descriptor the question is about a shared lock, so other processes' shared locks
// still leave the range free.
bool isRangeFree(int descriptor, std::int64_t start, std::int64_t length) {
    short type = F_WRLCK;
    if (!validRange(descriptor, start, length) || !lockType(descriptor, type)) return false;
    struct flock fl = rangeOf(type, start, length);
    if (::fcntl(descriptor, F_GETLK, &fl) != 0) return false;
    return fl.l_type == F_UNLCK;
}

DirectoryListing::~DirectoryListing() { close(); }

bool DirectoryListing::open(const char* directory, const char* pattern) {
    // Releases the handle of an earlier listing; if this open then fails, the object stays closed.
    close();
    if (!directory || !*directory) {
        errno = ENOENT;
        return false;
    }
    handle_ = ::opendir(directory);
    if (!handle_) return false;
    // fnmatch would demand a real dot for "*.*" and skip a name such as "Makefile", so these
    // patterns bypass it.
    all_ = !pattern || std::strcmp(pattern, "*.*") == 0 || std::strcmp(pattern, "*") == 0;
    pattern_ = pattern ? pattern : "";
    return true;
}

const char* DirectoryListing::next() {
    if (!handle_) return nullptr;
    while (const struct dirent* e = ::readdir(static_cast<DIR*>(handle_))) {
        // Without flags, a wildcard also matches a leading dot. The returned name lies in the
        // directory stream's own storage and must not be used after close.
        if (all_ || ::fnmatch(pattern_.c_str(), e->d_name, 0) == 0) return e->d_name;
    }
    return nullptr;
}

void DirectoryListing::close() {
    if (handle_) ::closedir(static_cast<DIR*>(handle_));
    // Clearing the handle makes repeated calls harmless, as open and the destructor both close.
    handle_ = nullptr;
}

}  // namespace platform
