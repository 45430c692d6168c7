#ifndef QARCORE_DATASETS_SOLVER_VARIABLEDATA_H
#define QARCORE_DATASETS_SOLVER_VARIABLEDATA_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "datasets/SheetRows.h"
#include "datasets/solver/VariableCodeSelector.h"
#include "properties/BoundedDoubleValue.h"
#include "properties/NumericValue.h"
#include "properties/SplitterProperty.h"
#include "properties/enums/ModelSetupEnums.h"

namespace qardata {

class Group;
class Property;
class VariableControlDataSet;

// The solver settings of one variable as twenty rows of the variable-control
// sheet: inner iterations, the false time step (type, damping, automatic
// and user value), the termination residual (type, damping, and an
// automatic and a user value in each of five units) and the linear
// relaxation. The rows live here but are registered in the owning sheet,
// under 18 ids from 6417 plus the variable's offset, so the sheet merges,
// resets and finds them as its own. Every property's second text is the
// variable's name, which tells equal keys of different variables apart.
//
// The residual is shown in one unit only: the record's unit class selects
// the kind, and only that pair can be enabled.
class VariableData {
public:
    static constexpr unsigned firstId = 6417;
    static unsigned propertyIdCount() { return 18; }

    // The offset is 18 times the variable's row in the variable table.
    VariableData(VariableControlDataSet& owner, const std::string& name, unsigned idOffset);
    VariableData(const VariableData&) = delete;
    VariableData& operator=(const VariableData&) = delete;
    virtual ~VariableData();

    // The twenty rows, separators included, in member order.
    void appendToGroup(Group* group) const;
    // The rules for the variable the sheet shows; they are applied once,
    // when the sheet selects the variable.
    void updateEnabledStates();
    void disableAll();
    // Moves the slider to the damping; the stored value changes only while
    // the slider is not set yet (it starts set at 1).
    void setFalseTimeStepDamping(double damping);
    void setTerminationResidualsDamping(double damping);

    unsigned getRow() const { return row_; }
    const std::string& getName() const { return name_; }

    NumericValue<int>& innerIterations() { return innerIterations_; }
    AutoUserTypeEnum& falseTimeStepType() { return falseTimeStepType_; }
    BoundedDoubleValue& falseTimeStepDamping() { return falseTimeStepDamping_; }
    NumericValue<double>& falseTimeStepValue(bool user) const;
    AutoUserTypeEnum& terminationResidualsType() { return terminationResidualsType_; }
    BoundedDoubleValue& terminationResidualsDamping() { return terminationResidualsDamping_; }
    // The residual of a kind (VariableCodeSelector position); null for no kind.
    NumericValue<double>* terminationResidualsValue(int kind, bool user) const;
    NumericValue<double>& linearRelaxation() const;

    // The damping sliders' scales and their marked positions (both ends and
    // the position of 0), shared by every variable.
    static const std::vector<double>& falseTimeStepDampingValues();
    static const std::vector<double>& terminationResidualsDampingValues();
    static const std::vector<unsigned>& falseTimeStepDampingMarks();
    static const std::vector<unsigned>& terminationResidualsDampingMarks();

    VariableCodeSelector residualUnitKind;

private:
    std::string name_;
    unsigned row_;
    NumericValue<int> innerIterations_;
    SplitterProperty falseTimeStepSeparator_;
    AutoUserTypeEnum falseTimeStepType_;
    BoundedDoubleValue falseTimeStepDamping_;
    SplitterProperty terminationResidualsSeparator_;
    AutoUserTypeEnum terminationResidualsType_;
    BoundedDoubleValue terminationResidualsDamping_;
    // The false-time-step pair, the five residual pairs and the linear
    // relaxation, each pair automatic then user.
    std::unique_ptr<rows::NumericRows> numbers_;
    // The twenty rows in member order.
    std::vector<Property*> members_;
};

}  // namespace qardata

#endif
