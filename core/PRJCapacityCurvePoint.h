#ifndef QARCORE_CORE_PRJCAPACITYCURVEPOINT_H
#define QARCORE_CORE_PRJCAPACITYCURVEPOINT_H

#include "core/PRJCurvePoint.h"

// A point of a cooling unit's capacity curve: the sensible cooling capacity
// (y, a power) the unit delivers at a return-air temperature (x).
class PRJCapacityCurvePoint : public PRJCurvePoint {
public:
    using PRJCurvePoint::PRJCurvePoint;
};

#endif
