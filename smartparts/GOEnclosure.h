#ifndef QARCORE_SMARTPARTS_GOENCLOSURE_H
#define QARCORE_SMARTPARTS_GOENCLOSURE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/RecordBuffer.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GORecordPart.h"

namespace qardata {
class DataChangeRecord;
class DataSet;
class HoledCuboidDataSet;
class LocationDataSet;
}

// The enclosure's plain exchange record (536 bytes): its identity, how its
// sizes are measured, the three sizes, the unit they are shown in, the
// enclosure's wall thickness and level, and one 72-byte block per wall in
// wall order. The reserved words travel with the record and mean nothing.
class GOEnclosureRecord : public RecordBuffer<536> {
public:
    enum Offset : std::size_t {
        Serial = 0,
        Name = 16,
        SizeDefinition = 52,
        SizeX = 56,
        SizeY = 64,
        SizeZ = 72,
        LengthUnit = 80,
        Thickness = 88,
        Reserved = 96,
        ModelingLevel = 100,
        Walls = 104
    };
    static constexpr std::size_t nameSize = 36;
    static constexpr std::size_t wallSize = 72;
    // The fields of a wall's block, from its start.
    enum WallOffset : std::size_t {
        WallPresent = 0,
        WallLevel = 4,
        WallThickness = 8,
        WallReserved = 16,
        WallSerial = 20,
        WallName = 36
    };
    static constexpr std::size_t wallAt(int index) { return Walls + wallSize * static_cast<std::size_t>(index); }

    // An externally sized 1 x 1 x 1 box of six thin walls that take the
    // enclosure's thickness of 0.1.
    static GOEnclosureRecord defaults();
};

// One wall's block of the record, read out: whether the wall is there, its
// level (0 thick, 1 thin, 2 as the enclosure), its own thickness, and the
// identity of the wall object (serial in exchange order).
struct EnclosureWallRecord {
    std::uint32_t present = 1;
    std::uint32_t level = 2;
    double thickness = 0.1;
    std::uint32_t reserved = 0;
    qarserial serial{0, 0, 0, 0};
    char name[GOEnclosureRecord::nameSize] = {};
};

// A box-shaped enclosure made of six walls, each a block with holes held by
// value in the order low x, high x, low y, high y, low z, high z. The walls
// live and die with the enclosure; they are its children only while it is
// expanded (the present ones), but always know the enclosure as their
// owner, so that a wall's sheet and its holes reach the enclosure whether it
// is built or not. Holes cut into a side are that wall's members.
class GOEnclosure : public GOGenericObject {
public:
    static constexpr int typeCode = 26;
    static constexpr int panelCount = 6;
    enum Problem : std::uint32_t {
        BadSizeX = 1,
        BadSizeY = 2,
        BadSizeZ = 3,
        BadThickness = 4,
        // 5 to 10: the own thickness of the wall of index 0 to 5.
        BadWallThickness = 5,
        NoWall = 11,
        // 12 to 14: the walls of x, y, z do not fit into the size.
        WallsTooThick = 12
    };

    GOEnclosure();
    explicit GOEnclosure(const qarserial& storedSerial);
    explicit GOEnclosure(const PRJTransfObjRecord& geometry);
    explicit GOEnclosure(const GOEnclosureRecord& record);
    GOEnclosure(const PRJTransfObjRecord& geometry, const GOEnclosureRecord& record);
    // The kind record as the host hands it over: the enclosure's record is
    // its front.
    GOEnclosure(const PRJTransfObjRecord& geometry, const KindRecord& record);
    // The walls are assigned from the other's (holes cloned); neither
    // validated nor expanded.
    GOEnclosure(const GOEnclosure& other);
    GOEnclosure& operator=(const GOEnclosure& other);
    // The walls leave the child list before anything is deleted.
    ~GOEnclosure() override;

