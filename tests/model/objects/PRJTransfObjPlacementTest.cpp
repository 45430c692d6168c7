/*
 * Checks how placement operations change an object's relative transform and the values derived
 * from it: container-frame box, position, axis and face codes, mirror corrections, and the
 * cumulative transform with its inverse. Each operation is applied after the transform already
 * present, in the container's frame unless the call names the global one, so the order of calls
 * matters. Axis codes run from 1 to 3; faces 1 and 2 are x high and low, 3 and 4 are y high and
 * low.
 */
#include "TransfObjFixture.h"

#include <cmath>
#include <utility>

TEST(PRJTransfObjPlacement, OperationsComposeInTheContainerFrameAndNotify)
{
    TestObject o;
    o.scale(2, 3, 4);
    // The move comes after the stretch and is not stretched itself, so x spans 10 to 12; the
    // opposite order would start it at 20.
    o.translate(10, 0, 0);
    EXPECT_EQ(o.changes, 2);
    expectVector(o.getPosition(), 10, 0, 0);
    expectBox(o.getParentBox(), 10, 12, 0, 3, 0, 4);
    expectVector(o.getSize(), 2, 3, 4);
    o.resetTransform();
    // A reset notifies like any other placement change.
    EXPECT_EQ(o.changes, 3);
    expectBox(o.getParentBox(), 0, 1, 0, 1, 0, 1);
}

TEST(PRJTransfObjPlacement, UnknownRotationLetterStillNotifies)
{
    TestObject o;
    o.translate(1, 2, 3);
    int before = o.changes;
    o.rotate('q', 90);
    // The count goes up once per call of rotate, whether or not the matrix changed.
    EXPECT_EQ(o.changes, before + 1);
    expectVector(o.getPosition(), 1, 2, 3);
    expectBox(o.getParentBox(), 1, 2, 2, 3, 3, 4);
}

TEST(PRJTransfObjPlacement, AxesAfterQuarterTurnAboutZ)
{
    TestObject o;
    // Upper-case axis letters work like lower-case ones.
    o.rotate('Z', 90);
    EXPECT_EQ(o.getGlobalAxis(1), 2);
    int sense = -1;
    EXPECT_EQ(o.getGlobalAxisAndSense(2, sense), 1);
    // Own y now points along negative x, so the axis is 1 and the sense is 1 for the reversed
    // direction. The initial -1 shows that the value was written.
    EXPECT_EQ(sense, 1);
    EXPECT_EQ(o.getGlobalAxis(3), 3);
    EXPECT_EQ(o.getGlobalFace(1), 3); // x high turns into y high
    EXPECT_EQ(o.getLocalFace(3), 1);
}

TEST(PRJTransfObjPlacement, AxisMappingKeepsInputOnTiesAndBadCodes)
{
    // Equal stretching leaves each axis dominant in its own direction.
    TestObject scaled;
    scaled.scale(2, 2, 2);
    for (int a = 1; a <= 3; ++a)
        EXPECT_EQ(scaled.getGlobalAxis(a), a);
    TestObject tied;
    tied.rotate('z', 45);
    // The third row is untouched; the first row's two components are equal
    // only up to the last bit, so the code must not depend on that here.
    EXPECT_EQ(tied.getGlobalAxis(3), 3);
    for (int bad : {0, 4, -1})
        EXPECT_EQ(scaled.getGlobalAxis(bad), bad);
    // A rotated face that lands on no axis comes back unchanged.
    TestObject turned;
    // At 30 degrees the turned x direction is about (0.87, 0.5, 0), which matches no face
    // direction.
    turned.rotate('z', 30);
    EXPECT_EQ(turned.getLocalFace(1), 1);
}

TEST(PRJTransfObjPlacement, RotationAboutAnAxisIsExactAtQuarterTurns)
{
    TestObject o;
    o.rotateAboutAxis(CGVector(0, 0, 1), CGVector(0, 0, 0), 90);
    double l[13];
    o.getRelativeTransform().toSolverLayout(l);
    // The comparison is exact on purpose. A plain cosine of 90 degrees in floating point gives
    // about 6e-17 instead of 0, and such a remainder would fail here.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(l[i] == 0.0 || l[i] == 1.0 || l[i] == -1.0) << i << ": " << l[i];
}

