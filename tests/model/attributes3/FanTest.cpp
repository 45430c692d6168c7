/*
 * Tests PRJFanP without any sheet: building it from record bytes, editing its curve, computing
 * derated values and writing it back to a record or a dump. The curve is a list sorted by flow
 * whose first pressure and last flow serve as the fan's ends, and most curve tests check both the
 * list and those ends. The derating tests depend on environment variables, so their fixture resets
 * the kept answers around each test. Transients are owned by the tests, while fans merely count
 * their use.
 */
#include "model/attributes/PRJFanP.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "model/attributes/DeviceRecordFields.h"
#include "model/attributes/PRJTransientP.h"
#include "tests/config/ConfigEnvironment.h"
#include "tests/model/attributes3/DeviceTestSupport.h"

namespace {

using Record = PRJFanP::Record;
using Pairs = std::vector<std::pair<float, float>>;

// The pressure argument comes before the flow. The specified pair has units 3 and 4 and the
// curve's pair has 7 and 8, so a record written back shows which units won.
Record fanRecord(std::uint32_t flowType, float axisPressure, float axisFlowRate) {
    Record r;
    r.setText(16, 33, "intake");
    r.setUInt32(60, 0);
    r.setDouble(64, 0.02);
    r.setDouble(72, 0.08);
    r.setUInt32(92, flowType);
    r.setFloat(96, 0.3f);
    r.setUInt32(100, 3);
    r.setFloat(104, 20.0f);
    r.setUInt32(108, 4);
    r.setFloat(128, 8.0f);
    r.setUInt32(132, 1);
    r.setFloat(144, 0.6f);
    r.setFloat(148, 0.8f);
    r.setFloat(152, 0.0f);
    r.setFloat(156, 0.7f);
    r.setFloat(160, 45.0f);
    r.setFloat(192, axisFlowRate);
    r.setUInt32(196, 7);
    r.setFloat(200, axisPressure);
    r.setUInt32(204, 8);
    r.setUInt32(208, 1);
    r.setFloat(316, 1.0f);
    r.setFloat(320, 60.0f);
    return r;
}

// The 77 in the first serial word lets a test find this transient's identity in a fan's record.
// The caller owns the result and must keep it longer than the fans that use it.
std::unique_ptr<PRJTransientP> transient(const char* name) {
    PRJTransientP::Record r;
    r.setUInt32(0, 77);
    r.setText(16, 33, name);
    return std::make_unique<PRJTransientP>(r);
}

TEST(Fan, RecordBuildsTheTwoPointCurveAndCouplesTheUnitsByFlowType) {
    PRJFanP fixed(fanRecord(0, 40.0f, 0.5f));
    // Even a type 0 fan builds its curve from the ends at 200 and 192, here 40 and 0.5, and not
    // from the specified 20 and 0.3.
    EXPECT_EQ(pairsOf(fixed.getFanCurve()), (Pairs{{0.0f, 40.0f}, {0.5f, 0.0f}}));
    Record out;
    fixed.getRecord(out);
    // The specified units win for a fixed or linear fan...
    EXPECT_EQ(out.getUInt32(196), 3u);
    EXPECT_EQ(out.getUInt32(204), 4u);
    EXPECT_EQ(out.getUInt32(100), 3u);

    // ...and the curve's units for a fan curve.
    PRJFanP curve(fanRecord(2, 40.0f, 0.5f));
    curve.getRecord(out);
    EXPECT_EQ(out.getUInt32(100), 7u);
    EXPECT_EQ(out.getUInt32(108), 8u);
    EXPECT_EQ(out.getUInt32(196), 7u);
}

TEST(Fan, AZeroOrNegativeOpenFlowGivesTheCurveTheRecordDescribes) {
    // The pressure end (0, 40) goes in first and the open-flow end second. At equal flow the later
    // point is put in front, giving (0, 0), (0, 40). A flow of -1 sorts to the front anyway.
    EXPECT_EQ(pairsOf(PRJFanP(fanRecord(0, 40.0f, 0.0f)).getFanCurve()), (Pairs{{0.0f, 0.0f}, {0.0f, 40.0f}}));
    EXPECT_EQ(pairsOf(PRJFanP(fanRecord(0, 40.0f, -1.0f)).getFanCurve()), (Pairs{{-1.0f, 0.0f}, {0.0f, 40.0f}}));
}

TEST(Fan, ARecordWithNoFiniteEndsBuildsNoPointFromThem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each end has one bad coordinate, (0, NaN) and (infinity, 0), so neither becomes a point. The
    // raw values still come back in the written record.
    PRJFanP fan(fanRecord(2, nan, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(fan.getCurvePointCount(), 0u);
    Record out;
    fan.getRecord(out);
    EXPECT_TRUE(std::isnan(out.getFloat(200)));
    EXPECT_TRUE(std::isinf(out.getFloat(192)));
}

TEST(Fan, SetFromRecordMovesTheEndsOfAFanCurveOnly) {
    PRJFanP fan(fanRecord(0, 40.0f, 0.5f));
    fan.addCurvePoint(0.2f, 30.0f);
    // A type 2 record shifts the outer points, (0, 40) to (0, 50) and (0.5, 0) to (0.6, 0), and
    // leaves the one between them. The type 1 record below leaves the curve untouched.
    fan.setFromRecord(fanRecord(2, 50.0f, 0.6f));
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 50.0f}, {0.2f, 30.0f}, {0.6f, 0.0f}}));
    fan.setFromRecord(fanRecord(1, 10.0f, 0.9f));
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 50.0f}, {0.2f, 30.0f}, {0.6f, 0.0f}}));
    // A cleared curve is built from the record's ends again.
    fan.clearCurve();
    fan.setFromRecord(fanRecord(2, 10.0f, 0.9f));
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 10.0f}, {0.9f, 0.0f}}));
}

