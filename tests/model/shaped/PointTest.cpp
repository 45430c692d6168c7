/*
 * Exercises monitor points and wire points: how they take values from records, which position and
 * box they report, what may be attached to them, and how they copy and answer visitors, data
 * sheets and grid requests. Several tests start from monitorRecord, which writes an identity and
 * then the typed fields into a raw record; the point built from it is read back through its
 * getters or written out again with fillRecord. PointVisits logs visitor callbacks as words so
 * that their order can be compared.
 */
#include <gtest/gtest.h>

#include "datasets/object/LocationDataSet.h"
#include "tests/support/RecordingKeyPoints.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJEMAttributes.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJMonitorPoint.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/PRJWirePoint.h"
#include "tests/model/shaped/ShapedFixtures.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

namespace {

// The copy stops one byte short of the name field, so a longer name is cut and the last byte stays
// as the new identity set it. The index becomes the first word of the serial.
ReferenceIdentity identityNamed(const char* name, std::uint32_t index)
{
    ReferenceIdentity id;
    id.serial = qarserial(index, 1, 2, 3);
    std::strncpy(id.name, name, ReferenceIdentity::nameSize - 1);
    return id;
}

// The identity block is laid over the start of the record and the typed fields are set after it.
// Pass 0 as the index for a serial whose first word is zero.
PRJMonitorPointRecord monitorRecord(float x, float y, float z, std::uint32_t first, std::uint32_t second,
                                    std::uint32_t flag, std::uint32_t index = 9)
{
    PRJMonitorPointRecord record;
    const ReferenceIdentity id = identityNamed("Probe", index);
    std::memcpy(record.data(), &id, sizeof id);
    record.setFloat(PRJMonitorPointRecord::PositionX, x);
    record.setFloat(PRJMonitorPointRecord::PositionY, y);
    record.setFloat(PRJMonitorPointRecord::PositionZ, z);
    record.setUInt32(PRJMonitorPointRecord::FirstSetting, first);
    record.setUInt32(PRJMonitorPointRecord::SecondSetting, second);
    record.setUInt32(PRJMonitorPointRecord::Flag, flag);
    return record;
}

// The generic point and object visits are logged too, so that an unexpected call to either shows
// up as an extra word.
struct PointVisits : QARVisitor {
    using QARVisitor::visit;
    std::string seen;
    void visit(PRJPoint*) override { seen += "point "; }
    void visit(PRJMonitorPoint*) override { seen += "monitor "; }
    void visit(PRJWirePoint*) override { seen += "wire "; }
    void visit(PRJTransfObj*) override { seen += "object "; }
};

TEST(PointTest, APointIsAZeroBoxAtItsPosition)
{
    PRJMonitorPoint point(ReferenceIdentity(), CGVector(1, 2, 3));
    float position[3];
    point.getPosition(position);
    EXPECT_EQ(position[0], 1.0f);
    EXPECT_EQ(position[1], 2.0f);
    EXPECT_EQ(position[2], 3.0f);
    const QARDoubleBox box = point.getGlobalBox();
    // A point has no extent, so the low and high bounds coincide on each axis: 1 to 1, 2 to 2 and
    // 3 to 3. The box still counts as valid.
    EXPECT_TRUE(nearBox(box, 1, 1, 2, 2, 3, 3));
    EXPECT_EQ(box.valid, 1u);
    PRJMonitorPoint near(ReferenceIdentity(), CGVector(0.1, 0, 0));
    near.getPosition(position);
    // 0.1 has no exact binary form. The double given above has to come back rounded to float,
    // which is 0.1f and not 0.1.
    EXPECT_EQ(position[0], 0.1f);
}

TEST(PointTest, PointsAreVisitedWhateverTheProductRequires)
{
    PointVisits visits;
    PRJWirePoint wire;
    wire.setStatus(0x40); // a feature no product has
    wire.accept(visits);
    PRJMonitorPoint monitor;
    monitor.setStatus(0x40);
    monitor.accept(visits);
    // Neither "object" nor "point" appears: with this status the generic visits are not made, yet
    // each class still gets its own visit.
    EXPECT_EQ(visits.seen, "wire monitor ");
}

TEST(MonitorPointTest, RecordGivesPositionSettingsAndFlag)
{
    // The coordinates are exact in binary, so they can be compared for equality after passing
    // through the record and the point.
    const PRJMonitorPointRecord record = monitorRecord(0.5f, -1.0f, 2.0f, 11, 2, 7);
    PRJMonitorPoint point(record);
    EXPECT_EQ(point.getObjectType(), 13);
    EXPECT_STREQ(point.getName(), "Probe");
    EXPECT_EQ(point.getFirstSetting(), 11u);
    EXPECT_EQ(point.getSecondSetting(), 2u);
    EXPECT_TRUE(point.getFlag());
    float p[3];
    point.getPosition(p);
    EXPECT_EQ(p[0], 0.5f);
    EXPECT_EQ(p[1], -1.0f);
    EXPECT_EQ(p[2], 2.0f);
    EXPECT_TRUE(record.hasFinitePosition());
    PRJMonitorPointRecord back;
    point.fillRecord(back);
    // The flag went in as 7 and comes out as 1. The point keeps only whether it was nonzero, so a
    // record need not come back word for word.
    EXPECT_EQ(back.getUInt32(PRJMonitorPointRecord::Flag), 1u);
    EXPECT_EQ(back.getFloat(PRJMonitorPointRecord::PositionX), 0.5f);
}

TEST(MonitorPointTest, ANullSerialGetsANewOneAndTheProductsAnalysis)
{
    // The last argument puts 0 in the first word of the serial. The point must still end up with a
    // serial that is not null, and its status is the analysis mask, whereas the point made from an
    // identity below starts with status 0.
    PRJMonitorPoint fresh(monitorRecord(0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(fresh.serial().isNull());
    EXPECT_EQ(static_cast<std::uint32_t>(fresh.getStatus()), getProductFeatureMasks().analysis);
    PRJMonitorPoint kept(identityNamed("Kept", 5));
    EXPECT_EQ(kept.getStatus(), 0);
}

TEST(MonitorPointTest, BadRecordsAreRefusedOrHeldWithinBounds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PRJMonitorPointRecord record = monitorRecord(nan, std::numeric_limits<float>::infinity(), 3.0f, 1, 99, 0);
    EXPECT_FALSE(record.hasFinitePosition());
    PRJMonitorPoint point(record);
    float p[3];
    point.getPosition(p);
    // Each coordinate is judged on its own: the not-a-number x and the infinite y become 0, while
    // the finite z of 3 is kept.
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(p[1], 0.0f);
    EXPECT_EQ(p[2], 3.0f);
    EXPECT_FALSE(point.getFlag());
    EXPECT_EQ(point.getSecondSetting(), 99u); // stored; the project checks the range
    PRJMonitorPointRecord truncated;
    const unsigned char bytes[10] = {};
    // Ten bytes are too few for a record, and a null pointer is refused even with the full length
    // of 80.
    EXPECT_FALSE(truncated.assignBytes(bytes, sizeof bytes));
    EXPECT_FALSE(truncated.assignBytes(nullptr, 80));
    // A name field without its terminating zero is read within its bounds.
    unsigned char raw[80];
    std::memset(raw, 'A', sizeof raw);
    ASSERT_TRUE(truncated.assignBytes(raw, sizeof raw));
    PRJMonitorPoint unterminated(truncated);
    // All 80 bytes are 'A', so nothing in the record ends the name. A length of 32 means that the
    // point puts a zero of its own after the characters it took.
    EXPECT_EQ(std::strlen(unterminated.getName()), 32u);
}

TEST(MonitorPointTest, SetFromRecordTouchesOnlyTheSettings)
{
    PRJMonitorPoint point(identityNamed("Probe", 4), CGVector(1, 1, 1));
    // The record carries 9 for every coordinate while the point stands at 1, so a position taken
    // over by mistake would show at once.
    point.setFromRecord(monitorRecord(9, 9, 9, 3, 1, 1));
    EXPECT_EQ(point.getFirstSetting(), 3u);
    EXPECT_TRUE(point.getFlag());
    float p[3];
    point.getPosition(p);
    EXPECT_EQ(p[0], 1.0f);
}

TEST(MonitorPointTest, OnlyAFieldComponentAttaches)
{
    // The braces matter: with parentheses this line would declare a function. Both attributes are
    // declared before the point and so outlive it.
    PRJFieldComponentP field{PRJFieldComponentP::Record()};
    auto heat = make<PRJThermalP>();
    PRJMonitorPoint point;
    EXPECT_TRUE(point.acceptsAttachmentKind(21, 0));
    EXPECT_FALSE(point.acceptsAttachmentKind(5, 0));
    EXPECT_FALSE(point.attachAttribute(heat.get(), 0));
    EXPECT_FALSE(point.attachAttribute(nullptr, 0));
    // Attached with 3, the component is also found when asked for with 6, so the second argument
    // does not select a separate slot. The 3 itself comes back as the attribute's state, and
    // detaching returns that state to 0.
    EXPECT_TRUE(point.attachAttribute(&field, 3));
    EXPECT_EQ(point.getAttribute(21, 6), &field);
    EXPECT_EQ(point.getAttributeState(21, 0), 3);
    EXPECT_EQ(point.getAttribute(5, 0), nullptr);
    EXPECT_FALSE(point.detachAttribute(5, 0));
    EXPECT_TRUE(point.detachAttribute(21, 0));
    EXPECT_EQ(point.getAttributeState(21, 0), 0);
}

// The count is held between 0 and 1. Marking twice leaves 1, so a single markUnused undoes both
// calls, and another one does not take the count below 0.
TEST(MonitorPointTest, StopCriteriaHoldOneUse)
{
    PRJMonitorPoint point;
    point.markUsed();
    point.markUsed();
    EXPECT_EQ(point.getUseCount(), 1);
    point.markUnused();
    EXPECT_EQ(point.getUseCount(), 0);
    point.markUnused();
    EXPECT_EQ(point.getUseCount(), 0);
}

TEST(MonitorPointTest, CloneCopiesSettingsUnderANewSerial)
{
    PRJMonitorPoint point(monitorRecord(1, 2, 3, 4, 2, 1));
    // clone returns a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<PRJTransfObj> copy(point.clone());
    auto* clone = dynamic_cast<PRJMonitorPoint*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->hasSameSerial(point));
    EXPECT_STREQ(clone->getName(), "Probe");
    EXPECT_EQ(clone->getFirstSetting(), 4u);
    EXPECT_TRUE(clone->getFlag());
    EXPECT_TRUE(nearBox(clone->getParentBox(), 1, 1, 2, 2, 3, 3));
    PRJMonitorPoint assigned;
    assigned = point;
    EXPECT_EQ(assigned.getSecondSetting(), 2u);
    std::ostringstream base;
    // The qualified call writes only the base class's text. Being equal to the virtual dump, it
    // shows that a monitor point adds nothing of its own.
    point.PRJTransfObj::dump(base);
    EXPECT_EQ(dumpOf(point), base.str());
}

TEST(MonitorPointTest, ObjectSheetHidesWhatAPointLacks)
{
    PRJMonitorPoint point;
    point.setName("Probe");
    qardata::LocationDataSet sheet(nullptr);
    point.getData(&sheet);
    // A point cannot be sized or collapsed and has no grid to localize, so these entries are
    // switched off while the name is still filled in.
    EXPECT_FALSE(sheet.size.isValid());
    EXPECT_FALSE(sheet.collapse.isValid());
    EXPECT_FALSE(sheet.localizeGrid.isValid());
    EXPECT_EQ(sheet.name.getStoredValue(), "Probe");
    // Another kind of sheet is left wholly alone.
    qardata::AttachmentDataSet other(nullptr);
    point.getData(&other);
    qardata::DataChangeRecord record;
    point.setData(&other, &other, record);
}

TEST(MonitorPointTest, GivesTheGridNothing)
{
    RecordingKeyPoints receiver;
    PRJMonitorPoint point;
    point.visitGridConstraint(&receiver, nullptr);
    // The visit is made with a receiver that records whatever it is told, so a count of 0 means
    // that the point sent no report at all.
    EXPECT_EQ(receiver.reports(), 0u);
}

TEST(WirePointTest, NumberAndItsUnsetMark)
{
    PRJWirePoint point;
    EXPECT_EQ(point.getObjectType(), 18);
    EXPECT_EQ(point.getStatus(), 2);
    EXPECT_FALSE(point.canResize());
    // The mark goes through the same setter as a real number, and isNumberSet tells the two apart.
    // A later 12 makes the number count as set again.
    point.setNumber(PRJWirePoint::unsetNumber);
    EXPECT_FALSE(point.isNumberSet());
    point.setNumber(12);
    EXPECT_TRUE(point.isNumberSet());
    std::unique_ptr<PRJTransfObj> copy(point.clone());
    EXPECT_EQ(static_cast<PRJWirePoint*>(copy.get())->getNumber(), 12);
}

} // namespace
