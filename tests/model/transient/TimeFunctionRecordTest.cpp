// The time functions' records, copies, equality, dump and sheet exchange.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "model/attributes/AttributeRecord.h"
#include "model/entity/QARVisitor.h"
#include "properties/DataSet.h"
#include "properties/NumericValue.h"
#include "properties/Units.h"
#include "properties/enums/TransientMaterialGridEnums.h"
#include "tests/model/transient/TransientFixtures.h"

using namespace transienttest;

namespace {

// One record of every kind, with distinct values in every word that the
// kind uses and distinct unit codes.
Record richRecord(std::uint32_t kind) {
    Record r = functionRecord(kind, 1.5f, 9.25f, 0.75f, 0.5f);
    // Offset 16 and length 36 make the name field bytes 16 to 51; the word at 52 behind it is
    // expected to come back as zero.
    r.setText(16, 36, "Pulse");
    r.setInt32(PRJTransientSubFunction::tStartUnitOffset, 2);
    r.setInt32(PRJTransientSubFunction::tEndUnitOffset, 3);
    r.setInt32(PRJTransientSubFunction::zeroTimeUnitOffset, 4);
    // Each float is its offset divided by 8 and the unit code after it is the same number as an
    // integer: 80 gives 10, 88 gives 11, 96 gives 12, 104 gives 13. An accessor that reads a
    // neighbouring word therefore returns a visibly wrong number. Words 96 and 100 double as
    // ZeroTime and its unit, so the loop's 12 is what counts there.
    for (std::size_t at = 80; at < 112; at += 8) {
        r.setFloat(at, 0.125f * static_cast<float>(at));
        r.setInt32(at + 4, static_cast<std::int32_t>(at / 8));
    }
    return r;
}

// The byte comparison is between two written records, not between the input and the output:
// richRecord carries a null serial, which the first make replaces, so the input could never match.
// The second make finds a serial already present and keeps it, which is what lets both the
// equality and the byte comparison hold.
TEST(TimeFunctionRecord, EveryKindComesBackFromItsOwnRecord) {
    for (std::uint32_t kind = 0; kind < PRJTransientSubFunction::kindCount; ++kind) {
        auto f = make(richRecord(kind));
        ASSERT_NE(f, nullptr);
        Record out;
        f->getRecord(out);
        EXPECT_EQ(out.getUInt32(PRJTransientSubFunction::typeOffset), kind);
        EXPECT_EQ(out.getUInt32(52), 0u);
        auto back = make(out);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(sameTimeFunction(*f, *back)) << kind;  // same serial, same values
        Record again;
        back->getRecord(again);
        EXPECT_TRUE(again == out) << kind;
        EXPECT_STREQ(back->getName(), "Pulse");
    }
}

TEST(TimeFunctionRecord, CoefficientsTravelInTheirOwnWords) {
    // (kind, offset of a coefficient word) -> the kind's accessor reads it.
    auto lin = make(richRecord(PRJTransientSubFunction::Linear));
    // The expected numbers follow from richRecord: the word at 80 holds 0.125 * 80 = 10 and the
    // word at 88 holds 11. The casts rely on make having built the class that belongs to the type
    // word.
    EXPECT_EQ(static_cast<PRJLinearTF&>(*lin).getCoeff(), 10.0f);
    auto pow = make(richRecord(PRJTransientSubFunction::PowerLaw));
    EXPECT_EQ(static_cast<PRJPowerTF&>(*pow).getPower(), 11.0f);
    auto sin = make(richRecord(PRJTransientSubFunction::Sinusoidal));
    EXPECT_EQ(static_cast<PRJSinusoidalTF&>(*sin).getPeriod(), 11.0f);
    // Coefficients are indexed from 0, so index 1 is the period at 88, whose unit code sits at 92
    // and was set to 88 / 8 = 11.
    EXPECT_EQ(static_cast<PRJSinusoidalTF&>(*sin).coefficientUnit(1), 11);
    auto gauss = make(richRecord(PRJTransientSubFunction::Gaussian));
    // The letters run against the word order here: the C coefficient is the centre at 88 and the B
    // coefficient is the width at 96.
    EXPECT_EQ(static_cast<PRJGaussianTF&>(*gauss).getCCoeffValue(), 11.0f);
    EXPECT_EQ(static_cast<PRJGaussianTF&>(*gauss).getBCoeffValue(), 12.0f);
    auto dexp = make(richRecord(PRJTransientSubFunction::DoubleExponential));
    // This kind skips the word at 96: riseTime comes from 88 and fallTime from 104, hence 11 and
    // 13 with no 12.
    EXPECT_EQ(static_cast<PRJDoubleExponentialTF&>(*dexp).getRiseTime(), 11.0f);
    EXPECT_EQ(static_cast<PRJDoubleExponentialTF&>(*dexp).getFallTime(), 13.0f);
}

TEST(TimeFunctionRecord, KindsThatReuseBaseWordsOverwriteTheBaseFields) {
    // A Gaussian read back has ZeroTime equal to its width; a pulse train
    // has BaseLine equal to its amplitude and ZeroTime equal to highTime.
    Record g = functionRecord(PRJTransientSubFunction::Gaussian, 0, 1, 0, 0, {{80, 5}, {88, 10}, {96, 2}});
    // Word 100 is the unit of the width, and it comes back below as ZeroTime's unit, just as the
    // width at 96 comes back as ZeroTime.
    g.setInt32(100, 6);
    auto gauss = make(g);
    Record out;
    auto back = make(gauss->getRecord(out));
    EXPECT_EQ(back->getZeroTime(), 2.0f);
    EXPECT_EQ(back->getZeroTimeUnit(), 6);

    // The 0.5 and 0.25 passed for BaseLine and ZeroTime lose to the pair list, which writes
    // amplitude 4 at 76 and highTime 2 at 96. The base fields show this on the first read, before
    // any round trip.
    auto pulse = make(functionRecord(PRJTransientSubFunction::PulseTrain, 0, 1, 0.5f, 0.25f,
                                     {{76, 4}, {88, 1}, {96, 2}, {104, 1}}));
    EXPECT_EQ(pulse->getBaseLine(), 4.0f);
    EXPECT_EQ(pulse->getZeroTime(), 2.0f);
    auto pulseBack = make(pulse->getRecord(out));
    EXPECT_EQ(pulseBack->getBaseLine(), 4.0f);
}

// The object's class decides which code is written, while the stored type merely follows the last
// record read. A linear function loaded from a Gaussian record reports 4 but writes 0, so its
// record builds a linear function again.
TEST(TimeFunctionRecord, TheKindWritesItsOwnCodeWhateverTheStoredType) {
    PRJLinearTF f(functionRecord(PRJTransientSubFunction::Linear, 0, 1));
    f.setFromRecord(functionRecord(PRJTransientSubFunction::Gaussian, 0, 1));
    EXPECT_EQ(f.getSubFunctionType(), 4u);  // taken unchecked
    Record out;
    EXPECT_EQ(f.getRecord(out).getUInt32(PRJTransientSubFunction::typeOffset), 0u);
}

TEST(TimeFunctionRecord, NullSerialGetsANewOneAndAGivenSerialStays) {
    auto fresh = make(functionRecord(0, 0, 1));
    qarserial s;
    fresh->getSerial(s);
    EXPECT_FALSE(s.reversed().isNull());

    Record r = functionRecord(0, 0, 1);
    // The serial fills the first four words. The first and last get different values, so a round
    // trip that reversed the word order would be noticed.
    r.setUInt32(0, 77);
    r.setUInt32(4, 5);
    r.setUInt32(8, 6);
    r.setUInt32(12, 7);
    auto kept = make(r);
    Record out;
    kept->getRecord(out);
    EXPECT_EQ(out.getUInt32(0), 77u);
    EXPECT_EQ(out.getUInt32(12), 7u);
    // setFromRecord leaves the serial alone.
    kept->setFromRecord(functionRecord(0, 0, 1));
    // The record just loaded had a null serial, so this also shows that loading neither clears the
    // old serial nor issues a new one.
    EXPECT_EQ(kept->getRecord(out).getUInt32(0), 77u);
}

TEST(TimeFunctionRecord, BadRecordsAreRefusedOrBounded) {
    // A type word outside the kinds builds nothing.
    for (std::uint32_t word : {7u, 8u, 0xFFFFFFFFu}) EXPECT_EQ(makeTimeFunction(functionRecord(word, 0, 1)), nullptr);

    // An unterminated name is cut at 32 characters.
    Record r = functionRecord(0, 0, 1);
    // Filling all 36 bytes leaves no terminator inside the field, so the reader has to stop by
    // length. Writing the name back must put a zero at byte 48, straight after the 32 kept
    // characters.
    std::memset(r.data() + 16, 'x', 36);
    auto f = make(r);
    EXPECT_EQ(std::strlen(f->getName()), 32u);
    Record out;
    f->getRecord(out);
    EXPECT_EQ(out.data()[16 + 32], 0);

    // Short outside bytes are refused and leave the record alone.
    unsigned char bytes[112] = {};
    // Byte 56 is the low byte of the type word, so the buffer reads as kind 3 while the target
    // starts as kind 1. The word at 56 then tells whether anything was copied.
    bytes[56] = 3;
    Record target = functionRecord(1, 0, 1);
    // A length of 111 is one byte short of the record. The null pointer on the next line comes
    // with the full length, so it must be refused on its own account.
    EXPECT_FALSE(PRJTransientSubFunction::readRecord(target, bytes, 111));
    EXPECT_FALSE(PRJTransientSubFunction::readRecord(target, nullptr, 112));
    EXPECT_EQ(target.getUInt32(56), 1u);
    EXPECT_TRUE(PRJTransientSubFunction::readRecord(target, bytes, 112));
    EXPECT_EQ(target.getUInt32(56), 3u);
}

TEST(TimeFunctionRecord, TheEnvelopeCarriesCodeStatusAndRecord) {
    auto f = make(richRecord(PRJTransientSubFunction::PulseTrain));
    f->setStatus(2);
    AttributeRecord envelope;
    // The record occupies envelope bytes 8 to 119, behind the type code and the status. This
    // marker at 200 lies beyond it and has to survive.
    envelope.setUInt32(200, 0xABCDEF01u);
    f->getAttributeRecord(envelope);
    EXPECT_EQ(envelope.getTypeCode(), 12u);
    EXPECT_EQ(envelope.getStatusWord(), 2u);
    Record own;
    f->getRecord(own);
    EXPECT_EQ(std::memcmp(envelope.data() + 8, own.data(), 112), 0);
    EXPECT_EQ(envelope.getUInt32(200), 0xABCDEF01u);  // past the kind's record
}

TEST(TimeFunctionEquality, UnitsDoNotCountSerialsDo) {
    Record a = richRecord(PRJTransientSubFunction::PulseTrain);
    // A fixed serial is needed here: with a null one, make would give each function its own new
    // serial and no pair below could be equal.
    a.setUInt32(0, 9);
    Record b = a;
    b.setInt32(100, 42);  // highTime unit code
    b.setInt32(64, 17);   // TStart unit code
    auto fa = make(a), fb = make(b);
    EXPECT_TRUE(sameTimeFunction(*fa, *fb));

    Record c = a;
    c.setFloat(96, 2.0001f);  // highTime differs beyond the tolerance
    EXPECT_FALSE(sameTimeFunction(*fa, *make(c)));
    Record d = a;
    // In single precision the factor rounds to 1 + 2^-23, and 12 times it rounds to about
    // 12.0000019, two floats above 12. A bitwise comparison would fail here, so this case shows
    // that a tolerance is applied.
    d.setFloat(96, a.getFloat(96) * (1.0f + 1e-7f));  // within it
    EXPECT_TRUE(sameTimeFunction(*fa, *make(d)));

    Record e = a;
    e.setUInt32(0, 10);
    EXPECT_FALSE(sameTimeFunction(*fa, *make(e)));
    EXPECT_TRUE(*fa != *make(e));
    // Different kinds with the same serial and words are not equal.
    Record k = a;
    // A double exponential reads the same words 76, 88 and 104 as a pulse train, so comparing the
    // values alone might not tell the two apart; the kind has to take part in the comparison.
    k.setUInt32(56, PRJTransientSubFunction::DoubleExponential);
    EXPECT_FALSE(sameTimeFunction(*fa, *make(k)));
}

TEST(TimeFunctionEquality, ADuplicateHasANewSerialAndTheSameValues) {
    for (std::uint32_t kind = 0; kind < PRJTransientSubFunction::kindCount; ++kind) {
        auto f = make(richRecord(kind));
        // Both calls return an object that the caller owns, so each goes straight into a
        // unique_ptr. Clone behaves like duplicate in giving a new serial, as the comparison of d
        // with c shows.
        std::unique_ptr<PRJTransientSubFunction> d(f->duplicate());
        std::unique_ptr<PRJTransientSubFunction> c(f->clone());
        // Applied to a dereferenced polymorphic pointer, typeid gives the dynamic type, so a copy
        // sliced down to the base class would fail here.
        EXPECT_EQ(typeid(*d), typeid(*f));
        EXPECT_EQ(typeid(*c), typeid(*f));
        EXPECT_FALSE(sameTimeFunction(*f, *d));
        EXPECT_TRUE(*f != *d);
        EXPECT_TRUE(*d != *c);
        // Equality cannot confirm the copied values, because the new serial already makes the two
        // differ. The value at 3.0, inside the span 1.5 to 9.25, stands in for that check.
        EXPECT_EQ(d->getValue(3.0f), f->getValue(3.0f));
    }
}

// Each override appends its own word, so the string records both which overload accept chose and
// in what order. A kind that did not override accept would show up as "base".
class KindVisitor : public QARVisitor {
public:
    void visit(PRJTransientSubFunction*) override { seen += "base "; }
    void visit(PRJLinearTF*) override { seen += "linear "; }
    void visit(PRJPowerTF*) override { seen += "power "; }
    void visit(PRJExponentialTF*) override { seen += "exponential "; }
    void visit(PRJSinusoidalTF*) override { seen += "sinusoidal "; }
    void visit(PRJGaussianTF*) override { seen += "gaussian "; }
    void visit(PRJPulseTrainTF*) override { seen += "pulse "; }
    void visit(PRJDoubleExponentialTF*) override { seen += "doubleExponential "; }
    std::string seen;
};

TEST(TimeFunctionVisit, EachKindReachesItsOwnVisit) {
    KindVisitor v;
    ReferenceIdentity id;
    PRJTransientSubFunction(id).accept(v);
    for (std::uint32_t kind = 0; kind < PRJTransientSubFunction::kindCount; ++kind) make(richRecord(kind))->accept(v);
    EXPECT_EQ(v.seen, "base linear power exponential sinusoidal gaussian pulse doubleExponential ");
}

TEST(TimeFunctionDump, BaseLinesThenKindLinesBetweenRules) {
    std::ostringstream out;
    auto f = make(functionRecord(PRJTransientSubFunction::Sinusoidal, 1, 2, 0.5f, 0, {{80, 2}, {88, 4}}));
    f->dump(out);
    const std::string rule = std::string(40, '-') + "\n";
    // Labels are right-aligned in 20 columns behind a 12-space indent: "TStart" gets 14 more
    // spaces in front. A label longer than 20 characters would wrap the unsigned subtraction, so
    // keep labels within that width.
    auto line = [](const std::string& label, const std::string& rest) {
        return std::string(12, ' ') + std::string(20 - label.size(), ' ') + label + rest + "\n";
    };
    const std::string expected = rule + line("TStart", "Value = 1.000000e+00 Unit = 0") +
                                 line("TEnd", "Value = 2.000000e+00 Unit = 0") +
                                 line("ZeroTime", "Value = 0.000000e+00 Unit = 0") +
                                 line("BaseLine", " = 5.000000e-01") + rule +
                                 line("Coeff", "Value = 2.000000e+00 Unit = 0") +
                                 line("Period", "Value = 4.000000e+00 Unit = 0") + rule;
    EXPECT_EQ(out.str(), expected);
}

TEST(TimeFunctionDump, PulseTrainShowsPlainValueLines) {
    std::ostringstream out;
    make(functionRecord(PRJTransientSubFunction::PulseTrain, 0, 1, 0, 0, {{76, 4}, {88, 1}, {96, 2}, {104, 3}}))
        ->dump(out);
    const std::string text = out.str();
    // The 11 is 20 minus the 9 letters of "amplitude", and the 12 on the next check is 20 minus
    // the 8 of "fallTime".
    EXPECT_NE(text.find(std::string(12 + 11, ' ') + "amplitude = 4.000000e+00\n"), std::string::npos);
    EXPECT_NE(text.find(std::string(12 + 12, ' ') + "fallTime = 3.000000e+00\n"), std::string::npos);
    EXPECT_EQ(text.find("riseTimeValue"), std::string::npos);
}

// A sheet holding the time-function section's properties by key.
class SectionSheet : public qardata::DataSet {
public:
    // The default member initialisers below run before this body, so the properties exist by the
    // time their addresses are handed over. A property left out of this list would not be part of
    // the sheet.
    SectionSheet() {
        insertProperty(&type);
        insertProperty(&baselineValue);
        insertProperty(&baselineTime);
        insertProperty(&unit);
        insertProperty(&coefficient);
        insertProperty(&powerIndex);
        insertProperty(&amplitude);
        insertProperty(&decay);
        insertProperty(&rise);
    }
    void fillPropertySheet(qardata::PropertySheet*) override {}
    DataSet* createNew() override { return new SectionSheet; }

