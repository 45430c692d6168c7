#ifndef QARCORE_PROPERTIES_STRINGPROPERTY_H
#define QARCORE_PROPERTIES_STRINGPROPERTY_H

#include "properties/Value.h"

#include <string>

namespace qardata {

// A text property that carries a validation pattern (a regular expression)
// for the host to apply to what the user types. The library only stores
// the pattern; every text is accepted here.
class StringProperty : public Value<std::string> {
public:
    // The type code is always 1, whatever is passed.
    StringProperty(const std::string& name, unsigned type, unsigned id);
    StringProperty(const StringProperty&) = default;
    ~StringProperty() override;

    // A fresh property of the same name, id and pattern: empty, unset,
    // valid and enabled. Unlike other values the text, state and flags are
    // not carried over, so a copied data set starts its text cells afresh.
    Property* clone() const override;

    const std::string& getValidationPattern() const { return validationPattern; }
    void setValidationPattern(const std::string& pattern) { validationPattern = pattern; }

private:
    std::string validationPattern;
};

} // namespace qardata

#endif
