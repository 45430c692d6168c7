/*
 * Builds the model choices of a compact component's sheet, decides which of them apply, and moves
 * junction powers between plain records and table rows. The constructor registers the properties
 * and fixes the table's columns; the refresh then enables or disables them by the model type.
 * Records enter the table through one row-filling method, whether a whole set is replaced or a
 * single row appended, and are read back by casting the cells to the same types. Edits name a row
 * by its index, so they are recorded only once the rows are in place.
 */
#include "datasets/compact/CompactComponentModelData.h"

#include "datasets/SheetRows.h"
#include "datasets/compact/CompactBounds.h"
#include "datasets/compact/CompactComponentBodyData.h"
#include "datasets/compact/CompactComponentDataSet.h"
#include "properties/Group.h"
#include "properties/TableColumnSpecification.h"
#include "properties/Units.h"

#include <cmath>

namespace qardata {

namespace {
constexpr unsigned materialKind = 2;
constexpr unsigned boolType = 2;
// A record carrying this value names no junction; its cell is still filled but not flagged.
constexpr std::uint64_t noNode = CCJunctionPowerRow::kNoNode;
} // namespace

CompactComponentModelData::CompactComponentModelData(CompactComponentDataSet& owner,
                                                     AttributeNotifierInterface* notifier, UnitProxy* length,
                                                     PowerUnit* powerUnit, UnitProxy* power)
    : CompactComponentData(owner), packageType("packageType", PackageTypeId), topStyle("topStyle", TopStyleId),
      modelType("modelType", ModelTypeId), underfillMaterial("underfillMaterial", notifier, materialKind,
                                                             UnderfillMaterialId),
      standoffThickness("standoffThickness", rows::doubleType, StandoffThicknessId, 0.0, length),
      radiationOn("radiationOn", boolType, RadiationOnId, false),
      junctionPower("junctionPower", rows::doubleType, JunctionPowerId, 0.0, power),
      junctionPowerTable("junctionPowerTable", JunctionPowerTableId), powerUnit(powerUnit),
      displayedJunction("displayedJunction")
{
    // A new compact component is a two-resistor model, whatever a choice of
    // the class starts at elsewhere.
    modelType.setFromValueString("two-ResistorModel", 0);
    // The power unit is not registered here: it comes from the caller, is kept as a bare pointer
    // and may be null, which the refresh allows for.
    for (Property* p : std::initializer_list<Property*>{&packageType, &topStyle, &modelType, &radiationOn,
                                                        &junctionPower, &standoffThickness, &underfillMaterial})
        owner.insertProperty(p);
    owner.addProperty(DisplayedJunctionId, &displayedJunction);
    owner.insertProperty(&junctionPowerTable);
    junctionPowerTable.setOptionA(false);
    junctionPowerTable.setMergeable(true);
    // The column order fixes the cell positions: junction is cell 0 and power cell 1. Filling,
    // scaling and reading back all index by these numbers, so a column put in front would make
    // their casts fail.
    junctionPowerTable.addColumn(new TableColumnSpecification("junction", TableColumnSpecification::StringNodeNameColumn));
    junctionPowerTable.addColumn(new TableColumnSpecification("power", power));
    displayedJunction.setShowAll(true);
    standoffThickness.setMinimum(0.0, 2, "");
    junctionPower.setMinimum(0.0, 2, "");
}

CompactComponentModelData::~CompactComponentModelData() = default;

void CompactComponentModelData::fillGroup(Group& group)
{
    rows::appendValid(group, {&modelType, &packageType, &topStyle, &underfillMaterial, &standoffThickness, &radiationOn,
                              &junctionPower, powerUnit, &junctionPowerTable, &displayedJunction});
}

void CompactComponentModelData::refreshDependentProperties(unsigned& packageIndex, unsigned& modelIndex)
{
    packageIndex = packageType.getStoredValue();
    modelIndex = modelType.getStoredValue();
    const bool g = isGeneralModel();
    packageType.setEnabled(g);
    topStyle.setEnabled(g);
    // The single power belongs to the two-resistor model and the table below to the general one,
    // so one of the two is enabled at a time.
    junctionPower.setEnabled(!g);
    // The standoff needs an underfill to be attached, but the material itself depends on the model
    // alone; otherwise the first underfill could not be chosen.
    const bool u = g && hasUnderfill();
    standoffThickness.setEnabled(u);
    underfillMaterial.setEnabled(g);
    if (powerUnit)
        powerUnit->setEnabled(g);
    junctionPowerTable.setEnabled(g);
    displayedJunction.setEnabled(g);
    limitStandoffThickness(u);
}

void CompactComponentModelData::limitStandoffThickness(bool limit)
{
    // Without a limit to apply, a maximum set by an earlier call stays as it is.
    if (!limit)
        return;
    const CompactComponentBodyData* body = getBodyData();
    if (!body)
        return;
    // The standoff is bounded by the two layers' stored thicknesses added together: 0.002 and
    // 0.001 give 0.003. They are read at this moment, so a change to the body takes effect only at
    // the next call.
    compact::setDerivedMaximum(standoffThickness,
                               body->middleLayerThicknessZ0.getStoredValue() +
                                   body->bottomLayerThicknessZ0.getStoredValue(),
                               2);
}

// Works in two passes, checking every product before writing the first. With powers 2 and 1e308
// and a factor of 10, the first product is fine but the second overflows, so false is returned and
// the 2 is still a 2.
bool CompactComponentModelData::scalePower(double factor)
{
    // Infinity and NaN both fail the finite test. Zero passes and sets the collected powers to 0.
    if (!std::isfinite(factor) || factor < 0.0)
        return false;
    const std::uint64_t count = junctionPowerTable.getNumberOfRows();
    std::vector<NumericValue<double>*> cells;
    cells.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        TableRow* row = junctionPowerTable.getRow(i);
        // A row that is missing, too short or holds another cell type is passed over and does not
        // make the scaling fail.
        auto* cell = row && row->size() > 1 ? dynamic_cast<NumericValue<double>*>((*row)[1]) : nullptr;
        if (!cell)
            continue;
        if (!std::isfinite(cell->getStoredValue() * factor))
            return false;
        cells.push_back(cell);
    }
    for (NumericValue<double>* cell : cells)
        cell->setModifiedValue(cell->getStoredValue() * factor);
    // Reached for an empty table too, which is then marked modified and reported as scaled.
    junctionPowerTable.setModified();
    return true;
}

