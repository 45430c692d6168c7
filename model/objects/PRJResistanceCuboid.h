#ifndef QARCORE_MODEL_OBJECTS_PRJRESISTANCECUBOID_H
#define QARCORE_MODEL_OBJECTS_PRJRESISTANCECUBOID_H

#include "model/objects/PRJCuboid.h"

class PRJGrid;

// A cuboid of distributed flow resistance (object type 3), or, collapsed, a
// planar resistance sheet on its low face, middle plane or high face. A
// collapsed sheet may be inclined: rotated about one of its other two axes so
// that it runs diagonally across the box it spans. Its global box, sizing,
// moving and face dragging then work on the rotated sheet, which pivots about
// the object's origin.
//
// Whether the sheet is inclined is not stored: each operation decides it from
// the collapse, the rotation axis and the angle. A rotation axis outside 1 to
// 3 turns nothing and so never inclines the sheet.
class PRJResistanceCuboid : public PRJCuboid {
public:
    static constexpr int typeCode = 3;
    static constexpr int resistanceCode = 4;

    PRJResistanceCuboid();
    explicit PRJResistanceCuboid(const qarserial& serial);
    PRJResistanceCuboid(const qarserial& serial, const CGVector& position, const CGVector& size);
    // Also takes the rotation axis, angle and angle unit of the record.
    explicit PRJResistanceCuboid(const PRJTransfObjRecord& record);
    PRJResistanceCuboid(const PRJResistanceCuboid& other);
    PRJResistanceCuboid& operator=(const PRJResistanceCuboid& other);
    ~PRJResistanceCuboid() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // Inclined: the origin goes to (x, y, z); otherwise the box minimum.
    void moveToInGlobal(double x, double y, double z) override;
    bool canResize() const override { return true; }
    void setSizeInGlobal(double sx, double sy, double sz, int mode) override;
    bool resizeFaces(const double deltas[3], int axisA, int sideA, int axisB, int sideB) override;
    // One resistance at "object"; the face index plays no part.
    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    QARDoubleBox getAngledGlobalBox() const override;
    QARDoubleBox getGlobalBoxCopy() const override;
    void resetCachedBox() override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // An inclined sheet reports the size of its rotated box.
    void getGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const override;

    PRJProperty* getResistance() const;
    // The resistance as last looked up; any change of the attachment drops
    // it, so it never outlives the attribute it names.
    PRJProperty* getCachedResistance();
    // Attaches without checking the type; null removes the attachment.
    void setResistance(PRJProperty* attribute);
    void removeResistance();
    // The global box in grid-line indices of the grid, computed once until
    // the boxes are reset; without a grid, what was computed before.
    QARIntBox getCellBox(PRJGrid* grid);

private:
    // The inclination conditions of the individual operations.
    bool hasTurningAxis() const;
    bool angleIsNonZero() const;
    bool inclinedForBoxes() const;
    CGVector extents() const;
    CGVector origin() const;
    void declareKinds();

    PRJProperty* cachedResistance = nullptr;
    QARIntBox cellBox;
};

#endif
