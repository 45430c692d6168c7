#ifndef QARCORE_MODEL_OBJECTS_FACEDSOLID_H
#define QARCORE_MODEL_OBJECTS_FACEDSOLID_H

#include "model/objects/PRJTransfObj.h"
#include "model/objects/SolidFaceAttachments.h"

namespace qardata {
class AttachmentDataSet;
}

// The attachment side of a solid primitive built on a shape base (the
// tetrahedron, the prism, or the plain placeable object for the sloping
// plate): material and thermal attribute for the whole solid, surface
// finish, radiation and surface exchange per face, a block correction and
// the container's material, by the protocol every solid follows. A solid
// names its faces through its own table of level names and says at which
// faces it takes the per-face kinds.
template <typename Shape>
class FacedSolid : public Shape {
public:
    using Shape::Shape;
    FacedSolid(const FacedSolid&) = default;
    FacedSolid& operator=(const FacedSolid&) = default;
    ~FacedSolid() override = default;

    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    bool canLinkBlockCorrection() const override { return true; }
    void attachBlockCorrection(Interface::IEntity* group) override;
    void detachBlockCorrection() override;
    PRJEntity* getBlockCorrection() const override;
    // The container's material, below a local one; null removes it.
    void setMaterial(PRJProperty* material) override;
    int getSolidTypeCode() const override;

    // The level names of faces 0 to 7; any other index names "".
    virtual SolidFaceAttachments::FaceLevels faceLevels() const = 0;

protected:
    // Whether the per-face kinds may be attached at the face.
    virtual bool takesFaceKindsAt(int face) const = 0;
    // Told when the solid's material may have changed.
    virtual void materialChanged() {}

    SolidFaceAttachments faces() const;
    // The face given in global axes in the solid's own frame; indices
    // outside 1 to 6 (all faces, the slope face) stay as they are.
    int localFaceOf(int globalFace) const;
    // Reports the start and end of each time function of the thermal
    // attribute's transient attribute to the collector, if there is one.
    void reportThermalTimes(TransientTimeCollector* times);
    // Applies the face validity of the solid's shape to the attachment sheet
    // nested in a location sheet (and the collapse choice, which no sloping
    // solid has); false for any other sheet.
    static bool adjustFaceSheet(qardata::DataSet* dataSet, void (qardata::AttachmentDataSet::*shape)(),
                                bool collapse);
};

#endif
