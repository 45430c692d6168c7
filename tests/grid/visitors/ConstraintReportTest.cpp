/*
 * Checks what a cuboid hands to a recording receiver when it is asked for its box or for its grid
 * constraints. The tests attach constraints to chosen axes, call the cuboid's two visit methods
 * directly and compare what the recorder has stored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "tests/support/RecordingKeyPoints.h"

namespace {

std::unique_ptr<PRJGridConstraintP> cells(int n) {
    PRJGridConstraintP::Record r;
    initGridConstraintRecord(r, nullptr, nullptr);
    r.setInt32(PRJGridConstraintP::minimumNumberOffset, n);
    return std::make_unique<PRJGridConstraintP>(r);
}

TEST(ConstraintReportTest, TheBoxIsReportedUnlessEveryDirectionIsConstrained) {
    auto x = cells(2), y = cells(3), z = cells(4);
    PRJSolidCuboid cuboid;
    RecordingKeyPoints keys;
    cuboid.visitGridConstraint(&keys, nullptr);
    ASSERT_EQ(keys.boxes.size(), 1u);
    EXPECT_EQ(keys.owners[0], &cuboid);
    cuboid.attachGridConstraint(x.get(), 1);
    cuboid.attachGridConstraint(y.get(), 2);
    cuboid.visitGridConstraint(&keys, nullptr);
    // Two of the three axes are constrained, which is not enough to withhold the box: the count
    // goes from 1 to 2.
    EXPECT_EQ(keys.boxes.size(), 2u);
    cuboid.attachGridConstraint(z.get(), 3);
    cuboid.visitGridConstraint(&keys, nullptr);
    // With the third axis constrained nothing is added.
    EXPECT_EQ(keys.boxes.size(), 2u);
    cuboid.visitGridConstraint(nullptr, nullptr);
}

TEST(ConstraintReportTest, ConstraintsGoInGlobalAxisOrder) {
    auto y = cells(3);
    PRJSolidCuboid cuboid;
    RecordingKeyPoints keys;
    cuboid.visitGridConstraints(&keys);
    EXPECT_TRUE(keys.applied.empty());
    cuboid.attachGridConstraint(y.get(), 2);
    // The quarter turn lays local y along global x, so the constraint attached to axis 2 is
    // expected in slot 0.
    cuboid.rotate('z', 90.0);
    cuboid.visitGridConstraints(&keys);
    ASSERT_EQ(keys.applied.size(), 1u);
    EXPECT_EQ(keys.applied[0].constraint[0], y.get());
    EXPECT_EQ(keys.applied[0].constraint[1], nullptr);
    EXPECT_EQ(keys.applied[0].constraint[2], nullptr);
    EXPECT_FALSE(keys.applied[0].hasReference);
    EXPECT_EQ(keys.applied[0].space, nullptr);
    cuboid.visitGridConstraints(nullptr);
}

} // namespace
