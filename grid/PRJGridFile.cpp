// The grid file: the key points of a grid, its child grids and its
// unlocalized grid.
#include "grid/PRJGrid.h"

#include <string>

#include "grid/GridFileLines.h"
#include "grid/GridSpace.h"
#include "grid/LineParser.h"
#include "io/SysFile.h"

namespace {

// Deeper nesting than any model produces is taken for a damaged file: its
// records stop being read rather than exhaust the stack.
constexpr int maxFileDepth = 64;

// A count or flag line; a missing or unreadable line reads as 0.
int readCountLine(SysFile& file)
{
    GridFileLines lines(file);
    std::string line;
    lines.next(line);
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
    readTree(file, hasFlagsLine, true, depthOf(parent));
    countCells();
}

PRJGrid::PRJGrid(SysFile& file, PRJGrid* parent) : pointSelection_(1), parent_(parent)
{
    readTree(file, 1, false, depthOf(parent));
}

bool PRJGrid::readTree(SysFile& file, int hasFlagsLine, bool top, int depth)
{
    const unsigned long missingBefore = GridFileLines::linesPastEnd();
    keyPoints_ = std::make_unique<PRJKeyPointList>(&file, hasFlagsLine != 0, static_cast<int>(pointSelection_));
    // A record cut short by the end of the file is no grid: its missing
    // lines would read as lists at 0, a grid the file never held.
    if (GridFileLines::linesPastEnd() != missingBefore)
        return false;
    // A count larger than the file stops at its end.
    const int children = readCountLine(file);
    for (int i = 0; i < children && depth < maxFileDepth && !file.isEndOfFile(); ++i) {
        auto child = std::make_unique<PRJGrid>();
        child->pointSelection_ = 1;
        child->parent_ = this;
        if (!child->readTree(file, 1, false, depth + 1))
            break;
        children_.push_back(child.release());
    }
    if (!top)
        return true;
    if (readCountLine(file) != 0 && depth < maxFileDepth && !file.isEndOfFile()) {
        auto unlocalized = std::make_unique<PRJGrid>();
        unlocalized->pointSelection_ = pointSelection_;
        if (unlocalized->readTree(file, 0, true, depth + 1))
            unlocalizedGrid_ = std::move(unlocalized);
    }
    return true;
}

bool PRJGrid::writeGridFile(SysFile& file) { return keyPoints_ && keyPoints_->write(file); }
