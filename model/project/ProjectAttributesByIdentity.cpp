// Attaching and detaching attributes when the host names the object and the
// attribute by their identities, and the searches that go with it: an
// attribute held by a smart assembly above the object, and the objects that
// use a grid constraint.
#include <cstring>
#include <string>
#include <vector>

#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJTransfObj.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "model/project/Project.h"
#include "model/project/FaceSpread.h"
#include "model/project/ProjectAttributeKinds.h"
#include "model/project/PropertyHandler.h"
#include "model/assemblies/PRJAssembly.h"
#include "smartparts/SmartAssembly.h"

namespace {

constexpr std::int32_t objectOrAttributeMissing = 2;
constexpr std::int32_t attributeNotBySerial = 19;
constexpr std::int32_t detachmentRefused = 31;

constexpr int assemblyType = 5;
constexpr int domainType = 10;
constexpr int holeType = 50;

// Both ranges include their ends, so 49 is a smart part and 50, the hole type, is not.
// collectUsers descends only into these types and into assemblies.
bool isSmartPartType(int type) { return (type >= 20 && type <= 49) || (type >= 75 && type <= 78); }

// The identity's name as a terminated text: the field need not end in a NUL.
std::string nameOf(const ReferenceIdentity& identity) {
    // The length is limited to the size of the field, so a name that fills it completely is not
    // read past its end.
    return std::string(identity.name, strnlen(identity.name, ReferenceIdentity::nameSize));
}

std::int32_t analysisLevel() { return static_cast<std::int32_t>(getProductFeatureMasks().analysis); }

void tellAttributesChanged(ProjectObserver* observer, PRJTransfObj* object, std::int32_t code, bool gridFlag) {
    if (!observer) return;
    qardata::DataChangeRecord change;
    change.addChangedAttributeType(code);
    if (gridFlag) change.setGridChanged();
    observer->objectAttributesChanged(object, change);
}

// The containers whose lists the grid-constraint search walks: an
// assembly's children, a smart part's members (a smart assembly keeps its
// members as its children).
void childrenOf(const PRJTransfObj* object, std::vector<PRJTransfObj*>& out) {
    // An object that matches none of the three casts, a null one included, adds nothing, so the
    // walk simply ends there. The smart assembly is tested first so that its children are used
    // whatever else it can be cast to.
    if (dynamic_cast<const SmartAssembly*>(object))
        static_cast<const PRJComposite*>(object)->getChildren(out);
    else if (const auto* part = dynamic_cast<const GOGenericObject*>(object))
        part->getMembers(out);
    else if (const auto* composite = dynamic_cast<const PRJComposite*>(object))
        composite->getChildren(out);
}

// Walks the tree depth first and lists an object before its descendants. The container itself is
// not examined, only what lies below it.
void collectUsers(const PRJTransfObj* container, const qarserial& serial, std::vector<qarserial>& out) {
    std::vector<PRJTransfObj*> children;
    childrenOf(container, children);
    const std::int32_t level = analysisLevel();
    for (PRJTransfObj* child : children) {
        if (!child) continue;
        for (int axis = 1; axis <= 3; ++axis) {
            PRJGridConstraintP* constraint = child->getGridConstraint(axis, level);
            if (constraint && constraint->hasSerial(serial)) {
                qarserial found;
                out.push_back(child->getSerial(found));
                // One matching axis is enough: an object with the constraint on axes 1 and 3 is
                // entered once, at axis 1.
                break;
            }
        }
        const int type = child->getObjectType();
        if (type == assemblyType || isSmartPartType(type)) collectUsers(child, serial, out);
    }
}

} // namespace

// The climb starts at the object itself and goes up through its parents. Each smart assembly is
// searched by serial and then by name before the next one is tried, so a match by name in a nearer
// assembly wins over a match by serial further up.
PRJProperty* Project::findAttributeInAssemblies(const ReferenceIdentity& identity, PRJTransfObj* object,
                                                std::int32_t code) {
    const std::string name = nameOf(identity);
    for (PRJTransfObj* at = object; at; at = at->getParent()) {
        const auto* assembly = dynamic_cast<const SmartAssembly*>(at);
        if (!assembly) continue;
        // The assembly's members that are attributes live in its attribute
        // set, so the serial is looked for there.
        for (PRJProperty* attribute : assembly->getAttributes())
            if (attribute && attribute->hasSerial(identity.serial) &&
                static_cast<std::int32_t>(attribute->getType()) == code)
                return attribute;
        if (PRJProperty* named = assembly->findAttributeByName(name.c_str(), code)) return named;
    }
    return nullptr;
}

