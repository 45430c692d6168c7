/*
 * Checks that nearlyEqual compares two doubles relative to their size, with a tiny fixed allowance
 * at zero, and refuses NaN and unlike infinities.
 */
#include "core/NearlyEqual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NearlyEqual, RelativeRuleAroundTheBound)
{
    struct Row {
        double a, b;
        bool equal;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At 1.0 the bound 2^-22 is about 2.38e-7, so a gap of 2.0e-7 passes and 2.5e-7 fails. At 1e6
    // the gap 0.2 is just 2e-7 of the value.
    const Row rows[] = {
        {1.0, 1.0 + 2.0e-7, true},   // below 2^-22 of the mean
        {1.0, 1.0 + 2.5e-7, false},  // above it
        {-1.0, -1.0 - 2.0e-7, true}, // sign does not matter
        {1e6, 1e6 + 0.2, true},      // relative, not absolute
        {1e-9, 1.0000001e-9, true},
        {0.0, 0.0, true},
        {0.0, 1.4e-14, true},  // the zero allowance ...
        {0.0, 1.45e-14, false}, // ... ends near 1.42e-14
        {1.0, -1.0, false},
        {nan, nan, false},
        {nan, 1.0, false},
        {inf, inf, true},
        {inf, -inf, false},
        {inf, 1e308, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(nearlyEqual(r.a, r.b), r.equal) << r.a << " vs " << r.b;
        EXPECT_EQ(nearlyEqual(r.b, r.a), r.equal) << "symmetric " << r.a << " vs " << r.b;
    }
}

} // namespace
