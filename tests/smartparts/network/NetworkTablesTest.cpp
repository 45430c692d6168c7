/*
 * Drives the table edits of a GONetwork part as a host would. A test fills a pair of sheets from
 * the part, writes cells into a row of the next sheet and hands that row with its index and edit
 * kind to the part. It then checks the part's links, its pending row and the calls recorded by the
 * listener or the host. The fill has to come before a row is fetched, because the rows live in the
 * filled tables. The old sheet also matters: edits leave removed rows and follow-up table edits in
 * it.
 */
#include "NetworkFixture.h"

#include "properties/NumericValue.h"
#include "properties/StringNodeNameProperty.h"

using namespace qardata;

namespace {

// The cast result is dereferenced unchecked, so the index must name a column of this cell type: 0
// and 1 in the resistance table.
StringNodeNameProperty& nodeCell(TableRow& row, std::size_t i) { return *dynamic_cast<StringNodeNameProperty*>(row[i]); }
NumericValue<double>& valueCell(TableRow& row, std::size_t i) { return *dynamic_cast<NumericValue<double>*>(row[i]); }

// The host's side of a general-table row: both ends and the value.
void enter(TableRow& row, GONetwork& part, std::int64_t from, std::int64_t to, double value)
{
    // An end of -1 means no node. The cast turns it into the largest unsigned value, which is why
    // the tests cast getFromNode() and getToNode() back before they compare with -1.
    nodeCell(row, 0).setNode(&part, static_cast<std::uint64_t>(from));
    nodeCell(row, 1).setNode(&part, static_cast<std::uint64_t>(to));
    valueCell(row, 2).setModifiedValue(value);
}

struct TableFixture : ::testing::Test {
    SheetPair sheets;
    // The three junctions are link ends 17, 18 and 19, so a link 3-19 belongs to junction 3.
    std::unique_ptr<GONetwork> part = partWithJunctions(generalPackage(0), 3);

    CompactComponentNetworkData& next() { return sheets.next.getNetworkData(); }
    CompactComponentNetworkData& old() { return sheets.old.getNetworkData(); }
    TableProperty& table() { return next().generalResistanceTable; }
    CompactComponentModelData& model() { return sheets.next.getModelData(); }
    CompactComponentModelData& oldModel() { return sheets.old.getModelData(); }

    // Takes the row from the next sheet by the same index that it reports, so an added row must
    // already be appended, and a removed row must still be in the table.
    void edit(std::uint64_t index, unsigned kind)
    {
        part->applyResistanceRowEdit(next(), old(), table().getRow(index), index, kind);
    }
};

} // namespace

TEST_F(TableFixture, AnEmptyNetworkShowsOneRowToStartFrom)
{
    sheets.fill(*part);
    ASSERT_EQ(table().getNumberOfRows(), 1u);
    std::vector<CCResistanceRow> rows;
    next().getGeneralRows(rows);
    // The starting row has no end set on either side and carries 1e+10 as its value.
    EXPECT_EQ(rowsOf(rows), (std::vector<std::string>{"-1--1 1e+10"}));
    ASSERT_NE(part->getPendingRow(), nullptr);
    // A second fill shows the same pending row, not a second one.
    SheetPair again;
    again.fill(*part);
    EXPECT_EQ(again.next.getNetworkData().generalResistanceTable.getNumberOfRows(), 1u);
}

TEST_F(TableFixture, LinksToTheLeadConnectionsAreNotShown)
{
    part->addLink(linkBetween(14, 17, 1.0f));
    part->addLink(linkBetween(3, 17, 2.0f));
    std::vector<CCResistanceRow> rows;
    part->getLinkRows(rows);
    EXPECT_EQ(rowsOf(rows), (std::vector<std::string>{"3-17 2"}));
    sheets.fill(*part);
    EXPECT_EQ(table().getNumberOfRows(), 1u);
    // One visible link row is enough to start from, so no pending row is made.
    EXPECT_EQ(part->getPendingRow(), nullptr);
    EXPECT_EQ(table().getMaximumRowCount(), 45u);
}

TEST_F(TableFixture, ANewRowStaysPendingUntilItHasBothEnds)
{
    part->addLink(linkBetween(3, 17, 2.0f));
    sheets.fill(*part);
    TableRow* row = table().appendRowAtEnd();
    // The existing link holds index 0, so the appended row is reported as 1.
    edit(1, RowAdded);
    ASSERT_NE(part->getPendingRow(), nullptr);
    EXPECT_EQ(linksOf(*part).size(), 1u);

    enter(*row, *part, 4, -1, 3.0);
    edit(1, RowChanged);
    ASSERT_NE(part->getPendingRow(), nullptr);
    EXPECT_EQ(static_cast<std::int64_t>(part->getPendingRow()->getFromNode()), 4);
    EXPECT_EQ(linksOf(*part).size(), 1u);

    // With the second end set, the pending row turns into a link and is cleared. The listener
    // hears one addition; the half-filled states before it were not reported.
    enter(*row, *part, 4, 18, 3.0);
    edit(1, RowChanged);
    EXPECT_EQ(part->getPendingRow(), nullptr);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"3-17 2", "4-18 3"}));
    EXPECT_EQ(sheets.listener.calls, (std::vector<std::string>{"added 4-18 3"}));
}

