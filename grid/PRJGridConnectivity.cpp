// Writing and reading the embedded-grid connectivity file.
#include "grid/PRJGridConnectivity.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"
#include "platform/FileSystem.h"

namespace {

// Version of the last header read, as 10 for 1.0 and 11 for 1.1. It is shared by all grids:
// readConnectivityHeader sets it and readConnectivityCell picks the record layout by it.
int lastVersion = 10;
// Sense of the last cell header read, also shared by all grids. The start value is above 1, so
// records met before any sense line are skipped unless solver cells are kept.
int lastSense = 999;

// Both the writers and the readers use this text, so changing it makes existing files unreadable.
constexpr const char* idLine = "# grid id and parent";

// One line of the file, without its line end; null at the end.
struct Line {
    std::unique_ptr<char[]> text;
    explicit Line(SysFile* file) : text(file ? file->readWholeLine() : nullptr) {}
    explicit operator bool() const { return text != nullptr; }
    // Needs a line that was really read: strstr must not be given null, so test the object first.
    bool holds(const char* what) const { return std::strstr(text.get(), what) != nullptr; }
    bool begins(const char* what) const { return std::strncmp(text.get(), what, std::strlen(what)) == 0; }
    const char* c_str() const { return text.get(); }
};

// The cast matters because isspace is undefined for negative values, which a plain char can hold.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The literal part of a scanf format: a blank matches any run of blanks,
// every other character itself. The rest of the text, or null.
const char* matchLiteral(const char* text, const char* literal) {
    for (; *literal; ++literal) {
        // A blank in the pattern also matches no blank at all, so "direc = " accepts both "direc =
        // 2" and "direc =2".
        if (isBlank(*literal)) {
            while (isBlank(*text)) ++text;
            continue;
        }
        if (*text != *literal) return nullptr;
        ++text;
    }
    return text;
}

// The two values of an id line; false when the line is missing or short.
bool readIds(SysFile* file, int& id, int& parent) {
    Line line(file);
    int v[2] = {0, 0};
    // Both results stay unchanged on failure. The line after the id marker is consumed either way.
    if (!line || connectivity::scanIntegers(line.c_str(), v, 2) != 2) return false;
    id = v[0];
    parent = v[1];
    return true;
}

// Writes low then high for x, y and z, with 1 for an extended end. readConnectivityHeader returns
// the six flags in this same order.
void writeFlags(PRJGrid* grid, SysFile* file) {
    for (int axis = 1; axis <= 3; ++axis)
        file->printf("%d %d ", grid->isLowExtended(axis) ? 1 : 0, grid->isHighExtended(axis) ? 1 : 0);
    file->putString("\n");
}

void writeSerial(PRJGrid* grid, SysFile* file) {
    qarserial serial;
    grid->creatorSerial(serial);
    // Room for 32 characters and the terminator.
    char text[33] = {0};
    serial.toChars(text);
    file->printf("%s\n", text);
}

void writeBlocks(PRJGrid* grid, SysFile* file) {
    // A grid without a parent writes 0, which is also the id of the top grid. The top grid's line
    // thus reads "0 0", and searches for children of 0 must leave out id 0.
    const int parent = grid->parent() ? grid->parent()->gridId() : 0;
    file->printf("\n%s\n%d %d\n", idLine, grid->gridId(), parent);
    writeSerial(grid, file);
    file->putString("# boundary flags\n");
    writeFlags(grid, file);
    file->putString("-1\n# end of grid\n");
    // Parents are written before their children, so the blocks stand in depth-first order.
    for (PRJGrid* child : grid->children()) writeBlocks(child, file);
}

void writeVersionLines(SysFile* file) {
    file->putString("# EMBEDDED GRID CONNECTIVITY 1.0\n");
    file->putString("# Grid tree of the solution: ids, parents, creating objects and extended ends\n");
}

// The cell records of child c of grid g: the layer of g's cells just
// outside each extended end of the child, each with the child cells facing
// it.
void writeCellRecords(PRJGrid* g, PRJGrid* c, SysFile* file) {
    int lo[3], hi[3];
    std::vector<int> map[3];
    for (int a = 0; a < 3; ++a) {
        const PRJGridList* p = g->axisList(a + 1);
        const PRJGridList* q = c->axisList(a + 1);
        if (!p || !q || p->numEntries() == 0 || q->numEntries() == 0) return;
        // The child's inner ends are expressed as line indices of the parent, and map then gives
        // the nearest child line for each parent line between them.
        lo[a] = p->nearestIndex(q->firstInnerPosition());
        hi[a] = p->nearestIndex(q->lastInnerPosition());
        // Without a usable range on one axis there are no records at all for this child.
        if (lo[a] < 0 || hi[a] < lo[a]) return;
        for (int i = lo[a]; i <= hi[a]; ++i) map[a].push_back(q->nearestIndex(p->position(static_cast<std::uint32_t>(i))));
    }
    // The index must lie from lo to hi of that axis, since the table starts at lo.
    const auto mapped = [&](int a, int i) { return map[a][static_cast<std::size_t>(i - lo[a])]; };
    // The high ends come first. The header line prints 1 - s while each record prints s itself, so
    // the two numbers are opposite for the same end.
    for (int s = 1; s >= 0; --s) {
        file->printf("# cells : sense = %d\n", 1 - s);
        for (int d = 0; d < 3; ++d) {
            const bool extended = s == 1 ? c->isHighExtended(d + 1) : c->isLowExtended(d + 1);
            if (!extended) continue;
            file->printf("# cells : direc = %d\n", d);
            // The two axes across the direction, taken cyclically: for direction 1 they are 2 and
            // 0.
            const int e1 = (d + 1) % 3, e2 = (d + 2) % 3;
            // Cell i lies between lines i - 1 and i. With lo 3 and hi 6 the child spans parent
            // cells 4 to 6, so the layer outside it is cell 7 at the high end and cell 3 at the
            // low end.
            const int k = s == 1 ? hi[d] + 1 : lo[d];
            // The child's own layer at that end: the cell below the last mapped line, or the cell
            // above the first one.
            const int along = s == 1 ? mapped(d, hi[d]) : mapped(d, lo[d]) + 1;
            for (int i = lo[e1] + 1; i <= hi[e1]; ++i)
                for (int j = lo[e2] + 1; j <= hi[e2]; ++j) {
                    int cell[3], from[3], to[3];
                    cell[d] = k;
                    cell[e1] = i;
                    cell[e2] = j;
                    from[d] = to[d] = along;
                    from[e1] = mapped(e1, i - 1) + 1;
                    to[e1] = mapped(e1, i);
                    from[e2] = mapped(e2, j - 1) + 1;
                    to[e2] = mapped(e2, j);
                    // A record is the word "cell" and a line of twelve integers: the parent cell,
                    // the child's id, direction, end, and then a from and to pair per axis.
                    // readConnectivityCell expects exactly twelve.
                    file->printf("cell\n%d %d %d   %d %d %d   %d %d %d %d %d %d\n", cell[0], cell[1], cell[2],
                                 c->gridId(), d, s, from[0], to[0], from[1], to[1], from[2], to[2]);
                }
        }
    }
}

}  // namespace

