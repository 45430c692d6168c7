/*
 * Feeds the grid constraints of model objects to one receiver as boxes paired with up to three
 * constraints, one for each global axis. The visits choose a route: plain objects go through the
 * base object accept and are treated as a single box, while smart parts go through the generic
 * part accept. Both routes bypass the class's own accept. The constraints themselves are applied
 * in applyObjectConstraints, with heat sink fins handled separately beforehand. The receiver is
 * the state shared by all visits, and whatever uses it must first check it for null.
 */
#include "grid/GridConstVisitor.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "config/ProductConfig.h"
#include "grid/GridSpace.h"
#include "model/objects/KeyListable.h"
#include "grid/PRJGrid.h"
#include "grid/PRJKeyPointList.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJOverAll.h"
#include "model/objects/PRJPCBPrimitiveCuboid.h"
#include "model/objects/PRJRecircDev.h"
#include "model/objects/PRJRegionCuboid.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/assemblies/PRJNetworkCuboid.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GODie.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GOHoledCuboid.h"
#include "smartparts/GONetwork.h"
#include "smartparts/GOPCB.h"
#include "smartparts/GOPerforatedPlate.h"
#include "smartparts/GORecircDevBase.h"
#include "smartparts/GOSlopingPlate.h"
#include "smartparts/GOSquareDiffuser.h"
#include "smartparts/GOSupplyRectangle.h"
#include "smartparts/GOTEC.h"
#include "smartparts/HeatSinkRecord.h"
#include "smartparts/SmartAssembly.h"

namespace hs = heatsinkrecord;

namespace {

int analysisMask() { return static_cast<int>(getProductFeatureMasks().analysis); }

// A thickness counts when it is positive and not lost in rounding: the
// relative test of the gridding against zero.
bool isRealThickness(float t) {
    // The ratio is near 2 for ordinary sizes: 0.001 gives about 1.9998 and passes. For tiny ones
    // the constant rules the divisor: 1e-15 gives about 1.7e-8 and fails. NaN fails the first
    // test, and infinity fails the second because its ratio is NaN.
    return t > 0.0f && std::fabs(t) / (std::fabs(t) / 2.0f + 5.9604644775390625e-08f) > 2.384185791015625e-07f;
}

// A minimum-number-of-cells constraint with the given count, as the heat
// sink's fin counts ask for; no name, no unit, no maximum-size switch.
std::unique_ptr<PRJGridConstraintP> cellCountConstraint(std::int32_t cells) {
    recordinit::Record<recordinit::size::gridConstraint> record;
    initGridConstraintRecord(record, nullptr, nullptr);
    record.setInt32(PRJGridConstraintP::meshModeOffset, 1);
    record.setInt32(PRJGridConstraintP::minimumNumberOffset, cells);
    return std::make_unique<PRJGridConstraintP>(record);
}

// The qualified call fixes the base version of accept; a virtual call would pick the object's own
// accept, which could lead back to the visit that called this helper and never end.
void asObject(PRJTransfObj* object, QARVisitor& visitor) {
    if (object) object->PRJTransfObj::accept(visitor);
}

void asPart(GOGenericObject* part, QARVisitor& visitor) {
    if (part) part->GOGenericObject::accept(visitor);
}

} // namespace

GridConstVisitor::GridConstVisitor(PRJGrid& grid) : receiver(grid.keyPoints()) {}

// The key points are held by plain pointer and not deleted here, so they must outlive the visitor.
// Null is allowed and turns the applying off.
GridConstVisitor::GridConstVisitor(KeyListable* keyPoints) : receiver(keyPoints) {}

