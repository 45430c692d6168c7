#ifndef QARCORE_DATASETS_CURVES_GRAPHCURVE_H
#define QARCORE_DATASETS_CURVES_GRAPHCURVE_H

#include "properties/GraphPoint.h"
#include "properties/NumericValue.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qardata {

class GraphProperty;

// One named x-y curve of a graph. Its points are kept in ascending x (the
// stored, base-unit value); points of equal x stay in the order they came,
// and a NaN x sorts behind every number, so the order is always defined.
//
// The model fills a curve in base units (addPoint, setPoints); the host
// edits it in display units (insertPoint, setPoint, removePoint), and every
// such edit marks the graph edited and tells its owning sheet. Four limit
// records bound the host's edits; while automatic limits are on they
// follow the curve's points.
//
// Curves are made only by their graph (GraphProperty::addCurve and
// addCurveInactive); the curve owns its points.
class GraphCurve {
public:
    GraphCurve(std::string name, unsigned displayKind, GraphProperty* graph, unsigned displayOption);
    GraphCurve(const GraphCurve&) = delete;
    GraphCurve& operator=(const GraphCurve&) = delete;
    ~GraphCurve();

    std::string getName() const { return name; }
    void setName(std::string newName) { name = std::move(newName); }

    const std::vector<GraphPoint*>& getPoints() const { return points; }
    // Null when the index is not below the number of points.
    GraphPoint* getPoint(std::size_t index) const;
    std::size_t getNumberOfPoints() const { return points.size(); }

    // A new point with values 0 on the axes' units, appended unsorted.
    GraphPoint* createPoint();
    // Model side, base units: the point goes behind the last point whose x
    // is not greater. Neither the graph's state nor the limits change.
    GraphPoint* addPoint(double x, double y);
    // Model side, base units: appended in the given order, unsorted.
    void setPoints(const std::vector<std::pair<double, double>>& pairs);

    // Host side, display units. insertPoint refuses a point outside the
    // insert limits; setPoint and removePoint refuse an index past the end.
    bool insertPoint(double x, double y);
    bool setPoint(std::size_t index, double x, double y);
    bool removePoint(std::size_t index);

    // Deletes every point; the graph's state and the limits stay.
    void clearPoints();
    void sortPoints();

    void updateLimits();
    void updateInsertXLimits();
    void updateInsertYLimits();
    void updateEndXLimits();
    void updatePositiveYLimits();

    // The limit checks of insertPoint, on display-unit values.
    bool isValidInsertX(double x) const;
    bool isValidInsertY(double y) const;

    NumericLimits<double>& getInsertXLimits() { return insertXLimits; }
    NumericLimits<double>& getInsertYLimits() { return insertYLimits; }
    NumericLimits<double>& getEndXLimits() { return endXLimits; }
    NumericLimits<double>& getPositiveYLimits() { return positiveYLimits; }

    void setAutoLimits(bool on) { autoLimits = on; }
    bool getAutoLimits() const { return autoLimits; }
    // Once active, a curve stays active.
    void setActive() { active = true; }
    bool isActive() const { return active; }
    void setCurveEnabled(bool on) { enabled = on; }
    bool isCurveEnabled() const { return enabled; }
    unsigned getDisplayKind() const { return displayKind; }
    unsigned getDisplayOption() const { return displayOption; }
    GraphProperty* getGraph() const { return graph; }

    // Appends the (x, y) pairs in base units, in point order.
    void getStoredPoints(std::vector<std::pair<double, double>>& out) const;
    // Replaces the points by the pairs (base units) with one sort at the
    // end, for fills too large to sort point by point.
    void replacePoints(const std::vector<std::pair<double, double>>& pairs);

private:
    GraphPoint* makePoint() const;
    // Puts a point that is in no list yet into its sorted place.
    void insertSorted(GraphPoint* point);

    std::string name;
    bool enabled = true;
    GraphProperty* graph;
    std::vector<GraphPoint*> points;
    unsigned displayKind;
    NumericLimits<double> insertXLimits;
    NumericLimits<double> insertYLimits;
    NumericLimits<double> endXLimits;
    NumericLimits<double> positiveYLimits;
    bool autoLimits = true;
    unsigned displayOption;
    bool active = false;
};

} // namespace qardata

#endif
