/*
 * Runs CSV files through a graph's import and checks what reaches the curve, the owning sheet and
 * the message log. An accepted file is read into the import rows, checked by the owner, converted
 * to base units, sorted by x and put in place of the old points. A refusal at any step must leave
 * the curve and the graph's state as they were and the import rows empty.
 */
#include "datasets/curves/GraphAxis.h"
#include "datasets/curves/GraphProperty.h"
#include "properties/Units.h"
#include "tests/datasets/curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace qardata;
using namespace curvetest;

namespace {

// The curve starts with the point (1, 1), so a test can tell an untouched curve from one that was
// emptied or replaced.
struct ImportFixture : ChartFixture {
    ImportFixture() {
        curve = graph.addCurve("specifiedCurve", 1, 3);
        curve->addPoint(1, 1);
    }
    std::string file(const std::string& content) { return dir.write("curve.csv", content); }

    TempDir dir;
    MessageRecorder messages;
    GraphCurve* curve = nullptr;
};

} // namespace

TEST(GraphImport, WithoutOwnerNothingIsRead) {
    MessageRecorder messages;
    GraphProperty graph("g", 1);
    GraphCurve* curve = graph.addCurve("c", 1, 3);
    // The owner is required first: the path does not exist, yet no message is recorded.
    EXPECT_FALSE(graph.importCurve("/nonexistent/file.csv", curve));
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(ImportFixture, AnAcceptedFileReplacesTheCurveInBaseUnitsSortedAndEdited) {
    xUnit.setValue(2); // the file's x are millimetres
    ASSERT_TRUE(graph.importCurve(file("3000,5\n1000,7\n2000,6\n"), curve));
    EXPECT_EQ((Points{{1, 7}, {2, 6}, {3, 5}}), storedPoints(curve));
    EXPECT_EQ(4u, graph.getState());
    EXPECT_EQ(1, sheet.validations);
    // The three points count as one edit, so the owner is updated once.
    EXPECT_EQ(1, sheet.updates);
    // The owner sees the rows in file order and in the file's unit, 3000 and not 3. Conversion and
    // sorting must therefore come after its check.
    EXPECT_EQ((std::vector<std::vector<double>>{{3000, 5}, {1000, 7}, {2000, 6}}), sheet.seenRows);
    EXPECT_TRUE(graph.getImportRows().empty());
}

TEST_F(ImportFixture, RowsTheOwnerRefusesLeaveTheCurveAndStateAlone) {
    sheet.accept = false;
    EXPECT_FALSE(graph.importCurve(file("0,5\n1,0\n"), curve));
    EXPECT_EQ((Points{{1, 1}}), storedPoints(curve));
    EXPECT_EQ(0u, graph.getState());
    EXPECT_EQ(0, sheet.updates);
    EXPECT_TRUE(graph.getImportRows().empty());
}

TEST_F(ImportFixture, ExtraColumnsAreIgnored) {
    ASSERT_TRUE(graph.importCurve(file("0,5,9\n1,0,9\n"), curve));
    EXPECT_EQ((Points{{0, 5}, {1, 0}}), storedPoints(curve));
}

TEST_F(ImportFixture, AFileThatCannotBeTakenIsRefusedWithTheCurveUnchanged) {
    struct Case {
        const char* what;
        std::string content;
        int number; // the message that tells why (group 18000, level 1)
    };
    // Message 3 stands for rows of uneven width, 5 for a row that cannot be used and 6 for a cell
    // that does not parse as a double. 1e400 overflows a double and gives 6, while 1e39 parses but
    // exceeds the float maximum of about 3.4e38 and gives 5.
    const Case cases[] = {
        {"empty file", "", 4},
        {"one column", "1\n2\n", 5},
        {"blank first line", "\n1,2\n3,4\n", 5},
        {"blank line inside", "1,2\n\n3,4\n", 3},
        {"text cell", "1,2\nabc,4\n", 6},
        {"out of double range", "1,2\n1e400,4\n", 6},
        {"beyond single precision", "1,2\n1e39,4\n", 5},
        {"ragged rows", "1,2\n3\n", 3},
    };
    for (const Case& c : cases) {
        messages.entries.clear();
        EXPECT_FALSE(graph.importCurve(file(c.content), curve)) << c.what;
        EXPECT_EQ((Points{{1, 1}}), storedPoints(curve)) << c.what;
        EXPECT_EQ(0u, graph.getState()) << c.what;
        EXPECT_TRUE(graph.getImportRows().empty()) << c.what;
        ASSERT_FALSE(messages.entries.empty()) << c.what;
        // Only the last message is checked, so a case may record others before it.
        EXPECT_EQ(18000, messages.entries.back().group) << c.what;
        EXPECT_EQ(1, messages.entries.back().level) << c.what;
        EXPECT_EQ(c.number, messages.entries.back().number) << c.what;
    }
}

TEST_F(ImportFixture, TheRefusedRowIsNamed) {
    EXPECT_FALSE(graph.importCurve(file("\n1,2\n"), curve));
    ASSERT_EQ(1u, messages.entries.size());
    // Rows are counted from 1, and the blank first line counts as a row.
    EXPECT_EQ("1", messages.entries[0].text);
}

TEST_F(ImportFixture, MissingFilesAndNamesWithNulBytesAreRefused) {
    EXPECT_FALSE(graph.importCurve(dir / "missing.csv", curve));
    const std::string real = file("0,1\n1,0\n");
    // Opening this name as a C string would stop at the NUL and find the real file, so a refusal
    // shows that the whole name is checked.
    EXPECT_FALSE(graph.importCurve(real + std::string(1, '\0') + "x", curve));
    EXPECT_FALSE(graph.importCurve(dir.path(), curve));
    EXPECT_EQ((Points{{1, 1}}), storedPoints(curve));
    EXPECT_EQ(0, sheet.validations);
}

TEST_F(ImportFixture, ALargeFileIsSortedOnceAndKeepsEqualXInFileOrder) {
    std::string content;
    const int n = 100000;
    // Integer division gives neighbours the same x: 5 and 4 both become x 2, written as "2,5" and
    // then "2,4". The file runs from high x to low, so the order has to be reversed while equal x
    // keep their falling y.
    for (int i = n; i > 0; --i)
        content += std::to_string(i / 2) + "," + std::to_string(i) + "\n";
    ASSERT_TRUE(graph.importCurve(file(content), curve));
    ASSERT_EQ(static_cast<std::size_t>(n), curve->getNumberOfPoints());
    const auto points = storedPoints(curve);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // ASSERT stops at the first wrong pair, where EXPECT could report up to 100000 of them.
        ASSERT_LE(points[i - 1].first, points[i].first);
        if (points[i - 1].first == points[i].first) {
            ASSERT_GT(points[i - 1].second, points[i].second); // file order
        }
    }
}
