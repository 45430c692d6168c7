/*
 * Helpers for tests of the grid calculation: a recorder of posted messages, a guard for the
 * abutting switch and a maker of named cuboids. The two structs act through their scope, setting
 * shared state when built and resetting it when destroyed, so they must be alive while the tested
 * code runs.
 */
#ifndef QARCORE_TESTS_GRID_CALCULATION_CALCULATIONSUPPORT_H
#define QARCORE_TESTS_GRID_CALCULATION_CALCULATIONSUPPORT_H

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridEnvironment.h"
#include "io/Messenger.h"
#include "model/objects/PRJSolidCuboid.h"
#include "tests/properties/RecordingHandler.h"

// The messages posted while it lives.
struct CalcMessages {
    RecordingHandler handler;
    CalcMessages() { Messenger().setHandler(&handler); }
    // Clears the handler and does not bring back an earlier one, so an outer recorder gets nothing
    // more once an inner one has ended.
    ~CalcMessages() { Messenger().setHandler(nullptr); }
    CalcMessages(const CalcMessages&) = delete;
    CalcMessages& operator=(const CalcMessages&) = delete;
    std::vector<Recorded> of(int group, int level, int number) const {
        std::vector<Recorded> out;
        for (const Recorded& m : handler.seen)
            if (m.group == group && m.level == level && m.number == number) out.push_back(m);
        return out;
    }
};

// The abutting switch as loaded, for one test.
struct AbuttingAtLoad {
    // Initialised before the constructor body runs, so it holds the old value.
    std::int32_t saved = abuttingDisallowedAtLoad;
    explicit AbuttingAtLoad(std::int32_t value) { abuttingDisallowedAtLoad = value; }
    ~AbuttingAtLoad() { abuttingDisallowedAtLoad = saved; }
    AbuttingAtLoad(const AbuttingAtLoad&) = delete;
    AbuttingAtLoad& operator=(const AbuttingAtLoad&) = delete;
};

// A named cuboid from its low corner and size, its cached box taken.
inline std::unique_ptr<PRJSolidCuboid> cuboid(const char* name, CGVector low, CGVector size) {
    auto c = std::make_unique<PRJSolidCuboid>(qarserial(), low, size);
    c->setName(name);
    c->cacheSingleBox();
    return c;
}

#endif
