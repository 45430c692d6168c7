// With NOBLEEDINGGRIDEXTRALINES set, child grids near the domain's edge
// get no extra lines.
#include <gtest/gtest.h>

#include "grid/GridEnvironment.h"
#include "tests/grid/calculation/BleedingSupport.h"

namespace {

TEST(NoBleedingLines, NoLineIsAddedNextToAChildGrid) {
    ASSERT_TRUE(GridEnvironment::instance()->noBleedingGridExtraLines());
    BleedingCase c;
    const unsigned before = c.top->axisList(1)->numEntries();
    c.bleed();
    EXPECT_EQ(c.top->axisList(1)->numEntries(), before);
    EXPECT_FALSE(c.topHasLineAt(0.5f));
}

}  // namespace
