/*
 * Checks PRJResistanceP both as a binary record and as the model behind a property sheet. The
 * plain tests start from resistanceRecord(), change a word or two, and look at what is loaded,
 * exported, compared, cloned or dumped. The sheet tests share a fixture and an order of calls:
 * getData fills the shown sheet, the test marks properties as modified, and setData carries the
 * edits into the attribute while noting old values in the second sheet and raising flags in the
 * change record.
 */
#include "model/attributes/PRJResistanceP.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "datasets/attribute/ResistanceDataSet.h"
#include "datasets/attribute/ResistanceLossData.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/model/attributes2/SheetValue.h"
#include "tests/datasets/HostNotifier.h"

namespace {

using Record = PRJResistanceP::Record;

// Status is stored as 0 so that a test can see loading turn it into 1.
Record resistanceRecord() {
    Record r;
    r.setText(16, 33, "filter");
    r.setUInt32(56, 0);
    r.setUInt32(60, 1);    // volume
    r.setUInt32(64, 2);    // accelerated
    r.setUInt32(68, 1);    // advanced
    for (std::size_t b = 0; b < 3; ++b) {
        // The three axis blocks start at bytes 72, 104 and 136, and the last one ends at 168,
        // where the next field begins. Their free area ratios are 0.5, 1.5 and 2.5, so reading the
        // wrong axis gives a wrong number.
        const std::size_t base = 72 + 32 * b;
        r.setFloat(base, 0.5f + static_cast<float>(b));
        r.setFloat(base + 4, 0.01f);
        r.setUInt32(base + 8, 3);
        r.setFloat(base + 12, 2.0f);
        r.setUInt32(base + 16, 4);
        r.setFloat(base + 20, 3.0f);
        r.setFloat(base + 28, 1.5f);
    }
    r.setUInt32(168, 1);
    // 0.6 and 0.8 already form a vector of length one (0.36 + 0.64), so the expected y is 0.8
    // whether or not the class normalises it.
    r.setFloat(172, 0.6f);
    r.setFloat(176, 0.8f);
    // Fifteen filtration values fill bytes 184 to 240, and each equals its own one-based number,
    // so getFiltration(n) is expected to return n.
    for (std::size_t i = 0; i < 15; ++i) r.setFloat(184 + 4 * i, static_cast<float>(i + 1));
    r.setUInt32(244, 6);
    r.setUInt32(248, 1);
    r.setFloat(252, 1.0f);
    r.setUInt32(256, 2);
    r.setUInt32(260, 1);
    return r;
}

TEST(Resistance, RecordComesBackFieldForFieldWithTheThermalStatus) {
    const Record in = resistanceRecord();
    PRJResistanceP r(in);
    EXPECT_EQ(r.getStatus(), 1);
    EXPECT_EQ(r.getLossCoefficientMode(), 2u);
    EXPECT_EQ(r.getResistanceModelType(), 1u);
    Record out;
    r.getRecord(out);
    // The words are compared as bits, so floats must come back exactly. The loop starts at 60
    // because the status word at 56 is meant to differ and is checked by itself.
    for (std::size_t at = 60; at < 264; at += 4) EXPECT_EQ(out.getUInt32(at), in.getUInt32(at)) << "byte " << at;
    EXPECT_EQ(out.getUInt32(56), 1u);
    CGVector v;
    EXPECT_FLOAT_EQ(static_cast<float>(r.getUnitVector(&v)->y), 0.8f);
}

TEST(Resistance, AccessorsOutsideTheirRangeReadZero) {
    PRJResistanceP r(resistanceRecord());
    // Axes are numbered from 1, so 2 reads the second block. 0 and 4 lie just outside the range on
    // either side and read as zero.
    EXPECT_FLOAT_EQ(r.getFreeAreaRatio(2), 1.5f);
    EXPECT_EQ(r.getFreeAreaRatio(0), 0.0f);
    EXPECT_EQ(r.getPowerIndex(4), 0.0f);
    EXPECT_EQ(r.getFiltration(1), 1.0f);
    EXPECT_EQ(r.getFiltration(15), 15.0f);
    EXPECT_EQ(r.getFiltration(0), 0.0f);
    EXPECT_EQ(r.getFiltration(16), 0.0f);
}

TEST(Resistance, EqualsIgnoresUnitsCurveAndLinksButNotTransparency) {
    PRJResistanceP a(resistanceRecord());
    Record other = resistanceRecord();
    other.setUInt32(80, 9);    // length unit of the x block
    other.setUInt32(256, 7);
    PRJResistanceP b(other);
    PRJResCurvePoint p(1.0f, 2.0f);
    b.insertCurvePoint(&p);
    ReferenceIdentity link;
    link.serial = qarserial(1, 2, 3, 4);
    b.setColdAisle(link);
    EXPECT_TRUE(a.equals(b));
    // A different word at 260 is enough to make the two unequal, unlike the units, curve point and
    // link above.
    other.setUInt32(260, 0);
    EXPECT_FALSE(a.equals(PRJResistanceP(other)));
    // Starts again from the base record, otherwise the changed transparency would already explain
    // the inequality below.
    other = resistanceRecord();
    // This is the last of the fifteen filtrations, at byte 240. The comparison has to reach the
    // end of the array and tell 15.001 from 15.
    other.setFloat(184 + 4 * 14, 15.001f);
    EXPECT_FALSE(a.equals(PRJResistanceP(other)));
}

TEST(Resistance, CloneKeepsValuesAndLinksButStartsWithoutCurvePoints) {
    PRJResistanceP r(resistanceRecord());
    PRJResCurvePoint p(1.0f, 2.0f);
    r.insertCurvePoint(&p);
    ReferenceIdentity link;
    link.serial = qarserial(5, 6, 7, 8);
    r.setColdAisleSub(link);
    // clone() hands over ownership through the base class, hence the smart pointer and the cast
    // back.
    std::unique_ptr<PRJProperty> copy(r.clone());
    auto* c = dynamic_cast<PRJResistanceP*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->equals(r));
    EXPECT_EQ(c->getCurvePointCount(), 0u);
    EXPECT_TRUE(c->getColdAisleSub().serial == link.serial);
    qarserial s1, s2;
    // The clone equals its source in values yet is a separate attribute with its own serial.
    EXPECT_FALSE(c->getSerial(s1) == r.getSerial(s2));
}

