#ifndef QARCORE_IO_SYSFILE_H
#define QARCORE_IO_SYSFILE_H

#include "platform/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// The library's plain file object: one file or directory named by a
// '/'-separated path, with an optional open C stream on it. Failures are
// reported through the results only; it sends no messages.
//
// Paths: name, directory and full path hold at most kMaxPathLength
// characters each. A path, directory or name that does not fit is refused:
// the object is then invalid, names nothing, and every operation on it fails
// (status queries report a missing path, opens fail). Backslashes in the
// constructor's path become '/'; setDirectory keeps its text as given.
//
// Locks: byte-range locks between processes, taken without blocking and
// retried on a growing schedule. They are POSIX record locks: they belong to
// the process, so they never keep out the process itself, and the process
// loses every lock it holds on a file as soon as it closes any descriptor of
// that file (another SysFile on the same file included), not only at unlock.
class SysFile {
public:
    static constexpr size_t kMaxPathLength = 256;

    // Builds the object from a path; nothing is opened. A path without a
    // directory part is taken in the current directory. A null or empty path
    // names the current directory itself; destructive operations refuse such
    // an object, so an empty name can never wipe the working directory.
    explicit SysFile(const char* path);
    ~SysFile();
    SysFile(const SysFile&) = delete;
    SysFile& operator=(const SysFile&) = delete;

    // Replaces the directory part and rebuilds the full path.
    void setDirectory(const char* directory);
    // Closes the stream; true when an open stream was closed successfully.
    // Always leaves the object closed with no status record.
    bool close();

    // Status queries; they need no open stream.
    bool exists();
    bool isReadable();
    bool isWritable();
    bool isExecutable();
    bool isDirectory();
    bool isFile();
    // 1 regular file, 2 directory, 3 character device, 0 otherwise or failure.
    int getType();
    std::int64_t size();
    std::int64_t modificationTime();

    // Opens the full path: mode 0 read, 1 write, 2 append, 3 read and
    // update, 4 write and update, 5 append and update; format 0 binary, any
    // other value text. False when a stream is already held.
    bool open(unsigned mode, int format);

    // Reading. read, readFourBytes need a binary stream.
    size_t read(void* buffer, size_t count);
    bool readFourBytes(void* buffer);
    int getc();
    // A new buffer (release with delete[]) holding at most size - 1
    // characters of the line, newline kept when reached; null at the end.
    char* readLine(unsigned size);
    bool readLine(unsigned size, std::string& line);
    // A new buffer holding the next line without its newline, at most 4000
    // characters per call; an empty line comes back as "\n"; null at the end.
    char* readWholeLine();
    std::string& readLineString(std::string& line, bool& endOfFile);
    bool isEndOfFile();
    void clearError();

    // Writing; every writer except writeNoFlush flushes before it returns.
    bool write(const void* data, size_t count);
    bool writeNoFlush(const void* data, size_t count);
    bool putc(char c);
    bool putString(const char* text);
    // Numbers are written in the classic "C" notation whatever the locale.
    bool printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Positioning; seek, tell and truncate need a binary stream.
    bool rewind();
    bool seek(long offset);
    long tell();
    bool truncate(long length);

    // Deletes a regular file (closing the stream first).
    bool remove();
    // Creates an empty file when nothing is at the path; the first argument
    // has no effect.
    bool create(int, int format);
    // Creates this one directory when nothing is at the path.
    bool makeDirectory();
    bool setReadOnly(bool readOnly);

    // Copies the source's content into this file. The source is opened
    // first and the bytes go to a scratch file beside this one, which
    // replaces it (keeping its permissions) only once the copy is complete:
    // a missing source or a failed copy leaves this file as it was, and a
    // partial copy is removed. A link in this place is followed, so the
    // linked file is replaced; a device is written directly. False when
    // the source cannot be opened, when this file exists and cannot be
    // written, when both name the same file, when this object already has
    // an open stream, or when a read or write fails.
    bool copyFrom(SysFile& source);
    // Copies what this object names to a destination: a file byte by byte; a
    // directory after removing the destination tree, either the regular files
    // directly inside it (flat) or the whole tree. A copy onto the source
    // itself, into its own subtree or onto a directory that holds the source
    // is refused before anything is deleted. Errors of the directory forms
    // reach the caller as std::filesystem::filesystem_error.
    bool copyTree(const char* destination);
    bool copyFlat(const char* destination);
    bool copyDirectory(std::string destination, bool tree);
    // Copies the directory tree into a destination without removing it
    // first: directories are merged, files of the same name replaced, and
    // missing parents of the destination made. The same overlap refusals
    // as the tree copy; links are copied as links, never followed, and an
    // entry of the destination that is a link is never written through
    // (the copy then answers false after copying the rest).
    bool copyDirectoryTo(const char* destination);
    // Removes the directory with everything inside it. Symbolic links are
    // removed as links and never followed, so nothing outside the tree is
    // touched. The root of the file system is refused.
    bool removeDirectory();
    // Moves the file: copies its bytes to a destination where nothing
    // exists yet, then deletes the source. The copy is made beside the
    // destination and takes its name only when complete; a failed copy
    // keeps the source and leaves nothing under the destination's name.
    bool copyTo(const char* destination);

