/*
 * Tests the ambient attribute: its record, equality, dump and sheet. It can refer to two
 * transients, ambient and radiant, which are supplied as pointers, counted as used and exported by
 * serial and name behind the plain values. In the sheet tests, getData fills a sheet, the test
 * modifies some properties, and setData applies them while storing the old values in another
 * sheet. Concentrations need care, because the chosen number counts from 0 while getConcentration
 * counts from 1.
 */
#include "model/attributes/PRJAmbientP.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datasets/attribute/AmbientDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/model/attributes2/SheetValue.h"
#include "tests/model/attributes2/TransientHelpers.h"

namespace {

using Record = PRJAmbientP::Record;

// Leaves the transient part from byte 200 on untouched. The 15 concentrations fill bytes 124 to
// 183 with 0.1, 0.2 and so on up to 1.5, so a value reveals its position.
Record ambientRecord() {
    Record r;
    r.setText(16, 33, "outside");
    r.setFloat(60, 10.0f);
    r.setFloat(68, 35.0f);
    r.setUInt32(72, 1);
    r.setFloat(76, 1e-10f);
    r.setFloat(84, 1e-10f);
    r.setFloat(100, 0.5f);
    r.setFloat(116, -1.0f);
    for (std::size_t i = 0; i < 15; ++i) r.setFloat(124 + 4 * i, 0.1f * static_cast<float>(i + 1));
    r.setFloat(188, 20.0f);
    r.setUInt32(192, 2);
    r.setUInt32(196, 1);
    return r;
}

TEST(Ambient, OnlyTheRadiantTransientIsExportedWhenTheAmbientOneIsMissing) {
    PRJTransientP radiant = makeTransient("sun");
    PRJAmbientP a(ambientRecord(), nullptr, &radiant);
    EXPECT_EQ(a.getAmbientTransient(), nullptr);
    EXPECT_EQ(a.getStatus(), 1);
    Record out;
    // The 17 bytes are a 16-byte serial and the first byte of the name after it. Filling them
    // beforehand shows that a missing transient is written as zeros, not skipped.
    for (std::size_t at = 200; at < 217; ++at) out.data()[at] = 0x77;
    a.getRecord(out);
    for (std::size_t at = 200; at < 217; ++at) EXPECT_EQ(out.data()[at], 0) << "byte " << at;
    // The radiant transient has its own place: serial at 252 and, 16 bytes later, name at 268.
    EXPECT_FALSE(nullSerialAt(out, 252));
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 268), "sun");
    std::vector<PRJTransientP*> all;
    a.collectTransients(all);
    EXPECT_EQ(all, std::vector<PRJTransientP*>{&radiant});
    // Taking over a record without passing transients releases the ones held, hence the use count
    // of 0.
    a.setFromRecord(ambientRecord());
    EXPECT_EQ(uses(radiant), 0);
}

TEST(Ambient, RecordValuesComeBackAndConcentrationsCountFromOne) {
    const Record in = ambientRecord();
    PRJAmbientP a(in);
    Record out;
    a.getRecord(out);
    // Comparing whole words instead of floats checks the exact bits, and handles values, units and
    // flags alike.
    for (std::size_t at = 60; at < 200; at += 4) EXPECT_EQ(out.getUInt32(at), in.getUInt32(at)) << "byte " << at;
    EXPECT_FLOAT_EQ(a.getConcentration(1), 0.1f);
    EXPECT_FLOAT_EQ(a.getConcentration(15), 1.5f);
    // Valid numbers run from 1 to 15; the neighbours on both sides read as 0 instead of touching
    // other memory.
    EXPECT_EQ(a.getConcentration(0), 0.0f);
    EXPECT_EQ(a.getConcentration(16), 0.0f);
}

TEST(Ambient, EqualityIgnoresUnitsButNotTheSolarFlagOrATransient) {
    PRJTransientP transient = makeTransient("day");
    PRJAmbientP a(ambientRecord());
    Record other = ambientRecord();
    other.setUInt32(72, 3);
    other.setText(16, 33, "elsewhere");
    EXPECT_TRUE(a.equals(PRJAmbientP(other)));
    // The unit and name changed above remain in place, so the solar flag alone tips the result.
    other.setUInt32(196, 0);
    EXPECT_FALSE(a.equals(PRJAmbientP(other)));
    PRJAmbientP b(ambientRecord(), &transient, nullptr);
    EXPECT_FALSE(a.equals(b));
}

