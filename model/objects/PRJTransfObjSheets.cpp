// The exchange of values between a placeable object and its property sheet.
#include "model/objects/PRJTransfObj.h"

#include "datasets/attribute/AttachmentDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "datasets/object/NoteDataSet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/DataChangeRecord.h"
#include "datasets/attribute/GeometryState.h"
#include "core/PRJTransfObjRecord.h"
#include "properties/AttributeNotifierInterface.h"

using qardata::AttachmentDataSet;
using qardata::AttachmentPropertyGroup;
using qardata::DataChangeRecord;
using qardata::GridConstraintProperty;
using qardata::LocationDataSet;
using qardata::NoteDataSet;

namespace {

// Attribute kinds passed to getAttribute and detachAttribute. gridConstraintCode is instead the
// number reported for grid constraints to the notifier and the change record. Level 0 stands for
// the whole object and levels 1 to faceLevels for its faces; a sheet part index is the level minus
// one, so level 7 is part 6.
constexpr int materialKind = 2;
constexpr int surfaceKind = 3;
constexpr int thermalKind = 5;
constexpr int radiationKind = 8;
constexpr int surfaceExchangeKind = 10;
constexpr int gridConstraintCode = 11;
constexpr int faceLevels = 7;

// States 1 and 2 both count as held by the object itself. State 2 is told apart in
// setFaceAttachmentProperty, where it marks a face that shows the level 0 attribute.
bool isOwn(int state) { return state == 1 || state == 2; }

int productMask() { return static_cast<int>(getProductFeatureMasks().analysis); }

// Any index other than 0 or 1 yields z, so callers must keep to 0..2.
double at(const CGVector& v, unsigned i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// The values of a triplet that the user changed, the others from `before`;
// whether any changed.
bool editedTriplet(qardata::DoubleTriplet& t, const CGVector& before, double out[3])
{
    // `out` is filled even when the result is false. With before = (1, 2, 3) and y edited to 5, it
    // becomes (1, 5, 3) and the result is true.
    bool any = false;
    for (unsigned i = 0; i < 3; ++i) {
        double v = at(before, i);
        qardata::NumericValue<double>* m = t.getMember(i);
        if (m && m->getModifiedValue(v))
            any = true;
        out[i] = v;
    }
    return any;
}

// Marks all three components as modified, including axes the user left alone, so the old sheet
// holds the complete earlier triplet in the form that setData reads.
void writeBack(qardata::DoubleTriplet& t, const CGVector& before)
{
    for (unsigned i = 0; i < 3; ++i)
        if (qardata::NumericValue<double>* m = t.getMember(i))
            m->setModifiedValue(at(before, i));
}

} // namespace

// Loads through the initialise calls, whereas setData reacts to modified values. A null data set,
// or one that is not a LocationDataSet, is left untouched.
void PRJTransfObj::getData(qardata::DataSet* dataSet)
{
    auto* sheet = dynamic_cast<LocationDataSet*>(dataSet);
    if (!sheet)
        return;
    sheet->name.initialise(getName());
    CGVector p = getPosition();
    CGVector s = getSize();
    for (unsigned i = 0; i < 3; ++i) {
        if (auto* m = sheet->position.getMember(i))
            m->initialise(at(p, i));
        if (auto* m = sheet->size.getMember(i))
            m->initialise(at(s, i));
    }
    sheet->lengthUnit.initialise(static_cast<unsigned>(lengthUnit));
    // Exactly 1 counts as deactivated, the same test that setData and applyAttachmentDataSet use,
    // while hidden and localizedGrid count as set for any nonzero value.
    sheet->deActivate.initialise(deactivated == 1);
    sheet->deactivationAllowed = canDeactivate();
    sheet->localizeGrid.initialise(localizedGrid != 0);
    sheet->hide.initialise(hidden != 0);
    sheet->collapse.modelInitialiseValue(getCollapseDirection(), getCollapsedTo());
    fillAttachmentDataSet(sheet->getAttachments());
    // An object without notes leaves the note sheet as it was.
    if (PRJNotes* notes = getNotes())
        if (auto* noteSheet = dynamic_cast<NoteDataSet*>(sheet->getNoteDataSet()))
            noteSheet->getNoteProperty()->initialise(notes->getText());
}

void PRJTransfObj::fillAttachmentDataSet(AttachmentDataSet& sheet) const
{
    PRJProperty* material = getAttribute(materialKind, 0);
    // The flag is true only for an existing attribute in state 4; the null test comes first, so no
    // state is asked for when there is no material.
    sheet.initMaterialAttachment(material, material && getAttributeState(materialKind, 0) == 4);
    getFaceAttachmentProperty(surfaceKind, *sheet.getSurfaceAttachmentGroup());
    getFaceAttachmentProperty(surfaceExchangeKind, *sheet.getSurfaceExchangeAttachmentGroup());
    sheet.initThermalAttachment(getAttribute(thermalKind, 0), false);
    getFaceAttachmentProperty(radiationKind, *sheet.getRadiationAttachmentGroup());
    fillGridConstraintProperty(*sheet.getGridConstraintAttachmentGroup());
}

// Each edited value follows the same order: the present value goes into the old sheet, then the
// object changes, then the record is flagged. Swapping the first two would store the new value as
// the old one. If either sheet is null or of another type, nothing is applied.
void PRJTransfObj::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, DataChangeRecord& record)
{
    auto* next = dynamic_cast<LocationDataSet*>(newSet);
    auto* old = dynamic_cast<LocationDataSet*>(oldSet);
    if (!next || !old)
        return;
    // Taken before a snapshot can replace the transform, so the old sheet receives the position
    // and size from before this call.
    const CGVector p0 = getPosition();
    const CGVector s0 = getSize();

    // A placement carried back in the sheet's snapshot. It replaces the
    // relative transform as a whole, so containers must push it down and the
    // cached box must go; a snapshot that fails the record checks is ignored.
    const GeometryState* state = next->getGeometryState();
    // Snapshots in global coordinates are skipped as well, because the target is the relative
    // transform. The old sheet stores its state from this object before the assignment below,
    // unless it already carries one.
    if (state && !state->isInGlobal() && state->getRecord().check()) {
        if (!old->getGeometryState())
            old->storeGeometryState(this, 0);
        const PRJTransfObjRecord& r = state->getRecord();
        double matrix[9];
        // Offsets are in bytes and doubles lie 8 apart: i = 2 reads at Matrix + 16, and the nine
        // entries span 72 bytes.
        for (int i = 0; i < 9; ++i)
            matrix[i] = r.getDouble(PRJTransfObjRecord::Matrix + 8 * i);
        CGVector t(r.getDouble(PRJTransfObjRecord::Translation), r.getDouble(PRJTransfObjRecord::Translation + 8),
                   r.getDouble(PRJTransfObjRecord::Translation + 16));
        relativeTransform = CGTransform(matrix, t, r.getDouble(PRJTransfObjRecord::Scale));
        placementChanged();
        resetCachedBox();
        onTransformChanged();
    }

    std::string text;
    if (next->name.getModifiedValue(text)) {
        old->name.setModifiedValue(getName());
        setName(text.c_str());
        record.setNameChanged();
        // Objects of type 13 raise a second name flag besides the general one.
        if (getObjectType() == 13)
            record.setMonitorPointNameChanged();
    }
    bool flag = false;
    if (next->localizeGrid.getModifiedValue(flag)) {
        old->localizeGrid.setModifiedValue(localizedGrid != 0);
        localizedGrid = flag ? 1 : 0;
        record.setModelChanged();
        record.setDisplayChanged();
    }
    if (next->deActivate.getModifiedValue(flag)) {
        old->deActivate.setModifiedValue(deactivated == 1);
        // A request to deactivate is turned into 0 when canDeactivate() refuses, yet the flags
        // below are still raised. The field must be set before applyAttachmentDataSet runs, since
        // that method reads it to decide whether to send edit notifications.
        deactivated = (flag && canDeactivate()) ? 1 : 0;
        record.setModelChanged();
        record.setVisibilityChanged();
        record.setPowerChanged();
        record.setPresenceChanged();
        record.setChangeFlag13();
        int type = getObjectType();
        if (type == 5 || type == 13 || type == 32)
            record.setChangeFlag19();
    }
    if (next->hide.getModifiedValue(flag)) {
        old->hide.setModifiedValue(hidden != 0);
        hidden = flag ? 1 : 0;
        record.setVisibilityChanged();
        record.setPresenceChanged();
        record.setChangeFlag13();
    }
    unsigned axis = 0;
    unsigned position = 0;
    if (next->collapse.modelGetModifiedValue(&axis, &position)) {
        old->collapse.modelSetValue(getCollapseDirection(), getCollapsedTo());
        // Position 0 means not collapsed, whatever the axis. Mind the argument order: setCollapse
        // takes the position first, while the sheet's collapse value takes the axis first.
        if (position == 0)
            clearCollapse();
        else
            setCollapse(static_cast<int>(position), static_cast<int>(axis));
        record.setModelChanged();
        record.setDisplayChanged();
    }
    unsigned unit = 0;
    if (next->lengthUnit.getModifiedValue(unit)) {
        old->lengthUnit.setModifiedValue(static_cast<unsigned>(lengthUnit));
        // Changes the unit alone; position and size are not converted here.
        lengthUnit = static_cast<std::int32_t>(unit);
        record.setValuesChanged();
    }
    double target[3];
    if (editedTriplet(next->position, p0, target)) {
        writeBack(old->position, p0);
        // translate takes an offset, so the target is reduced by where the origin lies now, which
        // a snapshot may have moved since p0 was read. With the origin at (2, 0, 0) and a target
        // of (5, 0, 0), the offset is (3, 0, 0).
        CGVector now = relativeTransform.applyToPoint(CGVector(0.0, 0.0, 0.0));
        translate(target[0] - now.x, target[1] - now.y, target[2] - now.z);
        record.setModelChanged();
    }
    if (editedTriplet(next->size, s0, target)) {
        writeBack(old->size, s0);
        // Axes that were not edited keep their value from s0: a size of (1, 1, 2) with z edited to
        // 4 is set as (1, 1, 4).
        setSize(target[0], target[1], target[2], 1);
        record.setModelChanged();
    }
    applyAttachmentDataSet(next->getAttachments(), old->getAttachments(), record);

    auto* nextNotes = dynamic_cast<NoteDataSet*>(next->getNoteDataSet());
    auto* oldNotes = dynamic_cast<NoteDataSet*>(old->getNoteDataSet());
    if (nextNotes && oldNotes && nextNotes->getNoteProperty()->getModifiedValue(text)) {
        // Existing notes are kept and only their text is replaced, even by an empty one. Without
        // notes, an object is created just for non-empty text, and the old sheet then records an
        // empty string as the earlier value.
        if (PRJNotes* notes = getNotes()) {
            oldNotes->getNoteProperty()->setModifiedValue(notes->getText());
            notes->setText(text.c_str());
        } else if (!text.empty()) {
            oldNotes->getNoteProperty()->setModifiedValue(std::string());
            setNotes(new PRJNotes(text.c_str()));
        }
    }
}

