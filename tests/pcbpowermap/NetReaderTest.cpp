#include "pcbpowermap/Net.h"
#include "pcbpowermap/NetReader.h"
#include "pcbpowermap/ZRPMReadException.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// A net of one powered layer (slot 1 of 2), a 3 x 2 grid and one via; the
// tests put their own lines where they need them.
const std::string kHead =
    "Net \"VCC\"\n"
    "LayerCount = 2\n"
    "Layer: 0,\"Bottom\",0,0.01\n"
    "Layer: 1,\"Top\",0.05,0.01\n"
    "X_offset = 1\n"
    "Y_offset = 2\n"
    "Dx = 0.1\n"
    "Dy = 0.2\n"
    "N_x = 3\n"
    "N_y = 2\n";

// load prints a summary, which is captured here to keep the test output readable.
std::unique_ptr<zr::net> loadText(const std::string& text)
{
    ::testing::internal::CaptureStdout();
    try {
        auto n = zr::net::load(text.data(), text.size(), "map.csv");
        ::testing::internal::GetCapturedStdout();
        return n;
    } catch (...) {
        ::testing::internal::GetCapturedStdout();
        // The capture has been closed on this path too, because GoogleTest allows one stdout
        // capture at a time and the next test would abort on an open one. Rethrowing lets the
        // refusal tests see the exception.
        throw;
    }
}

std::string writeFile(const std::string& name, const std::string& text)
{
    const std::string path = std::string(QARCORE_TEST_BINARY_DIR) + "/" + name;
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before anyone reads it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The total of 3.75 is the cells 1 + 2 + 0.5 plus the via's 0.25. The via's fields begin with two
// slots, x, y, diameter and power; the wall thickness is the eighth.
TEST(NetReader, ReadsHeaderBlocksAndVias)
{
    const auto n = loadText(kHead + "Layer = 1\nRow 0: 1,0,2\nRow 1: 0,0,0.5\nVia: 0,1,0.15,0.05,0.02,0.25,9,0.005\n");
    EXPECT_EQ(n->getName(), "VCC");
    EXPECT_FLOAT_EQ(n->getXOffset(), 0.0254f);
    EXPECT_FLOAT_EQ(n->getYOffset(), 2 * 0.0254f);
    EXPECT_FLOAT_EQ(n->getDx(), 0.1f * 0.0254f);
    EXPECT_FLOAT_EQ(n->getDy(), 0.2f * 0.0254f);
    EXPECT_FLOAT_EQ(n->getTotalPower(), 3.75f);
    const zr::layer* top = n->layerAt(0);
    EXPECT_EQ(top->getName(), "Top");
    EXPECT_TRUE(top->hasPower());
    EXPECT_FALSE(n->layerAt(1)->hasPower());
    EXPECT_EQ(top->getPowerMatrix().size1(), 2u);
    EXPECT_EQ(top->getPowerMatrix().size2(), 3u);
    EXPECT_EQ(top->getPowerMatrix().nnz(), 3u);
    EXPECT_DOUBLE_EQ(top->getPowerMatrix()(1, 2), 0.5);
    // Cells (0,0) and the column of (0,2), (1,2): two regions.
    EXPECT_EQ(top->getOutlines().size(), 2u);
    const zr::via& v = *n->getVias().front();
    EXPECT_FLOAT_EQ(v.getCentreX(), 0.15f * 0.0254f);
    EXPECT_DOUBLE_EQ(v.getWallThickness(), double(0.005f * 0.0254f));
    double mn[3], mx[3];
    v.getBox(mn, mx);
    // The top layer takes depths 0 to 0.01 in and the bottom one 0.05 to 0.06 in, so the box must
    // run from 0.01 to 0.055 in.
    EXPECT_LT(mn[2], mx[2]);
    // Measured from the top: the powered top layer's lower face (a depth)
    // and the middle of the unpowered bottom layer.
    EXPECT_FLOAT_EQ(float(mn[2]), 0.01f * 0.0254f);
    EXPECT_FLOAT_EQ(float(mx[2]), 0.05f * 0.0254f + 0.5f * 0.01f * 0.0254f);
}

// Calls load directly, since loadText would swallow the output under test. The text must start
// with the loaded message and end the via count with an empty line.
TEST(NetReader, PrintsTheSummaryAfterLoading)
{
    const std::string text = kHead + "Layer = 1\nRow 0: 1\n";
    ::testing::internal::CaptureStdout();
    zr::net::load(text.data(), text.size(), "map.csv");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("CSV file has been loaded \nNet : name=VCC x_offset=", 0), 0u);
    EXPECT_NE(out.find(" nx=3 ny=2 fTotalPower=1\nNumber of vias [0]\n\n"), std::string::npos);
}

