/*
 * Assembles the set-up from separate sheets that are created together and live as long as this
 * object. The vector owns them, while typed raw pointers give direct access to each one. Lookups,
 * resets and flag changes loop over the vector; filling instead calls chosen sheets in a fixed
 * order, because they share one group.
 */
#include "datasets/object/ModelSetupDataSet.h"

#include "datasets/setup/AuxiliaryVariablesDataSet.h"
#include "datasets/setup/GlobalDataSet.h"
#include "datasets/setup/GravityDataSet.h"
#include "datasets/setup/ModelDataSet.h"
#include "datasets/setup/SolarDataSet.h"
#include "datasets/setup/TurbulenceDataSet.h"
#include "datasets/setup/VisibilityDataSet.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// Moves ownership into the vector and returns a typed pointer, which stays valid when the vector
// grows because the sheet itself does not move.
template <typename Sheet>
Sheet* adopt(std::vector<std::unique_ptr<DataSet>>& members, std::unique_ptr<Sheet> sheet)
{
    Sheet* raw = sheet.get();
    members.push_back(std::move(sheet));
    return raw;
}
} // namespace

ModelSetupDataSet::ModelSetupDataSet(AttributeNotifierInterface* notifier, ModelSetupNotifier* context)
    : sharedGroup("UNSEEN_STRING", "ModelSetup", 1)
{
    members.reserve(7);
    // The order of adoption is also the search order of getProperty, so it decides which sheet
    // answers for an id that two of them hold.
    model = adopt(members, std::make_unique<ModelDataSet>(&sharedGroup, notifier, context));
    gravity = adopt(members, std::make_unique<GravityDataSet>(&sharedGroup, context));
    turbulence = adopt(members, std::make_unique<TurbulenceDataSet>(&sharedGroup, context, notifier));
    global = adopt(members, std::make_unique<GlobalDataSet>(&sharedGroup, notifier, context));
    solar = adopt(members, std::make_unique<SolarDataSet>(context));
    auxiliaryVariables = adopt(members, std::make_unique<AuxiliaryVariablesDataSet>(&sharedGroup, notifier, context));
    visibility = adopt(members, std::make_unique<VisibilityDataSet>(context, notifier));
}

// The group is declared after the vector and would by default be destroyed before the sheets that
// were given its address, hence the explicit clearing.
ModelSetupDataSet::~ModelSetupDataSet()
{
    // The members point into the shared group; they go first.
    members.clear();
    sharedGroup.clearMembers();
}

void ModelSetupDataSet::resetAllStates()
{
    for (auto& member : members)
        member->resetAllStates();
}

void ModelSetupDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Cleared once, before the first sheet adds to it; clearing between the calls would drop what
    // earlier sheets had added.
    sharedGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&sharedGroup);
    model->fillPropertySheet(sheet);
    gravity->fillPropertySheet(sheet);
    turbulence->fillPropertySheet(sheet);
    global->fillPropertySheet(sheet);
    // These two steps come last, after the global settings have been filled in.
    model->fillStoredVariables();
    auxiliaryVariables->appendToParentGroup();
}

DataSet* ModelSetupDataSet::createNew() { return new ModelSetupDataSet(model->getAttributeNotifier(), model->getContext()); }

Property* ModelSetupDataSet::getProperty(unsigned id)
{
    for (auto& member : members)
        if (Property* p = member->getProperty(id))
            return p;
    return nullptr;
}

void ModelSetupDataSet::setAllPropertyFlags(bool flag)
{
    for (auto& member : members)
        member->setAllPropertyFlags(flag);
}

void ModelSetupDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    GravityDataSet::getFindPropertyList(list);
    SolarDataSet::getFindPropertyList(list);
}

} // namespace qardata
