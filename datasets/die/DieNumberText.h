#ifndef QARCORE_DATASETS_DIE_DIENUMBERTEXT_H
#define QARCORE_DATASETS_DIE_DIENUMBERTEXT_H

#include <string>

namespace qardata {

// The two number forms that imported die source cells are checked against,
// matched against the whole cell: an unsigned decimal number (digits with
// an optional point, at least one digit after the point when there is one,
// and an optional exponent), and the same with an optional sign. A scanner
// rather than a regular expression, so that a cell of any length is checked
// in one pass without recursion.
bool isUnsignedNumberText(const std::string& text);
bool isSignedNumberText(const std::string& text);

// Reads a cell of the unsigned form as a double in the classic locale;
// false for a number that does not fit a double.
bool readNumberText(const std::string& text, double& value);

} // namespace qardata

#endif