TEST(PRJTransfObjPlacement, MirrorWithZeroNormalChangesNothing)
{
    TestObject o;
    o.translate(1, 1, 1);
    // A zero normal defines no mirror plane, so neither the box nor the mirror code may change.
    o.mirror(CGVector(0, 0, 0), CGVector(5, 5, 5));
    expectBox(o.getParentBox(), 1, 2, 1, 2, 1, 2);
    EXPECT_EQ(o.getMirrorCode(), 0);
}

TEST(PRJTransfObjPlacement, MirroredObjectSwapsYFacesAndGetsARightHandedFrame)
{
    TestObject o;
    o.scale(1, 1, 2);
    // The stretched cube spans z from 0 to 2, and reflecting it in the plane z = 0 moves it to -2
    // to 0.
    o.mirror(CGVector(0, 0, 1), CGVector(0, 0, 0));
    EXPECT_TRUE(o.isMirrored());
    EXPECT_EQ(o.getMirrorCode(), 2);
    // The correction exchanges the y faces even though the mirror plane is normal to z; face 5
    // stays as it is. The vector below follows the same rule, with its y component negated in
    // place.
    EXPECT_EQ(o.adjustFaceForMirror(3), 4);
    EXPECT_EQ(o.adjustFaceForMirror(4), 3);
    EXPECT_EQ(o.adjustFaceForMirror(5), 5);
    double v[3] = {1, 2, 3};
    o.adjustForMirror(v);
    EXPECT_EQ(v[1], -2);
    CGVector axes[3];
    CGVector origin;
    // A reflection leaves a left-handed set of axes, so the frame has to be rebuilt before it can
    // serve as an ordinary one.
    o.getMirrorFreeFrame(axes, origin);
    // x cross y must equal z again.
    CGVector c(axes[0].y * axes[1].z - axes[0].z * axes[1].y, axes[0].z * axes[1].x - axes[0].x * axes[1].z,
               axes[0].x * axes[1].y - axes[0].y * axes[1].x);
    expectVector(c, axes[2].x, axes[2].y, axes[2].z);
    // The mirrored cube spans z from -2 to 0; the frame starts on its far face.
    expectVector(origin, 0, 0, -2);
}

TEST(PRJTransfObjPlacement, GlobalOperationsActInGlobalCoordinates)
{
    TestObject o;
    // A container turned a quarter about z and moved.
    o.setParentTransform(CGTransform::compose(CGTransform::makeRotation('z', 90), CGTransform::makeTranslation(5, 0, 0)));
    CGVector before = o.getGlobalPosition();
    // In the turned container the global step (1, 2, 3) is the relative step (2, -1, 3), so adding
    // it directly to the relative translation would give a wrong result.
    o.translateInGlobal(1, 2, 3);
    expectVector(o.getGlobalPosition(), before.x + 1, before.y + 2, before.z + 3, 1e-9);
    // This places the low corner of the global box, whereas setOrigin below places the object's
    // own origin.
    o.moveToInGlobal(-1, -2, -3);
    QARDoubleBox g = o.getGlobalBox();
    EXPECT_NEAR(g.xmin, -1, 1e-9);
    EXPECT_NEAR(g.ymin, -2, 1e-9);
    EXPECT_NEAR(g.zmin, -3, 1e-9);
    o.setOrigin(CGVector(7, 8, 9), true);
    expectVector(o.getGlobalPosition(), 7, 8, 9, 1e-9);
    o.setOrigin(CGVector(1, 1, 1), false);
    expectVector(o.getPosition(), 1, 1, 1, 1e-9);
}

TEST(PRJTransfObjPlacement, MoveToUsesTheContainerFrameBox)
{
    TestObject o;
    o.scale(2, 2, 2);
    o.translate(-3, 4, 0);
    // The box starts at (-3, 4, 0), so the shift is (4, -3, 1) and the size of 2 is kept.
    o.moveTo(1, 1, 1);
    expectBox(o.getParentBox(), 1, 3, 1, 3, 1, 3);
}

TEST(PRJTransfObjPlacement, RotationTransformOnlyShapesCollapsedObjects)
{
    TestObject o;
    o.setRotation(2, 90);
    EXPECT_EQ(o.getRotationAxis(), 2);
    // A plain object is never collapsed, so the rigid total ignores the rotation.
    double a[13], b[13];
    o.getCumulativeTransformWithRotation().toSolverLayout(a);
    o.getDecomposedCumulativeTransform().toSolverLayout(b);
    for (int i = 0; i < 13; ++i)
        EXPECT_DOUBLE_EQ(a[i], b[i]);
    // Axis 7 does not exist, and the rotation falls back to the identity.
    o.setRotation(7, 90);
    o.getRotationTransform().toSolverLayout(a);
    CGTransform().toSolverLayout(b);
    for (int i = 0; i < 13; ++i)
        EXPECT_DOUBLE_EQ(a[i], b[i]);
}

