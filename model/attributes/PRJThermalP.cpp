/*
 * Holds the thermal settings of an object or face and moves them between members, a fixed-layout
 * byte record and an editable sheet. One field table drives reading, writing and comparing
 * records, while the sheet exchange is written out by hand because model codes and sheet choices
 * differ. The optional transient is no member: it lives in the holder's attachment table, reached
 * through the transientlink functions. setData() saves former values in the old sheet before
 * replacing them and reports a power change last. The subclass for cooler sides keeps a second
 * record beside a standard conducting base and stamps its own identity into it.
 */
#include "model/attributes/PRJThermalP.h"

#include <cstring>
#include <iomanip>
#include <ostream>

#include "datasets/attribute/ThermalDataSet.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/SheetExchange.h"
#include "core/ReferenceIdentity.h"
#include "model/objects/DataChangeRecord.h"
#include "model/attributes/DefaultMaterials.h"
#include "platform/ProductInterface.h"
#include "properties/AttachmentProperty.h"
#include "properties/AttributeNotifierInterface.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

// ---------------------------------------------------------------------------
// The transient link

const std::string transientlink::kind("transient");
const std::string transientlink::propertyLevel("property");

PRJTransientP* transientlink::find(const PRJEntity& holder, const std::string& level) {
    // The cast also gives null for an attachment of another class, so callers need a single test.
    return dynamic_cast<PRJTransientP*>(holder.attachmentTable().find(kind, level));
}

void transientlink::set(PRJEntity& holder, const std::string& level, PRJTransientP* transient) {
    if (transient)
        holder.attachmentTable().attach(transient, kind, level);
    else
        holder.attachmentTable().detach(kind, level);
}

void transientlink::writeIdentity(unsigned char* record, std::size_t length, std::size_t offset,
                                  const PRJTransientP* transient) {
    constexpr std::size_t identitySize = sizeof(ReferenceIdentity);
    // The offset is tested first so that the subtraction cannot wrap around. In the thermal record
    // 168 - 92 leaves 76 bytes, enough for the 52 of an identity. Where the room is too small,
    // nothing is written at all.
    if (!record || offset > length || identitySize > length - offset) return;
    if (transient) {
        ReferenceIdentity identity;
        transient->getIdentity(identity);
        std::memcpy(record + offset, &identity.serial, sizeof identity.serial);
        std::memcpy(record + offset + 16, identity.name, ReferenceIdentity::nameSize);
        // Clears the identity's tail behind the name, so that old bytes of the caller's buffer do
        // not end up in it.
        std::memset(record + offset + 16 + ReferenceIdentity::nameSize, 0, identitySize - 16 - ReferenceIdentity::nameSize);
    } else {
        // These are the 16 bytes in front of the name and the name's first character, which makes
        // it an empty string. The other 35 bytes of the identity keep what the buffer held.
        std::memset(record + offset, 0, 17);
    }
}

// The checks come before the first write, so a refused pick leaves the old sheet, the host and the
// holder untouched. A modified attachment that is null is a valid edit and means detaching.
bool transientlink::apply(qardata::AttachmentProperty& edited, qardata::AttachmentProperty& previous,
                          PRJEntity& holder, PRJTransientP* present,
                          const std::function<void(PRJTransientP*)>& set) {
    PRJProperty* picked = nullptr;
    if (!edited.getModifiedAttachment(picked)) return false;
    auto* chosen = dynamic_cast<PRJTransientP*>(picked);
    // Only a transient attribute can make values vary in time.
    if (picked && (!chosen || picked->getType() != PRJThermalP::transientTypeCode)) return false;
    // The old sheet has to take the present transient before the setter replaces it.
    previous.setAttachment(present, false);
    // Without a resolver the edit is applied silently. With one, the host is told before the
    // setter runs, so during the notification the holder still carries its former transient.
    if (AttributeNotifierInterface* host = edited.getResolver()) {
        if (chosen)
            host->notifyAttach(chosen, &holder, 0, 0);
        else
            host->notifyDetach(&holder, PRJThermalP::transientTypeCode, 0, 0);
    }
    set(chosen);
    return true;
}

