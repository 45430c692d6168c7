/*
 * Exercises GridSpaceSort on pairs of grid spaces from small models that DecompositionTree builds.
 * The cases go from answers fixed by uncuttable spaces or heir links, through trial gridding of
 * two cuttable spaces, to the exceptions that end a comparison. A tie answers true both ways
 * round, so a true result for (a, b) does not imply false for (b, a).
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "grid/GridSpaceSort.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/setup/RecordInitialisers.h"
#include "tests/grid/decomposer/DecomposerSupport.h"

namespace {

using Tree = DecompositionTree;

TEST(GridSpaceSort, AnUncuttableSpaceGoesFirstUnlessItWasCutBy) {
    Tree tree;
    GridSpaceOverlappable* block = tree.block("Block", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* net = tree.uncuttable("Net", QARDoubleBox(4, 6, 4, 6, 4, 6));
    GridSpaceOverlappable* other = tree.uncuttable("Other", QARDoubleBox(7, 8, 7, 8, 7, 8));
    const GridSpaceSort sort(tree.project.get());
    EXPECT_FALSE(sort(block, net));  // b may not be cut
    // Being uncuttable puts a space first only against a cuttable one; between two uncuttable
    // spaces the answer is false.
    EXPECT_FALSE(sort(net, other));
    EXPECT_TRUE(sort(net, block));
    // The link marks block as having taken a region of net, which outweighs net being uncuttable
    // and flips the answer above.
    net->linkHeir(block);
    EXPECT_FALSE(sort(net, block));
}

TEST(GridSpaceSort, TwoCuttableSpacesAreOrderedByTrialGridding) {
    Tree tree;
    GridSpaceOverlappable* a = tree.block("A", QARDoubleBox(1, 5, 1, 5, 1, 5));
    // The two boxes share the cube from 4 to 5 on each axis, the intersection that both trials
    // grid.
    GridSpaceOverlappable* b = tree.block("B", QARDoubleBox(4, 6, 4, 6, 4, 6));
    const GridSpaceSort sort(tree.project.get());
    // Without constraints both trials give the intersection the same
    // cells, and a tie goes to a.
    EXPECT_TRUE(sort(a, b));
    EXPECT_TRUE(sort(b, a));
    // Unless b already took a region of a.
    a->linkHeir(b);
    EXPECT_FALSE(sort(a, b));
}

TEST(GridSpaceSort, TheIntersectionIsGriddedWithTheSecondSpacesObjectInBothTrials) {
    PRJGridConstraintP::Record record;
    initGridConstraintRecord(record, "Fine", nullptr);
    record.setInt32(PRJGridConstraintP::meshModeOffset, 1);
    record.setInt32(PRJGridConstraintP::minimumNumberOffset, 40);
    // Declared before the tree and so destroyed after it: the pointer attached to a's object stays
    // valid as long as the tree lives.
    PRJGridConstraintP fine(record);
    Tree tree;
    GridSpaceOverlappable* a = tree.block("A", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* b = tree.block("B", QARDoubleBox(4, 6, 4, 6, 4, 6));
    for (int d = 1; d <= 3; ++d) a->creatingObject()->attachGridConstraint(&fine, d);
    const GridSpaceSort sort(tree.project.get());
    // Nested in a, the intersection takes a's finer grid: a goes first.
    EXPECT_TRUE(sort(a, b));
    // The other way round the intersection carries a's object, and so its
    // constraints, in both trials: a tie, which goes to b as the first.
    EXPECT_TRUE(sort(b, a));
}

TEST(GridSpaceSort, LeavesTheRealObjectsAsItFoundThem) {
    Tree tree;
    GridSpaceOverlappable* a = tree.block("A", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* b = tree.block("B", QARDoubleBox(4, 6, 4, 6, 4, 6));
    PRJTransfObj* objects[3] = {a->creatingObject(), b->creatingObject(), tree.domain};
    for (PRJTransfObj* o : objects) {
        // With both links set beforehand, a comparison that merely cleared them would be noticed.
        o->setParentGridSpace(tree.root.get());
        o->setOwningGridSpace(tree.root.get());
    }
    struct Links {
        PRJTransfObj* own;
        GridSpace* parent;
        GridSpace* owning;
        std::array<float, 6> box;
    };
    Links before[3];
    for (int i = 0; i < 3; ++i) {
        before[i] = {objects[i]->getOwnGridSpace(), objects[i]->getParentGridSpace(),
                     objects[i]->getOwningGridSpace(), {}};
        // The values are copied, so a later change to the object cannot alter the recorded side.
        for (int k = 0; k < 6; ++k) before[i].box[static_cast<std::size_t>(k)] = objects[i]->getSingleBox()[k];
    }
    // The answer is dropped because only the side effects of the trials matter here.
    GridSpaceSort{tree.project.get()}(a, b);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(objects[i]->getName());
        EXPECT_EQ(objects[i]->getOwnGridSpace(), before[i].own);
        EXPECT_EQ(objects[i]->getParentGridSpace(), before[i].parent);
        EXPECT_EQ(objects[i]->getOwningGridSpace(), before[i].owning);
        // The floats must match exactly, so a box recomputed with a rounding difference would
        // fail.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(objects[i]->getSingleBox()[k], before[i].box[static_cast<std::size_t>(k)]);
    }
}

TEST(GridSpaceSort, AFlatTrialSpaceEndsTheComparison) {
    Tree tree;
    GridSpaceOverlappable* a = tree.block("A", QARDoubleBox(1, 5, 1, 5, 1, 5));
    // Low and high z are both 4, so the box lies within a but has no thickness.
    GridSpaceOverlappable* flat = tree.block("Flat", QARDoubleBox(2, 3, 2, 3, 4, 4));
    ASSERT_TRUE(a && flat);
    try {
        GridSpaceSort{tree.project.get()}(a, flat);
        ADD_FAILURE() << "no exception";
    } catch (const GridSortingException& e) {
        const std::string text = e.what();
        const std::string tail = " is collapsed in GridSpaceSort";
        // Some text must precede the tail, but its wording is left open. The check also keeps the
        // unsigned subtraction below from wrapping.
        ASSERT_GT(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }
}

TEST(GridSpaceSort, NeedsAModelWithARootAndADomain) {
    Tree tree;
    GridSpaceOverlappable* a = tree.block("A", QARDoubleBox(1, 5, 1, 5, 1, 5));
    GridSpaceOverlappable* b = tree.block("B", QARDoubleBox(4, 6, 4, 6, 4, 6));
    Project bare;  // no model trees
    // Both spaces come from a complete tree, so only the project given to the sort can cause the
    // throw.
    EXPECT_THROW(GridSpaceSort{&bare}(a, b), GridSortingException);
    EXPECT_THROW(GridSpaceSort{nullptr}(a, b), GridSortingException);
    // The exception carries no text then.
    try {
        // The case of no throw is already covered by the first EXPECT_THROW, which makes the same
        // call.
        GridSpaceSort{&bare}(a, b);
    } catch (const GridSortingException& e) {
        EXPECT_STREQ(e.what(), "");
    }
}

}  // namespace
