#ifndef QARCORE_DATASETS_SOLVER_MONITORPOINTSTOPDATASET_H
#define QARCORE_DATASETS_SOLVER_MONITORPOINTSTOPDATASET_H

#include <cstdint>
#include <list>
#include <memory>

#include "datasets/solver/SolverControlChildDataSet.h"
#include "properties/Group.h"
#include "properties/NodeNamePropertyParentInterface.h"
#include "properties/TableProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"

class NodeListInterface;
class PRJTransfObj;
class PRJVarTerminator;
class SolverControlChangeListener;

namespace qardata {

// The sheet of the monitor points that stop a transient solution once they
// reach a temperature: a switch and a table of (monitor point, temperature)
// rows, the temperatures held in the base unit and shown in the sheet's
// temperature unit. The sheet only carries the rows between the model and
// the host; it judges nothing.
//
// The host's entity source lists the monitor points, finds one by serial
// and gives the resolver the monitor-point cells use; the host keeps it
// alive as long as the sheet.
//
// The model's apply keeps the sheet that showed the former values in step
// with the model: it rebuilds that sheet's table and records there the
// inverse of each edit it applied (a removed row as added, an added row as
// removed), so that the host can undo the apply with the former sheet.
class MonitorPointStopDataSet : public SolverControlChildDataSet {
public:
    static constexpr unsigned switchId = 6401;
    static constexpr unsigned temperatureUnitId = 6402;
    static constexpr unsigned tableId = 6403;
    static constexpr unsigned monitorPointType = 13;
    static constexpr unsigned monitorPointColumn = 0;
    static constexpr unsigned temperatureColumn = 1;
    // The temperature of a row that names no stop yet.
    static constexpr double defaultTemperature = 25.0;

    // Any may be null: without a group nothing is shown, without an entity
    // source no row names a monitor point, without a listener no change is
    // reported.
    MonitorPointStopDataSet(void* owner, Group* group, NodeListInterface* entities,
                            SolverControlChangeListener* listener);
    ~MonitorPointStopDataSet() override;

    // The switch, then the table, into the group given at construction.
    void fillPropertySheet(PropertySheet* sheet) override;
    // The sheet is never copied.
    DataSet* createNew() override { return nullptr; }

    Value<bool>& getSwitch() { return switch_; }
    TableProperty& getTable() { return table_; }
    TemperatureUnit& getTemperatureUnit() { return temperatureUnit_; }
    // The project's display unit of temperatures.
    void setTemperatureUnitIndex(std::int32_t index);
    void setTransientSolution(bool transient) { transientSolution_ = transient; }

    // Fills one row; a null monitor point leaves its cell empty. The
    // temperature is stored as given (base unit).
    void initialiseRow(TableRow& row, PRJTransfObj* monitor, double temperature);
    // The same for a stop: its monitor point as the entity source finds its
    // serial, and its temperature; no stop gives an empty row at the
    // default temperature.
    void initialiseRow(TableRow& row, const PRJVarTerminator* stop);
    // Rebuilds the table: a row per stop, in list order, then, when given,
    // a row without monitor point holding the pending temperature. A stop
    // whose monitor point the entity source does not know gets an empty
    // cell. The last row ends up selected and the table set.
    void fillMonitorPointTable(const std::list<PRJVarTerminator>& stops, const double* pendingTemperature);
    // Refills the table, then marks it edited with one edit at the row: it
    // was added (or else changed) there. A row past the table stands for a
    // removal and queues nothing.
    void rebuildMonitorPointTable(const std::list<PRJVarTerminator>& stops, const double* pendingTemperature,
                                  std::uint64_t row, bool added);
    // Appends a row and records it as removed, the inverse of the stop the
    // model just took; the row becomes the only selected one.
    void appendMonitorPointRow(PRJTransfObj* monitor, double temperature);
    // Records the first row naming the monitor point (the last row for
    // none) as added, the inverse of the stop the model just dropped, and
    // selects it. Returns that row, or the row count when no row names the
    // monitor point; then nothing is recorded.
    std::uint64_t markMonitorPointRowAdded(PRJTransfObj* monitor);
    // The table's current edit; false when the table holds none.
    bool getCurrentEdit(TableRow*& row, std::uint64_t& index, unsigned& kind) const;

    // What a row holds, the row taken from the table or from its edits;
    // null and false for a missing row or cell.
    static PRJTransfObj* monitorPointOf(const TableRow* row);
    static bool temperatureOf(const TableRow* row, double& temperature);
    PRJTransfObj* getRowMonitorPoint(std::uint64_t row) const;

    // Whether the model solves temperature decides whether the switch may
    // be used at all; the table and its unit need a transient solution and
    // the switch on as well.
    void updateEnabledStates(bool temperatureSolved);

private:
    Group* group_;
    NodeListInterface* entities_;
    bool transientSolution_ = false;
    std::unique_ptr<SimpleNodeNamePropertyParent> monitorPoints_;
    Value<bool> switch_;
    TableProperty table_;
    TemperatureUnit temperatureUnit_;
    UnitProxy temperatureProxy_;
};

}  // namespace qardata

#endif
