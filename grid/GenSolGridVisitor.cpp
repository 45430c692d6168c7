/*
 * Turns model objects into grid spaces under one root grid space, with the pass number choosing
 * the work. Typed visits either forward straight on or first test for constraints and
 * localization, and the forwarded objects meet in one generic visit. In pass 0 that visit tries a
 * localized space first, falls back to an inflation space and registers the object; in pass 1 it
 * resets box state. Both space makers cut the object's halo box to the domain box before creating
 * a space. The localized one reports back through the object's localized-grid setting and grid
 * visit state, so the state has to be zeroed before each attempt.
 */
#include "grid/GenSolGridVisitor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "grid/GridSpace.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJKeyPointList.h"
#include "grid/ProjectDebugger.h"
#include "io/Messenger.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/objects/PRJFanPrimRectangle.h"
#include "model/objects/PRJFixedFlowPrimRectangle.h"
#include "model/objects/PRJRecircDev.h"
#include "model/objects/PRJRegionCuboid.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSlopingPlate.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/assemblies/PRJComposite.h"
#include "model/assemblies/PRJNetworkCuboid.h"
#include "model/project/Project.h"
#include "model/setup/PRJModelData.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GODie.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GOHoledCuboid.h"
#include "smartparts/GONetwork.h"
#include "smartparts/GOPerforatedPlate.h"
#include "smartparts/GORecircDevBase.h"
#include "smartparts/GOSquareDiffuser.h"
#include "smartparts/GOSupplyRectangle.h"
#include "smartparts/GOTEC.h"
#include "smartparts/SmartAssembly.h"

namespace {

constexpr int registerOnly = 3;

int analysisMask() { return static_cast<int>(getProductFeatureMasks().analysis); }

bool nearlyZero(double v) { return nearlyEqual(v, 0.0); }

// Needed because clipping alone would hide a NaN: std::max(0.0, NaN) and std::min(10.0, NaN) both
// return their first argument, so a NaN range would come out as the whole domain 0 to 10.
bool finiteBox(const QARBox<double>& b) {
    return std::isfinite(b.xmin) && std::isfinite(b.xmax) && std::isfinite(b.ymin) && std::isfinite(b.ymax) &&
           std::isfinite(b.zmin) && std::isfinite(b.zmax);
}

// Without a grid constraint nothing inflates an object, and its box, whose
// making walks every child of a composite, is not needed.
bool anyGridConstraint(const PRJTransfObj& object) {
    const int mask = analysisMask();
    return object.getGridConstraint(1, mask) || object.getGridConstraint(2, mask) || object.getGridConstraint(3, mask);
}

} // namespace

// The domain box is taken once, here, so later clipping does not follow changes to the root's box.
// A null root leaves a default box and a null project a false insertion flag.
GenSolGridVisitor::GenSolGridVisitor(GridSpace* root, PRJKeyPointList* points, bool twoDim, bool modelLocalized,
                                     std::uint32_t passNumber, Project* project)
    : rootSpace(root),
      keyPoints(points),
      domainBox(root ? root->getLocalBox() : QARDoubleBox()),
      pass(passNumber),
      modelHasLocalizedGrid(modelLocalized ? 1u : 0u),
      twoDimensional(twoDim ? 1u : 0u),
      insertionFlag(project ? project->getFlagB() : false) {}

GenSolGridVisitor::~GenSolGridVisitor() = default;

void GenSolGridVisitor::registerObject(PRJTransfObj* object, int kind) {
    if (rootSpace && object) rootSpace->addChildObject(object, kind);
}

// The qualified call bypasses virtual dispatch and runs the base class's accept, so a typed visit
// reaches the generic handling instead of being sent back to its own overload.
void GenSolGridVisitor::genericVisit(PRJTransfObj* object) {
    if (object) object->PRJTransfObj::accept(*this);
}

void GenSolGridVisitor::partAccept(GOGenericObject* part) {
    if (part) part->GOGenericObject::accept(*this);
}

// Asks each existing constraint, low sides first, whether that side of the
// box along its axis is inflated or kept to a minimum cell size.
bool GenSolGridVisitor::inflates(const PRJTransfObj& object, const QARBox<double>& box) const {
    // The mask selects the constraints for the current analysis; an axis without one is skipped,
    // so an object with no constraints is never inflated.
    const int mask = analysisMask();
    const PRJGridConstraintP* constraints[3] = {object.getGridConstraint(1, mask), object.getGridConstraint(2, mask),
                                                object.getGridConstraint(3, mask)};
    const QARDoubleBox b(box);
    for (int side = 0; side < 2; ++side)
        for (int axis = 1; axis <= 3; ++axis)
            if (constraints[axis - 1] && constraints[axis - 1]->isSideActive(side, axis, b)) return true;
    return false;
}

