/*
 * Checks that two doubles count as equal when they differ by no more than a small fraction of the
 * larger magnitude, and that NaN equals nothing.
 */
#include "properties/ApproximatelyEqual.h"

#include <gtest/gtest.h>

#include <limits>

using qardata::isApproximatelyEqual;

TEST(ApproximatelyEqual, RelativeToTheLargerMagnitude) {
    const double eps = 1.1920928955078125e-07;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double a, b;
        bool equal;
    };
    // There is no absolute tolerance: 0 and 1e-300 differ by the whole larger magnitude, so they
    // are unequal however tiny the gap.
    const Row rows[] = {
        {0.0, 0.0, true},       {0.0, -0.0, true},         {1.0, 1.0 + eps, true},
        {1.0 + eps, 1.0, true}, {1.0, 1.0 + 2 * eps, false}, {0.0, 1e-300, false},
        {-5.0, 5.0, false},     {1e300, 1e300 * (1 + eps / 2), true},
        {nan, nan, false},      {nan, 1.0, false},         {1.0, nan, false},
        {0.0, nan, false},      {nan, 0.0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " vs " << r.b);
        EXPECT_EQ(r.equal, isApproximatelyEqual(r.a, r.b));
    }
}
