#ifndef QARCORE_MODEL_PROJECT_PRJINITVARLIST_H
#define QARCORE_MODEL_PROJECT_PRJINITVARLIST_H

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "model/setup/PRJControlEntries.h"

class Project;

// The initial value of each variable of a project, one entry per variable
// id, in the order of addition. The list owns its entries.
class PRJInitVarList {
public:
    PRJInitVarList() = default;
    PRJInitVarList(const PRJInitVarList&) = delete;
    PRJInitVarList& operator=(const PRJInitVarList&) = delete;
    virtual ~PRJInitVarList() = default;

    void setOwner(Project* project) { owner_ = project; }
    Project* getOwner() const { return owner_; }
    std::int32_t getSetting() const { return setting_; }
    void setSetting(std::int32_t setting) { setting_ = setting; }

    std::size_t size() const { return entries_.size(); }
    std::int32_t firstVariableId() const { return entries_.empty() ? 0 : entries_.front()->getVariableId(); }
    PRJInitVar* find(std::int32_t variableId) const;
    // Updates the entry of the record's variable, or appends a new one.
    PRJInitVar* put(const PRJInitVar::Record& record);
    // Copies the record of the variable's entry into out. Without an entry
    // the answer says so with variable id 0: bytes 52 on are zero but for
    // the integer 1 at byte 60, and bytes 0 to 51 keep what the caller had.
    void getRecord(PRJInitVar::Record& out, std::int32_t variableId) const;
    // The record of the variable's entry; without one, a zero record that
    // carries the id, so the caller still knows whose record it holds, and
    // the unit class and the owner's display unit of the variable (0
    // without an owner).
    PRJInitVar::Record recordOf(std::int32_t variableId) const;
    // Appends an entry for every id that has none, from the record a
    // missing variable answers with; nothing is removed.
    void ensureEntries(const std::vector<std::int32_t>& ids);
    // Removes the entries whose variable is not among the ids.
    void keepOnly(const std::vector<std::int32_t>& ids);

    std::list<std::unique_ptr<PRJInitVar>>& entries() { return entries_; }
    const std::list<std::unique_ptr<PRJInitVar>>& entries() const { return entries_; }

private:
    std::list<std::unique_ptr<PRJInitVar>> entries_;
    Project* owner_ = nullptr;
    std::int32_t setting_ = 0;
};

#endif