// ---- the generic object visit ------------------------------------------------

void GenSolGridVisitor::visit(PRJTransfObj* object) {
    if (!object) return;
    if (pass == 0) {
        // Links from an earlier walk are dropped first, so an object that gets no space this time
        // does not keep pointing to an old one.
        object->setSubGridSpace(nullptr);
        object->setOwnGridSpace(nullptr);
        if (object->getLocalizedGrid()) {
            object->setGridVisitState(0);
            makeLocalizedGridSpace(object);
            // State 0 with localization still on ends the visit without an inflation space. That
            // includes an object outside the domain, which is registered but has no space of its
            // own. A collapsed box or a refused insertion sets the state to 1, and the object goes
            // on to the inflation attempt below.
            if (object->getLocalizedGrid() && object->getGridVisitState() == 0) {
                registerObject(object, registerOnly);
                return;
            }
        }
        makeInflationGridSpace(object);
        registerObject(object, registerOnly);
    } else if (pass == 1) {
        // No spaces are made in this pass. The single box is overwritten with six equal bounds, so
        // no range from earlier gridding survives in it.
        ProjectDebugger::instance().addObjectCopy(*object, "boxes", nullptr, 1);
        const float far[6] = {1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f};
        object->setSingleBox(far);
        object->clearNonKeypointedFaces();
    }
}

void GenSolGridVisitor::makeLocalizedGridSpace(PRJTransfObj* object) {
    if (!keyPoints || !object) return;
    const QARDoubleBox inflated = object->getHaloBox();
    // An invalid halo box skips the collapse test and is turned down by clipToDomain instead, so
    // it brings no message and leaves the localization setting alone.
    if (inflated.valid) {
        const CGVector size = inflated.getSize();
        // One flat axis is enough to count as collapsed. This changes the model object itself: its
        // localization stays off after the walk.
        if (nearlyZero(size.x) || nearlyZero(size.y) || nearlyZero(size.z)) {
            object->setLocalizedGrid(0);
            object->setGridVisitState(1);
            object->setOwnGridSpace(nullptr);
            const std::string text = "Object <" + PRJTransfObj::getHierarchicalName(object) +
                                     "> produced a collapsed inflation box  or bounding box and so could not "
                                     "generate a localized grid. Its localization setting has been turned off.";
            Messenger().message(4000, 1, 16, text.c_str());
            return;
        }
    }
    QARDoubleBox clipped;
    // The visit state stays 0 here, so the caller treats the object as dealt with and does not try
    // an inflation space.
    if (!clipToDomain(domainBox, inflated, clipped)) {
        object->setOwnGridSpace(nullptr);
        return;
    }
    GridSpace* space = createGridSpace(clipped, object, 0);
    if (!space) return;
    space->setName((std::string(object->getName()) + ":GRIDSPACE").c_str());
    // The root takes the space over only when the insertion succeeds. Otherwise, or without a
    // root, it still belongs to this method and must be deleted, and the object must not be linked
    // to it.
    if (rootSpace && rootSpace->insertGridSpace(space, insertionFlag)) {
        object->setOwnGridSpace(space);
    } else {
        delete space;
        object->setGridVisitState(1);
    }
}

void GenSolGridVisitor::makeInflationGridSpace(PRJTransfObj* object) {
    if (!object) return;
    object->setSubGridSpace(nullptr);
    if (!keyPoints || !rootSpace) return;
    // The angled global box only decides whether a side inflates; the extent of the space comes
    // from the halo box below.
    if (!anyGridConstraint(*object) || !inflates(*object, object->getAngledGlobalBox())) return;
    const QARDoubleBox inflated = object->getHaloBox();
    QARDoubleBox clipped;
    if (!inflated.valid || !clipToDomain(domainBox, inflated, clipped)) return;
    GridSpace* space = createGridSpace(clipped, object, 1);
    if (!space) return;
    space->setName((std::string(object->getName()) + ":INFLATIONBOX").c_str());
    space->cacheSingleBox();
    // From here the root holds the space, and the object's link does not own it. There is no
    // refusal branch as there is for a localized space.
    rootSpace->addPending(space);
    object->setSubGridSpace(space);
}

