/*
 * Creates, places, renames, deletes and links objects by code and checks the outcome in the object
 * tree itself. Code 301 starts most tests and writes the serial of the new object into the block
 * at 112; the tests read it there and hand it to the later codes and to findBySerial. The domain
 * is handled through its record instead, which is either applied to the present domain or replaces
 * it. Placement is tried through an object code and through a setup code, whose blocks are laid
 * out differently.
 */
#include "model/project/ProjectNumberedOperations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

// A create block: the parent's serial at 0, the geometry record from 112.
std::vector<unsigned char> createBlock(const qarserial& parent, const PRJTransfObjRecord& record) {
    std::vector<unsigned char> b(112 + PRJTransfObjRecord::size, 0);
    // The serial's sixteen bytes are copied just as they are in memory, so callers must pass it in
    // exchange order. A zero serial means that no parent is named.
    std::memcpy(b.data(), &parent, 16);
    std::memcpy(b.data() + 112, record.data(), PRJTransfObjRecord::size);
    return b;
}

// The whole identity is read at this place, name included, so the block must reach well past the
// sixteen bytes of the serial.
qarserial serialAt(const std::vector<unsigned char>& b, std::size_t at) {
    return identitybytes::read(b.data() + at).serial;
}

// A solid block made by code 301 under the root assembly; its serial.
qarserial makeBlock(Project& project) {
    // The root assembly is used without a check, so the project passed in must already have its
    // trees.
    PRJAssembly* root = project.getPRJGeometricModel()->getRootAssembly();
    std::vector<unsigned char> b = createBlock(exchangeSerialOf(*root), geometryRecord(1, "Block"));
    EXPECT_EQ(project.doObjectOperation(301, b.data(), b.size()), 1);
    return serialAt(b, 112);
}

}  // namespace

TEST(ObjectOperationsTest, AssembliesWithoutSerialsMakeTheTreesFirst) {
    // A project built with 0 starts without either tree. The first assembly becomes the system
    // assembly and the second the root assembly, so the order of the calls decides their roles.
    Project project(0u);
    PRJGeometricModel* model = project.getPRJGeometricModel();
    const PRJTransfObjRecord assembly = geometryRecord(5, "Top");
    std::vector<unsigned char> first = createBlock(qarserial(0, 0, 0, 0), assembly);
    ASSERT_EQ(project.doObjectOperation(301, first.data(), first.size()), 1);
    ASSERT_NE(model->getSystemAssembly(), nullptr);
    EXPECT_EQ(model->getRootAssembly(), nullptr);
    EXPECT_TRUE(model->getSystemAssembly()->hasSerial(serialAt(first, 112)));

    std::vector<unsigned char> second = createBlock(qarserial(0, 0, 0, 0), assembly);
    ASSERT_EQ(project.doObjectOperation(301, second.data(), second.size()), 1);
    ASSERT_NE(model->getRootAssembly(), nullptr);
    EXPECT_TRUE(model->getRootAssembly()->hasSerial(serialAt(second, 112)));

    // A third one goes under the root assembly.
    std::vector<unsigned char> third = createBlock(qarserial(0, 0, 0, 0), assembly);
    ASSERT_EQ(project.doObjectOperation(301, third.data(), third.size()), 1);
    // The parent's serial was zero on entry; the operation fills in the parent it chose, and bytes
    // 0 to 15 now name the root assembly.
    EXPECT_TRUE(model->getRootAssembly()->hasSerial(serialAt(third, 0)));
    EXPECT_EQ(model->getRootAssembly()->getChildCount(), 1u);
}

