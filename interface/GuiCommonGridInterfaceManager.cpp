/*
 * Creates four planes on demand around one shared grid handler and lends out pointers to them.
 * Grids reach the handler through the derived class's getGrids, and a separate observer forwards
 * its switch to the manager.
 */
#include "interface/GuiCommonGridInterfaceManager.h"

#include "interface/GuiPlaneGridHandler.h"
#include "interface/GuiPlaneInterface.h"

namespace qarcoreinterface {

namespace {
constexpr int kPlaneCount = 4;
}

GuiCommonGridInterfaceManager::GuiCommonGridInterfaceManager()
    : handler(std::make_unique<GuiPlaneGridHandler>()) {}

GuiCommonGridInterfaceManager::~GuiCommonGridInterfaceManager() {
    // The planes point at the handler; the handler goes first as the planes
    // never use it on their way out.
    handler.reset();
    planes.clear();
}

void GuiCommonGridInterfaceManager::getGuiPlaneInterfaces(std::vector<GuiPlaneInterface*>& out) {
    // The planes are built once; later calls return the same pointers, which stay good as long as
    // the manager lives.
    if (planes.empty())
        for (int i = 0; i < kPlaneCount; ++i)
            planes.push_back(std::make_unique<GuiPlaneInterface>(handler.get()));
    out.clear();
    for (const auto& plane : planes)
        out.push_back(plane.get());
}

void GuiCommonGridInterfaceManager::resetGrids() {
    std::vector<const PRJGrid*> grids;
    getGrids(grids);
    handler->resetGrids(grids);
}

void GuiCommonGridInterfaceManager::clearGrids() { handler->clearGrids(); }

bool GuiKeepGridUpToDateObserver::setObservingGrid(bool observe) {
    if (observe == observing)
        return false;
    observing = observe;
    // Without a manager the wish is still stored and reported as changed.
    if (manager)
        manager->setObservingGrid(observe);
    return true;
}

} // namespace qarcoreinterface
