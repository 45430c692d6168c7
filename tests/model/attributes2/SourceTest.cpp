/*
 * Checks PRJSourceP, which keeps source entries by variable code together with a curve of power
 * over temperature. Entries come in through setFromRecord, with or without a transient whose use
 * they count, and go out through getRecord or an attribute envelope. The curve is kept sorted by
 * temperature and evaluated by linear interpolation. The sheet tests set up a host with a solution
 * type and display units, then call getData, edit the shown sheet and call setData.
 */
#include "model/attributes/PRJSourceP.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "datasets/attribute/SourceDataSet.h"
#include "datasets/attribute/SourceOptionData.h"
#include "datasets/curves/GraphCurve.h"
#include "datasets/curves/SourceCurveDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "core/DisplayUnitRecord.h"
#include "model/attributes/SourceUnitRows.h"
#include "properties/UnitEnum.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/model/attributes2/SheetValue.h"
#include "tests/model/attributes2/TransientHelpers.h"

namespace {

using Record = PRJSourceP::Record;

// The code at byte 60 selects the entry that setFromRecord fills. The values at 92, 116 and 128
// differ from one another, so a test can tell which field a query has read for a given option.
Record sourceRecord(std::int32_t code, std::uint32_t option, float total, std::uint32_t active = 1) {
    Record r;
    r.setText(16, 33, "chip");
    r.setInt32(60, code);
    r.setUInt32(64, option);
    r.setFloat(92, total);
    r.setUInt32(100, 3);
    r.setFloat(128, 4.0f);
    r.setFloat(116, 0.5f);
    r.setUInt32(144, active);
    return r;
}

// With just a name set, the attribute starts without variables or curve points.
PRJSourceP emptySource() {
    Record r;
    r.setText(16, 33, "chip");
    return PRJSourceP(r);
}

TEST(Source, PowerFollowsTheCurveAndItsExtensions) {
    PRJSourceP s = emptySource();
    // An empty curve gives zero power at any temperature.
    EXPECT_EQ(s.getPowerAtTemperature(20.0f), 0.0f);
    s.insertCurvePoint({20.0f, 7.0f});
    // A single point has no slope, so its power holds even far away from it.
    EXPECT_EQ(s.getPowerAtTemperature(-100.0f), 7.0f);
    s.clearVariables();
    PRJSourceP two = emptySource();
    // The points go in with the higher temperature first. Sorted, they rise by 0.1 per degree,
    // which gives 15 at 50. The same slope continues beyond both ends: 5 at -50 and 25 at 150.
    two.insertCurvePoint({100.0f, 20.0f});
    two.insertCurvePoint({0.0f, 10.0f});
    EXPECT_FLOAT_EQ(two.getPowerAtTemperature(50.0f), 15.0f);
    EXPECT_FLOAT_EQ(two.getPowerAtTemperature(-50.0f), 5.0f);
    EXPECT_FLOAT_EQ(two.getPowerAtTemperature(150.0f), 25.0f);
}

TEST(Source, TwoPointsAtOneTemperatureMakeAStepWithoutDividingByZero) {
    PRJSourceP s = emptySource();
    // The later point at 10 is placed before the earlier one, so the order is (0, 10), (10, 20),
    // (10, 30). At 5 the first segment gives 15. Beyond 10 the last segment has no width and no
    // slope, so its last power, 30, is held.
    for (PRJSourceP::CurvePoint p : {PRJSourceP::CurvePoint{0.0f, 10.0f}, {10.0f, 30.0f}, {10.0f, 20.0f}})
        s.insertCurvePoint(p);
    EXPECT_FLOAT_EQ(s.getPowerAtTemperature(5.0f), 15.0f);
    EXPECT_FLOAT_EQ(s.getPowerAtTemperature(20.0f), 30.0f);
    PRJSourceP low = emptySource();
    // Stored as (5, 2), (5, 1): temperatures below 5 take the first power and those above take the
    // last.
    low.insertCurvePoint({5.0f, 1.0f});
    low.insertCurvePoint({5.0f, 2.0f});
    EXPECT_FLOAT_EQ(low.getPowerAtTemperature(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(low.getPowerAtTemperature(9.0f), 1.0f);
}

TEST(Source, CurveEditsKeepTemperatureOrder) {
    PRJSourceP s = emptySource();
    s.insertCurvePoint({10.0f, 1.0f});
    // addCurvePoint turns down a temperature that is already present, whereas insertCurvePoint
    // accepts it and puts the new point first.
    EXPECT_FALSE(s.addCurvePoint({10.0f, 2.0f}));
    EXPECT_TRUE(s.insertCurvePoint({10.0f, 3.0f}));
    EXPECT_EQ(s.getCurvePoint(0).second, 3.0f);
    // NaN compares false with every number and so has no place in a sorted curve. It is refused
    // and the count stays at 2.
    EXPECT_FALSE(s.insertCurvePoint({std::numeric_limits<float>::quiet_NaN(), 1.0f}));
    EXPECT_EQ(s.getCurvePointCount(), 2u);
    // Reading past the end returns a pair of zeros, while removing past the end throws.
    EXPECT_EQ(s.getCurvePoint(5), PRJSourceP::CurvePoint(0.0f, 0.0f));
    try {
        s.removeCurvePointAt(2);
        // Reached when nothing is thrown; the failure is recorded and the test goes on.
        ADD_FAILURE() << "no error";
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "removeAt invalid index");
    }
    // The failed removal must leave the curve unchanged.
    EXPECT_EQ(s.getCurvePointCount(), 2u);
    s.removeCurvePoints(10.0f);
    EXPECT_EQ(s.getCurvePointCount(), 0u);
}

TEST(Source, RemovingATemperatureTakesOnlyThePointsThere) {
    PRJSourceP s = emptySource();
    // Inserting from 9 down to 0 puts each new point in front of the others. With the second point
    // at 5 there are eleven.
    for (int i = 9; i >= 0; --i) s.insertCurvePoint({static_cast<float>(i), static_cast<float>(10 * i)});
    s.insertCurvePoint({5.0f, -1.0f});
    // 4.5 lies between two points, so nothing may go, not even the nearest one.
    s.removeCurvePoints(4.5f);
    EXPECT_EQ(s.getCurvePointCount(), 11u);
    // Both points at 5 go, leaving nine, with 4 and 6 now next to each other at indexes 4 and 5.
    s.removeCurvePoints(5.0f);
    ASSERT_EQ(s.getCurvePointCount(), 9u);
    EXPECT_EQ(s.getCurvePoint(4).first, 4.0f);
    EXPECT_EQ(s.getCurvePoint(5).first, 6.0f);
    // Removes the two ends of the curve, where a search for a range of equal temperatures meets
    // its limits.
    s.removeCurvePoints(0.0f);
    s.removeCurvePoints(9.0f);
    EXPECT_EQ(s.getCurvePoint(0).first, 1.0f);
    EXPECT_EQ(s.getCurvePointCount(), 7u);
}

TEST(Source, QueriesOfAbsentAndPresentVariables) {
    PRJSourceP s = emptySource();
    // An absent variable reports option 1 and value 0, and it cannot be activated.
    EXPECT_EQ(s.getOption(7), 1u);
    EXPECT_EQ(s.getVariableValue(7), 0.0f);
    EXPECT_FALSE(s.activate(7));
    // The option decides which stored number is the value: option 5 reads the 4.0 at byte 128. The
    // 0.5 at byte 116 counts as a linear coefficient under option 4 but not under option 5.
    s.setFromRecord(sourceRecord(7, 5, 12.5f));
    EXPECT_EQ(s.getVariableValue(7), 4.0f);
    EXPECT_EQ(s.getLinearCoefficient(7), 0.0f);
    s.setFromRecord(sourceRecord(7, 4, 12.5f));
    EXPECT_EQ(s.getLinearCoefficient(7), 0.5f);
    // An option the queries do not know gives zero instead of some other field.
    s.setFromRecord(sourceRecord(7, 9, 12.5f));
    EXPECT_EQ(s.getVariableValue(7), 0.0f);
    // Every record above had code 7, so each replaced the same entry.
    EXPECT_EQ(s.getVariableCount(), 1u);
}

TEST(Source, TotalPowerOnlyForAnActiveTotalTemperatureSource) {
    struct Row {
        std::int32_t code;
        std::uint32_t option, active;
        bool expected;
    };
    // The first row is the one that qualifies: code 7, option 2 and an active word of exactly 1.
    // Each other row breaks one of these conditions, and the last shows that an active word of 2
    // does not count as active.
    for (const Row& row : {Row{7, 2, 1, true}, Row{7, 2, 0, false}, Row{7, 1, 1, false}, Row{1, 2, 1, false},
                           Row{7, 2, 2, false}}) {
        PRJSourceP s = emptySource();
        s.setFromRecord(sourceRecord(row.code, row.option, 12.5f, row.active));
        // -1 marks the output as untouched, since a refused query must leave the caller's variable
        // alone.
        double power = -1.0;
        EXPECT_EQ(s.getTotalPower(power), row.expected);
        EXPECT_EQ(power, row.expected ? 12.5 : -1.0);
    }
}

TEST(Source, EntriesHoldOneUseOfTheirTransient) {
    // Declared before the source so that it is destroyed after it and outlives the entries that
    // point to it.
    PRJTransientP transient = makeTransient("pulse");
    PRJSourceP s = emptySource();
    s.setFromRecord(sourceRecord(7, 2, 1.0f), &transient);
    s.setFromRecord(sourceRecord(1, 2, 1.0f), &transient);
    EXPECT_EQ(uses(transient), 2);
    std::vector<PRJTransientP*> all;
    s.collectTransients(all);
    // The same transient is listed once per entry; duplicates are not merged.
    EXPECT_EQ(all.size(), 2u);
    {
        std::unique_ptr<PRJProperty> copy(s.clone());
        // The clone counts its own two uses on top of the original two, and gives them back when
        // it is destroyed at the end of this block.
        EXPECT_EQ(uses(transient), 4);
        EXPECT_STREQ(copy->getName(), "chip");
    }
    // Loading a record without a transient releases the use held by the entry it replaces, so one
    // use remains until clearVariables.
    s.setFromRecord(sourceRecord(7, 2, 2.0f));
    EXPECT_EQ(s.getTransient(7), nullptr);
    EXPECT_EQ(s.getVariableValue(7), 2.0f);
    s.clearVariables();
    EXPECT_EQ(uses(transient), 0);
}

TEST(Source, RecordOfAnAbsentVariableIsZeroAndCodeZeroIsNeverCompared) {
    PRJSourceP s = emptySource();
    // The output starts filled, so the zeros below must have been written by getRecord.
    Record out = sourceRecord(7, 2, 1.0f);
    s.getRecord(out, 7);
    for (std::size_t at = 60; at < 148; at += 4) EXPECT_EQ(out.getUInt32(at), 0u) << "byte " << at;
    PRJSourceP a = emptySource(), b = emptySource();
    // The two records differ in option and total but have code 0. Such an entry takes no part in
    // the comparison and is not listed among the codes.
    a.setFromRecord(sourceRecord(0, 1, 1.0f));
    b.setFromRecord(sourceRecord(0, 3, 9.0f));
    EXPECT_TRUE(a.isEqual(b));
    std::vector<std::int32_t> codes;
    a.getVariableCodes(codes, false);
    EXPECT_TRUE(codes.empty());
}

TEST(Source, EqualityIsNearlyOnValuesAndBlindToUnits) {
    struct Row {
        float other;
        bool equal;
    };
    // 1.0000001f is the next float above 1 and still counts as equal, while a difference of one
    // thousandth does not.
    for (const Row& row : {Row{1.0f, true}, Row{1.0000001f, true}, Row{1.001f, false}}) {
        PRJSourceP a = emptySource(), b = emptySource();
        a.setFromRecord(sourceRecord(7, 2, 1.0f));
        Record r = sourceRecord(7, 2, row.other);
        // Bytes 100 and 96 hold units. They differ in every row, so the equal rows show that both
        // comparisons pass over them.
        r.setUInt32(100, 6);
        r.setUInt32(96, 2);
        b.setFromRecord(r);
        EXPECT_EQ(a.isEqual(b), row.equal) << row.other;
        EXPECT_EQ(a.matchesRecord(r), row.equal);
    }
}

TEST(Source, TheEnvelopeExportsTheVariableItNames) {
    PRJSourceP s = emptySource();
    s.setFromRecord(sourceRecord(7, 2, 12.5f));
    s.setFromRecord(sourceRecord(1, 1, 3.0f));
    AttributeRecord envelope;
    // The source record starts at byte 8 of the envelope, so this sets its code before the call.
    // The code is an input: naming 1 brings back option 1 of that entry and not option 2 of the
    // one with code 7.
    envelope.setInt32(8 + 60, 1);
    s.getAttributeRecord(envelope);
    EXPECT_EQ(envelope.getUInt32(0), 6u);
    EXPECT_EQ(envelope.getUInt32(4), 1u);
    EXPECT_EQ(envelope.getUInt32(8 + 64), 1u);
}

TEST(SourceUnits, EachOptionTakesTheUnitOfTheClassThatShowsItsValue) {
    DisplayUnitRecord units;
    // Every position holds its own index as its unit, so a returned unit tells which position was
    // looked up.
    for (int i = 0; i < DisplayUnitRecord::kPositions; ++i) units.units[static_cast<std::size_t>(i)] = i;
    std::uint32_t value = 0, coeff = 0;
    ASSERT_TRUE(sourceunits::getSourceUnits(units, 7, 3, value, coeff));
    EXPECT_EQ(value, 4u);  // temperature
    ASSERT_TRUE(sourceunits::getSourceUnits(units, 2, 3, value, coeff));
    EXPECT_EQ(value, 10u);  // velocity
    ASSERT_TRUE(sourceunits::getSourceUnits(units, 7, 4, value, coeff));
    EXPECT_EQ(coeff, 34u);  // heat-transfer coefficient per area
    ASSERT_TRUE(sourceunits::getSourceUnits(units, 1, 3, value, coeff));
    EXPECT_EQ(value, 0u);  // pressure has no fixed value
    // Code 0, a negative code and option 6 have no units to offer, and the lookup reports that by
    // returning false.
    EXPECT_FALSE(sourceunits::getSourceUnits(units, 0, 2, value, coeff));
    EXPECT_FALSE(sourceunits::getSourceUnits(units, -3, 2, value, coeff));
    EXPECT_FALSE(sourceunits::getSourceUnits(units, 7, 6, value, coeff));
}

// A host that solves flow and heat, or flow alone, and hands out units.
class SourceHost : public HostNotifier {
public:
    int getSolutionType() override { return solution; }
    void getUnitIndexRecord(DisplayUnitRecord& record) override { record = units; }
    // With 0 a new attribute opens on temperature (code 7), with 1 on pressure (code 1).
    int solution = 0;
    DisplayUnitRecord units;
};

// The sheets are built in the test bodies, which lets a test change the host before constructing
// one.
class SourceSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // Three different units, none of them zero, so neither a default nor a mix-up can pass for
        // the right one.
        host.units.units[4] = 1;  // temperature
        host.units.units[5] = 3;  // power
        host.units.units[6] = 2;  // power per area
    }
    SourceHost host;
    qardata::DataChangeRecord change;
};

