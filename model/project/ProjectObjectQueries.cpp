// Small reads and edits of one object that the host names by serial, and
// where an attached attribute or a group stands in the project's lists.
#include <cstring>
#include <memory>

#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRegionCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/objects/PRJTransfObj.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/Project.h"
#include "smartparts/GOGenericObject.h"

namespace {

constexpr int sourceCuboidType = 4;
constexpr int monitorPointType = 13;
constexpr int regionRectangleType = 16;
constexpr int regionType = 17;
constexpr int holeType = 50;
// This is an attribute type, not an object type like the codes above; the two sets of numbers
// overlap and must not be mixed.
constexpr std::int32_t gridConstraintType = 11;

// These are the same two inclusive ranges that decide in ProjectObjectPlacement.cpp whether a part
// can be ungrouped, so a change belongs in both places.
bool isSmartPartType(int type) { return (type >= 20 && type <= 49) || (type >= 75 && type <= 78); }

// The kinds attached face by face, whose partial attachment may count.
bool isPerFaceType(std::int32_t type) { return type == 3 || type == 8 || type == 9 || type == 10; }

// The attribute-type codes whose lists the index queries read.
bool hasIndexedList(std::int32_t type) {
    // Codes in the gaps, such as 7, 12 or 20, make indexOfAttribute answer noIndex before it asks
    // for a list.
    switch (type) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10: case 11:
        case 15: case 16: case 17: case 18: case 21:
            return true;
        default:
            return false;
    }
}

using GroupQuery = bool (PRJTransfObj::*)() const;
using GroupAccessor = PRJEntity* (PRJTransfObj::*)() const;

// The position of the object's group of one kind in the project's list of
// that kind.
template <class List>
std::uint32_t positionOfGroup(const PRJEntity* found, GroupQuery takes, GroupAccessor groupOf, const List& list) {
    // A null entity casts to null, so a serial that found nothing ends here with noIndex. The
    // object's takes query is asked first, and groupOf is called only if it says yes.
    auto* object = dynamic_cast<const PRJTransfObj*>(found);
    if (!object || !(object->*takes)()) return Project::noIndex;
    const PRJEntity* group = (object->*groupOf)();
    if (!group) return Project::noIndex;
    // Groups are compared by serial, not by address. Null entries are passed over but still count,
    // so the result is the real index in the list, from 0: a match in the third slot gives 2.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->hasSameSerial(*group)) return static_cast<std::uint32_t>(i);
    return Project::noIndex;
}

}  // namespace

// Null stands for both an unknown serial and an object of another type; callers can't tell the two
// apart.
PRJTransfObj* Project::findObjectOfType(const qarserial& serial, int type) const {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    return object && object->getObjectType() == type ? object : nullptr;
}

std::int32_t Project::getMonitorPointOption(const qarserial& serial, std::int32_t& option) const {
    const PRJMonitorPoint* point = findMonitorPoint(serial);
    if (!point) return 0;
    // The caller's option is written only when the point exists and otherwise keeps its old value.
    option = static_cast<std::int32_t>(point->getSecondSetting());
    return 1;
}

std::int32_t Project::setMonitorPointOption(const qarserial& serial, const std::int32_t& option) {
    // A negative option is as far out of the range as one above 2.
    if (option < 0 || option > 2) return 0;
    PRJMonitorPoint* point = findMonitorPoint(serial);
    if (!point) return 0;
    editFlag_ = 1;
    // The range check above leaves just 0, 1 and 2, so the cast to unsigned can't change the
    // value.
    point->setSecondSetting(static_cast<std::uint32_t>(option));
    return 1;
}

std::int32_t Project::setMonitorPointData(const qarserial& serial, const PRJMonitorPointRecord& record) {
    PRJMonitorPoint* point = findMonitorPoint(serial);
    if (!point) return 0;
    // The project counts as edited only once the point is found, so a wrong serial leaves the flag
    // alone.
    editFlag_ = 1;
    point->setFromRecord(record);
    return 1;
}

std::int32_t Project::getSourceOption(const qarserial& serial, std::int32_t& option) const {
    const auto* source = dynamic_cast<const PRJSourceCuboid*>(findObjectOfType(serial, sourceCuboidType));
    if (!source) return 0;
    // The option that the host reads and writes for a source is the cuboid's side value.
    option = source->getSide();
    return 1;
}

