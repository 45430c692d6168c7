/*
 * Tests the three sheets that show a single editable curve, first for what they share and then for
 * the load marker of the capacity sheet. An owner's stored points go through setCurvePoints into
 * specifiedCurve, and notifyOwner runs the way back by asking the owner to fill the sheet again. A
 * capacity sheet also asks the host for the loads of its smart part's members and shows the result
 * as a free point. Units, host and sheets share pointers, so each test declares the units and host
 * before the sheet that uses them.
 */
#include "datasets/curves/CapacityCurveDataSet.h"
#include "datasets/curves/GraphAxis.h"
#include "datasets/curves/HTCCurveDataSet.h"
#include "datasets/curves/SourceCurveDataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"
#include "tests/datasets/curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>

using namespace qardata;
using namespace curvetest;

namespace {

// A stored point as the attributes keep them: single-precision x and y.
struct StoredPoint {
    // Single-precision values widen to double when stored in the curve. The tests use values such
    // as 1.5 and 8.5, which a float holds exactly, so they can compare with ==.
    float x;
    float y;
};

// An attribute that owns a curve sheet: it refills the sheet when asked.
template <class Sheet>
struct CurveOwner {
    // Counts the request and refills the sheet at once, so the new points are there when
    // notifyOwner returns.
    void getCurveData(Sheet* sheet) {
        ++calls;
        sheet->setCurvePoints(points);
    }
    // Takes the sheet by its base type and passes it on to the typed overload. The cast result is
    // not checked, so the argument must really be a Sheet.
    void getCurveData(DataSet* sheet) { getCurveData(dynamic_cast<Sheet*>(sheet)); }
    std::deque<StoredPoint> points{{1.5f, 2.5f}};
    int calls = 0;
};

// Each proxy points at a unit of the same struct, so the units are declared first.
struct Units {
    VelocityUnit velocity{0};
    ResistanceUnit resistance{0};
    PowerUnit power{0};
    TemperatureUnit temperature{0};
    UnitProxy velocityProxy{&velocity};
    UnitProxy resistanceProxy{&resistance};
    UnitProxy powerProxy{&power};
    UnitProxy temperatureProxy{&temperature};
};

} // namespace

TEST(OneCurveDataSet, EachSheetBuildsItsChartAsItsLayoutSays) {
    Units u;
    CurveHost host;
    HTCCurveDataSet htc(&u.velocityProxy, &u.velocity, &u.resistanceProxy, &u.resistance);
    // The order of constructor arguments is not the order of the axes: power comes first here, yet
    // temperature is the x axis. In the velocity sheet the first unit is the x axis.
    SourceCurveDataSet source(&host, &u.powerProxy, &u.power, &u.temperatureProxy, &u.temperature);
    CapacityCurveDataSet capacity(&host, &u.powerProxy, &u.power, &u.temperatureProxy, &u.temperature);
    struct Row {
        CurveDataSet* sheet;
        const char* key;
        unsigned id;
        const char* x;
        UnitEnum* xUnit;
        const char* y;
        UnitEnum* yUnit;
        unsigned dialog;
    };
    // The capacity chart has its own property id 159, while the other two use 143 and differ only
    // in name, axes and dialog type.
    const Row rows[] = {
        {&htc, "surfaceExchangeChart", 143, "speed", &u.velocity, "resistance", &u.resistance, 2},
        {&source, "powerTemperatureChart", 143, "temperature", &u.temperature, "power", &u.power, 3},
        {&capacity, "capacityCurve", 159, "returnAirTemperature", &u.temperature, "sensibleCoolingCapacity",
         &u.power, 1},
    };
    for (const Row& r : rows) {
        GraphProperty* chart = r.sheet->getGraphProperty();
        EXPECT_EQ(r.key, chart->getName());
        EXPECT_EQ(chart, r.sheet->getProperty(r.id)) << r.key;
        EXPECT_EQ(r.x, chart->getXAxis()->getName());
        EXPECT_EQ(r.xUnit, chart->getXUnit()) << r.key;
        EXPECT_EQ(r.y, chart->getYAxis()->getName());
        EXPECT_EQ(r.yUnit, chart->getYUnit()) << r.key;
        EXPECT_EQ(r.dialog, chart->getDialogType());
        EXPECT_TRUE(chart->getGraphOption1());
        EXPECT_FALSE(chart->getGraphOption2());
        EXPECT_EQ(r.sheet, chart->getOwner());
        EXPECT_EQ(nullptr, chart->getActiveCurve());
        std::vector<Property*> all;
        r.sheet->getProperties(all);
        // The chart is the sheet's only property; units and axes are not listed beside it.
        EXPECT_EQ(1u, all.size());
    }
}

