#ifndef QARHOST_DEMOTEXT_H
#define QARHOST_DEMOTEXT_H

#include "properties/Property.h"

#include <string>

// A property as the host displays it: a choice's keyword, a value in its unit.
inline std::string shown(const qardata::Property& p) {
    std::string text;
    unsigned occurrence = 0;
    p.getDisplayString(text, occurrence);
    return text;
}

#endif
