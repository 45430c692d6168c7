// Hanging attributes on model objects, with the project's change
// bookkeeping by attribute type.
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJProperty.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/project/Project.h"
#include "model/project/FaceSpread.h"
#include "model/project/ProjectAttributeKinds.h"
#include "smartparts/GONetwork.h"

namespace {

constexpr std::int32_t refusedAttachment = 15;


constexpr int pcbNetType = 70;

bool takesAsAWhole(int type) { return type == 22 || type == 23 || type == 24 || type == 26 || type == 27; }

} // namespace

std::int32_t Project::attachesPerFace(const PRJTransfObj* object) const {
    return object && takesAsAWhole(object->getObjectType()) ? 0 : 1;
}

void Project::attachGridConstraint(PRJTransfObj* object, PRJGridConstraintP* constraint, std::int32_t axis) {
    // An axis outside 1 to 3 has no level of its own: the object would hold
    // the constraint where no gridder reads it, and the counted reference
    // would keep it in use.
    if (!object || !constraint || axis < 1 || axis > 3) return;
    const std::int32_t level = constraint->getStatus();
    if (object->getGridConstraint(axis, level)) object->detachGridConstraint(axis, level);
    object->attachGridConstraint(constraint, axis);
}

std::int32_t Project::attachAttribute(PRJTransfObj* object, PRJProperty* attribute, std::int32_t type,
                                      std::int32_t face, std::int32_t axis) {
    editFlag_ = 1;
    if (!object || !attribute) {
        statusCode_ = refusedAttachment;
        return 0;
    }
    if (type == projectattributes::gridConstraintKind) {
        setChangeFlagA(1);
        auto* constraint = dynamic_cast<PRJGridConstraintP*>(attribute);
        if (axis != 0)
            attachGridConstraint(object, constraint, axis);
        else
            for (std::int32_t a = 1; a <= 3; ++a) attachGridConstraint(object, constraint, a);
        return 1;
    }
    if (type == projectattributes::materialKind)
        if (auto* network = dynamic_cast<GONetwork*>(object)) {
            // The network keeps the material as the fill of its own record,
            // not as an attachment: the call reports no attachment made
            // (status 15, result 0, no bookkeeping by attribute type, no
            // observer told), though the network now carries the material.
            KindRecord record;
            network->getRecord(record);
            network->setFromRecord(record, dynamic_cast<PRJMaterialP*>(attribute));
            statusCode_ = refusedAttachment;
            return 0;
        }

    bool attached = false;
    const int objectType = object->getObjectType();
    if (face != 0) {
        if (object->getAttribute(type, face)) object->detachAttribute(type, face);
        attached = object->attachAttribute(attribute, face);
    } else if (takesAsAWhole(objectType) || (type == projectattributes::surfaceKind && objectType == pcbNetType)) {
        attached = object->attachAttribute(attribute, 0);
    } else {
        attached = projectfaces::spreadOverFaces(objectType,
                                                 [&](int f) { return object->attachAttribute(attribute, f); });
    }
    if (!attached) {
        statusCode_ = refusedAttachment;
        return 0;
    }
    const bool active = object->isDeactivated() != 1;
    switch (type) {
        case projectattributes::materialKind:
            if (active) {
                lowerLevelWord(1);
                setChangeFlagB(1);
            }
            break;
        case projectattributes::surfaceKind:
            if (active) lowerLevelWord(1);
            break;
        case projectattributes::thermalKind:
            if (active) lowerLevelWord(0);
            setChangeFlagA(1);
            break;
        case projectattributes::sourceKind:
            setChangeFlagA(1);
            if (object->getCollapsedTo() != 0 && (face == 1 || face == 2))
                if (auto* cuboid = dynamic_cast<PRJSourceCuboid*>(object)) cuboid->setSide(face == 1 ? 1 : 0);
            break;
        case projectattributes::radiationKind:
        case projectattributes::ambientKind:
            if (active) lowerLevelWord(0);
            break;
        default: break;
    }
    return 1;
}
