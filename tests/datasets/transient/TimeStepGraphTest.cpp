/*
 * Checks the graph that draws a list of times as bars, one for each step between neighbouring
 * times. A rebuild fills one curve with all the bars and a second with the steps that lie inside a
 * selected time patch. The selection is read during rebuild or redraw and not when it changes, so
 * tests select patches before either call.
 */
#include "datasets/curves/GraphCurve.h"
#include "datasets/transient/TimeStepDistributionGraph.h"
#include "properties/GraphPoint.h"
#include "tests/datasets/transient/TransientFixture.h"

#include <list>

using namespace qardata;

namespace {

using Points = std::vector<std::pair<double, double>>;

// A null curve gives an empty list, the same as a curve without points.
Points pointsOf(const GraphCurve* curve)
{
    Points out;
    if (curve)
        for (const GraphPoint* p : curve->getPoints())
            out.emplace_back(p->getX()->getStoredValue(), p->getY()->getStoredValue());
    return out;
}

class TimeStepGraph : public TransientSheet {
protected:
    TimeStepDistributionGraph& graph = *sheet.getTimeStepGraph();

    void selectPatches(const std::vector<std::pair<double, double>>& ranges)
    {
        // Earlier patches are removed first, so the row numbers collected below start at 0 and
        // cover the whole table.
        patches.deleteAllTimePatches();
        std::set<int> all;
        for (const auto& r : ranges) {
            patches.addTimePatch("p", r.first, r.second);
            // The size before the insertion is the next row number: 0, then 1, and so on.
            all.insert(static_cast<int>(all.size()));
        }
        patches.sortTimePatches();
        table.setSelectedRows(all);
    }
};

TEST_F(TimeStepGraph, EachStepIsABarAsHighAsItIsLong)
{
    EXPECT_EQ(graph.getPlotPointsCurve(), nullptr);
    graph.rebuild({0, 1, 3});
    // The step from 1 to 3 is 2 long, so it rises to 2: (1,0), (1,2), (3,2), (3,0). Each step adds
    // four points, and one last point on the axis ends the curve, which makes nine.
    EXPECT_EQ(pointsOf(graph.getPlotPointsCurve()),
              (Points{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 2}, {3, 2}, {3, 0}, {3, 0}}));
    EXPECT_TRUE(pointsOf(graph.getHighlightedPlotPointsCurve()).empty());
}

struct HighlightCase {
    std::vector<std::pair<double, double>> selected;
    Points highlighted;
};

class Highlight : public TimeStepGraph, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(Highlight, StepsInsideASelectedPatchAreDrawnOnce)
{
    selectPatches(GetParam().selected);
    graph.rebuild({0, 1, 3});
    EXPECT_EQ(pointsOf(graph.getHighlightedPlotPointsCurve()), GetParam().highlighted);
}

const Points secondStep{{1, 0}, {1, 2}, {3, 2}, {3, 0}};
// A patch from 1.001 misses the start of the step at 1, so nothing is lit. In the last case both
// patches cover the step from 1 to 3, yet its four points appear once. The step from 0 to 1 starts
// before 0.5 and stays out.
INSTANTIATE_TEST_SUITE_P(Ranges, Highlight,
                         ::testing::Values(HighlightCase{{{1, 3}}, secondStep},
                                           HighlightCase{{{0.99999999, 3}}, secondStep},
                                           HighlightCase{{{1.001, 3}}, {}},
                                           HighlightCase{{{1, 3}, {0.5, 4}}, secondStep}));

TEST_F(TimeStepGraph, TooManyTimesLeaveBothCurvesEmpty)
{
    std::vector<double> times(TimeStepDistributionGraph::maximumPlottedTimes);
    for (std::size_t i = 0; i < times.size(); ++i)
        times[i] = static_cast<double>(i);
    graph.rebuild(times);
    // The largest allowed list is still drawn in full. One more time empties both curves instead
    // of cutting the list short.
    EXPECT_EQ(graph.getPlotPointsCurve()->getNumberOfPoints(), 4 * (times.size() - 1) + 1);
    times.push_back(1e9);
    graph.rebuild(times);
    EXPECT_EQ(graph.getPlotPointsCurve()->getNumberOfPoints(), 0u);
    EXPECT_EQ(graph.getHighlightedPlotPointsCurve()->getNumberOfPoints(), 0u);
}

TEST_F(TimeStepGraph, RebuildingKeepsTwoCurvesAndRedrawReadsTheNewSelection)
{
    graph.rebuild({5});
    // A single time makes no step, which leaves just the closing point.
    EXPECT_EQ(pointsOf(graph.getPlotPointsCurve()), (Points{{5, 0}}));
    graph.rebuild({0, 1, 3});
    // Feeding the graph its own times must refill the existing curves, not add new ones.
    graph.rebuild(graph.getTimes());
    std::list<GraphCurve*> curves;
    graph.getGraph().getCurves(curves);
    EXPECT_EQ(curves.size(), 2u);
    selectPatches({{0, 1}});
    EXPECT_TRUE(pointsOf(graph.getHighlightedPlotPointsCurve()).empty());
    graph.redraw();
    // The highlight has four points for its one step and no closing point.
    EXPECT_EQ(graph.getHighlightedPlotPointsCurve()->getNumberOfPoints(), 4u);
    graph.rebuild({});
    EXPECT_EQ(graph.getPlotPointsCurve()->getNumberOfPoints(), 0u);
}

} // namespace