// ---------------------------------------------------------------------------
// PRJThermalP

namespace {
constexpr std::uint32_t thermalStatus = 1;
// The identity fills the gap between powerUnit, which ends at byte 91, and electricalFlowType: 92
// + 52 = 144.
constexpr std::size_t transientOffset = 92;

// The sheet's model choice: conduction, fixed temperature, fixed heat flow
// (either form) and Joule heating.
unsigned modelIndex(std::uint32_t model) {
    // Models 2 and 3 share choice 2, and the sheet's power specification tells them apart. An
    // unknown code shows as conduction.
    switch (model) {
        case 1: return 1;
        case 2:
        case 3: return 2;
        case 4: return 3;
        default: return 0;
    }
}
std::uint32_t modelOfIndex(unsigned index) {
    // Not a full inverse of modelIndex(): model 2 gives choice 2, which comes back as model 3.
    // setData() therefore looks at the power specification after the model choice.
    static constexpr std::uint32_t models[] = {0, 1, 3, 4};
    return index < 4 ? models[index] : 0;
}
unsigned directionIndex(std::uint32_t direction) { return direction >= 1 && direction <= 3 ? direction : 0; }
}  // namespace

// Each row ties a record offset to a member, with its width and its rule for equals(). A member
// without a row is neither read, written nor compared. Bytes 92 to 143 have no row because
// transientlink::writeIdentity() fills them.
const Field<PRJThermalP> PRJThermalP::fields[] = {
    {60, Width::U32, Compare::Exact, QAR_FIELD(PRJThermalP, thermalModel)},
    {64, Width::F32, Compare::Nearly, QAR_FIELD(PRJThermalP, fixedTemperature)},
    {72, Width::U32, Compare::None, QAR_FIELD(PRJThermalP, temperatureUnit)},
    {76, Width::F32, Compare::Nearly, QAR_FIELD(PRJThermalP, powerPerArea)},
    {80, Width::U32, Compare::None, QAR_FIELD(PRJThermalP, powerPerAreaUnit)},
    {84, Width::F32, Compare::Nearly, QAR_FIELD(PRJThermalP, totalPower)},
    {88, Width::U32, Compare::None, QAR_FIELD(PRJThermalP, powerUnit)},
    {144, Width::U32, Compare::Exact, QAR_FIELD(PRJThermalP, electricalFlowType)},
    {148, Width::F32, Compare::Nearly, QAR_FIELD(PRJThermalP, current)},
    {152, Width::U32, Compare::None, QAR_FIELD(PRJThermalP, currentUnit)},
    {156, Width::F32, Compare::Nearly, QAR_FIELD(PRJThermalP, voltage)},
    {160, Width::U32, Compare::None, QAR_FIELD(PRJThermalP, voltageUnit)},
    {164, Width::U32, Compare::Exact, QAR_FIELD(PRJThermalP, electricalFlowDirection)},
};

PRJThermalP::PRJThermalP() : PRJThermalP(Record()) {}

PRJThermalP::PRJThermalP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    attachmentTable().addKind(transientlink::kind);
    setStatus(thermalStatus);
}

PRJThermalP::PRJThermalP(const Record& record, PRJTransientP* transient) : PRJThermalP(record) {
    // The delegated constructor has finished here, so the transient kind is already registered
    // when the attribute is attached.
    setTransient(transient);
}

// The values are listed by hand. A new member needs a line here as well as a row in the field
// table, or copies would start with its default value.
PRJThermalP::PRJThermalP(const PRJThermalP& other)
    : PRJRecordAttribute(other),
      thermalModel(other.thermalModel),
      powerPerArea(other.powerPerArea),
      totalPower(other.totalPower),
      fixedTemperature(other.fixedTemperature),
      powerPerAreaUnit(other.powerPerAreaUnit),
      powerUnit(other.powerUnit),
      temperatureUnit(other.temperatureUnit),
      electricalFlowType(other.electricalFlowType),
      current(other.current),
      currentUnit(other.currentUnit),
      voltage(other.voltage),
      voltageUnit(other.voltageUnit),
      electricalFlowDirection(other.electricalFlowDirection) {
    attachmentTable().addKind(transientlink::kind);
    setStatus(thermalStatus);
}

