// Removal, moves and type conversion of the model's objects.
#include <memory>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJSolidCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/ObjectTreeWalk.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectObserver.h"
#include "smartparts/GOBlockWithHoles.h"

namespace {

// Codes left in statusCode_ when a removal, move or conversion is refused. The return values say
// at most that a call failed, so a caller finds the reason there.
constexpr std::int32_t notFound = 2;
constexpr std::int32_t notAContainer = 7;
constexpr std::int32_t positionZero = 9;
constexpr std::int32_t needsKindRecord = 23;

constexpr int solidCuboidType = 1;
constexpr int monitorPointType = 13;
constexpr int blockWithHolesType = 27;
constexpr int smartAssemblyType = 49;
constexpr int holeType = 50;

// Containers whose objects are their child list; the other containers (the
// smart parts) keep them as members.
bool isChildListContainer(int type) {
    // Decides which interface placeAt() and detachFromParent() use: type 52 goes through
    // PRJComposite, type 27 through GOGenericObject. A container type missing here is treated as a
    // smart part by placeAt(), which refuses it when it is no GOGenericObject.
    return type == 5 || type == 52 || type == 53 || type == 54 || type == 70 || type == smartAssemblyType;
}

// The types the factory builds only from a kind record.
bool needsKind(unsigned type) {
    // convertObject() refuses these before it detaches anything. Type 27 lies in 20 to 49, so a
    // block with holes can come only from the direct cuboid conversion, not from the rebuild
    // through the factory.
    return type == 18 || type == 50 || type == 70 || (type >= 20 && type <= 49) || (type >= 75 && type <= 78);
}

ReferenceIdentity identityOf(const PRJEntity& entity) {
    ReferenceIdentity identity;
    entity.getIdentity(identity);
    return identity;
}

// Puts the object into the container at the 1-based position, appending
// beyond the end. False when the container refuses it.
bool placeAt(PRJTransfObj* container, PRJTransfObj* object, int position) {
    if (isChildListContainer(container->getObjectType())) {
        auto* composite = dynamic_cast<PRJComposite*>(container);
        if (!composite) return false;
        // The object is not in the container at this point, so the count is without it. With two
        // children left, position 2 inserts and position 3 appends; zero and negative positions
        // append too.
        if (position >= 1 && static_cast<std::uint32_t>(position) <= composite->getChildCount())
            return composite->insertChildAt(position, object);
        return composite->addChild(object);
    }
    auto* part = dynamic_cast<GOGenericObject*>(container);
    if (!part) return false;
    std::vector<PRJTransfObj*> members;
    part->getMembers(members);
    if (position >= 1 && static_cast<std::size_t>(position) <= members.size())
        part->insertMemberAt(position, object);
    else
        part->addMember(object);
    // The member calls give no result to test here, so the object's parent pointer tells whether
    // the part took it.
    return object->getParent() == container;
}

} // namespace

// Returns the object, now in the caller's hands, or null when it has no parent or the parent does
// not give it up. Index, tree marks and observer are left to the caller.
PRJTransfObj* Project::detachFromParent(PRJTransfObj* object) {
    PRJTransfObj* parent = object ? object->getParent() : nullptr;
    if (!parent) return nullptr;
    qarserial serial;
    object->getSerial(serial);
    // A parent that is no GOGenericObject is tried as a PRJComposite even when its type is not
    // listed, so the static_cast below meets only real smart parts.
    if (isChildListContainer(parent->getObjectType()) || !dynamic_cast<GOGenericObject*>(parent)) {
        auto* composite = dynamic_cast<PRJComposite*>(parent);
        return composite ? composite->removeChild(serial) : nullptr;
    }
    return static_cast<GOGenericObject*>(parent)->removeMember(serial);
}

