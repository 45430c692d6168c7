/*
 * Drives a fan curve sheet through its fills, imports and refreshes, and reads the results back
 * from its chart. A fill puts the stored points into the user's curve, passes that curve to the
 * host to build modifiedCurve, and adds two more curves when a derating factor other than 1
 * applies. The sheet's owner decides which parts the host is asked about, and usable answers
 * become one free point on the chart. CurveHost hands out its answers front first and drops each
 * one used, so a test must load them before the call that asks.
 */
#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/curves/GraphAxis.h"
#include "properties/Units.h"
#include "tests/datasets/curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>

using namespace qardata;
using namespace curvetest;

namespace {

// A fan curve point as the fan attribute keeps it.
struct FanPoint {
    float flow;
    float pressure;
    // Both spare words are set to zero by fanCurve, and no test here reads them back.
    unsigned spare1;
    unsigned spare2;
};

// Keeps the points in the order given and leaves the spare words zero. The result is a deque of a
// local struct, while WorksWithoutAHost passes a deque of pairs, so the sheet's fill has to accept
// either element type.
std::deque<FanPoint> fanCurve(std::initializer_list<std::pair<float, float>> points) {
    std::deque<FanPoint> out;
    for (const auto& p : points)
        out.push_back({p.first, p.second, 0, 0});
    return out;
}

// The sheet is declared last because it is handed pointers to the host, units and proxies. Members
// are built in declaration order and destroyed in reverse, so these exist before the sheet and
// outlive it.
struct FanFixture : ::testing::Test {
    FanFixture() : sheet(&host, &pressureProxy, &pressure, &flowProxy, &flow) {}
    GraphProperty* chart() { return sheet.getGraphProperty(); }
    GraphCurve* curve(const char* name) { return chart()->getCurve(name); }
    // Copies the chart's list into a vector so tests can index it. The points still belong to the
    // chart and a refresh replaces them, so call this again after each refresh.
    std::vector<GraphPoint*> freePoints() {
        std::list<GraphPoint*> points;
        chart()->getFreePoints(points);
        return std::vector<GraphPoint*>(points.begin(), points.end());
    }

    MessageRecorder messages;
    PressureUnit pressure{0};
    VolRateUnit flow{0};
    UnitProxy pressureProxy{&pressure};
    UnitProxy flowProxy{&flow};
    CurveHost host;
    FanCurveDataSet sheet;
};

} // namespace

TEST_F(FanFixture, BuildsTheFanChartWithTheDefaultOptions) {
    EXPECT_EQ("fanChart", chart()->getName());
    EXPECT_EQ(chart(), sheet.getProperty(143));
    EXPECT_EQ("volumeFlowRate", chart()->getXAxis()->getName());
    EXPECT_EQ(&flow, chart()->getXUnit());
    EXPECT_EQ("pressure", chart()->getYAxis()->getName());
    EXPECT_EQ(&pressure, chart()->getYUnit());
    EXPECT_EQ(0u, chart()->getDialogType());
    // Option 1 off and option 2 on is the reverse of what the one-curve sheets set on their
    // charts.
    EXPECT_FALSE(chart()->getGraphOption1());
    EXPECT_TRUE(chart()->getGraphOption2());
    // A new sheet has neither a curve nor a factor; a fill, enableCurve or getOrCreateCurve has to
    // supply the curve.
    EXPECT_EQ(nullptr, chart()->getActiveCurve());
    EXPECT_EQ(nullptr, sheet.getDeratingFactor());
}

TEST_F(FanFixture, TheEditableCurveKeepsAutomaticLimits) {
    GraphCurve* made = sheet.getOrCreateCurve();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("specifiedCurve", made->getName());
    EXPECT_EQ(3u, made->getDisplayKind());
    EXPECT_EQ(0u, made->getDisplayOption());
    EXPECT_TRUE(made->getAutoLimits());
    // A second call returns the same object, so pointers to the curve stay usable and no duplicate
    // appears.
    EXPECT_EQ(made, sheet.getOrCreateCurve());
    // The fill goes into the curve already made and recomputes its limits, which is why the x
    // range read through the old pointer becomes 0 to 2. The point (1, 200) then lies strictly
    // inside 0 to 2 and 0 to 400 and is taken.
    sheet.setCurvePoints(fanCurve({{0.f, 400.f}, {2.f, 0.f}}));
    EXPECT_EQ(0.0, made->getInsertXLimits().minimum);
    EXPECT_EQ(2.0, made->getInsertXLimits().maximum);
    EXPECT_TRUE(made->insertPoint(1, 200));
}

