/*
 * Checks one time patch at a time: its defaults, the limits and enabled states that follow from
 * its values, merging and applying edits, and the sort order. Most tests take their patch from the
 * fixture's list, because a patch built alone has no owner to read the transient switch from.
 * Values are set first and refresh is called next, since the dependent steps, distribution and
 * enabled states are checked only after it.
 */
#include "tests/datasets/transient/TransientFixture.h"

#include <cmath>
#include <set>

using namespace qardata;

namespace {

using TimePatch = TransientSheet;

// A listed patch with a range, switched on, so that refresh applies.
TransientTimePatch& patchFrom(TransientTimePatchesDataSet& patches, double start, double end,
                              const std::string& name = "p")
{
    return *patches.addTimePatch(name, start, end);
}

TEST_F(TimePatch, NewPatchHoldsItsDefaults)
{
    // Built directly and not through the list, so the owner and the time unit are null even though
    // a unit proxy was passed in.
    TransientTimePatch patch(sheet.getTimeUnitProxy());
    EXPECT_DOUBLE_EQ(patch.start.getStoredValue(), 4.0);
    EXPECT_DOUBLE_EQ(patch.end.getStoredValue(), 4.0);
    EXPECT_EQ(patch.stepsType.getStoredValue(), 0u);
    EXPECT_EQ(patch.steps.getStoredValue(), 0);
    EXPECT_DOUBLE_EQ(patch.stepSize.getStoredValue(), 0.1);
    EXPECT_EQ(patch.distributionType.getStoredValue(), 0u);
    EXPECT_DOUBLE_EQ(patch.index.getStoredValue(), 1.5);
    EXPECT_EQ(patch.name.getStoredValue(), "");
    // \w and \W together match every character, so only the length of 1 to 32 counts. The empty
    // default name does not match.
    EXPECT_EQ(patch.name.getValidationPattern(), "[\\w\\W]{1,32}");
    EXPECT_EQ(patch.getOwner(), nullptr);
    EXPECT_EQ(patch.getTimeUnit(), nullptr);
    EXPECT_FALSE(patch.isSelected());
    patch.refresh(); // without an owner nothing is reached
}

TEST_F(TimePatch, OffRunMakesEverythingUnavailableAndKeepsLimits)
{
    // The sheet is used as built, without setTransient. The enabled state is then 1, against 0 in
    // the next test, where the run is on.
    TransientTimePatch& p = patchFrom(patches, 2, 5);
    EXPECT_EQ(p.getTimeUnit(), &overall.timeUnit);
    for (Property* q : {static_cast<Property*>(&p.name), static_cast<Property*>(&p.index)})
        EXPECT_EQ(q->getEnabledState(), 1u);
    EXPECT_EQ(p.start.getLimits().maximumMode, 1u);
    EXPECT_EQ(p.start.getLimits().maximumMessage, "maximumNumericLimit");
}

TEST_F(TimePatch, StartAndEndBoundEachOtherWhileTransient)
{
    setTransient(true);
    TransientTimePatch& p = patchFrom(patches, 2, 5);
    // Each bound comes from the other value: for 2 to 5, start may not reach 5 and end may not go
    // down to 2. The bound itself is refused, so a patch cannot get zero length.
    EXPECT_DOUBLE_EQ(p.start.getLimits().maximum, 5.0);
    EXPECT_EQ(p.start.getLimits().maximumMode, 1u);
    EXPECT_DOUBLE_EQ(p.end.getLimits().minimum, 2.0);
    EXPECT_FALSE(p.start.setValue(5.0));
    EXPECT_FALSE(p.end.setValue(2.0));
    EXPECT_TRUE(p.start.setValue(4.9));
    EXPECT_TRUE(p.end.setValue(2.1 + 2.9)); // still above the start of 2 it was tied to
    EXPECT_EQ(p.name.getEnabledState(), 0u);
}

struct StepCase {
    unsigned stepsType;
    int stepsBefore;
    int stepsAfter;
    bool stepsEnabled;
    bool stepSizeEnabled;
    bool distributionEnabled;
};

class StepRules : public TransientSheet, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepRules, StepTypeSwitchesTheDependentProperties)
{
    const StepCase c = GetParam();
    setTransient(true);
    TransientTimePatch& p = patchFrom(patches, 0, 10);
    // Value 2 makes index editable wherever the distribution is, so both can be compared with the
    // same expected flag.
    p.distributionType.setValue(2);
    // resetState comes first because initialise keeps a value that is already set.
    p.steps.resetState();
    p.steps.initialise(c.stepsBefore);
    p.stepsType.setValue(c.stepsType);
    p.refresh();
    EXPECT_EQ(p.steps.getStoredValue(), c.stepsAfter);
    EXPECT_EQ(p.steps.isEnabled(), c.stepsEnabled);
    EXPECT_EQ(p.stepSize.isEnabled(), c.stepSizeEnabled);
    EXPECT_EQ(p.distributionType.isEnabled(), c.distributionEnabled);
    // index is editable only for a power distribution
    EXPECT_EQ(p.index.isEnabled(), c.distributionEnabled);
}

// Type 1 raises 0 steps to 1 but leaves 7 alone, while type 0 accepts 0. Type 2 swaps the step
// count for the step size and locks the distribution.
INSTANTIATE_TEST_SUITE_P(Rules, StepRules,
                         ::testing::Values(StepCase{0, 0, 0, true, false, true}, StepCase{1, 0, 1, true, false, true},
                                           StepCase{1, 7, 7, true, false, true},
                                           StepCase{2, 3, 3, false, true, false}));

