#ifndef QARCORE_GRID_GRIDSPACEOVERLAPPABLE_H
#define QARCORE_GRID_GRIDSPACEOVERLAPPABLE_H

#include <cstdint>
#include <list>
#include <set>
#include <vector>

#include "grid/CutBox.h"
#include "grid/GridOverlap.h"
#include "grid/GridSpace.h"

class GridSpaceAtomic;
class GridSpaceIntersection;

// The grid spaces of version-11 gridding, in which localized grids may
// overlap. An overlappable grid space is at the same time a composite cut
// box: the decomposition cuts it into pieces around the spaces that overlap
// it, builds an atomic space for every piece that belongs to it alone and
// an intersection space for every common part of two spaces, and links the
// spaces it replaces (donors of their contents) to the spaces that take
// their place (heirs).
//
// Spaces that the decomposition replaced or gave up (decomposition status
// 14), and atomic spaces whose lines could not be made, are removable: the
// grid generation takes them out of the tree into a process-wide registry,
// which deletes them once the tree has been turned into grids.
class GridSpaceOverlappable : public GridSpace, public CompositeCutBox {
public:
    // The decomposition status of a space that cut another and of a space
    // that was cut (or given up).
    static constexpr int cutterStatus = 13;
    static constexpr int cutStatus = 14;

    // A common part of two spaces' pieces, and whether it came from a piece
    // that no other space had taken yet.
    struct IntersectionBox {
        QARDoubleBox box;
        bool freePiece = true;
    };

    GridSpaceOverlappable(const QARBox<double>& box, PRJTransfObj* creatingObject, int state);
    // A space over the other's box with its creating object, state and
    // child objects (recorded only).
    explicit GridSpaceOverlappable(GridSpace& other);
    explicit GridSpaceOverlappable(PRJKeyPointList& keyPoints);
    GridSpaceOverlappable();
    ~GridSpaceOverlappable() override;

    // ---- added operations ----
    // Inserts a space into this tree by the box relations alone; with
    // refuseIdentical a space whose box equals a subspace's is refused.
    virtual bool insertOverlappable(GridSpace* space, bool refuseIdentical);
    // Hands a newly registered child object on to the intersection and
    // atomic spaces made from this space.
    virtual void adoptChild(PRJTransfObj* object, GridSpace* owner);
    // Takes the space out of this tree into the removable-grid registry;
    // true when found.
    virtual bool releaseSubspace(GridSpace* space);
    virtual void propagateFaceRegions(GridSpace* base, GridSpace* parent);
    // The region cuboids of the donors' atomic spaces that touch this space
    // face to face give it their faces as lines.
    virtual void applyFaceRegions(GridSpace* base, GridSpace* parent);
    // Nothing but for intersection spaces, which make their lines once the
    // rest of the tree has them.
    virtual void finishIntersection(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                                    GridSpace* base);

    // ---- kind of space ----
    GridSpaceOverlappable* asOverlappable() override { return this; }
    const GridSpaceOverlappable* asOverlappable() const override { return this; }
    // The space as an atomic space (intersection spaces are atomic too), or
    // as an intersection space, or null.
    virtual GridSpaceAtomic* asAtomic() { return nullptr; }
    virtual GridSpaceIntersection* asIntersection() { return nullptr; }

    // The subspace entries as they stand (null ones among them), for walks
    // over large trees.
    const std::vector<GridSpace*>& subspaceEntries() const { return subspaces_; }
    // The global box in single precision, worked out once for each run
    // that asks with its own number (a decomposition, during which the
    // boxes do not change).
    const float* globalBoundsFor(std::uint64_t run) {
        if (boundsRun_ != run) {
            singleBounds(getGlobalBox(), globalBounds_);
            boundsRun_ = run;
        }
        return globalBounds_;
    }

