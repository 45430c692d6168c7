/*
 * Refines a stretch of a grid list by adding points, and keeps the widest cell at hand without
 * scanning the list each time. A split offers its point to work_ and then to list_, and respaces
 * each: the whole stretch at first, later just the run between the key points around the new point
 * where that suffices. For work_, order_ ranks the widest cell of each run and runs_ finds that
 * cell by the position of the run's lower key point, so the two must change together.
 */
#include "grid/PRJGridListStretch.h"

#include <algorithm>

bool PRJGridList::mergeStretch(const PRJGridList& other)
{
    const auto below = [](const PRJBasePoint& p, float v) { return p.position() < v; };
    const auto from = std::lower_bound(other.entries_.begin(), other.entries_.end(), start_, below);
    bool any = false;
    for (auto it = from; it != other.entries_.end() && it->position() <= end_; ++it) {
        PRJBasePoint copy(*it);
        copy.activate();
        // The insertion stands first on purpose: with any on the left, the short circuit would
        // skip every point after the first one taken.
        any = insertBasePoint(copy) || any;
    }
    return any;
}

// Gives the last key point at or before k and the first one after it; -1 or the entry count stands
// for a missing one. With key points at 0, 4 and 7, k = 2 gives 0 and 4, and k = 4 gives 4 and 7.
std::pair<std::int64_t, std::int64_t> PRJGridList::runAround(std::size_t k) const
{
    auto lo = static_cast<std::int64_t>(k);
    while (lo >= 0 && !entries_[static_cast<std::size_t>(lo)].isKeyPoint())
        --lo;
    auto hi = static_cast<std::int64_t>(k) + 1;
    const auto n = static_cast<std::int64_t>(entries_.size());
    while (hi < n && !entries_[static_cast<std::size_t>(hi)].isKeyPoint())
        ++hi;
    return {lo, hi};
}

std::size_t PRJGridList::indexOf(float position) const
{
    const auto below = [](const PRJBasePoint& p, float v) { return p.position() < v; };
    return static_cast<std::size_t>(std::lower_bound(entries_.begin(), entries_.end(), position, below) -
                                    entries_.begin());
}

// True means that at most the run around k was respaced, false that the whole stretch was; split
// then reorders one run or all of them. k counts only when inserted is true.
bool PRJGridList::StretchRefinement::respaceAround(PRJGridList& list, bool inserted, std::size_t k, std::int32_t from,
                                         float end, bool& started)
{
    if (!started) {
        started = true;
        list.respaceUpTo(from, end);
        return false;
    }
    // Nothing changed: every run in the stretch is as respacing leaves it.
    if (!inserted)
        return true;
    const std::int32_t ib = list.nearestIndex(end);
    const std::int64_t to = ib < 0 ? static_cast<std::int64_t>(list.numEntries()) : ib;
    const auto run = list.runAround(k);
    const bool inside = run.first >= std::max<std::int64_t>(from, 0) && run.first + 1 < to &&
                        static_cast<std::int64_t>(k) != ib && run.second < static_cast<std::int64_t>(list.numEntries());
    if (!inside) {
        list.respaceUpTo(from, end);
        return false;
    }
    list.respace(static_cast<int>(run.first + 1), static_cast<unsigned>(run.first + 2));
    return true;
}

bool PRJGridList::StretchRefinement::split(const PRJBasePoint& point)
{
    const std::uint32_t before = work_.numEntries();
    const bool intoWork = work_.insertBasePoint(point);
    // Looked up before respacing, while the point still stands at the position searched for.
    const std::size_t kW = intoWork ? work_.indexOf(point.position()) : 0;
    if (respaceAround(work_, intoWork, kW, workFrom_, end_, workStarted_)) {
        if (intoWork) {
            const auto run = work_.runAround(kW);
            orderRun(run.first, run.second);
        }
    } else {
        orderAllRuns();
    }
    const bool intoList = list_.insertBasePoint(point);
    const std::size_t k = intoList ? list_.indexOf(point.position()) : 0;
    respaceAround(list_, intoList, k, listFrom_, end_, listStarted_);
    return work_.numEntries() != before;
}

void PRJGridList::StretchRefinement::orderRun(std::int64_t lo, std::int64_t hi)
{
    const std::size_t n = work_.entries_.size();
    if (lo < 0 || hi <= lo || static_cast<std::size_t>(hi) >= n)
        return;
    const float key = work_.entries_[static_cast<std::size_t>(lo)].position();
    const auto old = runs_.find(key);
    if (old != runs_.end()) {
        // order_ goes first, because the cell it is searched by lives in the runs_ element erased
        // next.
        order_.erase(old->second);
        runs_.erase(old);
    }
    Cell widest{0.0f, 0.0f};
    for (auto i = static_cast<std::size_t>(lo); i < static_cast<std::size_t>(hi); ++i) {
        const float w = work_.entries_[i + 1].position() - work_.entries_[i].position();
        if (i == static_cast<std::size_t>(lo) || w > widest.width)
            widest = Cell{w, work_.entries_[i].position()};
    }
    runs_.emplace(key, widest);
    order_.insert(widest);
}

// Pairs each key point with the next, so cells before the first or after the last key point belong
// to no run.
void PRJGridList::StretchRefinement::orderAllRuns()
{
    runs_.clear();
    order_.clear();
    const std::size_t n = work_.entries_.size();
    std::int64_t lo = -1;
    for (std::size_t i = 0; i < n; ++i) {
        if (!work_.entries_[i].isKeyPoint())
            continue;
        if (lo >= 0)
            orderRun(lo, static_cast<std::int64_t>(i));
        lo = static_cast<std::int64_t>(i);
    }
}

PRJGridList::WidestCell PRJGridList::StretchRefinement::widest() const
{
    // Until the first split the cells are as merged: one scan.
    const std::size_t n = work_.entries_.size();
    // Since order_ knows only cells between key points, an end that is not a key point could hide
    // a wider cell; the full scan covers that case.
    const bool ordered = workStarted_ && !order_.empty() && work_.entries_[0].isKeyPoint() &&
                         work_.entries_[n - 1].isKeyPoint();
    if (!ordered)
        return work_.widestCell();
    const Cell& best = *order_.begin();
    WidestCell widest;
    // Cells are stored by position because insertions shift indices, so the index is found afresh
    // here.
    widest.lower = static_cast<std::uint32_t>(work_.indexOf(best.lower));
    widest.width = best.width;
    return widest;
}
