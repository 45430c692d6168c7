#ifndef QARCORE_MODEL_SETUP_PRJINITVARLIST_H
#define QARCORE_MODEL_SETUP_PRJINITVARLIST_H

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "core/DisplayUnitRecord.h"
#include "model/setup/PRJControlEntries.h"

class Project;
namespace qardata {
class VariableControlDataSet;
}

// The initial value of each variable, one entry per variable id in the
// order of addition, with the choice that applies to all variables at once
// (0 automatic, 1 user specified, 2 selected solution set, 3 set
// individually). The project owns one for the whole model and each initial
// sub-domain one for its region; only the project's list has an owner, whose
// solved variables it follows. The list owns its entries.
class PRJInitVarList {
public:
    static constexpr std::int32_t setIndividually = 3;

    PRJInitVarList() = default;
    PRJInitVarList(const PRJInitVarList&) = delete;
    PRJInitVarList& operator=(const PRJInitVarList&) = delete;
    virtual ~PRJInitVarList() = default;

    void setOwner(Project* project) { owner_ = project; }
    Project* getOwner() const { return owner_; }
    // The all-variables choice.
    std::int32_t getSetting() const { return setting_; }
    void setSetting(std::int32_t setting) { setting_ = setting; }

    std::size_t size() const { return entries_.size(); }
    // The variable of the first entry; 0 for an empty list.
    std::int32_t firstVariableId() const;
    // The first entry of the variable, or null.
    PRJInitVar* find(std::int32_t variableId) const;
    // Appends an entry of the variable: null serial (a new one is given),
    // no name, automatic, the unit class and display unit of the variable
    // from the defaults (untouched for a variable without a unit class).
    PRJInitVar* createEntry(std::int32_t variableId, const DisplayUnitRecord& defaults);
    // The entry of the variable takes the record's values; without one, an
    // entry made from the record is appended.
    PRJInitVar* put(std::int32_t variableId, const PRJInitVar::Record& record);
    PRJInitVar* put(const PRJInitVar::Record& record) {
        return put(record.getInt32(PRJInitVar::VariableId), record);
    }
    // The entry's user value (its type kept), or a new user-specified entry
    // "Initial Value" with the value; false for a null value.
    bool setUserValue(std::int32_t variableId, const float* value);
    // False, value untouched, without an entry.
    bool getUserValue(std::int32_t variableId, float& value) const;
    // Copies the record of the variable's entry into out. Without an entry
    // the answer says so with variable id 0: bytes 52 on are zero but for
    // the integer 1 at byte 60, and bytes 0 to 51 keep what the caller had.
    void getRecord(PRJInitVar::Record& out, std::int32_t variableId) const;
    // The record of the variable's entry; without one, a zero record that
    // carries the id, so the caller still knows whose record it holds, and
    // the unit class and the owner's display unit of the variable (0
    // without an owner).
    PRJInitVar::Record recordOf(std::int32_t variableId) const;
    // Appends an entry made as createEntry makes it for every id that has
    // none; nothing is removed. Without defaults the owner's display units
    // serve (base units without an owner).
    void ensureEntries(const std::vector<std::int32_t>& ids, const DisplayUnitRecord& defaults);
    void ensureEntries(const std::vector<std::int32_t>& ids);
    // Removes the entries whose variable is not among the ids.
    void keepOnly(const std::vector<std::int32_t>& ids);
    // Whether the owner solves the variable (its initial-value kind); false
    // without an owner.
    bool isSolvedVariable(std::int32_t variableId) const;
    // Removes and destroys the entries of variables the owner no longer
    // solves; the others keep their order. Nothing happens without an owner.
    void removeUnsolvedVariables();
    // Appends the variable of every entry, in list order.
    void collectVariables(std::vector<std::int32_t>& ids) const;
    // True when every entry has the type of the first (then type is the
    // last type compared, 0 with fewer than two entries); false at the
    // first entry of another type, with type set to it.
    bool commonType(std::int32_t& type) const;

    // The all-variables choice on the sheet: 0 for an empty list, the
    // entry's type for one entry, the common type of two or more, else set
    // individually; the choice is kept. The sheet's variable choice offers
    // exactly the listed variables.
    void fillAllVariablesChoice(qardata::VariableControlDataSet* sheet);
    // An edited all-variables choice is kept (the old sheet gets the former
    // one) and, unless it is set individually, becomes the initial-value
    // type of every listed variable on the edited sheet.
    void applyAllVariablesChoice(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old);

    std::list<std::unique_ptr<PRJInitVar>>& entries() { return entries_; }
    const std::list<std::unique_ptr<PRJInitVar>>& entries() const { return entries_; }

private:
    // The owner's display units; null without an owner.
    const DisplayUnitRecord* ownerUnits() const;

    std::list<std::unique_ptr<PRJInitVar>> entries_;
    Project* owner_ = nullptr;
    std::int32_t setting_ = 0;
};

#endif
