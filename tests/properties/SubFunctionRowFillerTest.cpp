/*
 * Checks the function that fills one table row with a name, a start time, an end time and a flag.
 * It sets the values as the model does, without a limit check, and gives both time cells an
 * inclusive minimum of zero that binds later edits. A row whose cells do not fit is left
 * untouched.
 */
#include "properties/SubFunctionRowFiller.h"

#include "properties/NumericValue.h"
#include "properties/StringProperty.h"
#include "properties/TableColumnSpecification.h"
#include "properties/Units.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace qardata;

namespace {

// The sub-function table: a name and two times shown in a time unit.
class SubFunctionTable : public testing::Test {
protected:
    SubFunctionTable() {
        table.addColumn(new TableColumnSpecification("name", 1));
        table.addColumn(new TableColumnSpecification("startTime", &proxy));
        table.addColumn(new TableColumnSpecification("endTime", &proxy));
    }
    // The cast is unchecked, so i must be 1 or 2, the columns that make double cells.
    NumericValue<double>& time(TableRow& row, int i) {
        return *static_cast<NumericValue<double>*>(row[i]);
    }

    // The columns point at the proxy and the proxy at the unit, so the table is declared last and
    // destroyed first.
    TimeUnit seconds{0};
    UnitProxy proxy{&seconds};
    TableProperty table{"subFunctionTable", 2186};
};

} // namespace

TEST_F(SubFunctionTable, FillsNameAndTimesWithTheirLowerBound) {
    TableRow& row = *table.addRow();
    fillSubFunctionRow(row, "Pulse 1", 10.0, 20.0, false);
    for (Property* cell : row) {
        EXPECT_EQ(StateSet, cell->getState());
        EXPECT_FALSE(cell->getFlag());
    }
    for (int i : {1, 2}) {
        const auto& limits = time(row, i).getLimits();
        EXPECT_EQ(0.0, limits.minimum);
        EXPECT_EQ(2u, limits.minimumMode);
        EXPECT_TRUE(limits.minimumMessage.empty());
        // Setting the minimum leaves the default maximum in place.
        EXPECT_EQ(FLT_MAX, limits.maximum);
    }
    std::string name;
    ASSERT_TRUE(static_cast<StringProperty*>(row[0])->getValue(name));
    EXPECT_EQ("Pulse 1", name);
}

TEST_F(SubFunctionTable, EmptyRowKeepsNoValuesButCarriesTheFlag) {
    TableRow& row = *table.addRow();
    // An empty name with zero times leaves the cells unset, but the flag and the time minimum are
    // still applied, so the row is ready for editing.
    fillSubFunctionRow(row, "", 0.0, 0.0, true);
    for (Property* cell : row) {
        EXPECT_FALSE(cell->hasValue());
        EXPECT_TRUE(cell->getFlag());
    }
    EXPECT_EQ(2u, time(row, 1).getLimits().minimumMode);
}

TEST_F(SubFunctionTable, NegativeTimesAreStoredButNotEdited) {
    TableRow& row = *table.addRow();
    fillSubFunctionRow(row, "f", -5.0, 1.0, false);
    std::string text;
    unsigned occurrence = 0;
    time(row, 1).getValueString(text, occurrence);
    EXPECT_EQ("-5", text);
    // The same cell that took -5 from the fill refuses -1 from the host; 0 passes because the
    // minimum is inclusive.
    EXPECT_FALSE(time(row, 1).setValue(-1.0));
    EXPECT_TRUE(time(row, 1).setValue(0.0));
}

TEST_F(SubFunctionTable, RowsOfAnotherShapeAreLeftAlone) {
    TableRow shortRow{};
    fillSubFunctionRow(shortRow, "f", 1.0, 2.0, false);
    TableProperty other("other", 1);
    // The number of cells is right, but the first is a bool cell, not text, so the count alone
    // cannot decide whether to fill.
    other.addColumn(new TableColumnSpecification("flag", 2));
    other.addColumn(new TableColumnSpecification("a", 4));
    other.addColumn(new TableColumnSpecification("b", 4));
    TableRow& wrong = *other.addRow();
    fillSubFunctionRow(wrong, "f", 1.0, 2.0, false);
    for (Property* cell : wrong)
        EXPECT_EQ(StateUnset, cell->getState());
}
