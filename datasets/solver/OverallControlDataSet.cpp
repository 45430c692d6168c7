/*
 * Builds the rows of the overall solver settings from two constant tables, registers them with the
 * data set and appends them to the host's group. Switches and double values are reached by enum
 * index, so each table must keep the order of its enum. Filling the group and setting the enabled
 * states are separate steps: updateEnabledStates reads the values stored at the moment of the
 * call, so it has to run again once those change.
 */
#include "datasets/solver/OverallControlDataSet.h"

#include "properties/Group.h"

namespace qardata {

namespace {

constexpr unsigned boolType = 2;
constexpr unsigned intType = 3;
constexpr unsigned multiGrid = 1;
constexpr int maximumIterations = 32767;

// The array below is sized by switchCount, so a surplus row does not compile, but a forgotten one
// does and leaves a null key and id 0. The ids are not consecutive and cannot be computed from the
// index.
struct SwitchRow {
    const char* key;
    unsigned id;
};
// In Switch order.
constexpr SwitchRow kSwitches[OverallControlDataSet::switchCount] = {
    {"usePlateConduction", 6274},
    {"useMultiGridDamping", 6275},
    {"useFreezeFlow", 6276},
    {"storeError", 6277},
    {"useMonitorPointConvergenceForTemp", 6278},
    {"useNetworkAssemblyBlockCorrection", 6279},
    {"useDoublePrecisionSolver", 6284},
};

// These indices follow the order of the proxy list that the constructor hands to numbers_; change
// both together.
enum : int { velocityUnit, temperatureDifferenceUnit };
// In Number order.
const rows::NumericRow kNumbers[] = {
    {"fanRelaxation", 6280, 0.5, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"estimatedFreeConvectionVelocity", 6282, 0.2, velocityUnit, rows::exclusive(0.0), rows::none},
    {"requiredAccuracy", 6285, 0.5, temperatureDifferenceUnit, rows::inclusive(0.0), rows::none},
    {"residualThreshold", 6288, 10.0, rows::noUnit, rows::exclusive(0.0), rows::none},
};

// Both ends are inclusive: 1 and 32767 are within the range, 0 and 32768 outside it. The default
// of 500 fits.
void limitIterations(NumericValue<int>& value) {
    value.setMinimum(1, NumericLimits<int>::Inclusive, "");
    value.setMaximum(maximumIterations, NumericLimits<int>::Inclusive, "");
}

}  // namespace

OverallControlDataSet::OverallControlDataSet(void* owner, Group* group, SolverControlChangeListener* listener,
                                             AttributeNotifierInterface* notifier)
    : SolverControlChildDataSet(owner, listener),
      group_(group),
      solverOption_(solverOptionId),
      outerIteration_("outerIteration", intType, outerIterationId, 500, nullptr),
      errorVariable_("errorVariable", notifier, errorVariableId, false),
      velocityUnit_(0u),
      velocityProxy_(&velocityUnit_),
      temperatureDifferenceUnit_(0u),
      temperatureDifferenceProxy_(&temperatureDifferenceUnit_),
      numberOfIterations_("numberOfIterations", intType, numberOfIterationsId, 500, nullptr),
      numbers_(*this, kNumbers, {&velocityProxy_, &temperatureDifferenceProxy_}),
      monitorPoint_("monitorPoint") {
    // The switches must exist before the loop below registers them, and before getSwitch, which
    // indexes the vector without a bounds check.
    for (const SwitchRow& row : kSwitches) switches_.push_back(std::make_unique<Value<bool>>(row.key, boolType, row.id, false));
    insertProperty(&solverOption_);
    insertProperty(&outerIteration_);
    limitIterations(outerIteration_);
    for (const auto& value : switches_) insertProperty(value.get());
    insertProperty(&errorVariable_);
    addProperty(velocityUnitId, &velocityUnit_);
    addProperty(temperatureDifferenceUnitId, &temperatureDifferenceUnit_);
    insertProperty(&numberOfIterations_);
    limitIterations(numberOfIterations_);
    // The host keeps the unit of the convergence values apart.
    temperatureDifferenceUnit_.setFlag(true);
}

OverallControlDataSet::~OverallControlDataSet() = default;

bool OverallControlDataSet::merge(DataSet*) { return false; }

void OverallControlDataSet::fillPropertySheet(PropertySheet*) {
    if (!group_) return;
    rows::appendValid(*group_, {&solverOption_, &outerIteration_, &getNumber(FanRelaxation),
                                switches_[UsePlateConduction].get(), switches_[UseDoublePrecisionSolver].get(),
                                switches_[UseNetworkAssemblyBlockCorrection].get(),
                                switches_[UseMultiGridDamping].get(), switches_[UseFreezeFlow].get(),
                                switches_[StoreError].get(), &errorVariable_,
                                &getNumber(EstimatedFreeConvectionVelocity)});
    // The separator goes in directly, between two appendValid calls, because its place in the
    // group divides the general rows from the convergence rows.
    group_->addMember(&monitorPoint_);
    rows::appendValid(*group_, {switches_[UseMonitorPointConvergenceForTemp].get(), &getNumber(RequiredAccuracy),
                                &numberOfIterations_, &getNumber(ResidualThreshold)});
}

// The unit changes state together with the required accuracy, the number that is shown in it.
void OverallControlDataSet::setMonitorPointConvergenceEnabled(bool enabled) {
    temperatureDifferenceUnit_.setEnabled(enabled);
    getNumber(RequiredAccuracy).setEnabled(enabled);
    numberOfIterations_.setEnabled(enabled);
    getNumber(ResidualThreshold).setEnabled(enabled);
}

void OverallControlDataSet::updateEnabledStates(bool monitorSection) {
    errorVariable_.setEnabled(switches_[StoreError]->getStoredValue());
    monitorPoint_.setEnabled(monitorSection);
    switches_[UseMonitorPointConvergenceForTemp]->setEnabled(monitorSection);
    // The stored switch alone is not enough: if it is on but monitorSection is false, the
    // convergence values are still disabled.
    setMonitorPointConvergenceEnabled(monitorSection &&
                                      switches_[UseMonitorPointConvergenceForTemp]->getStoredValue());
    // Only the enabled state follows the solver option; the damping switch's own value is not
    // written here.
    switches_[UseMultiGridDamping]->setEnabled(solverOption_.getStoredValue() == multiGrid);
}

}  // namespace qardata
