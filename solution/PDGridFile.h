#ifndef QARCORE_SOLUTION_PDGRIDFILE_H
#define QARCORE_SOLUTION_PDGRIDFILE_H

#include <cstdint>
#include <memory>
#include <string>

#include "solution/PDFile.h"

class PRJGrid;
class PRJGridList;

// The text file "grid" that carries a grid between this library and the
// solver. The grid classes read and write its format; this node decides
// when the file is created, opened and closed, and remembers the cell
// counts of the grid written last.
class PDGridFile : public PDFile {
public:
    PDGridFile(const char* name, int access);
    ~PDGridFile() override;

    // Makes an empty file when missing, whatever the parent says; the
    // status is left to build.
    int create() override;
    int build() override;

    // A new grid built from the file, or null (no file, status 0, or the
    // file could not be opened). The point selection and the has-flags-line
    // setting go to the grid's file constructor: 0 for the system grid and
    // part 0, 1 for localized parts. A file that ends inside one of its
    // axis sections or holds a line that cannot be read still gives the
    // grid the readers make of it, with one warning naming the file
    // (GridFileDamage).
    std::unique_ptr<PRJGrid> read(const unsigned& pointSelection, int hasFlagsLine);
    // Writes the grid; the answer is the grid writer's, 0 when refused.
    int write(PRJGrid* grid);

    unsigned cellsX() const { return cellsX_; }
    unsigned cellsY() const { return cellsY_; }
    unsigned cellsZ() const { return cellsZ_; }

private:
    unsigned cellsX_ = 0;
    unsigned cellsY_ = 0;
    unsigned cellsZ_ = 0;
};

// The text file "transient": the time grid of a transient run, one grid
// list stored as axis 0.
class PDTransGridFile : public PDFile {
public:
    PDTransGridFile(const char* name, int access);
    ~PDTransGridFile() override;

    int create() override;
    int build() override;

    // A new list read from the file, or null. A file that is still empty
    // (the solver may be writing it) is tried again ten times at once.
    std::unique_ptr<PRJGridList> read();
    // Writes the list and reads it back for the step count.
    void write(PRJGridList* list);
    int stepCount() const { return stepCount_; }

    // "dd-Mon hh:mm:ss" in local time; "Time unknown" for -1 or a time
    // that cannot be shown.
    static std::string timeText(std::int64_t time);

private:
    int stepCount_ = 0;
};

#endif
