/*
 * Holds what the recirculating devices share: the openings as members, the thermostat's place and
 * unit, the links to aisle and cooler groups, and the device attribute. validate checks the sizes
 * of the openings, and expand turns a valid device with an attribute into a body, an optional
 * thermostat point and the primitives of the openings. Replacing the attribute or changing a group
 * link marks the device as not expanded. getData fills property sheets from this state, while
 * setData writes edits back and leaves the replaced values in the previous sheet.
 */
#include "smartparts/GORecircDevBase.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "datasets/attribute/GroupAttachmentDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "datasets/object/RecircBaseDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRecircDev.h"
#include "model/objects/PRJRectangle.h"
#include "smartparts/AisleGroupEdits.h"
#include "smartparts/AisleGroups.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOSupplyRectangle.h"

namespace {

// These must stay equal to the type codes of the concrete classes, for instance
// RackTraits::typeCode, because linkedGroupKinds compares them with getObjectType.
constexpr int rackType = 78;
constexpr int coolingUnitType = 77;

// The kinds in the order the expansion copies their identities, with the
// attribute's copy of each.
struct IdentityRow {
    grouplinks::Kind kind;
    // A pointer to the attribute's setter for this kind, which lets expand and groupLinkChanged
    // store an identity by walking the table instead of switching on the kind.
    void (PRJRecircDevBaseP::*store)(const ReferenceIdentity&);
};
constexpr IdentityRow identityRows[] = {
    {grouplinks::coldAisle, &PRJRecircDevBaseP::setColdAisle},
    {grouplinks::hotAisle, &PRJRecircDevBaseP::setHotAisle},
    {grouplinks::coldAisleSub, &PRJRecircDevBaseP::setColdAisleSub},
    {grouplinks::hotAisleSub, &PRJRecircDevBaseP::setHotAisleSub},
    {grouplinks::cracGroup, &PRJRecircDevBaseP::setCRACGroup},
};

// The order in which a group sheet's edits are applied.
constexpr grouplinks::Kind sheetOrder[] = {grouplinks::hotAisle, grouplinks::coldAisle, grouplinks::hotAisleSub,
                                           grouplinks::coldAisleSub, grouplinks::cracGroup};

// Returns a separate list of the member pointers, so a loop over it stays valid while members are
// added to or removed from the part, as the assignment operator does.
std::vector<PRJTransfObj*> membersOf(const GOGenericObject& part) {
    std::vector<PRJTransfObj*> members;
    part.getMembers(members);
    return members;
}

bool isOpeningType(int type) {
    return type == GORecircDevBase::supplyPartType || type == GORecircDevBase::extractPartType;
}

} // namespace

void GORecircDevBase::declareAisleKinds() {
    for (const IdentityRow& row : identityRows) attachmentTable().addKind(aislegroups::row(row.kind).attachmentKind);
}

GORecircDevBase::GORecircDevBase() { declareAisleKinds(); }

GORecircDevBase::GORecircDevBase(const qarserial& storedSerial) : Links(storedSerial) {
    declareAisleKinds();
}

GORecircDevBase::GORecircDevBase(const PRJTransfObjRecord& geometry) : Links(geometry) {
    declareAisleKinds();
}

GORecircDevBase::GORecircDevBase(const GORecircDevBase& other)
    : Links(other), thermostatUnit(other.thermostatUnit), thermostatLocation(other.thermostatLocation) {
    declareAisleKinds();
    validate();
}

// The base's assignment appends clones of the other device's openings to
// the ones held; a device assigned from another must end with that
// device's openings, once, so the present ones go first.
GORecircDevBase& GORecircDevBase::operator=(const GORecircDevBase& other) {
    // Without this test, self-assignment would delete the openings below before they could be
    // copied.
    if (this == &other) return *this;
    clearPrimitives();
    for (PRJTransfObj* member : membersOf(*this)) {
        qarserial serial;
        // removeMember hands the opening back and the device deletes it here.
        delete removeMember(member->getSerial(serial));
    }
    Links::operator=(other);
    thermostatUnit = other.thermostatUnit;
    thermostatLocation = other.thermostatLocation;
    setExpanded(0);
    validate();
    return *this;
}