void CompactComponentModelData::fillJunctionPowerRow(const CCJunctionPowerRow& record, TableRow& row,
                                                     StringNodeProviderInterface* provider)
{
    if (auto* junction = row.empty() ? nullptr : dynamic_cast<StringNodeNameProperty*>(row[0])) {
        // A junction row has a single node, so noNode stands where a resistance row would pass its
        // other end.
        junction->initialiseNode(provider, record.getNode(), noNode, JunctionPowerTableId);
        if (record.getNode() != noNode)
            junction->setFlag(true);
    }
    if (auto* power = row.size() > 1 ? dynamic_cast<NumericValue<double>*>(row[1]) : nullptr) {
        power->initialise(record.getPower());
        power->setMinimum(0.0, 2, "");
    }
}

void CompactComponentModelData::setJunctionPowerRows(const std::vector<CCJunctionPowerRow>& records,
                                                     StringNodeProviderInterface* provider)
{
    junctionPowerTable.deleteAllRows();
    for (const CCJunctionPowerRow& record : records)
        fillJunctionPowerRow(record, *junctionPowerTable.addRow(), provider);
    junctionPowerTable.setMaximumRowCount(kMaximumJunctionRows);
    // A plain fill ends in the set state; replaceJunctionPowerRows relies on this coming first and
    // marks the table modified afterwards.
    junctionPowerTable.setStateSet();
}