TEST(PRJTransfObjPlacement, CopyKeepsRotationMatrixButNotAxisAndAngle)
{
    TestObject o;
    o.setRotation(2, 90);
    TestObject copy(o);
    // Axis and angle start again at 0 in the copy, so they do not describe the matrix that it did
    // take over.
    EXPECT_EQ(copy.getRotationAxis(), 0);
    EXPECT_EQ(copy.getRotationAngle(), 0.0);
    double a[13], b[13];
    o.getRotationTransform().toSolverLayout(a);
    copy.getRotationTransform().toSolverLayout(b);
    for (int i = 0; i < 13; ++i)
        EXPECT_DOUBLE_EQ(a[i], b[i]);
}

TEST(PRJTransfObjPlacement, ComposedTransformsFollowEveryPlacementChange)
{
    // The cumulative transform and its inverse are kept between calls; each
    // way of changing either placement must make them anew.
    const CGTransform parent = CGTransform::compose(CGTransform::makeRotation('x', 90.0),
                                                    CGTransform::makeTranslation(5.0, 0.0, -2.0));
    // Used by the two rows that take over another object's placement; the other rows ignore it.
    TestObject source;
    source.scale(3, 1, 2);
    // Lambdas without captures convert to plain function pointers, which keeps the table simple. A
    // new way of changing a placement needs a row here.
    const std::pair<const char*, void (*)(TestObject&, const TestObject&)> changes[] = {
        {"scale", [](TestObject& o, const TestObject&) { o.scale(2, 1, 1); }},
        {"translate", [](TestObject& o, const TestObject&) { o.translate(1, 2, 3); }},
        {"rotate", [](TestObject& o, const TestObject&) { o.rotate('z', 90); }},
        {"reset", [](TestObject& o, const TestObject&) { o.resetTransform(); }},
        {"mirror axis", [](TestObject& o, const TestObject&) { o.mirrorRelativeAxis(2); }},
        {"mirror translation", [](TestObject& o, const TestObject&) { o.mirrorRelativeTranslation(1); }},
        {"in global", [](TestObject& o, const TestObject&) { o.translateInGlobal(0, 4, 0); }},
        {"parent", [](TestObject& o, const TestObject&) { o.setParentTransform(CGTransform()); }},
        {"parent of another", [](TestObject& o, const TestObject& s) { o.setParentTransformFrom(s); }},
        {"assignment", [](TestObject& o, const TestObject& s) { o = s; }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        TestObject o;
        // The shift by 1 gives the reset and mirror translation rows something to change; with a
        // zero translation they would do nothing.
        o.translate(1, 0, 0);
        o.setParentTransform(parent);
        // Both are composed and kept before the change.
        const CGTransform before = o.getCumulativeTransform();
        EXPECT_EQ(o.getInverseCumulativeTransform(), before.inverse());
        change.second(o, source);
        const CGTransform now = CGTransform::compose(o.getRelativeTransform(), o.getParentTransform());
        // Proves that the row changed the placement. Otherwise a stale kept transform would pass
        // the comparisons below.
        EXPECT_NE(now, before);
        EXPECT_EQ(o.getCumulativeTransform(), now);
        EXPECT_EQ(o.getInverseCumulativeTransform(), now.inverse());
        // The local axis is derived from the inverse, so it too would show an outdated one.
        EXPECT_EQ(o.getLocalAxis(2), now.inverse().mapAxis(2));
    }
    // A copy composes its own from the transforms it took over.
    TestObject placed;
    placed.setParentTransform(parent);
    // Composing before the copy is made gives the copy a chance to pick up a stale result, which
    // the next lines rule out.
    EXPECT_EQ(placed.getCumulativeTransform(), parent);
    TestObject copy(placed);
    copy.setParentTransform(CGTransform());
    EXPECT_EQ(copy.getCumulativeTransform(), CGTransform());
    EXPECT_EQ(placed.getCumulativeTransform(), parent);
}
