#include "model/project/VariableControlHelper.h"

#include <algorithm>

#include "datasets/solver/MonitorPointStopDataSet.h"
#include "model/project/PRJInitVarList.h"
#include "model/project/Project.h"

namespace {
constexpr std::int32_t initialValueKind = 10;
constexpr std::int32_t meltFraction = 111;
constexpr std::int32_t temperature = 7;
// The display-unit position of temperatures.
constexpr std::size_t temperatureUnitPosition = 4;
}  // namespace

void VariableControlHelper::collectInitialValueVariables(std::vector<std::int32_t>& ids) const {
    ids.clear();
    const std::int32_t n = project_->getNumberOfVariables(initialValueKind);
    for (std::int32_t i = 0; i < n; ++i) {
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
    if (PRJInitVar* entry = list->find(id)) return entry;
    list->ensureEntries({id});
    return list->find(id);
}

PRJInitVarList* VariableControlHelper::getInitialValueList() { return project_->getInitVarList(); }

void VariableControlHelper::getMonitorPointStopData(qardata::MonitorPointStopDataSet& sheet) {
    if (PRJVarControl* entry = project_->addVarControl(&temperature)) {
        entry->fillMonitorPointStop(sheet);
        sheet.setTemperatureUnitIndex(project_->getDisplayUnitRecord().units[temperatureUnitPosition]);
    }
    // Stops end a transient solution only: a steady model keeps the table
    // locked.
    sheet.setTransientSolution(project_->isTransient() != 0);
    std::vector<std::int32_t> ids;
    collectInitialValueVariables(ids);
    sheet.updateEnabledStates(std::find(ids.begin(), ids.end(), temperature) != ids.end());
}

void VariableControlHelper::setMonitorPointStopData(qardata::MonitorPointStopDataSet& edited,
                                                    qardata::MonitorPointStopDataSet& old,
                                                    qardata::DataChangeRecord* change) {
    if (PRJVarControl* entry = project_->addVarControl(&temperature))
        entry->applyMonitorPointStop(edited, old, change);
}