TEST_F(TimePatch, MinimumNumberRaisesStepsAsAnEdit)
{
    setTransient(true);
    TransientTimePatch& p = patchFrom(patches, 0, 10);
    p.stepsType.setValue(1);
    p.refresh();
    // The default of 0 is below the new minimum of 1, so refresh raises it, and the change counts
    // as an edit.
    EXPECT_EQ(p.steps.getState(), StateEdited);
    EXPECT_EQ(p.steps.getLimits().minimum, 1);
    EXPECT_FALSE(p.steps.setValue(0));
    EXPECT_FALSE(p.steps.setValue(10001));
}

TEST_F(TimePatch, MaximumSizeForcesUniformAndLeavingItKeepsUniform)
{
    setTransient(true);
    TransientTimePatch& p = patchFrom(patches, 0, 10);
    // Set before the switch to type 2, so that refresh has something other than 0 to force back.
    p.distributionType.setValue(1);
    p.stepsType.setValue(2);
    p.refresh();
    EXPECT_DOUBLE_EQ(p.stepSize.getLimits().minimum, 0.001);
    EXPECT_EQ(p.stepSize.getLimits().minimumMode, 2u);
    EXPECT_EQ(p.distributionType.getStoredValue(), 0u);
    // Unlike the raised step count, the forced distribution does not count as an edit.
    EXPECT_EQ(p.distributionType.getState(), StateSet);
    EXPECT_FALSE(p.distributionType.isEnabled());
    // Going back unlocks the distribution but does not bring back the 1 chosen earlier. Index
    // stays locked because the distribution is now 0.
    p.stepsType.setValue(0);
    p.refresh();
    EXPECT_EQ(p.distributionType.getStoredValue(), 0u);
    EXPECT_TRUE(p.distributionType.isEnabled());
    EXPECT_FALSE(p.index.isEnabled());
}

TEST_F(TimePatch, MergeAgreesWhenOnePairIsEqualAndMarksTheOthersDiffering)
{
    TransientTimePatch& a = patchFrom(patches, 0, 1, "same");
    TransientTimePatch& b = patchFrom(patches, 2, 3, "same");
    TransientTimePatch& c = patchFrom(patches, 4, 6, "other");
    a.stepsType.resetState();
    a.stepsType.initialise(0);
    // From here c gets values unlike the defaults, so that no pair is equal when d, which keeps
    // its defaults, is merged with it.
    c.stepsType.resetState();
    c.stepsType.initialise(1);
    c.steps.resetState();
    c.steps.initialise(9);
    c.stepSize.resetState();
    c.stepSize.initialise(0.5);
    c.distributionType.resetState();
    c.distributionType.initialise(3);
    c.index.resetState();
    c.index.initialise(2.5);
    // The equal names are enough for true although the ranges differ. The result is recorded in a
    // itself, whose start is then marked as differing.
    EXPECT_TRUE(a.merge(b));
    EXPECT_EQ(a.name.getState(), StateSet);
    EXPECT_EQ(a.start.getState(), StateDiffer);
    TransientTimePatch& d = patchFrom(patches, 7, 8, "d");
    EXPECT_FALSE(d.merge(c));
}

TEST_F(TimePatch, ApplyModifiedTakesOnlyTheEditedValues)
{
    TransientTimePatch& target = patchFrom(patches, 1, 3, "t");
    TransientTimePatch& editor = patches.getEditorPatch();
    target.copyTo(editor);
    editor.stepSize.setValue(0.25);
    // Changed after the copy, so the editor holds an older count that was never edited. The 4 must
    // survive the apply.
    target.steps.resetState();
    target.steps.initialise(4);
    target.applyModifiedValues(editor);
    EXPECT_DOUBLE_EQ(target.stepSize.getStoredValue(), 0.25);
    EXPECT_EQ(target.steps.getStoredValue(), 4);
    EXPECT_EQ(target.name.getStoredValue(), "t");
}

struct Ordered {
    double start;
    double end;
    const char* name;
};

TEST_F(TimePatch, OrderIsStartThenEndThenNameBytes)
{
    // Start decides first, then end: 0 to 2 named b comes before 0 to 3 named a. Names compare as
    // unsigned bytes, so A, a, ab and 0xB0 follow in that order, and a NaN start is last.
    const Ordered ascending[] = {{0, 2, "b"}, {0, 3, "a"}, {1, 1.5, "A"}, {1, 1.5, "a"}, {1, 1.5, "ab"},
                                 {1, 1.5, "\xB0"}, {std::nan(""), 0, "n"}};
    std::vector<TransientTimePatch*> list;
    for (const Ordered& o : ascending)
        list.push_back(&patchFrom(patches, o.start, o.end, o.name));
    // Each pair is checked both ways and each patch against itself, which must give false. Sorting
    // needs such a strict order, for the NaN patch as well.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = 0; j < list.size(); ++j)
            EXPECT_EQ(TransientTimePatch::isLessThan(*list[i], *list[j]), i < j) << i << " " << j;
}

TEST_F(TimePatch, PatchesWithoutNumbersStillSortAfterTheOthers)
{
    // Names are numbered by input pair before sorting, so 1-2 is Time Patch 3 and comes first. The
    // pair 2-0 is kept although it ends before it starts.
    patches.setTimePatchesFromTimes({3, std::nan(""), 1, 2, 0});
    // 3-NaN, NaN-1, 1-2 and 2-0: by start, the NaN start last.
    EXPECT_EQ(names(), (std::vector<std::string>{"Time Patch 3", "Time Patch 4", "Time Patch 1", "Time Patch 2"}));
}

} // namespace