TEST_F(TableFixture, AChangedRowSetsTheValueOfTheLinkBetweenItsEnds)
{
    part->addLink(linkBetween(3, 17, 2.0f));
    part->addLink(linkBetween(4, 17, 1.0f));
    sheets.fill(*part);
    // The link is found by the two ends written in the row, not by the row's index.
    enter(*table().getRow(0), *part, 3, 17, 5.0);
    edit(0, RowChanged);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"3-17 5", "4-17 1"}));
    // Another end names another link: only that link's value changes.
    enter(*table().getRow(0), *part, 4, 17, 6.0);
    edit(0, RowChanged);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"3-17 5", "4-17 6"}));
    // No link joins 5 and 17, so the edit changes nothing: a changed row does not create a link
    // here.
    enter(*table().getRow(0), *part, 5, 17, 7.0);
    edit(0, RowChanged);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"3-17 5", "4-17 6"}));
    EXPECT_EQ(sheets.listener.calls.front(), "changed 3-17 5");
}

TEST_F(TableFixture, DeletingARowRemovesItsLinkOrOnlyThePendingRow)
{
    part->addLink(linkBetween(3, 17, 2.0f));
    sheets.fill(*part);
    TableRow* removed = table().getRow(0);
    edit(0, RowRemoved);
    EXPECT_TRUE(linksOf(*part).empty());
    EXPECT_EQ(sheets.listener.calls, (std::vector<std::string>{"removed 3-17 2"}));
    TableRow* current = nullptr;
    // Starting from 9 and NoEdit shows that the getter writes both values. The table has lost its
    // last row, so the old sheet asks for a new one at index 0.
    std::uint64_t index = 9;
    unsigned kind = NoEdit;
    ASSERT_TRUE(old().getGeneralTableEdit(current, index, kind));
    EXPECT_EQ(kind, static_cast<unsigned>(RowAdded));
    EXPECT_EQ(index, 0u);
    (void)removed;

    // A row with one end goes to the pending row instead of the links. Deleting that row later
    // clears it.
    part->addLinksFromRows({CCResistanceRow(5, CCResistanceRow::NoNode, 1.0e10)}, nullptr);
    ASSERT_NE(part->getPendingRow(), nullptr);
    SheetPair again;
    again.fill(*part);
    part->applyResistanceRowEdit(again.next.getNetworkData(), again.old.getNetworkData(),
                                 again.next.getNetworkData().generalResistanceTable.getRow(0), 0, RowRemoved);
    EXPECT_EQ(part->getPendingRow(), nullptr);
    // A null row is ignored and leaves no pending row behind.
    part->applyResistanceRowEdit(next(), old(), nullptr, 0, RowChanged);
    EXPECT_EQ(part->getPendingRow(), nullptr);
}

TEST_F(TableFixture, ARowThatLosesAnEndTakesItsLinkOut)
{
    part->addLink(linkBetween(3, 17, 2.0f));
    sheets.fill(*part);
    // Clearing one end removes the link 3-17 and moves what is left of the row to the pending row.
    enter(*table().getRow(0), *part, 3, -1, 2.0);
    edit(0, RowChanged);
    EXPECT_TRUE(linksOf(*part).empty());
    ASSERT_NE(part->getPendingRow(), nullptr);
    EXPECT_EQ(static_cast<std::int64_t>(part->getPendingRow()->getToNode()), -1);
    EXPECT_EQ(sheets.listener.calls, (std::vector<std::string>{"removed 3-17 2"}));
}

TEST_F(TableFixture, RowsNamingNoNodeOrNoValueAddNoLink)
{
    // Node 0, node 99 and a value that is not a number each rule a row out, so of four rows one
    // becomes a link and one call reaches the listener.
    part->addLinksFromRows({CCResistanceRow(0, 3, 1.0), CCResistanceRow(3, 99, 1.0),
                            CCResistanceRow(3, 17, std::nan("")), CCResistanceRow(3, 17, 4.0)},
                           &sheets.listener);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"3-17 4"}));
    EXPECT_EQ(sheets.listener.calls.size(), 1u);
}

