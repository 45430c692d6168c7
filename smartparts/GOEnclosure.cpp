/*
 * Keeps a box of six wall blocks in step with one flat record, the source from which sizes,
 * thicknesses and levels are read. Data goes one way: a record is taken in, validate sets the
 * valid flag from it, and expand, which does nothing while that flag is off, sizes and places the
 * present walls and links them as children. Code that alters the geometry in the record clears the
 * expanded flag, so that the next expand rebuilds. The walls are members of the enclosure, not
 * heap objects, so they must leave the child list before the enclosure is assigned or destroyed.
 */
#include "smartparts/GOEnclosure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "io/Messenger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/QARVisitor.h"
#include "core/CGVector.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "model/setup/RecordInitialisers.h"

namespace {

constexpr int messageGroup = 19000;
constexpr int errorLevel = 1;
constexpr int assemblyType = 5;
constexpr int blockWithHolesType = GOBlockWithHoles::typeCode;
// Equal to assemblyType by number only: this one is an attribute type passed to detachAttribute,
// that one an object type compared with getObjectType.
constexpr int thermalType = 5;
// A wall of this level takes its level and thickness from the enclosure. It is also the highest
// known level, which knownLevel uses as its bound.
constexpr std::uint32_t enclosureSetLevel = 2;

// The order is that of the wall blocks in the record and must agree with axisOfWall and
// isHighWall: index 3 gives axis 3 / 2 + 1 = 2 and is odd, hence the high y wall.
const char* const wallNames[GOEnclosure::panelCount] = {"Wall (Low X)", "Wall (High X)", "Wall (Low Y)",
                                                        "Wall (High Y)", "Wall (Low Z)", "Wall (High Z)"};

// Zero in the tolerant sense, or below it. A value that is no finite
// number cannot size anything either: NaN would pass both tests and an
// infinite size would build boxes without end.
bool zeroOrNegative(double v) { return !std::isfinite(v) || v < 0.0 || nearlyEqual(v, 0.0); }

// A sum of thicknesses does not fit into a size it equals or exceeds.
bool doesNotFit(double sum, double size) { return nearlyEqual(sum, size) || sum > size; }

// A level outside the three reads as thin, as the wall's sheet shows it.
std::uint32_t knownLevel(std::uint32_t level) { return level <= enclosureSetLevel ? level : 1; }

// Axes count from 1; a value other than 1 or 2 ends up at z, so callers must keep to 1 to 3.
double& along(CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }
double along(const CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }

// The wall-order table: a wall's normal axis and whether it is the high one.
int axisOfWall(int index) { return index / 2 + 1; }
bool isHighWall(int index) { return index % 2 == 1; }

} // namespace

// ---- Record ----

GOEnclosureRecord GOEnclosureRecord::defaults() {
    GOEnclosureRecord r;
    // Nonzero means that the sizes are outer ones, so the walls lie inside the 1 x 1 x 1 box.
    r.setUInt32(SizeDefinition, 1);
    r.setDouble(SizeX, 1.0);
    r.setDouble(SizeY, 1.0);
    r.setDouble(SizeZ, 1.0);
    r.setDouble(Thickness, 0.1);
    r.setUInt32(ModelingLevel, 1);
    for (int i = 0; i < GOEnclosure::panelCount; ++i) {
        r.setUInt32(wallAt(i) + WallPresent, 1);
        // While a wall follows the enclosure, its own thickness below is stored but not used; it
        // takes effect once the wall's level is changed to 0 or 1.
        r.setUInt32(wallAt(i) + WallLevel, enclosureSetLevel);
        r.setDouble(wallAt(i) + WallThickness, 0.1);
    }
    return r;
}

// ---- Construction ----

GOEnclosure::GOEnclosure() : record_(GOEnclosureRecord::defaults()) { initialiseWalls(); }

GOEnclosure::GOEnclosure(const qarserial& storedSerial)
    : GOGenericObject(storedSerial), record_(GOEnclosureRecord::defaults()) {
    initialiseWalls();
}

