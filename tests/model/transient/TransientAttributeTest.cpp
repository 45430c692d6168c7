// The transient attribute: records, copies, equality, dump, the function
// list and the time span.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "model/attributes/AttributeRecord.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "tests/model/transient/TransientFixtures.h"

using namespace transienttest;

namespace {

PRJTransientP::Record fullRecord() {
    PRJTransientP::Record r = attributeRecord(1, 1, 0, "Heater");
    // A serial that is not null makes the constructor keep both the serial and the status below; a
    // null one would replace both.
    r.setUInt32(0, 41);
    r.setUInt32(4, 42);
    r.setUInt32(8, 43);
    r.setUInt32(12, 44);
    r.setInt32(PRJTransientP::statusOffset, 2);
    r.setInt32(PRJTransientP::activationOffset, 2);
    // The monitor point is a serial of four words, here 100 to 103, so a lost or swapped word is
    // visible.
    for (std::size_t i = 0; i < 4; ++i) r.setUInt32(PRJTransientP::monitorPointOffset + 4 * i, 100 + i);
    r.setInt32(PRJTransientP::temperatureUnitOffset, 3);
    r.setInt32(PRJTransientP::timeUnitOffset, 4);
    // Hysteresis is a single byte, not a word. The three bytes behind it are not part of what
    // getRecord writes.
    r.data()[PRJTransientP::hysteresisOffset] = 1;
    return r;
}

TEST(TransientRecord, AGivenSerialAndItsStatusAreKept) {
    PRJTransientP a(fullRecord());
    PRJTransientP::Record out;
    // The fill pattern separates bytes that getRecord writes as zero from bytes it does not touch;
    // on a zeroed buffer the two would look the same.
    std::memset(out.data(), 0xEE, PRJTransientP::recordSize);
    a.getRecord(out);
    EXPECT_EQ(out.getUInt32(0), 41u);
    EXPECT_EQ(out.getUInt32(12), 44u);
    EXPECT_EQ(a.getStatus(), 2);
    EXPECT_STREQ(a.getName(), "Heater");
    EXPECT_EQ(a.getOverlap(), 1);
    EXPECT_EQ(a.isPeriodic(), 1);
    EXPECT_EQ(a.getActivation(), 2);
    EXPECT_TRUE(a.getHysteresis());
    EXPECT_EQ(a.getTemperatureUnit(), 3);
    EXPECT_EQ(a.getTimeUnit(), 4);
    EXPECT_EQ(a.getSelectedTF(), -1);
    // With no functions the period is the width of the whole time range: from -999999986991104 to
    // 999999986991104, twice the limit.
    EXPECT_EQ(a.getPeriod(), 1999999973982208.0f);
    // Every word read comes back where it was; 68..84 are zero; 85..119
    // and 153..155 keep the caller's bytes.
    const PRJTransientP::Record in = fullRecord();
    for (std::size_t at : {56u, 60u, 64u, 120u, 124u, 128u, 132u, 136u, 140u, 144u, 148u})
        EXPECT_EQ(out.getUInt32(at), in.getUInt32(at)) << at;
    EXPECT_EQ(out.data()[152], 1);
    // The name field is 33 bytes, 16 to 48, so these seven bytes are the gap up to the word at 56,
    // and they are written as zeros.
    for (std::size_t at = 49; at < 56; ++at) EXPECT_EQ(out.data()[at], 0) << at;
    for (std::size_t at = 68; at <= 84; ++at) EXPECT_EQ(out.data()[at], 0) << at;
    for (std::size_t at = 85; at < 120; ++at) EXPECT_EQ(out.data()[at], 0xEE) << at;
    for (std::size_t at = 153; at < 156; ++at) EXPECT_EQ(out.data()[at], 0xEE) << at;
}

TEST(TransientRecord, ANullSerialGetsANewSerialAndTheAnalysisMask) {
    PRJTransientP::Record r = fullRecord();
    // All four words have to be zero for the serial to count as null. The status of 2 in the
    // record is then dropped in favour of the analysis mask.
    for (std::size_t at = 0; at < 16; at += 4) r.setUInt32(at, 0);
    PRJTransientP a(r);
    qarserial s;
    a.getSerial(s);
    EXPECT_FALSE(s.reversed().isNull());
    EXPECT_EQ(a.getStatus(), static_cast<std::int32_t>(getProductFeatureMasks().analysis));
}

TEST(TransientRecord, ARebuiltAttributeEqualsTheFirstWhateverItsFunctionsAndCurves) {
    // Neither the functions nor the curves travel in the record, so b starts without functions.
    // The two are still equal because equality ignores that content, and it is asked from both
    // sides to show that it is symmetric.
    auto a = attributeWith(1, 0, {constantRecord(0, 1, 2), constantRecord(1, 5, 3)});
    a->addTimePoint(1, 2);
    a->addIncreasingPoint(20, 1);
    PRJTransientP::Record r;
    PRJTransientP b(a->getRecord(r));
    EXPECT_TRUE(a->equals(b));
    EXPECT_TRUE(b.equals(*a));
    EXPECT_EQ(b.getTimeFunctionCount(), 0u);
}

TEST(TransientRecord, EqualityReadsOnlyTheSwitchesTheNameAndTheActivation) {
    PRJTransientP a(fullRecord());
    PRJTransientP same(fullRecord());
    same.addTimePoint(3, 4);
    same.addDecreasingPoint(10, 1);
    // The record is a named variable because addTimeFunction writes the new function's serial back
    // into it.
    PRJTransientSubFunction::Record f = constantRecord(0, 1, 1);
    same.addTimeFunction(f);
    EXPECT_TRUE(a.equals(same));
    // Each row changes one field of fullRecord: overlap and periodic from 1 to 0, the time type
    // from 0 to 1, the activation from 2 to 3. A failure then names the field that the comparison
    // missed, by its offset.
    const struct { std::size_t offset; std::int32_t value; } changes[] = {
        {PRJTransientP::overlapOffset, 0}, {PRJTransientP::periodicOffset, 0},
        {PRJTransientP::timeTypeOffset, 1}, {PRJTransientP::activationOffset, 3}};
    for (const auto& c : changes) {
        PRJTransientP::Record r = fullRecord();
        r.setInt32(c.offset, c.value);
        EXPECT_FALSE(a.equals(PRJTransientP(r))) << c.offset;
    }
    PRJTransientP::Record renamed = fullRecord();
    renamed.setText(16, 33, "Cooler");
    EXPECT_FALSE(a.equals(PRJTransientP(renamed)));
    PRJTransientP::Record units = fullRecord();
    units.setInt32(PRJTransientP::timeUnitOffset, 0);
    units.setUInt32(PRJTransientP::monitorPointOffset, 0);
    EXPECT_TRUE(a.equals(PRJTransientP(units)));
}

TEST(TransientRecord, SetFromRecordDropsFunctionsAndTemperatureCurvesButKeepsTheProfile) {
    auto a = attributeWith(0, 1, {constantRecord(2, 7, 1)});
    a->addTimePoint(1, 2);
    a->addIncreasingPoint(20, 1);
    a->addDecreasingPoint(30, 1);
    // The function spans 2 to 7, so the period is 5. Checking it first gives the later check for
    // the default period something to have changed from.
    ASSERT_EQ(a->getPeriod(), 5.0f);
    PRJTransientP::Record r = attributeRecord(1, 0, 0, "Other");
    r.setInt32(PRJTransientP::statusOffset, 2);
    // Loading replaces the status but not the name, so "Heater" survives a record that says
    // "Other". With the functions gone, the span falls back to 0 and 0 and the period to its
    // default.
    a->setFromRecord(r);
    EXPECT_EQ(a->getTimeFunctionCount(), 0u);
    EXPECT_EQ(a->getPointCount(PRJTransientP::IncreasingCurve), 0u);
    EXPECT_EQ(a->getPointCount(PRJTransientP::DecreasingCurve), 0u);
    EXPECT_EQ(a->getPointCount(PRJTransientP::TimeProfile), 1u);
    EXPECT_STREQ(a->getName(), "Heater");
    EXPECT_EQ(a->getStatus(), 2);
    EXPECT_EQ(a->getStartTime(), 0.0f);
    EXPECT_EQ(a->getEndTime(), 0.0f);
    EXPECT_EQ(a->getPeriod(), PRJTransientP::defaultPeriod);
}

TEST(TransientRecord, ShortOutsideBytesAreRefused) {
    unsigned char bytes[156] = {};
    PRJTransientP::Record r = fullRecord();
    // One byte short of the 156 is enough for a refusal, and the old serial word shows that
    // nothing was partly copied.
    EXPECT_FALSE(PRJTransientP::readRecord(r, bytes, 155));
    EXPECT_EQ(r.getUInt32(0), 41u);
    // An unterminated name stays within its field.
    std::memset(bytes + 16, 'n', 40);
    ASSERT_TRUE(PRJTransientP::readRecord(r, bytes, 156));
    PRJTransientP a(r);
    EXPECT_EQ(std::strlen(a.getName()), 32u);
}

TEST(TransientRecord, TheEnvelopeZeroesWhatTheRecordLeaves) {
    PRJTransientP a(fullRecord());
    AttributeRecord envelope;
    // Bytes 85 to 119 are the ones getRecord leaves to the caller, so without clearing by the
    // envelope they would still hold 0xAA. Byte 164 is 8 + 156, the first one behind the record,
    // and must keep it.
    std::memset(envelope.data(), 0xAA, AttributeRecord::size);
    a.getAttributeRecord(envelope);
    EXPECT_EQ(envelope.getTypeCode(), 7u);
    EXPECT_EQ(envelope.getStatusWord(), 2u);
    for (std::size_t at = 8 + 85; at < 8 + 120; ++at) EXPECT_EQ(envelope.data()[at], 0) << at;
    EXPECT_EQ(envelope.getUInt32(8 + 124), 2u);
    EXPECT_EQ(envelope.data()[164], 0xAA);
}

TEST(TransientFunctions, AddingReportsTheSerialAndRefusesUnknownKinds) {
    auto a = attributeWith(0, 0, {});
    PRJTransientSubFunction::Record f = constantRecord(0, 1, 1);
    EXPECT_TRUE(a->addTimeFunction(f));
    qarserial s;
    a->getTimeFunctions().front()->getSerial(s);
    PRJTransientSubFunction::Record out;
    a->getTimeFunctions().front()->getRecord(out);
    // The first 16 bytes are the serial, so this shows that the caller's record was updated to
    // match the function now held.
    EXPECT_EQ(std::memcmp(f.data(), out.data(), 16), 0);
    EXPECT_TRUE(a->hasTimeFunction(f));

    PRJTransientSubFunction::Record bad = constantRecord(0, 1, 1);
    // Kinds run from 0 to 6, so 7 is the first value refused. A refusal must leave no trace: the
    // record gets no serial and the list does not grow.
    bad.setUInt32(PRJTransientSubFunction::typeOffset, 7);
    const PRJTransientSubFunction::Record before = bad;
    EXPECT_FALSE(a->addTimeFunction(bad));
    EXPECT_TRUE(bad == before);
    EXPECT_EQ(a->getTimeFunctionCount(), 1u);
    EXPECT_FALSE(a->hasTimeFunction(bad));
}

TEST(TransientFunctions, RemovingTakesEveryFunctionWithTheSerial) {
    auto a = attributeWith(0, 0, {});
    PRJTransientSubFunction::Record f = constantRecord(0, 1, 1);
    a->addTimeFunction(f);  // f now carries the new serial
    // Copied after the add, the twin already carries the serial, and adding it keeps that serial.
    // The attribute then holds two functions that share one.
    PRJTransientSubFunction::Record twin = f;
    twin.setFloat(PRJTransientSubFunction::tEndOffset, 9);
    a->addTimeFunction(twin);
    PRJTransientSubFunction::Record other = constantRecord(3, 4, 1);
    a->addTimeFunction(other);
    ASSERT_EQ(a->getTimeFunctionCount(), 3u);
    qarserial s;
    a->getTimeFunctions().front()->getSerial(s);
    // Both twins go at once, leaving the function from 3 to 4. The span is worked out again, which
    // moves the start from 0 to 3, and a second removal finds nothing.
    EXPECT_TRUE(a->removeTimeFunction(s));
    EXPECT_EQ(a->getTimeFunctionCount(), 1u);
    EXPECT_EQ(a->getStartTime(), 3.0f);
    EXPECT_FALSE(a->removeTimeFunction(s));
}

TEST(TransientFunctions, TheLastRemovalOfAPeriodicAttributeResetsTheSpan) {
    auto a = attributeWith(0, 1, {constantRecord(2, 7, 1)});
    // The period of a periodic attribute is the length of its span, 7 - 2 = 5. Removing the last
    // function must not leave that 5 behind.
    EXPECT_EQ(a->getPeriod(), 5.0f);
    qarserial s;
    a->getTimeFunctions().front()->getSerial(s);
    a->removeTimeFunction(s);
    EXPECT_EQ(a->getStartTime(), 0.0f);
    EXPECT_EQ(a->getEndTime(), 0.0f);
    EXPECT_EQ(a->getPeriod(), PRJTransientP::defaultPeriod);
}

TEST(TransientFunctions, ACopyKeepsTheDerivedSpanAndPeriod) {
    // The span runs from the earliest start to the latest end, so the function from 3 to 4 lies
    // inside and adds nothing: the result is 2 to 7, period 5. Recomputing on the copy must agree
    // with what was copied.
    auto b = attributeWith(0, 1, {constantRecord(2, 7, 1), constantRecord(3, 4, 1)});
    PRJTransientP c(*b);
    EXPECT_EQ(c.getStartTime(), 2.0f);
    EXPECT_EQ(c.getEndTime(), 7.0f);
    EXPECT_EQ(c.getPeriod(), 5.0f);
    EXPECT_TRUE(c.recomputeTimeRange());
    EXPECT_EQ(c.getPeriod(), 5.0f);
}

TEST(TransientFunctions, ARecordIsHandedOutOnlyForAFunctionThatExists) {
    auto a = attributeWith(0, 0, {constantRecord(0, 1, 1), constantRecord(1, 2, 2)});
    PRJTransientSubFunction::Record r;
    EXPECT_TRUE(a->getTimeFunctionRecord(r, 1));
    EXPECT_EQ(r.getFloat(PRJTransientSubFunction::tStartOffset), 1.0f);
    const PRJTransientSubFunction::Record before = r;
    // These are one past the end, a negative index, and 2^30, which times a 4-byte element size
    // would wrap to 0 in 32-bit arithmetic. Each must be refused by comparing the index itself,
    // with the caller's record left as it was.
    for (int index : {2, -1, 1 << 30}) {
        EXPECT_FALSE(a->getTimeFunctionRecord(r, index));
        EXPECT_TRUE(r == before);
    }
    EXPECT_EQ(a->getTimeFunction(2), nullptr);
}

TEST(TransientCopies, ACopyHoldsDuplicatesWithNewSerials) {
    PRJTransientP a(fullRecord());
    PRJTransientSubFunction::Record f = constantRecord(0, 1, 1);
    a.addTimeFunction(f);
    a.addTimePoint(1, 2);
    a.addIncreasingPoint(20, 1);
    std::unique_ptr<PRJTransientP> copy(a.clone());
    EXPECT_EQ(copy->getTimeFunctionCount(), 1u);
    // Functions are looked up by serial, and f carries the one given in a. The duplicate in the
    // copy has another, so the copy does not know f, although the attribute itself keeps its
    // serial.
    EXPECT_FALSE(copy->hasTimeFunction(f));
    EXPECT_TRUE(a.hasTimeFunction(f));
    EXPECT_EQ(copy->getPointCount(0), 1u);
    EXPECT_EQ(copy->getPointCount(1), 1u);
    EXPECT_EQ(copy->getSelectedTF(), -1);
    EXPECT_TRUE(copy->equals(a));
    qarserial sa, sc;
    EXPECT_EQ(a.getSerial(sa), copy->getSerial(sc));  // the copy keeps the serial
    EXPECT_EQ(copy->getMonitorPoint(), a.getMonitorPoint());
}

TEST(TransientCopies, AssignmentKeepsIdentityAndSurvivesSelfAssignment) {
    PRJTransientP a(fullRecord());
    PRJTransientSubFunction::Record f = constantRecord(0, 1, 1);
    a.addTimeFunction(f);
    PRJTransientP b(attributeRecord(0, 0, 1, "Other"));
    // Set to 0 so that it differs from a's status of 2. Assignment brings over the name and the
    // functions but must leave this status alone.
    b.setStatus(0);
    b = a;
    EXPECT_STREQ(b.getName(), "Heater");
    EXPECT_EQ(b.getStatus(), 0);
    EXPECT_EQ(b.getTimeFunctionCount(), 1u);
    EXPECT_FALSE(b.hasTimeFunction(f));
    PRJTransientP& self = b;
    b = self;
    EXPECT_EQ(b.getTimeFunctionCount(), 1u);
    // The source list is the attribute's own. Clearing it before duplicating would leave 0
    // functions, and appending without clearing would leave 2.
    b.copyTimeFunctions(b.getTimeFunctions());
    EXPECT_EQ(b.getTimeFunctionCount(), 1u);
}

TEST(TransientBounds, PeriodicAttributesAreUnbounded) {
    auto a = attributeWith(0, 0, {constantRecord(2, 7, 1)});
    // The start is read from the first element and the end from the third. A range equal to the
    // span of 2 to 7 counts as within, while one unit beyond either end does not.
    const float inside[3] = {2, 0, 7}, early[3] = {1, 0, 7}, late[3] = {2, 0, 8};
    EXPECT_TRUE(a->isTimeRangeWithin(inside));
    EXPECT_FALSE(a->isTimeRangeWithin(early));
    EXPECT_FALSE(a->isTimeRangeWithin(late));
    auto p = attributeWith(0, 1, {constantRecord(2, 7, 1)});
    EXPECT_EQ(p->getLowerTimeBound(), -999999986991104.0f);
    EXPECT_EQ(p->getUpperTimeBound(), 999999986991104.0f);
    // This is the range that the attribute above refused; the periodic one accepts it because its
    // bounds are the positive and negative limit instead of its functions' span.
    EXPECT_TRUE(p->isTimeRangeWithin(late));
}

// A minimal property that can be instantiated, used here for its serial. Two of them are told
// apart by that serial.
class Entity : public PRJProperty {
public:
    PRJProperty* clone() const override { return new Entity(*this); }
};

TEST(TransientMonitorPoint, SetReleaseAndTheTimeOnlyMode) {
    PRJTransientP a(attributeRecord(0, 0, 0));
    Entity point, other;
    a.setMonitorPoint(nullptr);
    a.setActivation(1);
    EXPECT_TRUE(a.getMonitorPoint().isNull());
    a.setMonitorPoint(&point);
    qarserial s;
    point.getSerial(s);
    // The attribute refers to the entity by serial, not by pointer, so the comparison is made with
    // the serial.
    EXPECT_EQ(a.getMonitorPoint(), s);
    // Activation 0 hides the monitor point without erasing it. After the switch to 2, releasing
    // point still succeeds, which it could not if the serial had been lost.
    a.setActivation(0);
    EXPECT_TRUE(a.getMonitorPoint().isNull());
    a.setActivation(2);
    EXPECT_FALSE(a.releaseMonitorPoint(&other));
    EXPECT_FALSE(a.releaseMonitorPoint(nullptr));
    EXPECT_TRUE(a.releaseMonitorPoint(&point));
    EXPECT_TRUE(a.getMonitorPoint().isNull());
    // The record carries it and brings it back.
    a.setMonitorPoint(&point);
    PRJTransientP::Record r;
    // The activation is still 2 at this stage. That matters, since with 0 the monitor point would
    // read as null.
    PRJTransientP b(a.getRecord(r));
    EXPECT_EQ(b.getMonitorPoint(), s);
}

// The endVisit entry makes the nesting visible: the functions must appear between the opening and
// the closing, in list order.
class TransientVisitor : public QARVisitor {
public:
    void visit(PRJTransientP*) override { seen += "open "; }
    void endVisit(PRJTransientP*) override { seen += "close "; }
    void visit(PRJLinearTF*) override { seen += "linear "; }
    void visit(PRJGaussianTF*) override { seen += "gaussian "; }
    std::string seen;
};

TEST(TransientVisit, OpeningFunctionsInOrderClosing) {
    auto a = attributeWith(0, 0, {constantRecord(0, 1, 1), functionRecord(PRJTransientSubFunction::Gaussian, 0, 1)});
    TransientVisitor v;
    a->accept(v);
    EXPECT_EQ(v.seen, "open linear gaussian close ");
}

TEST(TransientDump, IdentitySwitchesCountsAndProfile) {
    PRJTransientP a(fullRecord());
    std::ostringstream empty;
    a.dump(empty);
    qarserial s;
    a.getSerial(s);
    char serial[33];
    // The dump prints the reversed serial, so the expected text has to be built from the same
    // form. The buffer takes 32 characters and a terminator.
    s.reversed().toChars(serial);
    // The functions appear as a count, while the profile lists its points. An empty profile prints
    // "{}", whereas a filled one has a space after the brace and before each index.
    EXPECT_EQ(empty.str(), std::string("PRJProperty={\"Heater\",") + serial +
                               "}\nfPeriodic=True\nfOverlap=1\nfTFList[0]\nfTransPList[0]={}\n");
    a.addTimePoint(1, 0.5f);
    a.addTimePoint(2.5f, 3);
    PRJTransientSubFunction::Record f = constantRecord(0, 1, 1);
    a.addTimeFunction(f);
    std::ostringstream out;
    a.dump(out);
    EXPECT_NE(out.str().find("fTFList[1]\nfTransPList[2]={ [0]={1 0.5} [1]={2.5 3}}\n"), std::string::npos);
}

}  // namespace
