/*
 * Tests the upkeep calls of a solution: purging results, clearing a directory in the parts,
 * deleting parts, copying results between snapshots, and saving the history. Most tests build a
 * solution in the fixture's scratch folder, plant small files below its part directories, run one
 * call and then compare the return value, the error code and what is left on disk. A return of 1
 * stands for success and 0 for refusal or failure. Part 0 is there after a plain build; other
 * parts come from openDomain.
 */
#include "tests/solution/directory/SolutionFixture.h"

#include "solution/PDError.h"
#include "solution/PDHistory.h"
#include "solution/PSDArray.h"

#include <unistd.h>

namespace {

using namespace solutiontest;
namespace fs = std::filesystem;

// Fills an end-snapshot result of the part with one value. The field takes the part's cell counts,
// raised to at least 1 so that no axis is empty. The ASSERT needs a void function and leaves only
// this helper when it fails, so the calling test goes on.
void writeEnd(PDMsp* part, std::int32_t id, float value) {
    PSDField field(static_cast<std::uint32_t>(std::max(part->cellCountX(), 1)),
                   static_cast<std::uint32_t>(std::max(part->cellCountY(), 1)),
                   static_cast<std::uint32_t>(std::max(part->cellCountZ(), 1)));
    field.fill(value);
    ASSERT_TRUE(part->writeResultField(id, field, 1));
}

// The first solution lives in an inner block, so it is gone before the same directory is opened
// read-only. Each refused call has to give 0, error 203 and the directory as error text, and must
// leave both files and nodes alone. The two parts counted at the end are part 0 and the part 2
// found on disk.
TEST_F(SolutionTest, ReadOnlySolutionRefusesPurgesAndDeletions) {
    {
        auto s = build();
        s->openDomain(2);
        writeFile("msp_0/end/Temperature", "data");
    }
    auto readOnly = build(1);
    struct Row {
        const char* what;
        int (*run)(PDSolution&);
    } rows[] = {
        {"purgeResults", [](PDSolution& s) { return s.purgeResults(); }},
        {"clearDirectory", [](PDSolution& s) { return s.clearDirectory("end"); }},
        {"deleteGridDomain", [](PDSolution& s) { return s.deleteGridDomain(2); }},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(0, row.run(*readOnly)) << row.what;
        EXPECT_EQ(203, readOnly->errorCode()) << row.what;
        EXPECT_EQ(dir(), readOnly->errorText()) << row.what;
    }
    EXPECT_TRUE(has("msp_0/end/Temperature"));
    EXPECT_TRUE(has("msp_2"));
    EXPECT_EQ(2, readOnly->domainCount());
}

TEST_F(SolutionTest, PurgeRemovesTheResultsOfEveryChild) {
    auto s = build();
    writeFile("msp_0/end/Temperature", "data");
    writeFile("PDTemp/scratch", "data");
    writeFile("ECS/cells", "data");
    EXPECT_EQ(1, s->purgeResults());
    EXPECT_EQ(0, s->errorCode());
    EXPECT_FALSE(has("msp_0/end/Temperature"));
    EXPECT_FALSE(has("PDTemp/scratch"));
    EXPECT_FALSE(has("ECS/cells"));
    EXPECT_TRUE(has("msp_0"));
    // This solution is constructed but not built, so it has no children even though its directory
    // exists on disk.
    PDSolution empty(dir().c_str(), 0, 0, nullptr);
    EXPECT_EQ(0, empty.purgeResults()) << "a solution without children";
}

TEST_F(SolutionTest, ClearDirectoryPurgesOneDirectoryOfEveryPart) {
    auto s = build();
    s->openDomain(1);
    writeFile("msp_0/surface/TSXhi", "x");
    writeFile("msp_1/surface/TSXlo", "x");
    writeFile("msp_1/end/Pressure", "x");
    EXPECT_EQ(1, s->clearDirectory("surface"));
    EXPECT_FALSE(has("msp_0/surface/TSXhi"));
    EXPECT_FALSE(has("msp_1/surface/TSXlo"));
    EXPECT_TRUE(has("msp_1/end/Pressure"));
    // No part has a directory of this name, so there is nothing to clear and the call gives 0.
    EXPECT_EQ(0, s->clearDirectory("nothing"));
}

// Starts with parts 0, 1 and 2. Deleting the selected part 2 leaves two and moves the selection to
// part 1; deleting part 0 leaves only part 1 and no selection. An index with neither node nor
// directory, even a negative one, still counts as deleted.
TEST_F(SolutionTest, DeleteGridDomainRemovesNodeAndDirectory) {
    auto s = build();
    s->openDomain(1);
    s->openDomain(2);
    ASSERT_EQ(1, s->selectDomain(2));
    EXPECT_EQ(1, s->deleteGridDomain(2));
    EXPECT_FALSE(has("msp_2"));
    EXPECT_EQ(nullptr, s->findDomain(2));
    EXPECT_EQ(2, s->domainCount());
    ASSERT_NE(nullptr, s->currentDomain());
    EXPECT_EQ(1, s->currentDomain()->index()) << "the part before it becomes current";

    ASSERT_EQ(1, s->selectDomain(0));
    EXPECT_EQ(1, s->deleteGridDomain(0));
    EXPECT_EQ(nullptr, s->currentDomain()) << "nothing comes before the first part";

    EXPECT_EQ(1, s->deleteGridDomain(8)) << "neither node nor directory";
    EXPECT_EQ(1, s->domainCount());
    // Only the directory is made here, without openDomain, so the call has to find it by its index
    // and not through a node.
    makeDir("msp_8/end");
    EXPECT_EQ(1, s->deleteGridDomain(8));
    EXPECT_FALSE(has("msp_8"));
    EXPECT_EQ(1, s->domainCount()) << "a part without node was never counted";
    EXPECT_EQ(1, s->deleteGridDomain(-4));
}

// A symbolic link to a directory outside the solution stands in the place of msp_3. The part opens
// through the link, but its removal fails with error 104. The node is dropped all the same, and
// the directory the link points to must survive.
TEST_F(SolutionTest, DeleteGridDomainRecordsARemovalThatFails) {
    auto s = build();
    makeDir("../outside");
    ASSERT_EQ(0, ::symlink((tmp_ / "case/outside").c_str(), at("msp_3").c_str()));
    ASSERT_NE(nullptr, s->openDomain(3));
    EXPECT_EQ(0, s->deleteGridDomain(3));
    EXPECT_EQ(104, s->errorCode());
    EXPECT_EQ(nullptr, s->findDomain(3));
    EXPECT_EQ(1, s->domainCount());
    EXPECT_TRUE(fs::exists(tmp_ / "case/outside"));
}

TEST_F(SolutionTest, PerPartOperationsStopAtTheFirstRefusal) {
    auto s = build();
    EXPECT_EQ(0, s->removeResult(0, 1)) << "id 0";
    writeFile("msp_0/end/Pressure", std::string(8, '\0'));
    // The range is entered for id 1, the id of the pressure file, so that removeResult has to drop
    // the file and its range together.
    s->findDomain(0)->addRange(1, 0, 1);
    EXPECT_EQ(1, s->removeResult(1, 1));
    EXPECT_FALSE(has("msp_0/end/Pressure"));
    EXPECT_EQ(0u, s->findDomain(0)->rangeCount());
    writeFile("msp_0/start/Pressure", "x");
    EXPECT_EQ(1, s->purgeSnapShot(0));
    EXPECT_FALSE(has("msp_0/start/Pressure"));
    EXPECT_EQ(0, s->computeSpeed()) << "no velocities";

    auto readOnly = build(1);
    EXPECT_EQ(0, readOnly->removeResult(1, 1));
    // The refusal is recorded on the part that refused, so the error code is read from part 0
    // here.
    EXPECT_EQ(203, readOnly->findDomain(0)->errorCode());
    PDSolution empty(dir().c_str(), 0, 0, nullptr);
    EXPECT_EQ(0, empty.purgeSnapShot(0)) << "no part at all";
}

// Both solutions get the same 3 by 2 by 2 grid before results are written and copied. The
// arguments of copyResults are the source snapshot, the target snapshot and the source solution;
// with a null solution the copy stays within each part. The range of id 7 has to come along with
// the file.
TEST_F(SolutionTest, CopyResultsTakesTheSamePartOfAnotherSolution) {
    auto s = build();
    s->findDomain(0)->storeGrid(gridOf(3, 2, 2).get());
    auto otherDir = tmp_ / "case/other";
    auto other = build(0, 0, nullptr, otherDir);
    other->findDomain(0)->storeGrid(gridOf(3, 2, 2).get());
    writeEnd(other->findDomain(0), 7, 42.0f);
    other->findDomain(0)->addRange(7, 42, 42);
    EXPECT_EQ(1, s->copyResults(1, 1, other.get()));
    EXPECT_TRUE(has("msp_0/end/Temperature"));
    double lo = 0, hi = 0;
    EXPECT_EQ(1, s->findDomain(0)->getRange(7, lo, hi));
    EXPECT_DOUBLE_EQ(42.0, hi);
    s->openDomain(4);
    EXPECT_EQ(0, s->copyResults(1, 1, other.get())) << "the other solution has no part 4";
    // Part 4 is taken out again so that the last copy runs over part 0 alone.
    ASSERT_EQ(1, s->deleteGridDomain(4));
    EXPECT_EQ(1, s->copyResults(1, 0, nullptr)) << "the end snapshot onto the start of the same part";
    EXPECT_TRUE(has("msp_0/start/Temperature"));
}

TEST_F(SolutionTest, BackupAndRestoreOfTheHistory) {
    auto s = build();
    writeFile("history/residual", "r1");
    s->backupHistory();
    EXPECT_EQ("r1", readAll(at("historybackup/residual")));
    EXPECT_TRUE(has("history/residual")) << "the history stays";
    writeFile("history/residual", "r2");
    s->restoreHistory();
    EXPECT_EQ("r1", readAll(at("history/residual")));
    // An unbuilt solution has no history node. Both calls return nothing, so this part only proves
    // that they come back.
    PDSolution unbuilt(dir().c_str(), 0, 0, nullptr);
    unbuilt.backupHistory();
    unbuilt.restoreHistory();
}

}  // namespace
