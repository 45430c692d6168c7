// The boxes of a fan and its resizing. Everything is answered from the
// fan's own fields except for a rectangular fan whose plane is tilted: its
// box is that of its tilted fan plane, and resizing it means finding the
// plane's size and tilt that fill the requested extents.
#include "smartparts/GOFan.h"

#include <cmath>

#include "core/NearlyEqual.h"

namespace {

constexpr double degreesPerRadian = 180.0 / 3.14159265358979323846;

// Axes count from 1, and anything other than 1 or 2 means z, so callers must rule out bad axes
// themselves. The second form returns a reference, which lets resizeFaces change a component in
// place.
double along(const CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }
double& along(CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }

} // namespace

// Needs both an axis and an angle that is not nearly zero. The expansion asks the same question
// and makes no power source for such a fan.
bool GOFan::isRotatedRectangle() const
{
    return isRectangular() && getRotationAxis() != 0 && !nearlyEqual(getRotationAngle(), 0.0);
}

QARDoubleBox GOFan::getLocalBox() const
{
    if (isValid() != 1 || !fanAttribute)
        return QARDoubleBox();
    // This is the untilted rectangle with no depth; the tilt comes in only through
    // rotatedPrimitiveBox.
    if (isRectangular())
        return QARDoubleBox(0.0, hubDiameter, 0.0, outerDiameter, 0.0, 0.0, 0, 3);
    const std::uint32_t model = effectiveModel();
    // The flat models may still carry a fanDepth, which must not thicken their box.
    const double depth = model == Simple2D || model == Hub2D ? 0.0 : fanDepth;
    return QARDoubleBox(0.0, outerDiameter, 0.0, outerDiameter, 0.0, depth, 0, 3);
}

// The fan plane exists only after expansion, so the query expands the fan first. The flag tells a
// real box from the empty one returned on failure, and callers then fall back to the base class's
// box.
QARDoubleBox GOFan::rotatedPrimitiveBox(bool& found) const
{
    found = false;
    if (expandForQuery() != 1)
        return QARDoubleBox();
    for (const PRJTransfObj* child : children())
        if (child->getObjectType() == fanPrimitiveType) {
            found = true;
            return child->getAngledGlobalBox();
        }
    return QARDoubleBox();
}

QARDoubleBox GOFan::getAngledGlobalBox() const
{
    if (isRotatedRectangle()) {
        bool found = false;
        QARDoubleBox box = rotatedPrimitiveBox(found);
        if (found)
            return box;
    }
    return PRJTransfObj::getGlobalBox();
}

QARDoubleBox GOFan::getGlobalBoxCopy() const
{
    if (isRotatedRectangle()) {
        bool found = false;
        QARDoubleBox box = rotatedPrimitiveBox(found);
        if (found)
            return box;
    }
    return PRJTransfObj::getGlobalBox();
}

// Tries the new sizes on the real fields, because validate() reads those, and puts the old ones
// back if the fan would become invalid.
void GOFan::applySize(const CGVector& extents)
{
    const double keptHub = hubDiameter;
    const double keptOuter = outerDiameter;
    const double keptDepth = fanDepth;
    const double x = std::fabs(extents.x);
    const double y = std::fabs(extents.y);
    const double z = std::fabs(extents.z);
    if (isRectangular()) {
        hubDiameter = x;
        outerDiameter = y;
    } else {
        fanDepth = z;
        // A round fan has one diameter for x and y, so the extent that changed is taken, x first.
        // With a diameter of 0.2, extents of 0.2 by 0.3 give 0.3, and 0.25 by 0.3 give 0.25.
        outerDiameter = nearlyEqual(x, keptOuter) ? y : x;
    }
    if (validate() == 1) {
        setExpanded(0);
        return;
    }
    hubDiameter = keptHub;
    outerDiameter = keptOuter;
    fanDepth = keptDepth;
    // The failed attempt cleared the valid flag; this sets it again for the restored sizes.
    validate();
}

void GOFan::setSizeInGlobal(double sx, double sy, double sz, int mode)
{
    if (!isRotatedRectangle()) {
        GOGenericObject::setSizeInGlobal(sx, sy, sz, mode);
        return;
    }
    const CGVector s = getDecomposedCumulativeTransform().inverse().applyToVector(CGVector(sx, sy, sz));
    CGVector size(0.0, 0.0, 0.0);
    const int axis = getRotationAxis();
    double angle = 0.0;
    bool turned = true;
    if (axis == 1) {
        // Tilted about x, the plane's second side spans both y and z. Local extents of 2, 3 and 4
        // give a plane of 2 by 5, tilted by about 53.13 degrees.
        size = CGVector(s.x, std::sqrt(s.y * s.y + s.z * s.z), 0.0);
        angle = std::atan2(std::fabs(s.z), std::fabs(s.y)) * degreesPerRadian;
    } else if (axis == 2) {
        size = CGVector(std::sqrt(s.x * s.x + s.z * s.z), s.y, 0.0);
        angle = std::atan2(std::fabs(s.z), std::fabs(s.x)) * degreesPerRadian;
    } else {
        // The size stays zero here, so applySize rejects it and keeps the fan's sizes.
        turned = false;
    }
    if (turned) {
        // The absolute values confine the angle to 0 to 90 degrees, so the direction of the
        // present tilt is put back by sign.
        if (getRotationAngle() < 0.0)
            angle = -angle;
        setRotation(axis, angle);
    }
    applySize(size);
}

void GOFan::setGlobalSize(double sx, double sy, double sz, int mode)
{
    const double x = std::fabs(sx), y = std::fabs(sy), z = std::fabs(sz);
    // Picks the extent that occurs twice, or y if all differ: 0.2, 0.5, 0.5 picks 0.5 and makes
    // the hub 0.4. The hub is set first because the resizing validates against it.
    const double chosen = nearlyEqual(x, y) || nearlyEqual(x, z) ? x : y;
    hubDiameter = 0.8 * chosen;
    setSizeInGlobal(sx, sy, sz, mode);
}

bool GOFan::resizeFaces(const double deltas[3], int axisA, int sideA, int axisB, int sideB)
{
    if (!isRotatedRectangle())
        return GOGenericObject::resizeFaces(deltas, axisA, sideA, axisB, sideB);
    const QARDoubleBox box = getAngledGlobalBox();
    CGVector size = box.getSize();
    const CGVector minimum = box.getMin();
    const CGVector current = getGlobalPosition();
    CGVector position = current;
    const int pairs[2][2] = {{axisA, sideA}, {axisB, sideB}};
    for (const auto& pair : pairs) {
        const int axis = pair[0];
        // An axis outside 1 to 3 marks an unused pair; without deltas neither pair has an effect.
        if (axis < 1 || axis > 3 || !deltas)
            continue;
        const double d = deltas[axis - 1];
        const bool atMinimum = nearlyEqual(along(position, axis), along(minimum, axis));
        // Side 1 is the minimum face, where a positive delta shrinks the box. For a box from 0 to
        // 2 with the position at 0, a delta of 0.5 leaves size 1.5 and moves the position to 0.5.
        // On the other side the box grows, and the position follows only if it is not at the
        // minimum.
        if (pair[1] == 1) {
            along(size, axis) -= d;
            if (atMinimum)
                along(position, axis) += d;
        } else {
            along(size, axis) += d;
            if (!atMinimum)
                along(position, axis) += d;
        }
    }
    translateInGlobal(position.x - current.x, position.y - current.y, position.z - current.z);
    setSizeInGlobal(size.x, size.y, size.z, 0);
    return true;
}
