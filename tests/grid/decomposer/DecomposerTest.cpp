/*
 * Checks how the decomposer settles grid spaces that overlap in part: one keeps its box, the other
 * is cut into pieces, and the common region is nested as an intersection in the one that keeps its
 * box, if that one allows nesting. The tests build blocks in a Tree, run decompose, and read back
 * statuses, pieces and subspaces. Some call single steps directly, such as lastResort or
 * createAtomicSpaces. The intersection counter outlives a tree, so tests compare it with a value
 * read before the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "grid/CutBox.h"
#include "tests/grid/decomposer/DecomposerSupport.h"

namespace {

using Tree = DecompositionTree;

std::vector<GridSpace*> subspacesOf(const GridSpace* s) {
    std::vector<GridSpace*> out;
    // Empty slots are skipped, so the result may be shorter than the subspace count.
    for (std::size_t i = 0; i < s->subspaceCount(); ++i)
        if (GridSpace* c = s->subspaceAt(static_cast<int>(i))) out.push_back(c);
    return out;
}

template <class T>
std::vector<T*> subspacesOfType(const GridSpace* s) {
    std::vector<T*> out;
    for (GridSpace* c : subspacesOf(s))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

// Searching backwards from position 0 can only match at the very beginning, so the rest of the
// text is not scanned.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

TEST(GridDecomposer, PartialOverlapCutsTheSmallerAndNestsTheIntersectionInTheLarger) {
    Tree tree;
    GridSpaceOverlappable* large = tree.block("Large", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* small = tree.block("Small", QARDoubleBox(4, 6, 4, 6, 4, 6));
    ASSERT_TRUE(large && small);
    // Read before the run, because it is the number the next intersection will carry in its name.
    // Earlier tests may have moved it on from zero.
    const std::uint32_t counter = GridDecomposer::intersectionCount();
    tree.decompose();

    EXPECT_EQ(large->decompositionStatus(), GridSpaceOverlappable::cutterStatus);
    EXPECT_EQ(small->decompositionStatus(), GridSpaceOverlappable::cutStatus);
    EXPECT_TRUE(small->hasHeir(large));
    EXPECT_TRUE(large->hasDonor(small));
    EXPECT_TRUE(large->pieces().empty());

    // The common region [4,5]^3 is taken from the small one's pieces.
    ASSERT_FALSE(small->pieces().empty());
    int inside = 0;
    // The volumes are 64 and 8, so the small block is cut. Exactly one of its pieces may be marked
    // as inside, and that is the common cube.
    for (const auto& p : small->pieces())
        if (p->kind() == CutBox::insideKind) {
            ++inside;
            EXPECT_TRUE(QARBox<double>(*p) == QARDoubleBox(4, 5, 4, 5, 4, 5));
        }
    EXPECT_EQ(inside, 1);

    // ... and nested in the large one as an intersection named after the
    // small one's grid space.
    auto intersections = subspacesOfType<GridSpaceIntersection>(large);
    ASSERT_EQ(intersections.size(), 1u);
    EXPECT_EQ(std::string(intersections[0]->getName()), "Small:GRIDSPACE_INTERS_" + std::to_string(counter));
    EXPECT_TRUE(QARBox<double>(intersections[0]->getLocalBox()) == QARDoubleBox(4, 5, 4, 5, 4, 5));
    EXPECT_EQ(GridDecomposer::intersectionCount(), counter + 1);
    ASSERT_EQ(large->intersections().size(), 0u);
    // The intersection is a subspace of the large space but is listed by the small one, the space
    // it was taken from.
    ASSERT_EQ(small->intersections().size(), 1u);
    EXPECT_EQ(small->intersections()[0], intersections[0]);

    // The small one's free pieces become its atomic spaces, and together
    // with the taken piece they fill its box.
    auto atoms = subspacesOfType<GridSpaceAtomic>(small);
    ASSERT_FALSE(atoms.empty());
    double volume = 0;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        EXPECT_EQ(std::string(atoms[i]->getName()), "Small:GRIDSPACE_" + std::to_string(i));
        volume += atoms[i]->getLocalBox().volume();
    }
    // The small block has a volume of 2 * 2 * 2 = 8 and the common cube takes 1. The atomic spaces
    // must therefore add up to 7, with no gap and no overlap between them.
    EXPECT_NEAR(volume + 1.0, 8.0, 1e-9);
}

TEST(GridDecomposer, NestedTouchingAndApartBlocksAreLeftToTheNesting) {
    struct Row {
        const char* what;
        QARDoubleBox first, second;
    };
    // The touching pair shares the plane x = 3 but no volume. None of the rows is a partial
    // overlap, so nothing is cut and no number is used up.
    const Row rows[] = {
        {"nested", QARDoubleBox(1, 6, 1, 6, 1, 6), QARDoubleBox(2, 3, 2, 3, 2, 3)},
        {"touching", QARDoubleBox(1, 3, 1, 3, 1, 3), QARDoubleBox(3, 5, 1, 3, 1, 3)},
        {"apart", QARDoubleBox(1, 2, 1, 2, 1, 2), QARDoubleBox(4, 5, 4, 5, 4, 5)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Tree tree;
        GridSpaceOverlappable* a = tree.block("A", row.first);
        GridSpaceOverlappable* b = tree.block("B", row.second);
        ASSERT_TRUE(a && b);
        const std::uint32_t counter = GridDecomposer::intersectionCount();
        tree.decompose();
        for (GridSpaceOverlappable* s : {a, b}) {
            EXPECT_EQ(s->decompositionStatus(), 0);
            EXPECT_TRUE(s->pieces().empty());
            EXPECT_TRUE(subspacesOfType<GridSpaceAtomic>(s).empty());
        }
        EXPECT_EQ(GridDecomposer::intersectionCount(), counter);
    }
}

TEST(GridDecomposer, AnUncuttableSpaceKeepsItsBoxAndGetsNoIntersection) {
    Tree tree;
    // The network's space is the smaller one: volume does not count
    // against a space that may not be cut.
    GridSpaceOverlappable* block = tree.block("Block", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* net = tree.uncuttable("Net", QARDoubleBox(4, 6, 4, 6, 4, 6));
    ASSERT_TRUE(block && net);
    ASSERT_FALSE(net->mayBeCut());
    const std::uint32_t counter = GridDecomposer::intersectionCount();
    tree.decompose();
    EXPECT_EQ(block->decompositionStatus(), GridSpaceOverlappable::cutStatus);
    EXPECT_EQ(net->decompositionStatus(), GridSpaceOverlappable::cutterStatus);
    EXPECT_TRUE(net->pieces().empty());
    // The network's space allows no nesting either, so the common region is cut out of the block
    // without becoming an intersection, and the counter stands still.
    EXPECT_TRUE(subspacesOfType<GridSpaceIntersection>(net).empty());
    EXPECT_EQ(GridDecomposer::intersectionCount(), counter);
    EXPECT_FALSE(subspacesOfType<GridSpaceAtomic>(block).empty());
}

TEST(GridDecomposer, OfTwoEqualVolumesTheLaterInTheListKeepsItsBox) {
    Tree tree;
    // Both blocks have a volume of 3 * 3 * 3 = 27 and share [2, 4] on each axis, so only their
    // place in the list can decide.
    GridSpaceOverlappable* first = tree.block("First", QARDoubleBox(1, 4, 1, 4, 1, 4));
    GridSpaceOverlappable* second = tree.block("Second", QARDoubleBox(2, 5, 2, 5, 2, 5));
    ASSERT_TRUE(first && second);
    tree.decompose();
    EXPECT_EQ(first->decompositionStatus(), GridSpaceOverlappable::cutStatus);
    EXPECT_EQ(second->decompositionStatus(), GridSpaceOverlappable::cutterStatus);
    ASSERT_EQ(subspacesOfType<GridSpaceIntersection>(second).size(), 1u);
    // The intersection sits in the space that kept its box but is named after the one that was
    // cut.
    EXPECT_TRUE(startsWith(subspacesOfType<GridSpaceIntersection>(second)[0]->getName(), "First:GRIDSPACE_INTERS_"));
}

TEST(GridDecomposer, CutOrderFollowsCuttabilityVolumeAndEarlierCuts) {
    Tree tree;
    GridSpaceOverlappable* big = tree.block("Big", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* small = tree.block("Small", QARDoubleBox(4, 6, 4, 6, 4, 6));
    GridSpaceOverlappable* net = tree.uncuttable("Net", QARDoubleBox(6, 7, 6, 7, 6, 7));
    ASSERT_TRUE(big && small && net);
    const GridDecomposer::CutOrder order;
    // The order answers whether the first space keeps its box against the second. The volumes are
    // 64 for the big one, 8 for the small one and 1 for the network.
    EXPECT_TRUE(order(big, small));
    EXPECT_FALSE(order(small, big));
    EXPECT_TRUE(order(net, big));   // the uncuttable keeps its box
    EXPECT_FALSE(order(big, net));  // an uncuttable is never cut
    // A space never comes before itself, as a strict ordering requires.
    EXPECT_FALSE(order(net, net));
    // Once the small one took a region of the big one, the big one no
    // longer keeps its box against it.
    big->linkHeir(small);
    EXPECT_FALSE(order(big, small));
}

TEST(GridDecomposer, AnInflationSpaceNeverTakesPartInAPair) {
    Tree tree;
    GridSpaceOverlappable* block = tree.block("Block", QARDoubleBox(1, 5, 1, 5, 1, 5));
    PRJSolidCuboid inflated(qarserial(), CGVector{4, 4, 4}, CGVector{2, 2, 2});
    inflated.setLocalizedGrid(1);
    // The last argument is 1 here and 0 for the spaces made by block. The two boxes are those of
    // the first test, so without this difference a cut would follow.
    auto* inflation = new GridSpaceOverlappable(QARDoubleBox(4, 6, 4, 6, 4, 6), &inflated, 1);
    ASSERT_TRUE(tree.root->insertOverlappable(inflation, false));
    tree.decompose();
    EXPECT_EQ(block->decompositionStatus(), 0);
    EXPECT_TRUE(inflation->pieces().empty());
    EXPECT_TRUE(block->pieces().empty());
    tree.root.reset();  // before the object it registered
}

TEST(GridDecomposer, NestedAndContainingSpacesOfACutSpace) {
    // A space inside the cut space, or crossing it, is not sliced; a space
    // that holds the cut space is sliced along its pieces with faces that
    // never merge again.
    Tree tree;
    // Large and Small overlap in [4, 5] on each axis, and Small is cut because 27 is less than 64.
    // Outer contains both of them, and Inner lies wholly inside Small.
    GridSpaceOverlappable* outer = tree.block("Outer", QARDoubleBox(0.5, 9, 0.5, 9, 0.5, 9));
    GridSpaceOverlappable* large = tree.block("Large", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* small = tree.block("Small", QARDoubleBox(4, 7, 4, 7, 4, 7));
    GridSpaceOverlappable* inner = tree.block("Inner", QARDoubleBox(5.5, 6.5, 5.5, 6.5, 5.5, 6.5));
    ASSERT_TRUE(outer && large && small && inner);
    tree.decompose();
    EXPECT_EQ(small->decompositionStatus(), GridSpaceOverlappable::cutStatus);
    EXPECT_EQ(inner->decompositionStatus(), 0);
    EXPECT_TRUE(inner->pieces().empty());
    EXPECT_EQ(outer->decompositionStatus(), GridSpaceOverlappable::cutStatus);
    // Outer is sliced although it takes part in no partial overlap itself: it has to follow the
    // cuts made in the space it holds.
    EXPECT_GT(outer->pieces().size(), 1u);
    for (const auto& p : outer->pieces()) EXPECT_EQ(p->kind(), CutBox::freeKind);
}

TEST(GridDecomposer, OverTheLimitTheGridIsRejectedWithBothCounts) {
    // The pieces of one partial overlap, counted once without a limit.
    std::uint32_t pieces = 0;
    {
        Tree tree;
        tree.block("Large", QARDoubleBox(1, 5, 1, 5, 1, 5));
        GridSpaceOverlappable* small = tree.block("Small", QARDoubleBox(4, 6, 4, 6, 4, 6));
        tree.decompose();
        for (GridSpace* s : tree.spaces())
            if (auto* o = dynamic_cast<GridSpaceOverlappable*>(s)) pieces += static_cast<std::uint32_t>(o->pieces().size());
        // The rows below use this count minus one. It is unsigned, so a count of zero would wrap
        // round to a huge limit.
        ASSERT_GT(pieces, 0u);
        (void)small;
    }
    struct Row {
        std::string limit;
        bool rejected;
    };
    // The limit itself is still allowed. With n pieces, a limit of n - 1 is exceeded and rejected,
    // while a limit of n passes.
    const Row rows[] = {{"0", true}, {std::to_string(pieces - 1), true}, {std::to_string(pieces), false}};
    for (const Row& row : rows) {
        SCOPED_TRACE("limit " + row.limit);
        Tree tree(row.limit.c_str());
        tree.block("Large", QARDoubleBox(1, 5, 1, 5, 1, 5));
        tree.block("Small", QARDoubleBox(4, 6, 4, 6, 4, 6));
        // As if the insertion of the grid spaces had met five partial
        // overlaps.
        GridSpaceOverlappable::setPartialOverlapCount(5);
        try {
            tree.decompose();
            EXPECT_FALSE(row.rejected);
        } catch (const GridDecomposer::V11GridRejected& r) {
            EXPECT_TRUE(row.rejected);
            EXPECT_EQ(r.partialOverlaps, 5u);
            // The count reported need not be the full number of pieces; it only has to be above
            // the limit that was exceeded.
            EXPECT_GT(r.pieceCount, static_cast<std::uint32_t>(std::stoul(row.limit)));
        }
    }
}

TEST(GridDecomposer, IntersectionNumbersGoOnFromOneDecompositionToTheNext) {
    std::vector<std::string> names;
    for (int run = 0; run < 2; ++run) {
        // Each run has a tree of its own, so a number that goes on shows that the counter belongs
        // to no tree.
        Tree tree;
        GridSpaceOverlappable* large = tree.block("L", QARDoubleBox(1, 5, 1, 5, 1, 5));
        tree.block("S", QARDoubleBox(4, 6, 4, 6, 4, 6));
        tree.decompose();
        for (GridSpaceIntersection* i : subspacesOfType<GridSpaceIntersection>(large)) names.push_back(i->getName());
    }
    ASSERT_EQ(names.size(), 2u);
    // The number is whatever follows the last underscore, as in "S:GRIDSPACE_INTERS_7", which
    // gives 7.
    const auto number = [](const std::string& n) { return std::stoul(n.substr(n.rfind('_') + 1)); };
    EXPECT_EQ(number(names[1]), number(names[0]) + 1);
}

TEST(GridDecomposer, LongNamesKeepTheirFirstThirtyTwoCharacters) {
    Tree tree;
    tree.block("L", QARDoubleBox(1, 5, 1, 5, 1, 5));
    // The name has 31 characters and ":GRIDSPACE" adds 10, which makes 41. Cut to 32, the space's
    // name keeps the whole block name and the colon.
    GridSpaceOverlappable* small = tree.block("AVeryLongBlockNameOfTwentyEight", QARDoubleBox(4, 6, 4, 6, 4, 6));
    tree.decompose();
    for (GridSpace* s : tree.spaces()) EXPECT_LE(std::string(s->getName()).size(), 32u);
    // Comparing 31 characters covers the block's own name and leaves out the colon, so the test
    // does not depend on how the atomic names end.
    for (GridSpaceAtomic* a : subspacesOfType<GridSpaceAtomic>(small))
        EXPECT_TRUE(startsWith(a->getName(), std::string(small->getName()).substr(0, 31)));
}

TEST(GridDecomposer, LastResortMarksTheCutOneOfAPartialOverlapLeft) {
    Tree tree;
    GridSpaceOverlappable* large = tree.block("Large", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* small = tree.block("Small", QARDoubleBox(4, 6, 4, 6, 4, 6));
    // No decomposition has run, so the partial overlap is still there. With false as the second
    // argument nothing is marked; with true the space that would have been cut gets its status.
    GridDecomposer::lastResort(tree.root.get(), false);
    EXPECT_EQ(small->decompositionStatus(), 0);
    GridDecomposer::lastResort(tree.root.get(), true);
    EXPECT_EQ(small->decompositionStatus(), GridSpaceOverlappable::cutStatus);
    // Only the smaller space is marked. The larger one does not become a cutter, as it would in a
    // full decomposition.
    EXPECT_EQ(large->decompositionStatus(), 0);
}

TEST(GridDecomposer, CollectsTheLocalizedSpacesInPreOrder) {
    Tree tree;
    GridSpaceOverlappable* outer = tree.block("Outer", QARDoubleBox(1, 8, 1, 8, 1, 8));
    // Inner lies inside Outer and is nested below it, while Other stands beside Outer. Inner
    // therefore comes before Other in pre-order, although both have the root above them.
    GridSpaceOverlappable* inner = tree.block("Inner", QARDoubleBox(2, 3, 2, 3, 2, 3));
    GridSpaceOverlappable* other = tree.block("Other", QARDoubleBox(8.5, 9, 8.5, 9, 8.5, 9));
    GridDecomposer::SpaceList found;
    GridDecomposer::collectLocalizedSpaces(tree.root.get(), found);
    // The root's object (the domain) asks for no localized grid.
    const std::vector<GridSpaceOverlappable*> expected{outer, inner, other};
    EXPECT_EQ(std::vector<GridSpaceOverlappable*>(found.begin(), found.end()), expected);
}

TEST(GridDecomposer, BoxesThatAreNoNumbersFlatOrInvertedDoNotDisturbTheRest) {
    Tree tree;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The results of these three calls are not kept, because block returns null when the tree
    // refuses a box and the test allows either outcome.
    tree.block("NaN", QARDoubleBox(nan, 5, 1, nan, 1, 5));
    tree.block("Inverted", QARDoubleBox(5, 1, 5, 1, 5, 1));
    // Flat at x = 4.5, this box runs right through the region that Large and Small share, so it is
    // in the way of the one cut that must still succeed.
    tree.block("Flat", QARDoubleBox(4.5, 4.5, 2, 6, 2, 6));
    GridSpaceOverlappable* large = tree.block("Large", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* small = tree.block("Small", QARDoubleBox(4, 6, 4, 6, 4, 6));
    ASSERT_TRUE(large && small);
    tree.decompose();
    // The outcome has to be the same as for the two blocks alone: the smaller one is cut and one
    // intersection is nested in the larger.
    EXPECT_EQ(small->decompositionStatus(), GridSpaceOverlappable::cutStatus);
    EXPECT_EQ(subspacesOfType<GridSpaceIntersection>(large).size(), 1u);
}

TEST(GridDecomposer, ASpaceWhoseOnlyAtomIsItsOwnBoxGetsNoAtomicSpace) {
    Tree tree;
    GridSpaceOverlappable* whole = tree.block("Whole", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* parted = tree.block("Parted", QARDoubleBox(6, 9, 6, 9, 6, 9));
    std::vector<CGPlane> planes;
    CutBox::facePlanes(QARDoubleBox(2, 3, 0, 10, 0, 10), planes);
    // Cut with open faces and grown back together: one piece, its own box.
    ASSERT_TRUE(whole->cutAll(planes, CutBox::open));
    whole->mergePieces();
    ASSERT_EQ(whole->pieces().size(), 1u);
    CutBox::facePlanes(QARDoubleBox(7, 8, 0, 10, 0, 10), planes);
    // Fixed faces do not merge. The planes x = 7 and x = 8 split the range from 6 to 9 into three
    // slabs, which become three atomic spaces.
    ASSERT_TRUE(parted->cutAll(planes, CutBox::fixed));
    GridDecomposer decomposer(tree.root.get(), tree.project.get());
    // Called by itself, without decompose, so that the pieces prepared above are what the step
    // gets to work on.
    decomposer.createAtomicSpaces(tree.root.get());
    EXPECT_TRUE(subspacesOfType<GridSpaceAtomic>(whole).empty());
    EXPECT_EQ(subspacesOfType<GridSpaceAtomic>(parted).size(), 3u);
}

TEST(GridDecomposer, OfTwoUncuttableSpacesTheEarlierIsCut) {
    Tree tree;
    // Both spaces have a volume of 125 and neither may be cut, so neither rule separates them. The
    // place in the list decides, and the later one keeps its box, as with equal blocks.
    GridSpaceOverlappable* q = tree.uncuttable("Q", QARDoubleBox(1, 6, 1, 6, 1, 6));
    GridSpaceOverlappable* r = tree.uncuttable("R", QARDoubleBox(2, 7, 2, 7, 2, 7));
    ASSERT_TRUE(q && r);
    tree.decompose();
    EXPECT_EQ(q->decompositionStatus(), GridSpaceOverlappable::cutStatus);
    EXPECT_EQ(r->decompositionStatus(), GridSpaceOverlappable::cutterStatus);
    // Neither allows nesting: no intersection is made.
    EXPECT_TRUE(subspacesOfType<GridSpaceIntersection>(r).empty());
}

}  // namespace
