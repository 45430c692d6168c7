#ifndef QARCORE_SMARTPARTS_GOGENERICOBJECT_H
#define QARCORE_SMARTPARTS_GOGENERICOBJECT_H

#include "model/assemblies/PRJComposite.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CGVector;
class PRJAmbientP;
class PRJAssembly;
class PRJProperty;
class PRJThermalP;
namespace qardata {
class DataSet;
}

// The result of turning a smart part into a plain assembly: the new
// assembly, the thermal attributes made for the copied primitives (as many
// as the part needs: the list grows), and their count. The caller owns all
// of it. The base part leaves it empty.
struct AssemblyConversion {
    PRJAssembly* assembly = nullptr;
    std::vector<PRJProperty*> attributes;
    std::uint32_t count = 0;
};

// The rectangles a die's sheet hands its owner for judging: each entry is
// {x start, x end, y start, y end}.
using SourceRectangles = std::vector<std::vector<double>>;

// The base of every smart part: an object that keeps its own engineering
// data and builds ordinary primitives from it on demand. The primitives are
// the composite's children, owned by the part and rebuilt whenever its data
// changes; the members are a second list of the part's own sub-entities
// (holes, placed components, the parts of an assembly), owned by the part
// and kept across rebuilds.
//
// Building is lazy: whatever needs the primitives (box queries, child walks,
// visits, dumps, gridding, conversion) calls expand, which rebuilds only
// after the data, the name or the members changed, and then re-applies the
// part's attributes to the fresh primitives and stamps its serial on them.
//
// The concrete parts define their data, their checks and the expansion;
// smartparts/SmartPartTables.h gives them the rows to do it with.
class GOGenericObject : public PRJComposite {
public:
    // The object-type code of the base.
    static constexpr int genericObjectType = 20;
    // Whether an object-type code is that of a smart part.
    static constexpr bool isSmartPartType(int type) {
        return (type >= 20 && type <= 49) || (type >= 75 && type <= 78);
    }
    // The level name of a face code: "AllFaces", "XHigh", "XLow", "YHigh",
    // "YLow", "ZHigh", "ZLow", "SlopeFace" for 0 to 7; "" for any other.
    static const char* faceLevelName(std::uint32_t face);

    GOGenericObject();
    explicit GOGenericObject(const qarserial& storedSerial);
    explicit GOGenericObject(const PRJTransfObjRecord& record);
    // No primitives and not expanded, no owner serial; the valid flag is
    // the source's and the members are cloned as addMember adds them.
    GOGenericObject(const GOGenericObject& other);
    // The placement, the valid flag, and clones of the source's members
    // appended behind the members already held; not expanded afterwards.
    GOGenericObject& operator=(const GOGenericObject& other);
    // Primitives first (their part-made thermal attributes released), then
    // the members.
    ~GOGenericObject() override;

    // ---- Slots of the placeable object, in their order ----

