#ifndef QARCORE_INTERFACE_GUISNAP_H
#define QARCORE_INTERFACE_GUISNAP_H

#include "core/QARBox.h"

#include <cstdint>
#include <map>
#include <set>

namespace qarcoreinterface {

// The axis codes of the exported interface: 1 x, 2 y, 3 z, 0 none.
using DirectionType = std::uint32_t;

// How an object is being dragged: the axis and sense of the move, the
// in-plane axis across it with the interval of that axis that counts, and
// the third axis.
class GuiSnapSpec {
public:
    GuiSnapSpec() = default;

    void setDirectionToMove(DirectionType direction);
    void setDirectionToIntersect(DirectionType direction);
    void setIsPositiveMove(bool positive) { positiveMove = positive; }
    void setIntersectPoint(double first, double second);

    DirectionType getDirectionToMove() const { return directionToMove; }
    DirectionType getDirectionToIntersect() const { return directionToIntersect; }
    // The smallest axis other than the two above; 1 before any direction
    // is set.
    DirectionType getDepthDirection() const { return depthDirection; }
    bool isPositiveMove() const { return positiveMove; }
    bool isValidMovement() const { return directionToMove != 0; }
    // Whether the box meets the intersect interval along the intersect
    // axis, within the shared relative tolerance.
    bool intersectsBox(const QARDoubleBox& box) const;

private:
    void setDepthDirection();

    DirectionType directionToMove = 0;
    bool positiveMove = false;
    DirectionType directionToIntersect = 0;
    double intersectFirst = 0.0;
    double intersectSecond = 0.0;
    DirectionType depthDirection = 1;
};

// Candidate snap positions along a move axis, each with a set of values the
// host attaches to it. Positions and values that are not numbers are not
// stored, and a position that is not a number has no neighbours.
class GuiSnapLocations {
public:
    explicit GuiSnapLocations(const std::set<double>& positions);

    void insert(double position);
    void insert(const std::set<double>& positions);
    void insert(double position, double value);
    void insert(double position, double value1, double value2);
    // Adds every position to the caller's set.
    void getLocations(std::set<double>& positions) const;
    // The nearest position at or above p and the nearest below it, with
    // their sets; outputs whose flag ends false are left as they were. A
    // set pointer stays valid until these locations are assigned to or
    // destroyed.
    void getAdjacentLocations(double p, bool& hasBelow, double& below, bool& hasAbove, double& above,
                              const std::set<double>** belowValues, const std::set<double>** aboveValues) const;

private:
    std::map<double, std::set<double>> locations;
};

} // namespace qarcoreinterface

#endif
