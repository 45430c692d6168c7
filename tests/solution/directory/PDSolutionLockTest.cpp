/*
 * Plays a second user of the solution by locking byte ranges of its lock files from outside and
 * watching how the solution answers. isLocked and lockFileIsLocked test and retry, while
 * lockAccess takes the lock and hands out an open file that must go back through unlockAccess. The
 * waits between tries are recorded in lockWaits, which is cleared first wherever they are counted.
 */
#include "tests/solution/directory/SolutionFixture.h"

#include "solution/PDECS.h"
#include "solution/PDFile.h"
#include "solution/PDHistory.h"

namespace {

using namespace solutiontest;
namespace fs = std::filesystem;

TEST_F(SolutionTest, LockHeldElsewhereIsSeenThroughTheRetries) {
    auto s = build();
    EXPECT_EQ(0, s->isLocked(0));
    LockHolder other(at("access.lck"), 0, 1);
    ASSERT_TRUE(other.locked());
    lockWaits().clear();
    EXPECT_EQ(1, s->isLocked(2));
    // Two retries give three waits, each a tenth longer than the one before: 1000, 1100, 1210.
    EXPECT_EQ((std::vector<unsigned>{1000, 1100, 1210}), lockWaits()) << "retries + 1 further tries";
    EXPECT_EQ(nullptr, s->lockAccess());
    EXPECT_FALSE(s->lockFile()->file()->isOpen()) << "a refused lock leaves no open file behind";
    other.release();
    SysFile* f = s->lockAccess();
    ASSERT_NE(nullptr, f);
    s->unlockAccess(f);
    EXPECT_FALSE(f->isOpen());
    s->unlockAccess(nullptr);
}

TEST_F(SolutionTest, LockOnlyCoversTheFirstByte) {
    writeFile("access.lck", "AB");
    auto s = build();
    // The outside lock starts at byte 1 and so does not overlap byte 0, the one the solution
    // locks.
    LockHolder other(at("access.lck"), 1, 1);
    ASSERT_TRUE(other.locked());
    EXPECT_EQ(0, s->isLocked(0));
    SysFile* f = s->lockAccess();
    EXPECT_NE(nullptr, f);
    s->unlockAccess(f);
}

TEST_F(SolutionTest, LockAccessWritesTheByteIntoAnEmptyFileOnly) {
    auto s = build();
    fs::resize_file(at("access.lck"), 0);
    SysFile* f = s->lockAccess();
    ASSERT_NE(nullptr, f);
    s->unlockAccess(f);
    EXPECT_EQ("A", readAll(at("access.lck")));
    // The second round finds a file that is no longer empty, so no further byte may be added.
    f = s->lockAccess();
    s->unlockAccess(f);
    EXPECT_EQ("A", readAll(at("access.lck")));
}

TEST_F(SolutionTest, RemovedLockFileIsMadeAgain) {
    auto s = build();
    fs::remove(at("access.lck"));
    EXPECT_EQ(0, s->isLocked(0));
    // isLocked may have made the file again, so it is removed once more to test lockAccess on its
    // own.
    fs::remove(at("access.lck"));
    SysFile* f = s->lockAccess();
    ASSERT_NE(nullptr, f);
    s->unlockAccess(f);
    EXPECT_EQ("A", readAll(at("access.lck")));
}

TEST_F(SolutionTest, IsLockedAsksTheHistoryAndTheExportFirst) {
    auto s = build(0, 0);
    EXPECT_EQ(nullptr, s->lockFile());
    EXPECT_EQ(0, s->isLocked(0));
    EXPECT_EQ(0, s->lockFileIsLocked(0));
    EXPECT_EQ(nullptr, s->lockAccess());
    {
        // Without a lock file of its own the solution still counts as locked while its history is.
        // The block frees that lock, so the later answer of 1 comes from the ECS lock alone.
        LockHolder history(at("history/access.lck"), 0, 1);
        ASSERT_TRUE(history.locked());
        EXPECT_EQ(1, s->isLocked(0));
    }
    LockHolder ecs(at("ECS/access.lck"), 0, 1);
    ASSERT_TRUE(ecs.locked());
    EXPECT_EQ(1, s->isLocked(0));
}

TEST_F(SolutionTest, DerivedSolutionTestsItsBaseAndTheSharedLock) {
    auto base = build();
    auto d = build(0, 1, base.get(), tmp_ / "case/derived");
    EXPECT_EQ(0, d->isLocked(0));
    {
        LockHolder ecs(tmp_ / "case/derived/ECS/access.lck", 0, 1);
        ASSERT_TRUE(ecs.locked());
        EXPECT_EQ(0, d->isLocked(0)) << "a derived solution's own export is not asked";
    }
    LockHolder other(at("access.lck"), 0, 1);
    ASSERT_TRUE(other.locked());
    lockWaits().clear();
    // The call asks for no retries, yet eleven waits follow, the first try's and ten more.
    EXPECT_EQ(1, d->lockFileIsLocked(0));
    EXPECT_EQ(11u, lockWaits().size()) << "a followed chain always retries ten times";
}

TEST_F(SolutionTest, HistoryLockGoesThroughTheTopHistory) {
    auto s = build();
    SysFile* f = s->lockHistory();
    ASSERT_NE(nullptr, f);
    s->unlockHistory(f);
    // Without build there is no history to lock, and unlocking null must be accepted.
    PDSolution unbuilt(dir().c_str(), 0, 1, nullptr);
    EXPECT_EQ(nullptr, unbuilt.lockHistory());
    unbuilt.unlockHistory(nullptr);
}

}  // namespace
