/*
 * Manages the five grid settings of one axis as properties that live here but are registered in an
 * owning data set. The size choice decides whether the maximum size or the minimum number is open
 * for editing, and also whether the maximum size limits the minimum size. Enabling and limits are
 * separate steps: a new choice calls for updateChoiceDependentStates, and a new choice or size for
 * updateSizeLimits.
 */
#include "datasets/solver/GridConstraintPropertyList.h"

#include <cfloat>
#include <cmath>

#include "properties/DataSet.h"

namespace qardata {

namespace {
constexpr unsigned positions = 51;
using Limits = NumericLimits<double>;

// A stored size a limit can be drawn from: set, valid and a number. A
// record that stored no usable size leaves the limit at its default rather
// than making it one that every value (or none) passes.
bool usableSize(const BoundedDoubleValue& size, double& value) {
    // The qualified call reads the stored value in the base unit, whatever unit is on display.
    // Infinity and NaN are refused.
    return size.Value<double>::getValue(value) && std::isfinite(value);
}

// An axis outside 1 to 3 gets an empty text.
const char* axisLetter(unsigned axis) {
    switch (axis) {
        case 1: return "x";
        case 2: return "y";
        case 3: return "z";
        default: return "";
    }
}
}  // namespace

// Ids run on from the base: with base 100 the choice is 100, the minimum size 101, the minimum
// number 102, the maximum size 103 and the smoothing value 104.
GridConstraintPropertyList::GridConstraintPropertyList(DataSet& owner, UnitProxy* lengthUnit, unsigned baseId,
                                                       unsigned axis)
    : sizeChoice_(baseId),
      minimumSize_(baseId + 1, "minimumSize", positions, BoundedDoubleValue::Decreasing, lengthUnit, 0.0, 0),
      minimumNumber_(baseId + 2, "minimumNumber", positions, BoundedDoubleValue::Increasing, nullptr, 0.0, 0),
      maximumSize_(baseId + 3, "maximumSize", positions, BoundedDoubleValue::Decreasing, lengthUnit, 0.0, 0),
      smoothingValue_(baseId + 4, "smoothingValue", positions, BoundedDoubleValue::Linear, nullptr, 0.0, 0) {
    // Zero is refused for both sizes and the minimum number, while smoothing accepts both of its
    // ends, 0 and 50.
    minimumSize_.setMinimum(1e-15, Limits::Inclusive, "");
    minimumNumber_.setMinimum(0.0, Limits::Exclusive, "");
    maximumSize_.setMinimum(0.0, Limits::Exclusive, "");
    smoothingValue_.setMinimum(0.0, Limits::Inclusive, "");
    smoothingValue_.setMaximum(50.0, Limits::Inclusive, "");
    smoothingValue_.setDisplayFlag(false);
    Property* members[] = {&sizeChoice_, &minimumSize_, &minimumNumber_, &maximumSize_, &smoothingValue_};
    // The owner receives the addresses of these members, so this object must stay where it was
    // built.
    for (Property* p : members) {
        p->setVariableName(axisLetter(axis));
        owner.insertProperty(p);
    }
}

GridConstraintPropertyList::~GridConstraintPropertyList() = default;

bool GridConstraintPropertyList::merge(GridConstraintPropertyList& other) {
    sizeChoice_.merge(other.sizeChoice_);
    minimumSize_.merge(other.minimumSize_);
    minimumNumber_.merge(other.minimumNumber_);
    maximumSize_.merge(other.maximumSize_);
    smoothingValue_.merge(other.smoothingValue_);
    return true;
}

// The minimum size applies under either choice and follows the axis alone; smoothing needs the
// axis and its own switch.
void GridConstraintPropertyList::setEnabled(bool axis, bool smoothing) {
    sizeChoice_.setEnabled(axis);
    minimumSize_.setEnabled(axis);
    updateChoiceDependentStates(axis);
    smoothingValue_.setEnabled(axis && smoothing);
}

void GridConstraintPropertyList::updateChoiceDependentStates(bool axis) {
    minimumNumber_.setEnabled(axis && !isMaximumSizeChosen());
    maximumSize_.setEnabled(axis && isMaximumSizeChosen());
}

void GridConstraintPropertyList::updateSizeLimits() {
    double maximum = 0.0;
    // With a stored maximum of 0.5 and the maximum size chosen, the minimum size must stay below
    // 0.5. When the number of cells is chosen, the maximum size is not in use and the limit
    // returns to FLT_MAX.
    if (usableSize(maximumSize_, maximum) && isMaximumSizeChosen())
        minimumSize_.setMaximum(maximum, Limits::Exclusive, "minSizeMaxSize");
    else
        minimumSize_.setMaximum(FLT_MAX, Limits::Exclusive, gMaximumNumericLimit);
    // This direction does not depend on the choice: a stored minimum of 0.1 makes the maximum size
    // stay above 0.1.
    double minimum = 0.0;
    if (usableSize(minimumSize_, minimum))
        maximumSize_.setMinimum(minimum, Limits::Exclusive, "maxSizeMinSize");
}

}  // namespace qardata
