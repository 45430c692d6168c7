/*
 * Resizes an object about a fixed anchor through a chain of moves and scales, and derives the
 * normal of a sloping face from three transformed corners. Both frames follow the same sequence
 * and differ only in which box, transform and operations they use.
 */
#include "model/objects/AnchoredResize.h"

#include "core/NearlyEqual.h"
#include "core/QARBox.h"
#include "core/TransformMatrix.h"
#include "model/objects/PRJTransfObj.h"

#include <cmath>

void AnchoredResize::apply(PRJTransfObj& object, double sx, double sy, double sz, int mode, bool global) const
{
    // Box and anchor are taken before the first move, since the steps below change the transform
    // they come from.
    const QARDoubleBox box = global ? object.getGlobalBox() : object.getParentBox();
    const CGVector size = box.getSize();
    double current[3] = {size.x, size.y, size.z};
    double wanted[3] = {sx, sy, sz};
    const CGVector origin(0.0, 0.0, 0.0);
    const CGVector anchor =
        mode == 1 ? (global ? object.getCumulativeTransform() : object.getRelativeTransform()).applyToPoint(origin)
                  : box.getMin();
    for (int i = 0; i < 3; ++i) {
        const bool fixed = fixedAxis == i + 1;
        const bool refused = zeroRequest == keepExtent && nearlyEqual(wanted[i], 0.0);
        const bool unusable = !std::isfinite(wanted[i]) || !std::isfinite(current[i]) || current[i] == 0.0;
        // Setting both numbers to 1 makes the two scales neutral on this axis and avoids dividing
        // by zero.
        if (fixed || refused || unusable) {
            wanted[i] = 1.0;
            current[i] = 1.0;
        }
    }
    if (global) {
        object.translateInGlobal(-anchor.x, -anchor.y, -anchor.z);
        // Dividing by the current extent first makes the box one unit long, so the next scale is
        // the wanted extent itself: from 2 to 6, the factors are 0.5 and 6, together 3.
        object.scaleInGlobal(1.0 / current[0], 1.0 / current[1], 1.0 / current[2]);
        object.scaleInGlobal(wanted[0], wanted[1], wanted[2]);
        object.translateInGlobal(anchor.x, anchor.y, anchor.z);
    } else {
        object.translate(-anchor.x, -anchor.y, -anchor.z);
        object.scale(1.0 / current[0], 1.0 / current[1], 1.0 / current[2]);
        object.scale(wanted[0], wanted[1], wanted[2]);
        object.translate(anchor.x, anchor.y, anchor.z);
    }
}

CGVector slopeNormalOf(const CGTransform& t, const CGVector& p0, const CGVector& p1, const CGVector& p2,
                       bool mirrorTest)
{
    const CGVector a = CGVector::subtract(t.applyToVector(p1), t.applyToVector(p0));
    const CGVector b = CGVector::subtract(t.applyToVector(p2), t.applyToVector(p0));
    const CGVector n = CGVector::cross(a, b).normalised();
    if (!mirrorTest)
        return n;
    // A mirroring transform has a negative determinant and reverses the turn from a to b, which
    // flips the cross product.
    TransformMatrix matrix(t);
    return matrix.determinant() < 0.0 ? -n : n;
}
