// Extra lines between the domain's edge and a child grid one cell in.
#include <gtest/gtest.h>

#include "grid/GridEnvironment.h"
#include "tests/grid/calculation/BleedingSupport.h"

namespace {

TEST(BleedingLines, AChildOneCellFromTheEdgeGetsALineHalfWay) {
    ASSERT_FALSE(GridEnvironment::instance()->noBleedingGridExtraLines());
    BleedingCase c;
    c.bleed();
    EXPECT_TRUE(c.topHasLineAt(0.5f));
    // The outer grid takes the line as well, and the far side gets none.
    EXPECT_NE(c.outer->axisList(1)->findAt(0.5f), nullptr);
    EXPECT_FALSE(c.topHasLineAt(2.5f));
}

}  // namespace
