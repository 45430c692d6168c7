/*
 * Offers the derived quantities as seven request properties, created from a table and owned by
 * this sheet. They can be listed on the parent's tab behind a separator, or in a group of their
 * own together with their units. Listing and availability are separate: enableVariables and
 * disableForBadSolution change the states and leave the groups alone.
 */
#include "datasets/setup/AuxiliaryVariablesDataSet.h"

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

#include <vector>

namespace qardata {

namespace {
struct VariableRow {
    const char* key;
    unsigned id;
};

// Rows must follow the order of the Variable enum, because the enable lists index the variables by
// it: V::TotalPressure is 5, the sixth row, id 9221.
constexpr VariableRow variableRows[AuxiliaryVariablesDataSet::variableCount] = {
    {"comfortTemperature", 9216}, {"flowAngle", 9217},     {"draftTemperatureAndadpi", 9218},
    {"pmvAndppd", 9219},          {"percentageSaturation", 9220}, {"totalPressure", 9221},
    {"laqiAndcre", 9222},
};

// The comfort quantities belong to the ventilation product; saturation
// needs concentrations.
using V = AuxiliaryVariablesDataSet::Variable;
constexpr V alwaysOffered[] = {V::FlowAngle, V::TotalPressure};
constexpr V ventilationOnly[] = {V::ComfortTemperature, V::DraftTemperatureAndAdpi, V::PmvAndPpd, V::LaqiAndCre};
constexpr V withConcentrations[] = {V::PercentageSaturation};

// Shared by all sheets in the process, so an answer once kept also serves sheets that have another
// notifier.
KeptHostAnswer thermalProduct(&AttributeNotifierInterface::isThermalProduct);
KeptHostAnswer concentrationsAvailable(&AttributeNotifierInterface::hasConcentrations);
} // namespace

AuxiliaryVariablesDataSet::AuxiliaryVariablesDataSet(LogicalGroup* parentGroup_,
                                                     AttributeNotifierInterface* notifier_,
                                                     ModelSetupNotifier* context_)
    : ModelSetupBase(parentGroup_, context_), separator("auxiliaryVariables"),
      ownGroup("UNSEEN_STRING", "UNSEEN_STRING", 1), notifier(notifier_)
{
    for (unsigned i = 0; i < variableCount; ++i) {
        variables[i] = std::make_unique<AuxiliaryVariableProperty>(variableRows[i].key, variableRows[i].id);
        insertProperty(variables[i].get());
    }
}

AuxiliaryVariablesDataSet::~AuxiliaryVariablesDataSet() { ownGroup.clearMembers(); }

bool AuxiliaryVariablesDataSet::merge(DataSet*) { return false; }

void AuxiliaryVariablesDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Starts from an empty group so that units dropped since an earlier fill do not linger in it.
    ownGroup.clearMembers();
    for (const auto& variable : variables)
        addVariableToGroup(variable.get());
    if (sheet)
        sheet->addGroup(&ownGroup);
}

DataSet* AuxiliaryVariablesDataSet::createNew()
{
    return new AuxiliaryVariablesDataSet(parentGroup, notifier, context);
}

// Unlike addVariableToGroup, this lists the variables without their units. The parent group is
// shared with other blocks, so it is not cleared here.
void AuxiliaryVariablesDataSet::appendToParentGroup()
{
    if (!parentGroup)
        return;
    parentGroup->addMember(&separator);
    for (const auto& variable : variables)
        parentGroup->addMember(variable.get());
}

void AuxiliaryVariablesDataSet::addVariableToGroup(AuxiliaryVariableProperty* variable)
{
    if (!variable)
        return;
    ownGroup.addMember(variable);
    std::vector<Property*> units;
    variable->getUnits(units);
    for (Property* unit : units)
        ownGroup.addMember(unit);
}

void AuxiliaryVariablesDataSet::enableVariables()
{
    // Undoes what disableForBadSolution left on the separator; a variable switched off there comes
    // back only if its condition below holds.
    separator.setEnabledState(Property::Enabled);
    separator.setMessageKey("");
    for (V v : alwaysOffered)
        variables[v]->setEnabled(true);
    if (!thermalProduct.get(notifier))
        for (V v : ventilationOnly)
            variables[v]->setEnabled(true);
    if (concentrationsAvailable.get(notifier))
        for (V v : withConcentrations)
            variables[v]->setEnabled(true);
}

void AuxiliaryVariablesDataSet::disableForBadSolution()
{
    // The separator stays enabled but carries the reason, while the variables themselves are
    // switched off.
    separator.setEnabledState(Property::EnabledWithReason);
    separator.setMessageKey("badSolution");
    for (const auto& variable : variables)
        variable->setEnabled(false);
}

AuxiliaryVariableProperty* AuxiliaryVariablesDataSet::getVariable(unsigned position) const
{
    return position < variableCount ? variables[position].get() : nullptr;
}

} // namespace qardata
