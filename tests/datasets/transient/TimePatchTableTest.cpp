/*
 * Tests the time patch list together with the table that shows it and the editor patch that edits
 * the selection. Appending a row creates a patch, and the row's cells are the patch's own
 * properties, so writing a cell changes the patch directly. After such a write markRowChanged is
 * called to bring the rows back into order. The selection belongs to patches rather than to row
 * numbers; the editor loads what the selected patches share and writes its edits back through
 * applyEditorToSelection.
 */
#include "properties/PropertySheet.h"
#include "tests/datasets/transient/TransientFixture.h"

#include <set>

using namespace qardata;

namespace {

using PatchTable = TransientSheet;

std::set<int> rowsOf(TransientTimePatchTableProperty& t) { return t.getSelectedRows(); }

TEST_F(PatchTable, AppendingToAnEmptyTableGivesTheFirstNewPatchSelected)
{
    TableRow* row = table.appendRow(0);
    ASSERT_EQ(table.getNumberOfRows(), 1u);
    EXPECT_EQ(row, table.getRow(0));
    const TransientTimePatch& p = *patches.getTimePatches()[0];
    EXPECT_EQ(p.name.getStoredValue(), "New Time Patch 1");
    // With no patch to follow, the range is 0 to 1, and the step size of 1 covers it whole.
    EXPECT_DOUBLE_EQ(p.start.getStoredValue(), 0.0);
    EXPECT_DOUBLE_EQ(p.end.getStoredValue(), 1.0);
    EXPECT_DOUBLE_EQ(p.stepSize.getStoredValue(), 1.0);
    EXPECT_EQ(p.steps.getStoredValue(), 0);
    // The selection can be read from the patch as well as from the table's row set, and both must
    // agree.
    EXPECT_TRUE(p.isSelected());
    EXPECT_EQ(rowsOf(table), std::set<int>{0});
    // The cell is the patch's own property and not a copy, as the equal addresses show.
    EXPECT_EQ(TransientTimePatchTableProperty::getStartCell(row), &p.start);
    EXPECT_EQ(table.getState(), StateSet);
    // The editor shows the selected patch.
    EXPECT_DOUBLE_EQ(patches.getEditorPatch().end.getStoredValue(), 1.0);
}

TEST_F(PatchTable, NewNamesTakeTheLowestFreeNumberByExactMatch)
{
    patches.addTimePatch("New Time Patch 1", 0, 1);
    patches.addTimePatch("New Time Patch 3", 1, 2);
    // Numbers 1 and 3 are taken, so the gap at 2 is filled rather than counting on to 4.
    EXPECT_EQ(patches.getNewTimePatchName(), "New Time Patch 2");
    patches.deleteAllTimePatches();
    patches.addTimePatch("new time patch 1", 0, 1);
    patches.addTimePatch("New Time Patch 1 ", 0, 1);
    // Neither the lower-case name nor the one with a trailing space occupies number 1.
    EXPECT_EQ(patches.getNewTimePatchName(), "New Time Patch 1");
    EXPECT_TRUE(TransientTimePatchesDataSet::isNameInList("a", {"b", "a"}));
    EXPECT_FALSE(TransientTimePatchesDataSet::isNameInList("a", {"A", "a "}));
}

TEST_F(PatchTable, NewRangeFollowsTheLastListedPatchNotTheLatestEnd)
{
    patches.addTimePatch("long", 0, 10);
    patches.addTimePatch("short", 2, 3);
    // The order goes by start before end, so "long" (0 to 10) comes ahead of "short" (2 to 3). The
    // new patch follows "short" and runs from 3 to 4, inside "long".
    patches.sortTimePatches();
    table.appendRow(0);
    const TransientTimePatch& added = *patches.getTimePatches().back();
    EXPECT_DOUBLE_EQ(added.start.getStoredValue(), 3.0);
    EXPECT_DOUBLE_EQ(added.end.getStoredValue(), 4.0);
}

TEST_F(PatchTable, SortOrdersRowsAndSelectionFollowsThePatches)
{
    patches.addTimePatch("B", 0, 5);
    patches.addTimePatch("Z", 0, 2);
    patches.addTimePatch("A", 0, 5);
    patches.addTimePatch("AB", 0, 5);
    patches.sortTimePatches();
    // All four start at 0, so the end decides and puts Z first; the three ending at 5 are then
    // ordered by name.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Z", "A", "AB", "B"}));
    table.setSelectedRows({0, 3}); // Z and B
    // The host writes B's end through its cell: B now ends before Z.
    ASSERT_TRUE(table.getCell(3, 2)->setFromDisplayString("1", 0));
    table.markRowChanged(3);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"B", "Z", "A", "AB"}));
    // B moved from row 3 to 0 and Z from 0 to 1. Both stay selected, so the row numbers change
    // with them.
    EXPECT_EQ(rowsOf(table), (std::set<int>{0, 1}));
}

