/*
 * Holds a curve's points in order of stored x and renews the limits that bound the host's edits.
 * Model fills write base-unit values and leave the graph's state alone; host edits go through the
 * points' setters, mark the graph edited and then renew limits. Appending and sorting are separate
 * steps, so whoever appends points has to sort before a sorted insert can work. The points are raw
 * pointers owned by the curve, so taking one off the list calls for a delete or a reinsertion.
 */
#include "datasets/curves/GraphCurve.h"

#include "datasets/curves/GraphAxis.h"
#include "datasets/curves/GraphProperty.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qardata {

namespace {

constexpr const char* kPointValueName = "UNSEENSTRING";
constexpr unsigned kPointValueType = 4;

// Tolerates a missing graph or axis, in which case points and limits are made without a unit
// proxy.
UnitProxy* xProxyOf(const GraphProperty* graph) {
    return graph != nullptr && graph->getXAxis() != nullptr ? graph->getXAxis()->getUnitProxy() : nullptr;
}

UnitProxy* yProxyOf(const GraphProperty* graph) {
    return graph != nullptr && graph->getYAxis() != nullptr ? graph->getYAxis()->getUnitProxy() : nullptr;
}

// Ascending x with every NaN behind every number: a strict weak order even
// for the NaNs that single-precision owner curves can carry.
bool xLess(const GraphPoint* a, const GraphPoint* b) {
    const double ax = a->getStoredX();
    const double bx = b->getStoredX();
    return !std::isnan(ax) && (std::isnan(bx) || ax < bx);
}

void openMinimum(NumericLimits<double>& limits, double minimum) {
    limits.minimum = minimum;
    limits.minimumMode = NumericLimits<double>::Exclusive;
    limits.minimumMessage.clear();
}

void openMaximum(NumericLimits<double>& limits, double maximum) {
    limits.maximum = maximum;
    limits.maximumMode = NumericLimits<double>::Exclusive;
    limits.maximumMessage.clear();
}

} // namespace

// The limit records take the axes' proxies once, here, so the graph needs its axes before a curve
// is added. Points look the proxies up each time one is made.
GraphCurve::GraphCurve(std::string name_, unsigned displayKind_, GraphProperty* graph_,
                       unsigned displayOption_)
    : name(std::move(name_)), graph(graph_), displayKind(displayKind_),
      insertXLimits(xProxyOf(graph_)), insertYLimits(yProxyOf(graph_)), endXLimits(xProxyOf(graph_)),
      positiveYLimits(yProxyOf(graph_)), displayOption(displayOption_) {}

GraphCurve::~GraphCurve() { clearPoints(); }

GraphPoint* GraphCurve::getPoint(std::size_t index) const {
    return index < points.size() ? points[index] : nullptr;
}

GraphPoint* GraphCurve::makePoint() const {
    return new GraphPoint(new NumericValue<double>(kPointValueName, kPointValueType, 0, 0.0, xProxyOf(graph)),
                          new NumericValue<double>(kPointValueName, kPointValueType, 0, 0.0, yProxyOf(graph)));
}

GraphPoint* GraphCurve::createPoint() {
    GraphPoint* point = makePoint();
    points.push_back(point);
    return point;
}

void GraphCurve::insertSorted(GraphPoint* point) {
    // The binary search relies on the list being sorted already. Into x values 1, 2, 3 a new 2
    // goes to index 2, behind its equal.
    points.insert(std::upper_bound(points.begin(), points.end(), point, xLess), point);
}

GraphPoint* GraphCurve::addPoint(double x, double y) {
    GraphPoint* point = makePoint();
    point->getX()->initialise(x);
    point->getY()->initialise(y);
    insertSorted(point);
    return point;
}

void GraphCurve::setPoints(const std::vector<std::pair<double, double>>& pairs) {
    points.reserve(points.size() + pairs.size());
    for (const auto& pair : pairs) {
        GraphPoint* point = createPoint();
        point->getX()->initialise(pair.first);
        point->getY()->initialise(pair.second);
    }
}

