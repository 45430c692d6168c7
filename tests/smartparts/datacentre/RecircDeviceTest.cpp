/*
 * Checks how racks and plain recirculation devices turn a binary record into live objects and
 * back. A device gets its recirculation attribute from the record and its opening rectangles
 * through addMember; expansion then builds a body, an optional thermostat and the rectangles of
 * the openings. Linking a cold aisle copies its identity into the attribute and drops the
 * expansion, so expand has to run again afterwards. The sheet tests fill a data set with getData,
 * change a field and pass it to setData, which updates the device, puts the old value into a
 * second data set and notes the change in a DataChangeRecord.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>

#include "datasets/object/RackDataSet.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRecircDev.h"
#include "model/objects/PRJRectangle.h"
#include "model/project/PRJCRACGroup.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GORack.h"
#include "smartparts/GORecircDev.h"
#include "smartparts/GOSupplyRectangle.h"
#include "tests/smartparts/datacentre/DataCentreFixtures.h"

namespace {

using datacentre::geometryOf;
using datacentre::makeGroup;

// The thermostat coordinates 0.1, 0.2 and 0.3 have no exact float form, so tests that read them
// back compare with a widened float such as static_cast<double>(0.2f), not with 0.2. Bytes 72 to
// 75 are not set here, and the round trip test looks at them separately.
RackRecord rackRecord() {
    RackRecord record;
    record.setUInt32(56, 0);         // fixed flow
    record.setFloat(60, 0.5f);       // volume flow rate
    record.setUInt32(68, 1);         // thermostat unit
    record.setFloat(76, 0.1f);       // thermostat location
    record.setFloat(80, 0.2f);
    record.setFloat(84, 0.3f);
    record.setUInt32(88, 1);         // thermostat on
    record.setFloat(104, 2500.0f);   // power dissipation
    record.setFloat(156, 1.25f);     // factor
    return record;
}

// The rectangle starts at x = y = 0 in the plane given by z and extends by x and y, so extents of
// 0.5 and 0.3 reach xmax 0.5 and ymax 0.3. A zero extent is how a test gets an opening that fails
// validation.
SupplyRectangleRecord opening(float x, float y, float z = 0.0f) {
    SupplyRectangleRecord record;
    record.setUInt32(56, 3);
    record.setFloat(60, 0.0f);
    record.setFloat(64, 0.0f);
    record.setFloat(68, z);
    record.setFloat(72, x);
    record.setFloat(76, y);
    return record;
}

// Built by copying the bytes of a supply record, so it holds as long as both records keep the
// geometry at the same offsets and a supply record is at least ExtractRectangleRecord::size bytes
// long.
ExtractRectangleRecord extractOpening(float x, float y, float z) {
    ExtractRectangleRecord extract;
    std::memcpy(extract.data(), opening(x, y, z).data(), ExtractRectangleRecord::size);
    return extract;
}

// A rack with a supply at z and an extract at z2.
std::unique_ptr<GORack> rackWithOpenings(float z = 1.0f, float z2 = 1.0f) {
    auto rack = std::make_unique<GORack>(geometryOf("Rack", 78), rackRecord());
    rack->addMember(new GOSupplyRectangle(opening(0.5f, 0.5f, z)));
    rack->addMember(new GOExtractRectangle(extractOpening(0.4f, 0.4f, z2)));
    // Validation comes after the last addMember, because an added opening can turn a valid device
    // into an invalid one.
    rack->validate();
    return rack;
}

TEST(RecircDevice, RackRecordRoundTripKeepsItsFieldsAndWritesTheIdentity) {
    const RackRecord in = rackRecord();
    GORack rack(geometryOf("Rack", 78), in);
    rack.setName("Rack A");
    RackRecord out;
    rack.getRecord(out);
    // The comparison is split around bytes 72 to 75: this one covers 56 to 71, the next 76 to 159,
    // and the gap must come out as zero.
    EXPECT_EQ(std::memcmp(out.data() + 56, in.data() + 56, 16), 0);
    EXPECT_EQ(std::memcmp(out.data() + 76, in.data() + 76, 160 - 76), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "Rack A");
    EXPECT_EQ(out.getUInt32(72), 0u); // undefined bytes are written zero
}

TEST(RecircDevice, TheThermostatTravelsInSinglePrecision) {
    RackRecord in = rackRecord();
    GORack rack(in);
    rack.setThermostatLocation(CGVector(0.1, 1.0 / 3.0, 0.3));
    RackRecord out;
    rack.getRecord(out);
    GORack back(out);
    // The expected value is 1/3 rounded to float and widened again, about 0.33333334. The check
    // after it proves that rounding took place, so a record that somehow kept the full double
    // would fail.
    EXPECT_EQ(back.getThermostatLocation().y, static_cast<double>(static_cast<float>(1.0 / 3.0)));
    EXPECT_NE(back.getThermostatLocation().y, 1.0 / 3.0);
    EXPECT_EQ(back.getThermostatUnit(), 1u);
}

TEST(RecircDevice, ACloneHasItsOwnSerialAndAttribute) {
    GORack rack(geometryOf("Rack", 78), rackRecord());
    std::unique_ptr<PRJTransfObj> copy(rack.clone());
    auto* clone = static_cast<GORack*>(copy.get());
    EXPECT_FALSE(clone->hasSameSerial(rack));
    EXPECT_STREQ(clone->getName(), "Rack");
    ASSERT_NE(clone->recircAttribute(), nullptr);
    EXPECT_NE(clone->recircAttribute(), rack.recircAttribute());
    // Different pointers alone would not rule out shared state, so a write through the clone is
    // also checked not to show up in the source.
    clone->recircAttribute()->setOperatingPressure(7.0f);
    EXPECT_NE(rack.recircAttribute()->getOperatingPressure(), 7.0f);
}

TEST(RecircDevice, ARackReportsItsDissipationWhateverThermalItCarries) {
    GORack rack(rackRecord());
    std::map<qarserial, std::pair<double, bool>> memo;
    double power = 0.0;
    EXPECT_TRUE(rack.getPowerValue(power, memo));
    EXPECT_EQ(power, 2500.0);
    // A rack built without a record has no dissipation to give and says so through the return
    // value, so callers must look at that before they use power.
    GORack bare;
    EXPECT_FALSE(bare.getPowerValue(power, memo));
}

TEST(RecircDevice, ExpansionBuildsBodyThermostatAndOpenings) {
    auto rack = rackWithOpenings();
    ASSERT_EQ(rack->isValid(), 1u);
    ASSERT_EQ(rack->expand(), 1);
    ASSERT_EQ(datacentre::childrenOf(*rack).size(), 2u);
    // The body is the first child and there are just two, so the two rectangles collected below
    // cannot both be direct children. They have to be fetched with collectRectanglePrimitives.
    auto* body = dynamic_cast<PRJRecircDev*>(datacentre::childrenOf(*rack).front());
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->getName(), "RackPrimitive");
    ASSERT_NE(body->getThermostat(), nullptr);
    EXPECT_STREQ(body->getThermostat()->getName(), "Thermostat");
    std::deque<PRJRectangle*> sides;
    rack->collectRectanglePrimitives(sides);
    EXPECT_EQ(sides.size(), 2u);
    // Expanded: nothing is rebuilt.
    EXPECT_EQ(rack->expand(), 1);
    // The same address as before shows that the second expand kept the body; a rebuild would have
    // returned 1 as well.
    EXPECT_EQ(datacentre::childrenOf(*rack).front(), body);

    // With the thermostat switched off, and no openings added, the body is the one child left.
    RackRecord quiet = rackRecord();
    quiet.setUInt32(88, 0);
    GORack noThermostat(quiet);
    ASSERT_EQ(noThermostat.expand(), 1);
    EXPECT_EQ(datacentre::childrenOf(noThermostat).size(), 1u);
}

TEST(RecircDevice, AnInvalidOpeningMakesAnInvalidDevice) {
    GORack rack(rackRecord());
    EXPECT_EQ(rack.isValid(), 1u); // no openings
    // The box is a union over the openings. With none there is nothing to unite, so the box is
    // marked invalid although the device itself counts as valid.
    EXPECT_EQ(rack.getLocalBox().valid, 0u);
    // The y extent is 0, which makes this opening invalid. The device then fails validation as a
    // whole, expand returns 0 and no primitives are counted.
    rack.addMember(new GOSupplyRectangle(opening(0.5f, 0.0f)));
    EXPECT_EQ(rack.validate(), 0u);
    EXPECT_EQ(rack.expand(), 0);
    EXPECT_EQ(rack.countPrimitives(), 0u);
}

TEST(RecircDevice, WithoutAnAttributeADeviceBuildsNothing) {
    // Built without a record, so there is no attribute, and expand returns 0 instead of building
    // from defaults.
    GORecircDev device;
    EXPECT_EQ(device.expand(), 0);
    EXPECT_EQ(datacentre::childrenOf(device).size(), 0u);
    PRJColdAisle aisle = makeGroup<PRJColdAisle>("Cold");
    device.setColdAisle(&aisle); // no attribute to copy the identity to
    EXPECT_EQ(device.getColdAisle(), &aisle);
    // The aisle was declared after the device and is destroyed before it, so the link is cleared
    // while both still exist.
    device.clearColdAisle();
}

TEST(RecircDevice, TheBoxIsTheUnionOfTheOpenings) {
    // Two extracts, flat in the plane z = 1.
    GORack flat(rackRecord());
    // Neither extract covers the whole box: this one is 0.5 by 0.3 and the next 0.2 by 0.6. The
    // union takes xmax 0.5 from the first and ymax 0.6 from the second.
    flat.addMember(new GOExtractRectangle(extractOpening(0.5f, 0.3f, 1.0f)));
    flat.addMember(new GOExtractRectangle(extractOpening(0.2f, 0.6f, 1.0f)));
    flat.validate();
    QARDoubleBox box = flat.getLocalBox();
    EXPECT_EQ(box.collapsed, 1u);
    // Direction 3 is the z axis, the one along which both extracts have no extent.
    EXPECT_EQ(box.collapseDirection, 3u);
    EXPECT_NEAR(box.xmax, 0.5, 1e-7);
    // The tolerance has to absorb the float in the record: 0.6f widens to about 0.600000024, which
    // is 2.4e-8 off and inside 1e-7.
    EXPECT_NEAR(box.ymax, 0.6, 1e-7);
    auto apart = rackWithOpenings(1.0f, 2.0f);
    box = apart->getLocalBox();
    EXPECT_EQ(box.collapsed, 0u);
    EXPECT_NEAR(box.zmin, 1.0, 1e-7);
    EXPECT_NEAR(box.zmax, 2.0, 1e-7);
    // A de-activated opening still counts for the box, not for the count.
    GOSupplyRectangle* supply = apart->getSupply();
    // The supply lies at z = 1 and the extract at z = 2. If the inactive supply were left out of
    // the union, zmin would rise to 2.
    supply->setDeactivated(1);
    EXPECT_EQ(apart->countSupplies(), 0u);
    EXPECT_EQ(apart->countExtracts(), 1u);
    EXPECT_NEAR(apart->getLocalBox().zmin, 1.0, 1e-7);
}

TEST(RecircDevice, OnlyRacksAndCoolingUnitsJoinACoolingGroup) {
    GORack rack(rackRecord());
    GORecircDev device;
    EXPECT_TRUE(rack.canLinkCracGroup());
    EXPECT_FALSE(device.canLinkCracGroup());
    PRJCRACGroup group(datacentre::identityNamed("Coolers"), 1);
    // A device that cannot join is not an error: the call returns without throwing and leaves the
    // link null. Callers that need to know must ask canLinkCracGroup first.
    device.setCracGroup(&group);
    EXPECT_EQ(device.getCracGroup(), nullptr);
    rack.setCracGroup(&group);
    EXPECT_EQ(rack.getCracGroup(), &group);
    rack.clearCracGroup();
}

TEST(RecircDevice, GroupLinksKeepTheAttributesIdentityCopies) {
    GORack rack(rackRecord());
    PRJColdAisle aisle = makeGroup<PRJColdAisle>("Cold");
    // Expanded before the link is made, so that the loss of the expansion can be seen right after
    // setColdAisle.
    ASSERT_EQ(rack.expand(), 1);
    rack.setColdAisle(&aisle);
    EXPECT_EQ(rack.isExpanded(), 0u);
    EXPECT_STREQ(rack.recircAttribute()->getColdAisle().name, "Cold");
    // Clearing the link must empty both halves of the copied identity, the name and the serial, or
    // the attribute would still point to a group the rack has left.
    rack.clearColdAisle();
    EXPECT_STREQ(rack.recircAttribute()->getColdAisle().name, "");
    EXPECT_TRUE(rack.recircAttribute()->getColdAisle().serial.isNull());
    rack.setColdAisle(&aisle);
    // The attribute holds a copy of the name, not a reference to the aisle. What is required here
    // is that the copy is up to date once the next expand is done.
    aisle.setName("Renamed");
    ASSERT_EQ(rack.expand(), 1);
    EXPECT_STREQ(rack.recircAttribute()->getColdAisle().name, "Renamed");
    rack.clearColdAisle();
}

TEST(RecircDevice, AGroupOfAnotherKindIsRefused) {
    GORack rack(rackRecord());
    PRJHotAisle hot = makeGroup<PRJHotAisle>("Hot");
    rack.setColdAisle(&hot);
    EXPECT_EQ(rack.getColdAisle(), nullptr);
    // A use count of 0 shows that the refused group was not retained on the way, so there is
    // nothing to release.
    EXPECT_EQ(hot.getUseCount(), 0);
}

TEST(RecircDevice, CurveEditsOfTheDeviceAndTheirIndexCheck) {
    GORack rack(rackRecord());
    const std::size_t before = rack.recircAttribute()->getCurvePointCount();
    EXPECT_TRUE(rack.addCurvePoint(0.2f, 50.0f));
    EXPECT_EQ(rack.recircAttribute()->getCurvePointCount(), before + 1);
    try {
        // After the addition there are before + 1 points with indices 0 to before, so this is the
        // first index past the end.
        rack.removeCurvePointAt(before + 1);
        FAIL() << "no range error";
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "removeAt invalid index");
    }
    rack.removeCurvePointAt(0);
    EXPECT_EQ(rack.recircAttribute()->getCurvePointCount(), before);
    GORack bare;
    // Without an attribute there is no curve to edit: the addition reports false, and the
    // operating pressure reads as 0 instead of failing.
    EXPECT_FALSE(bare.addCurvePoint(1.0f, 1.0f));
    EXPECT_EQ(bare.getOperatingPressure(), 0.0f);
}

TEST(RecircDevice, AssignmentCopiesTheOpeningsOnceAndTheAttribute) {
    auto source = rackWithOpenings();
    GORack target(rackRecord());
    target.addMember(new GOSupplyRectangle(opening(0.1f, 0.1f)));
    // Assignment replaces the members. The target's one supply goes and the source's two openings
    // arrive, giving 2; keeping the old one would give 3, and copying the openings twice would
    // give 4 or more.
    target = *source;
    std::vector<PRJTransfObj*> members;
    target.getMembers(members);
    EXPECT_EQ(members.size(), 2u);
    ASSERT_NE(target.recircAttribute(), nullptr);
    EXPECT_NE(target.recircAttribute(), source->recircAttribute());
}

// Writes each call it overrides into one string, so a test can compare the whole order of a walk
// at once. The using declarations keep the other overloads of visit and endVisit visible, which
// the overrides here would otherwise hide.
struct WalkLog : QARVisitor {
    using QARVisitor::endVisit;
    using QARVisitor::visit;
    std::string seen;
    int mode = 0;
    // Mode 0 reaches deactivated openings as well, while mode 1 passes over them, as the two walks
    // in AVisitBracketsTheMembers show.
    int getTraversalMode() override { return mode; }
    void visit(GORack*) override { seen += "rack "; }
    void endVisit(GORack*) override { seen += "/rack "; }
    void visit(GORecircDevBase*) override { seen += "base "; }
    void endVisit(GORecircDevBase*) override { seen += "/base "; }
    void visit(GOSupplyRectangle*) override { seen += "supply "; }
    void visit(GOExtractRectangle*) override { seen += "extract "; }
};

TEST(RecircDevice, AVisitBracketsTheMembers) {
    auto rack = rackWithOpenings();
    rack->getExtract()->setDeactivated(1);
    WalkLog log;
    rack->accept(log);
    // The calls nest: the rack opens first and closes last, its base part lies inside, and the
    // openings come between the base's two calls.
    EXPECT_EQ(log.seen, "rack base supply extract /base /rack ");
    log.seen.clear();
    log.mode = 1;
    rack->accept(log);
    EXPECT_EQ(log.seen, "rack base supply /base /rack ");
}

TEST(RecircDevice, DeactivatingAllReachesBodyAndOpenings) {
    auto rack = rackWithOpenings();
    rack->deactivateAll(); // nothing built yet
    ASSERT_EQ(rack->expand(), 1);
    // Called again because the body did not exist the first time. The checks below then find both
    // the body and the extract's rectangle deactivated.
    rack->deactivateAll();
    EXPECT_EQ(rack->getRecircPrimitive()->isDeactivated(), 1);
    std::deque<PRJRectangle*> sides;
    rack->collectRectanglePrimitivesOfType(sides, GORecircDevBase::extractPartType);
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_EQ(sides.front()->isDeactivated(), 1);
}

TEST(RecircDevice, TheSheetHidesTheSizeAndTakesTheThermostat) {
    datacentre::RecordingNotifier host;
    RackRecord inMetres = rackRecord();
    // The base record has unit 1. With unit 0 the sheet shows the stored number unchanged, so y
    // can be compared with 0.2f directly.
    inMetres.setUInt32(68, 0);
    GORack rack(inMetres);
    ASSERT_EQ(rack.expand(), 1);
    qardata::RackDataSet sheet(&host);
    rack.getData(&sheet);
    EXPECT_FALSE(sheet.size.isValid());
    EXPECT_FALSE(sheet.collapse.isValid());
    ASSERT_NE(sheet.getGroupAttachmentDataSet(), nullptr);
    EXPECT_TRUE(sheet.getGroupAttachmentDataSet()->isCoolerGroupValid());
    double y = 0.0;
    ASSERT_TRUE(sheet.thermostatLocation.getMember(1)->getValue(y));
    EXPECT_EQ(y, static_cast<double>(0.2f));

    qardata::RackDataSet edited(&host);
    qardata::RackDataSet previous(&host);
    rack.getData(&edited);
    // Member 1 is y. The other two keep what getData put there, and x is checked below to come
    // through setData unchanged.
    edited.thermostatLocation.getMember(1)->setValue(0.75);
    qardata::DataChangeRecord changes;
    rack.setData(&edited, &previous, changes);
    EXPECT_EQ(rack.getThermostatLocation().y, 0.75);
    EXPECT_EQ(rack.getThermostatLocation().x, static_cast<double>(0.1f));
    double old = 0.0;
    ASSERT_TRUE(previous.thermostatLocation.getMember(1)->getModifiedValue(old));
    EXPECT_EQ(old, static_cast<double>(0.2f));
    EXPECT_TRUE(changes.isModelChanged());
}

TEST(RecircDevice, MovingToAnotherHotAisleNotifiesBothAndRecordsTheKindOnce) {
    datacentre::RecordingNotifier host;
    PRJHotAisle first = makeGroup<PRJHotAisle>("H1");
    PRJHotAisle second = makeGroup<PRJHotAisle>("H2");
    host.add(&first);
    host.add(&second);
    GORack rack(rackRecord());
    rack.setHotAisle(&first);
    qardata::RackDataSet edited(&host);
    qardata::RackDataSet previous(&host);
    rack.getData(&edited);
    edited.getGroupAttachmentDataSet()->hotAisleGroup.setGroup(&second);
    qardata::DataChangeRecord changes;
    rack.setData(&edited, &previous, changes);
    EXPECT_EQ(rack.getHotAisle(), &second);
    // The old group is told before the new one. Both messages carry the same link kind 0, which is
    // why the change record below holds a single entry.
    EXPECT_EQ(host.log, (std::vector<std::string>{"removed H1 0", "added H2 0"}));
    EXPECT_EQ(changes.getChangedLinks(), (std::set<int>{0}));
    EXPECT_EQ(previous.getGroupAttachmentDataSet()->hotAisleGroup.getGroup(), &first);
    rack.clearHotAisle();
}

TEST(RecircDevice, ChoosingTheGroupAlreadyHeldChangesNothing) {
    datacentre::RecordingNotifier host;
    PRJColdAisle aisle = makeGroup<PRJColdAisle>("C");
    host.add(&aisle);
    GORack rack(rackRecord());
    qardata::RackDataSet edited(&host);
    qardata::RackDataSet previous(&host);
    rack.getData(&edited);
    // The rack has no cold aisle, so choosing null equals the present state. Neither a
    // notification nor a changed link may result, even though the field was set.
    edited.getGroupAttachmentDataSet()->coldAisleGroup.setGroup(nullptr);
    qardata::DataChangeRecord changes;
    rack.setData(&edited, &previous, changes);
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(changes.getChangedLinks().empty());
}

TEST(RecircDevice, AGroupEditWithoutAHostStillApplies) {
    PRJHotAisle hot = makeGroup<PRJHotAisle>("H");
    GORack rack(rackRecord());
    rack.setHotAisle(&hot);
    // With a null host there is nobody to notify. The rack still lets go of its group and the link
    // kind is still recorded.
    qardata::RackDataSet edited(nullptr);
    qardata::RackDataSet previous(nullptr);
    rack.getData(&edited);
    edited.getGroupAttachmentDataSet()->hotAisleGroup.setGroup(nullptr);
    qardata::DataChangeRecord changes;
    rack.setData(&edited, &previous, changes);
    EXPECT_EQ(rack.getHotAisle(), nullptr);
    EXPECT_EQ(changes.getChangedLinks(), (std::set<int>{0}));
}

TEST(RecircDevice, AMultipleSelectionKeepsGroupsThatDiffer) {
    datacentre::RecordingNotifier host;
    PRJHotAisle hot = makeGroup<PRJHotAisle>("H");
    host.add(&hot);
    GORack rack(rackRecord());
    rack.setHotAisle(&hot);
    qardata::RackDataSet sheet(&host);
    rack.getData(&sheet);
    sheet.getGroupAttachmentDataSet()->hotAisleGroup.setValuesDiffer();
    GORack other(rackRecord());
    // Fills the same sheet from a second rack that has no hot aisle. Since the field is already
    // marked as differing, it must keep the first rack's group and not be overwritten with null.
    other.getData(&sheet);
    EXPECT_TRUE(sheet.getGroupAttachmentDataSet()->hotAisleGroup.isValid());
    EXPECT_EQ(sheet.getGroupAttachmentDataSet()->hotAisleGroup.getGroup(), &hot);
    rack.clearHotAisle();
}

} // namespace
