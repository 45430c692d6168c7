// Taking objects out of the trees and destroying them later, replacing a
// smart part by the plain assembly of its primitives, and placing, sizing
// and reflecting an object the caller holds.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "io/Messenger.h"
#include "model/assemblies/PRJAssembly.h"
#include "core/CGVector.h"
#include "model/attributes/PRJProperty.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJTransfObj.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/ObjectTreeWalk.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOGenericObject.h"

namespace {

// Codes left in statusCode_ to say why a call gave up. serialExists is the exception: it is set
// beside a result of 1, when an object already in the project took the record. A serial that finds
// nothing returns 0 or null without setting a code here.
constexpr std::int32_t nullObject = 2;
constexpr std::int32_t notRemoved = 5;
constexpr std::int32_t serialExists = 6;
constexpr std::int32_t treeRoot = 10;
constexpr std::int32_t parentNotAssembly = 11;
constexpr std::int32_t notSmartPart = 12;
constexpr std::int32_t noMirrorAxis = 29;

constexpr int solidCuboidType = 1;
constexpr int assemblyType = 5;
constexpr int monitorPointType = 13;
constexpr int heatSinkType = 23;
constexpr int fanType = 28;
constexpr int holeType = 50;

// Parts whose ungrouping loses what made them one object.
constexpr int warnedTypes[] = {22, 23, 25, 26, 27, 32};
constexpr int ungroupWarningGroup = 1000;
constexpr int ungroupWarningLevel = 2;
constexpr int ungroupWarningNumber = 13;

// Both ranges are inclusive, so 20, 49, 75 and 78 count while a hole (50) does not.
bool isSmartPartType(int type) { return (type >= 20 && type <= 49) || (type >= 75 && type <= 78); }

ReferenceIdentity identityOf(const PRJEntity& entity) {
    ReferenceIdentity identity;
    entity.getIdentity(identity);
    return identity;
}

// The 1-based position of the object among its parent's children, 0 when
// it is not one of them.
int positionAmongChildren(const PRJComposite& parent, const PRJTransfObj* object) {
    std::vector<PRJTransfObj*> children;
    parent.getChildren(children);
    const auto found = std::find(children.begin(), children.end(), object);
    // The iterator difference counts from 0, so the third child gives 2 + 1 = 3 and 0 stays free
    // to mean absent.
    return found == children.end() ? 0 : static_cast<int>(found - children.begin()) + 1;
}

}  // namespace

// The caller now owns the object; its serials stay in the index, the wire
// numbers no longer count it.
PRJTransfObj* Project::keepDetached(PRJTransfObj* object) {
    // Null passes straight through, which lets callers hand in the result of a detach that may
    // have failed.
    if (!object) return nullptr;
    // Unindexing has to come first: the walk then enters each object of the tree again, and the
    // other order would drop those fresh entries.
    unindexTree(object);
    forEachInObjectTree(object, [this](PRJTransfObj* o) { indexEntity(o); });
    detachedObjects_.push_back(object);
    // The last created object may be a descendant of the one taken out, so the whole detached tree
    // is searched for it.
    if (lastCreated_ && isInObjectTree(object, lastCreated_)) lastCreated_ = nullptr;
    if (geometricModel_) geometricModel_->markTrees();
    return object;
}

// Takes the named object out of the root assembly and returns it, or null. The object itself lives
// on in detachedObjects_ until destroyDetachedObject is called for it.
PRJTransfObj* Project::detachFromRootAssembly(const qarserial& serial) {
    PRJAssembly* root = geometricModel_ ? geometricModel_->getRootAssembly() : nullptr;
    if (!root) return nullptr;
    if (root->hasSerial(serial)) {
        statusCode_ = treeRoot;
        return nullptr;
    }
    // The edit flags go up before the lookup, so they change even when the serial finds nothing
    // and null comes back.
    editFlag_ = 1;
    setChangeFlagA(1);
    auto* object = dynamic_cast<PRJTransfObj*>(findIndexedEntity(serial));
    PRJTransfObj* holeParent = nullptr;
    if (object) {
        // The parent has to be remembered now, because a detached object no longer has one to ask
        // for.
        if (object->getObjectType() == holeType) holeParent = object->getParent();
        // Taking out a monitor point leaves flag B and the level word as they were.
        if (object->getObjectType() != monitorPointType) {
            setChangeFlagB(1);
            lowerLevelWord(0);
        }
    }
    // Both remembered pointers may lead into the tree that is about to be cut off, so they are
    // forgotten before the detach.
    lastFound_ = nullptr;
    lastEnclosure_ = nullptr;
    // The index also knows objects that keepDetached has entered again, so a hit does not prove
    // that the object still hangs under the root; the tree search does.
    PRJTransfObj* taken = object && isInObjectTree(root, object) ? detachFromParent(object) : nullptr;
    if (!taken) return nullptr;
    keepDetached(taken);
    // The members are read after the detach. A block that had one hole now has none and turns into
    // a plain cuboid, type 1, while a block that had two keeps its type. For anything but a hole
    // holeParent is null, the cast gives null and the step is skipped.
    if (auto* holder = dynamic_cast<GOBlockWithHoles*>(holeParent)) {
        std::vector<PRJTransfObj*> holes;
        holder->getMembers(holes);
        if (holes.empty()) convertObject(holder, solidCuboidType);
    }
    return taken;
}

