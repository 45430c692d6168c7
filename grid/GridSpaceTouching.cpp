// Subspaces that touch face to face, the graded lines around subspaces,
// the halos, and the conversion of the tree into grids.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <string>

#include "grid/GridOverlap.h"
#include "grid/GridSpace.h"
#include "grid/GridSpacePasses.h"
#include "grid/GridTextFailure.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "grid/PRJKeyPointList.h"
#include "io/Messenger.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"
#include "model/setup/PRJModelData.h"

namespace {

// Both floats are widened to double so that the shared nearlyEqual decides. Face positions below
// are compared through this rather than with ==.
bool nearly(float a, float b) { return nearlyEqual(static_cast<double>(a), static_cast<double>(b)); }

// An axis with n lines has n - 1 cells, so 11 x 11 x 6 lines give 10 * 10 * 5 = 500. The cast on
// the first factor makes the whole product 64-bit.
long long cellCount(const GridSpace& s) {
    int nx, ny, nz;
    s.lineCounts(nx, ny, nz);
    return static_cast<long long>(nx - 1) * (ny - 1) * (nz - 1);
}

}  // namespace

// ---- touching subspaces ----

bool GridSpace::anyTouchingPair() const {
    // Up to the threshold the pairs are compared directly; the face index further down gives the
    // same answer without testing every pair.
    if (subspaces_.size() <= gridSpaceIndexThreshold) {
        for (std::size_t i = 0; i < subspaces_.size(); ++i) {
            GridSpace* si = subspaces_[i];
            if (!si || !si->isLive()) continue;
            for (std::size_t j = i + 1; j < subspaces_.size(); ++j) {
                GridSpace* sj = subspaces_[j];
                if (sj && sj->isLive() && classifyOverlap(si, sj) == gridoverlap::faceContact) return true;
            }
        }
        return false;
    }
    // Live subspaces by their faces; each pair is tested in vector order,
    // the earlier one first, as the walk over pairs tests it.
    FaceContactIndex faces;
    std::vector<GridSpace*> live;
    // Faces and live grow in step, so the entry numbers that the index returns are positions in
    // live. Adding to one without the other would pair the wrong spaces.
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) {
            faces.add(s->singleBox);
            live.push_back(s);
        }
    std::vector<int> candidates;
    for (std::size_t i = 0; i < live.size(); ++i) {
        // The index only narrows the choice; classifyOverlap still decides. Keeping j > i drops
        // the space itself, tests each pair once and keeps the earlier space as the first
        // argument.
        faces.candidates(live[i]->singleBox, -1, -1, candidates);
        for (int j : candidates)
            if (static_cast<std::size_t>(j) > i &&
                classifyOverlap(live[i], live[static_cast<std::size_t>(j)]) == gridoverlap::faceContact)
                return true;
    }
    return false;
}

int GridSpace::hasTouchingSubspaces() {
    // Whether any pair touches anywhere: the siblings here, then the trees
    // below the live subspaces.
    if (anyTouchingPair()) return 1;
    for (GridSpace* s : subspaces_)
        if (s && s->isLive() && s->hasTouchingSubspaces()) return 1;
    return 0;
}

