// Attribute codes for time functions (kind 12), the entries of source
// attributes (kind 6 with a sub-kind at 600) and attaching with level and
// face.
#include <gmock/gmock.h>

#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/PRJTransientSubFunction.h"
#include "smartparts/SmartAssembly.h"
#include "NumberedOpsSupport.h"

namespace {

constexpr std::int32_t timeFunctionKind = 12;
constexpr std::int32_t sourceKind = 6;

struct AttributeCodes : CodesFixture {
    PRJTransientP* transient = attribute<PRJTransientP>("Cycle");

    Project::TimeFunctionRecord function(const char* name, float end, const qarserial& serial = qarserial(0, 0, 0, 0)) {
        Project::TimeFunctionRecord record;
        identitybytes::write(record.data(), makeIdentity(name, serial));
        record.setUInt32(PRJTransientSubFunction::typeOffset, 0);
        record.setFloat(PRJTransientSubFunction::tStartOffset, 0.0f);
        record.setFloat(PRJTransientSubFunction::tEndOffset, end);
        return record;
    }
    // The attribute block: the kind at 104, the owner at 52, the entry from
    // 112 and the sub-kind at 600.
    template <class R>
    HostBlock entryBlock(std::int32_t kind, const R& record, std::int32_t subKind = 0) {
        HostBlock b(604);
        b.identity(52, *transient).int32(104, kind).record(112, record).int32(600, subKind);
        return b;
    }
    std::int32_t run(std::int32_t code, HostBlock& b) {
        return project.doAttributeOperation(code, b.data(), b.size());
    }
};

TEST_F(AttributeCodes, TimeFunctionsAreAddedChangedAndRemovedWithTheSerialWrittenBack) {
    HostBlock add = entryBlock(timeFunctionKind, function("Rise", 5.0f));
    ASSERT_EQ(run(401, add), 1);
    ASSERT_EQ(transient->getTimeFunctionCount(), 1u);
    const qarserial made = add.serialAt(112);
    EXPECT_FALSE(made.reversed().isNull());
    EXPECT_STREQ(project.getTimeFunctionIdentity(identityOf(*transient), 0).name, "Rise");

    HostBlock change = entryBlock(timeFunctionKind, function("Rise", 8.0f, made));
    ASSERT_EQ(run(402, change), 1);
    EXPECT_FLOAT_EQ(transient->getTimeFunction(0)->getTEnd(), 8.0f);

    ASSERT_EQ(run(406, change), 1);
    EXPECT_EQ(transient->getTimeFunctionCount(), 0u);
    EXPECT_EQ(run(406, change), 0);
    EXPECT_EQ(project.getStatusCode(), 5);
}

TEST_F(AttributeCodes, ATimeFunctionAddFindsATransientHeldByTheSmartAssemblyNamedAtZero) {
    PRJTransfObjRecord geometry = geometryRecord(SmartAssembly::typeCode, "Kit");
    KindRecordBlock block = kindBlock(SmartAssembly::typeCode);
    auto* kit = dynamic_cast<SmartAssembly*>(make(geometry, nullptr, &block));
    ASSERT_NE(kit, nullptr);
    PRJTransientP::Record own;
    identitybytes::write(own.data(), makeIdentity("Kit cycle", qarserial(777, 3, 2, 1)));
    auto* held = new PRJTransientP(own);
    ASSERT_TRUE(kit->insertAttribute(held));
    HostBlock add = entryBlock(timeFunctionKind, function("Rise", 5.0f));
    add.identity(52, *held);
    EXPECT_EQ(run(401, add), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    add.serial(0, *kit);
    ASSERT_EQ(run(401, add), 1);
    EXPECT_EQ(held->getTimeFunctionCount(), 1u);
}

TEST_F(AttributeCodes, SourceEntriesFollowTheSubKind) {
    auto* source = attribute<PRJSourceP>("Heat");
    const qarserial serial = exchangeSerialOf(*source);
    Project::SourceVariableRecord record;
    identitybytes::write(record.data(), identityOf(*source));
    record.setInt32(60, 7);
    record.setUInt32(64, 2);
    HostBlock add = entryBlock(sourceKind, record, 1);
    ASSERT_EQ(run(401, add), 1);
    ASSERT_NE(source->findVariable(7), nullptr);
    HostBlock replace = entryBlock(sourceKind, record, 2);
    EXPECT_EQ(run(402, replace), 1);
    ASSERT_NE(source->findVariable(7), nullptr);
    HostBlock remove = entryBlock(sourceKind, record, 3);
    EXPECT_EQ(run(406, remove), 1);
    EXPECT_EQ(source->findVariable(7), nullptr);
    // The wrong sub-kind for the code is an ordinary attribute edit: the
    // source's record applied or deleted as a whole.
    HostBlock wrong = entryBlock(sourceKind, record, 1);
    EXPECT_EQ(run(406, wrong), 1);
    EXPECT_EQ(project.findAttribute(serial, sourceKind), nullptr);
}

TEST_F(AttributeCodes, AttachingWithLevelAndFaceReachesTheObjectNamedAt52) {
    PRJTransfObj* block = make(1, "Block");
    auto* thermal = attribute<PRJThermalP>("Hot");
    HostBlock attach(600);
    attach.identity(52, *block).int32(104, 5).identity(112, *thermal).int32(592, 0).int32(596, 0);
    ASSERT_EQ(project.doAttributeOperation(408, attach.data(), attach.size()), 1);
    EXPECT_EQ(block->getAttribute(5, 1), thermal);
    ASSERT_EQ(project.doAttributeOperation(409, attach.data(), attach.size()), 1);
    EXPECT_EQ(block->getAttribute(5, 1), nullptr);
    // No such object.
    PRJTransfObj* gone = make(1, "Gone");
    attach.identity(52, makeIdentity("Gone", qarserial(4242, 1, 1, 1)));
    EXPECT_EQ(project.doAttributeOperation(408, attach.data(), attach.size()), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(gone->getAttribute(5, 1), nullptr);
}

}  // namespace
