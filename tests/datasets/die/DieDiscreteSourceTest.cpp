/*
 * Checks the table of discrete sources through adding and removing rows, filling from records,
 * reading back, scaling, merging and CSV import. Import tests pass a text through the fixture's
 * file helper, then compare rows, flags and the last captured message. Two ways of filling recur:
 * setSources leaves the table in StateSet with no pattern on its names, while appended and
 * imported rows carry the pattern and leave it in StateEdited. An import also depends on the
 * owning sheet and die, which supply the source choice, the length unit and the verdict on the
 * rectangles.
 */
#include "tests/datasets/die/DieFixture.h"

#include "properties/TableColumnSpecification.h"

#include <cmath>
#include <sstream>

using namespace qardata;

namespace {

// Collects the first cell of each row in row order. That cell must be a StringProperty, because
// cellText uses its cast without a check.
std::vector<std::string> names(const TableProperty& table)
{
    std::vector<std::string> out;
    for (std::uint64_t r = 0; r < table.getNumberOfRows(); ++r)
        out.push_back(cellText(table.getRow(r), 0));
    return out;
}

} // namespace

TEST_F(DieSheetTest, AppendedRowsGetUniqueDefaultNamesZerosAndTheNamePattern)
{
    DieDiscreteSourceProperty& table = sheet.discreteSources;
    TableRow* row = table.appendRowAtEnd();
    ASSERT_EQ(row->size(), 6u);
    EXPECT_EQ(cellText(row, 0), "DiscreteSource1");
    EXPECT_EQ(dynamic_cast<StringProperty*>((*row)[0])->getValidationPattern(), "[\\w\\W]{1,32}");
    // The five numeric cells start at zero, which is also their minimum, so a negative entry is
    // refused.
    for (std::size_t c = 1; c < 6; ++c) {
        auto* cell = dynamic_cast<NumericValue<double>*>((*row)[c]);
        EXPECT_EQ(cell->getStoredValue(), 0.0);
        EXPECT_EQ(cell->getLimits().minimumMode, 2u);
        EXPECT_EQ(cell->getLimits().minimum, 0.0);
        EXPECT_FALSE(cell->setValue(-1.0));
    }
    EXPECT_EQ(table.getState(), StateEdited);
    // The appended row becomes the whole selection, given by its zero-based index.
    EXPECT_EQ(table.getSelectedRows(), std::set<int>{0});
    table.appendRowAtEnd();
    EXPECT_EQ(names(table), (std::vector<std::string>{"DiscreteSource1", "DiscreteSource2"}));
}

TEST_F(DieSheetTest, DefaultNamesSkipNamesInUseAndCompareWithCase)
{
    DieDiscreteSourceProperty& table = sheet.discreteSources;
    // Numbering starts at the new row's position, not at the lowest free number: with two rows
    // present the third gets 3, although DiscreteSource1 is free.
    table.setSources({record("DiscreteSource2", 0, 1, 0, 1, 1), record("other", 0, 1, 0, 1, 1)});
    table.appendRowAtEnd();
    EXPECT_EQ(names(table).back(), "DiscreteSource3");

    table.setSources({record("DiscreteSource1", 0, 1, 0, 1, 1), record("DiscreteSource2", 0, 1, 0, 1, 1)});
    // One row is left, so 2 is tried first; the remaining row holds that name, and the number
    // moves on to 3.
    table.removeRow(0);
    table.appendRowAtEnd();
    EXPECT_EQ(names(table).back(), "DiscreteSource3");

    // A name that differs only in case does not block the number, so 2 is taken.
    table.setSources({record("discretesource2", 0, 1, 0, 1, 1)});
    table.appendRowAtEnd();
    EXPECT_EQ(names(table).back(), "DiscreteSource2");
}

TEST_F(DieSheetTest, RemovedRowLosesItsCellsAndIsTheCurrentRemoval)
{
    DieDiscreteSourceProperty& table = sheet.discreteSources;
    table.appendRowAtEnd();
    table.appendRowAtEnd();
    // The pointer is kept to show that removal does not delete the row object at once: the table
    // still hands it out as the current edit, emptied of its cells. The 9 and 0 below are mere
    // starting values for the output arguments.
    TableRow* first = table.getRow(0);
    table.removeRow(0);
    TableRow* row = nullptr;
    std::uint64_t index = 9;
    unsigned kind = 0;
    ASSERT_TRUE(table.getCurrentEdit(row, index, kind));
    EXPECT_EQ(kind, static_cast<unsigned>(RowRemoved));
    EXPECT_EQ(row, first);
    EXPECT_TRUE(row->empty());
    EXPECT_EQ(table.getNumberOfRows(), 1u);
}

