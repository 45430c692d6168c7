#ifndef QARCORE_GRID_LINEPARSER_H
#define QARCORE_GRID_LINEPARSER_H

#include <string>
#include <vector>

#include "core/qarserial.h"

// Splits lines of the grid file into tokens and converts them, numbers in
// the classic "C" notation: leading white space is skipped, the longest
// number at the front is taken and what follows it is ignored. A failed
// conversion leaves its output alone and sets the sticky error flag, which
// nothing clears; callers that judge one line at a time use the results.
class LineParser {
public:
    LineParser() = default;

    // The first n - 1 tokens are words; the last is the rest of the line
    // with its leading blanks removed. True when n tokens were found.
    bool tokenise(int n);
    const std::vector<std::string>& tokens() const { return tokens_; }

    bool readInt(const std::string& line, int& value);
    bool readFloat(const std::string& line, float& value);
    // Two integers; each flag is true when its integer is not 0.
    bool readFlagPair(const std::string& line, bool& first, bool& second);
    // A point line: two T/F flags, the position, a serial of 32 hexadecimal
    // digits when it is there, and the name (the rest of the line).
    bool readBasePoint(const std::string& line, bool& first, bool& second, float& position, qarserial& serial,
                       std::string& name);
    bool readCurrentInt(int& value);
    bool readCurrentFloat(float& value);

    // Two characters, each flag true for an upper-case 'T'.
    static bool readTFFlags(const std::string& token, bool& first, bool& second);
    static bool toInt(const std::string& token, int& value);
    static bool toFloat(const std::string& token, float& value);
    static bool toString(const std::string& token, std::string& value);
    static bool toSerial(const std::string& token, qarserial& value);

    void noteResult(bool ok);
    bool hasError() const { return error_; }

private:
    std::string line_;
    std::vector<std::string> tokens_;
    bool error_ = false;
};

// printf's "%17.8e" with an exponent of at least three digits, as the grid
// file holds numbers on every platform.
std::string formatGridNumber(double value);

#endif
