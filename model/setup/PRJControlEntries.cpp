#include "model/setup/PRJControlEntries.h"

#include <algorithm>

std::int32_t PRJVarControl::removeMonitorStop(PRJEntity& monitor, double& value, const StopObserver& observer) {
    const qarserial& key = monitor.serial();
    auto found = std::find_if(terminators_.begin(), terminators_.end(),
                              [&key](const PRJVarTerminator& t) { return t.monitorSerial == key; });
    if (found == terminators_.end()) return 0;
    value = found->value;
    const std::int32_t variable = found->variableId;
    terminators_.erase(found);
    if (observer) observer(variable, key);
    return 1;
}

std::int32_t PRJVarControl::setMonitorStop(PRJEntity& monitor, double value) {
    const qarserial& key = monitor.serial();
    for (PRJVarTerminator& t : terminators_) {
        if (t.monitorSerial == key) {
            t.value = static_cast<float>(value);
            return 1;
        }
    }
    terminators_.emplace_back(static_cast<float>(value), key, getVariableId());
    return 1;
}
