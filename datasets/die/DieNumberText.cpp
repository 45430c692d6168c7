/*
 * Checks the form of number text with one index that only moves forward, and converts text
 * separately through a stream. The conversion does not check the form: it reads 12 from "12 mm",
 * so the form has to be matched beforehand.
 */
#include "datasets/die/DieNumberText.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace qardata {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(const std::string& text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// The language of \d*\.?\d+([eE][-+]?\d+)? from position at to the end.
bool matchesUnsignedFrom(const std::string& text, std::size_t at)
{
    const std::size_t start = at;
    at = skipDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = skipDigits(text, fraction);
        // A point needs a digit after it: ".5" and "5.25" pass, "5." does not.
        if (at == fraction)
            return false;
    } else if (at == start) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        const std::size_t exponent = at;
        at = skipDigits(text, at);
        // An exponent mark needs digits as well, so "1e-3" passes and "1e" or "1e+" does not.
        if (at == exponent)
            return false;
    }
    return at == text.size();
}

} // namespace

bool isUnsignedNumberText(const std::string& text) { return matchesUnsignedFrom(text, 0); }

bool isSignedNumberText(const std::string& text)
{
    const std::size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    return matchesUnsignedFrom(text, at);
}

bool readNumberText(const std::string& text, double& value)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double read = 0.0;
    // The text "1e400" has a valid form but fails here, and value keeps what it held.
    if (!(in >> read) || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace qardata
