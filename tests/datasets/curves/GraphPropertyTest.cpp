/*
 * Checks a graph and its curves directly, without one of the real curve sheets around them. Curves
 * can change in two ways: addPoint stores base-unit values silently, while insertPoint, setPoint
 * and removePoint are edits that set the graph's state to 4 and update the owning sheet. Points
 * stay sorted by x throughout, so an edit can shift the indices of other points. Limits follow the
 * points only after updateLimits or an edit, and only while automatic limits are on.
 */
#include "datasets/curves/GraphAxis.h"
#include "datasets/curves/GraphProperty.h"
#include "properties/Units.h"
#include "tests/datasets/curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

using namespace qardata;
using namespace curvetest;

using GraphFixture = ChartFixture;

TEST(GraphAxis, KeepsNameAndProxyAndHasNoUnitWithoutProxy) {
    GraphAxis bare("", nullptr);
    EXPECT_EQ("", bare.getName());
    EXPECT_EQ(nullptr, bare.getUnit());
    LengthUnit unit(0);
    UnitProxy proxy(&unit);
    GraphAxis axis("speed", &proxy);
    EXPECT_EQ("speed", axis.getName());
    EXPECT_EQ(&unit, axis.getUnit());
}

TEST(GraphProperty, StartsAsAClickToEditEntryWithTheDefaults) {
    GraphProperty graph("fanChart", 143);
    EXPECT_EQ("fanChart", graph.getGraphName());
    EXPECT_EQ(14u, graph.getType());
    EXPECT_FALSE(graph.getEditFlag());
    EXPECT_FALSE(graph.getGraphOption1());
    EXPECT_TRUE(graph.getGraphOption2());
    EXPECT_FALSE(graph.getGraphOption3());
    EXPECT_EQ(nullptr, graph.clone());
    EXPECT_EQ(nullptr, graph.getXUnit());
    // Setting option 3 is also expected to leave the property's flag set.
    graph.setGraphOption3();
    EXPECT_TRUE(graph.getGraphOption3());
    EXPECT_TRUE(graph.getFlag());
}

TEST(GraphProperty, ListsOnlyTheUnitsOfAxesThatHaveOneReplacingTheCallersList) {
    LengthUnit unit(0);
    UnitProxy proxy(&unit);
    GraphProperty graph("g", 1);
    graph.setXAxis(new GraphAxis("x", &proxy));
    graph.setYAxis(new GraphAxis("y", nullptr));
    // The list starts with three entries to show that getUnits replaces the caller's content. The
    // y axis has no proxy, so it adds no null entry and only one unit remains.
    std::vector<Property*> units{&graph, &graph, &graph};
    graph.getUnits(units);
    ASSERT_EQ(1u, units.size());
    EXPECT_EQ(&unit, units[0]);
    EXPECT_EQ(&unit, graph.getXUnit());
    EXPECT_EQ(nullptr, graph.getYUnit());
}

TEST(GraphProperty, AnAxisSetAgainReplacesTheFirstAndItsUnit) {
    LengthUnit first(0);
    PowerUnit second(0);
    UnitProxy p1(&first);
    UnitProxy p2(&second);
    GraphProperty graph("g", 1);
    graph.setXAxis(new GraphAxis("x1", &p1));
    // The second call replaces the axis, so the unit list must follow the new axis and not keep
    // the unit of the first.
    graph.setXAxis(new GraphAxis("x2", &p2));
    std::vector<Property*> units;
    graph.getUnits(units);
    ASSERT_EQ(1u, units.size());
    EXPECT_EQ(&second, units[0]);
    EXPECT_EQ("x2", graph.getXAxis()->getName());
}

TEST_F(GraphFixture, AddCurveFindsByExactNameAndKeepsTheFirstCodes) {
    GraphCurve* a = graph.addCurve("specifiedCurve", 1, 3);
    EXPECT_EQ(3u, a->getDisplayKind());
    EXPECT_EQ(1u, a->getDisplayOption());
    // The name already exists, so the same curve comes back and the codes 0 and 2 are ignored. A
    // caller cannot change the codes of a curve by adding it again.
    EXPECT_EQ(a, graph.addCurve("specifiedCurve", 0, 2));
    EXPECT_EQ(3u, a->getDisplayKind());
    EXPECT_EQ(1u, a->getDisplayOption());
    EXPECT_EQ(nullptr, graph.getCurve("SpecifiedCurve"));
    EXPECT_EQ(nullptr, graph.getCurve("specifiedCurv"));
    // The codes are passed the other way round here: addCurveInactive takes the display kind first
    // and the option second, while addCurve takes the option first.
    GraphCurve* inactive = graph.addCurveInactive("other", 2, 0);
    EXPECT_EQ(2u, inactive->getDisplayKind());
    EXPECT_EQ(0u, inactive->getDisplayOption());
}