// Fills the chart's import rows directly and calls validate, with no file involved. Message 4
// means there are fewer than two rows and has a null text. Message 5 carries the number of the
// refused row, counted from 1.
TEST_F(FanFixture, ValidateChecksTheImportRowsInOrder) {
    struct Case {
        Points rows;
        int number; // 0: accepted
        const char* text;
    };
    // The first flow and the last pressure must be zero, with 1e-15 counted as zero but 1e-12 not.
    // When both are wrong, as in (0.1, 500), (1.0, 50), row 2 is named, so the last row is checked
    // before the first flow. A zero pressure before the last row is refused, while -20 is
    // accepted. Flow may repeat between rows but not fall, and two rows that both have flow 0 are
    // refused at row 2.
    const Case cases[] = {
        {{{0, 500}}, 4, nullptr},
        {{}, 4, nullptr},
        {{{0, 500}, {0.5, 200}, {1.0, 0}}, 0, nullptr},
        {{{0, 500}, {0.5, 0}, {1.0, 0}}, 5, "2"},
        {{{0.1, 500}, {1.0, 0}}, 5, "1"},
        {{{0, 500}, {1.0, 50}}, 5, "2"},
        {{{0.1, 500}, {1.0, 50}}, 5, "2"},
        {{{0, 500}, {0.6, 300}, {0.5, 100}, {1.0, 0}}, 5, "3"},
        {{{0, 500}, {0.5, 300}, {0.5, 100}, {1.0, 0}}, 0, nullptr},
        {{{1e-15, 500}, {1.0, 1e-15}}, 0, nullptr},
        {{{1e-12, 500}, {1.0, 0}}, 5, "1"},
        {{{0, 500}, {0.5, -20}, {1.0, 0}}, 0, nullptr},
        {{{0, 0}, {1.0, 0}}, 5, "1"},
        {{{0, 500}, {0, 0}}, 5, "2"},
    };
    for (const Case& c : cases) {
        // Each case expects exactly one message or none, so entries from the case before must go
        // first.
        messages.entries.clear();
        auto& rows = chart()->getImportRows();
        rows.clear();
        for (const auto& r : c.rows)
            rows.push_back({r.first, r.second});
        EXPECT_EQ(c.number == 0, sheet.validate()) << c.rows.size();
        if (c.number == 0) {
            EXPECT_TRUE(messages.entries.empty());
            continue;
        }
        ASSERT_EQ(1u, messages.entries.size());
        EXPECT_EQ(18000, messages.entries[0].group);
        EXPECT_EQ(1, messages.entries[0].level);
        EXPECT_EQ(c.number, messages.entries[0].number);
        // A null text is reported through hasNullText, so the text itself is compared only in the
        // cases that expect one.
        EXPECT_EQ(c.text == nullptr, messages.hasNullText(18000, 1, c.number));
        if (c.text != nullptr) {
            EXPECT_EQ(c.text, messages.entries[0].text);
        }
    }
    // Removes the rows the last case left in the chart, since validate does not clear them.
    chart()->getImportRows().clear();
}

// A row with fewer than two cells has no flow and pressure to compare, so it must be refused by
// its number before the value checks read it. In the last case the empty third row is named,
// although the rows around it are good.
TEST_F(FanFixture, ValidateRefusesRowsWithoutFlowAndPressureByTheirNumber) {
    struct Case {
        std::vector<std::vector<double>> rows;
        const char* text;
    };
    const Case cases[] = {
        {{{0, 500}, {1.0}}, "2"},
        {{{}, {1.0, 0}}, "1"},
        {{{0, 500}, {0.5}, {1.0, 0}}, "2"},
        {{{0, 500}, {0.5, 100}, {}, {1.0, 0}}, "3"},
    };
    for (const Case& c : cases) {
        messages.entries.clear();
        // Whole tables are assigned here because rows of uneven length cannot be written as pairs.
        chart()->getImportRows() = c.rows;
        EXPECT_FALSE(sheet.validate());
        ASSERT_EQ(1u, messages.entries.size());
        EXPECT_EQ(5, messages.entries[0].number);
        EXPECT_EQ(c.text, messages.entries[0].text);
    }
    chart()->getImportRows().clear();
}