// Applies the kinds one after another, saving the earlier attachment in `old` before each change.
// The notifier may be null. Edit notifications are held back while the object is deactivated, but
// the attach and detach notifications from dispatchAttach are still sent.
void PRJTransfObj::applyAttachmentDataSet(AttachmentDataSet& next, AttachmentDataSet& old, DataChangeRecord& record)
{
    AttributeNotifierInterface* notifier = next.getAttributeNotifier();
    const bool active = deactivated != 1;
    PRJProperty* chosen = nullptr;
    // Attributes are compared by pointer, so choosing the present one again does nothing. A null
    // choice differs from an existing material and leads to a detach.
    if (next.getChangedMaterialAttachment(chosen) && chosen != getAttribute(materialKind, 0)) {
        PRJProperty* current = getAttribute(materialKind, 0);
        old.setMaterialAttachment(current, current && getAttributeState(materialKind, 0) == 4);
        dispatchAttach(chosen, materialKind, notifier, 0);
        if (active && notifier) {
            notifier->notifyMaterialEdited();
            notifier->notifyAttachmentEdited(true);
        }
        record.addChangedAttributeType(materialKind);
    }
    if (setFaceAttachmentProperty(surfaceKind, *next.getSurfaceAttachmentGroup(), *old.getSurfaceAttachmentGroup())) {
        if (active && notifier)
            notifier->notifyAttachmentEdited(true);
        record.addChangedAttributeType(surfaceKind);
    }
    if (setFaceAttachmentProperty(surfaceExchangeKind, *next.getSurfaceExchangeAttachmentGroup(),
                                  *old.getSurfaceExchangeAttachmentGroup()))
        record.addChangedAttributeType(surfaceExchangeKind);
    // Cleared because the variable is shared with the material step above, whose choice must not
    // carry over.
    chosen = nullptr;
    if (next.getChangedThermalAttachment(chosen) && chosen != getAttribute(thermalKind, 0)) {
        old.setThermalAttachment(getAttribute(thermalKind, 0), false);
        dispatchAttach(chosen, thermalKind, notifier, 0);
        if (active && notifier)
            notifier->notifyAttachmentEdited(false);
        record.addChangedAttributeType(thermalKind);
        // A thermal change flags power in addition to the attribute type.
        record.setPowerChanged();
    }
    if (setFaceAttachmentProperty(radiationKind, *next.getRadiationAttachmentGroup(),
                                  *old.getRadiationAttachmentGroup())) {
        record.addChangedAttributeType(radiationKind);
        if (active && notifier)
            notifier->notifyAttachmentEdited(false);
    }
    applyGridConstraintProperty(*next.getGridConstraintAttachmentGroup(), *old.getGridConstraintAttachmentGroup(),
                                record, notifier);
}

