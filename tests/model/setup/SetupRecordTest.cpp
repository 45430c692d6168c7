/*
 * Pins down the set-up records, which are fixed-size buffers read and written by byte offset, and
 * the classes wrapped around them. The early tests compare default values and unit fields at
 * literal offsets, so a moved field makes them fail. Later ones cover text limits, access past the
 * end and the monitor stops held by PRJVarControl. Objects are local to each test, but the model
 * unit set-up is process-wide state and has to be reset around its test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/attributes/PRJFluidP.h"
#include "model/entity/QARVisitor.h"
#include "model/setup/PRJControlEntries.h"
#include "model/setup/PRJGlobalSettings.h"
#include "model/setup/PRJGravity.h"
#include "model/setup/PRJModelData.h"
#include "model/setup/PRJGridSmooth.h"
#include "model/setup/PRJOverallControl.h"
#include "model/setup/PRJSetupRecord.h"
#include "model/setup/PRJTransientControl.h"
#include "model/setup/PRJdata.h"

namespace {

TEST(SetupRecords, DefaultRecordsHoldTheirBuiltInValues) {
    const PRJOverallControl overall;
    EXPECT_EQ(overall.record().getInt32(0), 500);
    EXPECT_FLOAT_EQ(overall.record().getFloat(24), 0.2f);
    EXPECT_EQ(overall.record().getInt32(40), 2);
    EXPECT_EQ(overall.record().getInt32(4), 0);

    const PRJGravity gravity;
    EXPECT_EQ(gravity.record().getInt32(0), 1);
    EXPECT_EQ(gravity.record().getInt32(4), 3);
    EXPECT_FLOAT_EQ(gravity.record().getFloat(24), 9.81f);

    EXPECT_FLOAT_EQ(PRJGlobalSettings::defaultRecord().getFloat(0), 101325.0f);
    EXPECT_FLOAT_EQ(PRJTransientControl::defaultRecord().getFloat(32), 1e-5f);

    // Each of the three smoothed axes carries the same group of five.
    const PRJGridSmooth::Record smooth = PRJGridSmooth::defaultRecord(2);
    // The groups start 20 bytes apart, five four-byte fields each, so the last one covers bytes 56
    // to 75.
    for (std::size_t group : {16u, 36u, 56u}) {
        EXPECT_EQ(smooth.getInt32(group), 1);
        EXPECT_EQ(smooth.getInt32(group + 8), 1);
        EXPECT_FLOAT_EQ(smooth.getFloat(group + 12), 9e-6f);
        EXPECT_FLOAT_EQ(smooth.getFloat(group + 16), 100.0f);
    }
    EXPECT_EQ(smooth.getInt32(92), 2);
}

TEST(SetupRecords, GlobalSettingsHandOutOnlyTheAttributesThatAreSet) {
    PRJFluidP ambient, radiant;
    PRJGlobalSettings global;
    PRJProperty* earlier = &radiant;
    std::vector<PRJProperty*> entries{earlier};
    global.getEntries(entries);
    EXPECT_EQ(entries, std::vector<PRJProperty*>{earlier});  // appended to, never emptied

    struct Row { PRJProperty* first; PRJProperty* second; std::vector<PRJProperty*> expected; };
    const Row rows[] = {
        {&ambient, &radiant, {&ambient, &radiant}},
        {nullptr, &radiant, {&radiant}},
        {&ambient, nullptr, {&ambient}},
    };
    // One object serves all rows, so setData must replace both pointers: in the second row the
    // null has to drop the ambient entry left by the first.
    for (const Row& r : rows) {
        global.setData(PRJGlobalSettings::defaultRecord(), r.first, r.second);
        std::vector<PRJProperty*> got;
        global.getEntries(got);
        EXPECT_EQ(got, r.expected);
    }
}

TEST(SetupRecords, ModelDataUnitFieldsFollowTheDisplayUnits) {
    DisplayUnitRecord units;
    units.units[0] = 3;
    units.units[64] = 2;
    const PRJModelData::Record r = PRJModelData::defaultRecord(&units);
    // One unit can feed several fields: index 0 supplies byte 44, while index 64 supplies both 56
    // and 64. Without units byte 44 holds 0.
    EXPECT_EQ(r.getInt32(44), 3);
    EXPECT_EQ(r.getInt32(56), 2);
    EXPECT_EQ(r.getInt32(64), 2);
    EXPECT_EQ(r.getInt32(PRJModelData::Dimensionality), 1);
    EXPECT_EQ(PRJModelData::defaultRecord().getInt32(44), 0);
}

TEST(SetupRecords, ModelDataUnitSetUpTakesEffectOncePerProcess) {
    // The once-only rule spans objects, so an earlier set-up in this process would turn a's call
    // into a no-op. With the reset, a takes 4 and b, coming second, keeps 0 instead of 9.
    qarcore::testing::resetModelDataUnitSetup();
    std::int32_t first[69] = {};
    first[0] = 4;
    std::int32_t second[69] = {};
    second[0] = 9;
    PRJModelData a;
    a.setupUnits(first);
    PRJModelData b;
    b.setupUnits(second);
    EXPECT_EQ(a.record().getInt32(44), 4);
    EXPECT_EQ(b.record().getInt32(44), 0);
    qarcore::testing::resetModelDataUnitSetup();
}

TEST(SetupRecords, TitleIsOneLineOfAtMost80Characters) {
    PRJdata data;
    EXPECT_EQ(std::string(data.getTitle()), std::string(81, ' '));
    data.setTitle("first\nsecond");
    EXPECT_STREQ(data.getTitle(), "first second");

    // Longer than the field and never terminated within it.
    char longTitle[120];
    // This leaves 119 letters before the terminator, of which the first 80 are kept.
    std::memset(longTitle, 'T', sizeof longTitle);
    longTitle[sizeof longTitle - 1] = '\0';
    data.setTitle(longTitle);
    EXPECT_EQ(std::string(data.getTitle()), std::string(80, 'T'));

    const PRJdata withTitle("No Title", nullptr);
    EXPECT_STREQ(withTitle.getTitle(), "No Title");
    EXPECT_EQ(std::strlen(withTitle.getDescription()), 4001u);
}

TEST(SetupRecords, RecordAccessBeyondTheEndNeitherReadsNorWrites) {
    RecordBuffer<8> r;
    r.setInt32(6, 7);      // would reach byte 10
    r.setDouble(1, 1.0);   // would reach byte 9
    // Comparing the whole buffer shows that a write crossing the end is not done in part: bytes 6
    // and 7 stay untouched too.
    EXPECT_EQ(r, RecordBuffer<8>());
    EXPECT_EQ(r.getInt32(6), 0);
    // A plain check of offset + 4 against the size would let this through, since the sum wraps
    // round to 2.
    EXPECT_EQ(r.getInt32(static_cast<std::size_t>(-2)), 0);
    // The width of 4 includes the terminator, so only three characters fit.
    r.setText(4, 4, "abcdef");
    EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 4), "abc");
}

TEST(SetupRecords, ControlEntriesKnowTheirVariable) {
    PRJVarControl::Record c;
    c.setInt32(PRJVarControl::VariableId, 7);
    c.setInt32(PRJVarControl::TransientMonitoring, 1);
    const PRJVarControl control(c);
    EXPECT_EQ(control.getVariableId(), 7);
    EXPECT_EQ(control.getTransientMonitoring(), 1);

    PRJInitVar::Record i;
    i.setInt32(PRJInitVar::VariableId, 13);
    EXPECT_EQ(PRJInitVar(i).getVariableId(), 13);
}

TEST(SetupRecords, AMonitorHoldsOneStopPerVariableUntilItIsRemoved) {
    PRJVarControl::Record c;
    c.setInt32(PRJVarControl::VariableId, 7);
    PRJVarControl control(c);
    PRJView probe, other;  // any entity can stand for the monitor

    EXPECT_EQ(control.setMonitorStop(probe, 40.0), 1);
    EXPECT_EQ(control.setMonitorStop(other, 55.0), 1);
    // A second stop for the same monitor replaces the first in place: 45 takes over from 40 at the
    // front and the count stays 2.
    EXPECT_EQ(control.setMonitorStop(probe, 45.0), 1);
    ASSERT_EQ(control.terminators().size(), 2u);
    EXPECT_FLOAT_EQ(control.terminators().front().value, 45.0f);
    EXPECT_EQ(control.terminators().front().variableId, 7);

    std::vector<std::pair<std::int32_t, qarserial>> told;
    const auto observer = [&told](std::int32_t id, const qarserial& serial) { told.emplace_back(id, serial); };
    double value = -1.0;
    EXPECT_EQ(control.removeMonitorStop(probe, value, observer), 1);
    EXPECT_DOUBLE_EQ(value, 45.0);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, 7);
    // The observer is told the serial as getSerial hands it out, so the comparison uses that form
    // and not serial().
    qarserial exchange;
    EXPECT_EQ(told[0].second, probe.getSerial(exchange));

    // Setting value back to -1 shows that a removal which finds nothing leaves the output alone;
    // the observer is not called again either.
    value = -1.0;
    EXPECT_EQ(control.removeMonitorStop(probe, value, observer), 0);
    EXPECT_DOUBLE_EQ(value, -1.0);
    EXPECT_EQ(told.size(), 1u);
    ASSERT_EQ(control.terminators().size(), 1u);
    EXPECT_EQ(control.removeMonitorStop(other, value), 1);  // no observer is fine
    EXPECT_TRUE(control.terminators().empty());
}

}  // namespace