// For each live subspace, records the siblings in face contact with it, as places in subspaces_.
// The result holds only while boxes, live states and the vector stay unchanged, which is why
// orderSubspaces drops it as soon as its keys are computed.
void GridSpace::buildContactPass() {
    contactPass_ = std::make_unique<ContactPass>();
    ContactPass& pass = *contactPass_;
    pass.touching.resize(subspaces_.size());
    FaceContactIndex faces;
    // Turns an entry number of the face index into a place in subspaces_, as null and dead entries
    // are not indexed. With live, null, live it holds 0 and 2, so entry 1 means subspace 2.
    std::vector<int> placeOf;
    for (std::size_t i = 0; i < subspaces_.size(); ++i) {
        GridSpace* s = subspaces_[i];
        if (!s || !s->isLive()) continue;
        pass.place.emplace(s, i);
        faces.add(s->singleBox);
        placeOf.push_back(static_cast<int>(i));
    }
    std::vector<int> candidates;
    for (int i : placeOf) {
        GridSpace* t = subspaces_[static_cast<std::size_t>(i)];
        faces.candidates(t->singleBox, -1, -1, candidates);
        for (int c : candidates) {
            const int j = placeOf[static_cast<std::size_t>(c)];
            GridSpace* s = subspaces_[static_cast<std::size_t>(j)];
            // The space finds its own box among the candidates, hence j != i. The sibling is the
            // first argument, as in the plain walk of forTouchingSiblings.
            if (j != i && classifyOverlap(s, t) == gridoverlap::faceContact)
                pass.touching[static_cast<std::size_t>(i)].push_back(j);
        }
    }
}

// Calls visit for each live sibling in face contact with this space. It must give the same
// siblings whether or not a contact pass exists, since imposedCellCount depends on it either way.
template <class F>
void GridSpace::forTouchingSiblings(GridSpace* parent, F&& visit) {
    // A space that the pass does not list, such as one that is not live, falls through to the walk
    // over all siblings.
    if (parent->contactPass_) {
        const auto found = parent->contactPass_->place.find(this);
        if (found != parent->contactPass_->place.end()) {
            for (int j : parent->contactPass_->touching[found->second])
                visit(parent->subspaces_[static_cast<std::size_t>(j)]);
            return;
        }
    }
    for (GridSpace* s : parent->subspaces_)
        if (s && s->isLive() && s != this && classifyOverlap(s, this) == gridoverlap::faceContact) visit(s);
}

// The price of letting this space go first: how many more cells its touching siblings would have
// if they took its lines and those of the touching spaces below it. A sibling of 10 x 10 x 10
// cells that grows to 12 x 10 x 10 adds 1200 - 1000 = 200. Without a parent or a touching sibling
// the price is 0.
long long GridSpace::imposedCellCount(GridSpace* parent) {
    if (!parent) return 0;
    // The count is kept in 64 bits: the extra cells of large trial grids do
    // not fit a 32-bit count.
    long long total = 0;
    // The live spaces below this one in pre-order, indexed by their faces
    // once a sibling touches and there are many of them.
    bool collected = false;
    std::vector<GridSpace*> below;
    std::unique_ptr<FaceContactIndex> belowFaces;
    std::vector<int> candidates;
    forTouchingSiblings(parent, [&](GridSpace* s) {
        const QARDoubleBox sBox(s->singleBox[0], s->singleBox[1], s->singleBox[2], s->singleBox[3], s->singleBox[4],
                                s->singleBox[5]);
        // The lines are gathered in a temporary space with the sibling's box, so that the trial's
        // count can be set against the sibling's present one. The sibling goes in first, then this
        // space and its touching descendants.
        GridSpace trial(sBox, s->creatingObject(), 0);
        trial.syncBoxFromPlacement();
        trial.keypointSubgrid(s, false);
        trial.keypointSubgrid(this, false);
        // The tree below is walked at the first touching sibling and reused for the others; a
        // space that touches nothing never pays for the walk.
        if (!collected) {
            collected = true;
            gridSpacePreOrder(this, [&](GridSpace* n) {
                if (n != this && n->isLive()) below.push_back(n);
            });
            if (below.size() > gridSpaceIndexThreshold) {
                belowFaces = std::make_unique<FaceContactIndex>();
                for (GridSpace* n : below) belowFaces->add(n->singleBox);
            }
        }
        if (belowFaces) {
            belowFaces->candidates(s->singleBox, -1, -1, candidates);
            for (int c : candidates) {
                GridSpace* n = below[static_cast<std::size_t>(c)];
                if (classifyOverlap(n, s) == gridoverlap::faceContact) trial.keypointSubgrid(n, false);
            }
        } else {
            for (GridSpace* n : below)
                if (classifyOverlap(n, s) == gridoverlap::faceContact) trial.keypointSubgrid(n, false);
        }
        total += cellCount(trial) - cellCount(*s);
    });
    return total;
}