TEST(Resistance, CurveInsertsBeforeEqualXAndRemovesThemTogether) {
    Record rec = resistanceRecord();
    PRJResistanceP r(rec);
    for (float x : {1.0f, 2.0f, 3.0f}) {
        PRJResCurvePoint p(x, 10.0f * x);
        r.insertCurvePoint(&p);
    }
    // The new point goes in front of the one with the same x, so the y values run 10, 99, 20, 30.
    PRJResCurvePoint extra(2.0f, 99.0f);
    r.insertCurvePoint(&extra);
    PRJResCurvePoint got;
    r.getCurvePoint(&got, 1);
    EXPECT_EQ(got.y, 99.0f);
    // The index equals the count, one past the last point, and the call leaves the curve as it is.
    r.removeCurvePointAt(r.getCurvePointCount());
    EXPECT_EQ(r.getCurvePointCount(), 4u);
    // Reading past the end overwrites the output with zeros; got.x was 2 before this call.
    r.getCurvePoint(&got, 4);
    EXPECT_EQ(got.x, 0.0f);
    // Both points at x = 2 go, which takes the count from 4 to 2.
    r.removeCurvePoints(2.0f);
    EXPECT_EQ(r.getCurvePointCount(), 2u);
}

TEST(Resistance, DumpShowsTheUnitVectorOnlyForAngledFlow) {
    Record rec = resistanceRecord();
    std::ostringstream angled;
    PRJResistanceP(rec).dump(angled);
    EXPECT_NE(angled.str().find("Unit-Vector:"), std::string::npos);
    // The word at 168 chooses between angled flow (1) and normal flow (0). The vector components
    // are still in the record, but the dump leaves them out.
    rec.setUInt32(168, 0);
    std::ostringstream normal;
    PRJResistanceP(rec).dump(normal);
    EXPECT_EQ(normal.str().find("Unit-Vector:"), std::string::npos);
    EXPECT_NE(normal.str().find("Normal"), std::string::npos);
}

// GoogleTest builds a new fixture for each test, so edits do not carry over. The host is declared
// first because both sheets hold on to its address: members are destroyed in reverse order, so it
// outlives them.
class ResistanceSheet : public ::testing::Test {
protected:
    HostNotifier host;
    qardata::ResistanceDataSet shown{&host};
    qardata::ResistanceDataSet before{&host};
    qardata::DataChangeRecord change;
};

