#ifndef QARCORE_PROPERTIES_UNITENUM_H
#define QARCORE_PROPERTIES_UNITENUM_H

#include "properties/EnumValue.h"

#include <map>
#include <string>
#include <vector>

namespace qardata {

// The unit choice of one physical quantity: a choice whose items are unit
// symbols and whose selected index is the unit the values are shown in.
// Values never change when the unit does: they stay in the base unit
// (index 0) and are converted on every read or write by the user. Each
// quantity is a small class (Units.h) that fixes the name, the quantity
// code and the symbols.
class UnitEnum : public EnumValue {
public:
    // The quantity of a unit choice; the unit-class map turns it into a
    // class of the conversion table.
    enum UnitType : unsigned {
        Length = 0,
        Conductivity = 1,
        HeatXFerCoeff = 2,
        Temperature = 3,
        ConductivityCoefficient = 4,
        Angle = 5,
        Pressure = 6,
        VolRate = 7,
        VolumeRateOverPower = 8,
        AngularVelocity = 9,
        Power = 10,
        Noise = 11,
        Resistance = 12,
        ThermalCapacitance = 13,
        Density = 14,
        SpecificHeat = 15,
        InverseLength = 16,
        ElectricalResistance = 17,
        ElectricalResistanceCoeff = 18,
        Acceleration = 19,
        Area = 20,
        Concentration = 21,
        Current = 22,
        CurrentDensity = 23,
        CurrentPerVolume = 24,
        TemperatureDifference = 25,
        Diffusivity = 26,
        DynamicViscosity = 27,
        ViscosityCoefficient = 28,
        ElectricalConductivity = 29,
        LengthTime = 30,
        Mass = 31,
        Velocity = 32,
        PowerArea = 33,
        Voltage = 34,
        Time = 35,
        MassFlowratePerArea = 36,
        PowerVolume = 37,
        MassFlowratePerVolume = 38,
        ForceVolume = 39,
        Force = 40,
        HeatXFerCoeffTimesArea = 41,
        PressureCoefficient = 42,
        MassFlowrate = 43,
        ReciprocalOfHeatTransferCoefficient = 44,
        ReciprocalOfTime = 45,
        Expansivity = 46,
        PowerDissipation = 47,
        PowerDissipationArea = 48,
        PowerDissipationVolume = 49,
        SpecificEnergy = 50,
        SpecificExtinctionCoeff = 51,
        SpecificPower = 52,
        Volume = 53,
        ElectricalResistanceArea = 54,
        TemperaturePerLength = 55,
        Dimensionless = 56
    };

    // The index is stored as given: the base cannot see the item list yet.
    UnitEnum(std::string name, unsigned initialIndex, unsigned unitType);
    UnitEnum(const UnitEnum&) = default;
    ~UnitEnum() override;

    Property* clone() const override = 0;
    std::vector<EnumValueItem>* getItems() const override = 0;
    bool isEnumeration() const override;

    // The chosen index, whatever the state.
    unsigned getSelectedIndex() const { return value; }
    unsigned getUnitType() const { return unitType; }
    // In place, from the base unit to the chosen unit and back. The result
    // is the conversion's code (3 too for an index past the offered list);
    // on anything but 0 the value is untouched.
    int convertFromBaseUnit(double* v) const;
    int convertToBaseUnit(double* v) const;
    // The conversion class of the quantity, 70 (the sentinel) without one.
    int getUnitClass() const;

    static const std::map<int, int>& getUnitClassMap();
    static void buildUnitClassMap();

private:
    // The chosen index as a unit of the conversion class, -1 when the
    // offered list has no such item.
    int chosenUnit() const;

    unsigned unitType;
};

namespace detail {
namespace testing {
// Empties the process-wide unit-class map so that the next use rebuilds it.
void resetUnitClassMap();
} // namespace testing
} // namespace detail

} // namespace qardata

#endif
