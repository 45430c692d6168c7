#ifndef QARCORE_SMARTPARTS_GOBLOCKWITHHOLES_H
#define QARCORE_SMARTPARTS_GOBLOCKWITHHOLES_H

#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/CGVector.h"
#include "core/RecordBuffer.h"
#include "smartparts/BlockGridLists.h"
#include "smartparts/GOGenericObject.h"

class PRJHole;
class PRJHoleRecord;
class PRJSolidCuboid;
namespace qardata {
class HoledCuboidDataSet;
}

// The plain exchange record of a block with holes (116 bytes): its identity,
// the unit its sizes are shown in, its size and lower corner in its own
// frame, and how it collapses along its hole direction.
class GOBlockWithHolesRecord : public RecordBuffer<116> {
public:
    enum Offset : std::size_t {
        Identity = 0,
        // At most 32 characters and the terminating zero.
        Name = 16,
        LengthUnit = 52,
        SizeX = 56,
        PositionX = 80,
        Collapsed = 104,
        CollapseValue = 108,
        CollapseDirection = 112
    };
    static constexpr std::size_t nameSize = 33;
};

// A solid block with rectangular holes through it along one axis, the hole
// direction. The holes are the block's members; on expansion the block is
// cut around them into solid sections, and a hole is left open or filled
// with its own material or resistance. A thin block is collapsed onto one of
// its faces, or its mid-plane, along the hole direction.
//
// As a wall of an enclosure the block leaves its editing to the enclosure:
// it refuses to be resized, moved or attached to, and its sheet is filled
// and applied by the enclosure.
class GOBlockWithHoles : public GOGenericObject {
public:
    static constexpr int typeCode = 27;
    static constexpr int holeType = 50;
    static constexpr int enclosureType = 26;

    GOBlockWithHoles();
    explicit GOBlockWithHoles(const qarserial& storedSerial);
    // Placed by the geometry record; not collapsed, but collapsing onto the
    // low face once collapsed.
    explicit GOBlockWithHoles(const PRJTransfObjRecord& geometry);
    explicit GOBlockWithHoles(const GOBlockWithHolesRecord& record);
    // The record factory's constructor.
    GOBlockWithHoles(const PRJTransfObjRecord& geometry, const GOBlockWithHolesRecord& record);
    // The cuboid turned into a block: its identity, placement, collapse,
    // attributes (the same objects), grid constraints, block correction
    // and a copy of its notes.
    explicit GOBlockWithHoles(const PRJSolidCuboid& cuboid);
    // Clones the holes; the valid flag is copied, not checked again.
    GOBlockWithHoles(const GOBlockWithHoles& other);
    // The own fields, then the holes of the other block cloned as members.
    GOBlockWithHoles& operator=(const GOBlockWithHoles& other);
    ~GOBlockWithHoles() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool hasVolume() const override { return collapsed == 0; }
    bool allowsEditKindA() const override { return !isEnclosureWall(); }
    bool allowsEditKindB() const override { return true; }
    bool allowsEditKindC() const override { return !isEnclosureWall(); }
    bool allowsEdit() const override { return !isEnclosureWall(); }
    bool isAxisAllowed(int) const override { return !isEnclosureWall(); }
    bool canBuildAssembly() const override { return !isEnclosureWall(); }
    bool canResize() const override { return !isEnclosureWall(); }
    bool canMove() const override { return !isEnclosureWall(); }
    bool acceptsChildType(int type) const override { return type == holeType; }
    void cacheSingleBox() override;
    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    // The block's own global box grown by the halo boxes of its primitives
    // and holes.
    QARDoubleBox getAngledGlobalBoxCopy() const override;
    // Empty while the block is invalid; flat along the hole direction when
    // collapsed.
    QARDoubleBox getLocalBox() const override;
    // The full block, never collapsed, in the parent's and in global frame.
    QARDoubleBox getParentBox() const override;
    QARDoubleBox getGlobalBox() const override;
    // The block's cached box united with those of its primitives and holes;
    // true when one of them gave a box.
    bool getSingleBox(QARDoubleBox& box, int dimension) const override;
    bool canCollapse() const override { return true; }
    void setCollapse(int collapsedTo, int direction) override;
    void clearCollapse() override;
    int getCollapsedTo() const override { return static_cast<int>(collapseTo); }
    // The hole direction; a code outside 1 to 3 reads as 3.
    int getCollapseDirection() const override { return holeAxis(); }
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;

