#ifndef QARCORE_MODEL_GEOMETRY_PERIODICCURVE_H
#define QARCORE_MODEL_GEOMETRY_PERIODICCURVE_H

#include <cstddef>
#include <list>
#include <utility>

// A reader of a curve of (time, value) points, in ascending time, that
// repeats for ever with the period last time - first time. It does not own
// the points.
class PeriodicCurve {
public:
    using Point = std::pair<double, double>; // time, value
    using PointList = std::list<Point>;

    // Above this many points a window is not expanded: the result would
    // exhaust memory long before anyone could use it.
    static constexpr std::size_t kMaxWindowPoints = std::size_t(1) << 22;

    explicit PeriodicCurve(const PointList* points) : m_points(points) {}

    // The first and last point; (0, 0) for a missing or empty list.
    Point front() const;
    Point back() const;
    double period() const;
    // t folded into [front time, back time); 0 when the period is not
    // positive.
    double wrap(double t) const;
    // The linearly interpolated value of the repeated curve at t.
    double valueAt(double t) const;
    // The points around t, without folding: true when a point after t
    // exists (hi), false when t lies at or past the last point (lo is then
    // the last point).
    bool bracket(double t, Point& lo, Point& hi) const;
    // Appends every point shifted by offset whose time lies in [t0, t1],
    // the ends compared tolerantly.
    void appendShifted(double offset, double t0, double t1, PointList& out) const;
    // Clears out and fills it with the value at t0, every point of the
    // repeated curve inside [t0, t1] and the value at t1. Returns false
    // when the window could not be expanded: a curve without a positive
    // finite period (out then holds only the two end values), non-finite
    // window ends (out stays empty), or a window that would need more than
    // kMaxWindowPoints points or copies too many to count exactly (out
    // holds only the two end values).
    bool sampleWindow(double t0, double t1, PointList& out) const;

private:
    // The walk shared by valueAt and bracket.
    bool walk(double u, Point& lo, Point& hi) const;
    bool empty() const { return m_points == nullptr || m_points->empty(); }

    const PointList* m_points;
};

#endif
