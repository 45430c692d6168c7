/*
 * Follows concentration records through an editable table and back. setConcentration() copies a
 * record into the row one below its number, edits are made in that row's name, fluid and active
 * cells, and applyConcentration() writes only the edited cells to the record while storing the
 * former values in a second table. The data set wraps one such table, adds its columns and passes
 * it the host that offers the fluids. A bare table therefore needs addColumns() before it takes
 * records.
 */
#include "datasets/setup/ConcentrationsDataSet.h"
#include "model/attributes/CountedRef.h"
#include "model/attributes/PRJFluidP.h"
#include "properties/AttachmentProperty.h"
#include "properties/PropertySheet.h"
#include "properties/StringProperty.h"
#include "properties/TableColumnSpecification.h"
#include "tests/datasets/setup/SetupHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>

using namespace qardata;

namespace {

// A host that offers two fluids to choose from.
class FluidHost : public SetupHost {
public:
    // Replaces whatever the caller's list held, and leaves it empty for kinds other than 1. The
    // pointers refer to this host's own members, so the tests declare the host before the data
    // sets that use it.
    void getAttributesOfType(unsigned kind, std::vector<PRJProperty*>& out) override
    {
        out.clear();
        if (kind == 1)
            out = {&air, &water};
    }
    PRJFluidP air;
    PRJFluidP water;
};

TEST(ConcentrationsDataSet, HoldsTheTableAloneOnOneTab)
{
    FluidHost host;
    ConcentrationsDataSet set(&host);
    ConcentrationsTableProperty& table = set.getConcentrationsTable();
    EXPECT_EQ(set.getProperty(9472), &table);
    EXPECT_EQ(set.getProperty(9473), nullptr);
    EXPECT_EQ(table.getName(), "concentrationsTable");
    ASSERT_EQ(table.getColumns().size(), 3u);
    EXPECT_EQ(table.getColumns()[0]->getName(), "concentrationName");
    EXPECT_EQ(table.getColumns()[1]->getName(), "fluid");
    EXPECT_EQ(table.getColumns()[2]->getName(), "active");
    EXPECT_EQ(table.getNumberOfRows(), 0u);
    EXPECT_FALSE(table.hasContent());
    EXPECT_TRUE(set.validate());

    PropertySheet out;
    set.fillPropertySheet(&out);
    // A second fill adds a second group to the output, yet the tab must still hold the table just
    // once.
    set.fillPropertySheet(&out);
    ASSERT_EQ(out.getGroups().size(), 2u);
    auto* tab = dynamic_cast<LogicalGroup*>(out.getGroups()[0]);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getName(), "concentrations");
    EXPECT_EQ(tab->getTitle(), "Dialog_Concentrations");
    ASSERT_EQ(tab->getMembers().size(), 1u);
    EXPECT_EQ(tab->getMembers()[0], &table);

    // Gives the source two rows, so that the zero rows in the new data set show that createNew()
    // carries over the host but not the contents.
    CountedRef record(2, 1, nullptr, 0);
    set.setConcentration(record);
    std::unique_ptr<DataSet> made(set.createNew());
    auto* fresh = dynamic_cast<ConcentrationsDataSet*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getConcentrationsTable().getAttributeNotifier(), &host);
    EXPECT_EQ(fresh->getConcentrationsTable().getNumberOfRows(), 0u);
}

TEST(ConcentrationsTable, ColumnWidthsReplaceWhatTheCallerHeld)
{
    ConcentrationsTableProperty table(9472, nullptr);
    // Starts with more entries than there are columns: three widths must remain, so the old five
    // are discarded and not appended to.
    std::vector<unsigned> widths = {1, 2, 3, 4, 5};
    EXPECT_TRUE(table.getColumnWidths(widths));
    EXPECT_EQ(widths, (std::vector<unsigned>{120, 240, 50}));
    EXPECT_EQ(table.getMaximumRowCount(), 15u);
    EXPECT_FALSE(table.getOptionA());
}

