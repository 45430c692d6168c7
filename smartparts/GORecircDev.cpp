/*
 * Ties a recirculation device to the ambient of its intake air and to its fluid. Both links live
 * in the attachment table at object level, and getAmbient and getFluid look them up there on each
 * call. The device's attribute also records the two identities, so attachAttribute and
 * setFromRecord change the links first and then hand the attribute a record together with them.
 * Sheet edits enter through setData, which uses attachAttribute and detachAttribute and finishes
 * in the base class. When the base expands the device, createPrimitive supplies a body that
 * carries the attribute.
 */
#include "smartparts/GORecircDev.h"

#include "datasets/object/RecirculationDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "properties/AttributeNotifierInterface.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {
using projectattributes::ambientKind;
using projectattributes::fluidKind;
// The value of getThermalType for which getPowerValue has a power to report.
constexpr int heatRateModel = 1;
constexpr const char* ambientName = "ambient";
constexpr const char* fluidName = "fluid";
constexpr const char* objectLevel = "object";
} // namespace

// The two choices start from the links as they are now, so setData can later tell a modified
// choice from an untouched one.
void RecircDevTraits::prepareSheet(qardata::RecirculationDataSet& sheet, GORecircDev& device) {
    sheet.fanCurve.setOwner(&device);
    sheet.inflowAmbientConditions.initialiseAttachment(device.getAmbient());
    sheet.fluid.initialiseAttachment(device.getFluid());
}

// Each constructor runs this, directly or by delegation, before its body uses attachLink with
// either name.
void GORecircDev::declareKinds() {
    attachmentTable().addKind(ambientName);
    attachmentTable().addKind(fluidName);
}

GORecircDev::GORecircDev() {
    declareKinds();
    validate();
}

GORecircDev::GORecircDev(const PRJTransfObjRecord& geometry) : GORecircDevice(geometry) { declareKinds(); }

GORecircDev::GORecircDev(const RecircDevRecord& record, PRJAmbientP* ambient, PRJFluidP* fluid)
    : GORecircDevice(record, ambient, fluid) {
    declareKinds();
    attachLink(ambientName, ambient);
    attachLink(fluidName, fluid);
    validate();
}

GORecircDev::GORecircDev(const PRJTransfObjRecord& geometry, const RecircDevRecord& record, PRJAmbientP* ambient,
                         PRJFluidP* fluid)
    : GORecircDevice(geometry, record, ambient, fluid) {
    declareKinds();
    attachLink(ambientName, ambient);
    attachLink(fluidName, fluid);
    validate();
}

GORecircDev::GORecircDev(const PRJTransfObjRecord& geometry, const KindRecord& kind, PRJAmbientP* ambient,
                         PRJFluidP* fluid)
    : GORecircDev(geometry, frontOf(kind), ambient, fluid) {}

GORecircDev::GORecircDev(const GORecircDev& other) : GORecircDevice(other) {
    declareKinds();
    validate();
}

GORecircDev& GORecircDev::operator=(const GORecircDev& other) {
    GORecircDevice::operator=(other);
    return *this;
}

GORecircDev::~GORecircDev() = default;

// A null attribute means detach, so callers can pass on an optional ambient or fluid without
// testing it first.
void GORecircDev::attachLink(const char* kind, PRJProperty* attribute) {
    if (attribute)
        attachmentTable().attach(attribute, kind, objectLevel);
    else
        attachmentTable().detach(kind, objectLevel);
}

// The level is ignored. An attribute is accepted only when its type code and its class agree: type
// 9 must also cast to an ambient, type 1 to a fluid. Null and anything else return false with
// nothing changed.
bool GORecircDev::attachAttribute(PRJProperty* attribute, int) {
    if (!attribute) return false;
    auto* ambient = dynamic_cast<PRJAmbientP*>(attribute);
    auto* fluid = dynamic_cast<PRJFluidP*>(attribute);
    const auto type = static_cast<int>(attribute->getType());
    if (!(type == ambientKind && ambient) && !(type == fluidKind && fluid)) return false;
    attachLink(ambient ? ambientName : fluidName, attribute);
    // The attribute's record is read out, the one identity is overwritten (at byte 224 for an
    // ambient, 276 for a fluid) and the record is set back, so the other fields keep their values.
    // The link has to be made before this, because getAmbient and getFluid must already return the
    // new attachment here.
    if (PRJRecircDevP* device = recircAttribute()) {
        RecircDevRecord scratch;
        device->getRecord(scratch);
        identitybytes::write(scratch.data() + (ambient ? ambientOffset : fluidOffset), attribute);
        device->setFromRecord(scratch, getAmbient(), getFluid());
    }
    return true;
}

