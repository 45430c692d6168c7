/*
 * Formats each number in a private stream set to the classic locale, then hands over the finished
 * text.
 */
#include "core/NumberText.h"

#include <locale>
#include <ostream>
#include <sstream>

namespace {

template <typename T>
std::string format(T value)
{
    std::ostringstream os;
    // A new stream starts with the global locale, which the host may have changed.
    os.imbue(std::locale::classic());
    os << value;
    return os.str();
}

} // namespace

std::string toString(float value) { return format(value); }
std::string toString(double value) { return format(value); }
std::string toString(std::int32_t value) { return format(value); }
std::string toString(std::uint32_t value) { return format(value); }
std::string toString(unsigned long value) { return format(value); }

void writeNumber(std::ostream& os, double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.flags(os.flags());
    text.precision(os.precision());
    text.fill(os.fill());
    text.width(os.width());
    // The width now belongs to text, which does the padding, and is used up as by a direct output.
    os.width(0);
    text << value;
    os << text.str();
}
