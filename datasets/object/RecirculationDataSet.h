#ifndef QARCORE_DATASETS_OBJECT_RECIRCULATIONDATASET_H
#define QARCORE_DATASETS_OBJECT_RECIRCULATIONDATASET_H

#include "datasets/attribute/ConcentrationProperty.h"
#include "datasets/object/RecircBaseDataSet.h"
#include "properties/AttachmentProperty.h"

#include <memory>

namespace qardata {

// The sheet of a recirculation device, which takes air out of the model on
// one side and returns it on another: a prescribed flow (a volume flow, a
// normal velocity at the supply, or a linear or non-linear fan curve), a
// thermal effect (a temperature change, a heat input or extraction, a heat
// exchanger with a secondary fluid, or a cooling unit), an optional
// thermostat, an optional inflow of primary fluid from an ambient, and an
// optional filtration of one concentration.
class RecirculationDataSet : public RecircBaseDataSet {
public:
    static constexpr unsigned filtrationCount = 15;

    explicit RecirculationDataSet(AttributeNotifierInterface* notifier);
    ~RecirculationDataSet() override;

    void resetAllStates() override;
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    DataSet* createNew() override;
    void refreshDependentProperties() override;

    // Whether the concentration choice offers any concentration, as the
    // filling attribute found it; no filtration is offered without.
    void setConcentrationsAvailable(bool available) { concentrationsAvailable = available; }
    bool areConcentrationsAvailable() const { return concentrationsAvailable; }

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    NumericValue<double>& velocity() { return *values.at(0); }
    NumericValue<double>& temperatureChange() { return *values.at(1); }
    NumericValue<double>& heatInputExtractionRate() { return *values.at(2); }
    NumericValue<double>& inflowVolumeFlowRate() { return *values.at(3); }
    NumericValue<double>& secondaryVolumeFlowRate() { return *values.at(4); }
    NumericValue<double>& secondaryTemperature() { return *values.at(5); }
    NumericValue<double>& heatTransferCoefficient() { return *values.at(6); }
    NumericValue<double>& maximumPower() { return *values.at(7); }
    NumericValue<double>& desiredTemperature() { return *values.at(8); }
    NumericValue<double>& thermostatTemperature() { return *values.at(9); }
    NumericValue<double>& deadbandTemperature() { return *values.at(10); }
    // The filtration of the concentration numbered position (0 to 14); null
    // past the last.
    NumericValue<double>* percentageFiltration(unsigned position) const { return filtrations.at(position); }
    RecircFlowTypeEnum& recircFlowType() { return *ownFlowType; }

    RecircThermalTypeEnum thermalProperty;
    VelocityUnit velocityUnit;
    UnitProxy velocityProxy;
    TemperatureDifferenceUnit temperatureDifferenceUnit;
    UnitProxy temperatureDifferenceProxy;
    PowerUnit powerUnit;
    UnitProxy powerProxy;
    Value<bool> inflowOfPrimaryFluid;
    AttachmentProperty inflowAmbientConditions;
    HeatExchangerModelTypeEnum exchangerModel;
    SplitterProperty secondaryInletCondition;
    AttachmentProperty fluid;
    HeatXFerCoeffTimesAreaUnit htcaUnit;
    UnitProxy htcaProxy;
    HeatExchangerConfigTypeEnum configurationType;
    TemperatureUnit temperatureUnit;
    UnitProxy temperatureProxy;
    LogicalGroup thermostatSpecification;
    Value<bool> thermostatTransientSolutionOnly;
    RecircTemperatureSideEnum applyThermostatTo;
    Value<bool> filtration;
    ConcentrationProperty concentrationName;

private:
    std::unique_ptr<RecircFlowTypeEnum> ownFlowType;
    rows::NumericRows values;
    rows::NumericRows filtrations;
    bool concentrationsAvailable = false;
};

namespace testing {
// Forgets the host's kept answers of the recirculation sheets and their
// search criteria.
void resetRecirculationAnswers();
} // namespace testing

} // namespace qardata

#endif
