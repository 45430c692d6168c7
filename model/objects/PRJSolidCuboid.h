#ifndef QARCORE_MODEL_OBJECTS_PRJSOLIDCUBOID_H
#define QARCORE_MODEL_OBJECTS_PRJSOLIDCUBOID_H

#include "model/objects/PRJCuboid.h"

class GOBlockWithHoles;
struct ReferenceIdentity;

// The plain solid block of the model (object type 1). It declares the
// attachment kinds of a solid and keeps its block correction as the counted
// attachment of kind "blockcorrection" at level "object", so that a block
// correction's use count is its number of members.
class PRJSolidCuboid : public PRJCuboid {
public:
    static constexpr int typeCode = 1;

    PRJSolidCuboid();
    explicit PRJSolidCuboid(const qarserial& serial);
    explicit PRJSolidCuboid(const PRJTransfObjRecord& record);
    PRJSolidCuboid(const qarserial& serial, const CGVector& position, const CGVector& size);
    // The serial and name of an exchange identity.
    explicit PRJSolidCuboid(const ReferenceIdentity& identity);
    // Copies the attachments, each local one gaining a use.
    PRJSolidCuboid(const PRJSolidCuboid& other);
    // Takes the block's identity (not its name), place, block correction,
    // thermal attribute, its own material (not an inherited one), per-face
    // radiation and surface exchange, grid constraints and notes.
    explicit PRJSolidCuboid(const GOBlockWithHoles& block);
    PRJSolidCuboid& operator=(const PRJSolidCuboid& other) = default;
    ~PRJSolidCuboid() override;

    void accept(QARVisitor& visitor) override;
    // A copy with a serial of its own.
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // A full solid; a cuboid collapsed to a plate has none.
    bool hasVolume() const override { return collapsedTo == 0; }
    // Material and thermal attribute at every face; the per-face kinds at
    // every face but 7, which on a cuboid is a second name for all faces.
    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    // The face given in global axes is first carried into the cuboid's frame.
    PRJProperty* getAttributeForGlobalFace(int code, int globalFace) const override;
    bool canLinkBlockCorrection() const override { return true; }
    // Replaces the block correction (null detaches it).
    void attachBlockCorrection(Interface::IEntity* group) override;
    void detachBlockCorrection() override;
    PRJEntity* getBlockCorrection() const override;
    // A holed-cuboid sheet shows only what a plain block has.
    void getData(qardata::DataSet* dataSet) override;
    // The container's material, below a local one; null removes it.
    void setMaterial(PRJProperty* material) override;
    int getSolidTypeCode() const override;

    // The level names of the faces 0 to 7.
    static const char* faceLevelName(int face);

    // The compact-network node the block stands for; 0 for none.
    std::uint32_t getNetworkNodeCode() const { return networkNodeCode; }
    void setNetworkNodeCode(std::uint32_t code) { networkNodeCode = code; }

private:
    void declareKinds();

    std::uint32_t networkNodeCode = 0;
};

#endif
