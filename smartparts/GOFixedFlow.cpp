/*
 * Models a flat rectangular flow boundary that expands into a single primitive, with its own flow
 * attribute, an ambient and links to four aisle groups. Sizes arrive from records, sheets or
 * resizing, and checkValidity then sets the valid flag without which expand does nothing. The flow
 * attribute keeps its own copies of the ambient and the group identities, so changes to those
 * links are written to both the attachment table and the attribute. The primitive refers to the
 * part's attribute without owning it, so primitives have to be cleared before that attribute is
 * replaced or destroyed.
 */
#include "smartparts/GOFixedFlow.h"

#include <cmath>
#include <cstring>

#include "smartparts/KindRecordFront.h"
#include <vector>

#include "datasets/attribute/GroupAttachmentDataSet.h"
#include "datasets/object/FixedFlowDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJFixedFlowPrimRectangle.h"
#include "smartparts/AisleGroupEdits.h"
#include "smartparts/AisleGroups.h"
#include "smartparts/SmartPartTables.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using projectattributes::ambientKind;
// The attachment table finds the ambient by this name and level, so attaching, finding and
// detaching must all use the same pair.
constexpr const char* ambientName = "ambient";
constexpr const char* objectLevel = "object";
constexpr std::uint32_t fixedFlowStatus = 1;

// The attribute's copy of each group's identity, in the order the
// expansion copies them.
struct IdentityRow {
    // Pairs a group kind with the setter for it, so that one loop can serve all four kinds here
    // and in the expansion.
    grouplinks::Kind kind;
    void (PRJFixedFlowP::*store)(const ReferenceIdentity&);
};
constexpr IdentityRow identityRows[] = {
    {grouplinks::coldAisle, &PRJFixedFlowP::setColdAisle},
    {grouplinks::hotAisle, &PRJFixedFlowP::setHotAisle},
    {grouplinks::coldAisleSub, &PRJFixedFlowP::setColdAisleSub},
    {grouplinks::hotAisleSub, &PRJFixedFlowP::setHotAisleSub},
};

// The comparison alone turns away zero, negative values and NaN; infinity passes it and needs the
// second test.
bool usableSize(double value) { return value > 0.0 && std::isfinite(value); }

// The rules of a usable fixed flow with the problem code of each.
const std::array<smartrows::CheckRow<GOFixedFlow>, 3> checks = {{
    {[](const GOFixedFlow& f) { return f.getFlowAttribute() != nullptr; }, GOFixedFlow::NoAttribute},
    {[](const GOFixedFlow& f) { return usableSize(f.getSizeX()); }, GOFixedFlow::BadSizeX},
    {[](const GOFixedFlow& f) { return usableSize(f.getSizeY()); }, GOFixedFlow::BadSizeY},
}};

bool isHotSide(grouplinks::Kind kind) { return kind == grouplinks::hotAisle || kind == grouplinks::hotAisleSub; }

} // namespace

// Each constructor comes through here, directly or by delegation, before it attaches an ambient,
// so the table already knows the ambient and the four aisle kinds by then.
void GOFixedFlow::declareKinds() {
    attachmentTable().addKind(ambientName);
    for (grouplinks::Kind kind :
         {grouplinks::coldAisle, grouplinks::hotAisle, grouplinks::coldAisleSub, grouplinks::hotAisleSub})
        attachmentTable().addKind(aislegroups::row(kind).attachmentKind);
    setStatus(fixedFlowStatus);
}

GOFixedFlow::GOFixedFlow() { declareKinds(); }

GOFixedFlow::GOFixedFlow(const qarserial& storedSerial) : GroupLinks(storedSerial) { declareKinds(); }

GOFixedFlow::GOFixedFlow(const PRJTransfObjRecord& geometry) : GroupLinks(geometry) { declareKinds(); }

GOFixedFlow::GOFixedFlow(const FixedFlowRecord& record, PRJAmbientP* ambient) {
    declareKinds();
    // The sizes and the attribute must both be in place before checkValidity, which tests them
    // together.
    takeRecordSizes(record);
    attachmentTable().attach(ambient, ambientName, objectLevel);
    flowAttribute.reset(new PRJFixedFlowP(record, ambient));
    checkValidity();
}