    // ---- replaced operations of a grid space ----
    int insertGridSpace(GridSpace* space, bool quiet) override;
    int appendSubspace(GridSpace* space) override;
    void refineChildPlacement(PRJTransfObj* object, const QARBox<double>& box) override;
    void registerChild(PRJTransfObj* object, GridSpace* parent) override;
    void generateGrid(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                      GridSpace* base) override;
    void removeChild(PRJTransfObj* object) override;
    // The placement of the child objects, during which each space keeps
    // its atomic and overlappable subspaces listed.
    int redistributeChildren(const QARBox<double>& region) override;
    void decompose(Project* project) override;

    // ---- decomposition links and marks ----
    bool makeAtomicPieces(std::vector<GridSpace*>& out, int pieceKind);
    int intersectionBoxes(GridSpaceOverlappable* other, std::vector<IntersectionBox>& out);
    // Whether intersectionBoxes would find any common part (a result above
    // 2), without making them.
    bool hasIntersectionBox(GridSpaceOverlappable* other) const;
    void linkHeir(GridSpaceOverlappable* space);
    void linkDonor(GridSpaceOverlappable* space);
    bool hasHeir(const GridSpaceOverlappable* space) const;
    bool hasDonor(const GridSpaceOverlappable* space) const;
    const std::vector<GridSpaceOverlappable*>& heirs() const { return heirs_; }
    const std::vector<GridSpaceOverlappable*>& donors() const { return donors_; }
    const std::vector<GridSpace*>& intersections() const { return intersections_; }
    void addIntersection(GridSpace* space) { intersections_.push_back(space); }
    // Whether the creating object lets its localized grid be cut; false
    // without creating object.
    bool mayBeCutByCreator() const;
    bool mayBeCut() const { return mayBeCutByCreator() || cutAllowed_; }
    bool cutAllowed() const { return cutAllowed_; }
    void setCutAllowed(bool allowed) { cutAllowed_ = allowed; }
    // Forgets the pieces; decomposition status 0.
    void resetCut();
    bool isRemovable() const { return removable_ || decompositionStatus() == cutStatus; }
    void setRemovable(bool removable) { removable_ = removable; }
    bool hasNoRemovable() const;
    void copyLineSetsFrom(GridSpace* other);
    static bool properIntersection(const QARBox<double>& a, const QARBox<double>& b, QARDoubleBox& out);
    bool adoptChildInIntersections(PRJTransfObj* object, GridSpace* owner);
    bool reinsertAll(const std::list<GridSpace*>& spaces);

    // ---- process-wide state of the gridder ----
    // Partial overlaps met by the insertions since the last reset.
    static std::uint32_t partialOverlapCount();
    static void setPartialOverlapCount(std::uint32_t count);
    // The spaces taken out of the tree, owned until deleteRemovableGrids.
    static const std::set<GridSpace*>& removableGrids();
    static void addRemovableGrid(GridSpace* space);

    // ---- V11 grid generation ----
    static void finishIntersections(GridSpaceOverlappable* space, GridSpace* parent, Project* project,
                                    const QARBox<double>& referenceBox, GridSpace* base);
    static void collectRemovable(GridSpaceOverlappable* space, std::list<GridSpace*>& out);
    static void detachOverlappableSubspaces(GridSpaceOverlappable* space, std::list<GridSpace*>& out);
    static bool removeRedundantAtomics(GridSpaceOverlappable* space, GridSpace* root, GridSpace* parent);
    bool rebuildAfterRemoval(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                             GridSpace* base);

protected:
    // The generation again after the tree was rebuilt, without the first
    // key-pointing and line generation.
    void regenerateAfterRebuild(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                                GridSpace* base);
    // Hands an adopted object on to the intersections and subspaces.
    void forwardAdoptedChild(PRJTransfObj* object, GridSpace* owner);

private:
    // While the child objects are placed, every object is handed to the
    // atomic subspaces of the spaces it passes; the subspaces do not change
    // then, so each space lists them, in subspace order, on first use in a
    // placement pass instead of testing every subspace for every object.
    // Outside a pass the subspaces are walked.
    struct SubspaceKinds {
        std::uint64_t pass = 0;
        std::size_t count = 0;
        std::vector<GridSpaceOverlappable*> overlappable;
        std::vector<GridSpaceAtomic*> atomic;
    };
    SubspaceKinds kinds_;
    // The lists for the running pass; null outside a pass.
    const SubspaceKinds* subspaceKinds();

