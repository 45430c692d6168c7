/*
 * Keeps initial-value records by variable id, relying on one linear search that put and
 * ensureEntries run before appending, so neither adds a second entry for an id. A variable without
 * an entry gets no entry from being read: recordOf builds its record on the fly, and ensureEntries
 * stores that same record.
 */
#include "model/project/PRJInitVarList.h"

#include <algorithm>

#include "model/project/Project.h"
#include "model/setup/RecordInitialisers.h"

namespace {

// The record of a variable without an entry: zeros, the variable, and the
// unit class and display unit of its quantity.
PRJInitVar::Record missingRecord(std::int32_t variableId, Project* owner) {
    PRJInitVar::Record record;
    // The id goes in first because the record alone tells the next call which variable it serves.
    record.setInt32(PRJInitVar::VariableId, variableId);
    initInitVarUnits(record, owner ? &owner->getDisplayUnitRecord() : nullptr);
    return record;
}

}  // namespace

PRJInitVar* PRJInitVarList::find(std::int32_t variableId) const {
    for (const auto& entry : entries_)
        if (entry->getVariableId() == variableId) return entry.get();
    return nullptr;
}

PRJInitVar* PRJInitVarList::put(const PRJInitVar::Record& record) {
    const std::int32_t id = record.getInt32(PRJInitVar::VariableId);
    if (PRJInitVar* existing = find(id)) {
        // Updating in place keeps the entry's position and the pointers find gave out.
        existing->setFromRecord(record);
        return existing;
    }
    entries_.push_back(std::make_unique<PRJInitVar>(record));
    return entries_.back().get();
}

void PRJInitVarList::getRecord(PRJInitVar::Record& out, std::int32_t variableId) const {
    if (const PRJInitVar* entry = find(variableId)) {
        out = entry->record();
        return;
    }
    for (std::size_t offset = PRJInitVar::VariableId; offset < PRJInitVar::Record::size; offset += 4)
        out.setInt32(offset, 0);
    // Must follow the loop, which would zero this word again.
    out.setInt32(60, 1);
}

PRJInitVar::Record PRJInitVarList::recordOf(std::int32_t variableId) const {
    if (const PRJInitVar* entry = find(variableId)) return entry->record();
    return missingRecord(variableId, owner_);
}

void PRJInitVarList::ensureEntries(const std::vector<std::int32_t>& ids) {
    for (std::int32_t id : ids) {
        // Entries appended earlier in this loop are found too, so ids {7, 7} add one entry.
        if (find(id)) continue;
        entries_.push_back(std::make_unique<PRJInitVar>(missingRecord(id, owner_)));
    }
}

void PRJInitVarList::keepOnly(const std::vector<std::int32_t>& ids) {
    entries_.remove_if([&ids](const std::unique_ptr<PRJInitVar>& entry) {
        // Empty ids remove every entry, and pointers to removed entries dangle.
        return std::find(ids.begin(), ids.end(), entry->getVariableId()) == ids.end();
    });
}
