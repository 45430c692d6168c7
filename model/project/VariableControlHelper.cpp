/*
 * Moves settings between a project's per-variable entries and two sheets, the variable-control
 * sheet and the monitor-point stop sheet. For the first, the solver-control, variable-control and
 * initial-value entries of one variable are visited together, and the sheet's current variable
 * tells them which part of it to fill. For the second, the temperature's variable-control entry
 * does the work. The helper keeps no settings itself, only the project pointer and the number of
 * the chosen variable, so an edit lands directly in the project's entries.
 */
#include "model/project/VariableControlHelper.h"

#include <algorithm>

#include "datasets/solver/MonitorPointStopDataSet.h"
#include "datasets/solver/VariableControlDataSet.h"
#include "model/project/VariableEntryMatch.h"
#include "model/setup/PRJInitVarList.h"
#include "model/project/Project.h"

namespace {
constexpr std::int32_t initialValueKind = 10;
constexpr std::int32_t meltFraction = 111;
constexpr std::int32_t temperature = 7;
// The display-unit position of temperatures.
constexpr std::size_t temperatureUnitPosition = 4;
}  // namespace

// Replaces the content of ids. The refresh, the pruning and the monitor-point sheet all start from
// this list, so they agree on which variables count.
void VariableControlHelper::collectInitialValueVariables(std::vector<std::int32_t>& ids) const {
    ids.clear();
    const std::int32_t n = project_->getNumberOfVariables(initialValueKind);
    for (std::int32_t i = 0; i < n; ++i) {
        // The second argument is false for the first call and true for the later ones. The index
        // itself is not passed, so the position in the sequence is kept by the project, and the
        // calls must run in order from the start.
        const std::int32_t id = project_->getVariable(initialValueKind, i != 0);
        if (id != meltFraction) ids.push_back(id);
    }
}

void VariableControlHelper::refreshInitialValues() {
    std::vector<std::int32_t> ids;
    collectInitialValueVariables(ids);
    project_->getInitVarList()->ensureEntries(ids);
}

void VariableControlHelper::pruneInitialValues() {
    std::vector<std::int32_t> ids;
    collectInitialValueVariables(ids);
    project_->getInitVarList()->keepOnly(ids);
}

PRJInitVar* VariableControlHelper::getInitialValueEntry(std::int32_t id) {
    PRJInitVarList* list = project_->getInitVarList();
    // An existing entry is returned as it is; only a miss adds one. The second lookup can still
    // give null, which is why callers test the result.
    if (PRJInitVar* entry = list->find(id)) return entry;
    list->ensureEntries({id});
    return list->find(id);
}

PRJInitVarList* VariableControlHelper::getInitialValueList() { return project_->getInitVarList(); }

void VariableControlHelper::getMonitorPointStopData(qardata::MonitorPointStopDataSet& sheet) {
    // The lookup goes by the address of the variable number and makes the entry when it is
    // missing, so merely showing the sheet can add an entry to the project.
    if (PRJVarControl* entry = project_->findOrCreateVarControl(&temperature)) {
        entry->fillMonitorPointStop(sheet);
        sheet.setTemperatureUnitIndex(project_->getDisplayUnitRecord().units[temperatureUnitPosition]);
    }
    // Stops end a transient solution only: a steady model keeps the table
    // locked.
    sheet.setTransientSolution(project_->isTransient() != 0);
    std::vector<std::int32_t> ids;
    collectInitialValueVariables(ids);
    // The enabled states are set last, when the rows and the transient flag are already in the
    // sheet.
    sheet.updateEnabledStates(std::find(ids.begin(), ids.end(), temperature) != ids.end());
}

void VariableControlHelper::setMonitorPointStopData(qardata::MonitorPointStopDataSet& edited,
                                                    qardata::MonitorPointStopDataSet& old,
                                                    qardata::DataChangeRecord* change) {
    if (PRJVarControl* entry = project_->findOrCreateVarControl(&temperature))
        entry->applyMonitorPointStop(edited, old, change);
}

// ---------------------------------------------------------------------------
// The variable-control sheet

PRJSolControl* VariableControlHelper::getSolverControlEntry(std::int32_t id) {
    return project_->findOrCreateSolControl(&id);
}

PRJVarControl* VariableControlHelper::getVariableControlEntry(std::int32_t id) {
    return project_->findOrCreateVarControl(&id);
}

PRJVarControl* VariableControlHelper::getCurrentVariableControlEntry() {
    return getVariableControlEntry(currentVariable_);
}

bool VariableControlHelper::isInitialValueVariable(std::int32_t id) const {
    return project_->getInitVarList()->isSolvedVariable(id);
}

void VariableControlHelper::validateCurrentVariable() {
    // A number chosen earlier can lose its initial value when the model settings change, so this
    // runs before the sheet is filled.
    if (!isInitialValueVariable(currentVariable_))
        currentVariable_ = project_->getInitVarList()->firstVariableId();
}

