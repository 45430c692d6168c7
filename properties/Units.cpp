/*
 * Holds the property names and unit symbols of the unit choices in one constant table, with one
 * row per quantity code that has a choice class. The class template in the header reads a row for
 * the property name when none is given, and for the symbols when a class's item list is first
 * filled. A symbol's position is also the index used for conversion, so reordering a row changes
 * what an existing selection means. Names and symbols are string literals, so the pointers handed
 * out stay valid for the whole run.
 */
#include "properties/Units.h"

namespace qardata {

namespace {

// Width of the symbol array in each row. Length, inverse length, time and reciprocal time fill all
// eight places and so have no null after their last symbol; counting has to stop at this bound as
// well.
constexpr unsigned kMaxUnitsPerChoice = 8;

struct UnitChoiceRow {
    unsigned unitType;
    const char* propertyName;
    // Places a row does not fill are null, which is how the symbol count is found. A null between
    // two symbols would hide the later ones.
    const char* keywords[kMaxUnitsPerChoice];
};

// Symbols as the property sheet shows them, index 0 (the base unit) first.
// Item i converts with unit i of the quantity's conversion class; where a
// symbol is written differently from the table's unit name only the
// writing differs. Resistance and thermal capacitance offer fewer items
// than their class has units.
constexpr UnitChoiceRow kUnitChoiceRows[] = {
    {UnitEnum::Length, "lengthUnit", {"m", "cm", "mm", "micron", "in", "ft", "U", "mil"}},
    {UnitEnum::Conductivity, "conductivityUnit", {"W/(mK)", "Btu/(hr ft " "\xB0" "F)", "Cal/(s cm " "\xB0" "C)", "Btu/(hr ft R)"}},
    {UnitEnum::HeatXFerCoeff, "htcUnit", {"W/(m^2 K)", "Btu/(hr ft^2 " "\xB0" "F)"}},
    {UnitEnum::Temperature, "temperatureUnit", {"\xB0" "C", "\xB0" "F", "K", "R"}},
    {UnitEnum::ConductivityCoefficient, "conductivityCoeffientUnit", {"W/(m K^2)", "Btu/(hr ft " "\xB0" "F^2)", "Cal/(s cm " "\xB0" "C^2)", "Btu/(hr ft R^2)"}},
    {UnitEnum::Angle, "angleUnit", {"deg", "rad"}},
    {UnitEnum::Pressure, "pressureUnit", {"Pa", "in H2O", "mm Hg", "in Hg", "Atm", "psi"}},
    {UnitEnum::VolRate, "volRateUnit", {"m^3/s", "m^3/hr", "l/s", "cfm"}},
    {UnitEnum::VolumeRateOverPower, "volRateOverPowerUnit", {"(m^3/s)/W", "(m^3/s)/kW", "(l/s)/kW", "cfm/kW"}},
    {UnitEnum::AngularVelocity, "angularVelocityUnit", {"rad/s", "rpm"}},
    {UnitEnum::Power, "powerUnit", {"W", "Btu/hr", "Btu/s", "Cal/s", "ft lbf/s", "mW", "kW"}},
    {UnitEnum::Noise, "noiseUnit", {"dB"}},
    {UnitEnum::Resistance, "resistanceUnit", {"K/W", "\xB0" "F hr/Btu", "K/mW"}},
    {UnitEnum::ThermalCapacitance, "capacitanceUnit", {"J/K", "mJ/K"}},
    {UnitEnum::Density, "densityUnit", {"kg/m^3", "g/cm^3", "lb/ft^3", "lb/in^3"}},
    {UnitEnum::SpecificHeat, "specificHeatUnit", {"J/(kg K)", "Cal/(g " "\xB0" "C)", "Btu/(lb " "\xB0" "F)"}},
    {UnitEnum::InverseLength, "inverseLengthUnit", {"1/m", "1/cm", "1/mm", "1/micron", "1/in", "1/ft", "1/U", "1/mil"}},
    {UnitEnum::ElectricalResistance, "electricalResistanceUnit", {"Ohm m", "micro Ohm cm"}},
    {UnitEnum::ElectricalResistanceCoeff, "electricalResistanceCoeffUnit", {"Ohm m/K", "micro Ohm cm/K"}},
    {UnitEnum::Acceleration, "accelerationUnit", {"m/s^2", "ft/s^2"}},
    {UnitEnum::Area, "areaUnit", {"m^2", "in^2", "ft^2", "mm^2"}},
    {UnitEnum::Concentration, "concentrationUnit", {"kg/kg", "lb/lb", "ppm"}},
    {UnitEnum::Current, "currentUnit", {"A", "mA"}},
    {UnitEnum::CurrentDensity, "currentDensityUnit", {"A/m^2", "A/cm^2", "A/mm^2", "mA/mm^2", "mA/mil^2"}},
    {UnitEnum::CurrentPerVolume, "currentPerVolumeUnit", {"A/m^3", "mA/m^3"}},
    {UnitEnum::TemperatureDifference, "temperatureDifferenceUnit", {"\xB0" "C", "\xB0" "F"}},
    {UnitEnum::Diffusivity, "diffusivityUnit", {"m^2/s", "in^2/s"}},
    {UnitEnum::DynamicViscosity, "dynamicViscosityUnit", {"N s/m^2", "Centipoise", "gf s/cm^2", "lbf s/ft^2"}},
    {UnitEnum::ViscosityCoefficient, "viscosityCoefficientUnit", {"N s/(m^2K)", "Centipoise/" "\xB0" "C", "gf s/(cm^2" "\xB0" "C)", "lbf s/(ft^2" "\xB0" "F)"}},
    {UnitEnum::Mass, "massUnit", {"kg", "g", "lbm"}},
    {UnitEnum::Velocity, "velocityUnit", {"m/s", "cm/s", "ft/s", "ft/min", "km/hr"}},
    {UnitEnum::PowerArea, "powerAreaUnit", {"W/m^2", "Btu/(hr ft^2)", "W/in^2"}},
    {UnitEnum::Voltage, "voltageUnit", {"V", "mV", "kV"}},
    {UnitEnum::Time, "timeUnit", {"s", "ms", "min", "hr", "day", "micro-s", "nano-s", "pico-s"}},
    {UnitEnum::MassFlowratePerArea, "massFlowratePerAreaUnit", {"kg/(m^2 s)", "lb/(ft^2 s)"}},
    {UnitEnum::PowerVolume, "powerVolumeUnit", {"W/m^3", "Btu/(hr ft^3)", "mW/mm^3"}},
    {UnitEnum::MassFlowratePerVolume, "massFlowratePerVolumeUnit", {"kg/(m^3 s)", "lb/(ft^3 s)"}},
    {UnitEnum::ForceVolume, "forceVolumeUnit", {"N/m^3", "lbf/ft^3"}},
    {UnitEnum::Force, "forceUnit", {"N", "lbf"}},
    {UnitEnum::HeatXFerCoeffTimesArea, "htcaUnit", {"W/K", "Btu/(hr " "\xB0" "F)"}},
    {UnitEnum::PressureCoefficient, "pressureCoefficientUnit", {"m s", "ft s"}},
    {UnitEnum::MassFlowrate, "massFlowrateUnit", {"kg/s", "lb/s"}},
    {UnitEnum::ReciprocalOfHeatTransferCoefficient, "reciprocalOfHeatTransferCoefficientUnit", {"K m^2/W", "\xB0" "F ft^2 hr/Btu", "\xB0" "C in^2/W"}},
    {UnitEnum::ReciprocalOfTime, "reciprocalOfTimeUnit", {"1/s", "1/ms", "1/min", "1/hr", "1/day", "1/micro-s", "1/nano-s", "1/pico-s"}},
    {UnitEnum::Expansivity, "expansivityUnit", {"1/K", "1/" "\xB0" "C", "1/" "\xB0" "F", "1/R"}},
    {UnitEnum::PowerDissipation, "powerDissipationUnit", {"W/s", "(ft lbf)/s^2"}},
    {UnitEnum::PowerDissipationArea, "powerDissipationAreaUnit", {"W/(s m^2)", "(ft lbf)/(s^2 ft^2)"}},
    {UnitEnum::PowerDissipationVolume, "powerDissipationVolumeUnit", {"W/(s m^3)", "(ft lbf)/(s^2 ft^3)"}},
    {UnitEnum::SpecificEnergy, "specificEnergyUnit", {"J/kg", "kJ/kg", "Btu/lb", "Cal/g"}},
    {UnitEnum::SpecificExtinctionCoeff, "specificExtinctionCoeffUnit", {"m^2/kg", "m^2/g"}},
    {UnitEnum::SpecificPower, "specificPowerUnit", {"W/kg", "(ft lbf)/(lb s)"}},
    {UnitEnum::ElectricalResistanceArea, "electricalResistanceAreaUnit", {"Ohm m^2", "Ohm cm^2", "Ohm mm^2", "mOhm cm^2"}},
};

constexpr unsigned kUnitChoiceCount = sizeof(kUnitChoiceRows) / sizeof(kUnitChoiceRows[0]);
// Counts rows only: a duplicated or mistyped code would still pass. Of the 57 quantity codes, 29,
// 30, 53, 55 and 56 have no row, which leaves 52.
static_assert(kUnitChoiceCount == 52, "every unit class has a row");

// Scans in table order and returns the first match, so a second row with the same code would never
// be reached.
const UnitChoiceRow* findRow(unsigned unitType) {
    for (const UnitChoiceRow& row : kUnitChoiceRows)
        if (row.unitType == unitType)
            return &row;
    return nullptr;
}

} // namespace

namespace detail {

// The count is cleared before the lookup, so a code without a row gives null together with 0.
// Thermal capacitance has "J/K", "mJ/K" and then null, which gives 2.
const char* const* unitKeywords(unsigned unitType, unsigned& count) {
    count = 0;
    const UnitChoiceRow* row = findRow(unitType);
    if (row == nullptr)
        return nullptr;
    // The bound is tested first: for length the count reaches 8, and reading keywords[8] would run
    // past the array.
    while (count < kMaxUnitsPerChoice && row->keywords[count] != nullptr)
        ++count;
    return row->keywords;
}

// An unknown code gives an empty string and not null, because the caller builds a std::string from
// the result.
const char* unitPropertyName(unsigned unitType) {
    const UnitChoiceRow* row = findRow(unitType);
    return row == nullptr ? "" : row->propertyName;
}

} // namespace detail

std::string getDegreeSymbol() { return std::string(1, '\xB0'); }

std::string getDegreesCelsiusSymbol() { return getDegreeSymbol() + 'C'; }

// The sign and the letter are joined at run time. In one literal, "\xB0F" would read the F as a
// further hex digit of the escape, which is why the table splits its literals after the sign.
std::string getDegreesFahrenheitSymbol() { return getDegreeSymbol() + 'F'; }

} // namespace qardata
