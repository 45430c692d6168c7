/*
 * Keeps the start settings of one solver variable as three properties registered in the owning
 * sheet. The start type governs the other two: updateEnabledStates opens the value or the solution
 * set to match it, and disableAll locks all three.
 */
#include "datasets/solver/InitialVariableData.h"

#include "datasets/solver/VariableControlDataSet.h"
#include "properties/Group.h"

namespace qardata {

namespace {
constexpr unsigned doubleType = 4;
constexpr unsigned solutionSetType = 19;
constexpr unsigned userSpecified = 1;
constexpr unsigned selectedSolutionSet = 2;
}  // namespace

// An offset of 8 gives the ids 7449, 7450 and 7452, and leaves 7451 free.
InitialVariableData::InitialVariableData(VariableControlDataSet& owner, const std::string& name,
                                         unsigned idOffset, UnitProxy* unit)
    : owner_(&owner),
      initialValue_("initialValue", firstId + idOffset),
      value_("value", doubleType, firstId + 1 + idOffset, 0.0, unit),
      solutionSet_("solutionSet", solutionSetType, firstId + 3 + idOffset, "") {
    for (Property* p : {static_cast<Property*>(&initialValue_), static_cast<Property*>(&value_),
                        static_cast<Property*>(&solutionSet_)}) {
        p->setVariableName(name);
        owner.insertProperty(p);
    }
}

InitialVariableData::~InitialVariableData() = default;

void InitialVariableData::appendToGroup(Group* group) {
    if (!group) return;
    group->addMember(&initialValue_);
    group->addMember(&value_);
    group->addMember(&solutionSet_);
}

// Type 1 opens the value and type 2 the solution set; any other type locks both.
void InitialVariableData::updateEnabledStates() {
    initialValue_.setEnabled(true);
    const unsigned type = initialValue_.getStoredValue();
    value_.setEnabled(type == userSpecified);
    solutionSet_.setEnabled(type == selectedSolutionSet);
}

// Only the states change; the stored entries remain, and updateEnabledStates brings the right rows
// back.
void InitialVariableData::disableAll() {
    initialValue_.setEnabled(false);
    value_.setEnabled(false);
    solutionSet_.setEnabled(false);
}

}  // namespace qardata
