/*
 * Takes an import through reading, validation and number conversion, and keeps the text rows only
 * as long as the import runs.
 */
#include "datasets/die/DieSourceImport.h"

#include "datasets/die/DieDataSet.h"
#include "properties/NumericValue.h"

namespace qardata {

DieSourceImport::DieSourceImport() : csvImport(0) {}

bool DieSourceImport::read(const std::string& fileName)
{
    csvImport.setFileName(fileName);
    // A local target keeps the rows of a refused file out of sourceRows.
    TextRows rows;
    if (!csvImport.importStrings(rows, 0)) {
        importFailed = true;
        return false;
    }
    sourceRows = std::move(rows);
    return true;
}

void DieSourceImport::finish()
{
    sourceRows.clear();
    sourceRows.shrink_to_fit();
    importFailed = false;
}

bool DieSourceImport::start(DieDataSet* owner, const std::string& fileName,
                            const std::function<bool(std::size_t& badRow)>& readNumbers)
{
    if (!owner || !read(fileName))
        return false;
    bool passed = owner->validate();
    std::size_t badRow = 0;
    if (passed && !readNumbers(badRow)) {
        // Storing the other rows would lose this number without a word.
        owner->reportBadRow(static_cast<std::uint64_t>(badRow) + 1);
        passed = false;
    }
    // A refused read returns earlier and so leaves importFailed true, while this path resets it
    // along with the rows.
    if (!passed)
        finish();
    return passed;
}

bool isStorableNumber(double shown, UnitProxy* unit, bool nonNegative)
{
    // A throwaway cell with the same unit and minimum gives the answer, so no table cell changes.
    NumericValue<double> probe("UNSEENSTRING", 4, 0, 0.0, unit);
    if (nonNegative)
        probe.setMinimum(0.0, NumericLimits<double>::Inclusive, "");
    return probe.setValue(shown);
}

} // namespace qardata
