/*
 * Checks the text form of grids in both directions: numbers, points, axis sections and whole grids
 * are compared with exact bytes and read back through the list and grid constructors, also from
 * damaged input. A section is a point count, three numbers of which the last two are the end
 * positions, and a line for each point; a flags line may stand ahead of it. A file must be closed
 * before its bytes are compared or its path is opened again, hence the inner blocks around the
 * writing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "grid/LineParser.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"

namespace {

std::string pathOf(const char* name) { return std::string(QARCORE_TEST_BINARY_DIR) + "/" + name; }

void putBytes(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps CR, LF and NUL bytes as given. Some tests write the same path once per
    // row, so each write must start from an empty file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A file opened for reading or writing in text mode, closed at the end.
struct OpenFile {
    SysFile file;
    // In the uses here mode 0 reads and mode 1 writes.
    OpenFile(const std::string& path, unsigned mode) : file(path.c_str()) { file.open(mode, 1); }
    ~OpenFile() { file.close(); }
};

TEST(GridNumber, ThreeDigitExponentsRightAligned)
{
    EXPECT_EQ(formatGridNumber(1.0), "  1.00000000e+000");
    EXPECT_EQ(formatGridNumber(-0.25), " -2.50000000e-001");
    // A float widened to double shows its rounding in the ninth digit: 0.001f is about
    // 0.0010000000475, which prints as 1.00000005e-003. Formatting the double 0.001 would give
    // other bytes.
    EXPECT_EQ(formatGridNumber(0.001f), "  1.00000005e-003");
    EXPECT_EQ(formatGridNumber(1e15f), "  9.99999987e+014");
    EXPECT_EQ(formatGridNumber(1e-300), "  1.00000000e-300");
    EXPECT_EQ(formatGridNumber(0.0), "  0.00000000e+000");
}

TEST(GridFile, SectionIsWrittenByteForByte)
{
    const float positions[3] = {0.0f, 0.5f, 1.0f};
    PRJGridList list(positions, 3, 1, false, 0, 0);
    // The middle point becomes a grid point.
    PRJGridList refined(0.0f, 1.0f, 0.001f, 1);
    refined.insertGridPoint(0.5f);
    const std::string path = pathOf("section.txt");
    {
        OpenFile out(path, 1);
        ASSERT_TRUE(refined.write(out.file));
    }
    // The first letter is the grid point flag, the second the active flag: key points come out as
    // FT, the inserted point as TT. A point without a name is written as "unset", and lines end in
    // CR LF.
    EXPECT_EQ(bytesOf(path), "3\r\n"
                             "  1.00000005e-003\r\n"
                             "  0.00000000e+000\r\n"
                             "  1.00000000e+000\r\n"
                             "FT   0.00000000e+000 unset\r\n"
                             "TT   5.00000000e-001 unset\r\n"
                             "FT   1.00000000e+000 unset\r\n");
    (void)list;
}

TEST(GridFile, SerialAndFlagsLineAndInactivePoints)
{
    PRJGridList list(0.0f, 2.0f, 0.01f, 2);
    list.insertGridPoint(1.0f);
    // This clears the second flag of the grid point at 1, giving TF, while both end points remain
    // FT.
    list.deactivate(nullptr);
    const float positions[2] = {0.0f, 2.0f};
    PRJGridList flagged(positions, 2, 2, true, 1, 0);
    const std::string path = pathOf("flags.txt");
    {
        OpenFile out(path, 1);
        ASSERT_TRUE(list.write(out.file));
        // The second section follows the first in the same file. Its flags line "1 0" repeats the
        // last two constructor arguments.
        ASSERT_TRUE(flagged.write(out.file));
    }
    EXPECT_EQ(bytesOf(path), "3\r\n  9.99999978e-003\r\n  0.00000000e+000\r\n  2.00000000e+000\r\n"
                             "FT   0.00000000e+000 unset\r\nTF   1.00000000e+000 unset\r\n"
                             "FT   2.00000000e+000 unset\r\n"
                             "1 0\r\n2\r\n  9.99999997e-007\r\n  0.00000000e+000\r\n  2.00000000e+000\r\n"
                             "FT   0.00000000e+000 unset\r\nFT   2.00000000e+000 unset\r\n");
}

TEST(GridFile, KeyPointWithSerialRoundTrip)
{
    PRJBasePoint point(1, 0.25f, qarserial(7, 3, 2, 1), "my block 1");
    // The serial is written as four groups of eight hexadecimal digits in reverse order of the
    // constructor's arguments: 7, given first, is the last group.
    EXPECT_EQ(point.fileLine(), "FT   2.50000000e-001 00000001000000020000000300000007 my block 1\r\n");
    PRJBasePoint back;
    ASSERT_TRUE(back.read("FT   2.50000000e-001 00000001000000020000000300000007 my block 1"));
    EXPECT_TRUE(back.isKeyPoint());
    EXPECT_EQ(back.serial(), qarserial(7, 3, 2, 1));
    EXPECT_STREQ(back.name(), "my block 1");
    // Without a serial the rest of the line is the name.
    ASSERT_TRUE(back.read("TF 1.5 two words"));
    EXPECT_EQ(back.isGridPoint(), 1);
    EXPECT_EQ(back.isActive(), 0);
    EXPECT_TRUE(back.serial().isNull());
    EXPECT_STREQ(back.name(), "two words");
    // A null serial is no serial: it starts the name.
    ASSERT_TRUE(back.read("FT 1 00000001000000020000000300000000 tail"));
    EXPECT_TRUE(back.serial().isNull());
    // Only the last group is zero, yet that makes the whole serial null. The name would run on to
    // "tail", but the digits alone fill the 32 characters a name may have, so the rest is cut off.
    EXPECT_STREQ(back.name(), "00000001000000020000000300000000");
    // A long name comes back cut to 32 characters.
    ASSERT_TRUE(back.read("FT 1 " + std::string(40, 'n')));
    EXPECT_EQ(std::string(back.name()), std::string(32, 'n'));
    // Bad lines leave the point as it was.
    for (const char* bad : {"", "F 1 name", "FT x name", "FT 1", "FTT 1 name"}) {
        EXPECT_FALSE(back.read(bad)) << bad;
        EXPECT_EQ(std::string(back.name()), std::string(32, 'n'));
    }
}

// The grid must read all it needs inside its constructor, because the file is closed as soon as
// this function returns.
PRJGrid readGrid(const std::string& path, unsigned selection, int flagsLine = 0)
{
    OpenFile in(path, 0);
    return PRJGrid(in.file, selection, nullptr, flagsLine);
}

TEST(GridFile, GridRoundTripKeepsEveryPoint)
{
    const float x[3] = {0.0f, 0.3f, 1.0f};
    const float y[2] = {-1.0f, 1.0f};
    const float z[4] = {0.0f, 0.1f, 0.2f, 5.0f};
    PRJGrid grid(x, 3, y, 2, z, 4, false);
    grid.axisList(1)->insertGridPoint(0.6f);
    const std::string path = pathOf("grid.txt");
    {
        OpenFile out(path, 1);
        ASSERT_TRUE(grid.writeGridFile(out.file));
    }
    const std::string written = bytesOf(path);
    OpenFile in(path, 0);
    PRJGrid back(in.file, 0, nullptr);
    ASSERT_NE(back.keyPoints(), nullptr);
    for (int axis = 1; axis <= 3; ++axis)
        EXPECT_TRUE(*back.axisList(axis) == *grid.axisList(axis)) << axis;
    EXPECT_EQ(back.numChildren(), 0);
    // Grid points do not add to the stored cells here: x has three key points and the extra 0.6,
    // but counts 3 cells only if that point is included; y has 1 cell and z has 3, so 3 * 1 * 3 =
    // 9.
    EXPECT_EQ(back.numCellsStored(), 3 * 1 * 3);
    // Closed early so that the same path can be opened for writing. The destructor closes it once
    // more at the end of the test, so close() has to bear a second call.
    in.file.close();
    {
        OpenFile out(path, 1);
        ASSERT_TRUE(back.writeGridFile(out.file));
    }
    // Eight decimals make nine significant digits, enough to bring back any float exactly, so a
    // second writing must give the same bytes.
    EXPECT_EQ(bytesOf(path), written);
}

const char* const sectionWithGridPoints = "4\n1e-3\n0\n1\n"
                                          "FT 0 a\nTT 0.5 b\nFF 0.7 c\nFT 1 d\n";

TEST(GridFile, FilterSelectsMiddlePoints)
{
    const std::string path = pathOf("filter.txt");
    putBytes(path, sectionWithGridPoints);
    // Filters 1 and 2 each keep one of the two middle points, 3 keeps neither, 0 and 7 keep both.
    // The end points stay under each of these. The counts do not tell which middle point was kept.
    const struct {
        int filter;
        unsigned count;
    } rows[] = {{0, 4}, {1, 3}, {2, 3}, {3, 2}, {7, 4}};
    for (const auto& r : rows) {
        OpenFile in(path, 0);
        PRJGridList list(&in.file, 1, r.filter, false);
        EXPECT_EQ(list.numEntries(), r.count) << r.filter;
        EXPECT_STREQ(list.name(0), "a");
        EXPECT_STREQ(list.name(list.numEntries() - 1), "d");
    }
}

std::string nulBytes()
{
    static const char bytes[] = "3\n1e-3\n0\n3\nFT 0 a\0b\nTT 1\0 b\nFT 3 d\n";
    // The length comes from the array, less its closing NUL. A string built from the pointer alone
    // would stop at the first NUL inside the text.
    return std::string(bytes, sizeof bytes - 1);
}

TEST(GridFile, DamagedSectionsReadSafely)
{
    const std::string path = pathOf("damaged.txt");
    const struct {
        const char* name;
        std::string bytes;
        // At least two in each row, since a list keeps its two ends. With the count 2147483647 and
        // a single point line, the list has just the ends 0 and 2 given in the section's head, so
        // the count alone must not decide the size.
        unsigned entries;
        float first, last;
    } rows[] = {
        {"empty file", "", 2, 0.0f, 0.0f},
        {"negative count", "-1\n1e-3\n0\n1\n", 2, 0.0f, 1.0f},
        {"count past the end", "5\n1e-3\n0\n2\nFT 0 a\nTT 1 b\nFT 2 c\n", 4, 0.0f, 2.0f},
        {"huge count", "2147483647\n1e-3\n0\n2\nFT 0 a\n", 2, 0.0f, 2.0f},
        {"bad line skipped only", "4\n1e-3\n0\n3\nFT 0 a\nxx\nTT 2 c\nFT 3 d\n", 3, 0.0f, 3.0f},
        {"unsorted middles", "5\n1e-3\n0\n3\nFT 0 a\nTT 2 c\nTT 1 b\nTT 1.5 x\nFT 3 d\n", 5, 0.0f, 3.0f},
        {"CR only", "3\r1e-3\r0\r3\rFT 0 a\r", 2, 0.0f, 0.0f},
        {"NUL bytes", nulBytes(), 3, 0.0f, 3.0f},
        {"long line", "3\n1e-3\n0\n3\nFT 0 a\nTT 1 " + std::string(5000, 'n') + " 2\nFT 3 d\n", 2, 0.0f, 3.0f},
        {"count zero", "0\n1e-3\n0\n1e-3\n", 2, 0.0f, 0.0f},
        {"nan position", "3\n1e-3\n0\n3\nFT 0 a\nTT nan b\nFT 3 d\n", 2, 0.0f, 3.0f},
    };
    for (const auto& r : rows) {
        putBytes(path, r.bytes);
        OpenFile in(path, 0);
        PRJGridList list(&in.file, 1, 0, false);
        EXPECT_EQ(list.numEntries(), r.entries) << r.name;
        EXPECT_EQ(list.positionAt(0), r.first) << r.name;
        EXPECT_EQ(list.positionAt(list.numEntries() - 1), r.last) << r.name;
        // Equal neighbours are allowed: in "count past the end" three point lines at 0, 1 and 2
        // lead to four entries, so a position can occur twice.
        for (std::uint32_t i = 1; i < list.numEntries(); ++i)
            EXPECT_LE(list.positionAt(i - 1), list.positionAt(i)) << r.name;
    }
}

TEST(GridFile, FlagsLine)
{
    const std::string path = pathOf("flagsline.txt");
    const struct {
        const char* line;
        bool low, high;
    } rows[] = {{"1 0", true, false}, {"0 1", false, true}, {"1", false, false}, {"1 x", true, false}};
    // A lone "1" sets neither flag, because a pair needs two fields. In "1 x" the first field
    // still counts although the second cannot be read.
    for (const auto& r : rows) {
        putBytes(path, std::string(r.line) + "\n2\n1e-3\n0\n1\nFT 0 a\nFT 1 b\n");
        OpenFile in(path, 0);
        PRJGridList list(&in.file, 1, 0, true);
        EXPECT_EQ(list.isLowExtended(), r.low) << r.line;
        EXPECT_EQ(list.isHighExtended(), r.high) << r.line;
        // The flags line is used up even when it is malformed; otherwise the section after it
        // would be read one line off.
        EXPECT_EQ(list.numEntries(), 2u) << r.line;
    }
}

TEST(GridFile, EmptyFileGivesThreeListsOfTwoPointsAtZero)
{
    const std::string path = pathOf("zero.txt");
    putBytes(path, "");
    PRJGrid grid = readGrid(path, 1);
    for (int axis = 1; axis <= 3; ++axis) {
        EXPECT_EQ(grid.axisList(axis)->numEntries(), 2u);
        EXPECT_EQ(grid.position(1, axis), 0.0f);
    }
    // Two points at the same position still bound one cell, so the count is 1 * 1 * 1 and not 0.
    EXPECT_EQ(grid.numCellsStored(), 1);
}

TEST(LineParser, ReadsAndStickyError)
{
    LineParser parser;
    int n = 0;
    EXPECT_TRUE(parser.readInt("  42 word", n));
    EXPECT_EQ(n, 42);
    EXPECT_FALSE(parser.hasError());
    EXPECT_FALSE(parser.readInt("word 42", n));
    EXPECT_TRUE(parser.hasError());
    EXPECT_FALSE(parser.readInt("", n));
    EXPECT_TRUE(parser.readInt("7", n));
    // A later success does not clear the error, so one check after several reads tells whether any
    // of them failed. The return value speaks for its own call only.
    EXPECT_TRUE(parser.hasError());

    LineParser pairs;
    bool a = true, b = true;
    EXPECT_TRUE(pairs.readFlagPair("1 0", a, b));
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    a = b = true;
    EXPECT_FALSE(pairs.readFlagPair("7", a, b));
    EXPECT_TRUE(a && b);
    // An unreadable second field turns b off, unlike the missing one in "7", which leaves both
    // outputs untouched. Callers must not take a refusal to mean that nothing was written.
    EXPECT_FALSE(pairs.readFlagPair("1 x", a, b));
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);

    bool f = true, s = false;
    // Lower case passes as a flag pair, but a small t does not set its flag: "ft" gives false
    // twice.
    EXPECT_TRUE(LineParser::readTFFlags("ft", f, s));
    EXPECT_FALSE(f);
    EXPECT_FALSE(s);
    EXPECT_FALSE(LineParser::readTFFlags("T", f, s));
}

TEST(LineParser, TokensKeepTheRestOfTheLine)
{
    LineParser parser;
    bool g = false, act = false;
    float pos = 0;
    qarserial serial(0, 0, 0, 0);
    std::string name;
    EXPECT_TRUE(parser.readBasePoint("TF 0.5 0000000A0000000B0000000C0000000D two  words", g, act, pos, serial, name));
    // The name is the rest of the line taken whole, so the double space inside it survives.
    // Joining split words would lose it.
    EXPECT_EQ(name, "two  words");
    EXPECT_FALSE(serial.isNull());
    EXPECT_FALSE(parser.readBasePoint("T 0.5 name", g, act, pos, serial, name));
    EXPECT_TRUE(parser.hasError());
}

} // namespace
