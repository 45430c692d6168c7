/*
 * Checks the two sheets that hold a transient attribute's curves: one multiplier curve over time,
 * and a pair of increasing and decreasing temperature curves joined by a hysteresis switch. Each
 * fixture builds a unit, a proxy to it and a sheet on top. The tests then fill the sheet directly
 * or through an owner, and read the result back from the chart's curves, states and flags.
 * Filling, editing the switch and calling updateCurves are separate steps, and several tests
 * depend on that order.
 */
#include "datasets/curves/GraphAxis.h"
#include "datasets/curves/TransientTempCurveDataSet.h"
#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"
#include "tests/datasets/curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <list>
#include <memory>
#include <set>

using namespace qardata;
using namespace curvetest;

namespace {

// The transient attribute's points: single-precision x and y, ordered by x.
struct TransientPoint {
    float x;
    float y;
    // Only x is compared, so the set treats two points with the same x as duplicates and keeps the
    // first one inserted, whatever their y.
    bool operator<(const TransientPoint& o) const { return x < o.x; }
};
using PointSet = std::set<TransientPoint>;

// A transient attribute that owns both kinds of sheet.
struct TransientOwner {
    // The list holds pointers into the owner's own set, so no points are copied here and the
    // pointers stay valid while that set is unchanged. Iterating the set hands them over in rising
    // x.
    void fillTimeCurveDataSet(TransientTimeCurveDataSet& sheet) {
        ++timeCalls;
        std::list<const TransientPoint*> profile;
        for (const TransientPoint& p : points)
            profile.push_back(&p);
        sheet.setCurvePoints(profile);
    }
    void fillTemperatureCurveDataSet(TransientTempCurveDataSet& sheet) {
        ++temperatureCalls;
        // Hysteresis is passed as on with an empty decreasing set, so a refill through the owner
        // must enable the decreasing curve even though it has no points of its own.
        sheet.setCurvePoints(points, PointSet(), true);
    }
    PointSet points{{10.f, 1.f}, {20.f, 2.f}};
    int timeCalls = 0;
    int temperatureCalls = 0;
};

struct TimeFixture : ::testing::Test {
    TimeFixture() : sheet("transientTimeChart", &proxy, &unit, 5) {}
    TimeUnit unit{0};
    UnitProxy proxy{&unit};
    // Members are built in declaration order, so the unit and the proxy exist before the sheet
    // takes their addresses, and they are destroyed after it. Keep the sheet last.
    TransientTimeCurveDataSet sheet;
};

struct TemperatureFixture : ::testing::Test {
    TemperatureFixture() : sheet(&proxy, &unit) {}
    TemperatureCurveProperty* chart() { return sheet.getGraphProperty(); }
    TemperatureUnit unit{0};
    UnitProxy proxy{&unit};
    TransientTempCurveDataSet sheet;
};

} // namespace

TEST_F(TimeFixture, BuildsTheChartItsCreatorNames) {
    GraphProperty* chart = sheet.getGraphProperty();
    EXPECT_EQ("transientTimeChart", chart->getName());
    EXPECT_EQ(chart, sheet.getProperty(2178));
    EXPECT_EQ(5u, chart->getDialogType());
    EXPECT_EQ("time", chart->getXAxis()->getName());
    EXPECT_EQ(&unit, chart->getXUnit());
    EXPECT_EQ("multiplier", chart->getYAxis()->getName());
    // The multiplier is a plain factor, so its axis has no unit proxy, while the time axis reports
    // the fixture's unit.
    EXPECT_EQ(nullptr, chart->getYAxis()->getUnitProxy());
    EXPECT_TRUE(chart->getGraphOption1());
    EXPECT_FALSE(chart->getGraphOption2());
    EXPECT_EQ(&unit, sheet.getUnit());
    EXPECT_EQ(nullptr, sheet.getSecondUnit());
    EXPECT_EQ(nullptr, sheet.createNew());
}

TEST_F(TimeFixture, TheProfileFormShowsAnEmptyProfileAsTheOriginButThePairFormDoesNot) {
    // An empty list of point pointers is stored as the single point (0, 0). An empty list of pairs
    // is stored as it is, which also shows that a fill replaces the earlier points: the origin
    // from the first call is gone after the second.
    sheet.setCurvePoints(std::list<const TransientPoint*>());
    EXPECT_EQ((Points{{0, 0}}), storedPoints(sheet.getGraphProperty()->getActiveCurve()));
    sheet.setCurvePoints(std::list<std::pair<double, double>>());
    EXPECT_EQ(0u, sheet.getGraphProperty()->getActiveCurve()->getNumberOfPoints());
    sheet.setCurvePoints(std::list<std::pair<double, double>>{{0.0, 1.0}, {0.5, 1.25}});
    EXPECT_EQ((Points{{0, 1}, {0.5, 1.25}}), storedPoints(sheet.getGraphProperty()->getActiveCurve()));
}

