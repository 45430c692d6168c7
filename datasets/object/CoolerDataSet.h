#ifndef QARCORE_DATASETS_OBJECT_COOLERDATASET_H
#define QARCORE_DATASETS_OBJECT_COOLERDATASET_H

#include "datasets/curves/CapacityCurveDataSet.h"
#include "datasets/object/RecircBaseDataSet.h"

#include <memory>

namespace qardata {

// The sheet of a computer-room cooling unit: a fixed flow or a fan curve,
// or a flow between a minimum and a maximum that holds a temperature
// difference or a remote rack temperature; the temperature set point and
// where it is measured; and a cooling capacity that is unlimited, fixed or
// a curve over the return-air temperature.
class CoolerDataSet : public RecircBaseDataSet {
public:
    explicit CoolerDataSet(AttributeNotifierInterface* notifier);
    ~CoolerDataSet() override;

    void resetAllStates() override;
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    DataSet* createNew() override;
    // The base part's properties, then the capacity curve's.
    Property* getProperty(unsigned id) override;
    void refreshDependentProperties() override;

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    NumericValue<double>& temperatureDifference() { return *values.at(0); }
    // The flow limits of the temperature-difference set point mode...
    NumericValue<double>& differenceMaxFlowRate() { return *values.at(1); }
    NumericValue<double>& differenceMinFlowRate() { return *values.at(2); }
    // ...and of the remote rack temperature control mode.
    NumericValue<double>& remoteRackMaxFlowRate() { return *values.at(3); }
    NumericValue<double>& remoteRackMinFlowRate() { return *values.at(4); }
    NumericValue<double>& targetTemperature() { return *values.at(5); }
    NumericValue<double>& temperatureSetPointValue() { return *values.at(6); }
    NumericValue<double>& power() { return *values.at(7); }
    NumericValue<double>& airflow() { return *values.at(8); }
    NumericValue<double>& airflowReferenceExponent() { return *values.at(9); }
    CoolerFlowTypeEnum& coolerFlowType() { return *ownFlowType; }

    TemperatureDifferenceUnit temperatureDifferenceUnit;
    UnitProxy temperatureDifferenceProxy;
    RackInletTempPointTypeEnum rackInletTemperature;
    TemperatureUnit temperatureUnit;
    UnitProxy temperatureProxy;
    SplitterProperty temperatureSetPoint;
    CRACChildUnitTypeEnum temperatureSetPointLocation;
    SplitterProperty capactityLimitSplitter;
    CapacityLimitTypeEnum capacityLimit;
    PowerUnit powerUnit;
    UnitProxy powerProxy;
    CapacityCurveDataSet capacityCurve;

private:
    std::unique_ptr<CoolerFlowTypeEnum> ownFlowType;
    rows::NumericRows values;
};

} // namespace qardata

#endif