    // Locks between processes on n bytes from the stream's position; binary
    // streams only; n must be positive.
    bool lock(long n);
    void unlock(long n);
    bool tryLock(long n);
    // True when another process keeps the bytes locked through all attempts
    // (maxRetries + 1 retries), or when the object is not open in binary
    // form. The probe takes no lock, so a lock of this process is kept.
    bool isLocked(long n, int maxRetries);

    // The path parts, the stream and the flags.
    const char* getName() const { return name_; }
    const char* getDirectory() const { return directory_; }
    const char* getFullPath() const { return fullPath_; }
    std::FILE* getHandle() const { return handle_; }
    bool isBinary() const { return binary_; }
    bool isOpen() const { return opened_; }
    // False when a path part did not fit the limits.
    bool isValid() const { return valid_; }

    // The file-trace setting (QARFILETRACE) as the environment held it when
    // the library was loaded, kept for the process; null when it was not
    // set. No file operation consults it, and later changes of the
    // environment do not reach it.
    static const std::string* getFileTraceSetting();

private:
    bool rebuildFullPath();
    // Queries the status into a fresh record; rebuild selects whether the
    // full path is rebuilt first. True on success or a tolerated failure.
    bool query(bool rebuild);
    bool hasType(unsigned type, bool rebuild);
    bool hasPermission(unsigned bit, bool rebuild);
    bool lockStart(std::int64_t& start);
    // The copy behind copyFrom and copyTo: the open source's bytes to the
    // destination path, through a scratch file renamed into place.
    static bool copyStreamTo(std::FILE* from, const std::string& destination);
    bool copyDirectoryFiles(const std::string& destination);
    bool copyDirectoryTree(const std::string& destination);
    static bool removeTree(const char* path);

    std::FILE* handle_ = nullptr;
    char name_[kMaxPathLength + 1];
    char directory_[kMaxPathLength + 1];
    char fullPath_[kMaxPathLength + 1];
    bool binary_ = false;
    bool opened_ = false;
    bool statusValid_ = false;
    std::unique_ptr<platform::FileStatus> status_;
    bool valid_ = true;
    bool unnamed_ = false;
};

// The status query of a path: a trailing '/' is dropped unless it follows
// ':' or the path has at most two characters. 0 on success, -1 with errno.
int statPath(const char* path, platform::FileStatus& status);

// True when the two paths, links and dots resolved, name the same entry or
// one lies inside the other; also true when either cannot be resolved. A
// copy that first clears its target must refuse such a pair: clearing would
// delete the source too.
bool treesOverlap(const char* first, const char* second);
// True when the path lies inside the directory or is the directory itself.
bool pathWithin(const char* path, const char* directory);

// Path helpers on caller buffers of at least SysFile::kMaxPathLength + 1
// bytes. A result that does not fit is refused: the buffer receives the
// empty text and the result is false.
bool joinPath(const char* directory, const char* name, char* out);
// A directory path that always ends with '/'.
bool joinDirectoryPath(const char* base, const char* sub, char* out);
// Splits at the last '/': directory before it, name after it.
bool splitPath(const char* path, char* directory, char* name);
// The current directory with backslashes turned into '/'; at most 255
// characters, else the empty text and false.
bool getCurrentDirectory(char* out);

namespace sysfile_detail {
namespace testing {
// Replaces the wait between lock attempts (null restores the real sleep);
// returns the previous one. Lets tests follow the retry schedule.
using Sleeper = void (*)(unsigned milliseconds);
Sleeper setLockSleeper(Sleeper sleeper);
}  // namespace testing
}  // namespace sysfile_detail

#endif
