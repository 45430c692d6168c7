#include "interface/VariableTypeUtils.h"

#include "properties/enums/VariableControlTypeEnum.h"

namespace qarcoreinterface {

std::map<VariableType, std::string> VariableTypeUtils::variableTypeToString_;
bool VariableTypeUtils::initialised_ = false;

void VariableTypeUtils::staticInit() {
    if (initialised_)
        return;
    // The variable-control sheets' table holds the same words for the same
    // numbers; one table keeps the two from drifting apart.
    for (const qardata::SolverVariableEntry& entry : qardata::VariableControlTypeEnum::kVariables)
        variableTypeToString_[static_cast<VariableType>(entry.variableId)] = entry.name;
    initialised_ = true;
}

std::string VariableTypeUtils::variableTypeToString(VariableType type) {
    staticInit();
    std::string result = "Unknown Variable";
    auto found = variableTypeToString_.find(type);
    if (found != variableTypeToString_.end())
        result = found->second;
    return result;
}

VariableType VariableTypeUtils::variableTypeFromString(const std::string& name) {
    staticInit();
    for (const auto& entry : variableTypeToString_)
        if (entry.second == name)
            return entry.first;
    return 0;
}

} // namespace qarcoreinterface