TEST_F(GraphFixture, ActiveCurvesAreFoundInCreationOrder) {
    graph.addCurveInactive("derived", 1, 0);
    EXPECT_EQ(nullptr, graph.getActiveCurve());
    GraphCurve* first = graph.addCurve("a", 0, 0);
    GraphCurve* second = graph.addCurve("b", 0, 0);
    EXPECT_EQ(first, graph.getActiveCurve());
    // The null entry tells the two list calls apart. getActiveCurves appends, so the null stays in
    // front, while getCurves replaces the content and returns just the three curves.
    std::list<GraphCurve*> active{nullptr};
    graph.getActiveCurves(active);
    EXPECT_EQ((std::list<GraphCurve*>{nullptr, first, second}), active);
    std::list<GraphCurve*> all{nullptr};
    graph.getCurves(all);
    EXPECT_EQ(3u, all.size());
    graph.removeCurve("a");
    // Removing a name that is not there changes nothing.
    graph.removeCurve("missing");
    EXPECT_EQ(second, graph.getActiveCurve());
    EXPECT_EQ(nullptr, graph.getCurve("a"));
}

TEST_F(GraphFixture, AFallingCurveBoundsInsertionsByItsOwnRangeExclusively) {
    GraphCurve* curve = graph.addCurve("c", 0, 3);
    curve->addPoint(10, 0);
    curve->addPoint(0, 100);
    // addPoint leaves the limits alone, so they must be brought up to date before they can bound
    // an insertion. They become 0 to 10 in x and 0 to 100 in y, with the ends excluded: (0, 50)
    // and (5, 100) lie on an edge and (11, 50) lies outside.
    curve->updateLimits();
    EXPECT_FALSE(curve->insertPoint(0, 50));
    EXPECT_FALSE(curve->insertPoint(5, 100));
    EXPECT_FALSE(curve->insertPoint(11, 50));
    EXPECT_EQ(2u, curve->getNumberOfPoints());
    // A refused insertion must not reach the owner.
    EXPECT_EQ(0, sheet.updates);
    EXPECT_TRUE(curve->insertPoint(5, 50));
    EXPECT_EQ((Points{{0, 100}, {5, 50}, {10, 0}}), storedPoints(curve));
    // The insertion recomputed the limits: the last point's left neighbour is now at x 5, so it
    // may not move below that.
    EXPECT_EQ(5.0, curve->getEndXLimits().minimum);
    EXPECT_EQ(0.0, curve->getPositiveYLimits().minimum);
    EXPECT_EQ(1, sheet.updates);
    EXPECT_EQ(4u, graph.getState());
}

TEST_F(GraphFixture, ARisingCurveRefusesEveryInsertion) {
    GraphCurve* curve = graph.addCurve("c", 0, 3);
    curve->addPoint(0, 0);
    curve->addPoint(10, 100);
    curve->updateLimits();
    // With automatic limits on, a curve rising from (0, 0) to (10, 100) takes no point at x 5,
    // whether y lies below, on, inside or above its range.
    for (double y : {-1.0, 0.0, 50.0, 100.0, 200.0})
        EXPECT_FALSE(curve->insertPoint(5, y)) << y;
}

TEST_F(GraphFixture, WithoutAutomaticLimitsAnyOrdinaryPointGoesIn) {
    GraphCurve* curve = graph.addCurve("c", 0, 3);
    // Switched off before updateLimits, so the limits stay at plus and minus FLT_MAX instead of
    // shrinking to the two points. NaN is still refused, as it compares false with any bound.
    curve->setAutoLimits(false);
    curve->addPoint(0, 100);
    curve->addPoint(10, 0);
    curve->updateLimits();
    EXPECT_EQ(-FLT_MAX, curve->getInsertXLimits().minimum);
    EXPECT_TRUE(curve->insertPoint(-1e6, 1e6));
    EXPECT_TRUE(curve->insertPoint(20, -5));
    EXPECT_FALSE(curve->insertPoint(std::nan(""), 0));
    EXPECT_EQ(4u, curve->getNumberOfPoints());
}

// Sheets fill curves through addPoint, so it must not look like an edit: the graph reports no
// modified curve, the owner is not updated and the point's value has state 1 and not 4.
TEST_F(GraphFixture, AddPointNeverTouchesLimitsOrState) {
    GraphCurve* curve = graph.addCurve("c", 0, 3);
    curve->addPoint(1, 2);
    curve->addPoint(3, 4);
    EXPECT_EQ(-FLT_MAX, curve->getInsertXLimits().minimum);
    EXPECT_EQ(FLT_MAX, curve->getInsertYLimits().maximum);
    GraphCurve* edited = nullptr;
    EXPECT_FALSE(graph.getModifiedActiveCurve(edited));
    EXPECT_EQ(0, sheet.updates);
    EXPECT_EQ(1u, curve->getPoint(0)->getX()->getState());
}

TEST_F(GraphFixture, IndicesPastTheEndAreRefused) {
    GraphCurve* curve = graph.addCurve("c", 0, 3);
    curve->addPoint(1, 1);
    EXPECT_FALSE(curve->setPoint(1, 5, 5));
    EXPECT_FALSE(curve->removePoint(1));
    // The cast gives the largest possible index. A check that added 1 to it would wrap round to 0
    // and let it through.
    EXPECT_FALSE(curve->removePoint(static_cast<std::size_t>(-1)));
    EXPECT_EQ(nullptr, curve->getPoint(1));
    EXPECT_EQ(0u, graph.getState());
}

