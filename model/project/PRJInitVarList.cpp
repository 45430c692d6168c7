#include "model/project/PRJInitVarList.h"

PRJInitVar* PRJInitVarList::find(std::int32_t variableId) const {
    for (const auto& entry : entries_)
        if (entry->getVariableId() == variableId) return entry.get();
    return nullptr;
}

PRJInitVar* PRJInitVarList::put(const PRJInitVar::Record& record) {
    const std::int32_t id = record.getInt32(PRJInitVar::VariableId);
    if (PRJInitVar* existing = find(id)) {
        existing->setData(record);
        return existing;
    }
    entries_.push_back(std::make_unique<PRJInitVar>(record));
    return entries_.back().get();
}
