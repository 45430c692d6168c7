/*
 * Tests the exchange between project records and the data sheets in both directions. A record
 * fills a sheet; the sheet is edited; the record then takes the edits, writes its former values
 * into a second sheet and tells the host observer. The tests therefore check three places after an
 * apply: the record, the previous sheet and the order of the host's calls. The last test goes from
 * sheet to time grid to graph instead.
 */
#include "datasets/transient/TimeStepDistributionGraph.h"
#include "model/geometry/ModelSetupDataChangeRecord.h"
#include "model/project/PRJTransientSaveTimeList.h"
#include "model/setup/PRJModelData.h"
#include "model/setup/PRJTimePatchList.h"
#include "model/setup/PRJTransientControl.h"
#include "model/setup/TransientTimeGrid.h"
#include "tests/datasets/transient/RecordingTransientNotifier.h"
#include "tests/datasets/transient/TransientFixture.h"

#include <cmath>

using namespace qardata;

namespace {

using Calls = std::vector<std::string>;

// An edited sheet and a previous-values sheet sharing one host observer.
class RecordExchange : public ::testing::Test {
protected:
    // Declared first because both sheets are given its address: members are built in this order
    // and destroyed in reverse, so the observer outlives them. The two references likewise need
    // edited to be built before them.
    RecordingTransientNotifier host;
    TransientSolutionDataSet edited{&host};
    TransientSolutionDataSet previous{&host};
    TransientOverallDataSet& overall = *edited.getOverallDataSet();
    TransientTimePatchesDataSet& patches = *edited.getTimePatchesDataSet();
};

// Builds the raw record of one patch. stepsType uses the record's own numbering, which differs
// from the sheet's. The name field is 33 wide, which fits the 32 characters that survive when a
// long name is applied below.
PRJTimePatch::Record patchRecord(const char* name, float start, float end, std::int32_t stepsType,
                                 std::int32_t steps = 4)
{
    PRJTimePatch::Record r;
    r.setText(16, 33, name);
    r.setFloat(PRJTimePatch::StartTime, start);
    r.setFloat(PRJTimePatch::EndTime, end);
    r.setInt32(PRJTimePatch::StepsType, stepsType);
    r.setInt32(PRJTimePatch::NumCells, steps);
    r.setFloat(PRJTimePatch::MaxSize, 0.5f);
    r.setInt32(PRJTimePatch::Distribution, 2);
    r.setFloat(PRJTimePatch::Power, 1.25f);
    return r;
}

TEST_F(RecordExchange, ControlFillsTheOverallSheetAndTakesBackOnlyEdits)
{
    PRJTransientControl control;
    control.initialiseDataSet(&overall);
    // Null and a sheet of another kind must be ignored, leaving the overall sheet as the first
    // call filled it.
    control.initialiseDataSet(nullptr);
    control.initialiseDataSet(&patches);
    EXPECT_DOUBLE_EQ(overall.totalEndTime.getStoredValue(), control.getTotalEndTime());
    EXPECT_EQ(overall.totalEndTime.getState(), StateSet);

    // Filling leaves the properties set but not edited, so applying them straight away changes
    // nothing and the host hears nothing.
    control.applyDataSet(&overall, previous.getOverallDataSet());
    EXPECT_TRUE(host.calls.empty());

    ASSERT_TRUE(overall.timeUnit.setValue(1)); // ms: 20 shown is 0.02 s stored
    ASSERT_TRUE(overall.totalEndTime.setValue(20.0));
    // Read before the apply, because afterwards only the previous sheet still holds this value.
    const float before = control.getTotalEndTime();
    control.applyDataSet(&overall, previous.getOverallDataSet());
    EXPECT_FLOAT_EQ(control.getTotalEndTime(), 0.02f);
    EXPECT_EQ(control.record().getInt32(PRJTransientControl::TimeUnit), 1);
    EXPECT_DOUBLE_EQ(previous.getOverallDataSet()->totalEndTime.getStoredValue(), before);
    // The former value is stored as an edit, so that applying the previous sheet in turn would be
    // taken as a change.
    EXPECT_EQ(previous.getOverallDataSet()->totalEndTime.getState(), StateEdited);
    // Two properties were edited, but the host gets a single call carrying the whole record.
    EXPECT_EQ(host.calls, Calls{"control"});
    EXPECT_FLOAT_EQ(host.lastControl.getFloat(PRJTransientControl::TotalEndTime), 0.02f);

    // Sheets of another kind are left alone.
    control.applyDataSet(&patches, previous.getOverallDataSet());
    control.applyDataSet(&overall, nullptr);
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(RecordExchange, TransientSwitchGoesToTheModelData)
{
    PRJModelData model;
    model.initialiseTransientFlag(&overall);
    EXPECT_FALSE(overall.transientSolution.getStoredValue());
    ASSERT_TRUE(overall.transientSolution.setValue(true));
    ModelSetupDataChangeRecord change;
    model.applyTransientFlag(&overall, previous.getOverallDataSet(), &change);
    EXPECT_TRUE(model.isTransient());
    EXPECT_EQ(host.calls, Calls{"model"});
    EXPECT_TRUE(change.transientChanged());
    // The previous sheet holds the former switch as an edit: applying it
    // back restores the model.
    model.applyTransientFlag(previous.getOverallDataSet(), &overall, nullptr);
    // The change record is optional: the apply back passed null for it and still reached the model
    // and the host.
    EXPECT_FALSE(model.isTransient());
    EXPECT_EQ(host.calls.size(), 2u);
}

TEST_F(RecordExchange, PatchesFillTheSheetWithTheirRulesByMeaning)
{
    PRJTimePatchList list;
    // Sheet and record number the step rules differently, so the codes are translated: record 1
    // becomes sheet 2, record 2 becomes 0, and the unknown 77 falls back to 1. Copying the number
    // across would pick another rule.
    list.add(std::make_unique<PRJTimePatch>(patchRecord("later", 5, 8, 1)));
    list.add(std::make_unique<PRJTimePatch>(patchRecord("first", 0, 5, 2)));
    list.add(std::make_unique<PRJTimePatch>(patchRecord("odd", 8, 9, 77)));
    list.initialiseDataSet(&patches);
    ASSERT_EQ(patches.getTimePatches().size(), 3u);
    const TransientTimePatch& later = *patches.getTimePatches()[0];
    EXPECT_EQ(later.name.getStoredValue(), "later");
    EXPECT_EQ(later.stepsType.getStoredValue(), 2u); // maximum size
    EXPECT_EQ(patches.getTimePatches()[1]->stepsType.getStoredValue(), 0u); // additional steps
    EXPECT_EQ(patches.getTimePatches()[2]->stepsType.getStoredValue(), 1u); // unknown: at least a number
    // The distribution keeps its number, unlike the step rule, and the record's power arrives as
    // the patch's index.
    EXPECT_EQ(later.distributionType.getStoredValue(), 2u);
    EXPECT_DOUBLE_EQ(later.index.getStoredValue(), 1.25);
    // Filling kept the record order, with "later" in front; only the sort moves the patch starting
    // at 0 ahead of the one starting at 5.
    patches.sortTimePatches();
    EXPECT_EQ(patches.getTimePatches()[0]->name.getStoredValue(), "first");
}

TEST_F(RecordExchange, EditedPatchesAreTakenByPosition)
{
    PRJTimePatchList list;
    list.add(std::make_unique<PRJTimePatch>(patchRecord("a", 0, 1, 0)));
    list.add(std::make_unique<PRJTimePatch>(patchRecord("b", 1, 2, 0)));
    qarserial firstSerial{0, 0, 0, 0};
    // Noted before the apply, to show later that the record at position 0 was updated in place and
    // not replaced.
    list.at(0)->getSerial(firstSerial);
    ASSERT_TRUE(overall.timeUnit.setValue(2)); // min

    patches.addTimePatch("one", 0, 10)->stepsType.setValue(2);
    patches.addTimePatch("two is a name far longer than thirty-two characters", 10, 20);
    patches.addTimePatch("three", 20, 30);
    // Three sheet patches meet two records. Positions 0 and 1 overwrite "a" and "b" although no
    // name matches, and position 2 has no record yet, so it is added.
    list.setData(&patches, previous.getTimePatchesDataSet());
    EXPECT_EQ(host.calls, (Calls{"changed", "changed", "added"}));
    ASSERT_EQ(list.count(), 3u);
    qarserial serial{0, 0, 0, 0};
    EXPECT_EQ(list.at(0)->getSerial(serial), firstSerial);
    EXPECT_STREQ(list.at(0)->getName(), "one");
    // The translation runs backwards here: sheet rule 2 is written as record rule 1.
    EXPECT_EQ(list.at(0)->getStepsType(), 1); // maximum size
    EXPECT_EQ(std::string(list.at(1)->getName()).size(), 32u);
    EXPECT_FLOAT_EQ(list.at(2)->getEndTime(), 30.0f);
    PRJTimePatch::Record record;
    list.at(2)->getData(record);
    // The unit is written beside the times and does not rescale them: the end above is still the
    // stored 30.
    EXPECT_EQ(record.getInt32(PRJTimePatch::EndTimeUnit), 2);
    // The previous sheet receives the two patches that existed before the apply, not the three
    // there are now.
    ASSERT_EQ(previous.getTimePatchesDataSet()->getTimePatches().size(), 2u);
    EXPECT_EQ(previous.getTimePatchesDataSet()->getTimePatches()[1]->name.getStoredValue(), "b");

    host.calls.clear();
    // Taken from the back, so that removing index 2 does not shift index 1. Only "one" is left.
    patches.removeTimePatch(2);
    patches.removeTimePatch(1);
    list.setData(&patches, previous.getTimePatchesDataSet());
    // Surplus records go from the last position backwards, before the remaining one is reported as
    // changed. The removal carries the name as the record held it, already cut to 32 characters.
    EXPECT_EQ(host.calls, (Calls{"removed three", "removed two is a name far longer than th", "changed"}));
    EXPECT_EQ(list.count(), 1u);
}

TEST_F(RecordExchange, SaveTimesAreReplacedAndTheHostHearsEveryTime)
{
    PRJTransientSaveTimeList times;
    times.addSaveTime(3.0f);
    times.addSaveTime(5.0f);
    SaveTimesListProperty& list = *edited.getSaveTimesListProperty();
    times.getData(&list);
    std::vector<double> shown;
    list.getSaveTimes(shown);
    EXPECT_EQ(shown, (std::vector<double>{3.0, 5.0}));

    list.clear();
    // Unsorted on purpose, with a repeat and a NaN, to tell apart what is kept and what is
    // reported.
    for (double t : {2.0, 1.0, 2.0, std::nan("")})
        list.addSaveTime(t);
    SaveTimesListProperty& former = *previous.getSaveTimesListProperty();
    times.setData(&list, &former);
    std::vector<double> kept;
    times.getSaveTimes(kept);
    // The record keeps the times sorted and without the repeat.
    EXPECT_EQ(kept, (std::vector<double>{1.0, 2.0}));
    // The former times are reported removed first, then the new ones in the sheet's order. The
    // second 2.0 is reported as well although it is kept only once; NaN is not reported.
    EXPECT_EQ(host.calls, (Calls{"-3.000000", "-5.000000", "+2.000000", "+1.000000", "+2.000000"}));
    std::vector<double> before;
    former.getSaveTimes(before);
    EXPECT_EQ(before, (std::vector<double>{3.0, 5.0}));
    EXPECT_EQ(former.getState(), StateEdited);

    list.clear();
    times.setData(&list, &former);
    // An empty list is a valid edit and clears the record.
    EXPECT_EQ(times.count(), 0u);
    // A null list is accepted in both directions.
    times.setData(nullptr, &former);
    times.getData(nullptr);
}

TEST_F(RecordExchange, TheGridIsBuiltFromTheSheetAndDrawn)
{
    overall.totalStartTime.initialise(0.0);
    overall.totalEndTime.resetState();
    overall.totalEndTime.initialise(10.0);
    overall.keypointTolerance.resetState();
    overall.keypointTolerance.initialise(1e-6);
    overall.periodStartTime.resetState();
    overall.periodStartTime.initialise(0.0);
    overall.periodDuration.resetState();
    overall.periodDuration.initialise(10.0);
    TransientTimePatch* patch = patches.addTimePatch("all", 0, 10);
    patch->stepsType.resetState();
    patch->stepsType.initialise(1); // a minimum number of steps
    patch->steps.resetState();
    patch->steps.initialise(5);

    TransientTimeGrid grid(&edited);
    grid.build(edited.getTransientAttributeList());
    std::vector<double> times;
    grid.getTimes(times);
    // Five steps need six times to bound them. The rule is a minimum, so the grid may hold more.
    EXPECT_GE(times.size(), 6u);
    EXPECT_DOUBLE_EQ(times.front(), 0.0);
    EXPECT_DOUBLE_EQ(times.back(), 10.0);
    grid.applyToDataSet(&overall);
    // The step count goes back to the sheet as one less than the number of times.
    EXPECT_DOUBLE_EQ(overall.numberOfSteps.getStoredValue(), static_cast<double>(times.size() - 1));
    edited.getTimeStepGraph()->rebuild(times);
    // Each step adds four points to the curve after one starting point: six times would give 4 * 5
    // + 1 = 21.
    EXPECT_EQ(edited.getTimeStepGraph()->getPlotPointsCurve()->getNumberOfPoints(), 4 * (times.size() - 1) + 1);

    TransientTimeGrid without(nullptr);
    // Without a sheet or attributes, building yields no grid list.
    without.build(nullptr);
    EXPECT_EQ(without.getGridList(), nullptr);
}

} // namespace