TEST(Fan, SetFromRecordKeepsIdentityAndDropsOrReplacesTheTransient) {
    auto t = transient("ramp");
    PRJFanP fan(fanRecord(0, 40.0f, 0.5f), t.get());
    qarserial before;
    fan.getSerial(before);
    EXPECT_EQ(fan.getTransient(), t.get());
    // The count covers fans, not the test's own pointer. When it falls to 0 the transient stays
    // alive and can be attached again, as happens further down.
    EXPECT_EQ(t->getUseCount(), 1);
    Record other = fanRecord(0, 40.0f, 0.5f);
    other.setText(16, 33, "other");
    other.setUInt32(0, 999);
    // Without a second argument the transient is dropped. The name "other" and serial 999 in the
    // record are ignored, since the fan keeps its own identity.
    fan.setFromRecord(other);
    EXPECT_STREQ(fan.getName(), "intake");
    EXPECT_TRUE(fan.hasSerial(before));
    EXPECT_EQ(fan.getTransient(), nullptr);
    EXPECT_EQ(t->getUseCount(), 0);
    fan.setFromRecord(other, t.get());
    EXPECT_EQ(fan.getTransient(), t.get());
    fan.setFromRecord(other, nullptr);
    EXPECT_EQ(fan.getTransient(), nullptr);
}

TEST(Fan, AddingAPointReplacesThePointsOfTheSameFlowAndMovesTheEnds) {
    PRJFanP fan(fanRecord(2, 40.0f, 0.5f));
    fan.addCurvePoint(0.2f, 30.0f);
    fan.addCurvePoint(0.2f, 25.0f);
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 40.0f}, {0.2f, 25.0f}, {0.5f, 0.0f}}));
    // The ends are taken by position and not by value: (0.8, -5) is now last, so the flow is 0.8
    // although its pressure is not zero. Likewise (-0.1, 60) becomes first and sets the pressure.
    fan.addCurvePoint(0.8f, -5.0f);
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 0.8f);
    fan.addCurvePoint(-0.1f, 60.0f);
    EXPECT_FLOAT_EQ(fan.getPressure(), 60.0f);
}

