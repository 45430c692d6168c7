#ifndef QARCORE_DATASETS_SOLVER_VARIABLECONTROLDATASET_H
#define QARCORE_DATASETS_SOLVER_VARIABLECONTROLDATASET_H

#include <cstdint>
#include <memory>
#include <vector>

#include "datasets/solver/SolverControlChildDataSet.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitEnum.h"
#include "properties/UnitProxy.h"
#include "properties/enums/SolverGridEnums.h"
#include "properties/enums/VariableControlTypeEnum.h"

class SolverControlChangeListener;

namespace qardata {

class Group;
class InitialVariableData;
class VariableData;

// The variable-control child of the solver-control sheet: the solver
// settings and the initial value of every solver variable the table of
// VariableControlTypeEnum knows, all on one sheet, with the rows of the
// variable the model shows enabled and every other variable's rows
// disabled. The unit choices are shared by all variables. The melt
// fraction follows from the temperature and has no rows.
//
// The project's records fill and apply it one variable at a time: they set
// currentVariable and work on that variable's rows, which they reach
// through variableDataFor and initialVariableDataFor.
class VariableControlDataSet : public SolverControlChildDataSet {
public:
    // The unit choices, in member order. All but the last are registered
    // under their ids; the second viscosity unit only shows the initial
    // value of "viscosity".
    enum UnitSlot : unsigned {
        TimeSlot,
        PowerSlot,
        MassFlowrateSlot,
        ForceSlot,
        PowerDissipationSlot,
        PressureSlot,
        VelocitySlot,
        TemperatureSlot,
        SpecificEnergySlot,
        SpecificPowerSlot,
        DynamicViscositySlot,
        DensitySlot,
        ConcentrationSlot,
        VoltageSlot,
        CurrentSlot,
        ViscositySlot,
        unitSlotCount
    };
    static constexpr unsigned firstUnitId = 6400;
    static constexpr unsigned variableId = 6415;
    static constexpr unsigned allInitialValuesId = 6416;
    // The variables with rows: every row of the variable table but the
    // melt fraction.
    static constexpr unsigned rowVariableCount = 27;

    // Any may be null: without a group nothing is shown.
    VariableControlDataSet(void* owner, Group* group, SolverControlChangeListener* listener);
    ~VariableControlDataSet() override;

    // Appends every row of the sheet to the group given at construction
    // (the sheet argument is not used): the separators, the variable
    // choice, the twenty rows of each variable's solver settings, then the
    // choice for all initial values and each variable's three initial-value
    // rows. The group is not emptied first.
    void fillPropertySheet(PropertySheet* sheet) override;
    // An empty sheet for the same owner, group and listener.
    DataSet* createNew() override;

    // Enables the rows of the variable (by its solver id) and disables the
    // rows of every other variable; a variable without rows (the melt
    // fraction, an unknown id) leaves every row disabled. Neither the
    // variable choice nor currentVariable changes.
    void setCurrentVariable(std::uint32_t variable);

    // The rows of a variable (solver id); null for a variable without rows.
    VariableData* variableDataFor(std::uint32_t variable) const;
    InitialVariableData* initialVariableDataFor(std::uint32_t variable) const;
    // The rows of the variable the records work on now.
    VariableData* currentVariableData() const { return variableDataFor(currentVariable); }
    InitialVariableData* currentInitialVariableData() const { return initialVariableDataFor(currentVariable); }
    const std::vector<std::unique_ptr<VariableData>>& getVariableData() const { return variableData_; }
    const std::vector<std::unique_ptr<InitialVariableData>>& getInitialVariableData() const {
        return initialVariableData_;
    }

    UnitEnum& getUnit(UnitSlot slot) const { return *units_[slot]; }
    UnitProxy* getUnitProxy(UnitSlot slot) const { return proxies_[slot].get(); }
    // The unit choice a record's residual unit class selects (the
    // conversion-table classes of power, mass flow rate, force, power
    // dissipation and current); null for any other class.
    UnitEnum* residualUnitOfClass(int unitClass) const;
    // The unit choice a record's initial-value unit class selects; null
    // for a class that none of the initial values is shown in.
    UnitEnum* initialValueUnitOfClass(int unitClass) const;

    VariableControlTypeEnum& getVariableChoice() { return variable_; }
    InitialValueToAllEnum& getAllInitialValues() { return allInitialValues_; }
    Group* getGroup() const { return group_; }

    // The solver id of the variable the records fill or apply next;
    // pressure (1) at construction.
    std::uint32_t currentVariable = 1;

private:
    // The row index of a variable; rowVariableCount or more for none.
    static unsigned rowOf(std::uint32_t variable);

    std::unique_ptr<UnitEnum> units_[unitSlotCount];
    std::unique_ptr<UnitProxy> proxies_[unitSlotCount];
    SplitterProperty firstSeparator_;
    SplitterProperty initialValuesSeparator_;
    Group* group_;
    VariableControlTypeEnum variable_;
    std::vector<std::unique_ptr<VariableData>> variableData_;
    std::vector<std::unique_ptr<InitialVariableData>> initialVariableData_;
    InitialValueToAllEnum allInitialValues_;
};

}  // namespace qardata

#endif