GOFixedFlow::GOFixedFlow(const PRJTransfObjRecord& geometry, const FixedFlowRecord& record, PRJAmbientP* ambient)
    : GroupLinks(geometry) {
    declareKinds();
    takeRecordSizes(record);
    attachmentTable().attach(ambient, ambientName, objectLevel);
    flowAttribute.reset(new PRJFixedFlowP(record, ambient));
    checkValidity();
}

// Cuts the fixed flow's front part out of the larger record and leaves the rest to the constructor
// above.
GOFixedFlow::GOFixedFlow(const PRJTransfObjRecord& geometry, const KindRecord& kind, PRJAmbientP* ambient)
    : GOFixedFlow(geometry, frontOf(kind), ambient) {}

GOFixedFlow::GOFixedFlow(const GOFixedFlow& other)
    : GroupLinks(other), sizeX(other.sizeX), sizeY(other.sizeY), constructionUnit(other.constructionUnit) {
    declareKinds();
    // The attribute is copied, not shared, so later edits to one part leave the other's flow
    // alone. A part without an attribute fails the first rule, hence the cleared flag.
    if (other.flowAttribute) flowAttribute.reset(new PRJFixedFlowP(*other.flowAttribute));
    if (!flowAttribute) setValid(0);
}

GOFixedFlow& GOFixedFlow::operator=(const GOFixedFlow& other) {
    if (this == &other) return *this;
    // The primitive refers to the attribute replaced here.
    clearPrimitives();
    GroupLinks::operator=(other);
    sizeX = other.sizeX;
    sizeY = other.sizeY;
    constructionUnit = other.constructionUnit;
    flowAttribute.reset(other.flowAttribute ? new PRJFixedFlowP(*other.flowAttribute) : nullptr);
    if (!flowAttribute) setValid(0);
    // The primitives were cleared above, so the next expand has to build a new one for the new
    // attribute.
    setExpanded(0);
    return *this;
}

// Members are destroyed after this body has run, so the primitive goes while the attribute it
// refers to still exists.
GOFixedFlow::~GOFixedFlow() { clearPrimitives(); }

FixedFlowRecord GOFixedFlow::frontOf(const KindRecord& kind) { return kindRecordFront<FixedFlowRecord>(kind); }

// The offsets must match those getRecord writes. The record holds the sizes as floats and the part
// as doubles, so a size of 0.1 comes back from a record as roughly 0.1000000015.
void GOFixedFlow::takeRecordSizes(const FixedFlowRecord& record) {
    sizeX = record.getFloat(60);
    sizeY = record.getFloat(64);
    constructionUnit = record.getUInt32(56);
}

// Clears the flag first, so a part that fails any rule ends up invalid even if it was valid
// before. Must be called again whenever a size or the attribute's presence changes.
std::uint32_t GOFixedFlow::checkValidity() {
    setValid(0);
    if (!smartrows::passesChecks(checks, *this)) return 0;
    setValid(1);
    return 1;
}

void GOFixedFlow::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* GOFixedFlow::clone() const {
    auto* copy = new GOFixedFlow(*this);
    // The copy must not go about under the serial of the part it was made from. The caller
    // receives the new object.
    copy->renewSerial();
    return copy;
}

// Refuses every kind, the ambient included: that one comes in through attachAmbient, a
// constructor, setFromRecord or the part's sheet.
bool GOFixedFlow::acceptsAttachmentKind(int, int) const { return false; }

// The ambient at level 0 is the one attribute reported; other kinds and levels give null.
PRJProperty* GOFixedFlow::getAttribute(int kind, int level) const {
    return kind == ambientKind && level == 0 ? getAmbient() : nullptr;
}

int GOFixedFlow::getAttributeState(int, int) const { return 0; }

// The rectangle has no thickness, so z runs from 0 to 0. An invalid part answers with an empty box
// rather than one made of unusable sizes.
QARDoubleBox GOFixedFlow::getLocalBox() const {
    if (isValid() != 1) return QARDoubleBox();
    return QARDoubleBox(0.0, sizeX, 0.0, sizeY, 0.0, 0.0, 1, 3);
}

// ---- ambient and groups ----

void GOFixedFlow::attachAmbient(PRJAmbientP* ambient) {
    // Table and attribute each hold the ambient and have to change together. The attribute may be
    // absent, for example on a part made from geometry alone.
    attachmentTable().attach(ambient, ambientName, objectLevel);
    if (flowAttribute) flowAttribute->setAmbient(ambient);
}

