/*
 * Checks the resistance tables of the network group: the fixed two-resistor table and the general
 * one, whose rows link two nodes. Rows go in through the group's setters and are read back either
 * as plain row values or cell by cell through the helpers below. The group also keeps a record of
 * the latest edit to the general table, and bulk replacement updates or clears it. Node names come
 * from a provider that is asked when a cell lists its choices, not while the table is filled.
 */
#include "CompactFixture.h"

#include "properties/StringProperty.h"

using namespace qardata;

namespace {
std::string textAt(const TableRow& row, std::size_t i)
{
    std::string text;
    dynamic_cast<StringProperty*>(row[i])->getValue(text);
    return text;
}

// Cell 2 holds the resistance in both tables, so this serves either one. It returns the cell
// itself, so setValue through it edits the table; the row must exist.
NumericValue<double>& resistanceAt(TableProperty& table, std::uint64_t row)
{
    return *dynamic_cast<NumericValue<double>*>((*table.getRow(row))[2]);
}

StringNodeNameProperty& nodeAt(TableProperty& table, std::uint64_t row, std::size_t cell)
{
    return *dynamic_cast<StringNodeNameProperty*>((*table.getRow(row))[cell]);
}
} // namespace

TEST(CompactComponentNetworkData, TwoResistorTableHoldsTopAndBottom)
{
    CompactSheet c;
    CompactComponentNetworkData& n = c.network();
    n.setTwoResistorValues(0.5, 2.0);
    TableProperty& t = n.twoRResistanceTable;
    ASSERT_EQ(t.getNumberOfRows(), 2u);
    EXPECT_EQ(t.getMaximumRowCount(), 2u);
    EXPECT_EQ(t.getState(), StateSet);
    EXPECT_EQ(textAt(*t.getRow(0), 0), "Junction");
    EXPECT_EQ(textAt(*t.getRow(0), 1), "Top");
    EXPECT_EQ(textAt(*t.getRow(1), 1), "Bottom");
    EXPECT_TRUE((*t.getRow(1))[1]->getFlag());
    EXPECT_DOUBLE_EQ(resistanceAt(t, 1).getStoredValue(), 2.0);
    EXPECT_TRUE(t.isMergeable());
    EXPECT_FALSE(t.isOptionDOff());
    EXPECT_FALSE(t.getOptionA());
    EXPECT_FALSE(n.generalResistanceTable.isMergeable());

    double value = 0.0;
    // Filling the table doesn't count as a modification; a value is reported once it has been
    // edited or set on its own.
    EXPECT_FALSE(n.getModifiedTopResistance(value));
    EXPECT_FALSE(accepts(resistanceAt(t, 0), 0.0));
    EXPECT_TRUE(resistanceAt(t, 0).setValue(0.75));
    EXPECT_TRUE(n.getModifiedTopResistance(value));
    EXPECT_DOUBLE_EQ(value, 0.75);
    EXPECT_FALSE(n.getModifiedBottomResistance(value));
    // The setter stores zero and marks it modified, although a user edit to zero is refused on the
    // top row.
    n.setBottomResistance(0.0);
    EXPECT_TRUE(n.getModifiedBottomResistance(value));
    EXPECT_DOUBLE_EQ(value, 0.0);

    // Rows the table does not hold are skipped.
    EXPECT_FALSE(n.getModifiedTwoResistorValue(2, value));
    n.setTwoResistorValue(7, 1.0);
    n.markTwoResistorValueModified(7);
    c.sheet.setAllModified();
    EXPECT_EQ(resistanceAt(t, 1).getState(), StateEdited);
}

TEST(CompactComponentNetworkData, GeneralRowsRoundTripWithAnUnfinishedRow)
{
    CompactSheet c;
    CountingProvider provider;
    CompactComponentNetworkData& n = c.network();
    const std::vector<CCResistanceRow> rows = {{1, 2, 0.5}, {2, 3, 1.5}, {3, 4, 2.5}};
    // An unfinished row has a from node but no to node. It is passed separately and lands after
    // the complete rows, here at index 3.
    const CCResistanceRow extra(4, CCResistanceRow::NoNode, 1.0e10);
    n.setGeneralRows(rows, &extra, &provider, 6);
    TableProperty& t = n.generalResistanceTable;
    ASSERT_EQ(t.getNumberOfRows(), 4u);
    EXPECT_EQ(t.getMaximumRowCount(), 6u);
    EXPECT_EQ(t.getState(), StateSet);
    EXPECT_EQ(provider.queries, 0);
    EXPECT_TRUE(nodeAt(t, 3, 0).getFlag());
    // The flag is set on a cell that has a node and clear on one without.
    EXPECT_FALSE(nodeAt(t, 3, 1).getFlag());
    EXPECT_EQ(nodeAt(t, 3, 1).getNode(), CCResistanceRow::NoNode);
    EXPECT_EQ(nodeAt(t, 1, 1).getNode(), 3u);
    EXPECT_FALSE(accepts(resistanceAt(t, 0), 0.0));
    EXPECT_TRUE(accepts(resistanceAt(t, 0), 1e-9));

    std::vector<CCResistanceRow> back;
    n.getGeneralRows(back);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[2].getFromNode(), 3u);
    EXPECT_EQ(back[2].getToNode(), 4u);
    EXPECT_DOUBLE_EQ(back[2].getResistance(), 2.5);
    EXPECT_EQ(back[3].getToNode(), CCResistanceRow::NoNode);
    // Four rows end at index 3, so 4 is the first index past the end; the largest 64-bit value
    // must give null as well.
    EXPECT_EQ(n.getGeneralRow(4), nullptr);
    EXPECT_EQ(n.getGeneralRow(~std::uint64_t(0)), nullptr);
    EXPECT_EQ(n.getGeneralRow(3), t.getRow(3));

    // A cell still names its node once the part's list asks for it.
    unsigned selected = 0;
    std::vector<std::string> names;
    nodeAt(t, 0, 0).getChoices(selected, names);
    EXPECT_EQ(provider.queries, 1);
}