// Fills subspaceOrder_ with the places of the subspaces by rising imposed cell count, then does
// the same at each live level below. Spaces early in the order hand their lines to touching
// siblings that come later, so those that cost least go first. Keys of 300, 0 and 120 give the
// order 1, 2, 0.
void GridSpace::orderSubspaces() {
    const std::size_t n = subspaces_.size();
    std::vector<long long> keys(n, 0);
    {
        // The touching siblings of every subspace, found once for all keys.
        struct Reset {
            std::unique_ptr<ContactPass>& pass;
            // The destructor also runs when a trial throws, so no outdated contact pass stays
            // behind for a later call.
            ~Reset() { pass.reset(); }
        } reset{contactPass_};
        if (n > gridSpaceIndexThreshold) buildContactPass();
        for (std::size_t i = 0; i < n; ++i)
            if (subspaces_[i] && subspaces_[i]->isLive()) keys[i] = subspaces_[i]->imposedCellCount(this);
    }
    subspaceOrder_.resize(n);
    std::iota(subspaceOrder_.begin(), subspaceOrder_.end(), 0);
    // The sort is stable, so equal keys keep their vector order and the grid comes out the same on
    // each run. Null and dead subspaces keep key 0 and stay in the order; users of the order must
    // skip them.
    std::stable_sort(subspaceOrder_.begin(), subspaceOrder_.end(),
                     [&](int a, int b) { return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)]; });
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) s->orderSubspaces();
}

// Takes the lines of s, of the nets directly among its objects and, except in V11 gridding, of the
// touching spaces below it. For that last step s is passed as the parent: this space is not in the
// order of s, so that walk runs to its end instead of stopping at this space.
void GridSpace::takeTouchingSibling(GridSpace* s) {
    keypointSubgrid(s, true);
    for (PRJTransfObj* o : s->childObjects_)
        if (auto* net = dynamic_cast<PRJZRNet*>(o)) keypointNet(net);
    if (!isV11Gridding()) keypointFromTouchingSiblings(s);
}

// Switches the indexing of siblings on or off for the whole tree, dead spaces included. Any index
// already built is dropped in both cases, so switching on starts afresh; the index itself is built
// when a child first asks for it.
void GridSpace::setSiblingPass(bool on) {
    siblingPassOn_ = on;
    siblingPass_.reset();
    for (GridSpace* s : subspaces_)
        if (s) s->setSiblingPass(on);
}

