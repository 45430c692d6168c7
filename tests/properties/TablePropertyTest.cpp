/*
 * Checks how a table property keeps its rows, its edit records and its ownership of raw row
 * pointers. addRow, insertRow and deleteRow change the rows without opening an edit, while
 * appendRow, removeRow, markRowChanged and the record calls leave an edit that is read back as a
 * row, an index and a kind: 1 added, 2 removed, 3 changed. nameAndTime and fillRow build the usual
 * table, current peeks at the latest edit, and nextEdit steps through the pending ones. Several
 * ownership checks rely on a memory sanitizer to see a leak.
 */
#include "properties/TableProperty.h"

#include "properties/NumericValue.h"
#include "properties/StringProperty.h"
#include "properties/TableColumnSpecification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace qardata;

namespace {

// A table of a name and a time, as the sub-function table holds them.
std::unique_ptr<TableProperty> nameAndTime(unsigned rowCount) {
    auto table = std::make_unique<TableProperty>("subFunctionTable", 2186);
    table->addColumn(new TableColumnSpecification("name", 1));
    // The cast picks the constructor overload that takes a unit proxy; a null proxy gives the
    // column a double cell without a unit.
    table->addColumn(new TableColumnSpecification("startTime", static_cast<UnitProxy*>(nullptr)));
    // addRow leaves the table in StateUnset, so a test starts without an open edit.
    for (unsigned i = 0; i < rowCount; ++i)
        table->addRow();
    return table;
}

// The casts are unchecked and hold only for the column order of nameAndTime: a string cell first,
// a double cell second. initialise sets the cells but not the state of the table, so a test that
// needs a set table calls setStateSet itself.
void fillRow(TableProperty& t, std::uint64_t row, const std::string& name, double time) {
    TableRow* r = t.getRow(row);
    static_cast<StringProperty*>((*r)[0])->initialise(name);
    static_cast<NumericValue<double>*>((*r)[1])->initialise(time);
}

// Reads the latest edit without using it up. Both outputs start at 99, a value no test expects, so
// a call that returns true without writing them is noticed.
std::tuple<std::uint64_t, unsigned> current(const TableProperty& t) {
    TableRow* row = nullptr;
    std::uint64_t index = 99;
    unsigned kind = 99;
    EXPECT_TRUE(t.getCurrentEdit(row, index, kind));
    return {index, kind};
}

// One getNextEdit call: the row, index, kind and whether more follow. The
// flag starts opposite to what is expected, so that a call that does not
// write it is caught.
std::tuple<TableRow*, std::uint64_t, unsigned, bool> nextEdit(TableProperty& t,
                                                              bool expectedMore) {
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    bool more = !expectedMore;
    EXPECT_TRUE(t.getNextEdit(row, index, kind, more));
    return {row, index, kind, more};
}

} // namespace

// A table nobody has edited reports no current edit, and clone gives null, so a table cannot be
// copied through that call.
TEST(TableProperty, NewTableDefaults) {
    TableProperty t("table", 7);
    EXPECT_EQ(10u, t.getType());
    EXPECT_EQ(StateUnset, t.getState());
    EXPECT_EQ(0u, t.getNumberOfRows());
    EXPECT_EQ(100000u, t.getMaximumRowCount());
    EXPECT_TRUE(t.getOptionA());
    EXPECT_FALSE(t.getOptionC());
    EXPECT_TRUE(t.isOptionDOff());
    EXPECT_FALSE(t.isMergeable());
    EXPECT_EQ(-1, t.getSelectedRow());
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    EXPECT_FALSE(t.getCurrentEdit(row, index, kind));
    EXPECT_EQ(nullptr, t.clone());
}

// The new row goes to the end whatever index is asked for; the index only ends up in the edit
// record, limited to the row count before the append. With five rows, asking for 3 reports 3
// although the row stands at 5, and asking for 9 reports 5.
TEST(TableProperty, AppendAddsAtTheEndAndReportsTheAskedIndexClamped) {
    const struct {
        std::uint64_t asked;
        std::uint64_t reported;
    } cases[] = {{3, 3}, {9, 5}, {5, 5}, {0, 0}};
    for (const auto& c : cases) {
        auto t = nameAndTime(5);
        TableRow* fifth = t->getRow(4);
        TableRow* added = t->appendRow(c.asked);
        EXPECT_EQ(6u, t->getNumberOfRows());
        EXPECT_EQ(fifth, t->getRow(4));
        EXPECT_EQ(added, t->getRow(5));
        EXPECT_EQ(added, t->getCurrentRow());
        EXPECT_EQ(std::make_tuple(c.reported, 1u), current(*t)) << "asked " << c.asked;
        EXPECT_EQ(StateEdited, t->getState());
        EXPECT_EQ(0u, t->getQueuedEditCount());
    }
    TableProperty empty("t", 1);
    empty.addColumn(new TableColumnSpecification("a", 1));
    empty.addColumn(new TableColumnSpecification("b", 4));
    // With no rows yet, the end is index 0, and the row gets one cell for each of the two columns.
    TableRow* row = empty.appendRowAtEnd();
    EXPECT_EQ(std::make_tuple(std::uint64_t(0), 1u), current(empty));
    EXPECT_EQ(2u, row->size());
}

