/*
 * Checks how a network assembly is shown as two tables, resistances between pairs of nodes and
 * capacitances of single nodes. A test alters the assembly, fills or rebuilds a table from its
 * links and node map, then reads back cells, row limits, selection and the recorded edit. The fill
 * has to come after the changes it should show. Resistance rows hold the two ends in columns 0 and
 * 1 and the value in column 2, while capacitance rows hold the value in column 1.
 */
#include "tests/datasets/network/NetworkFixture.h"

#include "properties/NumericValue.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/objects/SheetProbe.h"

#include <memory>

using namespace qardata;

namespace {

// Null means the cell names no node, as in a pending row. The column must be a node name column,
// because the cast result is used unchecked.
PRJTransfObj* node(const TableRow* row, std::size_t at)
{
    return dynamic_cast<NodeNameProperty*>((*row)[at])->getCurrentNode();
}

double value(const TableRow* row, std::size_t at)
{
    return dynamic_cast<NumericValue<double>*>((*row)[at])->getStoredValue();
}

class NetworkSheetTest : public NetworkTest {
protected:
    void fillResistances(const NetworkNodePair* pending = nullptr)
    {
        // The node map is fetched anew on each call, so the rows reflect the nodes present now. A
        // null pending pair adds no extra row.
        sheet.fillResistanceTable(&assembly, assembly.getLinks(), nodeMap(), pending);
    }
    NetworkAssemblyDataSet sheet{&resolver};
};

} // namespace

TEST_F(NetworkSheetTest, ResistanceRowsFollowTheLinksAndSkipAbsentEnds)
{
    link(a, b, 1.5);
    PRJNetworkNode stranger;
    // This end is not in the node map. Placed between two good links, it shows that a skipped link
    // leaves no gap: 2.5 from the third link lands in row 1.
    assembly.appendLink(std::make_unique<NetworkLink>(&stranger, c, 9.0));
    link(b, c, 2.5);
    fillResistances();
    TableProperty& table = sheet.getResistanceTable();
    ASSERT_EQ(table.getNumberOfRows(), 2u);
    EXPECT_EQ(node(table.getRow(0), 0), a);
    EXPECT_EQ(node(table.getRow(0), 1), b);
    EXPECT_EQ(value(table.getRow(1), 2), 2.5);
    EXPECT_EQ(table.getState(), StateSet);
    // Three nodes give 3 * 2 / 2 = 3 possible pairs, whatever the number of links.
    EXPECT_EQ(table.getMaximumRowCount(), 3u);
    EXPECT_EQ(sheet.getResistanceParents().size(), 2u);
    EXPECT_TRUE((*table.getRow(0))[0]->getFlag());
    EXPECT_FALSE(table.getOptionA());
}

TEST_F(NetworkSheetTest, APendingRowComesLastAndMayBeEmpty)
{
    link(a, b, 1.5);
    // One end is still open. The row is kept, and the flag is set only on the cell that has a
    // node.
    NetworkNodePair pending(c, nullptr, 1e10);
    fillResistances(&pending);
    TableProperty& table = sheet.getResistanceTable();
    ASSERT_EQ(table.getNumberOfRows(), 2u);
    EXPECT_EQ(node(table.getRow(1), 0), c);
    EXPECT_EQ(node(table.getRow(1), 1), nullptr);
    EXPECT_TRUE((*table.getRow(1))[0]->getFlag());
    EXPECT_FALSE((*table.getRow(1))[1]->getFlag());
    EXPECT_EQ(value(table.getRow(1), 2), 1e10);

    // No node has a capacitance here, so the single row is the pending one, even with both ends
    // null.
    NetworkNodePair none(nullptr, nullptr, 1e-10);
    sheet.fillCapacitanceTable(&assembly, nodeMap(), &none);
    ASSERT_EQ(sheet.getCapacitanceTable().getNumberOfRows(), 1u);
    EXPECT_EQ(sheet.getCapacitanceRowNode(0), nullptr);
}

