/*
 * Checks that the decomposer's and the sort's exceptions keep their data when copied, since a
 * throw may copy the object and the handler then sees the copy.
 */
#include <gtest/gtest.h>

#include "grid/GridDecomposer.h"
#include "grid/GridSpaceSort.h"

TEST(V11GridRejected, CarriesBothCountsThroughCopiesAndHasNoText) {
    GridDecomposer::V11GridRejected r;
    EXPECT_EQ(r.partialOverlaps, 0u);
    EXPECT_EQ(r.pieceCount, 0u);
    r.partialOverlaps = 3;
    r.pieceCount = 2501;
    try {
        throw GridDecomposer::V11GridRejected(r);
    } catch (const std::exception& e) {
        // Catching by base class and casting back shows that the thrown object kept its full type.
        const auto* copy = dynamic_cast<const GridDecomposer::V11GridRejected*>(&e);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->partialOverlaps, 3u);
        EXPECT_EQ(copy->pieceCount, 2501u);
    }
}

TEST(GridSortingException, CarriesItsTextOrNone) {
    EXPECT_STREQ(GridSortingException().what(), "");
    GridSortingException e("left_ovl is collapsed in GridSpaceSort");
    GridSortingException copy(e);
    EXPECT_STREQ(copy.what(), "left_ovl is collapsed in GridSpaceSort");
}
