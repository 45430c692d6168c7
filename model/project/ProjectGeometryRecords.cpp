// The geometry record of model objects as the project fills and applies it,
// and the links of objects to groups named by identity.
#include <cstring>
#include <string>

#include "core/NearlyEqual.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJTransfObj.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/Project.h"
#include "model/project/ProjectObserver.h"

namespace {

using R = PRJTransfObjRecord;

// Codes left in statusCode_ when an operation on a record or group link fails.
constexpr std::int32_t objectNotFound = 2;
constexpr std::int32_t recordRefused = 7;
constexpr std::int32_t takesNoGroup = 27;

constexpr int assemblyType = 5;
constexpr int resistanceCuboidType = 3;
constexpr int monitorPointType = 13;
constexpr int fanType = 28;
constexpr int compactNetworkType = 32;
constexpr int hiddenStatus = 16;

// A vector field is three doubles in a row, 8 bytes apart, so the offset given is that of x.
// setVector writes the same layout.
CGVector vectorAt(const PRJTransfObjRecord& record, std::size_t offset) {
    return CGVector(record.getDouble(offset), record.getDouble(offset + 8), record.getDouble(offset + 16));
}

void setVector(PRJTransfObjRecord& record, std::size_t offset, const CGVector& v) {
    record.setDouble(offset, v.x);
    record.setDouble(offset + 8, v.y);
    record.setDouble(offset + 16, v.z);
}

CGVector extents(const QARDoubleBox& box) {
    return CGVector(box.xmax - box.xmin, box.ymax - box.ymin, box.zmax - box.zmin);
}

CGTransform transformOf(const PRJTransfObjRecord& record) {
    // Element i of the matrix lies 8 * i bytes after the field's start; the nine values are passed
    // on in the order in which they are stored.
    double matrix[9];
    for (std::size_t i = 0; i < 9; ++i) matrix[i] = record.getDouble(R::Matrix + 8 * i);
    return CGTransform(matrix, vectorAt(record, R::Translation), record.getDouble(R::Scale));
}

// Raises change flag f of the host's change record (those a geometry
// record can change).
void raiseFlag(qardata::DataChangeRecord& change, std::size_t f) {
    // Only the flags listed here have a setter call. Any other number is ignored, so a new flag
    // used in a mark() list needs its own case.
    switch (f) {
        case 0: change.setModelChanged(); break;
        case 1: change.setNameChanged(); break;
        case 2: change.setDisplayChanged(); break;
        case 3: change.setVisibilityChanged(); break;
        case 4: change.setStatusChanged(); break;
        case 5: change.setPresenceChanged(); break;
        case 19: change.setChangeFlag19(); break;
        case 20: change.setChangeFlag20(); break;
        default: break;
    }
}

ReferenceIdentity groupIdentity(const PRJTransfObjRecord& record, std::size_t offset) {
    return identitybytes::read(record.data() + offset);
}

} // namespace

// The six group kinds in the order a record applies them: the record field,
// whether the object takes the kind, and the project's find-or-add and set
// operations of the kind.
struct GroupLinkRow {
    std::size_t offset;
    bool (PRJTransfObj::*takes)() const;
    std::int32_t (*link)(Project&, PRJTransfObj*, ReferenceIdentity&, bool unlinkWhenNone);
};

