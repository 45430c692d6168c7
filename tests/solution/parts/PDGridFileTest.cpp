/*
 * Checks the nodes that keep a space grid and a time grid as files inside a solution directory.
 * The fixture hangs a node below a temporary root and builds it, and the test then writes and
 * reads through it; access 0 lets build create an empty file, access 1 makes the node read-only. A
 * write also records the cell or step counts in the node, and a read leaves the file closed.
 */
#include "solution/PDGridFile.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"
#include "solution/PDDirectory.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <vector>

namespace {

// n positions bound n - 1 cells, so gridOf(21, 6, 3) has 20 by 5 by 2 of them.
std::vector<float> positions(int n) {
    std::vector<float> p;
    for (int i = 0; i < n; ++i)
        p.push_back(0.1f * static_cast<float>(i));
    return p;
}

std::unique_ptr<PRJGrid> gridOf(int nx, int ny, int nz) {
    const std::vector<float> x = positions(nx), y = positions(ny), z = positions(nz);
    return std::make_unique<PRJGrid>(x.data(), nx, y.data(), ny, z.data(), nz, false);
}

class GridFileTest : public ::testing::Test {
protected:
    GridFileTest() : root_((tmp_ / "sol").c_str(), 0, -1) {
        root_.updatePath();
        root_.build();
    }
    template <typename Node>
    Node* node(const char* name, int access) {
        auto* n = new Node(name, access);
        root_.appendChild(n);
        n->build();
        return n;
    }
    // root_ takes its path from tmp_, so tmp_ has to be declared first; it is also destroyed last,
    // after root_ is gone.
    TempDir tmp_;
    PDDirectory root_;
};

TEST_F(GridFileTest, WrittenGridReadsBackWithItsCounts) {
    auto* file = node<PDGridFile>("grid", 0);
    EXPECT_EQ(1, file->status()) << "build makes the empty file";
    std::unique_ptr<PRJGrid> grid = gridOf(21, 6, 3);
    EXPECT_EQ(1, file->write(grid.get()));
    EXPECT_EQ(20u, file->cellsX());
    EXPECT_EQ(5u, file->cellsY());
    EXPECT_EQ(2u, file->cellsZ());
    std::unique_ptr<PRJGrid> back = file->read(1, 0);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(20, back->numCellsX(true));
    EXPECT_EQ(2, back->numCellsZ(true));
    EXPECT_FALSE(file->file()->isOpen());
}

TEST_F(GridFileTest, ReadOnlyNodeReadsButNeverWrites) {
    auto* writer = node<PDGridFile>("grid", 0);
    std::unique_ptr<PRJGrid> grid = gridOf(4, 4, 4);
    ASSERT_EQ(1, writer->write(grid.get()));
    const std::string before = readAll(tmp_ / "sol/grid");
    // A second node of the same name stands for the same file, so the refused write can be checked
    // against the writer's bytes.
    auto* reader = node<PDGridFile>("grid", 1);
    std::unique_ptr<PRJGrid> other = gridOf(9, 9, 9);
    EXPECT_EQ(0, reader->write(other.get()));
    EXPECT_EQ(0u, reader->cellsX());
    EXPECT_EQ(before, readAll(tmp_ / "sol/grid"));
    std::unique_ptr<PRJGrid> back = reader->read(1, 0);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(3, back->numCellsY(true));
}

TEST_F(GridFileTest, MissingFileReadsAsNothing) {
    auto* file = node<PDGridFile>("grid", 1);  // not created by build
    EXPECT_EQ(0, file->status());
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "sol/grid"));
    EXPECT_EQ(nullptr, file->read(1, 0));
    EXPECT_EQ(0, file->write(nullptr));
}

TEST_F(GridFileTest, TimeGridRecordsItsSteps) {
    auto* file = node<PDTransGridFile>("transient", 0);
    EXPECT_EQ(nullptr, file->read()) << "an empty file is tried again and given up";
    const std::vector<float> times = positions(11);
    // Eleven times enclose ten steps, hence 10 for the step count and 11 entries on reading back.
    PRJGridList list(times.data(), 11, 0, false, 0, 0);
    file->write(&list);
    EXPECT_EQ(10, file->stepCount());
    std::unique_ptr<PRJGridList> back = file->read();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(11u, back->numEntries());
    EXPECT_FALSE(file->file()->isOpen());
}

TEST(PDTransGridFileText, TimeText) {
    EXPECT_EQ("Time unknown", PDTransGridFile::timeText(-1));
    const std::string t = PDTransGridFile::timeText(1700000000);
    // Only the shape is matched, which keeps the check independent of the machine's time zone.
    EXPECT_TRUE(std::regex_match(t, std::regex("[0-9]{2}-[A-Z][a-z]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"))) << t;
}

}  // namespace
