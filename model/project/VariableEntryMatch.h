#ifndef QARCORE_MODEL_PROJECT_VARIABLEENTRYMATCH_H
#define QARCORE_MODEL_PROJECT_VARIABLEENTRYMATCH_H

#include <cstdint>
#include <deque>
#include <memory>

#include "model/setup/PRJControlEntries.h"

// Whether a per-variable entry belongs to the solved variable: entries are
// told apart by their variable number alone, never by name or identity.
inline bool MatchSolControlVariable(const PRJSolControl& entry, std::int32_t variable) {
    return entry.getVariableId() == variable;
}
inline bool MatchVarControlVariable(const PRJVarControl& entry, std::int32_t variable) {
    return entry.getVariableId() == variable;
}
inline bool MatchRangeVariable(const PRJRange& entry, std::int32_t variable) {
    return static_cast<std::int32_t>(entry.variable) == variable;
}

// The first entry of the list that the predicate matches with the variable;
// null when none does.
template <class Entry, class Match>
Entry* findVariableEntry(const std::deque<std::unique_ptr<Entry>>& list, std::int32_t variable, Match match) {
    for (const auto& entry : list)
        if (entry && match(*entry, variable)) return entry.get();
    return nullptr;
}

#endif
