/*
 * Drives a network assembly through the sheet its host edits and checks what comes back as links,
 * waiting rows and node capacitances. The fixture holds an assembly with three nodes; open() has
 * getData fill two equal sheets, a test edits the first, and apply() hands both to setData
 * together with a change record. The second sheet then holds the inverse of the edit. An apply()
 * needs an open() before it, and a further round of edits starts from a fresh open().
 */
#include "model/assemblies/PRJNetworkAssembly.h"

#include <gtest/gtest.h>

#include "model/assemblies/NetworkAssemblyDataSet.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/NetworkDataReceiver.h"
#include "properties/NodeNameProperty.h"
#include "properties/NumericValue.h"
#include "tests/datasets/network/NetworkFixture.h"
#include "tests/model/assemblies2/AssemblySupport.h"

namespace {

using namespace assemblytest;
using qardata::NetworkAssemblyDataSet;
using qardata::TableRow;

// The host's receiver, attached to the sheet as its object.
class Receiver : public PRJAssembly, public NetworkDataReceiver {
public:
    void receiveLinks(const ReferenceIdentity&, const std::vector<NetworkLinkExchangeRecord>& links) override
    {
        linkCalls.push_back(links.size());
    }
    // Logs a node as its name and value when the flag is set, and as its name with a dash when it
    // is not: std::to_string prints six decimals, so 2.0 on B reads "B=2.000000".
    void receiveNodeCapacitance(const ReferenceIdentity& node, std::uint32_t flag, double value) override
    {
        capacitances.push_back(std::string(node.name) + (flag ? "=" + std::to_string(value) : "-"));
    }
    std::vector<std::size_t> linkCalls;
    std::vector<std::string> capacitances;
};

class NetworkSheet : public ::testing::Test {
protected:
    NetworkSheet()
    {
        for (const char* name : {"A", "B", "C"}) {
            auto* n = new PRJNetworkNode(identity(name));
            assembly.addChild(n);
            // The vector keeps the order of insertion, so nodes[0] is A, nodes[1] is B and
            // nodes[2] is C. It holds plain pointers to the children handed to the assembly, which
            // the fixture does not delete.
            nodes.push_back(n);
        }
    }

    // The sheet as the host gets it, and the one kept from before the edit.
    void open()
    {
        // Both sheets are built anew on each call, so a row pointer taken from an earlier sheet
        // must be fetched again.
        next = std::make_unique<NetworkAssemblyDataSet>(&resolver);
        old = std::make_unique<NetworkAssemblyDataSet>(&resolver);
        assembly.getData(next.get());
        assembly.getData(old.get());
    }
    void apply() { assembly.setData(next.get(), old.get(), record); }

    // The cell must hold a node name, as cells 0 and 1 of a resistance row do; the cast is used
    // without a check.
    void choose(TableRow* row, std::size_t cell, PRJTransfObj* node)
    {
        dynamic_cast<qardata::NodeNameProperty*>((*row)[cell])->setNode(node, &resolver);
    }
    void value(TableRow* row, std::size_t cell, double v)
    {
        // The assertion leaves only this helper when it fails: the failure is recorded, but the
        // calling test runs on. The cell must be a number, which is cell 2 in a resistance row and
        // cell 1 in a capacitance row.
        ASSERT_TRUE(dynamic_cast<qardata::NumericValue<double>*>((*row)[cell])->setValue(v));
    }
    static PRJTransfObj* nodeIn(TableRow* row, std::size_t cell)
    {
        return dynamic_cast<qardata::NodeNameProperty*>((*row)[cell])->getCurrentNode();
    }
    static double valueIn(TableRow* row, std::size_t cell)
    {
        double v = 0.0;
        dynamic_cast<qardata::NumericValue<double>*>((*row)[cell])->getValue(v);
        return v;
    }
    // Gives the kind of the table's current edit, or 0 if it has none. The row and index that the
    // call fills in are dropped.
    unsigned oldEditKind(qardata::TableProperty& table)
    {
        TableRow* row = nullptr;
        std::uint64_t index = 0;
        unsigned kind = 0;
        return table.getCurrentEdit(row, index, kind) ? kind : 0u;
    }

