#include "model/setup/PRJControlEntries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "datasets/solver/MonitorPointStopDataSet.h"
#include "io/Messenger.h"
#include "model/objects/PRJTransfObj.h"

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

namespace {
constexpr std::int32_t temperatureVariable = 7;

// A temperature a stop can hold: stops keep single precision.
bool isStorableTemperature(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

void reportUnstorable(double value) {
    const std::string text = "Monitor point stop temperature <" + std::to_string(value) + "> is not usable";
    Messenger().message(1000, 1, 999, text.c_str());
}
}  // namespace

double PRJVarControl::lastStopTemperature() const {
    return terminators_.empty() ? qardata::MonitorPointStopDataSet::defaultTemperature
                                : static_cast<double>(terminators_.back().value);
}

void PRJVarControl::fillMonitorPointStop(qardata::MonitorPointStopDataSet& sheet) {
    sheet.getSwitch().initialise(getTransientMonitoring() == 1);
    sheet.fillMonitorPointTable(terminators_, getPendingTemperature());
    if (sheet.getTable().getNumberOfRows() == 0) {
        pending_ = lastStopTemperature();
        sheet.fillMonitorPointTable(terminators_, getPendingTemperature());
    }
}

bool PRJVarControl::removeStopsOf(PRJEntity& monitor) {
    const qarserial key = monitor.serial();
    const std::size_t before = terminators_.size();
    terminators_.remove_if([&key](const PRJVarTerminator& t) { return t.monitorSerial == key; });
    if (terminators_.size() == before) return false;
    if (monitor.getUseCount() > 0) monitor.release();
    return true;
}

void PRJVarControl::applyMonitorPointStop(qardata::MonitorPointStopDataSet& edited,
                                          qardata::MonitorPointStopDataSet& old, qardata::DataChangeRecord*) {
    using qardata::MonitorPointStopDataSet;
    bool on = false;
    if (edited.getSwitch().getModifiedValue(on)) record_.setInt32(TransientMonitoring, on ? 1 : 0);

    qardata::TableProperty& table = edited.getTable();
    qardata::TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = qardata::NoEdit;
    bool more = false;
    if (!table.getNextEdit(row, index, kind, more)) return;
    for (;;) {
        PRJTransfObj* monitor = MonitorPointStopDataSet::monitorPointOf(row);
        const bool removed = kind == qardata::RowRemoved;
        if (kind == qardata::NoEdit) {
            // Nothing to take.
        } else if (monitor && !removed) {
            double value = MonitorPointStopDataSet::defaultTemperature;
            MonitorPointStopDataSet::temperatureOf(row, value);
            if (!isStorableTemperature(value)) {
                reportUnstorable(value);
            } else {
                const qarserial key = monitor->serial();
                auto found = std::find_if(terminators_.begin(), terminators_.end(),
                                          [&key](const PRJVarTerminator& t) { return t.monitorSerial == key; });
                if (found != terminators_.end()) {
                    found->value = static_cast<float>(value);
                } else {
                    terminators_.emplace_back(static_cast<float>(value), key, temperatureVariable);
                    if (monitor->getUseCount() == 0) monitor->addRef();
                }
                pending_.reset();
            }
        } else if (monitor) {
            removeStopsOf(*monitor);
        } else if (!removed) {
            // The row lost its monitor point, or never had one: what it
            // named before no longer stops the solution.
            if (kind == qardata::RowChanged)
                if (PRJTransfObj* before = old.getRowMonitorPoint(index)) removeStopsOf(*before);
            pending_ = lastStopTemperature();
        } else {
            pending_.reset();
        }
        if (!more || !table.getNextEdit(row, index, kind, more)) break;
    }
}