TEST(Fan, TwoFlowsAreOneOnlyWithinTheSinglePrecisionTolerance) {
    struct Row {
        float flow;
        bool joined;
    };
    // Below about 0.0156 neighbouring floats lie closer than 1e-9; above,
    // only equal floats are one flow.
    const Row rows[] = {{0.01f, true}, {0.015625f, false}, {0.5f, false}};
    // The step between floats just below 0.015625 is 2^-30, about 9.3e-10, and from there on
    // 2^-29, about 1.9e-9. The two ends plus one joined point make 3, plus two separate points 4.
    for (const Row& row : rows) {
        PRJFanP fan(fanRecord(2, 40.0f, 1.0f));
        fan.addCurvePoint(row.flow, 10.0f);
        fan.addCurvePoint(std::nextafter(row.flow, 1.0f), 20.0f);
        EXPECT_EQ(fan.getCurvePointCount(), row.joined ? 3u : 4u) << row.flow;
    }
}

TEST(Fan, PointsThatAreNoFiniteNumbersAreRefused) {
    PRJFanP fan(fanRecord(2, 40.0f, 0.5f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(fan.addCurvePoint(nan, 1.0f));
    EXPECT_FALSE(fan.addCurvePoint(0.3f, std::numeric_limits<float>::infinity()));
    // The result counts the points taken. A refused point does not stop the ones after it.
    EXPECT_EQ(fan.addCurvePoints({{nan, 1.0f}, {0.3f, 20.0f}}), 1u);
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 40.0f}, {0.3f, 20.0f}, {0.5f, 0.0f}}));
}

TEST(Fan, AddCurvePointsAddsWithoutClearingAndAnEmptyListKeepsTheEnds) {
    PRJFanP fan(fanRecord(2, 40.0f, 0.5f));
    // The second point at 0.3 replaces the first, so 22 remains. The old end at 0.5 stays as an
    // inner point once 0.9 is last.
    fan.addCurvePoints({{0.3f, 20.0f}, {0.3f, 22.0f}, {0.9f, 0.0f}});
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 40.0f}, {0.3f, 22.0f}, {0.5f, 0.0f}, {0.9f, 0.0f}}));
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 0.9f);
    fan.clearCurve();
    EXPECT_EQ(fan.addCurvePoints({}), 0u);
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 0.9f);
    EXPECT_FLOAT_EQ(fan.getPressure(), 40.0f);
}

TEST(Fan, RemovalsOutOfRangeChangeNothingAndAnEmptiedCurveKeepsItsEnds) {
    PRJFanP fan(fanRecord(2, 40.0f, 0.5f));
    fan.addCurvePoint(0.2f, 30.0f);
    fan.removeCurvePointAt(5);
    EXPECT_EQ(fan.getCurvePointCount(), 3u);
    // Index 2 is the end (0.5, 0), so the flow falls back to that of the new last point, 0.2.
    fan.removeCurvePointAt(2);
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 0.2f);
    fan.removeCurvePoints(0.2f);
    fan.removeCurvePoints(0.0f);
    // The ends keep the values of the last point removed, (0, 40), because an empty curve has
    // nothing to take them from.
    EXPECT_EQ(fan.getCurvePointCount(), 0u);
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 0.0f);
    EXPECT_FLOAT_EQ(fan.getPressure(), 40.0f);
    // A single point is both first and last, so it sets pressure and flow together.
    fan.addCurvePoint(0.4f, 10.0f);
    fan.clearCurve();
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 0.4f);
    EXPECT_FLOAT_EQ(fan.getPressure(), 10.0f);
}

TEST(Fan, ReadsOfMissingPointsGiveZero) {
    PRJFanP fan(fanRecord(2, 40.0f, 0.5f));
    // Starts at 9 so that the zeros below must have been written by the call.
    std::pair<float, float> p{9.0f, 9.0f};
    fan.getCurvePoint(p, 2);
    EXPECT_EQ(p, std::make_pair(0.0f, 0.0f));
    // A flow between two points is not interpolated; a point has to exist at that flow.
    fan.findCurvePoint(p, 0.25f);
    EXPECT_EQ(p, std::make_pair(0.0f, 0.0f));
    fan.findCurvePoint(p, 0.5f);
    EXPECT_EQ(p, std::make_pair(0.5f, 0.0f));
    Pairs all;
    fan.getCurvePoints(all);
    EXPECT_EQ(all, (Pairs{{0.0f, 40.0f}, {0.5f, 0.0f}}));
}

