/*
 * Reads small files from a temporary directory and checks what a read returns, what it leaves in
 * the table and which messages it sends. The fixture joins the directory, a recording handler and
 * a comma-separated reader, and tests that read repeatedly clear the recorded messages in between.
 * Text tables come first, then number tables, whose cells are also converted. The last test calls
 * the conversion directly under a changed global locale, which it must put back.
 */
#include "io/CsvReader.h"

#include "io/MessageHandler.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <locale>
#include <sys/stat.h>
#include <unistd.h>
#include <tuple>

namespace {

using Message = std::tuple<int, int, int, std::string>;

// Brings the three message overloads into one tuple form, so a test can compare the whole sequence
// at once. Wide text is reduced to a marker, and a null text becomes "(null)" because a
// std::string must not be built from a null pointer.
class RecordingHandler : public MessageHandler {
public:
    void message(int group, int level, int number) override { seen.emplace_back(group, level, number, ""); }
    void message(int group, int level, int number, std::wstring) override {
        seen.emplace_back(group, level, number, "(wide)");
    }
    void message(int group, int level, int number, const char* text) override {
        seen.emplace_back(group, level, number, text ? text : "(null)");
    }
    std::vector<Message> seen;
};

using Table = std::vector<std::vector<std::string>>;

class CsvReaderTest : public ::testing::Test {
protected:
    // The name is the same for every call, so read one file before writing the next.
    std::string file(const std::string& content) { return tmp_.write("t.csv", content); }
    TempDir tmp_;
    // Declared before reader_, which is constructed with its address.
    RecordingHandler handler_;
    CsvReader reader_{',', &handler_};
};

TEST_F(CsvReaderTest, ReadsRowsOfTrimmedCells) {
    Table rows;
    EXPECT_TRUE(reader_.readCsvFile(file("1,2,3\n 4 ,\t5,6\n"), rows, 0));
    EXPECT_EQ(rows, (Table{{"1", "2", "3"}, {"4", "5", "6"}}));
    EXPECT_TRUE(handler_.seen.empty());
}

TEST_F(CsvReaderTest, LineShapes) {
    struct Row {
        // A std::string rather than a char pointer, so that the case with a zero byte inside a
        // cell keeps its full length.
        std::string content;
        // With 0 the first line that has cells sets the width. In "\n1,2\n" the empty first line
        // sets none and passes; in "1,2\n\n" the empty line follows a width of 2 and is rejected,
        // reported as line "2".
        size_t expected;
        bool ok;
        Table rows;
        std::vector<Message> messages;
    } cases[] = {
        // An empty cell between separators vanishes, so the count is short.
        {"a,b,c\n1,,2\n", 0, false, {}, {{18000, 1, 3, "2"}}},
        // A blank cell inside the line is an empty cell.
        {"1, ,2\n", 0, false, {}, {{18000, 1, 2, "1"}}},
        {"1,2,\n", 0, true, {{"1", "2"}}, {}},
        {"1,2,  \n", 0, true, {{"1", "2"}}, {}},
        {",,1,,,2,,\n", 0, true, {{"1", "2"}}, {}},
        {"1,2\r\n3,4\r\n", 0, true, {{"1", "2"}, {"3", "4"}}, {}},
        {"1,2\n3,4", 0, true, {{"1", "2"}, {"3", "4"}}, {}},
        {"\"a,b\",c\n", 0, true, {{"\"a", "b\"", "c"}}, {}},
        {"\n1,2\n", 0, true, {{}, {"1", "2"}}, {}},
        {"1,2\n\n", 0, false, {}, {{18000, 1, 3, "2"}}},
        {"1,2\n", 3, false, {}, {{18000, 1, 3, "1"}}},
        {std::string("a\0b,c\n", 6), 0, true, {{std::string("a\0b", 3), "c"}}, {}},
        {"", 0, true, {}, {}},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.content);
        handler_.seen.clear();
        Table rows;
        EXPECT_EQ(reader_.readCsvFile(file(c.content), rows, c.expected), c.ok);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(handler_.seen, c.messages);
    }
}

// A rejected line empties the table, the rows the caller had before the
// read included; a file that cannot be opened leaves them (below).
TEST_F(CsvReaderTest, ARejectedLineEmptiesTheWholeTable) {
    Table rows{{"earlier", "row"}};
    // The well-formed fourth line shows that reading stops at the third: if it went on after
    // emptying the table, the row 6,7 would remain.
    EXPECT_FALSE(reader_.readCsvFile(file("1,2\n3,4\n5\n6,7\n"), rows, 0));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(handler_.seen, (std::vector<Message>{{18000, 1, 3, "3"}}));
}