// False means that nothing was done and the caller must walk the siblings itself; true means that
// the work is finished, even if no sibling touched.
bool GridSpace::indexedTouchingSiblings(GridSpace* parent) {
    if (!parent->siblingPassOn_ || parent->subspaces_.size() <= gridSpaceIndexThreshold) return false;
    if (!parent->siblingPass_) {
        // Built by the first child that asks and shared by its siblings. It stores boxes and order
        // positions, so neither may change while the pass is on. Dead spaces are indexed too and
        // are sorted out when used.
        parent->siblingPass_ = std::make_unique<SiblingPass>();
        SiblingPass& pass = *parent->siblingPass_;
        const std::size_t n = parent->subspaces_.size();
        pass.places.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            if (GridSpace* s = parent->subspaces_[i]) {
                pass.faces.add(s->singleBox);
                pass.entries.push_back(static_cast<int>(i));
            }
        // Records where each subspace stands in the order: for the order 2, 0, 1, subspace 2
        // stands at 0, subspace 0 at 1 and subspace 1 at 2. As k rises, each list is sorted, which
        // the use of front() and the early break below rely on.
        for (std::size_t k = 0; k < parent->subspaceOrder_.size(); ++k) {
            const int i = parent->subspaceOrder_[k];
            if (i >= 0 && static_cast<std::size_t>(i) < n) pass.places[static_cast<std::size_t>(i)].push_back(k);
        }
    }
    const SiblingPass& pass = *parent->siblingPass_;
    // The walk over the order ends where this space first comes, when it
    // is live (the walk passes over spaces that are not).
    std::size_t stop = parent->subspaceOrder_.size();
    // With the order 2, 0, 1 and this space at place 0, stop becomes 1 and only subspace 2 can
    // give it lines. A space that is not found keeps the whole order.
    if (isLive())
        for (std::size_t i = 0; i < parent->subspaces_.size(); ++i)
            if (parent->subspaces_[i] == this && !pass.places[i].empty())
                stop = std::min(stop, pass.places[i].front());
    std::vector<int> candidates;
    pass.faces.candidates(singleBox, -1, -1, candidates);
    std::vector<std::pair<std::size_t, GridSpace*>> before;
    for (int c : candidates) {
        const int i = pass.entries[static_cast<std::size_t>(c)];
        GridSpace* s = parent->subspaces_[static_cast<std::size_t>(i)];
        if (s == this) continue;
        for (std::size_t k : pass.places[static_cast<std::size_t>(i)]) {
            if (k >= stop) break;
            before.emplace_back(k, s);
        }
    }
    // The candidates come by face, not by order. Sorting by position makes this space take lines
    // in the same sequence as the plain walk.
    std::sort(before.begin(), before.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : before) {
        GridSpace* s = entry.second;
        if (s->isLive() && classifyOverlap(s, this) == gridoverlap::faceContact) takeTouchingSibling(s);
    }
    return true;
}

// Takes lines from the touching siblings that come before this space in the parent's order. An
// order whose length does not match the subspaces counts as not set, and nothing is taken.
void GridSpace::keypointFromTouchingSiblings(GridSpace* parent) {
    if (!parent || parent->subspaceOrder_.size() != parent->subspaces_.size()) return;
    // Among many siblings only those sharing a face plane are looked at, in
    // the order's sequence.
    if (indexedTouchingSiblings(parent)) return;
    const int n = static_cast<int>(parent->subspaces_.size());
    for (int i : parent->subspaceOrder_) {
        if (i < 0 || i >= n) continue;
        GridSpace* s = parent->subspaces_[static_cast<std::size_t>(i)];
        if (!s || !s->isLive()) continue;
        // Siblings further on take lines from this space instead, so lines pass only one way
        // between two touching siblings.
        if (s == this) return;
        if (classifyOverlap(s, this) != gridoverlap::faceContact) continue;
        takeTouchingSibling(s);
    }
}

// ---- graded lines ----

void GridSpace::clearLineSets() {
    // The end cell sizes are updated while the lines still stand, as clearLines follows.
    // generateSubspaceLines asks for first and last cell sizes after this clearing.
    for (GridLineSet& set : lineSets_) {
        set.updateFirstCellSize();
        set.updateLastCellSize();
        set.clearLines();
    }
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) s->clearLineSets();
}

