/*
 * Keeps grid spaces that may overlap consistent while they are cut into pieces, intersected,
 * filled with child objects and taken out of the tree. Placement starts from an object's owning
 * space, follows the heir links down to the deepest space containing its box, and registers it
 * there; adoption then carries the object on to intersections and atomic subspaces. During a
 * redistribution pass each space may reuse a list of its subspaces by kind. Spaces released from
 * the tree are not deleted at once but gathered in a process-wide set, which deleteRemovableGrids
 * empties.
 */
#include "grid/GridSpaceOverlappable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "grid/GridDecomposer.h"
#include "grid/GridOverlap.h"
#include "grid/PRJBasePoint.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJRegionCuboid.h"

namespace {

std::uint32_t partialOverlaps = 0;

// The set is built on first use, so it is ready whichever code asks first. Being a set, it holds a
// space registered twice just once, and the space is deleted once.
std::set<GridSpace*>& registry() {
    static std::set<GridSpace*> grids;
    return grids;
}

// GridSpaceAtomic::message searches for this phrase inside longer texts. It has to match the
// opening words of the messages built in nestSubspaces, or the shorter atomic text is no longer
// put in their place.
const char* const minimumCellSizeText = "Due to minimum cell size, a localized grid was";
const char* const atomicMinimumCellSizeText = "ATOMIC: Due to minimum cell size, a localized grid....";

// A space has both GridSpace and CompositeCutBox as bases. The cast selects the box on the cutting
// side, the one its pieces are compared with.
const QARBox<double>& cutBoxOf(const GridSpaceOverlappable* space) {
    return static_cast<const CutBox&>(*space);
}

// The common part of two boxes when it holds a volume.
bool volumeIntersection(const QARBox<double>& a, const QARBox<double>& b, QARDoubleBox& out) {
    if (!CutBox::mayShareVolume(a, b)) return false;
    QARDoubleBox common;
    if (!a.intersection(common, b) || common.isFlat()) return false;
    // The result is built afresh from the six bounds, so no other state that the intersection left
    // in common is handed on. When the function returns false, out keeps its former value.
    out = QARDoubleBox(common.xmin, common.xmax, common.ymin, common.ymax, common.zmin, common.zmax);
    return true;
}

// The atomic spaces of a donor's tree: the donor when atomic, then the
// atomic spaces among the live overlappable spaces below it, each before
// those below it.
void collectAtomics(GridSpace* space, std::vector<GridSpaceAtomic*>& out) {
    // The space passed in is not added here; the caller does that, as applyFaceRegions does for a
    // donor. A subspace that is not live ends the descent, so atomic spaces below it are not
    // collected.
    for (std::size_t i = 0; i < space->subspaceCount(); ++i) {
        auto* s = overlappableOf(space->subspaceAt(static_cast<int>(i)));
        if (!s || !s->isLive()) continue;
        if (auto* a = atomicOf(s)) out.push_back(a);
        collectAtomics(s, out);
    }
}

}  // namespace

// ---- construction ----

GridSpaceOverlappable::GridSpaceOverlappable(const QARBox<double>& box, PRJTransfObj* creatingObject, int state)
    : GridSpace(box, creatingObject, state), CompositeCutBox(box) {}

// Takes over the local box, the creating object, the dissolved state and the child objects.
// Subspaces, pieces and the links to heirs and donors are not carried over.
GridSpaceOverlappable::GridSpaceOverlappable(GridSpace& other)
    : GridSpace(other.getLocalBox(), other.creatingObject(), other.isDissolved() ? 1 : 0),
      CompositeCutBox(other.getLocalBox()) {
    for (PRJTransfObj* o : other.childObjects())
        if (o) addChildObject(o, 3);
}

GridSpaceOverlappable::GridSpaceOverlappable(PRJKeyPointList& keyPoints) : GridSpace(keyPoints) {}

GridSpaceOverlappable::GridSpaceOverlappable() = default;

GridSpaceOverlappable::~GridSpaceOverlappable() = default;