    // Brackets the part with the visitor's smart-part enter and leave. In
    // traversal modes 2 and 3 the visitor sees the part whole; otherwise the
    // part expands and, when its primitives are current, hands the visitor
    // to them as a composite.
    void accept(QARVisitor& visitor) override;
    int getObjectType() const override;
    // New extents along the parent's axes (setSize) or the global axes
    // (setSizeInGlobal); zero or negligible extents keep the current one.
    // Mode 0 keeps the box minimum in place. The extents in the part's own
    // frame go to applySize.
    void setSize(double sx, double sy, double sz, int mode) override;
    void setSizeInGlobal(double sx, double sy, double sz, int mode) override;
    // A smart part takes no children and no attributes through the generic
    // questions: its members and attributes have operations of their own.
    bool acceptsChildType(int type) const override;
    bool acceptsAttachmentKind(int kind, int face) const override;
    // Attribute-type codes 2 (material), 3 (surface finish), 5 (thermal),
    // 8 (radiation), 9 (ambient), 10 (surface exchange), by face code; each
    // attach or detach re-applies its kind to the primitives at once.
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int kind, int face) override;
    PRJProperty* getAttribute(int kind, int face) const override;
    // The origin code: 0 none, 1 at the face, 2 at "AllFaces", 3 local at
    // object level, 4 inherited.
    int getAttributeState(int kind, int face) const override;
    // Both expand first and then take the union of the primitives' boxes,
    // whatever expand answered.
    QARDoubleBox getAngledGlobalBox() const override;
    QARDoubleBox getLocalBox() const override;
    // Every smart part takes a block correction, held as its attachment of
    // kind "blockcorrection" at the level "object".
    bool canLinkBlockCorrection() const override { return true; }
    void attachBlockCorrection(Interface::IEntity* group) override;
    void detachBlockCorrection() override;
    PRJEntity* getBlockCorrection() const override;
    // The composite's dump of the primitives, or "GOGenericObject
    // Inconsistent" when the part cannot expand.
    std::ostream& dump(std::ostream& out) const override;
    // The primitives' tree, then each member and its own tree.
    void collectChildren(std::vector<PRJTransfObj*>& children) const override;
    // The common object data; a change of the part's own data (flag 0) or
    // of its name (flag 1) marks the primitives for rebuilding.
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // The primitives, then the members follow the part's transform.
    void onTransformChanged() override;
    // The part's own face mask or any primitive as it stands; no expansion.
    bool anyNonKeypointedFaces() const override;

    // ---- Slots of the composite ----

    // Both answer from countPrimitives; nothing is built.
    bool isEmpty() const override;
    std::uint32_t getChildCount() const override;
    // Expands; an empty range when the part cannot.
    ChildIterator beginChildren() const override;
    // The members (descending into assemblies and smart parts), then the
    // part itself and its primitives as they stand.
    PRJTransfObj* findChildBySerial(const qarserial& serial) override;
    // Unlinks a member, a member of a member, or else a primitive, and hands
    // it to the caller.
    PRJTransfObj* removeChild(const qarserial& serial) override;
    // Inserting a member after another (at the front for null): the entity
    // is first taken out of the part's member tree; true only when it went
    // right behind `after`, a member; otherwise it is appended.
    bool moveChildAfter(PRJTransfObj* after, PRJTransfObj* child) override;
    // The member at the 1-based position, or null.
    PRJTransfObj* getChildAtPosition(int position) const override;
    // The composite's material attachment, then re-applied to the primitives.
    void attachMaterial(PRJProperty* material) override;
    void detachMaterial() override;

    // ---- The smart part's own slots, in their order ----

    // The part as a plain assembly of copies of its primitives.
    virtual void buildAssembly(AssemblyConversion& result);
    // Judges source rectangles for a die's sheet: a bad entry's flag becomes
    // 1; answers the number of bad entries. The base judges nothing (0).
    virtual int checkHook(const SourceRectangles& rectangles, std::vector<std::uint32_t>& flags);
    // Writes problem codes from element 1 on, never past the vector's size
    // (element 0 is not written), and returns the number of problems found;
    // a valid part writes nothing and returns 0.
    virtual int checkData(std::vector<std::uint32_t>& problems);
    // A sheet that the part filled asks for a refill; the parts that own
    // curves or source tables refill it. The base does nothing.
    virtual void emptyHook(qardata::DataSet* dataSet);
    virtual void attachAmbient(PRJAmbientP* ambient);
    virtual void detachAmbient();
    virtual PRJAmbientP* getAmbient() const;
    // Deletes the primitives (their part-made thermal attributes released
    // first) and clears the expanded flag; the members stay.
    virtual void clearPrimitives();
    // The new extents in the part's own frame, for the part's data; may be
    // negative on a turned part.
    virtual void applySize(const CGVector& extents);
    // Takes the entity as the last member (renamed to a unique name when the
    // unique-child-name switch is on). Refused (false, nothing changes, the
    // caller keeps it) for null, for an entity that has a parent, for the
    // part itself and for an entity bearing the serial of the part or of one
    // of its ancestors.
    virtual bool addMember(PRJTransfObj* member);
    // Inserts in front of the member at the 1-based position (at the end of
    // an empty list for position 0); returns the number of members. A
    // position that no member holds, or a refused entity, inserts nothing.
    virtual std::uint32_t insertMemberAt(int position, PRJTransfObj* member);
    // Appends without renaming or moving the member; refused as addMember.
    virtual bool insertMember(PRJTransfObj* member);
    // Builds the primitives when needed; 1 when they are current. An edit
    // through a sheet or a record only marks them for rebuilding: a host
    // that reads the primitives' list or their objects directly (rather
    // than through a box query, a walk or a visit, which expand first)
    // calls expand after the edit to bring them up to date.
    virtual int expand() = 0;
    // What expand would build, without building it (0 when not valid).
    virtual std::uint32_t countPrimitives() const = 0;
    // Detaches the primitives' thermal attributes, deleting those that the
    // part's power distribution made.
    virtual void releasePrimitiveThermals();
    virtual void applyMaterial();
    virtual void applyBlockCorrection();
    virtual void applySurfaceFinish();
    virtual void applySurfaceExchange();
    virtual void applySerial();
    virtual void applyRadiation();
    virtual void applyThermal();

    // ---- Non-virtual ----

    std::uint32_t isValid() const { return valid; }
    void setValid(std::uint32_t v) { valid = v; }
    std::uint32_t isExpanded() const { return expanded; }
    // 1 re-applies the attributes (thermal, material, radiation, surface
    // finish, surface exchange, block correction, serial) and then stores
    // the flag; any other value is stored at once.
    void setExpanded(std::uint32_t value);
    // Expands the part for gridding and moves the new primitives into the
    // part's grid space; answers what expand answered.
    int expandForGridding();
    // The serial that applySerial stamps on the primitives instead of the
    // part's own; a containing part sets it.
    void setOwnerSerial(const qarserial& serial);
    const qarserial* getOwnerSerial() const { return ownerSerial.get(); }
    // Spreads the power of the part's thermal attribute over the primitives
    // by volume; 0 only when an attribute could not be made.
    int distributeThermalPower();
    // The objects of the type code among the composite members' children.
    std::uint32_t collectMembersOfType(std::deque<PRJTransfObj*>& out, int type) const;
    // Appends the members in list order, without descending.
    void getMembers(std::vector<PRJTransfObj*>& out) const;
    std::uint32_t getMemberCount() const { return static_cast<std::uint32_t>(members.size()); }
    // Unlinks the direct member bearing the serial (exchange order) and hands
    // it to the caller, its parent cleared; null when no member bears it.
    PRJTransfObj* removeMember(const qarserial& serial);

    // Single cases of the attribute operations.
    PRJThermalP* getThermal() const;
    void attachThermal(PRJThermalP* thermal);
    void detachThermal();
    // 3 when the part holds a thermal attribute of its own, else 0.
    int getThermalOrigin() const;
    void attachSurfaceFinish(PRJProperty* attribute, std::uint32_t face);
    void attachRadiation(PRJProperty* attribute, std::uint32_t face);
    void attachSurfaceExchange(PRJProperty* attribute, std::uint32_t face);
    void detachSurfaceFinish(std::uint32_t face);
    void detachRadiation(std::uint32_t face);
    void detachSurfaceExchange(std::uint32_t face);
    // The face's own entry, else the "AllFaces" one (the surface finish
    // falls back to the material's last), else null.
    PRJProperty* getSurfaceFinish(std::uint32_t face) const;
    PRJProperty* getRadiation(std::uint32_t face) const;
    PRJProperty* getSurfaceExchange(std::uint32_t face) const;
    int getSurfaceFinishOrigin(std::uint32_t face) const;
    int getRadiationOrigin(std::uint32_t face) const;
    int getSurfaceExchangeOrigin(std::uint32_t face) const;

