#ifndef QARCORE_MODEL_OBJECTS_PRJPCBPRIMITIVECUBOID_H
#define QARCORE_MODEL_OBJECTS_PRJPCBPRIMITIVECUBOID_H

#include "model/objects/PRJCuboid.h"

class PRJPCBPrimitiveP;
class PRJRegionCuboid;

// The board of a printed circuit board (object type 60). It carries the
// board's primitive attribute (roughness and component height per side) and
// tells the gridder, beside its box, where the components on each side end.
// The solution-grid visitor records in it the region it makes for the
// component space; the board neither owns nor frees that region.
class PRJPCBPrimitiveCuboid : public PRJCuboid {
public:
    static constexpr int typeCode = 60;

    PRJPCBPrimitiveCuboid();
    explicit PRJPCBPrimitiveCuboid(const ReferenceIdentity& identity);
    explicit PRJPCBPrimitiveCuboid(const PRJTransfObjRecord& record);
    PRJPCBPrimitiveCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size);
    PRJPCBPrimitiveCuboid(const PRJPCBPrimitiveCuboid& other);
    PRJPCBPrimitiveCuboid& operator=(const PRJPCBPrimitiveCuboid& other);
    ~PRJPCBPrimitiveCuboid() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    std::ostream& dump(std::ostream& out) const override;
    int getSolidTypeCode() const override { return 10; }
    // The box, then the top and bottom component-height points of the
    // sides that carry components.
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;

    void attachPCBPrimitive(PRJPCBPrimitiveP* attribute);
    void detachPCBPrimitive();
    PRJPCBPrimitiveP* getPCBPrimitive() const;
    // Side 1 is the bottom; any other value the top.
    void setSideFlag(int side) { sideFlags[sideIndex(side)] = 1; }
    void clearSideFlag(int side) { sideFlags[sideIndex(side)] = 0; }
    int getSideFlag(int side) const { return sideFlags[sideIndex(side)]; }
    static int sideIndex(int side) { return side == 1 ? 1 : 0; }

    void setRegionLink(PRJRegionCuboid* region) { regionLink = region; }
    PRJRegionCuboid* getRegionLink() const { return regionLink; }

private:
    void declareKinds();

    std::int32_t sideFlags[2] = {0, 0};
    PRJRegionCuboid* regionLink = nullptr;
};

#endif
