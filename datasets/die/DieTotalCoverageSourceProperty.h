#ifndef QARCORE_DATASETS_DIE_DIETOTALCOVERAGESOURCEPROPERTY_H
#define QARCORE_DATASETS_DIE_DIETOTALCOVERAGESOURCEPROPERTY_H

#include "datasets/die/DieSourceImport.h"
#include "datasets/die/DieTotalCoverageSourceTableProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qardata {

class DieDataSet;

// The total-coverage sources of a die sheet: the grid table with its
// owning sheet, the properties the grid depends on (the power unit and the
// two counts, in that order), the exchange with the die's stored values and
// the import of the grid from a CSV file.
class DieTotalCoverageSourceProperty : public DieTotalCoverageSourceTableProperty {
public:
    // A grid of counts that do not describe the die's values keeps at most
    // this many empty columns.
    static constexpr std::size_t maxEmptyColumns = 100000;

    DieTotalCoverageSourceProperty(std::string name, unsigned id);
    ~DieTotalCoverageSourceProperty() override;

    // Not copied: gives null.
    Property* clone() const override;
    // Grids of several dies are never combined.
    bool merge(Property& other) override;

    void setOwner(DieDataSet* newOwner) { owner = newOwner; }
    DieDataSet* getOwner() const { return owner; }
    void notifyOwner();
    bool getHostOptionA() const { return import.getHostOptionA(); }
    bool getHostOptionB() const { return import.getHostOptionB(); }
    void setHostOptionA(bool f) { import.setHostOptionA(f); }
    void setHostOptionB(bool f) { import.setHostOptionB(f); }
    const std::vector<Property*>& getDependentProperties() const { return dependentProperties; }
    void addDependentProperty(Property* p) { dependentProperties.push_back(p); }
    Property* getPowerUnit() const { return dependent(0); }
    Property* getNumberInX() const { return dependent(1); }
    Property* getNumberInY() const { return dependent(2); }
    const DieSourceImport::TextRows& getSourceRows() const { return import.getSourceRows(); }

    // Every cell's base-unit value, row after row, only after the user
    // changed the grid (state 4).
    bool getModifiedValues(std::vector<double>& values) const;
    // Rebuilds the grid from the die's values (row after row); nx columns
    // and no rows when nx times ny is not the number of values. Counts
    // below 0 count as 0. The table ends set.
    void setValues(const std::vector<double>& values, int nx, int ny);
    void scaleValues(double factor);
    // Replaces the grid by the numbers of a CSV file, taken in the power
    // unit shown; the counts follow the file. False, with the grid and the
    // counts unchanged, when the file cannot be read, a cell is not an
    // unsigned number, or a number cannot be stored in its cell.
    bool importFromCSV(const std::string& fileName);
    bool getImportFailed() const { return import.getImportFailed(); }
    void addValueColumns(std::size_t n) { appendValueColumns(n); }
    // Initialises a row of exactly n cells from the cursor, which moves on.
    void fillRowValues(std::vector<double>::const_iterator& cursor, std::size_t n, TableRow* row);
    CSVImportProperty& getCsvImport() { return import.getCsvImport(); }

private:
    Property* dependent(std::size_t at) const
    {
        return at < dependentProperties.size() ? dependentProperties[at] : nullptr;
    }
    bool readNumbers(std::vector<std::vector<double>>& numbers, std::size_t& badRow) const;

    std::vector<Property*> dependentProperties;
    DieDataSet* owner = nullptr;
    DieSourceImport import;
};

} // namespace qardata

#endif