GOEnclosure::GOEnclosure(const PRJTransfObjRecord& geometry)
    : GOGenericObject(geometry), record_(GOEnclosureRecord::defaults()) {
    initialiseWalls();
}

GOEnclosure::GOEnclosure(const GOEnclosureRecord& record) : record_(record) { initialiseWalls(); }

GOEnclosure::GOEnclosure(const PRJTransfObjRecord& geometry, const GOEnclosureRecord& record)
    : GOGenericObject(geometry), record_(record) {
    initialiseWalls();
}

GOEnclosure::GOEnclosure(const PRJTransfObjRecord& geometry, const KindRecord& record) : GOGenericObject(geometry) {
    // The data must be in place before initialiseWalls, which reads the walls' serials, the sizes
    // and the levels from it.
    record_.assign(record.data());
    initialiseWalls();
}

GOEnclosure::GOEnclosure(const GOEnclosure& other) : GOGenericObject(other), record_(other.record_) {
    for (int i = 0; i < panelCount; ++i) {
        auto& wall = walls_[static_cast<std::size_t>(i)];
        wall = other.walls_[static_cast<std::size_t>(i)];
        // The wall must answer to this enclosure, not to the one it was assigned from. It is not
        // linked as a child here.
        wall.setParent(this);
    }
}

GOEnclosure& GOEnclosure::operator=(const GOEnclosure& other) {
    // Going on with the same object would unlink its own walls and leave it unexpanded for
    // nothing.
    if (this == &other) return *this;
    // The walls leave the child list before they change: assignment gives
    // them other serials, under which the list would not know them.
    clearPrimitives();
    GOGenericObject::operator=(other);
    record_ = other.record_;
    for (std::size_t i = 0; i < walls_.size(); ++i) {
        walls_[i] = other.walls_[i];
        walls_[i].setParent(this);
    }
    return *this;
}

GOEnclosure::~GOEnclosure() {
    // The base deletes whatever is left in the child list: the walls, held
    // by value, must be out of it first.
    clearPrimitives();
}

void GOEnclosure::initialiseWalls() {
    qarserial own;
    getSerial(own);
    for (int i = 0; i < panelCount; ++i) {
        // Naming and ownership come before the serial check, so that a wall skipped by it is still
        // fully set up.
        GOBlockWithHoles& wall = walls_[static_cast<std::size_t>(i)];
        wall.setName(wallNames[i]);
        wall.setParent(this);
        const qarserial stored = identitybytes::read(record_.data() + GOEnclosureRecord::wallAt(i) +
                                                     GOEnclosureRecord::WallSerial)
                                     .serial;
        // With no serial in the record, as in a default one, the wall keeps the serial it was
        // constructed with.
        if (stored.reversed().isNull()) continue;
        // A stored serial that the enclosure or an earlier wall bears
        // already is not taken: two objects of one serial would make every
        // look-up and removal by serial ambiguous.
        bool taken = stored == own;
        for (int j = 0; j < i && !taken; ++j) taken = walls_[static_cast<std::size_t>(j)].hasSerial(stored);
        // The record and hasSerial use exchange order, the object holds the reversed form. If
        // blocks 0 and 3 store the same serial, wall 0 takes it and wall 3 keeps its own.
        if (!taken) wall.serial() = stored.reversed();
    }
    // The order matters: expand returns at once unless validate has set the valid flag.
    validate();
    expand();
}

void GOEnclosure::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* GOEnclosure::clone() const {
    auto* copy = new (std::nothrow) GOEnclosure(*this);
    if (!copy) return nullptr;
    // Original and copy must not share serials. The identity bytes in the copied record still show
    // the old ones until getRecord refreshes them.
    copy->renewSerial();
    for (auto& wall : copy->walls_) wall.renewSerial();
    return copy;
}

bool GOEnclosure::acceptsAttachmentKind(int kind, int) const {
    return kind == 2 || kind == 5 || kind == 8 || kind == 10;
}