// Returns 1 when the object was removed and destroyed, 0 with notFound otherwise; the root
// assembly itself is refused. After a 1, pointers to the object or to anything below it are dead.
std::int32_t Project::deleteObject(const qarserial& serial) {
    auto* object = dynamic_cast<PRJTransfObj*>(findIndexedEntity(serial));
    if (changeObserver_ && object && object->getObjectType() == holeType && object->getParent())
        changeObserver_->objectChanging(object->getParent());
    PRJAssembly* root = geometricModel_ ? geometricModel_->getRootAssembly() : nullptr;
    if (!root || root->hasSerial(serial)) {
        statusCode_ = notFound;
        return 0;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    PRJTransfObj* block = nullptr;
    if (object) {
        // Remembered now, because the block is still needed after the hole has left it.
        if (object->getObjectType() == holeType) block = object->getParent();
        if (object->getObjectType() != monitorPointType) {
            setChangeFlagB(1);
            lowerLevelWord(0);
        }
    }
    // Either pointer may refer to the object or to something below it. createObjectFromRecord()
    // takes lastCreated_ as a parent without a look-up, so it must not outlive its object.
    lastCreated_ = nullptr;
    lastFound_ = nullptr;
    // Only the user's tree gives objects up: the domains stay.
    PRJTransfObj* taken = object && isInObjectTree(root, object) ? detachFromParent(object) : nullptr;
    if (!taken) {
        statusCode_ = notFound;
        return 0;
    }
    if (geometricModel_) geometricModel_->markTrees();
    if (auto* holder = dynamic_cast<GOBlockWithHoles*>(block)) {
        // A block that lost its last hole becomes a plain cuboid again. The conversion calls
        // deleteObject() for the block itself; its type is 27, not 50, so the nested call has no
        // block to convert and the recursion ends there. Do not use holder afterwards.
        std::vector<PRJTransfObj*> holes;
        holder->getMembers(holes);
        if (holes.empty()) convertObject(holder, solidCuboidType);
    }
    // The observer, the index and the enclosure test need the living tree, so all three come
    // before the delete.
    if (changeObserver_) changeObserver_->objectRemoved(taken);
    unindexObjectTree(taken);
    if (lastEnclosure_ && isInObjectTree(taken, lastEnclosure_)) lastEnclosure_ = nullptr;
    delete taken;
    purgeUnusedBlockCorrections();
    purgeUnusedAislesAndCRACGroups();
    purgeUnusedAisleSubs();
    return 1;
}

bool Project::moveObject(const ReferenceIdentity& objectIdentity, const ReferenceIdentity& containerIdentity,
                         int position) {
    return moveObject(objectIdentity, containerIdentity, position, true);
}

bool Project::moveObject(const ReferenceIdentity& objectIdentity, const ReferenceIdentity& containerIdentity,
                         int position, bool notify) {
    // Positions count from 1. Zero is refused because placeAt() would append for it; a negative
    // position passes and appends.
    if (position == 0) {
        statusCode_ = positionZero;
        return false;
    }
    int where = -1;
    auto* container = dynamic_cast<PRJTransfObj*>(findBySerial(containerIdentity.serial, &where));
    if (!container) return false;
    if (!container->isComposite()) {
        statusCode_ = notAContainer;
        return false;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    // The container decides the tree, and the object must be in that same one: an object below the
    // root assembly cannot move into a container found with where equal to 3.
    PRJTransfObj* top = where == 3 ? static_cast<PRJTransfObj*>(geometricModel_->getSystemAssembly())
                                   : static_cast<PRJTransfObj*>(geometricModel_->getRootAssembly());
    auto* object = dynamic_cast<PRJTransfObj*>(findIndexedEntity(objectIdentity.serial));
    if (!object || object == top || !object->getParent() || !isInObjectTree(top, object)) {
        statusCode_ = notFound;
        return false;
    }
    // An object moved into itself or below itself would leave the tree.
    if (isInObjectTree(object, container)) {
        statusCode_ = notAContainer;
        return false;
    }
    // Kept for the way back. If the second of three objects is refused, two remain and inserting
    // at 2 restores the order; the third would be appended, which is again its old place.
    PRJTransfObj* oldParent = object->getParent();
    const int oldPosition = object->getPositionInParent();
    if (!detachFromParent(object)) {
        statusCode_ = notFound;
        return false;
    }
    if (object->getObjectType() != monitorPointType) lowerLevelWord(0);
    if (!placeAt(container, object, position)) {
        // The container refused it: it goes back where it was.
        placeAt(oldParent, object, oldPosition);
        if (geometricModel_) geometricModel_->markTrees();
        statusCode_ = notAContainer;
        return false;
    }
    if (geometricModel_) geometricModel_->markTrees();
    if (notify && changeObserver_) changeObserver_->objectMoved(object, container);
    return true;
}

bool Project::removeForConversion(const qarserial& serial) { return deleteObject(serial) == 1; }

// Replaces the object by one of another type at the same position. On success the old object is
// destroyed, so a caller must look the successor up again, as createObjectFromRecord() does by
// serial.
void Project::convertObject(PRJTransfObj* object, unsigned newType) {
    if (!object) return;
    PRJTransfObj* parent = object->getParent();
    const int position = object->getPositionInParent();
    PRJTransfObjRecord record;
    fillGeometryRecord(record, object);
    const int oldType = object->getObjectType();
    qarserial serial;
    object->getSerial(serial);
    if (!parent) {
        statusCode_ = notFound;
        return;
    }
    const ReferenceIdentity parentIdentity = identityOf(*parent);

    std::unique_ptr<PRJTransfObj> converted;
    if (oldType == solidCuboidType && newType == static_cast<unsigned>(blockWithHolesType)) {
        if (auto* cuboid = dynamic_cast<PRJSolidCuboid*>(object)) converted = std::make_unique<GOBlockWithHoles>(*cuboid);
    } else if (oldType == blockWithHolesType && newType == static_cast<unsigned>(solidCuboidType)) {
        if (auto* block = dynamic_cast<GOBlockWithHoles*>(object)) {
            converted = std::make_unique<PRJSolidCuboid>(*block);
            converted->setName(block->getName());
        }
    }
    if (converted) {
        // The successor is already built from the old object, so the old one can go first.
        // Indexing waits until it has left the index.
        if (!removeForConversion(serial)) return;
        PRJTransfObj* made = converted.get();
        // The huge position lies beyond the end, so this appends; the moveObject() below then
        // brings the object to the old position without notifying the observer.
        if (!placeAt(parent, made, 0x7fffffff)) return;  // refused: the new object goes
        converted.release();
        indexObjectTree(made);
        if (geometricModel_) geometricModel_->markTrees();
        if (newType == static_cast<unsigned>(solidCuboidType) && changeObserver_) changeObserver_->objectAdded(made);
        moveObject(identityOf(*made), parentIdentity, position, false);
        return;
    }

    // Any other pair is rebuilt by the factory from the geometry record. A
    // type the factory builds only from a kind record cannot be made so:
    // refused before the old object is touched.
    if (needsKind(newType)) {
        statusCode_ = needsKindRecord;
        return;
    }
    // The old object stands aside (out of the tree and the index) while the
    // factory builds its successor, and comes back when the factory refuses.
    detachFromParent(object);
    // Out of the index, the old object cannot be found by the factory's duplicate check, which
    // would end the build with serialExists.
    unindexObjectTree(object);
    if (geometricModel_) geometricModel_->markTrees();
    record.setInt32(PRJTransfObjRecord::ObjectType, static_cast<std::int32_t>(newType));
    PRJTransfObj* made = nullptr;
    qarserial parentSerial = parentIdentity.serial;
    const std::int32_t built = createObjectFromRecord(made, serial, parentSerial, record, nullptr);
    if (!built) {
        // Saved so that putting the old object back cannot overwrite the factory's reason.
        const std::int32_t why = statusCode_;
        placeAt(parent, object, position);
        indexObjectTree(object);
        if (geometricModel_) geometricModel_->markTrees();
        statusCode_ = why;
        return;
    }
    if (changeObserver_) changeObserver_->objectRemoved(object);
    delete object;
    purgeUnusedBlockCorrections();
    purgeUnusedAislesAndCRACGroups();
    purgeUnusedAisleSubs();
    // The factory places at the end and writes the new object's identity into the record; this
    // move uses that identity to restore the old position.
    moveObject(identitybytes::read(record.data()), parentIdentity, position, false);
}
