#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "model/assemblies/PRJZRNet.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using R = PRJTransfObjRecord;

// A record filled from an object and applied back leaves the object as it
// was, whatever its kind: the host moves and sizes objects through the
// records the project gives it.
struct RecordRoundTrip : TreeFixture {
    // The object of the type, placed off the origin and sized, with what its
    // kind needs (a kind record, a cuboid to hold a hole, a net that reads
    // no file).
    PRJTransfObj* build(int type) {
        const CGVector at(1.0, 2.0, 3.0), size(2.0, 3.0, 4.0);
        if (type == 5) {
            PRJTransfObjRecord record = geometryRecord(type, "Group", qarserial(0, 0, 0, 0), at, size);
            if (!project.addContainerFromRecord(identityOf(*root()), record)) return nullptr;
            return dynamic_cast<PRJTransfObj*>(project.findBySerial(identitybytes::read(record.data()).serial));
        }
        KindRecordBlock block = kindBlock(type);
        PRJTransfObj* parent = nullptr;
        if (type == 50) parent = make(1, "Holder", nullptr, nullptr, at, size);
        if (type == 70) {
            project.setNetText("");
            PRJZRNetRecord net;
            net.setDataFileName("XML_IMPORT");
            std::memcpy(block.record().data(), net.data(), PRJZRNetRecord::size);
        }
        return make(type, "Object", parent, &block, at, size);
    }
};

// The fields of a geometry record whose bytes must come back as they went.
struct Field {
    std::size_t offset, width;
    bool isDouble;
    const char* name;
};
const Field fields[] = {
    {R::Identity, R::identitySize, false, "identity"},
    {R::ObjectType, 4, false, "type"},
    {R::CollapseDirection, 4, false, "collapse direction"},
    {R::CollapsedTo, 4, false, "collapsed flag"},
    {R::Deactivated, 4, false, "deactivated"},
    {R::Hidden, 4, false, "hidden"},
    {R::LocalizedGrid, 4, false, "localized grid"},
    {R::AuxiliaryState, 4, false, "state word A"},
    {R::LengthUnit, 4, false, "state word B"},
    {R::Position, 24, true, "position"},
    {R::Size, 24, true, "size"},
    {R::BlockCorrection, R::identitySize, false, "block correction"},
    {R::Matrix, 72, true, "matrix"},
    {R::Scale, 8, true, "scale"},
    {R::Translation, 24, true, "translation"},
    {R::Status, 4, false, "status"},
    {R::RotationAxis, 4, false, "rotation axis"},
    {R::RotationAngle, 8, true, "rotation angle"},
    {R::RotationState, 4, false, "rotation word"},
    {R::ColdAisle, 5 * R::identitySize, false, "aisle and cooler groups"},
};

std::array<double, 6> corners(const QARDoubleBox& b) { return {b.xmin, b.ymin, b.zmin, b.xmax, b.ymax, b.zmax}; }

void expectSameRecord(const R& before, const R& after) {
    for (const Field& f : fields) {
        if (!f.isDouble) {
            EXPECT_EQ(std::memcmp(before.data() + f.offset, after.data() + f.offset, f.width), 0) << f.name;
            continue;
        }
        for (std::size_t at = f.offset; at < f.offset + f.width; at += 8)
            EXPECT_NEAR(after.getDouble(at), before.getDouble(at), 1e-9) << f.name << " at byte " << at;
    }
}

TEST_F(RecordRoundTrip, EveryKindTakesItsOwnRecordBackUnchanged) {
    const int types[] = {1,  2,  3,  4,  5,  7,  8,  12, 13, 16, 17, 18, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                         31, 32, 34, 35, 36, 40, 41, 42, 49, 50, 51, 52, 53, 54, 70, 71, 72, 75, 76, 77, 78};
    for (const int type : types) {
        for (const int mode : {0, 1}) {
            SCOPED_TRACE("type " + std::to_string(type) + (mode == 0 ? ", position mode" : ", transform mode"));
            PRJTransfObj* object = build(type);
            ASSERT_NE(object, nullptr) << project.getStatusCode();
            ASSERT_EQ(object->getObjectType(), type);
            R filled;
            project.fillGeometryRecord(filled, object);
            // A record the project filled passes the import check as well.
            std::string why;
            EXPECT_TRUE(filled.check(&why)) << why;
            const QARDoubleBox box = object->getGlobalBox();

            project.setStatusCode(0);
            const bool applied = project.applyGeometryRecord(identityOf(*object), filled, mode);
            EXPECT_TRUE(applied) << "status code " << project.getStatusCode();
            if (!applied) continue;
            R again;
            project.fillGeometryRecord(again, object);
            expectSameRecord(filled, again);
            const std::array<double, 6> was = corners(box), now = corners(object->getGlobalBox());
            for (std::size_t i = 0; i < was.size(); ++i) EXPECT_NEAR(now[i], was[i], 1e-9) << "box bound " << i;
        }
    }
}

// The narrower appliers take a record filled from the object as well.
TEST_F(RecordRoundTrip, PositionAndSizeAppliersTakeARectanglesRecord) {
    PRJTransfObj* region = build(16);
    ASSERT_NE(region, nullptr);
    R filled;
    project.fillGeometryRecord(filled, region);
    ASSERT_EQ(filled.getInt32(R::CollapseDirection), 0);
    R moved = filled;
    moved.setDouble(R::Position, 5.0);
    moved.setDouble(R::Size + 8, 6.0);
    EXPECT_TRUE(project.setObjectPosition(identityOf(*region), moved, 1)) << project.getStatusCode();
    EXPECT_TRUE(project.setObjectSize(identityOf(*region), moved)) << project.getStatusCode();
    const QARDoubleBox box = region->getGlobalBox();
    EXPECT_DOUBLE_EQ(box.xmin, 5.0);
    EXPECT_DOUBLE_EQ(box.ymax - box.ymin, 6.0);
}

} // namespace
