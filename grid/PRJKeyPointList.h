#ifndef QARCORE_GRID_PRJKEYPOINTLIST_H
#define QARCORE_GRID_PRJKEYPOINTLIST_H

#include <cstdint>
#include <iosfwd>

#include "grid/PRJGridList.h"

class PRJGridPatch;
class SysFile;

// The three axis lists of one grid (x, y, z). Most operations pick the list
// of an axis and hand the work to it. An axis code picks a list by `list`
// as 1 x, 2 y and anything else z; the operations that take an axis for
// their own work do nothing for codes other than 1, 2 and 3.
class PRJKeyPointList {
public:
    // Each list from its positions, all key points.
    PRJKeyPointList(const float* x, int nx, const float* y, int ny, const float* z, int nz, bool hasFlagsLine);
    PRJKeyPointList(const PRJGridList& x, const PRJGridList& y, const PRJGridList& z);
    // The x, y and z sections of a grid file, read one after the other
    // with the same filter and flags-line setting.
    PRJKeyPointList(SysFile* file, int filter, bool hasFlagsLine);
    PRJKeyPointList(const PRJKeyPointList& other) = default;
    PRJKeyPointList& operator=(const PRJKeyPointList&) = delete;
    virtual ~PRJKeyPointList() = default;

    // The list's patch application for axes 1 to 3.
    virtual void applyGridPatch(PRJGridPatch* patch, int axis);
    // Cells no wider than percent per cent of the axis's extent.
    virtual void limitCellSizeX(const float& percent, float spacing);
    virtual void limitCellSizeY(const float& percent, float spacing);
    virtual void limitCellSizeZ(const float& percent, float spacing);
    // At least `cells` cells over the whole axis.
    virtual void ensureCellCountX(const unsigned& cells, float spacing);
    virtual void ensureCellCountY(const unsigned& cells, float spacing);
    virtual void ensureCellCountZ(const unsigned& cells, float spacing);
    // 0 for codes other than 1 to 3.
    virtual std::uint32_t numEntries(const int& axis) const;
    virtual const PRJGridList& list(const int& axis) const;
    virtual PRJGridList& list(const int& axis);
    virtual void respaceAll();
    // The x, y and z sections of the grid file; true when every line was
    // written.
    virtual bool write(SysFile& file) const;
    // The three lists' own forms, each followed by a blank.
    virtual void print(std::ostream& out) const;

private:
    void limitCellSize(PRJGridList& list, float percent, float spacing);
    void ensureCellCount(PRJGridList& list, unsigned cells, float spacing);

    PRJGridList x_;
    PRJGridList y_;
    PRJGridList z_;
};

#endif
