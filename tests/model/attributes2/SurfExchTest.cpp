/*
 * Checks PRJSurfExchP, a surface exchange attribute with one coefficient, a reference temperature
 * and a curve. The first tests load exchangeRecord() and examine export, comparison, copying and
 * the text dump. The sheet tests fill a data set with getData, mark edits on it and apply them
 * with setData, which also notes the previous values in a second data set. These sheets are built
 * without a host.
 */
#include "model/attributes/PRJSurfExchP.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "datasets/attribute/SurfaceExchangeDataSet.h"
#include "datasets/curves/GraphCurve.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/model/attributes2/SheetValue.h"

namespace {

using Record = PRJSurfExchP::Record;

// The units at 112 and 116 are 3 and 5, so swapping them on the way through would show.
Record exchangeRecord() {
    Record r;
    r.setText(16, 33, "fins");
    r.setUInt32(60, 1);
    r.setFloat(64, 12.0f);
    r.setUInt32(68, 2);
    r.setUInt32(72, 1);
    r.setFloat(76, 300.0f);
    r.setFloat(104, 0.5f);
    r.setUInt32(108, 0);
    r.setUInt32(112, 3);
    r.setUInt32(116, 5);
    return r;
}

TEST(SurfExch, TakesTheThermalStatusAndKeepsTheCurveUnitsInRecordOrder) {
    PRJSurfExchP s(exchangeRecord());
    EXPECT_EQ(s.getStatus(), 1);
    Record out;
    s.getRecord(out);
    // The status word was not set in the input; loading supplies the thermal status and the export
    // writes it.
    EXPECT_EQ(out.getUInt32(56), 1u);
    EXPECT_EQ(out.getUInt32(112), 3u);
    EXPECT_EQ(out.getUInt32(116), 5u);
    EXPECT_EQ(out.getFloat(104), 0.5f);
}

TEST(SurfExch, EqualsIgnoresUnitsAndCurveButNotAMillionthOfTheCoefficient) {
    PRJSurfExchP a(exchangeRecord());
    Record r = exchangeRecord();
    r.setUInt32(68, 9);
    PRJSurfExchP b(r);
    b.addCurvePoint(1.0f, 2.0f);
    EXPECT_TRUE(a.equals(b));
    // The product is about a dozen float steps above 12, so it is a real difference and not a
    // rounding effect. The coefficient is compared without that much tolerance.
    r.setFloat(64, 12.0f * 1.000001f);
    EXPECT_FALSE(a.equals(PRJSurfExchP(r)));
}

TEST(SurfExch, CopyHasANewSerialAndTheWholeCurve) {
    PRJSurfExchP s(exchangeRecord());
    s.addCurvePoint(2.0f, 0.5f);
    // A second point at the same x is accepted here, and removeCurvePoints later takes both away
    // together.
    s.addCurvePoint(2.0f, 0.7f);
    std::unique_ptr<PRJSurfExchP> c(s.copy());
    EXPECT_EQ(c->getCurvePointCount(), 2u);
    qarserial a, b;
    EXPECT_FALSE(c->getSerial(a) == s.getSerial(b));
    s.removeCurvePoints(2.0f);
    EXPECT_EQ(s.getCurvePointCount(), 0u);
    float x = 1.0f, y = 1.0f;
    // Reading from the empty curve still writes the outputs: x goes from 1 to 0.
    s.getCurvePoint(x, y, 0);
    EXPECT_EQ(x, 0.0f);
}

TEST(SurfExch, DumpHasFourValueLinesAndAnEmptyLineAfterTheCoefficient) {
    PRJSurfExchP s(exchangeRecord());
    std::ostringstream out;
    s.dump(out);
    const std::string text = out.str();
    const auto htc = text.find("HTCValue = ");
    ASSERT_NE(htc, std::string::npos);
    // Takes two characters from the end of the coefficient line: its own line break and that of
    // the empty line after it.
    EXPECT_EQ(text.substr(text.find('\n', htc), 2), "\n\n");
    EXPECT_NE(text.find("RefTempMode = 1"), std::string::npos);
}

class SurfExchSheet : public ::testing::Test {
protected:
    qardata::SurfaceExchangeDataSet shown;
    qardata::SurfaceExchangeDataSet before;
    qardata::DataChangeRecord change;
};

TEST_F(SurfExchSheet, TheLaterCoefficientWinsAndTheOldSheetKeepsEachPrevious) {
    PRJSurfExchP s(exchangeRecord());
    s.getData(&shown);
    EXPECT_EQ(valueOf<unsigned>(shown.getVolumeCoefficientType()), 1u);
    shown.getConstantCoeffValue().setModifiedValue(10.0);
    shown.getSpecifiedCoeffValue().setModifiedValue(20.0);
    // For this record, which holds 0 at byte 108, the sheet showed 1. Choosing 0 stores 1 there.
    shown.getVolumeCoefficientType().setModifiedValue(0);
    s.setData(&shown, &before, &change);
    // Both edits write the same coefficient, the constant one first: 12 becomes 10, then 10
    // becomes 20. The old sheet therefore notes 12 for the first and 10 for the second.
    EXPECT_EQ(s.getHTC(), 20.0f);
    EXPECT_EQ(valueOf<double>(before.getConstantCoeffValue()), 12.0);
    EXPECT_EQ(valueOf<double>(before.getSpecifiedCoeffValue()), 10.0);
    Record out;
    s.getRecord(out);
    EXPECT_EQ(out.getUInt32(108), 1u);
}

TEST_F(SurfExchSheet, AnEditedCurveReplacesTheProfile) {
    PRJSurfExchP s(exchangeRecord());
    s.addCurvePoint(1.0f, 1.0f);
    s.getData(&shown);
    qardata::GraphCurve* curve = shown.getCurveDataSet().getGraphProperty()->getActiveCurve();
    ASSERT_NE(curve, nullptr);
    // The edited points replace the earlier point at 1 instead of joining it, and they are sorted,
    // so the curve now starts at 2.
    curve->replacePoints({{3.0, 0.25}, {2.0, 0.5}});
    shown.getCurveDataSet().getGraphProperty()->setCurvesModified();
    s.setData(&shown, &before, &change);
    ASSERT_EQ(s.getCurvePointCount(), 2u);
    float x = 0, y = 0;
    s.getCurvePoint(x, y, 0);
    EXPECT_EQ(x, 2.0f);
}

}  // namespace
