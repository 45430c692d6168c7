/*
 * Pins down the solver entries a project keeps per variable: variable controls, solver controls,
 * ranges and the terminators inside a variable control. Reading a variable control that has no
 * entry returns the defaults and adds nothing, whereas the setters, the find-or-create calls and
 * the first read of a range append an entry. Later calls for the same variable work on the entry
 * already there. The tests also fix what a reset restores and which calls reach the change
 * observer.
 */
#include <gtest/gtest.h>

#include "model/project/Project.h"
#include "model/project/VariableEntryMatch.h"
#include "model/setup/PRJTimePatchList.h"
#include "SetupAccessSupport.h"

using ::testing::_;

namespace {

// One expected default: a variable number and the inner iterations its variable control starts
// with.
struct DefaultRow {
    std::int32_t variable;
    std::uint32_t inner;
};
// Most variables listed get 100 inner iterations; the exceptions are 50 for variable 1, 1000 for
// 104, and 1 for 13 and 0. Two tests loop over this table, so a changed default has to be changed
// here as well.
const DefaultRow defaultRows[] = {{1, 50},   {7, 100},    {9, 100}, {12, 100}, {84, 100},
                                  {93, 100}, {104, 1000}, {13, 1},  {0, 1}};

// Bytes 52 on of the project's default variable-control record: the
// variable, an automatic false time step whose user value is 1e14 (so large
// that choosing the user type alone does not slow the variable down), an
// automatic residual whose user value is 1e-10, the variable's inner
// iterations and nothing else.
void expectDefaultFields(const PRJVarControl::Record& record, std::int32_t variable, std::uint32_t inner) {
    // The helper runs inside loops, so the trace adds the variable number to each failure message;
    // without it the failing row could not be told.
    SCOPED_TRACE(variable);
    EXPECT_EQ(record.getInt32(PRJVarControl::VariableId), variable);
    EXPECT_EQ(record.getUInt32(PRJVarControl::FTSTypeField), 0u);
    EXPECT_FLOAT_EQ(record.getFloat(PRJVarControl::FTSValueField), 1e14f);
    EXPECT_EQ(record.getUInt32(PRJVarControl::TermRField), 0u);
    EXPECT_FLOAT_EQ(record.getFloat(PRJVarControl::TRuserValField), 1e-10f);
    EXPECT_EQ(record.getUInt32(PRJVarControl::InnerIterations), inner);
    // Starts just past the 4-byte iteration count and runs to the end of the record, so a later
    // field that gains a non-zero default fails here.
    for (std::size_t at = PRJVarControl::InnerIterations + 4; at < PRJVarControl::Record::size; ++at)
        EXPECT_EQ(record.data()[at], 0) << "byte " << at;
}

}  // namespace

TEST(SolverEntriesTest, VariableControlWithoutEntryIsTheVariablesDefault) {
    Project project(0xFFFFFFFFu);
    for (const DefaultRow& r : defaultRows) {
        const PRJVarControl::Record record = project.getVarControlRecord(r.variable);
        // The bytes ahead of the variable number carry the serial and name. They must be zero
        // because a default record belongs to no entry.
        for (std::size_t at = 0; at < PRJVarControl::VariableId; ++at) EXPECT_EQ(record.data()[at], 0) << at;
        expectDefaultFields(record, r.variable, r.inner);
    }
    EXPECT_TRUE(project.getVarControls().empty());
}

TEST(SolverEntriesTest, NewAndResetEntriesTakeTheDefaultRecord) {
    Project project(0xFFFFFFFFu);
    for (const DefaultRow& r : defaultRows) {
        const std::int32_t id = r.variable;
        expectDefaultFields(project.findOrCreateVarControl(&id)->record(), r.variable, r.inner);
    }
    // Every field edited, then reset: the temperature restarts from 25
    // inner iterations, the rest from the table.
    for (const auto& entry : project.getVarControls()) {
        PRJVarControl::Record edited = entry->record();
        // Starting 4 bytes past the variable number keeps the number intact, so the edit lands on
        // the same entry. Adding the offset gives each word its own non-zero value; as a float,
        // 0x3F000000 is 0.5, so the float fields hold ordinary numbers slightly above that.
        for (std::size_t at = PRJVarControl::VariableId + 4; at < PRJVarControl::Record::size; at += 4)
            edited.setUInt32(at, 0x3F000000u + static_cast<std::uint32_t>(at));
        // Each variable already has its entry, so this updates in place. An append would change
        // the list while the loop is still walking over it.
        project.setVarControl(edited);
    }
    project.resetSolverControls();
    for (const DefaultRow& r : defaultRows)
        expectDefaultFields(project.getVarControlRecord(r.variable), r.variable, r.variable == 7 ? 25u : r.inner);
}

