/*
 * Builds one sheet holding the solver settings and initial-value rows of 27 variables, which share
 * one set of unit choices. Construction runs from units to proxies to rows, because the rows take
 * their proxies from the sheet while they are being built. rowOf turns a solver id into a row
 * index, and the two row vectors and kInitialValueSlots are indexed by it. Fill a variable's rows
 * before calling setCurrentVariable, since the enabled states are derived from what the rows hold
 * at that moment.
 */
#include "datasets/solver/VariableControlDataSet.h"

#include "datasets/solver/InitialVariableData.h"
#include "datasets/solver/VariableData.h"
#include "datasets/solver/VariableCodeSelector.h"
#include "properties/Group.h"
#include "properties/Units.h"

namespace qardata {

namespace {

using Slot = VariableControlDataSet::UnitSlot;

// Gives every unit type the same function signature, so that kUnitMakers can hold the makers as
// plain function pointers and the constructor can loop over them.
template <class Unit>
std::unique_ptr<UnitEnum> makeUnit() {
    return std::make_unique<Unit>(0u);
}

using UnitMaker = std::unique_ptr<UnitEnum> (*)();

// The unit choices in slot order, all at the base unit.
constexpr UnitMaker kUnitMakers[VariableControlDataSet::unitSlotCount] = {
    makeUnit<TimeUnit>,          makeUnit<PowerUnit>,          makeUnit<MassFlowrateUnit>,
    makeUnit<ForceUnit>,         makeUnit<PowerDissipationUnit>, makeUnit<PressureUnit>,
    makeUnit<VelocityUnit>,      makeUnit<TemperatureUnit>,    makeUnit<SpecificEnergyUnit>,
    makeUnit<SpecificPowerUnit>, makeUnit<DynamicViscosityUnit>, makeUnit<DensityUnit>,
    makeUnit<ConcentrationUnit>, makeUnit<VoltageUnit>,        makeUnit<CurrentUnit>,
    makeUnit<DynamicViscosityUnit>,
};

// The slots registered under 6400 and up; the second viscosity unit is not.
constexpr unsigned registeredUnitCount = Slot::ViscositySlot;

// Lies outside the UnitSlot values, so it cannot be mistaken for a real slot; row 22 uses it and
// gets a null proxy.
constexpr int noSlot = -1;
// The unit of each row's initial value, in variable-table order.
constexpr int kInitialValueSlots[VariableControlDataSet::rowVariableCount] = {
    Slot::PressureSlot,      Slot::VelocitySlot,      Slot::VelocitySlot,      Slot::VelocitySlot,
    Slot::TemperatureSlot,   Slot::ConcentrationSlot, Slot::ConcentrationSlot, Slot::ConcentrationSlot,
    Slot::ConcentrationSlot, Slot::ConcentrationSlot, Slot::ConcentrationSlot, Slot::ConcentrationSlot,
    Slot::ConcentrationSlot, Slot::ConcentrationSlot, Slot::ConcentrationSlot, Slot::ConcentrationSlot,
    Slot::ConcentrationSlot, Slot::ConcentrationSlot, Slot::ConcentrationSlot, Slot::ConcentrationSlot,
    Slot::SpecificEnergySlot, Slot::SpecificPowerSlot, noSlot,                Slot::DynamicViscositySlot,
    Slot::DensitySlot,       Slot::ViscositySlot,     Slot::VoltageSlot,
};

// The residual unit of each selector position, in position order.
constexpr Slot kResidualSlots[VariableCodeSelector::positionCount] = {
    Slot::PowerSlot, Slot::MassFlowrateSlot, Slot::ForceSlot, Slot::PowerDissipationSlot, Slot::CurrentSlot};

// The conversion-table classes of the initial values' units. A viscosity
// record selects the unit that is registered, not the second one.
struct ClassSlot {
    int unitClass;
    Slot slot;
};
// Each class occurs once, so the order of the entries does not matter to the search in
// initialValueUnitOfClass.
constexpr ClassSlot kInitialValueClasses[] = {
    {4, Slot::TemperatureSlot},    {10, Slot::VelocitySlot},      {13, Slot::PressureSlot},
    {16, Slot::DynamicViscositySlot}, {17, Slot::DensitySlot},    {30, Slot::SpecificEnergySlot},
    {31, Slot::SpecificPowerSlot}, {44, Slot::ConcentrationSlot}, {51, Slot::VoltageSlot},
};

bool isConcentrationSlot(int slot) { return slot == Slot::ConcentrationSlot; }

}  // namespace

VariableControlDataSet::VariableControlDataSet(void* owner, Group* group, SolverControlChangeListener* listener)
    : SolverControlChildDataSet(owner, listener),
      initialValuesSeparator_("initialVariables"),
      group_(group),
      variable_("variable", variableId),
      allInitialValues_("allInitialValues", allInitialValuesId) {
    // Every slot gets its own unit object, even where two makers are the same: slots 10 and 15 are
    // both dynamic viscosity but hold separate choices.
    for (unsigned slot = 0; slot < unitSlotCount; ++slot) {
        units_[slot] = kUnitMakers[slot]();
        proxies_[slot] = std::make_unique<UnitProxy>(units_[slot].get());
    }
    variableData_.reserve(rowVariableCount);
    initialVariableData_.reserve(rowVariableCount);
    for (unsigned row = 0; row < rowVariableCount; ++row) {
        const std::string name = VariableControlTypeEnum::kVariables[row].name;
        // The offset keeps the ids of different variables apart: row 2 gets 18 * 2 = 36, so its
        // first id is 6417 + 36 = 6453.
        variableData_.push_back(
            std::make_unique<VariableData>(*this, name, VariableData::propertyIdCount() * row));
        const int slot = kInitialValueSlots[row];
        UnitProxy* unit = slot == noSlot ? nullptr : proxies_[slot].get();
        initialVariableData_.push_back(std::make_unique<InitialVariableData>(
            *this, name, InitialVariableData::propertyIdCount() * row, unit));
        // A concentration is a fraction.
        if (isConcentrationSlot(slot)) {
            NumericValue<double>* value = initialVariableData_.back()->getValueProperty();
            value->setMinimum(0.0, NumericLimits<double>::Inclusive, "");
            value->setMaximum(1.0, NumericLimits<double>::Inclusive, "");
        }
    }
    // The 15 registered units take ids 6400 to 6414, directly below variableId. Registering one
    // more would give it 6415, which the variable choice already uses.
    for (unsigned slot = 0; slot < registeredUnitCount; ++slot) addProperty(firstUnitId + slot, units_[slot].get());
    insertProperty(&variable_);
    insertProperty(&allInitialValues_);
}

// The rows point at the unit proxies, so they go first.
VariableControlDataSet::~VariableControlDataSet() {
    initialVariableData_.clear();
    variableData_.clear();
}

void VariableControlDataSet::fillPropertySheet(PropertySheet*) {
    if (!group_) return;
    group_->addMember(&firstSeparator_);
    group_->addMember(&variable_);
    for (const auto& data : variableData_) data->appendToGroup(group_);
    group_->addMember(&initialValuesSeparator_);
    group_->addMember(&allInitialValues_);
    for (const auto& data : initialVariableData_) data->appendToGroup(group_);
}

// The new sheet has its own units and rows and starts again at variable 1, but it appends to the
// same group as this one.
DataSet* VariableControlDataSet::createNew() { return new VariableControlDataSet(getOwner(), group_, getChangeListener()); }

// A result can be a valid table row and still have no rows here, as for the melt fraction, so
// callers compare it with rowVariableCount before indexing.
unsigned VariableControlDataSet::rowOf(std::uint32_t variable) {
    // Ids past the int range name no variable either.
    if (variable > 0x7FFFFFFFu) return VariableControlTypeEnum::kUnknownVariable;
    return VariableControlTypeEnum::mapValue(static_cast<int>(variable));
}

void VariableControlDataSet::setCurrentVariable(std::uint32_t variable) {
    // For a variable without rows this index is 27 or more, so no row matches in the loop and each
    // one takes the disabling branch.
    const unsigned shown = rowOf(variable);
    for (unsigned row = 0; row < rowVariableCount; ++row) {
        if (row == shown) {
            variableData_[row]->updateEnabledStates();
            initialVariableData_[row]->updateEnabledStates();
        } else {
            variableData_[row]->disableAll();
            initialVariableData_[row]->disableAll();
        }
    }
}

VariableData* VariableControlDataSet::variableDataFor(std::uint32_t variable) const {
    const unsigned row = rowOf(variable);
    return row < rowVariableCount ? variableData_[row].get() : nullptr;
}

InitialVariableData* VariableControlDataSet::initialVariableDataFor(std::uint32_t variable) const {
    const unsigned row = rowOf(variable);
    return row < rowVariableCount ? initialVariableData_[row].get() : nullptr;
}

UnitEnum* VariableControlDataSet::residualUnitOfClass(int unitClass) const {
    // Kinds index kCodes and kResidualSlots in parallel, so both tables must keep the same order.
    // Class 33, for example, is found at kind 3, which gives the power dissipation unit.
    for (std::int32_t kind = 0; kind < VariableCodeSelector::positionCount; ++kind)
        if (VariableCodeSelector::codeOf(kind) == unitClass) return units_[kResidualSlots[kind]].get();
    return nullptr;
}

UnitEnum* VariableControlDataSet::initialValueUnitOfClass(int unitClass) const {
    // Class 16 yields the registered viscosity unit, so a change made through the result does not
    // touch the separate unit object behind row 25. The sheet keeps ownership of the unit
    // returned.
    for (const ClassSlot& entry : kInitialValueClasses)
        if (entry.unitClass == unitClass) return units_[entry.slot].get();
    return nullptr;
}

}  // namespace qardata
