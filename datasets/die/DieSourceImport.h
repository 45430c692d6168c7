#ifndef QARCORE_DATASETS_DIE_DIESOURCEIMPORT_H
#define QARCORE_DATASETS_DIE_DIESOURCEIMPORT_H

#include "properties/CSVImportProperty.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qardata {

class DieDataSet;
class Property;
class UnitProxy;

// What the two source tables of a die sheet share for their import: the
// CSV import entry, the text rows while an import runs (the sheet validates
// them), whether the last file could not be read, and two settings the host
// keeps on the tables.
class DieSourceImport {
public:
    using TextRows = std::vector<std::vector<std::string>>;

    DieSourceImport();

    // Reads the file into the text rows; false, with importFailed set and
    // the rows untouched, when the reader refuses it.
    bool read(const std::string& fileName);
    // Ends an import, whatever its outcome.
    void finish();
    // The steps of an import before its table is rebuilt: read the file,
    // have the sheet validate the text, convert the numbers (readNumbers
    // gives the index of a row whose number a cell would refuse). False at
    // the first failure, which the sheet has reported; the import is then
    // over. On true the caller rebuilds its table and calls finish.
    bool start(DieDataSet* owner, const std::string& fileName,
               const std::function<bool(std::size_t& badRow)>& readNumbers);

    const TextRows& getSourceRows() const { return sourceRows; }
    bool getImportFailed() const { return importFailed; }
    CSVImportProperty& getCsvImport() { return csvImport; }

    bool getHostOptionA() const { return hostOptionA; }
    bool getHostOptionB() const { return hostOptionB; }
    void setHostOptionA(bool f) { hostOptionA = f; }
    void setHostOptionB(bool f) { hostOptionB = f; }

private:
    bool hostOptionA = true;
    bool hostOptionB = true;
    CSVImportProperty csvImport;
    TextRows sourceRows;
    bool importFailed = false;
};

// Whether a number typed in the shown unit would be stored by a cell of
// the given limits (minimum 0 inclusive when nonNegative, else the
// default bounds) shown through the proxy.
bool isStorableNumber(double shown, UnitProxy* unit, bool nonNegative);

} // namespace qardata

#endif