TEST(SolverEntriesTest, SolverControlGivesTheEntrysSettingsWithoutItsIdentity) {
    Project project(0xFFFFFFFFu);
    // No entry exists yet for variable 5, so this shows the defaults: both relaxation values 1 and
    // an error frequency of 0.
    const PRJSolControl::Record none = project.getSolControlRecord(5);
    EXPECT_EQ(none.getInt32(PRJSolControl::VariableId), 5);
    EXPECT_FLOAT_EQ(none.getFloat(PRJSolControl::LinRelaxField), 1.0f);
    EXPECT_EQ(none.getUInt32(PRJSolControl::ErrorFrqField), 0u);
    EXPECT_FLOAT_EQ(none.getFloat(PRJSolControl::RelaxField), 1.0f);

    PRJSolControl::Record own = PRJSolControl::defaultRecord(5);
    recordidentity::writeName(own, "mine");
    own.setFloat(PRJSolControl::RelaxField, 0.4f);
    own.setUInt32(PRJSolControl::ErrorFrqField, 3);
    project.setSolControl(own);
    ASSERT_EQ(project.getSolControls().size(), 1u);
    const PRJSolControl::Record got = project.getSolControlRecord(5);
    EXPECT_FLOAT_EQ(got.getFloat(PRJSolControl::RelaxField), 0.4f);
    EXPECT_EQ(got.getUInt32(PRJSolControl::ErrorFrqField), 3u);
    // The stored entry was named "mine", yet the record read back has a null serial and, at byte
    // 16, an empty name. Callers get the settings but cannot use this record to identify the
    // entry.
    EXPECT_TRUE(recordSerial(got).isNull());
    EXPECT_EQ(got.data()[16], 0);
}

TEST(SolverEntriesTest, SettersUpdateTheEntryOfTheVariableOrAppendOne) {
    Project project(0xFFFFFFFFu);
    MockObserver observer;
    project.setChangeObserver(&observer);
    // Five setter calls follow but two notifications are expected, so a setter call does not by
    // itself mean that the observer is told.
    EXPECT_CALL(observer, solverControlChanged()).Times(2);
    PRJVarControl::Record record = PRJVarControl::defaultRecord(7);
    project.setVarControl(record);
    EXPECT_EQ(project.getEditFlag(), 1);
    record.setUInt32(PRJVarControl::InnerIterations, 7);
    project.setVarControl(record);
    ASSERT_EQ(project.getVarControls().size(), 1u);
    EXPECT_EQ(project.getVarControlRecord(7).getUInt32(PRJVarControl::InnerIterations), 7u);

    project.setSolControl(PRJSolControl::defaultRecord(7));
    project.setSolControl(PRJSolControl::defaultRecord(8));
    project.setSolControl(PRJSolControl::defaultRecord(7));
    EXPECT_EQ(project.getSolControls().size(), 2u);
}

TEST(SolverEntriesTest, LookUpsTakeTheFirstEntryOfTheVariable) {
    Project project(0xFFFFFFFFu);
    // The setters would update the first entry instead of adding a second one for variable 7, so
    // the duplicates are pushed into the list directly.
    auto& list = project.getSolControls();
    EXPECT_EQ(findVariableEntry(list, 7, MatchSolControlVariable), nullptr);
    list.push_back(std::make_unique<PRJSolControl>(PRJSolControl::defaultRecord(7)));
    list.push_back(std::make_unique<PRJSolControl>(PRJSolControl::defaultRecord(7)));
    EXPECT_EQ(findVariableEntry(list, 7, MatchSolControlVariable), list[0].get());
    EXPECT_EQ(findVariableEntry(list, 8, MatchSolControlVariable), nullptr);
    const std::int32_t id = 7;
    EXPECT_EQ(project.findOrCreateSolControl(&id), list[0].get());
    // Without a variable number there is nothing to create, so the call returns null instead of
    // making an entry.
    EXPECT_EQ(project.findOrCreateSolControl(nullptr), nullptr);
}

