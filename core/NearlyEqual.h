#ifndef QARCORE_CORE_NEARLYEQUAL_H
#define QARCORE_CORE_NEARLYEQUAL_H

#include <cmath>

// The tolerant comparison of geometry and gridding: two doubles are equal
// when their difference, divided by the mean of their magnitudes, is at most
// 2^-22. When either value is zero the mean alone would make every non-zero
// value "far" from zero, so 2^-24 is added to the divisor; a value then
// equals zero only below about 1.42e-14. NaN equals nothing. Identical
// values are equal even when infinite, where the quotient would be NaN.
inline bool nearlyEqual(double a, double b)
{
    if (a == b)
        return true;
    double divisor = (std::fabs(a) + std::fabs(b)) * 0.5;
    if (a == 0.0 || b == 0.0)
        divisor += 5.9604644775390625e-08; // 2^-24
    return std::fabs(a - b) / divisor <= 2.384185791015625e-07; // 2^-22
}

#endif
