#ifndef QARCORE_TESTS_GRID_SPACES_SPACESSUPPORT_H
#define QARCORE_TESTS_GRID_SPACES_SPACESSUPPORT_H

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "io/Messenger.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/setup/RecordInitialisers.h"
#include "tests/properties/RecordingHandler.h"

// The messages posted while it lives.
struct Messages {
    RecordingHandler handler;
    Messages() { Messenger().setHandler(&handler); }
    ~Messages() { Messenger().setHandler(nullptr); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;
    // The texts of the gridder's warnings about localized grids.
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const Recorded& m : handler.seen)
            if (m.group == 4000 && m.number == 5) out.push_back(m.text);
        return out;
    }
    // The first message of the group and number; null when none came.
    const Recorded* first(int group, int number) const {
        const auto it = std::find_if(handler.seen.begin(), handler.seen.end(),
                                     [&](const Recorded& m) { return m.group == group && m.number == number; });
        return it == handler.seen.end() ? nullptr : &*it;
    }
};

// A grid constraint asking for at least n cells.
inline std::unique_ptr<PRJGridConstraintP> minimumCells(int n) {
    PRJGridConstraintP::Record record;
    initGridConstraintRecord(record, nullptr, nullptr);
    record.setInt32(PRJGridConstraintP::meshModeOffset, 1);
    record.setInt32(PRJGridConstraintP::minimumNumberOffset, n);
    return std::make_unique<PRJGridConstraintP>(record);
}

#endif