TEST(SolverEntriesTest, RangeIsAddedWithDefaultsOnFirstReadAndRefusesBackwardIntervals) {
    Project project(0xFFFFFFFFu);
    PRJRange::Record out;
    project.getRange(out, 7);
    ASSERT_EQ(project.getRanges().size(), 1u);
    // Reading counts as an edit here, because the missing range was added to the project on the
    // way.
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(out.getInt32(PRJRange::VariableField), 7);
    EXPECT_FLOAT_EQ(out.getFloat(PRJRange::Low1Field), 0.0f);
    EXPECT_FLOAT_EQ(out.getFloat(PRJRange::High1Field), 1.0f);
    EXPECT_FLOAT_EQ(out.getFloat(PRJRange::High2Field), 1.0f);
    project.getRange(out, 7);
    EXPECT_EQ(project.getRanges().size(), 1u);

    PRJRange::Record edit = out;
    edit.setInt32(PRJRange::WordField, 4);
    // The first interval becomes 2 to 2, which fails the rule that low lies below high. The
    // second, -1 to 1, would pass alone but is dropped too, so both lows read back as 0. The word
    // field is not tied to this check and keeps its 4.
    edit.setFloat(PRJRange::Low1Field, 2.0f);
    edit.setFloat(PRJRange::High1Field, 2.0f);  // not below: refused, and the second with it
    edit.setFloat(PRJRange::Low2Field, -1.0f);
    project.setRange(edit);
    project.getRange(out, 7);
    EXPECT_EQ(out.getInt32(PRJRange::WordField), 4);
    EXPECT_FLOAT_EQ(out.getFloat(PRJRange::Low1Field), 0.0f);
    EXPECT_FLOAT_EQ(out.getFloat(PRJRange::Low2Field), 0.0f);
}

TEST(SolverEntriesTest, ResetGivesEveryEntryItsDefaultsAndTheTemperatureFewerIterations) {
    Project project(0xFFFFFFFFu);
    for (std::int32_t id : {7, 8}) {
        PRJVarControl::Record r = PRJVarControl::defaultRecord(static_cast<std::uint32_t>(id));
        r.setUInt32(PRJVarControl::InnerIterations, 3);
        project.setVarControl(r);
        PRJSolControl::Record s = PRJSolControl::defaultRecord(static_cast<std::uint32_t>(id));
        s.setFloat(PRJSolControl::LinRelaxField, 0.2f);
        s.setUInt32(PRJSolControl::ErrorFrqField, 9);
        project.setSolControl(s);
    }
    MockObserver observer;
    // Attached only after the entries are set up, so the setters above are not counted and the
    // zero calls expected speak for the reset alone.
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, solverControlChanged()).Times(0);
    project.resetSolverControls();
    EXPECT_EQ(project.getVarControlRecord(7).getUInt32(PRJVarControl::InnerIterations), 25u);
    EXPECT_EQ(project.getVarControlRecord(8).getUInt32(PRJVarControl::InnerIterations), 100u);
    for (std::int32_t id : {7, 8}) {
        const PRJSolControl::Record s = project.getSolControlRecord(id);
        EXPECT_EQ(s.getInt32(PRJSolControl::VariableId), id);
        EXPECT_FLOAT_EQ(s.getFloat(PRJSolControl::LinRelaxField), 1.0f);
        EXPECT_EQ(s.getUInt32(PRJSolControl::ErrorFrqField), 0u);
    }
}

TEST(SolverEntriesTest, TerminatorsNeedTheVariablesEntry) {
    Project project(0xFFFFFFFFu);
    PRJTimePatch monitor;  // any entity serves as the monitored object
    PRJVarTerminator::Record stop = PRJVarTerminator::recordFor(monitor, 40.0f, 7);
    MockObserver observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, solverControlChanged()).Times(1);
    // Three removals are tried. The one made before the variable has an entry is silent; the two
    // that reach the entry tell the observer, although only the first of them finds a terminator.
    EXPECT_CALL(observer, varTerminatorRemoved(_)).Times(2);
    EXPECT_EQ(project.setVarTerminator(stop), 0);
    EXPECT_EQ(project.removeVarTerminator(stop), 0);

    const std::int32_t temperature = 7;
    PRJVarControl* entry = project.findOrCreateVarControl(&temperature);
    EXPECT_EQ(project.setVarTerminator(stop), 1);
    EXPECT_EQ(entry->terminators().size(), 1u);
    EXPECT_EQ(project.removeVarTerminator(stop), 1);
    EXPECT_TRUE(entry->terminators().empty());
    // A key no terminator carries removes nothing; the observer hears of it.
    EXPECT_EQ(project.removeVarTerminator(stop), 0);
}
