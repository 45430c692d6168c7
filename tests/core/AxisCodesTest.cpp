/*
 * Checks the conversions between axis numbers 1 to 3, indices 0 to 2 and face codes 1 to 6,
 * including the values returned for input outside those ranges.
 */
#include "core/AxisCodes.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(AxisCodes, AxisAndIndex)
{
    const int axisIndex[][2] = {{1, 0}, {2, 1}, {3, 2}, {0, -1}, {4, -1}, {-1, -1}, {INT_MIN, -1}};
    for (const auto& r : axisIndex)
        EXPECT_EQ(axisToIndex(r[0]), r[1]) << r[0];
    const int indexAxis[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {-1, 0}, {INT_MAX, 0}};
    for (const auto& r : indexAxis)
        EXPECT_EQ(indexToAxis(r[0]), r[1]) << r[0];
}

TEST(AxisCodes, SteppingWrapsIntoRange)
{
    // axis, step, result
    const int rows[][3] = {{3, 1, 1}, {1, -1, 3}, {2, 4, 3}, {1, 0, 1}, {0, 0, 3}, {0, 1, 1},
                           {1, INT_MAX, 2}, {1, INT_MIN, 2}, {INT_MAX, INT_MAX, 1}};
    // An axis outside 1 to 3 counts as index -1 before stepping. So INT_MAX stepped by INT_MAX is
    // -1 + 2147483647, a multiple of 3, which gives index 0 and axis 1.
    for (const auto& r : rows)
        EXPECT_EQ(stepAxis(r[0], r[1]), r[2]) << r[0] << " + " << r[1];
    EXPECT_EQ(stepAxisIndex(-1, 0), 2);
    EXPECT_EQ(stepAxisIndex(-4, 0), 2);
    EXPECT_EQ(stepAxisIndex(4, 0), 1);
    // An index is not reduced to -1 first: the full sum 4294967294 leaves 2 modulo 3, so it must
    // not overflow an int.
    EXPECT_EQ(stepAxisIndex(INT_MAX, INT_MAX), 2);
}

TEST(AxisCodes, FaceDirections)
{
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(faceDirectionToIndex(indexToFaceDirection(i)), i);
    }
    for (int bad : {0, 7, -1})
        EXPECT_EQ(faceDirectionToIndex(bad), -1);
    for (int bad : {6, -1})
        EXPECT_EQ(indexToFaceDirection(bad), 0);

    // axis, side, face
    const int rows[][3] = {{1, 1, 2}, {1, 3, 1}, {2, 1, 4}, {2, 3, 3}, {3, 1, 6}, {3, 3, 5},
                           {2, 2, 0}, {0, 1, 0}, {4, 3, 0}, {1, 0, 0}};
    // Side 1 gives face 2 * axis and side 3 gives 2 * axis - 1; the middle side 2 has no face and
    // gives 0.
    for (const auto& r : rows)
        EXPECT_EQ(faceDirectionOfSide(r[0], r[1]), r[2]) << r[0] << "/" << r[1];
}

} // namespace