TEST_F(NetworkSheetTest, CapacitanceRowsComeInSerialOrder)
{
    // Setting c before a shows that rows do not follow the order of the calls. Node b has no
    // capacitance and gets no row.
    c->setCapacitance(3.0);
    a->setCapacitance(1.0);
    sheet.fillCapacitanceTable(&assembly, nodeMap(), nullptr);
    TableProperty& table = sheet.getCapacitanceTable();
    ASSERT_EQ(table.getNumberOfRows(), 2u);
    EXPECT_EQ(sheet.getCapacitanceRowNode(0), a);
    EXPECT_EQ(sheet.getCapacitanceRowNode(1), c);
    // An index past the last row answers null.
    EXPECT_EQ(sheet.getCapacitanceRowNode(2), nullptr);
    EXPECT_EQ(value(table.getRow(1), 1), 3.0);
    EXPECT_EQ(table.getMaximumRowCount(), 3u);
}

TEST_F(NetworkSheetTest, ValuesMustBeAboveZero)
{
    link(a, b, 1.5);
    fillResistances();
    auto* cell = dynamic_cast<NumericValue<double>*>((*sheet.getResistanceTable().getRow(0))[2]);
    // Zero itself is refused, so the minimum is exclusive.
    EXPECT_FALSE(cell->setValue(0.0));
    EXPECT_TRUE(cell->setValue(0.25));
    EXPECT_EQ(cell->getLimits().minimumMessage, "");
    EXPECT_EQ(cell->getLimits().minimumMode, 1u);
}

TEST(NetworkSheet, MaximumRowCountsFollowTheNodeCount)
{
    NodeResolver resolver;
    PRJNetworkAssembly assembly;
    assembly.addChild(makeNode("only"));
    NetworkAssemblyDataSet sheet(&resolver);
    NetworkNodeMap map;
    assembly.getNodeMap(map);
    sheet.fillResistanceTable(&assembly, {}, map, nullptr);
    sheet.fillCapacitanceTable(&assembly, map, nullptr);
    // One node allows 1 * 0 / 2 = 0 pairs but still one capacitance row.
    EXPECT_EQ(sheet.getResistanceTable().getMaximumRowCount(), 0u);
    EXPECT_EQ(sheet.getCapacitanceTable().getMaximumRowCount(), 1u);
    // 100000 * 99999 / 2 = 4999950000 exceeds the 32-bit range, so the count must be computed in
    // 64 bits.
    EXPECT_EQ(NetworkAssemblyDataSet::pairCount(100000), 4999950000ull);
    EXPECT_EQ(NetworkAssemblyDataSet::pairCount(0), 0u);
}

TEST_F(NetworkSheetTest, MarkingAnAddedRowFindsItInItsOrientationOnly)
{
    link(a, b, 1.5);
    link(b, c, 2.5);
    fillResistances();
    TableProperty& table = sheet.getResistanceTable();
    sheet.markResistanceRowAdded(b, c);
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    ASSERT_TRUE(table.getCurrentEdit(row, index, kind));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(kind, static_cast<unsigned>(RowAdded));
    EXPECT_EQ(table.getSelectedRows(), std::set<int>{1});

    // Refilling gives the reversed pair a fresh start. As c to b matches no row, no edit is
    // recorded or queued, and the selection moves to 2, one past the last row.
    fillResistances();
    const std::size_t queued = table.getQueuedEditCount();
    sheet.markResistanceRowAdded(c, b);
    EXPECT_FALSE(table.getCurrentEdit(row, index, kind));
    EXPECT_EQ(table.getQueuedEditCount(), queued);
    EXPECT_EQ(table.getSelectedRows(), std::set<int>{2});

    // With a null end the mark goes to row 1, the last, and not to row 0, although that row ends
    // in b.
    sheet.markResistanceRowAdded(nullptr, b);
    ASSERT_TRUE(table.getCurrentEdit(row, index, kind));
    EXPECT_EQ(index, 1u);
}