TEST_F(FanFixture, AnImportGoesThroughTheFanChecks) {
    TempDir dir;
    // Enabling the chart creates the user's curve. Without it there would be no active curve to
    // import into.
    sheet.enableCurve(true);
    GraphCurve* user = chart()->getActiveCurve();
    // The chart asks its owner, this sheet, to validate the rows. A first flow of 0.1 is refused
    // there, so the curve stays empty.
    EXPECT_FALSE(chart()->importCurve(dir.write("bad.csv", "0.1,500\n1,0\n"), user));
    EXPECT_EQ(0u, user->getNumberOfPoints());
    ASSERT_TRUE(chart()->importCurve(dir.write("good.csv", "0,500\n0.5,200\n1,0\n"), user));
    EXPECT_EQ((Points{{0, 500}, {0.5, 200}, {1, 0}}), storedPoints(user));
    // The edit rebuilt the host's curve from the imported one.
    EXPECT_EQ((Points{{0, 250}, {0.5, 100}, {1, 0}}), storedPoints(curve("modifiedCurve")));
}

// With factor 0.5 the point (2, 0) moves to flow 2 * 0.5 = 1, and (0, 400) drops to pressure 400 *
// 0.25 = 100. The host then halves the derated curve, which gives 50 in deratedModifiedCurve.
TEST_F(FanFixture, DeratingScalesFlowByTheFactorAndPressureByItsSquare) {
    NumericValue<double> factor("deratingFactor", 4, 161, 0.5, nullptr);
    sheet.setCurvePoints(fanCurve({{0.f, 400.f}, {2.f, 0.f}}), &factor);
    EXPECT_EQ((Points{{0, 100}, {1, 0}}), storedPoints(curve("deratedCurve")));
    EXPECT_EQ((Points{{0, 50}, {1, 0}}), storedPoints(curve("deratedModifiedCurve")));
    EXPECT_EQ(0u, curve("deratedCurve")->getDisplayKind());
    EXPECT_EQ(2u, curve("deratedModifiedCurve")->getDisplayKind());
    // The derated curve is inactive, so getActiveCurve still finds the curve the user edits.
    EXPECT_FALSE(curve("deratedCurve")->isActive());
    EXPECT_EQ(1u, curve("modifiedCurve")->getDisplayKind());
    // The host is asked for the user's curve first and for the derated one second. The derated
    // points must therefore be in place before the second call.
    EXPECT_EQ(chart()->getActiveCurve(), host.sources[0]);
    EXPECT_EQ(curve("deratedCurve"), host.sources[1]);

    // The sheet keeps the pointer to the factor, so a change made here is seen at the next update.
    // A factor of 1 means no derating, and both derated curves are removed while modifiedCurve
    // stays.
    factor.initialise(1.0);
    factor.setValue(1.0);
    sheet.update();
    EXPECT_EQ(nullptr, curve("deratedCurve"));
    EXPECT_EQ(nullptr, curve("deratedModifiedCurve"));
    EXPECT_NE(nullptr, curve("modifiedCurve"));
}

TEST_F(FanFixture, AnEmptyStoredCurveKeepsTheUserCurveButRebuildsTheRest) {
    sheet.setCurvePoints(fanCurve({{0.f, 400.f}, {2.f, 0.f}}));
    // An empty fill does not clear the user's curve, but it still runs the rebuild, so the host is
    // called a second time. modifiedCurve has two points afterwards and not four, because it is
    // rebuilt and not appended to.
    sheet.setCurvePoints(std::deque<FanPoint>());
    EXPECT_EQ((Points{{0, 400}, {2, 0}}), storedPoints(chart()->getActiveCurve()));
    EXPECT_EQ(2u, host.sources.size());
    EXPECT_EQ(2u, curve("modifiedCurve")->getNumberOfPoints());

    FanCurveDataSet fresh(&host, &pressureProxy, &pressure, &flowProxy, &flow);
    fresh.setCurvePoints(std::deque<FanPoint>());
    EXPECT_EQ(nullptr, fresh.getGraphProperty()->getActiveCurve());
    // With no user curve the host gets a null source. CurveHost adds nothing then, so
    // modifiedCurve exists but is empty.
    EXPECT_EQ(nullptr, host.sources.back());
    EXPECT_EQ(0u, fresh.getGraphProperty()->getCurve("modifiedCurve")->getNumberOfPoints());
}