namespace connectivity {

// Reads up to max integers and returns how many it stored. It stops at the first thing that is not
// a number, so "12 7x 5" gives 12 and 7. Entries beyond the count are not written.
int scanIntegers(const char* text, int* out, int max) {
    if (!text) return 0;
    int n = 0;
    while (n < max) {
        while (isBlank(*text)) ++text;
        const char* p = text;
        bool negative = false;
        if (*p == '+' || *p == '-') negative = *p++ == '-';
        if (!std::isdigit(static_cast<unsigned char>(*p))) break;
        long long value = 0;
        bool overflow = false;
        for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
            if (!overflow) value = value * 10 + (*p - '0');
            // The limit is one above INT_MAX so that INT_MIN can still be read with its sign. Past
            // it the digits are skipped without adding, which keeps the long long from
            // overflowing.
            if (value > static_cast<long long>(INT_MAX) + 1) overflow = true;
        }
        if (negative) value = -value;
        // An out-of-range number ends the scan; the values before it still count.
        if (overflow || value > INT_MAX || value < INT_MIN) break;
        out[n++] = static_cast<int>(value);
        text = p;
    }
    return n;
}

namespace testing {
void reset() {
    // These must stay the same as the starting values of the two variables.
    lastVersion = 10;
    lastSense = 999;
}
int rememberedVersion() { return lastVersion; }
int rememberedSense() { return lastSense; }
}  // namespace testing

}  // namespace connectivity