TEST(Fan, ScaledValuesFollowTheDeratingFactor) {
    Record r = fanRecord(0, 80.0f, 0.5f);
    r.setFloat(316, 0.5f);
    r.setFloat(104, 40.0f);
    r.setFloat(120, 100.0f);
    // Pressure scales with the square of the factor and flow and swirl speed with the factor
    // itself: 40 * 0.25 = 10, 0.3 * 0.5 = 0.15, 100 * 0.5 = 50. Type 2 scales the curve's ends
    // instead: 80 * 0.25 = 20 and 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(PRJFanP(r).getScaledPressure(), 10.0f);
    EXPECT_FLOAT_EQ(PRJFanP(r).getScaledFlowRate(), 0.15f);
    EXPECT_FLOAT_EQ(PRJFanP(r).getScaledSwirlSpeed(), 50.0f);
    r.setUInt32(92, 2);
    EXPECT_FLOAT_EQ(PRJFanP(r).getScaledPressure(), 20.0f);
    EXPECT_FLOAT_EQ(PRJFanP(r).getScaledFlowRate(), 0.25f);
}

class FanEnvironment : public ::testing::Test {
protected:
    void SetUp() override { testing::resetFanAttributeAnswers(); }
    void TearDown() override { testing::resetFanAttributeAnswers(); }

    static PRJFanP derated(float factor) {
        Record r = fanRecord(0, 40.0f, 0.5f);
        r.setFloat(316, factor);
        return PRJFanP(r);
    }
};

// The power is 8 * 0.5^exponent, so 2.5 gives about 1.414. Outer spaces and one plus sign are
// accepted, but trailing letters spoil the whole text: "3abc" counts as 0, not 3. 1e400 is beyond
// a double and 1e39 beyond a float, and both count as 0 too.
TEST_F(FanEnvironment, DeratedPowerTakesItsExponentFromTheWholeTextOrCountsItZero) {
    struct Row {
        const char* text;
        float power;
    };
    // Factor 0.5 and 8 W: exponent 3 gives 1, exponent 2 gives 2, and a
    // text that is no number counts as exponent 0 (the rated power).
    const Row rows[] = {
        {nullptr, 1.0f}, {"2", 2.0f},  {" 2 ", 2.0f},  {"+2", 2.0f},  {"2.5", 1.4142135f},
        {"abc", 8.0f},   {"3abc", 8.0f}, {"", 8.0f},   {"1e400", 8.0f}, {"nan", 8.0f},
        {"inf", 8.0f},   {"2,5", 8.0f}, {"1e39", 8.0f}, {"+-2", 8.0f},
    };
    for (const Row& row : rows) {
        // There is no reset between rows, so the result has to follow the variable as it changes.
        ScopedEnvironment env("QAR_FAN_POWER_EXP", row.text);
        EXPECT_FLOAT_EQ(derated(0.5f).getDeratedPower(), row.power) << (row.text ? row.text : "(unset)");
    }
}

TEST_F(FanEnvironment, DeratedNoiseTakesItsCoefficientTheSameWay) {
    struct Row {
        const char* text;
        float noise;
    };
    // The noise is 60 + coefficient * log10(factor), and log10(0.1) is -1. Unset therefore means a
    // coefficient of 50, giving 10, and a text that is no number means 0, leaving 60.
    const Row rows[] = {{nullptr, 10.0f}, {"20", 40.0f}, {"abc", 60.0f}, {"nan", 60.0f}};
    for (const Row& row : rows) {
        ScopedEnvironment env("QAR_FAN_NOISE_COEFF", row.text);
        EXPECT_NEAR(derated(0.1f).getDeratedNoise(), row.noise, 1e-4f) << (row.text ? row.text : "(unset)");
    }
}

TEST_F(FanEnvironment, ANumberReadsTheSameUnderAHostLocaleWithADecimalComma) {
    // Copied into a string because a later setlocale call may overwrite the buffer it returns.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.utf8")) GTEST_SKIP() << "no locale with a decimal comma";
    ScopedEnvironment env("QAR_FAN_POWER_EXP", "2.5");
    const float power = derated(0.5f).getDeratedPower();
    // Restored before the check so that the rest of the run does not inherit the comma locale.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_FLOAT_EQ(power, 1.4142135f);
}

