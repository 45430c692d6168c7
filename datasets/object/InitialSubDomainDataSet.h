#ifndef QARCORE_DATASETS_OBJECT_INITIALSUBDOMAINDATASET_H
#define QARCORE_DATASETS_OBJECT_INITIALSUBDOMAINDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <array>
#include <map>
#include <string>

namespace qardata {

// The sheet of an initial sub-domain: a block of the model in which the
// solver starts from values of its own. It holds one initial value per
// variable the user may set there; the model set-up, as the host reports
// it, decides which of them are enabled.
class InitialSubDomainDataSet : public LocationDataSet {
public:
    static constexpr unsigned concentrationCount = 15;

    explicit InitialSubDomainDataSet(AttributeNotifierInterface* notifier);
    ~InitialSubDomainDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // A point, or an initial sub-domain, offers no find criteria of its own:
    // the common criteria of every object are all it has.
    static void getFindPropertyList(std::vector<Property*>& list);

    // The initial value of the concentration with the solver variable code;
    // null for any other code.
    NumericValue<double>* getConcentrationProperty(int variableCode) const;
    // Enables the initial values of what the model solves, asking the host
    // anew on every call; values and validity are left alone.
    void updateEnabledStates();

    // "concentration1" to "concentration15" for the concentration codes;
    // empty for any other code, which names no initial value.
    static std::string getConcentrationKey(int variableCode);

    VelocityUnit velocityUnit;
    PressureUnit pressureUnit;
    TemperatureUnit temperatureUnit;
    DynamicViscosityUnit dynamicViscosityUnit;
    SpecificEnergyUnit specificEnergyUnit;
    SpecificPowerUnit specificPowerUnit;
    DensityUnit densityUnit;
    ConcentrationUnit concentrationUnit;

private:
    std::array<UnitProxy, 8> proxies;
    rows::NumericRows values;
    rows::NumericRows concentrationValues;

public:
    NumericValue<double>& xVelocity;
    NumericValue<double>& yVelocity;
    NumericValue<double>& zVelocity;
    NumericValue<double>& pressure;
    NumericValue<double>& temperature;
    NumericValue<double>& turbVis;
    NumericValue<double>& kETurb;
    NumericValue<double>& dissTurb;
    NumericValue<double>& density;

private:
    // The concentrations by solver variable code, in code order.
    std::map<int, NumericValue<double>*> concentrations;
    LogicalGroup initialValuesGroup;
};

} // namespace qardata

#endif