    std::uint64_t boundsRun_ = 0;
    float globalBounds_[6] = {0, 0, 0, 0, 0, 0};
    std::vector<GridSpaceOverlappable*> heirs_;
    std::vector<GridSpaceOverlappable*> donors_;
    std::vector<GridSpace*> intersections_;
    bool cutAllowed_ = false;
    bool removable_ = false;

    // Finishes the intersections, takes the removable spaces out and
    // inserts the others again; true when any space went in again.
    bool rebuildTree(GridSpace* parent, Project* project, const QARBox<double>& referenceBox, GridSpace* base);
};

// A piece of an overlappable space that belongs to it alone. Its lines are
// made on its own box; when that fails the space becomes removable.
class GridSpaceAtomic : public GridSpaceOverlappable {
public:
    // Over the box, with the source's creating object and child objects.
    GridSpaceAtomic(const QARBox<double>& box, GridSpace* source);
    GridSpaceAtomic(const QARBox<double>& box, PRJTransfObj* creatingObject, int state);
    ~GridSpaceAtomic() override;

    GridSpaceAtomic* asAtomic() override { return this; }
    void snapToGridLine(const PRJBasePoint& point, int axis, bool useSide, int highSide, bool flag) override;
    // Texts about a localized grid lost to the minimum cell size go out as
    // one fixed text that tells they came from an atomic space.
    void message(int group, int level, int number, const char* text) override;
    void adoptChild(PRJTransfObj* object, GridSpace* owner) override;
    void applyGridConstraint(const QARBox<double>& range, int axisIndex, const PRJGridConstraintP* constraint,
                             float distance, GridSpace* base, const QARBox<double>* objectBox) override;
    // Takes the other's lines within its ranges; a set left with fewer than
    // two lines, or without lines at its ends, makes the space removable
    // when markRemovable is set. Never throws.
    void keypointSubgrid(GridSpace* other, bool markRemovable) override;
    void removeChild(PRJTransfObj* object) override;
};

// The common part of two overlapping spaces.
class GridSpaceIntersection : public GridSpaceAtomic {
public:
    GridSpaceIntersection(const QARBox<double>& box, GridSpace* source);
    GridSpaceIntersection(const QARBox<double>& box, PRJTransfObj* creatingObject, int state);
    ~GridSpaceIntersection() override;

    GridSpaceIntersection* asIntersection() override { return this; }
    void adoptChild(PRJTransfObj* object, GridSpace* owner) override;
    void finishIntersection(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                            GridSpace* base) override;

    void addSource(GridSpace* space) { sourceSpaces_.push_back(space); }
    const std::vector<GridSpace*>& sourceSpaces() const { return sourceSpaces_; }
    void addPendingChild(PRJTransfObj* object);
    const std::vector<PRJTransfObj*>& pendingChildren() const { return pendingChildren_; }

private:
    std::vector<GridSpace*> sourceSpaces_;
    std::vector<PRJTransfObj*> pendingChildren_;
};

// The space as an overlappable, atomic or intersection space; null for
// null and for a space of another kind.
inline GridSpaceOverlappable* overlappableOf(GridSpace* space) { return space ? space->asOverlappable() : nullptr; }
inline const GridSpaceOverlappable* overlappableOf(const GridSpace* space) {
    return space ? space->asOverlappable() : nullptr;
}
inline GridSpaceAtomic* atomicOf(GridSpace* space) {
    GridSpaceOverlappable* o = overlappableOf(space);
    return o ? o->asAtomic() : nullptr;
}
inline GridSpaceIntersection* intersectionOf(GridSpace* space) {
    GridSpaceOverlappable* o = overlappableOf(space);
    return o ? o->asIntersection() : nullptr;
}

// Deletes every space of the removable-grid registry and empties it; the
// grid calculation calls it once at its end.
void deleteRemovableGrids();

#endif