// ---- Record exchange ----

int GOEnclosure::setFromRecord(const GOEnclosureRecord& record) {
    record_ = record;
    // The walls stay as they were built until the next expand, which sees the cleared flag,
    // unlinks them and builds them from the new record. The stored serials are not given to the
    // walls here; only initialiseWalls does that.
    setExpanded(0);
    setValid(0);
    return static_cast<int>(validate());
}

int GOEnclosure::setFromRecord(const unsigned char* bytes, std::size_t length) {
    if (!bytes || length < GOEnclosureRecord::size) return 0;
    GOEnclosureRecord record;
    record.assign(bytes);
    return setFromRecord(record);
}

// False can also mean that the record was taken but failed the checks; the former data is then
// gone all the same.
bool GOEnclosure::setFromRecord(const KindRecord& record) { return setFromRecord(record.data(), KindRecord::size) == 1; }

GOEnclosureRecord& GOEnclosure::getRecord(GOEnclosureRecord& record) {
    // The identity fields are exactly as wide as an identity head.
    static_assert(GOEnclosureRecord::Serial + identitybytes::size == GOEnclosureRecord::SizeDefinition,
                  "the enclosure's identity ends where its data begins");
    // Here 20 + 52 = 72: writing a wall's identity ends exactly where the next wall's block
    // begins. A wider head would run into the next wall's present field.
    static_assert(GOEnclosureRecord::WallSerial + identitybytes::size == GOEnclosureRecord::wallSize,
                  "a wall's identity ends its block");
    // The live objects own the identities, so their serials and names replace the stored ones in
    // the member record before it is copied out. This is why the method is not const.
    identitybytes::write(record_.data() + GOEnclosureRecord::Serial, this);
    for (int i = 0; i < panelCount; ++i)
        identitybytes::write(record_.data() + GOEnclosureRecord::wallAt(i) + GOEnclosureRecord::WallSerial,
                             &walls_[static_cast<std::size_t>(i)]);
    record = record_;
    return record;
}

KindRecord& GOEnclosure::getRecord(KindRecord& record) {
    GOEnclosureRecord own;
    getRecord(own);
    // The kind record may be longer than the enclosure's record; clearing it first keeps old
    // content out of the rest.
    record.clear();
    std::memcpy(record.data(), own.data(), GOEnclosureRecord::size);
    return record;
}

// ---- Walls ----

GOBlockWithHoles* GOEnclosure::getPanel(int index) {
    // The pointer leads to a member of the enclosure: it must not be deleted and is good only as
    // long as the enclosure lives.
    return index >= 0 && index < panelCount ? &walls_[static_cast<std::size_t>(index)] : nullptr;
}

const GOBlockWithHoles* GOEnclosure::getPanel(int index) const {
    return index >= 0 && index < panelCount ? &walls_[static_cast<std::size_t>(index)] : nullptr;
}

int GOEnclosure::wallIndex(int face) {
    static constexpr int table[panelCount] = {0, 1, 2, 3, 4, 5};
    return face >= 0 && face < panelCount ? table[face] : 0;
}

void GOEnclosure::appendWalls(std::vector<GOBlockWithHoles*>& walls) {
    for (auto& wall : walls_) walls.push_back(&wall);
}

// Compares addresses, not serials, so a copy of a wall is no wall of this enclosure. Null gives
// -1.
int GOEnclosure::indexOfWall(const PRJTransfObj* wall) const {
    for (int i = 0; i < panelCount; ++i)
        if (wall && wall == &walls_[static_cast<std::size_t>(i)]) return i;
    return -1;
}

bool GOEnclosure::isWallPresent(const PRJTransfObj* object) const {
    const int index = indexOfWall(object);
    return index >= 0 && getWallBlock(index).present != 0;
}

// Asks the wall objects, not the identities stored in the record. As 0 is also the answer when
// nothing matches, it does not by itself prove that wall 0 bears the serial.
int GOEnclosure::wallIndexOfSerial(const qarserial& serial) const {
    for (int i = 0; i < panelCount; ++i) {
        ReferenceIdentity identity;
        walls_[static_cast<std::size_t>(i)].getIdentity(identity);
        if (identity.serial == serial) return i;
    }
    return 0;
}

