#ifndef QARCORE_SMARTPARTS_PROBLEMLIST_H
#define QARCORE_SMARTPARTS_PROBLEMLIST_H

#include <cstddef>
#include <cstdint>
#include <vector>

// The problem list of a part's data check: the caller's list, of the
// caller's size, takes the codes from element 1 on (element 0 is not
// written) and never past its end; every problem is counted whether or not
// it found room, and without a list the problems are only counted.
class ProblemList {
public:
    explicit ProblemList(std::vector<std::uint32_t>* list) : list_(list) {}
    explicit ProblemList(std::vector<std::uint32_t>& list) : list_(&list) {}

    void add(std::uint32_t code) {
        ++count_;
        if (list_ && count_ < list_->size()) (*list_)[count_] = code;
    }
    int count() const { return static_cast<int>(count_); }

private:
    std::vector<std::uint32_t>* list_;
    std::size_t count_ = 0;
};

#endif
