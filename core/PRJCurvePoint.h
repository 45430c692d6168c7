#ifndef QARCORE_CORE_PRJCURVEPOINT_H
#define QARCORE_CORE_PRJCURVEPOINT_H

#include <cmath>
#include <cstddef>
#include <ostream>
#include <vector>

#include "core/NumberText.h"

// A point of a curve kept by value in ascending x: an abscissa and its
// value, both in single precision and base units. Points compare by x alone:
// two points whose x differ by less than 1e-9 stand at the same place,
// whatever their y.
class PRJCurvePoint {
public:
    float x = 0.0f;
    float y = 0.0f;

    PRJCurvePoint() = default;
    PRJCurvePoint(float px, float py) : x(px), y(py) {}
    PRJCurvePoint(const PRJCurvePoint&) = default;
    PRJCurvePoint& operator=(const PRJCurvePoint&) = default;
    virtual ~PRJCurvePoint() = default;

    // Two points stand at the same place when their x differ by less than
    // 1e-9 (in single precision), whatever their y.
    virtual bool operator==(const PRJCurvePoint& other) const { return std::fabs(x - other.x) < 1.0e-9f; }
    virtual bool operator!=(const PRJCurvePoint& other) const { return !(*this == other); }
    // By x alone.
    virtual bool operator<(const PRJCurvePoint& other) const { return x < other.x; }
    // x, a blank and y in the stream's number format, in the classic
    // locale whatever the host chose; no line end.
    virtual std::ostream& print(std::ostream& out) const {
        writeNumber(out, x);
        out << ' ';
        writeNumber(out, y);
        return out;
    }
};

// A point of a surface-exchange profile: thermal resistance against speed.
class PRJHTCCurvePoint : public PRJCurvePoint {
public:
    using PRJCurvePoint::PRJCurvePoint;
};

// A point of a flow resistance's curve, which the perforated plate fills.
class PRJResCurvePoint : public PRJCurvePoint {
public:
    using PRJCurvePoint::PRJCurvePoint;
};

// The edits every curve of such points offers: insert at the lower bound of
// x (a point at an x already present goes before the points there), remove
// all points at an x, and reads that answer (0, 0) where nothing is found.
// An index past the points is no error: reads give (0, 0) and removals
// change nothing, since the host passes indices of rows it shows.
template <class Point>
class PRJCurvePointList {
public:
    std::size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    void clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }

    void insert(const Point& point) {
        auto at = points_.begin();
        while (at != points_.end() && *at < point) ++at;
        points_.insert(at, point);
    }
    void removeAll(float px) {
        const Point probe(px, 0.0f);
        for (auto at = points_.begin(); at != points_.end();) {
            if (*at == probe)
                at = points_.erase(at);
            else
                ++at;
        }
    }
    void removeAt(std::size_t index) {
        if (index < points_.size()) points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // (x, y) of the point at the index, (0, 0) past the points.
    void get(float& px, float& py, std::size_t index) const {
        px = py = 0.0f;
        if (index < points_.size()) {
            px = points_[index].x;
            py = points_[index].y;
        }
    }
    // (x, y) of the first point at the x, (0, 0) when none is.
    void find(float& px, float& py, float atX) const {
        const Point probe(atX, 0.0f);
        px = py = 0.0f;
        for (const Point& p : points_) {
            if (p == probe) {
                px = p.x;
                py = p.y;
                return;
            }
        }
    }

private:
    std::vector<Point> points_;
};

#endif
