// Objects that live inside other objects: the holes of blocks and of
// enclosure panels, the members of smart parts, and the face states of
// domains and cut-outs.
#include <vector>

#include "model/attributes/PRJProperty.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/project/ObjectTreeWalk.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "model/project/SmartPartMembers.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/SmartAssembly.h"

namespace {

constexpr std::int32_t notFound = 2;
constexpr std::int32_t serialInUse = 6;
constexpr std::int32_t notServed = 24;
constexpr std::int32_t badFaceState = 30;
constexpr std::int32_t cuboidConverted = 38;

constexpr int solidCuboidType = 1;
constexpr int domainType = 10;
constexpr int cutOutType = 12;
constexpr int enclosureType = 26;
constexpr int blockWithHolesType = 27;
constexpr int holeType = 50;
constexpr std::int32_t materialKind = 2;
constexpr std::int32_t resistanceKind = 4;

constexpr std::size_t faceCodeOffset = 52;
constexpr std::size_t faceStateOffset = 56;

bool isSmartPartType(int type) { return (type >= 20 && type <= 49) || (type >= 75 && type <= 78); }

// Sides outside 0 to 5 mean the first side.
int sideIndex(std::int32_t side) { return side >= 0 && side < GOEnclosure::panelCount ? side : 0; }

std::size_t memberCount(const PRJTransfObj& part) {
    std::vector<PRJTransfObj*> members;
    smartPartMembers(&part, members);
    return members.size();
}

}  // namespace

bool Project::holeSerialInUse(const PRJHoleRecord& record) {
    const ReferenceIdentity identity = identitybytes::read(record.data());
    if (!duplicateSerialCheck_ || identity.serial.reversed().isNull() || !findBySerial(identity.serial)) return false;
    statusCode_ = serialInUse;
    return true;
}

PRJProperty* Project::recordAttribute(const unsigned char* record, std::size_t offset, std::int32_t kind) const {
    const qarserial serial = identitybytes::read(record + offset).serial;
    if (serial.reversed().isNull() || !attributeLists_) return nullptr;
    return attributeLists_->findBySerial(kind, serial);
}

