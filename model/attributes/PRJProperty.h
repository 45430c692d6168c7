#ifndef QARCORE_MODEL_ATTRIBUTES_PRJPROPERTY_H
#define QARCORE_MODEL_ATTRIBUTES_PRJPROPERTY_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "model/attributes/AttributeRecord.h"
#include "model/attributes/IProperty.h"
#include "model/entity/PRJEntity.h"
#include "core/RecordBuffer.h"

namespace qardata {
class DataChangeRecord;
class DataSet;
}  // namespace qardata

// The base of every attribute. An attribute is an entity in its own right
// (serial, name, notes, use count, its own attachment table) and holds all
// its shared state there; the attribute side adds the type code, visiting,
// the deep copy of attached attributes, the name-and-notes part of the
// property-sheet exchange and the frame of the text dump.
//
// Visiting through the entity side and through the attribute side does the
// same: the one accept overrides both.
//
// Every kind's plain exchange record opens with the same frame: the serial
// in exchange order (bytes 0..15), the name as char[33] from byte 16, a gap
// of three bytes, 0 at byte 52 and the status word at byte 56; the kind's
// own fields follow from byte 60.
class PRJProperty : public Interface::IProperty, public PRJEntity {
public:
    // The type code of attributes without a code of their own.
    static constexpr std::uint32_t untypedCode = 1000;
    static constexpr std::size_t nameOffset = 16;
    static constexpr std::size_t reservedOffset = 52;
    static constexpr std::size_t statusOffset = 56;
    static constexpr std::size_t frameSize = 60;

    PRJProperty() = default;
    // Serial and name from the record's frame: a null serial is replaced by
    // a new one, the name is read within its 33 bytes, cut to 32 characters
    // and its newlines become blanks. Status 0, no notes, no attachments.
    // A null record gives what the default constructor gives.
    explicit PRJProperty(const unsigned char* record);
    PRJProperty(const PRJProperty& other) = default;
    PRJProperty& operator=(const PRJProperty& other) = default;
    ~PRJProperty() override = default;

    std::uint32_t getType() const override;
    // Skipped when the running product lacks a feature the attribute's
    // status requires, unless the visitor asks for such entities.
    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override = 0;
    void cloneAttachments(std::set<Interface::IProperty*>& clones,
                          std::map<Interface::IProperty*, Interface::IProperty*>& cloneOf) override;
    // Writes the name and the notes into an attribute sheet; a reserved
    // attribute shows every property of the sheet as fixed.
    virtual void getData(qardata::DataSet* dataSet);
    // Applies a changed name (when isValidName accepts it) and changed
    // notes; the old sheet keeps the previous values.
    virtual void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change);
    virtual bool isValidName(std::string name) const;
    virtual bool isReadOnly() const;
    // Kinds with an envelope of their own fill it; the base leaves it.
    virtual void getAttributeRecord(AttributeRecord& record) const;

    // The head of a dump: the identity lines between rules of hyphens; sets
    // six digits in scientific form for the rest of the dump.
    std::ostream& printHeader(std::ostream& out) const;
    // One value line: indent times four blanks, the label right-aligned in
    // 20 characters, "Value = ", the value, " Unit = " and the unit index.
    static std::ostream& printValue(std::ostream& out, int indent, const char* label, float value, int unit);
    // The closing rule of a dump.
    static std::ostream& printRule(std::ostream& out);
    // "    ", the label right-aligned in 20 characters, " = " and the value.
    template <class T>
    static std::ostream& printLabelled(std::ostream& out, const char* label, const T& value);

protected:
    // The common frame of a kind's record: serial, name, gap and reserved
    // word zeroed, the status word.
    void writeFrame(unsigned char* record, std::size_t length) const;
    template <std::size_t N>
    void writeFrame(RecordBuffer<N>& record) const {
        writeFrame(record.data(), N);
    }
};

#include <iomanip>
#include <ostream>

template <class T>
std::ostream& PRJProperty::printLabelled(std::ostream& out, const char* label, const T& value) {
    out << "    " << std::right << std::setw(20) << label << " = " << value << '\n';
    return out;
}

#endif
