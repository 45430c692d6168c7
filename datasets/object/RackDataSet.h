#ifndef QARCORE_DATASETS_OBJECT_RACKDATASET_H
#define QARCORE_DATASETS_OBJECT_RACKDATASET_H

#include "datasets/object/RecircBaseDataSet.h"

#include <memory>

namespace qardata {

// The sheet of an equipment rack: its air flow follows from the power it
// dissipates, from a temperature change across it, from a fixed volume flow
// or from a fan curve, and may be adjusted above a critical temperature.
class RackDataSet : public RecircBaseDataSet {
public:
    explicit RackDataSet(AttributeNotifierInterface* notifier);
    ~RackDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    void refreshDependentProperties() override;

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    NumericValue<double>& powerDisipation() { return *values.at(0); }
    NumericValue<double>& volumeFlowRatePower() { return *values.at(1); }
    NumericValue<double>& temperatureChange() { return *values.at(2); }
    NumericValue<double>& criticalTemperature() { return *values.at(3); }
    NumericValue<double>& factor() { return *values.at(4); }
    RackFlowTypeEnum& rackFlowType() { return *ownFlowType; }

    Value<bool> airflowAdjustment;
    PowerUnit powerUnit;
    UnitProxy powerProxy;
    // Shown per kilowatt from the start.
    VolumeRateOverPowerUnit volRateOverPowerUnit;
    UnitProxy volRateOverPowerProxy;
    TemperatureDifferenceUnit temperatureDifferenceUnit;
    UnitProxy temperatureDifferenceProxy;
    TemperatureUnit temperatureUnit;
    UnitProxy temperatureProxy;

private:
    std::unique_ptr<RackFlowTypeEnum> ownFlowType;
    rows::NumericRows values;
};

} // namespace qardata

#endif
