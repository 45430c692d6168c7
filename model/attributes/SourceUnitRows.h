#ifndef QARCORE_MODEL_ATTRIBUTES_SOURCEUNITROWS_H
#define QARCORE_MODEL_ATTRIBUTES_SOURCEUNITROWS_H

#include <cstdint>

#include "core/DisplayUnitRecord.h"

// Which of the user's display units a new source entry starts with. Each
// value of a source entry is shown in a unit class that depends on the
// variable: a source of heat per area is a power per area, of mass per area
// a mass flow per area, of current per area a current density. The rows
// name, per variable code, the position in the display-unit record of the
// class that shows each value; -1 where the variable has no such value.
namespace sourceunits {

struct Row {
    std::int32_t variable;
    std::int32_t fixedValue;
    std::int32_t sourcePerArea;
    std::int32_t sourcePerVolume;
    std::int32_t totalSource;
    std::int32_t linearValue;
    std::int32_t linearCoeff;
};

// The row of a variable code; null for a code that names no variable.
const Row* rowOf(std::int32_t variable);

// The display unit of the value an option uses (option 3 the fixed value,
// 0 the source per area, 1 per volume, 2 the total, 4 the linear value
// with its coefficient in coeffUnit) for the variable. A value without a
// class, an unknown variable or option, or a position the record lacks
// gives 0, the base unit. False when the variable or option is unknown.
bool getSourceUnits(const DisplayUnitRecord& units, std::int32_t variable, std::uint32_t option,
                    std::uint32_t& valueUnit, std::uint32_t& coeffUnit);

}  // namespace sourceunits

#endif
