// The solution-grid visits of the smart parts and board cuboids that need
// rules of their own: whether the part is gridded whole or through its
// pieces, and the region cuboids they add to the root grid space.
#include "grid/GenSolGridVisitor.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/ProductConfig.h"
#include "grid/GridSpace.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJPCBPrimitiveCuboid.h"
#include "model/objects/PRJRegionCuboid.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GOPCB.h"
#include "smartparts/GOSlopingPlate.h"

namespace {

// Regions that only steer the gridding belong to the root grid space.
constexpr int registerOwned = 4;
constexpr int registerOnly = 3;
constexpr int heatSinkType = 23;

// Read afresh on each call, so a change of product features takes effect at the next visit.
int analysisMask() { return static_cast<int>(getProductFeatureMasks().analysis); }

// A constraint on one axis is enough; its contents are not looked at.
bool hasAnyConstraint(const PRJTransfObj& object) {
    const int mask = analysisMask();
    return object.getGridConstraint(1, mask) || object.getGridConstraint(2, mask) || object.getGridConstraint(3, mask);
}

// A region cuboid over the box, named after the object with the suffix.
PRJRegionCuboid* makeRegion(const QARBox<double>& box, const char* objectName, const char* suffix) {
    // Held by a unique_ptr while it is set up, so an exception does not leak it. The caller then
    // owns the raw pointer and passes it to adoptRegion.
    auto region = std::make_unique<PRJRegionCuboid>();
    const CGVector size = box.getSize();
    region->setSizeInGlobal(size.x, size.y, size.z, 1);
    const CGVector min = box.getMin();
    region->moveToInGlobal(min.x, min.y, min.z);
    // A missing name leaves the suffix alone: "Plate" gives "Plate:BOX1", null gives ":BOX1".
    region->setName((std::string(objectName ? objectName : "") + suffix).c_str());
    return region.release();
}

float f32(double v) { return static_cast<float>(v); }

// Bound a lies below bound b, unless the two are nearly equal.
bool clearlyBelow(float a, float b) { return a < b && !nearlyEqual(a, b); }

} // namespace

// The board as a whole gets the full generic visit in both passes if it inflates or has a
// constraint on axis 3; otherwise it is merely registered, in pass 0. The grid reset flag records
// which way was taken. Its primitives are visited in either case.
void GenSolGridVisitor::visit(GOPCB* board) {
    if (!board) return;
    const int mask = analysisMask();
    if (inflates(*board, board->getAngledGlobalBox()) || board->getGridConstraint(3, mask)) {
        genericVisit(board);
        board->setGridReset(1);
    } else if (pass == 0) {
        registerObject(board, registerOnly);
        board->setGridReset(0);
    }
    board->acceptPrimitives(*this);
}

// The sink is gridded as a whole only if it is valid and has neither a grid constraint nor a
// localized grid. Its pieces are visited regardless of that.
void GenSolGridVisitor::visit(GOHeatSink* sink) {
    if (!sink) return;
    if (sink->isValid() == 1 && !hasAnyConstraint(*sink) && !sink->getLocalizedGrid()) genericVisit(sink);
    partAccept(sink);
}

// When cylinders are not realised the whole object stands in for its pieces, which are then not
// visited. Otherwise the pieces are, and a cylinder directly under a heat sink is gridded whole as
// well.
void GenSolGridVisitor::visit(GOCylinder* cylinder) {
    if (!cylinder) return;
    if (ProductConfig::instance().notRealiseCylinders()) {
        genericVisit(cylinder);
        return;
    }
    const PRJTransfObj* owner = cylinder->getParent();
    if (owner && owner->getObjectType() == heatSinkType) genericVisit(cylinder);
    partAccept(cylinder);
}

void GenSolGridVisitor::visit(GOSlopingPlate* plate) {
    if (!plate) return;
    // A thick plate that is not realised is represented by regions over its bottom and top faces.
    // They are made in pass 0 alone, since a second pass would add them to the root space again.
    if (ProductConfig::instance().notRealiseSlopingBlocks() && plate->plateData().modelingLevel == GOSlopingPlate::Thick) {
        if (pass == 0) addSlopingPlateRegions(plate);
        return;
    }
    partAccept(plate);
}

void GenSolGridVisitor::addSlopingPlateRegions(GOSlopingPlate* plate) {
    adoptRegion(makeRegion(plate->getBottomFaceBox(), plate->getName(), ":BOX1"));
    adoptRegion(makeRegion(plate->getTopFaceBox(), plate->getName(), ":BOX2"));
}

// Takes ownership in every case: the region goes to the root space, or is deleted when there is
// none. The returned pointer is borrowed, and null means that nothing was added.
PRJRegionCuboid* GenSolGridVisitor::adoptRegion(PRJRegionCuboid* region) {
    if (!region) return nullptr;
    if (!rootSpace) {
        delete region;
        return nullptr;
    }
    rootSpace->addChildObject(region, registerOwned);
    return region;
}

void GenSolGridVisitor::visit(GOBlockWithHoles* block) {
    if (!block) return;
    partAccept(block);
    if (pass == 0) visitHoles(block);
}

