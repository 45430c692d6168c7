#ifndef QARCORE_SMARTPARTS_GOGENERICOBJECT_H
#define QARCORE_SMARTPARTS_GOGENERICOBJECT_H

#include "model/assemblies/PRJComposite.h"

#include <cstdint>
#include <vector>

class CGVector;
class PRJAssembly;
class PRJProperty;
namespace qardata {
class DataSet;
}

// The result of turning a smart part into a plain assembly: the new
// assembly, the thermal attributes made for the copied primitives, and
// their count. The base part leaves it empty.
struct AssemblyConversion {
    PRJAssembly* assembly = nullptr;
    std::vector<PRJProperty*> attributes;
    std::uint32_t count = 0;
};

// The base of every smart part: an object that keeps its own engineering
// data and builds ordinary primitives from it on demand. The primitives are
// the composite's children, owned by the part and rebuilt whenever its data
// changes; the members are a second list of the part's own sub-entities
// (holes, placed components, the parts of an assembly), owned by the part
// and kept across rebuilds.
//
// The concrete parts define their data, their checks and the expansion.
class GOGenericObject : public PRJComposite {
public:
    // The object-type code of the base.
    static constexpr int genericObjectType = 20;

    GOGenericObject();
    explicit GOGenericObject(const qarserial& storedSerial);
    explicit GOGenericObject(const PRJTransfObjRecord& record);
    // No primitives and not expanded; the members are cloned.
    GOGenericObject(const GOGenericObject& other);
    GOGenericObject& operator=(const GOGenericObject& other) = delete;
    // Primitives first, then the members.
    ~GOGenericObject() override;

    // Brackets the part with the visitor's smart-part enter and leave. In
    // traversal modes 2 and 3 the visitor sees the part whole; otherwise the
    // part expands and, when its primitives are current, hands the visitor
    // to them as a composite.
    void accept(QARVisitor& visitor) override;
    int getObjectType() const override;

    // The part as a plain assembly of copies of its primitives.
    virtual void buildAssembly(AssemblyConversion& result);
    virtual int checkHook();
    // Writes problem codes from element 1 on and returns their number; the
    // base part has none.
    virtual int checkData(std::vector<std::uint32_t>& problems);
    // A curve sheet that the part filled asks for a refill; the parts that
    // own curves pass it to their attribute.
    virtual void emptyHook(qardata::DataSet* dataSet);
    virtual void attachAmbient(PRJProperty* ambient);
    virtual void detachAmbient();
    virtual PRJProperty* getAmbient() const;
    // Deletes the primitives; the members stay.
    virtual void clearPrimitives();
    // The new extents in the part's own frame, for the part's data.
    virtual void applySize(const CGVector& extents);
    virtual void addMember(PRJTransfObj* member);
    // Inserts in front of the member at the 1-based position (at the end of
    // an empty list for position 0); returns the number of members.
    virtual std::uint32_t insertMemberAt(int position, PRJTransfObj* member);
    // Appends without renaming or moving the member.
    virtual void insertMember(PRJTransfObj* member);
    // Builds the primitives when needed; 1 when they are current.
    virtual int expand() = 0;
    // What expand would build, without building it.
    virtual std::uint32_t countPrimitives() const = 0;
    virtual void releasePrimitiveThermals();
    virtual void applyMaterial();
    virtual void applyBlockCorrection();
    virtual void applySurfaceFinish();
    virtual void applySurfaceExchange();
    virtual void applySerial();
    virtual void applyRadiation();
    virtual void applyThermal();

    std::uint32_t isValid() const { return valid; }
    void setValid(std::uint32_t v) { valid = v; }
    std::uint32_t isExpanded() const { return expanded; }
    void setExpanded(std::uint32_t value);
    // Appends the members in list order, without descending.
    void getMembers(std::vector<PRJTransfObj*>& out) const;
    // Every smart part takes a block correction, held as its attachment of
    // kind "blockcorrection" at the level "object".
    bool canLinkBlockCorrection() const override { return true; }
    void attachBlockCorrection(Interface::IEntity* group) override;
    void detachBlockCorrection() override;
    PRJEntity* getBlockCorrection() const override;
    // Unlinks the member bearing the serial (exchange order) and hands it
    // to the caller, its parent cleared; null when no member bears it.
    PRJTransfObj* removeMember(const qarserial& serial);

private:
    void declareKinds();
    // Parent, transforms and numbering of a member that just joined.
    void adoptMember(PRJTransfObj* member);
    void renumberMembers();

    std::uint32_t valid = 0;
    std::uint32_t expanded = 0;
    ChildList members;
};

#endif