// Primitives go before the attribute, because the body may carry it. The qualified call clears the
// device's own primitives and does not walk the openings as the override does.
GORecircDevBase::~GORecircDevBase() {
    GOGenericObject::clearPrimitives();
    device_.reset();
}

// Passing the attribute already held changes nothing; resetting the holder to its own pointer
// would destroy the object it goes on holding. For a new one, or null, the primitives are cleared
// while the old attribute still exists, since a body built from it may refer to it.
void GORecircDevBase::setDeviceAttribute(PRJRecircDevBaseP* attribute) {
    if (attribute == device_.get()) return;
    clearPrimitives();
    device_.reset(attribute);
    setExpanded(0);
}

// A null record or one shorter than the base record leaves the thermostat as it was. The bytes are
// copied with memcpy, so the record needs no particular alignment.
void GORecircDevBase::readThermostat(const unsigned char* record, std::size_t length) {
    if (!record || length < PRJRecircDevBaseP::baseRecordSize) return;
    float location[3];
    std::memcpy(&thermostatUnit, record + thermostatUnitOffset, sizeof thermostatUnit);
    std::memcpy(location, record + thermostatLocationOffset, sizeof location);
    thermostatLocation = CGVector(location[0], location[1], location[2]);
}

// Besides the thermostat this writes the device's own identity at the start of the record. The
// location is narrowed from double to float, so a value such as 0.1 reads back as about
// 0.1000000015.
void GORecircDevBase::writeThermostat(unsigned char* record, std::size_t length) const {
    if (!record || length < PRJRecircDevBaseP::baseRecordSize) return;
    identitybytes::write(record, this);
    const float location[3] = {static_cast<float>(thermostatLocation.x), static_cast<float>(thermostatLocation.y),
                               static_cast<float>(thermostatLocation.z)};
    std::memcpy(record + thermostatUnitOffset, &thermostatUnit, sizeof thermostatUnit);
    std::memcpy(record + thermostatLocationOffset, location, sizeof location);
}

// ---- visits and boxes ----

void GORecircDevBase::acceptMembers(QARVisitor& visitor) {
    visitor.visit(this);
    if (visitor.visitMembers()) {
        const bool skipInactive = visitor.getTraversalMode() == 1;
        for (PRJTransfObj* member : membersOf(*this)) {
            if (skipInactive && member->isDeactivated() == 1) continue;
            member->accept(visitor);
        }
    }
    visitor.endVisit(this);
}

void GORecircDevBase::accept(QARVisitor& visitor) { acceptMembers(visitor); }

bool GORecircDevBase::acceptsChildType(int type) const { return isOpeningType(type); }

void GORecircDevBase::cacheSingleBox() {
    PRJComposite::cacheSingleBox();
    for (PRJTransfObj* member : membersOf(*this)) member->cacheSingleBox();
}

QARDoubleBox GORecircDevBase::getAngledGlobalBox() const { return getLocalBox().transformed(getCumulativeTransform()); }

// Joins the boxes of the supply and extract openings in the device's own coordinates; other
// members do not count. The first box is taken as it is, so that the default box never enters the
// union. A device without openings returns that default box.
QARDoubleBox GORecircDevBase::getLocalBox() const {
    QARDoubleBox box;
    bool first = true;
    for (PRJTransfObj* member : membersOf(*this)) {
        if (!isOpeningType(member->getObjectType())) continue;
        const QARDoubleBox side = member->getParentBox();
        box = first ? side : box.unite(side);
        first = false;
    }
    return box;
}

// Refuses every kind at this level; GORecircDev decides for itself in attachAttribute which
// attributes it takes.
bool GORecircDevBase::acceptsAttachmentKind(int, int) const { return false; }

// ---- group links ----

unsigned GORecircDevBase::linkedGroupKinds() const {
    const int type = getObjectType();
    const bool cooling = type == rackType || type == coolingUnitType;
    return grouplinks::aisles | grouplinks::bothAisles | (cooling ? grouplinks::cracGroup : 0u);
}

// Copies the group's identity into the attribute through the matching table row. Without an
// attribute nothing is stored, but the device is marked as not expanded either way; expand copies
// the identities of linked groups again when it runs.
void GORecircDevBase::groupLinkChanged(grouplinks::Kind kind, Interface::IEntity* group) {
    if (device_)
        for (const IdentityRow& row : identityRows)
            if (row.kind == kind) (device_.get()->*row.store)(aislegroups::identityOf(group));
    setExpanded(0);
}