bool GOEnclosure::wallBlockOf(const PRJTransfObj* wall, EnclosureWallRecord& block, int& index) const {
    index = indexOfWall(wall);
    if (index < 0) {
        // Outward the mark for no wall is 6, not the -1 of indexOfWall; the caller's block is left
        // as it was.
        index = panelCount;
        return false;
    }
    block = getWallBlock(index);
    return true;
}

EnclosureWallRecord GOEnclosure::getWallBlock(int index) const {
    EnclosureWallRecord w;
    // An index out of range yields the struct's defaults, which read as a present wall, so the
    // caller has to check the index itself.
    if (index < 0 || index >= panelCount) return w;
    const std::size_t at = GOEnclosureRecord::wallAt(index);
    w.present = record_.getUInt32(at + GOEnclosureRecord::WallPresent);
    w.level = record_.getUInt32(at + GOEnclosureRecord::WallLevel);
    w.thickness = record_.getDouble(at + GOEnclosureRecord::WallThickness);
    w.reserved = record_.getUInt32(at + GOEnclosureRecord::WallReserved);
    const ReferenceIdentity identity = identitybytes::read(record_.data() + at + GOEnclosureRecord::WallSerial);
    w.serial = identity.serial;
    std::memcpy(w.name, identity.name, sizeof identity.name);
    return w;
}

// Changes the record only: the valid and expanded flags and the wall object stay as they are, so
// the caller must see to validation and rebuilding. The identity written here lasts until
// getRecord replaces it with that of the live wall.
void GOEnclosure::setWallBlock(int index, const EnclosureWallRecord& w) {
    if (index < 0 || index >= panelCount) return;
    const std::size_t at = GOEnclosureRecord::wallAt(index);
    record_.setUInt32(at + GOEnclosureRecord::WallPresent, w.present);
    record_.setUInt32(at + GOEnclosureRecord::WallLevel, w.level);
    record_.setDouble(at + GOEnclosureRecord::WallThickness, w.thickness);
    record_.setUInt32(at + GOEnclosureRecord::WallReserved, w.reserved);
    ReferenceIdentity identity;
    identity.serial = w.serial;
    // Stops one short of the field's size, which leaves the last byte out of the copy, and at the
    // first zero, so nothing behind the end of the name is taken over.
    std::size_t n = 0;
    while (n + 1 < sizeof identity.name && w.name[n] != '\0') ++n;
    std::memcpy(identity.name, w.name, n);
    identitybytes::write(record_.data() + at + GOEnclosureRecord::WallSerial, identity);
}

// A level of 2 hands the question to the enclosure. An unknown level such as 7 is read as 1 and
// therefore gives thin.
bool GOEnclosure::isWallThin(const EnclosureWallRecord& w) const {
    const std::uint32_t level = knownLevel(w.level);
    return level == enclosureSetLevel ? enclosureThin() : level == 1;
}

// The thickness as entered, whether or not the wall is present or thin. It sizes the block in
// expand and enters wallSum.
double GOEnclosure::nominalWallThickness(const EnclosureWallRecord& w) const {
    return knownLevel(w.level) == enclosureSetLevel ? thickness() : w.thickness;
}

// The room a wall really takes up: none when it is absent or thin. With inner sizes, getExtents
// adds this to get from the inner size to the outer one.
double GOEnclosure::effectiveWallThickness(const EnclosureWallRecord& w) const {
    if (w.present == 0) return 0.0;
    switch (knownLevel(w.level)) {
    case enclosureSetLevel: return enclosureThin() ? 0.0 : thickness();
    case 0: return w.thickness;
    default: return 0.0;
    }
}

