/*
 * Composes the transient sheet from separately owned parts and passes sheet operations on to those
 * concerned. The overall settings come first in construction, filling and property lookup, because
 * other parts take the time unit from them. Parts find each other through this object at run time,
 * so its getters can give null while it is being built or destroyed.
 */
#include "datasets/transient/TransientSolutionDataSet.h"

#include "datasets/transient/SaveTimesListProperty.h"
#include "datasets/transient/TimeStepDistributionGraph.h"
#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientFunctionsData.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"

namespace qardata {

namespace {
constexpr unsigned saveTimesId = 400;
}

TransientSolutionDataSet::TransientSolutionDataSet(TransientSolutionNotifier* notifier_) : notifier(notifier_)
{
    // The members are set one by one, so that each constructor already finds
    // the parts built before it through this object.
    overall = std::make_unique<TransientOverallDataSet>(this);
    timePatches = std::make_unique<TransientTimePatchesDataSet>(this);
    functions = std::make_unique<TransientFunctionsData>(this);
    // The proxy belongs to the overall settings and would be null here if they were not built yet.
    // The graph in the next step asks for it in its own constructor.
    saveTimes = std::make_unique<SaveTimesListProperty>("UNSEEN_STRING", saveTimesId, getTimeUnitProxy(), notifier);
    timeStepGraph = std::make_unique<TimeStepDistributionGraph>(this);
    attributeList = std::make_unique<TransientAttributeList>(this);
}

TransientSolutionDataSet::~TransientSolutionDataSet()
{
    // The patches reach the overall settings while they go.
    attributeList.reset();
    // The parts go in the reverse of the order in which they were built, with the overall settings
    // last.
    timeStepGraph.reset();
    saveTimes.reset();
    functions.reset();
    timePatches.reset();
    overall.reset();
}

void TransientSolutionDataSet::resetAllStates()
{
    // Only these three parts are reset; the function list, the graph and the attribute list are
    // left as they are.
    overall->resetAllStates();
    timePatches->resetAllStates();
    saveTimes->resetState();
}

void TransientSolutionDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // The overall settings must go first: their fill clears the whole sheet and would wipe out the
    // patches' groups if it ran second.
    overall->fillPropertySheet(sheet);
    timePatches->fillPropertySheet(sheet);
}

DataSet* TransientSolutionDataSet::createNew() { return new TransientSolutionDataSet(notifier); }

Property* TransientSolutionDataSet::getProperty(unsigned id)
{
    // If both parts know an id, the overall property wins. The save times are not searched, so
    // their id 400 is not answered from that list.
    if (Property* p = overall->getProperty(id))
        return p;
    return timePatches->getProperty(id);
}

void TransientSolutionDataSet::setAllPropertyFlags(bool flag)
{
    overall->setAllPropertyFlags(flag);
    timePatches->setAllPropertyFlags(flag);
    saveTimes->setFlag(flag);
    // The flag is also remembered, so that getAllPropertyFlags can report the last value set.
    propertyFlag = flag;
}

// Null once the overall settings are gone or before they exist; the proxy getter below follows the
// same rule.
TimeUnit* TransientSolutionDataSet::getTimeUnit() const { return overall ? &overall->timeUnit : nullptr; }

UnitProxy* TransientSolutionDataSet::getTimeUnitProxy() const
{
    return overall ? overall->getTimeUnitProxy() : nullptr;
}

bool TransientSolutionDataSet::isTransientSolution() const
{
    // Reads the switch's stored value; without overall settings the run counts as not transient.
    return overall && overall->transientSolution.getStoredValue();
}

void TransientSolutionDataSet::refreshTimePatches()
{
    overall->updateEnabledStates();
    timePatches->refresh();
}

} // namespace qardata
