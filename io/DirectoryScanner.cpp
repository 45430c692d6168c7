/*
 * Scans a directory from the inside: open moves the process there, the search runs on ".", and
 * close moves back. Between calls saved_ records that a return is still owed, and failed_ makes
 * the lookups yield nothing.
 */
#include "io/DirectoryScanner.h"

#include <cstring>

DirectoryScanner::DirectoryScanner() { entry_.name[0] = '\0'; }

DirectoryScanner::~DirectoryScanner() { close(); }

void DirectoryScanner::open(const char* directory, const char* pattern) {
    // Must come before the directory is saved: a scan still open would otherwise have its own
    // directory recorded as the way back.
    close();
    search_.close();
    pattern_ = pattern;
    failed_ = true;
    // Without a saved directory there is no way back, so do not move.
    saved_ = platform::currentDirectory(savedDirectory_);
    if (!saved_) return;
    failed_ = !platform::changeDirectory(directory);
}

const char* DirectoryScanner::store(const char* name) {
    if (!name) return nullptr;
    size_t n = ::strnlen(name, sizeof entry_.name - 1);
    std::memcpy(entry_.name, name, n);
    entry_.name[n] = '\0';
    return entry_.name;
}

const char* DirectoryScanner::findFirst() {
    if (failed_) return nullptr;
    if (!search_.open(".", pattern_)) return nullptr;
    return findNext();
}

const char* DirectoryScanner::findNext() {
    if (failed_ || !search_.isOpen()) return nullptr;
    const char* name = search_.next();
    // A name the entry record cannot hold whole is skipped, not cut into
    // the name of another entry.
    while (name && std::strlen(name) >= sizeof entry_.name) name = search_.next();
    return store(name);
}

bool DirectoryScanner::close() {
    search_.close();
    if (!saved_) return false;
    // Cleared before the move, so a second close, such as the destructor's, changes no directory.
    saved_ = false;
    failed_ = true;
    return platform::changeDirectory(savedDirectory_.c_str());
}

bool DirectoryScanner::isEmpty() {
    if (failed_) return true;
    // A separate listing keeps the place of a findNext loop in progress.
    platform::DirectoryListing listing;
    if (!listing.open(".", pattern_)) return true;
    while (const char* name = listing.next())
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) return false;
    return true;
}
