// The project's container insertion, object copies and the walk that keeps
// the serial index in step with the trees that enter and leave the model.
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJHeatPipe.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/ObjectTreeWalk.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectObserver.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOGenericObject.h"

namespace {

// Adds containers and copies to the project's object tree and keeps the serial index in step with
// it. A record goes through addContainerFromRecord, which settles duplicates and finds the parent,
// and then through addContainerToParent, which builds the object, hands it to the parent and
// indexes it. copyObjectInto clones an existing object and ends with the same attach and index
// steps. Indexing goes through one recursive walk that picks the way down by object type. Refusals
// leave their reason in statusCode_, while success does not write it, so callers go by the result.
constexpr int assemblyType = 5;
constexpr int enclosureType = 26;
constexpr int smartAssemblyType = 49;

// The reasons left in statusCode_. The first also covers a missing copy source, and the last also
// covers a record that fails its check.
constexpr std::int32_t parentNotFound = 2;
constexpr std::int32_t serialExists = 6;
constexpr std::int32_t parentRefuses = 7;

// The kinds whose children are the composite's child list.
bool holdsChildList(int type) {
    return type == assemblyType || type == 52 || type == 53 || type == 54 || type == 70 || type == smartAssemblyType;
}

bool holdsMembers(int type) { return (type >= 20 && type <= 48) || (type >= 75 && type <= 78); }

// The parents a container from a record may hang under.
bool takesContainers(int type) {
    return type == assemblyType || type == smartAssemblyType || type == 52 || type == 53 || type == 54;
}

// Visits the object before its children, depth first. Composite children are read through live
// iterators, so visit must not add or remove children during the walk.
void walk(PRJTransfObj* object, const std::function<void(PRJTransfObj*)>& visit) {
    visit(object);
    const int type = object->getObjectType();
    if (holdsChildList(type)) {
        if (auto* composite = dynamic_cast<PRJComposite*>(object))
            for (auto it = composite->beginChildren(); it != composite->endChildren(); ++it) walk(*it, visit);
    } else if (type == enclosureType) {
        // This test has to come before holdsMembers, whose range 20 to 48 also takes in 26;
        // otherwise the panels would be sought through getMembers.
        if (auto* enclosure = dynamic_cast<GOEnclosure*>(object))
            for (int i = 0; i < GOEnclosure::panelCount; ++i) walk(enclosure->getPanel(i), visit);
    } else if (holdsMembers(type)) {
        if (auto* part = dynamic_cast<GOGenericObject*>(object)) {
            std::vector<PRJTransfObj*> members;
            part->getMembers(members);
            for (PRJTransfObj* member : members) walk(member, visit);
        }
    }
}

// Where the project's defaults record keeps the unit choices a new network
// assembly starts with: capacitance, then resistance (32-bit words).
constexpr std::size_t capacitanceUnitDefault = 248 / 4;
// Both defaults are byte offsets turned into word indexes: 248 / 4 is word 62 and 112 / 4 is word
// 28.
constexpr std::size_t resistanceUnitDefault = 112 / 4;

// A network assembly made by the host shows its values in the units the
// user chose; the assembly keeps only a unit it knows.
std::unique_ptr<PRJTransfObj> buildNetworkAssembly(const PRJTransfObjRecord& record, const DisplayUnitRecord& defaults) {
    auto made = std::make_unique<PRJNetworkAssembly>(record, false, false);
    made->setCapacitanceUnitIndex(static_cast<std::uint32_t>(defaults.units[capacitanceUnitDefault]));
    made->setResistanceUnitIndex(static_cast<std::uint32_t>(defaults.units[resistanceUnitDefault]));
    return made;
}

// A container of the record's kind; the others are plain assemblies.
std::unique_ptr<PRJTransfObj> buildContainer(const PRJTransfObjRecord& record, const DisplayUnitRecord& defaults) {
    switch (record.getInt32(PRJTransfObjRecord::ObjectType)) {
        case PRJNetworkAssembly::typeCode: return buildNetworkAssembly(record, defaults);
        case 53: return std::make_unique<PRJNetworkNode>(record);
        case 52: return std::make_unique<PRJHeatPipe>(record);
        default: return std::make_unique<PRJAssembly>(record);
    }
}

} // namespace

void forEachInObjectTree(PRJTransfObj* object, const std::function<void(PRJTransfObj*)>& visit) {
    if (object) walk(object, visit);
}

// Climbs from the candidate through its parents, so the cost is its depth, not the size of the
// tree. An object counts as inside its own tree, and a null on either side gives false.
bool isInObjectTree(const PRJTransfObj* object, const PRJTransfObj* candidate) {
    for (const PRJTransfObj* p = candidate; p; p = p->getParent())
        if (p == object) return true;
    return false;
}

void Project::indexObjectTree(PRJTransfObj* object) {
    forEachInObjectTree(object, [this](PRJTransfObj* o) {
        // Wire numbers are noted only when the index reports an insertion, so an object it turns
        // down does not change them.
        if (serialIndex_.insert(o)) noteWireNumbers(o, 1);
    });
}

void Project::unindexObjectTree(PRJTransfObj* object) { unindexTree(object); }