TEST_F(CsvReaderTest, UnreadableFilesAreReportedByName) {
    std::string missing = tmp_ / "missing.csv";
    // Up to its zero byte this name is that of an existing file, so a reader that passed it on as
    // a C string would open x.csv.
    std::string withNul = std::string(tmp_.write("x.csv", "1\n")) + std::string("\0.csv", 5);
    std::vector<std::string> names{missing, tmp_.path(), withNul};
    if (::geteuid() != 0) {  // permissions do not bind root
        names.push_back(tmp_.write("secret.csv", "1\n"));
        ::chmod(names.back().c_str(), 0);
    }
    for (const std::string& name : names) {
        handler_.seen.clear();
        Table rows{{"kept"}};
        EXPECT_FALSE(reader_.readCsvFile(name, rows, 0));
        EXPECT_EQ(rows, (Table{{"kept"}}));
        ASSERT_EQ(handler_.seen.size(), 1u);
        // The message text ends at the first zero byte, hence the expected value built from
        // c_str().
        EXPECT_EQ(handler_.seen[0], (Message{18000, 1, 1, std::string(name.c_str())}));
    }
}

TEST_F(CsvReaderTest, LinesOfAnyLength) {
    std::string line;
    // Makes a line of 108890 characters: 88890 digits and 20000 separators. The last separator
    // adds no cell, and the second row shows that reading goes on properly after such a line.
    for (int i = 0; i < 20000; ++i) line += std::to_string(i) + ",";
    Table rows;
    EXPECT_TRUE(reader_.readCsvFile(file(line + "\n" + line + "\n"), rows, 0));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].size(), 20000u);
    EXPECT_EQ(rows[1].back(), "19999");
}

TEST_F(CsvReaderTest, WithoutAHandlerTheChecksStillHold) {
    CsvReader quiet(',', nullptr);
    Table rows;
    EXPECT_FALSE(quiet.readCsvFile(file("1,2\n3\n"), rows, 0));
    EXPECT_FALSE(quiet.readCsvFile(tmp_ / "missing", rows, 0));
    std::vector<std::vector<double>> numbers;
    EXPECT_FALSE(quiet.readNumbers(file("1,x\n"), numbers, 0));
    EXPECT_TRUE(rows.empty());
}

TEST_F(CsvReaderTest, NumbersConvertEveryCellAndReportTheFailures) {
    std::vector<std::vector<double>> rows;
    // A cell that does not convert becomes 0 and the rows are kept, though the result is false;
    // "9y" counts as 9. A wrong cell count, further down, empties the table instead.
    EXPECT_FALSE(reader_.readNumbers(file("1,2.5,-3e2\n4,x,6\n7,8,9y\n"), rows, 0));
    EXPECT_EQ(rows, (std::vector<std::vector<double>>{{1, 2.5, -300}, {4, 0, 6}, {7, 8, 9}}));
    EXPECT_EQ(handler_.seen, (std::vector<Message>{{18000, 1, 6, "2 <x>"}}));

    handler_.seen.clear();
    rows.clear();
    EXPECT_FALSE(reader_.readNumbers(file("1,2\n3\n"), rows, 0));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(handler_.seen, (std::vector<Message>{{18000, 1, 3, "2"}}));
}

TEST_F(CsvReaderTest, ADecimalCommaReadsWhenTheSeparatorIsAnother) {
    CsvReader semicolons(';', &handler_);
    std::vector<std::vector<double>> rows;
    EXPECT_TRUE(semicolons.readNumbers(file("2,5;1\n"), rows, 2));
    EXPECT_EQ(rows, (std::vector<std::vector<double>>{{2.5, 1}}));
}

// A host locale whose decimal point is ',' must not change how files read.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: under this facet a stream would take "1.000" for one thousand, while
    // the test expects 1.
    std::string do_grouping() const override { return "\3"; }
};

TEST(StringToDouble, ReadsInTheClassicLocaleOnly) {
    // The locale takes ownership of the new facet, and global() hands back the locale to restore.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    struct Row {
        const char* text;
        bool ok;
        double value;
    } rows[] = {
        {"1.5", true, 1.5},   {"12abc", true, 12},   {"  3e2", true, 300}, {"-0,25", true, -0.25},
        {"1.000", true, 1.0}, {"abc", false, 7},     {"", false, 7},       {"   ", false, 7},
        {"1e999", false, 7},  {"-", false, 7},
    };
    for (const Row& r : rows) {
        // Failing texts must leave the 7 untouched, including "1e999", which is too large for a
        // double.
        double value = 7;
        EXPECT_EQ(stringToDouble(r.text, value), r.ok) << r.text;
        EXPECT_DOUBLE_EQ(value, r.value) << r.text;
    }
    // Later tests in the same process would otherwise run with the comma locale. The loop uses
    // EXPECT, as a failed ASSERT would return before this line.
    std::locale::global(previous);
}

}  // namespace
