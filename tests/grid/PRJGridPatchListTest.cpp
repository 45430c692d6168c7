#include "grid/PRJGridPatchList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PRJGridPatchList, PatchesAreNumberedFromOneInTheirDirection) {
    PRJGridPatchList list;
    PRJGridPatch* first = new PRJGridPatch();
    PRJGridPatch* second = new PRJGridPatch();
    ASSERT_TRUE(list.add(2, std::unique_ptr<PRJGridPatch>(first)));
    ASSERT_TRUE(list.add(2, std::unique_ptr<PRJGridPatch>(second)));
    ASSERT_TRUE(list.add(3, std::make_unique<PRJGridPatch>()));
    EXPECT_EQ(list.count(1), 0u);
    EXPECT_EQ(list.count(2), 2u);
    EXPECT_EQ(list.count(3), 1u);
    EXPECT_EQ(list.patch(2, 1), first);
    EXPECT_EQ(list.patch(2, 2), second);
}

TEST(PRJGridPatchList, DirectionsAndNumbersOutsideTheListsAnswerNothing) {
    PRJGridPatchList list;
    ASSERT_TRUE(list.add(1, std::make_unique<PRJGridPatch>()));
    struct Row { int direction; std::size_t number; };
    const Row rows[] = {{1, 0}, {1, 2}, {0, 1}, {4, 1}, {-1, 1}, {2, 1}};
    for (const Row& r : rows) EXPECT_EQ(list.patch(r.direction, r.number), nullptr) << r.direction << "/" << r.number;
    for (int direction : {0, 4, -7}) {
        EXPECT_EQ(list.count(direction), 0u);
        EXPECT_FALSE(list.add(direction, std::make_unique<PRJGridPatch>()));
    }
    EXPECT_FALSE(list.add(1, nullptr));
    EXPECT_EQ(list.count(1), 1u);
}

}  // namespace
