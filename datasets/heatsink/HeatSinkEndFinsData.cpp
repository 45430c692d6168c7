/*
 * Manages the offsets of the two end fins and, for each side, a switch with a set of separate fin
 * dimensions. Both sides use the same fin class, told apart by a base id and a name that the
 * constructor and the search list must share. The stored switch values drive the refresh of the
 * fins, while the validity of the switches decides whether the fins' entries join the group.
 */
#include "datasets/heatsink/HeatSinkEndFinsData.h"

#include "datasets/object/HeatSinkDataSet.h"
#include "properties/Group.h"

namespace qardata {

namespace {
constexpr rows::NumericRow offsetRows[] = {
    {"leftOffset", 165, 0.0, 0, rows::inclusive(0.0), rows::none},
    {"rightOffset", 166, 0.0, 0, rows::inclusive(0.0), rows::none},
};

// A side's switch id is also the base id of its fin's properties.
constexpr unsigned leftBase = 167;
// The bases lie 17 apart, so the left side has ids 167 to 183; a fin property numbered further
// would run into the right side.
constexpr unsigned rightBase = 184;

// The static local is built on first use, so the name is ready whatever the order of static
// initialisation.
const std::string& leftName()
{
    static const std::string name("leftFin");
    return name;
}

const std::string& rightName()
{
    static const std::string name("rightFin");
    return name;
}
} // namespace

HeatSinkEndFinsData::HeatSinkEndFinsData(HeatSinkDataSet* owner, UnitProxy* lengthUnit)
    : HeatSinkData(owner), leftFinNonStandard("leftFinNonStandard", 2, leftBase, false),
      rightFinNonStandard("rightFinNonStandard", 2, rightBase, false), offsets(*owner, offsetRows, {lengthUnit})
{
    owner->insertProperty(&leftFinNonStandard);
    owner->insertProperty(&rightFinNonStandard);
    // The fins are made after both switches are inserted, so any entries they add to the sheet
    // follow the switches.
    leftFinData = std::make_unique<HeatSinkNonStandardFinData>(owner, leftBase, lengthUnit, leftName());
    rightFinData = std::make_unique<HeatSinkNonStandardFinData>(owner, rightBase, lengthUnit, rightName());
}

HeatSinkEndFinsData::~HeatSinkEndFinsData()
{
    // Explicit resets release the left fin first; member destruction alone would run in reverse
    // and begin with the right.
    leftFinData.reset();
    rightFinData.reset();
}

void HeatSinkEndFinsData::fillGroup(LogicalGroup& group)
{
    group.clearMembers();
    rows::appendValid(group, {&leftOffset(), &rightOffset(), &leftSplitter, &leftFinNonStandard});
    // The test is on the switch's validity, not its value: a valid switch that is off still brings
    // in the fin's entries.
    if (leftFinNonStandard.isValid())
        leftFinData->appendToGroup(group);
    rows::appendValid(group, {&rightSplitter, &rightFinNonStandard});
    if (rightFinNonStandard.isValid())
        rightFinData->appendToGroup(group);
}

void HeatSinkEndFinsData::refreshDependentProperties()
{
    leftFinData->refreshDependentProperties(leftFinNonStandard.getStoredValue());
    rightFinData->refreshDependentProperties(rightFinNonStandard.getStoredValue());
}

void HeatSinkEndFinsData::appendFindPropertyList(std::vector<Property*>& list)
{
    HeatSinkNonStandardFinData::appendFindPropertyList(list, leftBase, leftName());
    HeatSinkNonStandardFinData::appendFindPropertyList(list, rightBase, rightName());
}

} // namespace qardata
