/*
 * Plots a list of time points as step bars on two curves, one for each step and one for the steps
 * inside a selected time patch. New times enter through rebuild, which stores them and hands over
 * to redraw; redraw first fetches the selected ranges from the owner's time patches, then empties
 * both curves and plots from the stored times. The highlight test reads only the ranges fetched
 * last, so a changed selection shows only after another redraw.
 */
#include "datasets/transient/TimeStepDistributionGraph.h"

#include "datasets/curves/GraphAxis.h"
#include "datasets/curves/GraphCurve.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"
#include "properties/ApproximatelyEqual.h"

namespace qardata {

namespace {
const char* const plotCurveName = "TransientSolutionPlotPoints";
const char* const highlightCurveName = "TransientSolutionHighlightedPlotPoints";
constexpr unsigned plotKind = 0;
constexpr unsigned highlightKind = 2;
constexpr unsigned displayOption = 1;
} // namespace

TimeStepDistributionGraph::TimeStepDistributionGraph(TransientSolutionDataSet* owner_)
    : owner(owner_), graph("UNSEEN_STRING", 0)
{
    // Both axes take the same unit proxy, because a bar's height is a duration and so a time as
    // well. Without an owner they get a null proxy.
    UnitProxy* proxy = owner ? owner->getTimeUnitProxy() : nullptr;
    graph.setXAxis(new GraphAxis("UNSEEN_STRING", proxy));
    graph.setYAxis(new GraphAxis("UNSEEN_STRING", proxy));
}

TimeStepDistributionGraph::~TimeStepDistributionGraph() = default;

void TimeStepDistributionGraph::rebuild(const std::vector<double>& newTimes)
{
    // A caller may pass getTimes() back in; the copy is then skipped and the stored times are just
    // drawn again.
    if (&newTimes != &times)
        times = newTimes;
    redraw();
}

void TimeStepDistributionGraph::refreshHighlightRanges()
{
    // Emptied before the owner is asked, so that without an owner or patches no old range stays
    // and nothing is highlighted.
    highlightRanges.clear();
    TransientTimePatchesDataSet* patches = owner ? owner->getTimePatchesDataSet() : nullptr;
    if (patches)
        patches->getSelectedTimeRanges(highlightRanges);
}

bool TimeStepDistributionGraph::isStepHighlighted(double start, double end) const
{
    // One range must cover the whole step, with ends that are approximately equal counting as
    // inside. A step from 2 to 4 is not highlighted by the ranges 0 to 3 and 3 to 5 together.
    for (const auto& range : highlightRanges) {
        const bool fromBefore = range.first < start || isApproximatelyEqual(range.first, start);
        const bool toAfter = range.second > end || isApproximatelyEqual(range.second, end);
        if (fromBefore && toAfter)
            return true;
    }
    return false;
}

void TimeStepDistributionGraph::redraw()
{
    refreshHighlightRanges();
    GraphCurve* plot = graph.addCurveInactive(plotCurveName, plotKind, displayOption);
    GraphCurve* highlight = graph.addCurveInactive(highlightCurveName, highlightKind, displayOption);
    plot->clearPoints();
    highlight->clearPoints();
    // Tested after the clearing, so that too long a list does not leave the former plot standing.
    // Exactly 10000 times are still drawn.
    if (times.size() > maximumPlottedTimes)
        return;
    // Times 0, 1, 3 give (0,0) (0,1) (1,1) (1,0) for the first step, (1,0) (1,2) (3,2) (3,0) for
    // the second, and a closing (3,0).
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double t = times[i];
        plot->addPoint(t, 0.0);
        // The last time starts no step; leaving here keeps the read of times[i + 1] inside the
        // vector. A single time gives one point at height zero.
        if (i + 1 == times.size())
            break;
        const double next = times[i + 1];
        const double d = next - t;
        plot->addPoint(t, d);
        plot->addPoint(next, d);
        plot->addPoint(next, 0.0);
        if (isStepHighlighted(t, next)) {
            highlight->addPoint(t, 0.0);
            highlight->addPoint(t, d);
            highlight->addPoint(next, d);
            highlight->addPoint(next, 0.0);
        }
    }
}

GraphCurve* TimeStepDistributionGraph::getPlotPointsCurve() const { return graph.getCurve(plotCurveName); }

GraphCurve* TimeStepDistributionGraph::getHighlightedPlotPointsCurve() const
{
    return graph.getCurve(highlightCurveName);
}

} // namespace qardata