void GOFixedFlow::detachAmbient() {
    attachmentTable().detach(ambientName, objectLevel);
    if (flowAttribute) flowAttribute->setAmbient(nullptr);
}

PRJAmbientP* GOFixedFlow::getAmbient() const {
    // Yields null when nothing is attached under that name as well as when the attachment is of
    // another type.
    return dynamic_cast<PRJAmbientP*>(attachmentTable().find(ambientName, objectLevel));
}

// Copies the identity into the one matching field of the attribute and clears the expanded flag,
// so that the next expand passes the part on to its primitive again. Without an attribute the
// identity is not stored here; expand catches up on it later.
void GOFixedFlow::groupLinkChanged(grouplinks::Kind kind, Interface::IEntity* group) {
    if (flowAttribute)
        for (const IdentityRow& row : identityRows)
            if (row.kind == kind) (flowAttribute.get()->*row.store)(aislegroups::identityOf(group));
    setExpanded(0);
}

PRJGridConstraintP* GOFixedFlow::getGridConstraintOverride(int direction, int analysisMask) const {
    // The override comes from the part's own grid space; a part without one has no override.
    const PRJTransfObj* space = getOwnGridSpace();
    return space ? space->getGridConstraint(direction, analysisMask) : nullptr;
}

// ---- records, sizes, checks ----

FixedFlowRecord& GOFixedFlow::getRecord(FixedFlowRecord& record) const {
    // The attribute's record replaces the caller's entirely, so it must come before the part's own
    // fields: identity, unit, sizes and ambient are then written over it. Without an attribute,
    // the bytes not written below stay as the caller passed them.
    if (flowAttribute) {
        FixedFlowRecord scratch;
        flowAttribute->getRecord(scratch);
        record = scratch;
    }
    identitybytes::write(record.data(), this);
    record.setUInt32(56, constructionUnit);
    record.setFloat(60, static_cast<float>(sizeX));
    record.setFloat(64, static_cast<float>(sizeY));
    identitybytes::write(record.data() + ambientOffset, getAmbient());
    return record;
}

int GOFixedFlow::setFromRecord(const FixedFlowRecord& record, PRJAmbientP* ambient) {
    attachmentTable().attach(ambient, ambientName, objectLevel);
    takeRecordSizes(record);
    // An existing attribute is updated in place, which keeps the primitive's reference to it good;
    // only a part without one gets a new object.
    if (flowAttribute)
        flowAttribute->setFromRecord(record, ambient);
    else
        flowAttribute.reset(new PRJFixedFlowP(record, ambient));
    setExpanded(0);
    // Unlike applySize, this keeps the new values even if they fail the rules; the return value of
    // 0 tells the caller so.
    return static_cast<int>(checkValidity());
}

int GOFixedFlow::setFromRecord(const KindRecord& kind, PRJAmbientP* ambient) {
    return setFromRecord(frontOf(kind), ambient);
}

// Tries the new sizes and goes back to the old ones if they are unusable. Extents of -2, 1.5 and 7
// give 2 by 1.5, with z ignored; extents with x = 0 are refused.
void GOFixedFlow::applySize(const CGVector& extents) {
    const double keptX = sizeX;
    const double keptY = sizeY;
    sizeX = std::fabs(extents.x);
    sizeY = std::fabs(extents.y);
    if (checkValidity() == 1) {
        setExpanded(0);
        return;
    }
    sizeX = keptX;
    sizeY = keptY;
    // The failed attempt cleared the valid flag, so it is worked out again for the restored sizes.
    checkValidity();
}

// The rules are run for their problem codes only when the flag is not 1, so the flag must be up to
// date when this is called.
int GOFixedFlow::checkData(std::vector<std::uint32_t>& problems) {
    return isValid() == 1 ? 0 : smartrows::writeProblems(checks, *this, problems);
}

// ---- expansion ----

