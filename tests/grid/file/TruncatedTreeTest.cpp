// A grid file that ends before the child records or the unlocalized grid
// its counts promise: only records the file holds whole become grids, so
// that no grid at 0 enters the tree, its cell count or its connectivity.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"

namespace {

const std::string section = "2\n 1.0e-6\n 0.0\n 4.0\nFT 0.0 a\nFT 4.0 b\n";
const std::string topSections = section + section + section;
// A child record's section: its flags line, then the points 1 and 2.
const std::string childSection = "1 1\n2\n 1.0e-6\n 1.0\n 2.0\nFT 1.0 c\nFT 2.0 d\n";
const std::string childSections = childSection + childSection + childSection;

struct Row {
    const char* name;
    std::string bytes;
    int children;
    int grandchildren;  // of the first child
    bool unlocalized;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class TruncatedTree : public ::testing::TestWithParam<Row> {};

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

TEST_P(TruncatedTree, KeepsOnlyWholeRecords)
{
    const Row& row = GetParam();
    const std::string path = std::string(QARCORE_TEST_BINARY_DIR) + "/truncated_" + row.name + ".txt";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << row.bytes;
    }
    SysFile f(path.c_str());
    ASSERT_TRUE(f.open(0, 1));
    PRJGrid top(f, 0u, nullptr, 0);
    f.close();

    ASSERT_EQ(top.numChildren(), row.children);
    EXPECT_EQ(top.countGridsInTree(), 1 + row.children + row.grandchildren);
    if (row.children > 0) {
        const PRJGrid* child = top.children().front();
        EXPECT_EQ(child->numChildren(), row.grandchildren);
        for (int axis = 1; axis <= 3; ++axis) {
            const PRJGridList* list = const_cast<PRJGrid*>(child)->axisList(axis);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->positionAt(0), 1.0f) << axis;
            EXPECT_EQ(list->positionAt(list->numEntries() - 1), 2.0f) << axis;
            EXPECT_TRUE(list->isLowExtended()) << axis;
        }
    }
    EXPECT_EQ(top.unlocalizedGrid() != nullptr, row.unlocalized);
    // The top grid's own sections are whole in every row: one cell of it
    // and nothing from records the file does not hold.
    if (row.children == 0) {
        EXPECT_EQ(top.numCellsStored(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    GridFile, TruncatedTree,
    ::testing::Values(
        Row{"ChildCountPastTheEnd", topSections + "5\n", 0, 0, false},
        Row{"HugeChildCount", topSections + "2147483647\n", 0, 0, false},
        Row{"SecondChildMissing", topSections + "2\n" + childSections, 1, 0, false},
        Row{"ChildCutAfterItsFirstSection", topSections + "1\n" + childSection, 0, 0, false},
        Row{"ChildCutInsideASectionHead", topSections + "1\n" + childSection + childSection + "1 1\n2\n 1.0e-6\n",
            0, 0, false},
        Row{"ChildCutAmongItsPoints", topSections + "1\n" + childSection + childSection +
                                          "1 1\n2\n 1.0e-6\n 1.0\n 2.0\nFT 1.0 c\n",
            0, 0, false},
        Row{"ChildsLastLineWithoutItsEnd",
            topSections + "1\n" + childSections.substr(0, childSections.size() - 1), 1, 0, false},
        Row{"GrandchildCut", topSections + "1\n" + childSections + "1\n" + childSection, 1, 0, false},
        Row{"WholeTree", topSections + "1\n" + childSections + "1\n" + childSections + "0\n1\n" + topSections, 1, 1,
            true},
        Row{"UnlocalizedFlagAtTheEnd", topSections + "0\n1\n", 0, 0, false},
        Row{"UnlocalizedCut", topSections + "0\n1\n" + section + section, 0, 0, false}),
    rowName);

} // namespace
