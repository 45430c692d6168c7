#ifndef QARCORE_INTERFACE_GUICOMMONGRIDINTERFACEMANAGER_H
#define QARCORE_INTERFACE_GUICOMMONGRIDINTERFACEMANAGER_H

#include <memory>
#include <vector>

class PRJGrid;

namespace qarcoreinterface {

class GuiPlaneGridHandler;
class GuiPlaneInterface;

// The host's entry to the work-plane grid display: it owns the grid handler
// and the four work planes that share it. The host derives it, supplies the
// grids, and calls resetGrids whenever the grids were computed, loaded or
// deleted and clearGrids when they go away: the handler keeps the grid
// pointers until then.
class GuiCommonGridInterfaceManager {
public:
    GuiCommonGridInterfaceManager();
    GuiCommonGridInterfaceManager(const GuiCommonGridInterfaceManager&) = delete;
    GuiCommonGridInterfaceManager& operator=(const GuiCommonGridInterfaceManager&) = delete;
    virtual ~GuiCommonGridInterfaceManager();

    // The host's switch that keeps the display in step with grid changes.
    virtual void setObservingGrid(bool observe) = 0;
    // The grids to show, the system grid first.
    virtual void getGrids(std::vector<const PRJGrid*>& grids) = 0;

    // Replaces the caller's list by the four planes, made on the first
    // call; they stay the manager's.
    void getGuiPlaneInterfaces(std::vector<GuiPlaneInterface*>& planes);

protected:
    void resetGrids();
    void clearGrids();
    GuiPlaneGridHandler* getGridHandler() const { return handler.get(); }

private:
    std::vector<std::unique_ptr<GuiPlaneInterface>> planes;
    std::unique_ptr<GuiPlaneGridHandler> handler;
};

// Remembers whether the host wants the grid display kept up to date and
// passes each change of that wish to the manager.
class GuiKeepGridUpToDateObserver {
public:
    explicit GuiKeepGridUpToDateObserver(GuiCommonGridInterfaceManager* manager) : manager(manager) {}

    // True when the wish changed (and the manager was told).
    bool setObservingGrid(bool observe);
    bool isObservingGrid() const { return observing; }

private:
    bool observing = false;
    GuiCommonGridInterfaceManager* manager;
};

} // namespace qarcoreinterface

#endif
