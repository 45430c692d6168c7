#ifndef QARCORE_DATASETS_HEATSINK_DERIVEDBOUNDS_H
#define QARCORE_DATASETS_HEATSINK_DERIVEDBOUNDS_H

#include "properties/NumericValue.h"

#include <cmath>
#include <limits>

namespace qardata {
namespace derived {

// Bounds that a sheet derives from its current values (the room left for
// fins and pins, the diameters of a fan, the flow limits of a cooler). A
// value that is not finite (a NaN or an infinity filled in, or a sum that
// overflowed) gives no bound: the bound the property had stays, since a NaN
// bound would refuse every value and an infinite one means nothing.
inline bool setMinimum(NumericValue<double>& value, double bound, unsigned mode, const char* messageKey = "")
{
    if (!std::isfinite(bound))
        return false;
    value.setMinimum(bound, mode, messageKey);
    return true;
}

inline bool setMaximum(NumericValue<double>& value, double bound, unsigned mode, const char* messageKey = "")
{
    if (!std::isfinite(bound))
        return false;
    value.setMaximum(bound, mode, messageKey);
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

} // namespace derived
} // namespace qardata

#endif