TEST_F(FanEnvironment, AValueThatIsNoNumberIsReportedOnceForEachText) {
    RecordingHandler handler;
    {
        ScopedEnvironment env("QAR_FAN_POWER_EXP", "3abc");
        PRJFanP fan = derated(0.5f);
        for (int i = 0; i < 3; ++i) fan.getDeratedPower();
    }
    ASSERT_EQ(handler.texts.size(), 1u);
    EXPECT_NE(handler.texts[0].find("3abc"), std::string::npos);
    EXPECT_NE(handler.texts[0].find("QAR_FAN_POWER_EXP"), std::string::npos);
    // A different bad text is reported again, so the message is tied to the text and not just to
    // the variable.
    ScopedEnvironment env("QAR_FAN_POWER_EXP", "x");
    derated(0.5f).getDeratedPower();
    EXPECT_EQ(handler.texts.size(), 2u);
    ScopedEnvironment fine("QAR_FAN_POWER_EXP", "2");
    derated(0.5f).getDeratedPower();
    EXPECT_EQ(handler.texts.size(), 2u);
}

TEST_F(FanEnvironment, ANonPositiveFactorIsLeftToTheSmartPartsCheck) {
    // The fan's own data check refuses such a factor; the attribute only
    // computes.
    EXPECT_TRUE(std::isinf(derated(0.0f).getDeratedNoise()));
    // The logarithm of a negative factor is NaN, while a factor of 0 gives minus infinity. The
    // power stays finite at 0, since 8 * 0^3 = 0.
    EXPECT_TRUE(std::isnan(derated(-1.0f).getDeratedNoise()));
    EXPECT_FLOAT_EQ(derated(0.0f).getDeratedPower(), 0.0f);
}

class FanProduct : public ProductFixture {};

// Both fans carry 0.7 at offset 156. The first product ignores it and reports 1, and the second
// configure takes effect within the same test, so the earlier product is not remembered.
TEST_F(FanProduct, OnlyTheVentilationProductCountsTheFreeAreaRatio) {
    configure({{"name", "Calvane"}});
    EXPECT_FLOAT_EQ(PRJFanP(fanRecord(0, 40.0f, 0.5f)).getFreeAreaRatio(), 1.0f);
    configure({{"name", "Brisane"}});
    EXPECT_FLOAT_EQ(PRJFanP(fanRecord(0, 40.0f, 0.5f)).getFreeAreaRatio(), 0.7f);
}

TEST(Fan, RecordKeepsTheSmartPartsBytesAndWritesTheTransientIdentity) {
    auto t = transient("ramp");
    Record out;
    // The 0xAB filling tells bytes that getRecord leaves alone from those it sets to zero.
    for (std::size_t i = 0; i < Record::size; ++i) out.data()[i] = 0xAB;
    PRJFanP fan(fanRecord(0, 40.0f, 0.5f));
    fan.getRecord(out);
    for (std::size_t offset : {52u, 59u, 80u, 91u, 180u, 183u, 212u, 315u}) EXPECT_EQ(out.data()[offset], 0xAB);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "intake");
    // The name takes six characters and a NUL at offsets 16 to 22. The byte after that keeps its
    // filling, so the rest of the field is not padded.
    EXPECT_EQ(out.data()[16 + 7], 0xAB);
    for (std::size_t i = 324; i < 376; ++i) EXPECT_EQ(out.data()[i], 0) << i;
    // The fan keeps this value as a float, so 0.02 comes back as the widened float and not as the
    // original double.
    EXPECT_DOUBLE_EQ(out.getDouble(64), static_cast<double>(0.02f));
    EXPECT_FLOAT_EQ(out.getFloat(148), 0.8f);

    fan.attachTransient(t.get());
    fan.getRecord(out);
    // The transient's serial starts at 324 and its name at 340, the same 16 bytes apart as in its
    // own record. Without a transient this block is zeroed, as checked above.
    EXPECT_EQ(out.getUInt32(324), 77u);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 340), "ramp");
}

