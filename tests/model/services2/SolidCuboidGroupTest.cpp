/*
 * Follows the use count of a block correction as solids join, leave and are cloned. One test goes
 * through a project, which deletes a group once its last solid moves away. The other attaches a
 * solid to a group on the stack, so that the count can be watched down to 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/entity/QARVisitor.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/Project.h"

namespace {

ReferenceIdentity named(const char* name) {
    ReferenceIdentity id;
    // Longer names are cut, and the last byte is left as constructed.
    std::strncpy(id.name, name, ReferenceIdentity::nameSize - 1);
    return id;
}

struct SolidCounter : QARVisitor {
    int solids = 0;
    void visit(PRJSolidCuboid*) override { ++solids; }
};

}  // namespace

TEST(SolidCuboidGroupTest, ASolidIsACountedMemberOfItsBlockCorrection) {
    Project project{0xFFFFFFFFu};
    auto* solid = new PRJSolidCuboid();
    ASSERT_EQ(project.insertObject(nullptr, solid), 1);
    ReferenceIdentity first = named("First");
    ReferenceIdentity second = named("Second");
    PRJBlockCorrection* a = project.addBlockCorrection(first);
    PRJBlockCorrection* b = project.addBlockCorrection(second);

    ASSERT_EQ(project.setBlockCorrection(solid, a), 1);
    EXPECT_EQ(solid->getBlockCorrection(), a);
    EXPECT_EQ(a->getUseCount(), 1);

    // Moving the only member away deletes the group it left.
    ASSERT_EQ(project.setBlockCorrection(solid, b), 1);
    // The pointer a is dangling from here on and must not be used.
    EXPECT_EQ(solid->getBlockCorrection(), b);
    EXPECT_EQ(b->getUseCount(), 1);
    EXPECT_EQ(project.getBlockCorrections().size(), 1u);
    EXPECT_EQ(project.getBlockCorrections().front().get(), b);
}

TEST(SolidCuboidGroupTest, CloneSharesTheGroupUnderANewSerial) {
    PRJSolidCuboid solid;
    ReferenceIdentity id = named("Group");
    PRJBlockCorrection group(id, 1);
    solid.attachBlockCorrection(&group);
    // The caller owns the clone, which counts as a second member of the group.
    std::unique_ptr<PRJTransfObj> copy(solid.clone());
    EXPECT_TRUE(copy->hasDifferentSerial(solid));
    EXPECT_EQ(copy->getObjectType(), 1);
    EXPECT_EQ(copy->getBlockCorrection(), &group);
    EXPECT_EQ(group.getUseCount(), 2);
    copy->detachBlockCorrection();
    // The group is destroyed before the solid, being declared later, so the solid has to let go of
    // it here.
    solid.attachBlockCorrection(nullptr);
    EXPECT_EQ(group.getUseCount(), 0);

    SolidCounter counter;
    solid.accept(counter);
    EXPECT_EQ(counter.solids, 1);
    EXPECT_TRUE(solid.hasVolume());
    solid.setCollapse(1, 3);
    EXPECT_FALSE(solid.hasVolume());
}
