// A grid space as a model entity (its serial, origin and geometry record)
// and the system-grid settings applied to a key-point list.

#include <gtest/gtest.h>

#include <memory>

#include "grid/GridSpace.h"
#include "grid/PRJKeyPointList.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJSolidCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"

namespace {

// Declared first, the creator outlives the space that refers to it, since locals are destroyed in
// reverse order.
TEST(GridSpaceEntity, SerialIsTheCreatorsOrTheProcessNullSerial) {
    PRJSolidCuboid creator(qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1});
    GridSpace made(QARDoubleBox(0, 1, 0, 1, 0, 1), &creator, 0);
    // Starts with a non-null value so that the comparison can only succeed if the call writes the
    // result.
    qarserial out(1, 2, 3, 4);
    EXPECT_EQ(made.getReferenceSerial(out), creator.serial());
    EXPECT_NE(out, made.serial());

    GridSpace orphan(QARDoubleBox(0, 1, 0, 1, 0, 1), nullptr, 0);
    orphan.getReferenceSerial(out);
    EXPECT_TRUE(out.isNull());
    // The identity words of this process, index 0.
    EXPECT_EQ(out, qarserial());
}

TEST(GridSpaceEntity, ReleasedConstraintsGoThroughTheProjectsCleanUp) {
    Project project(0xFFFFFFFFu);
    // Asserted first, so the flag of 1 further down can be put down to the release.
    ASSERT_EQ(project.getEditFlag(), 0);
    GridSpace space(QARDoubleBox(0, 1, 0, 1, 0, 1), nullptr, 0);
    // One constraint for two directions: released once.
    auto* constraint = new PRJGridConstraintP();
    space.attachGridConstraint(constraint, 1);
    space.attachGridConstraint(constraint, 2);
    GridSpace::releaseGridSpaceConstraints(&space, &project);
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(space.getGridConstraint(1, static_cast<int>(getProductFeatureMasks().analysis)), nullptr);
}

TEST(GridSpaceEntity, OriginAndRecordMapTheUnitCubeOntoTheBox) {
    GridSpace s(QARDoubleBox(1, 3, -2, 1, 4, 8), nullptr, 0);
    const CGVector origin = s.getGlobalPosition();
    EXPECT_DOUBLE_EQ(origin.x, 1);
    EXPECT_DOUBLE_EQ(origin.y, -2);
    EXPECT_DOUBLE_EQ(origin.z, 4);
    // Taken before the record is built, to compare with the box afterwards.
    const QARDoubleBox before = s.getGlobalBox();

    PRJTransfObjRecord record;
    s.getGeometryRecord(record, true);
    using R = PRJTransfObjRecord;
    EXPECT_EQ(record.getInt32(R::ObjectType), 1);
    // The box's lower corner, and its extents: 3 - 1 = 2, 1 - (-2) = 3 and 8 - 4 = 4.
    const double position[3] = {1, -2, 4}, size[3] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        // Fields are addressed by byte offset and a double takes 8 bytes, so 8 * i steps from one
        // component to the next.
        EXPECT_DOUBLE_EQ(record.getDouble(R::Position + 8 * i), position[i]) << i;
        EXPECT_DOUBLE_EQ(record.getDouble(R::Size + 8 * i), size[i]) << i;
        EXPECT_DOUBLE_EQ(record.getDouble(R::Translation + 8 * i), position[i]) << i;
        // The frame scales each axis by the box's extent.
        EXPECT_DOUBLE_EQ(record.getDouble(R::Matrix + 8 * (4 * i)) * record.getDouble(R::Scale), size[i]) << i;
    }
    // The frame was lent for the record only.
    EXPECT_EQ(s.getGlobalBox(), before);
    // Element 0 is the lower x face and element 5 the upper z face. A cache still holding the lent
    // frame would show other values.
    const float* cached = s.getSingleBox();
    EXPECT_FLOAT_EQ(cached[0], 1.0f);
    EXPECT_FLOAT_EQ(cached[5], 8.0f);

    PRJTransfObjRecord local;
    // The second argument changes to false here, and the size must remain the same.
    s.getGeometryRecord(local, false);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(local.getDouble(R::Size + 8 * i), size[i]) << i;
}

TEST(KeyPointSmoothing, EachAxisByMaximumSizeOrByCount) {
    Project project;
    PRJGridSmooth* smooth = project.getThermalGridSmooth();
    // This is a copy, so the edits below take effect only once setData hands it back.
    PRJGridSmooth::Record r = smooth->record();
    const auto group = [](int axis) { return PRJGridSmooth::axisGroup(axis); };
    // x: cells of at most a quarter of the axis.
    r.setInt32(group(1) + PRJGridSmooth::SpacingByMaximumSize, 1);
    // 25 is a percentage of the axis length: on the x axis from 0 to 1 it allows cells of 0.25.
    r.setFloat(group(1) + PRJGridSmooth::MaximumSize, 25.0f);
    r.setFloat(group(1) + PRJGridSmooth::MinimumSize, 0.001f);
    // y: four cells; z: a count below one asks for nothing.
    r.setInt32(group(2) + PRJGridSmooth::SpacingByMaximumSize, 0);
    r.setInt32(group(2) + PRJGridSmooth::MinimumNumber, 4);
    r.setFloat(group(2) + PRJGridSmooth::MinimumSize, 0.001f);
    r.setInt32(group(3) + PRJGridSmooth::SpacingByMaximumSize, 0);
    r.setInt32(group(3) + PRJGridSmooth::MinimumNumber, -3);
    smooth->setData(r);

    const float xs[] = {0.0f, 0.25f, 0.5f, 1.0f};
    const float ends[] = {0.0f, 2.0f};
    PRJKeyPointList keyPoints(xs, 4, ends, 2, ends, 2, false);
    keyPoints.applyGridSmoothing(&project);
    // Only the cell from 0.5 to 1 is longer than 0.25, so one line is added at 0.75, which becomes
    // index 3.
    EXPECT_EQ(keyPoints.list(1).numEntries(), 5u);
    EXPECT_FLOAT_EQ(keyPoints.list(1).positionAt(3), 0.75f);
    // Four cells over a length of 2 are 0.5 long and need five lines.
    EXPECT_EQ(keyPoints.list(2).numEntries(), 5u);
    EXPECT_FLOAT_EQ(keyPoints.list(2).positionAt(1), 0.5f);
    EXPECT_EQ(keyPoints.list(3).numEntries(), 2u);

    PRJKeyPointList untouched(xs, 4, ends, 2, ends, 2, false);
    // A null project has no settings to apply, and the list keeps its four lines.
    untouched.applyGridSmoothing(nullptr);
    EXPECT_EQ(untouched.list(1).numEntries(), 4u);
}

}  // namespace