// A null attribute means detach. On attach, `kind` plays no part, as attachAttribute gets just the
// attribute and the level. The notifier is told after the object has changed.
void PRJTransfObj::dispatchAttach(PRJProperty* attribute, int kind, AttributeNotifierInterface* notifier, int level)
{
    if (attribute) {
        attachAttribute(attribute, level);
        if (notifier)
            notifier->notifyAttach(attribute, this, 0, static_cast<unsigned>(level));
    } else {
        detachAttribute(kind, level);
        if (notifier)
            notifier->notifyDetach(this, static_cast<unsigned>(kind), 0, static_cast<unsigned>(level));
    }
}

void PRJTransfObj::getAttachmentProperty(int kind, AttachmentPropertyGroup& property) const
{
    PRJProperty* attribute = getAttribute(kind, 0);
    // An attribute that is present but in neither state 1 nor 2 is shown as inherited.
    bool inherited = attribute && !isOwn(getAttributeState(kind, 0));
    property.getAttachmentProperty()->initialiseAttachment(attribute, inherited);
}

bool PRJTransfObj::setAttachmentProperty(int kind, AttachmentPropertyGroup& next, AttachmentPropertyGroup& old)
{
    PRJProperty* chosen = nullptr;
    if (!next.getModifiedAttachment(chosen))
        return false;
    PRJProperty* current = getAttribute(kind, 0);
    // An inherited attribute is stored as null, so putting the old sheet back detaches the
    // object's own choice instead of attaching the inherited attribute as its own.
    old.setAttachment(isOwn(getAttributeState(kind, 0)) ? current : nullptr);
    dispatchAttach(chosen, kind, next.getAttachmentProperty()->getResolver(), 0);
    // True means the sheet carried an edit, even if the same attribute was chosen again.
    return true;
}

