#include "smartparts/GOPCB.h"

#include "model/attributes/PRJMaterialP.h"

const RecordPartRow GOPCB::row{typeCode, 800, 3, {112, 164, 216}, {2, 2, 2}, 40};

GOPCB::GOPCB(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* conductor, PRJMaterialP* dielectric, PRJMaterialP* board)
    : GORecordPartOf(row, geometry, record, {conductor, dielectric, board}) {}

bool GOPCB::setFromRecord(const KindRecord& record, PRJMaterialP* conductor, PRJMaterialP* dielectric, PRJMaterialP* board) {
    return GORecordPart::setFromRecord(record, {conductor, dielectric, board});
}

PRJMaterialP* GOPCB::getConductor() const { return static_cast<PRJMaterialP*>(getRecordAttribute(0)); }

PRJMaterialP* GOPCB::getDielectric() const { return static_cast<PRJMaterialP*>(getRecordAttribute(1)); }

PRJMaterialP* GOPCB::getBoard() const { return static_cast<PRJMaterialP*>(getRecordAttribute(2)); }
