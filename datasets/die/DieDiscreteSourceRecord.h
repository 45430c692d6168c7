#ifndef QARCORE_DATASETS_DIE_DIEDISCRETESOURCERECORD_H
#define QARCORE_DATASETS_DIE_DIEDISCRETESOURCERECORD_H

#include <cstddef>

namespace qardata {

// One discrete power source of a die as the die keeps it: the rectangle it
// covers, measured from the die's lower x and y edges (metres), its power
// (watts) and its name. The name field holds at most 32 characters and a
// terminating zero; a record from outside may leave it unterminated, so it
// is read within its 40 bytes.
struct DieDiscreteSourceRecord {
    static constexpr std::size_t nameSize = 40;
    static constexpr std::size_t maxNameLength = 32;

    double xStart = 0.0;
    double xEnd = 0.0;
    double yStart = 0.0;
    double yEnd = 0.0;
    double power = 0.0;
    char name[nameSize] = {};
};

} // namespace qardata

#endif