void writeConnectivityHeader(PRJGrid* grid, SysFile* file) {
    if (!grid || !file) return;
    const bool top = grid->gridId() == 0;
    if (top) writeVersionLines(file);
    writeBlocks(grid, file);
    // Only the grid with id 0 writes the version lines, the end marker and closes the file. For
    // any other grid the blocks are added and the file stays open for the caller.
    if (!top) return;
    file->putString("# end of file\n");
    file->close();
}

void writeSingleGridConnectivity(SysFile* file) {
    if (!file) return;
    writeVersionLines(file);
    file->printf("\n%s\n0 0\n", idLine);
    // Follows the line order that writeBlocks produces for one grid with id 0, parent 0 and no
    // extended ends, so the block readers can take it. A change to that layout has to be repeated
    // here.
    file->putString("00000000000000000000000000000000\n# boundary flags\n0 0 0 0 0 0\n-1\n# end of grid\n# end of file\n");
    file->close();
}

// Counts from the current file position to the end without rewinding. A marker with an incomplete
// id line makes the whole count 0, whereas countGridBlocks keeps what it had.
int countGrids(SysFile* file) {
    if (!file) return 0;
    int count = 0;
    for (Line line(file); line; line = Line(file)) {
        if (!line.holds(idLine)) continue;
        int id = 0, parent = 0;
        if (!readIds(file, id, parent)) return 0;
        ++count;
    }
    return count;
}

int firstChildId(SysFile* file, int parent) {
    for (Line line(file); line; line = Line(file)) {
        if (!line.holds(idLine)) continue;
        int id = 0, p = 0;
        if (!readIds(file, id, p)) return 0;
        // The top grid names 0 as its parent, so without the id test it would be found as its own
        // child. That also leaves 0 free to mean "none".
        if (p == parent && id != 0) return id;
    }
    return 0;
}

// Appends the direct children in file order without clearing the list. If an id line is broken,
// the ids found before it remain.
void childIds(SysFile* file, int parent, std::vector<int>& out) {
    for (Line line(file); line; line = Line(file)) {
        if (!line.holds(idLine)) continue;
        int id = 0, p = 0;
        if (!readIds(file, id, p)) return;
        if (p == parent && id != 0) out.push_back(id);
    }
}

// A null file reads as an empty one, because Line then holds no text.
int countGridBlocks(SysFile* file) {
    int count = 0;
    for (Line line(file); line; line = Line(file)) {
        if (!line.holds(idLine)) continue;
        int id = 0, parent = 0;
        if (!readIds(file, id, parent)) break;
        ++count;
    }
    return count;
}

bool isSingleGrid(SysFile* file) {
    for (Line line(file); line; line = Line(file)) {
        if (!line.holds("# Single Grid")) continue;
        Line value(file);
        int v = 0;
        // The first marker decides: the line after it must start with the number 1, and later
        // markers are not looked at.
        return value && connectivity::scanIntegers(value.c_str(), &v, 1) == 1 && v == 1;
    }
    return false;
}

bool PRJGrid::findCreatorSerial(SysFile* file, int gridId, qarserial& out) {
    for (Line line(file); line; line = Line(file)) {
        if (!line.holds(idLine)) continue;
        int id = 0, parent = 0;
        if (!readIds(file, id, parent)) return false;
        if (id != gridId) continue;
        // The serial stands on the line right after the ids, as writeBlocks puts it. The output is
        // not changed unless the grid is found.
        Line serial(file);
        if (!serial) return false;
        out = qarserial(serial.c_str());
        return true;
    }
    return false;
}

void PRJGrid::writeConnectivity(const std::string& directory) {
    // Only into an existing directory, and only under a path that fits.
    SysFile where(directory.c_str());
    if (directory.empty() || !where.isValid() || !where.isDirectory()) return;
    // Large enough: the fixed part has 18 characters and an int needs at most 11 more, plus the
    // terminator.
    char name[40];
    std::snprintf(name, sizeof name, "connectivity_space%d", gridId_);
    const std::string path = platform::joinPath(directory, name);
    if (path.size() > SysFile::kMaxPathLength) return;
    SysFile file(path.c_str());
    if (!file.isValid() || !file.open(1, 1)) return;
    file.putString("# EMBEDDED GRID CONNECTIVITY 1.0\n# another quality harnwick file format\n\n");
    file.printf("%s\n%d %d\n", idLine, gridId_, parent_ ? parent_->gridId() : 0);
    writeSerial(this, &file);
    file.putString("# boundary flags\n");
    writeFlags(this, &file);
    // Only direct children get records here, since the cells written are this grid's own.
    for (PRJGrid* child : children_) writeCellRecords(this, child, &file);
    // The -1 line is what stops readConnectivityCell at the end of the records.
    file.putString("-1\n# end of file\n");
    file.close();
}

