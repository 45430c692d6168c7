#ifndef QARCORE_DATASETS_TRANSIENT_TIMESTEPDISTRIBUTIONGRAPH_H
#define QARCORE_DATASETS_TRANSIENT_TIMESTEPDISTRIBUTIONGRAPH_H

#include "datasets/curves/GraphProperty.h"

#include <utility>
#include <vector>

namespace qardata {

class GraphCurve;
class TransientSolutionDataSet;

// The time steps of a transient run as bars: each step from its start to
// its end time, as high as it is long, in the sheet's time unit; the steps
// inside a selected time patch are drawn again on a highlighted curve. The
// graph only plots the time points it is given, in their order.
class TimeStepDistributionGraph {
public:
    explicit TimeStepDistributionGraph(TransientSolutionDataSet* owner);
    TimeStepDistributionGraph(const TimeStepDistributionGraph&) = delete;
    TimeStepDistributionGraph& operator=(const TimeStepDistributionGraph&) = delete;
    ~TimeStepDistributionGraph();

    // More than maximumPlottedTimes points leave both curves empty.
    static constexpr std::size_t maximumPlottedTimes = 10000;

    void rebuild(const std::vector<double>& newTimes);
    // Re-reads the selection and re-plots the stored times.
    void redraw();
    void refreshHighlightRanges();
    bool isStepHighlighted(double start, double end) const;

    GraphCurve* getPlotPointsCurve() const;
    GraphCurve* getHighlightedPlotPointsCurve() const;
    GraphProperty& getGraph() { return graph; }
    const std::vector<double>& getTimes() const { return times; }

private:
    TransientSolutionDataSet* owner;
    std::vector<double> times;
    GraphProperty graph;
    std::vector<std::pair<double, double>> highlightRanges;
};

} // namespace qardata

#endif
