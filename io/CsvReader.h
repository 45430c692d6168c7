#ifndef QARCORE_IO_CSVREADER_H
#define QARCORE_IO_CSVREADER_H

#include <string>
#include <vector>

class MessageHandler;

// Reads a delimited text file into a table of text cells or of numbers and
// checks its shape: no empty cell inside a line, the same number of cells on
// every line. Every problem goes to the reader's handler as an error of
// group 18000: 1 file cannot be opened (text: the file name), 2 empty cell
// inside a line (the line number), 3 wrong cell count (the line number),
// 6 cell that is not a number (the row number, " <", the cell, ">").
//
// Cells split at every separator character; runs of separators count as
// one, and quotes are ordinary text. Lines may have any length; a carriage
// return before the newline is trimmed with the last cell.
class CsvReader {
public:
    // The handler is not owned and may be null (no messages).
    CsvReader(char separator, MessageHandler* handler);
    ~CsvReader();

    // Appends one row of trimmed cells per accepted line. expectedCells 0
    // takes the count from the first line with cells. False when the file
    // cannot be opened or a line is rejected; the table is then left as it
    // was before the call.
    bool readCsvFile(std::string fileName, std::vector<std::vector<std::string>>& rows,
                     size_t expectedCells);
    // readCsvFile, then every cell as a number (classic "C" notation, a
    // decimal comma accepted). A cell that is not a number is reported, holds
    // 0, and makes the result false; the other cells are still converted.
    bool readNumbers(std::string fileName, std::vector<std::vector<double>>& rows,
                     size_t expectedCells);
    // The shape check of one line's cells.
    bool checkRow(const std::vector<std::string>& cells, std::vector<std::string>& row,
                  size_t& expectedCells, unsigned lineNumber);

private:
    void report(int number, const std::string& text) const;

    std::string separators_;
    MessageHandler* handler_;
    bool skipInvalidLines_;
};

// Reads a number from the start of the text in the classic "C" notation,
// the first ',' taken as a decimal point; trailing characters are ignored.
// On failure value keeps what it held.
bool stringToDouble(std::string text, double& value);

#endif