double GOEnclosure::sizeAlong(int axis) const {
    // The three sizes are consecutive 8-byte doubles: axis 2 gives 56 + 8 = 64, the offset of
    // SizeY.
    return record_.getDouble(GOEnclosureRecord::SizeX + 8 * static_cast<std::size_t>(axis - 1));
}

CGVector GOEnclosure::getExtents() const {
    CGVector e;
    for (int axis = 1; axis <= 3; ++axis) {
        double room = 0.0;
        // The walls of an axis have the indices 2 * axis - 2 and 2 * axis - 1, so 2 and 3 for y.
        // An inner size of 1.0 between two thick walls of 0.1 gives an extent of 1.2; an outer
        // size of 1.0 stays 1.0.
        if (!externalSizes())
            room = effectiveWallThickness(getWallBlock(2 * axis - 2)) + effectiveWallThickness(getWallBlock(2 * axis - 1));
        along(e, axis) = sizeAlong(axis) + room;
    }
    return e;
}

double GOEnclosure::wallSum(int axis, bool presentOnly) const {
    double sum = 0.0;
    for (int i = 2 * axis - 2; i <= 2 * axis - 1; ++i) {
        const EnclosureWallRecord w = getWallBlock(i);
        // Nominal thicknesses are summed, so a thin wall counts in the fit check although it takes
        // no room in the extents.
        if (!presentOnly || w.present != 0) sum += nominalWallThickness(w);
    }
    return sum;
}

// ---- Checks ----

int GOEnclosure::firstFailure() const {
    // The result is the message number that validate reports: 6 to 8 for the sizes, 9 for the
    // enclosure's thickness, 10 to 15 for a wall's own, 16 for no wall at all, 17 to 19 for walls
    // that do not fit along x, y or z.
    for (int axis = 1; axis <= 3; ++axis)
        if (zeroOrNegative(sizeAlong(axis))) return 5 + axis;
    if (zeroOrNegative(thickness())) return 9;
    bool anyPresent = false;
    for (int i = 0; i < panelCount; ++i) {
        const EnclosureWallRecord w = getWallBlock(i);
        if (w.present == 0) continue;
        anyPresent = true;
        // A wall that follows the enclosure does not use its own thickness, so a bad value there
        // is no failure.
        if (knownLevel(w.level) != enclosureSetLevel && zeroOrNegative(w.thickness)) return 10 + i;
    }
    if (!anyPresent) return 16;
    // Only outer sizes can be too small for the walls. Two walls of 0.1 in an outer x size of 0.2
    // fail with 17, because a sum equal to the size leaves no space inside.
    if (externalSizes())
        for (int axis = 1; axis <= 3; ++axis)
            if (doesNotFit(wallSum(axis, true), sizeAlong(axis))) return 16 + axis;
    return 0;
}

std::uint32_t GOEnclosure::validate() {
    setValid(0);
    if (const int failed = firstFailure()) {
        Messenger().message(messageGroup, errorLevel, failed, getName());
        return 0;
    }
    setValid(1);
    return 1;
}

void GOEnclosure::validateAndExpand() {
    validate();
    expand();
}

int GOEnclosure::checkData(std::vector<std::uint32_t>& problems) {
    // Relies on the flag and does not check a valid enclosure again, so validate must have run
    // since the last change of the data.
    if (isValid()) return 0;
    std::vector<std::uint32_t> found;
    for (int axis = 1; axis <= 3; ++axis)
        if (zeroOrNegative(sizeAlong(axis))) found.push_back(BadSizeX + static_cast<std::uint32_t>(axis - 1));
    if (zeroOrNegative(thickness())) found.push_back(BadThickness);
    bool anyPresent = false;
    for (int i = 0; i < panelCount; ++i) {
        const EnclosureWallRecord w = getWallBlock(i);
        if (w.present == 0) continue;
        anyPresent = true;
        if (knownLevel(w.level) != enclosureSetLevel && zeroOrNegative(w.thickness))
            found.push_back(BadWallThickness + static_cast<std::uint32_t>(i));
    }
    if (!anyPresent) found.push_back(NoWall);
    // Here both walls of an axis count, present or not.
    if (externalSizes())
        for (int axis = 1; axis <= 3; ++axis)
            if (doesNotFit(wallSum(axis, false), sizeAlong(axis)))
                found.push_back(WallsTooThick + static_cast<std::uint32_t>(axis - 1));
    // Entry 0 is left untouched and the problems start at entry 1. The vector is not enlarged:
    // what does not fit is dropped, while the returned count still includes it.
    for (std::size_t k = 0; k < found.size() && k + 1 < problems.size(); ++k) problems[k + 1] = found[k];
    return static_cast<int>(found.size());
}