bool CompactComponentModelData::replaceJunctionPowerRows(const std::vector<CCJunctionPowerRow>& records,
                                                         StringNodeProviderInterface* provider, std::uint64_t index,
                                                         bool added)
{
    setJunctionPowerRows(records, provider);
    // By now the old rows are gone, even when false is returned. With three rows, index 2 is the
    // last one accepted, and an empty table refuses any index.
    if (index >= junctionPowerTable.getNumberOfRows())
        return false;
    junctionPowerTable.setModified();
    junctionPowerTable.recordRowEdit(index, added);
    return true;
}

void CompactComponentModelData::getJunctionPowerRows(std::vector<CCJunctionPowerRow>& records) const
{
    const std::uint64_t count = junctionPowerTable.getNumberOfRows();
    // Records already in the vector are kept and the rows go after them.
    records.reserve(records.size() + count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const TableRow* row = junctionPowerTable.getRow(i);
        // Skipped rows leave no gap, so a record's position can differ from its row index.
        if (!row || row->size() < 2)
            continue;
        auto* junction = dynamic_cast<const StringNodeNameProperty*>((*row)[0]);
        auto* power = dynamic_cast<const NumericValue<double>*>((*row)[1]);
        if (junction && power)
            records.emplace_back(junction->getNode(), power->getStoredValue());
    }
}

void CompactComponentModelData::appendJunctionPowerRow(StringNodeProviderInterface* provider)
{
    TableRow* row = junctionPowerTable.addRow();
    // Counted after the row is added, so n is both the new junction's number and one past its
    // index. With two rows before, n is 3: the row names node 3 and the edit is recorded at index
    // 2.
    const std::uint64_t n = junctionPowerTable.getNumberOfRows();
    fillJunctionPowerRow(CCJunctionPowerRow(n, 0.0), *row, provider);
    junctionPowerTable.recordRowRemoved(n - 1);
}

void CompactComponentModelData::recordLastJunctionRowAdded()
{
    const std::uint64_t count = junctionPowerTable.getNumberOfRows();
    // The count is unsigned, so on an empty table count - 1 would wrap round to a huge index.
    if (count > 0)
        junctionPowerTable.recordRowAdded(count - 1);
}

void CompactComponentModelData::removeLastJunctionPowerRow()
{
    const std::uint64_t count = junctionPowerTable.getNumberOfRows();
    if (count > 0)
        junctionPowerTable.deleteRow(count - 1);
}

// Asking for the edit also selects its row in the table, which is why this method is not const.
// Without a current edit the selection is left alone.
bool CompactComponentModelData::getJunctionTableEdit(TableRow*& row, std::uint64_t& index, unsigned& kind)
{
    if (!junctionPowerTable.getCurrentEdit(row, index, kind))
        return false;
    junctionPowerTable.setSelectedRow(static_cast<int>(index));
    return true;
}

void CompactComponentModelData::getFindPropertyList(std::vector<Property*>& list,
                                                    AttributeNotifierInterface* notifier)
{
    // Each entry is a fresh object with the same name and id as the sheet's member, and no pointer
    // to it is kept here. The table, the displayed junction and the power unit are not offered.
    list.push_back(new CCPackageTypeEnum("packageType", PackageTypeId));
    list.push_back(new CCTopStyleEnum("topStyle", TopStyleId));
    list.push_back(new CCNetworkTypeEnum("modelType", ModelTypeId));
    list.push_back(new Value<bool>("radiationOn", boolType, RadiationOnId, false));
    list.push_back(new NumericValue<double>("junctionPower", rows::doubleType, JunctionPowerId, 0.0,
                                            rows::criteriaProxy<PowerUnit>()));
    list.push_back(new NumericValue<double>("standoffThickness", rows::doubleType, StandoffThicknessId, 0.0,
                                            rows::criteriaProxy<LengthUnit>()));
    list.push_back(new AttachmentProperty("underfillMaterial", notifier, materialKind, UnderfillMaterialId));
}

} // namespace qardata
