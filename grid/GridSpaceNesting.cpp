// Snapping of grid spaces onto the key points of the project grid and the
// dissolving of those that end flat or abutting.

#include <algorithm>
#include <cmath>
#include <string>

#include "grid/GridEnvironment.h"
#include "grid/GridOverlap.h"
#include "grid/FaceContactIndex.h"
#include "grid/GridSpace.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJKeyPointList.h"
#include "grid/PRJGridList.h"
#include "io/Messenger.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"

// Takes the space's tolerance on the axis and lets a minimum cell size pull it down, not up: a
// tolerance of 0.01 with a minimum of 0.002 gives 0.002, while a minimum of 0.05 leaves 0.01.
// Without a space the start value is 1e-10, so a larger minimum size has no effect there.
float effectiveSpacing(const GridSpace* space, int axis, const PRJGridConstraintP* constraint) {
    float spacing = space ? space->getAxisTolerance(axis) : 1e-10f;
    if (constraint && constraint->isMinimumSizeOn()) spacing = std::min(spacing, constraint->getMinimumCellSize());
    return spacing;
}

// Shrinks a count given for the reference extent to the share that falls on size, rounding up: 10
// cells over 4 units become ceil(7.5) = 8 over 3 units. The count stays as it is when size reaches
// or exceeds the reference. The negated test also returns when either extent is not a number.
void scaleCellCount(int& n, float size, float reference) {
    if (!(reference > size)) return;
    const float scaled = std::ceil(static_cast<float>(n) * size / reference);
    // A scaled count beyond the range of a count keeps the count asked for.
    if (scaled >= -2147483648.0f && scaled < 2147483648.0f) n = static_cast<int>(scaled);
}

// Puts the two faces of the space into the key point list of each axis. While they are added, the
// list is clamped to the parent's box, or to the space's own box when it has no parent.
void addGridSpaceKeyPoints(PRJKeyPointList& keyPoints, GridSpace* space) {
    if (!space) return;
    const GridSpace* parent = space->getParentGridSpace();
    const QARBox<double>& clamp = parent ? parent->box() : space->box();
    const CGVector cMin = clamp.getMin(), cSize = clamp.getSize();
    const CGVector sMin = space->box().getMin(), sSize = space->box().getSize();
    const double cm[3] = {cMin.x, cMin.y, cMin.z}, cs[3] = {cSize.x, cSize.y, cSize.z};
    const double sm[3] = {sMin.x, sMin.y, sMin.z}, ss[3] = {sSize.x, sSize.y, sSize.z};
    for (int axis = 1; axis <= 3; ++axis) {
        const int i = axis - 1;
        const float spacing = isV11Gridding() ? 1e-6f : space->getAxisTolerance(axis);
        PRJGridList& list = keyPoints.list(axis);
        list.setClampRange(static_cast<float>(cm[i]), static_cast<float>(cm[i] + cs[i]));
        keyPoints.addKeyPointPair(space, static_cast<float>(sm[i]), static_cast<float>(sm[i] + ss[i]), axis, spacing);
        // The list is shared with later callers, so the clamp must be lifted before the next pair
        // is added for another space or object.
        list.resetClampRange();
    }
}

void addObjectKeyPoints(PRJKeyPointList& keyPoints, const QARBox<double>& box, PRJTransfObj* object,
                        GridSpace* space, PRJTransfObj* axisOwner) {
    if (!object) return;
    const QARBox<double>& clamp = space ? space->box() : box;
    const CGVector cMin = clamp.getMin(), cSize = clamp.getSize();
    const CGVector bMin = box.getMin(), bSize = box.getSize();
    const double cm[3] = {cMin.x, cMin.y, cMin.z}, cs[3] = {cSize.x, cSize.y, cSize.z};
    const double bm[3] = {bMin.x, bMin.y, bMin.z}, bs[3] = {bSize.x, bSize.y, bSize.z};
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    for (int axis = 1; axis <= 3; ++axis) {
        const int i = axis - 1;
        PRJGridList& list = keyPoints.list(axis);
        list.setClampRange(static_cast<float>(cm[i]), static_cast<float>(cm[i] + cs[i]));
        // The constraint is looked up on the object's own axis, as given by axisOwner, while the
        // list and the space's tolerance go by the loop axis. Mixing the two would apply a rotated
        // object's minimum size in the wrong direction.
        const int local = axisOwner ? axisOwner->getLocalAxis(axis) : axis;
        const float spacing = effectiveSpacing(space, axis, object->getGridConstraint(local, mask));
        keyPoints.addKeyPointPair(object, static_cast<float>(bm[i]), static_cast<float>(bm[i] + bs[i]), axis, spacing);
        list.resetClampRange();
    }
}

