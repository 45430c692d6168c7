#include "smartparts/GOFan.h"

#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJTransientP.h"

const RecordPartRow GOFan::row{typeCode, 340, 3, {212, 264, 324}, {2, 2, 7}, 0};

GOFan::GOFan(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJTransientP* transient,
             PRJMaterialP* housing, PRJMaterialP* hub)
    : GORecordPartOf(row, geometry, record, {housing, hub, transient}) {}

GOFan::GOFan(const GOFan& other) : GORecordPartOf(other) {
    if (other.fan_) fan_.reset(static_cast<PRJFanP*>(other.fan_->clone()));
}

GOFan::~GOFan() = default;

void GOFan::setFanAttribute(PRJFanP* attribute) { fan_.reset(attribute); }

bool GOFan::setFromRecord(const KindRecord& record, PRJTransientP* transient, PRJMaterialP* housing,
                          PRJMaterialP* hub) {
    return GORecordPart::setFromRecord(record, {housing, hub, transient});
}

bool GOFan::setFromRecord(const KindRecord& record, PRJMaterialP* housing, PRJMaterialP* hub) {
    return GORecordPart::setFromRecord(record, {housing, hub, nullptr});
}

PRJMaterialP* GOFan::getHousing() const { return static_cast<PRJMaterialP*>(getRecordAttribute(0)); }

PRJMaterialP* GOFan::getHub() const { return static_cast<PRJMaterialP*>(getRecordAttribute(1)); }

PRJTransientP* GOFan::getTransient() const { return static_cast<PRJTransientP*>(getRecordAttribute(2)); }