TEST_F(NetworkSheetTest, RebuildingRecordsTheInverseEdit)
{
    link(a, b, 1.5);
    // The last argument picks the recorded kind: false gives RowRemoved, true gives RowAdded.
    // Index 5 is recorded as passed, although the table has one row.
    sheet.rebuildResistanceTable(&assembly, assembly.getLinks(), nodeMap(), nullptr, 5, false);
    TableProperty& table = sheet.getResistanceTable();
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    ASSERT_TRUE(table.getCurrentEdit(row, index, kind));
    EXPECT_EQ(kind, static_cast<unsigned>(RowRemoved));
    EXPECT_EQ(index, 5u);
    EXPECT_EQ(table.getQueuedEditCount(), 0u);

    a->setCapacitance(1.0);
    sheet.rebuildCapacitanceTable(&assembly, nodeMap(), nullptr, 0, true);
    ASSERT_TRUE(sheet.getCurrentCapacitanceEdit(row, index, kind));
    EXPECT_EQ(kind, static_cast<unsigned>(RowAdded));
    EXPECT_EQ(sheet.getCapacitanceTable().getSelectedRows(), std::set<int>{0});
}

TEST_F(NetworkSheetTest, AppendedRowsAreRecordedAsRemovedAndSelected)
{
    fillResistances();
    sheet.appendResistanceRow(&assembly, a, c, 4.0);
    TableProperty& table = sheet.getResistanceTable();
    TableRow* row = nullptr;
    // Starting at 9 proves that the 0 checked below was written by the call.
    std::uint64_t index = 9;
    unsigned kind = 0;
    ASSERT_TRUE(sheet.getCurrentResistanceEdit(row, index, kind));
    EXPECT_EQ(index, 0u);
    // Appending records the removal that would undo it, and the edit's row is the appended one.
    EXPECT_EQ(kind, static_cast<unsigned>(RowRemoved));
    EXPECT_EQ(node(row, 1), c);
    EXPECT_EQ(table.getSelectedRows(), std::set<int>{0});
    sheet.appendCapacitanceRow(&assembly, b, 2.0);
    EXPECT_EQ(sheet.getCapacitanceRowNode(0), b);
    EXPECT_EQ(sheet.getCapacitanceParents().size(), 1u);
}

TEST_F(NetworkSheetTest, FindsOnlyNetworkNodesOfTheMap)
{
    ReferenceIdentity id;
    a->getIdentity(id);
    EXPECT_EQ(NetworkAssemblyDataSet::findNetworkNode(id, nodeMap()), a);
    PRJNetworkNode stranger;
    // The same id is overwritten with a node outside the map, so the lookup must now answer null.
    stranger.getIdentity(id);
    EXPECT_EQ(NetworkAssemblyDataSet::findNetworkNode(id, nodeMap()), nullptr);
}

TEST_F(NetworkSheetTest, ShowsTheNetworkGroupsBeforeTheLocation)
{
    // Must precede the fill: the invalid unit then gets no row beside the capacitance table, yet
    // still answers to id 146.
    sheet.capacitanceUnit.setValid(false);
    PropertySheet shown;
    sheet.fillPropertySheet(&shown);
    const std::vector<std::string> groups = groupNames(shown);
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups[0], "resistanceData");
    EXPECT_EQ(groups[1], "capacitanceData");
    EXPECT_EQ(memberKeys(groupNamed(shown, "resistanceData")), (std::vector<std::string>{"resistanceUnit", "resistanceTable"}));
    EXPECT_EQ(memberKeys(groupNamed(shown, "capacitanceData")), std::vector<std::string>{"capacitanceTable"});
    EXPECT_EQ(sheet.getResistanceGroup().getTitle(), "NetworkAssembly");
    EXPECT_EQ(sheet.getProperty(143), &sheet.getResistanceTable());
    EXPECT_EQ(sheet.getProperty(146), &sheet.capacitanceUnit);
    std::unique_ptr<DataSet> made(sheet.createNew());
    EXPECT_NE(dynamic_cast<NetworkAssemblyDataSet*>(made.get()), nullptr);
}

TEST_F(NetworkSheetTest, OffersTheChoicesOfEveryRow)
{
    link(a, b, 1.5);
    // Even a row with both ends open offers all three nodes, so an end can be picked there.
    NetworkNodePair pending(nullptr, nullptr, 1e10);
    fillResistances(&pending);
    TableRow* row = sheet.getResistanceTable().getRow(1);
    auto* from = dynamic_cast<NodeNameProperty*>((*row)[0]);
    unsigned selected = 0;
    std::vector<std::string> names;
    from->getChoices(selected, names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}
