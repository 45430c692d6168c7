// The wire points' own records, by identity.
#include "model/objects/IdentityBytes.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/PRJWirePoint.h"

namespace {
constexpr std::int32_t transientKind = 7;
} // namespace

// Returns 0 and leaves out untouched when the serial finds no object or one that is not a wire
// point.
std::int32_t Project::getWirePointRecord(const qarserial& serial, RecordBuffer<160>& out) const {
    const auto* point = dynamic_cast<const PRJWirePoint*>(findBySerial(serial));
    if (!point) return 0;
    point->getRecord(out);
    return 1;
}

std::int32_t Project::setWirePointRecord(const qarserial& serial, const RecordBuffer<160>& record) {
    auto* point = dynamic_cast<PRJWirePoint*>(findBySerial(serial));
    if (!point) return 0;
    // The record names its transient by serial only, so the serial is resolved against this
    // project's lists before the point takes both.
    const qarserial named = identitybytes::read(record.data() + wirepointrecord::TransientSerial).serial;
    PRJProperty* transient = getAttributeLists()->findBySerial(transientKind, named);
    point->setFromRecord(record, transient);
    // Reached only once the point has taken the record; a failed lookup returns earlier and leaves
    // the flag as it was.
    changeFlagA_ = 1;
    return 1;
}
