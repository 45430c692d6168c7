// What the codes answer when their block names nothing the project holds,
// and when the block is too short for what the code reads.
#include <string>
#include <vector>

#include "model/project/ProjectNumberedOperations.h"
#include "NumberedOpsSupport.h"

namespace {

enum class Range { Objects, Attributes, Setup };

struct Refusal {
    Range range;
    std::int32_t code;
    std::int32_t kind;  // the attribute kind at 104, or the word there
    std::int32_t status;
};

std::int32_t run(Project& project, Range range, std::int32_t code, HostBlock& b) {
    switch (range) {
        case Range::Objects: return project.doObjectOperation(code, b.data(), b.size());
        case Range::Attributes: return project.doAttributeOperation(code, b.data(), b.size());
        case Range::Setup: return project.doSetupOperation(code, b.data(), b.size());
    }
    return -1;
}

// Each code with a block whose identities (at 0, 52 and 112) name nothing:
// result 0, and the status code that the operation gives a missing owner
// (0 where it sets none).
const Refusal refusals[] = {
    {Range::Objects, 303, 1, 0},      {Range::Objects, 318, 28, 2},     {Range::Objects, 320, 0, 2},
    {Range::Objects, 320, -2, 2},     {Range::Objects, 321, -1, 2},     {Range::Objects, 323, 0, 2},
    {Range::Objects, 324, 0, 2},      {Range::Objects, 325, 0, 2},      {Range::Objects, 328, 0, 0},
    {Range::Objects, 329, 0, 0},      {Range::Objects, 330, 0, 0},      {Range::Objects, 331, 0, 19},
    {Range::Objects, 332, 0, 19},     {Range::Objects, 333, 0, 19},     {Range::Objects, 334, 0, 0},
    {Range::Objects, 335, 0, 0},      {Range::Objects, 336, 0, 0},      {Range::Objects, 337, 0, 0},
    {Range::Objects, 338, 0, 0},      {Range::Objects, 339, 0, 0},      {Range::Objects, 340, 0, 19},
    {Range::Objects, 341, 0, 19},     {Range::Objects, 342, 0, 19},     {Range::Objects, 343, 0, 19},
    {Range::Objects, 344, 0, 19},     {Range::Objects, 345, 0, 19},     {Range::Objects, 346, 0, 2},
    {Range::Objects, 347, 0, 0},      {Range::Objects, 348, 0, 0},      {Range::Objects, 349, 0, 0},
    {Range::Objects, 350, 0, 0},      {Range::Objects, 351, 0, 0},      {Range::Objects, 352, 0, 0},
    {Range::Objects, 353, 0, 0},      {Range::Objects, 354, 0, 0},      {Range::Objects, 355, 0, 0},
    {Range::Objects, 356, 0, 19},     {Range::Objects, 357, 0, 19},     {Range::Objects, 358, 0, 19},
    {Range::Objects, 359, 0, 19},     {Range::Objects, 360, 0, 19},     {Range::Objects, 361, 0, 0},
    {Range::Objects, 362, 0, 0},      {Range::Objects, 363, 0, 0},      {Range::Attributes, 401, 12, 2},
    {Range::Attributes, 402, 12, 2},  {Range::Attributes, 406, 12, 2},  {Range::Attributes, 401, 6, 2},
    {Range::Attributes, 402, 6, 2},   {Range::Attributes, 406, 6, 2},   {Range::Attributes, 408, 5, 2},
    {Range::Setup, 714, 0, 0},        {Range::Setup, 725, 0, 0},        {Range::Setup, 726, 0, 0},
    {Range::Setup, 727, 0, 2},
};

TEST(NumberedRefusals, CodesNamingNothingAnswerZeroWithTheirStatus) {
    const ReferenceIdentity stranger = makeIdentity("Stranger", qarserial(4711, 1, 2, 3));
    for (const Refusal& r : refusals) {
        Project project(PRJGeometricModel::standardModel);
        HostBlock b(1024);
        b.identity(0, stranger).identity(52, stranger).identity(112, stranger).int32(104, r.kind);
        // The sub-kind of a source entry matches the code: 1 add, 2 set, 3 remove.
        b.int32(600, r.code == 401 ? 1 : r.code == 402 ? 2 : 3);
        // A grid patch, a view or a fan curve with numbers that are all zero.
        b.int32(56, r.range == Range::Setup ? 1 : 0);
        const std::string what = std::to_string(r.code) + " with " + std::to_string(r.kind);
        EXPECT_EQ(run(project, r.range, r.code, b), 0) << what;
        EXPECT_EQ(project.getStatusCode(), r.status) << what;
    }
}

// Every routed code refuses a block one byte short of its row, with the
// range's status and without writing into the block.
TEST(NumberedRefusals, ShortBlocksAreRefusedUntouched) {
    struct Table {
        Range range;
        std::int32_t status;
        const NumberedOperations::Row* rows;
        std::size_t count;
    };
    const Table tables[] = {
        {Range::Objects, 18, NumberedOperations::objectTable.rows.data(), NumberedOperations::objectTable.rows.size()},
        {Range::Attributes, 19, NumberedOperations::attributeTable.rows.data(),
         NumberedOperations::attributeTable.rows.size()},
        {Range::Setup, 21, NumberedOperations::setupTable.rows.data(), NumberedOperations::setupTable.rows.size()}};
    for (const Table& t : tables) {
        for (std::size_t i = 0; i < t.count; ++i) {
            const NumberedOperations::Row& row = t.rows[i];
            if (!row.run || row.length == 0) continue;
            Project project(PRJGeometricModel::standardModel);
            HostBlock b(row.length - 1);
            for (std::size_t at = 0; at + 4 <= b.size(); at += 4) b.int32(at, 0x5A5A5A5A);
            const HostBlock before = b;
            EXPECT_EQ(run(project, t.range, row.code, b), 0) << row.code;
            EXPECT_EQ(project.getStatusCode(), t.status) << row.code;
            for (std::size_t at = 0; at + 4 <= b.size(); at += 4)
                ASSERT_EQ(b.int32At(at), before.int32At(at)) << row.code << " wrote at " << at;
        }
    }
}

// Blocks of exactly the length a row reads, all zeros (whose null serials
// name the root assembly) or one byte pattern: every code answers done or
// refused, the trees stay, and nothing reads or writes past the block.
TEST(NumberedRefusals, FullBlocksOfZerosOrAPatternAreHandled) {
    struct Table {
        Range range;
        const NumberedOperations::Row* rows;
        std::size_t count;
    };
    const Table tables[] = {
        {Range::Objects, NumberedOperations::objectTable.rows.data(), NumberedOperations::objectTable.rows.size()},
        {Range::Attributes, NumberedOperations::attributeTable.rows.data(),
         NumberedOperations::attributeTable.rows.size()},
        {Range::Setup, NumberedOperations::setupTable.rows.data(), NumberedOperations::setupTable.rows.size()}};
    for (const std::int32_t fill : {0, 0x5A5A5A5A}) {
        for (const Table& t : tables) {
            for (std::size_t i = 0; i < t.count; ++i) {
                const NumberedOperations::Row& row = t.rows[i];
                if (!row.run || row.length == 0) continue;
                Project project(PRJGeometricModel::standardModel);
                HostBlock b(row.length);
                for (std::size_t at = 0; at + 4 <= b.size(); at += 4) b.int32(at, fill);
                const std::int32_t result = run(project, t.range, row.code, b);
                EXPECT_TRUE(result == 0 || result == 1) << row.code << " gave " << result;
                ASSERT_NE(project.getPRJGeometricModel()->getRootAssembly(), nullptr) << row.code;
            }
        }
    }
    qarcore::testing::resetStagedKindRecord();
}

}  // namespace