// Puts lines just outside the ends of each live subspace, at factor times its end cell size, to
// soften the step from fine to coarse cells. Only lines that base already has are used, so nested
// grids stay on common positions. The key points must be in place first, as existing lines decide
// whether another is needed.
void GridSpace::generateSubspaceLines(const double factors[3], GridSpace* base) {
    if (!factors || !base) return;
    for (int i = 0; i < 3; ++i) {
        GridLineSet& L = lineSets_[i];
        const GridLineSet& LB = base->lineSets_[i];
        const float lo = L.lower(), hi = L.upper();
        for (GridSpace* S : subspaces_) {
            if (!S || !S->isLive()) continue;
            const float sLo = S->lineSets_[i].lower(), sHi = S->lineSets_[i].upper();
            // A subspace that ends on this space's own boundary leaves no room outside it for a
            // line.
            if (sLo > lo && !nearly(sLo, lo)) {
                bool ended = false;
                // S comes first, then the spaces nested in it that share this face, each with its
                // own cell size. The walk cannot be broken off, so ended turns the remaining
                // visits into no-ops.
                gridSpacePreOrder(S, [&](GridSpace* N) {
                    if (ended || !nearly(N->lineSets_[i].lower(), sLo)) return;
                    const float c = N->firstCellSize(i);
                    float p = static_cast<float>(sLo - factors[i] * c);
                    if (p < lo || nearly(p, lo)) { ended = true; return; }
                    const float d = c * 0.0001f;
                    // A line already found in the gap between p and the face ends the work on this
                    // face. The margin d, a ten-thousandth of the cell, lets a line at p itself
                    // count despite rounding.
                    if (L.findNearestLine(p, L.begin(), p - d, sLo, 0, 0) != L.end()) { ended = true; return; }
                    const auto nearM = L.findNearestLine(p, L.begin(), lo, p + d, 0, 0);
                    const float m = nearM != L.end() ? nearM->second->position() : lo;
                    // If p is no nearer to the face than to the next line out, it moves to the
                    // middle of the gap. With the face at 10, a cell of 0.5 and factor 2, p is 9;
                    // a line at 8.5 moves it to 9.25, while one at 7 leaves it at 9.
                    if (sLo - p >= p - m) p = (m + sLo) / 2.0f;
                    const auto line = LB.findNearestLine(p, LB.begin(), m, sLo, 0, 0);
                    if (line != LB.end()) L.insertLine(line->second, 0.0f);
                });
            }
            // The same steps mirrored for the upper end: with the face at 20, a cell of 0.5 and
            // factor 2, p is 21, and a next line at 21.5 moves it to 20.75.
            if (sHi < hi && !nearly(sHi, hi)) {
                bool ended = false;
                gridSpacePreOrder(S, [&](GridSpace* N) {
                    if (ended || !nearly(N->lineSets_[i].upper(), sHi)) return;
                    const float c = N->lastCellSize(i);
                    float p = static_cast<float>(sHi + factors[i] * c);
                    if (p > hi || nearly(p, hi)) { ended = true; return; }
                    const float d = c * 0.0001f;
                    if (L.findNearestLine(p, L.begin(), sHi, p + d, 0, 0) != L.end()) { ended = true; return; }
                    const auto nearM = L.findNearestLine(p, L.begin(), p - d, hi, 0, 0);
                    const float m = nearM != L.end() ? nearM->second->position() : hi;
                    if (p - sHi >= m - p) p = (sHi + m) / 2.0f;
                    const auto line = LB.findNearestLine(p, LB.begin(), sHi, m, 0, 0);
                    if (line != LB.end()) L.insertLine(line->second, 0.0f);
                });
            }
        }
    }
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) s->generateSubspaceLines(factors, base);
}

// ---- halos ----

void GridSpace::buildHaloPass() {
    // Indexes the faces of the whole tree, this space included; faces and spaces grow in step, so
    // an entry number is a place in spaces. The size is known only after the walk, so a small tree
    // drops the index again and finestNeighbour walks instead.
    haloPass_ = std::make_unique<HaloPass>();
    gridSpacePreOrder(this, [&](GridSpace* n) {
        float bounds[6];
        singleBounds(n->getLocalBox(), bounds);
        haloPass_->faces.add(bounds);
        haloPass_->spaces.push_back(n);
    });
    if (haloPass_->spaces.size() <= gridSpaceIndexThreshold) haloPass_.reset();
}