// ---- process-wide state ----

std::uint32_t GridSpaceOverlappable::partialOverlapCount() { return partialOverlaps; }

void GridSpaceOverlappable::setPartialOverlapCount(std::uint32_t count) { partialOverlaps = count; }

const std::set<GridSpace*>& GridSpaceOverlappable::removableGrids() { return registry(); }

// Registering hands the space over for deletion by deleteRemovableGrids, so nobody else may delete
// it afterwards.
void GridSpaceOverlappable::addRemovableGrid(GridSpace* space) {
    if (space) registry().insert(space);
}

void deleteRemovableGrids() {
    // Moved out rather than swapped with a local set, which GCC 12 takes for a dangling pointer when
    // optimising.
    std::set<GridSpace*> grids = std::move(registry());
    // A set that has been moved from is in an unspecified state. Clearing it makes sure the
    // registry is empty before the first destructor runs.
    registry().clear();
    // A registered space still holding another registered one would delete
    // it a second time.
    for (GridSpace* g : grids)
        for (std::size_t i = 0; i < g->subspaceCount(); ++i)
            if (grids.count(g->subspaceAt(static_cast<int>(i))) != 0) g->replaceSubspace(static_cast<int>(i), nullptr);
    for (GridSpace* g : grids) delete g;
}

// ---- links and marks ----

void GridSpaceOverlappable::linkHeir(GridSpaceOverlappable* space) {
    // Between two spaces a link may run one way: the call is ignored when the space is already an
    // heir or donor of this one, or has this one as its heir. Just this side is recorded, so the
    // matching donor link needs a call of its own. Longer cycles are not ruled out here, which is
    // why descendIntoHeirs keeps track of the spaces it has passed.
    if (!space || hasHeir(space) || hasDonor(space) || space->hasHeir(this)) return;
    heirs_.push_back(space);
}

void GridSpaceOverlappable::linkDonor(GridSpaceOverlappable* space) {
    if (!space || hasDonor(space) || hasHeir(space) || space->hasDonor(this)) return;
    donors_.push_back(space);
}

bool GridSpaceOverlappable::hasHeir(const GridSpaceOverlappable* space) const {
    return std::find(heirs_.begin(), heirs_.end(), space) != heirs_.end();
}

bool GridSpaceOverlappable::hasDonor(const GridSpaceOverlappable* space) const {
    return std::find(donors_.begin(), donors_.end(), space) != donors_.end();
}

bool GridSpaceOverlappable::mayBeCutByCreator() const {
    const PRJTransfObj* creator = creatingObject();
    return creator && creator->gridSpaceFlag();
}

void GridSpaceOverlappable::resetCut() {
    clearPieces();
    setDecompositionStatus(0);
}

// Searches the overlappable subspaces at every depth and stops at the first mark. The mark of this
// space itself is not looked at, and a space without subspaces gives true.
bool GridSpaceOverlappable::hasNoRemovable() const {
    for (std::size_t i = 0; i < subspaceCount(); ++i) {
        auto* s = overlappableOf(subspaceAt(static_cast<int>(i)));
        if (s && (s->isRemovable() || !s->hasNoRemovable())) return false;
    }
    return true;
}

void GridSpaceOverlappable::copyLineSetsFrom(GridSpace* other) {
    if (!other) return;
    for (int axis = 1; axis <= 3; ++axis) lineSet(axis).merge(other->lineSet(axis));
}

// May write to out even when it returns false. Callers that need a volume test isFlat as well.
bool GridSpaceOverlappable::properIntersection(const QARBox<double>& a, const QARBox<double>& b, QARDoubleBox& out) {
    return a.intersection(out, b) != 0 && out.collapsed == 0;
}

bool GridSpaceOverlappable::adoptChildInIntersections(PRJTransfObj* object, GridSpace* owner) {
    for (GridSpace* g : intersections_)
        if (auto* i = intersectionOf(g)) i->adoptChild(object, owner);
    return true;
}

