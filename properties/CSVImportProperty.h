#ifndef QARCORE_PROPERTIES_CSVIMPORTPROPERTY_H
#define QARCORE_PROPERTIES_CSVIMPORTPROPERTY_H

#include "properties/Property.h"
#include "properties/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qardata {

// The "csvImport" entry of a sheet: the host lets the user pick a
// comma-separated file, and the owning data set reads it into its table
// through this property. Imports run only while the file name is edited.
// Problems go to the message handler installed at the time of the import
// (group 18000): the host may replace its handler while a sheet is open.
class CSVImportProperty : public Property {
public:
    explicit CSVImportProperty(unsigned id);
    ~CSVImportProperty() override;

    // Not copied: gives null.
    Property* clone() const override;
    // Never agrees and never changes anything.
    bool merge(Property& other) override;

    void setFileName(std::string name);
    bool isFileNameModified() const;
    const Value<std::string>& getFileName() const { return fileName; }
    // Read the edited file into the table; every row must have the column
    // count of cells (0: as many as the first row). False, with the table
    // as the reader leaves it, when no file name was entered or the file is
    // refused.
    bool importNumbers(std::vector<std::vector<double>>& rows, std::uint64_t columnCount);
    bool importStrings(std::vector<std::vector<std::string>>& rows, std::uint64_t columnCount);

private:
    Value<std::string> fileName;
};

} // namespace qardata

#endif
