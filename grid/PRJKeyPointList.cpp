#include "grid/PRJKeyPointList.h"

#include <ostream>

PRJKeyPointList::PRJKeyPointList(const float* x, int nx, const float* y, int ny, const float* z, int nz,
                                 bool hasFlagsLine)
    : x_(x, nx, 1, hasFlagsLine, 0, 0), y_(y, ny, 2, hasFlagsLine, 0, 0), z_(z, nz, 3, hasFlagsLine, 0, 0) {}

PRJKeyPointList::PRJKeyPointList(const PRJGridList& x, const PRJGridList& y, const PRJGridList& z)
    : x_(x), y_(y), z_(z) {}

const PRJGridList& PRJKeyPointList::list(const int& axis) const { return axis == 1 ? x_ : axis == 2 ? y_ : z_; }

PRJGridList& PRJKeyPointList::list(const int& axis) { return axis == 1 ? x_ : axis == 2 ? y_ : z_; }

std::uint32_t PRJKeyPointList::numEntries(const int& axis) const {
    return axis >= 1 && axis <= 3 ? list(axis).numEntries() : 0;
}

void PRJKeyPointList::applyGridPatch(PRJGridPatch* patch, int axis) {
    if (axis >= 1 && axis <= 3) list(axis).applyGridPatch(patch);
}

void PRJKeyPointList::limitCellSize(PRJGridList& list, float percent, float spacing) {
    const float first = list.positionAt(0);
    const float last = list.positionAt(list.numEntries() - 1);
    const auto maxSize = static_cast<float>(percent * (static_cast<double>(last) - first) / 100.0);
    list.limitCellSize(first, last, maxSize, spacing);
}

void PRJKeyPointList::ensureCellCount(PRJGridList& list, unsigned cells, float spacing) {
    const float first = list.positionAt(0);
    const float last = list.positionAt(list.numEntries() - 1);
    list.ensureCellCount(first, last, cells, spacing);
}

void PRJKeyPointList::limitCellSizeX(const float& percent, float spacing) { limitCellSize(x_, percent, spacing); }
void PRJKeyPointList::limitCellSizeY(const float& percent, float spacing) { limitCellSize(y_, percent, spacing); }
void PRJKeyPointList::limitCellSizeZ(const float& percent, float spacing) { limitCellSize(z_, percent, spacing); }
void PRJKeyPointList::ensureCellCountX(const unsigned& cells, float spacing) { ensureCellCount(x_, cells, spacing); }
void PRJKeyPointList::ensureCellCountY(const unsigned& cells, float spacing) { ensureCellCount(y_, cells, spacing); }
void PRJKeyPointList::ensureCellCountZ(const unsigned& cells, float spacing) { ensureCellCount(z_, cells, spacing); }

void PRJKeyPointList::respaceAll() {
    x_.respaceAll();
    y_.respaceAll();
    z_.respaceAll();
}

PRJKeyPointList::PRJKeyPointList(SysFile* file, int filter, bool hasFlagsLine)
    : x_(file, 1, filter, hasFlagsLine), y_(file, 2, filter, hasFlagsLine), z_(file, 3, filter, hasFlagsLine) {}

bool PRJKeyPointList::write(SysFile& file) const { return x_.write(file) && y_.write(file) && z_.write(file); }

void PRJKeyPointList::print(std::ostream& out) const {
    for (const PRJGridList* l : {&x_, &y_, &z_}) {
        l->print(out);
        out << ' ';
    }
}
