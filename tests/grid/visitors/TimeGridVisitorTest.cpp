/*
 * Checks which time points TransientTimeGridVisitor adds to a PRJGridList for solids that carry a
 * transient attribute. Helpers build the attribute from curve points or from windows, a thermal
 * attribute links it to a solid, and accept leads the visitor there. The tests then compare the
 * whole list of positions, including the start and end points the grid has from the outset. Later
 * tests cover cases that must add nothing or must stop early.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "grid/PRJGridList.h"
#include "grid/TransientTimeGridVisitor.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "tests/model/transient/TransientFixtures.h"

namespace {

using transienttest::attributeRecord;
using transienttest::constantRecord;

std::vector<float> positions(const PRJGridList& list) {
    std::vector<float> out;
    for (std::uint32_t i = 0; i < list.numEntries(); ++i) out.push_back(list.positionAt(i));
    return out;
}

// The flag passed last to attributeRecord is 1 here and 0 in functions below; it goes together
// with filling the attribute with time points instead of time functions.
std::unique_ptr<PRJTransientP> curve(bool periodic, std::vector<std::pair<float, float>> points) {
    auto t = std::make_unique<PRJTransientP>(attributeRecord(0, periodic ? 1 : 0, 1));
    for (const auto& p : points) t->addTimePoint(p.first, p.second);
    return t;
}

std::unique_ptr<PRJTransientP> functions(bool periodic, std::vector<std::pair<float, float>> windows) {
    auto t = std::make_unique<PRJTransientP>(attributeRecord(0, periodic ? 1 : 0, 0));
    for (const auto& w : windows) {
        auto r = constantRecord(w.first, w.second, 1.0f);
        t->addTimeFunction(r);
    }
    // Runs after the last window has been added, so the range takes in all of them.
    t->recomputeTimeRange();
    return t;
}

// A solid cuboid carrying a thermal attribute with the transient attribute.
struct HeatedSolid {
    explicit HeatedSolid(PRJTransientP* transient) : thermal(PRJThermalP::Record(), transient) {
        solid.attachAttribute(&thermal, 0);
    }
    // Declared before the solid, so the solid is destroyed first and never holds an attribute that
    // is already gone. The transient attribute stays with the caller, who must keep it alive
    // longer than this struct.
    PRJThermalP thermal;
    PRJSolidCuboid solid;
};

struct Case {
    const char* what;
    bool curveMode;
    bool periodic;
    // Read as (time, value) points in curve mode and as (start, end) windows otherwise.
    std::vector<std::pair<float, float>> data;
    float gridEnd;
    std::vector<float> expected;
};

class TimeGridCollection : public ::testing::TestWithParam<Case> {};

TEST_P(TimeGridCollection, AddsTheTimesOfTheTransientAttribute) {
    const Case& c = GetParam();
    auto transient = c.curveMode ? curve(c.periodic, c.data) : functions(c.periodic, c.data);
    HeatedSolid heated(transient.get());
    PRJGridList grid(0.0f, c.gridEnd, 1e-6f, 0);
    TransientTimeGridVisitor visitor(&grid);
    heated.solid.accept(visitor);
    // Exact float comparison works here because the expected times are small whole numbers, which
    // a float holds without rounding.
    EXPECT_EQ(positions(grid), c.expected) << c.what;
}

// A periodic curve repeats its first time only: from 2 with step 10 come 2, 12, 22 and 32, while
// 10 itself is absent. Periodic functions repeat each window edge by the last end, 6: the edges 0,
// 2, 5, 6 give 6, 8, 11, 12, then 12, 14, 17, 18, then 18 and 20. Times that coincide appear once,
// and nothing lies beyond the grid end.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeGridCollection,
    ::testing::Values(
        Case{"non-periodic curve", true, false, {{0, 1}, {10, 2}}, 35, {0, 10, 35}},
        Case{"periodic curve from 0", true, true, {{0, 1}, {10, 2}}, 35, {0, 10, 20, 30, 35}},
        // The step is the last time (10), not the span (8).
        Case{"periodic curve from 2", true, true, {{2, 1}, {10, 2}}, 35, {0, 2, 12, 22, 32, 35}},
        Case{"periodic functions", false, true, {{0, 2}, {5, 6}}, 20,
             {0, 2, 5, 6, 8, 11, 12, 14, 17, 18, 20}},
        Case{"functions, not periodic", false, false, {{1, 2}, {5, 6}}, 20, {0, 1, 2, 5, 6, 20}}));

TEST(TimeGridVisitorTest, AGridWithoutPointsGivesNoRepetitions) {
    auto transient = functions(true, {{0, 2}});
    HeatedSolid heated(transient.get());
    PRJGridList empty(nullptr, 0, 0, false, 0, 0);
    TransientTimeGridVisitor visitor(&empty);
    visitor.collectTimes(&heated.solid, &heated.thermal);
    // The list takes no points while it has fewer than two, so the
    // repetition step finds it still empty and is skipped.
    EXPECT_LE(empty.numEntries(), 2u);
}

TEST(TimeGridVisitorTest, ADeactivatedSolidOrANullGridAddsNothing) {
    auto transient = functions(false, {{3, 4}});
    HeatedSolid heated(transient.get());
    heated.solid.setDeactivated(1);
    PRJGridList grid(0.0f, 10.0f, 1e-6f, 0);
    TransientTimeGridVisitor visitor(&grid);
    heated.solid.accept(visitor);
    EXPECT_EQ(positions(grid), (std::vector<float>{0, 10}));

    heated.solid.setDeactivated(0);
    // The solid is active again, so this visit gets as far as the null grid instead of ending at
    // the deactivated solid.
    TransientTimeGridVisitor none(nullptr);
    heated.solid.accept(none);  // nothing to crash on
    EXPECT_EQ(none.getTimeGrid(), nullptr);
}

TEST(TimeGridVisitorTest, SolidsInsideAssembliesAreReached) {
    auto transient = functions(false, {{3, 4}});
    // The thermal attribute is declared before the assembly so that it outlives the solid inside
    // it.
    PRJThermalP thermal(PRJThermalP::Record(), transient.get());
    PRJAssembly assembly;
    auto* solid = new PRJSolidCuboid();
    solid->attachAttribute(&thermal, 0);
    ASSERT_TRUE(assembly.addChild(solid));
    PRJGridList grid(0.0f, 10.0f, 1e-6f, 0);
    TransientTimeGridVisitor visitor(&grid);
    assembly.accept(visitor);
    EXPECT_EQ(positions(grid), (std::vector<float>{0, 3, 4, 10}));
}

// A period of 0 (a curve whose last time is 0) and periods that are no
// numbers are not repeated at all; a tiny period against a long transient
// stops after a bounded number of repetitions instead of running on.
TEST(TimeGridVisitorTest, DegeneratePeriodsEnd) {
    {
        auto transient = curve(true, {{0, 1}});
        HeatedSolid heated(transient.get());
        PRJGridList grid(0.0f, 10.0f, 1e-6f, 0);
        TransientTimeGridVisitor visitor(&grid);
        heated.solid.accept(visitor);
        EXPECT_EQ(positions(grid), (std::vector<float>{0, 10}));
    }
    {
        auto transient = functions(true, {{0, 1e-6f}});
        HeatedSolid heated(transient.get());
        PRJGridList grid(0.0f, 1e6f, 1e-3f, 0);
        TransientTimeGridVisitor visitor(&grid);
        heated.solid.accept(visitor);  // would be 10^12 repetitions
        // A loose ceiling: it proves that the repetition was cut off without fixing the exact
        // limit.
        EXPECT_LT(grid.numEntries(), 200000u);
    }
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        auto transient = functions(true, {{nan, nan}});
        HeatedSolid heated(transient.get());
        PRJGridList grid(0.0f, 10.0f, 1e-6f, 0);
        TransientTimeGridVisitor visitor(&grid);
        heated.solid.accept(visitor);
        // NaN compares unequal even to itself, so each position is tested with isnan instead of
        // comparing lists.
        for (float p : positions(grid)) EXPECT_FALSE(std::isnan(p));
    }
}

TEST(TimeGridVisitorTest, APlainEntityIsReportedOnStandardError) {
    PRJThermalP entity;
    entity.setName("Plain");
    TransientTimeGridVisitor visitor(nullptr);
    ::testing::internal::CaptureStderr();
    // The cast picks the overload for a plain entity over one for a more derived type. No grid is
    // needed, as this path only prints the name.
    visitor.visit(static_cast<PRJEntity*>(&entity));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Entity      : [Plain]\n");
}

} // namespace
