// How an overlappable grid space takes new spaces into its tree, and the
// grid generation of a tree whose spaces may overlap.

#include <list>

#include "grid/GridDecomposer.h"
#include "grid/GridOverlap.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/ProjectDebugger.h"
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

// Diagnostic dumps show the spaces that left the tree in one group.
const char* const removableGroup = "removable_grids";

void recordRemovable(GridSpace* space) {
    if (!ProjectDebugger::isActive(1)) return;
    ProjectDebugger::instance().addObjectCopy(*space, removableGroup, ProjectDebugger::objectName(space, 0).c_str(), 1);
}

bool identicalBoxes(const GridSpace* a, const GridSpace* b) { return relation(a, b, true) == gridoverlap::identical; }

// The insertion by box relations into a space of either version.
bool insertInto(GridSpace* target, GridSpace* space, bool overlappableForm, bool refuseIdentical) {
    if (overlappableForm)
        if (auto* o = overlappableOf(target)) return o->insertOverlappable(space, refuseIdentical);
    return target->insertGridSpace(space, true) != 0;
}

// Both insertions scan the subspaces by the relation of each to the new
// space: it goes into the first that contains it, takes the place of the
// first that lies inside it and then takes the later ones that lie inside it
// too, and is appended next to those it only overlaps in part, which are
// counted for the decomposition. The overlappable form tells identical
// boxes apart and may refuse them; the other appends whatever the append
// says.
bool placeByBoxRelations(GridSpaceOverlappable& self, GridSpace* space, bool overlappableForm, bool refuseIdentical) {
    const auto appendAtEnd = [&]() {
        if (!overlappableForm) {
            self.appendSubspace(space);
            return true;
        }
        if (refuseIdentical && identicalBoxes(&self, space)) return false;
        return self.appendSubspace(space) == 1;
    };
    const int n = static_cast<int>(self.subspaceCount());
    int i = 0;
    bool moved = false;
    for (; i < n && !moved; ++i) {
        GridSpace* s = self.subspaceAt(i);
        if (skipped(s, space)) continue;
        // A sibling clearly apart along x is apart as a box, which changes
        // nothing here; the test is far cheaper than the relation.
        if (clearlyApartAlongX(s->getSingleBox(), space->getSingleBox())) continue;
        switch (relation(s, space, overlappableForm)) {
            case gridoverlap::apart:
            case gridoverlap::faceContact:
                break;
            case gridoverlap::boxContains:
                if (s->isFlat()) break;
                return insertInto(s, space, overlappableForm, refuseIdentical);
            case gridoverlap::identical:
                if (refuseIdentical) return false;
                return s->appendSubspace(space) == 1;
            case gridoverlap::boxInside:
                if (space->isFlat() != 0 || space->isLive() != 1) break;
                self.replaceSubspace(i, space);
                if (!insertInto(space, s, overlappableForm, refuseIdentical)) return false;
                moved = true;
                break;
            case gridoverlap::partial:
                countPartialOverlap();
                break;
            default:
                return false;
        }
    }
    if (!moved) return appendAtEnd();
    for (; i < n; ++i) {
        GridSpace* t = self.subspaceAt(i);
        if (skipped(t, space)) continue;
        if (clearlyApartAlongX(space->getSingleBox(), t->getSingleBox())) continue;
        const int r = relation(space, t, overlappableForm);
        if (r == gridoverlap::boxContains) {
            if (space->isFlat()) continue;
            if (!insertInto(space, t, overlappableForm, refuseIdentical)) return false;
            self.replaceSubspace(i, nullptr);
        } else if (r == gridoverlap::partial) {
            countPartialOverlap();
        }
    }
    return true;
}

}  // namespace

// ---- insertion ----

int GridSpaceOverlappable::insertGridSpace(GridSpace* space, bool) {
    if (!space || space == this) return 0;
    return placeByBoxRelations(*this, space, false, false) ? 1 : 0;
}

bool GridSpaceOverlappable::insertOverlappable(GridSpace* space, bool refuseIdentical) {
    if (!space || space == this) return false;
    return placeByBoxRelations(*this, space, true, refuseIdentical);
}

// ---- V11 grid generation ----

void GridSpaceOverlappable::finishIntersections(GridSpaceOverlappable* space, GridSpace* parent, Project* project,
                                                const QARBox<double>& referenceBox, GridSpace* base) {
    if (!space) return;
    space->finishIntersection(parent, project, referenceBox, base);
    for (std::size_t i = 0; i < space->subspaceCount(); ++i) {
        auto* s = overlappableOf(space->subspaceAt(static_cast<int>(i)));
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
        auto* s = overlappableOf(space->subspaceAt(static_cast<int>(i)));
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
        auto* s = overlappableOf(space->subspaceAt(static_cast<int>(i)));
        if (!s) continue;
        detachOverlappableSubspaces(s, out);
        space->replaceSubspace(static_cast<int>(i), nullptr);
        out.push_back(s);
    }
}

bool GridSpaceOverlappable::removeRedundantAtomics(GridSpaceOverlappable* space, GridSpace* root, GridSpace* parent) {
    if (!space) return false;
    for (std::size_t i = 0; i < space->subspaceCount(); ++i) {
        auto* s = overlappableOf(space->subspaceAt(static_cast<int>(i)));
        if (s && removeRedundantAtomics(s, root, space)) {
            space->releaseSubspace(s);
            recordRemovable(s);
        }
    }
    if (!parent || !atomicOf(space)) return false;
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
    const auto* overlappableParent = overlappableOf(parent);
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
        auto* s = overlappableOf(subspaceAt(static_cast<int>(i)));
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
    // Of two spaces still overlapping in part, one is given up.
    GridDecomposer::lastResort(this, true);
    if (!rebuildTree(parent, project, referenceBox, base)) return;
    ProjectDebugger::instance().addBoxAssembly(removableGroup, static_cast<const CutBox&>(*this), nullptr, 1);
    removeRedundantAtomics(this, this, nullptr);
    for (GridSpace* g : removableGrids()) recordRemovable(g);
    regenerateAfterRebuild(parent, project, referenceBox, base);
}