int GOFixedFlow::expand() {
    if (isValid() != 1) return 0;
    if (isExpanded()) return 1;
    if (!flowAttribute) return 0;
    // A primitive left from an earlier expansion is used again: clearing the expanded flag only
    // causes it to be resized and attached anew below.
    if (children().empty()) {
        auto* primitive = new PRJFixedFlowPrimRectangle();
        primitive->setName("FixedFlowPrimitive");
        if (!addChild(primitive)) {
            delete primitive;
            return 0;
        }
    }
    // Groups may have been linked while the part had no attribute, and groupLinkChanged could not
    // store them then. Copying the linked ones here brings the attribute up to date; fields of
    // unlinked kinds are left as they are.
    for (const IdentityRow& row : identityRows)
        if (PRJEntity* group = aislegroups::linked(attachmentTable(), row.kind))
            (flowAttribute.get()->*row.store)(aislegroups::identityOf(group));
    // The first child must be the primitive. If it is something else, the expansion fails and the
    // expanded flag stays clear.
    auto* primitive = dynamic_cast<PRJFixedFlowPrimRectangle*>(children().front());
    if (!primitive) return 0;
    primitive->setSize(sizeX, sizeY, 0.0, 1);
    primitive->moveTo(0.0, 0.0, 0.0);
    // Hands over a plain pointer while the part keeps ownership, which is why assignment and the
    // destructor clear the primitives first.
    primitive->attachFixedFlow(flowAttribute.get());
    setExpanded(1);
    return 1;
}

// ---- sheets ----

void GOFixedFlow::prepareLocationSheet(qardata::LocationDataSet& sheet) const {
    using namespace sheethiding;
    hide(sheet, Size | Collapse, Material | Surface | SurfaceExchange | Thermal | Radiation);
}

void GOFixedFlow::initialiseGroups(qardata::GroupAttachmentDataSet& groups) const {
    groups.hotAisleGroup.initialiseGroup(getHotAisle());
    groups.hotAisleSubGroup.initialiseGroup(getHotAisleSub());
    groups.coldAisleGroup.initialiseGroup(getColdAisle());
    groups.coldAisleSubGroup.initialiseGroup(getColdAisleSub());
    groups.updateGroupStates();
}

void GOFixedFlow::getData(qardata::DataSet* dataSet) {
    // A FixedFlowDataSet is itself a LocationDataSet, so it has to be tested first; the other way
    // round the plain location branch would take it and the flow fields would stay empty.
    if (auto* sheet = dynamic_cast<qardata::FixedFlowDataSet*>(dataSet)) {
        prepareLocationSheet(*sheet);
        // The attribute fills its values first, so the unit, sizes and ambient set after it are
        // the part's own.
        if (flowAttribute) flowAttribute->fillDataSet(*sheet);
        sheet->constructionLengthUnit.initialise(constructionUnit);
        sheet->lengthX0.initialise(sizeX);
        sheet->lengthY0.initialise(sizeY);
        sheet->ambientConditions.initialiseAttachment(getAmbient());
        // The groups are dereferenced on the next line, so a sheet that comes without a group set
        // gets one here.
        if (!sheet->getGroupAttachmentDataSet()) sheet->createGroupAttachmentDataSet();
        initialiseGroups(*sheet->getGroupAttachmentDataSet());
        // Comes last, when the values that dependent properties may draw on have been set.
        sheet->refreshDependentProperties();
    } else if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        prepareLocationSheet(*location);
        location->createGroupAttachmentDataSet();
        initialiseGroups(*location->getGroupAttachmentDataSet());
    }
    PRJTransfObj::getData(dataSet);
}

// Done on both sets, so that face attachments are out of play in the edited values and in the
// previous ones alike.
void GOFixedFlow::invalidateFaceAttachments(qardata::LocationDataSet& edited, qardata::LocationDataSet& previous) {
    edited.getAttachments().invalidateFaceAttachments();
    previous.getAttachments().invalidateFaceAttachments();
}