TEST_F(GraphFixture, SetPointMarksTheGraphEditedAndResorts) {
    GraphCurve* curve = graph.addCurve("c", 0, 3);
    curve->addPoint(1, 10);
    curve->addPoint(2, 20);
    curve->addPoint(3, 30);
    // The point at index 0 moves from x 1 to 2.5 and ends up at index 1. An index is therefore not
    // valid after an edit, and the later removePoint(0) takes out (2, 20).
    ASSERT_TRUE(curve->setPoint(0, 2.5, 15));
    EXPECT_EQ((Points{{2, 20}, {2.5, 15}, {3, 30}}), storedPoints(curve));
    EXPECT_EQ(4u, curve->getPoint(1)->getX()->getState());
    GraphCurve* edited = nullptr;
    EXPECT_TRUE(graph.getModifiedActiveCurve(edited));
    EXPECT_EQ(curve, edited);
    ASSERT_TRUE(curve->removePoint(0));
    EXPECT_EQ((Points{{2.5, 15}, {3, 30}}), storedPoints(curve));
    EXPECT_EQ(2, sheet.updates);
}

TEST_F(GraphFixture, EditsAreTakenInTheDisplayedUnit) {
    xUnit.setValue(2); // millimetres
    GraphCurve* curve = graph.addCurve("c", 0, 3);
    curve->setAutoLimits(false);
    // Edits arrive in the displayed unit and are stored in base units, so 1500 millimetres become
    // 1.5. Limits are off so that only the conversion decides the result.
    ASSERT_TRUE(curve->insertPoint(1500, 7));
    EXPECT_DOUBLE_EQ(1.5, curve->getPoint(0)->getStoredX());
}

// A plain less-than on NaN gives the sort no consistent order, so NaN needs a fixed place at the
// end, even when it was added first.
TEST_F(GraphFixture, EqualXStayInTheOrderTheyCameAndNaNGoesLast) {
    GraphCurve* curve = graph.addCurve("c", 0, 3);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    curve->addPoint(nan, 9);
    curve->addPoint(2, 1);
    curve->addPoint(1, 5);
    curve->addPoint(2, 2);
    curve->addPoint(2, 3);
    Points got = storedPoints(curve);
    ASSERT_EQ(5u, got.size());
    // NaN is unequal to itself, so the fifth point is left out here and tested with isnan.
    EXPECT_EQ((Points{{1, 5}, {2, 1}, {2, 2}, {2, 3}}), Points(got.begin(), got.begin() + 4));
    EXPECT_TRUE(std::isnan(got[4].first));
    // Sorting again must not disturb points with equal x.
    curve->sortPoints();
    EXPECT_EQ(2.0, storedPoints(curve)[1].first);
    EXPECT_EQ(1.0, storedPoints(curve)[1].second);
}

TEST_F(GraphFixture, FreePointsAreOwnedAndReplaced) {
    // A free point may lack an x value. The graph takes over the value object, so the test does
    // not delete it.
    graph.addFreePoint(nullptr, new NumericValue<double>("load", 4, 162, 3.0, nullptr));
    std::list<GraphPoint*> points{nullptr, nullptr};
    graph.getFreePoints(points);
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ(3.0, points.front()->getStoredY());
    graph.clearFreePoints();
    graph.getFreePoints(points);
    EXPECT_TRUE(points.empty());
}

TEST(GraphProperty, TellsTheDialogOfEachType) {
    GraphProperty graph("g", 1);
    // The flag starts at 7 to show that each call writes it: type 1 sets it to 1, and types 3 and
    // 8 set it to 0.
    unsigned flag = 7;
    std::string topic = "x";
    graph.setDialogType(1);
    graph.getDialogInfo(flag, topic);
    EXPECT_EQ(1u, flag);
    EXPECT_EQ("Dialog_CoolerCapacity", topic);
    graph.setDialogType(3);
    graph.getDialogInfo(flag, topic);
    EXPECT_EQ(0u, flag);
    EXPECT_EQ("Dialog_PowerVsTempCurve", topic);
    graph.setDialogType(8);
    graph.getDialogInfo(flag, topic);
    EXPECT_EQ(0u, flag);
    EXPECT_EQ("", topic);
}

TEST(GraphProperty, NotifyOwnerAndSetCurvesModifiedReachTheOwnerWhenThereIsOne) {
    GraphProperty graph("g", 1);
    // Without an owner both calls must be harmless, yet setCurvesModified still marks the graph as
    // edited. With an owner, the first leads to its notifyOwner and the second to its update.
    graph.notifyOwner();
    graph.setCurvesModified();
    EXPECT_EQ(4u, graph.getState());
    GraphSheet sheet;
    graph.setOwner(&sheet);
    graph.notifyOwner();
    graph.setCurvesModified();
    EXPECT_EQ(1, sheet.notices);
    EXPECT_EQ(1, sheet.updates);
}
