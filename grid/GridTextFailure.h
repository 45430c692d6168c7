#ifndef QARCORE_GRID_GRIDTEXTFAILURE_H
#define QARCORE_GRID_GRIDTEXTFAILURE_H

#include <stdexcept>
#include <string>

// A failure of the gridder that carries only its text: a localisation that
// cannot be met, a subgrid whose key points miss its ends, a halo that
// cannot be formed. The grid calculation catches it, reports that the
// localized grids were given up and keeps the grid it has.
class GridTextFailure : public std::runtime_error {
public:
    explicit GridTextFailure(const std::string& text) : std::runtime_error(text) {}
    std::string text() const { return what(); }
};

#endif