TEST(OneCurveDataSet, AnEmptyStoredCurveShowsAsTheOriginAlone) {
    Units u;
    HTCCurveDataSet sheet(&u.velocityProxy, &u.velocity, &u.resistanceProxy, &u.resistance);
    // An empty fill still creates the curve and gives it the single point (0, 0). The fan sheet
    // differs here: it leaves its user curve as it was.
    sheet.setCurvePoints(std::deque<StoredPoint>());
    GraphCurve* curve = sheet.getGraphProperty()->getActiveCurve();
    ASSERT_NE(nullptr, curve);
    EXPECT_EQ("specifiedCurve", curve->getName());
    EXPECT_EQ(3u, curve->getDisplayKind());
    EXPECT_EQ(1u, curve->getDisplayOption());
    // Automatic limits are off for these sheets, so points may be inserted outside the present
    // range.
    EXPECT_FALSE(curve->getAutoLimits());
    EXPECT_EQ((Points{{0, 0}}), storedPoints(curve));
}

TEST(OneCurveDataSet, AFillReplacesTheEarlierPointsEvenWhileTheChartIsDisabled) {
    Units u;
    CurveHost host;
    SourceCurveDataSet sheet(&host, &u.powerProxy, &u.power, &u.temperatureProxy, &u.temperature);
    sheet.enableCurve(false);
    EXPECT_EQ(nullptr, sheet.getGraphProperty()->getActiveCurve());
    // Filling a disabled chart creates the curve but does not enable the chart.
    sheet.setCurvePoints(std::deque<std::pair<float, float>>{{20.f, 5.f}, {10.f, 1.f}});
    // The second fill leaves two points and not four, so the earlier ones are dropped first.
    sheet.setCurvePoints(std::deque<std::pair<float, float>>{{30.f, 7.f}, {40.f, 8.5f}});
    GraphCurve* curve = sheet.getGraphProperty()->getActiveCurve();
    EXPECT_EQ((Points{{30, 7}, {40, 8.5}}), storedPoints(curve));
    EXPECT_EQ(Property::Disabled, sheet.getGraphProperty()->getEnabledState());
    sheet.enableCurve(true);
    // Switching on and off again must keep the same curve object and its points.
    sheet.enableCurve(false);
    EXPECT_EQ(curve, sheet.getGraphProperty()->getActiveCurve());
    EXPECT_EQ(2u, curve->getNumberOfPoints());
}

TEST(OneCurveDataSet, EnablingAddsTheEditableCurveOnce) {
    Units u;
    HTCCurveDataSet sheet(&u.velocityProxy, &u.velocity, &u.resistanceProxy, &u.resistance);
    sheet.enableCurve(true);
    GraphCurve* curve = sheet.getGraphProperty()->getActiveCurve();
    ASSERT_NE(nullptr, curve);
    EXPECT_EQ(0u, curve->getNumberOfPoints());
    // The curve is created only when missing, so a repeated call still leaves one.
    sheet.enableCurve(true);
    std::list<GraphCurve*> curves;
    sheet.getGraphProperty()->getCurves(curves);
    EXPECT_EQ(1u, curves.size());
    EXPECT_EQ(Property::Enabled, sheet.getGraphProperty()->getEnabledState());
}

TEST(OneCurveDataSet, OnlyTheRecordingFillCountsAsAnEdit) {
    Units u;
    HTCCurveDataSet sheet(&u.velocityProxy, &u.velocity, &u.resistanceProxy, &u.resistance);
    GraphCurve* edited = nullptr;
    sheet.setCurvePoints(std::deque<StoredPoint>{{1.f, 2.f}});
    EXPECT_FALSE(sheet.getModifiedCurve(edited));
    EXPECT_EQ(nullptr, edited);
    // The points are the same as before, so only the choice of fill decides whether the curve is
    // reported as edited.
    sheet.setModifiedCurvePoints(std::deque<StoredPoint>{{1.f, 2.f}});
    EXPECT_TRUE(sheet.getModifiedCurve(edited));
    EXPECT_EQ(sheet.getGraphProperty()->getActiveCurve(), edited);
}

