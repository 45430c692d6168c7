#include "grid/GridDecomposer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "grid/CutBox.h"
#include "grid/GridOverlap.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/NonDecomposableCollector.h"
#include "grid/ProjectDebugger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJComposite.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

namespace {

// Names the intersection grid spaces; kept for as long as the library is
// loaded so that their names stay unique from one grid calculation to the
// next.
std::uint32_t intersectionCounter = 0;

// Numbers the decomposers, so that a box a space worked out for one is not
// taken for another's.
std::uint64_t decomposerRuns = 0;

constexpr const char* overlapGroup = "overlap_calc";

ProjectDebugger& debugger() { return ProjectDebugger::instance(); }

// The overlappable subspaces of a grid space, in subspace order; read once,
// as a pass may replace entries.
std::vector<GridSpaceOverlappable*> overlappableSubspaces(const GridSpace* g) {
    std::vector<GridSpaceOverlappable*> out;
    for (std::size_t i = 0; i < g->subspaceCount(); ++i)
        if (auto* s = overlappableOf(g->subspaceAt(static_cast<int>(i)))) out.push_back(s);
    return out;
}

bool asksForLocalizedGrid(const GridSpace* g) {
    return g->creatingObject() && g->creatingObject()->getLocalizedGrid() != 0;
}

// A grid space's own box, not its pieces.
const QARBox<double>& ownBox(const GridSpaceOverlappable* g) { return static_cast<const CompositeCutBox&>(*g); }

// The cut grid spaces and their takers are recorded on both sides once.
void recordCut(GridSpaceOverlappable* first, GridSpaceOverlappable* second) {
    second->linkHeir(first);
    first->linkDonor(second);
}

// Clears the links of a grid space's creating object that point at it.
void clearObjectLinks(GridSpaceOverlappable* g) {
    PRJTransfObj* o = g->creatingObject();
    if (!o) return;
    if (o->getOwnGridSpace() == g) o->setOwnGridSpace(nullptr);
    if (o->getOwningGridSpace() == g) o->setOwningGridSpace(nullptr);
    if (o->getParentGridSpace() == g) o->setParentGridSpace(nullptr);
}

}  // namespace

namespace qarcore {
namespace testing {
void setIntersectionCount(std::uint32_t value) { intersectionCounter = value; }
}  // namespace testing
}  // namespace qarcore

GridDecomposer::GridDecomposer(GridSpaceOverlappable* gridSpace, Project* project)
    : gridSpace(gridSpace), project(project), run(++decomposerRuns) {}

GridDecomposer::~GridDecomposer() = default;

std::uint32_t GridDecomposer::intersectionCount() { return intersectionCounter; }

std::uint32_t GridDecomposer::limit() const {
    // Compared as unsigned: a negative limit would read as a huge one, but
    // the project never keeps one.
    return project ? static_cast<std::uint32_t>(project->getMaxNumberOfOverlaps())
                   : static_cast<std::uint32_t>(Project::defaultOverlapLimit);
}

void GridDecomposer::reject(std::uint32_t count) {
    rejection.pieceCount = count;
    throw V11GridRejected(rejection);
}

bool GridDecomposer::CutOrder::operator()(const GridSpaceOverlappable* a, const GridSpaceOverlappable* b) const {
    if (!a || !b) return false;
    return b->mayBeCut() && (!a->mayBeCut() || ownBox(a).volume() > ownBox(b).volume()) && !a->hasHeir(b);
}

void GridDecomposer::decompose() {
    if (!gridSpace) return;
    rejection.partialOverlaps = GridSpaceOverlappable::partialOverlapCount();
    GridSpaceOverlappable::setPartialOverlapCount(0);
    debugger().addGroup(overlapGroup, nullptr, 0);
    CutBox::resetIds();

    SpaceList working;
    if (asksForLocalizedGrid(gridSpace)) working.push_back(gridSpace);
    for (GridSpaceOverlappable* s : overlappableSubspaces(gridSpace)) collectLocalizedSpaces(s, working);

    SpaceList nonDecomposables;
    try {
        collectNonDecomposables(nonDecomposables);
        listed.insert(working.begin(), working.end());
        listed.insert(nonDecomposables.begin(), nonDecomposables.end());
        listedComplete = true;
        // The list grows while the pairs are worked: an appended or moved
        // entry keeps its node, and the end is read again at every step.
        for (auto a = working.begin(); a != working.end(); ++a)
            for (auto b = std::next(a); b != working.end(); ++b) processPair(*a, *b, working);

        debugger().addGroup("NON_DECOMPOSE_REPROCESS", overlapGroup, 1);
        reprocessNonDecomposables(working, nonDecomposables);
        listedComplete = false;
    } catch (...) {
        listedComplete = false;
        // The tree keeps the collected grid spaces, but their objects must
        // not point at them: the grid is given up, and the tree may be
        // destroyed without the objects being told.
        for (GridSpaceOverlappable* g : nonDecomposables)
            if (g) clearObjectLinks(g);
        throw;
    }
    createAtomicSpaces(gridSpace);
    lastResort(gridSpace, false);
}