void GOFixedFlow::applyGroupChanges(qardata::GroupAttachmentDataSet& edited,
                                    qardata::GroupAttachmentDataSet& previous, qardata::DataChangeRecord& record) {
    using grouplinks::Kind;
    // The starting links are noted before the loop because applying an edit changes them. Clearing
    // the other side below must go by what the part had at the start, not by a link just made.
    const bool startsHot = getHotAisle() || getHotAisleSub();
    const bool startLinked[4] = {getHotAisle() != nullptr, getHotAisleSub() != nullptr, getColdAisle() != nullptr,
                                 getColdAisleSub() != nullptr};
    // Goes by index with startLinked, so the two arrays must keep the same order.
    const Kind startKinds[4] = {grouplinks::hotAisle, grouplinks::hotAisleSub, grouplinks::coldAisle,
                                grouplinks::coldAisleSub};
    const Kind hotFirst[4] = {grouplinks::hotAisle, grouplinks::hotAisleSub, grouplinks::coldAisle,
                              grouplinks::coldAisleSub};
    const Kind coldFirst[4] = {grouplinks::coldAisle, grouplinks::coldAisleSub, grouplinks::hotAisle,
                               grouplinks::hotAisleSub};
    // A part that starts on the hot side settles the cold side first, so
    // that an edit moving it to the cold side wins.
    for (Kind kind : startsHot ? coldFirst : hotFirst) {
        // For a part in a hot aisle group that is given a cold one, coldAisle comes first and is
        // linked. The inner loop then sets the sheet's hot aisle group to null, and when the loop
        // reaches hotAisle it works on that null. In the opposite order the hot kind would already
        // have had its turn.
        if (!aislegroups::applyGroupEdit(*this, kind, edited, previous, record)) continue;
        // An edit that only removed a link joins no side, so the groups of the other side stay.
        if (!aislegroups::linked(attachmentTable(), kind)) continue;
        // Joining one side leaves the groups of the other side the part had.
        for (int i = 0; i < 4; ++i)
            if (startLinked[i] && isHotSide(startKinds[i]) != isHotSide(kind))
                aislegroups::property(edited, startKinds[i]).setGroup(nullptr);
    }
}

// Notes each value about to be replaced in the previous set, then takes over the edited one. Sizes
// are stored unchecked: a length of 0 is kept and makes the part invalid at the final check,
// whereas applySize would have refused it.
void GOFixedFlow::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    auto* edited = dynamic_cast<qardata::FixedFlowDataSet*>(newSet);
    auto* previous = dynamic_cast<qardata::FixedFlowDataSet*>(oldSet);
    auto* editedLocation = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* previousLocation = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    if (edited && previous) {
        invalidateFaceAttachments(*edited, *previous);
        if (flowAttribute) flowAttribute->applyDataSet(*edited, *previous, &record);
        unsigned unit = 0;
        // Only the unit's index is taken over and the lengths keep their numbers, so this is
        // reported as a change of values and not of the model.
        if (edited->constructionLengthUnit.getModifiedValue(unit)) {
            previous->constructionLengthUnit.setModifiedValue(constructionUnit);
            constructionUnit = unit;
            record.setValuesChanged();
        }
        double value = 0.0;
        if (edited->lengthX0.getModifiedValue(value)) {
            previous->lengthX0.setModifiedValue(sizeX);
            sizeX = value;
            record.setModelChanged();
        }
        if (edited->lengthY0.getModifiedValue(value)) {
            previous->lengthY0.setModifiedValue(sizeY);
            sizeY = value;
            record.setModelChanged();
        }
        PRJProperty* chosen = nullptr;
        if (edited->ambientConditions.getModifiedAttachment(chosen)) {
            // The present ambient has to be noted before it is detached, because getAmbient reads
            // it from the table.
            previous->ambientConditions.setAttachment(getAmbient());
            detachAmbient();
            // A choice that is null or no PRJAmbientP arrives as null in both the table and the
            // attribute.
            attachAmbient(dynamic_cast<PRJAmbientP*>(chosen));
            record.setModelChanged();
        }
    } else if (editedLocation && previousLocation) {
        invalidateFaceAttachments(*editedLocation, *previousLocation);
    }
    // Stands outside the branches above because a plain location sheet and a fixed flow sheet can
    // both carry groups. Edits are applied only when both sets have them.
    if (editedLocation && previousLocation) {
        qardata::GroupAttachmentDataSet* editedGroups = editedLocation->getGroupAttachmentDataSet();
        qardata::GroupAttachmentDataSet* previousGroups = previousLocation->getGroupAttachmentDataSet();
        if (editedGroups && previousGroups) applyGroupChanges(*editedGroups, *previousGroups, record);
    }
    GOGenericObject::setData(newSet, oldSet, record);
    // Runs after all edits, so that the flag reflects the sizes and the attribute as they finally
    // stand.
    checkValidity();
}