TEST(OneCurveDataSet, CreateNewKeepsTheNotifierAndUnitsButNothingElse) {
    Units u;
    CurveHost host;
    CurveOwner<SourceCurveDataSet> owner;
    SourceCurveDataSet sheet(&host, &u.powerProxy, &u.power, &u.temperatureProxy, &u.temperature);
    sheet.setOwner(&owner);
    sheet.setCurvePoints(owner.points);
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* copy = dynamic_cast<SourceCurveDataSet*>(made.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(&host, copy->getNotifier());
    EXPECT_EQ(&u.power, copy->getFirstUnit());
    EXPECT_EQ(&u.temperature, copy->getSecondUnit());
    EXPECT_EQ(nullptr, copy->getGraphProperty()->getActiveCurve());
    EXPECT_FALSE(copy->hasOwner());
    // The copy has no owner, so this call must not reach the owner of the original, whose count
    // stays 0.
    copy->notifyOwner();
    EXPECT_EQ(0, owner.calls);
}

TEST(OneCurveDataSet, NotifyOwnerResetsTheUnitsThenHasTheOwnerRefill) {
    Units u;
    HTCCurveDataSet sheet(&u.velocityProxy, &u.velocity, &u.resistanceProxy, &u.resistance);
    // Moves both units out of state 0, so the reset shows. It has to happen even though the sheet
    // has no owner yet.
    u.velocity.initialise(1);
    u.resistance.initialise(1);
    sheet.notifyOwner();
    EXPECT_EQ(0u, u.velocity.getState());
    EXPECT_EQ(0u, u.resistance.getState());

    CurveOwner<HTCCurveDataSet> owner;
    sheet.setOwner(&owner);
    sheet.notifyOwner();
    EXPECT_EQ(1, owner.calls);
    // The sheet was never filled by the test itself, so this point can only come from the owner's
    // refill.
    EXPECT_EQ((Points{{1.5, 2.5}}), storedPoints(sheet.getGraphProperty()->getActiveCurve()));
    // The cast gives the null pointer an owner type, which a bare nullptr lacks. After this the
    // sheet has no owner, and the next call must leave the count at 1.
    sheet.setOwner(static_cast<CurveOwner<HTCCurveDataSet>*>(nullptr));
    sheet.notifyOwner();
    EXPECT_EQ(1, owner.calls);
}

TEST(OneCurveDataSet, AddToGroupAppendsTheChart) {
    Units u;
    HTCCurveDataSet sheet(&u.velocityProxy, &u.velocity, &u.resistanceProxy, &u.resistance);
    LogicalGroup group("surfaceExchange", "SurfaceExchange", 0);
    group.addMember(&u.velocity);
    sheet.addToGroup(group);
    ASSERT_EQ(2u, group.getMembers().size());
    // The chart goes behind the member already there, so the order of calls sets the order in the
    // group.
    EXPECT_EQ(sheet.getGraphProperty(), group.getMembers()[1]);
}

TEST(OneCurveDataSet, SetAllModifiedMarksTheChartEdited) {
    Units u;
    HTCCurveDataSet sheet(&u.velocityProxy, &u.velocity, &u.resistanceProxy, &u.resistance);
    sheet.setAllModified();
    EXPECT_EQ(4u, sheet.getGraphProperty()->getState());
}

TEST(OneCurveDataSet, NaNInAnOwnersCurveKeepsTheOrderDefined) {
    Units u;
    HTCCurveDataSet sheet(&u.velocityProxy, &u.velocity, &u.resistanceProxy, &u.resistance);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN comes first in the stored curve but must end up last, with the ordinary points sorted in
    // front of it.
    sheet.setCurvePoints(std::deque<StoredPoint>{{nan, 1.f}, {2.f, 2.f}, {1.f, 3.f}});
    Points got = storedPoints(sheet.getGraphProperty()->getActiveCurve());
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ(1.0, got[0].first);
    EXPECT_EQ(2.0, got[1].first);
    EXPECT_TRUE(std::isnan(got[2].first));
}

// Capacity sheet: the load marker.

namespace {

// The sheet is the last member, so the units and the host it points to are destroyed after it.
struct CoolerFixture : ::testing::Test {
    CoolerFixture() : sheet(&host, &u.powerProxy, &u.power, &u.temperatureProxy, &u.temperature) {}
    std::vector<GraphPoint*> markers() {
        std::list<GraphPoint*> points;
        sheet.getGraphProperty()->getFreePoints(points);
        return std::vector<GraphPoint*>(points.begin(), points.end());
    }
    Units u;
    CurveHost host;
    CapacityCurveDataSet sheet;
};

} // namespace

TEST_F(CoolerFixture, NoSmartPartOrNoExtractMeansNoMarker) {
    // The loads are ready from the start, so a missing marker cannot be blamed on a host without
    // an answer. The host must not be asked at all, neither without a smart part nor for a member
    // of type 35.
    host.loads = {5.0, 6.0};
    sheet.refreshCoolerLoad();
    EXPECT_TRUE(markers().empty());
    TypedPart cooler(77);
    cooler.addMember(new TypedPart(35));
    sheet.setSmartPart(&cooler);
    sheet.refreshCoolerLoad();
    EXPECT_TRUE(markers().empty());
    EXPECT_TRUE(host.asked.empty());
}

// Members of type 36 are asked in the order they were added, and the one of type 35 is passed
// over. Loads are not summed as a rack's flows are: 1000 and 2500 give 2500.
TEST_F(CoolerFixture, EveryExtractIsAskedAndTheLastAnswerDecides) {
    TypedPart cooler(77);
    auto* first = new TypedPart(36);
    auto* second = new TypedPart(36);
    cooler.addMember(first);
    cooler.addMember(new TypedPart(35));
    cooler.addMember(second);
    sheet.setSmartPart(&cooler);
    host.loads = {1000.0, 2500.0};
    // The fill refreshes the load as well, so the smart part and the loads must be set before it.
    sheet.setCurvePoints(std::deque<StoredPoint>{{20.f, 3000.f}});
    ASSERT_EQ(2u, host.asked.size());
    qarserial s1, s2;
    EXPECT_EQ(first->getSerial(s1), host.asked[0].serial);
    EXPECT_EQ(second->getSerial(s2), host.asked[1].serial);
    EXPECT_EQ(36u, host.asked[1].type);
    auto points = markers();
    ASSERT_EQ(1u, points.size());
    // The marker has a load but no temperature, so callers must check hasX before they read x.
    EXPECT_FALSE(points[0]->hasX());
    NumericValue<double>* load = points[0]->getY();
    EXPECT_EQ("coolerLoad", load->getName());
    EXPECT_EQ(162u, load->getId());
    EXPECT_EQ(2500.0, load->getStoredValue());
    // State 1 is also what addPoint gives its values, so the marker does not count as edited.
    EXPECT_EQ(1u, load->getState());
    EXPECT_TRUE(load->getFlag());
    EXPECT_EQ(&u.powerProxy, load->getUnitProxy());
    // The load belongs to the free point alone and cannot be looked up as a property of the sheet.
    EXPECT_EQ(nullptr, sheet.getProperty(162));

    // The second extract has no load now: the last answer removes the marker.
    host.loads = {700.0};
    sheet.refreshCoolerLoad();
    EXPECT_TRUE(markers().empty());
}

TEST_F(CoolerFixture, ALoadThatIsNoNumberShowsNoMarker) {
    TypedPart cooler(77);
    cooler.addMember(new TypedPart(36));
    sheet.setSmartPart(&cooler);
    // The host reports success for each of these values, so the sheet has to test that the load is
    // finite.
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        host.loads = {bad};
        sheet.refreshCoolerLoad();
        EXPECT_TRUE(markers().empty());
    }
}

