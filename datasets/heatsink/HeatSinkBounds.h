#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKBOUNDS_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKBOUNDS_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"

#include <cmath>
#include <limits>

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

// The bounds the sheet derives from the current values. A value that is not
// finite (a NaN or an infinity typed or filled in, or an overflowing sum)
// gives no bound: the bound the property had stays, since a NaN bound would
// refuse every value and an infinite one means nothing.
inline bool setMinimum(NumericValue<double>& value, double bound, unsigned mode)
{
    if (!std::isfinite(bound))
        return false;
    value.setMinimum(bound, mode, "");
    return true;
}

inline bool setMaximum(NumericValue<double>& value, double bound, unsigned mode)
{
    if (!std::isfinite(bound))
        return false;
    value.setMaximum(bound, mode, "");
    return true;
}

// The whole part of a quotient as an int bound: none when the quotient is
// not finite or its whole part lies outside the range of int.
inline bool toCount(double quotient, int& count)
{
    if (!std::isfinite(quotient))
        return false;
    const double whole = std::trunc(quotient);
    if (whole < static_cast<double>(std::numeric_limits<int>::min())
        || whole > static_cast<double>(std::numeric_limits<int>::max()))
        return false;
    count = static_cast<int>(whole);
    return true;
}

} // namespace heatsink
} // namespace qardata

#endif
