#include "smartparts/GODie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(GODie, ChecksDiscreteSourcesAgainstItsSizeAndEachOther)
{
    GODie die;
    die.sizeX = 1.0;
    die.sizeY = 2.0;
    die.sizeZ = 0.1;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double within = 1.0 + 0.5 * GODie::endTolerance;
    struct Case {
        std::vector<std::vector<double>> rows;
        std::vector<unsigned> flags;
    } cases[] = {
        {{{0, 0.5, 0, 1}, {0.5, 1, 0, 1}}, {0, 0}},        // touching, not overlapping
        {{{0, within, 0, 2}}, {0}},                          // an end within the tolerance
        {{{0, 1.01, 0, 1}}, {1}},                            // x end beyond the size
        {{{-0.1, 0.5, 0, 1}}, {1}},                          // x start below 0
        {{{0, 0.5, 0, 2.5}}, {1}},                           // y end beyond the size
        {{{0.5, 0.5, 0, 1}}, {1}},                           // not a rectangle
        {{{0, 0.6, 0, 1}, {0.5, 1, 0, 1}, {0, 1, 1.5, 2}}, {1, 1, 0}},
        {{{nan, 0.5, 0, 1}}, {1}},
        {{{0, 0.5}}, {1}},                                   // short of its four numbers
    };
    for (const Case& c : cases) {
        std::vector<unsigned> flags{9, 9, 9, 9};
        const int bad = die.checkDiscreteSources(c.rows, flags);
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(bad, static_cast<int>(std::count(c.flags.begin(), c.flags.end(), 1u)));
    }
}

TEST(GODie, IsADieThatBuildsNothingYet)
{
    GODie die;
    EXPECT_EQ(die.getObjectType(), 75);
    EXPECT_EQ(die.countPrimitives(), 0u);
    EXPECT_EQ(die.expand(), 1);
}
