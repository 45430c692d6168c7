#include "datasets/attribute/GeometryState.h"

#include "model/objects/PRJTransfObj.h"

// The sheets' snapshot of an object, taken here where the object's class is
// known.

GeometryState::GeometryState(const PRJTransfObj& object, bool global) : inGlobal(global)
{
    record.clear();
    object.getGeometryRecord(record, global);
    record.clearSerial();
}
