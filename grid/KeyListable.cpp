/*
 * Applies one grid constraint along a single axis by filling that axis's slot and passing null for
 * the other two.
 */
#include "grid/GridSpace.h"
#include "model/objects/KeyListable.h"

void applyAlongAxis(KeyListable& keyPoints, const QARBox<double>& box, int axis, const PRJGridConstraintP* constraint,
                    GridSpace* space) {
    if (axis < 1 || axis > 3) return;
    const PRJGridConstraintP* c[3] = {nullptr, nullptr, nullptr};
    c[axis - 1] = constraint;
    const QARDoubleBox copy(box);
    keyPoints.applyGridConstraints(copy, c[0], c[1], c[2], space, nullptr);
}
