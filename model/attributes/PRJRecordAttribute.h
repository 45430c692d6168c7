#ifndef QARCORE_MODEL_ATTRIBUTES_PRJRECORDATTRIBUTE_H
#define QARCORE_MODEL_ATTRIBUTES_PRJRECORDATTRIBUTE_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/attributes/PRJProperty.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/setup/RecordBuffer.h"

// An attribute whose settings are its plain exchange record of N bytes: the
// serial in exchange order at byte 0, the name at byte 16 in a field of
// NameField bytes, the id word at byte 56 and the kind's own fields after it.
// The attribute kinds differ only in their record, so they share this body.
template <class Derived, std::uint32_t Code, std::size_t N, std::size_t NameField>
class PRJRecordAttribute : public PRJProperty {
public:
    using Record = RecordBuffer<N>;
    static constexpr std::uint32_t typeCode = Code;
    static constexpr std::size_t nameOffset = 16;
    static constexpr std::size_t idWordOffset = 56;

    PRJRecordAttribute() = default;
    // Serial and name from the record; a null serial gets a new one, which
    // is written back into the attribute's copy of the record.
    explicit PRJRecordAttribute(const Record& record) { setData(record); }

    std::uint32_t getType() const override { return Code; }
    void accept(QARVisitor& visitor) override {
        if (!hasProductFeatures(static_cast<std::uint32_t>(getStatus())) && !visitor.visitsUnavailableObjects())
            return;
        visitor.visit(static_cast<Derived*>(this));
    }
    PRJProperty* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }

    // Takes the record's settings and name; the serial is taken only when
    // the record carries one.
    void setData(const Record& record) {
        record_ = record;
        // The words stand in exchange order: index, seconds, user, machine.
        const qarserial given(record.getUInt32(0), record.getUInt32(4), record.getUInt32(8), record.getUInt32(12));
        if (!given.isNull()) serial() = given;
        // The name field of the record need not be terminated; read no
        // further than the field and the entity's bound.
        char name[NameField + 1] = {};
        std::memcpy(name, record.data() + nameOffset, NameField);
        setName(name);
        writeIdentity();
    }
    // The record with the attribute's current serial and name.
    const Record& record() const { return record_; }

    void setName(const char* name) override {
        PRJProperty::setName(name);
        writeIdentity();
    }

protected:
    void writeIdentity() {
        const qarserial& s = serial();
        record_.setUInt32(0, s.index());
        record_.setUInt32(4, s.seconds());
        record_.setUInt32(8, s.userId());
        record_.setUInt32(12, s.machineId());
        record_.setText(nameOffset, NameField, getName());
    }

    Record record_;
};

#endif
