#ifndef QARCORE_MODEL_SETUP_PRJCONTROLENTRIES_H
#define QARCORE_MODEL_SETUP_PRJCONTROLENTRIES_H

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "core/qarserial.h"
#include "model/setup/PRJSetupRecord.h"

namespace qardata {
class DataChangeRecord;
class MonitorPointStopDataSet;
class Property;
class VariableControlDataSet;
}  // namespace qardata

class SolverControlChangeListener;

// A per-variable set-up entry: an entity whose plain record of N bytes
// carries the serial and name in its first 52 bytes and the variable code
// at byte 52. Every entry of this family needs the thermal product.
template <class Derived, std::size_t N>
class PRJVariableEntry : public PRJVisitedEntity<Derived> {
public:
    using Record = RecordBuffer<N>;
    static constexpr std::size_t VariableId = 52;

    PRJVariableEntry() { this->setStatus(1); }
    // Serial and name from the record's identity head; a null serial gets a
    // new one.
    explicit PRJVariableEntry(const Record& record);

    std::int32_t getVariableId() const { return static_cast<std::int32_t>(variable); }
    bool hasSameVariable(const Derived& other) const { return variable == other.variable; }
    // The entry as its plain record.
    Record record() const {
        Record r;
        static_cast<const Derived*>(this)->getRecord(r);
        return r;
    }

    std::uint32_t variable = 0;

protected:
    // The identity head of the entity into bytes 0..51.
    void writeIdentity(Record& record) const;
};

// A stop criterion: the solution of a variable stops once the variable at a
// monitor point reaches the value. Its own identity is the monitor point's,
// as the record that made it carried it.
class PRJVarTerminator : public PRJVisitedEntity<PRJVarTerminator> {
public:
    using Record = RecordBuffer<76>;
    enum Field : std::size_t { Value = 52, MonitoredSerial = 56, Variable = 72 };

    PRJVarTerminator() = default;
    explicit PRJVarTerminator(const Record& record);
    // A criterion with a fresh identity of its own.
    PRJVarTerminator(float value, const qarserial& monitorSerial, std::int32_t variableId)
        : value(value), monitorSerial(monitorSerial), variableId(variableId) {}
    PRJVarTerminator(const PRJVarTerminator&) = default;

    // A criterion record for the monitor point (its identity, and its
    // serial in stored order at MonitoredSerial), the value and the variable.
    static Record recordFor(PRJEntity& monitor, float value, std::int32_t variable);

    float value = 0.0f;
    qarserial monitorSerial{0, 0, 0, 0};
    std::int32_t variableId = 0;
};

// The solver's treatment of one variable: inner iterations, false time
// step, termination residual and the units they are shown in, with the
// variable's stop criteria at monitor points.
class PRJVarControl : public PRJVariableEntry<PRJVarControl, 108> {
public:
    enum Field : std::size_t {
        FTSTypeField = 56,
        FTSValueField = 60,
        TermRField = 64,
        TRuserValField = 68,
        InnerIterations = 72,
        AutoFalseTimeStep = 76,
        AutoResidual = 80,
        TermPrecisionField = 96,
        FalseDTPrecisionField = 100,
        TransientMonitoring = 104,
    };
    // The residual unit class of a variable that has none.
    static constexpr std::uint32_t noResidualClass = 70;

    PRJVarControl() = default;
    explicit PRJVarControl(const Record& record);
    ~PRJVarControl() override = default;

    // The variable's entry record: no identity, an automatic residual of
    // 1e-10 and the variable's inner iterations (50 for pressure, 100 for
    // temperature and the concentrations, 1000 for the electric potential,
    // 1 for any other), every other field 0. The project gives new, reset
    // and missing entries the solver's default record instead
    // (defaultVarControlRecord), whose false time step is 1e14.
    static Record defaultRecord(std::uint32_t variable);

    void collectReferencedSerials(std::map<qarserial, bool>& serials) const override;

    // The record's fields; the identity, units and residual class stay.
    void setFromRecord(const Record& record);
    // Identity and fields; bytes 84..95 keep what the caller had there.
    void getRecord(Record& record) const;
    void dump(std::ostream& out) const;

    std::int32_t isTransientMonitoring() const { return static_cast<std::int32_t>(transientMonitoring); }
    std::int32_t getTransientMonitoring() const { return isTransientMonitoring(); }

    std::list<PRJVarTerminator>& terminators() { return terminators_; }
    const std::list<PRJVarTerminator>& terminators() const { return terminators_; }
    std::list<PRJVarTerminator>::const_iterator terminatorsBegin() const { return terminators_.cbegin(); }
    std::list<PRJVarTerminator>::const_iterator terminatorsEnd() const { return terminators_.cend(); }
    void visitTerminators(QARVisitor& visitor);