PRJEntity* Project::findIndexedEntity(const qarserial& serial) const {
    // The refresh comes first so that the final index lookup works on current content. Without a
    // geometric model that lookup is the only one made.
    refreshSerialIndex();
    PRJAssembly* root = geometricModel_ ? geometricModel_->getRootAssembly() : nullptr;
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    if (root && root->hasSerial(serial)) return root;
    if (system)
        if (PRJTransfObj* found = system->findChildBySerial(serial)) return found;
    return findIndexed(serial);
}

void Project::placeRecordGlobally(PRJTransfObj* object, PRJTransfObj* parent) {
    // The record's transform is taken as a global one. With a parent shifted by 10 along x and a
    // record saying 12, the object ends at 2 relative to the parent and 12 globally. The copy is
    // needed because the reset wipes the original.
    const CGTransform kept = object->getRelativeTransform();
    object->resetTransform();
    if (parent) object->transform(parent->getCumulativeTransform().inverse());
    object->transformInGlobal(kept);
}

bool Project::addContainerFromRecord(const ReferenceIdentity& parentIdentity, PRJTransfObjRecord& record) {
    const ReferenceIdentity own = identitybytes::read(record.data());
    // A null serial asks for a new object and skips this test. A known serial updates the existing
    // object and still returns false, even when the parent is unknown, because the parent is
    // looked up later.
    if (duplicateSerialCheck_ && !own.serial.reversed().isNull() && findIndexedEntity(own.serial)) {
        applyGeometryRecord(own, record, 0);
        statusCode_ = serialExists;
        return false;
    }
    PRJTransfObj* parent = nullptr;
    // The last container made is tried first, which saves a lookup when records arrive parent
    // before child.
    if (lastCreated_ && lastCreated_->hasSerial(parentIdentity.serial))
        parent = lastCreated_;
    else
        parent = dynamic_cast<PRJTransfObj*>(findBySerial(parentIdentity.serial));
    if (!parent) {
        statusCode_ = parentNotFound;
        return false;
    }
    if (!takesContainers(parent->getObjectType())) {
        statusCode_ = parentRefuses;
        return false;
    }
    PRJTransfObj* made = addContainerToParent(parent, record);
    // The observer is told here and not in addContainerToParent, so a direct caller of that method
    // has to report the addition itself.
    if (made && changeObserver_) changeObserver_->objectAdded(made);
    return made != nullptr;
}

PRJTransfObj* Project::addContainerToParent(PRJTransfObj* parent, PRJTransfObjRecord& record) {
    const ReferenceIdentity own = identitybytes::read(record.data());
    if (duplicateSerialCheck_ && !own.serial.reversed().isNull() && findIndexedEntity(own.serial)) {
        applyGeometryRecord(own, record, 0);
        statusCode_ = serialExists;
        return nullptr;
    }
    auto* composite = dynamic_cast<PRJComposite*>(parent);
    if (!composite || !record.check()) {
        statusCode_ = parentRefuses;
        return nullptr;
    }
    std::unique_ptr<PRJTransfObj> built = buildContainer(record, displayUnits_);
    // A container the parent refuses would belong to nothing: it is not
    // kept (nor indexed) at all.
    if (!built || !composite->addChild(built.get())) {
        statusCode_ = parentRefuses;
        return nullptr;
    }
    // The tree holds the object from here on; a unique_ptr still owning it would delete it on
    // return.
    PRJTransfObj* made = built.release();
    indexObjectTree(made);
    if (geometricModel_) geometricModel_->markTrees();
    // Gives the caller the identity the container really has, which matters when the record came
    // with a null serial.
    identitybytes::write(record.data(), made);
    // loadUserPreferences sets modeFlag_ to 1 when the first preference word is 1.
    if (modeFlag_ != 0) placeRecordGlobally(made, parent);
    lastCreated_ = made;
    editFlag_ = 1;
    return made;
}

qarserial& Project::copyObjectInto(qarserial& out, const ReferenceIdentity& source, const ReferenceIdentity& target) {
    auto* original = dynamic_cast<PRJTransfObj*>(findBySerial(source.serial));
    auto* into = dynamic_cast<PRJAssembly*>(findBySerial(target.serial));
    // Only a plain assembly, type 5, can receive a copy. Another kind gets the same status as an
    // unknown serial, and the caller receives a null serial.
    if (!original || !into || into->getObjectType() != assemblyType) {
        statusCode_ = parentNotFound;
        out = qarserial(0, 0, 0, 0);
        return out;
    }
    setChangeFlagA(1);
    editFlag_ = 1;
    std::unique_ptr<PRJTransfObj> copy(original->clone());
    // A copy the assembly refuses (the source copied into its own subtree
    // is accepted; an ancestor serial is not) is not kept.
    if (!copy || !into->addChild(copy.get())) {
        statusCode_ = parentRefuses;
        out = qarserial(0, 0, 0, 0);
        return out;
    }
    PRJTransfObj* made = copy.release();
    indexObjectTree(made);
    if (geometricModel_) geometricModel_->markTrees();
    made->getSerial(out);
    return out;
}