// ---- Geometry ----

QARDoubleBox GOEnclosure::getLocalBox() const {
    if (!isValid()) return QARDoubleBox();
    const CGVector e = getExtents();
    // One corner lies at the local origin, just as expand places the low walls at 0 and the high
    // walls against the far side.
    return QARDoubleBox(0.0, e.x, 0.0, e.y, 0.0, e.z, 0, 3);
}

// Counts from the record, not from the child list, so the number is right before the walls are
// built as well.
std::uint32_t GOEnclosure::countPrimitives() const {
    if (!isValid()) return 0;
    std::uint32_t n = 0;
    for (int i = 0; i < panelCount; ++i)
        if (getWallBlock(i).present != 0) ++n;
    return n;
}

bool GOEnclosure::anyWallIsChild() const {
    for (const PRJTransfObj* child : children())
        if (indexOfWall(child) >= 0) return true;
    return false;
}

void GOEnclosure::clearPrimitives() {
    // Works on a copy of the list, since unlinking changes the list itself. Children of other
    // types stay linked.
    std::vector<PRJTransfObj*> held(children().begin(), children().end());
    for (PRJTransfObj* child : held) {
        if (child->getObjectType() != blockWithHolesType) continue;
        if (auto* wall = dynamic_cast<GOBlockWithHoles*>(child)) wall->clearPrimitives();
        unlinkChild(child);
    }
    // A wall out of the list still answers to the enclosure: its sheet and
    // its edit refusals are the enclosure's whether it is built or not.
    for (auto& wall : walls_) wall.setParent(this);
    setExpanded(0);
}

int GOEnclosure::expand() {
    if (!isValid()) return 0;
    if (isExpanded()) return 1;
    // After a change of the record the walls may still be linked from the last build; they have to
    // go before they are resized and added again.
    clearPrimitives();
    const CGVector e = getExtents();
    GOBlockWithHolesRecord block;
    // Mere starting values: the loop sets the three sizes anew for each wall it builds.
    const double unitSizes[3] = {1.0, 1.0, 1.0};
    initBlockWithHolesRecord(block, "", nullptr, unitSizes);
    block.setUInt32(GOBlockWithHolesRecord::LengthUnit, lengthUnit());
    for (int i = 0; i < panelCount; ++i) {
        GOBlockWithHoles& wall = walls_[static_cast<std::size_t>(i)];
        const EnclosureWallRecord w = getWallBlock(i);
        if (w.present == 0) continue;
        const int axis = axisOfWall(i);
        const bool high = isHighWall(i);
        const double t = nominalWallThickness(w);
        // A wall spans the full extents on the other two axes, so neighbouring walls overlap along
        // the edges. With the default record the high x wall measures 0.1 x 1 x 1 and is moved by
        // 1 - 0.1 = 0.9 along x.
        CGVector size = e;
        along(size, axis) = t;
        CGVector offset;
        if (high) along(offset, axis) = along(e, axis) - t;
        for (int a = 1; a <= 3; ++a) {
            const std::size_t at = 8 * static_cast<std::size_t>(a - 1);
            block.setDouble(GOBlockWithHolesRecord::SizeX + at, along(size, a));
            block.setDouble(GOBlockWithHolesRecord::PositionX + at, 0.0);
        }
        const bool thin = isWallThin(w);
        // One block record serves all walls in turn, so the collapse fields are written for thick
        // walls too; otherwise a thick wall would inherit them from a thin one before it.
        block.setUInt32(GOBlockWithHolesRecord::Collapsed, thin ? 1 : 0);
        block.setUInt32(GOBlockWithHolesRecord::CollapseValue, thin ? (high ? 3 : 1) : 0);
        block.setUInt32(GOBlockWithHolesRecord::CollapseDirection, static_cast<std::uint32_t>(axis));
        // Without the reset, the offset of a high wall would add up with every rebuild.
        wall.resetTransform();
        if (high) wall.translate(offset);
        wall.setFromRecord(block);
        wall.setParent(nullptr);
        // A wall that is refused as a child gets the enclosure back as its owner, so it still
        // reaches it.
        if (!addChild(&wall)) wall.setParent(this);
    }
    setExpanded(1);
    return 1;
}

