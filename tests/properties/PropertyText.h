#ifndef QARCORE_TESTS_PROPERTIES_PROPERTYTEXT_H
#define QARCORE_TESTS_PROPERTIES_PROPERTYTEXT_H

#include "properties/Property.h"

#include <string>

// What the host sees of a property, and what a save would store.
inline std::string shownText(const qardata::Property& p) {
    std::string text;
    unsigned occurrence = 0;
    p.getDisplayString(text, occurrence);
    return text;
}

inline std::string storedText(const qardata::Property& p) {
    std::string text;
    unsigned occurrence = 0;
    p.getValueString(text, occurrence);
    return text;
}

#endif
