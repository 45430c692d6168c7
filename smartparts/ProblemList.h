#ifndef QARCORE_SMARTPARTS_PROBLEMLIST_H
#define QARCORE_SMARTPARTS_PROBLEMLIST_H

#include <cstdint>
#include <vector>

// The problem list of a smart part's data check: codes are written from
// element 1 on (element 0 is the caller's) and never past the list's end,
// while the count goes on, so that a short list still learns how many
// problems there are.
class ProblemList {
public:
    explicit ProblemList(std::vector<std::uint32_t>& problems) : problems_(problems) {}
    void add(std::uint32_t code)
    {
        ++count_;
        if (static_cast<std::size_t>(count_) < problems_.size())
            problems_[static_cast<std::size_t>(count_)] = code;
    }
    int count() const { return count_; }

private:
    std::vector<std::uint32_t>& problems_;
    int count_ = 0;
};

#endif
