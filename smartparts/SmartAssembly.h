#ifndef QARCORE_SMARTPARTS_SMARTASSEMBLY_H
#define QARCORE_SMARTPARTS_SMARTASSEMBLY_H

#include <cstdint>
#include <set>

#include "model/setup/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"

// A smart part made of other parts: its children are the parts, and it keeps
// attributes of its own (circuits, electromagnetic sources and outputs) that
// belong to it rather than to the project's lists.
class SmartAssembly : public GOGenericObject {
public:
    static constexpr int typeCode = 49;
    // The kind record: 56 bytes; the object type the assembly stands for is
    // the 32-bit word at byte 52.
    using Record = RecordBuffer<56>;
    static constexpr std::size_t objectTypeOffset = 52;

    SmartAssembly() = default;
    SmartAssembly(const PRJTransfObjRecord& geometry, const Record& record);
    // The members are cloned; the copy keeps no attributes of its own.
    SmartAssembly(const SmartAssembly& other);
    ~SmartAssembly() override;

    int getObjectType() const override { return typeCode; }
    PRJTransfObj* clone() const override;
    int expand() override;
    std::uint32_t countPrimitives() const override { return static_cast<std::uint32_t>(children().size()); }
    bool acceptsChildType(int type) const override { return PRJComposite::acceptsChildType(type); }

    Record& getRecord(Record& record) const;
    void setFromRecord(const Record& record);
    Record getKindRecord() const { return record_; }

    // The first child bearing the serial (exchange order), or null.
    PRJTransfObj* findMemberBySerial(const qarserial& exchangeOrder) const;
    // The first attribute of the set with the name and type code, or null.
    PRJProperty* findAttributeByName(const char* name, std::int32_t code) const;

    // Takes the attribute over; an attribute already held changes nothing.
    // False for null.
    bool insertAttribute(PRJProperty* attribute);
    const std::set<PRJProperty*>& getAttributes() const { return attributes_; }

private:
    Record record_;
    // Ordered by address; the assembly owns what it holds.
    std::set<PRJProperty*> attributes_;
};

#endif
