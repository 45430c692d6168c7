#ifndef QARCORE_MODEL_ATTRIBUTES_PRJRECORDATTRIBUTE_H
#define QARCORE_MODEL_ATTRIBUTES_PRJRECORDATTRIBUTE_H

#include <cstddef>
#include <cstdint>

#include "model/attributes/AttributeRecord.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/QARVisitor.h"
#include "core/RecordBuffer.h"

// What every attribute kind with a plain exchange record of its own shares:
// its type code, its record of N bytes, the visit of its own class (with no
// product-feature test: a kind's own visitor operation decides), the copy
// with a new serial and the envelope. Derived keeps its members and gives
// getRecord (const Record&) and a copy constructor.
template <class Derived, std::uint32_t Code, std::size_t N>
class PRJRecordAttribute : public PRJProperty {
public:
    using Record = RecordBuffer<N>;
    static constexpr std::uint32_t typeCode = Code;
    static constexpr std::size_t recordSize = N;

    std::uint32_t getType() const override { return Code; }
    void accept(QARVisitor& visitor) override { visitor.visit(static_cast<Derived*>(this)); }
    PRJProperty* clone() const override { return duplicate(); }
    // A copy made with the copy constructor and given a new serial; the
    // caller owns it. It shares what hangs on this attribute until
    // cloneAttachments replaces that by copies.
    Derived* duplicate() const {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        copy->renewSerial();
        return copy;
    }
    // Type, status and the kind's record; envelope bytes the record does not
    // cover (and the record's own gaps) stay as they were.
    void getAttributeRecord(AttributeRecord& envelope) const override {
        Record record;
        envelope.get(record);
        static_cast<const Derived&>(*this).getRecord(record);
        envelope.put(Code, static_cast<std::uint32_t>(getStatus()), record);
    }

protected:
    PRJRecordAttribute() = default;
    explicit PRJRecordAttribute(const Record& record) : PRJProperty(record.data()) {}
    PRJRecordAttribute(const PRJRecordAttribute&) = default;
    PRJRecordAttribute& operator=(const PRJRecordAttribute&) = default;
};

#endif