// Column types 6 and 0 create no cell, so cell positions shift against column positions. Code that
// indexes a row by column number would read the wrong cell, or run past the end, once such a
// column stands before the one it wants.
TEST(TableProperty, ColumnsWithoutACellClassAddNothingToARow) {
    TableProperty t("t", 1);
    t.addColumn(new TableColumnSpecification("name", 1));
    t.addColumn(new TableColumnSpecification("unknown", 6));
    t.addColumn(new TableColumnSpecification("value", 4));
    TableRow* row = t.addRow();
    ASSERT_EQ(2u, row->size());
    EXPECT_EQ(1u, (*row)[0]->getType());
    // The value of the third column is the second cell.
    EXPECT_EQ(4u, (*row)[1]->getType());
    static_cast<StringProperty*>((*row)[0])->initialise("x");
    EXPECT_FALSE(t.isRowComplete(0));
    static_cast<NumericValue<double>*>((*row)[1])->initialise(1.0);
    EXPECT_TRUE(t.isRowComplete(0));
    // A row without cells has nothing left to fill in, so it counts as complete.
    TableProperty none("none", 2);
    none.addColumn(new TableColumnSpecification("unknown", 0u));
    EXPECT_TRUE(none.appendRowAtEnd()->empty());
    EXPECT_TRUE(none.isRowComplete(0));
}

// A row the host took out and the model hands back is owned by the table
// once: each way of releasing it does so exactly once (the sanitizer sees a
// second release or a leak).
TEST(TableProperty, ARemovedRowInsertedAgainIsReleasedOnce) {
    enum class Release { Destruction, DeleteAllRows, DeleteRow };
    for (Release how : {Release::Destruction, Release::DeleteAllRows, Release::DeleteRow}) {
        auto t = nameAndTime(3);
        fillRow(*t, 1, "middle", 2.0);
        TableRow* middle = t->getRow(1);
        t->removeRow(1);
        // removeRow keeps the row alive as part of the edit record. Taking it back must end that
        // hold, or the row would be released once as a removed row and once as a table row.
        ASSERT_TRUE(t->insertExistingRow(middle, 0));
        EXPECT_EQ(middle, t->getRow(0));
        EXPECT_EQ(3u, t->getNumberOfRows());
        EXPECT_TRUE((*middle)[0]->hasValue());
        // A row already in the table is not taken a second time.
        EXPECT_FALSE(t->insertExistingRow(middle, 3));
        EXPECT_EQ(3u, t->getNumberOfRows());
        if (how == Release::DeleteAllRows) {
            t->deleteAllRows();
            EXPECT_EQ(0u, t->getNumberOfRows());
        } else if (how == Release::DeleteRow) {
            // Index 0 is the reinserted row, so this releases the very row that was removed
            // before.
            t->deleteRow(0);
            EXPECT_EQ(2u, t->getNumberOfRows());
            t->deleteAllRows();
        }
        // Destroys the table inside the loop, so each variant also covers destruction after its
        // own way of releasing rows, including a table that is already empty.
        t.reset();
    }
}

TEST(TableProperty, RemoveRowKeepsTheRemovedRowReadableAndReleasesItLater) {
    auto t = nameAndTime(3);
    fillRow(*t, 1, "middle", 2.0);
    TableRow* middle = t->getRow(1);
    // An index past the last row is ignored and opens no edit.
    t->removeRow(7);
    EXPECT_EQ(StateUnset, t->getState());
    t->removeRow(1);
    EXPECT_EQ(2u, t->getNumberOfRows());
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    // The edit still hands out the removed row under its old index, 1, with its cells intact, so
    // the receiver can read what was taken out.
    ASSERT_TRUE(t->getCurrentEdit(row, index, kind));
    EXPECT_EQ(middle, row);
    EXPECT_EQ(1u, index);
    EXPECT_EQ(2u, kind);
    ASSERT_EQ(2u, row->size());
    EXPECT_TRUE((*row)[0]->hasValue());
    // The sanitizer's leak check sees whether the removed row is released.
    t->deleteAllRows();
    EXPECT_EQ(nullptr, t->getCurrentRow());
}

