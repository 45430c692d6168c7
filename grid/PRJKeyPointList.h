#ifndef QARCORE_GRID_PRJKEYPOINTLIST_H
#define QARCORE_GRID_PRJKEYPOINTLIST_H

#include <cstdint>
#include <iosfwd>

#include "model/objects/KeyListable.h"
#include "grid/PRJGridList.h"

class GridFileDamage;
class GridSpace;
class PRJGridConstraintP;
class PRJGridPatch;
class PRJTransfObj;
class Project;
class QARDoubleBox;
class SysFile;

// The three axis lists of one grid (x, y, z). Most operations pick the list
// of an axis and hand the work to it. An axis code picks a list by `list`
// as 1 x, 2 y and anything else z; the operations that take an axis for
// their own work do nothing for codes other than 1, 2 and 3.
class PRJKeyPointList : public KeyListable {
public:
    // Each list over the domain object's global box, the object owning the
    // two end key points, with the spacing of the axis.
    PRJKeyPointList(PRJTransfObj* domain, const float& spacingX, const float& spacingY, const float& spacingZ);
    // Each list from the grid space's line set of its axis.
    PRJKeyPointList(const GridSpace& space, bool hasFlagsLine);
    // Each list from its positions, all key points.
    PRJKeyPointList(const float* x, int nx, const float* y, int ny, const float* z, int nz, bool hasFlagsLine);
    PRJKeyPointList(const PRJGridList& x, const PRJGridList& y, const PRJGridList& z);
    // The x, y and z sections of a grid file, read one after the other
    // with the same filter and flags-line setting. A file that ends inside
    // a section or holds a line that cannot be read is read all the same
    // (GridFileDamage) and draws one warning naming it.
    PRJKeyPointList(SysFile* file, bool hasFlagsLine, int filter);
    // The same for a reader that reads more of the file: the damage is
    // noted in damage, and the warning is the caller's.
    PRJKeyPointList(SysFile* file, bool hasFlagsLine, int filter, GridFileDamage* damage);
    PRJKeyPointList(const PRJKeyPointList& other) = default;
    PRJKeyPointList& operator=(const PRJKeyPointList&) = delete;
    ~PRJKeyPointList() override = default;

    // A key point of the owner on each axis, spaced by the axis's grid
    // constraint's minimum size where there is a constraint.
    void addKeyPoints(const float position[3], PRJTransfObj* owner, const PRJGridConstraintP* x,
                      const PRJGridConstraintP* y, const PRJGridConstraintP* z) override;
    void addKeyPoints(const float position[3]) override;
    // Through the grid-constraint rules of the gridder's spaces.
    void applyGridConstraints(const QARBox<double>& box, const PRJGridConstraintP* x, const PRJGridConstraintP* y,
                              const PRJGridConstraintP* z, GridSpace* space,
                              const QARBox<double>* reference) override;
    // Key points at the box's faces on every axis.
    void addBoxKeyPoints(const QARDoubleBox& box, PRJTransfObj* owner, float spacing) override;
    void addBoxKeyPoints(const QARDoubleBox& box, PRJTransfObj* owner) override;
    // The low (side 0) and high (side 1) key points of the owner on the
    // axis; nothing for codes other than 1 to 3.
    void addKeyPointPair(PRJTransfObj* owner, const float& low, const float& high, const int& axis,
                         float spacing) override;
    // The list's patch application for axes 1 to 3.
    void applyGridPatch(PRJGridPatch* patch, int axis) override;
    // Cells no wider than percent per cent of the axis's extent.
    void limitCellSizeX(const float& percent, float spacing) override;
    void limitCellSizeY(const float& percent, float spacing) override;
    void limitCellSizeZ(const float& percent, float spacing) override;
    // At least `cells` cells over the whole axis.
    void ensureCellCountX(const unsigned& cells, float spacing) override;
    void ensureCellCountY(const unsigned& cells, float spacing) override;
    void ensureCellCountZ(const unsigned& cells, float spacing) override;
    // 0 for codes other than 1 to 3.
    std::uint32_t numEntries(const int& axis) const override;
    const PRJGridList& list(const int& axis) const override;
    PRJGridList& list(const int& axis) override;
    void respaceAll() override;
    // The x, y and z sections of the grid file; true when every line was
    // written.
    bool write(SysFile& file) const override;
    // "x grid ", a line end, the x list's form and a line end; the same for
    // y and z.
    void print(std::ostream& out) const override;

    // The system-grid settings of the running product's grid-smoothing
    // record on the three lists: per axis a maximum cell size in per cent
    // of the axis where the record spaces it so, else a number of cells;
    // each with the axis's minimum cell size. Nothing without a project.
    void applyGridSmoothing(Project* project);

private:
    // The file form that warns: its damage record lives while the three
    // sections are read.
    PRJKeyPointList(SysFile* file, bool hasFlagsLine, int filter, GridFileDamage&& damage);
    void limitCellSize(PRJGridList& list, float percent, float spacing);
    void ensureCellCount(PRJGridList& list, unsigned cells, float spacing);

    PRJGridList x_;
    PRJGridList y_;
    PRJGridList z_;
};

bool operator==(const PRJKeyPointList& a, const PRJKeyPointList& b);
inline bool operator!=(const PRJKeyPointList& a, const PRJKeyPointList& b) { return !(a == b); }
std::ostream& operator<<(std::ostream& out, const PRJKeyPointList& keyPoints);
std::ostream& operator<<(std::ostream& out, const PRJGridList& list);
std::ostream& operator<<(std::ostream& out, const PRJBasePoint& point);

#endif
