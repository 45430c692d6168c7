#include "model/entity/SurfObjCheckVisitor.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJCuboid.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJOverAll.h"
#include "model/objects/PRJSolidCuboid.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kTolerance = 1e-6;

// A placeable object with the base accept, which every object without an
// accept of its own shares: it is visited as a plain placeable object.
class BoxObject : public PRJTransfObj {
public:
    BoxObject(double x0, double x1, double y0, double y1, double z0, double z1)
        : box_(x0, x1, y0, y1, z0, z1, 0, 3)
    {
    }
    PRJTransfObj* clone() const override { return new BoxObject(*this); }
    int getObjectType() const override { return 1; }
    QARDoubleBox getLocalBox() const override { return box_; }

private:
    QARDoubleBox box_;
};

// A cuboid of the kind that solids and plates build on.
class Cuboid : public PRJCuboid {
public:
    Cuboid(const CGVector& position, const CGVector& size) : PRJCuboid(qarserial(), position, size) {}
    PRJTransfObj* clone() const override { return new Cuboid(*this); }
    int getObjectType() const override { return 1; }
};

// A plate: a unit cuboid collapsed onto its low z face, so it lies in z = z.
class Plate : public Cuboid {
public:
    Plate(double x, double y, double z) : Cuboid(CGVector(x, y, z), CGVector(1.0, 1.0, 1.0)) { setCollapse(1, 3); }
};

}  // namespace

TEST(SurfObjCheckVisitor, APlateInsideABlockHasItAsEnclosingObject)
{
    Plate plate(1.0, 1.0, 2.5);
    BoxObject block(0.0, 4.0, 0.0, 4.0, 0.0, 4.0);
    SurfObjCheckVisitor v(&plate, kTolerance);
    EXPECT_FALSE(v.hasEnclosingObject());
    EXPECT_EQ(v.getEnclosingObjectFace(), 0);
    block.accept(v);
    ASSERT_TRUE(v.hasEnclosingObject());
    EXPECT_EQ(v.getEnclosingObject(), &block);
    // The plate's plane is inside the block, on none of its faces.
    EXPECT_EQ(v.getEnclosingObjectFace(), 0);
    EXPECT_FALSE(v.hasCutOut());
    EXPECT_FALSE(v.hasOverallObject());
}

TEST(SurfObjCheckVisitor, ASolidCuboidIsTestedLikeAnyBlock)
{
    // A solid cuboid's accept calls its own visit, which must still reach
    // the enclosure test.
    PRJSolidCuboid solid(qarserial(), CGVector(0.0, 0.0, 0.0), CGVector(4.0, 4.0, 4.0));
    Plate inside(1.0, 1.0, 2.5);
    SurfObjCheckVisitor v(&inside, kTolerance);
    solid.accept(v);
    ASSERT_TRUE(v.hasEnclosingObject());
    EXPECT_EQ(v.getEnclosingObject(), &solid);
    EXPECT_EQ(v.getEnclosingObjectFace(), 0);

    Plate onTop(1.0, 1.0, 4.0);
    SurfObjCheckVisitor top(&onTop, kTolerance);
    solid.accept(top);
    ASSERT_TRUE(top.hasEnclosingObject());
    EXPECT_EQ(top.getEnclosingObjectFace(), 5);  // +z
}

TEST(SurfObjCheckVisitor, APlateOnAFaceOfABlockNamesThatFace)
{
    struct Row {
        double z;
        int face;
    } rows[] = {{4.0, 5}, {0.0, 6}};
    for (const Row& r : rows) {
        Plate plate(1.0, 1.0, r.z);
        BoxObject block(0.0, 4.0, 0.0, 4.0, 0.0, 4.0);
        SurfObjCheckVisitor v(&plate, kTolerance);
        block.accept(v);
        ASSERT_TRUE(v.hasEnclosingObject()) << r.z;
        EXPECT_EQ(v.getEnclosingObjectFace(), r.face) << r.z;
    }
}

TEST(SurfObjCheckVisitor, NeverMatchesItself)
{
    // A flat cut-out as surface object, walked over itself.
    PRJCutOut self(qarserial(), CGVector(0, 0, 1), CGVector(2, 2, 1));
    self.setCollapse(1, 3);
    SurfObjCheckVisitor v(&self, kTolerance);
    self.accept(v);
    v.visit(static_cast<PRJTransfObj*>(&self));
    EXPECT_FALSE(v.hasCutOut());
    EXPECT_FALSE(v.hasEnclosingObject());
}