// False means that the list was empty; whether the insertions succeeded is not reported.
bool GridSpaceOverlappable::reinsertAll(const std::list<GridSpace*>& spaces) {
    if (spaces.empty()) return false;
    for (GridSpace* s : spaces) insertOverlappable(s, true);
    return true;
}

// ---- pieces ----

bool GridSpaceOverlappable::makeAtomicPieces(std::vector<GridSpace*>& out, int pieceKind) {
    // Makes an atomic space for each piece of the wanted kind and leaves the new spaces to the
    // caller to own. Numbers count the spaces made, not the pieces: for a space named A with
    // pieces of kinds 1, 2, 1, asking for kind 1 gives A_0 and A_1. The result tells whether there
    // are pieces at all, so it can be true while out is empty.
    out.clear();
    if (isState(allInside)) return false;
    int counter = 0;
    const std::string name = getName();
    for (const auto& piece : pieces()) {
        if (piece->kind() != static_cast<std::uint32_t>(pieceKind)) continue;
        auto* atomic = new GridSpaceAtomic(*piece, creatingObject(), 0);
        atomic->setName((name + "_" + std::to_string(counter)).c_str());
        ++counter;
        out.push_back(atomic);
    }
    return !pieces().empty();
}

// Fills out with the common volumes and returns a bit mask. Bits 1 and 2 tell that this space lies
// inside the other's box or contains it; the higher bits tell which pairing of cut and uncut
// spaces produced a volume. Two uncut spaces, this one containing the other, give 2 + 4 = 6. The
// mask can be non-zero while out is empty.
int GridSpaceOverlappable::intersectionBoxes(GridSpaceOverlappable* other, std::vector<IntersectionBox>& out) {
    out.clear();
    if (!other) return 0;
    const QARBox<double>& otherBox = cutBoxOf(other);
    const int relation = classifyAgainstBox(this, otherBox);
    int mask = relation == gridoverlap::boxContains ? 2 : relation == gridoverlap::boxInside ? 1 : 0;
    // Pieces lie within their space's box: boxes that share no volume
    // have no common parts.
    if (!CutBox::mayShareVolume(cutBoxOf(this), otherBox)) return mask;
    const bool thisCut = hasSeveralPieces(), otherCut = other->hasSeveralPieces();
    QARDoubleBox common;
    // A box is marked as not free when it comes from an inside piece of this space. The kinds of
    // the other's pieces play no part.
    auto add = [&](const QARBox<double>& a, const QARBox<double>& b, bool freePiece, int bit) {
        if (!volumeIntersection(a, b, common)) return;
        out.push_back({common, freePiece});
        mask |= bit;
    };
    if (thisCut && otherCut) {
        const auto& mine = pieces();
        const auto& theirs = other->pieces();
        if (theirs.size() < 16) {
            for (const auto& p : mine)
                for (const auto& q : theirs) add(*p, *q, !p->isKind(insideKind), 0x20);
        } else {
            // The other's pieces ordered by their low x bound, with the
            // highest high x bound up to each place: for each of these
            // pieces only those that may reach into it along x are tried,
            // in the order of the other's pieces. Pieces with x bounds
            // that are no finite numbers, or out of order, are always
            // tried.
            std::vector<std::size_t> order, always, candidates;
            std::vector<double> low, reach;
            for (std::size_t k = 0; k < theirs.size(); ++k) {
                const CutBox& q = *theirs[k];
                if (std::isfinite(q.xmin) && std::isfinite(q.xmax) && q.xmin <= q.xmax)
                    order.push_back(k);
                else
                    always.push_back(k);
            }
            // Pieces whose bounds are not finite were set aside above, since a comparison with NaN
            // would break the ordering the sort relies on. Equal low bounds are ordered by index,
            // which makes the order definite.
            std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                return theirs[a]->xmin < theirs[b]->xmin || (theirs[a]->xmin == theirs[b]->xmin && a < b);
            });
            double highest = -std::numeric_limits<double>::infinity();
            for (std::size_t k : order) {
                low.push_back(theirs[k]->xmin);
                highest = std::max(highest, theirs[k]->xmax);
                reach.push_back(highest);
            }
            for (const auto& p : mine) {
                candidates = always;
                if (std::isfinite(p->xmin) && std::isfinite(p->xmax) && p->xmin <= p->xmax) {
                    // Pieces starting at or above p's high end, or ending at
                    // or below its low end, share no volume with it.
                    auto end = std::lower_bound(low.begin(), low.end(), p->xmax);
                    // Walks down from the last piece that starts below p's high end. With x ranges
                    // 0 to 9, 1 to 2 and 3 to 4, the reach is 9 at each place; for p from 5 to 6
                    // all three are looked at but just the first is kept, as the others end below
                    // 5.
                    for (auto k = static_cast<std::size_t>(end - low.begin()); k-- > 0;) {
                        // The reach does not fall from one place to the next, so once it no longer
                        // passes p's low end, no earlier piece can do so either.
                        if (!(reach[k] > p->xmin)) break;
                        if (theirs[order[k]]->xmax > p->xmin) candidates.push_back(order[k]);
                    }
                } else {
                    candidates.insert(candidates.end(), order.begin(), order.end());
                }
                // Restores the order of the other's pieces, so that the boxes come out in the same
                // sequence as from the plain double loop used for fewer pieces.
                std::sort(candidates.begin(), candidates.end());
                for (std::size_t k : candidates) add(*p, *theirs[k], !p->isKind(insideKind), 0x20);
            }
        }
    } else if (thisCut) {
        for (const auto& p : pieces()) add(*p, otherBox, !p->isKind(insideKind), 0x10);
    } else if (otherCut) {
        for (const auto& q : other->pieces()) add(cutBoxOf(this), *q, true, 0x8);
    } else if (properIntersection(cutBoxOf(this), otherBox, common) && !common.isFlat()) {
        out.push_back({QARDoubleBox(common.xmin, common.xmax, common.ymin, common.ymax, common.zmin, common.zmax),
                       true});
        mask |= 0x4;
    }
    return mask;
}

