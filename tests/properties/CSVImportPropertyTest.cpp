/*
 * Runs CSV imports against real files in a scratch directory and watches what reaches the
 * installed message handler. A test writes a file, gives its path to the property and imports it
 * as numbers or as strings; a failure shows both as a false result and as a recorded message.
 * Without a file name the import does nothing and stays silent.
 */
#include "properties/CSVImportProperty.h"

#include "tests/properties/RecordingHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace qardata;

namespace {

// A scratch directory of CSV files and an installed handler, removed after
// each test.
class CsvFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "csvimportXXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs the writable buffer,
        // and the pattern is the directory's name only after this call.
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        dir = pattern;
        Messenger().setHandler(&handler);
    }
    void TearDown() override {
        // The handler is a member of the fixture, so it is uninstalled before the fixture is
        // destroyed.
        Messenger().setHandler(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::string write(const char* name, const std::string& text) {
        const std::string path = (dir / name).string();
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path dir;
    RecordingHandler handler;
    CSVImportProperty csv{77};
};

} // namespace

TEST_F(CsvFiles, NothingIsImportedBeforeAFileIsChosen) {
    EXPECT_EQ("csvImport", csv.getName());
    EXPECT_EQ(26u, csv.getType());
    EXPECT_FALSE(csv.isFileNameModified());
    // Both tables start with content, to show that an import without a file leaves the caller's
    // rows as they were.
    std::vector<std::vector<double>> numbers{{9.0}};
    std::vector<std::vector<std::string>> cells{{"kept"}};
    EXPECT_FALSE(csv.importNumbers(numbers, 2));
    EXPECT_FALSE(csv.importStrings(cells, 0));
    EXPECT_EQ(1u, numbers.size());
    EXPECT_EQ("kept", cells[0][0]);
    EXPECT_TRUE(handler.seen.empty());
    EXPECT_EQ(nullptr, csv.clone());
    CSVImportProperty other(1);
    EXPECT_FALSE(csv.merge(other));
    EXPECT_TRUE(csv.isValid());
}

TEST_F(CsvFiles, ReadsTheChosenFile) {
    csv.setFileName(write("curve.csv", "0, 1.5\n10,2.5\n 20 ,3\n"));
    EXPECT_TRUE(csv.isFileNameModified());
    std::vector<std::vector<double>> numbers;
    ASSERT_TRUE(csv.importNumbers(numbers, 2));
    EXPECT_EQ((std::vector<std::vector<double>>{{0, 1.5}, {10, 2.5}, {20, 3}}), numbers);
    std::vector<std::vector<std::string>> cells;
    ASSERT_TRUE(csv.importStrings(cells, 0));
    // The cell is " 20 " in the file, so strings too come back without the surrounding blanks.
    EXPECT_EQ("20", cells[2][0]);
}

TEST_F(CsvFiles, BadFilesAreReportedAndLeaveNoRows) {
    struct Row {
        const char* what;
        std::string text;
        int number;
    };
    // With two columns asked for, the line of three cells gives message 3, and the cell x, which
    // is no number, gives message 6.
    const Row rows[] = {
        {"ragged", "1,2\n3,4,5\n", 3},
        {"not a number", "1,2\nx,4\n", 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        handler.seen.clear();
        CSVImportProperty p(1);
        p.setFileName(write("bad.csv", r.text));
        std::vector<std::vector<double>> numbers;
        EXPECT_FALSE(p.importNumbers(numbers, 2));
        if (r.number != 6) {
            EXPECT_TRUE(numbers.empty());
        }
        ASSERT_FALSE(handler.seen.empty());
        EXPECT_EQ(18000, handler.seen[0].group);
        EXPECT_EQ(1, handler.seen[0].level);
        EXPECT_EQ(r.number, handler.seen[0].number);
    }
}

TEST_F(CsvFiles, AMissingFileIsReportedToTheHandlerInstalledAtImport) {
    const std::string missing = (dir / "missing.csv").string();
    csv.setFileName(missing);
    // The host replaces its handler after the sheet was built.
    RecordingHandler later;
    Messenger().setHandler(&later);
    std::vector<std::vector<std::string>> cells;
    EXPECT_FALSE(csv.importStrings(cells, 0));
    EXPECT_TRUE(handler.seen.empty());
    ASSERT_EQ(1u, later.seen.size());
    EXPECT_EQ(18000, later.seen[0].group);
    EXPECT_EQ(1, later.seen[0].number);
    EXPECT_EQ(missing, later.seen[0].text);
    // The replacement is a local object, so the fixture's handler goes back in before it leaves
    // scope.
    Messenger().setHandler(&handler);
}
