// The nesting insertion of a grid space: localized grids may lie apart or
// one inside another, never overlap partly. Inflated grid spaces are first
// pulled back towards their objects' faces; the new space then takes its
// place at the depth of the tree where it nests.
#include "grid/GridSpaceInsertion.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "grid/GridEnvironment.h"
#include "grid/GridOverlap.h"
#include "grid/GridSpace.h"
#include "model/objects/PRJTransfObj.h"

namespace {

// The inflation flags of an object are kept by the object and set only in
// bulk; pulling one face back clears the flag of that face alone.
struct InflationFlags : PRJTransfObj {
    static std::int32_t* of(PRJTransfObj& object) { return object.*(&InflationFlags::singleBoxFlags); }
};

QARDoubleBox cachedBox(const PRJTransfObj* o) {
    const float* b = o->getSingleBox();
    return QARDoubleBox(b[0], b[1], b[2], b[3], b[4], b[5]);
}

bool counts(int relation) {
    return relation == gridoverlap::partial || (relation == gridoverlap::faceContact && abuttingDisallowedAtLoad == 1);
}

void pullBack(GridSpace* a, int face) {
    PRJTransfObj* creator = a->creatingObject();
    float bounds[6];
    const float* own = a->getSingleBox();
    for (int i = 0; i < 6; ++i) bounds[i] = own[i];
    bounds[face] = creator->getSingleBox()[face];
    a->setSingleBox(bounds);
    InflationFlags::of(*creator)[face] = 0;
}

// The message facility takes texts of at most 4095 characters.
std::string bounded(std::string text) {
    if (text.size() > 4095) text.resize(4095);
    return text;
}

std::string creatorName(const GridSpace* s) { return PRJTransfObj::getHierarchicalName(s ? s->creatingObject() : nullptr); }

}  // namespace

namespace gridinsertion {

int overlapFaces(GridSpace* a, GridSpace* b, int faces[6]) {
    int rel[3] = {0, 0, 0};
    const int r = classifyBoundsOverlap(a->getSingleBox(), b->getSingleBox(), rel, false);
    if (r == gridoverlap::faceContact)
        for (int f = 0; f < 6; ++f) faces[f] = 0;
    if (r != gridoverlap::partial) return r;
    for (int f = 0; f < 6; ++f) faces[f] = 0;
    PRJTransfObj* object = a->creatingObject();
    if (!object) return r;
    int c[3] = {0, 0, 0};
    const int objectRelation = classifyBoxOverlap(object->getGlobalBox(), cachedBox(b), c, false);
    if (objectRelation == gridoverlap::boxContains) return r;
    for (int axis = 0; axis < 3; ++axis) {
        int* low = &faces[2 * axis];
        int* high = &faces[2 * axis + 1];
        const int ra = rel[axis];
        if (objectRelation == gridoverlap::boxInside) {
            // The object lies in b: pull back where a reaches out of b.
            if (ra == gridoverlap::contains) *low = *high = 1;
            else if (ra == gridoverlap::reachesAbove) *high = 1;
            else if (ra == gridoverlap::reachesBelow) *low = 1;
            continue;
        }
        // Otherwise pull back where a reaches into b.
        if (ra != gridoverlap::contains && ra != gridoverlap::reachesAbove && ra != gridoverlap::reachesBelow) continue;
        const int rc = c[axis];
        if (rc == gridoverlap::above || rc == gridoverlap::lowOnHigh) *low = 1;
        else if (rc == gridoverlap::below || rc == gridoverlap::highOnLow) *high = 1;
        else if (ra == gridoverlap::reachesAbove) *low = 1;
        else if (ra == gridoverlap::reachesBelow) *high = 1;
    }
    return r;
}

void deflate(GridSpace* a, GridSpace* b, const int faces[6]) {
    PRJTransfObj* object = a->creatingObject();
    if (!object) return;
    const QARDoubleBox own = object->getGlobalBox();
    const QARDoubleBox bCached = cachedBox(b);
    // Without a creating object of its own, b stands for itself.
    const QARDoubleBox other = b->creatingObject() ? b->creatingObject()->getGlobalBox() : bCached;
    const int relation = classifyBoxOverlap(bCached, own, nullptr, false);
    bool pulled = false;
    if (relation == gridoverlap::boxContains) {
        for (int f = 0; f < 6; ++f)
            if (faces[f]) {
                pullBack(a, f);
                pulled = true;
            }
    } else if (relation != gridoverlap::identical && relation != gridoverlap::boxInside) {
        int rel[3] = {0, 0, 0};
        classifyBoxOverlap(own, other, rel, false);
        int chosen = -1;
        float smallest = 1e30f;
        for (int f = 0; f < 6; ++f) {
            if (!faces[f]) continue;
            const int m = mapIntervalRelation(rel[f / 2]);
            if (m != gridoverlap::apart && m != gridoverlap::faceContact) continue;
            const float v = object->getGridConstraintValue(f % 2, f / 2 + 1, own);
            if (v < smallest) {
                smallest = v;
                chosen = f;
            }
        }
        if (chosen >= 0) {
            pullBack(a, chosen);
            pulled = true;
        }
    }
    if (pulled) a->syncBoxFromPlacement();
}

}  // namespace gridinsertion

