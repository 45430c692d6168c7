/*
 * Checks how a placed object answers questions about frames: which side faces an axis, how points
 * and directions convert, where size requests go, and which grid constraint value applies. The
 * relative transform puts the object into its container and the parent transform puts that
 * container into the global frame, so a point passes through them in that order. TestObject counts
 * change notifications in changes, which lets a test tell notifying edits from silent ones.
 */
#include "Attributes.h"
#include "TransfObjFixture.h"

#include "model/entity/QARVisitor.h"

#include <cmath>

namespace {

// Counts visits arriving through the general PRJTransfObj overload; the using-declaration keeps
// the others visible.
struct TransfRecorder : QARVisitor {
    using QARVisitor::visit;
    void visit(PRJTransfObj*) override { ++visits; }
    int visits = 0;
};

} // namespace

TEST(PRJTransfObjFrame, SidesFollowTheAxisDirection)
{
    TestObject plain;
    TestObject turned;
    turned.rotate('z', 180); // x runs backwards
    TestObject oblique;
    oblique.rotate('z', 30);
    struct Row {
        const TestObject* object;
        int side, axis, expected;
    };
    // Sides 1 and 3 are opposite ends and swap when the object's axis runs backwards. A half turn
    // about z reverses x but not z, so side 3 becomes 1 on axis 1 and stays 3 on axis 3. Turning
    // by 30 degrees reverses nothing, and on the plain object 2 and 7 come back as given.
    const Row rows[] = {
        {&plain, 1, 1, 1},   {&plain, 3, 1, 3},   {&plain, 2, 1, 2},   {&plain, 7, 1, 7},
        {&turned, 1, 1, 3},  {&turned, 3, 1, 1},  {&turned, 3, 3, 3},  {&oblique, 3, 1, 3},
        {&oblique, 1, 3, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.object->getGlobalSide(r.side, r.axis), r.expected) << r.side << " " << r.axis;
}

TEST(PRJTransfObjFrame, DirectionsIgnoreStretchingAndTranslation)
{
    TestObject o;
    o.scale(2, 3, 4);
    o.translate(5, 6, 7);
    expectVector(o.transformDirectionToGlobal(CGVector(1, 0, 0)), 1, 0, 0);
    expectVector(o.transformDirectionByRelative(CGVector(0, 1, 0)), 0, 1, 0);
    // Points do feel both steps: (1, 1, 1) is stretched to (2, 3, 4) and then moved to (7, 9, 11).
    expectVector(o.transformPointToGlobal(CGVector(1, 1, 1)), 7, 9, 11);
    o.rotate('z', 90);
    expectVector(o.transformDirectionToGlobal(CGVector(1, 0, 0)), 0, 1, 0);
    expectVector(o.transformDirectionToLocal(CGVector(0, 1, 0)), 1, 0, 0);
    // The local size is the container-frame size turned back into the
    // object's frame.
    expectVector(o.getLocalSize(), 2, -3, 4);

    TestObject rigid;
    rigid.rotate('z', 90);
    rigid.translate(5, 6, 7);
    rigid.setParentTransform(CGTransform::makeTranslation(100, 0, 0));
    // The turn gives (0, 1, 0), the move (5, 7, 7), and the container adds 100 to x. The
    // conversion to the parent frame stops before that last step.
    expectVector(rigid.transformPointToGlobal(CGVector(1, 0, 0)), 105, 7, 7);
    expectVector(rigid.transformPointToLocal(CGVector(105, 7, 7)), 1, 0, 0);
    expectVector(rigid.transformPointToParent(CGVector(1, 0, 0)), 5, 7, 7);
}

TEST(PRJTransfObjFrame, OriginAndSizeRequests)
{
    // Records which of the two size calls was made and with what arguments, without resizing
    // anything. The mode is stored as a double to share the vector. Inheriting the constructors is
    // what allows Sized fan(28).
    struct Sized : TestObject {
        using TestObject::TestObject;
        void setSize(double x, double y, double z, int mode) override { local = {x, y, z, double(mode)}; }
        void setSizeInGlobal(double x, double y, double z, int mode) override { global = {x, y, z, double(mode)}; }
        std::vector<double> local, global;
    };
    Sized o;
    o.setParentTransform(CGTransform::makeTranslation(100, 0, 0));
    o.setOrigin(CGVector(1, 2, 3), false);
    expectVector(o.getPosition(), 1, 2, 3);
    o.setOrigin(CGVector(10, 20, 30), true);
    expectVector(o.getGlobalPosition(), 10, 20, 30);
    // The global x of 10 lies 90 below the container's 100.
    expectVector(o.getPosition(), -90, 20, 30);

    o.setSizeTo(CGVector(1, 2, 3), true);
    EXPECT_EQ(o.global, (std::vector<double>{1, 2, 3, 1}));
    EXPECT_TRUE(o.local.empty());
    // An object built with 28 gets the local size call even when a global size is requested.
    Sized fan(28);
    fan.setSizeTo(CGVector(4, 5, 6), true);
    EXPECT_EQ(fan.local, (std::vector<double>{4, 5, 6, 1}));
    EXPECT_TRUE(fan.global.empty());
}

TEST(PRJTransfObjFrame, ParentTransformsAndMirrorEditsBypassTheHook)
{
    TestObject container;
    container.translate(1, 2, 3);
    TestObject child;
    child.setParentTransformFrom(container);
    expectVector(child.getGlobalPosition(), 1, 2, 3);
    // Asking for the cached box now means the mirror edits below must refresh it, although they do
    // not notify.
    expectBox(child.getCachedGlobalBox(), 1, 2, 2, 3, 3, 4);
    int before = child.changes;
    child.mirrorRelativeAxis(1);
    child.mirrorRelativeTranslation(2);
    // There is no axis 9, so this edit must leave the box alone.
    child.mirrorRelativeAxis(9);
    EXPECT_EQ(child.changes, before);
    EXPECT_TRUE(child.isMirrored());
    expectBox(child.getCachedGlobalBox(), 0, 1, 2, 3, 3, 4);
}

TEST(PRJTransfObjFrame, AcceptTestsTheObjectsAnalysisBits)
{
    TestObject o;
    TransfRecorder plain;
    o.accept(plain);
    EXPECT_EQ(plain.visits, 1);
    // Status bits name the analyses an object needs, and accept compares them with the product
    // unless the visitor is willing.
    o.setStatus(1); // thermal, which an unconfigured product lacks
    o.accept(plain);
    EXPECT_EQ(plain.visits, 1);
    struct Willing : TransfRecorder {
        bool visitsUnavailableObjects() override { return true; }
    } willing;
    o.accept(willing);
    EXPECT_EQ(willing.visits, 1);
}

TEST(PRJTransfObjFrame, ConstraintValueTakesTheSideThatFacesTheAxis)
{
    // Declared first so that it outlives both objects it is attached to.
    PRJGridConstraintP c;
    makeConstraint(c, 3, 0.25f, 0.75f);
    TestObject o;
    o.attachGridConstraint(&c, 1);
    QARDoubleBox box(0, 1, 0, 1, 0, 1, 0, 3);
    // Without an analysis in the product the constraint is looked up at the
    // thermal level all the same.
    EXPECT_FLOAT_EQ(o.getGridConstraintValue(0, 1, box), 0.25f);
    // The first argument picks the low (0) or high (1) end of the axis. Axis 2 has no constraint
    // and yields 0, and the half turn below exchanges the two ends of x.
    EXPECT_FLOAT_EQ(o.getGridConstraintValue(1, 1, box), 0.75f);
    EXPECT_FLOAT_EQ(o.getGridConstraintValue(0, 2, box), 0.0f);
    TestObject turned;
    turned.rotate('z', 180);
    turned.attachGridConstraint(&c, 1);
    EXPECT_FLOAT_EQ(turned.getGridConstraintValue(0, 1, box), 0.75f);
    EXPECT_FLOAT_EQ(turned.getGridConstraintValue(1, 1, box), 0.25f);
    turned.detachGridConstraint(1, 0);
}