// Goes through the same pairings as intersectionBoxes but stops at the first common volume and
// builds no list. A change to the pairings in one of the two has to be made in the other, or they
// will disagree on whether the spaces meet.
bool GridSpaceOverlappable::hasIntersectionBox(GridSpaceOverlappable* other) const {
    if (!other) return false;
    const QARBox<double>& own = cutBoxOf(this);
    const QARBox<double>& otherBox = cutBoxOf(other);
    if (!CutBox::mayShareVolume(own, otherBox)) return false;
    QARDoubleBox common;
    const bool thisCut = hasSeveralPieces(), otherCut = other->hasSeveralPieces();
    if (thisCut && otherCut) {
        for (const auto& p : pieces())
            for (const auto& q : other->pieces())
                if (volumeIntersection(*p, *q, common)) return true;
        return false;
    }
    if (thisCut) {
        for (const auto& p : pieces())
            if (volumeIntersection(*p, otherBox, common)) return true;
        return false;
    }
    if (otherCut) {
        for (const auto& q : other->pieces())
            if (volumeIntersection(own, *q, common)) return true;
        return false;
    }
    return properIntersection(own, otherBox, common) && !common.isFlat();
}

// ---- placement of child objects ----

int GridSpaceOverlappable::appendSubspace(GridSpace* space) {
    // Refuses null, the space itself, one already held, and one with the same creating object and
    // an identical box. It then returns 0 and stores nothing, so the space remains with the
    // caller. A space of another creator may well have the same box.
    if (!space || space == this) return 0;
    for (std::size_t i = 0; i < subspaceCount(); ++i) {
        GridSpace* s = subspaceAt(static_cast<int>(i));
        if (!s) continue;
        if (s == space) return 0;
        if (s->creatingObject() == space->creatingObject() &&
            classifyBoundsOverlap(s->getSingleBox(), space->getSingleBox(), nullptr, true) == gridoverlap::identical)
            return 0;
    }
    return GridSpace::appendSubspace(space);
}

