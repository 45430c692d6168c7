#ifndef QARCORE_PROPERTIES_VALUETEXT_H
#define QARCORE_PROPERTIES_VALUETEXT_H

#include <string>

class Colour;

namespace qardata {
namespace detail {

// Text forms of the value types, always in the classic "C" locale so that
// a host that set another locale still reads and writes "1.5".
std::string formatDouble(double v, int significantDigits);

// Each parse reads the whole text: leading and trailing blanks are
// skipped, anything else after the value makes it fail. On failure the
// target is left untouched.
bool parseNumber(double& out, const std::string& text);
bool parseNumber(int& out, const std::string& text);
// A minus sign is refused rather than wrapped round to a huge value.
bool parseNumber(unsigned& out, const std::string& text);
bool parseColour(Colour& out, const std::string& text);

} // namespace detail
} // namespace qardata

#endif