TEST(SurfObjCheckVisitor, AnObjectItSticksOutOfIsNotRecorded)
{
    // Each bound of the block in turn is moved inside the plate's extent by
    // far more than the allowance, then by far less.
    const double plate[6] = {1.0, 2.0, 1.0, 2.0, 3.0, 3.0};
    for (int bound = 0; bound < 6; ++bound) {
        for (double shift : {1e-3, 1e-9}) {
            double b[6] = {0.0, 4.0, 0.0, 4.0, 0.0, 4.0};
            // Put the bound on the plate's bound, then past it.
            b[bound] = plate[bound] + (bound % 2 == 0 ? shift : -shift);
            BoxObject block(b[0], b[1], b[2], b[3], b[4], b[5]);
            Plate surface(1.0, 1.0, 3.0);
            SurfObjCheckVisitor v(&surface, kTolerance);
            block.accept(v);
            EXPECT_EQ(v.hasEnclosingObject(), shift < 1e-6) << "bound " << bound << " shift " << shift;
        }
    }
}

TEST(SurfObjCheckVisitor, TheLastOfNestedEnclosingObjectsIsKept)
{
    Plate plate(1.0, 1.0, 2.5);
    BoxObject outer(0.0, 10.0, 0.0, 10.0, 0.0, 10.0);
    BoxObject inner(0.5, 3.0, 0.5, 3.0, 2.0, 3.0);
    BoxObject apart(5.0, 6.0, 5.0, 6.0, 5.0, 6.0);
    {
        SurfObjCheckVisitor v(&plate, kTolerance);
        outer.accept(v);
        inner.accept(v);
        apart.accept(v);
        EXPECT_EQ(v.getEnclosingObject(), &inner);
    }
    {
        SurfObjCheckVisitor v(&plate, kTolerance);
        inner.accept(v);
        outer.accept(v);
        EXPECT_EQ(v.getEnclosingObject(), &outer);
    }
}

TEST(SurfObjCheckVisitor, APlateOnTheTopOfACutOutFindsItsFace)
{
    PRJCutOut cutOut(qarserial(), CGVector(0, 0, 0), CGVector(4, 4, 2));
    Plate plate(1.0, 1.0, 2.0);
    SurfObjCheckVisitor v(&plate, kTolerance);
    cutOut.accept(v);
    ASSERT_TRUE(v.hasCutOut());
    EXPECT_EQ(v.getCutOut(), &cutOut);
    EXPECT_EQ(v.getCutOutFace(), 5);
    EXPECT_FALSE(v.hasOverallObject());
}

TEST(SurfObjCheckVisitor, TheFaceOfARotatedCutOutIsInItsOwnFrame)
{
    PRJCutOut cutOut(qarserial(), CGVector(0, 0, 0), CGVector(4, 4, 2));
    // A quarter turn about x takes the cut-out's own +y face to global +z.
    cutOut.rotate('x', 90);
    const QARDoubleBox g = cutOut.PRJTransfObj::getGlobalBox();
    Plate plate(g.xmin + 0.5, g.ymin + 0.5, g.zmax);
    SurfObjCheckVisitor v(&plate, kTolerance);
    cutOut.accept(v);
    ASSERT_TRUE(v.hasCutOut());
    EXPECT_EQ(v.getCutOutFace(), 3);
    EXPECT_EQ(cutOut.getGlobalFace(v.getCutOutFace()), 5);
}

TEST(SurfObjCheckVisitor, APlateOnAFaceOfTheOverallObjectFindsIt)
{
    PRJOverAll domain(qarserial(), CGVector(0, 0, 0), CGVector(10, 10, 10));
    // Visited whatever product runs the test.
    domain.setStatus(0);
    Plate plate(2.0, 2.0, 0.0);
    SurfObjCheckVisitor v(&plate, kTolerance);
    domain.accept(v);
    ASSERT_TRUE(v.hasOverallObject());
    EXPECT_EQ(v.getOverallObject(), &domain);
    EXPECT_EQ(v.getOverallObjectFace(), 6);
    EXPECT_FALSE(v.hasCutOut());
}

TEST(SurfObjCheckVisitor, APlateThatIsNotCollapsedIsOnNoFace)
{
    // Flat on the cut-out's top face, but not collapsed: only plates are
    // looked for on faces.
    Cuboid slab(CGVector(1, 1, 2), CGVector(1, 1, 0));
    ASSERT_EQ(slab.PRJTransfObj::getGlobalBox().zmax, 2.0);
    PRJCutOut cutOut(qarserial(), CGVector(0, 0, 0), CGVector(4, 4, 2));
    PRJOverAll domain(qarserial(), CGVector(0, 0, 2), CGVector(4, 4, 4));
    domain.setStatus(0);
    BoxObject block(0.0, 4.0, 0.0, 4.0, 0.0, 4.0);
    SurfObjCheckVisitor v(&slab, kTolerance);
    cutOut.accept(v);
    domain.accept(v);
    block.accept(v);
    EXPECT_FALSE(v.hasCutOut());
    EXPECT_FALSE(v.hasOverallObject());
    EXPECT_TRUE(v.hasEnclosingObject());
}

