#ifndef QARCORE_SMARTPARTS_SMARTASSEMBLY_H
#define QARCORE_SMARTPARTS_SMARTASSEMBLY_H

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"

namespace Interface {
class IProperty;
}

// A group of ordinary objects that travels as one unit: its children are
// the objects themselves (assemblies, smart parts, further smart
// assemblies), and it owns private copies of every attribute they use, so
// that a copy of the group or its conversion into a plain assembly takes
// its attributes along. It builds no primitives: expanding only marks it
// expanded.
class SmartAssembly : public GOGenericObject {
public:
    static constexpr int typeCode = 49;
    // The kind record: the identity head and the kind word at byte 52.
    using Record = RecordBuffer<56>;
    static constexpr std::size_t objectTypeOffset = 52;
    // An assembly of this kind takes no children from the record factory.
    static constexpr std::uint32_t closedKind = 24;

    SmartAssembly();
    explicit SmartAssembly(const qarserial& storedSerial);
    explicit SmartAssembly(const PRJTransfObjRecord& geometry);
    explicit SmartAssembly(const Record& record);
    SmartAssembly(const PRJTransfObjRecord& geometry, const Record& record);
    // Clones of the children, with copies of their attributes of its own.
    SmartAssembly(const SmartAssembly& other);
    SmartAssembly& operator=(const SmartAssembly& other);
    // The children go first; then the copies that nothing holds any more.
    ~SmartAssembly() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return false; }
    bool acceptsChildType(int type) const override;
    bool acceptsAttachmentKind(int kind, int level) const override;
    PRJTransfObj* findChildBySerial(const qarserial& serial) override;
    bool insertChildAt(int position, PRJTransfObj* child) override;
    PRJTransfObj* removeChild(const qarserial& serial) override;
    bool addChild(PRJTransfObj* child) override;
    // A plain assembly of clones of the children; the attribute copies go
    // to the caller with it.
    void buildAssembly(AssemblyConversion& result) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    int expand() override;
    // The children are what the assembly holds in place of primitives: the
    // child counts answer from here.
    std::uint32_t countPrimitives() const override { return static_cast<std::uint32_t>(children().size()); }
    void releasePrimitiveThermals() override {}
    void applyMaterial() override {}
    void applyBlockCorrection() override {}
    void applySurfaceFinish() override {}
    void applySurfaceExchange() override {}
    void applySerial() override {}
    void applyRadiation() override {}
    void applyThermal() override {}

    // The stored record under the assembly's own identity (serial and name).
    Record& getRecord(Record& record) const;
    int setFromRecord(const Record& record);
    // The stored record as last taken, identity as given.
    const Record& getKindRecord() const { return record_; }
    std::uint32_t getAssemblyKind() const { return record_.getUInt32(objectTypeOffset); }

    // The first owned copy (in address order) bearing the serial (exchange
    // order), or null.
    PRJProperty* findAttributeBySerial(const qarserial& exchangeOrder) const;
    // The first owned copy of the type whose name is exactly the given one.
    PRJProperty* findAttributeByName(const char* name, std::int32_t attributeType) const;
    // Moves the entity's attachments, and those of what it holds, onto
    // copies that the assembly owns (a nested smart assembly owns those of
    // its own children).
    void collectAttributes(PRJTransfObj* entity);
    void collectAllAttributes();
    // The owned copies, kind by kind, each kind announced first.
    void acceptAttributes(QARVisitor& visitor);
    int validate();

    // Takes the attribute over; an attribute already held changes nothing.
    // False for null.
    bool insertAttribute(PRJProperty* attribute);
    // The owned copies in address order.
    std::vector<PRJProperty*> getAttributes() const;
    std::size_t getAttributeCount() const { return ownedAttributes_.size(); }

private:
    void copyChildrenOf(const SmartAssembly& other);
    void deleteUnheldAttributes();

    Record record_;
    std::set<Interface::IProperty*> ownedAttributes_;
    std::map<Interface::IProperty*, Interface::IProperty*> attributeCopyOf_;
};

#endif