// A face shows its own attribute if it has one, otherwise that of level 0. With W on the whole
// object and A owned by face 3, part 2 shows A and the other valid parts show W, marked inherited
// if W is.
void PRJTransfObj::getFaceAttachmentProperty(int kind, AttachmentPropertyGroup& property) const
{
    PRJProperty* whole = getAttribute(kind, 0);
    bool inherited = whole && !isOwn(getAttributeState(kind, 0));
    for (int f = 1; f <= faceLevels; ++f) {
        if (!property.isSubPropertyValid(static_cast<unsigned>(f - 1)))
            continue;
        PRJProperty* own = getAttribute(kind, f);
        if (own && isOwn(getAttributeState(kind, f)))
            property.initialisePartAttachment(static_cast<unsigned>(f - 1), own, false);
        else
            property.initialisePartAttachment(static_cast<unsigned>(f - 1), whole, inherited);
    }
    // Must follow the loop, since the main entry is updated after the parts have been filled.
    property.updateMainAttachment(inherited);
}

// An edited main entry is applied to all valid faces and to level 0; otherwise the faces are
// handled singly. The result tells the caller whether to record a change of this kind.
bool PRJTransfObj::setFaceAttachmentProperty(int kind, AttachmentPropertyGroup& next, AttachmentPropertyGroup& old)
{
    AttributeNotifierInterface* notifier = next.getAttachmentProperty()->getResolver();
    // Returns the attribute in states 1 and 2 only, but reports the state in any case: 0 if
    // nothing is attached, or for instance 4 together with a null result.
    auto ownAt = [this, kind](int level, int& state) -> PRJProperty* {
        state = 0;
        PRJProperty* a = getAttribute(kind, level);
        if (!a)
            return nullptr;
        state = getAttributeState(kind, level);
        return isOwn(state) ? a : nullptr;
    };
    PRJProperty* value = nullptr;
    if (next.getModifiedAttachment(value)) {
        // One value for all faces.
        int state = 0;
        // Read before the loop overwrites face 1. Each valid face is compared with it to find out
        // whether one value can describe the earlier setting.
        PRJProperty* first = ownAt(1, state);
        bool same = true;
        for (int f = 1; f <= faceLevels; ++f) {
            if (!next.isSubPropertyValid(static_cast<unsigned>(f - 1)))
                continue;
            PRJProperty* face = ownAt(f, state);
            if (face != first)
                same = false;
            // In state 2 the attribute belongs to level 0, so the face had nothing separate to
            // save and null is stored.
            old.setPartAttachment(static_cast<unsigned>(f - 1), state == 2 ? nullptr : face);
            // The faces are changed without notification; dispatchAttach below reports the whole
            // edit once, at level 0.
            if (value)
                attachAttribute(value, f);
            else
                detachAttribute(kind, f);
        }
        // Clearing when no valid face held anything: level 0 is left alone and no detach is
        // notified, but the result is still true.
        if (!value && same && !first) {
            old.setAttachment(first);
            return true;
        }
        dispatchAttach(value, kind, notifier, 0);
        // A single earlier value is saved only if the faces agreed. For faces A, A, B the main
        // entry stays untouched and the parts alone hold the earlier values.
        if (same)
            old.setAttachment(first);
        return true;
    }
    bool changed = false;
    for (int f = 1; f <= faceLevels; ++f) {
        const unsigned part = static_cast<unsigned>(f - 1);
        if (!next.isSubPropertyValid(part))
            continue;
        int state = 0;
        PRJProperty* face = ownAt(f, state);
        PRJProperty* edited = nullptr;
        if (!next.getModifiedPartAttachment(part, edited)) {
            // A face that shows the all-faces attribute gets it again as its own.
            if (state == 2) {
                // Must come before level 0 is detached below, or this face would lose its
                // attribute. If W covers all faces and face 3 is edited to B, the other valid
                // faces receive W at their own level first.
                dispatchAttach(face, kind, notifier, f);
                old.setPartAttachment(part, face);
            }
        } else if (edited != face) {
            // `face` is null for an inherited attribute, so choosing that same attribute
            // explicitly counts as a change and makes it the face's own.
            old.setPartAttachment(part, face);
            dispatchAttach(edited, kind, notifier, f);
            changed = true;
        }
    }
    int wholeState = 0;
    PRJProperty* whole = ownAt(0, wholeState);
    // Once a face differs, the object's own level 0 attribute is saved and removed, leaving the
    // face levels to decide. The notifier is not told of this detach.
    if (changed && whole) {
        old.setAttachment(whole);
        detachAttribute(kind, 0);
        return true;
    }
    old.setAttachment(nullptr);
    return changed;
}

