#include "io/CsvReader.h"

#include "io/MessageHandler.h"

#include <boost/algorithm/string/trim.hpp>
#include <boost/tokenizer.hpp>

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <system_error>

namespace {
constexpr int kGroup = 18000;
constexpr int kError = 1;
enum : int { kCannotOpen = 1, kEmptyCell = 2, kWrongCount = 3, kNotANumber = 6 };
}  // namespace

CsvReader::CsvReader(char separator, MessageHandler* handler)
    : separators_(1, separator), handler_(handler), skipInvalidLines_(false) {}

CsvReader::~CsvReader() = default;

void CsvReader::report(int number, const std::string& text) const {
    if (handler_) handler_->message(kGroup, kError, number, text.c_str());
}

bool CsvReader::checkRow(const std::vector<std::string>& cells, std::vector<std::string>& row,
                         size_t& expectedCells, unsigned lineNumber) {
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string cell = boost::algorithm::trim_copy(cells[i]);
        if (!cell.empty()) {
            row.push_back(std::move(cell));
        } else if (i + 1 != cells.size()) {
            report(kEmptyCell, std::to_string(lineNumber));
            return false;
        }
    }
    if (expectedCells == 0) expectedCells = row.size();
    if (row.size() == expectedCells) return true;
    report(kWrongCount, std::to_string(lineNumber));
    return false;
}

bool CsvReader::readCsvFile(std::string fileName, std::vector<std::vector<std::string>>& rows,
                            size_t expectedCells) {
    // A name with a NUL byte would open another file than the one named; a
    // directory opens on this system but reads as empty, which would pass
    // for an empty table.
    std::error_code ec;
    std::ifstream in;
    if (fileName.find('\0') == std::string::npos && !std::filesystem::is_directory(fileName, ec))
        in.open(fileName);
    if (!in.is_open()) {
        report(kCannotOpen, fileName);
        return false;
    }
    using Tokenizer = boost::tokenizer<boost::char_separator<char>>;
    const boost::char_separator<char> separator(separators_.c_str());
    unsigned lineNumber = 1;
    std::string line;
    while (std::getline(in, line)) {
        Tokenizer tokens(line, separator);
        std::vector<std::string> cells(tokens.begin(), tokens.end());
        std::vector<std::string> row;
        if (checkRow(cells, row, expectedCells, lineNumber)) {
            rows.push_back(std::move(row));
            ++lineNumber;
        } else if (!skipInvalidLines_) {
            // A rejected table leaves nothing behind, not even the rows the
            // caller had before: callers read into a fresh vector and take an
            // empty one as "no table".
            rows.clear();
            return false;
        }
    }
    return true;
}

bool CsvReader::readNumbers(std::string fileName, std::vector<std::vector<double>>& rows,
                            size_t expectedCells) {
    std::vector<std::vector<std::string>> text;
    if (!readCsvFile(fileName, text, expectedCells)) return false;
    bool allNumbers = true;
    unsigned rowNumber = 1;
    for (const std::vector<std::string>& cells : text) {
        std::vector<double> numbers;
        numbers.reserve(cells.size());
        for (const std::string& cell : cells) {
            double value = 0;
            if (!stringToDouble(cell, value)) {
                report(kNotANumber, std::to_string(rowNumber) + " <" + cell + ">");
                allNumbers = false;
            }
            numbers.push_back(value);
        }
        rows.push_back(std::move(numbers));
        ++rowNumber;
    }
    return allNumbers;
}

bool stringToDouble(std::string text, double& value) {
    std::string::size_type comma = text.find(',');
    if (comma != std::string::npos) text[comma] = '.';
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    // Read into a local: a failed extraction may still store a value.
    double read = 0;
    if (!(in >> read)) return false;
    value = read;
    return true;
}
