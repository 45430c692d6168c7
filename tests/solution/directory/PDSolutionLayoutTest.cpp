/*
 * Checks what a build puts on disk and how the list of parts follows the msp_N directories from
 * then on. scanGridDomains takes up directories it finds and clears the in-use marks, domain and
 * openDomain set a mark again, and removeRedundantDomains sweeps the parts left without one, so
 * the order scan, open, sweep matters. Further cases cover the connectivity and grid files, what a
 * derived solution shares with its base, and the headers that carry value ranges from one build to
 * the next.
 */
#include "tests/solution/directory/SolutionFixture.h"

#include "solution/PDECS.h"
#include "solution/PDFile.h"
#include "solution/PDGridFile.h"
#include "solution/PDHistory.h"

#include <unistd.h>

namespace {

using namespace solutiontest;
namespace fs = std::filesystem;

TEST_F(SolutionTest, BuildMakesTheLayoutWithPartZeroCurrent) {
    // The directory is cleared for each round, otherwise the lock file from the first round would
    // still be there when the second expects none.
    for (unsigned useLock : {1u, 0u}) {
        fs::remove_all(dir());
        auto s = build(0, useLock);
        for (const char* entry : {"msp_0", "history", "historybackup", "uvardata", "ECS", "transient", "Exchange",
                                  "PDTemp", "grid", "connectivity"})
            EXPECT_TRUE(has(entry)) << entry;
        EXPECT_EQ(useLock != 0, has("access.lck"));
        EXPECT_EQ(1, s->domainCount());
        ASSERT_NE(nullptr, s->currentDomain());
        EXPECT_EQ(0, s->currentDomain()->index());
        EXPECT_EQ(s->currentDomain(), s->child(0)) << "part 0 leads the list";
        EXPECT_NE(0, s->status());
        EXPECT_NE(nullptr, s->history());
        EXPECT_NE(nullptr, s->tempDirectory());
        EXPECT_EQ(std::string(dir()) + "/", s->path());
    }
}

TEST_F(SolutionTest, LockFileGetsItsByteOnlyWhenEmpty) {
    struct Row {
        bool present;
        std::string before, after;
    } rows[] = {{false, "", "A"}, {true, "", "A"}, {true, "xyz", "xyz"}};
    // An absent or an empty lock file ends up holding the single byte A, while one with content,
    // here xyz, is left as it is.
    for (const Row& row : rows) {
        fs::remove_all(dir());
        if (row.present) writeFile("access.lck", row.before);
        auto s = build();
        EXPECT_EQ(row.after, readAll(at("access.lck")));
    }
}

TEST_F(SolutionTest, ReadOnlySolutionMakesNothingButItsLockFile) {
    makeDir("");
    auto s = build(1);
    EXPECT_FALSE(has("msp_0"));
    EXPECT_FALSE(has("history"));
    EXPECT_TRUE(has("access.lck")) << "the lock file is always the library's to write";
    EXPECT_EQ("A", readAll(at("access.lck")));
}

TEST_F(SolutionTest, ScanTakesUpNumberedPartDirectoriesOnly) {
    auto s = build();
    // A number right after the prefix is enough, so msp_3old counts as part 3. Rejected are msp_x,
    // which has no number, msp_-2, which is negative, and msp_99999999999, which does not fit a
    // 32-bit index. With msp_0, msp_2 and msp_7 that leaves four parts.
    for (const char* d : {"msp_2", "msp_7", "msp_3old", "msp_x", "msp_-2", "msp_0", "msp_99999999999", "other"})
        makeDir(d);
    writeFile("msp_5", "a plain file");
    makeDir("../elsewhere");
    ASSERT_EQ(0, ::symlink((tmp_ / "case/elsewhere").c_str(), at("msp_9").c_str()));
    s->scanGridDomains();
    std::vector<int> parts = partIndices(*s);
    // Part 0 must lead the list, so it stays out of the sort and its place is really tested. The
    // others come in whatever order the directory listing gave, which is not fixed.
    std::sort(parts.begin() + 1, parts.end());
    EXPECT_EQ((std::vector<int>{0, 2, 3, 7}), parts);
    EXPECT_EQ(4, s->domainCount());
    EXPECT_TRUE(has("msp_3")) << "the part found under msp_3old makes its own directory";
    EXPECT_FALSE(fs::exists(tmp_ / "case/elsewhere/grid")) << "nothing is built through a link";
    for (int i = 0; PDNode* c = s->child(i); ++i) {
        if (c->kind() == 1) {
            // A scan leaves parts unmarked, part 0 included. Parts not opened afterwards are the
            // ones a later removeRedundantDomains takes away.
            EXPECT_EQ(0, static_cast<PDMsp*>(c)->inUse()) << c->name();
        }
    }
}

TEST_F(SolutionTest, BuildScansOnlyWithAConnectivityFile) {
    makeDir("msp_2");
    {
        auto s = build();
        // No connectivity file existed when this build started, so msp_2 is not taken up although
        // its directory is there.
        EXPECT_EQ((std::vector<int>{0}), partIndices(*s));
    }
    // Two grids, as many as there are parts: the parts stay as found.
    writeFile("connectivity", "# grid id and parent\n0 -1\n# grid id and parent\n2 0\n");
    auto again = build();
    EXPECT_EQ(2, again->domainCount());
    EXPECT_NE(nullptr, again->findDomain(2));
}

TEST_F(SolutionTest, DomainOpensExistingDirectoriesButNeverPartZero) {
    PDSolution unbuilt(dir().c_str(), 0, 0, nullptr);
    EXPECT_EQ(nullptr, unbuilt.domain(0));
    EXPECT_EQ(0, unbuilt.selectDomain(0));
    EXPECT_EQ(nullptr, unbuilt.currentDomain());

    auto s = build();
    // A look-up with domain does not create anything: without a directory on disk it answers null
    // and leaves the disk alone. openDomain is the call that makes a part.
    EXPECT_EQ(nullptr, s->domain(4));
    EXPECT_EQ(nullptr, s->domain(-1));
    EXPECT_FALSE(has("msp_4"));
    makeDir("msp_4");
    PDMsp* four = s->domain(4);
    ASSERT_NE(nullptr, four);
    EXPECT_EQ(4, four->index());
    // Finding a part through domain also marks it as in use, which protects it from the next
    // sweep.
    EXPECT_EQ(1, four->inUse());
    EXPECT_EQ(2, s->domainCount());
    EXPECT_EQ(four, s->domain(4)) << "a second look-up finds the node";
    EXPECT_EQ(1, s->selectDomain(4));
    EXPECT_EQ(four, s->currentDomain());
}

TEST_F(SolutionTest, OpenDomainCreatesAndMarksParts) {
    auto s = build();
    PDMsp* three = s->openDomain(3);
    ASSERT_NE(nullptr, three);
    EXPECT_TRUE(has("msp_3/grid"));
    EXPECT_EQ(2, s->domainCount());
    three->setInUse(0);
    // Opening a known part again answers the same node, adds no second one to the count, and
    // renews the mark cleared just above.
    EXPECT_EQ(three, s->openDomain(3));
    EXPECT_EQ(1, three->inUse());
    EXPECT_EQ(2, s->domainCount());
    EXPECT_EQ(nullptr, s->openDomain(-3));
}

TEST_F(SolutionTest, StepsThroughThePartsInListOrder) {
    auto s = build();
    s->openDomain(5);
    s->openDomain(2);
    std::vector<int> seen;
    // The current part serves as the cursor of this walk. After the last part it is null, so a
    // caller who needs a current part must select one again. The order is that of opening, 5
    // before 2, not that of the indices.
    for (PDMsp* p = s->firstDomain(); p; p = s->nextDomain())
        seen.push_back(p->index());
    EXPECT_EQ((std::vector<int>{0, 5, 2}), seen);
    EXPECT_EQ(nullptr, s->currentDomain());
    EXPECT_EQ(nullptr, s->nextDomain());
}

TEST_F(SolutionTest, RemoveRedundantDomainsKeepsMarkedPartsAndPartZero) {
    auto s = build();
    for (int i = 1; i <= 3; ++i)
        s->openDomain(i);
    // The scan clears the marks that openDomain set on parts 1 to 3, and part 2 alone is marked
    // anew. The sweep therefore removes 1 and 3, while part 0 stays even without a mark.
    s->scanGridDomains();
    s->openDomain(2);
    s->removeRedundantDomains();
    EXPECT_EQ((std::vector<int>{0, 2}), partIndices(*s));
    EXPECT_EQ(2, s->domainCount());
    EXPECT_TRUE(has("msp_0"));
    EXPECT_TRUE(has("msp_2"));
    EXPECT_FALSE(has("msp_1"));
    EXPECT_FALSE(has("msp_3"));
}

TEST_F(SolutionTest, SweptPartThatCannotBeRemovedIsStillDropped) {
    auto s = build();
    makeDir("../outside");
    ASSERT_EQ(0, ::symlink((tmp_ / "case/outside").c_str(), at("msp_4").c_str()));
    ASSERT_NE(nullptr, s->openDomain(4));
    // The scan takes the mark from part 4 so that the sweep picks it. Its directory is a link and
    // is not removed, which sets error 104 with the part's name, yet the node still leaves the
    // list.
    s->scanGridDomains();
    s->removeRedundantDomains();
    EXPECT_EQ((std::vector<int>{0}), partIndices(*s));
    EXPECT_EQ(1, s->domainCount());
    EXPECT_EQ(104, s->errorCode());
    EXPECT_STREQ("msp_4", s->errorText());
    EXPECT_TRUE(fs::exists(tmp_ / "case/outside")) << "nothing outside the solution is removed";
}

TEST_F(SolutionTest, ConnectivityOpensForWritingAndReading) {
    auto s = build();
    SysFile* w = s->openConnectivity(1);
    ASSERT_NE(nullptr, w);
    EXPECT_TRUE(w->printf("# Single Grid\n1\n"));
    // The file is handed out open and the caller closes it. Closing here also brings the written
    // line to disk before the same file is opened for reading.
    w->close();
    SysFile* r = s->openConnectivity(0);
    ASSERT_NE(nullptr, r);
    std::string line;
    EXPECT_TRUE(r->readLine(100, line));
    EXPECT_EQ("# Single Grid\n", line);
    r->close();

    fs::remove(at("connectivity"));
    EXPECT_EQ(nullptr, s->openConnectivity(0));
}

TEST_F(SolutionTest, GridFileRoundTripAndReadOnlyChain) {
    auto s = build();
    // The arguments count grid planes, not cells: 5, 4 and 3 planes give 4, 3 and 2 cells.
    std::unique_ptr<PRJGrid> g = gridOf(5, 4, 3);
    EXPECT_EQ(1, s->writeGrid(g.get()));
    std::unique_ptr<PRJGrid> back = s->readGrid(0);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(4, back->numCellsX(true));
    EXPECT_EQ(2, back->numCellsZ(true));
    EXPECT_EQ(0, s->writeGrid(nullptr));

    // Comparing the raw content shows that the refused write did not even truncate or rewrite the
    // grid file.
    const std::string before = readAll(at("grid"));
    auto readOnly = build(1, 0);
    std::unique_ptr<PRJGrid> other = gridOf(9, 9, 9);
    EXPECT_EQ(0, readOnly->writeGrid(other.get()));
    EXPECT_EQ(before, readAll(at("grid")));
    EXPECT_NE(nullptr, readOnly->readGrid(0));
}

TEST_F(SolutionTest, DerivedSolutionSharesTheBaseButHasItsOwnParts) {
    auto base = build();
    base->openDomain(1);
    base->openDomain(2);
    ASSERT_EQ(3, base->domainCount());
    // Three records for three parts, so building the derived solution finds counts that agree and
    // sweeps nothing.
    writeFile("connectivity", "# grid id and parent\n0 0\n# grid id and parent\n1 0\n# grid id and parent\n2 0\n");
    const std::string derivedDir = tmp_ / "case/derived";
    auto d = build(0, 1, base.get(), derivedDir);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), partIndices(*d));
    // The derived solution has part nodes of its own, each pointing to the base's part of the same
    // index. Lock file, connectivity file and history are the base's own objects instead, while
    // the ECS directory is separate.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(base->findDomain(i), d->findDomain(i)->parentPart()) << i;
    EXPECT_EQ(base->lockFile(), d->lockFile());
    EXPECT_EQ(base->connectivityFile(), d->connectivityFile());
    EXPECT_EQ(base->history(), d->history());
    EXPECT_NE(base->ecs(), d->ecs());
    EXPECT_TRUE(fs::exists(derivedDir + "/ECS"));
    EXPECT_FALSE(fs::exists(derivedDir + "/history"));
    EXPECT_FALSE(fs::exists(derivedDir + "/access.lck"));
}

}  // namespace