std::int32_t Project::setSourceOption(const qarserial& serial, const std::int32_t& option) {
    auto* source = dynamic_cast<PRJSourceCuboid*>(findObjectOfType(serial, sourceCuboidType));
    if (!source) return 0;
    editFlag_ = 1;
    source->setSide(option);
    return 1;
}

PRJMonitorPoint* Project::findMonitorPoint(const qarserial& serial) const {
    // The type code is tested first and the class after it; a null from the first test passes
    // through the cast as null.
    return dynamic_cast<PRJMonitorPoint*>(findObjectOfType(serial, monitorPointType));
}

PRJRegionCuboid* Project::findRegion(const qarserial& serial) const {
    return dynamic_cast<PRJRegionCuboid*>(findObjectOfType(serial, regionType));
}

PRJTransfObj* Project::cloneSmartPart(const qarserial& serial) const {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    if (!object || !isSmartPartType(object->getObjectType())) return nullptr;
    // The copy is returned as clone made it: it is neither indexed nor put under a parent here.
    return object->clone();
}

// Returns the type code, or 0 when there is no such object, and copies the name on the way if a
// buffer is given.
std::int32_t Project::getObjectType(const qarserial& serial, char* name, std::size_t capacity) const {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    if (!object) return 0;
    if (name && capacity > 0) {
        const char* own = object->getName();
        std::size_t length = own ? std::strlen(own) : 0;
        // One byte is kept for the terminator. With a capacity of 8, a name of 9 characters is cut
        // to 7 and the zero goes to name[7]. An object without a name gives an empty string.
        if (length >= capacity) length = capacity - 1;
        if (length) std::memcpy(name, own, length);
        name[length] = '\0';
    }
    return object->getObjectType();
}

// Shared by activateObject (status 0) and deactivateObject (status 1). What gets flagged depends
// on the type: regions and monitor points leave flag B alone, monitor points also leave the level
// word alone, and a hole raises flag A as well.
std::int32_t Project::storeActivation(const qarserial& serial, std::int32_t status) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    if (!object) return 0;
    const int type = object->getObjectType();
    editFlag_ = 1;
    if (type != regionType && type != regionRectangleType && type != monitorPointType) setChangeFlagB(1);
    if (type != monitorPointType) lowerLevelWord(0);
    object->setDeactivated(status);
    PRJTransfObj* parent = object->getParent();
    // Only the direct parent is looked at: a smart part further up keeps its expanded state.
    if (parent && isSmartPartType(parent->getObjectType()))
        if (auto* part = dynamic_cast<GOGenericObject*>(parent)) part->setExpanded(0);
    if (type == holeType) setChangeFlagA(1);
    return 1;
}

std::int32_t Project::activateObject(const qarserial& serial) { return storeActivation(serial, 0); }
std::int32_t Project::deactivateObject(const qarserial& serial) { return storeActivation(serial, 1); }

void Project::adoptNotes(const qarserial& serial) {
    editFlag_ = 1;
    // take moves the waiting notes out of the pending store, and release then passes them on to
    // setNotes. With nothing waiting, the project's present notes stay in place.
    std::unique_ptr<PRJNotes> waiting = pendingNotes_.take(serial.reversed());
    if (waiting) setNotes(waiting.release());
}

qarserial& Project::getNotesSerial(qarserial& out) const {
    // The serial is zeroed first, so a project without notes yields a null serial and not the
    // caller's old value.
    out = qarserial(0, 0, 0, 0);
    if (const PRJNotes* notes = getNotes()) notes->getSerial(out);
    return out;
}

// Finds the attribute by serial in the list for its type. The index counts from 0, and noIndex
// covers a type without a list as well as a serial not found.
std::uint32_t Project::indexOfAttribute(const ReferenceIdentity& identity, std::int32_t type) const {
    if (!hasIndexedList(type) || !attributeLists_) return noIndex;
    const ProjectAttributeLists::List* list = attributeLists_->list(type);
    if (!list) return noIndex;
    qarserial serial;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const PRJProperty* attribute = (*list)[i].get();
        // getSerial fills the local serial and also returns it, so one call both reads and
        // compares.
        if (attribute && attribute->getSerial(serial) == identity.serial) return static_cast<std::uint32_t>(i);
    }
    return noIndex;
}

