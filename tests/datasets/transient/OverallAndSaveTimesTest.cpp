/*
 * Tests the overall transient settings, the solution sheet around them and its list of save times.
 * The three fixture aliases name one class, so they only give gtest separate suite names, and each
 * test starts on fresh objects. Values go in through setValue, initialise or text and are read
 * back with getStoredValue or getSaveTimes, which give stored values rather than the shown unit.
 * Enabled states do not follow the transient switch by themselves; updateEnabledStates has to be
 * called after it changes.
 */
#include "properties/PropertySheet.h"
#include "tests/datasets/transient/TransientFixture.h"

#include <cmath>
#include <limits>

using namespace qardata;

namespace {

using OverallSheet = TransientSheet;

TEST_F(OverallSheet, NewSheetHoldsTheConstructorDefaultsUnset)
{
    EXPECT_DOUBLE_EQ(overall.totalEndTime.getStoredValue(), 1.0);
    EXPECT_DOUBLE_EQ(overall.periodStartTime.getStoredValue(), 2.0);
    EXPECT_DOUBLE_EQ(overall.keypointTolerance.getStoredValue(), 4.0);
    EXPECT_DOUBLE_EQ(overall.numberOfSteps.getStoredValue(), 1.0);
    EXPECT_FALSE(overall.transientSolution.getStoredValue());
    EXPECT_FALSE(sheet.isTransientSolution());
    // Holding a default does not count as being set: the values above are readable while the state
    // is still unset.
    for (Property* p : {static_cast<Property*>(&overall.totalEndTime), static_cast<Property*>(&overall.transientSolution)})
        EXPECT_EQ(p->getState(), StateUnset);
    EXPECT_TRUE(overall.periodStartTime.getFlag());
    EXPECT_FALSE(overall.totalEndTime.getFlag());
}

TEST_F(OverallSheet, StartTimeRefusesNegativeButPeriodStartAcceptsIt)
{
    // setValue reports refusal through its result. Zero is the lowest start time tried that
    // passes, while the period start takes -5 and keeps it.
    EXPECT_FALSE(overall.totalStartTime.setValue(-1.0));
    EXPECT_TRUE(overall.totalStartTime.setValue(0.0));
    EXPECT_TRUE(overall.periodStartTime.setValue(-5.0));
    EXPECT_DOUBLE_EQ(overall.periodStartTime.getStoredValue(), -5.0);
}

TEST_F(OverallSheet, EnabledStatesFollowTheSwitchOnlyWhenAsked)
{
    setTransient(true);
    overall.updateEnabledStates();
    // 0 stands for available and 1 for unavailable, the reverse of a boolean.
    EXPECT_EQ(overall.smallestStepLocation.getEnabledState(), 0u);
    setTransient(false);
    // Still 0 although the switch is now off, because nothing has recomputed the states yet.
    EXPECT_EQ(overall.smallestStepLocation.getEnabledState(), 0u);
    overall.updateEnabledStates();
    for (NumericValue<double>* p : {&overall.totalStartTime, &overall.keypointTolerance, &overall.numberOfSteps})
        EXPECT_EQ(p->getEnabledState(), 1u);
    // The time unit stays available with the switch off, unlike the three numbers above.
    EXPECT_EQ(overall.timeUnit.getEnabledState(), 0u);
    EXPECT_EQ(overall.setTimesEnabled(true), 0u);
}

TEST_F(OverallSheet, PropertiesAreFoundByTheirIds)
{
    EXPECT_EQ(overall.getProperty(6), &overall.timeUnit);
    EXPECT_EQ(overall.getProperty(108), &overall.smallestStepLocation);
    // Id 0 answers with a placeholder property, so a non-null result alone does not prove that an
    // id is in use.
    ASSERT_NE(overall.getProperty(0), nullptr);
    EXPECT_EQ(overall.getProperty(0)->getName(), "UNUSED_STRING");
}

TEST_F(OverallSheet, FillingTwiceGivesOneGroupOfTen)
{
    PropertySheet ps;
    overall.fillPropertySheet(&ps);
    // The second fill must not add a second group or double the ten members.
    overall.fillPropertySheet(&ps);
    ASSERT_EQ(ps.getGroups().size(), 1u);
    EXPECT_EQ(ps.getGroups()[0]->getMembers().size(), 10u);
    EXPECT_EQ(ps.getGroups()[0]->getMembers()[0], &overall.transientSolution);
}

using SolutionSheet = TransientSheet;

TEST_F(SolutionSheet, RoutesIdsAndShowsOverallThenPatchesThenEditor)
{
    EXPECT_EQ(sheet.getProperty(400), nullptr);
    EXPECT_EQ(sheet.getProperty(200), &table);
    EXPECT_EQ(sheet.getProperty(105), &overall.transientSolution);
    EXPECT_EQ(sheet.getProperty(9999), nullptr);

    PropertySheet ps;
    LogicalGroup stale("x", "Stale", 1);
    // A group already on the property sheet must be gone after filling: three groups remain, not
    // four, even after two fills.
    ps.addGroup(&stale);
    sheet.fillPropertySheet(&ps);
    sheet.fillPropertySheet(&ps);
    ASSERT_EQ(ps.getGroups().size(), 3u);
    auto title = [&](std::size_t i) { return static_cast<LogicalGroup*>(ps.getGroups()[i])->getTitle(); };
    EXPECT_EQ(title(0), "TransientOverall");
    EXPECT_EQ(title(1), "TransientTimePatches");
    EXPECT_EQ(title(2), "TransientTimePatch");
    EXPECT_EQ(ps.getGroups()[1]->getMembers().size(), 1u);
    EXPECT_EQ(ps.getGroups()[2]->getMembers().size(), 5u);
    EXPECT_EQ(ps.getCurrentIndex(), 0u);
}

TEST_F(SolutionSheet, FlagsReachEveryPartAndNewSheetsStartAfresh)
{
    // The period start's flag is set by default, so one raised flag is not enough for a true
    // answer here.
    EXPECT_FALSE(sheet.getAllPropertyFlags());
    sheet.setAllPropertyFlags(true);
    EXPECT_TRUE(sheet.getAllPropertyFlags());
    EXPECT_TRUE(sheet.getSaveTimesListProperty()->getFlag());
    EXPECT_TRUE(overall.totalEndTime.getFlag());
    EXPECT_TRUE(patches.getEditorPatch().steps.getFlag());
    // The editor's name keeps its flag down although the sheet has just answered true, so that
    // answer does not depend on the name.
    EXPECT_FALSE(patches.getEditorPatch().name.getFlag());

    // Both parts are changed before createNew, so the default end time 1.0 and the empty list
    // below show that values are not carried over. The notifier is.
    overall.totalEndTime.initialise(9.0);
    sheet.getSaveTimesListProperty()->addSaveTime(3.0);
    std::unique_ptr<DataSet> fresh(sheet.createNew());
    auto* copy = dynamic_cast<TransientSolutionDataSet*>(fresh.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->getOverallDataSet()->totalEndTime.getStoredValue(), 1.0);
    EXPECT_TRUE(copy->getSaveTimesListProperty()->getItems().empty());
    EXPECT_EQ(copy->getNotifier(), sheet.getNotifier());
}

using SaveTimes = TransientSheet;

// Starts from an empty vector because getSaveTimes appends, so the result is exactly what the list
// holds, in list order.
std::vector<double> held(const SaveTimesListProperty& list)
{
    std::vector<double> out;
    list.getSaveTimes(out);
    return out;
}

TEST_F(SaveTimes, PlainAddKeepsRepeatsTheOthersRefuseNearlyEqualTimes)
{
    SaveTimesListProperty& list = *sheet.getSaveTimesListProperty();
    list.addSaveTime(5.0);
    list.addSaveTime(5.0);
    EXPECT_EQ(list.getItems().size(), 2u);
    list.clear();
    list.addSaveTime(5.0);
    // Skipped, since 5.0 is already held; the plain add after it takes even a negative time.
    list.addSaveTimeIfAbsent(5.0);
    list.addSaveTime(-1.0);
    EXPECT_EQ(held(list), (std::vector<double>{5.0, -1.0}));
    list.clear();
    // 1.0000001 counts as a repeat of 1.0, the second 1.0 is a plain repeat and NaN is dropped,
    // which leaves 1 and 2.
    list.addSaveTimes({1.0, 1.0000001, 2.0, 1.0, std::nan("")});
    EXPECT_EQ(held(list), (std::vector<double>{1.0, 2.0}));
}

TEST_F(SaveTimes, ZeroIsOnlyNearlyEqualToVanishingTimes)
{
    SaveTimesListProperty& list = *sheet.getSaveTimesListProperty();
    list.addSaveTime(0.0);
    EXPECT_TRUE(list.containsSaveTime(0.0));
    list.clear();
    // The gap to zero is only 1e-9, smaller than the 1e-7 treated as a repeat near 1.0, yet zero
    // is not found: closeness to zero is judged much more strictly.
    list.addSaveTime(1e-9);
    EXPECT_FALSE(list.containsSaveTime(0.0));
}

TEST_F(SaveTimes, GettingAppendsToWhatTheVectorHeld)
{
    std::vector<double> out{7.0};
    sheet.getSaveTimesListProperty()->getSaveTimes(out);
    EXPECT_EQ(out, std::vector<double>{7.0});
}

TEST_F(SaveTimes, TextIsReadInTheShownUnitAndUnreadableTextAddsNothing)
{
    SaveTimesListProperty& list = *sheet.getSaveTimesListProperty();
    ASSERT_TRUE(overall.timeUnit.setValue(1)); // ms
    // 10 ms is stored as 0.01 s.
    EXPECT_TRUE(list.addSaveTimeFromText("10"));
    ASSERT_EQ(list.getItems().size(), 1u);
    EXPECT_NEAR(held(list)[0], 0.01, 1e-15);
    // Text that is a number in form can still be refused: 1e999 overflows a double, and nan and
    // inf are not finite. The size check after the loop shows that a refusal leaves the list as it
    // was.
    for (const char* bad : {"", "nan", "abc", "1e999", "inf"}) {
        EXPECT_FALSE(list.addSaveTimeFromText(bad)) << bad;
    }
    EXPECT_EQ(list.getItems().size(), 1u);
}

} // namespace