namespace {

using namespace solutiontest;

TEST_F(SolutionTest, HeadersAndCountsGoThroughTheParts) {
    auto s = build();
    EXPECT_EQ(0, s->cellCountX());
    PDMsp* zero = s->findDomain(0);
    ASSERT_EQ(1, zero->storeGrid(gridOf(5, 4, 3).get()));
    EXPECT_EQ(4, s->cellCountX());
    EXPECT_EQ(3, s->cellCountY());
    EXPECT_EQ(2, s->cellCountZ());
    PDMsp* two = s->openDomain(2);
    ASSERT_EQ(1, two->storeGrid(gridOf(3, 3, 3).get()));
    two->addRange(7, 1, 5);
    // Part 2 is saved through the single-part call. Part 0 gets its range only afterwards, so that
    // one can reach the disk through writeAllHeaders alone.
    s->writeHeader(2);
    zero->addRange(1, 0, 9);
    s->writeAllHeaders();
    // The records name parts 0 and 2, which lets the next build scan the directory and keep both.
    writeFile("connectivity", "# grid id and parent\n0 0\n# grid id and parent\n2 0\n");

    auto again = build();
    again->readAllHeaders();
    double lo = 0, hi = 0;
    EXPECT_EQ(1, again->findDomain(0)->getRange(1, lo, hi));
    EXPECT_DOUBLE_EQ(9.0, hi);
    PDMsp* reread = again->domain(2);
    ASSERT_NE(nullptr, reread);
    EXPECT_EQ(1, reread->getRange(7, lo, hi));
    // With the ranges cleared in memory, refreshDomain can only get them back from the header on
    // disk.
    reread->clearRanges();
    again->refreshDomain(2);
    EXPECT_EQ(1, reread->getRange(7, lo, hi)) << "the header is read again";
    // There is no part 9, and the call has to return quietly. The same goes for the header calls
    // on the unbuilt solution below, which has no parts.
    again->refreshDomain(9);
    PDSolution unbuilt(dir().c_str(), 0, 0, nullptr);
    EXPECT_EQ(0, unbuilt.cellCountX());
    unbuilt.writeHeader();
    unbuilt.readHeader();
    unbuilt.writeAllHeaders();
}

}  // namespace
