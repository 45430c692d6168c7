/*
 * Holds the axes and interval of a snap, and an ordered map from snap positions to the values
 * recorded at each. The spec decides whether a box takes part, and the map finds the neighbours of
 * a position. The depth axis follows from the other two and is renewed whenever either changes.
 */
#include "interface/GuiSnap.h"

#include "core/NearlyEqual.h"

#include <cmath>
#include <iterator>

namespace qarcoreinterface {

void GuiSnapSpec::setDirectionToMove(DirectionType direction) {
    directionToMove = direction;
    setDepthDirection();
}

void GuiSnapSpec::setDirectionToIntersect(DirectionType direction) {
    directionToIntersect = direction;
    setDepthDirection();
}

void GuiSnapSpec::setIntersectPoint(double first, double second) {
    intersectFirst = first;
    intersectSecond = second;
}

// Takes the lowest axis that is neither of the two: moving along 1 and intersecting along 3 gives
// 2. If both are 1, the result is also 2.
void GuiSnapSpec::setDepthDirection() {
    for (DirectionType k = 1; k <= 3; ++k)
        if (k != directionToMove && k != directionToIntersect) {
            depthDirection = k;
            return;
        }
}

// Compares the box with the interval from intersectFirst to intersectSecond, which must be in
// ascending order for the two tests to be right.
bool GuiSnapSpec::intersectsBox(const QARDoubleBox& box) const {
    const int axis = static_cast<int>(directionToIntersect);
    const double lo = box.getMinAlong(axis);
    const double hi = box.getMaxAlong(axis);
    // Before the interval, or after it; touching counts as meeting.
    if (hi < intersectFirst && !nearlyEqual(hi, intersectFirst))
        return false;
    return intersectSecond >= lo || nearlyEqual(intersectSecond, lo);
}

GuiSnapLocations::GuiSnapLocations(const std::set<double>& positions) { insert(positions); }

// Not-a-number has no place in an ordered set: such positions and values
// are not stored.
void GuiSnapLocations::insert(double position) {
    // Indexing creates the position with no values, or leaves an existing one and its values as
    // they are.
    if (!std::isnan(position))
        locations[position];
}

void GuiSnapLocations::insert(const std::set<double>& positions) {
    for (double position : positions)
        insert(position);
}

void GuiSnapLocations::insert(double position, double value) {
    if (std::isnan(position))
        return;
    // The position is stored even if the value is then rejected as not a number.
    std::set<double>& values = locations[position];
    if (!std::isnan(value))
        values.insert(value);
}

void GuiSnapLocations::insert(double position, double value1, double value2) {
    if (std::isnan(position))
        return;
    std::set<double>& values = locations[position];
    for (double value : {value1, value2})
        if (!std::isnan(value))
            values.insert(value);
}

void GuiSnapLocations::getLocations(std::set<double>& positions) const {
    for (const auto& entry : locations)
        positions.insert(entry.first);
}

// A location equal to p counts as above, while below is strictly less: for 1, 2 and 3 with p = 2,
// above is 2 and below is 1. Outputs for a missing side stay unwritten, so callers must check the
// flags first.
void GuiSnapLocations::getAdjacentLocations(double p, bool& hasBelow, double& below, bool& hasAbove, double& above,
                                            const std::set<double>** belowValues,
                                            const std::set<double>** aboveValues) const {
    if (std::isnan(p)) {
        hasBelow = hasAbove = false;
        return;
    }
    auto at = locations.lower_bound(p);
    hasAbove = at != locations.end();
    if (hasAbove) {
        above = at->first;
        // Points into the map itself, so it holds only while this object and its entry exist.
        if (aboveValues)
            *aboveValues = &at->second;
    }
    // When every location is below p, at is the end, and the step back still reaches the last one.
    hasBelow = at != locations.begin();
    if (hasBelow) {
        auto before = std::prev(at);
        below = before->first;
        if (belowValues)
            *belowValues = &before->second;
    }
}

} // namespace qarcoreinterface
