/*
 * Tests two data centre parts built from byte records: a cooling unit with its control group
 * rules, and a recirculation device with its ambient and fluid links. Records are filled by byte
 * offset, handed to a part, and the result is read back through the part, its recirculation
 * attribute, its expanded body or a fresh record. The device tests share a fixture that owns the
 * attributes, because the parts are handed plain pointers to them. Where notices matter, a
 * recording host keeps them in the order they were sent.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "datasets/object/LocationDataSet.h"
#include "datasets/object/RecirculationDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJRecircDev.h"
#include "model/project/PRJCRACGroup.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GORecircDev.h"
#include "tests/smartparts/datacentre/DataCentreFixtures.h"

namespace {

using datacentre::geometryOf;

// Offset 56 holds the flow type and 140 the maximum flow, the two values the tests vary. The rest
// is the same for each unit, so differences between units come from those two or from later edits.
CRACUnitRecord unitRecord(std::uint32_t flowType, float maxFlow = 2.0f) {
    CRACUnitRecord record;
    record.setUInt32(56, flowType);
    record.setFloat(140, maxFlow);
    record.setFloat(148, 0.5f);
    record.setFloat(156, 24.0f);
    return record;
}

// The name starts at byte 16 of the record. strncpy adds no terminator when the text fills all 32
// bytes, so names here should stay shorter. The caller owns the result.
PRJAmbientP* newAmbient(const char* name) {
    PRJAmbientP::Record record;
    std::strncpy(reinterpret_cast<char*>(record.data() + 16), name, 32);
    return new PRJAmbientP(record);
}

PRJFluidP* newFluid(const char* name) {
    PRJFluidP::Record record;
    std::strncpy(reinterpret_cast<char*>(record.data() + 16), name, 32);
    return new PRJFluidP(record);
}

TEST(CoolingUnit, TheCapacityCurveIsNotInTheRecord) {
    GOCRACUnit unit(geometryOf("CRAC", 77), unitRecord(0));
    ASSERT_NE(unit.recircAttribute(), nullptr);
    EXPECT_EQ(unit.recircAttribute()->getCurvePointCount(), 0u);
    unit.recircAttribute()->addCurvePoint(20.0f, 1000.0f);
    // Reading a second record changes the flow type to 3 but must keep the curve point added by
    // hand, since the record has no curve to replace it with.
    unit.setFromRecord(unitRecord(3));
    EXPECT_EQ(unit.recircAttribute()->getCurvePointCount(), 1u);
    EXPECT_EQ(unit.recircAttribute()->getFlowType(), 3u);
    // A clone does not go through the record alone, or the point would be lost here.
    std::unique_ptr<PRJTransfObj> copy(unit.clone());
    EXPECT_EQ(static_cast<GOCRACUnit*>(copy.get())->recircAttribute()->getCurvePointCount(), 1u);
    std::map<qarserial, std::pair<double, bool>> memo;
    double power = 0.0;
    EXPECT_FALSE(unit.getPowerValue(power, memo)); // no thermal attribute
}

TEST(CoolingUnit, ControlGroupQueries) {
    PRJCRACGroup a(datacentre::identityNamed("A"), 1);
    PRJCRACGroup b(datacentre::identityNamed("B"), 2);
    // Both units have flow type 5 and differ only in maximum flow, 2 against 3, which is what the
    // consistency check is to notice once they share a group.
    GOCRACUnit remote(unitRecord(5));
    GOCRACUnit other(unitRecord(5, 3.0f));
    ReferenceIdentity group;
    // Having no group is not a link error: the query finds none, yet the link check passes.
    EXPECT_EQ(remote.getControlGroup(group), 0);
    EXPECT_EQ(remote.checkControlGroupLink(), 1);
    remote.setCracGroup(&a);
    other.setCracGroup(&b);
    remote.expand();
    other.expand();
    // Different groups agree whatever their limits.
    EXPECT_EQ(remote.isControlConsistentWith(other), 1);
    // Now both are in group A with limits of 2 and 3, so they no longer agree.
    other.setCracGroup(&a);
    other.expand();
    EXPECT_EQ(remote.isControlConsistentWith(other), 0);
    ASSERT_EQ(remote.getControlGroup(group), 1);
    EXPECT_STREQ(group.name, "A");
    GOCRACUnit fixed(unitRecord(0));
    fixed.setCracGroup(&a);
    fixed.expand();
    // Membership alone is not enough: with flow type 0 the unit reports no control group although
    // A is set.
    EXPECT_EQ(fixed.getControlGroup(group), 0);
    GOCRACUnit bare;
    // A unit built without a record fails the link check, unlike the ungrouped unit with a record
    // above.
    EXPECT_EQ(bare.checkControlGroupLink(), 0);
    // With a cooler group: a set-point unit never fits, a fixed or curve
    // unit only when its set point is not at the supply.
    struct Case {
        std::uint32_t flowType, setPointLocation;
        int fits;
    } cases[] = {{4, 1, 0}, {0, 0, 0}, {3, 0, 0}, {0, 1, 1}, {3, 2, 1}, {5, 0, 1}};
    // Each unit is checked before and after joining, so a failure can only come from the group.
    // Flow type 3 shows the rule: set point location 0 gives 0, while location 2 gives 1.
    for (const Case& c : cases) {
        CRACUnitRecord record = unitRecord(c.flowType);
        record.setUInt32(188, c.setPointLocation);
        GOCRACUnit unit(record);
        EXPECT_EQ(unit.checkControlGroupLink(), 1) << c.flowType;
        unit.setCracGroup(&a);
        EXPECT_EQ(unit.checkControlGroupLink(), c.fits) << c.flowType << " " << c.setPointLocation;
        unit.clearCracGroup();
    }
    // The links are dropped while both groups still exist.
    remote.clearCracGroup();
    other.clearCracGroup();
    fixed.clearCracGroup();
}

// Owns the attributes for the length of a test. Devices are locals of the test bodies, so they are
// destroyed before the attributes they point to.
struct RecircDevFixture : ::testing::Test {
    std::unique_ptr<PRJAmbientP> ambient{newAmbient("Room")};
    std::unique_ptr<PRJFluidP> fluid{newFluid("Water")};
    std::unique_ptr<PRJMaterialP> material{new PRJMaterialP()};

    // Offset 112 selects the thermal kind and 124 carries the heat figure, which counts as power
    // only for kind 1.
    RecircDevRecord record(std::uint32_t thermal, float heat) {
        RecircDevRecord r;
        r.setUInt32(112, thermal);
        r.setFloat(124, heat);
        return r;
    }
};

TEST_F(RecircDevFixture, TheKindRecordFormTakesTheAmbientAndTheFluid) {
    // The typed record is copied to the front of the general one, which must therefore be at least
    // RecircDevRecord::size bytes long.
    KindRecord kind;
    std::memcpy(kind.data(), record(1, 300.0f).data(), RecircDevRecord::size);
    GORecircDev device(geometryOf("Unit", 29), kind, ambient.get(), fluid.get());
    EXPECT_EQ(device.getObjectType(), 29);
    EXPECT_EQ(device.getAmbient(), ambient.get());
    EXPECT_EQ(device.getFluid(), fluid.get());
    EXPECT_EQ(device.isValid(), 1u);
    ASSERT_EQ(device.expand(), 1);
    auto* body = dynamic_cast<PRJRecircDev*>(datacentre::childrenOf(device).front());
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->getName(), "RecircDevPrimitive");
    // The body points at the device's own attribute, not at a copy, so later changes to the
    // attribute reach it.
    EXPECT_EQ(body->getRecircDev(), device.recircAttribute());
}

TEST_F(RecircDevFixture, OnlyAmbientsAndFluidsAttach) {
    GORecircDev device(record(0, 0.0f), nullptr, nullptr);
    EXPECT_FALSE(device.attachAttribute(material.get(), 0));
    EXPECT_FALSE(device.attachAttribute(nullptr, 0));
    EXPECT_EQ(device.getAttribute(2, 0), nullptr);
    EXPECT_FALSE(device.detachAttribute(2, 0));
    // The state passed when attaching, 3, is stored with the link and falls back to 0 on
    // detaching. The ambient answers to kind 9 at index 0 only.
    EXPECT_TRUE(device.attachAttribute(ambient.get(), 3));
    EXPECT_EQ(device.getAttribute(9, 0), ambient.get());
    EXPECT_EQ(device.getAttribute(9, 1), nullptr);
    EXPECT_EQ(device.getAttributeState(9, 0), 3);
    EXPECT_STREQ(device.recircAttribute()->getAmbient().name, "Room");
    EXPECT_TRUE(device.detachAttribute(9, 0));
    EXPECT_EQ(device.getAttributeState(9, 0), 0);
}

TEST_F(RecircDevFixture, TheRecordCarriesTheAttachedIdentitiesOrZeros) {
    GORecircDev device(record(0, 0.0f), nullptr, nullptr);
    RecircDevRecord out;
    // The fill is non-zero so that the zeros checked below must have been written by getRecord.
    std::memset(out.data(), 0x5a, RecircDevRecord::size);
    device.getRecord(out);
    for (std::size_t at = 224; at <= 240; ++at) EXPECT_EQ(out.data()[at], 0) << at;
    for (std::size_t at = 276; at <= 292; ++at) EXPECT_EQ(out.data()[at], 0) << at;
    // The attachment alone: the record shows it, the attribute does not yet.
    device.setAmbient(ambient.get());
    device.getRecord(out);
    EXPECT_STREQ(identitybytes::read(out.data() + 224).name, "Room");
    EXPECT_STREQ(device.recircAttribute()->getAmbient().name, "");
    // Reading the record back with the ambient passed in is what brings the attribute level with
    // the attachment.
    device.setFromRecord(out, ambient.get(), nullptr);
    EXPECT_STREQ(device.recircAttribute()->getAmbient().name, "Room");
}

TEST_F(RecircDevFixture, PowerOnlyForAHeatRate) {
    std::map<qarserial, std::pair<double, bool>> memo;
    for (std::uint32_t thermal : {0u, 2u, 3u, 9u}) {
        GORecircDev device(record(thermal, 300.0f), nullptr, nullptr);
        // Starting from -1 shows that a refused query leaves the output alone, even with a heat
        // figure of 300 in the record.
        double power = -1.0;
        EXPECT_FALSE(device.getPowerValue(power, memo)) << thermal;
        EXPECT_EQ(power, -1.0);
    }
    GORecircDev heater(record(1, 300.0f), nullptr, nullptr);
    double power = 0.0;
    EXPECT_TRUE(heater.getPowerValue(power, memo));
    EXPECT_EQ(power, 300.0);
}

TEST_F(RecircDevFixture, SheetEditsOfTheFluidAndTheAmbientAreReported) {
    datacentre::RecordingNotifier host;
    std::unique_ptr<PRJAmbientP> other(newAmbient("Outside"));
    host.add(ambient.get());
    host.add(fluid.get());
    host.add(other.get());
    GORecircDev device(record(2, 0.0f), ambient.get(), fluid.get());
    qardata::RecirculationDataSet edited(&host);
    qardata::RecirculationDataSet previous(&host);
    device.getData(&edited);
    PRJProperty* shown = nullptr;
    // Clearing the fluid and swapping the ambient in one edit gives exactly two notices, the
    // fluid's detach first. Replacing Room by Outside is heard as an attach alone, with no detach
    // before it.
    edited.fluid.setAttachment(nullptr);
    edited.inflowAmbientConditions.setAttachment(other.get());
    qardata::DataChangeRecord changes;
    device.setData(&edited, &previous, changes);
    EXPECT_EQ(device.getFluid(), nullptr);
    EXPECT_EQ(device.getAmbient(), other.get());
    EXPECT_EQ(host.log, (std::vector<std::string>{"detached 1", "attached Outside"}));
    // The previous sheet must hold the old fluid as a modified value, so that the edit can be told
    // from an untouched field.
    ASSERT_TRUE(previous.fluid.getModifiedAttachment(shown));
    EXPECT_EQ(shown, fluid.get());
    EXPECT_STREQ(device.recircAttribute()->getAmbient().name, "Outside");
}

TEST_F(RecircDevFixture, DeactivatingWithAislesNeedsNoBuiltBody) {
    GORecircDev device(record(0, 0.0f), nullptr, nullptr);
    // No body exists yet, so this call must cope without one. The state is read only after the
    // second call, so the test does not settle whether the first is remembered by the expansion.
    device.deactivateWithAisles();
    ASSERT_EQ(device.expand(), 1);
    device.deactivateWithAisles();
    EXPECT_EQ(device.getRecircPrimitive()->isDeactivated(), 1);
}

TEST_F(RecircDevFixture, ACopyOwnsItsAttributeWithTheSameLinks) {
    GORecircDev device(record(1, 10.0f), ambient.get(), fluid.get());
    GORecircDev copy(device);
    // Copying duplicates the attribute but shares the ambient and fluid, which belong to the
    // fixture. Assignment below must keep the two attributes separate as well.
    EXPECT_NE(copy.recircAttribute(), device.recircAttribute());
    EXPECT_EQ(copy.getAmbient(), ambient.get());
    EXPECT_EQ(copy.recircAttribute()->getAmbientAttribute(), ambient.get());
    copy = device;
    EXPECT_NE(copy.recircAttribute(), device.recircAttribute());
}

TEST_F(RecircDevFixture, ItsSheetOffersNoCoolerGroupAndAPlainSheetGetsItsGroups) {
    datacentre::RecordingNotifier host;
    GORecircDev device(record(0, 0.0f), ambient.get(), nullptr);
    qardata::RecirculationDataSet sheet(&host);
    device.getData(&sheet);
    ASSERT_NE(sheet.getGroupAttachmentDataSet(), nullptr);
    EXPECT_FALSE(sheet.getGroupAttachmentDataSet()->isCoolerGroupValid());
    EXPECT_FALSE(sheet.size.isValid());
    // A plain location sheet starts without a group data set; getData has to supply one.
    qardata::LocationDataSet plain(&host);
    EXPECT_EQ(plain.getGroupAttachmentDataSet(), nullptr);
    device.getData(&plain);
    EXPECT_NE(plain.getGroupAttachmentDataSet(), nullptr);
    EXPECT_FALSE(plain.collapse.isValid());
}

} // namespace