// Makes this space the owner and the given one the parent; the two may differ.
void GridSpaceOverlappable::registerChild(PRJTransfObj* object, GridSpace* parent) {
    if (!object || !parent) return;
    object->setOwningGridSpace(this);
    object->setGridSpaceId(getGridSpaceId());
    // The object leaves its old parent before it joins the new one. When both are the same space,
    // the reverse order would take it out again.
    if (GridSpace* old = object->getParentGridSpace()) old->removeChild(object);
    object->setParentGridSpace(parent);
    parent->addChildObject(object, 3);
    if (auto* p = overlappableOf(parent)) p->adoptChild(object, parent);
}

namespace {

// The placement pass that runs, 0 when none; passes are numbered so that
// lists made in an earlier one are not taken for current.
std::uint64_t runningPass = 0;
// Raised before it is used, so the first pass is number 1 and 0 stays free to mean that none is
// running.
std::uint64_t passCounter = 0;
int passDepth = 0;

}  // namespace

// Returns null outside a pass, and callers then walk the subspaces themselves. Within a pass the
// lists are rebuilt when the pass number or the number of subspaces has changed. Exchanging one
// subspace for another keeps the count and goes unnoticed, so it must not happen during a pass.
const GridSpaceOverlappable::SubspaceKinds* GridSpaceOverlappable::subspaceKinds() {
    if (runningPass == 0) return nullptr;
    if (kinds_.pass != runningPass || kinds_.count != subspaceCount()) {
        kinds_.pass = runningPass;
        kinds_.count = subspaceCount();
        kinds_.overlappable.clear();
        kinds_.atomic.clear();
        for (std::size_t i = 0; i < subspaceCount(); ++i)
            if (GridSpaceOverlappable* o = overlappableOf(subspaceAt(static_cast<int>(i)))) {
                kinds_.overlappable.push_back(o);
                if (GridSpaceAtomic* a = o->asAtomic()) kinds_.atomic.push_back(a);
            }
    }
    return &kinds_;
}

