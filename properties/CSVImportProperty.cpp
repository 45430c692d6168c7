/*
 * Turns the file name picked by the user into table rows. setFileName stores the name in a nested
 * Value, whose edited state decides whether an import may run, and both import methods then pass
 * the name to a CsvReader made for that one call.
 */
#include "properties/CSVImportProperty.h"

#include "io/CsvReader.h"
#include "io/Messenger.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kCsvImportType = 26;
constexpr char kSeparator = ',';

// A reader for one import, reporting to the handler installed now.
CsvReader currentReader() { return CsvReader(kSeparator, Messenger().getHandler()); }
} // namespace

CSVImportProperty::CSVImportProperty(unsigned id_)
    : Property("csvImport", kCsvImportType, id_),
      fileName("csvImportFileName", 1, 0, "UNSEEN_STRING") {}

CSVImportProperty::~CSVImportProperty() = default;

// Callers that copy a sheet's properties must be ready for null here.
Property* CSVImportProperty::clone() const { return nullptr; }

bool CSVImportProperty::merge(Property&) { return false; }

void CSVImportProperty::setFileName(std::string name_) { fileName.setValue(std::move(name_)); }

bool CSVImportProperty::isFileNameModified() const {
    std::string name_;
    return fileName.getModifiedValue(name_);
}

bool CSVImportProperty::importNumbers(std::vector<std::vector<double>>& rows,
                                      std::uint64_t columnCount) {
    std::string file;
    // Without an edited name the method returns before any reader exists, so rows keeps its
    // contents.
    if (!fileName.getModifiedValue(file))
        return false;
    return currentReader().readNumbers(file, rows, columnCount);
}

bool CSVImportProperty::importStrings(std::vector<std::vector<std::string>>& rows,
                                      std::uint64_t columnCount) {
    std::string file;
    // The same condition as for numbers; only the reader call differs, keeping cells as text.
    if (!fileName.getModifiedValue(file))
        return false;
    return currentReader().readCsvFile(file, rows, columnCount);
}

} // namespace qardata