TEST_F(PatchTable, AppendingLeavesOnlyTheNewRowSelected)
{
    table.appendRow(0);
    table.appendRow(0);
    // Two rows are selected first, so that the append has a selection to clear.
    table.setSelectedRows({0, 1});
    table.appendRow(0);
    EXPECT_EQ(rowsOf(table), std::set<int>{2});
}

TEST_F(PatchTable, RemovingARowAlsoDeletesTheSelectedPatches)
{
    for (int i = 0; i < 5; ++i)
        table.appendRow(0);
    table.setSelectedRows({0, 1});
    // Row 3 is not part of the selection, yet patches 1 and 2 go along with patch 4, leaving 3 and
    // 5.
    table.removeRow(3);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"New Time Patch 3", "New Time Patch 5"}));
    EXPECT_TRUE(rowsOf(table).empty());
    // An index that is no row removes only what was selected.
    table.setSelectedRows({1});
    // The largest unsigned value, so it names no row; the selected "New Time Patch 5" is still
    // removed.
    table.removeRow(std::uint64_t(-1));
    EXPECT_EQ(rowNames(), std::vector<std::string>{"New Time Patch 3"});
    // With nothing selected and no such row, the call changes nothing.
    table.removeRow(7);
    EXPECT_EQ(table.getNumberOfRows(), 1u);
}

TEST_F(PatchTable, AvailabilityFollowsTheSwitchAndTheSelection)
{
    table.appendRow(0);
    sheet.refreshTimePatches();
    EXPECT_EQ(table.getEnabledState(), 1u);
    EXPECT_EQ(patches.getEditorPatch().stepsType.getEnabledState(), 1u);
    setTransient(true);
    sheet.refreshTimePatches();
    EXPECT_EQ(table.getEnabledState(), 0u);
    EXPECT_EQ(patches.getEditorPatch().stepsType.getEnabledState(), 0u);
    // The switch alone is not enough for the editor: without a selection it is unavailable and its
    // values are unset.
    table.setSelectedRows({});
    sheet.refreshTimePatches();
    EXPECT_EQ(patches.getEditorPatch().stepsType.getEnabledState(), 1u);
    EXPECT_EQ(patches.getEditorPatch().stepsType.getState(), StateUnset);
}

TEST_F(PatchTable, EditorLoadsSharedValuesAndAppliesEditsToTheSelection)
{
    setTransient(true);
    patches.addTimePatch("a", 0, 1);
    patches.addTimePatch("b", 1, 2);
    patches.sortTimePatches();
    table.setSelectedRows({0, 1});
    TransientTimePatch& editor = patches.getEditorPatch();
    EXPECT_EQ(editor.stepsType.getState(), StateSet);
    // The starts are 0 and 1, so the editor marks the field as differing, while the shared step
    // rule loads as set.
    EXPECT_EQ(editor.start.getState(), StateDiffer);
    ASSERT_TRUE(editor.steps.setValue(6));
    patches.applyEditorToSelection();
    for (const TransientTimePatch* p : patches.getTimePatches())
        EXPECT_EQ(p->steps.getStoredValue(), 6);
    // Only the edited step count reaches the patches; the differing start is not written over
    // them.
    EXPECT_DOUBLE_EQ(patches.getTimePatches()[1]->start.getStoredValue(), 1.0);
    // Filled in advance to show that the ranges replace what the vector held.
    std::vector<std::pair<double, double>> ranges{{9, 9}};
    patches.getSelectedTimeRanges(ranges);
    EXPECT_EQ(ranges.size(), 2u);
    table.setSelectedRows({});
    patches.getSelectedTimeRanges(ranges);
    EXPECT_TRUE(ranges.empty());
}