    qardata::TransientSubFuncTypeEnum type{"subFunctionType", 2187};
    qardata::NumericValue<double> baselineValue{"baselineValue", 4, 2188, 0.0, nullptr};
    qardata::NumericValue<double> baselineTime{"baselineTime", 4, 2189, 0.0, nullptr};
    qardata::ReciprocalOfTimeUnit unit{0};
    qardata::NumericValue<double> coefficient{"coefficient", 4, 2190, 0.0, nullptr};
    qardata::NumericValue<double> powerIndex{"powerIndex", 4, 2191, 0.0, nullptr};
    qardata::NumericValue<double> amplitude{"amplitude", 4, 2199, 0.0, nullptr};
    qardata::NumericValue<double> decay{"decay", 4, 2203, 0.0, nullptr};
    qardata::NumericValue<double> rise{"rise", 4, 2204, 0.0, nullptr};
};

TEST(TimeFunctionSheet, FillInitialisesTheKindsPropertiesAndTheBase) {
    Record r = functionRecord(PRJTransientSubFunction::PowerLaw, 0, 1, 0.5f, 0.25f, {{80, 3}, {88, 2}});
    r.setInt32(84, 2);
    auto f = make(r);
    SectionSheet sheet;
    // The unit property is built with id 0 and needs its id before the fill, so that the
    // coefficient's unit code, 2 from word 84, has a place to go.
    sheet.unit.setId(2209);
    f->fillDataSet(sheet);
    EXPECT_EQ(sheet.coefficient.getStoredValue(), 3.0);
    EXPECT_EQ(sheet.powerIndex.getStoredValue(), 2.0);
    EXPECT_EQ(sheet.unit.getStoredValue(), 2u);
    EXPECT_EQ(sheet.type.getStoredValue(), 1u);
    EXPECT_EQ(sheet.baselineValue.getStoredValue(), 0.5);
    EXPECT_EQ(sheet.baselineTime.getStoredValue(), 0.25);
    EXPECT_EQ(sheet.coefficient.getState(), qardata::StateSet);
    // A property already set keeps its value.
    auto other = make(functionRecord(PRJTransientSubFunction::PowerLaw, 0, 1, 9, 9, {{80, 9}}));
    // The second fill offers 9 for the coefficient, but the sheet already holds 3 from the first.
    // Filling initialises properties and does not overwrite them.
    other->fillDataSet(sheet);
    EXPECT_EQ(sheet.coefficient.getStoredValue(), 3.0);
}

TEST(TimeFunctionSheet, ApplyTakesEditsAndKeepsThePreviousValuesInTheOldSheet) {
    auto f = make(functionRecord(PRJTransientSubFunction::DoubleExponential, 0, 10, 0, 0,
                                 {{76, 1}, {88, 2}, {104, 3}}));
    SectionSheet edited, old;
    edited.decay.setValue(5.0);  // fallTime
    edited.baselineValue.setValue(0.1);  // narrowed to the float nearest 0.1
    // Only edited properties are taken over, and for those the value held before goes into the old
    // sheet. Here fallTime goes from 3 to 5 and BaseLine from 1 to 0.1, while riseTime is left out
    // of both sheets.
    f->applyDataSet(edited, old);
    auto& d = static_cast<PRJDoubleExponentialTF&>(*f);
    EXPECT_EQ(d.getFallTime(), 5.0f);
    EXPECT_EQ(d.getRiseTime(), 2.0f);  // "rise" was not edited
    EXPECT_EQ(d.getBaseLine(), 0.1f);
    double previous = 0;
    EXPECT_TRUE(old.decay.getModifiedValue(previous));
    EXPECT_EQ(previous, 3.0);
    EXPECT_TRUE(old.baselineValue.getModifiedValue(previous));
    EXPECT_EQ(previous, 1.0);  // the amplitude's word is BaseLine's
    EXPECT_FALSE(old.rise.isModified());
    EXPECT_LE(std::fabs(f->getValue(5.0f)), 999999986991104.0f);
}

TEST(TimeFunctionSheet, StoreWritesEditsAndAMissingKeyIsPassedOver) {
    auto f = make(functionRecord(PRJTransientSubFunction::Linear, 0, 1, 0.5f, 0.25f, {{80, 7}}));
    SectionSheet sheet;
    f->storeInDataSet(sheet);
    double v = 0;
    // Unlike a fill, storing leaves the properties marked as modified, and that is what
    // getModifiedValue reports through its result.
    EXPECT_TRUE(sheet.coefficient.getModifiedValue(v));
    EXPECT_EQ(v, 7.0);
    EXPECT_TRUE(sheet.baselineTime.getModifiedValue(v));
    EXPECT_EQ(v, 0.25);
    // A sheet without the Gaussian's keys: nothing to do, nothing broken.
    auto g = make(functionRecord(PRJTransientSubFunction::Gaussian, 0, 1, 0, 0, {{80, 1}, {96, 1}}));
    SectionSheet plain;
    // The base class still contributes its part when the kind's own keys are absent, so the type
    // arrives as 4.
    g->fillDataSet(plain);
    EXPECT_EQ(plain.type.getStoredValue(), 4u);
}

}  // namespace