void GridConstVisitor::applyObjectConstraints(PRJTransfObj& object, bool withReference) {
    if (!receiver) return;
    const int mask = analysisMask();
    PRJGridConstraintP* global[3] = {nullptr, nullptr, nullptr};
    // A false return ends the whole method, so the inflation slabs below are skipped as well as
    // the object's own box.
    if (!object.getGridConstraintsInGlobalOrder(global)) return;

    GridSpace* owner = object.getOwningGridSpace();
    QARDoubleBox cached;
    object.getCachedSingleBox(cached, 3);
    const QARDoubleBox reference = object.getAngledGlobalBox();
    receiver->applyGridConstraints(cached, global[0], global[1], global[2], owner,
                                   withReference ? &reference : nullptr);

    // The slabs are built from the global box, not from the cached one handed over above.
    const QARDoubleBox box = object.getGlobalBox();
    for (int u = 0; u < 3; ++u) {
        // Axes are numbered from 1 in the calls and from 0 in the slot array; the local axis is
        // looked up because constraints are stored by the object's axes, while slabs lie along
        // global ones.
        const int axis = u + 1;
        int sense = 0;
        const int local = object.getLocalAxisAndSense(axis, sense);
        const PRJGridConstraintP* constraint = object.getGridConstraint(local, mask);
        if (!constraint) continue;
        for (int side = 0; side < 2; ++side) {
            // Flags run in low and high pairs by global axis: the high y side, with u = 1 and side
            // = 1, reads flag 3.
            if (object.getSingleBoxFlag(2 * u + side) == 0) continue;
            // A reversed axis takes the thickness and the settings of the
            // constraint's other side; the slab stays on the global side.
            const int constraintSide = sense ? 1 - side : side;
            const float t = constraint->getInflation(constraintSide, axis, box);
            if (!isRealThickness(t)) continue;
            // A fresh copy for each side, so that the second slab starts from the object's box and
            // not from the first slab.
            QARDoubleBox slab(box);
            PRJGridConstraintP::makeInflationBox(t, side, axis, slab);
            // The new constraint is owned here and freed at the end of this pass, so it is lent to
            // the receiver for the call only.
            std::unique_ptr<PRJGridConstraintP> sideConstraint(constraint->makeInflationConstraint(constraintSide));
            const PRJGridConstraintP* slot[3] = {nullptr, nullptr, nullptr};
            // Only this axis gets a constraint; the two others stay null, so the slab asks for
            // nothing across its own thickness direction.
            slot[u] = sideConstraint.get();
            receiver->applyGridConstraints(slab, slot[0], slot[1], slot[2], owner, nullptr);
        }
    }
}

// Needs a receiver: it is dereferenced below without a test, and the heat sink visit checks it
// before calling.
void GridConstVisitor::applyFinConstraints(GOHeatSink& sink) {
    const HeatSinkRecord* record = sink.getRecord();
    if (!record) return;
    const std::int32_t between = record->getInt32(hs::CellsBetweenFins);
    const std::int32_t within = record->getInt32(hs::CellsWithinFins);
    const std::int32_t type = record->getInt32(hs::Type);
    GridSpace* owner = sink.getOwningGridSpace();

    // A count of 0 or 1 adds no requirement, as does a negative one. One constraint object serves
    // every gap and lives until the block ends.
    if (between > 1) {
        const auto gaps = cellCountConstraint(between);
        for (const auto& gap : sink.finGaps()) {
            if (!gap || !gap->lowSide || !gap->highSide) continue;
            QARDoubleBox a, b;
            gap->lowSide->getCachedSingleBox(a, 3);
            gap->highSide->getCachedSingleBox(b, 3);
            // The gap is measured in the sink's own axes, where the facing sides of two fins
            // differ along x or y alone even if the sink is turned.
            a = sink.transformBoxToLocal(a);
            b = sink.transformBoxToLocal(b);
            const bool alongY = gap->kind == HeatSinkFinGap::alongY;
            // The gap runs from the low fin's upper face to the high fin's lower face, taking its
            // other extents from the low fin. With fins at y 0 to 1 and 4 to 5, a gap along y
            // spans 1 to 4.
            const QARDoubleBox local = alongY ? QARDoubleBox(a.xmin, a.xmax, a.ymax, b.ymin, a.zmin, a.zmax, 0, 3)
                                              : QARDoubleBox(a.xmax, b.xmin, a.ymin, a.ymax, a.zmin, a.zmax, 0, 3);
            // Box and axis both return to global terms, as the receiver works along global axes.
            const int axis = sink.getGlobalAxis(alongY ? 2 : 1);
            applyAlongAxis(*receiver, sink.transformBoxToGlobal(local), axis, gaps.get(), owner);
        }
    }
    if (within > 1) {
        const auto fins = cellCountConstraint(within);
        std::vector<PRJTransfObj*> pieces;
        sink.getFinPieces(pieces);
        for (PRJTransfObj* piece : pieces) {
            if (!piece) continue;
            QARDoubleBox box;
            piece->getCachedSingleBox(box, 3);
            // Piece boxes are used as they come, without the trip through local axes. Local axis 2
            // is constrained for every type, and local axis 1 as well when the type is 1.
            applyAlongAxis(*receiver, box, sink.getGlobalAxis(2), fins.get(), owner);
            if (type == 1) applyAlongAxis(*receiver, box, sink.getGlobalAxis(1), fins.get(), owner);
        }
    }
}

