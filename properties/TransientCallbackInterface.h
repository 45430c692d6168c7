#ifndef QARCORE_PROPERTIES_TRANSIENTCALLBACKINTERFACE_H
#define QARCORE_PROPERTIES_TRANSIENTCALLBACKINTERFACE_H

class PRJTransientP;

// The host object behind a transient attribute's sheet: the attribute
// tells it when it rebuilds the curves that the sheet shows (the time
// profile and the temperature curves), before and after, so that the host
// can hold and redraw its charts. The host derives from it, so the order of
// the operations is part of the interface.
class TransientCallbackInterface {
public:
    virtual ~TransientCallbackInterface() = default;
    virtual void timeProfileRebuilt(PRJTransientP* attribute) = 0;
    virtual void timeProfileRebuilding(PRJTransientP* attribute) = 0;
    virtual void temperatureCurvesRebuilt(PRJTransientP* attribute) = 0;
    virtual void temperatureCurvesRebuilding(PRJTransientP* attribute) = 0;
};

#endif