    // The copies of the primitives in a new assembly, with one thermal
    // copy per distinct power share, which the caller adopts.
    void buildAssembly(AssemblyConversion& result) override;
    // Codes 1, 2, 3 for a zero size along x, y, z; none while valid.
    int checkData(std::vector<std::uint32_t>& problems) override;
    // Absolute sizes; a zero size is refused and the old sizes kept.
    void applySize(const CGVector& extents) override;
    // A hole joins and is fitted; a block-set hole takes the block's depth.
    bool addMember(PRJTransfObj* member) override;
    int expand() override;
    // The number of sections, filled holes and placeholders (expanding).
    std::uint32_t countPrimitives() const override;
    void applyThermal() override {}
    // Valid when no size is zero.
    std::uint32_t validate();

    void getRecord(GOBlockWithHolesRecord& record) const;
    // Takes the record (a negative size keeps its place with a positive
    // size), applies every hole's record again and validates.
    std::uint32_t setFromRecord(const GOBlockWithHolesRecord& record);
    // A new hole from its record with its filling (either may be null) as
    // the last member; null when the hole refuses the record.
    PRJHole* addHole(const PRJHoleRecord& record, PRJProperty* material, PRJProperty* resistance);
    void refitHoles();
    void copyGeometryFrom(const GOBlockWithHoles& other);
    static void dumpGridLists(std::ostream& out, const BlockGridLists& lists);
    // Whether the block is a wall of an enclosure.
    std::uint32_t isEnclosureWall() const;

    // The sheet of a free-standing block.
    static void hideDataSetProperties(qardata::DataSet* dataSet, bool wall);
    void fillDataSet(qardata::HoledCuboidDataSet& sheet) const;
    void applyDataSet(qardata::HoledCuboidDataSet& newSheet, qardata::HoledCuboidDataSet& oldSheet,
                      qardata::DataChangeRecord& record);

    // The size and lower corner in the block's own frame; the holes are
    // fitted again when either changes.
    void setBlockSize(const CGVector& size);
    void setBlockPosition(const CGVector& position);
    CGVector getBlockSize() const { return size; }
    CGVector getBlockPosition() const { return start; }
    std::uint32_t getSizeLengthUnit() const { return sizeLengthUnit; }
    std::uint32_t isCollapsed() const { return collapsed; }
    std::uint32_t getHoleDirection() const { return holeDirection; }
    // The in-plane axes (1 to 3) of the hole direction, in order.
    void inPlaneAxes(int& u, int& v) const;

    // The name of the n-th section in row mode: the parent's name and a
    // blank, the block's name, " Cub" and n + 1, shortened to 32
    // characters from the front.
    std::string makeSectionName(int n) const;

private:
    struct Run {
        double uLow, uHigh, vLow, vHigh;
    };
    void declareKinds();
    int holeAxis() const { return holeDirection >= 1 && holeDirection <= 3 ? static_cast<int>(holeDirection) : 3; }
    bool sizeIsZero(int axis) const;
    bool isCountingHole(const PRJHole& hole, double tolerance) const;
    QARDoubleBox fullBox() const;
    void makeBlockSection(const Run& run, const std::string& name);
    void makeHoleSection(PRJHole& hole, const Run& run);
    void makeHiddenHole(const PRJHole& hole);
    // Size and start along the three axes from the in-plane run and the
    // given extent along the hole direction.
    void placeSection(PRJTransfObj& section, const Run& run, double depth, double depthStart) const;
    void emitStrips(const BlockGridLists& lists, const std::vector<std::uint32_t>& marks,
                    const std::vector<PRJHole*>& byMember);

    std::uint32_t sizeLengthUnit = 0;
    CGVector size{1.0, 1.0, 1.0};
    CGVector start{0.0, 0.0, 0.0};
    std::uint32_t collapsed = 0;
    std::uint32_t collapseTo = 0;
    std::uint32_t holeDirection = 3;
};

#endif
