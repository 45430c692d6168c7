/*
 * Takes a solution's grid tree to disk and back. storeGridTree writes one msp_N/grid per grid
 * together with the connectivity records, storedGrid answers a cached tree read from them, and
 * reloadStoredGrid or readGridTree ends the life of that cache. Other cases hold the lock from
 * outside, open the directory read-only, derive one solution from another, or alter the part
 * directories between two builds so that build has to reconcile them with the connectivity file.
 * The transient grid list follows the same pattern of write, cached pointer and separate copy.
 */
#include "tests/solution/directory/GridTrees.h"
#include "tests/solution/directory/SolutionFixture.h"

#include "grid/PRJGridConnectivity.h"
#include "grid/PRJGridList.h"
#include "solution/PDGridFile.h"

namespace {

using namespace solutiontest;
namespace fs = std::filesystem;

class SolutionGridTest : public SolutionTest {
protected:
    // The reset takes no object, so it acts on state shared by the whole process. It runs on both
    // sides of a test so that one test's grids don't reach the next.
    SolutionGridTest() { connectivity::testing::reset(); }
    ~SolutionGridTest() override { connectivity::testing::reset(); }
};

TEST_F(SolutionGridTest, StoredTreeIsReadBackAndCached) {
    auto s = build();
    GridTree t;
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    for (const char* entry : {"msp_0/grid", "msp_1/grid", "msp_2/grid"})
        EXPECT_TRUE(has(entry)) << entry;
    // Part 0 exists since build, and the two child grids of the default GridTree add parts 1 and
    // 2.
    EXPECT_EQ(3, s->domainCount());
    EXPECT_EQ(3, s->connectivityGridCount());
    EXPECT_FALSE(s->lockFile()->file()->isOpen()) << "the lock is released";
    // The raw pointer belongs to the solution's cache, so a second call has to answer the same
    // address. After the reload below the tree is asked for again, since the old pointer may no
    // longer be valid.
    PRJGrid* tree = s->storedGrid();
    ASSERT_NE(nullptr, tree);
    EXPECT_EQ(3, tree->countGridsInTree());
    EXPECT_EQ(tree, s->storedGrid());
    s->reloadStoredGrid();
    ASSERT_NE(nullptr, s->storedGrid());
    EXPECT_EQ(3, s->storedGrid()->countGridsInTree());
}

TEST_F(SolutionGridTest, StoringASmallerTreeRemovesTheOldParts) {
    auto s = build();
    GridTree two;
    ASSERT_EQ(1, s->storeGridTree(two.top.get()));
    // GridTree(1) is a top grid with one child, two grids in all, so part 2 of the former tree has
    // no grid left and must go from the list and the disk.
    GridTree one(1);
    ASSERT_EQ(1, s->storeGridTree(one.top.get()));
    EXPECT_EQ((std::vector<int>{0, 1}), partIndices(*s));
    EXPECT_FALSE(has("msp_2"));
    EXPECT_EQ(2, s->connectivityGridCount());
    ASSERT_NE(nullptr, s->storedGrid());
    EXPECT_EQ(2, s->storedGrid()->countGridsInTree()) << "the cache was dropped by the store";
}

TEST_F(SolutionGridTest, ReadOnlyChainStoresNothing) {
    makeDir("");
    {
        // A writable solution lays out the directory and is closed again, because a read-only
        // build makes no part directories itself.
        auto writable = build();
    }
    auto base = build(1);
    // The derived solution is writable, yet its base is not, and one read-only member is enough to
    // refuse the store for the chain.
    auto derived = build(0, 1, base.get(), tmp_ / "case/derived");
    GridTree t;
    EXPECT_EQ(0, derived->storeGridTree(t.top.get()));
    EXPECT_EQ(0, base->storeGridTree(t.top.get()));
    EXPECT_FALSE(has("msp_1"));
    EXPECT_FALSE(fs::exists(tmp_ / "case/derived/msp_1"));
    EXPECT_EQ(0, derived->storeGridTree(nullptr));
}

TEST_F(SolutionGridTest, LockedSolutionNeitherStoresNorReads) {
    auto s = build();
    GridTree t;
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    PRJGrid* cached = s->storedGrid();
    ASSERT_NE(nullptr, cached);
    {
        LockHolder other(at("access.lck"), 0, 1);
        ASSERT_TRUE(other.locked());
        lockWaits().clear();
        GridTree one(1);
        EXPECT_EQ(0, s->storeGridTree(one.top.get()));
        EXPECT_EQ(11u, lockWaits().size()) << "ten retries";
        EXPECT_TRUE(has("msp_2")) << "nothing was changed";
        // The cached tree can be answered without touching the disk, so the held lock does not
        // matter here. Once reloadStoredGrid has dropped it, storedGrid has to read again and
        // answers null until the lock is free.
        EXPECT_EQ(cached, s->storedGrid()) << "the cache is kept";
        EXPECT_EQ(nullptr, s->readGridTree(-1, 1));
        s->reloadStoredGrid();
        EXPECT_EQ(nullptr, s->storedGrid());
    }
    ASSERT_NE(nullptr, s->storedGrid()) << "read once the lock is free";
    EXPECT_EQ(3, s->storedGrid()->countGridsInTree());
}

TEST_F(SolutionGridTest, ReadGridTreeAnswersNewTreesAndDropsTheCache) {
    auto s = build();
    GridTree t;
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    ASSERT_NE(nullptr, s->storedGrid());
    // Index -1 asks for the whole tree. Each call hands a new tree to the caller, who owns it,
    // unlike the pointer from storedGrid.
    std::unique_ptr<PRJGrid> one = s->readGridTree(-1, 1);
    std::unique_ptr<PRJGrid> two = s->readGridTree(-1, 1);
    ASSERT_NE(nullptr, one);
    ASSERT_NE(nullptr, two);
    EXPECT_NE(one.get(), two.get());
    EXPECT_EQ(3, two->countGridsInTree());
    // With the cache gone, a locked solution has no tree to answer.
    LockHolder other(at("access.lck"), 0, 1);
    ASSERT_TRUE(other.locked());
    EXPECT_EQ(nullptr, s->storedGrid());

    // Reading a single part works while the lock is still held. Part 1 has two cells in x, and
    // index 7 names no part.
    std::unique_ptr<PRJGrid> part = s->readGridTree(1, 1);
    ASSERT_NE(nullptr, part);
    EXPECT_EQ(2, part->numCellsX(true));
    EXPECT_EQ(nullptr, s->readGridTree(7, 1));
}

TEST_F(SolutionGridTest, DerivedSolutionUsesTheTopTree) {
    auto base = build();
    GridTree t;
    ASSERT_EQ(1, base->storeGridTree(t.top.get()));
    auto derived = build(0, 1, base.get(), tmp_ / "case/derived");
    EXPECT_EQ((std::vector<int>{0, 1, 2}), partIndices(*derived));
    // Both solutions answer the same address, so the cache lives in the base and a reload through
    // the derived solution affects the base too.
    EXPECT_EQ(base->storedGrid(), derived->storedGrid());
    std::unique_ptr<PRJGrid> tree = derived->readGridTree(-1, 1);
    ASSERT_NE(nullptr, tree);
    EXPECT_EQ(3, tree->countGridsInTree());
    EXPECT_EQ(3, derived->connectivityGridCount());
    derived->reloadStoredGrid();
    ASSERT_NE(nullptr, derived->storedGrid());
}

TEST_F(SolutionGridTest, ReconcileMatchesThePartsWithTheConnectivityFile) {
    {
        auto s = build();
        GridTree t;
        ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    }
    {
        auto same = build();
        EXPECT_EQ((std::vector<int>{0, 1, 2}), partIndices(*same)) << "three parts, three records";
        EXPECT_EQ(3, same->connectivityGridCount());
    }
    // More parts than records: only as many as the stored tree has grids stay.
    makeDir("msp_5");
    makeDir("msp_6");
    {
        auto more = build();
        EXPECT_EQ(3, more->domainCount());
        EXPECT_EQ(3u, partIndices(*more).size());
        EXPECT_EQ(0, partIndices(*more)[0]);
        // Five part directories meet three records, so part 0 and two others stay. The test leaves
        // open which two of the four survive and counts them instead.
        int onDisk = 0;
        for (const char* d : {"msp_1", "msp_2", "msp_5", "msp_6"})
            onDisk += has(d) ? 1 : 0;
        EXPECT_EQ(2, onDisk) << "the swept parts leave the disk";
    }
    // Fewer parts than records: the file no longer describes the solution.
    for (const char* d : {"msp_1", "msp_2", "msp_5", "msp_6"})
        fs::remove_all(at(d));
    // Part 0 alone now faces three records. The build empties the connectivity file rather than
    // keep records without parts, and the grid count falls to 0.
    auto fewer = build();
    EXPECT_EQ(1, fewer->domainCount());
    EXPECT_EQ("", readAll(at("connectivity")));
    EXPECT_EQ(0, fewer->connectivityGridCount());
}

TEST_F(SolutionGridTest, ReadOnlySolutionIsNotReconciled) {
    {
        auto s = build();
        GridTree t;
        ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    }
    makeDir("msp_9");
    auto readOnly = build(1);
    // Parts 0, 1, 2 and 9 stand against three records, but a read-only build sweeps nothing,
    // neither from the list nor from the disk.
    EXPECT_EQ(4, readOnly->domainCount());
    EXPECT_TRUE(has("msp_9"));
}

TEST_F(SolutionGridTest, TransientGridIsWrittenCachedAndReloaded) {
    auto s = build();
    std::vector<float> times;
    for (int i = 0; i < 11; ++i)
        times.push_back(static_cast<float>(i));
    PRJGridList list(times.data(), 11, 0, false, 0, 0);
    EXPECT_EQ(0u, s->transientStepCount());
    s->writeTransientGrid(&list);
    // Eleven times bound ten steps, so the step count is one less than the number of entries in
    // the list.
    EXPECT_EQ(10u, s->transientStepCount());
    PRJGridList* cached = s->transientGrid();
    ASSERT_NE(nullptr, cached);
    EXPECT_EQ(11u, cached->numEntries());
    EXPECT_EQ(cached, s->transientGrid());
    std::unique_ptr<PRJGridList> copy = s->readTransientGrid();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(cached, copy.get());
    ASSERT_NE(nullptr, s->reloadTransientGrid());

    auto base = build(1, 0, nullptr, "");
    PRJGridList shorter(times.data(), 3, 0, false, 0, 0);
    // The list of three entries is refused, so the file still yields the eleven that the writable
    // solution stored.
    base->writeTransientGrid(&shorter);
    EXPECT_EQ(0u, base->transientStepCount()) << "a read-only solution writes no time grid";
    ASSERT_NE(nullptr, base->transientGrid());
    EXPECT_EQ(11u, base->transientGrid()->numEntries());
}

TEST_F(SolutionGridTest, MissingConnectivityOpensNothing) {
    auto s = build();
    fs::remove(at("connectivity"));
    EXPECT_EQ(nullptr, s->openConnectivity(0));
    EXPECT_EQ(0, s->connectivityGridCount());
    // Constructed without build, the solution has no file nodes to open, and the calls must answer
    // null instead of failing.
    PDSolution unbuilt(dir().c_str(), 0, 0, nullptr);
    EXPECT_EQ(nullptr, unbuilt.openConnectivity(1));
    EXPECT_EQ(nullptr, unbuilt.readGrid(0));
}

}  // namespace