TEST(ObjectOperationsTest, ObjectsAreCreatedUnderTheirParentAndPlaced) {
    Project project(PRJGeometricModel::standardModel);
    const qarserial made = makeBlock(project);
    auto* block = dynamic_cast<PRJTransfObj*>(project.findBySerial(made));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(project.getPRJGeometricModel()->getRootAssembly()->getChildCount(), 1u);
    EXPECT_EQ(project.isGeometryModified(), 1);

    // Code 305 places the object named at 0 by the record from 112.
    std::vector<unsigned char> place =
        createBlock(made, geometryRecord(1, "Block", made, CGVector(2.0, 0.0, 0.0), CGVector(1.0, 1.0, 1.0)));
    ASSERT_EQ(project.doObjectOperation(305, place.data(), place.size()), 1);
    PRJTransfObjRecord now;
    ASSERT_TRUE(project.getGeometryRecord(identityOf(*block), now));
    EXPECT_DOUBLE_EQ(now.getDouble(PRJTransfObjRecord::Position), 2.0);

    // Code 306 renames, 304 deletes.
    std::vector<unsigned char> rename(52, 0);
    std::memcpy(rename.data(), &made, 16);
    std::memcpy(rename.data() + 16, "Renamed", 7);
    ASSERT_EQ(project.doObjectOperation(306, rename.data(), rename.size()), 1);
    EXPECT_STREQ(block->getName(), "Renamed");
    // Deletion needs only the serial, hence the length of 16. The checks after it go by the serial
    // and not through block, whose object has left the tree.
    ASSERT_EQ(project.doObjectOperation(304, rename.data(), 16), 1);
    EXPECT_EQ(project.findBySerial(made), nullptr);
    // The serial names nothing any more, so a second deletion gives 0 and status 2.
    EXPECT_EQ(project.doObjectOperation(304, rename.data(), 16), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST(ObjectOperationsTest, TheDomainRecordIsAppliedOrReplacesTheDomain) {
    Project project(PRJGeometricModel::standardModel);
    PRJTransfObjRecord record;
    ASSERT_EQ(project.getDomainRecord(record), 1);
    record.setInt32(PRJTransfObjRecord::Status, 1);
    record.setDouble(PRJTransfObjRecord::Size, 3.0);
    record.setDouble(PRJTransfObjRecord::Matrix, 3.0);
    std::vector<unsigned char> b(record.data(), record.data() + PRJTransfObjRecord::size);
    // This record still carries the serial of the present domain, so its values are applied to
    // that domain.
    ASSERT_EQ(project.doProjectOperation(616, b.data(), b.size()), 1);
    PRJTransfObjRecord back;
    project.getDomainRecord(back);
    EXPECT_DOUBLE_EQ(back.getDouble(PRJTransfObjRecord::Size), 3.0);

    // A serial no domain carries: the domain is replaced, and the record
    // names the new one.
    PRJTransfObjRecord other = record;
    const qarserial stranger(4242, 1, 2, 3);
    identitybytes::write(other.data(), makeIdentity("Whatever", stranger.reversed()));
    // The untouched record still names the old domain, which is needed below to show that it can
    // no longer be found.
    const qarserial before = identitybytes::read(record.data()).serial;
    EXPECT_EQ(project.setDomainRecord(other), 1);
    // The call has rewritten the caller's record: instead of "Whatever" and the unknown serial it
    // holds the name "Domain" and the serial of the domain just made.
    const ReferenceIdentity now = identitybytes::read(other.data());
    EXPECT_STREQ(now.name, "Domain");
    EXPECT_TRUE(project.getDomain()->hasSerial(now.serial));
    EXPECT_EQ(project.findBySerial(before), nullptr);
}

TEST(ObjectOperationsTest, PlacementBySetupCodeAndBlockCorrectionLinks) {
    Project project(PRJGeometricModel::standardModel);
    const qarserial made = makeBlock(project);

    std::vector<unsigned char> place(56 + PRJTransfObjRecord::size, 0);
    const PRJTransfObjRecord moved = geometryRecord(1, "Block", made, CGVector(0.0, 4.0, 0.0));
    // Code 711 has the record at 56, not at 112 as code 305 does, and no separate serial in front.
    // The object is found by the serial inside the record.
    std::memcpy(place.data() + 56, moved.data(), PRJTransfObjRecord::size);
    ASSERT_EQ(project.doSetupOperation(711, place.data(), place.size()), 1);
    auto* block = dynamic_cast<PRJTransfObj*>(project.findBySerial(made));
    PRJTransfObjRecord now;
    project.getGeometryRecord(identityOf(*block), now);
    // The position is three doubles in a row, so 8 bytes on is the second one, the 4.0 given
    // above.
    EXPECT_DOUBLE_EQ(now.getDouble(PRJTransfObjRecord::Position + 8), 4.0);

    std::vector<unsigned char> link(104, 0);
    std::memcpy(link.data(), &made, 16);
    // The block is two identities of 52 bytes each. The first names the object, and the second,
    // with its name 16 bytes in, names the correction by name alone, as its serial stays zero.
    std::memcpy(link.data() + 52 + 16, "Correction", 10);
    EXPECT_EQ(project.doObjectOperation(327, link.data(), link.size()), 1);
    EXPECT_EQ(project.getBlockCorrections().size(), 1u);
}
