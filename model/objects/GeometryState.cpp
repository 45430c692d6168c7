#include "model/objects/GeometryState.h"

#include "model/objects/PRJTransfObj.h"

GeometryState::GeometryState(const PRJTransfObj& object, bool global) : inGlobal(global)
{
    record.clear();
    object.getGeometryRecord(record, global);
    record.clearSerial();
}
