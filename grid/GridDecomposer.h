#ifndef QARCORE_GRID_GRIDDECOMPOSER_H
#define QARCORE_GRID_GRIDDECOMPOSER_H

#include <cstdint>
#include <exception>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class GridSpaceOverlappable;
class Project;

// Cuts a tree of overlapping localized grid spaces (version-11 gridding)
// apart so that no two of them claim the same region: of each partially
// overlapping pair one keeps its box and the other is cut along the boxes of
// their intersection; the region becomes an intersection grid space inside
// the one that kept its box, when its object allows nesting; the new cut
// planes are carried into the other grid spaces of the tree; finally every
// cut grid space gets one atomic grid space per piece still its own.
//
// Objects that must not be cut through (fans, fixed flows, networks and the
// like) but lie in the decomposed region get grid spaces of their own for
// the time of the decomposition, so that the others are cut around them.
//
// The total number of pieces is bounded by the project's overlap limit; a
// decomposition that goes beyond it is abandoned with V11GridRejected. A
// decomposer lives for one decomposition; it owns no grid space.
class GridDecomposer {
public:
    // Thrown when the pieces of the tree outnumber the overlap limit. It
    // carries the partial overlaps that the insertion of the grid spaces
    // met before the decomposition and the piece count that broke the
    // limit; it has no text of its own.
    class V11GridRejected : public std::exception {
    public:
        V11GridRejected() = default;
        V11GridRejected(const V11GridRejected&) = default;
        V11GridRejected& operator=(const V11GridRejected&) = default;
        ~V11GridRejected() override = default;

        std::uint32_t partialOverlaps = 0;
        std::uint32_t pieceCount = 0;
    };

    // Which grid space of an overlapping pair keeps its box: true when a
    // keeps it and b is cut. A space that may not be cut keeps its box
    // against any cuttable one; of two cuttable spaces the strictly larger
    // (by its own box) keeps it, so on a tie b does; never b when b has
    // already taken a region of a.
    struct CutOrder {
        bool operator()(const GridSpaceOverlappable* a, const GridSpaceOverlappable* b) const;
    };

    // The visitor that gives the objects that must not be cut through a
    // grid space of their own (grid/NonDecomposableCollector.h).
    class NonDecomposableCollector;

    using SpaceList = std::list<GridSpaceOverlappable*>;

    // Neither is owned; the project is required (its overlap limit and its
    // model are read).
    GridDecomposer(GridSpaceOverlappable* gridSpace, Project* project);
    GridDecomposer(const GridDecomposer&) = delete;
    GridDecomposer& operator=(const GridDecomposer&) = delete;
    ~GridDecomposer();

    // Runs every stage. Throws V11GridRejected when the overlap limit is
    // exceeded; the tree then stays as far as the decomposition got, every
    // grid space still owned by it.
    void decompose();

    // ---- the stages, in the order decompose runs them ----

    // The grid spaces made for objects that must not be cut through, found
    // in the root's region; appended to out.
    void collectNonDecomposables(SpaceList& out);
    // One overlapping pair of the working list.
    void processPair(GridSpaceOverlappable* a, GridSpaceOverlappable* b, SpaceList& working);
    // Cuts second by the boxes in which it overlaps first. Without slicing
    // the pieces inside are marked taken and first may receive intersection
    // grid spaces; with slicing the new faces are fixed and nothing is
    // marked. False only when nothing overlaps.
    bool calculateOverlap(GridSpaceOverlappable* first, GridSpaceOverlappable* second, SpaceList& working,
                          bool slicing);
    // Carries the cuts of the cut grid space into the subtree of x.
    bool propagateSlicing(GridSpaceOverlappable* cut, GridSpaceOverlappable* x, SpaceList& working);
    // The pieces of g's subtree; throws when a subtree's count exceeds the
    // limit.
    std::uint32_t countPieces(GridSpaceOverlappable* g);
    // Keeps the collected grid spaces that something cut (decomposed again
    // from a fresh box) and removes the others.
    void reprocessNonDecomposables(SpaceList& working, SpaceList& nonDecomposables);
    // One atomic grid space per free piece, post-order over the subtree.
    void createAtomicSpaces(GridSpaceOverlappable* g);
    // Reports the partial overlaps that are left in g's subtree; with mark
    // set, the cut one of each such pair is given up (state 14).
    static void lastResort(GridSpaceOverlappable* g, bool mark);
    // g when its object asks for a localized grid, then the same for the
    // overlappable subspaces, in pre-order.
    static void collectLocalizedSpaces(GridSpaceOverlappable* g, SpaceList& out);

