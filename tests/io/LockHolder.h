/*
 * Forks a child process that takes a lock on a byte range and keeps it, so a test can meet a lock
 * owned by someone else. One pipe carries the child's answer back to the constructor, and a second
 * pipe carries the signal that ends the hold.
 */
#ifndef QARCORE_TESTS_IO_LOCKHOLDER_H
#define QARCORE_TESTS_IO_LOCKHOLDER_H

#include "platform/FileSystem.h"
#include "platform/System.h"

#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// A second process that holds bytes [start, start + length) of a file until
// it is released (or for at most holdMs when holdMs is not zero).
class LockHolder {
public:
    LockHolder(const std::string& file, long start, long length, unsigned holdMs = 0) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            int fd = ::open(file.c_str(), O_RDWR);
            bool locked = platform::tryLockRange(fd, start, length);
            char c = locked ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            if (holdMs)
                platform::sleepMilliseconds(holdMs);
            else
                (void)!::read(release_[0], &c, 1);
            ::_exit(0);
        }
        char c = 0;
        // Blocks until the child has tried the lock, so locked() is settled once the constructor
        // returns.
        locked_ = ::read(ready[0], &c, 1) == 1 && c == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() { release(); }
    bool locked() const { return locked_; }
    void release() {
        if (pid_ <= 0) return;
        char c = 'x';
        (void)!::write(release_[1], &c, 1);
        ::waitpid(pid_, nullptr, 0);
        ::close(release_[0]);
        ::close(release_[1]);
        // Makes a second call return early, so the destructor may follow an explicit release().
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int release_[2] = {-1, -1};
    bool locked_ = false;
};

#endif
