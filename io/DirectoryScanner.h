#ifndef QARCORE_IO_DIRECTORYSCANNER_H
#define QARCORE_IO_DIRECTORYSCANNER_H

#include "platform/FileSystem.h"

#include <string>

// Lists the entries of one directory by making it the process's current
// directory for the time of the scan, so that the bare names it yields can
// be used as paths at once. Use: open, findFirst, findNext until null, close.
//
// While a scan is open every relative path of the process resolves against
// the scanned directory. Scans may nest when each inner scan is closed before
// its outer scan goes on. The destructor closes a scan left open, so the
// previous current directory is back on every path out, exceptions included.
class DirectoryScanner {
public:
    // The entry found last: its bare name.
    struct Entry {
        char name[260];
    };

    DirectoryScanner();
    ~DirectoryScanner();
    DirectoryScanner(const DirectoryScanner&) = delete;
    DirectoryScanner& operator=(const DirectoryScanner&) = delete;

    // Saves the current directory and makes `directory` current. When it
    // cannot be entered (missing, not a directory, no access) the scanner is
    // marked failed and lists nothing, so nothing outside it is ever listed.
    // The pattern is not copied; null lists every entry.
    void open(const char* directory, const char* pattern);
    // The first entry's name, or null when there is none or the scan failed.
    const char* findFirst();
    // The next entry's name, or null at the end.
    const char* findNext();
    // Ends the search and makes the saved directory current again; true when
    // that succeeded.
    bool close();
    // True when no entry other than "." and ".." matches the pattern (also
    // when the scan failed).
    bool isEmpty();

private:
    const char* store(const char* name);

    Entry entry_;
    std::string savedDirectory_;
    platform::DirectoryListing search_;
    const char* pattern_ = nullptr;
    bool saved_ = false;
    bool failed_ = true;
};

#endif
