#include "properties/UnitEnum.h"

#include "properties/UnitConversion.h"

#include <utility>

namespace qardata {

namespace {

constexpr int kSentinelClass = 70;

struct UnitClassPair {
    int unitType;
    int unitClass;
};

// Quantity code to conversion class. Two codes share the dimensionless
// class, and thermal capacitance converts in the class of electrical
// capacitance, whose first two factors are those of J/K and mJ/K.
constexpr UnitClassPair kUnitClassPairs[] = {
    {0, 0}, // LengthUnit
    {1, 18}, // ConductivityUnit
    {2, 19}, // HeatXFerCoeffUnit
    {3, 4}, // TemperatureUnit
    {4, 26}, // ConductivityCoefficientUnit
    {5, 3}, // AngleUnit
    {6, 13}, // PressureUnit
    {7, 11}, // VolRateUnit
    {8, 64}, // VolumeRateOverPowerUnit
    {9, 25}, // AngularVelocityUnit
    {10, 5}, // PowerUnit
    {11, 43}, // NoiseUnit
    {12, 28}, // ResistanceUnit
    {13, 54}, // ThermalCapacitanceUnit
    {14, 17}, // DensityUnit
    {15, 20}, // SpecificHeatUnit
    {16, 42}, // InverseLengthUnit
    {17, 59}, // ElectricalResistanceUnit
    {18, 60}, // ElectricalResistanceCoeffUnit
    {19, 29}, // AccelerationUnit
    {20, 8}, // AreaUnit
    {21, 44}, // ConcentrationUnit
    {22, 57}, // CurrentUnit
    {23, 67}, // CurrentDensityUnit
    {24, 68}, // CurrentPerVolumeUnit
    {25, 41}, // TemperatureDifferenceUnit
    {26, 24}, // DiffusivityUnit
    {27, 16}, // DynamicViscosityUnit
    {28, 27}, // ViscosityCoefficientUnit
    {29, 49}, // none
    {30, 58}, // none
    {31, 1}, // MassUnit
    {32, 10}, // VelocityUnit
    {33, 6}, // PowerAreaUnit
    {34, 51}, // VoltageUnit
    {35, 2}, // TimeUnit
    {36, 15}, // MassFlowratePerAreaUnit
    {37, 7}, // PowerVolumeUnit
    {38, 40}, // MassFlowratePerVolumeUnit
    {39, 37}, // ForceVolumeUnit
    {40, 12}, // ForceUnit
    {41, 34}, // HeatXFerCoeffTimesAreaUnit
    {42, 36}, // PressureCoefficientUnit
    {43, 14}, // MassFlowrateUnit
    {44, 35}, // ReciprocalOfHeatTransferCoefficientUnit
    {45, 32}, // ReciprocalOfTimeUnit
    {46, 22}, // ExpansivityUnit
    {47, 33}, // PowerDissipationUnit
    {48, 38}, // PowerDissipationAreaUnit
    {49, 39}, // PowerDissipationVolumeUnit
    {50, 30}, // SpecificEnergyUnit
    {51, 65}, // SpecificExtinctionCoeffUnit
    {52, 31}, // SpecificPowerUnit
    {53, 9}, // none
    {54, 69}, // ElectricalResistanceAreaUnit
    {55, 63}, // none
    {56, 43}, // none
};

static_assert(sizeof(kUnitClassPairs) / sizeof(kUnitClassPairs[0]) == 57,
              "every quantity code has a class");

// Built on first use and kept for the process, without a lock: the
// library is entered by one caller at a time.
std::map<int, int>& unitClassMap() {
    static std::map<int, int> map;
    return map;
}

const std::map<int, int>& filledUnitClassMap() {
    if (unitClassMap().empty())
        UnitEnum::buildUnitClassMap();
    return unitClassMap();
}

} // namespace

UnitEnum::UnitEnum(std::string name_, unsigned initialIndex, unsigned unitType_)
    : EnumValue(std::move(name_), initialIndex, 6, 7), unitType(unitType_) {}

UnitEnum::~UnitEnum() = default;

bool UnitEnum::isEnumeration() const { return false; }

// Two quantities offer fewer units than their conversion class holds. An
// index past the offered list shows as "Invalid Index", so it must not
// quietly convert with a unit the user cannot see or choose: values then
// show as stored, as for any other index past the list.
int UnitEnum::chosenUnit() const {
    const std::vector<EnumValueItem>* items = getItems();
    const unsigned index = getSelectedIndex();
    if (items == nullptr || index >= items->size())
        return -1;
    return static_cast<int>(index);
}

int UnitEnum::convertFromBaseUnit(double* v) const {
    const int unit = chosenUnit();
    if (unit < 0)
        return UnitIndexOutOfRange;
    return convertUnitValue(getUnitClass(), 0, unit, *v, v);
}

int UnitEnum::convertToBaseUnit(double* v) const {
    const int unit = chosenUnit();
    if (unit < 0)
        return UnitIndexOutOfRange;
    return convertUnitValue(getUnitClass(), unit, 0, *v, v);
}

int UnitEnum::getUnitClass() const {
    const std::map<int, int>& map = filledUnitClassMap();
    const auto it = map.find(static_cast<int>(unitType));
    return it == map.end() ? kSentinelClass : it->second;
}

const std::map<int, int>& UnitEnum::getUnitClassMap() { return filledUnitClassMap(); }

void UnitEnum::buildUnitClassMap() {
    std::map<int, int>& map = unitClassMap();
    map.clear();
    for (const UnitClassPair& pair : kUnitClassPairs)
        map.emplace(pair.unitType, pair.unitClass);
}

namespace detail {
namespace testing {
void resetUnitClassMap() { unitClassMap().clear(); }
} // namespace testing
} // namespace detail

} // namespace qardata