// The calls differ in how they treat an index past the end. recordRowEdit takes 4 on a table of
// four rows and markRowChanged takes even 10, while recordRowAdded, recordRowRemoved and
// recordRowChanged ignore 5 on a table of two rows and leave the state unset.
TEST(TableProperty, MarkAndRecordPastTheEnd) {
    auto t = nameAndTime(4);
    t->recordRowEdit(4, true);
    EXPECT_EQ(std::make_tuple(std::uint64_t(4), 2u), current(*t));
    EXPECT_EQ(0u, t->getQueuedEditCount());
    t->markRowChanged(10);
    EXPECT_EQ(std::make_tuple(std::uint64_t(10), 3u), current(*t));
    auto u = nameAndTime(2);
    u->recordRowAdded(5);
    u->recordRowRemoved(5);
    u->recordRowChanged(5);
    EXPECT_EQ(StateUnset, u->getState());
}

// The record calls only note an edit and leave the rows alone, so all three rows are still there
// to compare with. Recorded as add 0, change 2, remove 1, the edits come out as remove 1, add 0,
// change 2: newest first, but with the change held back behind the structural edits.
TEST(TableProperty, QueuedEditsComeOutNewestFirstWithChangesLast) {
    auto t = nameAndTime(3);
    t->recordRowAdded(0);
    t->recordRowChanged(2);
    t->recordRowRemoved(1);
    EXPECT_TRUE(t->hasMultipleEdits());
    EXPECT_EQ(std::make_tuple(std::uint64_t(1), 2u), current(*t));
    const std::vector<std::tuple<std::uint64_t, unsigned, bool>> expected{
        {1, 2, true}, {0, 1, true}, {2, 3, false}};
    // The flag turns false together with the last edit, not on an extra call after it, so a
    // reading loop must handle the row before it tests the flag.
    for (const auto& e : expected) {
        const auto got = nextEdit(*t, std::get<2>(e));
        EXPECT_EQ(std::get<0>(e), std::get<1>(got));
        EXPECT_EQ(std::get<1>(e), std::get<2>(got));
        EXPECT_EQ(t->getRow(std::get<1>(got)), std::get<0>(got));
        EXPECT_EQ(std::get<2>(e), std::get<3>(got));
    }
}