// ---- validity and expansion ----

std::uint32_t GORecircDevBase::validate() {
    setValid(0);
    std::uint32_t result = 1;
    for (PRJTransfObj* member : membersOf(*this)) {
        auto* opening = dynamic_cast<GORectangle*>(member);
        if (!opening) continue;
        result = opening->isSizeValid() ? 1 : 0;
        if (result == 0) break;
    }
    setValid(result);
    return result;
}

int GORecircDevBase::checkData(std::vector<std::uint32_t>&) { return 0; }

// The device's own primitives go first, then those that each opening has built.
void GORecircDevBase::clearPrimitives() {
    GOGenericObject::clearPrimitives();
    for (PRJTransfObj* member : membersOf(*this))
        if (auto* part = dynamic_cast<GOGenericObject*>(member)) part->clearPrimitives();
}

// Returns 1 when the body was built and 0 otherwise. It relies on an earlier validate, since it
// reads the stored validity and does not check the openings again.
int GORecircDevBase::expand() {
    // Without its attribute a device has nothing to give its body and no
    // place for its groups' identities: it builds nothing.
    if (isValid() != 1 || !device_) return 0;
    // Expanding twice must not leave two bodies, so the earlier primitives are removed before the
    // new ones are made.
    clearPrimitives();
    PRJRecircDev* body = createPrimitive();
    if (!body) return 0;
    // Ownership passes to the device only if addChild succeeds; a refused body is still ours to
    // delete.
    if (!addChild(body)) {
        delete body;
        return 0;
    }
    // Only linked groups are written here. A kind without a link leaves the attribute's stored
    // identity unchanged.
    for (const IdentityRow& row : identityRows)
        if (PRJEntity* group = aislegroups::linked(attachmentTable(), row.kind))
            (device_.get()->*row.store)(aislegroups::identityOf(group));
    if (device_->getThermostatTransientSolutionOnly() != 0) {
        ReferenceIdentity identity;
        // The bounded print cuts the text to the size of the name field and always ends it with a
        // null character.
        std::snprintf(identity.name, sizeof identity.name, "%s", "Thermostat");
        auto* thermostat = new PRJMonitorPoint(identity, thermostatLocation);
        // The body learns of the thermostat only once the device has accepted it as a child, so it
        // never points at a deleted monitor point. A refusal does not stop the expansion.
        if (addChild(thermostat))
            body->setThermostat(thermostat);
        else
            delete thermostat;
    }
    expandMembers();
    setExpanded(1);
    return 1;
}

// An invalid device reports 0 even if it still has children. Otherwise the count covers the
// device's direct children, such as the body and the thermostat.
std::uint32_t GORecircDevBase::countPrimitives() const {
    return isValid() == 1 ? static_cast<std::uint32_t>(children().size()) : 0u;
}

void GORecircDevBase::expandMembers() {
    for (PRJTransfObj* member : membersOf(*this))
        if (auto* opening = dynamic_cast<GORectangle*>(member)) opening->expand();
}

// ---- member queries ----

void GORecircDevBase::collectMembersOfType(std::deque<GORectangle*>& out, int type) const {
    for (PRJTransfObj* member : membersOf(*this))
        if (member->getObjectType() == type)
            if (auto* opening = dynamic_cast<GORectangle*>(member)) out.push_back(opening);
}

// Openings that have no primitive, for example because they are not expanded, are left out, so the
// result can be shorter than the list of openings.
void GORecircDevBase::collectRectanglePrimitivesOfType(std::deque<PRJRectangle*>& out, int type) const {
    std::deque<GORectangle*> openings;
    collectMembersOfType(openings, type);
    for (GORectangle* opening : openings)
        if (PRJRectangle* primitive = opening->getPrimitive()) out.push_back(primitive);
}

void GORecircDevBase::collectRectanglePrimitives(std::deque<PRJRectangle*>& out) const {
    std::deque<GORectangle*> openings;
    collectRectangles(openings);
    for (GORectangle* opening : openings)
        if (PRJRectangle* primitive = opening->getPrimitive()) out.push_back(primitive);
}

