#ifndef QARCORE_DATASETS_SOLVER_OVERALLCONTROLDATASET_H
#define QARCORE_DATASETS_SOLVER_OVERALLCONTROLDATASET_H

#include <memory>
#include <vector>

#include "datasets/SheetRows.h"
#include "datasets/attribute/SourceProperty.h"
#include "datasets/solver/SolverControlChildDataSet.h"
#include "properties/NumericValue.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/SolverGridEnums.h"

class AttributeNotifierInterface;
class SolverControlChangeListener;

namespace qardata {

class Group;

// The overall-control child of the solver-control sheet: the solver
// scheme, the outer iterations, fan relaxation, the solver switches, the
// variable whose error is stored, the estimated free-convection velocity,
// and the stop by monitor-point convergence of the temperature. The
// project's overall-control record fills and applies it.
class OverallControlDataSet : public SolverControlChildDataSet {
public:
    // The switches, in member order.
    enum Switch : unsigned {
        UsePlateConduction,
        UseMultiGridDamping,
        UseFreezeFlow,
        StoreError,
        UseMonitorPointConvergenceForTemp,
        UseNetworkAssemblyBlockCorrection,
        UseDoublePrecisionSolver,
        switchCount
    };
    // The double values, in member order.
    enum Number : unsigned { FanRelaxation, EstimatedFreeConvectionVelocity, RequiredAccuracy, ResidualThreshold };

    static constexpr unsigned outerIterationId = 6272;
    static constexpr unsigned solverOptionId = 6273;
    static constexpr unsigned errorVariableId = 6281;
    static constexpr unsigned velocityUnitId = 6283;
    static constexpr unsigned temperatureDifferenceUnitId = 6286;
    static constexpr unsigned numberOfIterationsId = 6287;

    // The notifier offers the error variable's choices; the record's fill
    // asks it what the host offers. Owner, group and listener may be null.
    OverallControlDataSet(void* owner, Group* group, SolverControlChangeListener* listener,
                          AttributeNotifierInterface* notifier);
    ~OverallControlDataSet() override;

    // The sheet does not combine a multiple selection.
    bool merge(DataSet* other) override;
    // Appends the valid rows to the group given at construction (the sheet
    // argument is not used), the monitor-point separator always; the group
    // is not emptied first.
    void fillPropertySheet(PropertySheet* sheet) override;
    // The sheet is never copied.
    DataSet* createNew() override { return nullptr; }

    // From the stored values, whatever their states: the error variable
    // only while errors are stored, the multigrid damping only for the
    // multigrid solver, and the monitor-point section only where the
    // caller offers it, its convergence values only while that stop is on.
    void updateEnabledStates(bool monitorSection);
    void setMonitorPointConvergenceEnabled(bool enabled);

    CouplingTypeEnum& getSolverOption() { return solverOption_; }
    NumericValue<int>& getOuterIteration() { return outerIteration_; }
    Value<bool>& getSwitch(Switch which) { return *switches_[which]; }
    NumericValue<double>& getNumber(Number which) const { return *numbers_.at(which); }
    SourceProperty& getErrorVariable() { return errorVariable_; }
    VelocityUnit& getVelocityUnit() { return velocityUnit_; }
    TemperatureDifferenceUnit& getTemperatureDifferenceUnit() { return temperatureDifferenceUnit_; }
    NumericValue<int>& getNumberOfIterations() { return numberOfIterations_; }
    SplitterProperty& getMonitorPointSeparator() { return monitorPoint_; }

private:
    Group* group_;
    CouplingTypeEnum solverOption_;
    NumericValue<int> outerIteration_;
    std::vector<std::unique_ptr<Value<bool>>> switches_;
    SourceProperty errorVariable_;
    VelocityUnit velocityUnit_;
    UnitProxy velocityProxy_;
    TemperatureDifferenceUnit temperatureDifferenceUnit_;
    UnitProxy temperatureDifferenceProxy_;
    NumericValue<int> numberOfIterations_;
    // Fan relaxation, free-convection velocity, required accuracy and
    // residual threshold.
    rows::NumericRows numbers_;
    SplitterProperty monitorPoint_;
};

}  // namespace qardata

#endif