void GridDecomposer::collectNonDecomposables(SpaceList& out) {
    PRJGeometricModel* model = project ? project->getPRJGeometricModel() : nullptr;
    PRJAssembly* root = model ? model->getRootAssembly() : nullptr;
    if (!root) return;
    {
        NonDecomposableCollector collector(project, gridSpace, &out);
        root->accept(collector);
    }
    for (auto it = out.begin(); it != out.end();) {
        GridSpaceOverlappable* g = *it;
        g->setCutAllowed(true);
        flatValid = false;
        if (gridSpace->insertOverlappable(g, false)) {
            ++it;
            continue;
        }
        // A refused grid space has no owner: it goes, and its object with
        // it forgets it.
        clearObjectLinks(g);
        GridSpace::releaseGridSpaceConstraints(g, project);
        delete g;
        it = out.erase(it);
    }
}

void GridDecomposer::processPair(GridSpaceOverlappable* a, GridSpaceOverlappable* b, SpaceList& working) {
    if (!a || !b || a == b || a->isDissolved() || b->isDissolved()) return;
    // Spaces that may nest are decomposed only where they overlap partly;
    // nested, apart and touching ones are left to the nesting. Most pairs
    // of a large model lie far apart along x.
    const bool bothNest = a->mayBeCutByCreator() && b->mayBeCutByCreator();
    if (bothNest && clearlyApartAlongX(a->getSingleBox(), b->getSingleBox())) return;
    const int r = GridSpace::classifyOverlap(a, b);
    if (bothNest && r != gridoverlap::partial) return;
    const bool aKeeps = CutOrder()(a, b);
    GridSpaceOverlappable* first = aKeeps ? a : b;
    GridSpaceOverlappable* second = aKeeps ? b : a;
    if (!calculateOverlap(first, second, working, false)) return;
    // The slicing changes pieces, not the tree, and each space's pieces
    // only while it is visited: the walk counts the pieces as it leaves
    // each subtree, which is what a count after it would find, and the
    // first subtree above the limit is the one such a count rejects.
    float cutBox[6];
    std::copy_n(second->globalBoundsFor(run), 6, cutBox);
    SlicingWalk walk;
    walk.cutBox = cutBox;
    walk.wantSliced = false;
    walk.limit = limit();
    propagateSlicingOverTree(second, working, walk);
    if (walk.above) reject(walk.firstAbove);
}