void GORecircDevBase::collectRectangles(std::deque<GORectangle*>& out) const {
    for (PRJTransfObj* member : membersOf(*this))
        if (auto* opening = dynamic_cast<GORectangle*>(member)) out.push_back(opening);
}

// With several supplies the first in member order is returned, and null if there is none.
// getExtract works the same way.
GOSupplyRectangle* GORecircDevBase::getSupply() const {
    for (PRJTransfObj* member : membersOf(*this))
        if (member->getObjectType() == supplyPartType)
            if (auto* supply = dynamic_cast<GOSupplyRectangle*>(member)) return supply;
    return nullptr;
}

GOExtractRectangle* GORecircDevBase::getExtract() const {
    for (PRJTransfObj* member : membersOf(*this))
        if (member->getObjectType() == extractPartType)
            if (auto* extract = dynamic_cast<GOExtractRectangle*>(member)) return extract;
    return nullptr;
}

// A member is inactive only when isDeactivated is exactly 1, the same test as in acceptMembers.
std::uint32_t GORecircDevBase::countActiveMembersOfType(int type) const {
    std::uint32_t count = 0;
    for (const PRJTransfObj* member : membersOf(*this))
        if (member->getObjectType() == type && member->isDeactivated() != 1) ++count;
    return count;
}

// Finds the body among the children; the result is null while the device has none.
PRJRecircDev* GORecircDevBase::getRecircPrimitive() const {
    for (PRJTransfObj* child : children())
        if (auto* body = dynamic_cast<PRJRecircDev*>(child)) return body;
    return nullptr;
}

// Acts on the primitives and not on the member openings, so it has no effect before expansion. The
// primitives that a later expand creates do not take the flag over from here.
void GORecircDevBase::deactivateAll() {
    if (PRJRecircDev* body = getRecircPrimitive()) body->setDeactivated(1);
    std::deque<PRJRectangle*> sides;
    collectRectanglePrimitives(sides);
    for (PRJRectangle* side : sides) side->setDeactivated(1);
}

// A device without an attribute reads as 0, which a caller cannot tell from a real pressure of 0;
// the setter then drops the value.
float GORecircDevBase::getOperatingPressure() const { return device_ ? device_->getOperatingPressure() : 0.0f; }

void GORecircDevBase::setOperatingPressure(float value) {
    if (device_) device_->setOperatingPressure(value);
}

bool GORecircDevBase::addCurvePoint(float flow, float pressure) {
    return device_ && device_->addCurvePoint(flow, pressure);
}

// With four points, index 3 removes the last one and index 4 throws. Without an attribute the call
// returns before the index is looked at, so it does not throw.
void GORecircDevBase::removeCurvePointAt(std::size_t index) {
    if (!device_) return;
    if (index >= device_->getCurvePointCount()) throw std::range_error("removeAt invalid index");
    device_->removeCurvePointAt(index);
}

void GORecircDevBase::removeCurvePoint(float flow) {
    if (device_) device_->removeCurvePoints(flow);
}

// Each copy is a new opening built from the record of the original and then added to this device.
// Supplies and extracts are copied; members of other classes are skipped.
void GORecircDevBase::appendMemberCopies(const GORecircDevBase& other) {
    for (PRJTransfObj* member : membersOf(other)) {
        if (auto* supply = dynamic_cast<GOSupplyRectangle*>(member)) {
            SupplyRectangleRecord record;
            addMember(new GOSupplyRectangle(supply->getRecord(record)));
        } else if (auto* extract = dynamic_cast<GOExtractRectangle*>(member)) {
            ExtractRectangleRecord record;
            addMember(new GOExtractRectangle(extract->getRecord(record)));
        }
    }
}

// ---- sheets ----

void GORecircDevBase::hideDataSetProperties(qardata::LocationDataSet* sheet) {
    if (!sheet) return;
    using namespace sheethiding;
    hide(*sheet, Size | Collapse, Radiation | Thermal | Material | Surface | SurfaceExchange);
}

