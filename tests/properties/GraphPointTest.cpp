/*
 * Checks that a GraphPoint keeps stored and displayed coordinates apart, owns the values passed to
 * it, and copes with a missing one. The x values carry a length unit that shows 1.0 as 1000.0, so
 * each test can tell which of the two forms a call used.
 */
#include "properties/GraphPoint.h"

#include "properties/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace qardata;

namespace {

// Shared by all CountedValue objects, so a test has to zero it before it counts.
int gDeaths = 0;

class CountedValue : public NumericValue<double> {
public:
    CountedValue(const char* name, UnitProxy* unit) : NumericValue<double>(name, 4, 0, 0.0, unit) {}
    ~CountedValue() override { ++gDeaths; }
};

} // namespace

TEST(GraphPoint, SortsByStoredXWhateverTheDisplayUnit) {
    LengthUnit mm(2);
    UnitProxy proxy(&mm);
    std::vector<std::unique_ptr<GraphPoint>> points;
    for (double x : {3.0, 1.0, 2.0}) {
        auto* px = new NumericValue<double>("x", 4, 0, 0.0, &proxy);
        px->initialise(x);
        points.emplace_back(new GraphPoint(px, new NumericValue<double>("y", 4, 0, 0.0, nullptr)));
    }
    std::sort(points.begin(), points.end(),
              [](const auto& a, const auto& b) { return GraphPoint::isXLessThan(*a, *b); });
    EXPECT_EQ(1.0, points[0]->getStoredX());
    EXPECT_EQ(2.0, points[1]->getStoredX());
    EXPECT_EQ(3.0, points[2]->getStoredX());
    EXPECT_DOUBLE_EQ(1000.0, points[0]->getDisplayedX());
    // A point is not less than itself; std::sort needs this strict ordering.
    EXPECT_FALSE(GraphPoint::isXLessThan(*points[0], *points[0]));
}

TEST(GraphPoint, EditsAndReadsGoThroughTheDisplayedUnit) {
    LengthUnit mm(2);
    UnitProxy proxy(&mm);
    GraphPoint p(new NumericValue<double>("flow", 4, 0, 0.0, &proxy),
                 new NumericValue<double>("pressure", 4, 0, 0.0, nullptr));
    p.setX(25.0);
    // Typed in the displayed unit, 25.0 is divided by 1000 before it is stored.
    EXPECT_DOUBLE_EQ(0.025, p.getStoredX());
    EXPECT_DOUBLE_EQ(25.0, p.getDisplayedX());
    EXPECT_EQ("flow", p.getXName());
    EXPECT_EQ("pressure", p.getYName());
    // Without a readable value the point still shows what it stores.
    p.getY()->setValid(false);
    EXPECT_EQ(0.0, p.getDisplayedY());
}

TEST(GraphPoint, MissingCoordinateIsNotDereferenced) {
    gDeaths = 0;
    {
        GraphPoint p(new CountedValue("x", nullptr), nullptr);
        EXPECT_TRUE(p.hasX());
        EXPECT_FALSE(p.hasY());
        // With no y value there is nowhere to store 4.0, so the edit is dropped and the reads
        // below give 0.0.
        p.setY(4.0);
        EXPECT_EQ(0.0, p.getStoredY());
        EXPECT_EQ(0.0, p.getDisplayedY());
        EXPECT_EQ("", p.getYName());
    }
    // Leaving the block destroyed the point and with it the x value; the null y adds no count.
    EXPECT_EQ(1, gDeaths);
}
