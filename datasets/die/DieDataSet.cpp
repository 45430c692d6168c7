/*
 * Holds a die's power settings and keeps its entries, import checks and scaling in line with two
 * choices: how the power dissipates and, when that is non-uniform, whether the sources are
 * discrete or cover a grid. The constructor wires the units, proxies and tables together, and
 * fillPropertySheet rebuilds the construction group. After that the two choices steer the work:
 * updateEnabledStates opens the entries that fit, validate picks the row check, and scalePower
 * changes the form in use. Imported text stays in its table, where validate reads it, and errorRow
 * keeps the outcome.
 */
#include "datasets/die/DieDataSet.h"

#include "datasets/SheetRows.h"
#include "datasets/die/DieNumberText.h"
#include "io/Messenger.h"
#include "core/NumberText.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {

constexpr unsigned kMaterialKind = 2;
constexpr int kCodeNonUniform = 1;
constexpr int kCodeTotalCoverage = 1;

// Every cell an unsigned number; a row without cells describes no cell of
// the grid. Returns the index of the first bad row, or the row count.
std::size_t firstBadTotalRow(const DieSourceImport::TextRows& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].empty())
            return r;
        for (const std::string& cell : rows[r])
            if (!isUnsignedNumberText(cell))
                return r;
    }
    return rows.size();
}

// Six cells: a name that does not read as a number and five unsigned numbers.
std::size_t firstBadDiscreteRow(const DieSourceImport::TextRows& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        // The size test comes first, so row[0] is never read from an empty row.
        if (row.size() != DieDiscreteSourceTableProperty::CellCount || isSignedNumberText(row[0]))
            return r;
        for (std::size_t c = 1; c < row.size(); ++c)
            if (!isUnsignedNumberText(row[c]))
                return r;
    }
    return rows.size();
}

} // namespace

// powerProxy points at powerUnit, and both power values and both tables are given that proxy, so
// one unit serves all powers of the sheet.
DieDataSet::DieDataSet(AttributeNotifierInterface* notifier)
    : GenObjSizeDataSet(notifier, "Die"), powerUnit(0u), powerProxy(&powerUnit),
      powerUniform("powerUniform", rows::doubleType, PowerUniformId, 0.0, &powerProxy),
      powerNonUniform("powerNonUniform", rows::doubleType, PowerNonUniformId, 0.0, &powerProxy),
      dieMaterial("dieMaterial", notifier, kMaterialKind, DieMaterialId),
      powerDissipationType("powerDissipationType", PowerDissipationTypeId), sourceType("sourceType", SourceTypeId),
      numberInX0Direction("numberInX0Direction", 3, NumberInX0Id, 5, nullptr),
      numberInY0Direction("numberInY0Direction", 3, NumberInY0Id, 5, nullptr), nonUniformSource("nonUniformSource"),
      discreteSources("sourceDefinitionDiscreteTable", DiscreteTableId),
      totalCoverageSources("sourceDefinitionTotalTable", TotalTableId),
      sourceDefinitionDiscrete("sourceDefinitionDiscrete", SourceDefinitionDiscreteId),
      sourceDefinitionTotal("sourceDefinitionTotal", SourceDefinitionTotalId)
{
    dieMaterial.setExtraFlag(true);
    addProperty(PowerUnitId, &powerUnit);
    addProperty(DieMaterialId, &dieMaterial);
    // The limit is inclusive, so a power of zero is allowed.
    powerUniform.setMinimum(0.0, NumericLimits<double>::Inclusive, "");
    insertProperty(&powerUniform);
    addProperty(0, &nonUniformSource);
    powerNonUniform.setMinimum(0.0, NumericLimits<double>::Inclusive, "");
    insertProperty(&powerNonUniform);
    powerNonUniform.setFlag(true);
    insertProperty(&powerDissipationType);
    insertProperty(&sourceType);
    addProperty(NumberInX0Id, &numberInX0Direction);
    addProperty(NumberInY0Id, &numberInY0Direction);
    // The limit is exclusive, so the smallest count accepted in either direction is 1.
    numberInX0Direction.setMinimum(0, NumericLimits<int>::Exclusive, "");
    numberInY0Direction.setMinimum(0, NumericLimits<int>::Exclusive, "");

    // Owner, units and proxies are handed over before addColumns, so that they are in place when
    // the columns are built. The grid table below follows the same order.
    discreteSources.setOwner(this);
    discreteSources.addUnit(&powerUnit);
    discreteSources.addUnit(&sizeLengthUnit);
    discreteSources.setPowerUnitProxy(&powerProxy);
    discreteSources.setLengthUnitProxy(&sizeUnitProxy);
    discreteSources.addColumns();
    insertProperty(&discreteSources);

    totalCoverageSources.setOwner(this);
    totalCoverageSources.addDependentProperty(&powerUnit);
    totalCoverageSources.addDependentProperty(&numberInX0Direction);
    totalCoverageSources.addDependentProperty(&numberInY0Direction);
    totalCoverageSources.setPowerUnitProxy(&powerProxy);
    totalCoverageSources.addValueColumns(0);
    insertProperty(&totalCoverageSources);

    // Each definition entry is linked to its table. Both are inserted into the sheet, but
    // fillPropertySheet lists only the definition entry in the construction group.
    sourceDefinitionDiscrete.setSourceTable(&discreteSources);
    insertProperty(&sourceDefinitionDiscrete);
    sourceDefinitionTotal.setSourceTable(&totalCoverageSources);
    insertProperty(&sourceDefinitionTotal);
}