// Expects the spaces in breadth-first order with the outermost first; entry 0 is left alone. Each
// space is snapped in turn and then kept or dissolved, so the outcome depends on the order of the
// deque.
void nestSubspaces(PRJKeyPointList& keyPoints, std::deque<GridSpace*>& spaces) {
    const std::string notCreated =
        "> has not created its localized grid: but note that its localizing setting has not been altered.";
    auto nameOf = [](const GridSpace* g) {
        return g->creatingObject() ? PRJTransfObj::getHierarchicalName(g->creatingObject()) : std::string();
    };
    // The spaces that stayed live after their own turn, by their snapped
    // faces: a later space looks up only those sharing a face plane with
    // it, and the first of them in breadth-first order still wins. A space
    // snaps only in its own turn, so the boxes indexed stay as they are.
    FaceContactIndex earlier;
    std::vector<GridSpace*> earlierSpaces;
    std::vector<int> candidates;
    for (std::size_t i = 1; i < spaces.size(); ++i) {
        GridSpace* g = spaces[i];
        if (!g || !g->isLive()) continue;
        // The key points go in before the box is synced, and the tests for flatness and contact
        // come after both, so that they judge the snapped box and not the requested one.
        addGridSpaceKeyPoints(keyPoints, g);
        g->syncBoxFromPlacement();
        const bool flat = g->isFlat() != 0;
        if (flat) {
            const std::string text = "Due to minimum cell size, a localized grid was snapped to zero volume.Object <" +
                                     nameOf(g) + notCreated;
            g->message(4000, 2, 5, text.c_str());
            // A flat space is dissolved, its children are registered anew, and it is not indexed,
            // so no later space can be dissolved for touching it.
            g->dissolve();
            g->reregisterChildren();
            continue;
        }
        if (!abuttingDisallowedAtLoad) continue;
        earlier.candidates(g->getSingleBox(), -1, -1, candidates);
        bool abutting = false;
        for (int c : candidates) {
            // The index hands back the position at which a box was added, which is also the
            // position in earlierSpaces. The two must therefore grow together, as they do at the
            // end of the loop.
            GridSpace* h = earlierSpaces[static_cast<std::size_t>(c)];
            // The index merely narrows the choice; classifyOverlap decides whether the faces
            // really touch. Of two touching spaces the later one gives way and the earlier one
            // stays.
            if (!h->isLive() || GridSpace::classifyOverlap(g, h) != gridoverlap::faceContact) continue;
            abutting = true;
            const std::string text =
                "Due to minimum cell size, a localized grid was snapped to abut another localized grid. Object <" +
                nameOf(g) + notCreated + "Object <" + nameOf(h) + "> created the localized grid which abutted this one.";
            Messenger().message(4000, 2, 5, text.c_str());
            g->dissolve();
            g->reregisterChildren();
            break;
        }
        if (abutting) continue;
        earlier.add(g->getSingleBox());
        earlierSpaces.push_back(g);
    }
}

// Handles each axis by itself and skips one without a constraint. A minimum number takes
// precedence over a maximum size, and a number below one ends the axis without falling back to the
// maximum size.
void applyGridConstraints(PRJKeyPointList& keyPoints, const QARBox<double>& box, const PRJGridConstraintP* cx,
                          const PRJGridConstraintP* cy, const PRJGridConstraintP* cz, GridSpace* space,
                          const QARBox<double>* reference) {
    const PRJGridConstraintP* constraints[3] = {cx, cy, cz};
    const bool replaced = space && space->decompositionStatus() == 14;
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridConstraintP* c = constraints[axis - 1];
        if (!c) continue;
        const float spacing = effectiveSpacing(space, axis, c);
        const auto low = static_cast<float>(box.getMinAlong(axis));
        const float high = low + static_cast<float>(box.getMaxAlong(axis) - box.getMinAlong(axis));
        const auto extent = static_cast<float>(box.getMaxAlong(axis) - box.getMinAlong(axis));
        PRJGridList& list = keyPoints.list(axis);
        int kind = 0, n = 0;
        float size = 0.0f;
        if (c->getMinimumNumber(&kind, &n)) {
            if (reference) {
                const auto refExtent = static_cast<float>(reference->getMaxAlong(axis) - reference->getMinAlong(axis));
                // The count was meant for the whole reference box. With 10 cells over a reference
                // extent of 8, a box of extent 2 gets ceil(2.5) = 3.
                scaleCellCount(n, extent, refExtent);
            }
            // No count to ensure: a count below one asks for nothing.
            if (n < 1) continue;
            // For a space with this status the count is turned into a largest cell size: extent 10
            // with 4 cells limits cells to 2.5. Otherwise the list is asked for the count itself.
            if (replaced)
                list.limitCellSize(low, high, extent / static_cast<float>(n), spacing);
            else
                list.ensureCellCount(low, high, static_cast<unsigned>(n), spacing);
        } else if (c->getMaximumSize(&kind, &size)) {
            list.limitCellSize(low, high, size, spacing);
        }
    }
}

void applyAlongAxis(PRJKeyPointList& keyPoints, const QARBox<double>& box, int axis,
                    const PRJGridConstraintP* constraint, GridSpace* space) {
    // The range check protects the array index below; the two axes left null are skipped by
    // applyGridConstraints.
    if (axis < 1 || axis > 3) return;
    const PRJGridConstraintP* c[3] = {nullptr, nullptr, nullptr};
    c[axis - 1] = constraint;
    const QARDoubleBox copy(box);
    applyGridConstraints(keyPoints, copy, c[0], c[1], c[2], space, nullptr);
}

// Reactivates the key points at both faces of each live space on the three axes, leaving out entry
// 0 as nestSubspaces does. Dissolved spaces are passed over, so their faces get no reactivation
// here.
void reactivateSpaceKeyPoints(PRJKeyPointList& keyPoints, const std::deque<GridSpace*>& spaces) {
    for (std::size_t i = 1; i < spaces.size(); ++i) {
        const GridSpace* g = spaces[i];
        if (!g || !g->isLive()) continue;
        for (int axis = 1; axis <= 3; ++axis) {
            keyPoints.list(axis).reactivateKeyPoint(static_cast<float>(g->box().getMinAlong(axis)), true);
            keyPoints.list(axis).reactivateKeyPoint(static_cast<float>(g->box().getMaxAlong(axis)), true);
        }
    }
}

// Unlike the loops above, this one includes entry 0.
void visitLiveSpaces(PRJKeyPointList& keyPoints, const std::deque<GridSpace*>& spaces, const QARDoubleBox& limit) {
    for (GridSpace* g : spaces)
        if (g && g->isLive()) g->visitChildBoxes(keyPoints, limit);
}