int GridSpaceOverlappable::redistributeChildren(const QARBox<double>& region) {
    // Passes may nest; the outermost one numbers them.
    struct Pass {
        Pass() {
            if (passDepth++ == 0) runningPass = ++passCounter;
        }
        // Runs on exceptions too, so a failed redistribution cannot leave a pass open with lists
        // that are still taken for current.
        ~Pass() {
            if (--passDepth == 0) runningPass = 0;
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    } pass;
    return GridSpace::redistributeChildren(region);
}

// This space does not store the object, which registerChild has already added to the parent. It
// passes it to its intersections and to the atomic spaces directly below; forwardAdoptedChild is
// the wider form that reaches all overlappable subspaces.
void GridSpaceOverlappable::adoptChild(PRJTransfObj* object, GridSpace* owner) {
    adoptChildInIntersections(object, owner);
    if (const SubspaceKinds* kinds = subspaceKinds()) {
        for (GridSpaceAtomic* a : kinds->atomic) a->adoptChild(object, owner);
        return;
    }
    for (std::size_t i = 0; i < subspaceCount(); ++i)
        if (auto* a = atomicOf(subspaceAt(static_cast<int>(i)))) a->adoptChild(object, owner);
}

void GridSpaceOverlappable::removeChild(PRJTransfObj* object) {
    GridSpace::removeChild(object);
    if (const SubspaceKinds* kinds = subspaceKinds()) {
        for (GridSpaceAtomic* a : kinds->atomic) a->removeChild(object);
        return;
    }
    for (std::size_t i = 0; i < subspaceCount(); ++i)
        if (auto* a = atomicOf(subspaceAt(static_cast<int>(i)))) a->removeChild(object);
}

namespace {

// The heir of d that contains the box takes the object, the deepest such
// heir first; the target follows the live heirs passed on the way. Heirs
// already passed are not entered again, so that a cycle of links cannot
// recurse without end.
bool descendIntoHeirs(GridSpaceOverlappable* d, PRJTransfObj* object, const QARBox<double>& box, GridSpace* target,
                      std::vector<const GridSpaceOverlappable*>& passed) {
    if (GridSpace::classifyAgainstBox(d, box) != gridoverlap::boxContains) return false;
    if (std::find(passed.begin(), passed.end(), d) != passed.end()) return false;
    // Entries are not taken out on the way back, so a space is entered at most once per placement
    // even when several heirs lead to it.
    passed.push_back(d);
    for (GridSpaceOverlappable* k : d->heirs()) {
        if (!k || GridSpace::classifyAgainstBox(k, box) != gridoverlap::boxContains) continue;
        if (k->isLive()) target = k;
        if (descendIntoHeirs(k, object, box, target, passed)) return true;
    }
    // The deepest heir reached becomes the owner, while the parent is the last live space passed.
    // If a live A has a dissolved heir B and both contain the box, B owns the object and A is its
    // parent.
    d->registerChild(object, target);
    return true;
}

}  // namespace

// Starts from the object's present owner, whichever space the call is made on, and does nothing
// when that owner is not an overlappable space. If the owner does not contain the box, the object
// is registered there again with its parent unchanged.
void GridSpaceOverlappable::refineChildPlacement(PRJTransfObj* object, const QARBox<double>& box) {
    if (!object) return;
    auto* o = overlappableOf(object->getOwningGridSpace());
    if (!o) return;
    GridSpace* target = object->getParentGridSpace();
    if (classifyAgainstBox(o, box) != gridoverlap::boxContains) {
        o->registerChild(object, target);
        return;
    }
    // Starting the list with the owner keeps a link that leads back to it from being followed.
    std::vector<const GridSpaceOverlappable*> passed{o};
    for (GridSpaceOverlappable* h : o->heirs()) {
        if (!h || classifyAgainstBox(h, box) != gridoverlap::boxContains) continue;
        if (h->isLive()) target = h;
        if (descendIntoHeirs(h, object, box, target, passed)) return;
    }
    o->registerChild(object, target);
}

// ---- tree ----

bool GridSpaceOverlappable::releaseSubspace(GridSpace* space) {
    if (!space) return false;
    for (std::size_t i = 0; i < subspaceCount(); ++i) {
        GridSpace* s = subspaceAt(static_cast<int>(i));
        if (!s) continue;
        if (s == space) {
            // The subspaces are handed to this space first; once registered, the released space
            // can be deleted, and they must not go with it.
            space->handOverSubspaces(this);
            replaceSubspace(static_cast<int>(i), nullptr);
            addRemovableGrid(space);
            return true;
        }
        if (auto* o = overlappableOf(s))
            if (o->releaseSubspace(space)) return true;
    }
    return false;
}

// Works from the bottom up: the live subspaces apply their face regions before this space does,
// all with the same base.
void GridSpaceOverlappable::propagateFaceRegions(GridSpace* base, GridSpace* parent) {
    for (std::size_t i = 0; i < subspaceCount(); ++i) {
        auto* s = overlappableOf(subspaceAt(static_cast<int>(i)));
        if (s && s->isLive()) s->propagateFaceRegions(base, this);
    }
    applyFaceRegions(base, parent);
}

// Looks in each donor for atomic spaces that touch this space with a face, and has the faces of
// their region cuboids keypointed with the base. Other child objects are left out.
void GridSpaceOverlappable::applyFaceRegions(GridSpace* base, GridSpace*) {
    for (GridSpaceOverlappable* d : donors_) {
        if (!d) continue;
        std::vector<GridSpaceAtomic*> atomics;
        if (auto* a = atomicOf(d)) atomics.push_back(a);
        collectAtomics(d, atomics);
        for (GridSpaceAtomic* a : atomics) {
            if (classifyOverlap(this, a) != gridoverlap::faceContact) continue;
            for (PRJTransfObj* o : a->childObjects())
                if (o && o->getObjectType() == PRJRegionCuboid::typeCode) keypointObjectFaces(o, base);
        }
    }
}

void GridSpaceOverlappable::finishIntersection(GridSpace*, Project*, const QARBox<double>&, GridSpace*) {}

void GridSpaceOverlappable::decompose(Project* project) {
    GridSpace::decompose(project);
    // A rejection of the grid passes on to whoever started the calculation.
    GridDecomposer decomposer(this, project);
    decomposer.decompose();
}

// ---- atomic spaces ----

GridSpaceAtomic::GridSpaceAtomic(const QARBox<double>& box, GridSpace* source)
    : GridSpaceOverlappable(box, source ? source->creatingObject() : nullptr, 0) {
    if (!source) return;
    for (PRJTransfObj* o : source->childObjects())
        if (o) addChildObject(o, 3);
}

// Leaves the child objects behind, unlike the constructor that takes a source space. The pieces
// from makeAtomicPieces are built this way and so start without children.
GridSpaceAtomic::GridSpaceAtomic(const QARBox<double>& box, PRJTransfObj* creatingObject, int state)
    : GridSpaceOverlappable(box, creatingObject, state) {}

GridSpaceAtomic::~GridSpaceAtomic() = default;

// Moves one bound of the box to the grid line. Without a given side the nearer face moves,
// measured on the global box: between 0 and 10 a line at 3 moves the low face, and one at 5,
// equally far from both, the high face.
void GridSpaceAtomic::snapToGridLine(const PRJBasePoint& point, int axis, bool useSide, int highSide, bool) {
    if (axis < 1 || axis > 3) return;
    const QARDoubleBox global = getAngledGlobalBox();
    const double low = global.getMinAlong(axis), high = global.getMaxAlong(axis);
    const float p = point.position();
    // Bounds are stored as low and high pairs by axis, so axis 2 starts at index 2.
    float* bounds = singleBox + 2 * (axis - 1);
    // A box collapsed along this axis gets both bounds set, or the move would give it a thickness.
    if (global.collapsed != 0 && static_cast<int>(global.collapseDirection) == axis) {
        bounds[0] = p;
        bounds[1] = p;
    } else if (useSide) {
        bounds[highSide != 0 ? 1 : 0] = p;
    } else {
        bounds[std::fabs(p - low) < std::fabs(p - high) ? 0 : 1] = p;
    }
}

// A text containing the minimum cell size phrase is replaced as a whole, so object names in it are
// lost. Other texts, and null, go through unchanged.
void GridSpaceAtomic::message(int group, int level, int number, const char* text) {
    if (text && std::strstr(text, minimumCellSizeText)) text = atomicMinimumCellSizeText;
    GridSpace::message(group, level, number, text);
}

// Stores the object when this space and the owner have the same creating object and it is not yet
// held. It is forwarded in either case, since spaces further down make their own comparison.
void GridSpaceAtomic::adoptChild(PRJTransfObj* object, GridSpace* owner) {
    if (object && owner && creatingObject() == owner->creatingObject()) {
        const auto& children = childObjects();
        if (std::find(children.begin(), children.end(), object) == children.end()) addChildObject(object, 3);
    }
    forwardAdoptedChild(object, owner);
}

void GridSpaceOverlappable::forwardAdoptedChild(PRJTransfObj* object, GridSpace* owner) {
    adoptChildInIntersections(object, owner);
    if (const SubspaceKinds* kinds = subspaceKinds()) {
        for (GridSpaceOverlappable* s : kinds->overlappable) s->adoptChild(object, owner);
        return;
    }
    for (std::size_t i = 0; i < subspaceCount(); ++i)
        if (auto* s = overlappableOf(subspaceAt(static_cast<int>(i))))
            s->adoptChild(object, owner);
}

// Stops at this space, whereas the overlappable version also clears the atomic spaces directly
// below.
void GridSpaceAtomic::removeChild(PRJTransfObj* object) { GridSpace::removeChild(object); }

// The axis index counts from 0 here, while the line sets and boxes count from 1. A maximum size is
// tried before a minimum number, the reverse of applyGridConstraints.
void GridSpaceAtomic::applyGridConstraint(const QARBox<double>& range, int axisIndex,
                                          const PRJGridConstraintP* constraint, float distance, GridSpace* base,
                                          const QARBox<double>* objectBox) {
    if (!constraint || !base || axisIndex < 0 || axisIndex > 2) return;
    try {
        const int axis = axisIndex + 1;
        const QARDoubleBox own = getLocalBox();
        QARDoubleBox working(range);
        QARDoubleBox common;
        // Without a proper common part the working box stays the full range, which may be larger
        // than this space.
        if (properIntersection(own, range, common)) working = common;
        GridLineSet& lines = lineSet(axis);
        const GridLineSet& reference = base->lineSet(axis);
        int kind = 0, count = 0;
        float size = 0.0f;
        if (constraint->getMaximumSize(&kind, &size)) {
            lines.applyMaxSize(reference, size, distance);
        } else if (constraint->getMinimumNumber(&kind, &count)) {
            const auto extent = [axis](const QARBox<double>& b) {
                return static_cast<float>(b.getMaxAlong(axis) - b.getMinAlong(axis));
            };
            const float workingExtent = extent(working);
            if (objectBox) scaleCellCount(count, workingExtent, extent(*objectBox));
            int m = count;
            scaleCellCount(m, extent(own), workingExtent);
            // Takes the smaller count and at least 1, which also keeps the division below from
            // dividing by zero. Take 10 cells over an object extent of 10 and a working extent of
            // 4: the count becomes 4. If this space's own extent is 2, it drops to 2, and the cell
            // size is 4 / 2 = 2.
            count = std::max(1, std::min(count, m));
            lines.applyMaxSize(reference, workingExtent / static_cast<float>(count), distance);
        }
    } catch (...) {
        // An atomic space whose lines cannot be made leaves the tree later;
        // the generation of the others goes on.
        setRemovable(true);
    }
}

// Merges the other's lines and then checks on each axis that there are at least two and that the
// outer ones lie on the limits within the tolerance. With a tolerance of 0.01 and an upper limit
// of 10, a last line at 9.995 passes and one at 9.98 fails. One failing axis is enough to mark the
// space, provided marking is asked for.
void GridSpaceAtomic::keypointSubgrid(GridSpace* other, bool markRemovable) {
    if (!other) return;
    for (int axis = 1; axis <= 3; ++axis) {
        GridLineSet& set = lineSet(axis);
        set.merge(other->lineSet(axis));
        const float t = getAxisTolerance(axis);
        // This test must come first, as an empty set has no first or last line to read.
        bool ok = set.numLines() >= 2;
        if (ok) {
            const float first = set.begin()->second->position();
            const float last = std::prev(set.end())->second->position();
            ok = std::fabs(first - set.lower()) <= t && std::fabs(last - set.upper()) <= t;
        }
        if (!ok && markRemovable) setRemovable(true);
    }
}

// ---- intersection spaces ----

GridSpaceIntersection::GridSpaceIntersection(const QARBox<double>& box, GridSpace* source)
    : GridSpaceAtomic(box, source) {}

GridSpaceIntersection::GridSpaceIntersection(const QARBox<double>& box, PRJTransfObj* creatingObject, int state)
    : GridSpaceAtomic(box, creatingObject, state) {}

GridSpaceIntersection::~GridSpaceIntersection() = default;

// Keeps the order of arrival and drops repeats.
void GridSpaceIntersection::addPendingChild(PRJTransfObj* object) {
    if (std::find(pendingChildren_.begin(), pendingChildren_.end(), object) == pendingChildren_.end())
        pendingChildren_.push_back(object);
}

// Applies the same creator test as an atomic space, but puts the object on the pending list rather
// than among the child objects. Forwarding does not depend on that test.
void GridSpaceIntersection::adoptChild(PRJTransfObj* object, GridSpace* owner) {
    if (object && owner && creatingObject() == owner->creatingObject()) addPendingChild(object);
    forwardAdoptedChild(object, owner);
}
