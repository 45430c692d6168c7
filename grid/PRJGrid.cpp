#include "grid/PRJGrid.h"

#include <climits>

namespace {
int boundedCount(unsigned n) { return n > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(n); }
}  // namespace

PRJGrid::PRJGrid() = default;

PRJGrid::PRJGrid(const PRJKeyPointList& keyPoints) : keyPoints_(std::make_unique<PRJKeyPointList>(keyPoints)) {}

PRJGrid::PRJGrid(const float* x, unsigned nx, const float* y, unsigned ny, const float* z, unsigned nz,
                 bool hasFlagsLine)
    : keyPoints_(std::make_unique<PRJKeyPointList>(x, boundedCount(nx), y, boundedCount(ny), z, boundedCount(nz),
                                                   hasFlagsLine)) {}

PRJGrid::~PRJGrid() = default;

void PRJGrid::limitCellSizeX(const float& percent, float spacing) {
    if (keyPoints_) keyPoints_->limitCellSizeX(percent, spacing);
}

void PRJGrid::limitCellSizeY(const float& percent, float spacing) {
    if (keyPoints_) keyPoints_->limitCellSizeY(percent, spacing);
}

void PRJGrid::limitCellSizeZ(const float& percent, float spacing) {
    if (keyPoints_) keyPoints_->limitCellSizeZ(percent, spacing);
}

void PRJGrid::ensureCellCountX(const int& cells, float spacing) {
    if (keyPoints_ && cells > 0) keyPoints_->ensureCellCountX(static_cast<unsigned>(cells), spacing);
}

void PRJGrid::ensureCellCountY(const int& cells, float spacing) {
    if (keyPoints_ && cells > 0) keyPoints_->ensureCellCountY(static_cast<unsigned>(cells), spacing);
}

void PRJGrid::ensureCellCountZ(const int& cells, float spacing) {
    if (keyPoints_ && cells > 0) keyPoints_->ensureCellCountZ(static_cast<unsigned>(cells), spacing);
}

PRJGridList* PRJGrid::axisList(const int& axis) {
    if (!keyPoints_ || axis < 1 || axis > 3) return nullptr;
    return &keyPoints_->list(axis);
}

int PRJGrid::hasKeyPointAt(const int& axis, float position) {
    const PRJGridList* list = axisList(axis);
    return list && list->hasKeyPointAt(position) ? 1 : 0;
}

void PRJGrid::deactivateKeyPoint(const int& axis, const float* position) {
    if (pointSelection_ != 0) return;
    if (PRJGridList* list = axisList(axis)) list->deactivate(position);
}