TEST_F(FanFixture, TheRecordingFillUsesNoDeratingAndCountsAsAnEdit) {
    NumericValue<double> factor("deratingFactor", 4, 161, 0.8, nullptr);
    sheet.setCurvePoints(fanCurve({{0.f, 400.f}, {2.f, 0.f}}), &factor);
    ASSERT_NE(nullptr, curve("deratedCurve"));
    // This fill takes no factor and puts the shared default of 1.0 in place of the 0.8 set before,
    // which removes the derated curve. Unlike setCurvePoints, it also marks the user's curve as
    // edited.
    sheet.setModifiedCurvePoints(fanCurve({{0.f, 300.f}, {1.f, 0.f}}));
    EXPECT_EQ(FanCurveDataSet::defaultDeratingFactor(), sheet.getDeratingFactor());
    EXPECT_EQ(1.0, FanCurveDataSet::defaultDeratingFactor()->getStoredValue());
    EXPECT_EQ(nullptr, curve("deratedCurve"));
    GraphCurve* edited = nullptr;
    EXPECT_TRUE(sheet.getModifiedCurve(edited));
    EXPECT_EQ((Points{{0, 300}, {1, 0}}), storedPoints(edited));
}

TEST_F(FanFixture, AFanAsksForItsOwnOperatingPoint) {
    TypedPart fan(28);
    sheet.setOwner(&fan);
    // The answer has to be loaded before the fill, because setCurvePoints itself refreshes the
    // operating point.
    host.answers = {{0.25, 120.0}};
    sheet.setCurvePoints(fanCurve({{0.f, 400.f}, {2.f, 0.f}}));
    ASSERT_EQ(1u, host.asked.size());
    qarserial serial;
    EXPECT_EQ(fan.getSerial(serial), host.asked[0].serial);
    // An owner of type 28 is asked about by its own serial but with type 61, not with its object
    // type.
    EXPECT_EQ(61u, host.asked[0].type);
    auto points = freePoints();
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ("operatingFlowRate", points[0]->getX()->getName());
    EXPECT_EQ(147u, points[0]->getX()->getId());
    EXPECT_EQ(0.25, points[0]->getStoredX());
    EXPECT_EQ(&flowProxy, points[0]->getX()->getUnitProxy());
    EXPECT_EQ("operatingPressure", points[0]->getY()->getName());
    EXPECT_EQ(146u, points[0]->getY()->getId());
    EXPECT_EQ(120.0, points[0]->getStoredY());
    EXPECT_TRUE(points[0]->getY()->getFlag());

    // No answer this time: the earlier point goes.
    sheet.refreshOperatingPoint();
    EXPECT_TRUE(freePoints().empty());
}

// For owners of type 78, 77 and 29 the host is asked about the members of type 36, and the member
// of type 28 is skipped. Flows are summed, 0.1 + 0.2, while the pressure is taken from the last
// answer, 70 and not 50.
TEST_F(FanFixture, ARackAddsTheFlowsOfItsExtractsAndTakesTheLastPressure) {
    for (int type : {78, 77, 29}) {
        host.asked.clear();
        TypedPart rack(type);
        rack.addMember(new TypedPart(36));
        rack.addMember(new TypedPart(28));
        rack.addMember(new TypedPart(36));
        sheet.setOwner(&rack);
        host.answers = {{0.1, 50.0}, {0.2, 70.0}};
        sheet.refreshOperatingPoint();
        ASSERT_EQ(2u, host.asked.size()) << type;
        EXPECT_EQ(36u, host.asked[0].type);
        auto points = freePoints();
        ASSERT_EQ(1u, points.size());
        // The sum of 0.1 and 0.2 is not exactly 0.3 in binary, so this needs a tolerant
        // comparison.
        EXPECT_DOUBLE_EQ(0.3, points[0]->getStoredX());
        EXPECT_EQ(70.0, points[0]->getStoredY());
    }
    // Type 30 is not one of the owner types that look through their members, so its type 36 member
    // is not asked about. The point left from the loop has to go as well.
    TypedPart other(30);
    other.addMember(new TypedPart(36));
    sheet.setOwner(&other);
    host.asked.clear();
    sheet.refreshOperatingPoint();
    EXPECT_TRUE(host.asked.empty());
    EXPECT_TRUE(freePoints().empty());
}

