#ifndef QARCORE_MODEL_ATTRIBUTES_PRJCURVEPOINT_H
#define QARCORE_MODEL_ATTRIBUTES_PRJCURVEPOINT_H

#include <cmath>
#include <ostream>

#include "model/geometry/NumberText.h"

// A point of an attribute's curve: an abscissa (a time or a temperature in
// base units) and the multiplier or value at it, both in single precision.
//
// Points compare by x alone: two points whose x differ by less than the
// float nearest to 1e-9 are the same point, whatever their y, so that a
// curve keyed by x never holds one abscissa twice. The points are small
// values held and copied freely; the virtual table lets the kinds of curve
// keep their own class identity.
class PRJCurvePoint {
public:
    float x = 0.0f;
    float y = 0.0f;

    PRJCurvePoint() = default;
    PRJCurvePoint(float px, float py) : x(px), y(py) {}

    virtual bool operator==(const PRJCurvePoint& other) const { return std::fabs(other.x - x) < 1e-9f; }
    virtual bool operator!=(const PRJCurvePoint& other) const { return !(*this == other); }
    virtual bool operator<(const PRJCurvePoint& other) const { return x < other.x; }
    // x, a blank and y in the stream's current number format (classic
    // locale whatever the host chose).
    virtual std::ostream& print(std::ostream& out) const {
        writeNumber(out, x);
        out << ' ';
        writeNumber(out, y);
        return out;
    }

protected:
    // The points are copied by value and never deleted through the base.
    ~PRJCurvePoint() = default;
    PRJCurvePoint(const PRJCurvePoint&) = default;
    PRJCurvePoint& operator=(const PRJCurvePoint&) = default;
};

// A point of a transient attribute's time profile: multiplier against time.
class PRJTransCurvePoint final : public PRJCurvePoint {
public:
    using PRJCurvePoint::PRJCurvePoint;
    PRJTransCurvePoint() = default;
    PRJTransCurvePoint(const PRJTransCurvePoint&) = default;
    PRJTransCurvePoint& operator=(const PRJTransCurvePoint&) = default;
    ~PRJTransCurvePoint() = default;
};

// A point of a transient attribute's temperature curves: multiplier against
// temperature.
class PRJTemperatureCurvePoint final : public PRJCurvePoint {
public:
    using PRJCurvePoint::PRJCurvePoint;
    PRJTemperatureCurvePoint() = default;
    PRJTemperatureCurvePoint(const PRJTemperatureCurvePoint&) = default;
    PRJTemperatureCurvePoint& operator=(const PRJTemperatureCurvePoint&) = default;
    ~PRJTemperatureCurvePoint() = default;
};

#endif
