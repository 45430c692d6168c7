#include "smartparts/GOComponent.h"

#include "model/attributes/PRJMaterialP.h"

const RecordPartRow GOComponent::row{typeCode, 192, 1, {132}, {2}, 0};

GOComponent::GOComponent(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* package)
    : GORecordPartOf(row, geometry, record, {package}) {}

bool GOComponent::setFromRecord(const KindRecord& record, PRJMaterialP* package) {
    return GORecordPart::setFromRecord(record, {package});
}

PRJMaterialP* GOComponent::getPackage() const { return static_cast<PRJMaterialP*>(getRecordAttribute(0)); }