int GridSpace::insertGridSpace(GridSpace* space, bool quiet) {
    if (!space) return 0;
    GridSpace* const n = space;
    int faces[6] = {0, 0, 0, 0, 0, 0};

    if (n->isLive()) {
        const std::size_t count = subspaces_.size();
        std::vector<std::array<float, 6>> saved(count);
        for (std::size_t j = 0; j < count; ++j)
            if (subspaces_[j])
                for (int f = 0; f < 6; ++f) saved[j][static_cast<std::size_t>(f)] = subspaces_[j]->getSingleBox()[f];
        // Entry i stands for subspace i, the last one for the new space; a
        // set entry must be checked again.
        std::vector<GridSpace*> work(count + 1, nullptr);
        work[count] = n;
        GridSpace* culprit = nullptr;
        for (;;) {
            std::size_t k = 0;
            while (k < work.size() && !work[k]) ++k;
            if (k == work.size()) break;
            GridSpace* x = work[k];
            work[k] = nullptr;
            bool changed = false;
            for (std::size_t j = 0; j < count; ++j) {
                GridSpace* s = subspaces_[j];
                if (!s || s == x || s->isDissolved()) continue;
                // Spaces clearly apart along x are apart as boxes: nothing
                // to pull back, and the face flags stay as they are.
                if (clearlyApartAlongX(x->getSingleBox(), s->getSingleBox())) continue;
                if (!counts(gridinsertion::overlapFaces(x, s, faces))) continue;
                gridinsertion::deflate(x, s, faces);
                if (!counts(gridinsertion::overlapFaces(s, x, faces))) {
                    changed = true;
                    continue;
                }
                gridinsertion::deflate(s, x, faces);
                if (counts(classifyOverlap(s, x))) {
                    culprit = s;
                    break;
                }
                work[j] = s;
                work[k] = x;
                break;
            }
            if (culprit) break;
            work[k] = changed ? x : nullptr;
        }
        if (culprit) {
            if (!quiet)
                message(4000, 2, 5,
                        bounded("Localized grids overlap  - this is not allowed. Object <" + creatorName(n) +
                                "> has not created its localized grid: but note that its localizing setting has not "
                                "been altered. Warning - this may be due to loss of inflation.The overlapped grid "
                                "came from object: <" +
                                creatorName(culprit) + "> ")
                            .c_str());
            for (std::size_t j = 0; j < count; ++j)
                if (subspaces_[j]) subspaces_[j]->setSingleBox(saved[j].data());
            return 0;
        }
    }

    // Placement. A space that nests nowhere is refused with 0, so that the
    // caller, which owns it then, deletes it rather than taking it for
    // placed while no tree holds it.
    bool placed = false;
    for (std::size_t i = 0; i < subspaces_.size(); ++i) {
        GridSpace* s = subspaces_[i];
        if (!s || s == n) continue;
        // A sibling clearly apart along x neither holds, nor lies in, nor
        // overlaps the new space.
        if (clearlyApartAlongX(s->getSingleBox(), n->getSingleBox())) continue;
        const int relation = classifyOverlap(s, n);
        if (relation == gridoverlap::boxContains) {
            // Once the new space holds a place here it cannot also go below
            // a sibling.
            if (s->isFlat() || placed) continue;
            return s->insertGridSpace(n, quiet);
        }
        if (relation == gridoverlap::boxInside) {
            if (n->isFlat() || !n->isLive()) continue;
            if (!placed) {
                replaceSubspace(static_cast<int>(i), n);
                placed = true;
            } else {
                subspaces_[i] = nullptr;
            }
            if (n->insertGridSpace(s, quiet) == 0) {
                message(4000, 1, 999,
                        "A newly inserted gridspace overlaps a subspace of a wholly contained space.  The grid cannot "
                        "be created.  Please exit the software and contact technical support.");
                // The subspace still belongs to the tree, so that it and the
                // links it set are released with it.
                n->appendSubspace(s);
                return 1;
            }
            continue;
        }
        if (counts(relation)) {
            if (s->isDissolved() || n->isDissolved()) continue;
            message(4000, 2, 5,
                    bounded("Localised grids overlap - this is not allowed. To prevent this, an object has not "
                            "created its localised grid: but note that its localizing setting has not been altered. "
                            "The objects which created the grids are: <" +
                            creatorName(s) + "> (still localized) <" + creatorName(n) + "> (delocalized)")
                        .c_str());
            return placed ? 1 : 0;
        }
    }
    if (!placed) appendSubspace(n);
    return 1;
}
