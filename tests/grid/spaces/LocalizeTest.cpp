/*
 * Checks three ways a GridLineSet gains lines: splitting cells towards a wanted count, splitting
 * cells wider than a limit, and adding halo lines beyond its ends. The first two pick their lines
 * from a reference set; halo lines come from a neighbour's lines or from the set's own first cell.
 * Each test sets the ranges, fills the sets, makes the call and reads the positions back in
 * ascending order. The sets refer to points owned elsewhere, so the point store has to outlive
 * them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "grid/GridLineSet.h"
#include "grid/GridTextFailure.h"
#include "grid/PRJBasePoint.h"

namespace {

// Points that outlive the sets holding them.
struct Points {
    // Each point has its own allocation, so a pointer returned by at() stays valid when the vector
    // grows and moves its elements.
    std::vector<std::unique_ptr<PRJBasePoint>> all;
    PRJBasePoint* at(float p) {
        all.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
        return all.back().get();
    }
};

void fill(GridLineSet& set, Points& points, const std::vector<float>& positions) {
    for (float p : positions) set.insertLine(points.at(p), 0.0f);
}

std::vector<float> positions(const GridLineSet& set) {
    std::vector<float> out;
    for (const auto& line : set) out.push_back(line.first);
    return out;
}

// A reference and a target over one range, with their lines.
struct Sets {
    // Declared before the two sets because members are destroyed in reverse order: the points then
    // go last, after the sets that refer to them.
    Points points;
    GridLineSet reference, target;
    Sets(float lo, float hi, const std::vector<float>& ref, const std::vector<float>& own) {
        reference.setRange(lo, hi);
        target.setRange(lo, hi);
        fill(reference, points, ref);
        fill(target, points, own);
    }
};

// Both ends count: integers(0, 10) gives 11 lines and so 10 cells.
std::vector<float> integers(int from, int to) {
    std::vector<float> out;
    for (int i = from; i <= to; ++i) out.push_back(static_cast<float>(i));
    return out;
}

TEST(LocalizeMinNum, PicksTheReferenceLinesNearestToEvenTargets) {
    Sets s(0, 10, integers(0, 10), {0, 10});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    target.localizeMinNum(reference, 4, 0.0f);
    EXPECT_EQ(positions(target), (std::vector<float>{0, 2, 5, 7, 10}));
}

TEST(LocalizeMinNum, TakesWhatTheReferenceHasWhenShort) {
    Sets s(0, 10, {0, 5, 10}, {0, 10});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    // Four cells need three inner lines, but 5 is the only one on offer, so the target ends with
    // two cells and no failure.
    target.localizeMinNum(reference, 4, 0.0f);
    EXPECT_EQ(positions(target), (std::vector<float>{0, 5, 10}));
}

// The second cell needs 8 lines and has 5; the even targets hit 5, 7 and 8,
// and of the two left over only 6 finds a gap between chosen lines.
TEST(LocalizeMinNum, SecondPhaseOnlyFillsGapsBetweenChosenLines) {
    Sets s(0, 10, {0, 1, 5, 6, 7, 8, 9, 10}, {0, 1, 10});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    target.localizeMinNum(reference, 10, 0.0f);
    EXPECT_EQ(positions(target), (std::vector<float>{0, 1, 5, 6, 7, 8, 10}));
}

TEST(LocalizeMinNum, ShortCellsHandTheirDemandToCellsWithSpareLines) {
    // The first cell (0, 2) has no reference line inside; the second has
    // seven.
    Sets s(0, 10, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 2, 10});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    target.localizeMinNum(reference, 10, 0.0f);
    // The cell (0, 2) lacks one line and the other has none to spare: each
    // takes what it has and nothing fails.
    EXPECT_EQ(positions(target), (std::vector<float>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(LocalizeMinNum, OneCellOrOneLineAddsNothing) {
    Points points;
    GridLineSet reference, target, single;
    reference.setRange(0, 10);
    target.setRange(0, 10);
    single.setRange(0, 10);
    fill(reference, points, integers(0, 10));
    fill(target, points, {0, 10});
    fill(single, points, {5});
    // One wanted cell is what the target already has, and a single line bounds no cell that could
    // be split, even for a count of eight.
    target.localizeMinNum(reference, 1, 0.0f);
    single.localizeMinNum(reference, 8, 0.0f);
    EXPECT_EQ(target.numLines(), 2u);
    EXPECT_EQ(single.numLines(), 1u);
}

TEST(LocalizeMinNum, FarRangeFailsWithTheToleranceText) {
    // The target's lines cover only 40 to 60 of its range 0 to 100, and the call has to throw
    // instead of splitting that part.
    Sets s(0, 100, integers(0, 100), {40, 60});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    try {
        target.localizeMinNum(reference, 10, 0.0f);
        // FAIL returns from the test, so the line count after the handler is checked only when the
        // exception came.
        FAIL();
    } catch (const GridTextFailure& f) {
        EXPECT_NE(f.text().find("localized grid space <>"), std::string::npos);
    }
    EXPECT_EQ(target.numLines(), 2u);
}

TEST(LocalizeMinNum, UnusableMinimumDistanceFailsClearly) {
    Sets s(0, 10, integers(0, 10), {0, 10});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    EXPECT_THROW(target.localizeMinNum(reference, 4, std::numeric_limits<float>::quiet_NaN()), GridTextFailure);
    EXPECT_THROW(target.localizeMinNum(reference, 4, -100.0f), GridTextFailure);
    // Both calls must fail before they change anything: the target still has its own two lines.
    EXPECT_EQ(target.numLines(), 2u);
}

TEST(LocalizeMinNum, HugeCountsCostNoMoreThanTheLines) {
    Sets s(0, 10, integers(0, 10), {0, 3, 10});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    const auto start = std::chrono::steady_clock::now();
    // The count is the largest int, but only eight reference lines are still free to add. The time
    // limit catches work that grows with the count instead of the lines.
    target.localizeMinNum(reference, std::numeric_limits<int>::max(), 0.0f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(target.numLines(), 11u);
}

TEST(ApplyMaxSize, FillsWideCellsFromTheReference) {
    Points points;
    GridLineSet reference, target;
    reference.setRange(0, 1);
    target.setRange(0, 1);
    for (int i = 0; i <= 10; ++i) reference.insertLine(points.at(static_cast<float>(i) / 10.0f), 0.0f);
    fill(target, points, {0, 1});
    // 1 / 0.3 is 3.33, so four cells are needed, with even targets at 0.25, 0.5 and 0.75. The
    // lines taken for them, 0.2, 0.5 and 0.7, leave gaps of 0.2, 0.3, 0.2 and 0.3.
    target.applyMaxSize(reference, 0.3f, 0.05f);
    const std::vector<float> got = positions(target);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_FLOAT_EQ(got[1], 0.2f);
    EXPECT_FLOAT_EQ(got[2], 0.5f);
    EXPECT_FLOAT_EQ(got[3], 0.7f);
    GridLineSet::const_iterator left;
    EXPECT_FLOAT_EQ(target.largestGap(left), 0.3f);
}

TEST(ApplyMaxSize, LeavesCellsWhoseLeftLineIsNoReferenceLine) {
    Sets s(0, 1, {0.1f, 0.5f, 1}, {0, 1});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    target.applyMaxSize(reference, 0.3f, 0.0f);
    EXPECT_EQ(target.numLines(), 2u);
}

TEST(ApplyMaxSize, TinyOrUnusableLimitsStayBounded) {
    Sets s(0, 10, integers(0, 10), {0, 10});
    GridLineSet& reference = s.reference;
    GridLineSet& target = s.target;
    const auto start = std::chrono::steady_clock::now();
    // 10 / 1e-30 is 1e31 cells, more than an int can hold; the result stops at the eleven
    // reference lines.
    target.applyMaxSize(reference, 1e-30f, 0.0f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(target.numLines(), 11u);
    GridLineSet other;
    other.setRange(0, 10);
    // The new points go into s.points, and s is declared before other, so they outlive this set
    // too.
    fill(other, s.points, {0, 10});
    other.applyMaxSize(reference, 0.0f, 0.0f);
    other.applyMaxSize(reference, std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_EQ(other.numLines(), 2u);
}

struct HaloCase {
    // Lines of the low neighbour. The halo is two lines deep: outer is the expected first line and
    // inner the second, which is compared only when ok is true.
    std::vector<float> lower;
    float inner, outer;
    bool ok;
};

class Halo : public ::testing::TestWithParam<HaloCase> {};

TEST_P(Halo, TakesTheNeighboursLinesOrRepeatsTheFirstCell) {
    const HaloCase c = GetParam();
    Points points;
    GridLineSet set, low, high, reference;
    set.setRange(2, 4);
    low.setRange(-10, 10);
    high.setRange(-10, 10);
    reference.setRange(-10, 10);
    fill(set, points, {2, 2.5f, 4});
    fill(low, points, c.lower);
    fill(high, points, {4});
    fill(reference, points, {0, 4});
    EXPECT_EQ(set.addHalos(low, high, reference), c.ok);
    EXPECT_EQ(set.lowHalo(), 1);
    EXPECT_EQ(set.highHalo(), 0);
    const std::vector<float> got = positions(set);
    EXPECT_FLOAT_EQ(got[0], c.outer);
    if (c.ok) {
        EXPECT_FLOAT_EQ(got[1], c.inner);
    }
    EXPECT_FLOAT_EQ(set.lower(), c.outer);
    EXPECT_EQ(set.lowNeighbour(), &low);
}

INSTANTIATE_TEST_SUITE_P(Cases, Halo,
                         ::testing::Values(HaloCase{{0, 1, 1.5f, 2}, 1.5f, 1.0f, true},
                                           HaloCase{{0, 2}, 1.5f, 1.0f, true},
                                           HaloCase{{1.6f, 2}, 1.8f, 1.6f, true},
                                           HaloCase{{2}, 2.0f, 2.0f, false}));

TEST(Halo, ReferenceStartingAtTheFirstLineClearsTheNeighbour) {
    Points points;
    GridLineSet set, side, reference;
    set.setRange(0, 4);
    side.setRange(0, 4);
    reference.setRange(0, 4);
    fill(set, points, {0, 1, 4});
    fill(side, points, {0, 4});
    fill(reference, points, {0, 4});
    // The reference shares both end lines with the set, so no halo is needed. The call still
    // succeeds, but the neighbour passed in is not kept.
    EXPECT_TRUE(set.addHalos(side, side, reference));
    EXPECT_EQ(set.lowHalo(), 0);
    EXPECT_EQ(set.lowNeighbour(), nullptr);
    EXPECT_EQ(set.numLines(), 3u);
}

}  // namespace