TEST(CompactComponentNetworkData, EditsAreRecordedOnRowsThatExist)
{
    CompactSheet c;
    CompactComponentNetworkData& n = c.network();
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    // The table is still empty, so index 3 names no row and no edit is recorded.
    n.recordGeneralRowAdded(3);
    EXPECT_FALSE(n.getGeneralTableEdit(row, index, kind));

    n.appendGeneralRow(1, 2, 3.0, nullptr);
    ASSERT_TRUE(n.getGeneralTableEdit(row, index, kind));
    EXPECT_EQ(kind, RowRemoved);
    n.appendGeneralRow(2, 3, 4.0, nullptr);
    // Index 99 lies past the two rows, so the edit reported next names row 1, the second one
    // appended.
    n.recordGeneralRowAdded(99);
    ASSERT_TRUE(n.getGeneralTableEdit(row, index, kind));
    EXPECT_EQ(kind, RowAdded);
    EXPECT_EQ(index, 1u);

    const std::vector<CCResistanceRow> rows = {{1, 2, 3.0}};
    EXPECT_TRUE(n.replaceGeneralRows(rows, nullptr, nullptr, 1, 0, false));
    ASSERT_TRUE(n.getGeneralTableEdit(row, index, kind));
    EXPECT_EQ(kind, RowChanged);
    // The rows were replaced, so the edit must point to the row now in the table, not to one held
    // before.
    EXPECT_EQ(row, n.getGeneralRow(0));
    // Index 1 is past the end of a one-row table: the call returns false and the earlier edit is
    // gone, yet the table counts as set.
    EXPECT_FALSE(n.replaceGeneralRows(rows, nullptr, nullptr, 1, 1, true));
    EXPECT_FALSE(n.getGeneralTableEdit(row, index, kind));
    EXPECT_EQ(n.generalResistanceTable.getState(), StateSet);
}

TEST(CompactComponentNetworkData, ManyRowsAndOddHandles)
{
    CompactSheet c;
    std::vector<CCResistanceRow> rows;
    // To nodes count down from just below the largest 64-bit value; i = 9999 gives 2^64 - 10001.
    // Storing them in a narrower type or a double would change them.
    for (std::uint64_t i = 0; i < 10000; ++i)
        rows.emplace_back(i, ~std::uint64_t(0) - 1 - i, 1.0 + static_cast<double>(i));
    // The row limit of 4950 is below the 10000 rows given, and all of them must still be kept.
    c.network().setGeneralRows(rows, nullptr, nullptr, 4950);
    std::vector<CCResistanceRow> back;
    c.network().getGeneralRows(back);
    ASSERT_EQ(back.size(), rows.size());
    EXPECT_EQ(back[9999].getToNode(), rows[9999].getToNode());
    c.network().setGeneralRows({}, nullptr, nullptr, 0);
    back.clear();
    c.network().getGeneralRows(back);
    EXPECT_TRUE(back.empty());

    c.network().setResistanceRows(CCResistanceRow());
    // A second call adds a row instead of replacing the first. The default row keeps its
    // resistance of 1.0e10.
    c.network().setResistanceRows(CCResistanceRow(1, 2, 3.0));
    ASSERT_EQ(c.network().resistanceRows.size(), 2u);
    EXPECT_DOUBLE_EQ(c.network().resistanceRows[0].getResistance(), 1.0e10);
}

TEST(CompactComponentNetworkData, FreshGroupShowsBothTablesEvenDisabled)
{
    CompactSheet c;
    c.general(false);
    c.sheet.refreshDependentProperties();
    EXPECT_TRUE(c.network().generalResistanceTable.isEnabled());
    EXPECT_FALSE(c.network().twoRResistanceTable.isEnabled());
    PropertySheet sheet;
    c.sheet.fillPropertySheet(&sheet);
    // The group lists its members whether or not they are enabled, so the disabled two-resistor
    // table is still counted.
    EXPECT_EQ(groupNamed(sheet, "networkData")->getMembers().size(), 3u);
}
