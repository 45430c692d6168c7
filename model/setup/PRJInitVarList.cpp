/*
 * Keeps initial values in an owned list that is searched by variable id. Look-ups are linear and
 * return the first match; put and setUserValue edit the entry they find and append one when there
 * is none. Other methods bring the list in line with a set of variables by adding missing entries
 * or removing surplus ones. The last two methods carry the choice for all variables to and from
 * the sheet, with setting_ holding the present one.
 */
#include "model/setup/PRJInitVarList.h"

#include <algorithm>

#include "datasets/solver/InitialVariableData.h"
#include "datasets/solver/VariableControlDataSet.h"
#include "model/setup/RecordIdentity.h"
#include "model/setup/RecordInitialisers.h"

namespace {

constexpr std::int32_t userSpecified = 1;

// A record of the variable with every other field zero, and the unit class
// and display unit of its quantity from the units (base units for null).
PRJInitVar::Record defaultsRecord(std::int32_t variableId, const DisplayUnitRecord* units) {
    PRJInitVar::Record record;
    record.setInt32(PRJInitVar::VariableId, variableId);
    initInitVarUnits(record, units);
    return record;
}

}  // namespace

std::int32_t PRJInitVarList::firstVariableId() const {
    return entries_.empty() || !entries_.front() ? 0 : entries_.front()->getVariableId();
}

// Null entries are skipped, since entries() lets callers change the list directly. The result
// belongs to the list and is valid until its entry is removed.
PRJInitVar* PRJInitVarList::find(std::int32_t variableId) const {
    for (const auto& entry : entries_)
        if (entry && entry->getVariableId() == variableId) return entry.get();
    return nullptr;
}

// Does not look for an existing entry, so a repeated id would append a duplicate hidden from find
// by the first; ensureEntries tests beforehand.
PRJInitVar* PRJInitVarList::createEntry(std::int32_t variableId, const DisplayUnitRecord& defaults) {
    entries_.push_back(std::make_unique<PRJInitVar>(defaultsRecord(variableId, &defaults)));
    return entries_.back().get();
}

// The id serves only the look-up; a new entry is built from the record alone, so the two ids must
// agree for it to be found again. An existing entry is updated in place, which keeps pointers to
// it valid.
PRJInitVar* PRJInitVarList::put(std::int32_t variableId, const PRJInitVar::Record& record) {
    if (PRJInitVar* existing = find(variableId)) {
        existing->setFromRecord(record);
        return existing;
    }
    entries_.push_back(std::make_unique<PRJInitVar>(record));
    return entries_.back().get();
}

bool PRJInitVarList::setUserValue(std::int32_t variableId, const float* value) {
    if (!value) return false;
    if (PRJInitVar* entry = find(variableId)) {
        entry->userValue = *value;
        return true;
    }
    PRJInitVar::Record record;
    recordidentity::writeName(record, "Initial Value");
    record.setInt32(PRJInitVar::VariableId, variableId);
    record.setInt32(PRJInitVar::InitType, userSpecified);
    record.setFloat(PRJInitVar::UserValue, *value);
    entries_.push_back(std::make_unique<PRJInitVar>(record));
    return true;
}

bool PRJInitVarList::getUserValue(std::int32_t variableId, float& value) const {
    const PRJInitVar* entry = find(variableId);
    if (!entry) return false;
    value = entry->userValue;
    return true;
}

void PRJInitVarList::getRecord(PRJInitVar::Record& out, std::int32_t variableId) const {
    if (const PRJInitVar* entry = find(variableId)) {
        out = entry->record();
        return;
    }
    for (std::size_t offset = PRJInitVar::VariableId; offset < PRJInitVar::Record::size; offset += 4)
        out.setInt32(offset, 0);
    // Written after the loop, which has just zeroed this field.
    out.setInt32(PRJInitVar::InitType, userSpecified);
}

PRJInitVar::Record PRJInitVarList::recordOf(std::int32_t variableId) const {
    if (const PRJInitVar* entry = find(variableId)) return entry->record();
    return defaultsRecord(variableId, ownerUnits());
}