// True says that the kind is one of the two handled here; it is returned even if nothing was
// attached. The level is ignored.
bool GORecircDev::detachAttribute(int kind, int) {
    if (kind == ambientKind) {
        attachmentTable().detach(ambientName, objectLevel);
        return true;
    }
    if (kind == fluidKind) {
        attachmentTable().detach(fluidName, objectLevel);
        return true;
    }
    return false;
}

// Links exist at object level alone, which callers address as level 0.
PRJProperty* GORecircDev::getAttribute(int kind, int level) const {
    if (level != 0) return nullptr;
    if (kind == ambientKind) return getAmbient();
    if (kind == fluidKind) return getFluid();
    return nullptr;
}

int GORecircDev::getAttributeState(int kind, int) const {
    if (kind == ambientKind) return getAmbient() ? 3 : 0;
    if (kind == fluidKind) return getFluid() ? 3 : 0;
    return 0;
}

void GORecircDev::attachAmbient(PRJAmbientP* ambient) { attachLink(ambientName, ambient); }

void GORecircDev::detachAmbient() { attachmentTable().detach(ambientName, objectLevel); }

// The cast passes a null from the table through, so an absent link comes back as null.
PRJAmbientP* GORecircDev::getAmbient() const {
    return dynamic_cast<PRJAmbientP*>(attachmentTable().find(ambientName, objectLevel));
}

PRJFluidP* GORecircDev::getFluid() const {
    return dynamic_cast<PRJFluidP*>(attachmentTable().find(fluidName, objectLevel));
}

PRJRecircDev* GORecircDev::createPrimitive() {
    PRJRecircDev* body = GORecircDevice::createPrimitive();
    body->attachRecircDev(recircAttribute());
    return body;
}

// For other thermal types the result is false and power is not written. The memo is not used, as
// the value comes straight from the attribute.
bool GORecircDev::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>&) {
    const PRJRecircDevP* device = recircAttribute();
    if (!device || device->getThermalType() != heatRateModel) return false;
    power = device->getPower();
    return true;
}

// The base fills the record first; the identities of the current links are then written over
// whatever stands at the two offsets.
RecircDevRecord& GORecircDev::getRecord(RecircDevRecord& record) const {
    GORecircDevice::getRecord(record);
    identitybytes::write(record.data() + ambientOffset, getAmbient());
    identitybytes::write(record.data() + fluidOffset, getFluid());
    return record;
}

// The links are replaced even when the device has no attribute; in that case the record is not
// applied and the result is 0.
int GORecircDev::setFromRecord(const RecircDevRecord& record, PRJAmbientP* ambient, PRJFluidP* fluid) {
    attachLink(ambientName, ambient);
    attachLink(fluidName, fluid);
    PRJRecircDevP* device = recircAttribute();
    if (!device) return 0;
    device->setFromRecord(record, ambient, fluid);
    return static_cast<int>(GORecircDevBase::setFromRecord(record));
}

void GORecircDev::deactivateWithAisles() { deactivateAll(); }

// The attribute takes its edits first, then the two links are handled, and the base applies
// thermostat, group and general edits last.
void GORecircDev::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    if (PRJRecircDevP* device = recircAttribute()) device->setData(newSet, oldSet, &record);
    auto* edited = dynamic_cast<qardata::RecirculationDataSet*>(newSet);
    auto* previous = dynamic_cast<qardata::RecirculationDataSet*>(oldSet);
    if (edited && previous) {
        AttributeNotifierInterface* notifier = edited->getAttachments().getAttributeNotifier();
        // The fluid first, then the ambient of the inflow.
        struct Choice {
            qardata::AttachmentProperty& edited;
            qardata::AttachmentProperty& previous;
            int kind;
        };
        const Choice choices[] = {{edited->fluid, previous->fluid, fluidKind},
                                  {edited->inflowAmbientConditions, previous->inflowAmbientConditions, ambientKind}};
        for (const Choice& choice : choices) {
            PRJProperty* chosen = nullptr;
            if (!choice.edited.getModifiedAttachment(chosen)) continue;
            // The present link must be stored in the previous sheet before it is replaced. With
            // fluid A attached and B chosen, the previous sheet receives A, the link moves to B
            // and the notifier hears of B. A modified but null choice detaches instead. If
            // attachAttribute refuses the choice, the link stays and nobody is notified.
            choice.previous.setAttachment(getAttribute(choice.kind, 0));
            if (chosen && attachAttribute(chosen, 0)) {
                if (notifier) notifier->notifyAttach(chosen, this, 0, 0);
            } else if (!chosen) {
                detachAttribute(choice.kind, 0);
                if (notifier) notifier->notifyDetach(this, static_cast<unsigned>(choice.kind), 0, 0);
            }
        }
    }
    GORecircDevBase::setData(newSet, oldSet, record);
}