// The host returns true for these answers, so it is the sheet that must reject NaN and infinity.
TEST_F(FanFixture, AnswersThatAreNoNumbersAreNotShown) {
    TypedPart rack(78);
    rack.addMember(new TypedPart(36));
    rack.addMember(new TypedPart(36));
    sheet.setOwner(&rack);
    // Each answer has one good half. A sheet that took the halves separately would show (0.2, 50);
    // showing nothing proves that an answer is dropped whole.
    host.answers = {{std::nan(""), 50.0}, {0.2, HUGE_VAL}};
    sheet.refreshOperatingPoint();
    EXPECT_TRUE(freePoints().empty());
    // The second answer is dropped together with its good pressure, so 50 stays and is not
    // replaced by 70.
    host.answers = {{0.1, 50.0}, {std::nan(""), 70.0}};
    sheet.refreshOperatingPoint();
    auto points = freePoints();
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ(0.1, points[0]->getStoredX());
    EXPECT_EQ(50.0, points[0]->getStoredY());
}

TEST_F(FanFixture, NotifyOwnerResetsTheUnitsAndCallsTheSmartPart) {
    // Puts the units into a state other than 0, so that the reset in notifyOwner can be seen. The
    // reset happens even without an owner.
    pressure.initialise(1);
    flow.initialise(1);
    sheet.notifyOwner();
    EXPECT_EQ(0u, pressure.getState());
    TypedPart fan(28);
    sheet.setOwner(&fan);
    sheet.notifyOwner();
    // A smart part that owns the sheet is reached through emptyHook, which receives the sheet
    // itself.
    ASSERT_EQ(1u, fan.hooked.size());
    EXPECT_EQ(&sheet, fan.hooked[0]);
    EXPECT_EQ(0u, flow.getState());
}

TEST_F(FanFixture, CreateNewStartsEmpty) {
    TypedPart fan(28);
    NumericValue<double> factor("deratingFactor", 4, 161, 0.8, nullptr);
    sheet.setOwner(&fan);
    sheet.setCurvePoints(fanCurve({{0.f, 400.f}, {2.f, 0.f}}), &factor);
    // createNew returns an object the caller must delete, hence the unique_ptr. The copy keeps the
    // host and units but takes over no owner, factor or curves.
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* copy = dynamic_cast<FanCurveDataSet*>(made.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(&host, copy->getNotifier());
    EXPECT_EQ(&pressure, copy->getFirstUnit());
    EXPECT_EQ(&flow, copy->getSecondUnit());
    EXPECT_EQ(nullptr, copy->getOwner());
    EXPECT_EQ(nullptr, copy->getDeratingFactor());
    std::list<GraphCurve*> curves;
    copy->getGraphProperty()->getCurves(curves);
    EXPECT_TRUE(curves.empty());
}

// Derating is done by the sheet itself, so deratedCurve has its two points even with a null host.
// Only the host's part, modifiedCurve, stays empty. The owner is a fan, so the operating point
// refresh must cope with the missing host too.
TEST(FanCurveDataSet, WorksWithoutAHost) {
    PressureUnit pressure(0);
    VolRateUnit flow(0);
    UnitProxy pp(&pressure), fp(&flow);
    FanCurveDataSet sheet(nullptr, &pp, &pressure, &fp, &flow);
    TypedPart fan(28);
    sheet.setOwner(&fan);
    NumericValue<double> factor("deratingFactor", 4, 161, 0.5, nullptr);
    sheet.setCurvePoints(std::deque<std::pair<float, float>>{{0.f, 10.f}, {1.f, 0.f}}, &factor);
    EXPECT_EQ(0u, sheet.getGraphProperty()->getCurve("modifiedCurve")->getNumberOfPoints());
    EXPECT_EQ(2u, sheet.getGraphProperty()->getCurve("deratedCurve")->getNumberOfPoints());
}