TEST_F(SourceSheet, ANewAttributeShowsAnInactiveTemperatureEntryWithTheUsersUnits) {
    qardata::SourceDataSet shown(&host);
    PRJSourceP s = emptySource();
    // getData also changes the attribute: finding no entry to show, it creates an inactive one for
    // temperature with the units of the host.
    s.getData(&shown);
    EXPECT_EQ(s.getCurrentVariable(), 7u);
    SourceVariable* t = s.findVariable(7);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->active, 0u);
    EXPECT_EQ(t->option, 2u);
    EXPECT_EQ(t->fixedValue.unit, 1u);
    EXPECT_EQ(t->totalSource.unit, 3u);
    qardata::SourceOptionData* group = shown.getVariableSource(4);
    ASSERT_NE(group, nullptr);
    // Option 2 of the entry is choice 1 in the sheet.
    EXPECT_EQ(valueOf<unsigned>(group->option), 1u);
    EXPECT_FALSE(valueOf<bool>(group->activate));
}

TEST_F(SourceSheet, AFlowOnlyModelShowsPressure) {
    // Set before the sheet is built and filled, since the solution type decides which variable is
    // shown first.
    host.solution = 1;
    qardata::SourceDataSet shown(&host);
    PRJSourceP s = emptySource();
    s.getData(&shown);
    EXPECT_EQ(s.getCurrentVariable(), 1u);
    EXPECT_NE(s.findVariable(1), nullptr);
}

