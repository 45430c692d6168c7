/*
 * Exercises the region cuboid through its public calls: construction from a record, fluid and
 * output attachments, editing through a data sheet, grid constraint reports and fitting to another
 * object. Attributes live on the stack and are declared before the cuboid that holds their
 * pointers. The sheet case fills two sheets from one cuboid, edits one of them, and lets setData
 * work out the difference.
 */
#include <gtest/gtest.h>

#include "datasets/object/LocationDataSet.h"
#include "tests/support/RecordingKeyPoints.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJRegionCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/model/objects/Attributes.h"

#include <sstream>

namespace {

TEST(RegionCuboidTest, RecordCuboidsCarryTheirMeanFlowIntoTheDump)
{
    PRJTransfObjRecord record;
    PRJRegionCuboid fromRecord(record, 1);
    PRJRegionCuboid plain;
    std::ostringstream a, b;
    fromRecord.dump(a);
    plain.dump(b);
    // The second constructor argument is the mean flow. It must reach the dump, the getter and the
    // clone, while a default region prints 0.
    EXPECT_EQ(fromRecord.getObjectType(), 17);
    EXPECT_NE(a.str().find("fMeanFlow - 1\n"), std::string::npos);
    EXPECT_NE(b.str().find("fMeanFlow - 0\n"), std::string::npos);
    std::unique_ptr<PRJTransfObj> clone(fromRecord.clone());
    EXPECT_EQ(static_cast<PRJRegionCuboid*>(clone.get())->getMeanFlow(), 1);
    EXPECT_FALSE(clone->hasSameSerial(fromRecord));
}

TEST(RegionCuboidTest, FluidAndOutputBelongToTheWholeBox)
{
    TypedAttribute fluid(1);
    TypedAttribute output(16);
    TypedAttribute other(6);
    PRJRegionCuboid r;
    EXPECT_TRUE(r.acceptsAttachmentKind(1, 3));
    EXPECT_TRUE(r.acceptsAttachmentKind(16, 0));
    EXPECT_FALSE(r.acceptsAttachmentKind(6, 0));
    EXPECT_FALSE(r.attachAttribute(&other, 0));
    // The face index has no effect here: the fluid goes on at index 5 and is read back at 0 and 2,
    // with state 3 for an attachment of the whole object.
    ASSERT_TRUE(r.attachAttribute(&fluid, 5));
    EXPECT_EQ(r.getAttribute(1, 0), &fluid);
    EXPECT_EQ(r.getAttributeState(1, 2), 3);
    EXPECT_TRUE(r.detachAttribute(1, 0));
    EXPECT_EQ(r.getAttributeState(1, 0), 0);
    r.attachEMOutput(&output);
    EXPECT_EQ(r.getEMOutput(), &output);
}

TEST(RegionCuboidTest, ClearingTheFluidInTheSheetDetachesIt)
{
    HostNotifier host;
    TypedAttribute fluid(1);
    PRJRegionCuboid r;
    r.attachFluid(&fluid);
    qardata::LocationDataSet next(&host), old(&host);
    r.getData(&next);
    r.getData(&old);
    // Both sheets were read from the same region, so the cleared fluid is the one difference
    // setData finds. It is reported under attribute type 1 and sets neither the model flag nor the
    // power flag.
    next.getAttachments().setFluidAttachment(nullptr, false);
    qardata::DataChangeRecord change;
    r.setData(&next, &old, change);
    EXPECT_EQ(r.getFluid(), nullptr);
    EXPECT_TRUE(change.hasChangedAttributeType(1));
    EXPECT_FALSE(change.isModelChanged());
    EXPECT_FALSE(change.isPowerChanged());
}

TEST(RegionCuboidTest, ARegionReportsNoGridConstraint)
{
    RecordingKeyPoints receiver;
    PRJGridConstraintP constraint;
    PRJRegionCuboid r;
    for (int d = 1; d <= 3; ++d)
        r.attachGridConstraint(&constraint, d);
    // A region stays silent even with a constraint in all three directions. The qualified call
    // further down reaches the base version, which does report, so the zero comes from the
    // region's own override.
    r.visitGridConstraint(&receiver, nullptr);
    EXPECT_EQ(receiver.reports(), 0u);
    PRJRegionCuboid other;
    other.PRJTransfObj::visitGridConstraint(&receiver, nullptr);
    EXPECT_EQ(receiver.reports(), 1u);
}

TEST(RegionCuboidTest, FitsToAnotherObjectsGlobalBox)
{
    ReferenceIdentity id;
    PRJRegionCuboid target(id, CGVector(1, 2, 3), CGVector(4, 5, 6));
    PRJRegionCuboid r;
    r.fitToObject(target);
    QARDoubleBox box = r.getGlobalBox();
    EXPECT_NEAR(box.getMin().y, 2.0, 1e-12);
    EXPECT_NEAR(box.getSize().z, 6.0, 1e-12);
}

} // namespace
