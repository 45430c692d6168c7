#ifndef QARCORE_SOLUTION_PDREPLACINGFILE_H
#define QARCORE_SOLUTION_PDREPLACINGFILE_H

#include <memory>
#include <string>

class SysFile;

// Writes a new version of a solution file beside the old one and puts it in
// place only once it is complete: until commit succeeds the old file stays
// as it was, so a failed write never leaves a name without its data. The
// new file replaces a symbolic link in its place rather than writing
// through it.
class PDReplacingFile {
public:
    // Opens the scratch file for writing (binary for textFlag 0).
    PDReplacingFile(const char* path, int textFlag);
    PDReplacingFile(const PDReplacingFile&) = delete;
    PDReplacingFile& operator=(const PDReplacingFile&) = delete;
    // Discards the scratch file unless it was committed.
    ~PDReplacingFile();

    // The open scratch file; null when it could not be opened.
    SysFile* file() { return scratch_.get(); }
    // Closes the scratch file and moves it over the target; false (and the
    // target untouched) when any step failed.
    bool commit();

private:
    std::string target_;
    std::string scratchPath_;
    std::unique_ptr<SysFile> scratch_;
    bool committed_ = false;
};

#endif