    // Appends a criterion for the record's monitor point, or gives the
    // existing one the record's value (false then); the listener hears of
    // the criterion either way. A record without a monitor point is refused.
    bool addTerminator(const PRJVarTerminator::Record& record, SolverControlChangeListener* listener = nullptr);
    // Removes the first criterion of the record's monitor point.
    bool removeTerminator(const PRJVarTerminator::Record& record, SolverControlChangeListener* listener = nullptr);
    // The monitor's temperature criterion: added with a use of the monitor,
    // or its value changed. True when one was added.
    bool setMonitorValue(PRJEntity& monitor, double value, SolverControlChangeListener* listener = nullptr);
    bool getMonitorValue(PRJEntity& monitor, double& value) const;
    // Removes every criterion of the monitor and gives back the use it held.
    bool removeTerminatorsFor(PRJEntity& monitor, SolverControlChangeListener* listener = nullptr);
    bool removeTerminatorsBySerial(const qarserial& monitorSerial);
    // The residual unit class of the variable, when the variable has one.
    void applyResidualUnitClass();

    // Told of a removed stop: the variable and the monitor's serial in
    // exchange order, as the host knows it.
    using StopObserver = std::function<void(std::int32_t variableId, const qarserial& monitorSerial)>;
    // Removes the stop of the monitor, writes its value and tells the
    // observer when one is given; 1 when a stop went, 0 (value untouched)
    // when the monitor had none.
    std::int32_t removeMonitorStop(PRJEntity& monitor, double& value, const StopObserver& observer = nullptr);
    // Gives the monitor's stop the value, adding a stop when it has none;
    // a monitor never holds two stops of one variable.
    std::int32_t setMonitorStop(PRJEntity& monitor, double value);

    // The variable-control sheet, at the sheet's current variable.
    void getData(qardata::VariableControlDataSet* sheet);
    void setData(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                 qardata::DataChangeRecord* change);

    // The monitor-point stop sheet: the switch from "Transient Monitoring",
    // a row per stop, and the pending row, the one whose monitor point the
    // user has not chosen yet. An entry without stops offers a pending row
    // at the sheet's default temperature.
    void fillMonitorPointStop(qardata::MonitorPointStopDataSet& sheet);
    // Takes the edited switch and the table's edits, in the order the table
    // reports them, into the entry, and tells the sheet's listener. The old
    // sheet becomes the undo of the apply: it takes the switch's former
    // state and, from the first edit on, shows the entry as it stood then,
    // with the inverse of every edit taken queued. A stop holds a use of
    // its monitor point.
    void applyMonitorPointStop(qardata::MonitorPointStopDataSet& edited, qardata::MonitorPointStopDataSet& old,
                               qardata::DataChangeRecord* change);
    // The temperature of the pending row; null when there is none.
    const double* getPendingTemperature() const { return pending_ ? &*pending_ : nullptr; }

    std::uint32_t FTSType = 0;
    float FTSValue = 0.0f;
    std::uint32_t timeUnit = 0;
    std::uint32_t TermR = 0;
    float TRuserVal = 0.0f;
    std::uint32_t residualUnitClass = noResidualClass;
    std::uint32_t residualUnit = 0;
    std::uint32_t innerIterations = 0;
    float autoFalseTimeStep = 0.0f;
    float autoResidual = 0.0f;
    float TermPrecision = 0.0f;
    float FalseDTPrecision = 0.0f;
    std::uint32_t transientMonitoring = 0;

private:
    std::list<PRJVarTerminator>::iterator findTerminator(const qarserial& monitorSerial);
    // Drops every criterion of the serial; the number dropped.
    std::size_t dropTerminators(const qarserial& monitorSerial);
    // The last stop's value, or the sheet's default without stops.
    double lastStopTemperature() const;
    // One edit of the stop table taken into the entry, keyed by the monitor
    // point its row names; the old sheet receives the edit's inverse.
    void applyMonitorPointStopEdit(qardata::MonitorPointStopDataSet& old, std::vector<qardata::Property*>* row,
                                   std::uint64_t index, unsigned kind, SolverControlChangeListener* listener);

    std::list<PRJVarTerminator> terminators_;
    std::optional<double> pending_;
};

// Whether entity a refers to entity b by its serial.
bool refersTo(const PRJEntity& a, PRJEntity& b);

// Three solver settings of one variable: linear relaxation, error frequency
// and relaxation factor.
class PRJSolControl : public PRJVariableEntry<PRJSolControl, 68> {
public:
    enum Field : std::size_t { LinRelaxField = 56, ErrorFrqField = 60, RelaxField = 64 };

    PRJSolControl() = default;
    explicit PRJSolControl(const Record& record);

    // The record a missing entry of the variable starts from: relaxations
    // of 1.0 and no error frequency.
    static Record defaultRecord(std::uint32_t variable);

    void setFromRecord(const Record& record);
    void getRecord(Record& record) const;
    void dump(std::ostream& out) const;

    void getData(qardata::VariableControlDataSet* sheet);
    void setData(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                 qardata::DataChangeRecord* change);
    // The same without telling the listener; changed says whether linRelax
    // changed.
    void setDataFlagged(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                        qardata::DataChangeRecord* change, bool& changed);

