#ifndef QARCORE_MODEL_ATTRIBUTES_PRJCURVEPOINT_H
#define QARCORE_MODEL_ATTRIBUTES_PRJCURVEPOINT_H

#include "core/PRJCurvePoint.h"

// The points of a transient attribute's curves, of the one curve-point
// family.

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
