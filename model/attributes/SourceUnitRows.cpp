/*
 * Finds the display units that a source entry's values start with, in two steps. The variable code
 * selects a row of a constant table, whose columns hold positions in the user's display-unit
 * record; the option selects the column, and unitAt reads the unit index at that position.
 * Anything that cannot be resolved ends as unit 0.
 */
#include "model/attributes/SourceUnitRows.h"

namespace sourceunits {
namespace {

// Positions of the display-unit record (each holds one unit class).
enum Position : std::int32_t {
    // Being negative, it fails the range test in unitAt and so yields unit 0 without a special
    // case.
    None = -1,
    Temperature = 4,
    Power = 5,
    PowerPerArea = 6,
    PowerPerVolume = 7,
    Velocity = 10,
    Force = 12,
    Pressure = 13,
    MassFlow = 14,
    MassFlowPerArea = 15,
    SpecificEnergy = 30,
    SpecificPower = 31,
    PowerDissipation = 33,
    HeatTransferPerArea = 34,
    PressureCoefficient = 36,
    MassFlowPerVolume = 38,
    ForcePerVolume = 39,
    Concentration = 44,
    Voltage = 51,
    Current = 57,
    CurrentDensity = 65,
    CurrentPerVolume = 66,
};

// These variables differ in their code alone, so one macro keeps their rows identical; the fixed
// and linear values share one class.
#define QAR_CONCENTRATION_ROW(code) \
    {code, Concentration, MassFlowPerArea, MassFlowPerVolume, MassFlow, Concentration, MassFlow}

// variable, fixed value, per area, per volume, total, linear value and
// linear coefficient.
constexpr Row rows[] = {
    {1, None, MassFlowPerArea, MassFlowPerVolume, MassFlow, Pressure, PressureCoefficient},
    {2, Velocity, PowerPerArea, ForcePerVolume, Force, Velocity, MassFlow},
    {3, Velocity, PowerPerArea, ForcePerVolume, Force, Velocity, MassFlow},
    {4, Velocity, PowerPerArea, ForcePerVolume, Force, Velocity, MassFlow},
    {5, SpecificEnergy, PowerPerArea, PowerPerVolume, Power, SpecificEnergy, None},
    {6, SpecificPower, PowerPerArea, PowerPerVolume, PowerDissipation, SpecificPower, None},
    {7, Temperature, PowerPerArea, PowerPerVolume, Power, Temperature, HeatTransferPerArea},
    QAR_CONCENTRATION_ROW(8),  QAR_CONCENTRATION_ROW(9),  QAR_CONCENTRATION_ROW(10),
    QAR_CONCENTRATION_ROW(11), QAR_CONCENTRATION_ROW(12), QAR_CONCENTRATION_ROW(84),
    QAR_CONCENTRATION_ROW(85), QAR_CONCENTRATION_ROW(86), QAR_CONCENTRATION_ROW(87),
    QAR_CONCENTRATION_ROW(88), QAR_CONCENTRATION_ROW(89), QAR_CONCENTRATION_ROW(90),
    QAR_CONCENTRATION_ROW(91), QAR_CONCENTRATION_ROW(92), QAR_CONCENTRATION_ROW(93),
    {104, Voltage, CurrentDensity, CurrentPerVolume, Current, Voltage, None},
};

#undef QAR_CONCENTRATION_ROW

// A row added or dropped stops the build until this count is changed too, which guards against
// losing one by accident.
static_assert(sizeof rows / sizeof rows[0] == 23, "one row per solved variable");

// Both the position and the index found there are checked: a position outside the record and a
// negative stored index each give 0.
std::uint32_t unitAt(const DisplayUnitRecord& units, std::int32_t position) {
    if (position < 0 || position >= DisplayUnitRecord::kPositions) return 0;
    const std::int32_t index = units.units[static_cast<std::size_t>(position)];
    return index < 0 ? 0u : static_cast<std::uint32_t>(index);
}

}  // namespace

// The pointer refers to the constant table, so it stays valid for the whole run and is not the
// caller's to free.
const Row* rowOf(std::int32_t variable) {
    for (const Row& row : rows)
        if (row.variable == variable) return &row;
    return nullptr;
}

bool getSourceUnits(const DisplayUnitRecord& units, std::int32_t variable, std::uint32_t option,
                    std::uint32_t& valueUnit, std::uint32_t& coeffUnit) {
    // Cleared before the lookup, so both outputs are defined on each path, including the ones that
    // return false.
    valueUnit = 0;
    coeffUnit = 0;
    const Row* row = rowOf(variable);
    if (!row) return false;
    // For variable 7 and option 0 the row gives PowerPerArea, so the unit is read from position 6.
    switch (option) {
        case 0: valueUnit = unitAt(units, row->sourcePerArea); return true;
        case 1: valueUnit = unitAt(units, row->sourcePerVolume); return true;
        case 2: valueUnit = unitAt(units, row->totalSource); return true;
        case 3: valueUnit = unitAt(units, row->fixedValue); return true;
        // The one option with a coefficient. Variables 5, 6 and 104 have no class for it, so
        // coeffUnit is 0 there while the result is still true.
        case 4:
            valueUnit = unitAt(units, row->linearValue);
            coeffUnit = unitAt(units, row->linearCoeff);
            return true;
        default: return false;
    }
}

}  // namespace sourceunits
