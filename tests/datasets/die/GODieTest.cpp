/*
 * Checks how a die judges the rectangles of its discrete sources, and that it has to be validated
 * before it expands. checkHook compares the rows with the die's size and with each other, writes
 * one flag per row into a list sized by the caller and returns a grade. Fixed cases cover the
 * edges of the rules, and a brute-force comparison over random rectangles covers the overlaps.
 */
#include "smartparts/GODie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

TEST(GODie, ChecksDiscreteSourcesAgainstItsSizeAndEachOther)
{
    GODie die;
    die.sizeX = 1.0;
    die.sizeY = 2.0;
    die.sizeZ = 0.1;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double within = 1.0 + 0.5 * GODie::endTolerance;
    // A row holds x start, x end, y start and y end. In the case with three rows, the first two
    // share x from 0.5 to 0.6 and are both flagged, while the third begins at y 1.5, above them,
    // and passes.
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
        // Filled with 9 so that a row that passes must be written as 0; a flag left untouched
        // would show.
        std::vector<unsigned> flags(c.rows.size(), 9);
        const int grade = die.checkHook(c.rows, flags);
        EXPECT_EQ(flags, c.flags);
        // 0 all pass, 1 only overlaps, 2 a row outside the die or no rectangle.
        const bool anyBad = std::count(c.flags.begin(), c.flags.end(), 1u) > 0;
        EXPECT_EQ(grade > 0, anyBad);
    }
}

TEST(GODie, AFlagListShorterThanTheRowsIsAnError)
{
    GODie die;
    std::vector<std::vector<double>> rows{{0, 0.001, 0, 0.001}, {0.002, 0.003, 0, 0.001}};
    // One flag for two rows: the list is not grown for the caller, and the call throws instead.
    std::vector<unsigned> flags(1, 0);
    EXPECT_THROW(die.checkHook(rows, flags), std::out_of_range);
}

TEST(GODie, ANewDieExpandsOnceChecked)
{
    GODie die;
    EXPECT_EQ(die.getObjectType(), 75);
    EXPECT_EQ(die.countPrimitives(), 0u);
    // Before validate, expand returns 0; afterwards it returns 1 and the die has two primitives.
    // The order of these calls is what the test is about.
    EXPECT_EQ(die.expand(), 0);
    EXPECT_EQ(die.validate(), 1u);
    EXPECT_EQ(die.expand(), 1);
    EXPECT_EQ(die.countPrimitives(), 2u);
}

TEST(GODie, FlagsEveryRowThatOverlapsAnotherWhateverTheOrder)
{
    GODie die;
    die.sizeX = 1.0;
    die.sizeY = 1.0;
    die.sizeZ = 0.01;
    // The seed is fixed, but the standard leaves the distribution's algorithm to the library, so
    // the rectangles may differ between platforms. The expected flags are therefore computed from
    // the rows and not listed.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(0.0, 1.0);
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 300; ++i) {
        const double x = at(random), y = at(random);
        // Ends are cut at 1.0, the die's size, so no row is flagged for leaving the die.
        rows.push_back({x, std::min(1.0, x + 0.05 * at(random)), y, std::min(1.0, y + 0.05 * at(random))});
    }
    // Its x start equals its x end, so its overlap width with any other row is at most 0: it is
    // flagged itself but flags no neighbour.
    rows.push_back({0.2, 0.2, 0.2, 0.3}); // not a rectangle, inside others
    std::vector<unsigned> expected(rows.size(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        if (!(r[0] < r[1]) || !(r[2] < r[3]))
            expected[i] = 1;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            // A rectangle overlaps itself completely, so comparing it with itself would flag it.
            if (j == i)
                continue;
            const double dx = std::min(r[1], rows[j][1]) - std::max(r[0], rows[j][0]);
            const double dy = std::min(r[3], rows[j][3]) - std::max(r[2], rows[j][2]);
            // Both lengths are tested because two negative ones have a positive product. The limit
            // is on volume: with a thickness of 0.01, a shared area must exceed 1e-11 to count.
            if (dx > 0 && dy > 0 && dx * dy * die.sizeZ > 1e-13)
                expected[i] = 1;
        }
    }
    std::vector<unsigned> flags(rows.size(), 0);
    die.checkHook(rows, flags);
    EXPECT_EQ(flags, expected);
    // Guards the comparison above against passing on rows that hardly overlap at all.
    EXPECT_GT(std::count(expected.begin(), expected.end(), 1u), 10);
}
