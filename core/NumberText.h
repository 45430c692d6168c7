#ifndef QARCORE_CORE_NUMBERTEXT_H
#define QARCORE_CORE_NUMBERTEXT_H

#include <cstdint>
#include <iosfwd>
#include <string>

// Number text exactly as a fresh output string stream writes it (six
// significant digits in the general format for floating-point values), in
// the classic "C" locale whatever the host chose.
std::string toString(float value);
std::string toString(double value);
std::string toString(std::int32_t value);
std::string toString(std::uint32_t value);
// The counts that callers hold as unsigned long (64 bits here) are written
// in full rather than made ambiguous.
std::string toString(unsigned long value);

// Writes one number to a caller's stream with that stream's current number
// format (flags, precision, width) but always with the classic locale, so a
// host locale with a decimal comma cannot change geometry text.
void writeNumber(std::ostream& os, double value);

#endif