TEST(Ambient, DumpEndsWithTheTwoMissingTransientsAndNoRule) {
    PRJAmbientP a(ambientRecord());
    std::ostringstream out;
    a.dump(out);
    const std::string tail = "    No Ambient Transient\n    No Radiant Transient\n";
    ASSERT_GE(out.str().size(), tail.size());
    EXPECT_EQ(out.str().substr(out.str().size() - tail.size()), tail);
    EXPECT_NE(out.str().find(" Solar active : 1\n"), std::string::npos);
}

// The sheets are given a pointer to host. As a fixture member it outlives the sheets, which are
// locals of the test bodies.
class AmbientSheet : public ::testing::Test {
protected:
    HostNotifier host;
    qardata::DataChangeRecord change;
};

TEST_F(AmbientSheet, SharedUnitsMoveTogetherAndWindKeepsSinglePrecision) {
    PRJAmbientP a(ambientRecord());
    qardata::AmbientDataSet shown(&host), before(&host);
    a.getData(&shown);
    // One unit property in the sheet stands for several unit words in the record: temperature
    // reaches 72 and 192, velocity reaches 104 and 120.
    shown.getTemperatureUnit().setModifiedValue(2);
    shown.getVelocityUnit().setModifiedValue(1);
    shown.getVelocityY().setModifiedValue(0.1);
    a.setData(&shown, &before, &change);
    Record out;
    a.getRecord(out);
    EXPECT_EQ(out.getUInt32(72), 2u);
    EXPECT_EQ(out.getUInt32(192), 2u);
    EXPECT_EQ(out.getUInt32(104), 1u);
    EXPECT_EQ(out.getUInt32(120), 1u);
    // 0.1 has no exact binary form, and its double and float differ. The attribute must return the
    // widened float, or its value would change after a trip through the record.
    EXPECT_EQ(a.getWindVelocity().y, static_cast<double>(0.1f));
    EXPECT_EQ(PRJAmbientP(out).getWindVelocity().y, a.getWindVelocity().y);
}

TEST_F(AmbientSheet, TheShownConcentrationIsTheOneEdited) {
    host.concentrationsModelled = true;
    host.activeConcentrations = {9, 10};
    PRJAmbientP a(ambientRecord());
    qardata::AmbientDataSet shown(&host), before(&host);
    a.getData(&shown);
    // The stored number 0 is not among those the model solves: the first
    // that it solves is shown and kept.
    EXPECT_EQ(a.getConcentrationNumber(), 1u);
    // Number 1 counts from 0, so the edit lands in getConcentration(2), whose former value was
    // 0.2.
    shown.getAmbientConcentration().setModifiedValue(7.0);
    a.setData(&shown, &before, &change);
    EXPECT_FLOAT_EQ(a.getConcentration(2), 7.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(valueOf<double>(before.getAmbientConcentration())), 0.2f);
}

TEST_F(AmbientSheet, AConcentrationNumberPastTheStoredValuesIsRefused) {
    PRJAmbientP a(ambientRecord());
    qardata::AmbientDataSet shown(&host), before(&host);
    a.getData(&shown);
    // The stored values have numbers 0 to 14, so 15 is one too far. The choice stays at 0, but the
    // value edited along with it is still applied, to getConcentration(1).
    shown.getConcentrationChoice().setModifiedValue(15);
    shown.getAmbientConcentration().setModifiedValue(3.0);
    a.setData(&shown, &before, &change);
    EXPECT_EQ(a.getConcentrationNumber(), 0u);
    EXPECT_FLOAT_EQ(a.getConcentration(1), 3.0f);
}

TEST_F(AmbientSheet, EachTransientChangesThroughItsOwnChoice) {
    PRJTransientP transient = makeTransient("night");
    PRJAmbientP a(ambientRecord());
    qardata::AmbientDataSet shown(&host), before(&host);
    a.getData(&shown);
    shown.getRadiantTransient().setAttachment(&transient, false);
    a.setData(&shown, &before, &change);
    EXPECT_EQ(a.getRadiantTransient(), &transient);
    EXPECT_EQ(a.getAmbientTransient(), nullptr);
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].what, "attach");
    a.setRadiantTransient(nullptr);
}

}  // namespace
