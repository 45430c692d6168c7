// The grid file: the key points of a grid, its child grids and its
// unlocalized grid.
#include "grid/PRJGrid.h"

#include "grid/GridSpace.h"
#include "io/SysFile.h"

PRJGrid::PRJGrid(SysFile& file, unsigned pointSelection, PRJGrid* parent, int hasFlagsLine)
    : pointSelection_(pointSelection), parent_(parent)
{
    readFromFile(file, hasFlagsLine);
    countCells();
}

PRJGrid::PRJGrid(SysFile& file, PRJGrid* parent) : pointSelection_(1), parent_(parent) { readFromFile(file, 1); }

void PRJGrid::readFromFile(SysFile& file, int hasFlagsLine)
{
    keyPoints_ = std::make_unique<PRJKeyPointList>(&file, static_cast<int>(pointSelection_), hasFlagsLine != 0);
}

bool PRJGrid::writeGridFile(SysFile& file) { return keyPoints_ && keyPoints_->write(file); }
