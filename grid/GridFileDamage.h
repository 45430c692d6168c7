#ifndef QARCORE_GRID_GRIDFILEDAMAGE_H
#define QARCORE_GRID_GRIDFILEDAMAGE_H

class SysFile;

// What the grid-file readers pass over without stopping. They read a line
// missing at the end of the file, or a value that cannot be read, as 0 and
// leave out point lines that cannot be read, so a file cut short or garbled
// still gives a grid (a top grid cut to a third may read as 27 x 1 x 1
// cells, garbage as 1 x 1 x 1). The readers note here the first line of an
// axis section that was missing or unreadable, so that the host is told
// that the grid it got is not the one the file once held.
class GridFileDamage {
public:
    enum Kind { None, EndsInSection, UnreadableValue, UnreadablePoint };

    // One line taken from the file. For a line of an axis section (axis 1
    // to 3), kind says what was wrong with it (None: nothing); the first
    // such line is kept. Lines outside the sections (axis 0) only count.
    void take(unsigned axis, Kind kind);

    Kind kind() const { return kind_; }
    // 1 x, 2 y, 3 z; 0 while there is no damage.
    unsigned axis() const { return axis_; }
    // The damaged line, counted from 1 at the first line the reader took.
    unsigned line() const { return line_; }
    // How many section lines were missing so far: a reader that compares
    // the count before and after a record learns whether the file ended
    // inside it.
    unsigned missingLines() const { return missing_; }

    // Posts one warning (group 4000, level 2, number 999) naming the file,
    // the line, its section and what the readers made of it; nothing when
    // there is no damage.
    void warn(const SysFile& file) const;

private:
    Kind kind_ = None;
    unsigned axis_ = 0;
    unsigned line_ = 0;
    unsigned lines_ = 0;
    unsigned missing_ = 0;
};

#endif
