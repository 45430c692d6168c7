// Storing a grid tree in a solution directory and reading it back, and the
// connectivity readers on the solution's file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/PRJGrid.h"
#include "grid/PRJGridConnectivity.h"
#include "grid/PRJGridList.h"
#include "model/objects/PRJSolidCuboid.h"
#include "solution/PDMsp.h"
#include "tests/solution/directory/SolutionFixture.h"

namespace {

// Key points along x, y and z; localized grids carry flags lines.
PRJGrid* keyGrid(std::vector<float> x, std::vector<float> y, std::vector<float> z, bool localized,
                 PRJEntity* creator = nullptr, int lowX = 0, int highX = 0) {
    PRJGridList lx(x.data(), static_cast<int>(x.size()), 1, localized, lowX, highX);
    PRJGridList ly(y.data(), static_cast<int>(y.size()), 2, localized, 0, 0);
    PRJGridList lz(z.data(), static_cast<int>(z.size()), 3, localized, 0, 0);
    // The grid gets a new key point list and the creator whose serial creatorSerial later reports.
    // The caller must give the result an owner.
    return new PRJGrid(new PRJKeyPointList(lx, ly, lz), creator);
}

// The id also names the stored part, so grid 3 ends up in msp_3, and it appears in the
// connectivity file. Ids must therefore differ within a tree.
void child(PRJGrid* parent, PRJGrid* grid, int id) {
    grid->setGridId(id);
    parent->adoptChild(grid);
}

// The stored sample: top (id 0) holds first (1) and second (3), and first holds below (2). After
// adoption the raw pointers are only shortcuts into the tree that top owns. The cuboids are
// declared before top so that they are destroyed after the grids that name them as creators.
struct Tree {
    PRJSolidCuboid a{qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1}};
    PRJSolidCuboid b{qarserial(), CGVector{2, 2, 2}, CGVector{1, 1, 1}};
    PRJSolidCuboid c{qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1}};
    std::unique_ptr<PRJGrid> top{keyGrid({0, 1, 2, 3, 4}, {0, 2, 4}, {0, 4}, false)};
    PRJGrid* first = keyGrid({0, 0.5f, 1}, {0, 1}, {0, 1}, true, &a, 1, 1);
    PRJGrid* below = keyGrid({0, 0.25f, 0.5f}, {0, 1}, {0, 1}, true, &c);
    PRJGrid* second = keyGrid({2, 2.5f, 3}, {2, 3}, {2, 3}, true, &b);
    Tree() {
        child(top.get(), first, 1);
        child(first, below, 2);
        child(top.get(), second, 3);
        top->setUnlocalizedGrid(std::unique_ptr<PRJGrid>(keyGrid({0, 4}, {0, 4}, {0, 4}, false)));
    }
};