TEST_F(TableFixture, RemovedRowsComeBackWhenRestored)
{
    part->addLink(linkBetween(3, 19, 2.0f));
    part->addLink(linkBetween(4, 17, 1.0f));
    // The rows taken out with junction 3 are kept in the old sheet. Restoring appends them, so
    // 3-19 comes back after 4-17 although it was added first.
    part->removeJunctionLinks(&old(), 3);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"4-17 1"}));
    part->restoreRemovedRows(old());
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"4-17 1", "3-19 2"}));
}

TEST_F(TableFixture, AnAddedJunctionRowMakesTheNextJunction)
{
    sheets.fill(*part);
    TableProperty& junctions = model().junctionPowerTable;
    TableRow* row = junctions.appendRowAtEnd();
    valueCell(*row, 1).setModifiedValue(2.5);
    // Rows count from 0 and junctions from 1, so index 3 makes junction 4. The host hears of the
    // junction with power 0 first and of its 2.5 afterwards.
    part->applyJunctionRowEdit(model(), oldModel(), row, 3, RowAdded);
    EXPECT_EQ(part->getNodeCount(), 4u);
    EXPECT_EQ(oldModel().junctionPowerTable.getNumberOfRows(), 4u);
    EXPECT_EQ(sheets.host.calls, (std::vector<std::string>{"added 4 0", "power 4 2.5"}));

    // A row index from the host past the named junctions makes nothing.
    part->applyJunctionRowEdit(model(), oldModel(), row, 20, RowChanged);
    // All bits set is the index for which adding 1 wraps round to 0.
    part->applyJunctionRowEdit(model(), oldModel(), row, ~std::uint64_t(0), RowAdded);
    EXPECT_EQ(part->getNodeCount(), 4u);
    part->applyJunctionRowEdit(model(), oldModel(), nullptr, 0, RowChanged);
    EXPECT_EQ(sheets.host.calls.size(), 2u);
}

TEST_F(TableFixture, OnlyTheLastOfSeveralJunctionsCanBeDeleted)
{
    part->addLink(linkBetween(3, 19, 2.0f));
    part->setDisplayedJunction(3);
    sheets.fill(*part);
    TableProperty& junctions = model().junctionPowerTable;
    // Index 1 is the middle junction. Removing it would leave a gap before junction 3, and the
    // part refuses.
    part->applyJunctionRowEdit(model(), oldModel(), junctions.getRow(1), 1, RowRemoved);
    EXPECT_EQ(part->getNodeCount(), 3u);
    part->applyJunctionRowEdit(model(), oldModel(), junctions.getRow(2), 2, RowRemoved);
    EXPECT_EQ(part->getNodeCount(), 2u);
    EXPECT_EQ(oldModel().junctionPowerTable.getNumberOfRows(), 2u);
    EXPECT_TRUE(linksOf(*part).empty());
    EXPECT_EQ(rowsOf(old().resistanceRows), (std::vector<std::string>{"3-19 2"}));
    // Junction 3 was displayed, so the display falls back to 2, while the old sheet keeps 3.
    EXPECT_EQ(model().displayedJunction.getNode(), 2u);
    EXPECT_EQ(oldModel().displayedJunction.getNode(), 3u);
    EXPECT_EQ(sheets.host.calls, (std::vector<std::string>{"removed 2"}));

    // A lone junction stays, even though it is also the last one.
    auto single = partWithJunctions(generalPackage(0), 1);
    SheetPair one;
    one.fill(*single);
    single->applyJunctionRowEdit(one.next.getModelData(), one.old.getModelData(),
                                 one.next.getModelData().junctionPowerTable.getRow(0), 0, RowRemoved);
    EXPECT_EQ(single->getNodeCount(), 1u);
}

TEST_F(TableFixture, TheTwoResistorModelTakesOnlyTheFirstJunctionsPower)
{
    // A default record gives the two-resistor model, which has one junction.
    GONetworkRecord twoR;
    GONetwork twoResistor(twoR, nullptr);
    twoResistor.setJunctionPower(1.0);
    sheets.fill(twoResistor);
    TableProperty& junctions = model().junctionPowerTable;
    TableRow* row = junctions.getRow(0);
    valueCell(*row, 1).setModifiedValue(3.0);
    // The row already holds 3.0, but index 1 names no junction of this model, so the power stays
    // 1.0 until the same row comes in as index 0.
    twoResistor.applyJunctionRowEdit(model(), oldModel(), row, 1, RowChanged);
    EXPECT_EQ(twoResistor.getNodeCount(), 1u);
    EXPECT_DOUBLE_EQ(twoResistor.getJunctionPower(), 1.0);
    twoResistor.applyJunctionRowEdit(model(), oldModel(), row, 0, RowChanged);
    EXPECT_DOUBLE_EQ(twoResistor.getJunctionPower(), 3.0);
}
