#ifndef QARCORE_DATASETS_SETUP_GLOBALDATASET_H
#define QARCORE_DATASETS_SETUP_GLOBALDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/ConcentrationProperty.h"
#include "datasets/setup/ModelSetupBase.h"
#include "properties/AttachmentProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

class AttributeNotifierInterface;

namespace qardata {

// The global settings of a model: the pressure, the default radiant and
// ambient temperatures with the transient attributes that may vary them,
// and the ambient value of each of the fifteen concentrations, of which the
// one chosen in "concentrationName" is edited.
class GlobalDataSet : public ModelSetupBase {
public:
    static constexpr unsigned ambientCount = ConcentrationProperty::count;
    static constexpr unsigned transientKind = 7;

    GlobalDataSet(LogicalGroup* parentGroup, AttributeNotifierInterface* notifier, ModelSetupNotifier* context);
    ~GlobalDataSet() override;

    bool merge(DataSet* other) override;
    // Appends the global block to the parent group; the sheet is not used.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Enables the concentration choice while the model can have
    // concentrations (asked once per process) and defines any, and of the
    // ambient values only that of the chosen concentration.
    void updateEnabledStates();
    // Whether the concentration choice offers any concentration.
    bool hasConcentrations() const;

    // The ambient value of the concentration number 0 to 14; null past them.
    NumericValue<double>* getAmbientConcentration(unsigned number) const;

    PressureUnit pressureUnit;
    TemperatureUnit temperatureUnit;
    ConcentrationUnit concentrationUnit;

private:
    UnitProxy pressureProxy;
    UnitProxy temperatureProxy;
    UnitProxy concentrationProxy;
    rows::NumericRows numbers;

public:
    NumericValue<double>& pressure;
    NumericValue<double>& defaultRadiantTemperature;
    AttachmentProperty radiantTransient;
    NumericValue<double>& defaultAmbientTemperature;
    AttachmentProperty ambientTransient;
    ConcentrationProperty concentrationName;

private:
    rows::NumericRows ambientConcentrations;
};

} // namespace qardata

#endif
