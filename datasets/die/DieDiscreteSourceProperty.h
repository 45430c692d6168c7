#ifndef QARCORE_DATASETS_DIE_DIEDISCRETESOURCEPROPERTY_H
#define QARCORE_DATASETS_DIE_DIEDISCRETESOURCEPROPERTY_H

#include "datasets/die/DieDiscreteSourceRecord.h"
#include "datasets/die/DieDiscreteSourceTableProperty.h"
#include "datasets/die/DieSourceImport.h"

#include <string>
#include <vector>

namespace qardata {

class DieDataSet;
class UnitProxy;

// The discrete sources of a die sheet: the source table with its columns,
// its units, its owning sheet, the exchange with the die's source records,
// the rectangles and row flags of the die's geometric check, the scaling of
// the powers and the import of sources from a CSV file.
class DieDiscreteSourceProperty : public DieDiscreteSourceTableProperty {
public:
    DieDiscreteSourceProperty(std::string name, unsigned id);
    ~DieDiscreteSourceProperty() override;

    // Not copied: gives null.
    Property* clone() const override;
    // Sources of several dies are never combined.
    bool merge(Property& other) override;

    void setOwner(DieDataSet* newOwner) { owner = newOwner; }
    DieDataSet* getOwner() const { return owner; }
    void notifyOwner();
    void addUnit(Property* unit) { units.push_back(unit); }
    const std::vector<Property*>& getUnitList() const { return units; }
    Property* getPowerUnit() const { return units.size() > 0 ? units[0] : nullptr; }
    Property* getLengthUnit() const { return units.size() > 1 ? units[1] : nullptr; }
    bool getHostOptionA() const { return import.getHostOptionA(); }
    bool getHostOptionB() const { return import.getHostOptionB(); }
    void setHostOptionA(bool f) { import.setHostOptionA(f); }
    void setHostOptionB(bool f) { import.setHostOptionB(f); }
    void setPowerUnitProxy(UnitProxy* proxy) { powerUnitProxy = proxy; }
    void setLengthUnitProxy(UnitProxy* proxy) { lengthUnitProxy = proxy; }
    void addColumns();

    const DieSourceImport::TextRows& getSourceRows() const { return import.getSourceRows(); }
    // The records, only after the user changed the table (state 4).
    bool getSources(std::vector<DieDiscreteSourceRecord>& records) const;
    void copySources(std::vector<DieDiscreteSourceRecord>& records) const;
    // Rebuilds the table from the die's records; the table ends set.
    void setSources(const std::vector<DieDiscreteSourceRecord>& records);
    void fillRow(const DieDiscreteSourceRecord& record, TableRow* row);
    // {x start, x end, y start, y end} per row, base unit.
    void getRectangles(std::vector<std::vector<double>>& rectangles) const;
    void scalePower(double factor);
    // The die's check of the rectangles; false without an owner.
    bool validateRows();
    // Replaces the table by the sources of a CSV file: a name and five
    // unsigned numbers (in the units shown) per line. False, with the table
    // unchanged, when the file cannot be read, its rows are not well
    // formed, or a number cannot be stored in its cell.
    bool importFromCSV(const std::string& fileName);
    bool getImportFailed() const { return import.getImportFailed(); }
    const std::vector<unsigned>& getRowFlags() const { return rowFlags; }
    bool getRowsValid() const { return rowsValid; }
    void clearRows() { deleteAllRows(); }
    CSVImportProperty& getCsvImport() { return import.getCsvImport(); }

private:
    // The text rows' numbers in the shown units; false at the first row
    // whose numbers a cell would refuse (its index in badRow).
    bool readNumbers(std::vector<std::vector<double>>& numbers, std::size_t& badRow) const;

    std::vector<Property*> units;
    DieDataSet* owner = nullptr;
    DieSourceImport import;
    UnitProxy* powerUnitProxy = nullptr;
    UnitProxy* lengthUnitProxy = nullptr;
    bool rowsValid = false;
    std::vector<unsigned> rowFlags{0};
};

} // namespace qardata

#endif
