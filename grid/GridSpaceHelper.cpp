#include "grid/GridSpaceHelper.h"

#include <cstring>

GridSpaceHelper::~GridSpaceHelper() = default;

void GridSpaceHelper::message(int group, int level, int number, const char* text) {
    // A text shorter than the note cannot hold it.
    if (text && std::strlen(text) >= std::strlen(snappingNote) && std::strstr(text, snappingNote)) return;
    GridSpace::message(group, level, number, text);
}
