#ifndef QARCORE_PROPERTIES_APPROXIMATELYEQUAL_H
#define QARCORE_PROPERTIES_APPROXIMATELYEQUAL_H

#include <cmath>

namespace qardata {

// Equality of stored physical values: a relative difference of at most
// 2^-23 of the larger magnitude, which absorbs the rounding of a unit
// conversion and of single-precision round trips. Zero equals only zero;
// a NaN equals nothing.
inline bool isApproximatelyEqual(double a, double b) {
    const double fa = std::fabs(a);
    const double fb = std::fabs(b);
    // Checked first: a NaN against zero would otherwise meet the zero
    // magnitude below and read as equal.
    if (std::isnan(a) || std::isnan(b))
        return false;
    const double m = fb > fa ? fb : fa;
    if (m == 0.0)
        return true;
    return std::fabs(a - b) / m <= 1.1920928955078125e-07;
}

} // namespace qardata

#endif