TEST_F(CoolerFixture, EnsureDefaultCurveAddsTheEditableCurveOnlyWhenMissing) {
    sheet.ensureDefaultCurve();
    GraphCurve* curve = sheet.getGraphProperty()->getActiveCurve();
    ASSERT_NE(nullptr, curve);
    EXPECT_EQ("specifiedCurve", curve->getName());
    EXPECT_EQ(1u, curve->getDisplayOption());
    EXPECT_EQ(3u, curve->getDisplayKind());
    EXPECT_FALSE(curve->getAutoLimits());
    // A curve exists by now, so the second call must add nothing.
    sheet.ensureDefaultCurve();
    std::list<GraphCurve*> curves;
    sheet.getGraphProperty()->getCurves(curves);
    EXPECT_EQ(1u, curves.size());
}

TEST_F(CoolerFixture, TheOwnerIsCalledWithTheSheet) {
    CurveOwner<CapacityCurveDataSet> owner;
    sheet.setOwner(&owner);
    sheet.notifyOwner();
    EXPECT_EQ(1, owner.calls);
    std::unique_ptr<DataSet> copy(sheet.createNew());
    auto* made = dynamic_cast<CapacityCurveDataSet*>(copy.get());
    ASSERT_NE(nullptr, made);
    // The smart part is not carried over, so a copy shows no marker until it is given one. The
    // host is kept.
    EXPECT_EQ(nullptr, made->getSmartPart());
    EXPECT_EQ(&host, made->getNotifier());
}