TEST(ConcentrationsTable, CopiesARecordIntoItsRow)
{
    FluidHost host;
    ConcentrationsDataSet set(&host);
    ConcentrationsTableProperty& table = set.getConcentrationsTable();
    // Number 7 lands in row 6 and the table grows to seven rows to reach it. The six rows before
    // it are created but their name cells stay in state 0.
    CountedRef record(7, 2, &host.water, 0);
    ASSERT_TRUE(table.setConcentration(record));
    ASSERT_EQ(table.getNumberOfRows(), 7u);
    EXPECT_EQ(table.getNameCell(6)->getStoredValue(), "Concentration 7");
    EXPECT_TRUE(table.getNameCell(6)->getFlag());
    EXPECT_FALSE(table.getActiveCell(6)->getStoredValue()) << "only a solve flag of 1 is active";
    EXPECT_EQ(table.getFluidCell(6)->getAttachment(), &host.water);
    for (std::uint64_t row = 0; row < 6; ++row)
        EXPECT_EQ(table.getNameCell(row)->getState(), 0u) << row;
    // Cell getters return null for a row past the end, so callers have to check.
    EXPECT_EQ(table.getNameCell(7), nullptr);
    EXPECT_EQ(table.getFluidCell(99), nullptr);

    // Copying again before a reset changes nothing.
    CountedRef again(7, 1, nullptr, 0);
    table.setConcentration(again);
    EXPECT_FALSE(table.getActiveCell(6)->getStoredValue());
    EXPECT_EQ(table.getFluidCell(6)->getAttachment(), &host.water);
}

TEST(ConcentrationsTable, RecordsWithoutARowAreRefused)
{
    ConcentrationsTableProperty table(9472, nullptr);
    table.addColumns();
    // Valid numbers are 1 to 15. Zero would wrap to a huge row index when one is subtracted, 16 is
    // just past the maximum, and the last two turn negative if read as signed 32-bit values.
    for (std::uint32_t number : {0u, 16u, 0x80000000u, 0xFFFFFFFFu}) {
        CountedRef record(number, 1, nullptr, 0);
        EXPECT_FALSE(table.setConcentration(record)) << number;
        EXPECT_EQ(table.ensureRowCount(record), 0u) << number;
        // A refused record must leave the table of former values untouched too, so it is checked
        // for stray rows.
        ConcentrationsTableProperty previous(9472, nullptr);
        previous.addColumns();
        EXPECT_FALSE(table.applyConcentration(record, previous)) << number;
        EXPECT_EQ(previous.getNumberOfRows(), 0u) << number;
    }
    EXPECT_EQ(table.getNumberOfRows(), 0u);
    // The upper limit itself is accepted. It creates all 15 rows at once, after which no further
    // row can be appended.
    CountedRef last(15, 1, nullptr, 0);
    EXPECT_TRUE(table.setConcentration(last));
    EXPECT_EQ(table.getNumberOfRows(), 15u);
    EXPECT_FALSE(table.canAppendRow());
}

TEST(ConcentrationsTable, AppliesOnlyTheEditedCells)
{
    FluidHost host;
    ConcentrationsDataSet edited(&host);
    ConcentrationsDataSet previous(&host);
    ConcentrationsTableProperty& table = edited.getConcentrationsTable();
    CountedRef record(3, 0, &host.air, 0);
    table.setConcentration(record);
    // Sets the baseline for the cells, so that the only edit left to apply is the one made to the
    // active cell next.
    table.setStateSet();
    ASSERT_TRUE(table.getActiveCell(2)->setValue(true));
    ASSERT_TRUE(table.applyConcentration(record, previous.getConcentrationsTable()));
    // The record's number is 3, so the 1 read here is the new active value and not the number.
    EXPECT_EQ(record.getId(), 1u);
    EXPECT_EQ(record.get(), &host.air) << "the fluid was not edited";
    // Only the record's reference is counted: the table's fluid cell also points at air, but does
    // not add to the count.
    EXPECT_EQ(host.air.getUseCount(), 1);
    ConcentrationsTableProperty& former = previous.getConcentrationsTable();
    // The second table grows to the same row and takes the value from before the edit, false,
    // marked as modified. The fluid was not edited, so its cell there stays in state 0.
    ASSERT_EQ(former.getNumberOfRows(), 3u);
    EXPECT_FALSE(former.getActiveCell(2)->getStoredValue());
    EXPECT_TRUE(former.getActiveCell(2)->isModified());
    EXPECT_EQ(former.getFluidCell(2)->getState(), 0u);

    // Choosing no fluid hands the record a null fluid.
    ConcentrationsDataSet second(&host);
    ConcentrationsDataSet secondPrevious(&host);
    second.getConcentrationsTable().setConcentration(record);
    // Choosing null is an edit in its own right. It differs from a cell that was never touched,
    // which would leave the record's fluid alone.
    second.getConcentrationsTable().getFluidCell(2)->setAttachment(nullptr);
    ASSERT_TRUE(second.getConcentrationsTable().applyConcentration(record, secondPrevious.getConcentrationsTable()));
    EXPECT_EQ(record.get(), nullptr);
    // The record let go of its reference, and the former value kept in the other table is a plain
    // pointer that is not counted.
    EXPECT_EQ(host.air.getUseCount(), 0);
    EXPECT_EQ(secondPrevious.getConcentrationsTable().getFluidCell(2)->getAttachment(), &host.air);

    // Nothing edited: nothing changes.
    ConcentrationsDataSet untouched(&host);
    // Copying a record in does not mark its cells as edited, so applying straight afterwards
    // reports that there is nothing to do.
    untouched.getConcentrationsTable().setConcentration(record);
    EXPECT_FALSE(untouched.getConcentrationsTable().applyConcentration(record, previous.getConcentrationsTable()));
}