TEST_F(SourceSheet, AnActivePressureEntryIsShownBeforeAnInactiveTemperature) {
    qardata::SourceDataSet shown(&host);
    PRJSourceP s = emptySource();
    // The entry with code 7 is present but inactive, so it gives way to the active one with code
    // 1, even though this host solves for heat.
    s.setFromRecord(sourceRecord(7, 2, 1.0f, 0));
    Record p = sourceRecord(1, 1, 1.0f, 1);
    // The sheet offers units 0 and 1, so 2 is the first value out of range.
    p.setUInt32(76, 2);
    s.setFromRecord(p);
    s.getData(&shown);
    EXPECT_EQ(s.getCurrentVariable(), 1u);
    // A per-volume mass unit past the two the sheet offers is reset.
    EXPECT_EQ(s.findVariable(1)->sourcePerVolume.unit, 0u);
}

TEST_F(SourceSheet, EntriesOfUnknownVariablesAreSkipped) {
    qardata::SourceDataSet shown(&host);
    PRJSourceP s = emptySource();
    // The sheet has no group for code 55 or -4. They are passed over when the shown variable is
    // picked, but they stay in the attribute.
    s.setFromRecord(sourceRecord(55, 2, 1.0f));
    s.setFromRecord(sourceRecord(-4, 2, 1.0f));
    // Keeps whatever getData prints out of the test output; the text itself is not checked. The
    // capture must be ended by the matching Get call.
    testing::internal::CaptureStdout();
    s.getData(&shown);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.getCurrentVariable(), 7u);
    qardata::SourceDataSet before(&host);
    s.setData(&shown, &before, &change);
    // The two unknown entries are still there, beside the temperature entry that getData added.
    EXPECT_EQ(s.getVariableCount(), 3u);
}