// The inverse of getExtents: with inner sizes and two thick walls of 0.1, an extent of 1.2 is
// stored as 1.0. Both must reckon the room alike, or a resize to the present extents would change
// the size. The sign of an extent is dropped.
void GOEnclosure::applySize(const CGVector& extents) {
    if (!std::isfinite(extents.x) || !std::isfinite(extents.y) || !std::isfinite(extents.z)) return;
    const double kept[3] = {sizeAlong(1), sizeAlong(2), sizeAlong(3)};
    for (int axis = 1; axis <= 3; ++axis) {
        double room = 0.0;
        if (!externalSizes())
            room = effectiveWallThickness(getWallBlock(2 * axis - 2)) + effectiveWallThickness(getWallBlock(2 * axis - 1));
        record_.setDouble(GOEnclosureRecord::SizeX + 8 * static_cast<std::size_t>(axis - 1),
                          std::fabs(along(extents, axis)) - room);
    }
    if (validate()) {
        setExpanded(0);
        return;
    }
    for (int axis = 1; axis <= 3; ++axis)
        record_.setDouble(GOEnclosureRecord::SizeX + 8 * static_cast<std::size_t>(axis - 1), kept[axis - 1]);
    // The failed attempt has cleared the valid flag; checking the restored sizes sets it to what
    // the old data deserves.
    validate();
}

void GOEnclosure::setGlobalSize(double sx, double sy, double sz, int mode) {
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(sz)) return;
    // An extent of (nearly) zero keeps the present one when the part is
    // resized, so it is the present one that limits the walls: a literal 0
    // would make every thickness 0 and the enclosure invalid.
    const CGVector present = getGlobalBox().getSize();
    const double given[3] = {sx, sy, sz};
    // Negative means that no usable extent has been found yet; if it stays so, the thicknesses are
    // left alone.
    double m = -1.0;
    for (int axis = 1; axis <= 3; ++axis) {
        double extent = std::fabs(given[axis - 1]);
        if (nearlyEqual(extent, 0.0)) extent = std::fabs(along(present, axis));
        if (nearlyEqual(extent, 0.0)) continue;
        m = m < 0.0 ? extent : std::min(m, extent);
    }
    // With a thickness of 0.1 and a smallest extent of 0.15, 0.2 does not fit, and every thickness
    // becomes 0.0375, so that a pair of walls takes half of the extent. The test looks at the
    // enclosure's thickness, but the walls' own are replaced along with it.
    if (m > 0.0 && doesNotFit(2.0 * thickness(), m)) {
        record_.setDouble(GOEnclosureRecord::Thickness, m / 4.0);
        for (int i = 0; i < panelCount; ++i)
            record_.setDouble(GOEnclosureRecord::wallAt(i) + GOEnclosureRecord::WallThickness, m / 4.0);
    }
    // Comes last, so that the resize meets thicknesses already cut to the new extents.
    GOGenericObject::setSizeInGlobal(sx, sy, sz, mode);
}

// ---- Tree ----