void GraphCurve::replacePoints(const std::vector<std::pair<double, double>>& pairs) {
    // Deletes the old points, so GraphPoint pointers taken earlier become invalid. The limits are
    // left for the caller to renew.
    clearPoints();
    setPoints(pairs);
    sortPoints();
}

void GraphCurve::getStoredPoints(std::vector<std::pair<double, double>>& out) const {
    out.reserve(out.size() + points.size());
    for (const GraphPoint* point : points)
        out.emplace_back(point->getStoredX(), point->getStoredY());
}

bool GraphCurve::insertPoint(double x, double y) {
    if (!isValidInsertX(x) || !isValidInsertY(y))
        return false;
    GraphPoint* point = makePoint();
    // The values check their own range as well; a value they refuse would
    // leave a point at 0, so the point is not added.
    if (!point->getX()->setValue(x) || !point->getY()->setValue(y)) {
        // The point is in no list yet, so nothing else would delete it.
        delete point;
        return false;
    }
    // Placed before the graph is told, because setCurvesModified runs the owning sheet's update at
    // once, and a fan sheet then derives its other curves from these points.
    insertSorted(point);
    if (graph != nullptr)
        graph->setCurvesModified();
    // When the insert limits match the current end points, the new point falls between them and
    // those limits still hold. The next-to-last point may be a new one, though, which moves the
    // minimum for the end.
    updateEndXLimits();
    updatePositiveYLimits();
    return true;
}

bool GraphCurve::setPoint(std::size_t index, double x, double y) {
    if (index >= points.size())
        return false;
    GraphPoint* point = points[index];
    point->setX(x);
    point->setY(y);
    // The edited point is placed again as if it had just been added.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    // The erase dropped only the pointer, so the same object goes back in. Its index can change:
    // when the first of 1, 2, 3 is set to 2.5 it moves to index 1.
    insertSorted(point);
    if (graph != nullptr)
        graph->setCurvesModified();
    updateLimits();
    return true;
}

bool GraphCurve::removePoint(std::size_t index) {
    if (index >= points.size())
        return false;
    GraphPoint* point = points[index];
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    delete point;
    if (graph != nullptr)
        graph->setCurvesModified();
    updateEndXLimits();
    updatePositiveYLimits();
    return true;
}

void GraphCurve::clearPoints() {
    for (GraphPoint* point : points)
        delete point;
    points.clear();
}

void GraphCurve::sortPoints() { std::stable_sort(points.begin(), points.end(), xLess); }

void GraphCurve::updateLimits() {
    updateInsertXLimits();
    updateInsertYLimits();
    updateEndXLimits();
    updatePositiveYLimits();
}

void GraphCurve::updateInsertXLimits() {
    // An empty curve has no end points to read, so the earlier bounds stay in force.
    if (!autoLimits || points.empty())
        return;
    // Stored x values of 0, 2 and 5 give the bounds 0 and 5, both exclusive.
    openMinimum(insertXLimits, points.front()->getStoredX());
    openMaximum(insertXLimits, points.back()->getStoredX());
}

// From the last point's y up to the first point's: the y range of a
// falling curve such as a fan characteristic.
void GraphCurve::updateInsertYLimits() {
    if (!autoLimits || points.empty())
        return;
    // The points (0, 400), (3, 250) and (5, 0) give an exclusive range from 0 to 400.
    openMinimum(insertYLimits, points.back()->getStoredY());
    openMaximum(insertYLimits, points.front()->getStoredY());
}

void GraphCurve::updateEndXLimits() {
    if (!autoLimits || points.size() < 2)
        return;
    // Stored x values of 0, 2 and 5 give a minimum of 2, the next-to-last x; the maximum is not
    // touched. With fewer than two points the unsigned index would wrap round, hence the size test
    // above.
    openMinimum(endXLimits, points[points.size() - 2]->getStoredX());
}

void GraphCurve::updatePositiveYLimits() {
    if (!autoLimits)
        return;
    openMinimum(positiveYLimits, 0.0);
}

// A result of 0 from check means that the value is accepted.
bool GraphCurve::isValidInsertX(double x) const { return insertXLimits.check(x) == 0; }

bool GraphCurve::isValidInsertY(double y) const { return insertYLimits.check(y) == 0; }

} // namespace qardata