TEST_F(TimeFixture, NullEntriesOfAProfileAreNoPoints) {
    TransientPoint p{3.f, 4.f};
    // Null entries are skipped rather than read or turned into the origin, so three entries give
    // one point.
    sheet.setCurvePoints(std::list<const TransientPoint*>{nullptr, &p, nullptr});
    EXPECT_EQ((Points{{3, 4}}), storedPoints(sheet.getGraphProperty()->getActiveCurve()));
}

TEST_F(TimeFixture, TheOwnerRefillsOnlyWhileTheChartFlagIsClear) {
    TransientOwner owner;
    sheet.setOwner(&owner);
    // Initialising puts the unit in state 1. A refill by the owner brings it back to 0, so the
    // state tells whether the notification was acted on.
    unit.initialise(2);
    sheet.notifyOwner();
    EXPECT_EQ(1, owner.timeCalls);
    EXPECT_EQ(0u, unit.getState());
    EXPECT_EQ((Points{{10, 1}, {20, 2}}), storedPoints(sheet.getGraphProperty()->getActiveCurve()));

    // With this option set on the chart, the notification neither calls the owner again nor clears
    // the unit: the call count stays at 1 and the state at 1.
    sheet.setGraphOption3();
    EXPECT_TRUE(sheet.getGraphProperty()->getGraphOption3());
    unit.initialise(2);
    sheet.notifyOwner();
    EXPECT_EQ(1, owner.timeCalls);
    EXPECT_EQ(1u, unit.getState());
}

TEST_F(TimeFixture, EnsureAndResetTheSpecifiedCurve) {
    sheet.ensureSpecifiedCurve();
    GraphCurve* curve = sheet.getGraphProperty()->getActiveCurve();
    ASSERT_NE(nullptr, curve);
    EXPECT_EQ("specifiedCurve", curve->getName());
    EXPECT_EQ(1u, curve->getDisplayOption());
    EXPECT_EQ(3u, curve->getDisplayKind());
    EXPECT_FALSE(curve->getAutoLimits());
    // The extra point is a marker. A second ensure must find the existing curve and leave the
    // point in place, while a reset empties that same curve object instead of replacing it or
    // adding another.
    curve->addPoint(1, 1);
    sheet.ensureSpecifiedCurve();
    EXPECT_EQ(1u, curve->getNumberOfPoints());
    sheet.resetSpecifiedCurve();
    EXPECT_EQ(curve, sheet.getGraphProperty()->getActiveCurve());
    EXPECT_EQ(0u, curve->getNumberOfPoints());
    std::list<GraphCurve*> curves;
    sheet.getGraphProperty()->getCurves(curves);
    EXPECT_EQ(1u, curves.size());
}

TEST_F(TimeFixture, TheRecordingFillMarksTheChartEdited) {
    GraphCurve* edited = nullptr;
    // Even an empty profile counts as an edit when it comes through the recording fill, and the
    // modified curve handed out is the chart's active one.
    sheet.setModifiedCurvePoints(std::list<const TransientPoint*>());
    EXPECT_TRUE(sheet.getModifiedCurve(edited));
    EXPECT_EQ(sheet.getGraphProperty()->getActiveCurve(), edited);
}

TEST_F(TemperatureFixture, TheChartListsTheTemperatureUnitThenTheSwitch) {
    std::vector<Property*> units;
    chart()->getUnits(units);
    ASSERT_EQ(2u, units.size());
    EXPECT_EQ(&unit, units[0]);
    // The hysteresis switch travels in the chart's unit list, after the real unit, so code that
    // walks this list must expect an entry that is no unit.
    EXPECT_EQ(sheet.getHysteresisProperty(), units[1]);
    EXPECT_EQ("transientTemperatureChart", chart()->getName());
    EXPECT_EQ(chart(), sheet.getProperty(2178));
    EXPECT_EQ(4u, chart()->getDialogType());
    EXPECT_TRUE(chart()->getGraphOption1());
    EXPECT_FALSE(chart()->getGraphOption2());
    EXPECT_EQ(nullptr, chart()->getIncreasingCurve());
}

