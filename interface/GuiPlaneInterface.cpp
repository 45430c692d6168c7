/*
 * Keeps a plane's normal and its position per normal, and passes them to the grid handler for
 * drawing, cell moves and face or snap queries. Without a handler, drawing and queries do nothing
 * and the extents fall back to 0 and 1. Snapping to a regular spacing is worked out here:
 * getGuiSnapSpec turns a movement into axes and a sense, which snapToSnapGrid then uses to choose
 * an offset.
 */
#include "interface/GuiPlaneInterface.h"

#include "interface/GuiPlaneGridHandler.h"
#include "core/NearlyEqual.h"

#include <cmath>

namespace qarcoreinterface {

namespace {

// The signed distance from x to the next point of the snap grid of spacing
// g in the move direction; a full step when x already lies on the grid.
double snapOffset(double x, double g, bool positive) {
    // The remainder of an infinite value is not a number, so such a face gets no offset.
    if (!std::isfinite(x))
        return 0.0;
    // fmod keeps the sign of x, so the absolute value gives the distance back towards zero, from 0
    // to below g. For x = 7 and g = 5 it is 2, which gives 3 upwards and -2 downwards; for x = -7
    // the offsets are 2 and -3.
    const double r = std::fabs(std::fmod(x, g));
    const double ax = std::fabs(x);
    const double a = ax + g;
    // Either the remainder is negligible against |x| + g, or it is nearly a
    // whole step, as rounding leaves it for values such as 0.3 in steps of
    // 0.1.
    const bool onGrid = nearlyEqual(a, a + r) || nearlyEqual(r + ax, a);
    if (!onGrid) {
        if (positive)
            return x >= 0.0 ? g - r : r;
        return x >= 0.0 ? -r : -(g - r);
    }
    const double step = positive ? g : -g;
    // Returning -x instead of the step makes x plus the offset exactly zero, without a rounding
    // remainder. The constant in the divisor also avoids 0 / 0 when landing is zero.
    const double landing = std::fabs(x + step);
    // Landing (nearly) on zero lands exactly on it.
    if (landing / (landing / 2.0 + 5.9604644775390625e-08) <= 2.384185791015625e-07)
        return -x;
    return step;
}

} // namespace

GuiPlaneInterface::GuiPlaneInterface(GuiPlaneGridHandler* handler) : handler(handler) {}

GuiPlaneInterface::~GuiPlaneInterface() = default;

void GuiPlaneInterface::setDirection(DirectionType newDirection) {
    // getPosition and setPosition index with direction - 1 unchecked, so this test keeps them in
    // range.
    if (newDirection >= 1 && newDirection <= 3)
        direction = newDirection;
}

void GuiPlaneInterface::checkValidPosition() {
    for (DirectionType axis = 1; axis <= 3; ++axis) {
        const double lo = getMinimumExtent(axis);
        const double hi = getMaximumExtent(axis);
        double& position = positions[axis - 1];
        // Not-a-number fails both range comparisons and would survive without its own test.
        if (std::isnan(position) || lo > position)
            position = lo;
        else if (position > hi)
            position = hi;
    }
}

double GuiPlaneInterface::getMinimumExtent(DirectionType axis) const {
    return handler ? handler->getMinimumPosition(axis) : 0.0;
}

double GuiPlaneInterface::getMaximumExtent(DirectionType axis) const {
    return handler ? handler->getMaximumPosition(axis) : 1.0;
}

void GuiPlaneInterface::refreshValues(AbstractPlane* receiver) {
    if (handler)
        handler->getPlaneDefinition(direction, getPosition(), projectedGrid, receiver);
}

void GuiPlaneInterface::refreshOutline(AbstractPlane* receiver) {
    if (handler)
        handler->getOutlineDefinition(direction, getPosition(), receiver);
}

void GuiPlaneInterface::refreshBadGridCell(AbstractPlane* receiver) {
    if (handler)
        handler->getBadGridCells(direction, getPosition(), receiver);
}

bool GuiPlaneInterface::moveWorkplane1Cell(bool positive) {
    if (!handler)
        return false;
    const double old = getPosition();
    const double next = handler->moveWorkplane1Cell(direction, old, positive);
    setPosition(next);
    // False when the handler returns the current position, as when the plane already sits on the
    // domain bound with no centre ahead.
    return next != old || std::isnan(next);
}

bool GuiPlaneInterface::getGridHighFace(const float point[3], float out[3]) const {
    return handler && handler->getGridHighFace(direction, projectedGrid, point, out);
}

void GuiPlaneInterface::getSolverGridSnapLocations(const GuiSnapSpec& spec, std::set<double>& locations) const {
    if (handler)
        handler->getSolverGridSnapLocations(direction, getPosition(), projectedGrid, spec, locations);
}

void GuiPlaneInterface::getGuiSnapSpec(const float movement[3], GuiSnapSpec& spec) const {
    if (!movement)
        return;
    const DirectionType x = GuiPlaneGridHandler::localX(direction);
    const DirectionType y = GuiPlaneGridHandler::localY(direction);
    const float ax = std::fabs(movement[x - 1]);
    const float ay = std::fabs(movement[y - 1]);
    if (!(ax > 0.0f) && !(ay > 0.0f))
        return;
    // Equal parts go to local Y. For normal 3 and movement (3, -1, 9), the move is positive along
    // axis 1 and intersects along axis 2; the 9 along the normal is ignored.
    const DirectionType move = ax > ay ? x : y;
    const bool positive = movement[move - 1] >= 0.0f;
    spec.setDirectionToMove(move);
    spec.setIsPositiveMove(positive);
    spec.setDirectionToIntersect(move == x ? y : x);
}

double GuiPlaneInterface::snapToSnapGrid(const QARDoubleBox& box, const GuiSnapSpec& spec, double spacing) const {
    // A snap grid needs a positive step; without one nothing moves.
    if (!(spacing > 0.0) || !std::isfinite(spacing))
        return 0.0;
    const int move = static_cast<int>(spec.getDirectionToMove());
    if (move < 1 || move > 3)
        return 0.0;
    const bool positive = spec.isPositiveMove();
    const double o1 = snapOffset(box.getMinAlong(move), spacing, positive);
    const double o2 = snapOffset(box.getMaxAlong(move), spacing, positive);
    // The smaller offset wins: a box from 2 to 9 with spacing 5 moving up has offsets 3 and 1, so
    // it moves by 1 and its upper face lands on 10.
    return std::fabs(o2) > std::fabs(o1) ? o1 : o2;
}

} // namespace qarcoreinterface
