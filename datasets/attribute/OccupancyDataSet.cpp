/*
 * Holds the occupancy sheet: a head count, an activity level and a power per person that is open
 * only for the specified activity. The stored activity drives that flag, so updateEnabledStates
 * must follow each change of it.
 */
#include "datasets/attribute/OccupancyDataSet.h"

#include "datasets/SheetRows.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {
constexpr unsigned intType = 3;
constexpr unsigned inclusive = 2;
} // namespace

OccupancyDataSet::OccupancyDataSet()
    : AttributeDataSet("Occupancy"), occupancyLevel("occupancyLevel", intType, OccupancyLevelId, 0, nullptr),
      powerUnit(0), powerProxy(&powerUnit),
      activityLevelValue("activityLevelValue", rows::doubleType, ActivityLevelValueId, 0.0, &powerProxy),
      activityLevel("activityLevel", ActivityLevelId)
{
    // Both ends are allowed: 0 and 32767 people are accepted, while -1 and 32768 lie outside.
    occupancyLevel.setMinimum(0, inclusive, "");
    occupancyLevel.setMaximum(MaximumLevel, inclusive, "");
    // The power has a lower bound only.
    activityLevelValue.setMinimum(0.0, inclusive, "");
    insertProperty(&occupancyLevel);
    insertProperty(&activityLevelValue);
    insertProperty(&activityLevel);
    addProperty(PowerUnitId, &powerUnit);
}

OccupancyDataSet::~OccupancyDataSet() = default;

void OccupancyDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    // The activity level comes before the power it governs, unlike the order of registration.
    rows::appendValid(getAttributeGroup(), {&occupancyLevel, &activityLevel, &activityLevelValue});
}

DataSet* OccupancyDataSet::createNew() { return new OccupancyDataSet(); }

void OccupancyDataSet::updateEnabledStates()
{
    // Index 3 opens the power; another index, such as 0, closes it.
    activityLevelValue.setEnabled(activityLevel.getStoredValue() == SpecifiedActivity);
}

// The criteria are new objects with the sheet's ids, and the power criterion gets a proxy of its
// own, so no sheet is needed.
void OccupancyDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    list.push_back(new NumericValue<int>("occupancyLevel", intType, OccupancyLevelId, 0, nullptr));
    list.push_back(new NumericValue<double>("activityLevelValue", rows::doubleType, ActivityLevelValueId, 0.0,
                                            rows::criteriaProxy<PowerUnit>()));
    list.push_back(new ActivityLevelEnum("activityLevel", ActivityLevelId));
}

} // namespace qardata
