/*
 * Supplies what attributes have in common: identity from a record, feature-dependent visiting, the
 * name and notes of a property sheet, and the pieces of a text dump. Derived kinds do their own
 * part of getData and setData and then call these versions. In a dump, printHeader comes first
 * because it sets the number format that the following value lines use, and printRule closes it.
 * writeFrame fills the start of a record, leaving the bytes from 60 on to the derived kind.
 */
#include "model/attributes/PRJProperty.h"

#include <cstring>
#include <iomanip>
#include <ostream>

#include "datasets/attribute/AttributeDataSet.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "core/ReferenceIdentity.h"
#include "model/objects/DataChangeRecord.h"

namespace {

// A null record yields a default identity, so the constructor can pass its argument on unchecked.
ReferenceIdentity identityOf(const unsigned char* record) {
    ReferenceIdentity identity;
    if (!record) return identity;
    // The serial words stand in the record as the identity keeps them; the
    // name is copied within its field and bounded by the entity.
    std::memcpy(&identity.serial, record, sizeof identity.serial);
    std::memcpy(identity.name, record + PRJProperty::nameOffset, ReferenceIdentity::nameSize);
    return identity;
}

const char* const rule = "----------";

}  // namespace

PRJProperty::PRJProperty(const unsigned char* record) : PRJEntity(identityOf(record)) {}

std::uint32_t PRJProperty::getType() const { return untypedCode; }

void PRJProperty::accept(QARVisitor& visitor) {
    if (!hasProductFeatures(static_cast<std::uint32_t>(getStatus())) && !visitor.visitsUnavailableObjects()) return;
    visitor.visit(this);
}

void PRJProperty::cloneAttachments(std::set<Interface::IProperty*>& clones,
                                   std::map<Interface::IProperty*, Interface::IProperty*>& cloneOf) {
    attachmentTable().cloneAttachments(clones, cloneOf);
}

void PRJProperty::getData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::AttributeDataSet*>(dataSet);
    if (!sheet) return;
    sheet->getNameProperty()->initialise(getName());
    // Without notes the sheet's note property is left as it was; notes without text are shown as
    // an empty string.
    if (const PRJNotes* notes = getNotes()) {
        const char* text = notes->getText();
        sheet->getNoteDataSet()->getNoteProperty()->initialise(text ? text : "");
    }
    if (isReadOnly()) sheet->setAllPropertyFlags(true);
}

// Name and notes are independent: a name that is unchanged or refused does not stop the notes from
// being applied. In both, the old value is saved to the previous sheet before it is replaced.
void PRJProperty::setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) {
    auto* edited = dynamic_cast<qardata::AttributeDataSet*>(newData);
    auto* previous = dynamic_cast<qardata::AttributeDataSet*>(oldData);
    if (!edited || !previous) return;

    std::string name;
    // isValidName is asked only about a modified name. A refused one leaves the attribute and the
    // previous sheet untouched.
    if (edited->getNameProperty()->getModifiedValue(name) && isValidName(name)) {
        previous->getNameProperty()->setModifiedValue(getName());
        setName(name.c_str());
        if (getType() == 1 && change) change->setFluidNameChanged();
    }

    std::string text;
    if (!edited->getNoteDataSet()->getNoteProperty()->getModifiedValue(text)) return;
    // Existing notes are edited in place, and clearing them leaves a notes object with empty text.
    // An attribute without notes gets an object only for nonempty text.
    if (PRJNotes* notes = getNotes()) {
        const char* current = notes->getText();
        previous->getNoteDataSet()->getNoteProperty()->setModifiedValue(current ? current : "");
        notes->setText(text.c_str());
    } else if (!text.empty()) {
        previous->getNoteDataSet()->getNoteProperty()->setModifiedValue("");
        setNotes(new PRJNotes(text.c_str()));
    }
}

bool PRJProperty::isValidName(std::string) const { return true; }

bool PRJProperty::isReadOnly() const { return false; }

void PRJProperty::getAttributeRecord(AttributeRecord&) const {}

std::ostream& PRJProperty::printHeader(std::ostream& out) const {
    out << '\n';
    printRule(out);
    printOn(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    printRule(out);
    printRule(out);
    return out;
}

// The width of 20 applies to the label alone, as the stream drops it after one output; a longer
// label is not cut.
std::ostream& PRJProperty::printValue(std::ostream& out, int indent, const char* label, float value, int unit) {
    for (int i = 0; i < indent; ++i) out << "    ";
    out << std::right << std::setw(20) << (label ? label : "") << "Value = " << value << " Unit = " << unit << '\n';
    return out;
}

// Four pieces of ten hyphens give a line of 40.
std::ostream& PRJProperty::printRule(std::ostream& out) {
    for (int i = 0; i < 4; ++i) out << rule;
    out << '\n';
    return out;
}

// Writes nothing at all when the buffer is null or shorter than the 60 bytes of the frame.
void PRJProperty::writeFrame(unsigned char* record, std::size_t length) const {
    if (!record || length < frameSize) return;
    ReferenceIdentity identity;
    getIdentity(identity);
    std::memcpy(record, &identity.serial, sizeof identity.serial);
    std::memcpy(record + nameOffset, identity.name, ReferenceIdentity::nameSize);
    // With a 33-byte name the field ends at byte 49, and 52 + 4 - 49 = 7 bytes are cleared: the
    // gap at 49 to 51 and the reserved word at 52 to 55.
    std::memset(record + nameOffset + ReferenceIdentity::nameSize, 0,
                reservedOffset + 4 - (nameOffset + ReferenceIdentity::nameSize));
    const std::uint32_t status = static_cast<std::uint32_t>(getStatus());
    std::memcpy(record + statusOffset, &status, 4);
}
