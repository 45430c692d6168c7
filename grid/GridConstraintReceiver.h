#ifndef QARCORE_GRID_GRIDCONSTRAINTRECEIVER_H
#define QARCORE_GRID_GRIDCONSTRAINTRECEIVER_H

#include "model/geometry/QARBox.h"

class PRJTransfObj;

// What the grid-constraint visit of an object reports to: the boxes whose
// faces the grid must honour, each with the object whose grid constraints
// apply to it, and single points the grid must pass through (the top of the
// components on a board, for example).
class GridConstraintReceiver {
public:
    virtual ~GridConstraintReceiver() = default;
    virtual void reportBox(const QARDoubleBox& box, PRJTransfObj* object) = 0;
    virtual void reportPoint(float x, float y, float z) = 0;
};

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