TEST_F(PatchTable, PatchesFromTimesPairConsecutiveTimes)
{
    // Four times make three patches: 0 to 1, 1 to 1 and 1 to 3. The repeated time is kept as a
    // patch of no length, hence the step size 0 below.
    patches.setTimePatchesFromTimes({0, 1, 1, 3});
    ASSERT_EQ(patches.getTimePatches().size(), 3u);
    EXPECT_EQ(names(), (std::vector<std::string>{"Time Patch 1", "Time Patch 2", "Time Patch 3"}));
    EXPECT_DOUBLE_EQ(patches.getTimePatches()[1]->stepSize.getStoredValue(), 0.0);
    EXPECT_EQ(table.getNumberOfRows(), 3u);
    // Fewer than two times make no pair, and the patches set before are dropped too.
    for (const std::vector<double>& few : {std::vector<double>{5}, std::vector<double>{}}) {
        patches.setTimePatchesFromTimes(few);
        EXPECT_TRUE(patches.getTimePatches().empty());
        EXPECT_EQ(table.getNumberOfRows(), 0u);
    }
}

TEST_F(PatchTable, DeletingPatchesEmptiesTheTableAtOnce)
{
    table.appendRow(0);
    table.appendRow(0);
    // Neither -1 nor 2 is an index into two patches, so both calls leave the table alone.
    patches.removeTimePatch(-1);
    patches.removeTimePatch(2);
    EXPECT_EQ(table.getNumberOfRows(), 2u);
    patches.removeTimePatch(0);
    // One patch is still listed, but all rows are gone: cells point into patches, so none may stay
    // behind for a removed one.
    EXPECT_EQ(table.getNumberOfRows(), 0u);
    patches.deleteAllTimePatches();
    EXPECT_TRUE(patches.getTimePatches().empty());
}

TEST_F(PatchTable, HostAnswersAndCellAccessorsCheckTheirIndices)
{
    std::vector<unsigned> widths{1};
    EXPECT_TRUE(table.getColumnWidths(widths));
    EXPECT_EQ(widths, (std::vector<unsigned>{130, 80, 80}));
    EXPECT_TRUE(table.hasFeatureA());
    EXPECT_TRUE(table.hasFeatureC());
    ASSERT_EQ(table.getColumns().size(), 3u);
    table.appendRow(0);
    // Row 0 with columns 0 to 2 is all there is; each pair breaks exactly one bound.
    for (auto rc : {std::pair<int, int>{-1, 0}, {1, 0}, {0, -1}, {0, 3}})
        EXPECT_EQ(table.getCell(rc.first, rc.second), nullptr);
    EXPECT_NE(table.getCell(0, 2), nullptr);
    EXPECT_EQ(TransientTimePatchTableProperty::getEndCell(nullptr), nullptr);
    TableRow empty;
    EXPECT_EQ(TransientTimePatchTableProperty::getNameCell(&empty), nullptr);
    TransientTimePatch* p = patches.getTimePatches()[0];
    // A patch is put only into an existing row without cells, so the filled row, the missing row 5
    // and -1 are refused. addRow below supplies an empty row, which then takes the patch.
    EXPECT_FALSE(table.setPatchRow(0, p)); // the row holds its cells
    EXPECT_FALSE(table.setPatchRow(5, p));
    EXPECT_FALSE(table.setPatchRow(-1, p));
    table.addRow();
    EXPECT_TRUE(table.setPatchRow(1, p));
    EXPECT_EQ(table.getCell(1, 0), &p->name);
}

} // namespace
