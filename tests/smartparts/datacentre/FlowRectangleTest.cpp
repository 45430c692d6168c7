/*
 * Checks flat supply and extract openings through construction, resizing, turning, expansion, byte
 * records and data sheets. Records are filled by byte offset in openingRecord, handed to a part,
 * and the part's state is then read back. Expansion is the state to watch: expand builds one child
 * primitive and marks the part expanded, and a new size given through applySize or a sheet clears
 * that mark. The constructor form matters too, because a part made from a record alone takes its
 * position from the record, while the form with a leading geometry starts at the origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "datasets/object/ExtractDataSet.h"
#include "datasets/object/SupplyDataSet.h"
#include "model/attributes/PRJSupplyRectangleP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJExtractRectangle.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GORack.h"
#include "smartparts/GOSupplyRectangle.h"
#include "tests/smartparts/datacentre/DataCentreFixtures.h"

namespace {

using datacentre::geometryOf;

// Offset 104 is written only when the record is longer than that, so one helper serves both kinds
// without writing past the end. Normal code 3 causes no turn, so tests that do not care about
// orientation can leave the default.
template <class Record>
Record openingRecord(float x, float y, std::uint32_t normal = 3) {
    Record record;
    record.setUInt32(56, normal);
    record.setFloat(72, x);
    record.setFloat(76, y);
    if (Record::size > 104) record.setFloat(104, 0.5f); // the supply's free area ratio
    return record;
}

CGVector originOf(const PRJTransfObj& part) { return part.getGlobalPosition(); }

// The depth z does not count: 0.5 by 0.2 with depth 0 passes, while 1e-15 for y fails as if it
// were zero even with a depth of 0.2. Negative, NaN and infinite extents fail as well.
TEST(FlowRectangle, SizeTestJudgesTheTwoInPlaneExtentsOnly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float x, y, z;
        bool valid;
    } cases[] = {{0.5f, 0.0f, 0.0f, false},  {0.5f, 1e-15f, 0.2f, false}, {0.5f, 0.2f, 0.0f, true},
                 {-0.5f, 0.2f, 0.0f, false}, {0.5f, -0.2f, 1.0f, false}, {nan, 0.2f, 0.0f, false},
                 {inf, 0.2f, 0.0f, false}};
    for (const Case& c : cases) {
        GOSupplyRectangle supply;
        supply.setRectangleSize(c.x, c.y, c.z);
        EXPECT_EQ(supply.isSizeValid(), c.valid) << c.x << " " << c.y;
    }
}

// The sign is dropped and the value narrowed to float, so -0.3 is held as 0.3f widened back to
// double; comparing with plain 0.3 would fail. An accepted resize clears the expansion. One zero
// in-plane extent rejects the whole call and leaves sizes and validity as they were.
TEST(FlowRectangle, ResizeTakesAbsoluteSinglePrecisionSizesOrKeepsTheOldOnes) {
    GOExtractRectangle extract(geometryOf("E", 36), openingRecord<ExtractRectangleRecord>(0.7f, 0.4f));
    ASSERT_EQ(extract.expand(), 1);
    extract.applySize(CGVector(-0.3, 0.2, 0.0));
    EXPECT_EQ(extract.getRectangleSize().x, static_cast<double>(0.3f));
    EXPECT_EQ(extract.getRectangleSize().y, static_cast<double>(0.2f));
    EXPECT_EQ(extract.isExpanded(), 0u);
    const std::uint32_t valid = extract.isValid();
    extract.applySize(CGVector(0.3, 0.0, 0.0));
    EXPECT_EQ(extract.getRectangleSize().x, static_cast<double>(0.3f));
    EXPECT_EQ(extract.getRectangleSize().y, static_cast<double>(0.2f));
    EXPECT_EQ(extract.isValid(), valid);
}

// Codes other than 1 and 2 leave the transform alone. The part is moved before it is turned, so a
// turn about the parent's origin instead of its own would shift the point 1, 2, 3 and show up in
// the second loop.
TEST(FlowRectangle, OrientTurnsAboutTheOriginByTheNormalCode) {
    for (std::uint32_t code : {0u, 3u, 7u}) {
        GOSupplyRectangle supply;
        supply.translate(1.0, 2.0, 3.0);
        const CGTransform before = supply.getRelativeTransform();
        supply.orient(code);
        const CGVector p = supply.getRelativeTransform().applyToPoint(CGVector(1.0, 0.0, 0.0));
        const CGVector q = before.applyToPoint(CGVector(1.0, 0.0, 0.0));
        EXPECT_NEAR(p.x, q.x, 1e-12) << code;
        EXPECT_NEAR(p.z, q.z, 1e-12) << code;
    }
    // Facing along x: the local normal (z) maps onto the x axis; along y
    // onto the y axis; the origin stays.
    struct Case {
        std::uint32_t code;
        int normalAxis;
    } cases[] = {{1, 1}, {2, 2}};
    for (const Case& c : cases) {
        GOSupplyRectangle supply;
        supply.translate(1.0, 2.0, 3.0);
        supply.orient(c.code);
        EXPECT_EQ(supply.getGlobalAxis(3), c.normalAxis) << c.code;
        const CGVector origin = originOf(supply);
        EXPECT_NEAR(origin.x, 1.0, 1e-12);
        EXPECT_NEAR(origin.y, 2.0, 1e-12);
        EXPECT_NEAR(origin.z, 3.0, 1e-12);
    }
}

// The length unit is not part of the record: the source is set to 2 and the copy comes back with
// 0. Name, normal code, sizes, position and free area ratio do survive the trip.
TEST(FlowRectangle, RecordRoundTripRebuildsTheOpeningInPlace) {
    GOSupplyRectangle source(geometryOf("S1", 35), openingRecord<SupplyRectangleRecord>(0.6f, 0.25f));
    source.translate(2.0, 1.0, 0.5);
    source.setLengthUnit(2);
    SupplyRectangleRecord record;
    source.getRecord(record);
    EXPECT_EQ(record.getUInt32(56), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data() + 16)), "S1");

    GOSupplyRectangle copy(record);
    EXPECT_EQ(copy.getRectangleSize().x, static_cast<double>(0.6f));
    EXPECT_EQ(copy.getRectangleSize().y, static_cast<double>(0.25f));
    EXPECT_EQ(copy.getLengthUnit(), 0);
    EXPECT_NEAR(originOf(copy).x, 2.0, 1e-6);
    EXPECT_NEAR(originOf(copy).y, 1.0, 1e-6);
    EXPECT_NEAR(originOf(copy).z, 0.5, 1e-6);
    ASSERT_NE(copy.getSupplyAttribute(), nullptr);
    EXPECT_FLOAT_EQ(copy.getSupplyAttribute()->getFreeAreaRatio(), 0.5f);
    // The attribute made from the record carries the source part's identity.
    EXPECT_STREQ(copy.getSupplyAttribute()->getName(), "S1");
    EXPECT_EQ(copy.isValid(), 1u);
}

// Offset 60 holds the x position and 80 the depth. With a geometry as first argument both are
// dropped, so the opening stays at x 0 with depth 0 despite the 9 and 4 in the record.
TEST(FlowRectangle, FactoryFormIgnoresThePositionAndTheRecordedDepth) {
    SupplyRectangleRecord record = openingRecord<SupplyRectangleRecord>(0.5f, 0.5f);
    record.setFloat(60, 9.0f);
    record.setFloat(80, 4.0f);
    GOSupplyRectangle supply(geometryOf("S", 35), record);
    EXPECT_EQ(supply.getRectangleSize().z, 0.0);
    EXPECT_NEAR(originOf(supply).x, 0.0, 1e-12);
}

// An update turns the part from its present orientation, not from a neutral one, so applying the
// same record twice is not the same as applying it once. The normal goes from z to x and then back
// along z, reversed; getGlobalAxis reports the axis number without the direction.
TEST(FlowRectangle, EachUpdateWithANormalCodeTurnsAgain) {
    GOExtractRectangle extract(geometryOf("E", 36), openingRecord<ExtractRectangleRecord>(0.5f, 0.5f));
    const ExtractRectangleRecord update = openingRecord<ExtractRectangleRecord>(0.5f, 0.5f, 1);
    EXPECT_EQ(extract.setFromRecord(update), 1);
    EXPECT_EQ(extract.getGlobalAxis(3), 1);
    extract.setFromRecord(update); // a second quarter turn about y
    EXPECT_EQ(extract.getGlobalAxis(3), 3);
}

// The primitive shares the part's attribute object rather than holding a copy, which is why the
// pointers are compared. A repeated expand still returns 1 but keeps the existing child. The
// deactivated state set before expansion is handed on to the primitive.
TEST(FlowRectangle, ExpansionBuildsOneNamedPrimitiveOnce) {
    GOSupplyRectangle supply(geometryOf("S1", 35), openingRecord<SupplyRectangleRecord>(0.4f, 0.3f));
    ASSERT_EQ(supply.expand(), 1);
    ASSERT_EQ(datacentre::childrenOf(supply).size(), 1u);
    auto* primitive = dynamic_cast<PRJSupplyRectangle*>(supply.getPrimitive());
    ASSERT_NE(primitive, nullptr);
    EXPECT_STREQ(primitive->getName(), "S1Primitive");
    EXPECT_EQ(primitive->getSupplyAttribute(), supply.getSupplyAttribute());
    EXPECT_EQ(supply.expand(), 1);
    EXPECT_EQ(supply.getPrimitive(), primitive);
    EXPECT_EQ(supply.countPrimitives(), 1u);

    GOExtractRectangle off(geometryOf("E", 36), openingRecord<ExtractRectangleRecord>(0.4f, 0.3f));
    off.setDeactivated(1);
    ASSERT_EQ(off.expand(), 1);
    EXPECT_EQ(off.getPrimitive()->isDeactivated(), 1);
}

TEST(FlowRectangle, ANeverExpandedOpeningHasNoPrimitive) {
    GOExtractRectangle extract;
    EXPECT_EQ(extract.getPrimitive(), nullptr);
    // Size 0 is not valid, but the opening still builds its primitive.
    EXPECT_EQ(extract.buildPrimitive(), 1);
}

// Depth decides the shape of the box: 0.1 gives a full box, and depth 0 gives one collapsed along
// axis 3. The exact match with 0.1 also shows that setRectangleSize keeps double precision, unlike
// applySize, which narrows to float.
TEST(FlowRectangle, LocalBoxesOfTheTwoKinds) {
    SupplyRectangleRecord record = openingRecord<SupplyRectangleRecord>(0.5f, 0.25f);
    GOSupplyRectangle supply(record);
    supply.setRectangleSize(CGVector(0.5, 0.25, 0.1));
    QARDoubleBox box = supply.getLocalBox();
    EXPECT_EQ(box.zmax, 0.1);
    EXPECT_EQ(box.collapsed, 0u);
    GOExtractRectangle extract(openingRecord<ExtractRectangleRecord>(0.5f, 0.25f));
    box = extract.getLocalBox();
    EXPECT_EQ(box.xmax, static_cast<double>(0.5f));
    EXPECT_EQ(box.collapsed, 1u);
    EXPECT_EQ(box.collapseDirection, 3u);
    EXPECT_EQ(box.tolerance, 0.0);
    // Not valid: the zero box whatever the size.
    supply.setValid(0);
    box = supply.getLocalBox();
    EXPECT_EQ(box.xmax, 0.0);
    EXPECT_EQ(box.ymax, 0.0);
    // Asking for the box does not expand the part, so no child has appeared.
    EXPECT_EQ(datacentre::childrenOf(supply).size(), 0u);
}

// The answer depends on the other active openings in the same device, so it changes for the first
// opening while that opening itself is untouched: alone it must stay, with an active second it may
// go, and once the second is off it must stay again. An opening outside a device has no such
// limit.
TEST(FlowRectangle, TheLastActiveOpeningOfADeviceStays) {
    RackRecord record;
    GORack rack(geometryOf("Rack", 78), record);
    auto* first = new GOSupplyRectangle(geometryOf("S1", 35), openingRecord<SupplyRectangleRecord>(0.5f, 0.5f));
    rack.addMember(first);
    EXPECT_FALSE(first->canDeactivate());
    auto* second = new GOSupplyRectangle(geometryOf("S2", 35), openingRecord<SupplyRectangleRecord>(0.5f, 0.5f));
    rack.addMember(second);
    EXPECT_TRUE(first->canDeactivate());
    second->setDeactivated(1);
    EXPECT_FALSE(first->canDeactivate());
    GOSupplyRectangle loose;
    EXPECT_TRUE(loose.canDeactivate());
}

// Cloning has to cope with a null attribute pointer and must not invent an attribute. The clone
// also gets its own serial.
TEST(FlowRectangle, ACopyOfAnOpeningWithoutAttributeHasNone) {
    GOSupplyRectangle bare;
    std::unique_ptr<PRJTransfObj> clone(bare.clone());
    EXPECT_EQ(static_cast<GOSupplyRectangle*>(clone.get())->getSupplyAttribute(), nullptr);
    EXPECT_FALSE(clone->hasSameSerial(bare));
}

TEST(FlowRectangle, SheetsOfOtherKindsAreLeftAlone) {
    datacentre::RecordingNotifier host;
    GOExtractRectangle extract(geometryOf("E", 36), openingRecord<ExtractRectangleRecord>(0.5f, 0.25f));
    qardata::SupplyDataSet other(&host);
    extract.getData(&other);
    EXPECT_FALSE(other.name.isModified());
    double x = 0.0;
    // The condition passes either when the sheet has no value or when it has one other than 0.5,
    // so it only rules out that the extract wrote its own size there.
    EXPECT_FALSE(other.sizeX0.getValue(x) && x == 0.5);
    qardata::ExtractDataSet own(&host);
    extract.getData(&own);
    ASSERT_TRUE(own.sizeX0.getValue(x));
    EXPECT_EQ(x, static_cast<double>(0.5f));
    EXPECT_FALSE(own.size.isValid());
}

// The old size goes into the previous sheet as a modified value, which is what an undo would need.
// The new 0.8 is stored as 0.8f and is not rescaled, although the unit changes to 2 in the same
// edit.
TEST(FlowRectangle, SheetSizeEditsKeepTheOldValuesAndMarkTheGeometry) {
    datacentre::RecordingNotifier host;
    GOExtractRectangle extract(geometryOf("E", 36), openingRecord<ExtractRectangleRecord>(0.5f, 0.25f));
    ASSERT_EQ(extract.expand(), 1);
    qardata::ExtractDataSet edited(&host);
    qardata::ExtractDataSet previous(&host);
    extract.getData(&edited);
    edited.sizeX0.setValue(0.8);
    edited.sizeUnit.setValue(2);
    qardata::DataChangeRecord changes;
    extract.setData(&edited, &previous, changes);
    EXPECT_EQ(extract.getRectangleSize().x, static_cast<double>(0.8f));
    EXPECT_EQ(extract.getLengthUnit(), 2);
    double old = 0.0;
    ASSERT_TRUE(previous.sizeX0.getModifiedValue(old));
    EXPECT_EQ(old, static_cast<double>(0.5f));
    EXPECT_TRUE(changes.isModelChanged());
    EXPECT_TRUE(changes.isValuesChanged());
    EXPECT_EQ(extract.isExpanded(), 0u);
}

// Bytes of 0xff read as NaN floats, so the size test must reject them. The second record is full
// of letters with no terminator, so the name has to be cut to at most 32 characters and
// terminated, or strlen would run on.
TEST(FlowRectangle, DamagedRecordsGiveInvalidOpeningsAndNoOverrun) {
    ExtractRectangleRecord record;
    std::memset(record.data(), 0xff, ExtractRectangleRecord::size); // NaN sizes, no NUL in the name
    GOExtractRectangle extract(record);
    EXPECT_EQ(extract.isValid(), 0u);
    SupplyRectangleRecord supply;
    std::memset(supply.data(), 'A', SupplyRectangleRecord::size);
    GOSupplyRectangle part(geometryOf("S", 35), supply);
    EXPECT_LE(std::strlen(part.getSupplyAttribute()->getName()), 32u);
}

// The using line keeps the inherited visit overloads visible; the two overrides here would
// otherwise hide them.
struct VisitLog : QARVisitor {
    using QARVisitor::visit;
    int supplies = 0;
    int primitives = 0;
    void visit(GOSupplyRectangle*) override { ++supplies; }
    void visit(PRJSupplyRectangle*) override { ++primitives; }
};

// The part is expanded first so that a child primitive exists; its count staying 0 shows that
// accept does not descend into children.
TEST(FlowRectangle, AVisitSeesThePartAlone) {
    GOSupplyRectangle supply(geometryOf("S", 35), openingRecord<SupplyRectangleRecord>(0.5f, 0.5f));
    supply.expand();
    VisitLog log;
    supply.accept(log);
    EXPECT_EQ(log.supplies, 1);
    EXPECT_EQ(log.primitives, 0);
}

} // namespace
