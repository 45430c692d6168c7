/*
 * Checks the table of total coverage values on a die sheet, both when it is filled directly and
 * when it is read from CSV text. setValues takes a flat list with a column and a row count; an
 * import goes through the sheet's units and also writes the two direction counts. The state of the
 * grid decides whether getModifiedValues hands out numbers: a grid in StateSet yields none, an
 * edited or imported one does. Refused input must leave both the grid and the counts as they were.
 */
#include "tests/datasets/die/DieFixture.h"

using namespace qardata;

namespace {

// Reads a row through cellValue into plain numbers so that it can be compared as one vector. The
// row is dereferenced at once, so it must not be null.
std::vector<double> rowValues(const TableRow* row)
{
    std::vector<double> out;
    for (std::size_t c = 0; c < row->size(); ++c)
        out.push_back(cellValue(row, c));
    return out;
}

} // namespace

TEST_F(DieSheetTest, SetValuesBuildsTheGridRowAfterRow)
{
    DieTotalCoverageSourceProperty& grid = sheet.totalCoverageSources;
    // The flat list is row-major: with 3 columns, value i lands in row i / 3, column i % 3, so row
    // 1 starts at the fourth value.
    grid.setValues({1, 2, 3, 4, 5, 6}, 3, 2);
    ASSERT_EQ(grid.getNumberOfColumns(), 3u);
    ASSERT_EQ(grid.getNumberOfRows(), 2u);
    EXPECT_EQ(rowValues(grid.getRow(1)), (std::vector<double>{4, 5, 6}));
    auto* cell = dynamic_cast<NumericValue<double>*>((*grid.getRow(0))[0]);
    EXPECT_EQ(cell->getState(), StateSet);
    EXPECT_EQ(cell->getLimits().minimumMode, 2u);
    EXPECT_EQ(grid.getState(), StateSet);
    // The 9 is a marker. While the grid is in StateSet the call returns false and must leave the
    // caller's vector alone; after markEdited it replaces the marker with the six values.
    std::vector<double> values{9};
    EXPECT_FALSE(grid.getModifiedValues(values));
    EXPECT_EQ(values, std::vector<double>{9});
    grid.markEdited();
    ASSERT_TRUE(grid.getModifiedValues(values));
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(DieSheetTest, CountsThatDoNotDescribeTheValuesGiveEmptyColumns)
{
    // Comparing nx * ny with the number of values is not enough. For -1 by -1 the product is 1 and
    // matches the single value, and 65536 * 65536 is 2^32, which becomes 0 in 32 bits and matches
    // an empty list. Neither may build rows.
    struct Case {
        int nx, ny;
        std::size_t values;
        std::size_t columns;
    } cases[] = {
        {3, 3, 6, 3},             // too few values
        {0, 5, 0, 0},             // no columns: no grid, however many rows
        {3, 0, 0, 3},             // no rows
        {-1, -1, 1, 0},           // negative counts count as 0
        {65536, 65536, 0, 65536}, // the product wraps 32 bits to 0
        {1000000, 1000000, 4, DieTotalCoverageSourceProperty::maxEmptyColumns},
    };
    for (const Case& c : cases) {
        // Parentheses matter here: they ask for c.values copies of 1.0, while braces would be read
        // as a list of elements.
        sheet.totalCoverageSources.setValues(std::vector<double>(c.values, 1.0), c.nx, c.ny);
        EXPECT_EQ(sheet.totalCoverageSources.getNumberOfColumns(), c.columns) << c.nx << "x" << c.ny;
        EXPECT_EQ(sheet.totalCoverageSources.getNumberOfRows(), 0u);
        EXPECT_EQ(sheet.totalCoverageSources.getState(), StateSet);
    }
}

TEST_F(DieSheetTest, GridHelpersGrowAndShrinkAndMarkTheTableEdited)
{
    DieTotalCoverageSourceProperty& grid = sheet.totalCoverageSources;
    grid.setValues({1, 2, 3, 4, 5, 6}, 2, 3);
    // The two arguments are a range whose length is what gets added: 4 - 2 = 2 columns, filled
    // with 0 in the existing rows.
    grid.addColumns(2, 4);
    EXPECT_EQ(grid.getNumberOfColumns(), 4u);
    EXPECT_EQ(rowValues(grid.getRow(2)), (std::vector<double>{5, 6, 0, 0}));
    EXPECT_EQ(grid.getState(), StateEdited);
    // A start past the end is cut back to the column count, so this removes from 4 down to 1 and
    // keeps the first column.
    grid.removeColumns(99, 1);
    EXPECT_EQ(grid.getNumberOfColumns(), 1u);
    EXPECT_EQ(rowValues(grid.getRow(1)), std::vector<double>{3});

    grid.setValues({1, 2, 3}, 1, 3);
    // The range from 1 up to 3 is empty for a removal, so the three rows stay.
    grid.removeRows(1, 3);
    EXPECT_EQ(grid.getNumberOfRows(), 3u);
    EXPECT_EQ(grid.getState(), StateEdited);
    grid.removeRows(3, 1);
    ASSERT_EQ(grid.getNumberOfRows(), 1u);
    EXPECT_EQ(rowValues(grid.getRow(0)), std::vector<double>{1});
    grid.addRows(1, 3);
    ASSERT_EQ(grid.getNumberOfRows(), 3u);
    EXPECT_EQ(rowValues(grid.getRow(2)), std::vector<double>{0});
    grid.removeRows(-5, -9);
    // The negative start counts as 0, so one column is added to the one in place. Without that, 1
    // - (-3) would add four.
    grid.addColumns(-3, 1);
    EXPECT_EQ(grid.getNumberOfColumns(), 2u);
    EXPECT_EQ(grid.getRow(0)->size(), 2u);
}

TEST_F(DieSheetTest, GridAnswersTheHostsTableQueries)
{
    DieTotalCoverageSourceProperty& grid = sheet.totalCoverageSources;
    // The leftover 5 shows that getColumnWidths replaces the list it is given, even when there are
    // no columns to report.
    std::vector<unsigned> widths{5};
    EXPECT_TRUE(grid.getColumnWidths(widths));
    EXPECT_TRUE(widths.empty());
    grid.setValues({1, 2, 3}, 3, 1);
    EXPECT_TRUE(grid.getColumnWidths(widths));
    EXPECT_EQ(widths, (std::vector<unsigned>{70, 70, 70}));
    EXPECT_FALSE(grid.hasContent());
    EXPECT_TRUE(grid.hasFeatureC());
    EXPECT_FALSE(grid.hasFeatureA());
    TableRow* row = grid.appendRowAtEnd();
    EXPECT_EQ(rowValues(row), (std::vector<double>{0, 0, 0}));
    grid.removeRow(0);
    EXPECT_EQ(grid.getNumberOfRows(), 1u);
}

TEST_F(DieSheetTest, ScaleValuesMultipliesEveryCellWithoutALimitCheck)
{
    DieTotalCoverageSourceProperty& grid = sheet.totalCoverageSources;
    grid.setValues({1, 2}, 2, 1);
    // The negative results stay in the cells, although an import refuses a negative number.
    grid.scaleValues(-2.0);
    EXPECT_EQ(rowValues(grid.getRow(0)), (std::vector<double>{-2, -4}));
    EXPECT_EQ((*grid.getRow(0))[1]->getState(), StateEdited);
}

TEST_F(DieSheetTest, ImportsAGridAndItsCounts)
{
    sheet.powerUnit.setValue(5); // mW
    // The file's numbers are in the selected unit and are stored multiplied by 0.001: 1 becomes
    // 0.001 and 1e3 becomes 1.0. The counts come from the shape of the text, three columns by two
    // rows.
    ASSERT_TRUE(importTotal("1,2,3\n4,5,1e3\n"));
    DieTotalCoverageSourceProperty& grid = sheet.totalCoverageSources;
    EXPECT_EQ(sheet.numberInX0Direction.getStoredValue(), 3);
    EXPECT_EQ(sheet.numberInY0Direction.getStoredValue(), 2);
    EXPECT_EQ(sheet.numberInX0Direction.getState(), StateEdited);
    EXPECT_EQ(grid.getState(), StateEdited);
    std::vector<double> values;
    ASSERT_TRUE(grid.getModifiedValues(values));
    ASSERT_EQ(values.size(), 6u);
    EXPECT_DOUBLE_EQ(values[0], 0.001);
    EXPECT_DOUBLE_EQ(values[5], 1.0);
    EXPECT_TRUE(grid.getSourceRows().empty());
}

TEST_F(DieSheetTest, BadGridsLeaveTheGridAndCountsInPlace)
{
    // The second field is the row the message must name, counted from 1. 1e400 is beyond a double,
    // whereas 1e39 fits a double but exceeds the largest float, about 3.4e38; both are refused.
    struct Case {
        const char* content;
        const char* row;
    } cases[] = {
        {"1,2\n3,-1\n", "2"},
        {"1,2\n3,x\n", "2"},
        {"1,2\n3,1e400\n", "2"},
        {"1,2\n3,1e39\n", "2"},
        {"\n1,2\n", "1"},
        {"", "1"},
    };
    for (const Case& c : cases) {
        // Each case starts from a known one-cell grid and an empty message list, so what is
        // checked below belongs to this import.
        sheet.totalCoverageSources.setValues({7}, 1, 1);
        handler.messages.clear();
        EXPECT_FALSE(importTotal(c.content)) << c.content;
        EXPECT_EQ(sheet.totalCoverageSources.getNumberOfColumns(), 1u);
        ASSERT_EQ(sheet.totalCoverageSources.getNumberOfRows(), 1u);
        EXPECT_EQ(cellValue(sheet.totalCoverageSources.getRow(0), 0), 7.0);
        // The count reads 5, neither the 1 of the grid in place nor the 2 of a refused file.
        EXPECT_EQ(sheet.numberInX0Direction.getStoredValue(), 5);
        EXPECT_EQ(lastMessageText(), c.row) << c.content;
        EXPECT_EQ(handler.messages.back().number, 5);
    }
}

TEST_F(DieSheetTest, TotalImportFailsWhenTheSheetSelectsDiscreteSources)
{
    EXPECT_FALSE(sheet.totalCoverageSources.importFromCSV(file("1,2\n")));
    EXPECT_EQ(lastMessageText(), "1");
    EXPECT_EQ(sheet.totalCoverageSources.getNumberOfColumns(), 0u);
}

TEST_F(DieSheetTest, ImportsAHundredThousandRows)
{
    std::string content;
    for (int r = 0; r < 100000; ++r)
        content += std::to_string(r % 10) + "\n";
    ASSERT_TRUE(importTotal(content));
    EXPECT_EQ(sheet.numberInY0Direction.getStoredValue(), 100000);
    EXPECT_EQ(sheet.totalCoverageSources.getNumberOfRows(), 100000u);
    // Row 99999 was written as 99999 % 10 = 9, so the last line has arrived in its own place.
    EXPECT_EQ(cellValue(sheet.totalCoverageSources.getRow(99999), 0), 9.0);
}