TEST_F(TemperatureFixture, EmptySetsFillBothCurvesWithTheOrigin) {
    // Both curves are created even with hysteresis off. The decreasing one gets the origin and
    // stays active, but is not enabled.
    sheet.setCurvePoints(PointSet(), PointSet(), false);
    GraphCurve* increasing = chart()->getIncreasingCurve();
    GraphCurve* decreasing = chart()->getDecreasingCurve();
    ASSERT_NE(nullptr, increasing);
    ASSERT_NE(nullptr, decreasing);
    EXPECT_EQ((Points{{0, 0}}), storedPoints(increasing));
    EXPECT_EQ((Points{{0, 0}}), storedPoints(decreasing));
    EXPECT_TRUE(increasing->isCurveEnabled());
    EXPECT_FALSE(decreasing->isCurveEnabled());
    EXPECT_EQ(1u, increasing->getDisplayKind());
    EXPECT_EQ(0u, decreasing->getDisplayKind());
    EXPECT_FALSE(increasing->getAutoLimits());
    EXPECT_TRUE(decreasing->isActive());
    EXPECT_FALSE(sheet.getHysteresisProperty()->getStoredValue());
    // A plain fill leaves the switch in state 1, whereas the recording fill leaves it in state 3.
    EXPECT_EQ(1u, sheet.getHysteresisProperty()->getState());
}

TEST_F(TemperatureFixture, SwitchingHysteresisOnSeedsAnUntouchedDecreasingCurve) {
    sheet.setCurvePoints(PointSet{{10.f, 1.f}, {20.f, 2.f}, {30.f, 3.f}}, PointSet(), false);
    // setValue counts as an edit of the switch, which updateCurves needs before it acts. The
    // decreasing curve still holds just the origin, so it is taken as untouched and receives the
    // three increasing points.
    sheet.getHysteresisProperty()->setValue(true);
    chart()->updateCurves();
    EXPECT_EQ((Points{{10, 1}, {20, 2}, {30, 3}}), storedPoints(chart()->getDecreasingCurve()));
    EXPECT_TRUE(chart()->getDecreasingCurve()->isCurveEnabled());
}

TEST_F(TemperatureFixture, AShapedDecreasingCurveKeepsItsPointsWhenSwitched) {
    // Two real points make the decreasing curve shaped, so switching on must enable it without
    // copying the increasing point over it. Switching off disables it but keeps both points for a
    // later switch on.
    sheet.setCurvePoints(PointSet{{10.f, 1.f}}, PointSet{{15.f, 0.5f}, {25.f, 1.5f}}, false);
    Value<bool>* h = sheet.getHysteresisProperty();
    h->setValue(true);
    chart()->updateCurves();
    EXPECT_EQ((Points{{15, 0.5}, {25, 1.5}}), storedPoints(chart()->getDecreasingCurve()));
    EXPECT_TRUE(chart()->getDecreasingCurve()->isCurveEnabled());
    h->setValue(false);
    chart()->updateCurves();
    EXPECT_FALSE(chart()->getDecreasingCurve()->isCurveEnabled());
    EXPECT_EQ(2u, chart()->getDecreasingCurve()->getNumberOfPoints());
}

TEST_F(TemperatureFixture, AnUneditedSwitchChangesNothing) {
    // Here the switch is on because the fill said so, not through an edit, so updateCurves must
    // not seed the decreasing curve from the increasing one.
    sheet.setCurvePoints(PointSet{{10.f, 1.f}, {20.f, 2.f}}, PointSet(), true);
    chart()->updateCurves();
    EXPECT_EQ((Points{{0, 0}}), storedPoints(chart()->getDecreasingCurve()));

    // A chart that was never filled has no curves. Updating it with an edited switch must cope
    // with that and create none.
    TemperatureCurveProperty bare(9, &proxy);
    bare.getHysteresisProperty()->setValue(true);
    bare.updateCurves();
    EXPECT_EQ(nullptr, bare.getDecreasingCurve());
}

TEST_F(TemperatureFixture, TemperaturesMustDifferInSinglePrecision) {
    struct Case {
        Points increasing;
        Points decreasing;
        bool hysteresis;
        bool valid;
    };
    const double nan = std::nan("");
    // Neighbouring floats near 20 are about 0.000002 apart, so 20.0000001 rounds to 20 and counts
    // as a repeat. 1e300 and 1e301 both exceed the float range and count as equal, but -1e300 and
    // 1e300 differ. Two NaN values are equal to each other and different from 3. A repeat in the
    // decreasing curve matters only with hysteresis on.
    const Case cases[] = {
        {{{20, 1}, {20.0000001, 2}}, {{0, 0}}, false, false},
        {{{20, 1}, {21, 2}}, {{5, 1}, {5, 2}}, false, true},
        {{{20, 1}, {21, 2}}, {{5, 1}, {5, 2}}, true, false},
        {{{20, 1}, {21, 2}}, {{5, 1}, {6, 2}}, true, true},
        {{{1e300, 1}, {1e301, 2}}, {{0, 0}}, false, false},
        {{{-1e300, 1}, {1e300, 2}}, {{0, 0}}, false, true},
        {{{nan, 1}, {nan, 2}}, {{0, 0}}, false, false},
        {{{nan, 1}, {3, 2}}, {{0, 0}}, false, true},
    };
    for (const Case& c : cases) {
        sheet.setCurves(c.increasing, c.decreasing);
        // The state is cleared before initialising so that nothing from the previous case carries
        // over into this one.
        sheet.getHysteresisProperty()->resetState();
        sheet.getHysteresisProperty()->initialise(c.hysteresis);
        // The key is written on failure alone; a valid chart must leave the caller's text as it
        // was.
        std::string key = "untouched";
        EXPECT_EQ(c.valid, chart()->isValidCurve(key)) << c.increasing[1].first;
        EXPECT_EQ(c.valid ? "untouched" : "nonUniqueTemperatureValues", key);
    }
}