TEST(DieDiscreteSourceTable, ReportsWidthsFlagAndNoCopy)
{
    DieDiscreteSourceTableProperty table("sources", 1);
    // The three starting entries must be replaced, not added to.
    std::vector<unsigned> widths{1, 2, 3};
    EXPECT_TRUE(table.getColumnWidths(widths));
    EXPECT_EQ(widths, (std::vector<unsigned>{220, 100, 100, 100, 100, 100, 30, 30}));
    EXPECT_TRUE(table.hasFeatureA());
    EXPECT_EQ(table.clone(), nullptr);
}

TEST(DieDiscreteSourceTable, RowsShortOfTheSixCellsAreFilledAsFarAsTheyGo)
{
    DieDiscreteSourceTableProperty table("sources", 1);
    // A table without columns gives a row without cells. It still counts as a row, which is why
    // the next default name ends in 2.
    EXPECT_TRUE(table.appendRowAtEnd()->empty());
    table.addColumn(new TableColumnSpecification("sourceName", TableColumnSpecification::StringColumn));
    table.addColumn(new TableColumnSpecification("xStart", nullptr));
    TableRow* row = table.appendRowAtEnd();
    ASSERT_EQ(row->size(), 2u);
    EXPECT_EQ(cellText(row, 0), "DiscreteSource2");
}

