/*
 * Covers a node's list of resistances and the sheet that shows it. The list hands its entries back
 * only once it has been marked as modified, and its clone carries state and id but no entries. An
 * entry keeps its node as a host number, so remapping or forgetting that number changes what the
 * entry returns. The last test ties the sheet's ids, units and rows together.
 */
#include "tests/datasets/network/NetworkFixture.h"

#include "datasets/network/NetworkNodeDataSet.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/objects/SheetProbe.h"

#include <memory>

using namespace qardata;

TEST_F(NetworkTest, ResistancesAreReadBackOnlyAfterAnEdit)
{
    NodeResistancesProperty list(163);
    list.addResistance(&resolver, b, 2.0);
    // In this state the call fails and leaves the caller's pointer untouched, although the list
    // has an entry.
    list.setState(StateSet);
    const std::vector<std::unique_ptr<NodeResistance>>* entries = nullptr;
    EXPECT_FALSE(list.getResistances(entries));
    EXPECT_EQ(entries, nullptr);
    list.setModified();
    ASSERT_TRUE(list.getResistances(entries));
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0]->getNode(), b);
    EXPECT_EQ((*entries)[0]->getValue(), 2.0);
    // The pointer obtained above leads to the list's own entries, so it is not used after the
    // clear.
    list.clear();
    EXPECT_TRUE(list.entries().empty());
}

TEST_F(NetworkTest, AClonedListHasNoEntriesAndAMergeHidesIt)
{
    NodeResistancesProperty list(163);
    list.addResistance(&resolver, b, 2.0);
    list.setModified();
    std::unique_ptr<Property> copy(list.clone());
    auto* copied = dynamic_cast<NodeResistancesProperty*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->entries().empty());
    EXPECT_EQ(copied->getState(), StateEdited);
    EXPECT_EQ(copied->getId(), 163u);
    EXPECT_EQ(copied->getType(), 26u);
    // A merge is refused even with its own clone, and the list turns invalid.
    EXPECT_FALSE(list.merge(*copied));
    EXPECT_FALSE(list.isValid());
}

TEST_F(NetworkTest, EntriesFollowTheHostsNumbering)
{
    NodeResistance entry(&resolver, b, 1.0);
    // b is the first object shown and has number 1. The null entry takes no number, so c gets 2
    // and the remap below is 1 to 2.
    const unsigned number = resolver.getNodeId(b);
    NodeResistance none(&resolver, nullptr, 1.0);
    EXPECT_EQ(none.getNode(), nullptr);
    const unsigned cNumber = resolver.getNodeId(c);
    entry.remapNodeId({{number, cNumber}});
    EXPECT_EQ(entry.getNode(), c);
    // The entry holds number 2 and no pointer to c; once the number stops resolving it returns
    // null.
    resolver.forget(c);
    EXPECT_EQ(entry.getNode(), nullptr);
}

TEST_F(NetworkTest, TheNodeSheetHoldsCapacitanceSwitchAndList)
{
    NetworkNodeDataSet sheet(&resolver);
    EXPECT_EQ(sheet.getProperty(NetworkNodeDataSet::CapacitanceId), &sheet.capacitance);
    EXPECT_EQ(sheet.getProperty(NetworkNodeDataSet::HasCapacitanceId), &sheet.hasCapacitance);
    EXPECT_EQ(sheet.getProperty(NetworkNodeDataSet::NodeResistancesId), &sheet.resistances);
    EXPECT_EQ(sheet.getProperty(128), &sheet.name);
    // Zero is refused as a capacitance, whatever the unit.
    EXPECT_FALSE(sheet.capacitance.setValue(0.0));
    // The unit is set before the value because it decides how the value is read: 5.0 mJ/K is
    // stored as 5.0 * 0.001 = 0.005.
    sheet.capacitanceUnit.setValue(1); // mJ/K
    EXPECT_TRUE(sheet.capacitance.setValue(5.0));
    EXPECT_DOUBLE_EQ(sheet.capacitance.getStoredValue(), 0.005);
    PropertySheet shown;
    sheet.fillPropertySheet(&shown);
    ASSERT_FALSE(shown.getGroups().empty());
    EXPECT_EQ(memberKeys(shown.getGroups().front()),
              (std::vector<std::string>{"capacitanceUnit", "hasCapacitance", "capacitance", "UNSEENSTRING"}));
    std::unique_ptr<DataSet> made(sheet.createNew());
    EXPECT_NE(dynamic_cast<NetworkNodeDataSet*>(made.get()), nullptr);
}
