#include "properties/ValueText.h"

#include "core/Colour.h"

#include <istream>
#include <locale>
#include <sstream>
#include <type_traits>

namespace qardata {
namespace detail {

namespace {

std::istringstream classicInput(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return in;
}

// Nothing but blanks may follow what was read.
bool atCleanEnd(std::istream& in) {
    in >> std::ws;
    return in.eof();
}

template <typename N>
bool parseWith(N& out, const std::string& text) {
    std::istringstream in = classicInput(text);
    if constexpr (std::is_unsigned_v<N>) {
        in >> std::ws;
        if (in.peek() == '-')
            return false;
    }
    N v{};
    if (!(in >> v) || !atCleanEnd(in))
        return false;
    out = v;
    return true;
}

} // namespace

std::string formatDouble(double v, int significantDigits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(significantDigits);
    out << v;
    return out.str();
}

bool parseNumber(double& out, const std::string& text) { return parseWith(out, text); }

bool parseNumber(int& out, const std::string& text) { return parseWith(out, text); }

bool parseNumber(unsigned& out, const std::string& text) { return parseWith(out, text); }

bool parseColour(Colour& out, const std::string& text) {
    std::istringstream in = classicInput(text);
    Colour c(out);
    if (!(in >> c) || !atCleanEnd(in))
        return false;
    out = c;
    return true;
}

} // namespace detail
} // namespace qardata
