/*
 * Follows the grid smoothing settings from their record to the system grid sheet and back. The
 * record keeps a maximum size as a percentage of the axis extent and a minimum size as a length,
 * while the sheet shows both as lengths, so the extents go into every conversion. A sheet is
 * normally filled first, then edited, then applied together with a second sheet that receives the
 * former values and can be applied in turn to undo the edit. The remaining tests cover presets,
 * refused input, and levels or sizes that do not fit the record.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "datasets/solver/OverallControlDataSet.h"
#include "datasets/solver/SystemGridDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "model/setup/PRJGridSmooth.h"

namespace {

using qardata::GridConstraintPropertyList;
using qardata::SystemGridDataSet;
using G = PRJGridSmooth;

// Gives the byte offset of a field within one axis's group. Axes count from 1 for x to 3 for z, as
// in the record's edited-axis word, where 0 stands for all of them.
std::size_t at(int axis, G::AxisField field) { return G::axisGroup(axis) + field; }

TEST(GridSmoothSettings, ANewRecordSmoothsWithTheNewerVersionAndSpacesBySize) {
    const PRJGridSmooth fresh;
    // Comparing whole records, and not just these five words, also catches a default that is set
    // anywhere else.
    G::Record expected;
    expected.setInt32(G::SmoothingOn, 1);
    expected.setInt32(G::Version, 1);
    for (int axis = 1; axis <= 3; ++axis) expected.setInt32(at(axis, G::SpacingByMaximumSize), 1);
    EXPECT_EQ(fresh.record(), expected);
    EXPECT_EQ(fresh.getStatus(), 0);
    EXPECT_EQ(fresh.getExtents()[0], 0.0);

    G::Record r = G::defaultRecord();
    // A different value on each axis makes a getter that reads its neighbour's group fail.
    r.setFloat(at(1, G::MaximumSize), 12.5f);
    r.setFloat(at(2, G::MaximumSize), 25.0f);
    r.setFloat(at(3, G::MaximumSize), 50.0f);
    const double extents[] = {1.0, 2.0, 3.0};
    const PRJGridSmooth copy(r, extents, 1);
    EXPECT_DOUBLE_EQ(copy.getMaximumSizeX(), 12.5);
    EXPECT_DOUBLE_EQ(copy.getMaximumSizeY(), 25.0);
    EXPECT_DOUBLE_EQ(copy.getMaximumSizeZ(), 50.0);
    EXPECT_EQ(copy.getDimensionality(), 1);
    EXPECT_DOUBLE_EQ(copy.getExtents()[2], 3.0);
}

// The value tables hold percentages, and the table scale turns them into lengths: an x extent of 2
// gives 2 / 100 = 0.02, a y extent of 4 gives 0.04. Counts need no extent, so their scale is 1.
TEST(GridSmoothSettings, OffersTheValueListsScaledByTheExtent) {
    const double extents[] = {2.0, 4.0, 8.0};
    PRJGridSmooth smooth;
    SystemGridDataSet sheet;
    ASSERT_TRUE(smooth.initialiseSystemGridDataSet(&sheet, extents));
    const qardata::BoundedDoubleValue& minimum = sheet.getXList().getMinimumSize();
    ASSERT_EQ(minimum.getTableLength(), 51u);
    const double* m = minimum.getTable();
    EXPECT_DOUBLE_EQ(m[0], 1.49);
    EXPECT_DOUBLE_EQ(m[1], 1.35);
    EXPECT_DOUBLE_EQ(m[2], 1.204242915);
    EXPECT_DOUBLE_EQ(m[3], 1.074222962);
    EXPECT_DOUBLE_EQ(m[49], 0.005605181);
    // The last entry has float precision, so the expected value goes through float too; the plain
    // double 0.0009 would differ.
    EXPECT_DOUBLE_EQ(m[50], static_cast<double>(0.0009f));
    // The presets' minimum sizes are entries of the list.
    EXPECT_DOUBLE_EQ(m[11], 0.430662525);
    EXPECT_DOUBLE_EQ(m[18], 0.193552775);
    EXPECT_DOUBLE_EQ(m[29], 0.055078619);
    EXPECT_DOUBLE_EQ(minimum.getTableScale(), 0.02);

    const double* q = sheet.getYList().getMaximumSize().getTable();
    EXPECT_DOUBLE_EQ(q[0], 100.0);
    EXPECT_DOUBLE_EQ(q[1], 91.9071687);
    EXPECT_DOUBLE_EQ(q[2], 84.46927659);
    EXPECT_DOUBLE_EQ(q[49], 1.6);
    EXPECT_DOUBLE_EQ(q[50], 1.5);
    EXPECT_DOUBLE_EQ(q[14], 30.68254809);
    EXPECT_DOUBLE_EQ(q[26], 11.14510264);
    EXPECT_DOUBLE_EQ(q[31], 7.308546415);
    EXPECT_DOUBLE_EQ(sheet.getYList().getMaximumSize().getTableScale(), 0.04);

    const double* n = sheet.getZList().getMinimumNumber().getTable();
    EXPECT_DOUBLE_EQ(sheet.getZList().getMinimumNumber().getTableScale(), 1.0);
    // The counts rise by 1 up to 20, by 2 up to 70 and by 5 up to 100. Index 28, for example, is
    // 22 + 2 * 8 = 38, and index 45 is the first step of 5, from 70 to 75.
    const std::vector<double> numbers(n, n + 51);
    EXPECT_EQ(numbers[19], 20.0);
    EXPECT_EQ(numbers[20], 22.0);
    EXPECT_EQ(numbers[44], 70.0);
    EXPECT_EQ(numbers[45], 75.0);
    EXPECT_EQ(numbers[50], 100.0);
    EXPECT_EQ(numbers[14], 15.0);
    EXPECT_EQ(numbers[28], 38.0);
    EXPECT_EQ(numbers[39], 60.0);
}

// The same 50 percent on each axis becomes 1, 2 and 4 for extents of 2, 4 and 8, which shows that
// no axis borrows another's extent.
TEST(GridSmoothSettings, FillsEachAxisInLengthsOfItsOwnExtent) {
    G::Record r = G::defaultRecord();
    for (int axis = 1; axis <= 3; ++axis) r.setFloat(at(axis, G::MaximumSize), 50.0f);
    r.setInt32(G::EditedAxis, 2);
    r.setInt32(G::Version, 0);
    r.setInt32(G::LengthUnitIndex, 1);
    r.setInt32(at(3, G::SpacingByMaximumSize), 0);
    r.setUInt32(at(3, G::SmoothingLevel), 77);
    PRJGridSmooth smooth(r);
    SystemGridDataSet sheet;
    const double extents[] = {2.0, 4.0, 8.0};
    ASSERT_TRUE(smooth.initialiseSystemGridDataSet(&sheet, extents));
    EXPECT_DOUBLE_EQ(sheet.getXList().getMaximumSize().getStoredValue(), 1.0);
    EXPECT_DOUBLE_EQ(sheet.getYList().getMaximumSize().getStoredValue(), 2.0);
    EXPECT_DOUBLE_EQ(sheet.getZList().getMaximumSize().getStoredValue(), 4.0);
    // No minimum size was set in the record, and the sheet shows this small positive length in
    // place of the zero.
    EXPECT_DOUBLE_EQ(sheet.getXList().getMinimumSize().getStoredValue(), static_cast<double>(9e-6f));
    EXPECT_EQ(sheet.getDirection().getStoredValue(), 2u);
    // Choice indexes in the sheet are not the record's words: version 0 appears as choice 1, and
    // below, spacing by maximum size 0 also appears as choice 1.
    EXPECT_EQ(sheet.getVersion().getStoredValue(), 1u);  // "v2"
    EXPECT_EQ(sheet.getLengthUnit().getStoredValue(), 1u);
    EXPECT_EQ(sheet.getZList().getSizeChoice().getStoredValue(), 1u);  // minimumNumber
    // The record's level of 77 is cut to 50, the highest level the sheet is given.
    EXPECT_DOUBLE_EQ(sheet.getZList().getSmoothingValue().getStoredValue(), 50.0);
    // Only the edited axis may be edited.
    EXPECT_TRUE(sheet.getYList().getMaximumSize().isEnabled());
    EXPECT_FALSE(sheet.getXList().getMaximumSize().isEnabled());
}

// A refused call must leave no trace: the record stays as it was and the former sheet is not
// marked as one.
TEST(GridSmoothSettings, RefusesOtherSheetsAndExtentsThatAreNoLengths) {
    PRJGridSmooth smooth;
    const G::Record before = smooth.record();
    SystemGridDataSet sheet;
    SystemGridDataSet former;
    qardata::OverallControlDataSet other(nullptr, nullptr, nullptr, nullptr);
    const double good[] = {1.0, 1.0, 1.0};
    EXPECT_FALSE(smooth.initialiseSystemGridDataSet(&other, good));
    EXPECT_FALSE(smooth.applySystemGridDataSet(&other, &former, nullptr, good));
    EXPECT_FALSE(smooth.applySystemGridDataSet(&sheet, &other, nullptr, good));
    // An extent is a divisor when lengths turn into percentages, so zero, negative, NaN and
    // infinite values are all turned away. One bad axis out of three is enough.
    for (double e : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        const double bad[] = {1.0, e, 1.0};
        EXPECT_FALSE(smooth.initialiseSystemGridDataSet(&sheet, bad)) << e;
        // Gives the apply call an edit to carry over, so a refusal cannot be mistaken for having
        // nothing to do.
        ASSERT_TRUE(sheet.getXList().getMinimumNumber().setValue(5.0));
        EXPECT_FALSE(smooth.applySystemGridDataSet(&sheet, &former, nullptr, bad)) << e;
        EXPECT_FALSE(former.isFormerSheet());
    }
    EXPECT_FALSE(smooth.initialiseSystemGridDataSet(&sheet, nullptr));
    EXPECT_EQ(smooth.record(), before);
}

TEST(GridSmoothSettings, ThePresetMediumSetsEveryAxisAndAllAxesAlike) {
    PRJGridSmooth smooth(G::defaultRecord());
    SystemGridDataSet shown;
    SystemGridDataSet former;
    const double extents[] = {1.0, 1.0, 1.0};
    smooth.initialiseSystemGridDataSet(&shown, extents);
    smooth.initialiseSystemGridDataSet(&former, extents);
    // Choosing the preset only edits the sheet; the record changes when the sheet is applied.
    ASSERT_TRUE(shown.getPresetAction().setFromDisplayString("medium", 0));
    qardata::DataChangeRecord change;
    ASSERT_TRUE(smooth.applySystemGridDataSet(&shown, &former, &change, extents));
    const G::Record& r = smooth.record();
    for (int axis = 1; axis <= 3; ++axis) {
        // The list entry is 0.193552775 percent, and on an extent of 1 that is a length of
        // 0.00193552775. The maximum size below stays a percentage and is stored as listed.
        EXPECT_FLOAT_EQ(r.getFloat(at(axis, G::MinimumSize)), 0.00193552775f) << axis;
        EXPECT_FLOAT_EQ(r.getFloat(at(axis, G::MaximumSize)), 11.14510264f) << axis;
        EXPECT_EQ(r.getUInt32(at(axis, G::MinimumNumber)), 38u) << axis;
        EXPECT_EQ(r.getUInt32(at(axis, G::SmoothingLevel)), 18u) << axis;
    }
    EXPECT_EQ(r.getInt32(G::SmoothingOn), 1);
    EXPECT_EQ(r.getInt32(G::Version), 1);
    EXPECT_EQ(r.getInt32(G::EditedAxis), 0);
    // Smoothing alters the mesh lines, so the change record reports the grid itself as changed
    // along with the system grid settings.
    EXPECT_TRUE(change.isSystemGridChanged());
    EXPECT_TRUE(change.isGridChanged());
    EXPECT_TRUE(change.isChangeFlag21());
    EXPECT_TRUE(former.isFormerSheet());
    int previousDirection = -1;
    ASSERT_TRUE(former.getDirection().modelGetModifiedValue(&previousDirection));
    EXPECT_EQ(previousDirection, 1);
}

TEST(GridSmoothSettings, ThePresetNoneSwitchesSmoothingOffAtLevelZero) {
    G::Record r = G::defaultRecord();
    // Starts from level 30 because a new record already has level 0, and the preset's zero would
    // not show.
    for (int axis = 1; axis <= 3; ++axis) r.setUInt32(at(axis, G::SmoothingLevel), 30);
    PRJGridSmooth smooth(r);
    SystemGridDataSet shown;
    SystemGridDataSet former;
    const double extents[] = {2.0, 4.0, 8.0};
    smooth.initialiseSystemGridDataSet(&shown, extents);
    // Runs the two halves of a preset separately: applyPreset writes the values for a code into
    // the sheet, and applySystemGridValues then carries the sheet into the record. The first must
    // come before the second.
    ASSERT_TRUE(smooth.applyPreset(&shown, 3, extents));
    ASSERT_TRUE(smooth.applySystemGridValues(&shown, &former, nullptr, extents, true));
    EXPECT_EQ(smooth.record().getInt32(G::SmoothingOn), 0);
    for (int axis = 1; axis <= 3; ++axis) {
        EXPECT_EQ(smooth.record().getUInt32(at(axis, G::SmoothingLevel)), 0u);
        EXPECT_FLOAT_EQ(smooth.record().getFloat(at(axis, G::MaximumSize)), 100.0f);
    }
    qardata::OverallControlDataSet other(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(smooth.applyPreset(&other, 1, extents));
    // A code no preset row lists writes zeros, which the record then takes.
    SystemGridDataSet unlisted;
    SystemGridDataSet unlistedFormer;
    smooth.initialiseSystemGridDataSet(&unlisted, extents);
    ASSERT_TRUE(smooth.applyPreset(&unlisted, 9, extents));
    ASSERT_TRUE(smooth.applySystemGridValues(&unlisted, &unlistedFormer, nullptr, extents, true));
    for (int axis = 1; axis <= 3; ++axis) {
        EXPECT_EQ(smooth.record().getUInt32(at(axis, G::MinimumNumber)), 0u);
        EXPECT_EQ(smooth.record().getFloat(at(axis, G::MaximumSize)), 0.0f);
        EXPECT_EQ(smooth.record().getFloat(at(axis, G::MinimumSize)), 0.0f);
    }
}

TEST(GridSmoothSettings, AnAllAxesEditOfTheXAxisReachesEveryAxis) {
    G::Record r = G::defaultRecord();
    r.setInt32(G::EditedAxis, 0);
    PRJGridSmooth smooth(r);
    SystemGridDataSet shown;
    SystemGridDataSet former;
    const double extents[] = {2.0, 4.0, 8.0};
    smooth.initialiseSystemGridDataSet(&shown, extents);
    // The count is cut and not rounded, so 12.9 becomes 12.
    ASSERT_TRUE(shown.getXList().getMinimumNumber().setValue(12.9));
    ASSERT_TRUE(shown.getXList().getMaximumSize().setValue(1.0));
    smooth.applySystemGridDataSet(&shown, &former, nullptr, extents);
    for (int axis = 1; axis <= 3; ++axis) EXPECT_EQ(smooth.record().getUInt32(at(axis, G::MinimumNumber)), 12u);
    // One length on every axis, a share of each axis's own extent.
    EXPECT_FLOAT_EQ(smooth.record().getFloat(at(1, G::MaximumSize)), 50.0f);
    EXPECT_FLOAT_EQ(smooth.record().getFloat(at(2, G::MaximumSize)), 25.0f);
    EXPECT_FLOAT_EQ(smooth.record().getFloat(at(3, G::MaximumSize)), 12.5f);
    double previous = 0.0;
    // The former sheet also holds the z value, although only x was edited, because the edit
    // changed all three axes and each has to be restored.
    ASSERT_TRUE(former.getZList().getMaximumSize().getModifiedValue(previous));
    EXPECT_DOUBLE_EQ(previous, 8.0);

    // Applied back, the former sheet gives each axis its own values.
    SystemGridDataSet scratch;
    smooth.applySystemGridDataSet(&former, &scratch, nullptr, extents);
    for (int axis = 1; axis <= 3; ++axis) {
        // The record started without a count or a maximum size. The sheet showed these as 1 and
        // the full extent, so undoing gives 1 and 100 percent and not the original zeros.
        EXPECT_EQ(smooth.record().getUInt32(at(axis, G::MinimumNumber)), 1u);
        EXPECT_FLOAT_EQ(smooth.record().getFloat(at(axis, G::MaximumSize)), 100.0f);
    }
}

TEST(GridSmoothSettings, SwitchingToMaximumSizeKeepsItAboveTheMinimumSize) {
    G::Record r = G::defaultRecord();
    r.setInt32(G::EditedAxis, 1);
    r.setInt32(at(1, G::SpacingByMaximumSize), 0);
    // This is a length of 3 and not a percentage, so it already exceeds the maximum size of 2 set
    // in the next line.
    r.setFloat(at(1, G::MinimumSize), 3.0f);
    r.setFloat(at(1, G::MaximumSize), 20.0f);  // 2 of an extent of 10
    PRJGridSmooth smooth(r);
    SystemGridDataSet shown;
    SystemGridDataSet former;
    const double extents[] = {10.0, 10.0, 10.0};
    smooth.initialiseSystemGridDataSet(&shown, extents);
    ASSERT_TRUE(shown.getXList().getSizeChoice().setValue(0));  // maximumSize
    smooth.applySystemGridDataSet(&shown, &former, nullptr, extents);
    // The maximum size of 2 lies below the minimum of 3 and is raised to 6, twice the minimum,
    // which is 60 percent of the extent of 10.
    EXPECT_FLOAT_EQ(smooth.record().getFloat(at(1, G::MaximumSize)), 60.0f);  // 6 as a length
    EXPECT_EQ(smooth.record().getInt32(at(1, G::SpacingByMaximumSize)), 1);
    double previous = 0.0;
    ASSERT_TRUE(former.getXList().getMaximumSize().getModifiedValue(previous));
    // The former sheet gets the 2 from before the raise, so undoing the switch also undoes the
    // correction.
    EXPECT_DOUBLE_EQ(previous, 2.0);
    // y and z follow their own sub-sheets, which nobody edited.
    EXPECT_EQ(smooth.record().getInt32(at(2, G::SpacingByMaximumSize)), 1);
}

// Levels are cut to whole numbers and held within 0 to 50: 12.7 gives 12, 73 gives 50 and -4 gives
// 0. NaN gives 0 as well; it needs a test of its own because it fails every range comparison and
// has no defined conversion to an integer.
TEST(GridSmoothSettings, OnlyLevelsWithATableRowReachTheRecord) {
    G::Record r = G::defaultRecord();
    r.setInt32(G::EditedAxis, 1);
    PRJGridSmooth smooth(r);
    const double extents[] = {1.0, 1.0, 1.0};
    struct Case {
        double level;
        std::uint32_t stored;
    };
    for (const Case& c : {Case{12.7, 12u}, Case{50.0, 50u}, Case{73.0, 50u}, Case{-4.0, 0u}, Case{std::nan(""), 0u}}) {
        // New sheets for each case keep an earlier edit or former value from reaching the next
        // one.
        SystemGridDataSet shown;
        SystemGridDataSet former;
        shown.getXList().getSmoothingValue().setModifiedValue(c.level);
        smooth.applySystemGridValues(&shown, &former, nullptr, extents, false);
        EXPECT_EQ(smooth.record().getUInt32(at(1, G::SmoothingLevel)), c.stored) << c.level;
    }
}

TEST(GridSmoothSettings, AMaximumSizeBeyondTheFloatRangeIsStoredAsTheLargestFloat) {
    // An axis of a tiny extent makes any length a huge share of it.
    const double extents[] = {1e-37, 1.0, 1.0};
    {
        // Typed as a length.
        G::Record r = G::defaultRecord();
        r.setInt32(G::EditedAxis, 1);
        PRJGridSmooth smooth(r);
        SystemGridDataSet shown;
        SystemGridDataSet former;
        shown.getXList().getMaximumSize().setModifiedValue(1.0);
        smooth.applySystemGridValues(&shown, &former, nullptr, extents, false);
        EXPECT_EQ(smooth.record().getFloat(at(1, G::MaximumSize)), FLT_MAX);
    }
    {
        // Raised above the minimum size on the switch to spacing by size.
        G::Record r = G::defaultRecord();
        r.setInt32(G::EditedAxis, 1);
        r.setInt32(at(1, G::SpacingByMaximumSize), 0);
        // Twice this minimum is 6, or 6e39 percent of the tiny extent, so the corrected size
        // overflows in the same way as a typed one.
        r.setFloat(at(1, G::MinimumSize), 3.0f);
        PRJGridSmooth smooth(r);
        SystemGridDataSet shown;
        SystemGridDataSet former;
        smooth.initialiseSystemGridDataSet(&shown, extents);
        ASSERT_TRUE(shown.getXList().getSizeChoice().setValue(0));  // maximumSize
        smooth.applySystemGridValues(&shown, &former, nullptr, extents, false);
        EXPECT_EQ(smooth.record().getInt32(at(1, G::SpacingByMaximumSize)), 1);
        EXPECT_EQ(smooth.record().getFloat(at(1, G::MaximumSize)), FLT_MAX);
    }
}

}  // namespace