bool GridSpace::classifyHalos() {
    // Every face of every space asks for its neighbours: the tree is
    // indexed by faces once for the pass.
    struct Reset {
        std::unique_ptr<HaloPass>& pass;
        ~Reset() { pass.reset(); }
    } reset{haloPass_};
    buildHaloPass();
    for (GridLineSet& set : lineSets_) set.clearHaloFlags();
    bool result = true;
    // The call stands before && so that a false result does not skip the subspaces that follow.
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) result = s->addSubspaceHalos(this, this) && result;
    return result;
}

// Gives this space halos on all three axes, then goes on to its live subspaces. Parents come
// first, and the halos they gain affect the sizes their children compare, so the order matters.
// With a root the result is true or an exception; only a null root gives false.
bool GridSpace::addSubspaceHalos(GridSpace* parent, GridSpace* root) {
    if (!root) return false;
    for (int i = 0; i < 3; ++i) {
        GridSpace* lowN = finestNeighbour(i, 0, parent, root);
        GridSpace* highN = finestNeighbour(i, 1, parent, root);
        // A halo that cannot be formed is reported with the creator's label and ends the whole
        // pass by exception; the halos added so far stay.
        if (lineSets_[i].addHalos(lowN->lineSets_[i], highN->lineSets_[i], root->lineSets_[i])) continue;
        const std::string text = creatorLabel();
        Messenger().message(4000, 1, 26, text.c_str());
        throw GridTextFailure(text);
    }
    bool result = true;
    for (GridSpace* c : subspaces_)
        if (c && c->isLive()) result = c->addSubspaceHalos(this, root) && result;
    return result;
}

// Finds the live space that touches the given face and has the smallest cell there, starting from
// the root's own cell. The comparison is strict, so on a tie the root or the earlier space wins:
// root 2.0, then two neighbours of 0.5, gives the first neighbour. The result is null only for a
// null root.
GridSpace* GridSpace::finestNeighbour(int axisIndex, int side, GridSpace*, GridSpace* root) {
    if (!root || axisIndex < 0 || axisIndex > 2) return root;
    const float p = bound(axisIndex, side);
    GridSpace* best = root;
    float size = root->lineSets_[axisIndex].cellSizeAt(p, side);
    auto consider = [&](GridSpace* n) {
        if (!n->isLive() || n == this || !touchesAlongAxis(axisIndex, side, n)) return;
        const float s = n->lineSets_[axisIndex].cellSizeAt(p, side);
        if (s < size) {
            best = n;
            size = s;
        }
    };
    if (!root->haloPass_) {
        gridSpacePreOrder(root, consider);
        return best;
    }
    // The spaces that share the face's plane, in pre-order; the sizes are
    // read now, as halos added earlier in the pass change them.
    float own[6];
    // The bounds are made just as in buildHaloPass, so both sides of the face lookup are rounded
    // to float in the same way.
    singleBounds(getLocalBox(), own);
    std::vector<int> candidates;
    root->haloPass_->faces.candidates(own, axisIndex, side, candidates);
    for (int c : candidates) consider(root->haloPass_->spaces[static_cast<std::size_t>(c)]);
    return best;
}

// ---- generation and grids ----

void GridSpace::generateGrid(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                             GridSpace* base) {
    // Generation takes up to two rounds. The first makes plain lines for every space; only if
    // smoothing applies or subspaces touch are they cleared and made again, now with graded lines
    // and lines shared between siblings.
    initSubspaceOrder();
    const bool ignoreZ = project && project->getPRJModelData()->isTwoDimensional();
    keypointSubspaces(parent, referenceBox, base, ignoreZ, false);
    generateGridLines(parent, project, base, true, false);
    double values[3] = {0, 0, 0};
    const bool smoothed = smoothingRatios(project, ignoreZ, values);
    const bool touching = hasTouchingSubspaces() != 0;
    if (!smoothed && !touching) return;
    // This must come before clearLineSets: the order is based on cell counts, which are read from
    // the lines of the first round.
    if (touching) orderSubspaces();
    clearLineSets();
    // Neither boxes nor orders change from here on: the spaces may index
    // their subspaces for the siblings that take lines from each other.
    struct Reset {
        GridSpace& space;
        ~Reset() { space.setSiblingPass(false); }
    } reset{*this};
    // The pass is switched on after the ordering because its index stores positions in that order.
    if (touching) setSiblingPass(true);
    keypointSubspaces(parent, referenceBox, base, ignoreZ, touching);
    if (smoothed) generateSubspaceLines(values, base);
    generateGridLines(parent, project, base, true, touching);
}

