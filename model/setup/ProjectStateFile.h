#ifndef QARCORE_MODEL_SETUP_PROJECTSTATEFILE_H
#define QARCORE_MODEL_SETUP_PROJECTSTATEFILE_H

#include <cstdint>
#include <string>

// The one-line file through which a project shares its state value with
// other programs: "PDProject/ccstatefile.txt" below the project's directory,
// holding the digit of the value.
//
// The directory comes from the host. A directory that is empty, names only
// the file system's root, or climbs out of itself with a ".." component
// gives no usable path: such a state file reads 0 and writes nothing, so
// the project never writes at the root or outside the directory named.
class ProjectStateFile {
public:
    explicit ProjectStateFile(const std::string& directory);

    // True when the directory text gave a usable path.
    bool isUsable() const { return usable_; }
    // Whether a project directory from the host may be used for the files
    // below it (backslashes count as slashes): not empty, not the root,
    // never climbing out with "..", no NUL.
    static bool isUsableDirectory(const std::string& directory);
    const std::string& getPath() const { return path_; }

    // The first line read as a decimal number (leading blanks, a sign and
    // the digits up to the first other character; a number out of range is
    // held at the nearest int); 0 when the file is missing, empty or starts
    // with no number.
    std::int32_t read() const;
    // Replaces the contents by the digit of 0, 1 or 2, without an end of
    // line; any other value leaves the file empty. Only a regular file is
    // read or written, never through a symbolic link in its place or in
    // place of its "PDProject" folder; nothing is reported on failure.
    void write(std::int32_t value) const;

private:
    std::string directory_;  // the host's directory, with slashes
    std::string path_;
    bool usable_ = false;
};

#endif