namespace {

// The group class and its two project operations are template arguments, so each kind yields a
// plain function of the same signature that the table below can hold.
template <class G, G* (Project::*add)(ReferenceIdentity&), std::int32_t (Project::*set)(PRJTransfObj*, G*)>
std::int32_t linkWith(Project& p, PRJTransfObj* object, ReferenceIdentity& identity, bool unlinkWhenNone) {
    G* group = (p.*add)(identity);
    // No group comes back when the identity has no name and its serial is unknown. The caller then
    // chooses: leave the membership alone, or go on with null, which makes the set operation
    // detach the present group.
    if (!group && !unlinkWhenNone) return 0;
    return (p.*set)(object, group);
}

// The order matters twice. GroupRow indexes this table, so both must change together. It also
// settles conflicts: when a record names a cold and a hot aisle and the object cannot hold both,
// the hot aisle is set later and pushes the cold one out. The same holds for the two sub-aisle
// kinds.
const GroupLinkRow groupLinkRows[] = {
    {R::BlockCorrection, &PRJTransfObj::canLinkBlockCorrection,
     &linkWith<PRJBlockCorrection, &Project::addBlockCorrection, &Project::setBlockCorrection>},
    {R::ColdAisle, &PRJTransfObj::canLinkColdAisle,
     &linkWith<PRJColdAisle, &Project::addColdAisle, &Project::setColdAisle>},
    {R::ColdAisleSub, &PRJTransfObj::canLinkColdAisleSub,
     &linkWith<PRJColdAisleSub, &Project::addColdAisleSub, &Project::setColdAisleSub>},
    {R::HotAisle, &PRJTransfObj::canLinkHotAisle,
     &linkWith<PRJHotAisle, &Project::addHotAisle, &Project::setHotAisle>},
    {R::CracGroup, &PRJTransfObj::canLinkCracGroup,
     &linkWith<PRJCRACGroup, &Project::addCRACGroup, &Project::setCRACGroup>},
    {R::HotAisleSub, &PRJTransfObj::canLinkHotAisleSub,
     &linkWith<PRJHotAisleSub, &Project::addHotAisleSub, &Project::setHotAisleSub>},
};

// Row numbers of groupLinkRows, in the same order as its entries.
enum GroupRow { blockCorrectionRow, coldAisleRow, coldAisleSubRow, hotAisleRow, cracGroupRow, hotAisleSubRow };

} // namespace

// The object of the identity's serial (status code 2 when none), when the
// record given carries finite numbers (status code 7 otherwise): a position,
// size, transform or angle that is no number would leave the object
// unplaceable. The other values are applied as they stand, so that a record
// filled from any object goes back onto it; the import check is for records
// that build new objects.
PRJTransfObj* Project::findForRecord(const ReferenceIdentity& identity, const PRJTransfObjRecord* record) {
    // The cast narrows the search to placeable objects: the serial of any other entity counts as
    // not found.
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) {
        statusCode_ = objectNotFound;
        return nullptr;
    }
    // Callers that take no numbers from a record pass null and skip this check.
    if (record && !record->hasFiniteNumbers()) {
        statusCode_ = recordRefused;
        return nullptr;
    }
    return object;
}

PRJTransfObjRecord& Project::fillGeometryRecord(PRJTransfObjRecord& record, const PRJTransfObj* object) const {
    // A non-zero modeFlag_ means that positions and sizes are in the global frame; otherwise they
    // are relative to the parent. The apply functions below read the same flag, so a record should
    // be filled and applied under the same mode.
    const bool global = modeFlag_ != 0;
    // The object fills the whole record first; position and size are then overwritten below, so
    // this call has to stay ahead of them.
    object->getGeometryRecord(record, global);
    const CGTransform placement = global ? object->getCumulativeTransform() : object->getRelativeTransform();
    // The position is where the placement puts the object's local origin, not a corner of its box.
    // moveOrigin measures from the same point, so an unchanged record moves nothing.
    setVector(record, R::Position, placement.applyToPoint(CGVector(0.0, 0.0, 0.0)));
    CGVector size;
    const int type = object->getObjectType();
    // A fan is measured in its parent's frame even in global mode. applySize makes the same
    // exception, and the two must agree for a size to survive being read and written back.
    if (!global || type == fanType)
        size = extents(object->getParentBox());
    else if (type == resistanceCuboidType && object->getCollapsedTo() != 0 && object->getRotationAxis() >= 1 &&
             object->getRotationAxis() <= 3 && object->getCollapseDirection() != object->getRotationAxis() &&
             !nearlyEqual(object->getRotationAngle(), 0.0))
        size = extents(object->getAngledGlobalBox());
    else
        size = extents(object->getGlobalBox());
    // The size is the three edge lengths of whichever box was chosen above, so it carries no
    // position.
    setVector(record, R::Size, size);
    return record;
}

