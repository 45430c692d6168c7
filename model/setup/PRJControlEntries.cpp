/*
 * Holds the per-variable control entries of a project (variable control, solver control, initial
 * values), the stop criteria tied to monitor points, value ranges and saved views. Each kind
 * except the stop criteria both reads and writes a fixed-layout record, with its default record or
 * default members as the starting point. The three per-variable entries also fill the
 * variable-control sheet and take edits back from it; while an edit is applied, the previous value
 * goes into the old sheet, which can then undo it. Listeners are told after an entry has changed.
 * A variable-control entry owns its list of stops and at most one pending temperature, which
 * belongs to a row without a monitor point.
 */
#include "model/setup/PRJControlEntries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "datasets/solver/InitialVariableData.h"
#include "datasets/solver/MonitorPointStopDataSet.h"
#include "datasets/solver/VariableControlDataSet.h"
#include "datasets/solver/VariableData.h"
#include "io/Messenger.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJTransfObj.h"
#include "model/setup/RecordIdentity.h"
#include "model/setup/RecordInitialisers.h"
#include "properties/SolverControlChangeListener.h"

namespace {
constexpr std::int32_t temperatureVariable = 7;

// A value a single-precision field can hold.
bool isStorable(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

// Only reports: each caller then returns false and leaves the stored value as it was.
void reportUnstorable(const char* what, double value) {
    const std::string text = std::string(what) + " <" + std::to_string(value) + "> is not usable";
    Messenger().message(1000, 1, 999, text.c_str());
}

// Takes an edited double of the new sheet into a float member, keeping the
// previous value in the old sheet's property; true when it changed.
bool takeFloat(qardata::NumericValue<double>& edited, qardata::NumericValue<double>* old, float& member) {
    // Stays untouched when the property was not edited, so the function returns before using it.
    double value = 0.0;
    if (!edited.getModifiedValue(value)) return false;
    // The test precedes the narrowing because converting a double beyond the float range is
    // undefined. For example 1e39 is refused, as the largest float is about 3.4e38.
    if (!isStorable(value)) {
        reportUnstorable("Solver setting", value);
        return false;
    }
    // The old value has to be saved before the next statement overwrites the member. The old sheet
    // is optional.
    if (old) old->setModifiedValue(static_cast<double>(member));
    member = static_cast<float>(value);
    return true;
}

// The counterpart of takeFloat for choices, units and integers. T is the type the property deals
// in and Member the stored one, so a value is cast once on its way in and once on its way to the
// old sheet. No range is checked here.
template <typename Property, typename T, typename Member>
bool takeValue(Property& edited, Property* old, Member& member) {
    T value{};
    if (!edited.getModifiedValue(value)) return false;
    if (old) old->setModifiedValue(static_cast<T>(member));
    member = static_cast<Member>(value);
    return true;
}

// Residual unit classes by variable code; a code without one keeps the
// entry's class.
const std::map<std::uint32_t, std::uint32_t>& residualUnitClasses() {
    // Built once, on the first call, and shared by all entries afterwards.
    static const std::map<std::uint32_t, std::uint32_t> map = [] {
        std::map<std::uint32_t, std::uint32_t> m{{7, 5}, {1, 14}, {2, 12}, {3, 12}, {4, 12}, {6, 33}, {104, 57}};
        // Codes 8 to 12 and 84 to 93 share class 14 with variable 1. A code such as 5 has no row,
        // and its lookup fails.
        for (std::uint32_t c = 8; c <= 12; ++c) m[c] = 14;
        for (std::uint32_t c = 84; c <= 93; ++c) m[c] = 14;
        return m;
    }();
    return map;
}

// A choice index of the automatic/user and initial-value choices from a
// stored code: 1 and (for the initial value) 2 show as themselves.
unsigned choiceIndex(std::uint32_t code, std::uint32_t highest) { return code >= 1 && code <= highest ? code : 0; }
}  // namespace

// ---- the per-variable entry base ------------------------------------------

template <class Derived, std::size_t N>
PRJVariableEntry<Derived, N>::PRJVariableEntry(const Record& record)
    : PRJVisitedEntity<Derived>(recordidentity::read(record)) {
    // Runs after the base has taken its identity from the record, so every entry made this way
    // starts with status 1.
    this->setStatus(1);
}

template <class Derived, std::size_t N>
void PRJVariableEntry<Derived, N>::writeIdentity(Record& record) const {
    // The entries' getRecord methods call this before writing their own fields.
    recordidentity::write(record, *this);
}

// The template's members are defined in this source file, so other sources can link only against
// the instantiations listed here. A further entry type needs its own line.
template class PRJVariableEntry<PRJVarControl, 108>;
template class PRJVariableEntry<PRJSolControl, 68>;
template class PRJVariableEntry<PRJInitVar, 76>;

// ---- stop criteria --------------------------------------------------------

PRJVarTerminator::PRJVarTerminator(const Record& record)
    : PRJVisitedEntity<PRJVarTerminator>(recordidentity::read(record)),
      value(record.getFloat(Value)),
      monitorSerial(recordidentity::readStoredSerial(record, MonitoredSerial)),
      variableId(record.getInt32(Variable)) {}

// Builds the record from which addTerminator makes a criterion. The identity is the monitor's own,
// and the serial is written with the counterpart of the function the constructor reads it with, so
// it comes back unchanged.
PRJVarTerminator::Record PRJVarTerminator::recordFor(PRJEntity& monitor, float value, std::int32_t variable) {
    Record record;
    recordidentity::write(record, monitor);
    record.setFloat(Value, value);
    recordidentity::writeStoredSerial(record, MonitoredSerial, monitor.serial());
    record.setInt32(Variable, variable);
    return record;
}

// ---- variable control -----------------------------------------------------

PRJVarControl::Record PRJVarControl::defaultRecord(std::uint32_t variable) {
    Record r;
    // Sets the general defaults first; the fields below then override them and would be lost if
    // the order were reversed.
    initVarControlRecord(r);
    r.setUInt32(VariableId, variable);
    r.setFloat(TRuserValField, 1e-10f);
    const bool concentration = (variable >= 8 && variable <= 12) || (variable >= 84 && variable <= 93);
    // Variable 1 gets 50 inner iterations, 7 and the concentrations 100, and 104 gets 1000. Any
    // other keeps 1: variable 2 gets 1, while variable 9 falls in the range 8 to 12 and gets 100.
    std::uint32_t inner = 1;
    if (variable == 1) {
        inner = 50;
    } else if (variable == temperatureVariable || concentration) {
        inner = 100;
    } else if (variable == 104) {
        inner = 1000;
    }
    r.setUInt32(InnerIterations, inner);
    return r;
}

PRJVarControl::PRJVarControl(const Record& record) : PRJVariableEntry(record) {
    setFromRecord(record);
    // The unit class is looked up from the variable number and not read from the record, so the
    // number must be set first.
    applyResidualUnitClass();
}

// Replaces the record-backed fields only. The stop criteria, the pending temperature and the
// residual unit class stay as they are.
void PRJVarControl::setFromRecord(const Record& record) {
    variable = record.getUInt32(VariableId);
    FTSType = record.getUInt32(FTSTypeField);
    FTSValue = record.getFloat(FTSValueField);
    TermR = record.getUInt32(TermRField);
    TRuserVal = record.getFloat(TRuserValField);
    innerIterations = record.getUInt32(InnerIterations);
    autoFalseTimeStep = record.getFloat(AutoFalseTimeStep);
    autoResidual = record.getFloat(AutoResidual);
    TermPrecision = record.getFloat(TermPrecisionField);
    FalseDTPrecision = record.getFloat(FalseDTPrecisionField);
    transientMonitoring = record.getUInt32(TransientMonitoring);
}

// Mirrors setFromRecord field by field; a field added to one must be added to the other. Stop
// criteria, chosen units and the pending temperature are not among the fields written.
void PRJVarControl::getRecord(Record& record) const {
    writeIdentity(record);
    record.setUInt32(VariableId, variable);
    record.setUInt32(FTSTypeField, FTSType);
    record.setFloat(FTSValueField, FTSValue);
    record.setUInt32(TermRField, TermR);
    record.setFloat(TRuserValField, TRuserVal);
    record.setUInt32(InnerIterations, innerIterations);
    record.setFloat(AutoFalseTimeStep, autoFalseTimeStep);
    record.setFloat(AutoResidual, autoResidual);
    record.setFloat(TermPrecisionField, TermPrecision);
    record.setFloat(FalseDTPrecisionField, FalseDTPrecision);
    record.setUInt32(TransientMonitoring, transientMonitoring);
}

void PRJVarControl::dump(std::ostream& out) const {
    out << "Variable: " << variable << '\n';
    out << "FTSType : " << FTSType << '\n';
    out << "FTSValue: " << FTSValue << '\n';
    out << "TermR   : " << TermR << '\n';
    out << "TRuserVal:" << TRuserVal << '\n';
    out << "TermPrecision: " << TermPrecision << '\n';
    out << "FalseDTPrecision: " << FalseDTPrecision << '\n';
    // Any nonzero word prints as 1, whereas the stop sheet shows its switch on only for exactly 1.
    out << "Transient Monitoring" << (transientMonitoring != 0 ? 1 : 0) << '\n';
}

void PRJVarControl::collectReferencedSerials(std::map<qarserial, bool>& serials) const {
    // The map serves as a set: two criteria with one serial give one key, and keys already there
    // from other entities stay.
    for (const PRJVarTerminator& t : terminators_) serials[t.monitorSerial] = true;
}

// Asks in one direction only, whether a names b. The answer comes from the serials that a reports,
// so an entity is found by its serial and not by its address.
bool refersTo(const PRJEntity& a, PRJEntity& b) {
    std::map<qarserial, bool> serials;
    a.collectReferencedSerials(serials);
    return serials.count(b.serial()) != 0;
}

void PRJVarControl::visitTerminators(QARVisitor& visitor) {
    for (PRJVarTerminator& t : terminators_) t.accept(visitor);
}

// Gives the first match or the end iterator, so callers must compare with end before using the
// result.
std::list<PRJVarTerminator>::iterator PRJVarControl::findTerminator(const qarserial& monitorSerial) {
    return std::find_if(terminators_.begin(), terminators_.end(),
                        [&monitorSerial](const PRJVarTerminator& t) { return t.monitorSerial == monitorSerial; });
}

// Removes every match, not just the first, and returns how many went. The serial must not be a
// reference into this list, because its element could be destroyed while later ones are still
// being compared with it.
std::size_t PRJVarControl::dropTerminators(const qarserial& monitorSerial) {
    const std::size_t before = terminators_.size();
    terminators_.remove_if([&monitorSerial](const PRJVarTerminator& t) { return t.monitorSerial == monitorSerial; });
    return before - terminators_.size();
}

// True means that a new criterion was added. An update of an existing one returns false, as does a
// record without a serial, so the result tells the caller whether a further use of the monitor
// point is due, not whether the value was taken.
bool PRJVarControl::addTerminator(const PRJVarTerminator::Record& record, SolverControlChangeListener* listener) {
    const qarserial key = recordidentity::readStoredSerial(record, PRJVarTerminator::MonitoredSerial);
    // A criterion must name its monitor point: one without could never be
    // matched, removed or shown.
    if (key.isNull()) return false;
    auto found = findTerminator(key);
    if (found != terminators_.end()) {
        // One monitor point has one criterion here: with a stop at 85, adding 90 for the same
        // serial leaves a single stop at 90. Only the value is replaced.
        found->value = record.getFloat(PRJVarTerminator::Value);
        if (listener) listener->terminatorChanged(&*found);
        return false;
    }
    terminators_.emplace_back(record);
    if (listener) listener->terminatorChanged(&terminators_.back());
    return true;
}

// Needs only the serial in the record; the stored value and variable of the record play no part in
// the match.
bool PRJVarControl::removeTerminator(const PRJVarTerminator::Record& record, SolverControlChangeListener* listener) {
    auto found = findTerminator(recordidentity::readStoredSerial(record, PRJVarTerminator::MonitoredSerial));
    if (found == terminators_.end()) return false;
    // The host knows its monitor points by their exchange-order serials.
    const qarserial removed = found->monitorSerial.reversed();
    // The serial was copied above because the erase destroys the criterion that holds it.
    terminators_.erase(found);
    if (listener) listener->terminatorRemoved(variable, removed);
    return true;
}

// Sets or updates the temperature stop of a monitor point. As with addTerminator, false covers
// both a refused value and an update, so a caller that needs to tell them apart has to check the
// value itself.
bool PRJVarControl::setMonitorValue(PRJEntity& monitor, double value, SolverControlChangeListener* listener) {
    // The check comes ahead of everything else, so a refused value leaves the criteria, the use
    // count and the pending temperature as they were.
    if (!isStorable(value)) {
        reportUnstorable("Monitor point stop value", value);
        return false;
    }
    const bool added =
        addTerminator(PRJVarTerminator::recordFor(monitor, static_cast<float>(value), temperatureVariable), listener);
    // Every criterion holds one use of its monitor point, so that removing
    // it gives back exactly what it took.
    if (added) monitor.addRef();
    // The pending temperature stood for a row without a monitor point. Once a stop is set it is
    // dropped, also when an existing stop was only updated.
    pending_.reset();
    return added;
}

// On false, value keeps what the caller put there.
bool PRJVarControl::getMonitorValue(PRJEntity& monitor, double& value) const {
    const qarserial& key = monitor.serial();
    for (const PRJVarTerminator& t : terminators_) {
        if (t.monitorSerial == key) {
            value = static_cast<double>(t.value);
            return true;
        }
    }
    return false;
}

bool PRJVarControl::removeTerminatorsFor(PRJEntity& monitor, SolverControlChangeListener* listener) {
    // The count is kept because each criterion dropped gives back one use below.
    const std::size_t removed = dropTerminators(monitor.serial());
    if (removed == 0) return false;
    qarserial told;
    // Told once however many criteria went, and before the uses are released, while the monitor
    // still holds them.
    if (listener) listener->terminatorRemoved(variable, monitor.getSerial(told));
    // The test on the use count keeps the loop from releasing a monitor more often than it is
    // held.
    for (std::size_t i = 0; i < removed; ++i)
        if (monitor.getUseCount() > 0) monitor.release();
    return true;
}

// For callers that have only the serial: no listener is told, and no use is given back.
bool PRJVarControl::removeTerminatorsBySerial(const qarserial& monitorSerial) {
    return dropTerminators(monitorSerial) != 0;
}

void PRJVarControl::applyResidualUnitClass() {
    const auto& map = residualUnitClasses();
    auto found = map.find(variable);
    // A variable without a row keeps the class it already had.
    if (found != map.end()) residualUnitClass = found->second;
}

// Returns 1 when a stop was removed and 0 otherwise; value is written only in the first case. It
// gives back no use of the monitor, as setMonitorStop takes none, so the two belong together, just
// as setMonitorValue belongs with removeTerminatorsFor.
std::int32_t PRJVarControl::removeMonitorStop(PRJEntity& monitor, double& value, const StopObserver& observer) {
    const qarserial& key = monitor.serial();
    auto found = findTerminator(key);
    if (found == terminators_.end()) return 0;
    value = found->value;
    // Copied before the erase because the observer is called afterwards, when the criterion no
    // longer exists but the list is already up to date.
    const std::int32_t removedVariable = found->variableId;
    terminators_.erase(found);
    qarserial told;
    if (observer) observer(removedVariable, monitor.getSerial(told));
    return 1;
}

// Returns 1 whether the stop was updated in place or added. A new one takes this entry's variable,
// and neither case touches the monitor's use count or the pending temperature.
std::int32_t PRJVarControl::setMonitorStop(PRJEntity& monitor, double value) {
    const qarserial& key = monitor.serial();
    auto found = findTerminator(key);
    if (found != terminators_.end()) {
        found->value = static_cast<float>(value);
        return 1;
    }
    terminators_.emplace_back(static_cast<float>(value), key, getVariableId());
    return 1;
}

// Fills two kinds of places: units that the whole sheet shares, and the data of the sheet's
// current variable. The caller has to set that variable first. Where the sheet has no data for it,
// only the units are filled.
void PRJVarControl::getData(qardata::VariableControlDataSet* sheet) {
    if (!sheet) return;
    sheet->getUnit(qardata::VariableControlDataSet::TimeSlot).initialise(timeUnit);
    if (qardata::UnitEnum* unit = sheet->residualUnitOfClass(static_cast<int>(residualUnitClass)))
        unit->initialise(residualUnit);
    qardata::VariableData* child = sheet->currentVariableData();
    if (!child) return;
    child->innerIterations().initialise(static_cast<int>(innerIterations));
    // A stored code above 1 shows as choice 0, since choiceIndex accepts nothing beyond the
    // highest index given.
    child->falseTimeStepType().initialise(choiceIndex(FTSType, 1));
    child->setFalseTimeStepDamping(FalseDTPrecision);
    // Both the automatic and the user value go in whatever the type is, so the sheet has a number
    // for either choice.
    child->falseTimeStepValue(false).initialise(autoFalseTimeStep);
    child->falseTimeStepValue(true).initialise(FTSValue);
    child->terminationResidualsType().initialise(choiceIndex(TermR, 1));
    child->setTerminationResidualsDamping(TermPrecision);
    child->residualUnitKind.setFromCode(static_cast<std::int32_t>(residualUnitClass));
    // The entry stores one automatic and one user residual, and each unit position receives the
    // same pair.
    for (int kind = 0; kind < VariableCodeSelector::positionCount; ++kind) {
        child->terminationResidualsValue(kind, false)->initialise(autoResidual);
        child->terminationResidualsValue(kind, true)->initialise(TRuserVal);
    }
}

// Takes over only the properties that were edited and leaves their previous values in the old
// sheet, which may be null.
void PRJVarControl::setData(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                            qardata::DataChangeRecord*) {
    if (!edited) return;
    using Sheet = qardata::VariableControlDataSet;
    // The |= form matters throughout this method: it calls the function even when changed is
    // already true. With || the edits after the first one would be skipped.
    bool changed = takeValue<qardata::UnitEnum, unsigned>(
        edited->getUnit(Sheet::TimeSlot), old ? &old->getUnit(Sheet::TimeSlot) : nullptr, timeUnit);
    // Refreshed here because setFromRecord may have given the entry another variable since the
    // class was last looked up, and the class decides which unit property is read next.
    applyResidualUnitClass();
    if (qardata::UnitEnum* unit = edited->residualUnitOfClass(static_cast<int>(residualUnitClass)))
        changed |= takeValue<qardata::UnitEnum, unsigned>(
            *unit, old ? old->residualUnitOfClass(static_cast<int>(residualUnitClass)) : nullptr, residualUnit);

    // Found by the entry's own variable number, so here the sheet's current variable does not
    // matter.
    qardata::VariableData* child = edited->variableDataFor(variable);
    qardata::VariableData* before = old ? old->variableDataFor(variable) : nullptr;
    if (child) {
        changed |= takeValue<qardata::NumericValue<int>, int>(
            child->innerIterations(), before ? &before->innerIterations() : nullptr, innerIterations);
        unsigned index = 0;
        if (child->falseTimeStepType().getModifiedValue(index)) {
            if (before) before->falseTimeStepType().setModifiedValue(choiceIndex(FTSType, 1));
            // Index 1 is stored as 1 and every other index as 0, so an edit can store no code but
            // these two.
            FTSType = index == 1 ? 1 : 0;
            changed = true;
        }
        changed |= takeFloat(child->falseTimeStepDamping(), before ? &before->falseTimeStepDamping() : nullptr,
                             FalseDTPrecision);
        changed |= takeFloat(child->falseTimeStepValue(false), before ? &before->falseTimeStepValue(false) : nullptr,
                             autoFalseTimeStep);
        changed |= takeFloat(child->falseTimeStepValue(true), before ? &before->falseTimeStepValue(true) : nullptr,
                             FTSValue);
        if (child->terminationResidualsType().getModifiedValue(index)) {
            if (before) before->terminationResidualsType().setModifiedValue(choiceIndex(TermR, 1));
            TermR = index == 1 ? 1 : 0;
            changed = true;
        }
        changed |= takeFloat(child->terminationResidualsDamping(),
                             before ? &before->terminationResidualsDamping() : nullptr, TermPrecision);
        // All positions feed the same two members. If more than one was edited, the one with the
        // highest position is kept.
        for (int kind = 0; kind < VariableCodeSelector::positionCount; ++kind) {
            changed |= takeFloat(*child->terminationResidualsValue(kind, false),
                                 before ? before->terminationResidualsValue(kind, false) : nullptr, autoResidual);
            changed |= takeFloat(*child->terminationResidualsValue(kind, true),
                                 before ? before->terminationResidualsValue(kind, true) : nullptr, TRuserVal);
        }
    }
    // One notice covers all the edits above, and none is sent when nothing changed.
    if (changed)
        if (SolverControlChangeListener* listener = edited->getChangeListener()) listener->variableControlChanged(this);
}

// The last criterion in the list is the one added most recently; an update does not move it. Stops
// of 60 and then 85 give 85, and an empty list gives the sheet's default.
double PRJVarControl::lastStopTemperature() const {
    return terminators_.empty() ? qardata::MonitorPointStopDataSet::defaultTemperature
                                : static_cast<double>(terminators_.back().value);
}

void PRJVarControl::fillMonitorPointStop(qardata::MonitorPointStopDataSet& sheet) {
    // Only the value 1 counts as on.
    sheet.getSwitch().initialise(transientMonitoring == 1);
    sheet.fillMonitorPointTable(terminators_, getPendingTemperature());
    // With neither a stop nor a pending temperature the table comes out empty. The entry then
    // takes a pending temperature and fills the table again, so the user gets one row to edit.
    // That temperature stays in the entry after the sheet is filled.
    if (sheet.getTable().getNumberOfRows() == 0) {
        pending_ = lastStopTemperature();
        sheet.fillMonitorPointTable(terminators_, getPendingTemperature());
    }
}

// Applies the switch and then the table edits in the order they were queued. The old sheet must be
// given, as each step leaves there what is needed to go back.
void PRJVarControl::applyMonitorPointStop(qardata::MonitorPointStopDataSet& edited,
                                          qardata::MonitorPointStopDataSet& old, qardata::DataChangeRecord*) {
    SolverControlChangeListener* listener = edited.getChangeListener();
    bool on = false;
    if (edited.getSwitch().getModifiedValue(on)) {
        // Written before the member changes, so the old sheet holds the previous state.
        old.getSwitch().setModifiedValue(transientMonitoring == 1);
        transientMonitoring = on ? 1 : 0;
        if (listener) listener->variableControlChanged(this);
    }

    qardata::TableProperty& table = edited.getTable();
    qardata::TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = qardata::NoEdit;
    bool more = false;
    // No queued edit at all: the old table is then left as it was.
    if (!table.getNextEdit(row, index, kind, more)) return;
    // Tells the first real edit from the later ones. Entries of the kind NoEdit do not clear it,
    // so the old table is rebuilt just before something changes.
    bool first = true;
    for (;;) {
        if (kind != qardata::NoEdit) {
            // The old sheet becomes the undo of this apply: it shows the
            // entry as it stood before the first edit, and each edit taken
            // here leaves its inverse queued there.
            if (first)
                old.rebuildMonitorPointTable(terminators_, getPendingTemperature(), index,
                                             kind == qardata::RowRemoved);
            else
                old.getTable().recordRowEdit(index, false);
            first = false;
            applyMonitorPointStopEdit(old, row, index, kind, listener);
        }
        // Stops as soon as the table reports nothing further, without asking it again.
        if (!more || !table.getNextEdit(row, index, kind, more)) break;
    }
}

// Carries out one table edit. A row with a monitor point works on the stop criteria; a row without
// one works on the pending temperature, of which there is only one.
void PRJVarControl::applyMonitorPointStopEdit(qardata::MonitorPointStopDataSet& old, qardata::TableRow* row,
                                              std::uint64_t index, unsigned kind,
                                              SolverControlChangeListener* listener) {
    using qardata::MonitorPointStopDataSet;
    // An edit without a row names no monitor point, so it can only end the pending temperature.
    if (!row) {
        pending_.reset();
        return;
    }
    PRJTransfObj* monitor = MonitorPointStopDataSet::monitorPointOf(row);
    if (kind == qardata::RowRemoved) {
        // The inverse of a removal is an addition, so the old sheet's row is marked as added
        // before the stop goes.
        old.markMonitorPointRowAdded(monitor);
        if (monitor)
            removeTerminatorsFor(*monitor, listener);
        else
            pending_.reset();
        return;
    }
    if (!monitor) {
        // Read before any criterion is removed below. If stops are 60 and 85 and the row with 85
        // loses its monitor point, the pending temperature becomes 85 and not 60.
        double temperature = lastStopTemperature();
        if (kind == qardata::RowChanged) {
            // The row lost its monitor point: what it named before no
            // longer stops the solution. A row that never had one keeps
            // the temperature the user gave it.
            if (PRJTransfObj* previous = old.getRowMonitorPoint(index))
                removeTerminatorsFor(*previous, listener);
            else
                MonitorPointStopDataSet::temperatureOf(row, temperature);
        }
        // Reached for added and for changed rows: an added row without a monitor point starts with
        // the temperature of the last stop.
        pending_ = temperature;
        return;
    }
    // The starting value in case the row supplies no temperature.
    double value = MonitorPointStopDataSet::defaultTemperature;
    MonitorPointStopDataSet::temperatureOf(row, value);
    // Also ends the pending temperature if the value is accepted, since the row now has a monitor
    // point.
    setMonitorValue(*monitor, value, listener);
    // A temperature the stop refused leaves nothing to undo.
    if (kind == qardata::RowAdded && isStorable(value))
        old.appendMonitorPointRow(monitor, static_cast<float>(value));
}

// ---- solver control -------------------------------------------------------

PRJSolControl::PRJSolControl(const Record& record) : PRJVariableEntry(record) { setFromRecord(record); }

PRJSolControl::Record PRJSolControl::defaultRecord(std::uint32_t variable) {
    Record r;
    // Both relaxation values start at 1. ErrorFrq is not set here and keeps what a new record
    // holds.
    r.setUInt32(VariableId, variable);
    r.setFloat(LinRelaxField, 1.0f);
    r.setFloat(RelaxField, 1.0f);
    return r;
}

// Leaves the identity alone; the constructor's base has already read it.
void PRJSolControl::setFromRecord(const Record& record) {
    variable = record.getUInt32(VariableId);
    linRelax = record.getFloat(LinRelaxField);
    ErrorFrq = record.getUInt32(ErrorFrqField);
    Relax = record.getFloat(RelaxField);
}

void PRJSolControl::getRecord(Record& record) const {
    writeIdentity(record);
    record.setUInt32(VariableId, variable);
    record.setFloat(LinRelaxField, linRelax);
    record.setUInt32(ErrorFrqField, ErrorFrq);
    record.setFloat(RelaxField, Relax);
}

void PRJSolControl::dump(std::ostream& out) const {
    out << "Variable: " << variable << '\n';
    out << "linRelax: " << linRelax << '\n';
    out << "ErrorFrq: " << ErrorFrq << '\n';
    out << "Relax   : " << Relax << '\n';
}

void PRJSolControl::getData(qardata::VariableControlDataSet* sheet) {
    // Like the variable-control entry, this relies on the caller having set the sheet's current
    // variable.
    if (!sheet) return;
    if (qardata::VariableData* child = sheet->currentVariableData())
        child->linearRelaxation().initialise(static_cast<double>(linRelax));
}

// Applies the edit without telling anyone and reports through changed, so a caller can decide
// about the notice itself; setData is the form that sends it.
void PRJSolControl::setDataFlagged(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                                   qardata::DataChangeRecord*, bool& changed) {
    // Cleared first, so every early return reports no change, whatever the caller passed in.
    changed = false;
    if (!edited) return;
    qardata::VariableData* child = edited->variableDataFor(variable);
    if (!child) return;
    qardata::VariableData* before = old ? old->variableDataFor(variable) : nullptr;
    changed = takeFloat(child->linearRelaxation(), before ? &before->linearRelaxation() : nullptr, linRelax);
}

void PRJSolControl::setData(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                            qardata::DataChangeRecord* change) {
    bool changed = false;
    setDataFlagged(edited, old, change, changed);
    // A change is possible only with an edited sheet, so the pointer needs no test of its own
    // here.
    if (changed)
        if (SolverControlChangeListener* listener = edited->getChangeListener()) listener->solverControlChanged(this);
}

// ---- initial values -------------------------------------------------------

PRJInitVar::PRJInitVar(const Record& record) : PRJVariableEntry(record) { setFromRecord(record); }

// Unlike the variable-control entry, this one keeps its unit class and unit in the record, so no
// lookup by variable is needed.
void PRJInitVar::setFromRecord(const Record& record) {
    variable = record.getUInt32(VariableId);
    flags = record.getUInt32(Flags);
    initType = record.getUInt32(InitType);
    userValue = record.getFloat(UserValue);
    unitClass = record.getUInt32(UnitClass);
    unit = record.getUInt32(Unit);
}

void PRJInitVar::getRecord(Record& record) const {
    writeIdentity(record);
    record.setUInt32(VariableId, variable);
    record.setUInt32(Flags, flags);
    record.setUInt32(InitType, initType);
    record.setFloat(UserValue, userValue);
    record.setUInt32(UnitClass, unitClass);
    record.setUInt32(Unit, unit);
}

void PRJInitVar::dump(std::ostream& out) const {
    out << "Variable: " << variable << '\n';
    out << "initType: " << initType << '\n';
    out << "userValue:" << userValue << '\n';
}

void PRJInitVar::getData(qardata::VariableControlDataSet* sheet) {
    if (!sheet) return;
    // A current variable of 0 means that none is chosen. The unit below is filled all the same,
    // because it belongs to the sheet and not to one variable.
    if (sheet->currentVariable != 0) {
        if (qardata::InitialVariableData* child = sheet->currentInitialVariableData()) {
            // Codes 1 and 2 show as themselves and any other as 0.
            child->getInitialValue().initialise(choiceIndex(initType, 2));
            child->getValueProperty()->initialise(static_cast<double>(userValue));
        }
    }
    if (qardata::UnitEnum* property = sheet->initialValueUnitOfClass(static_cast<int>(unitClass)))
        property->initialise(unit);
}

// Handles the value and the unit apart: a new type or value is announced, while a change of unit
// alone is stored without a notice.
void PRJInitVar::setData(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                         qardata::DataChangeRecord* change) {
    if (!edited) return;
    if (qardata::InitialVariableData* child = edited->initialVariableDataFor(variable)) {
        qardata::InitialVariableData* before = old ? old->initialVariableDataFor(variable) : nullptr;
        bool changed = false;
        unsigned index = 0;
        if (child->getInitialValue().getModifiedValue(index)) {
            if (before) before->getInitialValue().setModifiedValue(choiceIndex(initType, 2));
            // The index passes through the same limit as when shown, so 2 is stored as 2 but 3
            // becomes 0.
            initType = choiceIndex(index, 2);
            changed = true;
        }
        changed |= takeFloat(*child->getValueProperty(), before ? before->getValueProperty() : nullptr, userValue);
        if (changed) {
            if (SolverControlChangeListener* listener = edited->getChangeListener())
                listener->initialVariableChanged(this);
            // Marks the change record only for a new type or value. The record is optional.
            if (change) change->setVariableSettingsChanged();
        }
    }
    if (qardata::UnitEnum* property = edited->initialValueUnitOfClass(static_cast<int>(unitClass)))
        takeValue<qardata::UnitEnum, unsigned>(
            *property, old ? old->initialValueUnitOfClass(static_cast<int>(unitClass)) : nullptr, unit);
}

// ---- ranges ---------------------------------------------------------------

PRJRange::PRJRange(const RangeValue& value)
    : variable(value.variable),
      low1(value.low1),
      high1(value.high1),
      low2(value.low2),
      high2(value.high2),
      word(value.word) {}

PRJRange::Record PRJRange::defaultRecord(std::uint32_t variable) {
    Record record;
    // Goes through a temporary range, so the default bounds are defined once, in the class, and
    // not repeated here.
    PRJRange(variable).getRecord(record);
    return record;
}

// Only unpacks the fields; the order of the bounds is checked later, by set.
PRJRange::RangeValue PRJRange::valueOf(const Record& record) {
    RangeValue value;
    value.variable = record.getUInt32(VariableField);
    value.word = record.getUInt32(WordField);
    value.low1 = record.getFloat(Low1Field);
    value.high1 = record.getFloat(High1Field);
    value.low2 = record.getFloat(Low2Field);
    value.high2 = record.getFloat(High2Field);
    return value;
}

void PRJRange::getRecord(Record& record) const {
    record.setUInt32(VariableField, variable);
    record.setUInt32(WordField, word);
    record.setFloat(Low1Field, low1);
    record.setFloat(High1Field, high1);
    record.setFloat(Low2Field, low2);
    record.setFloat(High2Field, high2);
}

// Takes both bounds or neither. They must differ: 5 to 10 is accepted, 5 to 5 is refused.
bool PRJRange::setRange1(float low, float high) {
    // Also refuses bounds that are no numbers: no comparison holds for them.
    if (!(low < high)) return false;
    low1 = low;
    high1 = high;
    return true;
}

// The same rule for the second pair; the two pairs are not compared with each other.
bool PRJRange::setRange2(float low, float high) {
    if (!(low < high)) return false;
    low2 = low;
    high2 = high;
    return true;
}

bool PRJRange::set(const RangeValue& value) {
    // A value meant for another variable is refused before anything is written.
    if (value.variable != variable) return false;
    word = value.word;
    // The pairs are taken in order. A refused first pair means the second is not tried, while a
    // refused second pair leaves the first one and the word in place.
    return setRange1(value.low1, value.high1) && setRange2(value.low2, value.high2);
}

// ---- views ----------------------------------------------------------------

namespace {
// Byte positions of the view's fields in its record. A vector takes three floats, so the viewport
// origin at 52 ends where the size starts, at 64. A window point takes two: the origin fills 76 to
// 83, and the size starts at 88.
enum ViewField : std::size_t {
    ViewportOrigin = 52,
    ViewportSize = 64,
    WindowOrigin = 76,
    WindowSize = 88,
    ViewFrom = 100,
    ViewTo = 112,
    ViewUp = 124,
    Perspective = 136,
    Distortion = 140,
};

PRJView::Vector3 readVector(const PRJView::Record& r, std::size_t at) {
    return {r.getFloat(at), r.getFloat(at + 4), r.getFloat(at + 8)};
}
PRJView::Point2 readPoint(const PRJView::Record& r, std::size_t at) { return {r.getFloat(at), r.getFloat(at + 4)}; }
// Narrows each coordinate to float, so a view read back from its record has at most float
// precision.
void writeVector(PRJView::Record& r, std::size_t at, const PRJView::Vector3& v) {
    r.setFloat(at, static_cast<float>(v.x));
    r.setFloat(at + 4, static_cast<float>(v.y));
    r.setFloat(at + 8, static_cast<float>(v.z));
}
void writePoint(PRJView::Record& r, std::size_t at, const PRJView::Point2& p) {
    r.setFloat(at, static_cast<float>(p.x));
    r.setFloat(at + 4, static_cast<float>(p.y));
}
// One bad coordinate is enough to fail, be it infinite or not a number.
bool finite(const PRJView::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const PRJView::Point2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Returns the stream, so dump can pass in a stream that has just printed the label and go on
// writing to the result.
std::ostream& vectorForm(std::ostream& out, const PRJView::Vector3& v) {
    return out << "[" << " " << v.x << ", " << v.y << ", " << v.z << " " << "]";
}
std::ostream& pointForm(std::ostream& out, const PRJView::Point2& p) {
    return out << "(" << p.x << "," << p.y << ")";
}
}  // namespace

PRJView::PRJView(const Record& record) : PRJVisitedEntity<PRJView>(recordidentity::read(record)) {
    // The identity is taken from the record even when the fields are refused; the view then keeps
    // its default geometry and the user is told.
    if (!readFields(record)) Messenger().message(1000, 1, 999, "View record is not usable: the default view is kept");
}

// Reads everything into locals, checks it, and only then assigns, so a refused record leaves the
// view exactly as it was.
bool PRJView::readFields(const Record& r) {
    const Vector3 vo = readVector(r, ViewportOrigin), vs = readVector(r, ViewportSize);
    const Point2 wo = readPoint(r, WindowOrigin), ws = readPoint(r, WindowSize);
    const Vector3 from = readVector(r, ViewFrom), to = readVector(r, ViewTo), up = readVector(r, ViewUp);
    const double d = r.getFloat(Distortion);
    if (!finite(vo) || !finite(vs) || !finite(wo) || !finite(ws) || !finite(from) || !finite(to) || !finite(up) ||
        !(d >= 0.0 && d <= 1.0))
        return false;
    viewportOrigin = vo, viewportSize = vs, windowOrigin = wo, windowSize = ws;
    viewFrom = from, viewTo = to, viewUp = up;
    // The flag is taken as it is; only the vectors, points and distortion are checked. The
    // distortion test is written so that a value that is no number fails it too.
    perspective = r.getUInt32(Perspective);
    distortion = d;
    return true;
}

PRJView* PRJView::clone() const {
    auto* copy = new PRJView(*this);
    // The copy constructor duplicates the identity as well, so the copy needs a serial of its own
    // to be told apart from this view. The caller owns the result.
    copy->renewSerial();
    return copy;
}

bool PRJView::setFromRecord(const Record& record) {
    // The fields go first, so a refused record does not rename the view either.
    if (!readFields(record)) return false;
    // Only the name is taken from the record's identity; the view keeps its own serial.
    setName(recordidentity::read(record).name);
    return true;
}

// The reverse of readFields, using the same positions. A field added to one has to be added to the
// other.
void PRJView::getRecord(Record& r) const {
    recordidentity::write(r, *this);
    writeVector(r, ViewportOrigin, viewportOrigin);
    writeVector(r, ViewportSize, viewportSize);
    writePoint(r, WindowOrigin, windowOrigin);
    writePoint(r, WindowSize, windowSize);
    writeVector(r, ViewFrom, viewFrom);
    writeVector(r, ViewTo, viewTo);
    writeVector(r, ViewUp, viewUp);
    r.setUInt32(Perspective, perspective);
    r.setFloat(Distortion, static_cast<float>(distortion));
}

bool PRJView::setPerspective(std::uint32_t flag, double distortionValue) {
    // Accepts 0 and 1 themselves. For 1.5 or a value that is no number, both the flag and the
    // distortion stay unchanged.
    if (!(distortionValue >= 0.0 && distortionValue <= 1.0)) return false;
    perspective = flag;
    distortion = distortionValue;
    return true;
}

void PRJView::dump(std::ostream& out) const {
    printOn(out);
    vectorForm(out << "View from - ", viewFrom);
    vectorForm(out << "View to - ", viewTo);
    vectorForm(out << "View up - ", viewUp) << '\n';
    pointForm(out << "Window origin - ", windowOrigin) << '\n';
    pointForm(out << "Window size - ", windowSize) << '\n';
    vectorForm(out << "Viewport origin - ", viewportOrigin) << '\n';
    vectorForm(out << "Viewport size - ", viewportSize) << '\n';
    // Any flag other than 1 prints as off.
    out << (perspective == 1 ? "Perspective on" : "Perspective off") << '\n';
    out << "Perspective Distortion - " << distortion << '\n';
}