TEST(TableProperty, NextEditOutsideAnEditWritesOnlyMore) {
    auto t = nameAndTime(1);
    // Ends the edit, after which getNextEdit must return false, clear the flag and leave the 42 in
    // place.
    t->setStateSet();
    TableRow* row = nullptr;
    std::uint64_t index = 42;
    unsigned kind = 42;
    bool more = true;
    EXPECT_FALSE(t->getNextEdit(row, index, kind, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(42u, index);
    // Opens an edit with nothing queued; the marked row itself is then delivered as the one and
    // last edit.
    t->markRowChanged(0);
    more = true;
    ASSERT_TRUE(t->getNextEdit(row, index, kind, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(0u, index);
}

// Queued records hold indices, so each change in the row list has to shift them. Here 4 becomes 3
// when row 1 leaves, and the row pointer proves that the record still means the same row.
TEST(TableProperty, QueuedIndicesFollowTheirRowsWhenRowsLeave) {
    auto t = nameAndTime(5);
    fillRow(*t, 4, "last", 4.0);
    TableRow* last = t->getRow(4);
    t->recordRowChanged(4);
    t->recordRowChanged(1);
    t->removeRow(1); // the record of row 1 goes with it, row 4 becomes 3
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    bool more = false;
    ASSERT_TRUE(t->getNextEdit(row, index, kind, more));
    EXPECT_EQ(2u, kind);
    EXPECT_TRUE(more);
    ASSERT_TRUE(t->getNextEdit(row, index, kind, more));
    EXPECT_EQ(3u, index);
    EXPECT_EQ(last, row);
    EXPECT_EQ(3u, kind);
    EXPECT_FALSE(more);
    // Inserting before a queued row moves its record with it.
    t->recordRowChanged(2);
    TableRow* second = t->getRow(2);
    // The row recorded at index 2 moves to 3. The first getNextEdit below only makes way for the
    // queued record, which the second call must deliver with the new index.
    t->insertRow(0);
    t->markRowChanged(0);
    ASSERT_TRUE(t->getNextEdit(row, index, kind, more));
    ASSERT_TRUE(t->getNextEdit(row, index, kind, more));
    EXPECT_EQ(3u, index);
    EXPECT_EQ(second, row);
}

TEST(TableProperty, RemovingARowKeepsTheQueuedEditOfTheRowThatMovesUp) {
    auto t = nameAndTime(3);
    TableRow* second = t->getRow(1);
    TableRow* third = t->getRow(2);
    t->recordRowChanged(2);
    t->removeRow(1); // the third row now stands at index 1
    // Both edits carry index 1: the removed row under its old place and the third row under its
    // new one. Dropping queued records by index after the shift would lose the change, so the row
    // pointers are compared too.
    const std::vector<std::tuple<TableRow*, std::uint64_t, unsigned, bool>> expected{
        {second, 1, 2, true}, {third, 1, 3, false}};
    for (const auto& e : expected)
        EXPECT_EQ(e, nextEdit(*t, std::get<3>(e)));
}

TEST(TableProperty, RemoveEditRecordTakesTheFirstMatch) {
    auto t = nameAndTime(3);
    t->recordRowChanged(1);
    t->recordRowChanged(2);
    t->recordRowChanged(1);
    // Two records name row 1, and one call takes away just one of them: three records become two.
    // An index without a record changes nothing.
    t->removeEditRecord(1);
    EXPECT_EQ(2u, t->getQueuedEditCount());
    t->removeEditRecord(9);
    EXPECT_EQ(2u, t->getQueuedEditCount());
}

// An incomplete row blocks a further append and lets the table count as empty. Option B lifts the
// demand for completeness and so turns both answers round.
TEST(TableProperty, AppendingAndEmptinessFollowRowCompleteness) {
    auto t = nameAndTime(1);
    EXPECT_FALSE(t->canAppendRow());
    EXPECT_TRUE(t->isEmpty());
    t->setOptionB(true);
    EXPECT_TRUE(t->canAppendRow());
    EXPECT_FALSE(t->isEmpty());
    t->setOptionB(false);
    fillRow(*t, 0, "a", 1.0);
    EXPECT_TRUE(t->canAppendRow());
    EXPECT_FALSE(t->isEmpty());
    // The row limit holds even with option B on and the row filled: one row of at most one leaves
    // no room.
    t->setMaximumRowCount(1);
    t->setOptionB(true);
    EXPECT_FALSE(t->canAppendRow());
    EXPECT_FALSE(t->isRowComplete(5));
}

// Incomplete rows are accepted while option B is off and refused once it is on, unlike
// canAppendRow, which the same option makes more lenient. Option E then refuses even the filled
// first row.
TEST(TableProperty, RowAcceptanceAndContent) {
    auto t = nameAndTime(2);
    EXPECT_TRUE(t->isRowAccepted(0));
    EXPECT_TRUE(t->isRowAccepted(1));
    t->setOptionB(true);
    EXPECT_FALSE(t->isRowAccepted(0));
    fillRow(*t, 0, "a", 1.0);
    EXPECT_TRUE(t->isRowAccepted(0));
    t->setOptionE(true);
    EXPECT_FALSE(t->isRowAccepted(0));
    EXPECT_FALSE(t->isFirstRowAccepted());
    EXPECT_TRUE(t->hasContent());
    // With option A off, a filled row no longer counts as content; the flag set next brings the
    // answer back by itself.
    t->setOptionA(false);
    EXPECT_FALSE(t->hasContent());
    t->setFlag(true);
    EXPECT_TRUE(t->hasContent());
}

// A table that is not mergeable becomes invalid but keeps its state, while a differing row count
// leaves it valid and sets StateDiffer. When the shapes match, merge returns true and the table
// stays set even though a cell differs.
TEST(TableProperty, MergeRules) {
    struct Row {
        const char* what;
        bool mergeable;
        unsigned otherRows;
        bool result;
        bool validAfter;
        unsigned stateAfter;
    };
    const Row rows[] = {
        {"not mergeable", false, 2, false, false, StateSet},
        {"row counts differ", true, 3, false, true, StateDiffer},
        {"same shape", true, 2, true, true, StateSet},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto mine = nameAndTime(2);
        auto theirs = nameAndTime(r.otherRows);
        for (unsigned i = 0; i < 2; ++i)
            fillRow(*mine, i, "a", 1.0);
        // Only the second row gets another time, 5.0 against 1.0, so after a merge the difference
        // must show in that cell and not in the first row.
        for (unsigned i = 0; i < r.otherRows; ++i)
            fillRow(*theirs, i, "a", i == 1 ? 5.0 : 1.0);
        mine->setMergeable(r.mergeable);
        mine->setStateSet();
        theirs->setStateSet();
        EXPECT_EQ(r.result, mine->merge(*theirs));
        EXPECT_EQ(r.validAfter, mine->isValid());
        EXPECT_EQ(r.stateAfter, mine->getState());
        if (r.result) {
            EXPECT_EQ(StateSet, (*mine->getRow(0))[1]->getState());
            EXPECT_EQ(StateDiffer, (*mine->getRow(1))[1]->getState());
        }
    }
}

TEST(TableProperty, MergeWithATableOfOtherColumnsOrAnotherKindDiffers) {
    auto mine = nameAndTime(1);
    fillRow(*mine, 0, "a", 1.0);
    mine->setMergeable(true);
    mine->setStateSet();
    // The row count is the same as in the other table, so the refusal can come only from the
    // column types.
    TableProperty other("other", 1);
    other.addColumn(new TableColumnSpecification("flag", 2));
    other.addColumn(new TableColumnSpecification("count", 3));
    other.addRow();
    other.setStateSet();
    EXPECT_FALSE(mine->merge(other));
    EXPECT_EQ(StateDiffer, mine->getState());
    // The cells were left alone.
    EXPECT_EQ(StateSet, (*mine->getRow(0))[0]->getState());

    auto again = nameAndTime(1);
    fillRow(*again, 0, "a", 1.0);
    again->setMergeable(true);
    again->setStateSet();
    StringProperty notATable("x", 1, 0);
    notATable.initialise("x");
    EXPECT_FALSE(again->merge(notATable));
    EXPECT_EQ(StateDiffer, again->getState());
}

// Selected indices are not checked against the rows: 4 is kept on a table of two. With several
// selected, getSelectedRow gives the smallest, so {3, 1} reads as 1. getSelectedRows hands out the
// live set, and inserting 0 there changes the answer at once.
TEST(TableProperty, SelectionIsNeverAdjusted) {
    auto t = nameAndTime(2);
    t->setSelectedRow(4);
    EXPECT_EQ(4, t->getSelectedRow());
    EXPECT_TRUE(t->isRowSelected(4));
    t->setSelectedRows({3, 1});
    EXPECT_EQ(1, t->getSelectedRow());
    t->getSelectedRows().insert(0);
    EXPECT_EQ(0, t->getSelectedRow());
    t->setSelectedRow(-1);
    EXPECT_EQ(-1, t->getSelectedRow());
}

TEST(TableProperty, ColumnReplacementAndModelSideRows) {
    TableProperty t("t", 1);
    t.addColumn(new TableColumnSpecification("a", 1));
    auto* spare = new TableColumnSpecification("b", 2);
    // A refused column stays with the caller, which is why the same pointer can be passed again on
    // the next line.
    EXPECT_FALSE(t.setColumn(3, spare));
    EXPECT_TRUE(t.setColumn(0, spare));
    EXPECT_EQ(2u, t.getColumns()[0]->getColumnType());
    EXPECT_EQ(nullptr, t.insertRow(4));
    TableRow* first = t.addRow();
    TableRow* before = t.insertRow(0);
    EXPECT_EQ(before, t.getRow(0));
    EXPECT_EQ(first, t.getRow(1));
    auto* outsider = new TableRow;
    // An index equal to the row count is the last one accepted. After the refusal at 9 the row
    // still belongs to the caller; index 2 then puts it behind the two rows and hands it over.
    EXPECT_FALSE(t.insertExistingRow(outsider, 9));
    EXPECT_TRUE(t.insertExistingRow(outsider, 2));
    t.deleteRow(0);
    EXPECT_EQ(first, t.getRow(0));
    t.deleteRow(10);
    EXPECT_EQ(2u, t.getNumberOfRows());
    t.deleteAllColumns();
    EXPECT_TRUE(t.getColumns().empty());
    EXPECT_EQ(StateUnset, t.getState());
}

TEST(TableProperty, AFullTableRefusesAFurtherRow) {
    auto t = nameAndTime(0);
    // The rows stay unfilled, so without option B their incompleteness would already block an
    // append and the limit would go untested.
    t->setOptionB(true);
    for (int i = 0; i < 100000; ++i)
        t->addRow();
    EXPECT_EQ(100000u, t->getNumberOfRows());
    EXPECT_FALSE(t->canAppendRow());
    t->deleteRow(99999);
    EXPECT_TRUE(t->canAppendRow());
}
