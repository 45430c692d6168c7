#include "smartparts/GOFixedFlow.h"

#include "model/attributes/PRJAmbientP.h"

const RecordPartRow GOFixedFlow::row{typeCode, 800, 1, {136}, {9}, 0, grouplinks::aisles};

GOFixedFlow::GOFixedFlow(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJAmbientP* flowAmbient)
    : GORecordPartOf(row, geometry, record, {flowAmbient}) {}

bool GOFixedFlow::setFromRecord(const KindRecord& record, PRJAmbientP* flowAmbient) {
    return GORecordPart::setFromRecord(record, {flowAmbient});
}

PRJAmbientP* GOFixedFlow::getFlowAmbient() const { return static_cast<PRJAmbientP*>(getRecordAttribute(0)); }
