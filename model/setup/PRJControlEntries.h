#ifndef QARCORE_MODEL_SETUP_PRJCONTROLENTRIES_H
#define QARCORE_MODEL_SETUP_PRJCONTROLENTRIES_H

#include <cstdint>
#include <functional>
#include <list>
#include <optional>

#include "model/entity/qarserial.h"
#include "model/setup/PRJSetupRecord.h"

namespace qardata {
class DataChangeRecord;
class MonitorPointStopDataSet;
}  // namespace qardata

// A value range of the results display.
class PRJRange : public PRJVisitedEntity<PRJRange> {};

// A stored view of the model.
class PRJView : public PRJVisitedEntity<PRJView> {};

// A per-variable set-up entry: an entity with a plain record of N bytes
// that names its variable at byte IdOffset.
template <class Derived, std::size_t N, std::size_t IdOffset>
class PRJVariableEntry : public PRJVisitedEntity<Derived> {
public:
    using Record = RecordBuffer<N>;

    explicit PRJVariableEntry(const Record& record) : record_(record) {}
    std::int32_t getVariableId() const { return record_.getInt32(IdOffset); }
    const Record& record() const { return record_; }
    void setData(const Record& record) { record_ = record; }

protected:
    Record record_;
};

// The solver control of one variable. Record fields: 0 variable id,
// 4 "linRelax" (float), 8 "ErrorFrq", 12 "Relax" (float).
class PRJSolControl : public PRJVariableEntry<PRJSolControl, 16, 0> {
public:
    enum Field : std::size_t { VariableId = 0, LinRelax = 4, ErrorFrq = 8, Relax = 12 };
    using PRJVariableEntry::PRJVariableEntry;
};

// A monitor point that stops the solution of a variable when its value is
// reached. The serial is the monitor object's, in stored order.
class PRJVarTerminator {
public:
    PRJVarTerminator(float value, const qarserial& monitorSerial, std::int32_t variableId)
        : value(value), monitorSerial(monitorSerial), variableId(variableId) {}
    virtual ~PRJVarTerminator() = default;
    virtual void accept(QARVisitor& visitor) { visitor.visit(this); }

    float value;
    qarserial monitorSerial;
    std::int32_t variableId;
};

// The termination and false-time-step control of one variable with its
// monitor-point stops. Record fields: 0 variable id, 4 "FTSType",
// 8 "FTSValue", 16 "TermR", 20 "TRuserVal", 32 the last setting, 36 the
// default false time step, 40 the default termination value,
// 44 "TermPrecision", 48 "FalseDTPrecision", 52 "Transient Monitoring".
class PRJVarControl : public PRJVariableEntry<PRJVarControl, 56, 0> {
public:
    enum Field : std::size_t {
        VariableId = 0,
        FTSType = 4,
        FTSValue = 8,
        TermR = 16,
        TRuserVal = 20,
        LastSetting = 32,
        DefaultFalseTimeStep = 36,
        DefaultTermination = 40,
        TermPrecision = 44,
        FalseDTPrecision = 48,
        TransientMonitoring = 52,
    };

    using PRJVariableEntry::PRJVariableEntry;
    std::int32_t getTransientMonitoring() const { return record_.getInt32(TransientMonitoring); }

    std::list<PRJVarTerminator>& terminators() { return terminators_; }
    const std::list<PRJVarTerminator>& terminators() const { return terminators_; }

    // Told of a removed stop: the variable and the monitor's serial.
    using StopObserver = std::function<void(std::int32_t variableId, const qarserial& monitorSerial)>;
    // Removes the stop of the monitor, writes its value and tells the
    // observer when one is given; 1 when a stop went, 0 (value untouched)
    // when the monitor had none.
    std::int32_t removeMonitorStop(PRJEntity& monitor, double& value, const StopObserver& observer = nullptr);
    // Gives the monitor's stop the value, adding a stop when it has none;
    // a monitor never holds two stops of one variable.
    std::int32_t setMonitorStop(PRJEntity& monitor, double value);

    // The monitor-point stop sheet: the switch from "Transient Monitoring",
    // a row per stop, and the pending row, the one whose monitor point the
    // user has not chosen yet. An entry without stops offers a pending row
    // at the sheet's default temperature.
    void fillMonitorPointStop(qardata::MonitorPointStopDataSet& sheet);
    // Takes the edited switch and the table's edits, in the order the table
    // reports them, into the entry; the old sheet tells which monitor point
    // a changed row named before. A stop holds a use of its monitor point.
    void applyMonitorPointStop(qardata::MonitorPointStopDataSet& edited, qardata::MonitorPointStopDataSet& old,
                               qardata::DataChangeRecord* change);
    // The temperature of the pending row; null when there is none.
    const double* getPendingTemperature() const { return pending_ ? &*pending_ : nullptr; }

private:
    // Removes every stop of the monitor point, dropping its use when any
    // went; true when one did.
    bool removeStopsOf(PRJEntity& monitor);
    // The last stop's temperature, or the sheet's default without stops.
    double lastStopTemperature() const;

    std::list<PRJVarTerminator> terminators_;
    std::optional<double> pending_;
};

// The initial value of one variable. The 76-byte record carries the
// variable id at byte 52.
class PRJInitVar : public PRJVariableEntry<PRJInitVar, 76, 52> {
public:
    static constexpr std::size_t VariableId = 52;
    using PRJVariableEntry::PRJVariableEntry;
};

#endif