void PRJInitVarList::ensureEntries(const std::vector<std::int32_t>& ids, const DisplayUnitRecord& defaults) {
    // Each appended entry is seen by the next find, so an id listed twice still gets one entry.
    for (std::int32_t id : ids)
        if (!find(id)) createEntry(id, defaults);
}

void PRJInitVarList::ensureEntries(const std::vector<std::int32_t>& ids) {
    const DisplayUnitRecord base;
    const DisplayUnitRecord* units = ownerUnits();
    ensureEntries(ids, units ? *units : base);
}

// An empty id list removes every entry except null ones, which stay.
void PRJInitVarList::keepOnly(const std::vector<std::int32_t>& ids) {
    entries_.remove_if([&ids](const std::unique_ptr<PRJInitVar>& entry) {
        return entry && std::find(ids.begin(), ids.end(), entry->getVariableId()) == ids.end();
    });
}

void PRJInitVarList::removeUnsolvedVariables() {
    if (!owner_) return;
    // The ids are collected first, so nothing is erased while the list is being walked. An id held
    // by two entries is collected twice, and the second loop then removes both, one per round.
    std::vector<std::int32_t> unsolved;
    for (const auto& entry : entries_)
        if (entry && !isSolvedVariable(entry->getVariableId())) unsolved.push_back(entry->getVariableId());
    for (std::int32_t id : unsolved) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const std::unique_ptr<PRJInitVar>& e) {
            return e && e->getVariableId() == id;
        });
        if (it != entries_.end()) entries_.erase(it);
    }
}

void PRJInitVarList::collectVariables(std::vector<std::int32_t>& ids) const {
    for (const auto& entry : entries_)
        if (entry) ids.push_back(entry->getVariableId());
}

bool PRJInitVarList::commonType(std::int32_t& type) const {
    type = 0;
    if (entries_.size() < 2) return true;
    const PRJInitVar* first = nullptr;
    for (const auto& entry : entries_) {
        if (!entry) continue;
        if (!first) {
            first = entry.get();
            continue;
        }
        // Set before the test, so a mismatch reports the differing type: types 2, 2, 1 return
        // false with type 1.
        type = static_cast<std::int32_t>(entry->initType);
        if (entry->initType != first->initType) return false;
    }
    return true;
}

void PRJInitVarList::fillAllVariablesChoice(qardata::VariableControlDataSet* sheet) {
    if (!sheet) return;
    std::int32_t choice = 0;
    std::vector<std::int32_t> ids;
    collectVariables(ids);
    if (ids.size() == 1) {
        // One entry agrees with itself: its type stands for all.
        choice = static_cast<std::int32_t>(find(ids.front())->initType);
    } else if (ids.size() >= 2) {
        std::int32_t type = 0;
        choice = commonType(type) ? type : setIndividually;
    }
    // An entry may hold a type the choice does not offer; 7, say, is shown as set individually.
    if (choice < 0 || choice > setIndividually) choice = setIndividually;
    if (choice == setIndividually)
        sheet->getAllInitialValues().initialiseIndividually();
    else
        sheet->getAllInitialValues().modelInitialiseValue(choice);
    // Kept so that applyAllVariablesChoice can hand it to the old sheet as the former choice.
    setting_ = choice;
    std::vector<unsigned> offered(ids.begin(), ids.end());
    sheet->getVariableChoice().setAvailableVariables(offered);
}

void PRJInitVarList::applyAllVariablesChoice(qardata::VariableControlDataSet* edited,
                                             qardata::VariableControlDataSet* old) {
    if (!edited) return;
    unsigned choice = 0;
    // The positions of the choice are the codes 0 to 3 themselves.
    if (!edited->getAllInitialValues().getModifiedValue(choice)) return;
    // Must precede the next line, while setting_ still holds the former choice.
    if (old) old->getAllInitialValues().setModifiedValue(static_cast<unsigned>(setting_));
    setting_ = static_cast<std::int32_t>(choice);
    if (setting_ == setIndividually) return;
    for (const auto& entry : entries_) {
        if (!entry) continue;
        // The variable is selected first so that the child asked for next is its own. Types are
        // set on the edited sheet here; the entries themselves stay as they are.
        edited->currentVariable = entry->variable;
        if (qardata::InitialVariableData* child = edited->currentInitialVariableData())
            child->getInitialValue().setFromCode(setting_);
    }
}
