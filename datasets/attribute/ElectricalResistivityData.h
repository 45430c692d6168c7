#ifndef QARCORE_DATASETS_ATTRIBUTE_ELECTRICALRESISTIVITYDATA_H
#define QARCORE_DATASETS_ATTRIBUTE_ELECTRICALRESISTIVITYDATA_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/TransientMaterialGridEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

class DataSet;
class Group;
class Property;

// The electrical resistivity of a material as one block of its sheet: the
// resistivity, constant or linear in temperature about a reference
// temperature, and the temperature range in which the linear law holds.
// The three temperatures share one unit choice, which the material's melting
// temperature borrows as well. Only the thermal product shows the block.
class ElectricalResistivityData {
public:
    enum Id : unsigned {
        TypeId = 2201,
        ResistivityUnitId = 2202,
        ResistivityId = 2203,
        CoefficientUnitId = 2204,
        CoefficientId = 2205,
        TemperatureUnitId = 2206,
        ReferenceTemperatureId = 2207,
        LowTemperatureId = 2208,
        HighTemperatureId = 2209
    };

    ElectricalResistivityData(DataSet* owner, AttributeNotifierInterface* notifier);
    ElectricalResistivityData(const ElectricalResistivityData&) = delete;
    ElectricalResistivityData& operator=(const ElectricalResistivityData&) = delete;
    ~ElectricalResistivityData();

    // Shows the block only in the thermal product: the host is asked once
    // per process and every material sheet follows that answer.
    void setValidFromNotifier();
    // Opens the temperature terms for the temperature-dependent law.
    void refresh();
    // Opens or closes the temperature terms, and bounds the low and the high
    // temperature by each other's current value, so that an edit cannot
    // cross them. A bound is only moved to a finite value; otherwise the
    // previous bound stays.
    void setTemperatureDependentEnabled(bool enabled);
    // The valid ones of the type, the resistivity and the temperature terms.
    void addToGroup(Group& group);

    // Appends the block's search criteria (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    CVEnum& getResistivityType() { return resistivityType; }
    NumericValue<double>& getResistivity() const { return *numbers.byId(ResistivityId); }
    NumericValue<double>& getCoefficient() const { return *numbers.byId(CoefficientId); }
    NumericValue<double>& getReferenceTemperature() const { return *numbers.byId(ReferenceTemperatureId); }
    NumericValue<double>& getLowTemperature() const { return *numbers.byId(LowTemperatureId); }
    NumericValue<double>& getHighTemperature() const { return *numbers.byId(HighTemperatureId); }
    ElectricalResistanceUnit& getResistivityUnit() { return resistivityUnit; }
    ElectricalResistanceCoeffUnit& getCoefficientUnit() { return coefficientUnit; }
    TemperatureUnit& getTemperatureUnit() { return temperatureUnit; }

private:
    CVEnum resistivityType;
    ElectricalResistanceUnit resistivityUnit;
    UnitProxy resistivityProxy;
    ElectricalResistanceCoeffUnit coefficientUnit;
    UnitProxy coefficientProxy;
    TemperatureUnit temperatureUnit;

public:
    // The link of the three temperatures; the material's melting
    // temperature is shown through it too.
    UnitProxy temperatureProxy;

private:
    rows::NumericRows numbers;
    AttributeNotifierInterface* notifier;
};

} // namespace qardata

#endif
