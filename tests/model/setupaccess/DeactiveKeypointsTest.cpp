/*
 * Checks a container that keeps float positions in four lists chosen by an axis code, and a small
 * set of flag bits. The tests fill the lists through the add and remove helpers, which turn a
 * vector into the pointer and length the container takes, and compare what pointsOf reads back.
 * Codes 1 to 3 have a list each and code 0 has the list without an axis. Each test builds its own
 * object, so their order does not matter.
 */
#include "model/project/PRJDeactiveKeypoints.h"
#include "model/project/StateFlags.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<float> pointsOf(const PRJDeactiveKeypoints& k, int axis) {
    std::vector<float> out;
    for (std::size_t i = 0; i < k.count(axis); ++i) out.push_back(k.element(axis, i));
    return out;
}

void add(PRJDeactiveKeypoints& k, int axis, std::vector<float> positions) {
    k.add(axis, positions.data(), positions.size());
}

void remove(PRJDeactiveKeypoints& k, int axis, std::vector<float> positions) {
    k.remove(axis, positions.data(), positions.size());
}

}  // namespace

TEST(DeactiveKeypointsTest, AddKeepsOrderAndRepeats) {
    PRJDeactiveKeypoints k;
    add(k, 1, {0.5f, 0.25f});
    add(k, 1, {0.5f});
    EXPECT_EQ(pointsOf(k, 1), (std::vector<float>{0.5f, 0.25f, 0.5f}));
    remove(k, 1, {0.5f});
    // Only the first same key point goes.
    EXPECT_EQ(pointsOf(k, 1), (std::vector<float>{0.25f, 0.5f}));
}

// Offsets of 5e-7 still match and 2e-6 does not, on either side of the stored value. Near 3 a
// float moves in steps of about 2.4e-7, so -3.0000005 is stored as a different number from -3 and
// the last row cannot pass by exact equality.
TEST(DeactiveKeypointsTest, RemovalMatchesWithinTheTolerance) {
    struct Row {
        float stored;
        float removed;
        bool erased;
    };
    const Row rows[] = {
        {0.5f, 0.5000005f, true},
        {0.5f, 0.4999995f, true},
        {0.5f, 0.500002f, false},
        {0.5f, 0.7f, false},
        {-3.0f, -3.0000005f, true},
    };
    for (const Row& r : rows) {
        PRJDeactiveKeypoints k;
        add(k, 2, {r.stored});
        remove(k, 2, {r.removed});
        EXPECT_EQ(k.count(2), r.erased ? 0u : 1u) << r.stored << " " << r.removed;
    }
}

TEST(DeactiveKeypointsTest, EachGivenPositionErasesAtMostOne) {
    PRJDeactiveKeypoints k;
    add(k, 3, {1.0f, 1.0f, 2.0f, 1.0f});
    // The two 1.0 values take the first two of the three stored ones, and 9.0 matches nothing and
    // is passed over.
    remove(k, 3, {1.0f, 1.0f, 9.0f});
    EXPECT_EQ(pointsOf(k, 3), (std::vector<float>{2.0f, 1.0f}));
}

TEST(DeactiveKeypointsTest, AxisCodesOutsideTheFourListsHoldNothing) {
    PRJDeactiveKeypoints k;
    add(k, 4, {1.0f});
    add(k, -1, {1.0f});
    EXPECT_EQ(k.count(4), 0u);
    EXPECT_EQ(k.count(-1), 0u);
    add(k, 0, {4.0f});
    EXPECT_EQ(k.count(0), 1u);
    // Any code but 1 to 3 reads the list without an axis.
    EXPECT_EQ(k.element(7, 0), 4.0f);
    // Removing and clearing do not share the fallback of element: codes 5 and 9 must leave the 4.0
    // in list 0 alone.
    remove(k, 5, {4.0f});
    k.clear(9);
    EXPECT_EQ(k.count(0), 1u);
    k.clear(0);
    EXPECT_EQ(k.count(0), 0u);
}

TEST(DeactiveKeypointsTest, ReadingPastTheEndGivesZeroNotAnOverrun) {
    PRJDeactiveKeypoints k;
    add(k, 1, {2.0f});
    EXPECT_EQ(k.element(1, 1), 0.0f);
    EXPECT_EQ(k.element(2, 1000), 0.0f);
    add(k, 1, {3.0f});
    EXPECT_EQ(k.element(1, 1), 3.0f);
}

TEST(DeactiveKeypointsTest, ForEachVisitsXYZThenNoAxisAndMayChangeValues) {
    PRJDeactiveKeypoints k;
    add(k, 1, {1.0f});
    add(k, 3, {2.0f, 3.0f});
    add(k, 0, {4.0f});
    std::vector<std::pair<float, int>> seen;
    // The callback captures nothing, so the result vector travels through userData and must be
    // cast back to its exact type. The value is noted before the 10 is added, which is why seen
    // holds the old positions and the list the new ones.
    k.forEach(
        [](float& position, const PRJDeactiveKeypoints::Context& context) {
            static_cast<std::vector<std::pair<float, int>>*>(context.userData)->emplace_back(position, context.axis);
            position += 10.0f;
        },
        &seen);
    const std::vector<std::pair<float, int>> expected = {{1.0f, 1}, {2.0f, 3}, {3.0f, 3}, {4.0f, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(pointsOf(k, 3), (std::vector<float>{12.0f, 13.0f}));
    // A null callback has to be accepted without a call through it.
    k.forEach(nullptr, nullptr);
}

TEST(StateFlagsTest, SetsClearsAndTestsBits) {
    StateFlags flags;
    EXPECT_EQ(flags.get(), 0u);
    flags.set(4 | 16);
    EXPECT_TRUE(flags.test(4));
    // One common bit is enough: 16 is set and 1 is not, yet the test of both succeeds.
    EXPECT_TRUE(flags.test(1 | 16));
    EXPECT_FALSE(flags.test(1 | 2));
    flags.clear(16);
    EXPECT_EQ(flags.get(), 4u);
    flags.setAll();
    EXPECT_EQ(flags.get(), 31u);
    StateFlags copy = flags;
    EXPECT_EQ(copy.get(), 31u);
    flags.reset();
    EXPECT_EQ(flags.get(), 0u);
}
