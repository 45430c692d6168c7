/*
 * Holds one variable's twenty sheet rows and decides which of them can be edited. The constructor
 * shifts a shared set of ids by the variable's offset, creates the numeric rows from a table, and
 * registers everything with the owning sheet, whose unit proxies must already exist. Numeric
 * values are then reached by table position, so the accessors depend on the table's order.
 * updateEnabledStates combines the row index, the two automatic/user types and residualUnitKind,
 * and these must be set before it runs because the setters here do not call it again.
 */
#include "datasets/solver/VariableData.h"

#include "datasets/solver/VariableControlDataSet.h"
#include "core/NearlyEqual.h"
#include "properties/Group.h"

namespace qardata {

namespace {

constexpr unsigned intType = 3;

// Ids less the variable's offset.
enum : unsigned {
    // The gaps at 6420, 6421 and from 6424 up are filled by kNumbers. Together the 5 ids here and
    // the 13 there make the 18 that propertyIdCount reports, so a new id means changing that count
    // too.
    innerIterationsId = 6417,
    falseTimeStepTypeId = 6418,
    falseTimeStepDampingId = 6419,
    terminationResidualsTypeId = 6422,
    terminationResidualsDampingId = 6423,
};

// Unit positions of the rows below: the proxies handed to NumericRows.
enum : int { timeUnit, powerUnit, massFlowrateUnit, forceUnit, powerDissipationUnit, currentUnit };

// The values in member order: the false-time-step pair, the residual pair
// of each kind (kind order), the linear relaxation. Automatic values carry
// no bounds; what the user gives must be a usable positive size.
constexpr double tiny = 1e-15;
constexpr double huge = 1e15;
// The order is relied on by position: falseTimeStepValue, terminationResidualsValue and
// linearRelaxation compute indexes into it. Each pair must stay automatic first, then user, and
// the residual pairs must follow the kinds of VariableCodeSelector.
const rows::NumericRow kNumbers[] = {
    {"falseTimeStepValue", 6420, 0.0, timeUnit, rows::none, rows::none},
    {"falseTimeStepValue", 6421, 0.0, timeUnit, rows::inclusive(tiny), rows::inclusive(huge)},
    {"terminationResidualsValue", 6424, 0.0, powerUnit, rows::none, rows::none},
    {"terminationResidualsValue", 6425, 0.0, powerUnit, rows::inclusive(tiny), rows::inclusive(huge)},
    {"terminationResidualsValue", 6426, 0.0, massFlowrateUnit, rows::none, rows::none},
    {"terminationResidualsValue", 6427, 0.0, massFlowrateUnit, rows::inclusive(tiny), rows::inclusive(huge)},
    {"terminationResidualsValue", 6428, 0.0, forceUnit, rows::none, rows::none},
    {"terminationResidualsValue", 6429, 0.0, forceUnit, rows::inclusive(tiny), rows::inclusive(huge)},
    {"terminationResidualsValue", 6430, 0.0, powerDissipationUnit, rows::none, rows::none},
    {"terminationResidualsValue", 6431, 0.0, powerDissipationUnit, rows::inclusive(tiny), rows::inclusive(huge)},
    {"terminationResidualsValue", 6432, 0.0, currentUnit, rows::none, rows::none},
    {"terminationResidualsValue", 6433, 0.0, currentUnit, rows::inclusive(tiny), rows::inclusive(huge)},
    {"linearRelaxation", 6434, 0.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
};
constexpr std::size_t numberCount = sizeof(kNumbers) / sizeof(kNumbers[0]);
constexpr std::size_t firstResidual = 2;
// The relaxation is found as the last entry, position 12, so a row added after it would be
// returned in its place.
constexpr std::size_t linearRelaxationPosition = numberCount - 1;

// Rows whose variable is not solved for, so only its relaxation may apply:
// turbulent viscosity, density and viscosity.
bool isNoSolveRow(unsigned row) { return row >= 23 && row <= 25; }

// Both ends are included, so -19 to 19 gives 39 values and -19 to 9 gives 29.
std::vector<double> steps(int from, int to) {
    std::vector<double> values;
    for (int v = from; v <= to; ++v) values.push_back(v);
    return values;
}

// Both ends and the position of 0.
std::vector<unsigned> marksOf(int from, int to) {
    // With one value per whole number, 0 sits at index -from. For -19 to 9 the marks are 0, 19 and
    // 28. This needs from to be 0 or less and to be 0 or more.
    return {0u, static_cast<unsigned>(-from), static_cast<unsigned>(to - from)};
}

void setUpSlider(BoundedDoubleValue& slider, const std::vector<double>& values, const std::vector<unsigned>& marks) {
    slider.setBoundedValue(values.data(), values.size(), 1.0, 1.0, 1.0);
    slider.setDisplayFlag(false);
    slider.setMarkFlag(true);
    slider.setMarkedPositions(marks);
}

}  // namespace

// The list is built on the first call and then kept for the rest of the program, so the pointer
// into it that the sliders are given stays valid and every variable uses the same scale.
const std::vector<double>& VariableData::falseTimeStepDampingValues() {
    static const std::vector<double> values = steps(-19, 19);
    return values;
}

const std::vector<double>& VariableData::terminationResidualsDampingValues() {
    static const std::vector<double> values = steps(-19, 9);
    return values;
}

const std::vector<unsigned>& VariableData::falseTimeStepDampingMarks() {
    static const std::vector<unsigned> marks = marksOf(-19, 19);
    return marks;
}

const std::vector<unsigned>& VariableData::terminationResidualsDampingMarks() {
    static const std::vector<unsigned> marks = marksOf(-19, 9);
    return marks;
}

// The offset must be an exact multiple of propertyIdCount, because the row is recovered from it by
// division: 36 / 18 = 2. A wrong offset would also select the wrong rules in updateEnabledStates,
// which tests the row index.
VariableData::VariableData(VariableControlDataSet& owner, const std::string& name, unsigned idOffset)
    : name_(name),
      row_(idOffset / propertyIdCount()),
      innerIterations_("innerIterations", intType, innerIterationsId + idOffset, 0, nullptr),
      falseTimeStepSeparator_("falseTimeStep"),
      falseTimeStepType_("falseTimeStepType", falseTimeStepTypeId + idOffset),
      falseTimeStepDamping_(falseTimeStepDampingId + idOffset, "falseTimeStepDamping",
                            static_cast<unsigned>(falseTimeStepDampingValues().size()),
                            BoundedDoubleValue::Increasing, nullptr, 1.0, 0),
      terminationResidualsSeparator_("terminationResiduals"),
      terminationResidualsType_("terminationResidualsType", terminationResidualsTypeId + idOffset),
      terminationResidualsDamping_(terminationResidualsDampingId + idOffset, "terminationResidualsDamping",
                                   static_cast<unsigned>(terminationResidualsDampingValues().size()),
                                   BoundedDoubleValue::Increasing, nullptr, 1.0, 0) {
    innerIterations_.setMinimum(1, NumericLimits<int>::Inclusive, "");
    innerIterations_.setMaximum(32767, NumericLimits<int>::Inclusive, "");
    setUpSlider(falseTimeStepDamping_, falseTimeStepDampingValues(), falseTimeStepDampingMarks());
    setUpSlider(terminationResidualsDamping_, terminationResidualsDampingValues(),
                terminationResidualsDampingMarks());

    // The table is constant and shared by the variables, so a copy is made to carry this
    // variable's shifted ids.
    std::vector<rows::NumericRow> numbers(kNumbers, kNumbers + numberCount);
    for (rows::NumericRow& row : numbers) row.id += idOffset;
    using Slot = VariableControlDataSet;
    // The proxies are listed in the order of the unit positions timeUnit to currentUnit, by which
    // the table rows refer to them. Swapping two here would show values in the wrong unit.
    numbers_ = std::make_unique<rows::NumericRows>(
        owner, numbers.data(), numbers.size(),
        std::initializer_list<UnitProxy*>{owner.getUnitProxy(Slot::TimeSlot), owner.getUnitProxy(Slot::PowerSlot),
                                          owner.getUnitProxy(Slot::MassFlowrateSlot),
                                          owner.getUnitProxy(Slot::ForceSlot),
                                          owner.getUnitProxy(Slot::PowerDissipationSlot),
                                          owner.getUnitProxy(Slot::CurrentSlot)});
    // The automatic values are the solver's own; the host marks them so.
    falseTimeStepValue(false).setFlag(true);
    for (int kind = 0; kind < VariableCodeSelector::positionCount; ++kind) terminationResidualsValue(kind, false)->setFlag(true);

    // This one list drives display order, registration and disabling, so a row left out of it
    // would be missing from all three. It stores addresses of this object's own fields, which is
    // why the object must stay where it was built.
    members_ = {&innerIterations_,       &falseTimeStepSeparator_,        &falseTimeStepType_,
                &falseTimeStepDamping_,  numbers_->at(0),                 numbers_->at(1),
                &terminationResidualsSeparator_, &terminationResidualsType_, &terminationResidualsDamping_};
    // Adds the ten residual values and the relaxation, positions 2 to 12, which brings the nine
    // rows above to twenty.
    for (std::size_t i = firstResidual; i < numberCount; ++i) members_.push_back(numbers_->at(i));
    for (Property* p : members_) {
        p->setVariableName(name);
        owner.insertProperty(p);
    }
}

VariableData::~VariableData() = default;

NumericValue<double>& VariableData::falseTimeStepValue(bool user) const { return *numbers_->at(user ? 1 : 0); }

// Pairs start at position 2 and take two places per kind. The user value of kind 3 is at 2 + 2 * 3
// + 1 = 9, the power dissipation entry with id 6431 before the offset.
NumericValue<double>* VariableData::terminationResidualsValue(int kind, bool user) const {
    if (kind < 0 || kind >= VariableCodeSelector::positionCount) return nullptr;
    return numbers_->at(firstResidual + 2 * static_cast<std::size_t>(kind) + (user ? 1 : 0));
}

NumericValue<double>& VariableData::linearRelaxation() const { return *numbers_->at(linearRelaxationPosition); }

void VariableData::appendToGroup(Group* group) const {
    if (!group) return;
    for (Property* p : members_) group->addMember(p);
}

// Covers the separators and the relaxation too, so nothing of a variable that is not shown stays
// editable.
void VariableData::disableAll() {
    for (Property* p : members_) p->setEnabled(false);
}

void VariableData::updateEnabledStates() {
    falseTimeStepSeparator_.setEnabled(true);
    terminationResidualsSeparator_.setEnabled(true);
    // Gates everything below except the relaxation, which depends on its own value alone. For
    // density, row 24, it is therefore the one row that can end up enabled.
    const bool solved = !isNoSolveRow(row_);
    innerIterations_.setEnabled(solved);

    // The pressure has no false time step.
    const bool falseTimeStep = solved && row_ != 0;
    falseTimeStepSeparator_.setEnabled(falseTimeStep);
    falseTimeStepType_.setEnabled(falseTimeStep);
    // A stored type of 0 means automatic: the damping and the automatic value are then enabled,
    // and otherwise the user value is enabled instead.
    const bool automaticStep = falseTimeStepType_.getStoredValue() == 0;
    falseTimeStepDamping_.setEnabled(falseTimeStep && automaticStep);
    falseTimeStepValue(false).setEnabled(falseTimeStep && automaticStep);
    falseTimeStepValue(true).setEnabled(falseTimeStep && !automaticStep);

    terminationResidualsSeparator_.setEnabled(solved);
    terminationResidualsType_.setEnabled(solved);
    const bool automaticResidual = terminationResidualsType_.getStoredValue() == 0;
    terminationResidualsDamping_.setEnabled(solved && automaticResidual);
    for (int kind = 0; kind < VariableCodeSelector::positionCount; ++kind) {
        // At most one of the ten residual values ends up enabled. With code 12 the position is 2,
        // so a user type enables only the force value with id 6429 before the offset. If no known
        // code was ever set, the position is 0 and the power pair is used.
        const bool shown = solved && residualUnitKind.position() == kind;
        terminationResidualsValue(kind, false)->setEnabled(shown && automaticResidual);
        terminationResidualsValue(kind, true)->setEnabled(shown && !automaticResidual);
    }

    // A relaxation of 1 relaxes nothing; only another one is worth editing.
    linearRelaxation().setEnabled(!nearlyEqual(linearRelaxation().getStoredValue(), 1.0));
}

// Hands over the same scale as the constructor did, so the marked positions set there still fall
// on -19, 0 and 19.
void VariableData::setFalseTimeStepDamping(double damping) {
    const std::vector<double>& values = falseTimeStepDampingValues();
    falseTimeStepDamping_.setBoundedValue(values.data(), values.size(), damping, damping, 1.0);
}

// This scale ends at 9, not 19, so the two dampings cannot share one list: a false-time-step
// damping of 15 has no step here.
void VariableData::setTerminationResidualsDamping(double damping) {
    const std::vector<double>& values = terminationResidualsDampingValues();
    terminationResidualsDamping_.setBoundedValue(values.data(), values.size(), damping, damping, 1.0);
}

}  // namespace qardata
