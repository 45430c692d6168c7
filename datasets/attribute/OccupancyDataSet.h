#ifndef QARCORE_DATASETS_ATTRIBUTE_OCCUPANCYDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_OCCUPANCYDATASET_H

#include "datasets/attribute/AttributeDataSet.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/OccupancyExchangeEnums.h"

#include <vector>

namespace qardata {

// The sheet of an occupancy attribute: how many people a space holds and
// how much heat each gives off, by a named level of activity or by a power
// given directly (the "specified" activity).
class OccupancyDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        OccupancyLevelId = 2178,
        ActivityLevelId = 2179,
        ActivityLevelValueId = 2180,
        PowerUnitId = 2181
    };
    // The highest number of people a level may be set to.
    static constexpr int MaximumLevel = 32767;
    // The activity index whose power the user gives.
    static constexpr unsigned SpecifiedActivity = 3;

    OccupancyDataSet();
    ~OccupancyDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Opens the power per person only for the specified activity; the
    // attribute calls it after filling the sheet.
    void updateEnabledStates();

    // Appends the search criteria of occupancy attributes (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    NumericValue<int>& getOccupancyLevel() { return occupancyLevel; }
    PowerUnit& getPowerUnit() { return powerUnit; }
    NumericValue<double>& getActivityLevelValue() { return activityLevelValue; }
    ActivityLevelEnum& getActivityLevel() { return activityLevel; }

private:
    NumericValue<int> occupancyLevel;
    PowerUnit powerUnit;
    UnitProxy powerProxy;
    NumericValue<double> activityLevelValue;
    ActivityLevelEnum activityLevel;
};

} // namespace qardata

#endif
