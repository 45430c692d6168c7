#ifndef QARCORE_INTERFACE_GUIPLANEINTERFACE_H
#define QARCORE_INTERFACE_GUIPLANEINTERFACE_H

#include "interface/GuiSnap.h"
#include "core/QARBox.h"

#include <set>

namespace qarcoreinterface {

class AbstractPlane;
class GuiPlaneGridHandler;

// One work plane: an axis-aligned plane given by its normal and its
// position along it, on which the host draws the grid and against which
// objects are moved and snapped. Each normal keeps its own position, so
// turning the plane away and back finds it where it was. The geometric
// answers come from the shared grid handler, which the plane does not own.
class GuiPlaneInterface {
public:
    explicit GuiPlaneInterface(GuiPlaneGridHandler* handler);
    GuiPlaneInterface(const GuiPlaneInterface&) = default;
    GuiPlaneInterface& operator=(const GuiPlaneInterface&) = default;
    ~GuiPlaneInterface();

    DirectionType getDirection() const { return direction; }
    // A normal outside 1 to 3 is refused: the plane keeps its normal.
    void setDirection(DirectionType newDirection);
    double getPosition() const { return positions[direction - 1]; }
    void setPosition(double position) { positions[direction - 1] = position; }
    bool isProjectedGrid() const { return projectedGrid; }
    void setProjectedGrid(bool projected) { projectedGrid = projected; }
    // Brings the position of every normal into the domain's range; one that
    // is not a number goes to the range's minimum.
    void checkValidPosition();
    double getMinimumExtent(DirectionType axis) const;
    double getMaximumExtent(DirectionType axis) const;
    double getMinimumPosition() const { return getMinimumExtent(direction); }
    double getMaximumPosition() const { return getMaximumExtent(direction); }
    void refreshValues(AbstractPlane* receiver);
    void refreshOutline(AbstractPlane* receiver);
    void refreshBadGridCell(AbstractPlane* receiver);
    // Moves to the next cell centre; true when the plane moved.
    bool moveWorkplane1Cell(bool positive);
    bool getGridHighFace(const float point[3], float out[3]) const;
    void getSolverGridSnapLocations(const GuiSnapSpec& spec, std::set<double>& locations) const;
    // The in-plane axis the movement mainly follows, its sense and the
    // other in-plane axis; a movement with no in-plane part leaves the
    // snap settings as they were.
    void getGuiSnapSpec(const float movement[3], GuiSnapSpec& spec) const;
    // The offset along the move axis that puts the nearer face of the box
    // onto the regular snap grid of the given spacing; 0 for a spacing that
    // is not a positive number or snap settings without a move axis.
    double snapToSnapGrid(const QARDoubleBox& box, const GuiSnapSpec& spec, double spacing) const;

    GuiPlaneGridHandler* getGridHandler() const { return handler; }

private:
    DirectionType direction = 1;
    double positions[3] = {0.0, 0.0, 0.0};
    bool projectedGrid = true;
    GuiPlaneGridHandler* handler;
};

} // namespace qarcoreinterface

#endif