PRJThermalP::~PRJThermalP() = default;

void PRJThermalP::setFromRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    setTransient(nullptr);
}

void PRJThermalP::setFromRecord(const Record& record, PRJTransientP* transient) {
    attributefields::readFields(*this, fields, record);
    setTransient(transient);
}

bool PRJThermalP::setFromRecord(const unsigned char* record, std::size_t length) {
    // assign() is given no length, so this test is what keeps it from reading past the end of a
    // shorter buffer.
    if (!record || length != recordSize) return false;
    Record r;
    r.assign(record);
    // Takes the overload that also detaches the transient: the bytes hold an identity at most, not
    // an object that could be attached.
    setFromRecord(r);
    return true;
}

PRJThermalP::Record& PRJThermalP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    // Written without a transient too, so that a reused buffer does not keep the serial and name
    // of an earlier one.
    transientlink::writeIdentity(record.data(), recordSize, transientOffset, getTransient());
    return record;
}

bool PRJThermalP::equalsRecord(const Record& record) const {
    // The row's accessor is given a non-const object; the members are only read through it.
    PRJThermalP& self = const_cast<PRJThermalP&>(*this);
    for (const Field<PRJThermalP>& row : fields) {
        const void* member = row.member(self);
        if (row.width == Width::F32) {
            float value;
            std::memcpy(&value, member, 4);
            // Comparing as numbers lets 0.0 match -0.0, which a comparison of the raw words would
            // reject.
            if (!(value == record.getFloat(row.offset))) return false;
        } else {
            // The rows that are not F32 are all U32, so four bytes are the whole member. A wider
            // field would need a branch of its own.
            std::uint32_t word;
            std::memcpy(&word, member, 4);
            if (word != record.getUInt32(row.offset)) return false;
        }
    }
    return true;
}

bool PRJThermalP::equals(const PRJThermalP& other) const {
    if (this == &other) return true;
    // The transients are compared as pointers: two separate ones with the same contents make the
    // attributes unequal.
    return attributefields::equalFields(*this, other, fields) && getTransient() == other.getTransient();
}

PRJTransientP* PRJThermalP::getTransient() const { return transientlink::find(*this, transientlink::propertyLevel); }

void PRJThermalP::setTransient(PRJTransientP* transient) {
    transientlink::set(*this, transientlink::propertyLevel, transient);
}

void PRJThermalP::collectTransients(std::vector<PRJTransientP*>& out) const {
    // Appends at most one entry and leaves what the caller has already collected.
    if (PRJTransientP* t = getTransient()) out.push_back(t);
}

std::uint32_t PRJThermalP::getThermalModel() const { return thermalModel; }

bool PRJThermalP::getConductionPower(double& power) const {
    // Tests the stored model, not the virtual getThermalModel(), so a side code reported by
    // PRJTECThermalP has no influence here.
    if (thermalModel != 0) return false;
    power = totalPower;
    return true;
}

float PRJThermalP::getTotalPower() const {
    switch (thermalModel) {
        case 0:
        case 2: return totalPower;
        case 3: return powerPerArea;
        case 4: return electricalFlowType == 0 ? current : voltage;
        default: return 0.0f;
    }
}

bool PRJThermalP::isStandardName(std::string name) {
    // The whole name must match, including case. The name check, the read-only state and the
    // refusal in setData() all rest on this test.
    return name == conductingThermalName || name == nonConductingThermalName;
}

bool PRJThermalP::isValidName(std::string name) const { return !isStandardName(std::move(name)); }

bool PRJThermalP::isReadOnly() const { return isStandardName(getName()); }

