// How an overlappable grid space takes new spaces into its tree, and the
// grid generation of a tree whose spaces may overlap.

#include <list>

#include "grid/GridOverlap.h"
#include "grid/GridSpaceOverlappable.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/project/Project.h"
#include "model/setup/PRJModelData.h"

namespace {

void countPartialOverlap() {
    GridSpaceOverlappable::setPartialOverlapCount(GridSpaceOverlappable::partialOverlapCount() + 1);
}

bool skipped(const GridSpace* s, const GridSpace* space) { return !s || s == space || s->isDissolved(); }

// Relations of cached boxes; identical ones told apart on request.
int relation(const GridSpace* a, const GridSpace* b, bool distinguishEqual) {
    return classifyBoundsOverlap(a->getSingleBox(), b->getSingleBox(), nullptr, distinguishEqual);
}

bool identicalBoxes(const GridSpace* a, const GridSpace* b) { return relation(a, b, true) == gridoverlap::identical; }

// The insertion by box relations into a space of either version.
bool insertInto(GridSpace* target, GridSpace* space, bool refuseIdentical) {
    if (auto* o = dynamic_cast<GridSpaceOverlappable*>(target)) return o->insertOverlappable(space, refuseIdentical);
    return target->insertGridSpace(space, true) != 0;
}

}  // namespace

// ---- insertion ----

int GridSpaceOverlappable::insertGridSpace(GridSpace* space, bool) {
    if (!space || space == this) return 0;
    if (subspaceCount() == 0) {
        appendSubspace(space);
        return 1;
    }
    const int n = static_cast<int>(subspaceCount());
    int i = 0;
    bool moved = false;
    for (; i < n && !moved; ++i) {
        GridSpace* s = subspaceAt(i);
        if (skipped(s, space)) continue;
        switch (classifyOverlap(s, space)) {
            case gridoverlap::apart:
            case gridoverlap::faceContact:
                break;
            case gridoverlap::boxContains:
                if (s->isFlat()) break;
                return s->insertGridSpace(space, true) == 0 ? 0 : 1;
            case gridoverlap::boxInside:
                if (space->isFlat() != 0 || space->isLive() != 1) break;
                replaceSubspace(i, space);
                if (space->insertGridSpace(s, true) == 0) return 0;
                moved = true;
                break;
            case gridoverlap::partial:
                countPartialOverlap();
                break;
            default:
                return 0;
        }
    }
    if (!moved) {
        appendSubspace(space);
        return 1;
    }
    for (; i < n; ++i) {
        GridSpace* t = subspaceAt(i);
        if (skipped(t, space)) continue;
        const int r = classifyOverlap(space, t);
        if (r == gridoverlap::boxContains) {
            if (space->isFlat()) continue;
            if (space->insertGridSpace(t, true) == 0) return 0;
            replaceSubspace(i, nullptr);
        } else if (r == gridoverlap::partial) {
            countPartialOverlap();
        }
    }
    return 1;
}

bool GridSpaceOverlappable::insertOverlappable(GridSpace* space, bool refuseIdentical) {
    if (!space || space == this) return false;
    const auto appendUnlessIdentical = [&]() {
        if (refuseIdentical && identicalBoxes(this, space)) return false;
        return appendSubspace(space) == 1;
    };
    if (subspaceCount() == 0) return appendUnlessIdentical();
    const int n = static_cast<int>(subspaceCount());
    int i = 0;
    bool moved = false;
    for (; i < n && !moved; ++i) {
        GridSpace* s = subspaceAt(i);
        if (skipped(s, space)) continue;
        switch (relation(s, space, true)) {
            case gridoverlap::apart:
            case gridoverlap::faceContact:
                break;
            case gridoverlap::boxContains:
                if (s->isFlat()) break;
                return insertInto(s, space, refuseIdentical);
            case gridoverlap::identical:
                if (refuseIdentical) return false;
                return s->appendSubspace(space) == 1;
            case gridoverlap::boxInside:
                if (space->isFlat() != 0 || space->isLive() != 1) break;
                replaceSubspace(i, space);
                if (!insertInto(space, s, refuseIdentical)) return false;
                moved = true;
                break;
            case gridoverlap::partial:
                countPartialOverlap();
                break;
            default:
                return false;
        }
    }
    if (!moved) return appendUnlessIdentical();
    for (; i < n; ++i) {
        GridSpace* t = subspaceAt(i);
        if (skipped(t, space)) continue;
        const int r = relation(space, t, true);
        if (r == gridoverlap::boxContains) {
            if (space->isFlat()) continue;
            if (!insertInto(space, t, refuseIdentical)) return false;
            replaceSubspace(i, nullptr);
        } else if (r == gridoverlap::partial) {
            countPartialOverlap();
        }
    }
    return true;
}

