/*
 * Checks monitor arrays, wire points and wires through the fixed records they are loaded from and
 * written back to. An array is built from a record and then expanded into child points, so the
 * tests read positions from the children after expand() succeeds. A wire has no expansion; its
 * length and box follow from the member points added to it. Attributes are attached by pointer,
 * and the records carry their identity as bytes, so several tests write a record after a change to
 * see that the two agree.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "HeatSinkFixture.h"
#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOMonitorArray.h"
#include "smartparts/GOWire.h"
#include "smartparts/PRJWirePoint.h"

using namespace hstest;
namespace ma = monitorarrayrecord;

namespace {

// Layout 0 takes its grid from the counts even with counted at 0. Layout 1 needs counted at 1 to
// use them; with 0 it gives a fixed pattern and ignores the counts, which may then be 0.
MonitorArrayRecord arrayRecord(std::uint32_t layout, std::uint32_t counted, int nx, int ny, int nz, float sx = 1.0f,
                               float sy = 1.0f, float sz = 1.0f) {
    MonitorArrayRecord r;
    r.setFloat(ma::SizeX, sx);
    r.setFloat(ma::SizeY, sy);
    r.setFloat(ma::SizeZ, sz);
    r.setUInt32(ma::PointLayout, layout);
    r.setUInt32(ma::UseCounts, counted);
    r.setInt32(ma::CountX, nx);
    r.setInt32(ma::CountY, ny);
    r.setInt32(ma::CountZ, nz);
    return r;
}

// The order is that of the children, and the tests index into it, so a change in the order of
// expansion breaks them. Positions are relative to the array's own frame, taken from the minimum
// corner of each point's parent box.
std::vector<CGVector> positions(const GOMonitorArray& array) {
    std::vector<CGVector> out;
    for (const PRJTransfObj* point : children(array)) out.push_back(point->getParentBox().getMin());
    return out;
}

} // namespace

// An array without a record refuses both operations quietly: expand() returns 0, and applySize()
// leaves the size at 1.0 rather than taking 2.0.
TEST(MonitorArray, TheDefaultArrayIsInvalidAndCannotBeResized) {
    GOMonitorArray array;
    EXPECT_EQ(array.isValid(), 0u);
    EXPECT_EQ(array.countPrimitives(), 0u);
    EXPECT_EQ(array.expand(), 0);
    array.applySize(CGVector(2.0, 2.0, 2.0));
    EXPECT_EQ(array.getSizeX(), 1.0f);
}

// Two cells over a length of 1.0 have their centres at 0.25 and 0.75. The index runs x first, then
// y, then z: 1 is the second x, 2 the second y, and 7 the last point in all three directions.
TEST(MonitorArray, CellCentresVaryFastestAlongX) {
    GOMonitorArray array(arrayRecord(0, 0, 2, 2, 2));
    ASSERT_EQ(array.expand(), 1);
    const auto at = positions(array);
    ASSERT_EQ(at.size(), 8u);
    EXPECT_DOUBLE_EQ(at[0].x, 0.25);
    EXPECT_DOUBLE_EQ(at[1].x, 0.75);
    EXPECT_DOUBLE_EQ(at[1].y, 0.25);
    EXPECT_DOUBLE_EQ(at[2].y, 0.75);
    EXPECT_DOUBLE_EQ(at[7].z, 0.75);
    EXPECT_STREQ(children(array)[3]->getName(), "Point");
}

// Three points over a length of 2.0 are spaced 2.0 / (3 - 1) = 1.0 apart, giving 0, 1 and 2. With
// three points to a row, index 3 starts the second row, where y is already on the far face.
TEST(MonitorArray, FaceToFacePointsIncludeBothFaces) {
    GOMonitorArray array(arrayRecord(1, 1, 3, 2, 2, 2.0f));
    ASSERT_EQ(array.expand(), 1);
    const auto at = positions(array);
    ASSERT_EQ(at.size(), 12u);
    EXPECT_DOUBLE_EQ(at[1].x, 1.0);
    EXPECT_DOUBLE_EQ(at[2].x, 2.0);
    EXPECT_DOUBLE_EQ(at[3].y, 1.0);
    EXPECT_DOUBLE_EQ(at[11].z, 1.0);
}

// Eight corners come first, at 0 to 7, then six face centres, at 8 to 13. For a 2 x 4 x 6 box, 7
// is the far corner, 8 is the centre of the low x face (y = 4 / 2) and 13 that of the high z face
// (x = 2 / 2).
TEST(MonitorArray, TheFixedPatternIsCornersAndFaceCentres) {
    GOMonitorArray array(arrayRecord(1, 0, 0, 0, 0, 2.0f, 4.0f, 6.0f));
    EXPECT_EQ(array.isValid(), 1u);
    EXPECT_EQ(array.countPrimitives(), 14u);
    ASSERT_EQ(array.expand(), 1);
    const auto at = positions(array);
    ASSERT_EQ(at.size(), 14u);
    EXPECT_DOUBLE_EQ(at[7].x, 2.0);
    EXPECT_DOUBLE_EQ(at[7].z, 6.0);
    EXPECT_DOUBLE_EQ(at[8].x, 0.0);
    EXPECT_DOUBLE_EQ(at[8].y, 2.0);
    EXPECT_DOUBLE_EQ(at[13].z, 6.0);
    EXPECT_DOUBLE_EQ(at[13].x, 1.0);
}

// Counts of 1 and 0 are both too short, so x and z are reported as codes 1 and 3 while the 5 along
// y passes. Codes are written from slot 1 on, and slot 0 keeps the caller's 99.
TEST(MonitorArray, TheCheckListsEveryShortCount) {
    GOMonitorArray array(arrayRecord(0, 0, 1, 5, 0));
    std::vector<std::uint32_t> list(3, 99);
    EXPECT_EQ(array.checkData(list), 2);
    EXPECT_EQ(list, (std::vector<std::uint32_t>{99, 1, 3}));
    // A list of the caller's size takes what fits and the count stays.
    std::vector<std::uint32_t> short1(2, 99);
    EXPECT_EQ(array.checkData(short1), 2);
    EXPECT_EQ(short1, (std::vector<std::uint32_t>{99, 1}));
    EXPECT_EQ(array.check(nullptr), 2);
    // Counts that multiply past what a model holds are refused, however
    // the product would wrap in 32 bits.
    GOMonitorArray huge(arrayRecord(0, 0, 65536, 65536, 2));
    // The product is 2 to the power 33, which becomes 0 in 32 bits, so a wrapped total would look
    // like an empty array instead of an oversized one.
    EXPECT_EQ(huge.isValid(), 0u);
    EXPECT_EQ(huge.countPrimitives(), 0u);
}

// The face index plays no part for this attribute: it is attached at 4, then found at 2 and
// removed at 0. It stays on the array itself, and the points made by expand() do not receive it.
TEST(MonitorArray, OnlyAFieldComponentHangsOnTheArray) {
    GOMonitorArray array(arrayRecord(0, 0, 2, 2, 2));
    PRJThermalP thermal;
    EXPECT_FALSE(array.attachAttribute(&thermal, 0));
    recordinit::Record<recordinit::size::fieldComponent> r;
    initFieldComponentRecord(r, "Field");
    PRJFieldComponentP field(r);
    EXPECT_TRUE(array.attachAttribute(&field, 4));
    EXPECT_EQ(array.getAttribute(21, 2), &field);
    EXPECT_EQ(array.getAttributeState(21, 0), 3);
    ASSERT_EQ(array.expand(), 1);
    EXPECT_EQ(children(array)[0]->getAttribute(21, 0), nullptr);
    EXPECT_TRUE(array.detachAttribute(21, 0));
    EXPECT_EQ(array.getFieldComponent(), nullptr);
}

// A negative size is stored with its sign, unlike in GOTEC, where applySize() takes the magnitude.
TEST(MonitorArray, RecordsRoundTripAndNegativeSizesStayNegative) {
    GOMonitorArray array(arrayRecord(0, 0, 2, 3, 4, 1.5f));
    array.setName("Array");
    MonitorArrayRecord out;
    array.getRecord(out);
    EXPECT_EQ(out.getInt32(ma::CountZ), 4);
    EXPECT_EQ(out.getFloat(ma::SizeX), 1.5f);
    EXPECT_STREQ(identitybytes::read(out.data()).name, "Array");
    array.applySize(CGVector(-2.0, 1.0, 1.0));
    EXPECT_EQ(array.getSizeX(), -2.0f);
}

// ---- wire points --------------------------------------------------------------------

namespace {

std::unique_ptr<PRJTransientP> transient() {
    recordinit::Record<recordinit::size::transient> r;
    initTransientRecord(r, "Pulse", nullptr);
    return std::make_unique<PRJTransientP>(r);
}

// Hands back a raw pointer for addMember(). Nothing here deletes it, and a point taken out again
// with removeChild() belongs to the caller.
PRJWirePoint* pointAt(double x, double y, double z) {
    auto* point = new PRJWirePoint();
    point->translate(x, y, z);
    return point;
}

} // namespace

TEST(WirePoint, ANewPointAndItsDelay) {
    PRJWirePoint point;
    EXPECT_EQ(point.getDelayRate(), 1.0f);
    EXPECT_EQ(point.getSetting3(), 3);
    EXPECT_EQ(point.getStatus(), 2);
    point.setDelayMode(1);
    point.setDelayAngle(180.0f);
    point.setDelayRate(0.5f);
    EXPECT_FLOAT_EQ(point.getDelay(), 1.0f);
    // A point that does not advance derives no delay, not an infinite one.
    point.setDelayRate(0.0f);
    EXPECT_EQ(point.getDelay(), 0.0f);
    point.setDelayMode(0);
    point.setDelay(4.0f);
    EXPECT_EQ(point.getDelay(), 4.0f);
}

TEST(WirePoint, OnlyATransientHangsOnAPoint) {
    // The point is given a plain pointer, so the transient is declared first and outlives it.
    auto pulse = transient();
    PRJWirePoint point;
    auto glue = material("Glue", 1.0f);
    EXPECT_FALSE(point.attachAttribute(glue.get(), 0));
    EXPECT_TRUE(point.attachAttribute(pulse.get(), 0));
    EXPECT_EQ(point.getAttribute(7, 4), pulse.get());
    EXPECT_EQ(point.getAttribute(2, 0), nullptr);
    WirePointRecord r;
    point.getRecord(r);
    EXPECT_STREQ(identitybytes::read(r.data() + wirepointrecord::TransientSerial).name, "Pulse");
    // The record still names the transient, but the null pointer decides, and the attribute is
    // removed.
    point.setFromRecord(r, nullptr);
    EXPECT_EQ(point.getAttribute(7, 0), nullptr);
    // The same record is reused and still holds the old identity, so this shows that writing
    // clears the serial and the name when no transient is attached.
    point.getRecord(r);
    EXPECT_EQ(r.data()[wirepointrecord::TransientName], 0);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(r.data()[wirepointrecord::TransientSerial + i], 0);
}

TEST(WirePoint, TheRecordCarriesTheNumberAndAnIdentityOnlyWhenItNamesOne) {
    PRJWirePoint point;
    point.setNumber(12);
    WirePointRecord r;
    point.getRecord(r);
    EXPECT_EQ(r.getInt32(wirepointrecord::Word3), 12);
    qarserial before;
    point.getSerial(before);
    WirePointRecord blank;
    // A number of -1 means that none is set. The blank record names no serial, so the point keeps
    // the one it had.
    blank.setInt32(wirepointrecord::Word3, -1);
    point.setFromRecord(blank, nullptr);
    EXPECT_TRUE(point.hasSerial(before));
    EXPECT_FALSE(point.isNumberSet());
    // This copy of the first record still carries number 12, which is how the point gets it back
    // after the blank record removed it. The sixteen serial bytes are cleared so that 77 is the
    // whole identity.
    WirePointRecord named = r;
    std::memset(named.data(), 0, 16);
    named.setUInt32(0, 77);
    point.setFromRecord(named, nullptr);
    EXPECT_EQ(point.serial().index(), 77u);
    EXPECT_EQ(point.getNumber(), 12);
}

// ---- wires ---------------------------------------------------------------------------

namespace {

// Writes the calls down as text, so one comparison checks both which nodes were visited and in
// what order. The using declarations keep the inherited overloads visible, which the overrides
// below would otherwise hide.
struct Visits : QARVisitor {
    explicit Visits(int mode) : mode(mode) {}
    using QARVisitor::endVisit;
    using QARVisitor::visit;
    int getTraversalMode() override { return mode; }
    void visit(GOWire*) override { seen += "wire "; }
    void visit(PRJWirePoint*) override { seen += "point "; }
    void endVisit(PRJEntity*) override { seen += "end"; }
    int mode;
    std::string seen;
};

// The records of two circuits made here differ in name alone, as both get 5 in their first word.
// Tests must tell them apart by name or by pointer.
std::unique_ptr<PRJCircuitP> circuit(const char* name) {
    recordinit::Record<recordinit::size::circuit> r;
    initCircuitRecord(r, name);
    r.setUInt32(0, 5);
    return std::make_unique<PRJCircuitP>(r);
}

} // namespace

// The length is summed from point to point in the order of adding: 3 along x plus 4 along y is 7,
// where the straight line between the ends would be 5. A wire without points has length 0.
TEST(Wire, ThreePointsGiveTheLengthOfTheirChain) {
    GOWire wire;
    wire.addMember(pointAt(0, 0, 0));
    wire.addMember(pointAt(3, 0, 0));
    wire.addMember(pointAt(3, 4, 0));
    EXPECT_FLOAT_EQ(wire.getLength(), 7.0f);
    EXPECT_EQ(wire.expand(), 0);
    EXPECT_EQ(wire.countPrimitives(), 0u);
    const QARDoubleBox box = wire.getLocalBox();
    EXPECT_DOUBLE_EQ(box.xmax, 3.0);
    EXPECT_DOUBLE_EQ(box.ymax, 4.0);
    GOWire none;
    EXPECT_EQ(none.getLength(), 0.0f);
}

// Removal works while more than two points are left. The third point makes the first removal
// possible; the next one returns null and leaves the pair in place.
TEST(Wire, AWireKeepsItsLastTwoPoints) {
    GOWire wire;
    PRJWirePoint* first = pointAt(0, 0, 0);
    wire.addMember(first);
    wire.addMember(pointAt(1, 0, 0));
    wire.addMember(pointAt(2, 0, 0));
    ReferenceIdentity id;
    std::unique_ptr<PRJTransfObj> removed(wire.removeChild(first->getIdentity(id).serial));
    EXPECT_EQ(removed.get(), first);
    std::vector<PRJTransfObj*> left;
    wire.getMembers(left);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(wire.removeChild(left[0]->getIdentity(id).serial), nullptr);
    EXPECT_TRUE(wire.acceptsChildType(18));
    EXPECT_FALSE(wire.acceptsChildType(13));
}

// The wire chooses by the visitor's traversal mode: 1 leaves the points out, 2 goes through them
// between the visit and the end of the wire. The points add no end of their own.
TEST(Wire, AVisitOfTheGeometryAloneSkipsThePoints) {
    GOWire wire;
    wire.addMember(pointAt(0, 0, 0));
    wire.addMember(pointAt(1, 0, 0));
    Visits geometry(1);
    wire.accept(geometry);
    EXPECT_EQ(geometry.seen, "wire end");
    Visits whole(2);
    wire.accept(whole);
    EXPECT_EQ(whole.seen, "wire point point end");
}

TEST(Wire, EndSettingsComeWithTheirCircuitsOnly) {
    auto one = circuit("One");
    auto two = circuit("Two");
    WireRecord r;
    r.setUInt32(wirerecord::EndOneSetting, 4);
    r.setUInt32(wirerecord::EndTwoSetting, 9);
    r.setFloat(wirerecord::Value, 2.5f);
    // Without circuits the constructor drops the settings 4 and 9 to 0, while the value, which
    // belongs to neither end, is kept.
    GOWire bare(PRJTransfObjRecord(), r, nullptr, nullptr);
    WireRecord out;
    bare.getRecord(out);
    EXPECT_EQ(out.getUInt32(wirerecord::EndOneSetting), 0u);
    EXPECT_EQ(out.getUInt32(wirerecord::EndTwoSetting), 0u);
    EXPECT_EQ(bare.getValue(), 2.5f);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(out.data()[wirerecord::CircuitOne + i], 0);
    EXPECT_EQ(out.data()[wirerecord::CircuitTwo + 16], 0);

    GOWire tied(PRJTransfObjRecord(), r, one.get(), two.get());
    tied.getRecord(out);
    EXPECT_EQ(out.getUInt32(wirerecord::EndOneSetting), 4u);
    EXPECT_STREQ(identitybytes::read(out.data() + wirerecord::CircuitTwo).name, "Two");
    EXPECT_EQ(tied.getCircuitOne(), one.get());

    // Null circuits remove the ends; the settings are still taken.
    EXPECT_EQ(tied.setFromRecord(r, nullptr, nullptr), 1);
    EXPECT_EQ(tied.getCircuitOne(), nullptr);
    EXPECT_EQ(tied.getCircuitTwo(), nullptr);
    tied.getRecord(out);
    EXPECT_EQ(out.getUInt32(wirerecord::EndTwoSetting), 9u);
}
