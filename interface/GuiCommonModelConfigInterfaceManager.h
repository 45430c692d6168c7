#ifndef QARCORE_INTERFACE_GUICOMMONMODELCONFIGINTERFACEMANAGER_H
#define QARCORE_INTERFACE_GUICOMMONMODELCONFIGINTERFACEMANAGER_H

class Project;
class TransientTimeGrid;

namespace qardata {
class ModelSetupDataChangeRecord;
class ModelSetupDataSet;
class SolarDataSet;
class TransientSolutionDataSet;
}

namespace qarcoreinterface {

// The host's model set-up dialog. Its protected operations fill the set-up
// sheet from the project's records and apply an edited sheet back, always
// in the same order; the pure operations are the host's.
class GuiCommonModelConfigInterfaceManager {
public:
    GuiCommonModelConfigInterfaceManager() = default;
    GuiCommonModelConfigInterfaceManager(const GuiCommonModelConfigInterfaceManager&) = default;
    GuiCommonModelConfigInterfaceManager& operator=(const GuiCommonModelConfigInterfaceManager&) = default;
    virtual ~GuiCommonModelConfigInterfaceManager();

    virtual void showModelSetup() = 0;
    virtual void applyModelSetup() = 0;
    virtual void cancelModelSetup() = 0;
    virtual void refreshModelSetup() = 0;
    virtual void calculateSolarValues() = 0;
    virtual void modelSetupChanged() = 0;

protected:
    // Model, gravity, turbulence, global settings, the domain's fluid,
    // solar and visibility; the auxiliary variables are left as they are.
    // Nothing without project or sheet.
    static void initialiseData(Project* project, qardata::ModelSetupDataSet* dataSet);
    // Applies in the same order; domainFluidChanged tells whether the
    // domain's fluid was replaced.
    static void setData(Project* project, qardata::ModelSetupDataSet* edited, qardata::ModelSetupDataSet* previous,
                        qardata::ModelSetupDataChangeRecord* change, bool& domainFluidChanged);
    // The solar sheet's intensity and sun position from its own inputs.
    static void calculateSolar(Project* project, qardata::SolarDataSet* dataSet);
};

// The host's transient solution dialog, in the same way.
class GuiCommonTransientSolutionInterfaceManager {
public:
    GuiCommonTransientSolutionInterfaceManager() = default;
    GuiCommonTransientSolutionInterfaceManager(const GuiCommonTransientSolutionInterfaceManager&) = default;
    GuiCommonTransientSolutionInterfaceManager& operator=(const GuiCommonTransientSolutionInterfaceManager&) = default;
    virtual ~GuiCommonTransientSolutionInterfaceManager();

    virtual void showTransientSolution() = 0;
    virtual void applyTransientSolution() = 0;
    virtual void cancelTransientSolution() = 0;
    virtual void refreshTransientSolution() = 0;

protected:
    // Starts from unset states, then the transient switch, the transient
    // control, time patches, save times and the transient attributes in
    // use, and sorts and refreshes the patches.
    static void initialiseData(Project* project, qardata::TransientSolutionDataSet* dataSet);
    static void setData(Project* project, qardata::TransientSolutionDataSet* edited,
                        qardata::TransientSolutionDataSet* previous, qardata::ModelSetupDataChangeRecord* change);
    // The transient attributes the project uses, each once, in ascending
    // address order.
    static void initialiseTransientAttributeList(Project* project, qardata::TransientSolutionDataSet* dataSet);
    // Rebuilds the time grid from the sheet's attributes and patches and
    // redraws the sheet's time-step graph from its steps.
    static void recomputeTimeStepDistribution(TransientTimeGrid* timeGrid, qardata::TransientSolutionDataSet* dataSet);
};

} // namespace qarcoreinterface

#endif