void PRJThermalP::getData(qardata::DataSet* dataSet) {
    if (auto* s = dynamic_cast<qardata::ThermalDataSet*>(dataSet)) {
        // Joule heating is offered by the thermal product alone; elsewhere
        // the choice stays unset rather than show a model it lacks.
        if (thermalModel != 4 || productInterface::isProductCalvane())
            s->getThermalModel().initialise(modelIndex(thermalModel));
        s->getPowerAreaUnit().initialise(powerPerAreaUnit);
        s->getPowerArea().initialise(powerPerArea);
        s->getPowerUnit().initialise(powerUnit);
        // Conduction and fixed heat flow share totalPower, so both sheet fields start from the
        // same number.
        s->getConductionPower().initialise(totalPower);
        s->getFixedHeatFlowPower().initialise(totalPower);
        s->getTemperatureUnit().initialise(temperatureUnit);
        s->getFixedTemperature().initialise(fixedTemperature);
        s->getElectricalFlowType().initialise(electricalFlowType == 1 ? 1u : 0u);
        // Separates the two forms behind choice 2: model 2 gives 1, a total power, and model 3
        // gives 0, a power per area.
        s->getPowerSpecification().initialise(thermalModel == 2 ? 1u : 0u);
        s->getCurrentUnit().initialise(currentUnit);
        s->getCurrent().initialise(current);
        s->getVoltageUnit().initialise(voltageUnit);
        s->getVoltage().initialise(voltage);
        s->getElectricalFlowDirection().initialise(directionIndex(electricalFlowDirection));
        s->getTransientAttribute().initialiseAttachment(getTransient(), false);
        s->updateEnabledStates();
    }
    PRJProperty::getData(dataSet);
}

void PRJThermalP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                          qardata::DataChangeRecord* change) {
    // A standard attribute takes nothing from a sheet, not even its name.
    if (isStandardName(getName())) return;
    auto* n = dynamic_cast<qardata::ThermalDataSet*>(newData);
    auto* o = dynamic_cast<qardata::ThermalDataSet*>(oldData);
    // Both sheets must be thermal ones, since each edit reads from one and saves the former value
    // in the other. Otherwise only the base class part below runs.
    if (n && o) {
        using sheetexchange::apply;
        // Collects whether the model or one of the values was edited. Changes of units, flow
        // direction and transient do not set it.
        bool power = false;
        unsigned index = 0;
        if (n->getThermalModel().getModifiedValue(index)) {
            o->getThermalModel().setModifiedValue(modelIndex(thermalModel));
            thermalModel = modelOfIndex(index);
            power = true;
        }
        apply(n->getPowerAreaUnit(), o->getPowerAreaUnit(), powerPerAreaUnit);
        // The |= form calls apply() whatever power holds already. A short-circuiting || would skip
        // later edits once one had been found.
        power |= apply(n->getPowerArea(), o->getPowerArea(), powerPerArea);
        apply(n->getPowerUnit(), o->getPowerUnit(), powerUnit);
        // The conduction power wins over the fixed heat flow's when both
        // were edited.
        if (apply(n->getConductionPower(), o->getConductionPower(), totalPower))
            power = true;
        else
            power |= apply(n->getFixedHeatFlowPower(), o->getFixedHeatFlowPower(), totalPower);
        apply(n->getTemperatureUnit(), o->getTemperatureUnit(), temperatureUnit);
        power |= apply(n->getFixedTemperature(), o->getFixedTemperature(), fixedTemperature);
        if (n->getElectricalFlowType().getModifiedValue(index)) {
            o->getElectricalFlowType().setModifiedValue(electricalFlowType == 1 ? 1u : 0u);
            electricalFlowType = index == 1 ? 1u : 0u;
            power = true;
        }
        // Tests the model as just edited. Going from conduction to choice 2 first gives model 3; a
        // power specification edited to 1 then makes it 2, edited to 0 it stays 3.
        if ((thermalModel == 2 || thermalModel == 3) && n->getPowerSpecification().getModifiedValue(index)) {
            o->getPowerSpecification().setModifiedValue(thermalModel == 2 ? 1u : 0u);
            thermalModel = index == 1 ? 2u : 3u;
            power = true;
        }
        apply(n->getCurrentUnit(), o->getCurrentUnit(), currentUnit);
        power |= apply(n->getCurrent(), o->getCurrent(), current);
        apply(n->getVoltageUnit(), o->getVoltageUnit(), voltageUnit);
        power |= apply(n->getVoltage(), o->getVoltage(), voltage);
        // Direction codes equal their sheet choices, 0 to 3, so the index is stored as it is. A
        // larger one is ignored.
        if (n->getElectricalFlowDirection().getModifiedValue(index) && index <= 3) {
            o->getElectricalFlowDirection().setModifiedValue(directionIndex(electricalFlowDirection));
            electricalFlowDirection = index;
        }
        // getTransient() is evaluated before the call, so the old sheet receives the transient
        // from before the edit.
        transientlink::apply(n->getTransientAttribute(), o->getTransientAttribute(), *this, getTransient(),
                             [this](PRJTransientP* t) { setTransient(t); });
        if (power && change) change->setPowerChanged();
    }
    PRJProperty::setData(newData, oldData, change);
}

