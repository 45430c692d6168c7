/*
 * Relates one surface object to the objects a walk hands over. The constructor keeps the surface
 * object's global box; solids are then tested for containing that box, cut-outs and PRJOverAll
 * objects for having it on one of their faces. Each kind of result is a single pointer that a
 * later match overwrites, so the last match of the walk stands.
 */
#include "model/entity/SurfObjCheckVisitor.h"

#include "core/NearlyEqual.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJOverAll.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJTransfObj.h"

#include <array>
#include <cmath>

namespace {

// The object's own box through its cumulative transform. The qualified call
// matters: some objects answer their virtual global box without their
// collapse, while a plate must be compared as the plane it is.
QARDoubleBox globalBoxOf(const PRJTransfObj* object) { return object->PRJTransfObj::getGlobalBox(); }

}  // namespace

// The box is taken once: moving the surface object afterwards does not change what is compared.
SurfObjCheckVisitor::SurfObjCheckVisitor(PRJTransfObj* surfaceObject, double tolerance)
    : surfaceObject_(surfaceObject), tolerance_(tolerance)
{
    if (surfaceObject_)
        referenceBox_ = globalBoxOf(surfaceObject_);
    referenceBox_.setTolerance(tolerance_);
}

// Compares six bounds, with i / 2 giving the axis: 2 and 3 are both y. The larger of the two
// boxes' tolerances applies, so with 0.001 and 0.002 a gap of 0.0015 still passes.
bool SurfObjCheckVisitor::matchesReference(QARDoubleBox& overlap) const
{
    overlap.setTolerance(tolerance_);
    const std::array<double, 3> t = overlap.absoluteTolerances();
    const std::array<double, 3> r = referenceBox_.absoluteTolerances();
    const double overlapBounds[6] = {overlap.xmin, overlap.xmax, overlap.ymin,
                                     overlap.ymax, overlap.zmin, overlap.zmax};
    const double refBounds[6] = {referenceBox_.xmin, referenceBox_.xmax, referenceBox_.ymin,
                                 referenceBox_.ymax, referenceBox_.zmin, referenceBox_.zmax};
    for (int i = 0; i < 6; ++i) {
        const int axis = i / 2;
        const double allowance = t[axis] > r[axis] ? t[axis] : r[axis];
        // Written so that a NaN difference fails.
        if (!(std::fabs(overlapBounds[i] - refBounds[i]) <= allowance))
            return false;
    }
    return true;
}

void SurfObjCheckVisitor::visit(PRJTransfObj* object)
{
    if (!object || !surfaceObject_ || object == surfaceObject_)
        return;
    const QARDoubleBox g = globalBoxOf(object);
    QARDoubleBox overlap;
    g.intersection(overlap, referenceBox_);
    // The part of the surface object inside the object is all of it.
    if (overlap.valid && matchesReference(overlap))
        enclosingObject_ = object;
}

// A surface object that is not collapsed never matches. Two sides on three axes give six faces,
// and the first match ends the search.
bool SurfObjCheckVisitor::liesOnFace(PRJTransfObj* object) const
{
    if (!surfaceObject_ || surfaceObject_->getCollapsedTo() == 0 || object == surfaceObject_)
        return false;
    const QARDoubleBox g = globalBoxOf(object);
    for (int axis = 1; axis <= 3; ++axis) {
        for (int side : {1, 3}) {
            const QARBox<double> face = g.collapse(side, axis);
            QARDoubleBox overlap;
            face.touchesFace(overlap, referenceBox_);
            if (overlap.valid && matchesReference(overlap))
                return true;
        }
    }
    return false;
}

// Without the cast the call would pick this same overload and recurse without end.
void SurfObjCheckVisitor::visit(PRJSolidCuboid* object) { visit(static_cast<PRJTransfObj*>(object)); }

void SurfObjCheckVisitor::visit(PRJSolidPrism* object) { visit(static_cast<PRJTransfObj*>(object)); }

void SurfObjCheckVisitor::visit(PRJCutOut* object)
{
    if (object && liesOnFace(object))
        cutOut_ = object;
}

void SurfObjCheckVisitor::visit(PRJOverAll* object)
{
    if (object && liesOnFace(object))
        overallObject_ = object;
}

// The global number is 2 * axis for the low face and 2 * axis - 1 for the high one, so y gives 4
// or 3; 0 means neither plane matched. The low face is tried first and wins when both match.
int SurfObjCheckVisitor::getFaceOn(PRJTransfObj* object) const
{
    if (!object)
        return 0;
    const int axis = static_cast<int>(referenceBox_.collapseDirection);
    const double plane = referenceBox_.getMinAlong(axis);
    const QARDoubleBox g = globalBoxOf(object);
    int global = 0;
    if (axis >= 1 && axis <= 3) {
        if (nearlyEqual(plane, g.getMinAlong(axis)))
            global = 2 * axis;  // the low face: -x, -y or -z
        else if (nearlyEqual(plane, g.getMaxAlong(axis)))
            global = 2 * axis - 1;
    }
    return object->getLocalFace(global);
}
