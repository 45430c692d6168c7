#ifndef QARCORE_DATASETS_SOLVER_INITIALVARIABLEDATA_H
#define QARCORE_DATASETS_SOLVER_INITIALVARIABLEDATA_H

#include <string>

#include "properties/NumericValue.h"
#include "properties/Value.h"
#include "properties/enums/SolverGridEnums.h"

namespace qardata {

class Group;
class UnitProxy;
class VariableControlDataSet;

// How the solver starts one variable, as three rows of the variable-control
// sheet: automatically, from a value the user gives (in the unit of the
// variable's quantity), or from a selected solution set. The rows are
// registered in the owning sheet under 7441 plus the variable's offset,
// plus one and plus three (the id between stays free), and carry the
// variable's name as their second text.
class InitialVariableData {
public:
    static constexpr unsigned firstId = 7441;
    static unsigned propertyIdCount() { return 4; }

    // The offset is 4 times the variable's row in the variable table; the
    // unit is null for a variable whose value has no unit.
    InitialVariableData(VariableControlDataSet& owner, const std::string& name, unsigned idOffset,
                        UnitProxy* unit);
    InitialVariableData(const InitialVariableData&) = delete;
    InitialVariableData& operator=(const InitialVariableData&) = delete;
    virtual ~InitialVariableData();

    // The records reach the sheet's listener through it.
    VariableControlDataSet* getDataSet() const { return owner_; }
    NumericValue<double>* getValueProperty() { return &value_; }
    InitialValueTypeEnum& getInitialValue() { return initialValue_; }
    Value<std::string>& getSolutionSet() { return solutionSet_; }

    void appendToGroup(Group* group);
    // The type is always offered; the value only for a user-given start,
    // the solution set only for a start from one.
    void updateEnabledStates();
    void disableAll();

private:
    VariableControlDataSet* owner_;
    InitialValueTypeEnum initialValue_;
    NumericValue<double> value_;
    Value<std::string> solutionSet_;
};

}  // namespace qardata

#endif
