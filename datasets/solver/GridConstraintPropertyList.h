#ifndef QARCORE_DATASETS_SOLVER_GRIDCONSTRAINTPROPERTYLIST_H
#define QARCORE_DATASETS_SOLVER_GRIDCONSTRAINTPROPERTYLIST_H

#include "properties/BoundedDoubleValue.h"
#include "properties/enums/GridCollapseSolarEnums.h"

namespace qardata {

class DataSet;
class UnitProxy;

// The grid constraints of one axis of the system grid: whether the axis is
// spaced by a maximum cell size or by a minimum number of cells, the
// minimum cell size, the minimum number, the maximum cell size and the
// smoothing value. The two sizes are kept in order: after each fill the
// minimum size must stay below the maximum size and the maximum size above
// the minimum size, and the limits that say so name the pair. The five
// properties are registered in the owning sheet under five ids from the
// base and carry the axis letter as their second text.
class GridConstraintPropertyList {
public:
    // The owner's length unit shows the sizes. Axis 1, 2 or 3 (x, y, z).
    GridConstraintPropertyList(DataSet& owner, UnitProxy* lengthUnit, unsigned baseId, unsigned axis);
    GridConstraintPropertyList(const GridConstraintPropertyList&) = delete;
    GridConstraintPropertyList& operator=(const GridConstraintPropertyList&) = delete;
    ~GridConstraintPropertyList();

    // Merges each property with the other axis's; true.
    bool merge(GridConstraintPropertyList& other);
    // Whether the axis may be edited at all, and whether smoothing is on.
    void setEnabled(bool axis, bool smoothing);
    // Only the rules that follow the size choice.
    void updateChoiceDependentStates(bool axis);
    // Ties the minimum and the maximum size together by the values stored
    // now (base unit).
    void updateSizeLimits();

    GridSpecEnum& getSizeChoice() { return sizeChoice_; }
    BoundedDoubleValue& getMinimumSize() { return minimumSize_; }
    BoundedDoubleValue& getMinimumNumber() { return minimumNumber_; }
    BoundedDoubleValue& getMaximumSize() { return maximumSize_; }
    BoundedDoubleValue& getSmoothingValue() { return smoothingValue_; }
    bool isMaximumSizeChosen() const { return sizeChoice_.getStoredValue() == 0; }

private:
    GridSpecEnum sizeChoice_;
    BoundedDoubleValue minimumSize_;
    BoundedDoubleValue minimumNumber_;
    BoundedDoubleValue maximumSize_;
    BoundedDoubleValue smoothingValue_;
};

}  // namespace qardata

#endif