// The cooler group is enabled first, for devices that may link one. The group states are updated
// last, as they have to reflect all five groups just filled in.
void GORecircDevBase::fillGroupDataSet(qardata::GroupAttachmentDataSet& sheet) const {
    if (canLinkCracGroup()) sheet.validateCoolerGroup();
    sheet.hotAisleGroup.initialiseGroup(getHotAisle());
    sheet.hotAisleSubGroup.initialiseGroup(getHotAisleSub());
    sheet.coldAisleGroup.initialiseGroup(getColdAisle());
    sheet.coldAisleSubGroup.initialiseGroup(getColdAisleSub());
    sheet.coolerGroup.initialiseGroup(getCracGroup());
    sheet.updateGroupStates();
}

// A sheet that is not a location sheet goes straight to the general handling. A recirculation
// sheet receives the thermostat values, whereas a plain location sheet first gets a group sheet
// created. In both cases the group sheet, if there is one, is filled before the general part runs.
void GORecircDevBase::getData(qardata::DataSet* dataSet) {
    auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!location) {
        PRJTransfObj::getData(dataSet);
        return;
    }
    hideDataSetProperties(location);
    if (auto* sheet = dynamic_cast<qardata::RecircBaseDataSet*>(dataSet)) {
        const double coordinates[3] = {thermostatLocation.x, thermostatLocation.y, thermostatLocation.z};
        for (unsigned i = 0; i < 3; ++i)
            if (qardata::NumericValue<double>* component = sheet->thermostatLocation.getMember(i))
                component->initialise(coordinates[i]);
        sheet->sensorLengthUnit.initialise(thermostatUnit);
    } else {
        location->createGroupAttachmentDataSet();
    }
    if (qardata::GroupAttachmentDataSet* groups = location->getGroupAttachmentDataSet()) fillGroupDataSet(*groups);
    PRJTransfObj::getData(dataSet);
}

void GORecircDevBase::applyGroupChanges(qardata::GroupAttachmentDataSet& edited,
                                        qardata::GroupAttachmentDataSet& previous,
                                        qardata::DataChangeRecord& record) {
    // The previous sheet must accept a cooler group before the loop can leave the replaced group
    // in it.
    if (edited.isCoolerGroupValid()) previous.validateCoolerGroup();
    for (grouplinks::Kind kind : sheetOrder) {
        if (kind == grouplinks::cracGroup && !edited.isCoolerGroupValid()) continue;
        aislegroups::applyGroupEdit(*this, kind, edited, previous, record);
    }
}

void GORecircDevBase::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    auto* edited = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* previous = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    if (edited && previous) {
        auto* editedDevice = dynamic_cast<qardata::RecircBaseDataSet*>(newSet);
        auto* previousDevice = dynamic_cast<qardata::RecircBaseDataSet*>(oldSet);
        if (editedDevice && previousDevice) {
            double* coordinates[3] = {&thermostatLocation.x, &thermostatLocation.y, &thermostatLocation.z};
            for (unsigned i = 0; i < 3; ++i) {
                qardata::NumericValue<double>* component = editedDevice->thermostatLocation.getMember(i);
                double value = 0.0;
                if (!component || !component->getModifiedValue(value)) continue;
                // The old coordinate is saved before it is overwritten. If x is 1.5 and the sheet
                // says 2.0, the previous sheet receives 1.5 and x becomes 2.0. Unmodified
                // coordinates are skipped and report no change.
                if (qardata::NumericValue<double>* old = previousDevice->thermostatLocation.getMember(i))
                    old->setModifiedValue(*coordinates[i]);
                *coordinates[i] = value;
                record.setModelChanged();
            }
            unsigned unit = 0;
            if (editedDevice->sensorLengthUnit.getModifiedValue(unit)) {
                previousDevice->sensorLengthUnit.setModifiedValue(thermostatUnit);
                thermostatUnit = unit;
                // A new unit is reported as a change of values, whereas a moved thermostat counts
                // as a change of the model. The stored coordinates are not converted here.
                record.setValuesChanged();
            }
        }
        qardata::GroupAttachmentDataSet* editedGroups = edited->getGroupAttachmentDataSet();
        qardata::GroupAttachmentDataSet* previousGroups = previous->getGroupAttachmentDataSet();
        if (editedGroups && previousGroups) applyGroupChanges(*editedGroups, *previousGroups, record);
    }
    // This runs for every kind of sheet, including those that the casts above did not recognise.
    GOGenericObject::setData(newSet, oldSet, record);
}
