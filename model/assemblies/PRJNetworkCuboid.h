#ifndef QARCORE_MODEL_ASSEMBLIES_PRJNETWORKCUBOID_H
#define QARCORE_MODEL_ASSEMBLIES_PRJNETWORKCUBOID_H

#include "model/objects/PRJSolidCuboid.h"

#include <cstdint>

struct ReferenceIdentity;

// The solid block of a compact thermal network, standing for one node of
// the network in the geometry. Unlike a plain solid it carries only surface
// and radiation attributes, a grid constraint and the material copy its
// network builder gives it (never a thermal or a surface-exchange
// attribute, nor a block correction), it cannot be de-activated, and
// visitors reach it through its own visit. Its solid type is that of a
// block without attributes, whatever it carries: the material copy does not
// make it a conducting solid.
class PRJNetworkCuboid : public PRJSolidCuboid {
public:
    static constexpr int typeCode = 51;
    // The solid-type code of a block that carries no attribute.
    static constexpr int nonConductingSolidType = 10;

    PRJNetworkCuboid();
    explicit PRJNetworkCuboid(const ReferenceIdentity& identity);
    explicit PRJNetworkCuboid(const PRJTransfObjRecord& record);
    PRJNetworkCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size);
    // A solid block made a network block: what a network block cannot carry
    // (thermal, material and surface exchange at the whole object, the block
    // correction) is left behind.
    explicit PRJNetworkCuboid(const PRJSolidCuboid& solid);
    // The same serial; the node number and the smart-part mark come along.
    PRJNetworkCuboid(const PRJNetworkCuboid& other);
    // The solid part only: the mark and the node number stay.
    PRJNetworkCuboid& operator=(const PRJNetworkCuboid& other);
    ~PRJNetworkCuboid() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canDeactivate() const override { return false; }
    // Surface and radiation at every face but 7; a material and a grid
    // constraint anywhere.
    bool acceptsAttachmentKind(int code, int face) const override;
    int getSolidTypeCode() const override { return nonConductingSolidType; }
    bool canLinkBlockCorrection() const override { return false; }
    void getData(qardata::DataSet* dataSet) override;

    bool isCreatedBySmartPart() const { return createdBySmartPart; }
    void setCreatedBySmartPart(bool made) { createdBySmartPart = made; }
    std::int32_t getNodeNumber() const { return nodeNumber; }
    void setNodeNumber(std::int32_t number) { nodeNumber = number; }

private:
    bool createdBySmartPart = false;
    std::int32_t nodeNumber = -1;
};

#endif