PRJTransfObj* Project::detachFromSystemAssembly(const qarserial& serial) {
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    if (!system) return nullptr;
    if (system->hasSerial(serial)) {
        statusCode_ = treeRoot;
        return nullptr;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    lastFound_ = nullptr;
    lastEnclosure_ = nullptr;
    // The search starts at the system assembly itself, so no separate test of tree membership is
    // needed as it is for the root assembly.
    PRJTransfObj* object = system->findChildBySerial(serial);
    return keepDetached(object ? detachFromParent(object) : nullptr);
}

// Deletes an object the caller owns, with everything below it in its tree, and returns 1. A
// refusal returns 0 with a status code and changes nothing else.
std::int32_t Project::destroyDetachedObject(PRJTransfObj* object) {
    if (!object) {
        statusCode_ = nullObject;
        return 0;
    }
    // Destroying an object a tree still holds would leave the tree pointing
    // at it.
    if (object->getParent()) {
        statusCode_ = notRemoved;
        return 0;
    }
    // An object that is not in the list is no problem: remove then returns the end and erase gets
    // an empty range.
    detachedObjects_.erase(std::remove(detachedObjects_.begin(), detachedObjects_.end(), object),
                           detachedObjects_.end());
    // The walk reads each object's stored serial, so the index entries must go while the tree is
    // still alive. The pointer is passed along with the serial, so the entry is named by both.
    forEachInObjectTree(object, [this](PRJTransfObj* o) { serialIndex_.erase(storedSerialOf(*o), o); });
    if (lastCreated_ && isInObjectTree(object, lastCreated_)) lastCreated_ = nullptr;
    if (lastEnclosure_ && isInObjectTree(object, lastEnclosure_)) lastEnclosure_ = nullptr;
    // This one is dropped without a search, since it costs no more than a new lookup.
    lastFound_ = nullptr;
    delete object;
    // The purges follow the delete, so that groups, aisles and their subs are judged without the
    // object that has just gone.
    purgeUnusedBlockCorrections();
    purgeUnusedAislesAndCRACGroups();
    purgeUnusedAisleSubs();
    return 1;
}

// Swaps a smart part for the assembly its buildAssembly makes, at the same place among the
// parent's children. The order is build, delete the part, index and add the assembly, then move it
// into place. The record is read for its identity and comes back filled from the assembly.
std::int32_t Project::ungroupSmartPart(const qarserial& serial, PRJTransfObjRecord& record,
                                       AssemblyConversion& result, std::vector<PRJProperty*>* adopted) {
    auto* part = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    if (!part) return 0;
    {
        ReferenceIdentity named = identitybytes::read(record.data());
        // The part's current name replaces the one in the record, cut to the size of the field and
        // terminated. This happens before the type and parent checks, so the record changes even
        // when they refuse.
        std::snprintf(named.name, sizeof named.name, "%s", part->getName());
        identitybytes::write(record.data(), named);
    }
    const int type = part->getObjectType();
    auto* smart = dynamic_cast<GOGenericObject*>(part);
    if (!isSmartPartType(type) || !smart) {
        statusCode_ = notSmartPart;
        return 0;
    }
    auto* parent = dynamic_cast<PRJComposite*>(part->getParent());
    if (!parent || parent->getObjectType() != assemblyType) {
        statusCode_ = parentNotAssembly;
        return 0;
    }
    // Position and name are copied here because deleteObject ends the life of the part. Neither
    // part nor smart may be used after it succeeds.
    const int position = positionAmongChildren(*parent, part);
    const std::string name = part->getName();
    if (type == heatSinkType) setChangeFlagA(1);
    smart->buildAssembly(result);
    editFlag_ = 1;
    if (!result.assembly) {
        statusCode_ = parentNotAssembly;
        return 0;
    }
    if (deleteObject(serial) != 1) {
        // The built assembly went nowhere: it is not the caller's to keep.
        delete result.assembly;
        // The reset keeps the caller from finding a pointer to the deleted assembly in the result.
        result = AssemblyConversion();
        statusCode_ = notRemoved;
        return 0;
    }
    PRJAssembly* assembly = result.assembly;
    // moveObject gets identities and not pointers, so the assembly is indexed and given its parent
    // before it is moved.
    indexObjectTree(assembly);
    parent->addChild(assembly);
    if (geometricModel_) geometricModel_->markTrees();
    // If the part was the second of five children, the assembly is added as the last one and is
    // then moved to position 2.
    if (position > 0) moveObject(identityOf(*assembly), identityOf(*parent), position, true);
    fillGeometryRecord(record, assembly);
    if (std::find(std::begin(warnedTypes), std::end(warnedTypes), type) != std::end(warnedTypes))
        Messenger().message(ungroupWarningGroup, ungroupWarningLevel, ungroupWarningNumber, name.c_str());
    for (std::uint32_t i = 0; i < result.attributes.size(); ++i) {
        PRJProperty* attribute = result.attributes[i];
        if (!attribute || !attributeLists_) continue;
        qarserial own;
        attribute->getSerial(own);
        // An attribute whose type and serial the project already has is not added a second time.
        if (attributeLists_->findBySerial(static_cast<std::int32_t>(attribute->getType()), own)) continue;
        // Once accepted, the attribute belongs to the project's lists; the result array and
        // adopted merely point to it. On refusal add hands the pointer back.
        std::unique_ptr<PRJProperty> refused = attributeLists_->add(std::unique_ptr<PRJProperty>(attribute));
        if (refused) {
            refused.release();  // the part's array still names it
            continue;
        }
        if (adopted) adopted->push_back(attribute);
    }
    return 1;
}

// modeFlag_ chooses between global coordinates and those of the parent. Placement 0 brings the
// object's own origin to the given point, and other values leave the placing to moveTo or
// moveToInGlobal.
void Project::placeObject(PRJTransfObj* object, double x, double y, double z, int placement) {
    if (!object) return;
    noteInteractiveEdit(object, false);
    const bool global = modeFlag_ != 0;
    if (placement == 0) {
        const CGTransform frame = global ? object->getCumulativeTransform() : object->getRelativeTransform();
        const CGVector origin = frame.applyToPoint(CGVector(0.0, 0.0, 0.0));
        // With the origin at (2, 0, 1) and a target of (5, 0, 1) the object is shifted by (3, 0,
        // 0).
        const CGVector by(x - origin.x, y - origin.y, z - origin.z);
        if (global)
            object->translateInGlobal(by);
        else
            object->translate(by);
    } else if (global) {
        object->moveToInGlobal(x, y, z);
    } else {
        object->moveTo(x, y, z);
    }
}

void Project::sizeObject(PRJTransfObj* object, double x, double y, double z) {
    if (!object) return;
    noteInteractiveEdit(object, false);
    // A fan goes through setSize even when modeFlag_ asks for global sizes.
    if (modeFlag_ != 0 && object->getObjectType() != fanType)
        object->setSizeInGlobal(x, y, z, 1);
    else
        object->setSize(x, y, z, 1);
}

std::int32_t Project::reflectObject(PRJTransfObj* object, const PlaneRecord& plane) {
    if (!object) return 0;
    noteInteractiveEdit(object, false);
    // The plane record holds a point as three doubles at bytes 0, 8 and 16, followed by the axis
    // code at byte 24.
    const int axis = plane.getInt32(24);
    if (axis == 0) {
        statusCode_ = noMirrorAxis;
        return 0;
    }
    if (axis >= 1 && axis <= 3) {
        const CGVector normal(axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0, axis == 3 ? 1.0 : 0.0);
        // Mirroring takes place in global coordinates whatever modeFlag_ says, so the plane's
        // point must be global too.
        object->mirrorInGlobal(normal, CGVector(plane.getDouble(0), plane.getDouble(8), plane.getDouble(16)));
    }
    return 1;
}

std::int32_t Project::updateExistingFromRecord(const PRJTransfObjRecord& record) {
    const ReferenceIdentity identity = identitybytes::read(record.data());
    // A result of 0 means that no existing object took the record: the check is off, the serial is
    // null, nothing has that serial, or applying the record failed.
    if (!duplicateSerialCheck_ || identity.serial.reversed().isNull() || !findBySerial(identity.serial)) return 0;
    if (!applyGeometryRecord(identity, record, 0)) return 0;
    statusCode_ = serialExists;
    return 1;
}