    NodeResolver resolver;
    PRJNetworkAssembly assembly{identity("net")};
    std::vector<PRJNetworkNode*> nodes;
    std::unique_ptr<NetworkAssemblyDataSet> next;
    std::unique_ptr<NetworkAssemblyDataSet> old;
    qardata::DataChangeRecord record;
};

TEST_F(NetworkSheet, AnEmptyNetworkShowsOneIncompleteRowInEachTable)
{
    open();
    // A table with nothing to show still gets one row to type into, with the default values 1e10
    // and 1e-10 and no node chosen.
    ASSERT_EQ(next->getResistanceTable().getNumberOfRows(), 1u);
    ASSERT_EQ(next->getCapacitanceTable().getNumberOfRows(), 1u);
    TableRow* r = next->getResistanceTable().getRow(0);
    EXPECT_EQ(nodeIn(r, 0), nullptr);
    EXPECT_DOUBLE_EQ(valueIn(r, 2), 1e10);
    EXPECT_DOUBLE_EQ(valueIn(next->getCapacitanceTable().getRow(0), 1), 1e-10);
    const qardata::NetworkNodePair* pendingR = assembly.getPendingResistanceRow();
    const qardata::NetworkNodePair* pendingC = assembly.getPendingCapacitanceRow();
    ASSERT_NE(pendingR, nullptr);
    ASSERT_NE(pendingC, nullptr);
    // Opening again while the rows are still incomplete has to show the same waiting pairs, hence
    // the comparison of addresses; otherwise each opening could add one more row.
    open();
    EXPECT_EQ(assembly.getPendingResistanceRow(), pendingR);
    EXPECT_EQ(assembly.getPendingCapacitanceRow(), pendingC);
    EXPECT_EQ(next->getResistanceTable().getNumberOfRows(), 1u);
}

TEST_F(NetworkSheet, ALinkIsShownAsItsRowAndHidesWhatANetworkLacks)
{
    assembly.setLink(nodes[0], nodes[1], 2.5);
    open();
    ASSERT_EQ(next->getResistanceTable().getNumberOfRows(), 1u);
    TableRow* r = next->getResistanceTable().getRow(0);
    EXPECT_EQ(nodeIn(r, 0), nodes[0]);
    EXPECT_EQ(nodeIn(r, 1), nodes[1]);
    EXPECT_DOUBLE_EQ(valueIn(r, 2), 2.5);
    // A waiting row is made only when there is no link to show, so one link means exactly one row.
    EXPECT_EQ(assembly.getPendingResistanceRow(), nullptr);
    EXPECT_FALSE(next->size.isValid());
    EXPECT_FALSE(next->collapse.isValid());
    // The two fields are hidden in a plain location sheet too, so the hiding does not depend on
    // the sheet being a network's.
    qardata::LocationDataSet plain(&resolver);
    assembly.getData(&plain);
    EXPECT_FALSE(plain.size.isValid());
    EXPECT_FALSE(plain.collapse.isValid());
}

TEST_F(NetworkSheet, ARowAddedWithBothNodesBecomesALink)
{
    assembly.setLink(nodes[0], nodes[1], 2.5);
    open();
    TableRow* row = next->getResistanceTable().appendRowAtEnd();
    choose(row, 0, nodes[1]);
    choose(row, 1, nodes[2]);
    value(row, 2, 4.0);
    apply();
    ASSERT_EQ(assembly.getLinkCount(), 2u);
    // The new link goes behind the existing one, so it is found at index 1.
    EXPECT_TRUE(assembly.getLinks()[1]->matchesNodes(nodes[1], nodes[2]));
    EXPECT_DOUBLE_EQ(assembly.getLinks()[1]->getValue(), 4.0);
    EXPECT_EQ(assembly.getPendingResistanceRow(), nullptr);
    // The old sheet records the opposite edit: the row added in the new sheet is a removed one
    // here.
    EXPECT_EQ(oldEditKind(old->getResistanceTable()), static_cast<unsigned>(qardata::RowRemoved));
}

TEST_F(NetworkSheet, AnIncompleteRowWaitsUntilItsSecondNodeIsChosen)
{
    assembly.setLink(nodes[0], nodes[1], 2.5);
    open();
    TableRow* row = next->getResistanceTable().appendRowAtEnd();
    choose(row, 0, nodes[2]);
    apply();
    const qardata::NetworkNodePair* pending = assembly.getPendingResistanceRow();
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->getFirst(), nodes[2]);
    EXPECT_EQ(pending->getSecond(), nullptr);
    // The value cell was never touched, so the waiting pair keeps the default that the appended
    // row began with.
    EXPECT_DOUBLE_EQ(pending->getValue(), 1e10);
    EXPECT_EQ(assembly.getLinkCount(), 1u);