TEST_F(SourceSheet, SwitchingTheVariableCreatesItsEntryAtOnce) {
    qardata::SourceDataSet shown(&host), before(&host);
    PRJSourceP s = emptySource();
    s.getData(&shown);
    shown.getSourceType().setModifiedValue(0);  // pressure
    // The new entry exists as soon as the edit is applied, without another getData.
    s.setData(&shown, &before, &change);
    EXPECT_EQ(s.getCurrentVariable(), 1u);
    EXPECT_NE(s.findVariable(1), nullptr);
}

TEST_F(SourceSheet, ScaledPowerAndATemperatureUnitReachOnlyTheEntriesTheyShow) {
    PRJSourceP s = emptySource();
    s.setFromRecord(sourceRecord(7, 2, 6.0f));
    s.setFromRecord(sourceRecord(2, 3, 1.0f));
    qardata::SourceDataSet shown(&host), before(&host);
    s.getData(&shown);
    shown.getVariableSource(1);  // the x-velocity group exists in the sheet
    // Doubles the total of the entry with code 7 from 6 to 12.
    shown.scalePower(2.0);
    shown.getUnit(377)->setModifiedValue(2);
    s.setData(&shown, &before, &change);
    EXPECT_EQ(s.findVariable(7)->totalSource.value, 12.0f);
    EXPECT_EQ(s.findVariable(7)->fixedValue.unit, 2u);
    // The x-velocity entry also has a fixed value, but the temperature unit must not spill over
    // into it.
    EXPECT_EQ(s.findVariable(2)->fixedValue.unit, 0u);
}