// Moves on to the next id block and reads its ids and flags, so repeated calls step through the
// file. True means that all six flags were read.
bool PRJGrid::readConnectivityHeader(int* id, int* parent, int flags[6]) {
    SysFile* file = connectivityFile_;
    if (!file) return false;
    int ids[2] = {0, 0};
    for (;;) {
        Line line(file);
        if (!line) return false;
        if (line.holds("# EMBEDDED GRID CONNECTIVITY 1.0")) lastVersion = 10;
        if (line.holds("# EMBEDDED GRID CONNECTIVITY 1.1")) lastVersion = 11;
        if (line.holds(idLine)) {
            Line values(file);
            if (!values || connectivity::scanIntegers(values.c_str(), ids, 2) != 2) return false;
            break;
        }
        if (line.holds("# end of file")) {
            // Closing also clears the pointer, so later reads return false at once instead of
            // running past the end.
            closeConnectivity();
            return false;
        }
    }
    // The ids are handed out before the rest is checked, so they can be set even when the result
    // is false, for instance when flags is null.
    if (id) *id = ids[0];
    if (parent) *parent = ids[1];
    // The serial is read only to get past its line; findCreatorSerial is the one that returns it.
    Line serial(file);
    if (!serial) return false;
    Line head(file);
    if (!head || !flags || !head.holds("# boundary flags")) return false;
    Line values(file);
    int read[6] = {0, 0, 0, 0, 0, 0};
    const int n = values ? connectivity::scanIntegers(values.c_str(), read, 6) : 0;
    // A short line still copies the flags it has, but the result is false.
    for (int f = 0; f < n; ++f) flags[f] = read[f];
    return n == 6;
}

// Returns one record per call. Direction and sense are written only when a header line is passed,
// so the caller must keep its variables from one call to the next.
bool PRJGrid::readConnectivityCell(int* direction, int* sense, int cell[12]) {
    SysFile* file = connectivityFile_;
    if (!file || !cell) return false;
    for (;;) {
        Line line(file);
        if (!line) return false;
        if (line.holds("# cells : direc =")) {
            const char* rest = matchLiteral(line.c_str(), "# cells : direc = ");
            int v = 0;
            if (!rest || connectivity::scanIntegers(rest, &v, 1) != 1) return false;
            if (direction) *direction = v;
            continue;
        }
        if (line.holds("# cells : sense =")) {
            const char* rest = matchLiteral(line.c_str(), "# cells : sense = ");
            int v = 0;
            if (!rest || connectivity::scanIntegers(rest, &v, 1) != 1) return false;
            if (sense) *sense = v;
            lastSense = v;
            continue;
        }
        // A value line is always consumed together with its "cell" line, so a record starting with
        // -1 is not mistaken for this end mark.
        if (line.begins("-1")) return false;
        if (!line.begins("cell")) continue;
        Line values(file);
        int read[12];
        if (!values || connectivity::scanIntegers(values.c_str(), read, 12) != 12) return false;
        // Records under the solver's own senses are its business.
        if (lastSense >= 2 && !keepSolverCells()) continue;
        // Version 1.1 records pack direction and end into one code, which is unpacked here into
        // the 1.0 layout. Code 5 gives direction 2 and end 0, code 2 gives direction 1 and end 1.
        // When solver cells are kept, the record is passed on as read.
        if (!keepSolverCells() && lastVersion == 11) {
            const int code = read[5];
            read[3] = read[4];
            read[4] = code / 2;
            read[5] = 1 - code % 2;
        }
        // The caller's array is filled only now, so a false result leaves it as it was.
        for (int i = 0; i < 12; ++i) cell[i] = read[i];
        return true;
    }
}

// Can be called repeatedly: clearing the pointer makes a second call do nothing. The file object
// is closed here but not deleted.
void PRJGrid::closeConnectivity() {
    if (connectivityFile_) connectivityFile_->close();
    connectivityFile_ = nullptr;
}
