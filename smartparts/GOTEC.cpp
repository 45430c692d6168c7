#include "smartparts/GOTEC.h"

#include "model/attributes/PRJMaterialP.h"

const RecordPartRow GOTEC::row{typeCode, 256, 1, {168}, {2}, 0};

GOTEC::GOTEC(const PRJTransfObjRecord& geometry) : GORecordPartOf(row, geometry) {}

bool GOTEC::setFromRecord(const KindRecord& record, PRJMaterialP* plates) {
    return GORecordPart::setFromRecord(record, {plates});
}

PRJMaterialP* GOTEC::getPlates() const { return static_cast<PRJMaterialP*>(getRecordAttribute(0)); }
