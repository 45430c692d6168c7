#ifndef QARCORE_INTERFACE_GUICOMMONSOLVERSTATEMANAGER_H
#define QARCORE_INTERFACE_GUICOMMONSOLVERSTATEMANAGER_H

#include <set>

namespace qarcoreinterface {

// The host's receiver of solver-state changes.
class SolverStateObserver {
public:
    virtual ~SolverStateObserver() = default;
    virtual void solverStateChanged(unsigned newState) = 0;
};

// The solver's state as the host sees it, with the observers told of each
// change. The host gives the states their meaning and sets them through
// its derived class. Observers are not owned: they unregister before they
// go.
class GuiCommonSolverStateManager {
public:
    GuiCommonSolverStateManager() = default;
    GuiCommonSolverStateManager(const GuiCommonSolverStateManager&) = default;
    GuiCommonSolverStateManager& operator=(const GuiCommonSolverStateManager&) = default;
    virtual ~GuiCommonSolverStateManager();

    // An observer registered twice is told once; null is ignored.
    void registerSolverStateObserver(SolverStateObserver* observer);
    void unregisterSolverStateObserver(SolverStateObserver* observer);

protected:
    unsigned getCurrentState() const { return currentState; }
    // A new state is stored, then every observer registered at that moment
    // is told, in ascending address order; setting the current state again
    // tells nobody.
    void setCurrentState(unsigned newState);

private:
    unsigned currentState = 0;
    std::set<SolverStateObserver*> observers;
};

// The host's units manager; the library keeps no units logic here.
class GuiCommonUnitsManagerInterface {
public:
    GuiCommonUnitsManagerInterface() = default;
    GuiCommonUnitsManagerInterface(const GuiCommonUnitsManagerInterface&) = default;
    GuiCommonUnitsManagerInterface& operator=(const GuiCommonUnitsManagerInterface&) = default;
    virtual ~GuiCommonUnitsManagerInterface();
    // Tells the host that the display units were changed.
    virtual void unitsChanged() = 0;
};

} // namespace qarcoreinterface

#endif