    void accept(QARVisitor& visitor) override;
    // A copy with fresh serials for the enclosure and its six walls.
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool hasVolume() const override { return true; }
    bool canBuildAssembly() const override { return true; }
    bool canResize() const override { return true; }
    // Wall thicknesses that do not fit twice into the smallest extent are
    // cut to a quarter of it first; then the part is resized as any other.
    void setGlobalSize(double sx, double sy, double sz, int mode) override;
    // Material, thermal, radiation and surface exchange, at any face.
    bool acceptsAttachmentKind(int kind, int face) const override;
    // From the data, without expanding; empty while invalid.
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // Object level only: the walls carry one attachment for the whole box.
    void getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const override;
    bool setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                   qardata::AttachmentPropertyGroup& oldProperty) override;
    PRJTransfObj* findChildBySerial(const qarserial& serial) override;
    // Searches the present walls (and what they hold) and the holes of the
    // absent ones; a wall itself is never given up.
    PRJTransfObj* removeChild(const qarserial& serial) override;
    // Each wall converted on its own, in a new assembly named and placed as
    // the enclosure; the thermal attributes the walls made for their copies
    // are handed on in the result.
    void buildAssembly(AssemblyConversion& result) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    // Unlinks the walls (nothing is deleted).
    void clearPrimitives() override;
    // New outer extents; with internal sizes the walls' room is taken off.
    // Extents that fail the checks keep the previous sizes.
    void applySize(const CGVector& extents) override;
    int expand() override;
    // The present walls of a valid enclosure.
    std::uint32_t countPrimitives() const override;
    // Never a powered thermal attribute on a wall: the walls would each
    // take the whole power.
    void applyThermal() override;

    // ---- Record and checks ----

    // 1 when the enclosure is valid afterwards. Identities inside the
    // record are stored, not applied.
    int setFromRecord(const GOEnclosureRecord& record);
    // Fewer bytes than the record's are refused (0) and change nothing.
    int setFromRecord(const unsigned char* bytes, std::size_t length);
    bool setFromRecord(const KindRecord& record);
    // The enclosure's and the walls' identities are refreshed first.
    GOEnclosureRecord& getRecord(GOEnclosureRecord& record);
    KindRecord& getRecord(KindRecord& record);
    // The record as last taken or refreshed.
    const GOEnclosureRecord& getKindRecord() const { return record_; }
    // Sets the valid flag from the data, reporting the first failure.
    std::uint32_t validate();
    void validateAndExpand();
    // Names the walls, takes their stored serials, validates and expands.
    void initialiseWalls();

    // ---- Walls ----

    // The wall of the index 0 to 5, or null.
    GOBlockWithHoles* getPanel(int index);
    const GOBlockWithHoles* getPanel(int index) const;
    // 0 to 5 stay as they are; anything else is 0.
    static int wallIndex(int face);
    void appendWalls(std::vector<GOBlockWithHoles*>& walls);
    // Whether the object is one of the six walls and that wall is present.
    bool isWallPresent(const PRJTransfObj* object) const;
    // The first wall bearing the serial (exchange order); 0 when none does.
    int wallIndexOfSerial(const qarserial& serial) const;
    // The block of the wall and its index; false and index 6 for an object
    // that is none of the six walls.
    bool wallBlockOf(const PRJTransfObj* wall, EnclosureWallRecord& block, int& index) const;
    EnclosureWallRecord getWallBlock(int index) const;
    void setWallBlock(int index, const EnclosureWallRecord& block);

    // The quantities every operation reads from a wall's block.
    bool isWallThin(const EnclosureWallRecord& wall) const;
    double effectiveWallThickness(const EnclosureWallRecord& wall) const;
    double nominalWallThickness(const EnclosureWallRecord& wall) const;
    // The outer size of the box.
    CGVector getExtents() const;

    // ---- Sheets ----

    // A wall's own sheet: whether the wall exists, its level and thickness,
    // and the enclosure's length unit, which all walls share. A block that
    // is none of the six walls is left alone.
    void fillWallData(const GOBlockWithHoles* wall, qardata::HoledCuboidDataSet& sheet) const;
    // Takes a wall's edited values into the enclosure's record; the old
    // sheet receives the values they replace. A geometric change makes the
    // enclosure rebuild its walls when next used; nothing is validated.
    void applyWallData(const GOBlockWithHoles* wall, qardata::HoledCuboidDataSet& newSheet,
                       qardata::HoledCuboidDataSet& oldSheet, qardata::DataChangeRecord& record);
    // The location items an enclosure does not show: its collapse and its
    // size triplet (the construction sizes stand for it).
    static void hideLocationItems(qardata::LocationDataSet* sheet);
    // The per-face attachments and the surface finish, on both sheets.
    static void hideFaceAttachments(qardata::LocationDataSet* newSheet, qardata::LocationDataSet* oldSheet);

    // Kept for the callers that address a wall's block by offset.
    static constexpr std::size_t unitOffset = GOEnclosureRecord::LengthUnit;
    static constexpr std::size_t wallsOffset = GOEnclosureRecord::Walls;
    static constexpr std::size_t wallSize = GOEnclosureRecord::wallSize;
    enum WallField : std::size_t {
        WallPresent = GOEnclosureRecord::WallPresent,
        WallLevel = GOEnclosureRecord::WallLevel,
        WallThickness = GOEnclosureRecord::WallThickness
    };

private:
    // The index 0 to 5 of the wall, or -1.
    int indexOfWall(const PRJTransfObj* wall) const;
    bool anyWallIsChild() const;
    // The first failed check's message number, or 0 when every check passes.
    int firstFailure() const;
    // The sizes along x, y, z and the enclosure's own values as the record
    // holds them.
    double sizeAlong(int axis) const;
    double thickness() const { return record_.getDouble(GOEnclosureRecord::Thickness); }
    bool externalSizes() const { return record_.getUInt32(GOEnclosureRecord::SizeDefinition) != 0; }
    bool enclosureThin() const { return record_.getUInt32(GOEnclosureRecord::ModelingLevel) != 0; }
    std::uint32_t lengthUnit() const { return record_.getUInt32(GOEnclosureRecord::LengthUnit); }
    // The sum of the nominal thicknesses of the two walls of an axis; with
    // presentOnly, an absent wall adds nothing.
    double wallSum(int axis, bool presentOnly) const;
    void fillEnclosureSheet(qardata::DataSet* dataSet) const;
    void applyEnclosureSheet(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record);

    GOEnclosureRecord record_;
    std::array<GOBlockWithHoles, panelCount> walls_;
};

#endif
