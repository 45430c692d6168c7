// The grid file: the key points of a grid, its child grids and its
// unlocalized grid.
#include "grid/PRJGrid.h"

#include <string>

#include "grid/GridFileDamage.h"
#include "grid/GridFileLines.h"
#include "grid/GridSpace.h"
#include "grid/LineParser.h"
#include "io/SysFile.h"

namespace {

// Deeper nesting than any model produces is taken for a damaged file: its
// records stop being read rather than exhaust the stack.
constexpr int maxFileDepth = 64;

// A count or flag line; a missing or unreadable line reads as 0. These
// lines stand between the records and are no part of a section: only their
// place is noted.
int readCountLine(SysFile& file, GridFileDamage& damage)
{
    GridFileLines lines(file);
    std::string line;
    lines.next(line);
    damage.take(0, GridFileDamage::None);
    LineParser parser;
    int value = 0;
    parser.readInt(line, value);
    return value;
}

int depthOf(const PRJGrid* grid)
{
    int depth = 0;
    for (; grid && depth < maxFileDepth; grid = grid->parent())
        ++depth;
    return depth;
}

} // namespace

PRJGrid::PRJGrid(SysFile& file, unsigned pointSelection, PRJGrid* parent, int hasFlagsLine)
    : pointSelection_(pointSelection), parent_(parent)
{
    GridFileDamage damage;
    readTree(file, hasFlagsLine, true, depthOf(parent), damage);
    damage.warn(file);
    countCells();
}

PRJGrid::PRJGrid(SysFile& file, PRJGrid* parent) : pointSelection_(1), parent_(parent)
{
    GridFileDamage damage;
    readTree(file, 1, false, depthOf(parent), damage);
    damage.warn(file);
}

bool PRJGrid::readTree(SysFile& file, int hasFlagsLine, bool top, int depth, GridFileDamage& damage)
{
    const unsigned missingBefore = damage.missingLines();
    keyPoints_ =
        std::make_unique<PRJKeyPointList>(&file, hasFlagsLine != 0, static_cast<int>(pointSelection_), &damage);
    // A record cut short by the end of the file is no grid: its missing
    // lines would read as lists at 0, a grid the file never held.
    if (damage.missingLines() != missingBefore)
        return false;
    // A count larger than the file stops at its end.
    const int children = readCountLine(file, damage);
    for (int i = 0; i < children && depth < maxFileDepth && !file.isEndOfFile(); ++i) {
        auto child = std::make_unique<PRJGrid>();
        child->pointSelection_ = 1;
        child->parent_ = this;
        if (!child->readTree(file, 1, false, depth + 1, damage))
            break;
        children_.push_back(child.release());
    }
    if (!top)
        return true;
    if (readCountLine(file, damage) != 0 && depth < maxFileDepth && !file.isEndOfFile()) {
        auto unlocalized = std::make_unique<PRJGrid>();
        unlocalized->pointSelection_ = pointSelection_;
        if (unlocalized->readTree(file, 0, true, depth + 1, damage))
            unlocalizedGrid_ = std::move(unlocalized);
    }
    return true;
}

bool PRJGrid::writeGridFile(SysFile& file) { return keyPoints_ && keyPoints_->write(file); }
