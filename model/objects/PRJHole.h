#ifndef QARCORE_MODEL_OBJECTS_PRJHOLE_H
#define QARCORE_MODEL_OBJECTS_PRJHOLE_H

#include "model/objects/PRJCuboid.h"

class PRJGrid;
class PRJHoleRecord;
class PRJRegionCuboid;

// One hole of a block with holes (object type 50): a rectangular cut-out
// that runs through the block along the block's collapse direction, the hole
// axis. The hole's rectangle across the axis (offsets, length and width, in
// the block's frame), its thickness, model level and face position tell the
// block how to build it; a material or a flow resistance may fill it.
//
// Whatever a transform does to a hole, it re-fits itself to its block: it
// keeps the rectangle the transform produced and spans the block's full
// depth along the axis. Every change marks the block for rebuilding.
//
// A hole of slot type 1 or 2 is a slot of the electromagnetic analysis,
// which the gridder gives end planes and, when narrow, a cell of its own.
class PRJHole : public PRJCuboid {
public:
    static constexpr int typeCode = 50;
    static constexpr int materialCode = 2;
    static constexpr int resistanceCode = 4;

    PRJHole();
    explicit PRJHole(const qarserial& serial);
    // Fields the record holds outside its tables take their defaults; the
    // name is not taken from the record.
    PRJHole(const PRJHoleRecord& record, PRJProperty* material, PRJProperty* resistance);
    PRJHole(const PRJTransfObjRecord& geometry, const PRJHoleRecord& record, PRJProperty* material,
            PRJProperty* resistance);
    // Everything but the slot end-point flags.
    PRJHole(const PRJHole& other);
    PRJHole& operator=(const PRJHole& other);
    ~PRJHole() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // Only the hole axis, carried into global axes; any axis without a
    // block, whose axis is not yet known.
    bool isAxisAllowed(int globalAxis) const override;
    void resetTransform() override;
    void scale(double sx, double sy, double sz) override;
    void rotateAboutAxis(const CGVector& axis, const CGVector& point, double degrees) override;
    void rotate(char axis, double degrees) override;
    void translate(const CGVector& by) override;
    void translate(double dx, double dy, double dz) override;
    void mirror(const CGVector& normal, const CGVector& point) override;
    void transform(const CGTransform& by) override;
    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;

    // Applies a record to this hole, keeping its serial; a null attribute
    // keeps the current one. A record with a field outside its table or a
    // length that is no finite, non-negative number is refused (false) and
    // nothing changes.
    bool setFromRecord(const PRJHoleRecord& record, PRJProperty* material, PRJProperty* resistance);
    void getRecord(PRJHoleRecord& record) const;
    // Places the hole from its fields in the block's frame.
    void applyGeometry();
    // Re-fits the hole to its block.
    void setGeometry();
    PRJProperty* getMaterial() const;
    PRJProperty* getResistance() const;

    // The hole axis: the block's collapse direction, 3 without a block.
    int getHoleAxis() const;

    // Slots in gridding.
    bool isSlot() const { return slotType == 1 || slotType == 2; }
    void enableSlotEndPoints();
    int getSlotNormalAxis() const;
    int getSlotLengthAxis() const;
    int getSlotWidthAxis() const;
    // A slab across the domain that forces grid planes at the slot's ends;
    // the caller owns it. Null for no slot or no end wanted.
    PRJRegionCuboid* makeSlotEndPointRegion() const;
    // Gives a slot narrower than the cells a cell of its own. A cell size
    // that is no positive finite number inserts nothing.
    void addNarrowSlotLines(PRJGrid& grid, float cellSize);

    std::int32_t lowEndPoint = 0;
    std::int32_t highEndPoint = 0;
    std::int32_t extraA = 0;
    std::int32_t extraB = 0;
    std::int32_t replaceWith = 0;
    std::int32_t modelLevel = 2;
    std::int32_t facePosition = 1;
    double thickness = 0.0;
    double offsetU = 0.0;
    double offsetV = 0.0;
    double length = 1.0;
    double width = 1.0;
    std::int32_t slotType = 0;
    std::int32_t extraC = 0;
    std::int32_t extraD = 1;

private:
    void declareKinds();
    void copyMembers(const PRJHole& other);
    void applyMaskRule();
    // The record's fields, each outside its table replaced by its default.
    void takeFields(const PRJHoleRecord& record);
    void takeSlotFields(const PRJHoleRecord& record);
    void attachGiven(PRJProperty* material, PRJProperty* resistance);
    void markOwner() const;
    PRJTransfObj* owner() const;
    // What the hole reads of the holed block that owns it: the depth along
    // the hole axis and whether the block is collapsed (a plain owner's own
    // size and collapse otherwise).
    double ownerRecordDepth(int axis) const;
    bool isOwnerCollapsed() const;
    void place(int axis, double depth);
    int slotAxes(int& lengthAxis, int& widthAxis) const;
};

#endif
