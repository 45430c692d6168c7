#include "smartparts/BoundingBoxVisitor.h"

#include "core/NearlyEqual.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "model/objects/PRJSourceCuboid.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GOHoledCuboid.h"
#include "smartparts/GOPCB.h"
#include "smartparts/GOPerforatedPlate.h"
#include "smartparts/GORecircDev.h"
#include "smartparts/GOSlopingPlate.h"
#include "smartparts/GOSquareDiffuser.h"
#include "smartparts/GOSupplyRectangle.h"
#include "smartparts/GOWire.h"
#include "smartparts/SmartAssembly.h"

#include <algorithm>

namespace {

double lowOf(const QARBox<double>& b, int axis) { return axis == 1 ? b.xmin : (axis == 2 ? b.ymin : b.zmin); }

// The local box through the object's transforms: a collapsed block counts
// flat, where its own global box would give its whole cube.
QARDoubleBox globalBoxOf(const PRJTransfObj* object) { return object->PRJTransfObj::getGlobalBox(); }

} // namespace

void BoundingBoxVisitor::traverse(GOGenericObject* part)
{
    // The generic walk, whatever the part's own accept would do: expand and
    // measure the primitives.
    part->GOGenericObject::accept(*this);
}

void BoundingBoxVisitor::visit(GOExtractRectangle* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOSupplyRectangle* part) { traverse(part); }
// A holed block shares the cylinder's data, but only its pieces around the
// hole are solid: it is measured through them, not by its own box.
void BoundingBoxVisitor::visit(GOHoledCuboid* part) { traverse(part); }
void BoundingBoxVisitor::visit(SmartAssembly* part) { traverse(part); }
// A wire, a sloping plate and a cylinder stand as one solid: their own box,
// without expanding them.
void BoundingBoxVisitor::visit(GOWire* part) { addBox(globalBoxOf(part)); }
void BoundingBoxVisitor::visit(GOPerforatedPlate* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOSquareDiffuser* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOSlopingPlate* part) { addBox(globalBoxOf(part)); }
void BoundingBoxVisitor::visit(GORecircDev* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOPCB* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOHeatSink* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOFixedFlow* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOFan* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOEnclosure* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOCylinder* part) { addBox(globalBoxOf(part)); }
void BoundingBoxVisitor::visit(GOComponent* part) { traverse(part); }
void BoundingBoxVisitor::visit(GOBlockWithHoles* part) { traverse(part); }

void BoundingBoxVisitor::visitOtherSolid(PRJTransfObj* object) { addBox(globalBoxOf(object)); }
void BoundingBoxVisitor::visit(PRJSolidInvertedTet* object) { addBox(globalBoxOf(object)); }
void BoundingBoxVisitor::visit(PRJSolidTet* object) { addBox(globalBoxOf(object)); }
void BoundingBoxVisitor::visit(PRJSolidPrism* object) { addBox(globalBoxOf(object)); }
void BoundingBoxVisitor::visit(PRJSourceCuboid* object) { addBox(globalBoxOf(object)); }
void BoundingBoxVisitor::visit(PRJSolidCuboid* object) { addBox(globalBoxOf(object)); }

void BoundingBoxVisitor::addBox(const QARBox<double>& b)
{
    if (!result_) {
        result_ = std::make_unique<QARDoubleBox>(b);
        return;
    }
    QARDoubleBox& r = *result_;
    double lo[3] = {std::min(r.xmin, b.xmin), std::min(r.ymin, b.ymin), std::min(r.zmin, b.zmin)};
    double hi[3] = {std::max(r.xmax, b.xmax), std::max(r.ymax, b.ymax), std::max(r.zmax, b.zmax)};
    std::uint32_t valid = 1;
    for (int i = 0; i < 3; ++i)
        if (!(hi[i] >= lo[i])) {
            lo[i] = hi[i] = 0.0;
            valid = 0;
        }
    std::uint32_t collapsed = 0;
    const std::uint32_t axis = r.collapseDirection;
    if (r.collapsed && b.collapsed && axis == b.collapseDirection && axis >= 1 && axis <= 3 &&
        nearlyEqual(lowOf(r, static_cast<int>(axis)), lowOf(b, static_cast<int>(axis))))
        collapsed = 1;
    const double tolerance = std::max(r.tolerance, b.tolerance);
    r.xmin = lo[0];
    r.xmax = hi[0];
    r.ymin = lo[1];
    r.ymax = hi[1];
    r.zmin = lo[2];
    r.zmax = hi[2];
    r.collapsed = collapsed;
    r.collapseDirection = collapsed ? axis : 3;
    r.valid = valid;
    r.tolerance = tolerance;
}