bool GridDecomposer::calculateOverlap(GridSpaceOverlappable* first, GridSpaceOverlappable* second,
                                      SpaceList& working, bool slicing) {
    if (!first || !second || first == second) return false;
    std::vector<GridSpaceOverlappable::IntersectionBox> boxes;
    // Slicing that can cut nothing leaves everything as it is: only
    // whether the two overlap is told. The planes of the common parts lie
    // on bounds of the pieces of the two, so that is seen from those.
    if (slicing && !ProjectDebugger::isActive(0) && !ProjectDebugger::isActive(1) && !second->slicingMayCut(*first))
        return first->hasIntersectionBox(second);
    const int flags = first->intersectionBoxes(second, boxes);
    if (flags <= 2) return false;
    // Sliced faces are fixed: the pieces they part never grow back together.
    const std::uint32_t faceState = slicing ? CutBox::fixed : CutBox::open;

    ProjectDebugger& dbg = debugger();
    PRJComposite* group = dbg.addGroup(slicing ? "ol_slicing" : "ol", overlapGroup, 0);
    const std::string groupPath = ProjectDebugger::objectName(group, 0);
    dbg.addCuboidUnder(ownBox(first), groupPath.c_str(), first->getName(), 1);
    dbg.addCuboidUnder(ownBox(second), groupPath.c_str(), second->getName(), 1);
    const std::string boxName = "intersect_" + std::to_string(flags);

    bool anyCut = false;
    std::vector<GridSpaceIntersection*> made;
    std::vector<CGPlane> planes;
    for (const GridSpaceOverlappable::IntersectionBox& ib : boxes) {
        const QARDoubleBox& box = ib.box;
        dbg.addCuboidUnder(box, groupPath.c_str(), boxName.c_str(), 1);
        // Most boxes that slicing carries through a tree cut nothing; their
        // planes are not made.
        bool cut = false;
        if (second->mayBeCutByFacesOf(box)) {
            CutBox::facePlanes(box, planes);
            cut = second->cutAll(planes, faceState);
        }
        anyCut = anyCut || cut;
        if (slicing) continue;
        if (!second->markPiecesInside(box, CutBox::insideKind)) {
            dbg.addLocalizedCuboidUnder(box, groupPath.c_str(), "INTERSECT_NOT_FOUND", 0);
            dbg.dumpCompositeCutBoxLocalized(*first, groupPath.c_str(), first->getName(), 0);
            dbg.dumpCompositeCutBoxLocalized(*second, groupPath.c_str(), second->getName(), 0);
            continue;
        }
        if (!cut || !first->mayBeCutByCreator()) continue;
        auto inter = std::make_unique<GridSpaceIntersection>(box, second->creatingObject(), 0);
        const std::string name = std::string(second->getName()) + "_INTERS_" + std::to_string(intersectionCounter);
        inter->setName(name.c_str());
        ++intersectionCounter;
        made.reserve(made.size() + 1);
        flatValid = false;
        if (first->insertOverlappable(inter.get(), false)) made.push_back(inter.release());
    }

    if (anyCut) {
        if (first->decompositionStatus() != GridSpaceOverlappable::cutStatus)
            first->setDecompositionStatus(GridSpaceOverlappable::cutterStatus);
        second->setDecompositionStatus(GridSpaceOverlappable::cutStatus);
        if (!slicing) recordCut(first, second);
        second->mergePieces();
    }

    if (!made.empty()) {
        for (GridSpaceIntersection* inter : made) {
            inter->addSource(second);
            second->addIntersection(inter);
            working.push_back(inter);
            listed.insert(inter);
        }
        PRJComposite* interGroup = dbg.addGroup("intersect_grids", groupPath.c_str(), 1);
        for (GridSpaceIntersection* inter : made) dbg.addCuboid(ownBox(inter), interGroup, inter->getName(), 1);
    }
    return true;
}

bool GridDecomposer::propagateSlicing(GridSpaceOverlappable* cut, GridSpaceOverlappable* x, SpaceList& working) {
    if (!cut || !x) return false;
    float cutBox[6];
    std::copy_n(cut->globalBoundsFor(run), 6, cutBox);
    SlicingWalk walk;
    walk.cutBox = cutBox;
    walk.limit = limit();
    propagateSlicing(cut, x, working, walk);
    return walk.sliced;
}

int GridDecomposer::slicingRelation(GridSpaceOverlappable* cut, const float cutBox[6], GridSpaceOverlappable* x) {
    // A space that shares no volume with the cut one takes no cut and is
    // not moved, whatever the relation of their boxes: the relation is
    // sought only for the others.
    return CutBox::mayShareVolume(ownBox(cut), ownBox(x))
               ? classifyBoundsOverlap(cutBox, x->globalBoundsFor(run), nullptr, true)
               : gridoverlap::boxContains;
}

namespace {
// Beyond this many spaces the relations are worked out at each visit
// rather than kept for every pair.
constexpr std::uint32_t rememberedRelationsUpTo = 4096;
constexpr signed char unknownRelation = -1;
}  // namespace

std::vector<signed char>* GridDecomposer::relationsOf(GridSpaceOverlappable* cut) {
    const std::uint32_t cutId = idOf(cut);
    if (cutId >= rememberedRelationsUpTo || ids.size() > rememberedRelationsUpTo) return nullptr;
    if (relations.size() <= cutId) relations.resize(cutId + 1);
    std::vector<signed char>& row = relations[cutId];
    if (row.size() < ids.size()) row.resize(ids.size(), unknownRelation);
    return &row;
}

std::uint32_t GridDecomposer::idOf(const GridSpaceOverlappable* g) {
    return ids.emplace(g, static_cast<std::uint32_t>(ids.size())).first->second;
}