std::int32_t Project::addEnclosureHole(const qarserial& enclosureSerial, std::int32_t side,
                                       const PRJHoleRecord& record) {
    if (holeSerialInUse(record)) return 0;
    PRJTransfObj* found = lastEnclosure_ && lastEnclosure_->hasSerial(enclosureSerial)
                              ? lastEnclosure_
                              : dynamic_cast<PRJTransfObj*>(findBySerial(enclosureSerial));
    auto* enclosure = found && found->getObjectType() == enclosureType ? dynamic_cast<GOEnclosure*>(found) : nullptr;
    GOBlockWithHoles* panel = enclosure ? enclosure->getPanel(sideIndex(side)) : nullptr;
    if (!panel) {
        statusCode_ = notFound;
        return 0;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    // The hole itself is registered, whatever serial it took: one added
    // under the null serial is given a fresh one.
    PRJHole* hole = panel->addHole(record, recordAttribute(record.data(), PRJHoleRecord::Material, materialKind),
                                   recordAttribute(record.data(), PRJHoleRecord::Resistance, resistanceKind));
    if (!hole) return 0;  // the panel refused the record
    indexObjectTree(hole);
    return 1;
}

std::int32_t Project::addBlockHole(const qarserial& blockSerial, const PRJHoleRecord& record, std::int32_t direction) {
    if (holeSerialInUse(record)) return 0;
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(blockSerial));
    if (!object) {
        statusCode_ = notFound;
        return 0;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    bool converted = false;
    if (object->getObjectType() == solidCuboidType) {
        convertObject(object, blockWithHolesType);
        object = dynamic_cast<PRJTransfObj*>(findBySerial(blockSerial));
        if (!object) {
            statusCode_ = notFound;
            return 0;
        }
        statusCode_ = cuboidConverted;
        if (direction != 0) object->setCollapse(object->getCollapsedTo(), direction);
        converted = true;
    }
    auto* block = object->getObjectType() == blockWithHolesType ? dynamic_cast<GOBlockWithHoles*>(object) : nullptr;
    if (!block) {
        statusCode_ = notServed;
        return 0;
    }
    PRJProperty* material = recordAttribute(record.data(), PRJHoleRecord::Material, materialKind);
    PRJProperty* resistance = recordAttribute(record.data(), PRJHoleRecord::Resistance, resistanceKind);
    if (!converted && changeObserver_) changeObserver_->objectChanging(block);
    PRJHole* hole = block->addHole(record, material, resistance);
    if (hole) indexObjectTree(hole);
    if (changeObserver_) {
        if (converted)
            changeObserver_->objectAdded(block);
        else if (hole)
            changeObserver_->objectAdded(hole);
    }
    return hole ? 1 : 0;
}

std::int32_t Project::setHoleRecord(const qarserial& serial, const PRJHoleRecord& record) {
    // Only a hole takes a hole's record: another object read as one would be
    // the wrong class.
    auto* hole = dynamic_cast<PRJHole*>(findBySerial(serial));
    if (!hole || hole->getObjectType() != holeType) {
        statusCode_ = notFound;
        return 0;
    }
    editFlag_ = 1;
    return hole->setFromRecord(record, recordAttribute(record.data(), PRJHoleRecord::Material, materialKind),
                               recordAttribute(record.data(), PRJHoleRecord::Resistance, resistanceKind))
               ? 1
               : 0;
}

std::int32_t Project::setEnclosureHoleRecord(const qarserial& serial, std::int32_t, const PRJHoleRecord& record) {
    return setHoleRecord(serial, record);
}

std::int32_t Project::getHoleRecord(const qarserial& serial, PRJHoleRecord& record) {
    auto* hole = dynamic_cast<PRJHole*>(findBySerial(serial));
    if (!hole || hole->getObjectType() != holeType) {
        statusCode_ = notFound;
        return 0;
    }
    hole->getRecord(record);
    return 1;
}

std::int32_t Project::getEnclosureHoleRecord(const qarserial& serial, std::int32_t, PRJHoleRecord& record) {
    return getHoleRecord(serial, record);
}

std::int32_t Project::deleteMember(const qarserial& partSerial, const qarserial& memberSerial) {
    auto* part = dynamic_cast<GOGenericObject*>(findBySerial(partSerial));
    if (!part) {
        statusCode_ = notFound;
        return 0;
    }
    std::vector<PRJTransfObj*> members;
    smartPartMembers(part, members);
    for (PRJTransfObj* member : members) {
        if (!member->hasSerial(memberSerial)) continue;
        if (member->getBlockCorrection()) member->detachBlockCorrection();
        break;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    // A smart assembly's members are its children.
    PRJTransfObj* taken = dynamic_cast<SmartAssembly*>(part) ? part->removeChild(memberSerial)
                                                              : part->removeMember(memberSerial);
    if (!taken) {
        statusCode_ = notFound;
        return 0;
    }
    // Forget the member before it goes, so that its serial finds nothing.
    unindexObjectTree(taken);
    if (lastCreated_ && isInObjectTree(taken, lastCreated_)) lastCreated_ = nullptr;
    lastFound_ = nullptr;
    delete taken;
    purgeUnusedBlockCorrections();
    return 1;
}

std::int32_t Project::setFaceState(const FaceStateRecord& record) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identitybytes::read(record.data()).serial));
    if (!object) {
        statusCode_ = notFound;
        return 0;
    }
    auto* cutOut = dynamic_cast<PRJCutOut*>(object);
    const int type = object->getObjectType();
    if (!cutOut || (type != cutOutType && type != domainType)) return 0;
    lowerLevelWord(0);
    editFlag_ = 1;
    setChangeFlagB(1);
    const int face = record.getInt32(faceCodeOffset);
    switch (record.getInt32(faceStateOffset)) {
        case PRJCutOut::Open: cutOut->setFaceOpen(face); break;
        case PRJCutOut::Symmetry: cutOut->setFaceSymmetry(face); break;
        case PRJCutOut::State2: cutOut->setFaceState2(face); break;
        default: statusCode_ = badFaceState; return 0;
    }
    return 1;
}

std::int32_t Project::getFaceState(FaceStateRecord& record) {
    auto* cutOut = dynamic_cast<PRJCutOut*>(findBySerial(identitybytes::read(record.data()).serial));
    if (!cutOut) {
        statusCode_ = notFound;
        return 0;
    }
    record.setInt32(faceStateOffset, cutOut->getFaceBoundary(record.getInt32(faceCodeOffset)));
    return 1;
}

std::int32_t Project::getEnclosureSideHoleCount(const qarserial& serial, std::int32_t side) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    if (!object) {
        statusCode_ = notFound;
        return 0;
    }
    auto* enclosure = dynamic_cast<GOEnclosure*>(object);
    const GOBlockWithHoles* panel = enclosure ? enclosure->getPanel(sideIndex(side)) : nullptr;
    return panel ? static_cast<std::int32_t>(memberCount(*panel)) : 0;
}

std::int32_t Project::getBlockHoleCount(const qarserial& serial) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    auto* block = object && object->getObjectType() == blockWithHolesType ? dynamic_cast<GOBlockWithHoles*>(object)
                                                                           : nullptr;
    if (!block) {
        statusCode_ = notFound;
        return 0;
    }
    return static_cast<std::int32_t>(memberCount(*block));
}

std::int32_t Project::getMemberCount(const qarserial& serial) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    if (!object) {
        statusCode_ = notFound;
        return 0;
    }
    return isSmartPartType(object->getObjectType()) ? static_cast<std::int32_t>(memberCount(*object)) : 0;
}
