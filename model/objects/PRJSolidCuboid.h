#ifndef QARCORE_MODEL_OBJECTS_PRJSOLIDCUBOID_H
#define QARCORE_MODEL_OBJECTS_PRJSOLIDCUBOID_H

#include "model/objects/PRJCuboid.h"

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
    // Copies the attachments, each local one gaining a use.
    PRJSolidCuboid(const PRJSolidCuboid& other);
    PRJSolidCuboid& operator=(const PRJSolidCuboid& other) = default;
    ~PRJSolidCuboid() override;

    void accept(QARVisitor& visitor) override;
    // A copy with a serial of its own.
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // A full solid; a cuboid collapsed to a plate has none.
    bool hasVolume() const override { return collapsedTo == 0; }
    bool canLinkBlockCorrection() const override { return true; }
    // Replaces the block correction (null detaches it).
    void attachBlockCorrection(Interface::IEntity* group) override;
    void detachBlockCorrection() override;
    PRJEntity* getBlockCorrection() const override;

private:
    void declareKinds();
};

#endif