void VariableControlHelper::fillDataSetForVariable(qardata::VariableControlDataSet* sheet, std::int32_t id) {
    if (!sheet) return;
    // Must come first: the entries' getData methods write to the sheet's data for its current
    // variable, so a stale number would send these settings to another variable.
    sheet->currentVariable = static_cast<std::uint32_t>(id);
    if (PRJSolControl* solver = getSolverControlEntry(id)) solver->getData(sheet);
    if (PRJVarControl* control = getVariableControlEntry(id)) control->getData(sheet);
    if (PRJInitVar* initial = getInitialValueEntry(id)) initial->getData(sheet);
}

void VariableControlHelper::getData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::VariableControlDataSet*>(dataSet);
    if (!sheet) return;
    sheet->currentVariable = static_cast<std::uint32_t>(currentVariable_);
    validateCurrentVariable();
    // An empty list leaves no variable to choose.
    if (currentVariable_ != 0) sheet->getVariableChoice().modelInitialiseValue(currentVariable_);
    std::vector<std::int32_t> ids;
    project_->getInitVarList()->collectVariables(ids);
    if (ids.empty()) return;
    // The current variable is left for last because the entries also fill units that the whole
    // sheet shares, such as the time unit. The last fill decides what those show.
    for (std::int32_t id : ids)
        if (id != currentVariable_ && id != meltFraction) fillDataSetForVariable(sheet, id);
    fillDataSetForVariable(sheet, currentVariable_);
    // Each fill moved the sheet's current variable, so it is put back before the choices are
    // built.
    sheet->currentVariable = static_cast<std::uint32_t>(currentVariable_);
    project_->getInitVarList()->fillAllVariablesChoice(sheet);
    sheet->setCurrentVariable(static_cast<std::uint32_t>(currentVariable_));
}

void VariableControlHelper::applyVariable(qardata::VariableControlDataSet* edited,
                                          qardata::VariableControlDataSet* old, qardata::DataChangeRecord* change,
                                          std::int32_t id) {
    // Both sheets are moved to the same variable, so that new and previous values are matched for
    // one variable.
    edited->currentVariable = static_cast<std::uint32_t>(id);
    old->currentVariable = static_cast<std::uint32_t>(id);
    if (PRJSolControl* solver = getSolverControlEntry(id)) solver->setData(edited, old, change);
    if (PRJVarControl* control = getVariableControlEntry(id)) control->setData(edited, old, change);
    if (PRJInitVar* initial = getInitialValueEntry(id)) initial->setData(edited, old, change);
}

void VariableControlHelper::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet,
                                    qardata::DataChangeRecord* change) {
    auto* edited = dynamic_cast<qardata::VariableControlDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::VariableControlDataSet*>(oldSet);
    if (!edited || !old) return;
    unsigned chosen = 0;
    if (edited->getVariableChoice().modelGetModifiedValue(&chosen)) {
        // The old sheet must receive the previous choice before the member is overwritten. Going
        // from variable 1 to 7 leaves 1 in the old sheet and 7 here.
        old->getVariableChoice().modelSetValue(currentVariable_);
        currentVariable_ = static_cast<std::int32_t>(chosen);
    }
    PRJInitVarList* list = project_->getInitVarList();
    // The all-variables choice goes in before the list is collected and the single variables are
    // applied, so the loop works on the list as that choice leaves it.
    list->applyAllVariablesChoice(edited, old);
    std::vector<std::int32_t> ids;
    list->collectVariables(ids);
    for (std::int32_t id : ids)
        if (id != meltFraction) applyVariable(edited, old, change, id);
    // Applying each variable changed this number, so the edited sheet is returned to the chosen
    // one.
    edited->currentVariable = static_cast<std::uint32_t>(currentVariable_);
}

// ---------------------------------------------------------------------------
// Monitor-point stops

std::int32_t VariableControlHelper::removeMonitorPointStop(PRJEntity* monitor, double& value,
                                                           const PRJVarControl::StopObserver& observer) {
    // Looks the entry up without making one, unlike the sheet methods, so a project without
    // temperature control stays unchanged.
    PRJVarControl* entry = findVariableEntry(project_->getVarControls(), temperature, MatchVarControlVariable);
    if (!entry || !monitor) return 0;
    return entry->removeMonitorStop(*monitor, value, observer);
}

std::int32_t VariableControlHelper::setMonitorPointStop(PRJEntity* monitor, double value) {
    // The same lookup as for the removal: a missing entry or a null monitor gives 0 and stores
    // nothing.
    PRJVarControl* entry = findVariableEntry(project_->getVarControls(), temperature, MatchVarControlVariable);
    if (!entry || !monitor) return 0;
    return entry->setMonitorStop(*monitor, value);
}
