/*
 * Tests ListProperty, its entity and number items, and the item numbers by which entries are
 * marked and removed. The numbers come from one counter shared by the whole process, so tests that
 * expect particular numbers set it first. Item contents are read through a visitor that records
 * the names and values it receives. A last test covers TransientSolutionData, which only hands
 * back its owner.
 */
#include "properties/ListProperty.h"

#include "model/entity/PRJEntity.h"
#include "properties/TransientSolutionData.h"
#include "properties/Units.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace qardata;

namespace {

class Recorder : public ListItemVisitor {
public:
    void visitName(const std::string& n) override { names.push_back(n); }
    void visitValue(double v) override { values.push_back(v); }
    std::vector<std::string> names;
    std::vector<double> values;
};

class NamedEntity : public PRJEntity {
public:
    explicit NamedEntity(const char* n) { setName(n); }
};

// Dereferences each item, so it relies on the list holding no nulls.
std::vector<unsigned> idsOf(const ListProperty& list) {
    std::vector<unsigned> ids;
    for (const ListPropertyItem* item : list.getItems())
        ids.push_back(item->getId());
    return ids;
}

} // namespace

TEST(ListProperty, ItemNumbersAreSharedByEveryKindAndNextIdUsesOneUp) {
    detail::testing::setNextListItemId(1000);
    NamedEntity e("f");
    EntityListPropertyItem first(&e);
    DoubleListPropertyItem second(nullptr);
    EXPECT_EQ(1000u, first.getId());
    EXPECT_EQ(1001u, second.getId());
    // Asking for the next number consumes it: 1002 is used up here, and the third item gets 1003.
    EXPECT_EQ(1002u, ListPropertyItem::nextId());
    DoubleListPropertyItem third(nullptr);
    EXPECT_EQ(1003u, third.getId());
}

TEST(ListProperty, TheCounterNeverWrapsToZero) {
    // The largest number is still handed out; the one after it restarts at 1000 instead of
    // wrapping to 0.
    detail::testing::setNextListItemId(std::numeric_limits<unsigned>::max());
    EXPECT_EQ(std::numeric_limits<unsigned>::max(), ListPropertyItem::nextId());
    DoubleListPropertyItem after(nullptr);
    EXPECT_EQ(1000u, after.getId());
}

TEST(ListProperty, RemoveMarkedItemsKeepsTheOthersInOrder) {
    detail::testing::setNextListItemId(1000);
    ListProperty list("saveTimes", 4);
    EXPECT_EQ(26u, list.getType());
    for (int i = 0; i < 5; ++i)
        list.addItem(new DoubleListPropertyItem(nullptr));
    // A null is not added, which is why the size below is 5.
    list.addItem(nullptr);
    // Marking with no ids leaves all items unmarked, so the removal that follows takes nothing.
    list.markItemsById({});
    list.removeMarkedItems();
    EXPECT_EQ(5u, list.getItems().size());
    // The five items are numbered 1000 to 1004; 4242 matches none and is ignored.
    list.markItemsById({1001, 1003, 4242});
    list.removeMarkedItems();
    EXPECT_EQ((std::vector<unsigned>{1000, 1002, 1004}), idsOf(list));
    list.clear();
    EXPECT_TRUE(list.getItems().empty());
}

TEST(ListProperty, CloneIsEmptyAndMergeHidesTheList) {
    ListProperty list("transientFunctions", 9);
    list.setListFlag(true);
    for (int i = 0; i < 3; ++i)
        list.addItem(new DoubleListPropertyItem(nullptr));
    std::unique_ptr<Property> copy(list.clone());
    auto* empty = dynamic_cast<ListProperty*>(copy.get());
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ("transientFunctions", empty->getName());
    EXPECT_EQ(9u, empty->getId());
    EXPECT_TRUE(empty->getItems().empty());
    // The flag set on the source is not carried over, unlike the name and id.
    EXPECT_FALSE(empty->getListFlag());
    // Merging answers false and makes this list invalid, even with a list of the same name and id.
    EXPECT_FALSE(list.merge(*empty));
    EXPECT_FALSE(list.isValid());
}

TEST(ListProperty, ItemsHandTheirDataToTheVisitor) {
    TimeUnit minutes(2);
    UnitProxy proxy(&minutes);
    DoubleListPropertyItem unset(&proxy), set(&proxy);
    set.getData()->initialise(120.0);
    Recorder r;
    unset.accept(r);
    set.accept(r);
    // The item without a value reports 0.0. The other stores 120.0 seconds and reports 2.0, the
    // value in the displayed unit of minutes.
    EXPECT_EQ((std::vector<double>{0.0, 2.0}), r.values);
    // Bounds are compared as stored, whatever the unit shown.
    EXPECT_EQ(nullptr, set.getData()->getLimits().unit);
}

TEST(ListProperty, EntityItemKeepsNameAndSerialItWasMadeWith) {
    NamedEntity e("Pulse");
    EntityListPropertyItem item(&e);
    // The rename comes after the item was made, so the visitor must still receive the old name.
    e.setName("Renamed");
    Recorder r;
    item.accept(r);
    EXPECT_EQ(std::vector<std::string>{"Pulse"}, r.names);
    qarserial stored;
    EXPECT_EQ(e.getReferenceSerial(stored), item.getSerial());
    EntityListPropertyItem none(nullptr);
    EXPECT_EQ("", none.getName());
    EXPECT_TRUE(none.getSerial().isNull());
}

TEST(TransientSolutionData, HandsOnItsOwner) {
    // A made-up address that is only stored and compared; dereferencing it would be undefined
    // behaviour.
    auto* owner = reinterpret_cast<TransientSolutionDataSet*>(0x10);
    TransientSolutionData data(owner);
    EXPECT_EQ(owner, data.getSolutionDataSet());
}
