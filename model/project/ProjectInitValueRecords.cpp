// The project's initial-value records as the solver's exchange records hand
// them in and out.
#include "model/project/Project.h"

void Project::storeInitVarRecord(const PRJInitVar::Record& record) {
    changeFlagA_ = 1;
    initVars_.put(record);
}

PRJInitVar::Record Project::initVarRecordOf(std::int32_t variableId) const { return initVars_.recordOf(variableId); }
