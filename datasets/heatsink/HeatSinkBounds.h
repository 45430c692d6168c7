#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKBOUNDS_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKBOUNDS_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"

namespace qardata {
namespace heatsink {

// Type code of the integer counts (fins, pins, grid cells).
constexpr unsigned countType = 3;

// Writes the constant bounds of a count, with empty message keys; a bound
// of mode 0 is left as the count was built (without a bound).
inline void boundCount(NumericValue<int>& count, rows::Bound minimum, rows::Bound maximum)
{
    if (minimum.mode != 0)
        count.setMinimum(static_cast<int>(minimum.value), minimum.mode, "");
    if (maximum.mode != 0)
        count.setMaximum(static_cast<int>(maximum.value), maximum.mode, "");
}

} // namespace heatsink
} // namespace qardata

#endif
