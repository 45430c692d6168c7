#ifndef QARCORE_PLATFORM_FILESYSTEM_H
#define QARCORE_PLATFORM_FILESYSTEM_H

#include <cstdint>
#include <cstdio>
#include <string>

// The library's thin layer over the POSIX file system. Everything above it
// speaks in '/'-separated paths and in the status words below; nothing above
// it calls the operating system directly, so a port only touches this folder.
//
// Error reporting: functions return false (or -1) and leave errno as the
// system set it.
namespace platform {

// The one path separator of the library. Paths that other parts of the
// product join with a backslash are joined with this character instead.
constexpr char kSeparator = '/';

// Joins a directory and a name with one separator: the name alone when the
// directory is empty, no separator added when the directory already ends
// with one or the name begins with one.
std::string joinPath(const std::string& directory, const std::string& name);

// The directory for temporary files, with a final separator: TMPDIR when
// it is set and not empty, else "/tmp/".
std::string temporaryDirectory();

// ---- Current directory -------------------------------------------------

// The process's current directory; false when it cannot be read.
bool currentDirectory(std::string& out);
// Makes the path the current directory; false when it cannot (errno set).
bool changeDirectory(const char* path);

// Saves the current directory and restores it when it goes out of scope, so
// that every path out of a scan, including an exception, puts it back.
class CurrentDirectoryGuard {
public:
    CurrentDirectoryGuard();
    ~CurrentDirectoryGuard();
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;
    // True when the directory was saved at construction.
    bool saved() const { return saved_; }
    // Restores now; true when the saved directory is current again.
    bool restore();

private:
    std::string directory_;
    bool saved_ = false;
};

// ---- Status --------------------------------------------------------------

// Type bits of FileStatus::mode (mask kTypeMask) and the owner permission
// bits. The values are the classic ones that stored data and callers expect.
constexpr unsigned kTypeMask = 0xF000;
constexpr unsigned kTypeDirectory = 0x4000;
constexpr unsigned kTypeCharDevice = 0x2000;
constexpr unsigned kTypeRegular = 0x8000;
constexpr unsigned kTypeSymlink = 0xA000;  // only from linkStatus
constexpr unsigned kOwnerRead = 0x100;
constexpr unsigned kOwnerWrite = 0x80;
constexpr unsigned kOwnerExecute = 0x40;

struct FileStatus {
    unsigned mode = 0;               // type and permission bits as above
    std::int64_t size = 0;           // bytes
    std::int64_t modificationTime = 0;  // seconds since 1970-01-01 UTC
};

// Status of a path, following symbolic links. 0 on success, -1 otherwise.
int status(const char* path, FileStatus& out);
// Status of the path itself: a symbolic link reports kTypeSymlink.
int linkStatus(const char* path, FileStatus& out);

// Sets the permission bits (the low 12 bits of mode) of a path.
bool setPermissions(const char* path, unsigned mode);

// ---- Creating and removing -----------------------------------------------

// Creates one directory (its parent must exist); false when it exists.
bool makeDirectory(const char* path);
// Removes one empty directory.
bool removeDirectory(const char* path);
// Removes a file, or a symbolic link itself (never its target).
bool removeFile(const char* path);

// ---- Open streams ----------------------------------------------------------

// The descriptor under a stream; -1 for a null stream.
int descriptorOf(std::FILE* stream);
// Sets the length of the file open on the descriptor (cut or zero-extended).
bool truncate(int descriptor, std::int64_t length);

// Byte-range locks between processes, never blocking: a range held by
// another process is refused at once and the caller decides whether to wait.
// The lock is exclusive when the descriptor is open for writing and shared
// when it is open for reading only (a read-only descriptor cannot hold an
// exclusive POSIX lock). A length of 0 or less is refused, because POSIX
// would read it as "to the end of the file and beyond".
//
// These are POSIX record locks and differ from per-handle locks: they belong
// to the process, so a second lock by the same process on the same bytes
// always succeeds, and the process loses all its locks on a file as soon as
// any descriptor of that file is closed, not only the one that locked.
bool tryLockRange(int descriptor, std::int64_t start, std::int64_t length);
bool unlockRange(int descriptor, std::int64_t start, std::int64_t length);
// True when tryLockRange would succeed now, found without taking a lock (so
// a lock this process already holds on the range is left as it is).
bool isRangeFree(int descriptor, std::int64_t start, std::int64_t length);

// ---- Directory listing -------------------------------------------------

// Lists the entries of one directory whose names match a pattern ('*', '?'
// and bracket classes, as in a shell). The pattern "*.*" and a null pattern
// list every entry, as they do for users of other systems; hidden entries and
// "." and ".." are listed too.
class DirectoryListing {
public:
    DirectoryListing() = default;
    ~DirectoryListing();
    DirectoryListing(const DirectoryListing&) = delete;
    DirectoryListing& operator=(const DirectoryListing&) = delete;

    // Starts listing a directory ("." for the current one); false when it
    // cannot be read.
    bool open(const char* directory, const char* pattern);
    // The next matching name (valid until the next call), null at the end.
    const char* next();
    void close();
    bool isOpen() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
    std::string pattern_;
    bool all_ = true;
};

}  // namespace platform

#endif