TEST(SurfObjCheckVisitor, APlateBesideACutOutIsNotOnIt)
{
    PRJCutOut cutOut(qarserial(), CGVector(0, 0, 0), CGVector(4, 4, 2));
    struct Row {
        double x, y, z;
    } rows[] = {
        {1.0, 1.0, 2.5},   // above the top face
        {1.0, 1.0, 1.0},   // inside, in no face
        {3.5, 1.0, 2.0},   // in the top plane, but half off the face
    };
    for (const Row& r : rows) {
        Plate plate(r.x, r.y, r.z);
        SurfObjCheckVisitor v(&plate, kTolerance);
        cutOut.accept(v);
        EXPECT_FALSE(v.hasCutOut()) << r.x << " " << r.z;
    }
}

TEST(SurfObjCheckVisitor, FaceOnNamesTheFaceInThePlateOrNone)
{
    Plate plate(1.0, 1.0, 2.0);
    SurfObjCheckVisitor v(&plate, kTolerance);
    EXPECT_EQ(v.getFaceOn(nullptr), 0);
    BoxObject below(0.0, 4.0, 0.0, 4.0, 0.0, 2.0);
    BoxObject above(0.0, 4.0, 0.0, 4.0, 2.0, 5.0);
    BoxObject across(0.0, 4.0, 0.0, 4.0, 1.0, 3.0);
    BoxObject elsewhere(7.0, 8.0, 7.0, 8.0, 7.0, 8.0);
    EXPECT_EQ(v.getFaceOn(&below), 5);
    EXPECT_EQ(v.getFaceOn(&above), 6);
    EXPECT_EQ(v.getFaceOn(&across), 0);
    EXPECT_EQ(v.getFaceOn(&elsewhere), 0);
}

TEST(SurfObjCheckVisitor, NoSurfaceObjectOrAHopelessToleranceFindsNothing)
{
    BoxObject block(0.0, 4.0, 0.0, 4.0, 0.0, 4.0);
    PRJCutOut cutOut(qarserial(), CGVector(0, 0, 0), CGVector(4, 4, 2));
    SurfObjCheckVisitor none(nullptr, kTolerance);
    block.accept(none);
    cutOut.accept(none);
    EXPECT_FALSE(none.hasEnclosingObject());
    EXPECT_FALSE(none.hasCutOut());

    Plate plate(1.0, 1.0, 2.0);
    SurfObjCheckVisitor nan(&plate, std::numeric_limits<double>::quiet_NaN());
    block.accept(nan);
    cutOut.accept(nan);
    EXPECT_FALSE(nan.hasEnclosingObject());
    EXPECT_FALSE(nan.hasCutOut());
}

TEST(SurfObjCheckVisitor, AWalkOfAnAssemblySkipsDeactivatedMembers)
{
    PRJAssembly assembly;
    auto* plate = new Plate(1.0, 1.0, 2.0);
    auto* outer = new BoxObject(0.0, 10.0, 0.0, 10.0, 0.0, 10.0);
    auto* inner = new BoxObject(0.0, 4.0, 0.0, 4.0, 1.0, 3.0);
    auto* hiddenCutOut = new PRJCutOut(qarserial(), CGVector(0, 0, 0), CGVector(4, 4, 2));
    auto* cutOut = new PRJCutOut(qarserial(), CGVector(0, 0, 2), CGVector(4, 4, 2));
    // Cut-outs need the thermal analysis; visited whatever product runs
    // the test, so that only de-activation keeps one out.
    hiddenCutOut->setStatus(0);
    cutOut->setStatus(0);
    inner->setDeactivated(1);
    hiddenCutOut->setDeactivated(1);
    // The de-activated objects come last: walked, they would be the matches
    // kept.
    for (PRJTransfObj* child : {static_cast<PRJTransfObj*>(plate), static_cast<PRJTransfObj*>(outer),
                                static_cast<PRJTransfObj*>(cutOut), static_cast<PRJTransfObj*>(inner),
                                static_cast<PRJTransfObj*>(hiddenCutOut)})
        ASSERT_TRUE(assembly.addChild(child));

    SurfObjCheckVisitor v(plate, kTolerance);
    assembly.accept(v);
    EXPECT_EQ(v.getEnclosingObject(), outer);
    ASSERT_TRUE(v.hasCutOut());
    EXPECT_EQ(v.getCutOut(), cutOut);
    EXPECT_EQ(v.getCutOutFace(), 6);
}
