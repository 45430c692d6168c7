#ifndef QARCORE_GRID_GRIDFILELINES_H
#define QARCORE_GRID_GRIDFILELINES_H

#include <cstddef>
#include <string>

class SysFile;

// The lines of an open grid file, one at a time, without their line end
// (a CR before the LF is dropped too). A line is read whole however long it
// is; one longer than the grid file ever holds comes back empty, so that
// its tail is never taken for the next line and nothing of it is parsed.
class GridFileLines {
public:
    static constexpr std::size_t maxLineLength = 4000;

    explicit GridFileLines(SysFile& file) : file_(file) {}

    // False, with an empty line, at the end of the file.
    bool next(std::string& line);


private:
    SysFile& file_;
};

#endif
