#ifndef QARCORE_DATASETS_COMPACT_COMPACTBOUNDS_H
#define QARCORE_DATASETS_COMPACT_COMPACTBOUNDS_H

#include "properties/NumericValue.h"

#include <cfloat>
#include <cmath>

namespace qardata {
namespace compact {

// The compact parts bound one value by others (a body size, a sum of
// thicknesses). A bound worked out from a value that is not a number, or
// that overflowed, would refuse every entry or none: such a bound goes back
// to the framework's default instead, as if no other value constrained it.
inline void setDerivedMaximum(NumericValue<double>& value, double bound, unsigned mode)
{
    if (std::isfinite(bound))
        value.setMaximum(bound, mode, "");
    else
        value.setMaximum(static_cast<double>(FLT_MAX), 1, gMaximumNumericLimit);
}

// A minimum falls back to the value's own minimum from construction (the
// sizes never go below zero), given as the last two arguments.
inline void setDerivedMinimum(NumericValue<double>& value, double bound, unsigned mode, double ownBound,
                              unsigned ownMode)
{
    if (std::isfinite(bound))
        value.setMinimum(bound, mode, "");
    else
        value.setMinimum(ownBound, ownMode, "");
}

// The quotient of an area by a length, when it is a finite number; a zero,
// negative or non-finite length gives nothing to bound by (0).
inline double sideOfArea(double area, double length)
{
    if (!(length > 0.0) || !std::isfinite(length))
        return 0.0;
    const double side = area / length;
    return std::isfinite(side) ? side : 0.0;
}

} // namespace compact
} // namespace qardata

#endif
