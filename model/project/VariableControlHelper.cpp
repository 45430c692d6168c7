#include "model/project/VariableControlHelper.h"

#include "model/project/PRJInitVarList.h"
#include "model/project/Project.h"

namespace {
constexpr std::int32_t initialValueKind = 10;
constexpr std::int32_t meltFraction = 111;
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
