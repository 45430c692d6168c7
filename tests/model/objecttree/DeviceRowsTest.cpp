/*
 * Builds devices, network parts and other objects in a project from geometry records, some with a
 * kind record beside them, and checks what the project keeps. A refused creation gives null and
 * leaves its reason in the status code. The level word, the change flags and the status code are
 * project state that earlier calls leave behind, so the tests set them right before the step they
 * measure.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "model/assemblies/PRJZRNet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/PRJRegionRectangle.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/GONetwork.h"
#include "smartparts/GORack.h"
#include "smartparts/PRJWirePoint.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using R = PRJTransfObjRecord;

struct DeviceRows : TreeFixture {
    // Asks for a wire point with the given number through its kind record, where -1 means the next
    // one after the largest in use. The result is null when the creation is refused, since a
    // dynamic_cast of null is null.
    PRJWirePoint* wirePoint(std::int32_t number) {
        KindRecordBlock block = kindBlock(18);
        block.record().setInt32(100, number);
        return dynamic_cast<PRJWirePoint*>(make(18, "Point", nullptr, &block));
    }
};

TEST_F(DeviceRows, TheShapedSolidsAndPointsComeFromTheirRecords) {
    // These types are made from the geometry record alone, while the second group is given a kind
    // record of its own type. The status code is streamed into the assertion because it holds the
    // reason for a refusal.
    for (int type : {2, 7, 8, 13, 16}) {
        SCOPED_TRACE(type);
        PRJTransfObj* made = make(type, "Shaped");
        ASSERT_NE(made, nullptr) << project.getStatusCode();
        EXPECT_EQ(made->getObjectType(), type);
    }
    for (int type : {29, 35, 36, 77, 78}) {
        SCOPED_TRACE(type);
        KindRecordBlock block = kindBlock(type);
        PRJTransfObj* made = make(type, "Device", nullptr, &block);
        ASSERT_NE(made, nullptr) << project.getStatusCode();
        EXPECT_EQ(made->getObjectType(), type);
    }
}

TEST_F(DeviceRows, AMonitorPointKeepsTheLevelAndFlagBButSetsFlagA) {
    // The level starts above 0 and flag B at 0, so a lowered level or a raised flag would show. A
    // block of type 1 does both, which is the difference a monitor point has to keep.
    project.setLevelWord(3);
    project.setChangeFlagB(0);
    project.setChangeFlagA(0);
    ASSERT_NE(make(13, "Probe"), nullptr);
    EXPECT_EQ(project.getLevelWord(), 3);
    EXPECT_EQ(project.isGeometryModified(), 0);
    EXPECT_EQ(project.getChangeFlagA(), 1);
}

TEST_F(DeviceRows, AMonitorPointRecordNeitherSetsFlagBNorLowersTheLevel) {
    PRJTransfObj* probe = make(13, "Probe");
    ASSERT_NE(probe, nullptr);
    PRJTransfObjRecord record;
    // The record is filled from the probe, so it describes the object as it stands. Level and flag
    // B are set only after the creation, which leaves the apply call as the one step being
    // measured.
    project.fillGeometryRecord(record, probe);
    project.setLevelWord(2);
    project.setChangeFlagB(0);
    ASSERT_TRUE(project.applyGeometryRecord(identityOf(*probe), record, 0)) << project.getStatusCode();
    EXPECT_EQ(project.getLevelWord(), 2);
    EXPECT_EQ(project.isGeometryModified(), 0);
}

TEST_F(DeviceRows, WirePointsAskingForANumberGetTheNextAfterTheLargest) {
    PRJWirePoint* first = wirePoint(-1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNumber(), 1);
    ASSERT_NE(wirePoint(7), nullptr);
    PRJWirePoint* next = wirePoint(-1);
    EXPECT_EQ(next->getNumber(), 8);
    EXPECT_EQ(project.getLargestWireNumber(), 8);
    // The numbers run 1, 7, 8, and deleting the point with 8 brings the largest back to 7. The
    // largest number thus follows the points that remain and is no counter that only grows, so a
    // deleted top number can be given out again.
    ASSERT_EQ(project.deleteObject(exchangeSerialOf(*next)), 1);
    EXPECT_EQ(project.getLargestWireNumber(), 7);
}

TEST_F(DeviceRows, AWirePointTakesItsValuesFromItsKindRecord) {
    KindRecordBlock block = kindBlock(18);
    // Word3 carries the number. It is not -1, so 4 is kept as given and not replaced by the next
    // number, which would be 1 in a project without wire points.
    block.record().setInt32(wirepointrecord::Word3, 4);
    block.record().setFloat(wirepointrecord::Value1, 2.5f);
    block.record().setFloat(wirepointrecord::DelayRate, 0.75f);
    auto* point = dynamic_cast<PRJWirePoint*>(make(18, "Point", nullptr, &block));
    ASSERT_NE(point, nullptr) << project.getStatusCode();
    EXPECT_EQ(point->getNumber(), 4);
    EXPECT_FLOAT_EQ(point->getValue1(), 2.5f);
    EXPECT_FLOAT_EQ(point->getDelayRate(), 0.75f);
}

TEST_F(DeviceRows, AtTheLargestIntANewWirePointStaysUnnumbered) {
    // No int follows INT_MAX, so adding one would overflow. The second point is still made, but it
    // stays without a number and the largest number does not move. Code that uses a wire point's
    // number therefore has to ask isNumberSet first.
    ASSERT_NE(wirePoint(INT_MAX), nullptr);
    PRJWirePoint* point = wirePoint(-1);
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->isNumberSet());
    EXPECT_EQ(project.getLargestWireNumber(), INT_MAX);
}

TEST_F(DeviceRows, AWirePointWithoutItsKindRecordIsRefused) {
    // A wire point cannot do with the geometry record alone, unlike a heat pipe, which is made
    // with or without a kind record. Status 23 is also what a smart part leaves when its kind
    // record is absent.
    EXPECT_EQ(make(18, "Point"), nullptr);
    EXPECT_EQ(project.getStatusCode(), 23);
}

TEST_F(DeviceRows, ARackJoinsTheGroupsItsRecordNamesAndTakesItsOpenings) {
    KindRecordBlock block = kindBlock(78);
    PRJTransfObjRecord record = geometryRecord(78, "Rack");
    // The test makes none of these three groups itself. Naming them in the record is enough for
    // the rack to join them, and it holds each in a slot of its own.
    identitybytes::write(record.data() + R::ColdAisle, makeIdentity("Cold"));
    identitybytes::write(record.data() + R::HotAisle, makeIdentity("Hot"));
    identitybytes::write(record.data() + R::CracGroup, makeIdentity("Coolers"));
    PRJTransfObj* rack = make(record, nullptr, &block);
    ASSERT_NE(rack, nullptr);
    ASSERT_NE(rack->getColdAisle(), nullptr);
    EXPECT_STREQ(rack->getColdAisle()->getName(), "Cold");
    ASSERT_NE(rack->getHotAisle(), nullptr);
    EXPECT_STREQ(rack->getCracGroup()->getName(), "Coolers");
    // The kind record carries the rack's own identity.
    EXPECT_EQ(identitybytes::read(block.record().data()).serial, exchangeSerialOf(*rack));

    KindRecordBlock supply = kindBlock(35);
    // The rack is passed as the parent, so the opening hangs below it and not below the root. It
    // needs a kind record of its own type, because the rack's block is of type 78.
    PRJTransfObj* opening = make(35, "Supply", rack, &supply);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getParent(), rack);
}

// A region rectangle only marks where flows are measured: placing it
// through a record clears change flag A, also after an earlier edit set it,
// while placing any other object sets the flag.
TEST_F(DeviceRows, PlacingARegionRectangleThroughARecordClearsFlagA) {
    using Apply = std::function<bool(Project&, const ReferenceIdentity&, const PRJTransfObjRecord&)>;
    // One way of applying a record to an existing object, wrapped in a common signature so that a
    // single loop can run them all.
    struct Row {
        const char* name;
        Apply apply;
    };
    const Row rows[] = {
        {"position mode", [](Project& p, const ReferenceIdentity& i, const PRJTransfObjRecord& r) {
             return p.applyGeometryRecord(i, r, 0);
         }},
        {"transform mode", [](Project& p, const ReferenceIdentity& i, const PRJTransfObjRecord& r) {
             return p.applyGeometryRecord(i, r, 1);
         }},
        {"origin placement", [](Project& p, const ReferenceIdentity& i, const PRJTransfObjRecord& r) {
             return p.setObjectPosition(i, r, 0);
         }},
        {"box placement", [](Project& p, const ReferenceIdentity& i, const PRJTransfObjRecord& r) {
             return p.setObjectPosition(i, r, 1);
         }},
        {"size", [](Project& p, const ReferenceIdentity& i, const PRJTransfObjRecord& r) {
             return p.setObjectSize(i, r);
         }},
    };
    PRJTransfObj* region = make(16, "Region");
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(region, nullptr);
    ASSERT_NE(block, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (PRJTransfObj* object : {region, block}) {
            // A new record for each pass describes the object as the earlier rows left it. Only
            // the first position value is then set to 2, so the rest of the record agrees with the
            // object.
            PRJTransfObjRecord record;
            project.fillGeometryRecord(record, object);
            record.setDouble(R::Position, 2.0);
            // Flag A starts at the opposite of what is expected: 1 for the region, which must end
            // at 0, and 0 for the block, which must end at 1. A call that left the flag alone
            // would fail for both objects.
            project.setChangeFlagA(object == region ? 1 : 0);
            ASSERT_TRUE(row.apply(project, identityOf(*object), record)) << project.getStatusCode();
            EXPECT_EQ(project.getChangeFlagA(), object == region ? 0 : 1) << object->getName();
        }
    }
}

// The network keeps the material in its own record, so the attachment
// reports itself refused although the network has taken the material.
TEST_F(DeviceRows, AMaterialOnACompactNetworkIsTakenAsItsFillButReportedRefused) {
    KindRecordBlock block = kindBlock(32);
    auto* network = dynamic_cast<GONetwork*>(make(32, "Network", nullptr, &block));
    ASSERT_NE(network, nullptr);
    // This material lives on the stack and ends before the project, which holds the network. The
    // network must not keep pointing to it, hence the setFromRecord call after the checks.
    PRJMaterialP material;
    project.setLevelWord(5);
    project.setChangeFlagB(0);
    project.setStatusCode(0);
    // The result 0 and status 15 look like any other refusal. A caller who needs to know whether
    // the network took the material has to ask the network for its fill.
    EXPECT_EQ(project.attachAttribute(network, &material, 2, 0, 0), 0);
    EXPECT_EQ(project.getStatusCode(), 15);
    EXPECT_EQ(network->getFillMaterial(), &material);
    EXPECT_EQ(network->isValid(), 1u);
    EXPECT_EQ(project.getLevelWord(), 5);
    EXPECT_EQ(project.isGeometryModified(), 0);
    network->setFromRecord(block.record(), nullptr);  // the material is the test's

    // By identity: the same answer, and the observer hears of no change.
    auto owned = std::make_unique<PRJMaterialP>();
    owned->setName("Filling");
    // The plain pointer is taken before the move, because owned is null once the attribute list
    // has the material.
    PRJMaterialP* listed = owned.get();
    project.getAttributeLists()->add(std::move(owned));
    ::testing::StrictMock<MockObserver> observer;
    // A strict mock fails the test on any call without an expectation. None is set here, so
    // silence from the project is what is being checked.
    project.setChangeObserver(&observer);
    project.setStatusCode(0);
    EXPECT_EQ(project.attachAttributeByIdentity(identityOf(*network), identityOf(*listed), 2, 0, 0), 0);
    // The observer is a local, so the project has to let go of it before the test ends. Doing so
    // before the record is read again also keeps that step out of the check.
    project.setChangeObserver(nullptr);
    EXPECT_EQ(project.getStatusCode(), 15);
    EXPECT_EQ(network->getFillMaterial(), listed);
    network->setFromRecord(block.record(), nullptr);
}

} // namespace

namespace {

TEST_F(DeviceRows, NetworksHeatPipesAndNetPartsComeFromTheirRecords) {
    for (int type : {51, 52, 53, 54, 71, 72}) {
        SCOPED_TRACE(type);
        PRJTransfObj* made = make(type, "Network part");
        ASSERT_NE(made, nullptr) << project.getStatusCode();
        EXPECT_EQ(made->getObjectType(), type);
        // Finding the object by its serial shows that it was entered in the project's index and
        // not merely built.
        EXPECT_EQ(project.findBySerial(exchangeSerialOf(*made)), made);
    }
    // A heat pipe with a kind record takes it.
    KindRecordBlock block = kindBlock(52);
    ASSERT_NE(make(52, "Pipe", nullptr, &block), nullptr);
    // The name was given only to make, so reading it from the kind record shows that creation
    // writes the object's identity there.
    EXPECT_EQ(identitybytes::read(block.record().data()).name, std::string("Pipe"));
}

TEST_F(DeviceRows, ContainerRecordsBuildNetworkAssembliesNodesAndHeatPipes) {
    for (int type : {52, 53, 54}) {
        SCOPED_TRACE(type);
        PRJTransfObjRecord record = geometryRecord(type, "Container");
        ASSERT_TRUE(project.addContainerFromRecord(identityOf(*root()), record));
        // addContainerFromRecord tells only whether it worked. The new object is reached through
        // the serial that the call wrote into the record.
        auto* made = dynamic_cast<PRJTransfObj*>(project.findBySerial(identitybytes::read(record.data()).serial));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getObjectType(), type);
    }
}

TEST_F(DeviceRows, APCBNetWithoutItsKindRecordOrItsDataIsNotKept) {
    EXPECT_EQ(make(70, "Net"), nullptr);
    EXPECT_EQ(project.getStatusCode(), 1);

    // The neighbour shows that dropping the failed net leaves its siblings alone: the root has one
    // child before the attempt and one after it.
    ASSERT_NE(make(1, "Neighbour"), nullptr);
    project.setNetText("/nonexistent/project");
    KindRecordBlock block = kindBlock(70);
    PRJZRNetRecord net;
    net.setDataFileName("missing.pcb");
    // The net record is laid over the start of the kind record, replacing whatever those bytes
    // held. The file name therefore has to be set on the net before the copy.
    std::memcpy(block.record().data(), net.data(), PRJZRNetRecord::size);
    PRJTransfObjRecord record = geometryRecord(70, "Board net");
    EXPECT_EQ(make(record, nullptr, &block), nullptr);
    EXPECT_EQ(project.getStatusCode(), 2);
    ASSERT_EQ(project.getProblemList().size(), 1u);
    // The problem list names the net by its path from the root, so the user can be told which
    // object failed even though it is not kept.
    EXPECT_EQ(project.getProblemList().front(), "Root Assembly->Board net");
    EXPECT_EQ(root()->getChildCount(), 1u);
}

// A net that names no data file, or a project without a directory, reads
// nothing and is made without a power map.
TEST_F(DeviceRows, APCBNetThatReadsNoFileIsKept) {
    struct Row { const char* directory; const char* file; };
    // With the same directory, missing.pcb makes the creation fail with status 2, while XML_IMPORT
    // gets through. That name counts as no file to read, so the directory is not looked at.
    for (const Row& row : {Row{"/nonexistent/project", "XML_IMPORT"}, Row{"", "missing.pcb"}}) {
        SCOPED_TRACE(row.file);
        project.setNetText(row.directory);
        KindRecordBlock block = kindBlock(70);
        PRJZRNetRecord net;
        net.setDataFileName(row.file);
        std::memcpy(block.record().data(), net.data(), PRJZRNetRecord::size);
        PRJTransfObjRecord record = geometryRecord(70, "Imported net");
        auto* made = dynamic_cast<PRJZRNet*>(make(record, nullptr, &block));
        ASSERT_NE(made, nullptr) << project.getStatusCode();
        EXPECT_EQ(made->getNet(), nullptr);
    }
    EXPECT_TRUE(project.getProblemList().empty());
}

} // namespace

namespace {

TEST_F(DeviceRows, EverySmartPartTakesTheBlockCorrectionItsRecordNames) {
    for (int type : {27, 29, 49, 75}) {
        SCOPED_TRACE(type);
        KindRecordBlock block = kindBlock(type);
        PRJTransfObjRecord record = geometryRecord(type, "Part");
        // All four parts name the same group. The first creation makes it and the other three find
        // it by name, so the project ends with one block correction and not four.
        identitybytes::write(record.data() + R::BlockCorrection, makeIdentity("Shared correction"));
        PRJTransfObj* part = make(record, nullptr, &block);
        ASSERT_NE(part, nullptr) << project.getStatusCode();
        ASSERT_NE(part->getBlockCorrection(), nullptr);
        EXPECT_STREQ(part->getBlockCorrection()->getName(), "Shared correction");
    }
    EXPECT_EQ(project.getBlockCorrections().size(), 1u);
}

} // namespace
