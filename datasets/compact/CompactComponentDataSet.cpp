/*
 * Assembles the component's sheet from five parts and directs the operations that involve more
 * than one of them. The constructor registers the shared units and then builds the parts, which
 * receive proxies to those units. Filling a property sheet empties the five groups and lets each
 * part append its members, while a refresh runs the parts in a fixed order with the model first.
 * Searching works without a sheet, through static functions that append criteria to the caller's
 * list.
 */
#include "datasets/compact/CompactComponentDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
const char* const tab = "CompactComponent";
} // namespace

// The groups, units and proxies are members and so exist before the body runs. The parts keep
// pointers to them, which is why the parts are created here and not in the initialiser list.
CompactComponentDataSet::CompactComponentDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), modelGroup("modelData", tab, 1), geometryGroup("geometryData", tab, 1),
      ballsPinsGroup("ballsPinsData", tab, 1), leadsGroup("leadsData", tab, 1), networkGroup("networkData", tab, 1),
      constructionLengthUnit("constructionLengthUnit", 0), resistanceUnit(0), powerUnit(0), areaUnit(0),
      lengthProxy(&constructionLengthUnit), resistanceProxy(&resistanceUnit), powerProxy(&powerUnit),
      areaProxy(&areaUnit)
{
    addProperty(LengthUnitId, &constructionLengthUnit);
    addProperty(ResistanceUnitId, &resistanceUnit);
    addProperty(PowerUnitId, &powerUnit);
    addProperty(AreaUnitId, &areaUnit);
    // Each part may reach the ones made before it while it is built.
    modelData = std::make_unique<CompactComponentModelData>(*this, notifier, &lengthProxy, &powerUnit, &powerProxy);
    bodyData = std::make_unique<CompactComponentBodyData>(*this, &lengthProxy);
    ballsPinsData = std::make_unique<CompactComponentBallsPinsData>(*this, &areaProxy, &resistanceProxy);
    leadsData = std::make_unique<CompactComponentLeadsData>(*this, &lengthProxy, &resistanceProxy);
    networkData = std::make_unique<CompactComponentNetworkData>(*this, &resistanceUnit, &resistanceProxy);
}

CompactComponentDataSet::~CompactComponentDataSet()
{
    // The parts go first, in the order they were made, while the units they
    // show their values in still exist.
    modelData.reset();
    bodyData.reset();
    ballsPinsData.reset();
    leadsData.reset();
    networkData.reset();
    for (LogicalGroup* g : {&modelGroup, &geometryGroup, &ballsPinsGroup, &leadsGroup, &networkGroup})
        g->clearMembers();
}

// A null sheet is accepted: the groups are still refilled, just not added anywhere.
void CompactComponentDataSet::fillPropertySheet(PropertySheet* sheet)
{
    for (LogicalGroup* g : {&modelGroup, &geometryGroup, &ballsPinsGroup, &leadsGroup, &networkGroup}) {
        // The balls-and-pins and leads parts append without emptying their group, so a second fill
        // would list their members twice if this were left out.
        g->clearMembers();
        if (sheet)
            sheet->addGroup(g);
    }
    modelData->fillGroup(modelGroup);
    bodyData->fillGroup(geometryGroup);
    ballsPinsData->fillGroup(ballsPinsGroup);
    leadsData->fillGroup(leadsGroup);
    networkData->fillGroup(networkGroup);
    // The base class comes last so that its groups follow the five added above.
    LocationDataSet::fillPropertySheet(sheet);
}

// The network part is told separately, in addition to the flag that parts read through
// isAllModified().
void CompactComponentDataSet::setAllModified()
{
    allModified = true;
    networkData->setAllModified();
    LocationDataSet::setAllModified();
}

// The new sheet shares only the notifier and starts from default values; nothing is copied from
// this one. It is returned as a raw pointer for the caller to own.
DataSet* CompactComponentDataSet::createNew()
{
    return new CompactComponentDataSet(attachments.getAttributeNotifier());
}

void CompactComponentDataSet::scalePower(double factor) { modelData->scalePower(factor); }

// The model goes first because the group switches below and the other parts ask it for the model
// type, the lead style and the raised core. The two indices are required by its signature and are
// not used afterwards.
void CompactComponentDataSet::refreshDependentProperties()
{
    unsigned packageIndex = 0;
    unsigned modelIndex = 0;
    modelData->refreshDependentProperties(packageIndex, modelIndex);
    if (modelData->isGeneralModel()) {
        const bool leads = modelData->isPeripheral();
        // The qualified call runs Property's own setEnabled and bypasses any override in the group
        // classes. For the general model exactly one of the two groups is enabled: leads for a
        // peripheral package, balls and pins for the others.
        leadsGroup.Property::setEnabled(leads);
        ballsPinsGroup.Property::setEnabled(!leads);
    } else {
        leadsGroup.Property::setEnabled(false);
        ballsPinsGroup.Property::setEnabled(false);
    }
    bodyData->refreshDependentProperties();
    ballsPinsData->refreshDependentProperties();
    leadsData->refreshDependentProperties();
    networkData->refreshDependentProperties();
}

// The network part contributes no criteria, and the leads part's function is empty, so results
// come from the first three calls.
void CompactComponentDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    CompactComponentModelData::getFindPropertyList(list, notifier);
    CompactComponentBodyData::getFindPropertyList(list);
    CompactComponentBallsPinsData::getFindPropertyList(list);
    CompactComponentLeadsData::getFindPropertyList(list);
}

} // namespace qardata
