#include "interface/GuiCommonSolverStateManager.h"

namespace qarcoreinterface {

GuiCommonSolverStateManager::~GuiCommonSolverStateManager() { observers.clear(); }

void GuiCommonSolverStateManager::registerSolverStateObserver(SolverStateObserver* observer) {
    if (observer)
        observers.insert(observer);
}

void GuiCommonSolverStateManager::unregisterSolverStateObserver(SolverStateObserver* observer) {
    observers.erase(observer);
}

void GuiCommonSolverStateManager::setCurrentState(unsigned newState) {
    if (newState == currentState)
        return;
    currentState = newState;
    // Observers may register or unregister while they are told; the copy
    // keeps this round to those registered when it began.
    const std::set<SolverStateObserver*> round = observers;
    for (SolverStateObserver* observer : round)
        observer->solverStateChanged(newState);
}

GuiCommonUnitsManagerInterface::~GuiCommonUnitsManagerInterface() = default;

} // namespace qarcoreinterface
