/*
 * Keeps the solver's control settings in one 80-byte record and exchanges them with an editing
 * sheet. A record from outside passes through setData, which replaces values the solver cannot run
 * on. initialiseDataSet then copies fields to the sheet, and applyDataSet brings back only those
 * marked as edited, the values they replace going to a second sheet. Whether the network-assembly
 * block correction is offered is held for the whole process, so every object shares one answer.
 */
#include "model/setup/PRJOverallControl.h"

#include <cmath>
#include <cstdint>
#include <ostream>

#include "datasets/solver/OverallControlDataSet.h"
#include "core/DisplayUnitRecord.h"
#include "model/setup/RecordInitialisers.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/SolverControlChangeListener.h"

namespace {

using Sheet = qardata::OverallControlDataSet;
using F = PRJOverallControl::Field;

// The float fields with the value that replaces one that is no number.
constexpr RecordDefault floatFields[] = {
    floatField(F::FreeConvectionVelocity, 0.2f), floatField(F::FanRelaxation, 1.0f),
    floatField(F::TerminationPrecision, 0.0f),   floatField(F::RequiredAccuracy, 0.5f),
    floatField(F::ResidualThreshold, 10.0f),
};

// Index into DisplayUnitRecord::units of the entry that serves the sheet's temperature difference
// unit.
constexpr std::size_t temperatureUnitEntry = 37;

// The dump shows these floats cut to whole numbers. Beyond the range of an
// integer (or for a value that is no number) the value is shown as it is.
void printTruncated(std::ostream& out, float value) {
    // Cuts towards zero: 0.75 prints as 0 and -1.9 as -1.
    const double t = std::trunc(static_cast<double>(value));
    // The bound lies just below 2^63 (about 9.22e18), so the cast to long long is always defined.
    // The finite test comes first and sends infinities and NaN to the other branch.
    if (std::isfinite(t) && std::fabs(t) < 9.0e18)
        out << static_cast<long long>(t);
    else
        out << t;
}

// The host's answer, asked once for the process.
int blockCorrectionAnswer = -1;

// The answer has three states: -1 not asked yet, 0 no, 1 yes. Once it is 0 or 1 the host argument
// is ignored, so a later call with another host, or with none, gets the same result.
bool isBlockCorrectionOffered(AttributeNotifierInterface* host) {
    if (blockCorrectionAnswer < 0) {
        // Without a host there is no one to ask: the answer stays open.
        if (!host) return false;
        blockCorrectionAnswer = host->isBlockCorrectionOffered() ? 1 : 0;
    }
    return blockCorrectionAnswer == 1;
}

// The sheet application, field by field, records each previous value in
// the old sheet.
class Apply {
public:
    // Holds references only, so the record and both sheets must outlive it; applyDataSet uses it
    // as a local.
    Apply(PRJOverallControl::Record& record, Sheet& edited, Sheet& former)
        : record_(record), edited_(edited), former_(former) {}

    // The pattern of all the methods here: without an edit nothing is touched; otherwise the
    // record's value goes to the former sheet before it is overwritten, since afterwards it would
    // be lost. Only a stored 1 counts as on, so a stored 2 reaches the former sheet as off, and
    // the record receives just 0 or 1.
    void flag(Sheet::Switch which, std::size_t offset) {
        bool on = false;
        if (!edited_.getSwitch(which).getModifiedValue(on)) return;
        former_.getSwitch(which).setModifiedValue(record_.getInt32(offset) == 1);
        record_.setInt32(offset, on ? 1 : 0);
        changed = true;
    }
    void integer(qardata::NumericValue<int>& edited, qardata::NumericValue<int>& former, std::size_t offset) {
        int v = 0;
        if (!edited.getModifiedValue(v)) return;
        former.setModifiedValue(record_.getInt32(offset));
        record_.setInt32(offset, v);
        changed = true;
    }
    // The sheet works in double and the record in float, so an edited 0.3 is stored as the nearest
    // float, and the former value is that of the float widened.
    void real(Sheet::Number which, std::size_t offset) {
        double v = 0.0;
        if (!edited_.getNumber(which).getModifiedValue(v)) return;
        former_.getNumber(which).setModifiedValue(static_cast<double>(record_.getFloat(offset)));
        record_.setFloat(offset, static_cast<float>(v));
        changed = true;
    }
    void unit(qardata::EnumValue& edited, qardata::EnumValue& former, std::size_t offset) {
        unsigned index = 0;
        if (!edited.getModifiedValue(index)) return;
        former.setModifiedValue(static_cast<unsigned>(record_.getInt32(offset)));
        record_.setInt32(offset, static_cast<std::int32_t>(index));
        changed = true;
    }
    // The option's model calls take and give the record's own coupling code, so no mapping is
    // needed here.
    void coupling() {
        int code = 0;
        if (!edited_.getSolverOption().modelGetModifiedValue(&code)) return;
        former_.getSolverOption().modelSetValue(record_.getInt32(F::SolverCoupling));
        record_.setInt32(F::SolverCoupling, code);
        changed = true;
    }
    // The record holds a variable code, the sheet an index. mapValue turns code into index for the
    // former sheet, and variableForIndex turns the edited index back into a code; storing the
    // index itself would name another kind of number.
    void errorVariable() {
        unsigned quantity = 0;
        if (!edited_.getErrorVariable().getModifiedValue(quantity)) return;
        const int previous = qardata::SourceProperty::mapValue(record_.getInt32(F::StoreErrorVariable));
        former_.getErrorVariable().setModifiedValue(static_cast<unsigned>(previous));
        record_.setInt32(F::StoreErrorVariable,
                         static_cast<std::int32_t>(qardata::SourceProperty::variableForIndex(static_cast<int>(quantity))));
        changed = true;
    }