// ---- visits ------------------------------------------------------------------

void GridConstVisitor::visit(PRJZRNet* net) {
    if (net) net->PRJAssembly::accept(*this);
}

void GridConstVisitor::visit(GOExtractRectangle* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOSupplyRectangle* part) { asPart(part, *this); }
void GridConstVisitor::visit(GODie* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOTEC* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOHoledCuboid* part) { asPart(part, *this); }
void GridConstVisitor::visit(SmartAssembly* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOPerforatedPlate* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOSquareDiffuser* part) { asPart(part, *this); }
void GridConstVisitor::visit(GORecircDevBase* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOFixedFlow* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOFan* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOEnclosure* part) { asPart(part, *this); }
void GridConstVisitor::visit(GOComponent* part) { asPart(part, *this); }

void GridConstVisitor::visit(GONetwork* part) {
    if (!part) return;
    // A converted network is visited through its own virtual accept, so it is handled by its
    // actual type in place of the part.
    if (PRJTransfObj* converted = part->getConvertedNetwork())
        converted->accept(*this);
    else
        asPart(part, *this);
}

void GridConstVisitor::visit(GOSlopingPlate* plate) {
    if (!plate) return;
    // Both conditions must hold for the plate to count as one plain object; a plate with another
    // modelling level still goes through the part route.
    if (ProductConfig::instance().notRealiseSlopingBlocks() && plate->plateData().modelingLevel == GOSlopingPlate::Thick)
        asObject(plate, *this);
    else
        asPart(plate, *this);
}

void GridConstVisitor::visit(GOPCB* board) {
    if (!board || !receiver) return;
    // The board's own constraints go in without the reference box, then its primitives are
    // visited. With no receiver the primitives are not walked either, unlike the members of other
    // parts.
    applyObjectConstraints(*board, false);
    board->acceptPrimitives(*this);
}

void GridConstVisitor::visit(GOHeatSink* sink) {
    if (!sink) return;
    // Fin requirements are applied before the part is walked; without a receiver they are skipped,
    // yet the walk still takes place.
    if (receiver) applyFinConstraints(*sink);
    asPart(sink, *this);
}

void GridConstVisitor::visit(GOCylinder* cylinder) {
    if (!cylinder) return;
    if (ProductConfig::instance().notRealiseCylinders())
        asObject(cylinder, *this);
    else
        asPart(cylinder, *this);
}

void GridConstVisitor::visit(GOBlockWithHoles* block) {
    if (!block) return;
    asPart(block, *this);
    std::vector<PRJTransfObj*> members;
    block->getMembers(members);
    for (PRJTransfObj* member : members)
        if (auto* hole = dynamic_cast<PRJHole*>(member)) visit(hole);
}

void GridConstVisitor::visit(PRJSupplyRectangle* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJExtractRectangle* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJSolidInvertedTet* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJSolidTet* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJSolidPrism* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJOverAll* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJNetworkCuboid* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJHole* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJSourceCuboid* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJSolidCuboid* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJResistanceCuboid* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJRegionCuboid* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJPCBPrimitiveCuboid* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJCutOut* object) { asObject(object, *this); }
void GridConstVisitor::visit(PRJComposite* composite) { asObject(composite, *this); }

void GridConstVisitor::visit(PRJTransfObj* object) {
    // Objects arriving here are applied with their angled global box as reference, which the
    // board's visit leaves out.
    if (object) applyObjectConstraints(*object, true);
}

void GridConstVisitor::visit(PRJEntity* entity) {
    // An entity with no more specific visit is only reported on stderr; no constraint is applied,
    // and null prints an empty name.
    std::fprintf(stderr, "Entity      : [%s]\n", entity ? entity->getName() : "");
}
