#ifndef QARCORE_MODEL_ATTRIBUTES_FANCURVEPOINT_H
#define QARCORE_MODEL_ATTRIBUTES_FANCURVEPOINT_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace qardata {
class FanCurveDataSet;
}

// One point of a fan characteristic: a volume flow rate and the pressure the
// fan delivers at it, in base units. The two further words are carried for
// the exchange layout and always 0 here.
struct FanCurvePoint {
    float flow = 0.0f;
    float pressure = 0.0f;
    std::uint32_t thirdWord = 0;
    std::uint32_t fourthWord = 0;
};

// The fan curve of a fan or of a recirculating device, in ascending flow.
//
// A point goes before the first point whose flow is not less than its own
// (the lower bound), or at the end; the scan runs from the front, so a curve
// that a record left out of order still takes points deterministically. Two
// flows are the same flow when their single-precision difference is below
// 1e-9: below a flow of about 0.0156 that joins neighbouring floats, above
// it only equal floats are the same flow.
//
// A point whose flow or pressure is no finite number has no place in an
// ordered curve (every comparison with NaN is false), so the curve never
// takes one: the edits that would add it report false and change nothing.
class FanCurve {
public:
    using Pair = std::pair<float, float>;

    static bool isSameFlow(float a, float b);
    static bool isUsable(float flow, float pressure);

    std::size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    void clear() { points_.clear(); }
    const std::vector<FanCurvePoint>& points() const { return points_; }

    // Lower-bound insertion without removing points of the same flow; false
    // for a point that is not finite.
    bool insert(float flow, float pressure);
    // Removes every point of the same flow as the given one.
    void removeSameFlow(float flow);
    // Removes the point at the index; false (nothing changed) past the end.
    bool removeAt(std::size_t index);
    // (flow, pressure) at the index; (0, 0) past the end.
    void get(float& flow, float& pressure, std::size_t index) const;
    // (flow, pressure) of the first point of the same flow; (0, 0) if none.
    void find(float& flow, float& pressure, float atFlow) const;
    // Every point as (flow, pressure), in curve order.
    void getPairs(std::vector<Pair>& out) const;

    // The curve a record describes by its two end values: (0, stall
    // pressure) and then (open flow, 0), both by the lower-bound rule and
    // without the same-flow removal. A zero open flow therefore gives
    // [(0, 0), (0, stall pressure)].
    void buildFromEnds(float openFlow, float stallPressure);
    // Overwrites the first point with (0, stall pressure) and then the last
    // with (open flow, 0), leaving the points between; an empty curve is
    // built from the ends instead.
    void reshapeEnds(float openFlow, float stallPressure);
    // The flow of the last point and the pressure of the first; false and
    // nothing written when the curve is empty.
    bool getEnds(float& openFlow, float& stallPressure) const;

    // The pressure of the first point, when there is one.
    void setFirstPressure(float stallPressure);

    // Applies the curve edited in a curve sheet: its finite points are
    // taken in the sheet's order, the old sheet first receives this curve,
    // the end values become the pressure of the first point taken and the
    // flow of the last (before any ordering), and the points replace this
    // curve by the lower-bound rule without the same-flow removal. False,
    // with nothing changed, when the sheet holds no edit or no finite point.
    bool applyEdited(qardata::FanCurveDataSet& edited, qardata::FanCurveDataSet& previous, float& openFlow,
                     float& stallPressure);

    // Moves the last point to a new open flow and drops the points that the
    // move passes: every point after the first, not at the last point's
    // flow, whose flow is not below the new one. The first point stays.
    void adjustToFlowRate(float openFlow);

private:
    std::vector<FanCurvePoint> points_;
};

#endif
