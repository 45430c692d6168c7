// The embedded-grid connectivity file: its three written forms, and the
// scans that read grid ids, serials and the single-grid mark back.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "grid/PRJGrid.h"
#include "grid/PRJGridConnectivity.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"

namespace {

std::string binaryDir() { return QARCORE_TEST_BINARY_DIR; }

// Reads in binary mode so that line ends compare byte for byte. A file that cannot be opened gives
// an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the content. The stream closes at the end of the function, so the text is on disk
// before a scan opens the file.
void spit(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A grid of the positions along x, y and z; extended ends as asked.
PRJGrid* grid(std::initializer_list<float> x, std::initializer_list<float> y, std::initializer_list<float> z,
              int lowX = 0, int highX = 0) {
    const std::vector<float> vx(x), vy(y), vz(z);
    PRJGridList lx(vx.data(), static_cast<int>(vx.size()), 1, true, lowX, highX);
    PRJGridList ly(vy.data(), static_cast<int>(vy.size()), 2, true, 0, 0);
    PRJGridList lz(vz.data(), static_cast<int>(vz.size()), 3, true, 0, 0);
    return new PRJGrid(new PRJKeyPointList(lx, ly, lz), nullptr);
}

// Links both ways, child to parent and parent to child. The tests keep just the top grid in an
// owning pointer and leave the children to their parents.
void adopt(PRJGrid* parent, PRJGrid* child, int id) {
    child->setGridId(id);
    child->setParent(parent);
    parent->addChild(child);
}

std::string serialText(PRJGrid* g) {
    qarserial s;
    g->creatorSerial(s);
    // Room for 32 characters and the closing zero, which is in place from the start.
    char text[33] = {0};
    s.toChars(text);
    return text;
}

// An open file on a path of the test's own folder.
struct TestFile {
    // Must stay declared before the file, whose constructor uses this path.
    std::string path;
    SysFile file;
    explicit TestFile(const std::string& name) : path(binaryDir() + "/" + name), file(path.c_str()) {}
    SysFile* writing() {
        file.open(1, 1);
        return &file;
    }
    // Closes before opening again, so it can follow writing or an earlier scan and starts at the
    // beginning of the file.
    SysFile* reading() {
        file.close();
        file.open(0, 1);
        return &file;
    }
};

TEST(ConnectivityFile, TreeFormListsTheGridsDepthFirst) {
    std::unique_ptr<PRJGrid> top(grid({0, 4}, {0, 4}, {0, 4}));
    PRJGrid* first = grid({0, 1, 2}, {0, 2}, {0, 2}, 1, 1);
    PRJGrid* below = grid({0, 1}, {0, 1}, {0, 1});
    PRJGrid* second = grid({3, 4}, {3, 4}, {3, 4});
    // The ids follow the expected order of the file: the first child, then the grid below it, then
    // the second child.
    adopt(top.get(), first, 1);
    adopt(first, below, 2);
    adopt(top.get(), second, 3);

    TestFile f("tree.conn");
    writeConnectivityHeader(top.get(), f.writing());
    // The writer closes the file itself, so the text can be read back at once.
    EXPECT_FALSE(f.file.isOpen());
    // Builds the expected text of one grid. The top grid has no parent and is written with 0 for
    // both numbers.
    const auto block = [&](int id, int parent, PRJGrid* g, const char* flags) {
        return "\n# grid id and parent\n" + std::to_string(id) + " " + std::to_string(parent) + "\n" + serialText(g) +
               "\n# boundary flags\n" + flags + "\n-1\n# end of grid\n";
    };
    const std::string text = slurp(f.path);
    const std::string head = "# EMBEDDED GRID CONNECTIVITY 1.0\n# ";
    ASSERT_EQ(text.compare(0, head.size(), head), 0);
    // The rest of the second header line is skipped, and the comparison starts after its line end.
    const std::size_t body = text.find('\n', head.size()) + 1;
    EXPECT_EQ(text.substr(body), block(0, 0, top.get(), "0 0 0 0 0 0 ") + block(1, 0, first, "1 1 0 0 0 0 ") +
                                     block(2, 1, below, "0 0 0 0 0 0 ") + block(3, 0, second, "0 0 0 0 0 0 ") +
                                     "# end of file\n");

    EXPECT_EQ(countGrids(f.reading()), 4);
    // Scans read on from the current position, so the file is rewound before each further one.
    f.file.rewind();
    EXPECT_EQ(firstChildId(&f.file, 1), 2);
    f.file.rewind();
    std::vector<int> ids;
    childIds(&f.file, 0, ids);
    // The direct children alone: grid 2 lies below grid 1, and the line "0 0" does not make the
    // top grid its own child.
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    f.file.rewind();
    qarserial serial;
    EXPECT_TRUE(top->findCreatorSerial(&f.file, 2, serial));
    EXPECT_EQ(serial, qarserial(serialText(below)));
    f.file.rewind();
    EXPECT_FALSE(top->findCreatorSerial(&f.file, 9, serial));
}

TEST(ConnectivityFile, SingleGridForm) {
    TestFile f("single.conn");
    writeSingleGridConnectivity(f.writing());
    const std::string text = slurp(f.path);
    const std::string tail =
        "\n# grid id and parent\n0 0\n00000000000000000000000000000000\n# boundary flags\n0 0 0 0 0 0\n-1\n"
        "# end of grid\n# end of file\n";
    // Stops before the subtraction below, which would wrap around for a text shorter than the
    // tail.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(countGrids(f.reading()), 1);
    f.file.rewind();
    // The result 0 stands for no child, since the one id line belongs to grid 0 itself.
    EXPECT_EQ(firstChildId(&f.file, 0), 0);
    f.file.rewind();
    // The scan looks for a "# Single Grid" line, which this form does not write, so the answer is
    // false although the file holds one grid.
    EXPECT_FALSE(isSingleGrid(&f.file));
}

TEST(ConnectivityFile, MalformedIdLinesEndTheScans) {
    // One bad id line voids the whole count: a good "0 0" followed by a lone 7 gives 0 and not 1.
    // For the single-grid mark the first one decides, so 0 followed by a later 1 is false.
    struct Row {
        const char* text;
        int count;
        int firstChild;
        bool single;
    } rows[] = {
        {"# grid id and parent\n0 0\n# grid id and parent\n1 0\n", 2, 1, false},
        // An id beyond the range of int is no number.
        {"# grid id and parent\n0 0\n# grid id and parent\n2147483648 0\n", 0, 0, false},
        {"# grid id and parent\n0 0\n# grid id and parent\n7\n", 0, 0, false},
        {"# grid id and parent\n0 0\n# grid id and parent\n", 0, 0, false},
        {"# Single Grid\n1\n", 0, 0, true},
        {"# Single Grid\n0\n# Single Grid\n1\n", 0, 0, false},
        {"# Single Grid\nnone\n", 0, 0, false},
        {"# Single Grid\n", 0, 0, false},
        {"", 0, 0, false},
    };
    for (const Row& row : rows) {
        TestFile f("malformed.conn");
        // Each row uses the same path again, so the file is closed before its content is replaced.
        f.file.close();
        spit(f.path, row.text);
        EXPECT_EQ(countGrids(f.reading()), row.count) << row.text;
        f.file.rewind();
        EXPECT_EQ(firstChildId(&f.file, 0), row.firstChild) << row.text;
        f.file.rewind();
        EXPECT_EQ(isSingleGrid(&f.file), row.single) << row.text;
    }
    EXPECT_EQ(countGrids(nullptr), 0);
    EXPECT_EQ(firstChildId(nullptr, 0), 0);
    EXPECT_FALSE(isSingleGrid(nullptr));
}

// The result is the number of integers read before the first failure. "12abc 4" gives 1, because
// 12 is taken and the scan stops at the letters. A value beyond the range of int counts as a
// failure, and so does a sign set apart from its digits.
TEST(ConnectivityFile, IntegersAreReadAsPercentD) {
    struct Row {
        const char* text;
        int n;
        int first;
    } rows[] = {
        {"1 2 3", 3, 1},         {"  -4\t5", 2, -4},  {"+6", 1, 6},      {"12abc 4", 1, 12},
        {"-2147483648", 1, INT_MIN}, {"2147483647 1", 2, INT_MAX}, {"2147483648", 0, 0}, {"99999999999999999999", 0, 0},
        {"", 0, 0},              {"x 1", 0, 0},      {"- 1", 0, 0},
    };
    for (const Row& row : rows) {
        int v[3] = {0, 0, 0};
        EXPECT_EQ(connectivity::scanIntegers(row.text, v, 3), row.n) << row.text;
        // When nothing was read there is no first value to compare.
        if (row.n) {
            EXPECT_EQ(v[0], row.first) << row.text;
        }
    }
    int v = 0;
    EXPECT_EQ(connectivity::scanIntegers(nullptr, &v, 1), 0);
}

TEST(ConnectivityFile, PerGridFormCarriesTheCellsBorderingEachChild) {
    std::unique_ptr<PRJGrid> top(grid({0, 1, 2, 3, 4}, {0, 1, 2}, {0, 1, 2}));
    // Each extended end takes two lines, so the child really covers x from 1 to 2. Its cell 3 runs
    // from 1 to 1.5 and its cell 4 from 1.5 to 2. In y and z it has the same lines as the top
    // grid.
    PRJGrid* child = grid({0.5f, 0.9f, 1, 1.5f, 2, 2.1f, 2.5f}, {0, 1, 2}, {0, 1, 2}, 1, 1);
    adopt(top.get(), child, 1);
    top->writeConnectivity(binaryDir());
    // The number at the end of the file name is the id of the grid, here 0.
    const std::string text = slurp(binaryDir() + "/connectivity_space0");
    std::string expected = "# EMBEDDED GRID CONNECTIVITY 1.0\n# another quality harnwick file format\n\n"
                           "# grid id and parent\n0 0\n" +
                           serialText(top.get()) + "\n# boundary flags\n0 0 0 0 0 0 \n# cells : sense = 0\n"
                                                   "# cells : direc = 0\n";
    // The four parent cells of the layer, each facing one child cell.
    const auto layer = [&](int k, const char* rest, int along) {
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                char line[80];
                std::snprintf(line, sizeof line, "cell\n%d %d %d   %s   %d %d %d %d %d %d\n", k, i, j, rest, along, along,
                              i, i, j, j);
                expected += line;
            }
    };
    // On the high side, parent cell 3 from x 2 to 3 touches the child at x = 2, where the child's
    // last inner cell is 4.
    layer(3, "1 0 1", 4);
    expected += "# cells : sense = 1\n# cells : direc = 0\n";
    // On the low side, parent cell 1 from x 0 to 1 touches child cell 3, the first inner one after
    // the two extension cells.
    layer(1, "1 0 0", 3);
    expected += "-1\n# end of file\n";
    EXPECT_EQ(text, expected);
}

TEST(ConnectivityFile, PerGridFormNeedsAnExistingDirectoryThatFits) {
    std::unique_ptr<PRJGrid> top(grid({0, 1}, {0, 1}, {0, 1}));
    // The id makes the file name differ from the one the test above leaves in the same folder.
    top->setGridId(5);
    const std::string plain = binaryDir() + "/not_a_directory";
    spit(plain, "x");
    const std::string longer = binaryDir() + "/" + std::string(300, 'd');
    for (const std::string& where : {plain, longer, std::string(), binaryDir() + "/missing/deeper"}) {
        top->writeConnectivity(where);
        EXPECT_FALSE(std::ifstream(where + "/connectivity_space5").good()) << where;
    }
    // A directory that fits while the file name would not.
    std::string edge = binaryDir() + "/";
    // Pads the path to exactly 250 characters, which needs a binary folder with a shorter path.
    // The file name and its slash add 20 more, so the full path comes to 270.
    edge += std::string(250 - edge.size(), 'e');
    // The directory has to exist, so that the missing file can be put down to the length of the
    // path.
    SysFile(edge.c_str()).makeDirectory();
    top->writeConnectivity(edge);
    EXPECT_FALSE(std::ifstream(edge + "/connectivity_space5").good());
}

}  // namespace
