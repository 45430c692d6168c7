/*
 * Joins a time part and a temperature part into one attribute sheet. Both parts are built on this
 * sheet and enter their properties into it; resets, modified marks and flags then go to the two
 * parts first and to the base class last. Filling rebuilds the members of two groups, one for each
 * part, and may choose the tab to show.
 */
#include "datasets/transient/TransientAttributeDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
constexpr unsigned timeTab = 0;
constexpr unsigned temperatureTab = 1;
} // namespace

TransientAttributeDataSet::TransientAttributeDataSet(AttributeNotifierInterface* notifier, NodeListInterface* nodeList,
                                                     TransientCallbackInterface* hostCallback_)
    : AttributeDataSet("Transient"), timeGroup("multiplierVsTime", "Transient", 0), hostCallback(hostCallback_)
{
    // The temperature side has no group of its own: it takes over the attribute group of the base
    // class under a new name.
    getAttributeGroup().setName("multiplierVsTemperature");
    timeFunctions = std::make_unique<TransientTimeFunctionProperties>(*this, notifier);
    activation = std::make_unique<TransientActivationProperties>(*this, notifier, nodeList);
}

TransientAttributeDataSet::~TransientAttributeDataSet()
{
    timeFunctions.reset();
    activation.reset();
}

void TransientAttributeDataSet::resetAllStates()
{
    timeFunctions->resetAllStates();
    activation->resetAllStates();
    AttributeDataSet::resetAllStates();
}

void TransientAttributeDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Both groups are emptied first, so that a repeated fill does not list members twice. This has
    // to come before the base call, or members entered by the base would be lost again.
    timeGroup.clearMembers();
    getAttributeGroup().clearMembers();
    AttributeDataSet::fillPropertySheet(sheet);
    if (sheet)
        sheet->addGroup(&timeGroup);
    timeGroup.addMember(getNameProperty());
    activation->addToGroup(getAttributeGroup());
    timeFunctions->addToGroup(timeGroup);
    // Without a sheet the groups have still been refilled; only the choice of a tab is left out.
    if (!sheet)
        return;
    const bool time = timeFunctions->activateTime.getStoredValue();
    const bool temperature = activation->activateTemperature.getStoredValue();
    // A tab is chosen only when exactly one of the two switches is on. With both on or both off
    // the current index is not touched here.
    if (time != temperature)
        sheet->setCurrentIndex(time ? timeTab : temperatureTab);
}

void TransientAttributeDataSet::setAllModified()
{
    timeFunctions->setAllModified();
    activation->setAllModified();
    AttributeDataSet::setAllModified();
}

DataSet* TransientAttributeDataSet::createNew()
{
    // The new sheet shares the host objects but copies no values. Notifier and node list are read
    // back from the activation part, since this class does not keep them itself.
    return new TransientAttributeDataSet(activation->getNotifier(), activation->getNodeList(), hostCallback);
}

void TransientAttributeDataSet::setAllPropertyFlags(bool flag)
{
    timeFunctions->setAllPropertyFlags(flag);
    activation->setAllPropertyFlags(flag);
    AttributeDataSet::setAllPropertyFlags(flag);
}

void TransientAttributeDataSet::updateEnabledStates()
{
    timeFunctions->updateEnabledStates();
    activation->updateEnabledStates();
}

void TransientAttributeDataSet::getFindPropertyList(std::vector<Property*>&) {}

} // namespace qardata
