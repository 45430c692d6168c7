#include "smartparts/GOHeatSink.h"

#include "model/attributes/PRJMaterialP.h"

const RecordPartRow GOHeatSink::row{typeCode, 584, 2, {52, 104}, {2, 2}, 0};

GOHeatSink::GOHeatSink(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* base, PRJMaterialP* fins)
    : GORecordPartOf(row, geometry, record, {base, fins}) {}

bool GOHeatSink::setFromRecord(const KindRecord& record, PRJMaterialP* base, PRJMaterialP* fins) {
    return GORecordPart::setFromRecord(record, {base, fins});
}

PRJMaterialP* GOHeatSink::getBase() const { return static_cast<PRJMaterialP*>(getRecordAttribute(0)); }

PRJMaterialP* GOHeatSink::getFins() const { return static_cast<PRJMaterialP*>(getRecordAttribute(1)); }
