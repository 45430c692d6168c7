// Set-up codes: changing a grid patch, the monitoring mode of a monitor
// point, a wire point's record and the face states of domains and
// cut-outs.
#include <cmath>
#include <limits>

#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJMonitorPoint.h"
#include "smartparts/PRJWirePoint.h"
#include "NumberedOpsSupport.h"

namespace {

// Checks that the set-up codes change a grid patch, monitor point, wire point or domain as their
// block says, and that a refused block leaves the old values in place. Each test sends a block
// through doSetupOperation and reads the object back by another way, mostly by its serial. Grid
// patches are first added by code 713, which writes the new serial into the block, and later
// changes and reads depend on that serial.
GridPatchRecord patchRecord(const char* name, std::int32_t direction, float start, float end,
                            const qarserial& serial = qarserial(0, 0, 0, 0)) {
    GridPatchRecord record;
    identitybytes::write(record.data(), makeIdentity(name, serial));
    record.setInt32(52, direction);
    record.setFloat(56, start);
    record.setFloat(64, end);
    record.setInt32(76, 4);
    record.setFloat(92, 1.0f);
    return record;
}

struct SetupCodes : CodesFixture {
    std::int32_t run(std::int32_t code, HostBlock& b) { return project.doSetupOperation(code, b.data(), b.size()); }
    // A patch added by code 713; its serial as the host got it back.
    qarserial addPatch(const GridPatchRecord& record) {
        HostBlock add(56 + GridPatchRecord::size);
        add.record(56, record);
        // The patch goes in with a null serial, and the code writes the real one into the same
        // bytes. An EXPECT is used because a gtest ASSERT cannot stand in a function that returns
        // a value.
        EXPECT_EQ(run(713, add), 1);
        return add.serialAt(56);
    }
    HostBlock changeBlock(const GridPatchRecord& record) {
        HostBlock b(56 + GridPatchRecord::size);
        b.record(56, record);
        return b;
    }
    GridPatchRecord read(const qarserial& serial) {
        // The record is both question and answer: only its serial matters going in, and the call
        // fills the rest in place.
        GridPatchRecord record = patchRecord("", 0, 0.0f, 0.0f, serial);
        EXPECT_EQ(project.getGridPatchRecord(record), 1);
        return record;
    }
};

TEST_F(SetupCodes, AGridPatchChangeKeepsAnEmptyNameAndIsReadBackBySerial) {
    const qarserial serial = addPatch(patchRecord("Fine", 1, 0.0f, 0.5f));
    // Adding a patch may itself raise the flag, so it is lowered here to let the 1 below come from
    // the change alone.
    project.setChangeFlagA(0);
    // An empty name means that the old one is kept, while the start moves from 0 to 0.1 and the
    // end from 0.5 to 0.4.
    HostBlock change = changeBlock(patchRecord("", 1, 0.1f, 0.4f, serial));
    ASSERT_EQ(run(714, change), 1);
    EXPECT_EQ(project.getChangeFlagA(), 1);
    const GridPatchRecord now = read(serial);
    EXPECT_FLOAT_EQ(now.getFloat(56), 0.1f);
    EXPECT_FLOAT_EQ(now.getFloat(64), 0.4f);
    EXPECT_STREQ(identitybytes::read(now.data()).name, "Fine");
    HostBlock renamed = changeBlock(patchRecord("Coarse", 1, 0.1f, 0.4f, serial));
    ASSERT_EQ(run(714, renamed), 1);
    EXPECT_STREQ(identitybytes::read(read(serial).data()).name, "Coarse");
}

TEST_F(SetupCodes, AGridPatchTurnedToAnotherDirectionIsFiledUnderIt) {
    const qarserial first = addPatch(patchRecord("A", 1, 0.0f, 0.5f));
    const qarserial second = addPatch(patchRecord("B", 1, 0.5f, 1.0f));
    PRJGridPatchList* patches = project.getPRJGridPatchList();
    HostBlock turn = changeBlock(patchRecord("A", 2, 0.0f, 0.5f, first));
    ASSERT_EQ(run(714, turn), 1);
    EXPECT_EQ(patches->getCount(1), 1);
    ASSERT_EQ(patches->getCount(2), 1);
    // The place within a direction comes first and counts from 1, then the direction.
    EXPECT_TRUE(patches->getPatch(1, 2)->hasSerial(first));
    // B was second along direction 1 and moved up to first when A left.
    EXPECT_TRUE(patches->getPatch(1, 1)->hasSerial(second));
    EXPECT_EQ(read(first).getInt32(52), 2);
    // Along the same direction the patch keeps its place.
    HostBlock stay = changeBlock(patchRecord("B", 1, 0.6f, 1.0f, second));
    ASSERT_EQ(run(714, stay), 1);
    EXPECT_TRUE(patches->getPatch(1, 1)->hasSerial(second));
}

TEST_F(SetupCodes, GridPatchChangesThatNameNoPatchOrHoldNoNumbersChangeNothing) {
    const qarserial serial = addPatch(patchRecord("Fine", 3, 0.0f, 0.5f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        GridPatchRecord record;
        const char* why;
    };
    const Case cases[] = {{patchRecord("X", 3, 0.1f, 0.4f, qarserial(31337, 1, 1, 1)), "no patch bears the serial"},
                          {patchRecord("X", 3, nan, 0.4f, serial), "start is no number"},
                          {patchRecord("X", 3, 0.1f, inf, serial), "end is no number"}};
    for (const Case& c : cases) {
        Project& p = project;
        // The flag is lowered for each case, so that a change in one cannot hide behind another.
        p.setChangeFlagA(0);
        HostBlock change = changeBlock(c.record);
        EXPECT_EQ(run(714, change), 0) << c.why;
        EXPECT_EQ(p.getChangeFlagA(), 0) << c.why;
        // The bad cases also carry a new name and one good number, so the old end and name show
        // that nothing is applied in part.
        EXPECT_FLOAT_EQ(read(serial).getFloat(64), 0.5f) << c.why;
        EXPECT_STREQ(identitybytes::read(read(serial).data()).name, "Fine") << c.why;
    }
    GridPatchRecord missing = patchRecord("", 0, 0.0f, 0.0f, qarserial(31337, 1, 1, 1));
    project.setStatusCode(0);
    EXPECT_EQ(project.getGridPatchRecord(missing), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(SetupCodes, TheMonitoringModeTakesZeroToTwoOnly) {
    auto* probe = dynamic_cast<PRJMonitorPoint*>(make(PRJMonitorPoint::typeCode, "Probe"));
    ASSERT_NE(probe, nullptr);
    const qarserial serial = exchangeSerialOf(*probe);
    struct Case {
        std::int32_t option;
        std::int32_t result;
        std::int32_t kept;
    };
    // The order matters, since a refused option must leave the one before it: 3 and -1 both keep
    // the 0 set by the second case. The last case shows that a valid mode is still taken
    // afterwards.
    const Case cases[] = {{2, 1, 2}, {0, 1, 0}, {3, 0, 0}, {-1, 0, 0}, {1, 1, 1}};
    for (const Case& c : cases) {
        HostBlock b(60);
        b.identity(0, *probe).int32(56, c.option);
        EXPECT_EQ(run(725, b), c.result) << c.option;
        // No mode has the value -7, so a read that filled in nothing would be noticed.
        std::int32_t option = -7;
        ASSERT_EQ(project.getMonitorPointOption(serial, option), 1);
        EXPECT_EQ(option, c.kept) << c.option;
    }
    // Another kind of object has no monitoring mode.
    PRJTransfObj* block = make(1, "Block");
    HostBlock other(60);
    other.identity(0, *block).int32(56, 1);
    EXPECT_EQ(run(725, other), 0);
}

TEST_F(SetupCodes, AWirePointTakesItsRecordWithTheTransientItNames) {
    KindRecordBlock kind = kindBlock(18);
    auto* point = dynamic_cast<PRJWirePoint*>(make(18, "Point", nullptr, &kind));
    ASSERT_NE(point, nullptr);
    RecordBuffer<160> record;
    // The point's own record is read first, so that only the one value differs when it is sent
    // back.
    ASSERT_EQ(project.getWirePointRecord(exchangeSerialOf(*point), record), 1);
    record.setFloat(wirepointrecord::Value1, 6.5f);
    HostBlock b(56 + 160);
    b.identity(0, *point).record(56, record);
    ASSERT_EQ(run(726, b), 1);
    EXPECT_FLOAT_EQ(point->getValue1(), 6.5f);
    PRJTransfObj* block = make(1, "Block");
    // The record is still a good one, but the object named is no wire point.
    b.identity(0, *block);
    EXPECT_EQ(run(726, b), 0);
}

TEST_F(SetupCodes, FaceStatesOfTheDomainAreSetFromTheBlockItself) {
    PRJTransfObj* domain = project.getDomain();
    ASSERT_NE(domain, nullptr);
    auto* cutOut = dynamic_cast<PRJCutOut*>(domain);
    ASSERT_NE(cutOut, nullptr);
    HostBlock b(Project::FaceStateRecord::size);
    // The word at 52 is the face and the one at 56 its state. Face 0 stands for all of them, so
    // state 2 lands on each index from 0 to 6.
    b.identity(0, *domain).int32(52, 0).int32(56, 2);
    ASSERT_EQ(run(727, b), 1);
    for (int face = 0; face <= 6; ++face) EXPECT_EQ(cutOut->getFaceBoundary(face), 2) << face;
    // State 3 on face 4 is refused with status 30, and the face keeps the 2 from the call before.
    b.int32(52, 4).int32(56, 3);
    EXPECT_EQ(run(727, b), 0);
    EXPECT_EQ(project.getStatusCode(), 30);
    EXPECT_EQ(cutOut->getFaceBoundary(4), 2);
}

}  // namespace