// ---- V11 grid generation ----

void GridSpaceOverlappable::finishIntersections(GridSpaceOverlappable* space, GridSpace* parent, Project* project,
                                                const QARBox<double>& referenceBox, GridSpace* base) {
    if (!space) return;
    space->finishIntersection(parent, project, referenceBox, base);
    for (std::size_t i = 0; i < space->subspaceCount(); ++i) {
        auto* s = dynamic_cast<GridSpaceOverlappable*>(space->subspaceAt(static_cast<int>(i)));
        if (s && s->isLive()) finishIntersections(s, space, project, referenceBox, base);
    }
}

namespace {

// The live subspaces of t in face contact with the intersection hand it
// their lines and their power-map nets, depth first.
void keypointTouchingSubspaces(GridSpaceIntersection* intersection, GridSpace* t) {
    for (std::size_t i = 0; i < t->subspaceCount(); ++i) {
        GridSpace* s = t->subspaceAt(static_cast<int>(i));
        if (!s || !s->isLive() || GridSpace::classifyOverlap(intersection, s) != gridoverlap::faceContact) continue;
        intersection->keypointSubgrid(s, true);
        for (PRJTransfObj* o : s->childObjects())
            if (auto* net = dynamic_cast<PRJZRNet*>(o)) intersection->keypointNet(net);
        keypointTouchingSubspaces(intersection, s);
    }
}

}  // namespace

void GridSpaceIntersection::finishIntersection(GridSpace* parent, Project* project, const QARBox<double>&,
                                               GridSpace* base) {
    std::vector<PRJTransfObj*> pending;
    pending.swap(pendingChildren_);
    for (PRJTransfObj* o : pending) addChildObject(o, 3);
    generateGridLines(parent, project, base, false, true);
    for (GridSpace* g : sourceSpaces_)
        if (g) keypointTouchingSubspaces(this, g);
}

void GridSpaceOverlappable::collectRemovable(GridSpaceOverlappable* space, std::list<GridSpace*>& out) {
    if (!space) return;
    for (std::size_t i = 0; i < space->subspaceCount(); ++i) {
        auto* s = dynamic_cast<GridSpaceOverlappable*>(space->subspaceAt(static_cast<int>(i)));
        if (!s) continue;
        collectRemovable(s, out);
        if (s->isRemovable()) {
            addRemovableGrid(s);
            space->replaceSubspace(static_cast<int>(i), nullptr);
        }
    }
    if (!space->isRemovable()) return;
    detachOverlappableSubspaces(space, out);
    if (space->isState(allInside)) space->reregisterChildren();
}

void GridSpaceOverlappable::detachOverlappableSubspaces(GridSpaceOverlappable* space, std::list<GridSpace*>& out) {
    if (!space) return;
    for (std::size_t i = 0; i < space->subspaceCount(); ++i) {
        auto* s = dynamic_cast<GridSpaceOverlappable*>(space->subspaceAt(static_cast<int>(i)));
        if (!s) continue;
        detachOverlappableSubspaces(s, out);
        space->replaceSubspace(static_cast<int>(i), nullptr);
        out.push_back(s);
    }
}