protected:
    // Expansion of a const query: the primitives are a cache of the data.
    int expandForQuery() const { return const_cast<GOGenericObject*>(this)->expand(); }
    // Takes a thermal attribute that the part made for one of its primitives
    // (and attached to it): the clear step and the destructor delete it once
    // nothing holds it any more.
    void keepMadeThermal(PRJThermalP* thermal);

private:
    void declareKinds();
    // Deletes the made thermal attributes that nothing holds; a primitive
    // that is itself a smart part lends them to its own primitives, which
    // let go only when that part goes.
    void deleteUnheldThermals();
    // Whether the entity may join the members (see addMember).
    bool mayAdopt(const PRJTransfObj* member) const;
    // Parent, transforms and numbering of a member that just joined.
    void adoptMember(PRJTransfObj* member);
    void renumberMembers();
    void resize(double sx, double sy, double sz, int mode, bool global);
    // The attachments kept per face: store, remove, find (with the
    // "AllFaces" fall-back) and origin.
    void attachFaceKind(const char* kind, PRJProperty* attribute, std::uint32_t face);
    void detachFaceKind(const char* kind, std::uint32_t face);
    PRJProperty* findFaceKind(const char* kind, std::uint32_t face) const;
    int faceKindOrigin(const char* kind, std::uint32_t face) const;
    // Copies the part's own per-face entries of a kind onto every primitive.
    void applyFaceKind(const char* kind, int typeCode);

    std::uint32_t valid = 0;
    std::uint32_t expanded = 0;
    ChildList members;
    std::unique_ptr<qarserial> ownerSerial;
    // The thermal attributes that the part made for its primitives (those of
    // distributeThermalPower among them): only these are ever deleted on
    // release.
    std::vector<PRJThermalP*> madeThermals;
};

#endif
