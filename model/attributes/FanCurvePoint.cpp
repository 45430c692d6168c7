/*
 * Holds a fan's points in one vector and edits them singly, from two end values, or whole from an
 * edited sheet. The front point supplies the stall pressure and the back point the open flow, so
 * the end methods go by position and do not search for a zero. insert keeps points of equal flow,
 * so a caller that wants one point per flow calls removeSameFlow first.
 */
#include "model/attributes/FanCurvePoint.h"

#include <algorithm>
#include <cmath>

#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/curves/GraphCurve.h"
#include "model/attributes/AttributeFields.h"
#include "properties/GraphPoint.h"

// A NaN on either side makes the comparison false, so a NaN flow matches no point and removes
// none.
bool FanCurve::isSameFlow(float a, float b) { return std::fabs(a - b) < 1.0e-9f; }

bool FanCurve::isUsable(float flow, float pressure) { return std::isfinite(flow) && std::isfinite(pressure); }

bool FanCurve::insert(float flow, float pressure) {
    if (!isUsable(flow, pressure)) return false;
    // The scan stops at the first equal flow, so a new point goes before older ones: adding flow 1
    // to 0, 1, 2 gives 0, new 1, old 1, 2, and find then returns the new one.
    auto at = points_.begin();
    while (at != points_.end() && at->flow < flow) ++at;
    FanCurvePoint point;
    point.flow = flow;
    point.pressure = pressure;
    points_.insert(at, point);
    return true;
}

void FanCurve::removeSameFlow(float flow) {
    // Kept points move forward in place and in order, and the tail is cut once. Removing 1 from 0,
    // 1, 1, 2 moves 2 to index 1 and erases from index 2.
    auto kept = points_.begin();
    for (auto at = points_.begin(); at != points_.end(); ++at)
        if (!isSameFlow(at->flow, flow)) *kept++ = *at;
    points_.erase(kept, points_.end());
}

bool FanCurve::removeAt(std::size_t index) {
    if (index >= points_.size()) return false;
    points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void FanCurve::get(float& flow, float& pressure, std::size_t index) const {
    flow = pressure = 0.0f;
    if (index >= points_.size()) return;
    flow = points_[index].flow;
    pressure = points_[index].pressure;
}

// A stored point can itself be (0, 0), so that result does not prove that the flow is missing.
void FanCurve::find(float& flow, float& pressure, float atFlow) const {
    flow = pressure = 0.0f;
    for (const FanCurvePoint& p : points_) {
        if (isSameFlow(p.flow, atFlow)) {
            flow = p.flow;
            pressure = p.pressure;
            return;
        }
    }
}

void FanCurve::getPairs(std::vector<Pair>& out) const {
    out.clear();
    out.reserve(points_.size());
    for (const FanCurvePoint& p : points_) out.emplace_back(p.flow, p.pressure);
}

// insert refuses a value that is not finite, so the curve may end up with one point or none.
void FanCurve::buildFromEnds(float openFlow, float stallPressure) {
    points_.clear();
    insert(0.0f, stallPressure);
    insert(openFlow, 0.0f);
}

void FanCurve::reshapeEnds(float openFlow, float stallPressure) {
    if (points_.empty()) {
        buildFromEnds(openFlow, stallPressure);
        return;
    }
    // An end value that is no finite number leaves its point as it was.
    if (isUsable(0.0f, stallPressure)) points_.front() = FanCurvePoint{0.0f, stallPressure, 0, 0};
    // In a curve of one point, front and back are the same, so this write replaces the one above
    // and leaves (openFlow, 0).
    if (isUsable(openFlow, 0.0f)) points_.back() = FanCurvePoint{openFlow, 0.0f, 0, 0};
}

bool FanCurve::getEnds(float& openFlow, float& stallPressure) const {
    if (points_.empty()) return false;
    openFlow = points_.back().flow;
    stallPressure = points_.front().pressure;
    return true;
}

void FanCurve::adjustToFlowRate(float openFlow) {
    if (points_.empty()) return;
    // Read before the last point is moved, since the loop below compares with the old open flow.
    const float lastFlow = points_.back().flow;
    // Flows are collected, not positions, because each erase shifts the points behind it. Moving
    // 0, 1, 2, 3 to 1.5 collects 2 and leaves 0, 1, 1.5.
    std::vector<float> passed;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const float f = points_[i].flow;
        if (!isSameFlow(f, lastFlow) && !(f < openFlow)) passed.push_back(f);
    }
    points_.back().flow = openFlow;
    for (float f : passed) {
        for (auto at = points_.begin(); at != points_.end(); ++at) {
            if (isSameFlow(at->flow, f)) {
                points_.erase(at);
                // The erase invalidates the iterator, so the search must stop here. Points of
                // equal flow each have their own entry in passed and go one by one.
                break;
            }
        }
    }
}

void FanCurve::setFirstPressure(float stallPressure) {
    if (!points_.empty()) points_.front().pressure = stallPressure;
}

bool FanCurve::applyEdited(qardata::FanCurveDataSet& edited, qardata::FanCurveDataSet& previous, float& openFlow,
                           float& stallPressure) {
    qardata::GraphCurve* curve = nullptr;
    if (!edited.getModifiedCurve(curve) || !curve) return false;
    std::vector<Pair> taken;
    taken.reserve(curve->getNumberOfPoints());
    for (const qardata::GraphPoint* p : curve->getPoints()) {
        if (!p) continue;
        const float flow = attributefields::narrow(p->getStoredX());
        const float pressure = attributefields::narrow(p->getStoredY());
        // Tested after narrowing, in the form the curve stores.
        if (isUsable(flow, pressure)) taken.emplace_back(flow, pressure);
    }
    if (taken.empty()) return false;
    // Must come before points_ is cleared, or the old sheet would lose the curve to go back to.
    previous.setModifiedCurvePoints(points_);
    // Both ends follow the sheet's order, so they are read before the reversal: (2, 5), (0, 9)
    // gives stall pressure 5 and open flow 0.
    stallPressure = taken.front().second;
    openFlow = taken.back().first;
    // Inserting each point at the lower bound of an empty curve puts a later
    // point before earlier ones of the same flow: a stable sort of the
    // reversed points gives the same curve without a scan per point.
    std::reverse(taken.begin(), taken.end());
    // Stability matters: (1, 5), (1, 7) reversed is (1, 7), (1, 5) and has to stay so, which
    // std::sort does not guarantee.
    std::stable_sort(taken.begin(), taken.end(), [](const Pair& a, const Pair& b) { return a.first < b.first; });
    points_.clear();
    points_.reserve(taken.size());
    for (const Pair& p : taken) points_.push_back(FanCurvePoint{p.first, p.second, 0, 0});
    return true;
}