    float linRelax = 0.0f;
    std::uint32_t ErrorFrq = 0;
    float Relax = 0.0f;
};

// How the solver starts one variable: automatically, from a user value
// (base unit, shown in the unit of its class) or from a solution set.
class PRJInitVar : public PRJVariableEntry<PRJInitVar, 76> {
public:
    enum Field : std::size_t { Flags = 56, InitType = 60, UserValue = 64, UnitClass = 68, Unit = 72 };

    PRJInitVar() = default;
    explicit PRJInitVar(const Record& record);

    void setFromRecord(const Record& record);
    void getRecord(Record& record) const;
    void dump(std::ostream& out) const;

    void getData(qardata::VariableControlDataSet* sheet);
    void setData(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                 qardata::DataChangeRecord* change);

    std::uint32_t initType = 0;
    float userValue = 0.0f;
    std::uint32_t unitClass = 0;
    std::uint32_t unit = 0;
    std::uint32_t flags = 0;
};

// Two value ranges of one variable for the results display.
class PRJRange : public PRJVisitedEntity<PRJRange> {
public:
    // A range as the project hands it over.
    struct RangeValue {
        std::uint32_t variable = 0;
        std::uint32_t word = 0;
        float low1 = 0.0f, high1 = 1.0f, low2 = 0.0f, high2 = 1.0f;
    };

    // The plain record of a range: variable 0, mode word 4, the first
    // interval (low, high) at 8 and 12, the second at 16 and 20.
    using Record = RecordBuffer<24>;
    enum Field : std::size_t { VariableField = 0, WordField = 4, Low1Field = 8, High1Field = 12, Low2Field = 16,
                               High2Field = 20 };

    PRJRange() = default;
    explicit PRJRange(std::uint32_t variable) : variable(variable) {}
    explicit PRJRange(const RangeValue& value);
    // Every field of the record as it stands.
    explicit PRJRange(const Record& record) : PRJRange(valueOf(record)) {}

    // Mode word 0 and the intervals (0, 1) and (0, 1).
    static Record defaultRecord(std::uint32_t variable);
    static RangeValue valueOf(const Record& record);
    void getRecord(Record& record) const;

    bool hasSameVariable(const PRJRange& other) const { return variable == other.variable; }
    // Refused (false, no change) unless low is strictly below high.
    bool setRange1(float low, float high);
    bool setRange2(float low, float high);
    // The whole value, for the same variable only (false, no change, for
    // another): the word, then each range as its setter takes it, stopping
    // at the first refused range with what was stored before kept.
    bool set(const RangeValue& value);
    bool set(const Record& record) { return set(valueOf(record)); }

    std::uint32_t variable = 0;
    float low1 = 0.0f, high1 = 1.0f, low2 = 0.0f, high2 = 1.0f;
    std::uint32_t word = 0;
};

// A stored view of the model: eye point, target, up direction, window,
// viewport and perspective.
class PRJView : public PRJVisitedEntity<PRJView> {
public:
    using Record = RecordBuffer<144>;
    struct Vector3 {
        double x = 0.0, y = 0.0, z = 0.0;
    };
    struct Point2 {
        double x = 0.0, y = 0.0;
    };

    PRJView() = default;
    explicit PRJView(const Record& record);
    PRJView(const PRJView& other) = default;

    // A copy with a new serial; the caller owns it.
    PRJView* clone() const;
    // The name and every field; the serial stays. A record holding a value
    // that is no number, or a distortion outside 0..1, is refused whole.
    bool setFromRecord(const Record& record);
    void getRecord(Record& record) const;

    void setViewFrom(const Vector3& v) { viewFrom = v; }
    void setViewTo(const Vector3& v) { viewTo = v; }
    void setViewUp(const Vector3& v) { viewUp = v; }
    void setWindow(const Point2& origin, const Point2& size) { windowOrigin = origin, windowSize = size; }
    void setViewport(const Vector3& origin, const Vector3& size) { viewportOrigin = origin, viewportSize = size; }
    // Refused (false, no change) for a distortion outside 0..1.
    bool setPerspective(std::uint32_t flag, double distortion);
    void getWindow(Point2& origin, Point2& size) const { origin = windowOrigin, size = windowSize; }
    void getViewport(Vector3& origin, Vector3& size) const { origin = viewportOrigin, size = viewportSize; }
    std::uint32_t getPerspective(double& distortionOut) const {
        distortionOut = distortion;
        return perspective;
    }
    void dump(std::ostream& out) const;

    Vector3 viewFrom{0.0, 0.0, 1.0};
    Vector3 viewTo{};
    Point2 windowOrigin{};
    Point2 windowSize{1.0, 1.0};
    Vector3 viewportOrigin{};
    Vector3 viewportSize{1.0, 1.0, 1.0};
    Vector3 viewUp{0.0, 1.0, 0.0};
    std::uint32_t perspective = 0;
    double distortion = 0.0;

private:
    // The fields of the record; false (nothing stored) when one is unusable.
    bool readFields(const Record& record);
};

#endif