// The group refers to properties that are members of this object, so it is emptied before they are
// destroyed.
DieDataSet::~DieDataSet() { constructionGroup.clearMembers(); }

void DieDataSet::reportBadRow(std::uint64_t rowNumber)
{
    // Row numbers start at 1 here, which leaves 0 free to mean that the last validation found
    // nothing wrong.
    errorRow = rowNumber;
    Messenger().message(messageGroup, 1, badRowMessage, toString(static_cast<unsigned long>(rowNumber)).c_str());
}

bool DieDataSet::validate()
{
    // Index 0 of the source type selects the discrete table, any other index the grid table; only
    // the selected table's rows are checked.
    const bool total = sourceType.getStoredValue() != 0;
    const DieSourceImport::TextRows& rows =
        total ? totalCoverageSources.getSourceRows() : discreteSources.getSourceRows();
    // No rows (no import under way) fail at the first row.
    const std::size_t bad = rows.empty() ? 0 : total ? firstBadTotalRow(rows) : firstBadDiscreteRow(rows);
    // The second test is needed for an empty import, where bad and the size are both 0. With three
    // rows of which the second is bad, bad is 1 and row 2 is reported.
    if (bad < rows.size() || rows.empty()) {
        reportBadRow(static_cast<std::uint64_t>(bad) + 1);
        return false;
    }
    errorRow = 0;
    return true;
}

void DieDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Without this, filling the sheet a second time would add the same entries to the group again.
    constructionGroup.clearMembers();
    GenObjSizeDataSet::fillPropertySheet(sheet);
    rows::appendValid(constructionGroup, {&dieMaterial, &powerDissipationType, &nonUniformSource, &sourceType,
                                          &powerUniform, &sourceDefinitionDiscrete, &sourceDefinitionTotal,
                                          &powerNonUniform});
}

// Only the notifier is carried over; the new sheet starts from the constructor's values, not from
// the current ones.
DataSet* DieDataSet::createNew() { return new DieDataSet(attachments.getAttributeNotifier()); }

void DieDataSet::updateEnabledStates()
{
    // Without a valid dissipation type there is nothing to decide by, so the enabled states stay
    // as they were.
    if (!powerDissipationType.isValid())
        return;
    // The stored value is a list index, so it is translated to the model code before the
    // comparison; the source type below is treated alike.
    if (DiePowerDissipationTypeEnum::indexToModelCode(powerDissipationType.getStoredValue()) == kCodeNonUniform) {
        powerUniform.setEnabled(false);
        powerNonUniform.setEnabled(true);
        nonUniformSource.setEnabled(true);
        sourceType.setEnabled(true);
        const bool total = DieNonUniformDissipationSourceTypeEnum::indexToModelCode(sourceType.getStoredValue()) ==
                           kCodeTotalCoverage;
        // In the non-uniform case exactly one of the two definitions is enabled.
        sourceDefinitionDiscrete.setEnabled(!total);
        sourceDefinitionTotal.setEnabled(total);
    } else {
        // Every code other than non-uniform ends here, with the uniform power as the only power
        // entry left enabled.
        powerUniform.setEnabled(true);
        for (Property* p : std::initializer_list<Property*>{&powerNonUniform, &sourceType, &sourceDefinitionDiscrete,
                                                            &sourceDefinitionTotal, &nonUniformSource})
            p->setEnabled(false);
    }
}

bool DieDataSet::getDiscreteSources(std::vector<DieDiscreteSourceRecord>& records) const
{
    return discreteSources.getSources(records);
}

void DieDataSet::setDiscreteSources(const std::vector<DieDiscreteSourceRecord>& records)
{
    discreteSources.setSources(records);
}

void DieDataSet::setDiscreteSourcesEdited(const std::vector<DieDiscreteSourceRecord>& records)
{
    discreteSources.setSources(records);
    // The mark comes last, so nothing the fill does to the table's state can override it.
    discreteSources.markEdited();
}

bool DieDataSet::getTotalCoverageValues(std::vector<double>& values) const
{
    return totalCoverageSources.getModifiedValues(values);
}

void DieDataSet::setTotalCoverageValues(const std::vector<double>& values, int nx, int ny)
{
    totalCoverageSources.setValues(values, nx, ny);
}

void DieDataSet::setTotalCoverageValuesEdited(const std::vector<double>& values, int nx, int ny)
{
    totalCoverageSources.setValues(values, nx, ny);
    // Marked after the fill, as for the discrete sources.
    totalCoverageSources.markEdited();
}

// Scales only the form of power in use; values held for the other forms keep their size. A uniform
// power of 5 with factor 2 becomes 10 and is stored as a modified value. A dissipation type that
// is neither index 0 nor non-uniform changes nothing.
void DieDataSet::scalePower(double factor)
{
    const unsigned dissipation = powerDissipationType.getStoredValue();
    if (dissipation == 0) {
        powerUniform.setModifiedValue(powerUniform.getStoredValue() * factor);
    } else if (DiePowerDissipationTypeEnum::indexToModelCode(dissipation) == kCodeNonUniform) {
        if (sourceType.getStoredValue() == 0) {
            // The table is scaled in place and then set modified, so that the change counts as a
            // change of the property too.
            discreteSources.scalePower(factor);
            discreteSources.setModified();
        } else {
            totalCoverageSources.scaleValues(factor);
            totalCoverageSources.setModified();
        }
    }
}

} // namespace qardata
