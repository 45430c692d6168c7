#include <gtest/gtest.h>

#include "model/assemblies/PRJHeatPipe.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOFan.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct KindRecords : TreeFixture {
    ReferenceIdentity idOf(const PRJEntity& object) {
        ReferenceIdentity identity;
        identity.serial = exchangeSerialOf(object);
        return identity;
    }
    KindRecordBlock recordOf(const PRJEntity& object) {
        KindRecordBlock block;
        EXPECT_TRUE(project.getKindRecord(idOf(object), block));
        return block;
    }
};

TEST_F(KindRecords, KindsWithoutAKindRecordAreRefused) {
    PRJTransfObj* block = make(1, "Block");
    PRJTransfObj* pipe = make(52, "Pipe");
    ASSERT_NE(block, nullptr);
    ASSERT_NE(pipe, nullptr);
    for (PRJTransfObj* object : {block, pipe}) {
        KindRecordBlock out(7, KindRecord());
        EXPECT_FALSE(project.getKindRecord(idOf(*object), out));
        EXPECT_EQ(project.getStatusCode(), 12);
        EXPECT_EQ(out.getTypeCode(), 0u);
    }
    ReferenceIdentity nobody;
    nobody.serial = qarserial(9, 9, 9, 9);
    KindRecordBlock out;
    EXPECT_FALSE(project.getKindRecord(nobody, out));
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_FALSE(project.setKindRecord(nobody, out));
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(KindRecords, AHeatPipeTakesItsOwnRecordThroughSetKindRecord) {
    auto* pipe = dynamic_cast<PRJHeatPipe*>(make(52, "Pipe"));
    ASSERT_NE(pipe, nullptr);
    KindRecordBlock block(52, KindRecord());
    identitybytes::write(block.record().data(), pipe);
    block.record().setDouble(PRJHeatPipeRecord::EffectiveThermalResistance, 2.5);
    EXPECT_TRUE(project.setKindRecord(idOf(*pipe), block));
    EXPECT_DOUBLE_EQ(pipe->getEffectiveThermalResistance(), 2.5);
}

TEST_F(KindRecords, AFanRecordNamesItsMaterialsAndMayNameNoTransient) {
    KindRecordBlock made = kindBlock(28);
    auto* fan = dynamic_cast<GOFan*>(make(28, "Fan", nullptr, &made));
    ASSERT_NE(fan, nullptr);
    KindRecordBlock block = recordOf(*fan);
    EXPECT_EQ(block.getTypeCode(), 28u);
    PRJMaterialP* copper = project.getCopperMaterial();
    ASSERT_NE(copper, nullptr);
    identitybytes::write(block.record().data() + 212, copper);
    EXPECT_TRUE(project.setKindRecord(idOf(*fan), block));
    EXPECT_EQ(fan->getBaseMaterial(), copper);
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(project.getChangeFlagA(), 1);

    // A transient serial that names nothing still applies (with no transient).
    ReferenceIdentity ghost;
    ghost.serial = qarserial(5, 6, 7, 8);
    identitybytes::write(block.record().data() + 324, ghost);
    EXPECT_TRUE(project.applyKindRecord(fan, block));
    EXPECT_EQ(fan->getBaseMaterial(), copper);
}

TEST_F(KindRecords, ABlockOfAnotherKindIsRefusedAndChangesNothing) {
    KindRecordBlock fanBlock = kindBlock(28);
    auto* fan = dynamic_cast<GOFan*>(make(28, "Fan", nullptr, &fanBlock));
    KindRecordBlock partBlock = kindBlock(40);
    auto* part = dynamic_cast<GOComponent*>(make(40, "Part", nullptr, &partBlock));
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(part, nullptr);
    KindRecordBlock block = recordOf(*fan);
    EXPECT_FALSE(project.applyKindRecord(part, block));
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_FALSE(project.applyKindRecord(nullptr, block));

    struct Case {
        std::uint32_t type;
        std::int32_t status;
    } cases[] = {{69, 12}, {33, 12}, {19, 12}, {1000, 12}};
    for (const Case& c : cases) {
        block.setTypeCode(c.type);
        EXPECT_FALSE(project.setKindRecord(idOf(*fan), block)) << c.type;
        EXPECT_EQ(project.getStatusCode(), c.status) << c.type;
    }
}

TEST_F(KindRecords, AComponentRecordAppliesItsMaterial) {
    KindRecordBlock made = kindBlock(40);
    auto* part = dynamic_cast<GOComponent*>(make(40, "Part", nullptr, &made));
    ASSERT_NE(part, nullptr);
    KindRecordBlock block = recordOf(*part);
    EXPECT_EQ(block.getTypeCode(), 40u);
    PRJMaterialP* copper = project.getCopperMaterial();
    identitybytes::write(block.record().data() + 132, copper);
    EXPECT_TRUE(project.applyComponentRecord(part, block.record()));
    EXPECT_EQ(part->getMaterial(), copper);
    EXPECT_FALSE(project.applyComponentRecord(nullptr, block.record()));
}

}  // namespace

namespace {

struct BoardKindRecords : KindRecords {};

TEST_F(BoardKindRecords, TheDefaultThermalWordChoosesTheBoardsThermalAttribute) {
    KindRecordBlock made = kindBlock(24);
    PRJTransfObj* board = make(24, "Board", nullptr, &made);
    ASSERT_NE(board, nullptr);
    struct Case {
        std::int32_t word;
        PRJThermalP* expected;
    } cases[] = {{1, project.getDefaultConductingAttribute()}, {0, project.getDefaultNonConductingAttribute()}};
    for (const Case& c : cases) {
        ASSERT_NE(c.expected, nullptr);
        KindRecordBlock block = recordOf(*board);
        block.record().setInt32(80, c.word);
        project.applyKindRecord(board, block);
        EXPECT_EQ(board->getAttribute(5, 0), static_cast<PRJProperty*>(c.expected)) << c.word;
    }
}

TEST_F(BoardKindRecords, TheObserverHearsOfTheChangeAfterARefusalToo) {
    KindRecordBlock made = kindBlock(28);
    PRJTransfObj* fan = make(28, "Fan", nullptr, &made);
    ASSERT_NE(fan, nullptr);
    ::testing::NiceMock<MockObserver> observer;
    project.setChangeObserver(&observer);
    KindRecordBlock block = recordOf(*fan);
    block.setTypeCode(33);
    EXPECT_CALL(observer, objectChanging(fan)).Times(1);
    EXPECT_CALL(observer, objectChanged(fan)).Times(1);
    EXPECT_FALSE(project.setKindRecord(idOf(*fan), block));
    project.setChangeObserver(nullptr);
}

}  // namespace