// Tells whether smoothing applies and, if so, gets the largest ratios per axis. A missing project
// or record returns false and leaves values untouched; a missing domain only means default
// extents.
bool GridSpace::smoothingRatios(Project* project, bool ignoreZ, double values[3]) {
    if (!project) return false;
    PRJGridSmooth* record = project->getGridSmoothFor(static_cast<std::int32_t>(getProductFeatureMasks().analysis));
    if (!record) return false;
    const CGVector size = project->getDomain() ? project->getDomain()->getGlobalBox().getSize() : CGVector{};
    const double extents[3] = {size.x, size.y, size.z};
    // The ratios come from a working object built from the record and the domain's extents, not
    // from the project's own record.
    const PRJGridSmooth working(record->record(), extents, ignoreZ ? 0 : 1);
    return working.getMaximumRatios(values);
}

// Fills the grid from this space and uses up the tree below: each subspace reached through the
// order is turned into a child grid if it is live, and then deleted. The pointers to subspaces are
// invalid afterwards.
void GridSpace::fillGrid(PRJGrid* grid, int& gridCounter) {
    if (!grid) return;
    grid->setSpaceGridId(getGridSpaceId());
    if (!grid->keyPoints()) grid->setKeyPoints(new PRJKeyPointList(*this, false));
    if (hasSecondBox_) {
        QARIntBox cells;
        grid->setCentreCell(grid->indexBox(cells, secondBox_, 1));
    }
    // Counted in 64 bits and held at the largest count a grid records.
    long long cells = static_cast<long long>(grid->numCellsX(false)) * grid->numCellsY(false) * grid->numCellsZ(false);
    const int n = static_cast<int>(subspaces_.size());
    for (int k = 0; k < n && static_cast<std::size_t>(k) < subspaceOrder_.size(); ++k) {
        const int i = subspaceOrder_[static_cast<std::size_t>(k)];
        if (i < 0 || i >= n) continue;
        // A reference to the slot, so that setting it to null after the delete keeps an index that
        // comes twice in the order from being used again.
        GridSpace*& s = subspaces_[static_cast<std::size_t>(i)];
        if (!s) continue;
        if (s->isLive()) {
            // One counter serves the whole tree, so ids run in pre-order. Starting from 1, the
            // first child gets 2, its own child 3 and the next child 4.
            ++gridCounter;
            PRJGrid* child = s->createChildGrid(gridCounter, grid);
            grid->addChild(child);
            QARIntBox covered;
            grid->indexBox(covered, QARDoubleBox(s->box_), 1);
            // The cells under the child are replaced by the child's total, which already includes
            // the grids below it. A grid of 1000 cells with a child that covers 50 and holds 400
            // counts 1350.
            cells = cells - covered.cellCount() + child->numCellsStored();
        }
        delete s;
        s = nullptr;
    }
    const long long maxCount = std::numeric_limits<std::int32_t>::max();
    grid->setNumCells(static_cast<int>(std::max(0LL, std::min(cells, maxCount))));
    subspaces_.clear();
}

// The id is set before fillGrid, which advances the same counter for the grids below. The child's
// stored cell count is final on return, as the caller adds it to its own.
PRJGrid* GridSpace::createChildGrid(int& gridCounter, PRJGrid* parentGrid) {
    auto* child = new PRJGrid(*this, parentGrid);
    child->setGridId(gridCounter);
    fillGrid(child, gridCounter);
    return child;
}