bool Project::getGeometryRecord(const ReferenceIdentity& identity, PRJTransfObjRecord& record) {
    PRJTransfObj* object = findForRecord(identity, nullptr);
    if (!object) return false;
    fillGeometryRecord(record, object);
    return true;
}

// Replaces the object's placement with the record's transform, read as global or parent-relative
// according to modeFlag_.
void Project::setObjectTransform(PRJTransfObj* object, const PRJTransfObjRecord& record) {
    noteInteractiveEdit(object, false);
    const CGTransform given = transformOf(record);
    // The old placement is cleared first; otherwise the record's transform would be added on top
    // of it.
    object->resetTransform();
    if (modeFlag_ == 0) {
        object->transform(given);
        return;
    }
    // After the reset the object sits at its parent's placement. Applying the parent's inverse
    // cancels that, so that the global transform on the next line starts from the global origin.
    // An object without a parent needs no such step.
    if (PRJTransfObj* parent = object->getParent()) object->transform(parent->getCumulativeTransform().inverse());
    object->transformInGlobal(given);
}

namespace {

// The origin move of a position-mode placement.
void moveOrigin(PRJTransfObj* object, const PRJTransfObjRecord& record, bool global) {
    // The move is the difference between the wanted and the present origin, so rotation and scale
    // stay as they are. With the origin at (1, 0, 0) and a target of (4, 0, 0), the object shifts
    // by (3, 0, 0).
    const CGTransform placement = global ? object->getCumulativeTransform() : object->getRelativeTransform();
    const CGVector origin = placement.applyToPoint(CGVector(0.0, 0.0, 0.0));
    const CGVector target = vectorAt(record, R::Position);
    const CGVector by(target.x - origin.x, target.y - origin.y, target.z - origin.z);
    if (global)
        object->translateInGlobal(by);
    else
        object->translate(by);
}

void applySize(PRJTransfObj* object, const PRJTransfObjRecord& record, bool global) {
    const CGVector size = vectorAt(record, R::Size);
    // This is the counterpart of the size choice in fillGeometryRecord: fans and relative mode use
    // the parent's frame, all else the global one.
    if (!global || object->getObjectType() == fanType)
        object->setSize(size.x, size.y, size.z, 1);
    else
        object->setSizeInGlobal(size.x, size.y, size.z, 1);
}

} // namespace