    // The number of intersection grid spaces made since the library was
    // loaded; it names them and is never reset.
    static std::uint32_t intersectionCount();

private:
    std::uint32_t limit() const;
    // What one walk of the slicing learns on the way: whether anything was
    // sliced (sought only when asked for), and the pieces of the subtrees,
    // counted in post-order as countPieces counts them, with the first
    // count above the limit.
    struct SlicingWalk {
        const float* cutBox = nullptr;
        bool wantSliced = true;
        bool sliced = false;
        std::uint32_t limit = 0;
        std::uint32_t firstAbove = 0;
        bool above = false;
    };
    // The walk of propagateSlicing over x's subtree; returns the pieces of
    // the subtree once its cuts are made.
    std::uint32_t propagateSlicing(GridSpaceOverlappable* cut, GridSpaceOverlappable* x, SpaceList& working,
                                   SlicingWalk& walk);
    // The same walk over the whole tree, from its flat form.
    void propagateSlicingOverTree(GridSpaceOverlappable* cut, SpaceList& working, SlicingWalk& walk);
    // What the slicing does to x, given the relation of the cut space to it.
    void sliceOne(GridSpaceOverlappable* cut, GridSpaceOverlappable* x, int relation, SpaceList& working,
                  SlicingWalk& walk);
    // The relation by which the slicing treats x: that of the global boxes
    // where the own boxes may share volume, else "contains".
    int slicingRelation(GridSpaceOverlappable* cut, const float cutBox[6], GridSpaceOverlappable* x);
    // The relations of the cut space to the others, by their numbers,
    // remembered because the boxes do not change while the decomposition
    // runs; null when the spaces are too many to keep every pair.
    std::vector<signed char>* relationsOf(GridSpaceOverlappable* cut);
    std::uint32_t idOf(const GridSpaceOverlappable* g);
    // The tree in pre-order, made again after the decomposition changed it.
    void flattenTree();
    void flattenFrom(GridSpaceOverlappable* g, std::int32_t parent);
    [[noreturn]] void reject(std::uint32_t count);

    GridSpaceOverlappable* gridSpace;
    Project* project;
    V11GridRejected rejection;
    // Every cut walks the tree and relates the cut space to each space in
    // it by their global boxes; the boxes do not change while the
    // decomposition runs, so each space works its box out once for this
    // decomposer's number.
    std::uint64_t run;

    // The tree as the walks of the slicing see it: every overlappable space
    // in pre-order with its parent's place, valid until the decomposition
    // inserts or releases a space.
    struct FlatSpace {
        GridSpaceOverlappable* space;
        std::uint32_t id;
        std::int32_t parent;
    };
    std::vector<FlatSpace> flat;
    std::vector<std::uint32_t> postOrder;
    bool flatValid = false;
    // Dense numbers of the spaces for this decomposition, and the relations
    // by cut space and space; remembered only while the square of the count
    // stays small.
    std::unordered_map<const GridSpaceOverlappable*, std::uint32_t> ids;
    std::vector<std::vector<signed char>> relations;
    // While decompose runs, every space that any of its lists ever held:
    // a space outside it is in none of them, and the slicing need not
    // search a list for it.
    std::unordered_set<const GridSpaceOverlappable*> listed;
    bool listedComplete = false;
};

namespace qarcore {
namespace testing {
// Sets the count that names the next intersection grid space, so that a
// test sees the same names whatever ran before it in the process.
void setIntersectionCount(std::uint32_t value);
}  // namespace testing
}  // namespace qarcore

#endif
