#ifndef QARCORE_GRID_GRIDSPACESORT_H
#define QARCORE_GRID_GRIDSPACESORT_H

#include <exception>
#include <string>

class GridSpaceOverlappable;
class Project;

// Why a trial gridding of two grid spaces could not be made: the model has
// no root or no domain, a trial grid space is flat, or a trial grid space
// has no object.
class GridSortingException : public std::exception {
public:
    GridSortingException() = default;
    explicit GridSortingException(std::string text) : text_(std::move(text)) {}
    GridSortingException(const GridSortingException&) = default;
    GridSortingException& operator=(const GridSortingException&) = default;
    ~GridSortingException() override = default;

    // Empty when the failure carries no text.
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

// Orders two overlapping localized grid spaces by trial gridding instead of
// by volume: the intersection of the two is nested once into a copy of a
// and once into a copy of b, each in a small grid over the model's domain,
// and a goes first when nested into a the intersection gets at least as
// many cells, unless b has already taken a region of a. A space that may
// not be cut goes first against one that may. Each comparison grids the
// domain twice, so the order suits only small sets.
//
// The objects of a and b are visited and registered in the trial grid
// spaces; their grid-space links are left as they were before the call.
class GridSpaceSort {
public:
    explicit GridSpaceSort(Project* project) : project(project) {}
    // Throws GridSortingException when a trial cannot be made.
    bool operator()(GridSpaceOverlappable* a, GridSpaceOverlappable* b) const;

private:
    Project* project;
};

#endif
