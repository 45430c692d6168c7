/*
 * Tests a choice whose entries are built at run time. The model names an entry by its code and the
 * host by its position, and the property translates between the two through parallel lists of
 * codes and items. A test subclass fills those lists from a table the test can change, so changes
 * show up after a rebuild: an explicit one, one made on reading the items, or one made while
 * selecting a valid code.
 */
#include "properties/DynamicEnumProperty.h"
#include "tests/properties/PropertyText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace qardata;

namespace {

// Offers whatever codes the test puts in `offered`, as a model would.
class OfferedChoice : public DynamicEnumProperty {
public:
    OfferedChoice(bool rebuildOnRead) : DynamicEnumProperty("quantity", nullptr, 42, rebuildOnRead) {}
    Property* clone() const override { return new OfferedChoice(*this); }
    // Clears both lists first, so that repeated rebuilds do not add up, and appends to them in
    // step, so that a position in one matches the same position in the other.
    void rebuildItems() const override {
        ++rebuilds;
        codes.clear();
        items.clear();
        for (const auto& entry : offered) {
            codes.push_back(entry.first);
            EnumValueItem item;
            item.keyword = entry.second;
            items.push_back(item);
        }
    }
    std::vector<std::pair<unsigned, std::string>> offered;
    mutable int rebuilds = 0;
};

} // namespace

TEST(DynamicEnumProperty, ModelSpeaksCodesHostSpeaksIndices) {
    OfferedChoice c(false);
    c.offered = {{5, "temperature"}, {2, "power"}, {9, "heatFlux"}};
    c.rebuildItems();
    EXPECT_EQ(6u, c.getType());
    // Code 2 stands second in the table, so the host sees index 1; entries keep the table's order
    // and are not sorted by code.
    EXPECT_TRUE(c.initialise(2));
    unsigned index = 99;
    ASSERT_TRUE(c.getValue(index));
    EXPECT_EQ(1u, index);
    EXPECT_EQ("power", shownText(c));
    // Already initialised, so the second call is refused and code 2 stays.
    EXPECT_FALSE(c.initialise(5));
    EXPECT_EQ(2u, c.getSelectedCode());
    EXPECT_TRUE(c.setValue(2));
    unsigned code = 0;
    ASSERT_TRUE(c.getModifiedValue(code));
    EXPECT_EQ(9u, code);
}

TEST(DynamicEnumProperty, UnknownCodesLandPastTheList) {
    OfferedChoice c(false);
    c.offered = {{5, "temperature"}, {2, "power"}};
    c.rebuildItems();
    // Code 77 is not listed, so the selection lands one past the two entries, where the code reads
    // as 0 and the text as "Invalid Index".
    c.initialise(77);
    EXPECT_EQ(0u, c.getSelectedCode());
    EXPECT_EQ("Invalid Index", shownText(c));
    c.setModifiedValue(5);
    unsigned code = 99;
    ASSERT_TRUE(c.getModifiedValue(code));
    EXPECT_EQ(5u, code);
    EXPECT_EQ(StateEdited, c.getState());
    EXPECT_EQ(2u, c.indexOfCode(123));
    EXPECT_EQ(0u, c.getCodeAt(2));
}

TEST(DynamicEnumProperty, RebuildOnReadDecidesWhatGetItemsShows) {
    OfferedChoice lazy(false);
    lazy.offered = {{1, "a"}};
    // Without rebuilding on read, the list stays empty until rebuildItems is called.
    EXPECT_TRUE(lazy.getItems()->empty());
    EXPECT_EQ(0, lazy.rebuilds);

    OfferedChoice eager(true);
    eager.offered = {{1, "a"}, {3, "b"}};
    ASSERT_EQ(2u, eager.getItems()->size());
    EXPECT_EQ("b", (*eager.getItems())[1].keyword);
    EXPECT_EQ(2u, eager.getCodeCount());
}

TEST(DynamicEnumProperty, SelectValidCodeFallsBackToTheFirstOffered) {
    OfferedChoice c(false);
    unsigned valid = 99;
    EXPECT_FALSE(c.selectValidCode(4, valid));
    EXPECT_EQ(0u, valid);
    c.offered = {{7, "a"}, {4, "b"}};
    // The table changed with no call to rebuildItems, so selectValidCode has to refresh the list
    // itself to find code 4.
    EXPECT_TRUE(c.selectValidCode(4, valid));
    EXPECT_EQ(4u, valid);
    c.offered = {{7, "a"}};
    EXPECT_TRUE(c.selectValidCode(4, valid));
    EXPECT_EQ(7u, valid);
}

TEST(DynamicEnumProperty, HostSelectionObeysTheLimits) {
    OfferedChoice c(false);
    c.offered = {{7, "a"}, {4, "b"}, {3, "c"}};
    c.rebuildItems();
    c.initialise(7);
    // The limit applies to the index and not to the code: index 2 is refused although it is
    // listed, and index 1, the limit itself, is accepted.
    c.setMaximum(1, 2, "");
    EXPECT_FALSE(c.setValue(2));
    EXPECT_EQ(StateSet, c.getState());
    EXPECT_TRUE(c.setValue(1));
    EXPECT_EQ(StateEdited, c.getState());
}

TEST(DynamicEnumProperty, CloneKeepsItsOwnList) {
    OfferedChoice c(false);
    c.offered = {{7, "a"}, {4, "b"}};
    c.rebuildItems();
    c.initialise(4);
    std::unique_ptr<Property> copy(c.clone());
    auto* choice = dynamic_cast<OfferedChoice*>(copy.get());
    ASSERT_NE(nullptr, choice);
    c.offered.clear();
    // Emptying the original's list must not reach the clone, which still needs two entries to
    // translate its selection into code 4.
    c.rebuildItems();
    EXPECT_EQ(4u, choice->getSelectedCode());
    EXPECT_EQ(2u, choice->getItems()->size());
}