// Moves the attribute owned by face level 7 to level 0, provided the sheet's main entry is empty.
// It is attached at level 0 before levels 1 to 7 are detached, and whatever levels 1 to 6 held is
// dropped with them.
void PRJTransfObj::setAttachmentAllFaces(int kind, AttachmentPropertyGroup& property)
{
    if (property.getAttachmentProperty()->getAttachment())
        return;
    PRJProperty* last = getAttribute(kind, faceLevels);
    if (!last || !isOwn(getAttributeState(kind, faceLevels)))
        return;
    dispatchAttach(last, kind, property.getAttachmentProperty()->getResolver(), 0);
    property.getAttachmentProperty()->forceInitialiseAttachment(last, false);
    for (int f = 1; f <= faceLevels; ++f)
        detachAttribute(kind, f);
}

void PRJTransfObj::fillGridConstraintProperty(GridConstraintProperty& property) const
{
    int mask = productMask();
    // Directions run from 1 to 3 while parts run from 0 to 2, so direction 3 fills part 2.
    for (int d = 1; d <= 3; ++d)
        property.initialisePartAttachment(static_cast<unsigned>(d - 1), getGridConstraint(d, mask), false);
    property.updateMainAttachment(false);
}

void PRJTransfObj::applyGridConstraintDirection(GridConstraintProperty&, GridConstraintProperty& old,
                                                PRJGridConstraintP* constraint, int direction,
                                                AttributeNotifierInterface* notifier)
{
    int mask = productMask();
    // Saved first, because the attach or detach below replaces the constraint this reads.
    old.setPartAttachment(static_cast<unsigned>(direction - 1), getGridConstraint(direction, mask));
    if (constraint) {
        attachGridConstraint(constraint, direction);
        if (notifier)
            notifier->notifyAttach(constraint, this, static_cast<unsigned>(direction), 0);
    } else {
        detachGridConstraint(direction, mask);
        if (notifier)
            notifier->notifyDetach(this, gridConstraintCode, static_cast<unsigned>(direction), 0);
    }
}

