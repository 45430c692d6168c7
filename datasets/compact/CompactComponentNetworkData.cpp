/*
 * Keeps a compact component's resistances in two tables and enables the one that fits the model
 * type. Both have the same three cells, from, to and resistance, so they share the column setup
 * and the resistance filling; only the node cells differ, plain text in one and node names in the
 * other. The two-resistor table is reached by fixed row numbers, the general one by records that
 * are written in and read back. The general rows must be in place before an edit is recorded,
 * since it refers to a row index.
 */
#include "datasets/compact/CompactComponentNetworkData.h"

#include "datasets/SheetRows.h"
#include "datasets/compact/CompactComponentDataSet.h"
#include "datasets/compact/CompactComponentModelData.h"
#include "properties/Group.h"
#include "properties/StringNodeNameProperty.h"
#include "properties/StringProperty.h"
#include "properties/TableColumnSpecification.h"
#include "properties/Units.h"

namespace qardata {

namespace {
// An end with this value is still open: its cell is filled but not flagged.
constexpr std::uint64_t noNode = CCResistanceRow::NoNode;

// A resistance of no value would join two nodes perfectly: the cells
// refuse 0 (exclusive bound), though the model may fill it.
void fillResistanceCell(Property* cell, double resistance)
{
    // The cast gives null for a null cell as well as for one of another type, and either is left
    // untouched.
    if (auto* value = dynamic_cast<NumericValue<double>*>(cell)) {
        value->initialise(resistance);
        value->setMinimum(0.0, 1, "");
    }
}

// Each node cell is told its own node and the one at the opposite end, so a row from 1 to 3 fills
// its cells with (1, 3) and (3, 1).
void fillNodeCell(Property* cell, StringNodeProviderInterface* provider, std::uint64_t node, std::uint64_t other)
{
    if (auto* name = dynamic_cast<StringNodeNameProperty*>(cell)) {
        name->initialiseNode(provider, node, other, CompactComponentNetworkData::GeneralTableId);
        if (node != noNode)
            name->setFlag(true);
    }
}

NumericValue<double>* resistanceCell(const TableProperty& table, unsigned row)
{
    const TableRow* cells = table.getRow(row);
    // Null covers a missing row, a short one and a cell of another type; the two-resistor
    // accessors turn it into doing nothing.
    return cells && cells->size() > 2 ? dynamic_cast<NumericValue<double>*>((*cells)[2]) : nullptr;
}

void addResistanceColumns(TableProperty& table, unsigned nodeColumn, UnitProxy* resistance)
{
    // Cells are later read by position: 0 and 1 are the ends, 2 the resistance. Changing this
    // order breaks the casts in both tables.
    table.addColumn(new TableColumnSpecification("fromNode", nodeColumn));
    table.addColumn(new TableColumnSpecification("toNode", nodeColumn));
    table.addColumn(new TableColumnSpecification("resistance", resistance));
}
} // namespace

CompactComponentNetworkData::CompactComponentNetworkData(CompactComponentDataSet& owner, ResistanceUnit* unit,
                                                         UnitProxy* resistance)
    : CompactComponentData(owner), resistanceUnit(unit), twoRResistanceTable("twoRResistanceTable", TwoResistorTableId),
      generalResistanceTable("generalResistanceTable", GeneralTableId)
{
    owner.insertProperty(&twoRResistanceTable);
    twoRResistanceTable.setOptionA(false);
    twoRResistanceTable.setMergeable(true);
    addResistanceColumns(twoRResistanceTable, TableColumnSpecification::StringColumn, resistance);
    twoRResistanceTable.setOptionD(true);
    owner.insertProperty(&generalResistanceTable);
    addResistanceColumns(generalResistanceTable, TableColumnSpecification::StringNodeNameColumn, resistance);
    generalResistanceTable.setOptionA(false);
}

CompactComponentNetworkData::~CompactComponentNetworkData() = default;

void CompactComponentNetworkData::fillGroup(Group& group)
{
    rows::appendValid(group, {resistanceUnit, &twoRResistanceTable, &generalResistanceTable});
}

void CompactComponentNetworkData::setAllModified()
{
    // Only the two-resistor cells are marked; the general table keeps its state.
    markTwoResistorValueModified(TopRow);
    markTwoResistorValueModified(BottomRow);
}

void CompactComponentNetworkData::refreshDependentProperties()
{
    const CompactComponentModelData* model = getModelData();
    // Without model data the component counts as a two-resistor one, so exactly one table is
    // enabled in every case.
    const bool general = model && model->isGeneralModel();
    twoRResistanceTable.setEnabled(!general);
    generalResistanceTable.setEnabled(general);
}

void CompactComponentNetworkData::addTwoResistorRow(double resistance, const std::string& toNode)
{
    TableRow& row = *twoRResistanceTable.addRow();
    const std::string texts[] = {"Junction", toNode};
    // Bounded by the row's size as well, so a row with fewer cells is filled as far as it goes.
    for (std::size_t i = 0; i < 2 && i < row.size(); ++i) {
        if (auto* text = dynamic_cast<StringProperty*>(row[i])) {
            text->initialise(texts[i]);
            text->setFlag(true);
        }
    }
    if (row.size() > 2)
        fillResistanceCell(row[2], resistance);
}

void CompactComponentNetworkData::setTwoResistorValues(double top, double bottom)
{
    twoRResistanceTable.deleteAllRows();
    // Top must be added before bottom: TopRow is 0 and BottomRow is 1, and the accessors find the
    // values by these positions alone.
    addTwoResistorRow(top, "Top");
    addTwoResistorRow(bottom, "Bottom");
    twoRResistanceTable.setMaximumRowCount(2);
    twoRResistanceTable.setStateSet();
}

bool CompactComponentNetworkData::getModifiedTwoResistorValue(unsigned row, double& value) const
{
    const NumericValue<double>* cell = resistanceCell(twoRResistanceTable, row);
    // False means either that the row has no such cell or that the cell reports no modified value;
    // the caller cannot tell which.
    return cell && cell->getModifiedValue(value);
}

void CompactComponentNetworkData::setTwoResistorValue(unsigned row, double value)
{
    if (NumericValue<double>* cell = resistanceCell(twoRResistanceTable, row))
        cell->setModifiedValue(value);
}

void CompactComponentNetworkData::markTwoResistorValueModified(unsigned row)
{
    // Marks the cell without giving it a new value, unlike setTwoResistorValue.
    if (NumericValue<double>* cell = resistanceCell(twoRResistanceTable, row))
        cell->setModified();
}

void CompactComponentNetworkData::fillGeneralRow(const CCResistanceRow& record, TableRow& row,
                                                 StringNodeProviderInterface* provider)
{
    if (row.size() > 0)
        fillNodeCell(row[0], provider, record.getFromNode(), record.getToNode());
    // The ends are swapped here, so that this cell's opposite node is the from node.
    if (row.size() > 1)
        fillNodeCell(row[1], provider, record.getToNode(), record.getFromNode());
    if (row.size() > 2)
        fillResistanceCell(row[2], record.getResistance());
}

void CompactComponentNetworkData::setGeneralRows(const std::vector<CCResistanceRow>& records,
                                                 const CCResistanceRow* extra, StringNodeProviderInterface* provider,
                                                 std::uint64_t maximumRows)
{
    generalResistanceTable.deleteAllRows();
    for (const CCResistanceRow& record : records)
        fillGeneralRow(record, *generalResistanceTable.addRow(), provider);
    // The unfinished record always comes last, so its row index equals the number of records:
    // after four records it is row 4.
    if (extra) {
        const CCResistanceRow copy = *extra;
        fillGeneralRow(copy, *generalResistanceTable.addRow(), provider);
    }
    generalResistanceTable.setMaximumRowCount(maximumRows);
    // Must precede the modified mark and the edit that replaceGeneralRows adds, so that the edit
    // is made on a table already filled and set.
    generalResistanceTable.setStateSet();
}

bool CompactComponentNetworkData::replaceGeneralRows(const std::vector<CCResistanceRow>& records,
                                                     const CCResistanceRow* extra,
                                                     StringNodeProviderInterface* provider, std::uint64_t maximumRows,
                                                     std::uint64_t index, bool added)
{
    setGeneralRows(records, extra, provider, maximumRows);
    // The count includes the unfinished row, so that row can be the current edit. With four
    // records and an extra one, index 4 is accepted and 5 is refused, though the rows have been
    // replaced either way.
    if (index >= generalResistanceTable.getNumberOfRows())
        return false;
    generalResistanceTable.setModified();
    generalResistanceTable.recordRowEdit(index, added);
    return true;
}

void CompactComponentNetworkData::appendGeneralRow(std::uint64_t fromNode, std::uint64_t toNode, double resistance,
                                                   StringNodeProviderInterface* provider)
{
    fillGeneralRow(CCResistanceRow(fromNode, toNode, resistance), *generalResistanceTable.addRow(), provider);
    // The count is taken after adding, so one less is the new row's index and cannot wrap below
    // zero.
    generalResistanceTable.recordRowRemoved(generalResistanceTable.getNumberOfRows() - 1);
}

void CompactComponentNetworkData::recordGeneralRowAdded(std::uint64_t index)
{
    const std::uint64_t count = generalResistanceTable.getNumberOfRows();
    if (count == 0)
        return;
    // An index past the end falls back to the last row instead of being refused as in
    // replaceGeneralRows: with five rows, index 9 records row 4.
    generalResistanceTable.recordRowAdded(index < count ? index : count - 1);
}

bool CompactComponentNetworkData::getGeneralTableEdit(TableRow*& row, std::uint64_t& index, unsigned& kind) const
{
    // Unlike the junction table's counterpart, this does not move the selected row.
    return generalResistanceTable.getCurrentEdit(row, index, kind);
}

void CompactComponentNetworkData::getGeneralRows(std::vector<CCResistanceRow>& records) const
{
    const std::uint64_t count = generalResistanceTable.getNumberOfRows();
    // Rows are appended to what the vector already holds.
    records.reserve(records.size() + count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const TableRow* row = generalResistanceTable.getRow(i);
        if (!row || row->size() < 3)
            continue;
        auto* from = dynamic_cast<const StringNodeNameProperty*>((*row)[0]);
        auto* to = dynamic_cast<const StringNodeNameProperty*>((*row)[1]);
        auto* resistance = dynamic_cast<const NumericValue<double>*>((*row)[2]);
        // Open ends are not tested for, so an unfinished row is read back like the others and the
        // caller must sort it out.
        if (from && to && resistance)
            records.emplace_back(from->getNode(), to->getNode(), resistance->getStoredValue());
    }
}

} // namespace qardata
