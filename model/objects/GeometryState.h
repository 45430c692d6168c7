#ifndef QARCORE_MODEL_OBJECTS_GEOMETRYSTATE_H
#define QARCORE_MODEL_OBJECTS_GEOMETRYSTATE_H

#include "model/objects/PRJTransfObjRecord.h"

class PRJTransfObj;

// A snapshot of an object's placement and shape as its geometry record, so
// that a property sheet can carry it from the object to the host and back.
// The snapshot never carries the object's serial.
class GeometryState {
public:
    GeometryState() = default;
    GeometryState(const PRJTransfObj& object, bool inGlobal);

    const PRJTransfObjRecord& getRecord() const { return record; }
    bool isInGlobal() const { return inGlobal; }

private:
    PRJTransfObjRecord record;
    bool inGlobal = false;
};

#endif