TEST(NetReader, LoadsFromAPathLikeFromBytes)
{
    const std::string path = writeFile("path.csv", kHead + "Layer = 1\nRow 1: 0,4\n");
    ::testing::internal::CaptureStdout();
    const auto n = zr::net::load(path);
    ::testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(n->getTotalPower(), 4.0f);
    // "Row 1: 0,4" puts the 4 in column 1: the leading zero stores nothing but moves the column
    // on.
    EXPECT_DOUBLE_EQ(n->layerAt(0)->getPowerMatrix()(1, 1), 4.0);
}

// Numbers stop at the carriage return, so the last value of a row still reads as 2 and the sum is
// 3. Unquoting drops whatever follows the closing quote, but a name without quotes is taken as it
// stands.
TEST(NetReader, CarriageReturnsEndTheLastFieldOnly)
{
    std::string crlf;
    for (char c : kHead + "Layer = 1\nRow 0: 1,0,2\n") {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    const auto n = loadText(crlf);
    EXPECT_EQ(n->getName(), "VCC");  // quoted: the carriage return goes
    EXPECT_FLOAT_EQ(n->getTotalPower(), 3.0f);
    EXPECT_EQ(n->getNx(), 3u);
    // Cutting kHead after its first line feed removes the "Net" line, so a test can supply its
    // own.
    const auto plain = loadText("Net VCC\r\n" + kHead.substr(kHead.find('\n') + 1) + "Layer = 0\r\n");
    EXPECT_EQ(plain->getName(), "VCC\r");  // unquoted: it stays
}

// The cut at the comma comes before the quotes are removed. "G,ND" is therefore cut to a piece
// with a single quote, which unquote leaves alone.
TEST(NetReader, NetNamesEndAtTheFirstComma)
{
    EXPECT_EQ(loadText("Net \"GND\",rest\n" + kHead.substr(kHead.find('\n') + 1))->getName(), "GND");
    EXPECT_EQ(loadText("Net \"G,ND\"\n" + kHead.substr(kHead.find('\n') + 1))->getName(), "\"G");
}

TEST(NetReader, EqualsLinesTakeTheTextAfterTheSign)
{
    // These lines go last because the grid values reach the net when the "N_y" line is read.
    const std::string rest = "N_x = 1\nN_y = 1\n";
    const std::string head = "Net n\nLayerCount = 1\nLayer: 0,a,0,1\n";
    // Without a space before the value the offset stays 0, whereas a space alone is enough even
    // when the sign is missing. Text that is no number also gives 0.
    EXPECT_FLOAT_EQ(loadText(head + "X_offset=0.5\n" + rest)->getXOffset(), 0.0f);
    EXPECT_FLOAT_EQ(loadText(head + "X_offset = 0.5\n" + rest)->getXOffset(), 0.5f * 0.0254f);
    EXPECT_FLOAT_EQ(loadText(head + "X_offset 0.5\n" + rest)->getXOffset(), 0.5f * 0.0254f);
    EXPECT_FLOAT_EQ(loadText(head + "X_offset = abc\n" + rest)->getXOffset(), 0.0f);
    // Grid values after the last "N_y" line do not reach the net.
    EXPECT_FLOAT_EQ(loadText(head + rest + "X_offset = 3\n")->getXOffset(), 0.0f);
}

TEST(NetReader, ZeroValuesAdvanceTheColumnAndGiveNoPower)
{
    const auto zeros = loadText(kHead + "Layer = 1\nRow 0: 0,0,0\n");
    EXPECT_FALSE(zeros->layerAt(0)->hasPower());
    EXPECT_EQ(zeros->layerAt(0)->getPowerMatrix().nnz(), 0u);
    EXPECT_TRUE(zeros->layerAt(0)->getOutlines().empty());
    // The fields are 0, an empty one read as 0, 7 in column 2, and an empty one in column 3. That
    // last column is past the grid, which is harmless for a zero.
    const auto n = loadText(kHead + "Layer = 1\nRow 1: 0,,7,\n");  // trailing comma: one more 0
    EXPECT_DOUBLE_EQ(n->layerAt(0)->getPowerMatrix()(1, 2), 7.0);
}

// Missing fields take the value of the last one present, so x, y, diameter and power all become 1.
// The wall doesn't follow this rule and stays 0. The repeated power also counts towards the total.
TEST(NetReader, AViaLineWithTwoFieldsRepeatsTheSecond)
{
    const auto n = loadText(kHead + "Via: 0,1\n");
    const zr::via& v = *n->getVias().front();
    EXPECT_FLOAT_EQ(v.getCentreX(), 0.0254f);
    EXPECT_FLOAT_EQ(v.getCentreY(), 0.0254f);
    EXPECT_FLOAT_EQ(v.getDiameter(), 0.0254f);
    EXPECT_FLOAT_EQ(v.getPower(), 1.0f);
    EXPECT_DOUBLE_EQ(v.getWallThickness(), 0.0);
    EXPECT_FLOAT_EQ(n->getTotalPower(), 1.0f);
}

// The matrix keeps just the cell of the second block, but the outlines of both blocks remain, and
// the total counts both: 1 + 2 = 3.
TEST(NetReader, ALaterBlockOfTheSameLayerReplacesItsMatrixButAddsOutlines)
{
    const auto n = loadText(kHead + "Layer = 1\nRow 0: 1\nLayer = 1\nRow 1: 0,0,2\n");
    const zr::layer& l = *n->layerAt(0);
    EXPECT_EQ(l.getPowerMatrix().nnz(), 1u);
    EXPECT_DOUBLE_EQ(l.getPowerMatrix()(1, 2), 2.0);
    EXPECT_EQ(l.getOutlines().size(), 2u);
    EXPECT_FLOAT_EQ(n->getTotalPower(), 3.0f);
}

// Rows are held until a block claims them. Row 0 waits for "Layer = 0" and ends up beside row 1 in
// the same matrix, hence two cells.
TEST(NetReader, RowsBeforeTheFirstBlockGoToIt)
{
    const auto n = loadText(kHead + "Row 0: 5\nLayer = 0\nRow 1: 1\n");
    const zr::layer& bottom = *n->layerAt(1);
    EXPECT_EQ(bottom.getName(), "Bottom");
    EXPECT_EQ(bottom.getPowerMatrix().nnz(), 2u);
}

TEST(NetReader, TheTotalPowerSumsEveryNet)
{
    // The empty "Layer = 0" block closes the rows of layer 1 before the second head sets its grid,
    // because a grid line is refused while rows are pending. The sum is 1 + 2 for the first net
    // and 4 for the second; the net returned is the second.
    const auto n = loadText(kHead + "Layer = 1\nRow 0: 1\nVia: 0,1,0,0,0.01,2\nLayer = 0\n" + kHead +
                            "Layer = 0\nRow 1: 4\n");
    EXPECT_FLOAT_EQ(n->getTotalPower(), 7.0f);
    EXPECT_TRUE(n->getVias().empty());  // the second net has its own
}

// The via names its slots, not the layer records, so a later "Layer:" line for slot 1 must
// redirect it. The block that follows then powers the same layer that the via holds.
TEST(NetReader, ALayerRedefinedAfterAViaIsTheOneTheViaJoins)
{
    const auto n = loadText(kHead + "Via: 0,1,0,0,0.01,0\nLayer: 1,\"Other\",0.05,0.02\nLayer = 1\nRow 0: 1\n");
    const zr::via& v = *n->getVias().front();
    EXPECT_EQ(v.getEndLayer()->getName(), "Other");
    EXPECT_TRUE(v.getEndLayer()->hasPower());
}

TEST(NetReader, TheLastLineNeedsNoLineFeed)
{
    const auto n = loadText(kHead + "Layer = 1\nRow 0: 1,0,25");
    EXPECT_DOUBLE_EQ(n->layerAt(0)->getPowerMatrix()(0, 2), 25.0);
}

TEST(NetReader, AZeroByteEndsTheText)
{
    std::string text = kHead + "Layer = 1\nRow 0: 1,37\nRow 1: 8\n";
    // Overwrites the 7 of "37", so the value reads as 3 and row 1 is never reached. Two cells
    // remain: 1 and 3.
    text[text.find("37") + 1] = '\0';
    const auto n = loadText(text);
    EXPECT_DOUBLE_EQ(n->layerAt(0)->getPowerMatrix()(0, 1), 3.0);
    EXPECT_EQ(n->layerAt(0)->getPowerMatrix().nnz(), 2u);
}

// Keywords must start in the first column and match in case. If the indented "Layer = 0" were
// accepted, the bottom layer would gain power; if "row 0" were, the top matrix would hold two
// cells.
TEST(NetReader, UnknownAndIndentedLinesAreIgnored)
{
    const auto n = loadText(kHead + "# comment\n\n Layer = 0\n\tRow 0: 1\nLayer = 1\nrow 0: 1\nRow 1: 1\n");
    EXPECT_EQ(n->layerAt(0)->getPowerMatrix().nnz(), 1u);
    EXPECT_FALSE(n->layerAt(1)->hasPower());
}

// One refused text, with the line the exception must report and a piece of its reason. The label
// appears in failure messages.
struct BadFile {
    const char* what;
    std::string text;
    std::size_t line;  // 0: the end of the file
    const char* reason;
};

class NetReaderRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(NetReaderRefuses, WithTheReaderException)
{
    const BadFile& b = GetParam();
    try {
        loadText(b.text);
        FAIL() << b.what << ": no exception";
    } catch (const zr::ZRPMReadException& e) {
        EXPECT_EQ(e.getFile(), "map.csv") << b.what;
        EXPECT_EQ(e.getLine(), b.line) << b.what << ": " << e.what();
        // The reason is matched in part, so its wording may change around the quoted piece, but
        // the message must still start with the file name.
        EXPECT_NE(e.getReason().find(b.reason), std::string::npos) << b.what << ": " << e.what();
        EXPECT_EQ(std::string(e.what()).rfind("map.csv", 0), 0u);
    }
}

// Built from kHead, so it must stay below it: constants of one file are initialised in the order
// they are written.
const std::string kNoNet = kHead.substr(kHead.find('\n') + 1);

INSTANTIATE_TEST_SUITE_P(
    BadFiles, NetReaderRefuses,
    ::testing::Values(
        BadFile{"empty", "", 0, "no \"Net\" line"},
        BadFile{"count before the net", kNoNet, 1, "needs the \"Net\" line"},
        BadFile{"via before the net", "Via: 0,0\n", 1, "needs the \"Net\" line"},
        BadFile{"block before the net", "Layer = 0\n", 1, "needs the \"Net\" line"},
        BadFile{"layer index past the slots", "Net n\nLayerCount = 1\nLayer: 1,a,0,1\n", 3, "outside the 1"},
        BadFile{"negative layer index", "Net n\nLayerCount = 1\nLayer: -1,a,0,1\n", 3, "outside"},
        BadFile{"a slot left empty", "Net n\nLayerCount = 2\nLayer: 1,a,0,1\n", 0, "slot 0"},
        BadFile{"no slot", "Net n\nLayerCount = 0\n", 0, "no layer slot"},
        BadFile{"no layer count", "Net n\n", 0, "no layer slot"},
        BadFile{"negative layer count", "Net n\nLayerCount = -1\n", 2, "negative"},
        BadFile{"huge layer count", "Net n\nLayerCount = 99999999999\n", 2, "more layers than the file has lines"},
        BadFile{"via to an empty slot", "Net n\nLayerCount = 2\nLayer: 0,a,0,1\nVia: 0,1\n", 4, "not both defined"},
        BadFile{"via past the slots", kHead + "Via: 0,7,1,1,1,1\n", 11, "not both defined"},
        BadFile{"block of an empty slot", "Net n\nLayerCount = 2\nLayer: 0,a,0,1\nLayer = 1\n", 4, "no defined"},
        BadFile{"block past the slots", kHead + "Layer = 2\n", 11, "no defined"},
        BadFile{"row past the grid", kHead + "Layer = 1\nRow 2: 1\n", 12, "outside the grid"},
        BadFile{"negative row", kHead + "Layer = 1\nRow -1: 1\n", 12, "outside the grid"},
        BadFile{"too many values", kHead + "Layer = 1\nRow 0: 0,0,0,1\n", 12, "column 3"},
        BadFile{"rows before the grid", "Net n\nRow 0: 1\n", 2, "outside the grid"},
        BadFile{"a repeated row", kHead + "Layer = 1\nRow 0: 1\nRow 0: 2\n", 13, "twice"},
        BadFile{"early rows given again", kHead + "Row 0: 1\nLayer = 1\nRow 0: 1\n", 13, "twice"},
        BadFile{"rows without a block", kHead + "Row 0: 1\n", 0, "no \"Layer\" line"},
        BadFile{"negative cell count", "Net n\nN_x = -3\nN_y = 2\n", 3, "negative"},
        BadFile{"two negative cell counts", "Net n\nN_x = -1\nN_y = -1\n", 3, "negative"},
        BadFile{"cells past 2^31", "Net n\nN_x = 65536\nN_y = 32768\n", 3, "2^31"},
        BadFile{"a huge grid in a small file", "Net n\nN_x = 40000\nN_y = 40000\n", 3, "more than a file"},
        BadFile{"a long single row", "Net n\nN_x = 2000000000\nN_y = 0\n", 3, "more than a file"},
        BadFile{"the grid changed under pending rows", kHead + "Layer = 1\nRow 0: 1\nN_y = 2\n", 13,
                "pending"},
        BadFile{"the slot of a block dropped", kHead + "Layer = 1\nRow 0: 1\nLayerCount = 2\n", 0,
                "lost its layer slot"}));

// Positions are checked for values that carry power. Zeros in row 5 or past column 2 pass, while
// the same places with a non-zero value are refused.
TEST(NetReader, ZeroValuesOutsideTheGridAreHarmless)
{
    const auto n = loadText(kHead + "Layer = 1\nRow 5: 0,0\nRow 0: 0,0,0,0,0\n");
    EXPECT_FALSE(n->layerAt(0)->hasPower());
}

// A directory may open as a file on some systems and then fail on reading, so the test asks for
// the exception and some message, not for a particular text.
TEST(NetReader, AFileThatCannotBeReadIsRefused)
{
    try {
        zr::net::load(std::string(QARCORE_TEST_BINARY_DIR));
        FAIL() << "a directory was read";
    } catch (const zr::ZRPMReadException& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
    }
}

// The result tells whether the text changed. Doubled quotes at both ends go together and inner
// ones stay, so "a"b" becomes a"b. With a single quote, or with nothing between the quotes, the
// text is left untouched.
TEST(Unquote, TakesTheTextBetweenTheOuterQuotes)
{
    const struct {
        const char* in;
        const char* out;
        bool changed;
    } rows[] = {
        {"\"abc\"", "abc", true},       {"x\"abc\"y", "abc", true},   {"\"\"abc\"\"", "abc", true},
        {"\"a\"b\"", "a\"b", true},     {"ab", "ab", false},          {"\"a", "\"a", false},
        {"\"abc", "\"abc", false},      {"x\"\"y", "x\"\"y", false},  {"\"\"\"\"", "\"\"\"\"", false},
        {"plain", "plain", false},      {"\"a\"", "a", true},
    };
    for (const auto& r : rows) {
        std::string s = r.in;
        EXPECT_EQ(zr::unquote(s), r.changed) << r.in;
        EXPECT_EQ(s, r.out) << r.in;
    }
}

// The check looks at the order of line names and skips as many lines as "LayerCount" announces
// without looking at them, so "anything" passes as a layer line. A missing "Y_offset" or an early
// end gives false.
TEST(HeaderCheck, FollowsTheLayoutOfTheHead)
{
    const struct {
        std::string text;
        bool ok;
    } rows[] = {
        {kHead, true},
        {kHead + "Layer = 1\n", true},
        {"Net n\nLayerCount = 0\n" + kHead.substr(kHead.find("X_offset")), false},  // never leaves the layers
        {"Net n\nLayerCount = 1\nanything\nX_offset\nY_offset\nDx\nDy\nN_x\nN_y\n", true},
        {"Net n\nLayerCount = 1\nanything\nX_offset\nDx\n", false},
        {"LayerCount = 1\n", false},
        {"Net n\nLayers = 1\n", false},
        {"Net n\nLayerCount = 1\nL\nX_offset\n", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(zr::net_reader::checkHeader(writeFile("head.csv", r.text)), r.ok) << r.text;
    // A missing file is simply not a valid head, but a "LayerCount" line without a value throws,
    // so callers must be ready for both outcomes.
    EXPECT_FALSE(zr::net_reader::checkHeader("/nonexistent/head.csv"));
    EXPECT_THROW(zr::net_reader::checkHeader(writeFile("short.csv", "Net n\nLayerCount\n")),
                 zr::ZRPMReadException);
}

}  // namespace
