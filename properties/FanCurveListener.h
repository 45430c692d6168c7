#ifndef QARCORE_PROPERTIES_FANCURVELISTENER_H
#define QARCORE_PROPERTIES_FANCURVELISTENER_H

#include <utility>
#include <vector>

struct ReferenceIdentity;

// The host's listener of a fan's curve. After an edited fan curve was
// applied to the fan attribute, the attribute hands the listener the
// identity of the owning fan and the curve as it now stands, as (flow,
// pressure) pairs in base units and in curve order. The host keeps the
// listener as the object of the fan's sheet; the library only calls it.
class FanCurveListener {
public:
    virtual ~FanCurveListener() = default;

    virtual void fanCurveChanged(const ReferenceIdentity* owner,
                                 const std::vector<std::pair<float, float>>& curve) = 0;
};

#endif