void GridDecomposer::sliceOne(GridSpaceOverlappable* cut, GridSpaceOverlappable* x, int r, SpaceList& working,
                              SlicingWalk& walk) {
    // x inside the cut space, or overlapping it partly, is left alone.
    if (r == gridoverlap::boxContains || r == gridoverlap::partial) return;
    if (x->mayBeCut()) {
        // Nothing cuts itself; slicing that cannot cut x changes nothing,
        // and whether the two overlap is then sought only when the caller
        // asks.
        if (x == cut) return;
        if (walk.wantSliced || ProjectDebugger::isActive(0) || ProjectDebugger::isActive(1) ||
            x->slicingMayCut(*cut)) {
            if (calculateOverlap(cut, x, working, true)) walk.sliced = true;
        }
        return;
    }
    // Only a space of the working list can be moved; the common parts are
    // sought for those alone.
    if (listedComplete && listed.count(x) == 0) return;
    auto it = std::find(working.begin(), working.end(), x);
    std::vector<GridSpaceOverlappable::IntersectionBox> boxes;
    if (it != working.end() && cut->intersectionBoxes(x, boxes) > 2) working.splice(working.end(), working, it);
}

std::uint32_t GridDecomposer::propagateSlicing(GridSpaceOverlappable* cut, GridSpaceOverlappable* x,
                                               SpaceList& working, SlicingWalk& walk) {
    sliceOne(cut, x, slicingRelation(cut, walk.cutBox, x), working, walk);
    std::uint32_t n = static_cast<std::uint32_t>(x->pieces().size());
    // Slicing changes pieces, not the tree: the subspaces are walked as
    // they stand.
    for (GridSpace* entry : x->subspaceEntries())
        if (GridSpaceOverlappable* s = overlappableOf(entry)) n += propagateSlicing(cut, s, working, walk);
    if (n > walk.limit && !walk.above) {
        walk.above = true;
        walk.firstAbove = n;
    }
    return n;
}

void GridDecomposer::flattenFrom(GridSpaceOverlappable* g, std::int32_t parent) {
    const auto at = static_cast<std::int32_t>(flat.size());
    flat.push_back({g, idOf(g), parent});
    for (GridSpace* entry : g->subspaceEntries())
        if (GridSpaceOverlappable* s = overlappableOf(entry)) flattenFrom(s, at);
    postOrder.push_back(static_cast<std::uint32_t>(at));
}

void GridDecomposer::flattenTree() {
    flat.clear();
    postOrder.clear();
    flattenFrom(gridSpace, -1);
    flatValid = true;
}

void GridDecomposer::propagateSlicingOverTree(GridSpaceOverlappable* cut, SpaceList& working, SlicingWalk& walk) {
    // The slicing changes pieces, not the tree, so the walk in pre-order
    // over the flat form visits what the walk over the subspaces visits.
    if (!flatValid) flattenTree();
    std::vector<signed char>* known = relationsOf(cut);
    for (const FlatSpace& f : flat) {
        int r;
        if (known) {
            signed char& k = (*known)[f.id];
            if (k == unknownRelation) k = static_cast<signed char>(slicingRelation(cut, walk.cutBox, f.space));
            r = k;
        } else {
            r = slicingRelation(cut, walk.cutBox, f.space);
        }
        sliceOne(cut, f.space, r, working, walk);
    }
    // Each space's pieces change only while it is visited, so they are
    // counted once the walk is done; no subtree holds more than the whole
    // tree, and only when that is above the limit is the first subtree
    // above it, in post-order, sought.
    std::vector<std::uint32_t> counts(flat.size());
    for (std::size_t i = flat.size(); i-- > 0;) {
        counts[i] += static_cast<std::uint32_t>(flat[i].space->pieces().size());
        if (flat[i].parent >= 0) counts[static_cast<std::size_t>(flat[i].parent)] += counts[i];
    }
    if (counts.empty() || counts[0] <= walk.limit) return;
    for (std::uint32_t i : postOrder)
        if (counts[i] > walk.limit) {
            walk.above = true;
            walk.firstAbove = counts[i];
            return;
        }
}

std::uint32_t GridDecomposer::countPieces(GridSpaceOverlappable* g) {
    std::uint32_t n = static_cast<std::uint32_t>(g->pieces().size());
    for (GridSpace* entry : g->subspaceEntries())
        if (GridSpaceOverlappable* s = overlappableOf(entry)) n += countPieces(s);
    if (n > limit()) reject(n);
    return n;
}

