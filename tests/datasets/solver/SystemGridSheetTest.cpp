/*
 * Tests the system grid sheet from its smallest part outwards: the preset picker, one axis's
 * constraint list, then the whole sheet with its rows, enabling and preset expansion. Tests put
 * values in as filled ones with initialise or as edits with setValue and its relatives, run an
 * update or expand step, and read back states, limits and modified values. Size limits follow the
 * stored sizes only when updateSizeLimits runs. FakeGridSmooth closes the loop: it fills sheets
 * from a record, applies an edited sheet to it, and keeps the previous values in a second sheet
 * for undoing.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "datasets/solver/GridConstraintPropertyList.h"
#include "datasets/solver/PresetGridAction.h"
#include "datasets/solver/SystemGridDataSet.h"
#include "properties/PropertySheet.h"

namespace {

using qardata::ActionValue;
using qardata::GridConstraintPropertyList;
using qardata::PresetGridAction;
using qardata::Property;
using qardata::SystemGridDataSet;

std::string shown(const Property& p) {
    std::string text;
    unsigned occurrence = 0;
    p.getDisplayString(text, occurrence);
    return text;
}

TEST(PresetGridAction, StartsAtNoneAndParsesOnlyWholeNames) {
    PresetGridAction action("presetGridConstraints", 4247);
    EXPECT_EQ(action.getType(), 12u);
    EXPECT_EQ(action.getState(), qardata::StateSet);
    EXPECT_EQ(shown(action), "none");
    // An untouched action already holds a set value, yet it reports no pick and leaves the out
    // parameter as it was. A caller must test the result before using the code.
    int code = -1;
    EXPECT_FALSE(action.getModifiedAction(code));
    EXPECT_EQ(code, -1);

    const struct {
        const char* text;
        bool parsed;
        unsigned index;
    } cases[] = {{"none", true, 0},    {"coarse", true, 1}, {"medium", true, 2}, {"fine", true, 3},
                 {"Coarse", false, 4}, {"fine ", false, 4}, {"", false, 4},       {"finer", false, 4}};
    for (const auto& c : cases) {
        // The 99 is overwritten even on failure: a name that matches nothing leaves 4, the size of
        // the list and one past its last index. Matching is exact, so a capital letter, a trailing
        // space or an extra letter is enough to fail.
        unsigned index = 99;
        EXPECT_EQ(action.stringToValue(index, c.text), c.parsed) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
    std::string text;
    action.valueToString(4, text);
    EXPECT_EQ(text, "Invalid Index");
    action.valueToString(3, text);
    EXPECT_EQ(text, "fine");
}

TEST(PresetGridAction, APickNamingNoItemIsNoAction) {
    PresetGridAction action("presetGridConstraints", 4247);
    // Text naming no item changes nothing, along either text path.
    EXPECT_FALSE(action.setFromDisplayString("Fine", 0));
    // This path gives no result to check, so the stored index, still 0, has to show that the text
    // was dropped.
    action.setFromValueString("huge", 0);
    EXPECT_EQ(action.getStoredValue(), 0u);
    int code = -1;
    EXPECT_FALSE(action.getModifiedAction(code));
    // Nor does a position past the list, however it arrives.
    EXPECT_FALSE(action.setValue(4));
    // No refusal is reported here, so the bad index has to be caught when the action is read. The
    // list ends at index 3.
    action.setModifiedValue(4);
    EXPECT_FALSE(action.getModifiedAction(code));
    EXPECT_EQ(code, -1);

    ASSERT_TRUE(action.setFromDisplayString("medium", 0));
    // What comes back is the action code, not the list position: medium is item 2, and the
    // translation test below gives that item code 1.
    ASSERT_TRUE(action.getModifiedAction(code));
    EXPECT_EQ(code, PresetGridAction::Medium);
}

TEST(PresetGridAction, TranslatesBetweenIndexAndActionCode) {
    // Codes and positions differ because none is first in the list but has the highest code. Index
    // 0 is code 3, index 1 is code 0, and so on. Using code 1 as an index would pick coarse where
    // medium was meant.
    const int codes[] = {3, 0, 1, 2};
    for (unsigned index = 0; index < 4; ++index) {
        EXPECT_EQ(PresetGridAction::indexToCode(index), codes[index]);
        EXPECT_EQ(PresetGridAction::codeToIndex(codes[index]), index);
    }
    // Anything out of range falls back to none in both directions, as code 3 or index 0, so an
    // unknown input cannot be told from a real none by the result.
    EXPECT_EQ(PresetGridAction::indexToCode(4), 3);
    EXPECT_EQ(PresetGridAction::codeToIndex(7), 0u);
    EXPECT_EQ(PresetGridAction::codeToIndex(-1), 0u);
}

TEST(PresetGridAction, CopiesAndInstancesShareOneList) {
    PresetGridAction first("presetGridConstraints", 4247);
    PresetGridAction second("other", 1);
    EXPECT_EQ(first.getItems(), second.getItems());
    ASSERT_TRUE(first.setFromDisplayString("coarse", 0));
    // The clone is a new object that the caller has to delete, hence the unique_ptr. It keeps the
    // id and the picked index, and its item list compares equal to that of the original.
    std::unique_ptr<Property> copy(first.clone());
    auto* action = dynamic_cast<ActionValue*>(copy.get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getItems(), first.getItems());
    EXPECT_EQ(shown(*action), "coarse");
    EXPECT_EQ(action->getId(), 4247u);

    // A value that was never given a list names nothing.
    ActionValue bare("bare", 5, 12);
    EXPECT_EQ(shown(bare), "Invalid Index");
    EXPECT_FALSE(bare.setValue(0));
}

TEST(GridConstraintList, RegistersItsFivePropertiesUnderItsAxis) {
    SystemGridDataSet sheet;
    GridConstraintPropertyList& y = sheet.getYList();
    const Property* members[] = {&y.getSizeChoice(), &y.getMinimumSize(), &y.getMinimumNumber(), &y.getMaximumSize(),
                                 &y.getSmoothingValue()};
    // The five ids run from 4235 in the order of the array, so the minimum number of the y axis is
    // 4237. Registering the members in another order would change which property an id finds.
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(sheet.getProperty(4235 + i), members[i]);
        EXPECT_EQ(members[i]->getSecondName(), "y");
    }
    EXPECT_EQ(sheet.getXList().getMinimumSize().getSecondName(), "x");
    EXPECT_EQ(sheet.getZList().getSmoothingValue().getSecondName(), "z");
    EXPECT_FALSE(y.getSmoothingValue().getDisplayFlag());
    EXPECT_TRUE(y.getMinimumSize().getDisplayFlag());
    EXPECT_EQ(y.getMinimumSize().getUnitProxy(), sheet.getLengthProxy());
    EXPECT_EQ(y.getMinimumNumber().getUnitProxy(), nullptr);
    // Axes count from 1 to 3, so 0 is not the x axis but an invalid one. A caller with an
    // unchecked axis number must test for null before using the list.
    EXPECT_EQ(sheet.getList(0), nullptr);
    EXPECT_EQ(sheet.getList(4), nullptr);
}

TEST(GridConstraintList, EnablesByAxisChoiceAndSmoothing) {
    SystemGridDataSet sheet;
    GridConstraintPropertyList& x = sheet.getXList();
    struct Case {
        bool axis, smoothing;
        unsigned choice;
        bool choiceOn, minSize, number, maxSize, smoothingValue;
    };
    // Choice 0 offers the maximum size and closes the number; choice 1 swaps the two. The minimum
    // size is open under both, the smoothing value also needs smoothing to be on, and an axis that
    // is off closes all five rows.
    const Case cases[] = {
        {true, true, 0, true, true, false, true, true},  {true, false, 1, true, true, true, false, false},
        {false, true, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        x.getSizeChoice().setModifiedValue(c.choice);
        x.setEnabled(c.axis, c.smoothing);
        EXPECT_EQ(x.getSizeChoice().isEnabled(), c.choiceOn);
        EXPECT_EQ(x.getMinimumSize().isEnabled(), c.minSize);
        EXPECT_EQ(x.getMinimumNumber().isEnabled(), c.number);
        EXPECT_EQ(x.getMaximumSize().isEnabled(), c.maxSize);
        EXPECT_EQ(x.getSmoothingValue().isEnabled(), c.smoothingValue);
    }
}

TEST(GridConstraintList, KeepsTheTwoSizesInOrderByTheLastFill) {
    SystemGridDataSet sheet;
    GridConstraintPropertyList& x = sheet.getXList();
    x.getSizeChoice().initialise(0);
    x.getMaximumSize().initialise(0.2);
    x.updateSizeLimits();
    // The reference stays bound to the list's live limits, so later updates show through it. A
    // check gives 0 for a value inside, 1 on the low side and 2 on the high side. A bound taken
    // from the other size is exclusive: with a maximum size of 0.2, a minimum size of 0.2 is
    // refused and 0.19 passes.
    const auto& minimum = x.getMinimumSize().getLimits();
    EXPECT_EQ(minimum.check(0.2), 2u);
    EXPECT_EQ(minimum.maximumMessage, "minSizeMaxSize");
    EXPECT_EQ(minimum.check(0.19), 0u);
    // The maximum size has no set minimum size to keep above yet.
    EXPECT_EQ(x.getMaximumSize().getLimits().minimumMessage, "");

    x.getMinimumSize().initialise(0.05);
    x.updateSizeLimits();
    EXPECT_EQ(x.getMaximumSize().getLimits().check(0.05), 1u);
    EXPECT_EQ(x.getMaximumSize().getLimits().minimumMessage, "maxSizeMinSize");
    // An edit of the maximum size moves no limit until the next fill.
    ASSERT_TRUE(x.getMaximumSize().setValue(0.5));
    // The bound still comes from the filled 0.2. Had the edit to 0.5 moved it, 0.3 would pass.
    EXPECT_EQ(minimum.check(0.3), 2u);

    // Spaced by a number, the minimum size is bounded by floats alone.
    x.getSizeChoice().setModifiedValue(1);
    // Under choice 1 the stored maximum size no longer bounds the minimum size, which is why 1e30
    // passes below.
    x.updateSizeLimits();
    EXPECT_EQ(minimum.check(1e-15), 0u);
    EXPECT_EQ(minimum.check(1e30), 0u);
    EXPECT_EQ(minimum.check(static_cast<double>(FLT_MAX)), 2u);
    EXPECT_EQ(minimum.maximumMessage, "maximumNumericLimit");
    EXPECT_EQ(minimum.check(1e-16), 1u);
}

TEST(GridConstraintList, DrawsNoSizeLimitFromAStoredSizeThatIsNoNumber) {
    SystemGridDataSet sheet;
    GridConstraintPropertyList& x = sheet.getXList();
    // A NaN or an infinity on one side must not become the limit of the other. Comparisons with a
    // NaN bound are false, and an infinite lower bound would shut out each finite maximum size.
    // The plain numeric limits apply instead, so 0.01 passes on both sides.
    x.getMaximumSize().initialise(std::nan(""));
    x.getMinimumSize().initialise(HUGE_VAL);
    x.updateSizeLimits();
    EXPECT_EQ(x.getMinimumSize().getLimits().maximumMessage, "maximumNumericLimit");
    EXPECT_EQ(x.getMinimumSize().getLimits().check(0.01), 0u);
    EXPECT_EQ(x.getMaximumSize().getLimits().minimumMessage, "");
    EXPECT_EQ(x.getMaximumSize().getLimits().check(0.01), 0u);
}

TEST(GridConstraintList, RefusesValuesOutsideItsLimits) {
    SystemGridDataSet sheet;
    GridConstraintPropertyList& z = sheet.getZList();
    // Both ends of the smoothing range, 0 and 50, belong to it, whereas zero is refused for the
    // two sizes and for the number. The number also accepts a fraction such as 12.9.
    EXPECT_TRUE(z.getSmoothingValue().setValue(0.0));
    EXPECT_TRUE(z.getSmoothingValue().setValue(50.0));
    EXPECT_FALSE(z.getSmoothingValue().setValue(50.5));
    EXPECT_FALSE(z.getSmoothingValue().setValue(-1.0));
    EXPECT_FALSE(z.getMinimumNumber().setValue(0.0));
    EXPECT_TRUE(z.getMinimumNumber().setValue(12.9));
    EXPECT_FALSE(z.getMaximumSize().setValue(0.0));
    EXPECT_FALSE(z.getMinimumSize().setValue(0.0));
    // NaN needs a refusal of its own: it is neither below 0 nor above 50, so a plain test for
    // values outside the range would let it through.
    EXPECT_FALSE(z.getSmoothingValue().setValue(std::nan("")));
}

TEST(GridConstraintList, MergingShowsADifferingValueAsDiffering) {
    SystemGridDataSet sheet;
    sheet.getXList().getMinimumSize().initialise(0.01);
    sheet.getYList().getMinimumSize().initialise(0.02);
    sheet.getXList().getMinimumNumber().initialise(5);
    sheet.getYList().getMinimumNumber().initialise(5);
    // Merging works member by member. 0.01 against 0.02 turns the minimum size to differing, while
    // 5 against 5 leaves the number set. The x list shows the same state when it speaks for all
    // axes.
    EXPECT_TRUE(sheet.getXList().merge(sheet.getYList()));
    EXPECT_EQ(sheet.getXList().getMinimumSize().getState(), qardata::StateDiffer);
    EXPECT_EQ(sheet.getXList().getMinimumNumber().getState(), qardata::StateSet);
}

TEST(SystemGridSheet, HoldsItsTwentyTwoPropertiesAtTheirDefaults) {
    SystemGridDataSet sheet;
    std::vector<Property*> all;
    sheet.getProperties(all);
    ASSERT_EQ(all.size(), 22u);
    // The range from 4226 to 4247 has room for exactly 22 ids, so a property added to the sheet
    // changes both the count and one of these ends.
    EXPECT_EQ(all.front()->getId(), 4226u);
    EXPECT_EQ(all.back()->getId(), 4247u);
    EXPECT_EQ(sheet.getProperty(4229), &sheet.getLengthUnit());
    EXPECT_EQ(shown(sheet.getPresetAction()), "none");
    EXPECT_EQ(shown(sheet.getDirection()), "overrideAll");
    EXPECT_EQ(shown(sheet.getVersion()), "v3");
    EXPECT_FALSE(sheet.getSmoothingOn().getStoredValue());
    EXPECT_EQ(sheet.getMaximumAspectRatio().getStoredValue(), 0.0);
    EXPECT_TRUE(sheet.getMaximumAspectRatio().getFlag());
    EXPECT_TRUE(sheet.getTotalNoOfCells().getFlag());
    EXPECT_FALSE(sheet.isFormerSheet());
    std::unique_ptr<qardata::DataSet> copy(sheet.createNew());
    EXPECT_NE(dynamic_cast<SystemGridDataSet*>(copy.get()), nullptr);
}

TEST(SystemGridSheet, ShowsOneTabOfTwentyFiveRowsHoweverOftenFilled) {
    SystemGridDataSet sheet;
    // The second pass guards against rows piling up. The tab belongs to the sheet and outlives
    // each layout, so a fill that did not clear it first would leave 50 rows.
    for (int fill = 0; fill < 2; ++fill) {
        qardata::PropertySheet layout;
        sheet.fillPropertySheet(&layout);
        ASSERT_EQ(layout.getGroups().size(), 1u);
        EXPECT_EQ(layout.getGroups()[0]->getName(), "systemGrid");
        EXPECT_EQ(sheet.getTab().getTitle(), "SystemGrid");
        const auto& rows = sheet.getTab().getMembers();
        ASSERT_EQ(rows.size(), 25u);
        EXPECT_EQ(rows[0], &sheet.getPresetAction());
        EXPECT_EQ(rows[3], &sheet.getXList().getMinimumSize());
        EXPECT_EQ(rows[7], &sheet.getXList().getSizeChoice());
        EXPECT_EQ(rows[24], &sheet.getTotalNoOfCells());
        // One row object stands at positions 2, 6, 16 and 22, so a row's pointer does not always
        // give a unique position in the tab.
        EXPECT_EQ(rows[2], rows[6]);
        EXPECT_EQ(rows[2], rows[16]);
        EXPECT_EQ(rows[2], rows[22]);
    }
    sheet.fillPropertySheet(nullptr);  // no sheet: the tab alone is rebuilt
    EXPECT_EQ(sheet.getTab().getMembers().size(), 25u);
}

TEST(SystemGridSheet, EnablesTheConstraintsOfTheEditedAxis) {
    SystemGridDataSet sheet;
    sheet.getXList().getMaximumSize().initialise(0.1);
    sheet.getYList().getMaximumSize().initialise(0.1);
    sheet.getZList().getMaximumSize().initialise(0.3);
    sheet.getSmoothingOn().initialise(true);
    // The direction is still at its default, overrideAll, so the x list alone is open and stands
    // for all three axes. Its maximum size becomes differing because z holds 0.3 against 0.1 for x
    // and y; this call therefore changes value states as well as enabling.
    sheet.updateEnabledStates();
    EXPECT_TRUE(sheet.getXList().getMinimumSize().isEnabled());
    EXPECT_FALSE(sheet.getYList().getMinimumSize().isEnabled());
    EXPECT_FALSE(sheet.getZList().getSizeChoice().isEnabled());
    EXPECT_EQ(sheet.getXList().getMaximumSize().getState(), qardata::StateDiffer);
    EXPECT_TRUE(sheet.getVersion().isEnabled());
    EXPECT_TRUE(sheet.getXList().getSmoothingValue().isEnabled());

    // Directions 1 to 3 open one axis each. A direction outside the list, such as 7, opens none
    // instead of falling back to all axes.
    const struct {
        unsigned direction;
        bool x, y, z;
    } cases[] = {{1, true, false, false}, {2, false, true, false}, {3, false, false, true}, {7, false, false, false}};
    for (const auto& c : cases) {
        SystemGridDataSet single;
        single.getDirection().setModifiedValue(c.direction);
        single.updateEnabledStates();
        EXPECT_EQ(single.getXList().getMinimumSize().isEnabled(), c.x) << c.direction;
        EXPECT_EQ(single.getYList().getMinimumSize().isEnabled(), c.y) << c.direction;
        EXPECT_EQ(single.getZList().getMinimumSize().isEnabled(), c.z) << c.direction;
        // Smoothing off: neither the version nor any smoothing value.
        EXPECT_FALSE(single.getVersion().isEnabled());
        EXPECT_FALSE(single.getYList().getSmoothingValue().isEnabled());
    }
}

TEST(SystemGridSheet, APresetSetsEveryAxisByItsOwnExtent) {
    SystemGridDataSet sheet;
    ASSERT_TRUE(sheet.getPresetAction().setFromDisplayString("fine", 0));
    // The extents differ so that a value scaled by the wrong axis shows up. Fine sets the maximum
    // size to 7.308546415 percent of the extent: 2.0 gives 0.1461709283, and 4.0 gives twice that.
    const double extents[] = {2.0, 4.0, 8.0};
    ASSERT_TRUE(sheet.expandEditedPreset(extents));
    const double maximumSizes[] = {0.1461709283, 0.2923418566, 0.5846837132};
    for (unsigned axis = 1; axis <= 3; ++axis) {
        GridConstraintPropertyList& list = *sheet.getList(axis);
        double v = 0;
        ASSERT_TRUE(list.getMaximumSize().getModifiedValue(v));
        EXPECT_NEAR(v, maximumSizes[axis - 1], 1e-10) << axis;
        ASSERT_TRUE(list.getMinimumNumber().getModifiedValue(v));
        EXPECT_EQ(v, 60.0);
        ASSERT_TRUE(list.getSmoothingValue().getModifiedValue(v));
        EXPECT_EQ(v, 27.0);
        ASSERT_TRUE(list.getMinimumSize().getModifiedValue(v));
        EXPECT_NEAR(v, 0.055078619 * extents[axis - 1] / 100, 1e-15);
    }
    unsigned index = 9;
    // The preset marks the size choice as modified in the x list but not in the y list, so code
    // that applies a preset cannot expect each list to carry one.
    ASSERT_TRUE(sheet.getXList().getSizeChoice().getModifiedValue(index));
    EXPECT_EQ(index, 0u);
    EXPECT_FALSE(sheet.getYList().getSizeChoice().getModifiedValue(index));
    bool on = false;
    ASSERT_TRUE(sheet.getSmoothingOn().getModifiedValue(on));
    EXPECT_TRUE(on);
    ASSERT_TRUE(sheet.getVersion().getModifiedValue(index));
    EXPECT_EQ(index, 0u);
}

TEST(SystemGridSheet, PickingNoneWidensEveryAxisAndSwitchesSmoothingOff) {
    SystemGridDataSet sheet;
    sheet.getDirection().initialise(2);
    sheet.getSmoothingOn().initialise(true);
    // None is already the stored value, but choosing it counts as a pick, so its values are
    // written out. An action left alone makes expandEditedPreset return false.
    ASSERT_TRUE(sheet.getPresetAction().setFromDisplayString("none", 0));
    const double extents[] = {1.0, 10.0, 100.0};
    ASSERT_TRUE(sheet.expandEditedPreset(extents));
    bool on = true;
    ASSERT_TRUE(sheet.getSmoothingOn().getModifiedValue(on));
    EXPECT_FALSE(on);
    unsigned direction = 9;
    ASSERT_TRUE(sheet.getDirection().getModifiedValue(direction));
    EXPECT_EQ(direction, 0u);
    for (unsigned axis = 1; axis <= 3; ++axis) {
        GridConstraintPropertyList& list = *sheet.getList(axis);
        const double e = extents[axis - 1];
        EXPECT_EQ(list.getMinimumNumber().getStoredValue(), 1.0);
        EXPECT_DOUBLE_EQ(list.getMaximumSize().getStoredValue(), e);
        // The comparison allows only a few units in the last place, so the factor must keep all
        // its digits; 0.0009 would fail. It is a percentage: for the extent of 10 the size comes
        // to about 0.00009.
        EXPECT_DOUBLE_EQ(list.getMinimumSize().getStoredValue(), 0.0008999999845400453 * e / 100);
        EXPECT_EQ(list.getSmoothingValue().getStoredValue(), 0.0);
    }
}

// A code the preset table does not list still writes a preset: zeros in
// every size, number and level of the three axes.
TEST(SystemGridSheet, AnUnlistedCodeWritesZerosIntoAllFourValues) {
    const double extents[] = {2.0, 4.0, 8.0};
    for (int code : {7, -1, 4}) {
        SCOPED_TRACE(code);
        SystemGridDataSet sheet;
        // Zero is a value that setValue refuses for the sizes and the number. A preset is written
        // past those limits, so the true result says only that values were written, not that they
        // are within limits.
        EXPECT_TRUE(sheet.writePreset(code, extents));
        for (unsigned axis = 1; axis <= 3; ++axis) {
            GridConstraintPropertyList& list = *sheet.getList(axis);
            double v = -1;
            EXPECT_TRUE(list.getMinimumSize().getModifiedValue(v));
            EXPECT_EQ(v, 0.0);
            EXPECT_TRUE(list.getMinimumNumber().getModifiedValue(v));
            EXPECT_EQ(v, 0.0);
            EXPECT_TRUE(list.getMaximumSize().getModifiedValue(v));
            EXPECT_EQ(v, 0.0);
            EXPECT_TRUE(list.getSmoothingValue().getModifiedValue(v));
            EXPECT_EQ(v, 0.0);
        }
    }
}

TEST(SystemGridSheet, WritesNoPresetForAnUnusableExtent) {
    const double good[] = {1.0, 1.0, 1.0};
    const double zero[] = {1.0, 0.0, 1.0};
    const double negative[] = {-1.0, 1.0, 1.0};
    const double notANumber[] = {1.0, 1.0, std::nan("")};
    const double infinite[] = {1.0, HUGE_VAL, 1.0};
    struct Case {
        int code;
        const double* extents;
    };
    // All extents are judged before anything is written. The zero and infinite cases have a good x
    // extent, so writing axis by axis would leave the x list modified. The unlisted code 7 does
    // not get round the check either.
    for (const Case& c : {Case{7, zero}, Case{PresetGridAction::Fine, zero},
                          Case{PresetGridAction::Fine, negative}, Case{PresetGridAction::Coarse, notANumber},
                          Case{PresetGridAction::Medium, infinite}, Case{PresetGridAction::Fine, nullptr}}) {
        SystemGridDataSet sheet;
        EXPECT_FALSE(sheet.writePreset(c.code, c.extents)) << c.code;
        std::vector<Property*> all;
        sheet.getProperties(all);
        for (Property* p : all) EXPECT_FALSE(p->isModified()) << c.code << " " << p->getName();
    }
    // Good extents alone write nothing; without a pick there is no preset to expand.
    SystemGridDataSet unpicked;
    EXPECT_FALSE(unpicked.expandEditedPreset(good));
}

// The grid-smoothing record as the project keeps it, per axis the
// maximum size in percent of the axis's extent, applied as the record
// does: a preset first, then the x constraints to every axis unless the
// edits are per axis.
struct FakeGridSmooth {
    // 0 means all axes are edited together, 1 to 3 a single axis.
    unsigned direction = 0;
    double maximumPercent[3] = {100, 100, 100};

    void fill(SystemGridDataSet& sheet, const double extents[3]) {
        sheet.getDirection().initialise(direction);
        for (unsigned axis = 1; axis <= 3; ++axis) {
            GridConstraintPropertyList& list = *sheet.getList(axis);
            list.getSizeChoice().initialise(0);
            list.getMaximumSize().initialise(maximumPercent[axis - 1] * extents[axis - 1] / 100);
            // The limits are drawn from stored sizes, so this has to follow the initialise calls.
            // Enabling waits until after the loop because it depends on all three lists and the
            // direction.
            list.updateSizeLimits();
        }
        sheet.updateEnabledStates();
    }

    void apply(SystemGridDataSet& edited, SystemGridDataSet& former, const double extents[3]) {
        // Expanding comes first because it writes the modified sizes and the direction that the
        // rest of this method reads.
        const bool preset = edited.expandEditedPreset(extents);
        former.setFormerSheet(true);
        unsigned d = 0;
        if (edited.getDirection().getModifiedValue(d)) {
            // The former sheet takes the old direction before the new one replaces it. With the
            // two lines swapped, undoing would restore the new value. The sizes below keep the
            // same order.
            former.getDirection().setModifiedValue(direction);
            direction = d;
        }
        // A plain edit of all axes lives in the x list alone, so that list serves every axis. A
        // preset or a former sheet has separate values per axis, which reading x would flatten
        // into one length. The direction tested is the one just taken over.
        const bool fromX = direction == 0 && !edited.isFormerSheet() && !preset;
        for (unsigned axis = 1; axis <= 3; ++axis) {
            GridConstraintPropertyList& source = fromX ? edited.getXList() : *edited.getList(axis);
            double size = 0;
            // An untouched size leaves both the record and the former sheet alone for this axis.
            if (!source.getMaximumSize().getModifiedValue(size)) continue;
            former.getList(axis)->getMaximumSize().setModifiedValue(maximumPercent[axis - 1] * extents[axis - 1] / 100);
            // Lengths go back to percent here: 0.5 on an extent of 2.0 becomes 25.
            maximumPercent[axis - 1] = size * 100 / extents[axis - 1];
        }
    }
};

TEST(SystemGridSheet, AnAllAxesEditReachesEveryAxisUntilTheAxesAreEditedApart) {
    const double extents[] = {2.0, 4.0, 8.0};
    FakeGridSmooth record;
    SystemGridDataSet edited;
    SystemGridDataSet former;
    record.fill(edited, extents);
    record.fill(former, extents);
    ASSERT_TRUE(edited.getXList().getMaximumSize().isEnabled());
    ASSERT_FALSE(edited.getYList().getMaximumSize().isEnabled());
    ASSERT_TRUE(edited.getXList().getMaximumSize().setValue(0.5));
    record.apply(edited, former, extents);
    // The same length on every axis, a share of each axis's own extent.
    const double percents[] = {25.0, 12.5, 6.25};
    for (unsigned i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(record.maximumPercent[i], percents[i]);
    EXPECT_TRUE(former.isFormerSheet());

    // The former sheet, applied back, restores each axis from its own list.
    FakeGridSmooth undo = record;
    SystemGridDataSet scratch;
    // Only the former-sheet flag keeps this apply from reading x for every axis, since the
    // direction is 0 and no preset was picked. Without the flag the x length of 2.0 would leave y
    // at 50 and z at 25 percent instead of 100.
    undo.apply(former, scratch, extents);
    for (double percent : undo.maximumPercent) EXPECT_DOUBLE_EQ(percent, 100.0);

    // Edited for the x axis alone, only x changes.
    SystemGridDataSet single;
    SystemGridDataSet singleFormer;
    record.fill(single, extents);
    record.fill(singleFormer, extents);
    ASSERT_TRUE(single.getDirection().setValue(1));
    // The record still holds 25 percent from the first edit, so x was filled with 0.5, and 1.0
    // takes it to 50 percent. The y and z lists stay unmodified and are skipped.
    ASSERT_TRUE(single.getXList().getMaximumSize().setValue(1.0));
    record.apply(single, singleFormer, extents);
    EXPECT_DOUBLE_EQ(record.maximumPercent[0], 50.0);
    EXPECT_DOUBLE_EQ(record.maximumPercent[1], 12.5);
    EXPECT_DOUBLE_EQ(record.maximumPercent[2], 6.25);
}

TEST(SystemGridSheet, APresetAppliedThroughTheRecordSetsEveryAxisFromItsOwnList) {
    const double extents[] = {2.0, 4.0, 8.0};
    FakeGridSmooth record;
    // Starting at the y axis shows that a preset returns the record to all axes. With the
    // direction then 0, only the preset result keeps apply off the x list. Read from x, the length
    // of about 0.6137 would be some 15.34 percent of the y extent, not 30.68.
    record.direction = 2;
    SystemGridDataSet edited;
    SystemGridDataSet former;
    record.fill(edited, extents);
    record.fill(former, extents);
    ASSERT_TRUE(edited.getPresetAction().setFromDisplayString("coarse", 0));
    record.apply(edited, former, extents);
    EXPECT_EQ(record.direction, 0u);
    for (double percent : record.maximumPercent) EXPECT_NEAR(percent, 30.68254809, 1e-9);
}

}  // namespace