// An edited main entry sets all three directions and ends the call; otherwise each direction is
// taken by itself.
void PRJTransfObj::applyGridConstraintProperty(GridConstraintProperty& next, GridConstraintProperty& old,
                                               DataChangeRecord& record, AttributeNotifierInterface* notifier)
{
    int mask = productMask();
    PRJProperty* value = nullptr;
    if (next.getModifiedAttachment(value)) {
        auto* constraint = dynamic_cast<PRJGridConstraintP*>(value);
        // An attribute of another kind is no grid constraint: nothing is applied.
        if (value && !constraint)
            return;
        // Read before the loop, which overwrites all three. They decide whether one earlier value
        // can be stored and whether a detach is worth reporting.
        PRJGridConstraintP* current[3] = {getGridConstraint(1, mask), getGridConstraint(2, mask),
                                          getGridConstraint(3, mask)};
        bool same = current[0] == current[1] && current[1] == current[2];
        bool none = !current[0] && !current[1] && !current[2];
        // The null notifier silences the three single changes; one notification with direction 0
        // follows for all of them.
        for (int d = 1; d <= 3; ++d)
            applyGridConstraintDirection(next, old, constraint, d, nullptr);
        if (notifier) {
            if (constraint)
                notifier->notifyAttach(constraint, this, 0, 0);
            else if (!none)
                notifier->notifyDetach(this, gridConstraintCode, 0, 0);
        }
        // With X, X, X the old main entry becomes X; with X, X and none, only the parts keep the
        // earlier constraints.
        if (same)
            old.setAttachment(current[0]);
        record.setGridChanged();
        record.addChangedAttributeType(gridConstraintCode);
        return;
    }
    for (int d = 1; d <= 3; ++d) {
        PRJProperty* edited = nullptr;
        if (!next.getModifiedPartAttachment(static_cast<unsigned>(d - 1), edited))
            continue;
        auto* constraint = dynamic_cast<PRJGridConstraintP*>(edited);
        // An attribute of another kind skips just this direction, as does a constraint that is
        // already attached. A null edit passes when there is something to detach.
        if ((edited && !constraint) || constraint == getGridConstraint(d, mask))
            continue;
        applyGridConstraintDirection(next, old, constraint, d, notifier);
        record.setGridChanged();
        record.addChangedAttributeType(gridConstraintCode);
    }
}