void GridDecomposer::reprocessNonDecomposables(SpaceList& working, SpaceList& nonDecomposables) {
    // Releasing spaces changes the tree the walks see.
    flatValid = false;
    for (GridSpaceOverlappable*& g : nonDecomposables) {
        if (g->hasSeveralPieces()) {
            // Decomposed again from a fresh box, now as a space that keeps it.
            g->resetCut();
            g->setCutAllowed(false);
        } else if (gridSpace->releaseSubspace(g)) {
            // Nothing overlapped it: it goes, with its made-up constraints,
            // and its object forgets it.
            clearObjectLinks(g);
            GridSpace::releaseGridSpaceConstraints(g, project);
            g = nullptr;
        }
    }
    nonDecomposables.remove(nullptr);

    if (!nonDecomposables.empty()) {
        ProjectDebugger& dbg = debugger();
        dbg.addGroup("grid_set_before_decomp", nullptr, 1);
        for (GridSpaceOverlappable* g : working)
            dbg.addObjectCopy(*g, "grid_set_before_decomp", ProjectDebugger::objectName(g, 1).c_str(), 1);
        dbg.addGroup("final_non_decomposables", nullptr, 1);
        for (GridSpaceOverlappable* g : nonDecomposables)
            dbg.addObjectCopy(*g, "final_non_decomposables", ProjectDebugger::objectName(g, 1).c_str(), 1);
        dbg.writeDump("BeforeNonDecompProcess", 1);
    }

    for (auto x = nonDecomposables.begin(); x != nonDecomposables.end(); ++x)
        for (auto y = std::next(x); y != nonDecomposables.end(); ++y) processPair(*x, *y, nonDecomposables);
    for (auto x = nonDecomposables.begin(); x != nonDecomposables.end(); ++x)
        for (auto y = working.begin(); y != working.end(); ++y) processPair(*x, *y, working);
}

void GridDecomposer::createAtomicSpaces(GridSpaceOverlappable* g) {
    if (!g) return;
    for (GridSpaceOverlappable* s : overlappableSubspaces(g)) createAtomicSpaces(s);
    std::vector<GridSpace*> atoms;
    g->makeAtomicPieces(atoms, CutBox::freeKind);
    // Until each atom has its place in the tree the decomposition owns it.
    std::vector<std::unique_ptr<GridSpace>> owned;
    owned.reserve(atoms.size());
    for (GridSpace* a : atoms) owned.emplace_back(a);
    if (owned.size() == 1 && QARBox<double>(owned.front()->getLocalBox()) == ownBox(g)) return;  // not cut
    for (std::unique_ptr<GridSpace>& a : owned)
        if (g->insertOverlappable(a.get(), true)) (void)a.release();
}

void GridDecomposer::lastResort(GridSpaceOverlappable* g, bool mark) {
    if (!g) return;
    ProjectDebugger& dbg = ProjectDebugger::instance();
    PRJComposite* top = dbg.addGroup("last_resort", nullptr, 0);
    const std::string topPath = ProjectDebugger::objectName(top, 0);
    SpaceList spaces;
    if (asksForLocalizedGrid(g)) spaces.push_back(g);
    for (GridSpaceOverlappable* s : overlappableSubspaces(g)) collectLocalizedSpaces(s, spaces);
    for (auto x = spaces.begin(); x != spaces.end(); ++x)
        for (auto y = std::next(x); y != spaces.end(); ++y) {
            if (clearlyApartAlongX((*x)->getSingleBox(), (*y)->getSingleBox())) continue;
            if (GridSpace::classifyOverlap(*x, *y) != gridoverlap::partial) continue;
            const bool xKeeps = CutOrder()(*x, *y);
            GridSpaceOverlappable* first = xKeeps ? *x : *y;
            GridSpaceOverlappable* second = xKeeps ? *y : *x;
            if (first->decompositionStatus() == GridSpaceOverlappable::cutStatus ||
                second->decompositionStatus() == GridSpaceOverlappable::cutStatus)
                continue;
            PRJComposite* pair = dbg.addGroup("partial_overlap", topPath.c_str(), 0);
            const std::string pairPath = ProjectDebugger::objectName(pair, 0);
            dbg.dumpCompositeCutBoxLocalized(*first, pairPath.c_str(), first->getName(), 0);
            dbg.dumpCompositeCutBoxLocalized(*second, pairPath.c_str(), second->getName(), 0);
            if (mark) second->setDecompositionStatus(GridSpaceOverlappable::cutStatus);
        }
}

void GridDecomposer::collectLocalizedSpaces(GridSpaceOverlappable* g, SpaceList& out) {
    if (!g) return;
    if (asksForLocalizedGrid(g)) out.push_back(g);
    for (GridSpaceOverlappable* s : overlappableSubspaces(g)) collectLocalizedSpaces(s, out);
}