// Applies a whole record to an existing object. Mode 0 places it by position and size, any other
// mode by the record's transform. The observer hears of the object before the first change and
// again at the end, with the flags collected on the way.
bool Project::applyGeometryRecord(const ReferenceIdentity& identity, const PRJTransfObjRecord& record, int mode) {
    // The record is checked before anything is touched, so a refused one leaves the object and the
    // edit flag unchanged.
    PRJTransfObj* object = findForRecord(identity, &record);
    if (!object) return false;
    editFlag_ = 1;
    // The type is read from the record here, while the later type tests ask the object itself.
    if (record.getInt32(R::ObjectType) != monitorPointType) setChangeFlagB(1);
    if (changeObserver_) changeObserver_->objectChanging(object);
    qardata::DataChangeRecord change;
    change.setModelChanged();
    const auto mark = [&change](std::initializer_list<std::size_t> flags) {
        for (std::size_t f : flags) raiseFlag(change, f);
    };

    const bool wasHidden = object->getStatus() == hiddenStatus;
    object->setStatus(record.getInt32(R::Status));
    // Only a move into or out of the hidden status raises these flags. A change between two other
    // statuses does not.
    if (wasHidden != (object->getStatus() == hiddenStatus)) mark({2, 4, 5, 20});

    // The old name is kept as a copy, because it is compared with what the object holds after the
    // rename.
    const std::string oldName = object->getName();
    object->setName(record.getName(R::Identity).c_str());
    if (oldName != object->getName()) mark({1});

    // The earlier state is kept until the hidden state has been set too, since one test below
    // covers both changes.
    const int wasDeactivated = object->isDeactivated();
    object->setDeactivated(record.getInt32(R::Deactivated) != 0 ? 1 : 0);
    const int type = object->getObjectType();
    // For these three types flag 19 is raised on every apply, whether or not the deactivation
    // changed.
    if (type == assemblyType || type == monitorPointType || type == compactNetworkType) mark({19});

    const int wasHiddenState = object->isHidden();
    object->setHidden(record.getInt32(R::Hidden) != 0 ? 1 : 0);
    // Deactivation is compared as "is 1 or is not 1", so a change between two other values does
    // not count.
    if (wasHiddenState != object->isHidden() || ((wasDeactivated == 1) != (object->isDeactivated() == 1)))
        mark({2, 3, 5});

    const int wasLocalized = object->getLocalizedGrid();
    object->setLocalizedGrid(record.getInt32(R::LocalizedGrid) != 0 ? 1 : 0);
    if (wasLocalized != object->getLocalizedGrid()) mark({2});

    for (const GroupLinkRow& row : groupLinkRows) {
        // Kinds the object cannot take are skipped before any lookup, so the record's entry for
        // them neither creates a group nor sets a status code.
        if (!(object->*row.takes)()) continue;
        ReferenceIdentity group = groupIdentity(record, row.offset);
        // With false, a record that names no group of this kind leaves the object in the group it
        // has.
        row.link(*this, object, group, false);
    }

    // A zero in the record means not collapsed, and the object is cleared only if it was collapsed
    // before.
    const int collapsedTo = record.getInt32(R::CollapsedTo);
    if (collapsedTo != 0)
        object->setCollapse(collapsedTo, record.getInt32(R::CollapseDirection));
    else if (object->getCollapsedTo() != 0)
        object->clearCollapse();
    object->setRotation(record.getInt32(R::RotationAxis), record.getDouble(R::RotationAngle));
    object->setRotationState(record.getInt32(R::RotationState));

    const bool global = modeFlag_ != 0;
    // Collapse and rotation are already set at this point. The origin is moved before the size is
    // applied, and the length unit is taken from the record only in this mode.
    if (mode == 0) {
        noteInteractiveEdit(object, false);
        moveOrigin(object, record, global);
        noteInteractiveEdit(object, false);
        applySize(object, record, global);
        object->setLengthUnit(record.getInt32(R::LengthUnit));
    } else {
        setObjectTransform(object, record);
    }
    object->setAuxiliaryState(record.getInt32(R::AuxiliaryState));
    // The flags are complete only here, so the observer gets one message for the whole record.
    if (changeObserver_) changeObserver_->objectGeometryChanged(object, change);
    return true;
}

// Placement 0 shifts the object so that its origin meets the record's position; any other value
// hands the coordinates to the object's own move-to operation. Only the position is applied, yet
// all numbers in the record must be finite.
bool Project::setObjectPosition(const ReferenceIdentity& identity, const PRJTransfObjRecord& record, int placement) {
    PRJTransfObj* object = findForRecord(identity, &record);
    if (!object) return false;
    noteInteractiveEdit(object, false);
    const bool global = modeFlag_ != 0;
    if (placement == 0) {
        moveOrigin(object, record, global);
        return true;
    }
    const CGVector at = vectorAt(record, R::Position);
    if (global)
        object->moveToInGlobal(at.x, at.y, at.z);
    else
        object->moveTo(at.x, at.y, at.z);
    return true;
}

bool Project::setObjectSize(const ReferenceIdentity& identity, const PRJTransfObjRecord& record) {
    PRJTransfObj* object = findForRecord(identity, &record);
    if (!object) return false;
    noteInteractiveEdit(object, false);
    // The size is applied in the frame that modeFlag_ selects, with the fan exception of
    // applySize.
    applySize(object, record, modeFlag_ != 0);
    return true;
}