TEST_F(TemperatureFixture, OnlyAnEditedChartHandsOutItsCurves) {
    GraphCurve* inc = nullptr;
    GraphCurve* dec = nullptr;
    bool h = false;
    EXPECT_FALSE(sheet.getModifiedCurves(inc, dec, h));
    sheet.setCurvePoints(PointSet(), PointSet(), true);
    // A chart that is edited but also differs has no single pair of curves to hand out, so the
    // call fails and leaves the curve pointers null.
    chart()->setState(StateDifferEdited);
    EXPECT_FALSE(sheet.getModifiedCurves(inc, dec, h));
    EXPECT_EQ(nullptr, inc);
    chart()->setState(StateEdited);
    EXPECT_TRUE(sheet.getModifiedCurves(inc, dec, h));
    EXPECT_EQ(chart()->getIncreasingCurve(), inc);
    EXPECT_EQ(chart()->getDecreasingCurve(), dec);
    EXPECT_TRUE(h);
}

TEST_F(TemperatureFixture, TheRecordingFillEditsTheSwitchAndTheChart) {
    // Starting from a differing switch shows that the recording fill overrides that state.
    sheet.getHysteresisProperty()->setState(StateDiffer);
    sheet.setModifiedCurvePoints(PointSet{{1.f, 1.f}}, PointSet{{2.f, 2.f}}, true);
    EXPECT_EQ(3u, sheet.getHysteresisProperty()->getState());
    EXPECT_EQ(4u, chart()->getState());
    EXPECT_TRUE(chart()->getDecreasingCurve()->isCurveEnabled());
}

TEST_F(TemperatureFixture, SetCurvesLeavesTheSwitch) {
    sheet.setCurvePoints(PointSet(), PointSet(), true);
    // This form carries no hysteresis value, so the switch keeps both its state and its value from
    // the fill before, and the new decreasing curve is enabled accordingly.
    sheet.setCurves(PointSet{{1.f, 1.f}}, PointSet{{2.f, 2.f}});
    EXPECT_EQ(1u, sheet.getHysteresisProperty()->getState());
    EXPECT_TRUE(chart()->getDecreasingCurve()->isCurveEnabled());
    EXPECT_EQ((Points{{2, 2}}), storedPoints(chart()->getDecreasingCurve()));
}

TEST_F(TemperatureFixture, AFreshSheetHasNoCurvesUntilEnabled) {
    // The caller owns the new sheet. It shares the unit of the sheet it came from but takes over
    // neither owner nor curves.
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<TransientTempCurveDataSet*>(made.get());
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(&unit, fresh->getUnit());
    EXPECT_FALSE(fresh->hasOwner());
    EXPECT_EQ(nullptr, fresh->getGraphProperty()->getIncreasingCurve());
    // Disabling must not create curves as a side effect; enabling creates both.
    fresh->enableCurve(false);
    EXPECT_EQ(nullptr, fresh->getGraphProperty()->getIncreasingCurve());
    fresh->enableCurve(true);
    EXPECT_NE(nullptr, fresh->getGraphProperty()->getIncreasingCurve());
    EXPECT_NE(nullptr, fresh->getGraphProperty()->getDecreasingCurve());
}

TEST_F(TemperatureFixture, FlagsGroupsAndTheOwner) {
    chart()->setFlag(true);
    EXPECT_TRUE(sheet.getHysteresisProperty()->getFlag());
    LogicalGroup group("temperature", "Transient", 0);
    sheet.addToGroup(group);
    sheet.addToGroup(group);
    EXPECT_EQ(2u, group.getMembers().size());
    sheet.setAllModified();
    EXPECT_EQ(4u, chart()->getState());

    TransientOwner owner;
    sheet.setOwner(&owner);
    // State 1 on the unit makes the return to 0 after the notification visible, as proof that the
    // refill took place.
    unit.initialise(1);
    sheet.notifyOwner();
    EXPECT_EQ(1, owner.temperatureCalls);
    EXPECT_EQ(0u, unit.getState());
    EXPECT_EQ((Points{{10, 1}, {20, 2}}), storedPoints(chart()->getIncreasingCurve()));
    EXPECT_TRUE(chart()->getDecreasingCurve()->isCurveEnabled());
}
