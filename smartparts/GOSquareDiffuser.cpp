#include "smartparts/GOSquareDiffuser.h"

#include "model/attributes/PRJAmbientP.h"

const RecordPartRow GOSquareDiffuser::row{typeCode, 800, 1, {112}, {9}, 0};

GOSquareDiffuser::GOSquareDiffuser(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJAmbientP* supplyAmbient)
    : GORecordPartOf(row, geometry, record, {supplyAmbient}) {}

bool GOSquareDiffuser::setFromRecord(const KindRecord& record, PRJAmbientP* supplyAmbient) {
    return GORecordPart::setFromRecord(record, {supplyAmbient});
}

PRJAmbientP* GOSquareDiffuser::getSupplyAmbient() const { return static_cast<PRJAmbientP*>(getRecordAttribute(0)); }
