#ifndef QARCORE_MODEL_OBJECTS_TRANSIENTTIMECOLLECTOR_H
#define QARCORE_MODEL_OBJECTS_TRANSIENTTIMECOLLECTOR_H

class PRJTransfObj;

// Collects the times at which something in the model switches (the start
// and end of a time function), so that the transient time grid can step on
// them. The time is handed by address as the single-precision value it is
// stored as.
class TransientTimeCollector {
public:
    virtual ~TransientTimeCollector() = default;
    virtual void reportTimePoint(PRJTransfObj* object, const float* time) = 0;
};

#endif