// The connectivity readers remember values between calls, outside any one grid. They are reset
// before and after each test so that no version or sense carries over into the next.
class GridSolutionStorage : public solutiontest::SolutionTest {
protected:
    GridSolutionStorage() { connectivity::testing::reset(); }
    ~GridSolutionStorage() override { connectivity::testing::reset(); }
    // Returns the raw bytes of the entry, or an empty string when it cannot be opened.
    std::string readText(const std::string& entry) {
        std::ifstream in(at(entry), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

qarserial creatorOf(const PRJGrid* g) {
    qarserial s;
    g->creatorSerial(s);
    return s;
}

TEST_F(GridSolutionStorage, StoredTreeReadsBackAsItWas) {
    auto solution = build();
    Tree t;
    ASSERT_TRUE(t.top->writeToSolution(solution.get()));
    // Storing links the whole tree to the solution, down to the grandchild.
    EXPECT_EQ(t.top->solution(), solution.get());
    EXPECT_EQ(t.below->solution(), solution.get());

    // The second argument is the point selection; 0 reads all key points back.
    PRJGrid read(solution.get(), 0, nullptr, 0);
    ASSERT_EQ(read.numChildren(), 2);
    EXPECT_EQ(read.countGridsInTree(), 4);
    EXPECT_EQ(*read.keyPoints(), *t.top->keyPoints());
    const PRJGrid* first = read.children()[0];
    EXPECT_EQ(first->gridId(), 1);
    EXPECT_EQ(first->parent(), &read);
    EXPECT_EQ(creatorOf(first), t.a.serial());
    ASSERT_EQ(first->numChildren(), 1);
    EXPECT_EQ(first->children()[0]->gridId(), 2);
    EXPECT_EQ(creatorOf(first->children()[0]), t.c.serial());
    EXPECT_EQ(*first->children()[0]->keyPoints(), *t.below->keyPoints());
    // The extension of the low x end must survive storing along with the points.
    EXPECT_TRUE(first->isLowExtended(1));
    EXPECT_EQ(read.children()[1]->gridId(), 3);
    EXPECT_TRUE(read.sameGrid(*t.top));
    EXPECT_GT(read.numCellsStored(), 0);
    // Without a single-grid mark the unlocalized grid is not read back.
    EXPECT_EQ(read.unlocalizedGrid(), nullptr);

    // The solution's grid file holds the unlocalized grid, not the top grid.
    std::unique_ptr<PRJGrid> system = solution->readGrid(0);
    ASSERT_TRUE(system);
    EXPECT_EQ(*system->keyPoints(), *t.top->unlocalizedGrid()->keyPoints());
    // The unlocalized grid can still be fetched on request from the solution's grid file.
    read.loadUnlocalizedGrid(solution.get(), 0);
    ASSERT_TRUE(read.unlocalizedGrid());
    EXPECT_EQ(*read.unlocalizedGrid()->keyPoints(), *t.top->unlocalizedGrid()->keyPoints());

    // The connectivity file lists the stored tree.
    const std::string text = readText("connectivity");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(text.rfind("# EMBEDDED GRID CONNECTIVITY 1.0\n", 0), 0u);
    // Grid 2 is listed under its parent, grid 1.
    EXPECT_NE(text.find("\n# grid id and parent\n2 1\n"), std::string::npos);
    // The two leading flags are the extended low and high x ends given to grid 1 in Tree.
    EXPECT_NE(text.find("1 1 0 0 0 0 \n"), std::string::npos);
}

TEST_F(GridSolutionStorage, ASmallerTreeDropsTheOldParts) {
    auto solution = build();
    {
        // The inner scope destroys the tree first, so what remains of it is only what was stored.
        Tree t;
        ASSERT_TRUE(t.top->writeToSolution(solution.get()));
    }
    EXPECT_TRUE(has("msp_3"));
    std::unique_ptr<PRJGrid> alone(keyGrid({0, 4}, {0, 4}, {0, 4}, false));
    ASSERT_TRUE(alone->writeToSolution(solution.get()));
    // Storing one grid over four must remove the leftover parts, or files of the old tree would
    // stay beside the new one.
    EXPECT_FALSE(has("msp_3"));
    EXPECT_TRUE(has("msp_0"));
    PRJGrid read(solution.get(), 0, nullptr, 0);
    EXPECT_EQ(read.numChildren(), 0);
    std::unique_ptr<PRJGrid> system = solution->readGrid(0);
    ASSERT_TRUE(system);
    // With no unlocalized grid set, the solution's grid file holds the top grid itself.
    EXPECT_EQ(*system->keyPoints(), *alone->keyPoints());
}

TEST_F(GridSolutionStorage, MissingOrUnreadySolutionsStoreAndReadNothing) {
    Tree t;
    EXPECT_FALSE(t.top->writeToSolution(nullptr));
    // This solution object exists but was never built on disk. The refused write must not create
    // its directory either.
    PDSolution unbuilt(dir().c_str(), 0, 1, nullptr);
    EXPECT_FALSE(t.top->writeToSolution(&unbuilt));
    EXPECT_FALSE(has(""));
    PRJGrid fromUnbuilt(&unbuilt, 0, nullptr, 0);
    EXPECT_EQ(fromUnbuilt.keyPoints(), nullptr);
    EXPECT_EQ(fromUnbuilt.numChildren(), 0);
    // A null solution gives a grid without key points or children, and opening its connectivity
    // fails as well.
    PRJGrid fromNothing(static_cast<PDSolution*>(nullptr), 0, nullptr, 0);
    EXPECT_EQ(fromNothing.keyPoints(), nullptr);
    int id = -1, parent = -1, flags[6];
    EXPECT_FALSE(fromNothing.openConnectivity(&id, &parent, flags));

    auto readOnly = build(1);
    EXPECT_FALSE(t.top->writeToSolution(readOnly.get()));
}

TEST_F(GridSolutionStorage, ReadingFollowsTheFileWithoutLoopingOrMultiplying) {
    auto solution = build();
    Tree t;
    ASSERT_TRUE(t.top->writeToSolution(solution.get()));
    // Makes one grid's block: id and parent, a serial line, six boundary flags, -1 and the closing
    // line. The same id may be listed several times with different parents.
    const auto block = [](int id, int parent) {
        return "\n# grid id and parent\n" + std::to_string(id) + " " + std::to_string(parent) +
               "\n00000000000000000000000000000000\n# boundary flags\n0 0 0 0 0 0 \n-1\n# end of grid\n";
    };
    // The expected count includes the top grid. A block is not attached below a grid of the same
    // id, which stops the cycles: in the third row 3 goes under 1, but 1 is not repeated under 3.
    // In the diamond the paths 0-1-2-3 and 0-3-2-1 share only the top, giving 1 + 3 + 3 = 7.
    struct Row {
        std::string blocks;
        int grids;  // in the tree read
    } rows[] = {
        // Grid 3 under the top and under grid 1: attached under each.
        {block(0, 0) + block(1, 0) + block(3, 0) + block(3, 1), 4},
        // Grid 1 its own parent, and grids 1 and 3 each other's.
        {block(0, 0) + block(1, 0) + block(1, 1), 2},
        {block(0, 0) + block(1, 0) + block(3, 1) + block(1, 3), 3},
        // A diamond of repeated parents is bounded by the blocks listed.
        {block(0, 0) + block(1, 0) + block(3, 0) + block(2, 1) + block(2, 3) + block(1, 2) + block(3, 2), 7},
        // A malformed id line ends the scan.
        {block(0, 0) + block(1, 0) + "\n# grid id and parent\n3\n" + block(3, 0), 2},
    };
    for (const Row& row : rows) {
        // Only the connectivity is replaced. The parts written from the tree stay in place, so
        // each listed id still has key points to read.
        writeFile("connectivity", "# EMBEDDED GRID CONNECTIVITY 1.0\n# x\n" + row.blocks + "# end of file\n");
        PRJGrid read(solution.get(), 0, nullptr, 0);
        EXPECT_EQ(read.countGridsInTree(), row.grids) << row.blocks;
    }
    // Without the top grid's block the creator stays at its default.
    writeFile("connectivity", block(1, 0) + "# end of file\n");
    // Grid 1 is still attached to the top even though the top has no block of its own.
    PRJGrid read(solution.get(), 0, nullptr, 0);
    EXPECT_EQ(creatorOf(&read), qarserial());
    EXPECT_EQ(read.numChildren(), 1);
}

TEST_F(GridSolutionStorage, PointSelectionThreeKeepsTheEndsOnly) {
    auto solution = build();
    Tree t;
    ASSERT_TRUE(t.top->writeToSolution(solution.get()));
    // Selection 3 applies to the whole tree, so all four grids keep just the first and last point
    // on each axis.
    PRJGrid read(solution.get(), 3, nullptr, 0);
    std::vector<PRJGrid*> all;
    read.collectGrids(all);
    ASSERT_EQ(all.size(), 4u);
    for (PRJGrid* g : all)
        for (int axis = 1; axis <= 3; ++axis) EXPECT_EQ(g->axisList(axis)->numEntries(), 2u) << g->gridId();

    // Reloading the key points reads the part again with the grid's own
    // selection.
    PRJGrid* first = read.children()[0];
    // Takes over the old list before it is detached, so that it is freed here once while the grid
    // loads a new one.
    std::unique_ptr<PRJKeyPointList> old(first->keyPoints());
    first->setKeyPoints(nullptr);
    first->reloadKeyPoints();
    ASSERT_TRUE(first->keyPoints());
    // Two points and not the stored three show that selection 3 was remembered and applied again.
    EXPECT_EQ(first->axisList(1)->numEntries(), 2u);
}

TEST_F(GridSolutionStorage, HeaderAndCellReaders) {
    auto solution = build();
    std::unique_ptr<PRJGrid> reader(keyGrid({0, 1}, {0, 1}, {0, 1}, false));
    ASSERT_TRUE(reader->writeToSolution(solution.get()));
    // A handwritten file replaces the stored one to mix cell records of different senses. The grid
    // serves only as a reader linked to the solution.
    writeFile("connectivity",
              "# EMBEDDED GRID CONNECTIVITY 1.1\n\n# grid id and parent\n4 2\n0123\n# boundary flags\n1 0 0 1 0 0\n"
              "cell\n1 2 3 4 5 6 7 8 9 10 11 12\n"
              "# cells : sense = 0\n# cells : direc = 2\ncell\n1 2 3 7 3 5 7 8 9 10 11 12\n"
              "# cells : sense = 2\ncell\n1 2 3 4 5 6 7 8 9 10 11 12\n"
              "# cells : sense = 1\ncell\n1 2 3 4 5\n");
    int id = 0, parent = 0, flags[6] = {9, 9, 9, 9, 9, 9};
    ASSERT_TRUE(reader->openConnectivity(&id, &parent, flags));
    EXPECT_EQ(id, 4);
    EXPECT_EQ(parent, 2);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[3], 1);
    // Version 1.1 from the first line is remembered as 11.
    EXPECT_EQ(connectivity::testing::rememberedVersion(), 11);
    int direction = -1, sense = -1, cell[12];
    // The record before any sense line is under the remembered 999: skipped.
    ASSERT_TRUE(reader->readConnectivityCell(&direction, &sense, cell));
    // Direction and sense come from the comment lines ahead of the record, not from its twelve
    // numbers.
    EXPECT_EQ(direction, 2);
    EXPECT_EQ(sense, 0);
    // By default the reader converts these entries: 7 3 5 in the file comes back as 3 2 0.
    EXPECT_EQ((std::vector<int>(cell + 3, cell + 6)), (std::vector<int>{3, 2, 0}));
    // The sense-2 record is skipped; the short one ends the reading.
    EXPECT_FALSE(reader->readConnectivityCell(&direction, &sense, cell));
    // The last record has five of its twelve numbers, so the call fails, but the sense line before
    // it has already been taken in.
    EXPECT_EQ(sense, 1);
    reader->closeConnectivity();

    // Kept as the solver wrote them.
    connectivity::testing::reset();
    // With solver cells kept, records are neither skipped nor converted. The first call therefore
    // returns the record ahead of any sense line, the second gives 7 3 5 unchanged, and the third
    // delivers the sense-2 record.
    reader->setKeepSolverCells(1);
    ASSERT_TRUE(reader->openConnectivity(&id, &parent, flags));
    ASSERT_TRUE(reader->readConnectivityCell(&direction, &sense, cell));
    EXPECT_EQ(cell[3], 4);
    ASSERT_TRUE(reader->readConnectivityCell(&direction, &sense, cell));
    EXPECT_EQ((std::vector<int>(cell + 3, cell + 6)), (std::vector<int>{7, 3, 5}));
    ASSERT_TRUE(reader->readConnectivityCell(&direction, &sense, cell));
    EXPECT_EQ(sense, 2);
    reader->closeConnectivity();
}

TEST_F(GridSolutionStorage, HeaderReaderRefusals) {
    auto solution = build();
    std::unique_ptr<PRJGrid> reader(keyGrid({0, 1}, {0, 1}, {0, 1}, false));
    ASSERT_TRUE(reader->writeToSolution(solution.get()));
    // The id expected after a refusal shows how far reading got. A complete id line is taken even
    // when the flags are then refused, so the first two rows give 4. A missing parent, a number
    // too large for an int, or an end line before the header leaves the id at 0.
    struct Row {
        const char* text;
        bool withFlags;
        int id;
    } rows[] = {
        {"# grid id and parent\n4 2\nserial\n# boundary flags\n0 0 0 0 0 0\n", false, 4},
        {"# grid id and parent\n4 2\nserial\n# boundary flags\n0 0 0\n", true, 4},
        {"# grid id and parent\n4\n", true, 0},
        {"# grid id and parent\n99999999999 2\n", true, 0},
        {"# end of file\n# grid id and parent\n4 2\n", true, 0},
        {"no header at all\n", true, 0},
        {"", true, 0},
    };
    for (const Row& row : rows) {
        writeFile("connectivity", row.text);
        // Starting from 0 makes an untouched id visible.
        int id = 0, parent = 0, flags[6];
        // The first row passes no flags array, which is refused even though the file itself is
        // complete.
        EXPECT_FALSE(reader->openConnectivity(&id, &parent, row.withFlags ? flags : nullptr)) << row.text;
        EXPECT_EQ(id, row.id) << row.text;
        // Closed after each refusal so that the next row opens the newly written file from its
        // start.
        reader->closeConnectivity();
    }
    // Cell reading on a file without an end line stops at its end.
    writeFile("connectivity", "# grid id and parent\n1 0\ns\n# boundary flags\n0 0 0 0 0 0\n# cells : sense = 0\nx\n");
    int id = 0, parent = 0, flags[6], direction = 0, sense = 0, cell[12];
    ASSERT_TRUE(reader->openConnectivity(&id, &parent, flags));
    EXPECT_FALSE(reader->readConnectivityCell(&direction, &sense, cell));
    // Asking again after the end fails in the same way instead of restarting or hanging.
    EXPECT_FALSE(reader->readConnectivityCell(&direction, &sense, cell));
    reader->closeConnectivity();
    // The header is valid, so opening succeeds; the direction that is not a number makes the cell
    // reader give up.
    writeFile("connectivity", "# grid id and parent\n1 0\ns\n# boundary flags\n0 0 0 0 0 0\n# cells : direc = x\n");
    ASSERT_TRUE(reader->openConnectivity(&id, &parent, flags));
    EXPECT_FALSE(reader->readConnectivityCell(&direction, &sense, cell));
}

}  // namespace
