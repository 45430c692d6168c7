/*
 * Sets up the arrangement, counts and gaps of a pin array, with their bounds fixed once in the
 * constructor, and lists them in a group on request.
 */
#include "datasets/heatsink/HeatSinkPinArrayData.h"

#include "datasets/heatsink/HeatSinkBounds.h"
#include "datasets/object/HeatSinkDataSet.h"
#include "properties/Group.h"

namespace qardata {

namespace {
// A gap of 0 is allowed. The order of the rows is what xoCenterGap() and yoCenterGap() index by.
constexpr rows::NumericRow gapRows[] = {
    {"xoCenterGap", 216, 0.0, 0, rows::inclusive(0.0), rows::none},
    {"yoCenterGap", 217, 0.0, 0, rows::inclusive(0.0), rows::none},
};
} // namespace

HeatSinkPinArrayData::HeatSinkPinArrayData(HeatSinkDataSet* owner, UnitProxy* lengthUnit)
    : HeatSinkData(owner), pinArrangement("pinArrangement", 213),
      pinsInXoDirection("pinsInXoDirection", heatsink::countType, 214, 0, nullptr),
      pinsInYoDirection("pinsInYoDirection", heatsink::countType, 215, 0, nullptr),
      cellsBetweenPins("cellsBetweenPins", heatsink::countType, 218, 0, nullptr),
      cellsWithinPins("cellsWithinPins", heatsink::countType, 219, 1, nullptr), gaps(*owner, gapRows, {lengthUnit})
{
    for (Property* p : std::initializer_list<Property*>{&pinArrangement, &pinsInXoDirection, &pinsInYoDirection,
                                                        &cellsBetweenPins, &cellsWithinPins})
        owner->insertProperty(p);
    // The exclusive bounds work on whole numbers: above 1 means at least 2 pins each way, above 0
    // at least 1 cell. No count has an upper bound here.
    heatsink::boundCount(pinsInXoDirection, rows::exclusive(1.0), rows::none);
    heatsink::boundCount(pinsInYoDirection, rows::exclusive(1.0), rows::none);
    heatsink::boundCount(cellsBetweenPins, rows::exclusive(0.0), rows::none);
    heatsink::boundCount(cellsWithinPins, rows::exclusive(0.0), rows::none);
}

void HeatSinkPinArrayData::fillGroup(LogicalGroup& group)
{
    // Emptying first keeps a refill from listing the members twice.
    group.clearMembers();
    rows::appendValid(group, {&pinArrangement, &pinsInXoDirection, &pinsInYoDirection, &xoCenterGap(),
                              &yoCenterGap(), &cellsBetweenPins, &cellsWithinPins});
}

} // namespace qardata