TEST_F(ResistanceSheet, AModelOtherThanZeroShowsVolumeAndStaysUnlessChosen) {
    Record rec = resistanceRecord();
    rec.setUInt32(60, 7);
    PRJResistanceP r(rec);
    r.getData(&shown);
    EXPECT_EQ(valueOf<unsigned>(shown.getResistanceType()), 1u);
    // An unrelated edit makes setData run with the model untouched. The sheet displays 1, and that
    // must not be written over the stored 7.
    shown.getNameProperty()->setModifiedValue("renamed");
    r.setData(&shown, &before, &change);
    EXPECT_EQ(r.getResistanceModel(), 7u);
    // The sheet already showed 1, but marking it as modified counts as a choice, so now the 7 is
    // replaced.
    shown.getResistanceType().setModifiedValue(1);
    r.setData(&shown, &before, &change);
    EXPECT_EQ(r.getResistanceModel(), 1u);
}

TEST_F(ResistanceSheet, ModelTypeThreeShowsAdvancedButTakesTheStandardCoefficient) {
    Record rec = resistanceRecord();
    rec.setUInt32(68, 3);
    PRJResistanceP r(rec);
    r.getData(&shown);
    EXPECT_EQ(valueOf<unsigned>(shown.getFormulaType()), 1u);
    // With model type 3 this edit is passed over and the coefficient stays at the 2.0 from the
    // record. The loss coefficient edit further down is the one that reaches the same field.
    shown.getX0()->getACoefficient().setModifiedValue(8.0);
    r.setData(&shown, &before, &change);
    EXPECT_FLOAT_EQ(r.getCoeffA(1), 2.0f);
    shown.getX0()->getLossCoefficient().setModifiedValue(5.0);
    r.setData(&shown, &before, &change);
    EXPECT_FLOAT_EQ(r.getCoeffA(1), 5.0f);
}

TEST_F(ResistanceSheet, PlanarAppliesOnlyThePlanarBlockIntoZ) {
    Record rec = resistanceRecord();
    rec.setUInt32(60, 0);
    PRJResistanceP r(rec);
    r.getData(&shown);
    // Both blocks are edited, but model 0 applies the planar one alone. Its ratio lands in axis 3
    // (2.5 becomes 0.25) while axis 1 keeps 0.5.
    shown.getPlanar()->getFreeAreaRatio().setModifiedValue(0.25);
    shown.getX0()->getFreeAreaRatio().setModifiedValue(0.75);
    r.setData(&shown, &before, &change);
    EXPECT_FLOAT_EQ(r.getFreeAreaRatio(3), 0.25f);
    EXPECT_FLOAT_EQ(r.getFreeAreaRatio(1), 0.5f);
    EXPECT_TRUE(change.isMaterialValuesChanged());
    EXPECT_DOUBLE_EQ(valueOf<double>(before.getPlanar()->getFreeAreaRatio()), 2.5);
}

TEST_F(ResistanceSheet, LengthUnitMovesTheXBlockAndReferenceLengthTogether) {
    PRJResistanceP r(resistanceRecord());
    r.getData(&shown);
    shown.getLengthUnit().setModifiedValue(1);
    r.setData(&shown, &before, &change);
    Record out;
    r.getRecord(out);
    EXPECT_EQ(out.getUInt32(80), 1u);
    EXPECT_EQ(out.getUInt32(256), 1u);
    // Bytes 112 and 144 are the unit words of the second and third blocks, which keep their 3.
    EXPECT_EQ(out.getUInt32(112), 3u);
    EXPECT_EQ(out.getUInt32(144), 3u);
}

TEST_F(ResistanceSheet, SheetDirectionStartsAtXAndFollowsTheChoice) {
    PRJResistanceP r(resistanceRecord());
    EXPECT_EQ(r.getSheetDirection(), 1u);
    r.getData(&shown);
    // The sheet counts directions from 0 and the attribute from 1, so choice 2 becomes direction
    // 3. The direction is not passed on to a clone, which starts at 1 again.
    shown.getDirection().setModifiedValue(2);
    r.setData(&shown, &before, &change);
    EXPECT_EQ(r.getSheetDirection(), 3u);
    std::unique_ptr<PRJProperty> copy(r.clone());
    EXPECT_EQ(dynamic_cast<PRJResistanceP&>(*copy).getSheetDirection(), 1u);
}

TEST_F(ResistanceSheet, AConcentrationNumberPastTheStoredEfficienciesIsRefused) {
    PRJResistanceP r(resistanceRecord());
    r.getData(&shown);
    // 40 lies beyond the fifteen filtration values a record holds, so the edit is dropped and the
    // number reads 0.
    shown.getConcentrationName().setModifiedValue(40);
    r.setData(&shown, &before, &change);
    EXPECT_EQ(r.getConcentrationNumber(), 0u);
}

}  // namespace
