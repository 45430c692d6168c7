#ifndef QARCORE_DATASETS_ATTRIBUTE_THERMALDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_THERMALDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/attribute/PowerScalableDataSet.h"
#include "properties/AttachmentProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/ThermalAttributeEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a thermal attribute: how a solid takes part in the heat
// balance (conduction with a power, a fixed temperature, a fixed heat flow
// as a total power or per area, or Joule heating by a current or a voltage
// along a direction) and the transient attribute that may vary it. Every
// property stays listed; the thermal model only enables and disables them.
//
// The two powers share the key "totalPower" and one power unit: the sheet
// keeps the conduction power apart from the fixed heat flow's by id, so
// that scaling a sheet scales only the conduction power.
class ThermalDataSet : public AttributeDataSet, public PowerScalableDataSet {
public:
    enum Id : unsigned {
        ThermalModelId = 2178,
        FixedTemperatureId = 2179,
        TemperatureUnitId = 2180,
        PowerSpecificationId = 2181,
        PowerAreaId = 2182,
        PowerAreaUnitId = 2183,
        ConductionPowerId = 2184,
        FixedHeatFlowPowerId = 2185,
        PowerUnitId = 2186,
        ElectricalFlowTypeId = 2188,
        CurrentId = 2189,
        CurrentUnitId = 2190,
        VoltageId = 2191,
        VoltageUnitId = 2192,
        ElectricalFlowDirectionId = 2193,
        TransientAttributeId = 2194
    };
    // The kind of attachment the transient choice offers.
    static constexpr unsigned TransientKind = 7;

    // The notifier resolves the transient attributes; a null one offers none.
    explicit ThermalDataSet(AttributeNotifierInterface* notifier);
    ~ThermalDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    // A new, empty sheet with the same notifier.
    DataSet* createNew() override;
    // Scales the conduction power of a conduction sheet, as an edit; a sheet
    // of any other model keeps its values.
    void scalePower(double factor) override;
    // Derives the enabled states from the model, the power choice and
    // the flow type; the attribute calls it after filling the sheet.
    void updateEnabledStates();

    // Appends the search criteria of thermal attributes (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    ThermalModelEnum& getThermalModel() { return thermalModel; }
    PowerTypeEnum& getPowerSpecification() { return powerSpecification; }
    ElectricalFlowTypeEnum& getElectricalFlowType() { return electricalFlowType; }
    ElectricalDirectionEnum& getElectricalFlowDirection() { return electricalFlowDirection; }
    AttachmentProperty& getTransientAttribute() { return transientAttribute; }
    PowerUnit& getPowerUnit() { return powerUnit; }
    PowerAreaUnit& getPowerAreaUnit() { return powerAreaUnit; }
    TemperatureUnit& getTemperatureUnit() { return temperatureUnit; }
    CurrentUnit& getCurrentUnit() { return currentUnit; }
    VoltageUnit& getVoltageUnit() { return voltageUnit; }
    NumericValue<double>& getConductionPower() { return value(ConductionPowerId); }
    NumericValue<double>& getFixedHeatFlowPower() { return value(FixedHeatFlowPowerId); }
    NumericValue<double>& getPowerArea() { return value(PowerAreaId); }
    NumericValue<double>& getFixedTemperature() { return value(FixedTemperatureId); }
    NumericValue<double>& getCurrent() { return value(CurrentId); }
    NumericValue<double>& getVoltage() { return value(VoltageId); }

private:
    NumericValue<double>& value(unsigned id) const { return *numbers.byId(id); }

    ThermalModelEnum thermalModel;
    PowerUnit powerUnit;
    UnitProxy powerProxy;
    PowerAreaUnit powerAreaUnit;
    UnitProxy powerAreaProxy;
    TemperatureUnit temperatureUnit;
    UnitProxy temperatureProxy;
    CurrentUnit currentUnit;
    UnitProxy currentProxy;
    VoltageUnit voltageUnit;
    UnitProxy voltageProxy;
    rows::NumericRows numbers;
    PowerTypeEnum powerSpecification;
    ElectricalFlowTypeEnum electricalFlowType;
    ElectricalDirectionEnum electricalFlowDirection;
    AttachmentProperty transientAttribute;
};

} // namespace qardata

#endif