bool GridSpaceOverlappable::removeRedundantAtomics(GridSpaceOverlappable* space, GridSpace* root, GridSpace* parent) {
    if (!space) return false;
    for (std::size_t i = 0; i < space->subspaceCount(); ++i) {
        auto* s = dynamic_cast<GridSpaceOverlappable*>(space->subspaceAt(static_cast<int>(i)));
        if (s && removeRedundantAtomics(s, root, space)) space->releaseSubspace(s);
    }
    if (!parent || !dynamic_cast<GridSpaceAtomic*>(space)) return false;
    const float* pb = parent->getSingleBox();
    GridSpaceOverlappable scratch(QARDoubleBox(pb[0], pb[1], pb[2], pb[3], pb[4], pb[5]), parent->creatingObject(), 0);
    scratch.syncBoxFromPlacement();
    bool addsLines = false;
    for (int axis = 1; axis <= 3; ++axis) {
        GridLineSet& lines = scratch.lineSet(axis);
        lines.merge(parent->lineSet(axis));
        const std::size_t before = lines.numLines();
        lines.merge(space->lineSet(axis));
        if (lines.numLines() > before) addsLines = true;
    }
    const auto* overlappableParent = dynamic_cast<GridSpaceOverlappable*>(parent);
    const QARBox<double>& parentBox =
        overlappableParent ? static_cast<const QARBox<double>&>(static_cast<const CutBox&>(*overlappableParent))
                           : static_cast<const QARBox<double>&>(scratch);
    if (addsLines && !(static_cast<const CutBox&>(*space) == parentBox)) return false;
    if (parent == root) return false;
    parent->keypointSubgrid(space, true);
    return true;
}

bool GridSpaceOverlappable::rebuildTree(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                                        GridSpace* base) {
    propagateFaceRegions(base, nullptr);
    finishIntersection(parent, project, referenceBox, base);
    for (std::size_t i = 0; i < subspaceCount(); ++i) {
        auto* s = dynamic_cast<GridSpaceOverlappable*>(subspaceAt(static_cast<int>(i)));
        if (s && s->isLive()) finishIntersections(s, this, project, referenceBox, base);
    }
    std::list<GridSpace*> spaces;
    collectRemovable(this, spaces);
    detachOverlappableSubspaces(this, spaces);
    for (GridSpace* s : spaces)
        // A space that no longer fits into the tree is kept with the
        // removed ones, so that it is deleted with them.
        if (!insertOverlappable(s, true)) addRemovableGrid(s);
    return !spaces.empty();
}

bool GridSpaceOverlappable::rebuildAfterRemoval(GridSpace* parent, Project* project,
                                                const QARBox<double>& referenceBox, GridSpace* base) {
    return rebuildTree(parent, project, referenceBox, base);
}

void GridSpaceOverlappable::regenerateAfterRebuild(GridSpace* parent, Project* project,
                                                   const QARBox<double>& referenceBox, GridSpace* base) {
    initSubspaceOrder();
    const bool ignoreZ = project && project->getPRJModelData() && project->getPRJModelData()->isTwoDimensional();
    double values[3] = {0, 0, 0};
    const bool smoothed = smoothingRatios(project, ignoreZ, values);
    const bool touching = hasTouchingSubspaces() != 0;
    if (!smoothed && !touching) return;
    if (touching) orderSubspaces();
    keypointSubspaces(parent, referenceBox, base, ignoreZ, touching);
    if (smoothed) generateSubspaceLines(values, base);
    generateGridLines(parent, project, base, true, touching);
}

void GridSpaceOverlappable::generateGrid(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                                         GridSpace* base) {
    GridSpace::generateGrid(parent, project, referenceBox, base);
    if (!rebuildTree(parent, project, referenceBox, base)) return;
    removeRedundantAtomics(this, this, nullptr);
    regenerateAfterRebuild(parent, project, referenceBox, base);
}
