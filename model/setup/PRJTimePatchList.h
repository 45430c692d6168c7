#ifndef QARCORE_MODEL_SETUP_PRJTIMEPATCHLIST_H
#define QARCORE_MODEL_SETUP_PRJTIMEPATCHLIST_H

#include <cstddef>
#include <deque>
#include <memory>

#include "model/setup/PRJSetupRecord.h"

// One interval of the transient time grid with its own step settings.
class PRJTimePatch : public PRJVisitedEntity<PRJTimePatch> {};

// The time patches of the transient set-up, in the order they were added;
// the list owns them.
class PRJTimePatchList {
public:
    PRJTimePatchList() = default;
    PRJTimePatchList(const PRJTimePatchList&) = delete;
    PRJTimePatchList& operator=(const PRJTimePatchList&) = delete;
    virtual ~PRJTimePatchList() = default;

    std::size_t count() const { return patches_.size(); }
    // Null past the end.
    PRJTimePatch* at(std::size_t index) const { return index < patches_.size() ? patches_[index].get() : nullptr; }
    void add(std::unique_ptr<PRJTimePatch> patch) {
        if (patch) patches_.push_back(std::move(patch));
    }
    void clear() { patches_.clear(); }

private:
    std::deque<std::unique_ptr<PRJTimePatch>> patches_;
};

#endif