// Decides for the index and identity queries below what counts as attached. The axis matters only
// for grid constraints, the face only for the other types.
PRJProperty* Project::attachedAttribute(const PRJTransfObj* object, std::int32_t type, std::int32_t face,
                                        std::int32_t axis, bool partialCounts) const {
    if (!object) return nullptr;
    // Grid constraints are looked up by axis and the product's analysis mask, so they skip the
    // attachment test and the state test.
    if (type == gridConstraintType)
        return object->getGridConstraint(axis, static_cast<int>(getProductFeatureMasks().analysis));
    if (!object->acceptsAttachmentKind(type, face)) return nullptr;
    const int state = object->getAttributeState(type, face);
    // For a per-face type, state 1 counts always and state 2 only if the caller accepts partial
    // attachment. Type 8 in state 2 therefore gives null when partialCounts is false. Every other
    // type needs state 3.
    const bool attached = isPerFaceType(type) ? (state == 1 || (state == 2 && partialCounts)) : state == 3;
    return attached ? object->getAttribute(type, face) : nullptr;
}

std::uint32_t Project::getAttachedAttributeIndex(const qarserial& object, std::int32_t type, std::int32_t face,
                                                 std::int32_t axis) const {
    // A partial attachment counts here, while getAttachedAttributeIdentity lets its caller choose
    // with the flag.
    const PRJProperty* attribute =
        attachedAttribute(dynamic_cast<PRJTransfObj*>(findBySerial(object)), type, face, axis, true);
    if (!attribute) return noIndex;
    ReferenceIdentity identity;
    attribute->getIdentity(identity);
    return indexOfAttribute(identity, type);
}

std::int32_t Project::getAttachedAttributeIdentity(ReferenceIdentity& out, const PRJTransfObj* object,
                                                   std::int32_t type, std::int32_t face, std::int32_t axis,
                                                   std::int32_t flag) const {
    // The output is cleared before the search, so a result of 0 leaves a default identity behind.
    out = ReferenceIdentity();
    const PRJProperty* attribute = attachedAttribute(object, type, face, axis, flag == 1);
    if (!attribute) return 0;
    attribute->getIdentity(out);
    return 1;
}

std::uint32_t Project::getBlockCorrectionIndex(const qarserial& serial) const {
    // This query and the aisle and CRAC ones below differ only in the three things they pass: the
    // test, the accessor and the list. These must be of the same kind, or the index would refer to
    // the wrong list.
    return positionOfGroup(findBySerial(serial), &PRJTransfObj::canLinkBlockCorrection, &PRJTransfObj::getBlockCorrection, blockCorrections_);
}

std::uint32_t Project::getColdAisleIndex(const qarserial& serial) const {
    return positionOfGroup(findBySerial(serial), &PRJTransfObj::canLinkColdAisle, &PRJTransfObj::getColdAisle, coldAisles_);
}

std::uint32_t Project::getColdAisleSubIndex(const qarserial& serial) const {
    return positionOfGroup(findBySerial(serial), &PRJTransfObj::canLinkColdAisleSub, &PRJTransfObj::getColdAisleSub, coldAisleSubs_);
}

std::uint32_t Project::getHotAisleIndex(const qarserial& serial) const {
    return positionOfGroup(findBySerial(serial), &PRJTransfObj::canLinkHotAisle, &PRJTransfObj::getHotAisle, hotAisles_);
}

std::uint32_t Project::getHotAisleSubIndex(const qarserial& serial) const {
    return positionOfGroup(findBySerial(serial), &PRJTransfObj::canLinkHotAisleSub, &PRJTransfObj::getHotAisleSub, hotAisleSubs_);
}

std::uint32_t Project::getCRACGroupIndex(const qarserial& serial) const {
    return positionOfGroup(findBySerial(serial), &PRJTransfObj::canLinkCracGroup, &PRJTransfObj::getCracGroup, cracGroups_);
}