    open();
    ASSERT_EQ(next->getResistanceTable().getNumberOfRows(), 2u);
    // Links come first and the waiting pair after them, so with one link the incomplete row is row
    // 1.
    TableRow* shown = next->getResistanceTable().getRow(1);
    choose(shown, 1, nodes[0]);
    // Setting a cell of an existing row is followed by marking the row as changed, which names it
    // as the table's edit. A row that was just appended is applied without this step.
    next->getResistanceTable().markRowChanged(1);
    apply();
    EXPECT_EQ(assembly.getLinkCount(), 2u);
    EXPECT_EQ(assembly.getPendingResistanceRow(), nullptr);
}

TEST_F(NetworkSheet, RemovingARowRemovesItsLink)
{
    assembly.setLink(nodes[0], nodes[1], 2.5);
    assembly.setLink(nodes[1], nodes[2], 1.0);
    open();
    next->getResistanceTable().removeRow(0);
    apply();
    ASSERT_EQ(assembly.getLinkCount(), 1u);
    EXPECT_TRUE(assembly.getLinks()[0]->matchesNodes(nodes[1], nodes[2]));
    // Mirrored the other way round: a removed row is an added one in the old sheet.
    EXPECT_EQ(oldEditKind(old->getResistanceTable()), static_cast<unsigned>(qardata::RowAdded));
}

TEST_F(NetworkSheet, CapacitanceRowsSetAndClearTheNodesCapacitance)
{
    nodes[0]->setCapacitance(1.0);
    open();
    // Only A has a capacitance, so it alone gets a row, and no incomplete row is shown beside it.
    ASSERT_EQ(next->getCapacitanceTable().getNumberOfRows(), 1u);
    TableRow* row = next->getCapacitanceTable().getRow(0);
    value(row, 1, 3.0);
    next->getCapacitanceTable().markRowChanged(0);
    apply();
    EXPECT_DOUBLE_EQ(nodes[0]->getCapacitance(), 3.0);

    open();
    // Removing the row takes the capacitance off the node; the node itself stays in the network.
    next->getCapacitanceTable().removeRow(0);
    apply();
    EXPECT_EQ(nodes[0]->hasCapacitance(), 0u);
}

TEST_F(NetworkSheet, AUnitChangeIsKeptAndTheOldSheetShowsThePreviousUnit)
{
    open();
    ASSERT_TRUE(next->resistanceUnit.setValue(2u));
    apply();
    EXPECT_EQ(assembly.getResistanceUnitIndex(), 2u);
    EXPECT_TRUE(record.isValuesChanged());
    // Starts at 9 so that the expected 0, the unit before the change, can only have been written
    // by the call.
    unsigned before = 9;
    EXPECT_TRUE(old->resistanceUnit.getModifiedValue(before));
    EXPECT_EQ(before, 0u);
}

TEST_F(NetworkSheet, TheReceiverHearsTheNetworkAfterEveryRowEdit)
{
    nodes[1]->setCapacitance(2.0);
    assembly.setLink(nodes[0], nodes[1], 2.5);
    open();
    Receiver receiver;
    // setData finds the receiver through the object set on the sheet, so this must come before
    // apply().
    next->setObject(&receiver);
    TableRow* row = next->getResistanceTable().appendRowAtEnd();
    choose(row, 0, nodes[0]);
    choose(row, 1, nodes[2]);
    // Marked without a new value, so that both tables carry an edit in the same apply().
    next->getCapacitanceTable().markRowChanged(0);
    apply();
    // The braces make a list with one element: a single call that reported 2 links, the old one
    // and the added one.
    EXPECT_EQ(receiver.linkCalls, std::vector<std::size_t>{2});
    // Every node is reported in child order, including A and C, which have no capacitance.
    EXPECT_EQ(receiver.capacitances, (std::vector<std::string>{"A-", "B=" + std::to_string(2.0), "C-"}));
}

TEST_F(NetworkSheet, AnotherSheetKindIsPassedOnUntouched)
{
    assembly.setLink(nodes[0], nodes[1], 2.5);
    qardata::LocationDataSet a(&resolver);
    qardata::LocationDataSet b(&resolver);
    assembly.setData(&a, &b, record);
    EXPECT_EQ(assembly.getLinkCount(), 1u);
}

} // namespace
