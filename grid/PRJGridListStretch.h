#ifndef QARCORE_GRID_PRJGRIDLISTSTRETCH_H
#define QARCORE_GRID_PRJGRIDLISTSTRETCH_H

#include <map>
#include <set>

#include "grid/PRJGridList.h"

// The refinement of a stretch of a list through its working list: a point
// goes into the working list and into the list, and each is respaced from
// its index of the stretch's start up to its nearest index of the end.
//
// Respacing spaces the grid points of every run between two key points
// evenly, and a run that was respaced and has not changed since stays as it
// is when it is respaced again. So after the first split only the run that
// took the new point needs respacing, and the widest cell of the working
// list is kept in an order of the runs' widest cells; both give the
// positions and the choice of cell that respacing everything and scanning
// every cell gives. Where a run reaches the start of the stretch or the
// nearest entry of its end in the list, the whole stretch is respaced.
class PRJGridList::StretchRefinement {
public:
    StretchRefinement(PRJGridList& list, PRJGridList& work, std::int32_t workFrom, std::int32_t listFrom, float end)
        : list_(list), work_(work), workFrom_(workFrom), listFrom_(listFrom), end_(end)
    {
    }

    // The widest cell of the working list, the first of equal widths.
    WidestCell widest() const;
    // Inserts the point into both lists and respaces them; true when the
    // working list took it.
    bool split(const PRJBasePoint& point);

private:
    struct Cell {
        float width;
        float lower;
        bool operator<(const Cell& o) const { return width != o.width ? width > o.width : lower < o.lower; }
    };

    // Respaces the list around the new entry k (or everything the first
    // time); false when the whole stretch had to be respaced.
    static bool respaceAround(PRJGridList& list, bool inserted, std::size_t k, std::int32_t from, float end,
                              bool& started);
    void orderAllRuns();
    void orderRun(std::int64_t lo, std::int64_t hi);

    PRJGridList& list_;
    PRJGridList& work_;
    std::int32_t workFrom_;
    std::int32_t listFrom_;
    float end_;
    bool workStarted_ = false;
    bool listStarted_ = false;
    // The widest cell of each run, by the position of the run's lower key
    // point, and all of them in width order.
    std::map<float, Cell> runs_;
    std::set<Cell> order_;
};

#endif
