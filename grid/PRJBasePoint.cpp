#include "grid/PRJBasePoint.h"

#include <cstring>

namespace {
const char* const unsetName = "unset";
}

PRJBasePoint::PRJBasePoint() { setName(unsetName); }

PRJBasePoint::PRJBasePoint(const int& kind, const float& position)
    : position_(position), gridPoint_(kind == gridPointKind ? 1 : 0) {
    setName(unsetName);
}

PRJBasePoint::PRJBasePoint(const int& kind, const float& position, const qarserial& serial, const char* name)
    : position_(position), gridPoint_(kind == gridPointKind ? 1 : 0), serial_(serial) {
    setName(name ? name : unsetName);
}

int PRJBasePoint::setPosition(const float& position) {
    if (isKeyPoint()) return -1;
    position_ = position;
    return 0;
}

void PRJBasePoint::setName(const char* name) {
    std::memset(name_, 0, sizeof name_);
    if (!name) return;
    std::size_t n = 0;
    while (n < maxNameLength && name[n] != '\0') ++n;
    std::memcpy(name_, name, n);
}