bool GenSolGridVisitor::clipToDomain(const QARBox<double>& domain, const QARBox<double>& object,
                                     QARDoubleBox& clipped) const {
    double lo[3] = {object.xmin, object.ymin, object.zmin};
    double hi[3] = {object.xmax, object.ymax, object.zmax};
    // The z range is replaced before clipping, so z cannot reject an object in a two-dimensional
    // model, whatever its height. Its own z bounds must still be finite, as the check further down
    // reads the original box.
    if (twoDimensional) {
        lo[2] = domain.zmin;
        hi[2] = domain.zmax;
    }
    const double dlo[3] = {domain.xmin, domain.ymin, domain.zmin};
    const double dhi[3] = {domain.xmax, domain.ymax, domain.zmax};
    double clo[3], chi[3];
    for (int a = 0; a < 3; ++a) {
        clo[a] = std::max(dlo[a], lo[a]);
        chi[a] = std::min(dhi[a], hi[a]);
    }
    // Written even when the result is false, so callers must go by the return value before using
    // it.
    clipped = QARDoubleBox(clo[0], chi[0], clo[1], chi[1], clo[2], chi[2], 0, 3);
    // A box without valid bounds (not numbers, or inverted) has nothing to
    // clip: its bounds would read as a flat box at the origin.
    if (!object.valid || !finiteBox(object)) return false;
    // With a domain of 0 to 10, an object from 2 to 12 is cut to 2 to 10 and passes. One from 10
    // to 15 leaves 10 to 10 and fails, because it only touches the domain and is not flat itself.
    // A flat one at 4 gives 4 to 4 and passes; a flat one at 12 gives 12 to 10 and fails.
    for (int a = 0; a < 3; ++a) {
        if (clo[a] < chi[a]) continue;
        if (!(nearlyEqual(clo[a], chi[a]) && nearlyEqual(lo[a], hi[a]))) return false;
    }
    return true;
}

// ---- containers ----------------------------------------------------------------

void GenSolGridVisitor::visit(PRJComposite* composite) {
    if (!composite) return;
    const int mask = analysisMask();
    const bool constrained = composite->getGridConstraint(1, mask) || composite->getGridConstraint(2, mask) ||
                             composite->getGridConstraint(3, mask);
    // The inflation test comes last because making the composite's box is the costly part. A
    // constrained composite that fails all three tests is registered without a space, and one with
    // neither constraint nor localization is left untouched, its grid reset flag included.
    if (composite->getLocalizedGrid() || (constrained && modelHasLocalizedGrid) ||
        (constrained && inflates(*composite, composite->getAngledGlobalBox()))) {
        composite->setGridReset(1);
        genericVisit(composite);
    } else if (constrained) {
        composite->setGridReset(0);
        registerObject(composite, registerOnly);
    }
}

// ---- objects visited generically ---------------------------------------------------

void GenSolGridVisitor::visit(PRJSupplyRectangle* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJFixedFlowPrimRectangle* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJFanPrimRectangle* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJExtractRectangle* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJSolidInvertedTet* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJSolidTet* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJSolidPrism* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJNetworkCuboid* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJSourceCuboid* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJSolidCuboid* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJResistanceCuboid* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJCutOut* object) { genericVisit(object); }
void GenSolGridVisitor::visit(PRJSlopingPlate* object) { genericVisit(object); }

void GenSolGridVisitor::visit(PRJRegionCuboid* region) {
    // A region with neither a constraint nor localization is passed over in every pass: it is not
    // registered, and its single box is not reset either.
    if (!region) return;
    const int mask = analysisMask();
    if (region->getGridConstraint(1, mask) || region->getGridConstraint(2, mask) ||
        region->getGridConstraint(3, mask) || region->getLocalizedGrid())
        genericVisit(region);
}

// ---- smart parts walked through their expansion ----------------------------------------

void GenSolGridVisitor::visit(GOExtractRectangle* part) { partAccept(part); }
// Nothing is registered or gridded for the part at this point; that depends on what its generic
// accept hands back to this visitor.
void GenSolGridVisitor::visit(GOSupplyRectangle* part) { partAccept(part); }
void GenSolGridVisitor::visit(GODie* part) { partAccept(part); }
void GenSolGridVisitor::visit(GOTEC* part) { partAccept(part); }
void GenSolGridVisitor::visit(GOHoledCuboid* part) { partAccept(part); }
void GenSolGridVisitor::visit(SmartAssembly* part) { partAccept(part); }
void GenSolGridVisitor::visit(GONetwork* part) { partAccept(part); }
void GenSolGridVisitor::visit(GOPerforatedPlate* part) { partAccept(part); }
void GenSolGridVisitor::visit(GOSquareDiffuser* part) { partAccept(part); }
void GenSolGridVisitor::visit(GORecircDevBase* part) { partAccept(part); }
void GenSolGridVisitor::visit(GOFixedFlow* part) { partAccept(part); }
void GenSolGridVisitor::visit(GOFan* part) { partAccept(part); }
void GenSolGridVisitor::visit(GOEnclosure* part) { partAccept(part); }
void GenSolGridVisitor::visit(GOComponent* part) { partAccept(part); }

// Only traces the name to stderr and does no gridding; a null entity prints empty brackets.
void GenSolGridVisitor::visit(PRJEntity* entity) {
    std::fprintf(stderr, "Entity      : [%s]\n", entity ? entity->getName() : "");
}
