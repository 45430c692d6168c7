#include "datasets/solver/MonitorPointStopDataSet.h"

#include "model/setup/PRJControlEntries.h"
#include "properties/NodeListInterface.h"

#include <list>

// The monitor-point stop sheet's rows made from the stop criteria: defined
// with the set-up entries, whose criteria they read.

namespace qardata {

void MonitorPointStopDataSet::initialiseRow(TableRow& row, const PRJVarTerminator* stop) {
    if (!stop) {
        initialiseRow(row, nullptr, defaultTemperature);
        return;
    }
    // The stop keeps its monitor point's serial in stored order; the host
    // finds nodes by the exchange order, as the transient sheet asks too.
    PRJTransfObj* monitor = entities_ ? entities_->findNodeBySerial(stop->monitorSerial.reversed()) : nullptr;
    initialiseRow(row, monitor, stop->value);
}

void MonitorPointStopDataSet::fillMonitorPointTable(const std::list<PRJVarTerminator>& stops,
                                                    const double* pendingTemperature) {
    table_.deleteAllRows();
    for (const PRJVarTerminator& stop : stops)
        if (TableRow* row = table_.addRow()) initialiseRow(*row, &stop);
    if (pendingTemperature)
        if (TableRow* row = table_.addRow()) initialiseRow(*row, nullptr, *pendingTemperature);
    table_.setSelectedRow(static_cast<int>(table_.getNumberOfRows()) - 1);
    table_.setStateSet();
}

}  // namespace qardata
