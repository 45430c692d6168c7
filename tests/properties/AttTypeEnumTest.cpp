/*
 * Checks the attribute type choice, whose item list is shared by all choices and built for
 * whichever product flag comes first. Since that list outlives a single choice, the tests reset it
 * around their work so that no test sees the list of another.
 */
#include "properties/AttTypeEnum.h"
#include "tests/properties/PropertyText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

TEST(AttTypeEnum, TheFirstChoiceDecidesTheListByProduct) {
    struct Row {
        bool thermal;
        std::size_t count;
        const char* fourth;
    };
    const Row rows[] = {{true, 11, "radiation"}, {false, 12, "occupancy"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.thermal);
        // Without this reset the second row would still see the 11 entries built for the first.
        detail::testing::resetAttributeTypeList();
        AttTypeEnum first(r.thermal);
        ASSERT_EQ(r.count, first.getItems()->size());
        EXPECT_EQ(r.fourth, (*first.getItems())[4].keyword);
        EXPECT_EQ("transient", first.getItems()->back().keyword);
        // A later choice of the other product sees the same list.
        AttTypeEnum later(!r.thermal);
        EXPECT_EQ(first.getItems(), later.getItems());
        EXPECT_EQ(r.count, later.getItems()->size());
    }
    detail::testing::resetAttributeTypeList();
}

TEST(AttTypeEnum, FreshChoiceShowsAmbientAndCopiesKeepTheFlag) {
    AttTypeEnum choice(true);
    EXPECT_EQ("attributeType", choice.getName());
    EXPECT_EQ(3u, choice.getId());
    EXPECT_EQ(6u, choice.getType());
    EXPECT_EQ(StateUnset, choice.getState());
    // The choice shows an entry even though nothing has set it yet and its state is StateUnset.
    EXPECT_EQ("ambient", shownText(choice));
    std::unique_ptr<Property> copy(choice.clone());
    auto* c = dynamic_cast<AttTypeEnum*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(c->isCalvaneProduct());
    detail::testing::resetAttributeTypeList();
}