TEST(Fan, CopiesShareTheTransientAndOnlyCopyGivesANewSerial) {
    auto t = transient("ramp");
    PRJFanP fan(fanRecord(2, 40.0f, 0.5f), t.get());
    fan.addCurvePoint(0.2f, 30.0f);
    PRJFanP same(fan);
    EXPECT_TRUE(same.hasSameSerial(fan));
    std::unique_ptr<PRJFanP> other(fan.copy());
    EXPECT_TRUE(other->hasDifferentSerial(fan));
    EXPECT_EQ(pairsOf(other->getFanCurve()), pairsOf(fan.getFanCurve()));
    EXPECT_EQ(other->getTransient(), t.get());
    // The three users are fan, same and other. Copying adds a use and destroying a copy gives it
    // back.
    EXPECT_EQ(t->getUseCount(), 3);
    std::vector<PRJTransientP*> found;
    other->collectTransients(found);
    EXPECT_EQ(found, std::vector<PRJTransientP*>{t.get()});
    other.reset();
    EXPECT_EQ(t->getUseCount(), 2);
}

TEST(Fan, DumpShowsTheCurveAndTheDirectionOnlyWhereTheyApply) {
    Record r = fanRecord(2, 40.0f, 0.5f);
    r.setUInt32(140, 1);
    auto t = transient("ramp");
    PRJFanP angled(r);
    std::ostringstream out;
    angled.dump(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("    Fan-curve for NonLinear Fan\n"), std::string::npos);
    EXPECT_NE(text.find("               No. of Points = 2\n"), std::string::npos);
    EXPECT_NE(text.find("             0 0.000000e+00 4.000000e+01 0.000000e+00 0.000000e+00\n"),
              std::string::npos);
    EXPECT_NE(text.find("      Flow Direction = Angled\n        Unit-Vector:\n[ "), std::string::npos);
    EXPECT_NE(text.find("    No Transient\n"), std::string::npos);
    // The record said unit 3, but a type 2 fan takes over the curve's unit 7 for its specified
    // flow.
    EXPECT_NE(text.find("            FlowRateValue = 3.000000e-01 Unit = 7\n"), std::string::npos);

    for (std::uint32_t direction : {2u, 3u}) {
        r.setUInt32(140, direction);
        PRJFanP fan(r);
        // The type is still 2 here, so it is the missing points that keep the curve out of the
        // dump.
        fan.clearCurve();
        std::ostringstream plain;
        fan.dump(plain);
        EXPECT_EQ(plain.str().find("Fan-curve"), std::string::npos);
        EXPECT_NE(plain.str().find("Flow Direction = Normal\n"), std::string::npos);
        EXPECT_EQ(plain.str().find("Unit-Vector"), std::string::npos);
    }

    angled.attachTransient(t.get());
    std::ostringstream withTransient;
    angled.dump(withTransient);
    EXPECT_EQ(withTransient.str().find("No Transient"), std::string::npos);
    EXPECT_NE(withTransient.str().find("\"ramp\""), std::string::npos);
}

TEST(Fan, ANameWithoutNulIsCutToItsThirtyTwoCharactersAndWrittenTerminated) {
    Record r = fanRecord(0, 40.0f, 0.5f);
    // Fills all 33 bytes of the name field, leaving no NUL to stop at.
    std::memset(r.data() + 16, 'n', 33);
    PRJFanP fan(r);
    EXPECT_EQ(std::string(fan.getName()), std::string(32, 'n'));
    Record out;
    std::memset(out.data(), 0xAB, Record::size);
    fan.getRecord(out);
    EXPECT_EQ(out.data()[16 + 32], 0);
}

TEST(Fan, ShortRecordBytesAreRefused) {
    Record r = fanRecord(0, 40.0f, 0.5f);
    // One byte less than a full record is refused, as is a null pointer with the right size.
    EXPECT_EQ(devicerecord::makeFromBytes<PRJFanP>(r.data(), PRJFanP::recordSize - 1), nullptr);
    EXPECT_EQ(devicerecord::makeFromBytes<PRJFanP>(nullptr, PRJFanP::recordSize), nullptr);
    auto fan = devicerecord::makeFromBytes<PRJFanP>(r.data(), PRJFanP::recordSize);
    ASSERT_NE(fan, nullptr);
    // Type 0 answers with the specified flow of 0.3, not the curve's 0.5.
    EXPECT_FLOAT_EQ(fan->getFlowRate(), 0.3f);
}

}  // namespace
