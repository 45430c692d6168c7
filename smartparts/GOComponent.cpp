#include "smartparts/GOComponent.h"

#include "model/attributes/PRJMaterialP.h"
#include "model/geometry/NearlyEqual.h"

const RecordPartRow GOComponent::row{typeCode, 192, 1, {132}, {2}, 0};

GOComponent::GOComponent(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* package)
    : GORecordPartOf(row, geometry, record, {package}) {}

bool GOComponent::setFromRecord(const KindRecord& record, PRJMaterialP* package) {
    return GORecordPart::setFromRecord(record, {package});
}

PRJMaterialP* GOComponent::getPackage() const { return static_cast<PRJMaterialP*>(getRecordAttribute(0)); }

void GOComponent::addRotationAngle(double degrees) {
    double angle = rotationAngle_ + degrees;
    while (angle >= 360.0) angle -= 360.0;
    while (nearlyEqual(angle, 360.0)) angle -= 360.0;
    rotationAngle_ = angle;
}