PRJTransfObj* GOEnclosure::findChildBySerial(const qarserial& serial) {
    // The base's search goes first; the loop then also looks inside the walls, so that a hole is
    // found by its serial.
    if (PRJTransfObj* found = GOGenericObject::findChildBySerial(serial)) return found;
    for (PRJTransfObj* child : children()) {
        if (child->hasSerial(serial)) return child;
        if (child->getObjectType() == blockWithHolesType)
            if (auto* wall = dynamic_cast<GOBlockWithHoles*>(child))
                if (PRJTransfObj* found = wall->findChildBySerial(serial)) return found;
    }
    return nullptr;
}

PRJTransfObj* GOEnclosure::removeChild(const qarserial& serial) {
    const std::vector<PRJTransfObj*> held(children().begin(), children().end());
    for (PRJTransfObj* child : held) {
        const int type = child->getObjectType();
        // Only composites can hold something to give up. The request goes to the children, never
        // to the enclosure's own list, which keeps the walls linked.
        auto* composite = dynamic_cast<PRJComposite*>(child);
        if (!composite) continue;
        if (type == assemblyType)
            if (PRJTransfObj* removed = composite->removeChild(serial)) return removed;
        if (isSmartPartType(type))
            if (PRJTransfObj* removed = composite->removeChild(serial)) return removed;
    }
    // Absent walls are no children, but may still hold holes.
    for (int i = 0; i < panelCount; ++i) {
        GOBlockWithHoles& wall = walls_[static_cast<std::size_t>(i)];
        if (wall.hasSerial(serial) || getWallBlock(i).present != 0) continue;
        if (PRJTransfObj* removed = wall.removeChild(serial)) return removed;
    }
    return nullptr;
}

void GOEnclosure::buildAssembly(AssemblyConversion& result) {
    // Emptied first, so that each early return leaves a result without an assembly. The conversion
    // yields all present walls or nothing.
    result = AssemblyConversion();
    if (expand() == 0) return;
    // The cast passes the enclosure to the assembly's constructor as a plain composite.
    auto* assembly = new (std::nothrow) PRJAssembly(static_cast<const PRJComposite&>(*this));
    if (!assembly) {
        clearPrimitives();
        return;
    }
    std::vector<PRJProperty*> made;
    const std::vector<PRJTransfObj*> held(children().begin(), children().end());
    for (PRJTransfObj* child : held) {
        if (child->getObjectType() != blockWithHolesType) continue;
        auto* wall = dynamic_cast<GOBlockWithHoles*>(child);
        if (!wall) continue;
        AssemblyConversion own;
        wall->buildAssembly(own);
        if (own.assembly) {
            own.assembly->setName(wall->getName());
            if (!assembly->addChild(own.assembly)) {
                // An assembly that was not accepted belongs to no one, so it is deleted here; the
                // null then leads into the common clean-up below.
                delete own.assembly;
                own.assembly = nullptr;
            }
        }
        if (!own.assembly) {
            clearPrimitives();
            // The assembly goes before the attributes, because the copies inside it still hold
            // them. Both the attributes collected so far and those of the failed wall have to be
            // deleted.
            delete assembly;
            for (PRJProperty* attribute : made) delete attribute;
            for (PRJProperty* attribute : own.attributes) delete attribute;
            return;
        }
        // The copies in the wall's assembly hold these; whoever takes the
        // assembly must take them too, or they would belong to no one.
        made.insert(made.end(), own.attributes.begin(), own.attributes.end());
    }
    result.assembly = assembly;
    result.attributes = made;
    result.count = static_cast<std::uint32_t>(made.size());
}

// ---- Attributes ----

void GOEnclosure::applyThermal() {
    PRJThermalP* thermal = getThermal();
    // Model 1 is handed on whatever its power, other models only without positive power. A total
    // power of 60 given to six walls would count as 360.
    const bool handed = thermal && (thermal->getThermalModel() == 1 || !(thermal->getTotalPower() > 0.0));
    for (PRJTransfObj* child : children()) {
        if (handed)
            child->attachAttribute(thermal, 0);
        else
            child->detachAttribute(thermalType, 0);
    }
}