TEST_F(DieSheetTest, SetSourcesRebuildsTheTableAsSetWithoutPatterns)
{
    DieDiscreteSourceProperty& table = sheet.discreteSources;
    // This row must vanish, since setSources replaces the content and does not add to it.
    table.appendRowAtEnd();
    table.setSources({record("a", 0, 1, 0, 1, 1), record("b", 1, 2, 1, 2, 2), record("c", 2, 3, 2, 3, 3)});
    EXPECT_EQ(names(table), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(table.getState(), StateSet);
    EXPECT_EQ(table.getRowFlags(), (std::vector<unsigned>{0, 0, 0}));
    for (std::uint64_t r = 0; r < 3; ++r) {
        const TableRow* row = table.getRow(r);
        EXPECT_TRUE(dynamic_cast<StringProperty*>((*row)[0])->getValidationPattern().empty());
        for (Property* cell : *row)
            EXPECT_EQ(cell->getState(), StateSet);
    }
    EXPECT_EQ(cellValue(table.getRow(1), 4), 2.0);
    // Rows that are only set count as unedited, so getSources returns false and leaves the
    // caller's single record in place.
    std::vector<DieDiscreteSourceRecord> out(1);
    EXPECT_FALSE(table.getSources(out));
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(DieSheetTest, NamesAreReadWithinTheirFieldAndCutTo32WhenCopied)
{
    // The name fills its 40-byte field with no terminator, so reading has to stop at the field's
    // end. Copying out cuts it to 32 characters and terminates it, which the plain string
    // conversion below relies on.
    DieDiscreteSourceRecord unterminated = record("", 0, 1, 0, 1, 1);
    std::memset(unterminated.name, 'n', sizeof unterminated.name);
    sheet.discreteSources.setSources({unterminated});
    EXPECT_EQ(cellText(sheet.discreteSources.getRow(0), 0), std::string(40, 'n'));

    std::vector<DieDiscreteSourceRecord> out;
    sheet.discreteSources.copySources(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::string(out[0].name), std::string(32, 'n'));
}

TEST_F(DieSheetTest, RectanglesAndPowerScaling)
{
    DieDiscreteSourceProperty& table = sheet.discreteSources;
    table.setSources({record("a", 0.1, 0.2, 0.3, 0.4, 5), record("b", 1, 2, 3, 4, 6)});
    // Each rectangle lists x start, x end, y start and y end; name and power are left out.
    std::vector<std::vector<double>> rectangles;
    table.getRectangles(rectangles);
    EXPECT_EQ(rectangles, (std::vector<std::vector<double>>{{0.1, 0.2, 0.3, 0.4}, {1, 2, 3, 4}}));

    // Only the power cells turn to StateEdited. The table itself stays in StateSet, unlike after
    // scalePower on the sheet, which marks the table too.
    table.scalePower(2.0);
    EXPECT_EQ(cellValue(table.getRow(0), 5), 10.0);
    EXPECT_EQ(cellValue(table.getRow(1), 5), 12.0);
    EXPECT_EQ((*table.getRow(0))[5]->getState(), StateEdited);
    EXPECT_EQ((*table.getRow(0))[1]->getState(), StateSet);
    EXPECT_EQ(table.getState(), StateSet);
}

TEST_F(DieSheetTest, SourceTablesMergeOnlyAvailability)
{
    DieDataSet other(&notifier);
    EXPECT_TRUE(sheet.discreteSources.merge(other.discreteSources));
    other.discreteSources.setEnabled(false);
    EXPECT_FALSE(sheet.discreteSources.merge(other.discreteSources));
    EXPECT_FALSE(sheet.discreteSources.isEnabled());
    other.totalCoverageSources.setValid(false);
    EXPECT_FALSE(sheet.totalCoverageSources.merge(other.totalCoverageSources));
    EXPECT_FALSE(sheet.totalCoverageSources.isValid());
    EXPECT_EQ(sheet.discreteSources.clone(), nullptr);
    EXPECT_EQ(sheet.totalCoverageSources.clone(), nullptr);
}

TEST_F(DieSheetTest, ImportsDiscreteSourcesInFileOrderAndShownUnits)
{
    // File numbers are taken in the shown length unit, so the test makes sure that it is mm: the 5
    // in the first row is then stored as 0.005. Power is not affected by it, and 1e1 stays 10.
    sheet.sizeLengthUnit.setValue(2);
    std::string unit;
    unsigned occurrence = 0;
    sheet.sizeLengthUnit.getDisplayString(unit, occurrence);
    ASSERT_EQ(unit, "mm");
    ASSERT_TRUE(importDiscrete("first,5,6,1,2,0.5\nDie 2,6,7,1,2,1e1\n"));
    DieDiscreteSourceProperty& table = sheet.discreteSources;
    EXPECT_EQ(names(table), (std::vector<std::string>{"first", "Die 2"}));
    EXPECT_EQ(dynamic_cast<StringProperty*>((*table.getRow(1))[0])->getValidationPattern(), "[\\w\\W]{1,32}");
    EXPECT_EQ(table.getSelectedRows(), std::set<int>{1});
    EXPECT_DOUBLE_EQ(cellValue(table.getRow(0), 1), 0.005);
    EXPECT_DOUBLE_EQ(cellValue(table.getRow(1), 5), 10.0);
    EXPECT_EQ(table.getState(), StateEdited);
    // The two rectangles touch at x = 6 mm, and a shared edge does not count as an overlap.
    EXPECT_EQ(table.getRowFlags(), (std::vector<unsigned>{0, 0}));
    EXPECT_TRUE(table.getRowsValid());
    EXPECT_TRUE(table.getSourceRows().empty());
    EXPECT_FALSE(table.getImportFailed());
    EXPECT_EQ(sheet.getErrorRow(), 0u);

    std::vector<DieDiscreteSourceRecord> out;
    ASSERT_TRUE(table.getSources(out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_STREQ(out[1].name, "Die 2");
}

TEST_F(DieSheetTest, ImportReportsTheDiesVerdictOnOverlappingSources)
{
    // Sources a and b share x from 0.004 to 0.005, and c runs to 0.02 on a die only 0.01 wide. The
    // import still succeeds: bad geometry is reported through the row flags and does not reject
    // the file.
    ASSERT_TRUE(importDiscrete("a,0,0.005,0,0.005,1\nb,0.004,0.006,0,0.005,1\nc,0.008,0.02,0,0.001,1\n"));
    EXPECT_EQ(sheet.discreteSources.getRowFlags(), (std::vector<unsigned>{1, 1, 1}));
    EXPECT_FALSE(sheet.discreteSources.getRowsValid());
}

TEST_F(DieSheetTest, BadDiscreteRowsLeaveTheTableAndNameTheirRow)
{
    // The row is kept as text because it is compared with the message text as well as with the
    // sheet's error row, both counted from one.
    struct Case {
        const char* content;
        const char* row;
    } cases[] = {
        {"a,0,1,0,1,1\n12,0,1,0,1,1\n", "2"},      // a name that reads as a number
        {"a,0,1,0,1,1\nb,-1,1,0,1,1\n", "2"},      // a signed number
        {"a,0,1,0,1,1\nb,5.,1,0,1,1\n", "2"},      // a point without a digit after it
        {"\na,0,1,0,1,1\n", "1"},                  // a blank first line
        {"a,0,1,0,1,1\nb,0,1,0,1,1e400\n", "2"},  // a number beyond a double
        {"a,0,1,0,1,1\nb,0,1,0,1,1e39\n", "2"},   // a number the cell's bound refuses
    };
    for (const Case& c : cases) {
        // Table and log are reset for each case, so that neither rows nor messages of the case
        // before can satisfy the checks.
        sheet.discreteSources.setSources({record("kept", 0, 1, 0, 1, 1)});
        handler.messages.clear();
        EXPECT_FALSE(importDiscrete(c.content)) << c.content;
        EXPECT_EQ(names(sheet.discreteSources), std::vector<std::string>{"kept"}) << c.content;
        EXPECT_EQ(sheet.discreteSources.getState(), StateSet);
        EXPECT_TRUE(sheet.discreteSources.getSourceRows().empty());
        // The file itself could be read and only its content was refused, so this flag stays
        // false. Message number 5 marks this kind of failure.
        EXPECT_FALSE(sheet.discreteSources.getImportFailed());
        ASSERT_FALSE(handler.messages.empty());
        const DieMessageLog::Message& m = handler.messages.back();
        EXPECT_EQ(m.group, 18000);
        EXPECT_EQ(m.level, 1);
        EXPECT_EQ(m.number, 5);
        EXPECT_EQ(m.text, c.row) << c.content;
        EXPECT_EQ(std::to_string(sheet.getErrorRow()), c.row);
    }
}

TEST_F(DieSheetTest, ALineOfAnotherCellCountIsRefusedByTheReader)
{
    sheet.discreteSources.setSources({record("kept", 0, 1, 0, 1, 1)});
    // The second line has five cells instead of six. The reader stops there, which sets the
    // import-failed flag and sends number 3, not the 5 used for bad cell content.
    EXPECT_FALSE(importDiscrete("a,0,1,0,1,1\nb,0,1,0,1\n"));
    EXPECT_TRUE(sheet.discreteSources.getImportFailed());
    ASSERT_FALSE(handler.messages.empty());
    EXPECT_EQ(handler.messages.back().number, 3);
    EXPECT_EQ(handler.messages.back().text, "2");
    EXPECT_EQ(names(sheet.discreteSources), std::vector<std::string>{"kept"});
}

TEST_F(DieSheetTest, DiscreteImportFailsWhenTheSheetSelectsTotalCoverage)
{
    // The line is well formed; the sheet's choice alone makes the import fail, and it is reported
    // at row 1.
    sheet.sourceType.setValue(1);
    EXPECT_FALSE(importDiscrete("a,0,1,0,1,1\n"));
    EXPECT_EQ(lastMessageText(), "1");
    EXPECT_EQ(sheet.discreteSources.getNumberOfRows(), 0u);
}

TEST_F(DieSheetTest, UnreadableFilesAndMissingOwnersImportNothing)
{
    EXPECT_FALSE(sheet.discreteSources.importFromCSV(dir / "missing.csv"));
    EXPECT_TRUE(sheet.discreteSources.getImportFailed());
    EXPECT_FALSE(sheet.totalCoverageSources.importFromCSV(dir / "missing.csv"));
    EXPECT_TRUE(sheet.totalCoverageSources.getImportFailed());
    // A later good import has to clear the flag that the missing file left behind.
    EXPECT_TRUE(importDiscrete("a,0,0.001,0,0.001,1\n"));
    EXPECT_FALSE(sheet.discreteSources.getImportFailed());

    // A table with no sheet behind it can neither import nor validate, even when the file is good.
    DieDiscreteSourceProperty alone("sources", 1);
    EXPECT_FALSE(alone.importFromCSV(file("a,0,1,0,1,1\n")));
    EXPECT_FALSE(alone.validateRows());
}

TEST_F(DieSheetTest, ImportsManyRowsAndLongCells)
{
    std::ostringstream content;
    // Each source is 2e-6 wide and starts 4e-6 after the one before, so gaps remain. The last one
    // ends at 1999 * 4e-6 + 2e-6 = 0.007998, still inside the die's 0.01.
    for (int r = 0; r < 2000; ++r)
        content << "s" << r << "," << r * 4e-6 << "," << r * 4e-6 + 2e-6 << ",0,0.001,1\n";
    ASSERT_TRUE(importDiscrete(content.str()));
    EXPECT_EQ(sheet.discreteSources.getNumberOfRows(), 2000u);
    EXPECT_TRUE(sheet.discreteSources.getRowsValid());

    // A cell of 100002 characters must be checked and read like a short one.
    const std::string longZero = "0." + std::string(100000, '0');
    ASSERT_TRUE(importDiscrete("a," + longZero + ",0.001,0,0.001,1\n"));
    EXPECT_EQ(cellValue(sheet.discreteSources.getRow(0), 1), 0.0);
}