TEST_F(SourceSheet, ReplacingATransientMovesTheUse) {
    PRJTransientP first = makeTransient("first"), second = makeTransient("second");
    PRJSourceP s = emptySource();
    s.setFromRecord(sourceRecord(7, 2, 1.0f), &first);
    qardata::SourceDataSet shown(&host), before(&host);
    s.getData(&shown);
    shown.getVariableSource(4)->transientAttribute.setAttachment(&second, false);
    // The old transient loses its use and the new one gains it, so neither count is left too high
    // or too low.
    s.setData(&shown, &before, &change);
    EXPECT_EQ(uses(first), 0);
    EXPECT_EQ(uses(second), 1);
    s.clearVariables();
}

TEST_F(SourceSheet, AnEditedCurveKeepsRepeatedTemperaturesLaterFirst) {
    PRJSourceP s = emptySource();
    s.setFromRecord(sourceRecord(7, 5, 1.0f));
    qardata::SourceDataSet shown(&host), before(&host);
    s.getData(&shown);
    qardata::GraphCurve* curve = shown.getCurveDataSet().getGraphProperty()->getActiveCurve();
    // Ends the test here on a null curve, because the following lines dereference it.
    ASSERT_NE(curve, nullptr);
    // The points are out of order and 10 appears twice. Applying them keeps all three and sorts
    // them, so 0 comes first.
    curve->replacePoints({{10.0, 1.0}, {10.0, 2.0}, {0.0, 0.5}});
    shown.getCurveDataSet().getGraphProperty()->setCurvesModified();
    s.setData(&shown, &before, &change);
    ASSERT_EQ(s.getCurvePointCount(), 3u);
    EXPECT_EQ(s.getCurvePoint(0).first, 0.0f);
    EXPECT_EQ(s.getCurvePoint(1).first, 10.0f);
}

}  // namespace
