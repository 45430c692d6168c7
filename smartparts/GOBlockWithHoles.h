#ifndef QARCORE_SMARTPARTS_GOBLOCKWITHHOLES_H
#define QARCORE_SMARTPARTS_GOBLOCKWITHHOLES_H

#include "model/geometry/CGVector.h"
#include "model/setup/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"

class PRJHole;
class PRJHoleRecord;
class PRJSolidCuboid;

// The plain exchange record of a block with holes: its identity, its size
// and position in its own frame, and how it collapses.
class GOBlockWithHolesRecord : public RecordBuffer<116> {
public:
    enum Offset : std::size_t {
        Identity = 0,
        Word = 52,
        SizeX = 56,
        PositionX = 80,
        Collapsed = 104,
        CollapseValue = 108,
        CollapseDirection = 112
    };
};

// A solid block through which rectangular holes run along one axis, the
// block's collapse direction. The holes are the block's members; the block
// keeps its size and position in its own frame, and a thin block may be
// collapsed onto one face. It carries the attachments of a solid: material
// and thermal attribute for the whole block, surface finish, radiation and
// surface exchange per face, and a block correction.
class GOBlockWithHoles : public GOGenericObject {
public:
    static constexpr int typeCode = 27;

    GOBlockWithHoles();
    // Placed by the geometry record; size, position and collapse from the
    // kind record (a record the block refuses leaves the defaults).
    GOBlockWithHoles(const PRJTransfObjRecord& geometry, const GOBlockWithHolesRecord& record);
    // The cuboid turned into a block: its identity, placement, collapse,
    // attributes, grid constraints, block correction and notes.
    explicit GOBlockWithHoles(const PRJSolidCuboid& cuboid);
    GOBlockWithHoles(const GOBlockWithHoles& other);
    ~GOBlockWithHoles() override;

    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    int expand() override;
    std::uint32_t countPrimitives() const override;
    // The block spans its position to position plus size in its own frame.
    QARDoubleBox getLocalBox() const override;
    bool canCollapse() const override { return true; }
    // Only holes.
    bool acceptsChildType(int type) const override;
    void setCollapse(int collapsedTo, int direction) override;
    void clearCollapse() override;
    int getCollapsedTo() const override { return collapsedTo; }
    int getCollapseDirection() const override { return collDirn; }

    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    bool canLinkBlockCorrection() const override { return true; }
    void attachBlockCorrection(Interface::IEntity* group) override;
    void detachBlockCorrection() override;
    PRJEntity* getBlockCorrection() const override;

    // The size and position of the block in its own frame; the holes are
    // placed again when either changes.
    void setBlockSize(const CGVector& size);
    void setBlockPosition(const CGVector& position);
    CGVector getBlockSize() const { return blockSize; }
    void getRecord(GOBlockWithHolesRecord& record) const;
    // Size, position and collapse from the record, the identity excepted;
    // a size or position that is no finite number, or a negative size, is
    // refused (false) and nothing changes.
    bool setFromRecord(const GOBlockWithHolesRecord& record);
    // A new hole from its kind record with its filling (either may be null)
    // as the last member; null when the record is refused.
    PRJHole* addHole(const PRJHoleRecord& record, PRJProperty* material, PRJProperty* resistance);

private:
    void refitHoles();

    CGVector blockSize{1.0, 1.0, 1.0};
    CGVector blockPosition{0.0, 0.0, 0.0};
    std::int32_t collapsedTo = 0;
    std::int32_t collDirn = 3;
};

#endif