    // Set by any edit, even one that repeats the stored value, and never cleared; applyDataSet
    // reads it after the last field.
    bool changed = false;

private:
    PRJOverallControl::Record& record_;
    Sheet& edited_;
    Sheet& former_;
};

}  // namespace

// Returns to the unasked state, because the answer outlives every object of the class.
void qarcore::testing::resetBlockCorrectionAnswer() { blockCorrectionAnswer = -1; }

// The base constructor has already filled the record from defaultRecord, so only the status is
// left to set.
PRJOverallControl::PRJOverallControl() { setStatus(productBit); }

// Delegates so that the status is set here too; setData then replaces the whole default record.
PRJOverallControl::PRJOverallControl(const Record& record) : PRJOverallControl() { setData(record); }

PRJOverallControl::~PRJOverallControl() = default;

// Must stay static: the base constructor calls it before this class's own part exists.
PRJOverallControl::Record PRJOverallControl::defaultRecord() {
    Record record;
    initOverallControlRecord(record);
    return record;
}

// Hides the base class's setData, which is not virtual, so a call through the base type would copy
// the record without these replacements. The caller's record is not altered.
void PRJOverallControl::setData(const Record& record) {
    record_ = record;
    // Just the value 1 is turned off; any other type is kept as it came.
    if (record_.getInt32(TemperatureBlockCorrection) == 1) record_.setInt32(TemperatureBlockCorrection, 0);
    if (record_.getInt32(SolverCoupling) == 0) record_.setInt32(SolverCoupling, 1);
    // Catches infinities as well as NaN: an infinite residual threshold becomes 10 and a NaN fan
    // relaxation 1. Finite values pass unchecked, whatever their size or sign.
    for (const RecordDefault& field : floatFields)
        if (!std::isfinite(record_.getFloat(field.offset))) record_.setFloat(field.offset, field.floatValue);
}

// Prints the fields up to TerminationPrecision at offset 44; those from offset 48 on are not
// shown.
std::ostream& PRJOverallControl::dump(std::ostream& out) const {
    const Record& r = record_;
    out << " --------------------------------------------- " << '\n';
    out << " ----Overall control data -------------------- " << '\n';
    out << "      Number of outer iterations :" << r.getInt32(OuterIterations) << '\n';
    out << "      Pressure Block correction type      :" << r.getInt32(PressureBlockCorrection) << '\n';
    out << "      Temperature Block correction type      :" << r.getInt32(TemperatureBlockCorrection) << '\n';
    out << "      Freeze flow ?              :" << r.getInt32(FreezeFlow) << '\n';
    out << "      StoreError ?               :" << r.getInt32(StoreError) << '\n';
    out << "      StoreError for var number  :" << r.getInt32(StoreErrorVariable) << '\n';
    out << "      Free convection velocity   :" << static_cast<double>(r.getFloat(FreeConvectionVelocity)) << '\n';
    out << "      Free convection vel Units  :" << r.getInt32(VelocityUnit) << '\n';
    out << "      Fan Relaxation             :";
    printTruncated(out, r.getFloat(FanRelaxation));
    out << '\n';
    out << "      Solver coupling            :" << r.getInt32(SolverCoupling) << '\n';
    out << "      Termination Precision      :";
    printTruncated(out, r.getFloat(TerminationPrecision));
    out << '\n';
    return out << " --------------------------------------------- " << '\n';
}

