#ifndef QARCORE_MODEL_OBJECTS_KEYLISTABLE_H
#define QARCORE_MODEL_OBJECTS_KEYLISTABLE_H

#include <cstdint>
#include <iosfwd>

#include "core/QARBox.h"

class GridSpace;
class PRJGridConstraintP;
class PRJGridList;
class PRJGridPatch;
class PRJTransfObj;
class SysFile;

// The key points of one grid as the rest of the library hands things to
// them: the objects' grid-constraint visits report their boxes and points,
// and the grid-constraint visitor its cell requirements, without knowing
// how the grid keeps its three axis lists. An axis code is 1 x, 2 y, 3 z.
class KeyListable {
public:
    virtual ~KeyListable() = default;

    // A key point on each axis, owned by the object and spaced by each
    // axis's grid constraint where there is one.
    virtual void addKeyPoints(const float position[3], PRJTransfObj* owner, const PRJGridConstraintP* x,
                              const PRJGridConstraintP* y, const PRJGridConstraintP* z) = 0;
    virtual void addKeyPoints(const float position[3]) = 0;
    // Each axis's constraint (any may be null) over the box's stretch of
    // that axis: a minimum number of cells, scaled down when the reference
    // box is longer, or a maximum cell size. The space bounds the sizes.
    virtual void applyGridConstraints(const QARBox<double>& box, const PRJGridConstraintP* x,
                                      const PRJGridConstraintP* y, const PRJGridConstraintP* z, GridSpace* space,
                                      const QARBox<double>* reference) = 0;
    // Key points at the box's faces on every axis.
    virtual void addBoxKeyPoints(const QARDoubleBox& box, PRJTransfObj* owner, float spacing) = 0;
    virtual void addBoxKeyPoints(const QARDoubleBox& box, PRJTransfObj* owner) = 0;
    virtual void addKeyPointPair(PRJTransfObj* owner, const float& low, const float& high, const int& axis,
                                 float spacing) = 0;
    virtual void applyGridPatch(PRJGridPatch* patch, int axis) = 0;
    virtual void limitCellSizeX(const float& percent, float spacing) = 0;
    virtual void limitCellSizeY(const float& percent, float spacing) = 0;
    virtual void limitCellSizeZ(const float& percent, float spacing) = 0;
    virtual void ensureCellCountX(const unsigned& cells, float spacing) = 0;
    virtual void ensureCellCountY(const unsigned& cells, float spacing) = 0;
    virtual void ensureCellCountZ(const unsigned& cells, float spacing) = 0;
    virtual std::uint32_t numEntries(const int& axis) const = 0;
    virtual bool write(SysFile& file) const = 0;
    // 1 the x list, 2 the y list, any other code the z list.
    virtual const PRJGridList& list(const int& axis) const = 0;
    virtual PRJGridList& list(const int& axis) = 0;
    virtual void respaceAll() = 0;
    virtual void print(std::ostream& out) const = 0;
};

#endif
