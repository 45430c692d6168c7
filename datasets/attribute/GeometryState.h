#ifndef QARCORE_DATASETS_ATTRIBUTE_GEOMETRYSTATE_H
#define QARCORE_DATASETS_ATTRIBUTE_GEOMETRYSTATE_H

#include "core/PRJTransfObjRecord.h"

class PRJTransfObj;

// A snapshot of an object's placement and shape as its geometry record, so
// that a property sheet can carry it from the object to the host and back.
// The snapshot never carries the object's serial. The sheets hold it by
// value; the snapshot of an object is taken where the objects live
// (model/objects/GeometryState.cpp), so this value knows the object by name
// only.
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