// The pressure and temperature block corrections and the termination precision are not passed to
// the sheet, so editing it cannot change them.
void PRJOverallControl::initialiseDataSet(qardata::DataSet* dataSet, const DisplayUnitRecord* units,
                                          bool monitorSection) {
    auto* sheet = dynamic_cast<Sheet*>(dataSet);
    if (!sheet) return;
    const Record& r = record_;
    qardata::SourceProperty& errorVariable = sheet->getErrorVariable();
    // The host is reached through the owner of the error variable; when there is none, the switch
    // is marked not valid and the question is asked again at the next fill.
    sheet->getSwitch(Sheet::UseNetworkAssemblyBlockCorrection).setValid(isBlockCorrectionOffered(errorVariable.getOwner()));

    // Same rule as Apply::flag: a stored 1 is on, anything else off.
    const auto flag = [&](Sheet::Switch which, std::size_t offset) {
        sheet->getSwitch(which).initialise(r.getInt32(offset) == 1);
    };
    flag(Sheet::UseDoublePrecisionSolver, DoublePrecisionSolver);
    sheet->getOuterIteration().initialise(r.getInt32(OuterIterations));
    sheet->getSolverOption().modelInitialiseValue(r.getInt32(SolverCoupling));
    flag(Sheet::UsePlateConduction, PlateConduction);
    flag(Sheet::UseMultiGridDamping, MultiGridDamping);
    flag(Sheet::UseFreezeFlow, FreezeFlow);
    flag(Sheet::StoreError, StoreError);
    flag(Sheet::UseMonitorPointConvergenceForTemp, MonitorPointConvergence);
    flag(Sheet::UseNetworkAssemblyBlockCorrection, NetworkBlockCorrection);
    sheet->getNumber(Sheet::FanRelaxation).initialise(static_cast<double>(r.getFloat(FanRelaxation)));

    // A variable the model no longer solves shows as the one offered in its
    // place, marked as an edit so that applying the sheet stores it.
    const auto code = static_cast<unsigned>(qardata::SourceProperty::mapValue(r.getInt32(StoreErrorVariable)));
    unsigned offered = 0;
    errorVariable.selectValidCode(code, offered);
    errorVariable.initialise(offered);
    // Without the mark Apply::errorVariable would find no edit and the record would keep its old
    // code. If the record maps to 5 and 2 is offered, the sheet shows 2, and applying it stores
    // variableForIndex(2) while the former sheet gets 5.
    if (offered != code) errorVariable.setModified();

    sheet->getVelocityUnit().initialise(static_cast<unsigned>(r.getInt32(VelocityUnit)));
    sheet->getNumber(Sheet::EstimatedFreeConvectionVelocity)
        .initialise(static_cast<double>(r.getFloat(FreeConvectionVelocity)));
    // Comes from the caller's display units, not from this record, so applyDataSet has no
    // counterpart for it. Without units index 0 is shown.
    sheet->getTemperatureDifferenceUnit().initialise(
        units ? static_cast<unsigned>(units->units[temperatureUnitEntry]) : 0u);
    sheet->getNumber(Sheet::RequiredAccuracy).initialise(static_cast<double>(r.getFloat(RequiredAccuracy)));
    sheet->getNumberOfIterations().initialise(r.getInt32(MonitorIterations));
    sheet->getNumber(Sheet::ResidualThreshold).initialise(static_cast<double>(r.getFloat(ResidualThreshold)));
    // Runs last, when every value of the sheet has been filled in.
    sheet->updateEnabledStates(monitorSection);
}

void PRJOverallControl::applyDataSet(qardata::DataSet* newSheet, qardata::DataSet* oldSheet) {
    auto* edited = dynamic_cast<Sheet*>(newSheet);
    auto* former = dynamic_cast<Sheet*>(oldSheet);
    // Both sheets are checked before the first write, so a wrong or null one leaves the record
    // untouched rather than partly applied.
    if (!edited || !former) return;
    Apply apply(record_, *edited, *former);
    apply.flag(Sheet::UseDoublePrecisionSolver, DoublePrecisionSolver);
    apply.integer(edited->getOuterIteration(), former->getOuterIteration(), OuterIterations);
    apply.coupling();
    apply.flag(Sheet::UsePlateConduction, PlateConduction);
    apply.flag(Sheet::UseMultiGridDamping, MultiGridDamping);
    apply.flag(Sheet::UseFreezeFlow, FreezeFlow);
    apply.flag(Sheet::StoreError, StoreError);
    apply.flag(Sheet::UseMonitorPointConvergenceForTemp, MonitorPointConvergence);
    apply.flag(Sheet::UseNetworkAssemblyBlockCorrection, NetworkBlockCorrection);
    apply.real(Sheet::FanRelaxation, FanRelaxation);
    apply.errorVariable();
    apply.unit(edited->getVelocityUnit(), former->getVelocityUnit(), VelocityUnit);
    apply.real(Sheet::EstimatedFreeConvectionVelocity, FreeConvectionVelocity);
    apply.real(Sheet::RequiredAccuracy, RequiredAccuracy);
    apply.integer(edited->getNumberOfIterations(), former->getNumberOfIterations(), MonitorIterations);
    apply.real(Sheet::ResidualThreshold, ResidualThreshold);
    // The listener is called after all fields are written, so it finds the finished record and is
    // not called when nothing was edited.
    if (apply.changed)
        if (SolverControlChangeListener* listener = edited->getChangeListener()) listener->overallControlChanged(this);
}
