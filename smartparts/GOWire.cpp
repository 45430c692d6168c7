#include "smartparts/GOWire.h"

#include "model/attributes/PRJEMAttributes.h"

const RecordPartRow GOWire::row{typeCode, 800, 2, {76, 132}, {18, 18}, 18};

GOWire::GOWire(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJCircuitP* first, PRJCircuitP* second)
    : GORecordPartOf(row, geometry, record, {first, second}) {}

bool GOWire::setFromRecord(const KindRecord& record, PRJCircuitP* first, PRJCircuitP* second) {
    return GORecordPart::setFromRecord(record, {first, second});
}

PRJCircuitP* GOWire::getFirst() const { return static_cast<PRJCircuitP*>(getRecordAttribute(0)); }

PRJCircuitP* GOWire::getSecond() const { return static_cast<PRJCircuitP*>(getRecordAttribute(1)); }
