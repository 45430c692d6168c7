#ifndef QARCORE_SOLUTION_GRIDFILEDAMAGE_H
#define QARCORE_SOLUTION_GRIDFILEDAMAGE_H

class SysFile;

// What the grid readers pass over without a word in a solution's grid file:
// the file ending inside one of its three axis sections, or a line of a
// section whose value cannot be read. The readers read missing and
// unreadable values as 0 and leave unreadable point lines out, so a cut or
// garbled file still gives a grid; this says so, so that a host can tell a
// damaged solution from a real one. Only the three sections this library
// writes are looked at; an empty file is a grid file not written yet.
class GridFileDamage {
public:
    enum Kind { None, EndsInSection, UnreadableValue, UnreadablePoint };

    // The first damage in the three sections, read from the start of the
    // open file, which is left rewound. Localized parts' files carry a
    // flags line at the head of each section.
    static GridFileDamage find(SysFile& file, bool hasFlagsLine);
    // find, then the warning for what it found (group 4000, level 2,
    // number 999, naming the file, the section and the line).
    static void warnIfDamaged(SysFile& file, bool hasFlagsLine);

    Kind kind() const { return kind_; }
    // 0 x, 1 y, 2 z.
    unsigned axis() const { return axis_; }
    // The line, counted from 1, that is missing or cannot be read.
    unsigned line() const { return line_; }

private:
    GridFileDamage(Kind kind, unsigned axis, unsigned line) : kind_(kind), axis_(axis), line_(line) {}

    Kind kind_;
    unsigned axis_;
    unsigned line_;
};

#endif