// The attribute is sought in three places in turn: by serial in the project's list, by name in the
// list of the handler for its kind, and last in the smart assemblies above the object.
std::int32_t Project::attachAttributeByIdentity(const ReferenceIdentity& objectIdentity,
                                                const ReferenceIdentity& attributeIdentity, std::int32_t code,
                                                std::int32_t face, std::int32_t axis) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(objectIdentity.serial));
    PRJProperty* attribute = attributeLists_->findBySerial(code, attributeIdentity.serial);
    if (!attribute) {
        // Recorded as soon as the serial fails. It stays in place when the name then finds the
        // attribute, unless a later step writes another status.
        statusCode_ = attributeNotBySerial;
        const std::string name = nameOf(attributeIdentity);
        for (const auto& handler : handlers_) {
            if (!handler || handler->getKind() != code || !handler->getList() || handler->getList()->empty())
                continue;
            // The loop runs to the end of the list, so among several attributes of the same name
            // the one added last is taken.
            for (const auto& candidate : *handler->getList())
                if (candidate && name == candidate->getName()) attribute = candidate.get();
            break;
        }
        if (!attribute && object) attribute = findAttributeInAssemblies(attributeIdentity, object, code);
    }
    if (!object || !attribute) {
        statusCode_ = objectOrAttributeMissing;
        return 0;
    }
    // A fluid on a domain concerns the domain as a whole, so face and axis are not passed on and
    // the result is that of setDomainFluid.
    if (code == projectattributes::fluidKind && object->getObjectType() == domainType) return setDomainFluid(attributeIdentity.serial);

    const bool materialOnHole = code == projectattributes::materialKind && object->getObjectType() == holeType;
    // The observer has to hear of a hole before its material changes, while the object is still in
    // its old state.
    if (changeObserver_ && materialOnHole) changeObserver_->objectChanging(object);
    if (attachAttribute(object, attribute, code, face, axis) != 1) return 0;
    tellAttributesChanged(changeObserver_, object, code, code == projectattributes::gridConstraintKind);
    if (changeObserver_ && materialOnHole) changeObserver_->objectChanged(object);
    return 1;
}

// An unknown object answers 0 and leaves the edit flag and the status as they were.
std::int32_t Project::detachAttribute(const ReferenceIdentity& identity, std::int32_t code, std::int32_t face,
                                      std::int32_t axis) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) return 0;
    editFlag_ = 1;
    if (code == projectattributes::gridConstraintKind) {
        setChangeFlagA(1);
        const std::int32_t level = analysisLevel();
        // Axis 0 stands for all three axes. The results of the single detachments are not looked
        // at, so this branch answers 1 even if the object had no constraint.
        if (axis != 0)
            object->detachGridConstraint(axis, level);
        else
            for (int a = 1; a <= 3; ++a) object->detachGridConstraint(a, level);
        tellAttributesChanged(changeObserver_, object, code, true);
        return 1;
    }
    // For a deactivated object the result levels and change flag B are left alone; change flag A
    // is set regardless.
    const bool active = object->isDeactivated() != 1;
    if (code == projectattributes::materialKind && active) setChangeFlagB(1);

    bool detached = false;
    const int type = object->getObjectType();
    // A given face is detached alone. With face 0 the object decides: one that does not attach per
    // face gives up the attribute as a whole, and otherwise the detachment is repeated over the
    // faces of its type.
    if (face != 0) {
        detached = object->detachAttribute(code, face);
    } else if (attachesPerFace(object) == 0) {
        detached = object->detachAttribute(code, 0);
    } else {
        detached = projectfaces::spreadOverFaces(type, [&](int f) { return object->detachAttribute(code, f); });
    }
    if (!detached) {
        statusCode_ = detachmentRefused;
        return 0;
    }
    // Reached only after a successful detachment. An active object that loses its surface lowers
    // the level word with 1, while one that loses its thermal lowers it with 0 and also sets
    // change flag A.
    switch (code) {
        case projectattributes::materialKind:
        case projectattributes::surfaceKind:
            if (active) lowerLevelWord(1);
            break;
        case projectattributes::thermalKind:
            if (active) lowerLevelWord(0);
            setChangeFlagA(1);
            break;
        case projectattributes::sourceKind: setChangeFlagA(1); break;
        case projectattributes::radiationKind:
        case projectattributes::ambientKind:
            if (active) lowerLevelWord(0);
            break;
        default: break;
    }
    tellAttributesChanged(changeObserver_, object, code, false);
    return 1;
}

// Serials are appended to out, which is not cleared first. The root assembly is only the starting
// point and is not reported itself.
void Project::collectObjectsUsingGridConstraint(const qarserial& serial, std::vector<qarserial>& out) const {
    if (!geometricModel_) return;
    collectUsers(geometricModel_->getRootAssembly(), serial, out);
}