TEST(ConcentrationsTable, RowStatesFlagMissingFluidAndActiveRows)
{
    FluidHost host;
    ConcentrationsDataSet set(&host);
    ConcentrationsTableProperty& table = set.getConcentrationsTable();
    // The four cases cover each pairing of fluid and solve flag. The active cell's flag is set
    // only when both are missing, and the fluid cell's extra flag only when both are present.
    struct Case {
        PRJProperty* fluid;
        std::uint32_t solve;
        bool extra, flag;
    } cases[] = {{nullptr, 0, false, true}, {nullptr, 1, false, false}, {&host.air, 0, false, false},
                 {&host.water, 1, true, false}};
    std::uint32_t number = 1;
    // Keeps the records alive until the end of the test, beyond the loop that copies them into the
    // table.
    std::vector<std::unique_ptr<CountedRef>> records;
    for (const Case& c : cases) {
        records.emplace_back(new CountedRef(number++, c.solve, c.fluid, 0));
        table.setConcentration(*records.back());
    }
    table.setStateSet();
    table.updateRowStates();
    for (unsigned row = 0; row < 4; ++row) {
        EXPECT_EQ(table.getFluidCell(row)->getExtraFlag(), cases[row].extra) << row;
        EXPECT_EQ(table.getActiveCell(row)->getFlag(), cases[row].flag) << row;
    }
    // Row 40 does not exist, and asking for its update must do nothing.
    table.updateRowState(40);
    EXPECT_FALSE(table.hasContent()) << "whatever the rows hold";
}

TEST(ConcentrationsTable, ModifiedOnlyWhenEditedAndResetReachesTheCells)
{
    ConcentrationsTableProperty table(9472, nullptr);
    table.addColumns();
    CountedRef record(2, 1, nullptr, 0);
    table.setConcentration(record);
    const unsigned states[] = {0, 1, 2, 3, 4};
    for (unsigned s : states) {
        table.setState(s);
        // The threshold is 3: states 0 to 2 read as unmodified, 3 and 4 as modified.
        EXPECT_EQ(table.isModified(), s >= 3) << s;
    }
    table.setValid(false);
    EXPECT_TRUE(table.isModified()) << "validity plays no part";
    // Resetting the table must go down into its cells, which hold states of their own.
    table.resetState();
    EXPECT_EQ(table.getState(), 0u);
    EXPECT_EQ(table.getNameCell(1)->getState(), 0u);
    EXPECT_EQ(table.getActiveCell(1)->getState(), 0u);
}

TEST(ConcentrationsTable, PrintsOneLinePerRow)
{
    ConcentrationsTableProperty table(9472, nullptr);
    table.addColumns();
    CountedRef record(2, 1, nullptr, 0);
    table.setConcentration(record);
    std::ostringstream out;
    out << table;
    // The header is 31 characters long: 27 for the type name, one space and three for the row
    // count in brackets.
    EXPECT_EQ(out.str().substr(0, 31), "ConcentrationsTableProperty [2]");
    // Lines are numbered by row index, so record 2 prints as [1], followed by its name and 1 for
    // active.
    EXPECT_NE(out.str().find("\n    [1] Concentration 2 1 "), std::string::npos) << out.str();
}

} // namespace