// Works in three stages that must keep their order: grid the holes and enable the slot end points,
// close the ends where slots meet, then build regions from the outcome. A region made before all
// pairs were compared could miss a closed end.
void GenSolGridVisitor::visitHoles(GOBlockWithHoles* block) {
    std::vector<PRJTransfObj*> members;
    block->getMembers(members);
    std::vector<PRJHole*> holes;
    for (PRJTransfObj* member : members)
        if (auto* hole = dynamic_cast<PRJHole*>(member)) holes.push_back(hole);

    for (PRJHole* hole : holes) {
        // An inflating or localized hole takes the ordinary generic visit and gets reset flag 1;
        // the others get 0.
        if (inflates(*hole, hole->getAngledGlobalBox()) || hole->getLocalizedGrid()) {
            genericVisit(hole);
            hole->setGridReset(1);
        } else {
            // Straight to the generic visit: a hole of the block is gridded
            // whatever the product's features say.
            visit(static_cast<PRJTransfObj*>(hole));
            hole->setGridReset(0);
        }
        if (hole->isDeactivated() != 1 && hole->isSlot()) hole->enableSlotEndPoints();
    }
    auto activeSlot = [](const PRJHole* h) { return h->isDeactivated() != 1 && h->isSlot(); };
    // Each pair is compared in both directions because closeHoleEnds changes just its first
    // argument. Three active slots give six calls.
    for (PRJHole* hole : holes) {
        if (!activeSlot(hole)) continue;
        for (PRJHole* other : holes)
            if (other != hole && activeSlot(other)) closeHoleEnds(*hole, *other, holeEndToleranceBase);
    }
    // A null from makeSlotEndPointRegion is harmless, as adoptRegion ignores it.
    for (PRJHole* hole : holes)
        if (activeSlot(hole))
            adoptRegion(hole->makeSlotEndPointRegion());
}

// Clears an end point of this slot when that end lies within the other slot's length range. The
// other slot is left unchanged.
void GenSolGridVisitor::closeHoleEnds(PRJHole& hole, const PRJHole& other, float toleranceBase) {
    const int a = hole.getSlotLengthAxis();
    const int b = hole.getSlotWidthAxis();
    if (a < 1 || a > 3 || b < 1 || b > 3) return;
    const QARDoubleBox mine = hole.PRJTransfObj::getGlobalBox();
    const QARDoubleBox theirs = other.PRJTransfObj::getGlobalBox();
    // Both the length and the width ranges must overlap or touch, otherwise the slots do not meet
    // and nothing changes. The third axis is not compared.
    for (int axis : {a, b}) {
        const float lo = f32(mine.getMinAlong(axis)), hi = f32(mine.getMaxAlong(axis));
        const float olo = f32(theirs.getMinAlong(axis)), ohi = f32(theirs.getMaxAlong(axis));
        if (clearlyBelow(ohi, lo) || clearlyBelow(hi, olo)) return;
    }
    // The range is widened by a twentieth of the base. With a base of 1 and another slot from 10
    // to 20, the window is 9.95 to 20.05: a slot from 15 to 30 loses its low end point and keeps
    // the high one.
    const float t = f32(toleranceBase * 0.05);
    const float from = f32(theirs.getMinAlong(a)) - t;
    const float to = f32(theirs.getMaxAlong(a)) + t;
    const float lo = f32(mine.getMinAlong(a));
    const float hi = f32(mine.getMaxAlong(a));
    // The ends are tested separately, so a slot lying wholly within the other's range loses both.
    if (lo >= from && lo <= to) hole.lowEndPoint = 0;
    if (hi >= from && hi <= to) hole.highEndPoint = 0;
}

void GenSolGridVisitor::visit(PRJPCBPrimitiveCuboid* cuboid) {
    if (!cuboid) return;
    genericVisit(cuboid);
    addComponentHeightRegion(cuboid);
}

// Extends the cuboid's box by the component heights on its flagged sides and adds the result as a
// region. Side 0 is the top and side 1 the bottom. It acts in pass 0 only, so the region is not
// added twice.
void GenSolGridVisitor::addComponentHeightRegion(PRJPCBPrimitiveCuboid* cuboid) {
    const bool top = cuboid->getSideFlag(0) == 1;
    const bool bottom = cuboid->getSideFlag(1) == 1;
    if (!top && !bottom) return;
    const PRJPCBPrimitiveP* attribute = cuboid->getPCBPrimitive();
    if (!attribute || pass != 0) return;
    // Cleared before the height checks, so that a link from an earlier calculation does not remain
    // when no region is made this time.
    cuboid->setRegionLink(nullptr);
    const QARDoubleBox box = cuboid->PRJTransfObj::getGlobalBox();
    CGVector low = box.getMin();
    CGVector high = low;
    high += box.getSize();
    const double hTop = attribute->getComponentHeight(0);
    const double hBottom = attribute->getComponentHeight(1);
    const CGTransform placement = cuboid->getCumulativeTransform();
    bool grown = false;
    if (top && std::isfinite(hTop) && !nearlyEqual(hTop, 0.0)) {
        // Normalising removes the placement's scale, so the height is applied in global units
        // along the board's turned normal. Unrotated, a box from z 0 to 1.6 with heights 5 and 2
        // becomes -2 to 6.6.
        CGVector up = placement.applyToVector(CGVector(0.0, 0.0, 1.0)).normalised();
        up *= hTop;
        high += up;
        grown = true;
    }
    if (bottom && std::isfinite(hBottom) && !nearlyEqual(hBottom, 0.0)) {
        CGVector down = placement.applyToVector(CGVector(0.0, 0.0, -1.0)).normalised();
        down *= hBottom;
        low += down;
        grown = true;
    }
    // Without a usable height the region would merely repeat the cuboid, so none is made.
    if (!grown) return;
    // A turned placement can push the high corner below the low one on some axis, so the bounds
    // are sorted again.
    const QARDoubleBox region(std::min(low.x, high.x), std::max(low.x, high.x), std::min(low.y, high.y),
                              std::max(low.y, high.y), std::min(low.z, high.z), std::max(low.z, high.z), 0, 3);
    // The link borrows the region owned by the root space, and stays null when there is no root
    // space.
    cuboid->setRegionLink(adoptRegion(makeRegion(region, cuboid->getName(), ":COMPONENTHEIGHT")));
}