bool Project::renameObject(const ReferenceIdentity& identity) {
    PRJTransfObj* object = findForRecord(identity, nullptr);
    if (!object) return false;
    // The buffer starts as zeros and the last byte is never copied over, so the name is terminated
    // even when the identity's field is full.
    char name[ReferenceIdentity::nameSize] = {};
    std::memcpy(name, identity.name, ReferenceIdentity::nameSize - 1);
    object->setName(name);
    return true;
}

bool Project::linkGroupOfKind(int kind, const ReferenceIdentity& objectIdentity, const ReferenceIdentity& group) {
    PRJTransfObj* object = findForRecord(objectIdentity, nullptr);
    if (!object) return false;
    // The kind indexes the table directly, so it has to be one of the GroupRow values.
    const GroupLinkRow& row = groupLinkRows[kind];
    if (!(object->*row.takes)()) {
        statusCode_ = takesNoGroup;
        return false;
    }
    editFlag_ = 1;
    // The link needs an identity it may modify, and the name must end within its field, so a
    // terminated copy is passed on.
    ReferenceIdentity named = group;
    named.name[ReferenceIdentity::nameSize - 1] = '\0';
    // With true, an identity that leads to no group takes the object out of its present one. This
    // is how a caller unlinks through the functions below.
    row.link(*this, object, named, true);
    return true;
}

bool Project::linkBlockCorrection(const ReferenceIdentity& object, const ReferenceIdentity& group) {
    return linkGroupOfKind(blockCorrectionRow, object, group);
}
bool Project::linkColdAisle(const ReferenceIdentity& object, const ReferenceIdentity& group) {
    return linkGroupOfKind(coldAisleRow, object, group);
}
bool Project::linkColdAisleSub(const ReferenceIdentity& object, const ReferenceIdentity& group) {
    return linkGroupOfKind(coldAisleSubRow, object, group);
}
bool Project::linkHotAisle(const ReferenceIdentity& object, const ReferenceIdentity& group) {
    return linkGroupOfKind(hotAisleRow, object, group);
}
bool Project::linkHotAisleSub(const ReferenceIdentity& object, const ReferenceIdentity& group) {
    return linkGroupOfKind(hotAisleSubRow, object, group);
}
bool Project::linkCRACGroup(const ReferenceIdentity& object, const ReferenceIdentity& group) {
    return linkGroupOfKind(cracGroupRow, object, group);
}

void Project::applyGroupsOfRecord(const PRJTransfObjRecord& record, PRJTransfObj* object, const int* kinds,
                                  std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // There is no test for the kind here. The set operation itself turns down an object that
        // cannot take the group and leaves its status code.
        const GroupLinkRow& row = groupLinkRows[kinds[i]];
        ReferenceIdentity group = groupIdentity(record, row.offset);
        row.link(*this, object, group, false);
    }
}

void Project::linkRecircGroupsFromRecord(const PRJTransfObjRecord& record, PRJTransfObj* object) {
    // Cold kinds come before hot ones, as in the table, so the hot aisle stays when the object may
    // hold only one of the two.
    static const int kinds[] = {coldAisleRow, coldAisleSubRow, hotAisleRow, hotAisleSubRow, cracGroupRow};
    applyGroupsOfRecord(record, object, kinds, 5);
}

void Project::linkColdAislesFromRecord(const PRJTransfObjRecord& record, PRJTransfObj* object) {
    static const int kinds[] = {coldAisleRow, coldAisleSubRow};
    applyGroupsOfRecord(record, object, kinds, 2);
}

void Project::linkHotAislesFromRecord(const PRJTransfObjRecord& record, PRJTransfObj* object) {
    static const int kinds[] = {hotAisleRow, hotAisleSubRow};
    applyGroupsOfRecord(record, object, kinds, 2);
}

void Project::linkCRACGroupFromRecord(const PRJTransfObjRecord& record, PRJTransfObj* object) {
    static const int kinds[] = {cracGroupRow};
    applyGroupsOfRecord(record, object, kinds, 1);
}