std::ostream& PRJThermalP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    out << "    " << std::setw(20) << "ThermalModel = " << thermalModel << '\n';
    printValue(out, 2, "PowerPerArea", powerPerArea, static_cast<int>(powerPerAreaUnit));
    printValue(out, 2, "TotalPower", totalPower, static_cast<int>(powerUnit));
    printValue(out, 2, "Temperature", fixedTemperature, static_cast<int>(temperatureUnit));
    out << '\n';
    if (const PRJTransientP* t = getTransient())
        t->dump(out);
    else
        out << "    " << "No Transient" << '\n';
    return printRule(out);
}

// ---------------------------------------------------------------------------
// PRJTECThermalP

namespace {
// The first word behind the 52-byte identity, so writeOwnIdentity() leaves the side code intact.
constexpr std::size_t sideCodeOffset = 52;

// A free function, because the constructors need the record for their base class before the object
// exists. The two record types differ, so the contents pass through as bytes.
PRJThermalP::Record standardConductingRecord() {
    ThermalRecord record;
    initThermalRecord(record, conductingThermalName);
    PRJThermalP::Record out;
    out.assign(record.data());
    return out;
}
}  // namespace

PRJTECThermalP::PRJTECThermalP(const SideRecord& sideRecord)
    : PRJThermalP(standardConductingRecord()), side(sideRecord) {
    // Replaces the identity that came with the caller's side record. The base is complete by now,
    // so getIdentity() can supply the serial and name.
    writeOwnIdentity();
}

PRJTECThermalP::PRJTECThermalP(const PRJTECThermalP& other)
    : PRJThermalP(standardConductingRecord()), side(other.side) {
    writeOwnIdentity();
}

PRJTECThermalP::~PRJTECThermalP() = default;

PRJProperty* PRJTECThermalP::clone() const {
    auto* copy = new PRJTECThermalP(*this);
    // The copy constructor has already written an identity, but with the serial from before this
    // call. It has to be written again afterwards, or the side record would name a serial the copy
    // no longer has.
    copy->renewSerial();
    // The side record names the attribute that holds it.
    copy->writeOwnIdentity();
    return copy;
}

// Answers from the side record. getTotalPower() and getConductionPower() still go by the model
// stored in the base.
std::uint32_t PRJTECThermalP::getThermalModel() const { return side.getUInt32(sideCodeOffset); }

PRJTECThermalP::SideRecord& PRJTECThermalP::getSideRecord(SideRecord& out) const {
    out = side;
    return out;
}

void PRJTECThermalP::writeOwnIdentity() {
    ReferenceIdentity identity;
    getIdentity(identity);
    std::memcpy(side.data(), &identity.serial, sizeof identity.serial);
    // The name field runs from byte 16 to the end of the identity: 52 - 16 = 36 bytes.
    side.setText(16, sizeof identity - 16, identity.name);
}
