/*
 * Moves set-up and transient settings between a project's records and the dialogs' data sheets.
 * Filling hands each record its part of the sheet; applying hands it the edited part together with
 * the previous one. Neither manager holds state, so everything passes through the arguments. The
 * transient side also gathers the attributes in use into the sheet, where the time grid reads them
 * to produce the step times and the graph.
 */
#include "interface/GuiCommonModelConfigInterfaceManager.h"

#include "datasets/object/ModelSetupDataSet.h"
#include "datasets/setup/GlobalDataSet.h"
#include "datasets/setup/GravityDataSet.h"
#include "datasets/setup/ModelDataSet.h"
#include "datasets/setup/SolarDataSet.h"
#include "datasets/setup/TurbulenceDataSet.h"
#include "datasets/setup/VisibilityDataSet.h"
#include "datasets/transient/SaveTimesListProperty.h"
#include "datasets/transient/TimeStepDistributionGraph.h"
#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientFunctionsData.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"
#include "interface/SolarCalculator.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/Project.h"
#include "model/project/TransientListItem.h"
#include "model/setup/TransientTimeGrid.h"

#include <algorithm>
#include <vector>

namespace qarcoreinterface {

namespace {

// Gives null when the project has no domain or the domain is not a PRJOverAll, so callers test the
// result. The project itself must not be null.
PRJOverAll* domainOf(Project* project) { return dynamic_cast<PRJOverAll*>(project->getDomain()); }

} // namespace

GuiCommonModelConfigInterfaceManager::~GuiCommonModelConfigInterfaceManager() = default;

void GuiCommonModelConfigInterfaceManager::initialiseData(Project* project, qardata::ModelSetupDataSet* dataSet) {
    if (!project || !dataSet)
        return;
    // The model data, gravity and turbulence records are used without a test, so the project must
    // have them; the global settings and the domain may be absent.
    PRJModelData* modelData = project->getPRJModelData();
    modelData->initialiseModelDataSet(dataSet->getModelDataSet());
    project->getPRJGravity()->initialiseDataSet(dataSet->getGravityDataSet());
    project->getPRJTurbulence()->initialiseDataSet(dataSet->getTurbulenceDataSet());
    if (PRJGlobalSettings* global = project->getPRJGlobalSettings())
        global->initialiseDataSet(dataSet->getGlobalDataSet());
    // The domain, not the model data, supplies the fluid attribute, although it sits in the model
    // sheet.
    if (PRJOverAll* domain = domainOf(project))
        domain->fillFluidProperty(dataSet->getModelDataSet()->fluidAttribute);
    modelData->initialiseSolarDataSet(dataSet->getSolarDataSet());
    modelData->initialiseVisibilityDataSet(dataSet->getVisibilityDataSet());
}

void GuiCommonModelConfigInterfaceManager::setData(Project* project, qardata::ModelSetupDataSet* edited,
                                                   qardata::ModelSetupDataSet* previous,
                                                   qardata::ModelSetupDataChangeRecord* change,
                                                   bool& domainFluidChanged) {
    // Cleared before the guard, so the caller gets a definite answer even when a pointer is
    // missing or the project has no PRJOverAll domain.
    domainFluidChanged = false;
    if (!project || !edited || !previous)
        return;
    PRJModelData* modelData = project->getPRJModelData();
    modelData->applyModelDataSet(edited->getModelDataSet(), previous->getModelDataSet(), change);
    project->getPRJGravity()->applyDataSet(edited->getGravityDataSet(), previous->getGravityDataSet(), change);
    project->getPRJTurbulence()->applyDataSet(edited->getTurbulenceDataSet(), previous->getTurbulenceDataSet(),
                                              change);
    // The global settings step is not given the change record, unlike the steps before it.
    if (PRJGlobalSettings* global = project->getPRJGlobalSettings())
        global->applyDataSet(edited->getGlobalDataSet(), previous->getGlobalDataSet());
    modelData->applySolarDataSet(edited->getSolarDataSet(), previous->getSolarDataSet(), change);
    modelData->applyVisibilityDataSet(edited->getVisibilityDataSet(), previous->getVisibilityDataSet(), change);
    if (PRJOverAll* domain = domainOf(project))
        domainFluidChanged = domain->setModelConfigAttachment(edited->getModelDataSet()->fluidAttribute,
                                                              previous->getModelDataSet()->fluidAttribute);
}

void GuiCommonModelConfigInterfaceManager::calculateSolar(Project* project, qardata::SolarDataSet* dataSet) {
    if (!dataSet)
        return;
    // The sheet drives the calculation, using a calculator that lives for this one call. The
    // project is handed to the calculator without a null test here.
    SolarCalculator calculator(project);
    dataSet->calculate(calculator);
}

GuiCommonTransientSolutionInterfaceManager::~GuiCommonTransientSolutionInterfaceManager() = default;

void GuiCommonTransientSolutionInterfaceManager::initialiseData(Project* project,
                                                                qardata::TransientSolutionDataSet* dataSet) {
    if (!project || !dataSet)
        return;
    // The states are reset before any record writes to the sheet, so the reset cannot touch what
    // the steps below fill in.
    dataSet->resetAllStates();
    project->getPRJModelData()->initialiseTransientFlag(dataSet->getOverallDataSet());
    project->getPRJTransientControl()->initialiseDataSet(dataSet->getOverallDataSet());
    project->getPRJTimePatchList()->initialiseDataSet(dataSet->getTimePatchesDataSet());
    project->getPRJTransientSaveTimeList()->getData(dataSet->getSaveTimesListProperty());
    // The list must be filled before it is copied into the functions data, or the copy would carry
    // the sheet's earlier entries.
    initialiseTransientAttributeList(project, dataSet);
    dataSet->getTransientAttributeList()->copyToFunctionsData(*dataSet->getTransientFunctionsData());
    // Sorting waits until the patch list has filled the sheet, and the refresh then works on the
    // sorted patches.
    dataSet->getTimePatchesDataSet()->sortTimePatches();
    dataSet->refreshTimePatches();
}

void GuiCommonTransientSolutionInterfaceManager::setData(Project* project, qardata::TransientSolutionDataSet* edited,
                                                         qardata::TransientSolutionDataSet* previous,
                                                         qardata::ModelSetupDataChangeRecord* change) {
    if (!project || !edited || !previous)
        return;
    // Only the transient switch is applied with the change record. The sheet's transient attribute
    // list is not written back by this method.
    project->getPRJModelData()->applyTransientFlag(edited->getOverallDataSet(), previous->getOverallDataSet(),
                                                   change);
    project->getPRJTransientControl()->applyDataSet(edited->getOverallDataSet(), previous->getOverallDataSet());
    project->getPRJTimePatchList()->setData(edited->getTimePatchesDataSet(), previous->getTimePatchesDataSet());
    project->getPRJTransientSaveTimeList()->setData(edited->getSaveTimesListProperty(),
                                                    previous->getSaveTimesListProperty());
}

void GuiCommonTransientSolutionInterfaceManager::initialiseTransientAttributeList(
    Project* project, qardata::TransientSolutionDataSet* dataSet) {
    if (!project || !dataSet)
        return;
    qardata::TransientAttributeList* list = dataSet->getTransientAttributeList();
    // Emptied first, so filling the same sheet again does not pile up entries from earlier calls.
    list->clear();
    std::vector<PRJTransientP*> used;
    TransientListItem(project->getPRJGlobalSettings(), project->getPRJGeometricModel()).collect(used);
    // One attribute may hang on many objects; it is listed once.
    std::sort(used.begin(), used.end());
    // unique drops only neighbouring repeats, hence the sort: a collected A, B, A becomes A, A, B
    // and then A, B. The order follows addresses, so it can differ from run to run.
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (PRJTransientP* attribute : used)
        list->add(attribute);
}

void GuiCommonTransientSolutionInterfaceManager::recomputeTimeStepDistribution(
    TransientTimeGrid* timeGrid, qardata::TransientSolutionDataSet* dataSet) {
    if (!timeGrid || !dataSet)
        return;
    // The build reads the sheet's attribute list, so that list has to be current before this call.
    // The overall sheet and the step times are both taken from the grid after the build, which
    // keeps them in line with each other.
    timeGrid->build(dataSet->getTransientAttributeList());
    timeGrid->applyToDataSet(dataSet->getOverallDataSet());
    std::vector<double> stepTimes;
    timeGrid->getTimes(stepTimes);
    dataSet->getTimeStepGraph()->rebuild(stepTimes);
}

} // namespace qarcoreinterface
