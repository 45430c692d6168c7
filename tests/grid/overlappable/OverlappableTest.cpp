/*
 * Builds small trees of grid spaces from hand-picked boxes and checks how they are appended,
 * nested, cut, taken out again and filled with lines. A space that enters a tree is held through
 * raw pointers in numbered slots. One that is taken out leaves an empty slot behind and goes to a
 * process-wide registry of removable grids, which deleteRemovableGrids() empties. The fixture
 * therefore clears the registry, the count of partial overlaps and the cut ids around each test.
 * Child objects, heirs and donors are further links between spaces, checked apart from the
 * nesting.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGridList.h"
#include "grid/PRJKeyPointList.h"
#include "io/Messenger.h"
#include "model/objects/PRJSolidCuboid.h"
#include "tests/properties/RecordingHandler.h"

namespace {

// The arguments run in pairs of minimum and maximum per axis. With y and z left at 0 to 1, boxes
// given by x alone share their y and z faces; tests that need a box strictly inside another pass
// something like 0.2 to 0.8.
QARDoubleBox box(double x0, double x1, double y0 = 0, double y1 = 1, double z0 = 0, double z1 = 1) {
    return QARDoubleBox(x0, x1, y0, y1, z0, z1);
}

// The caller owns the object, while the spaces are given only its raw pointer as their creator.
std::unique_ptr<PRJSolidCuboid> cuboid(const QARDoubleBox& b) {
    auto c = std::make_unique<PRJSolidCuboid>(qarserial(), b.getMin(), b.getSize());
    // The same bounds narrowed to float, each axis as minimum then maximum, so that the object's
    // single box agrees with the minimum and size given to the constructor.
    const float f[6] = {static_cast<float>(b.xmin), static_cast<float>(b.xmax), static_cast<float>(b.ymin),
                        static_cast<float>(b.ymax), static_cast<float>(b.zmin), static_cast<float>(b.zmax)};
    c->setSingleBox(f);
    return c;
}

// Returns a space that nobody owns yet. Tests pass it on to a tree, or keep it in a unique_ptr
// where the insertion is expected to be refused.
GridSpaceOverlappable* space(const QARDoubleBox& b, PRJTransfObj* creator = nullptr, int state = 0) {
    auto* s = new GridSpaceOverlappable(b, creator, state);
    s->initLineSetRanges();
    return s;
}

// The process-wide state of the gridder starts and ends empty.
class Overlappable : public ::testing::Test {
protected:
    // Needed before the body as well as after it, because tests compare the overlap count and the
    // size of the registry with absolute numbers.
    void SetUp() override { reset(); }
    // Runs after the locals of the test body are gone, root spaces included, so the spaces that a
    // test moved to the registry are deleted after the tree they came from.
    void TearDown() override { reset(); }
    static void reset() {
        deleteRemovableGrids();
        GridSpaceOverlappable::setPartialOverlapCount(0);
        CutBox::resetIds();
    }
};

std::vector<CGPlane> planesOf(const QARDoubleBox& b) {
    std::vector<CGPlane> planes;
    CutBox::facePlanes(b, planes);
    return planes;
}

// Two spaces count as identical when box and creator both agree: the box 1 to 2 is refused a
// second time for object a but accepted for object b. The result is 1 for an appended space and 0
// for a refused one.
TEST_F(Overlappable, AppendRefusesItselfDuplicatesAndIdenticalSpacesOfOneObject) {
    auto a = cuboid(box(0, 1)), b = cuboid(box(0, 1));
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    GridSpaceOverlappable* first = space(box(1, 2), a.get());
    EXPECT_EQ(root.appendSubspace(first), 1);
    EXPECT_EQ(root.appendSubspace(first), 0);
    EXPECT_EQ(root.appendSubspace(&root), 0);
    // Held by a unique_ptr because the root refuses it and so does not take it over.
    std::unique_ptr<GridSpaceOverlappable> sameObject(space(box(1, 2), a.get()));
    EXPECT_EQ(root.appendSubspace(sameObject.get()), 0);
    EXPECT_EQ(root.appendSubspace(space(box(1, 2), b.get())), 1);
    EXPECT_EQ(root.subspaceCount(), 2u);
}

// The result of makeAtomicPieces and the list it fills say different things. It is false for an
// uncut space and for one whose pieces are all taken, and true for a cut space with free pieces,
// even if none is of the asked kind and the list stays empty.
TEST_F(Overlappable, AtomicPiecesAreNamedInPieceOrderCountingOnlyTheAskedKind) {
    auto creator = cuboid(box(0, 10, 0, 10, 0, 10));
    GridSpaceOverlappable s(box(0, 10, 0, 10, 0, 10), creator.get(), 0);
    s.setName("A");
    // Starts with one entry to show that the call empties the list even when it makes nothing.
    std::vector<GridSpace*> out{nullptr};
    EXPECT_FALSE(s.makeAtomicPieces(out, 1));
    EXPECT_TRUE(out.empty());

    // The faces at 2 and 4 split each axis into 0 to 2, 2 to 4 and 4 to 10, which gives 3 * 3 * 3
    // = 27 pieces. Marking the middle one as inside leaves the 26 expected below.
    ASSERT_TRUE(s.cutAll(planesOf(box(2, 4, 2, 4, 2, 4)), CutBox::open));
    s.markPiecesInside(box(2, 4, 2, 4, 2, 4), CutBox::insideKind);
    EXPECT_TRUE(s.makeAtomicPieces(out, 3));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(s.makeAtomicPieces(out, 1));
    ASSERT_EQ(out.size(), 26u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The number in the name is the position in the list, so the marked piece leaves no gap in
        // the numbering.
        EXPECT_EQ(std::string(out[i]->getName()), "A_" + std::to_string(i));
        EXPECT_EQ(out[i]->creatingObject(), creator.get());
        EXPECT_NE(dynamic_cast<GridSpaceAtomic*>(out[i]), nullptr);
        EXPECT_TRUE(out[i]->isLive());
    }
    EXPECT_TRUE(*out.front()->getSingleBox() == 0.0f);
    // The pieces belong to the caller and are not subspaces of s.
    for (GridSpace* g : out) delete g;

    // Every piece taken: nothing is made.
    s.markPiecesInside(box(0, 10, 0, 10, 0, 10), CutBox::insideKind);
    EXPECT_FALSE(s.makeAtomicPieces(out, 2));
    EXPECT_TRUE(out.empty());
}

// The name has 26 letters and 6 digits, 32 characters in all, and that is already the full length:
// nothing of the suffix "_0" is left. Pieces of a space with such a name therefore cannot be told
// apart by name.
TEST_F(Overlappable, LongNamesLoseTheEndOfTheSuffix) {
    GridSpaceOverlappable s(box(0, 10), nullptr, 0);
    s.setName("abcdefghijklmnopqrstuvwxyz012345");
    // The y and z faces at -1 and 2 lie outside the space, which spans 0 to 1 there, so only x = 2
    // and x = 4 cut it.
    s.cutAll(planesOf(box(2, 4, -1, 2, -1, 2)), CutBox::open);
    std::vector<GridSpace*> out;
    s.makeAtomicPieces(out, 1);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(std::string(out[0]->getName()), "abcdefghijklmnopqrstuvwxyz012345");
    for (GridSpace* g : out) delete g;
}

// Atomic and intersection spaces both send the shortened text with the ATOMIC prefix, a plain
// overlappable space passes the same text on unchanged, and an atomic space leaves other texts
// alone.
TEST_F(Overlappable, AtomicSpacesReplaceTheMinimumCellSizeText) {
    RecordingHandler handler;
    Messenger().setHandler(&handler);
    GridSpaceAtomic atomic(box(0, 1), static_cast<PRJTransfObj*>(nullptr), 0);
    GridSpaceIntersection intersection(box(0, 1), static_cast<PRJTransfObj*>(nullptr), 0);
    GridSpaceOverlappable plain(box(0, 1), nullptr, 0);
    const char* lost = "Block: Due to minimum cell size, a localized grid was removed";
    atomic.message(4000, 2, 5, lost);
    intersection.message(4000, 2, 5, lost);
    plain.message(4000, 2, 5, lost);
    atomic.message(4000, 2, 6, "other");
    // The handler is a local object, so it is taken out before it goes away. This comes ahead of
    // the first ASSERT, which would leave the function early on failure.
    Messenger().setHandler(nullptr);
    ASSERT_EQ(handler.seen.size(), 4u);
    EXPECT_EQ(handler.seen[0].text, "ATOMIC: Due to minimum cell size, a localized grid....");
    EXPECT_EQ(handler.seen[1].text, "ATOMIC: Due to minimum cell size, a localized grid....");
    EXPECT_EQ(handler.seen[2].text, lost);
    EXPECT_EQ(handler.seen[3].text, "other");
    EXPECT_EQ(handler.seen[0].number, 5);
}

TEST_F(Overlappable, SubgridWithOneLineMarksAnAtomicRemovableOnlyWhenAsked) {
    // Declared before the space whose line sets refer to the points, so that the points are
    // destroyed after it.
    std::vector<std::unique_ptr<PRJBasePoint>> points;
    GridSpaceOverlappable other(box(0, 1), nullptr, 0);
    other.initLineSetRanges();
    for (int axis = 1; axis <= 3; ++axis) {
        points.emplace_back(PRJBasePoint::createGridPoint(0.0f, nullptr));
        other.lineSet(axis).insertLine(points.back().get(), 0.0f);
    }
    // One line per axis bounds no cell. Such a subgrid must not throw in either case, and the flag
    // alone decides whether the atomic space becomes removable.
    for (bool mark : {false, true}) {
        GridSpaceAtomic atomic(box(0, 1), static_cast<PRJTransfObj*>(nullptr), 0);
        atomic.initLineSetRanges();
        EXPECT_NO_THROW(atomic.keypointSubgrid(&other, mark));
        EXPECT_EQ(atomic.isRemovable(), mark);
    }
}

// The first linkHeir call writes both ends: b becomes heir of a, and a becomes donor of b. The
// repeated call and b.linkDonor(&a) add nothing new, while a.linkDonor(&b) and b.linkHeir(&a)
// would turn the relation round and are ignored, as is a null heir.
TEST_F(Overlappable, LinksOfHeirsAndDonorsAreNeverMutual) {
    GridSpaceOverlappable a(box(0, 1), nullptr, 0), b(box(1, 2), nullptr, 0);
    a.linkHeir(&b);
    a.linkHeir(&b);
    a.linkDonor(&b);
    b.linkHeir(&a);
    b.linkDonor(&a);
    EXPECT_EQ(a.heirs().size(), 1u);
    EXPECT_TRUE(a.donors().empty());
    EXPECT_TRUE(b.heirs().empty());
    EXPECT_EQ(b.donors().size(), 1u);
    EXPECT_TRUE(a.hasHeir(&b));
    EXPECT_TRUE(b.hasDonor(&a));
    a.linkHeir(nullptr);
    EXPECT_EQ(a.heirs().size(), 1u);
}

// A space without a creator may be cut only after setCutAllowed(true), whereas this creator
// permits it without a mark.
TEST_F(Overlappable, CuttingFollowsTheCreatorOrTheMark) {
    auto creator = cuboid(box(0, 1));
    GridSpaceOverlappable orphan(box(0, 1), nullptr, 0);
    EXPECT_FALSE(orphan.mayBeCutByCreator());
    EXPECT_FALSE(orphan.mayBeCut());
    orphan.setCutAllowed(true);
    EXPECT_TRUE(orphan.mayBeCut());
    GridSpaceOverlappable owned(box(0, 1), creator.get(), 0);
    EXPECT_TRUE(owned.mayBeCutByCreator());

    owned.setDecompositionStatus(GridSpaceOverlappable::cutStatus);
    EXPECT_TRUE(owned.isRemovable());
    // Only x = 0.5 lies within the unit box, so the space falls into two halves. resetCut joins
    // them again and also takes back the status, and with it the removable state.
    owned.cutAll(planesOf(box(0.5, 2, -1, 2, -1, 2)), CutBox::open);
    EXPECT_TRUE(owned.hasSeveralPieces());
    owned.resetCut();
    EXPECT_FALSE(owned.hasSeveralPieces());
    EXPECT_EQ(owned.decompositionStatus(), 0);
    EXPECT_FALSE(owned.isRemovable());
}

// The result is a set of bits. 1 means that this space lies in the other and 2 that the other lies
// in this one. The rest tells what was compared: 4 for two whole boxes, 0x8 when only the other is
// cut, 0x10 when only this one is cut, 0x20 when both are. 0 means no common volume.
TEST_F(Overlappable, IntersectionBoxesByPiecesAndWholeBoxes) {
    GridSpaceOverlappable big(box(0, 10, 0, 10, 0, 10), nullptr, 0);
    GridSpaceOverlappable small(box(2, 4, 2, 4, 2, 4), nullptr, 0);
    GridSpaceOverlappable partial(box(5, 12, 5, 12, 5, 12), nullptr, 0);
    GridSpaceOverlappable touching(box(10, 12, 0, 10, 0, 10), nullptr, 0);
    std::vector<GridSpaceOverlappable::IntersectionBox> out;
    // Nested: the low bits tell which lies in which.
    EXPECT_EQ(big.intersectionBoxes(&small, out), 2 | 4);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].box == box(2, 4, 2, 4, 2, 4));
    EXPECT_EQ(small.intersectionBoxes(&big, out), 1 | 4);
    // The boxes 0 to 10 and 5 to 12 share 5 to 10 on each axis, and neither contains the other, so
    // bit 4 stands alone.
    EXPECT_EQ(big.intersectionBoxes(&partial, out), 4);
    EXPECT_TRUE(out[0].box == box(5, 10, 5, 10, 5, 10));
    // A common face at x = 10 is not an intersection, and the entry from the call before is
    // cleared.
    EXPECT_EQ(big.intersectionBoxes(&touching, out), 0);
    EXPECT_TRUE(out.empty());

    // Only the big one cut: its pieces meet the other's box.
    big.cutAll(planesOf(box(2, 4, 2, 4, 2, 4)), CutBox::open);
    big.markPiecesInside(box(2, 4, 2, 4, 2, 4), CutBox::insideKind);
    EXPECT_EQ(big.intersectionBoxes(&small, out), 2 | 0x10);
    ASSERT_EQ(out.size(), 1u);
    // The small box coincides with the middle piece, the one marked as inside, so the single entry
    // is not free. The partial box starts at 5 and meets only the unmarked piece that spans 4 to
    // 10 on each axis.
    EXPECT_FALSE(out[0].freePiece);
    EXPECT_EQ(big.intersectionBoxes(&partial, out), 0x10);
    EXPECT_FALSE(out.empty());
    EXPECT_TRUE(out[0].freePiece);
    // Only the other one cut.
    EXPECT_EQ(partial.intersectionBoxes(&big, out), 0x8);
    // Both cut.
    partial.cutAll(planesOf(box(6, 7, 6, 7, 6, 7)), CutBox::open);
    EXPECT_EQ(partial.intersectionBoxes(&big, out), 0x20);
    EXPECT_EQ(big.intersectionBoxes(nullptr, out), 0);
}

TEST_F(Overlappable, InsertionIntoAnEmptyTreeAppends) {
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    EXPECT_EQ(root.insertGridSpace(&root, true), 0);
    EXPECT_EQ(root.insertGridSpace(space(box(1, 2)), true), 1);
    EXPECT_EQ(root.subspaceCount(), 1u);
}

// The count goes up by one for each pair of siblings that overlap without containing each other,
// in both forms of insertion.
TEST_F(Overlappable, PartialOverlapsAreCountedAndKept) {
    GridSpaceOverlappable root(box(0, 10, 0, 10, 0, 10), nullptr, 0);
    root.insertGridSpace(space(box(1, 3, 1, 3, 1, 3)), true);
    root.insertGridSpace(space(box(4, 6, 1, 3, 1, 3)), true);
    EXPECT_EQ(GridSpaceOverlappable::partialOverlapCount(), 0u);
    // Reaches into the first space at x 2 to 3 and into the second at x 4 to 5, which makes two
    // pairs.
    EXPECT_EQ(root.insertGridSpace(space(box(2, 5, 2, 5, 2, 5)), true), 1);
    EXPECT_EQ(root.subspaceCount(), 3u);
    EXPECT_EQ(GridSpaceOverlappable::partialOverlapCount(), 2u);
    // Overlaps all three spaces already there, so the count goes from 2 to 5.
    EXPECT_TRUE(root.insertOverlappable(space(box(2.5, 5.5, 2, 5, 2, 5)), true));
    EXPECT_EQ(GridSpaceOverlappable::partialOverlapCount(), 5u);
}

// A new space that contains existing siblings moves them below itself. Both insertion functions
// must leave the same tree.
TEST_F(Overlappable, ASpaceContainingTwoSubspacesHoldsBoth) {
    for (bool overlappableForm : {false, true}) {
        GridSpaceOverlappable root(box(0, 10), nullptr, 0);
        GridSpaceOverlappable* a = space(box(1, 2, 0.2, 0.8, 0.2, 0.8));
        GridSpaceOverlappable* b = space(box(3, 4, 0.2, 0.8, 0.2, 0.8));
        root.insertGridSpace(a, true);
        root.insertGridSpace(b, true);
        GridSpaceOverlappable* big = space(box(0.5, 5));
        if (overlappableForm)
            EXPECT_TRUE(root.insertOverlappable(big, true));
        else
            EXPECT_EQ(root.insertGridSpace(big, true), 1);
        ASSERT_EQ(root.subspaceCount(), 2u);
        // The new space takes the slot of the first sibling it contains, and the slot of the
        // second stays behind empty. subspaceCount() counts slots, not spaces, so whoever walks
        // over them must expect null.
        EXPECT_EQ(root.subspaceAt(0), big);
        EXPECT_EQ(root.subspaceAt(1), nullptr);
        ASSERT_EQ(big->subspaceCount(), 2u);
        EXPECT_EQ(big->subspaceAt(0), a);
        EXPECT_EQ(big->subspaceAt(1), b);
    }
}

// A flat space is passed over as a holder even for a box that lies wholly within it, so onFlat
// becomes its sibling, while inner goes down into outer.
TEST_F(Overlappable, FlatSubspacesNeverReceiveAndContainedSpacesGoDown) {
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    // The z range 0.5 to 0.5 has no thickness.
    GridSpaceOverlappable* flat = space(box(1, 5, 0, 1, 0.5, 0.5));
    GridSpaceOverlappable* outer = space(box(6, 9));
    root.insertGridSpace(flat, true);
    root.insertGridSpace(outer, true);
    GridSpaceOverlappable* inner = space(box(7, 8, 0.2, 0.8, 0.2, 0.8));
    EXPECT_EQ(root.insertGridSpace(inner, true), 1);
    EXPECT_EQ(outer->subspaceAt(0), inner);
    GridSpaceOverlappable* onFlat = space(box(2, 3, 0.2, 0.8, 0.5, 0.5));
    EXPECT_EQ(root.insertGridSpace(onFlat, true), 1);
    EXPECT_EQ(flat->subspaceCount(), 0u);
    EXPECT_EQ(root.subspaceCount(), 3u);
}

// With the flag set, a space whose box equals that of a subspace, or of the root itself, is
// refused. Without it, the twin is nested below the space it equals.
TEST_F(Overlappable, IdenticalBoxesAreRefusedOnlyWhenAsked) {
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    GridSpaceOverlappable* a = space(box(1, 2));
    root.insertOverlappable(a, true);
    std::unique_ptr<GridSpaceOverlappable> twin(space(box(1, 2)));
    EXPECT_FALSE(root.insertOverlappable(twin.get(), true));
    EXPECT_EQ(a->subspaceCount(), 0u);
    EXPECT_TRUE(root.insertOverlappable(twin.get(), false));
    // The tree holds the twin from here on, so the unique_ptr has to let go of it or it would be
    // deleted twice.
    EXPECT_EQ(a->subspaceAt(0), twin.release());
    // The root's own box.
    std::unique_ptr<GridSpaceOverlappable> whole(space(box(0, 10)));
    GridSpaceOverlappable empty(box(0, 10), nullptr, 0);
    EXPECT_FALSE(empty.insertOverlappable(whole.get(), true));
}

// Inserted from the largest to the smallest, the three spaces form a chain. The rebuild takes them
// out and inserts them again behind the emptied slots, so on each level the child moves from slot
// 0 to slot 1.
TEST_F(Overlappable, RebuildFlattensAndNestsTheTreeAgain) {
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    GridSpaceOverlappable* outer = space(box(1, 9));
    GridSpaceOverlappable* middle = space(box(2, 8, 0.1, 0.9, 0.1, 0.9));
    GridSpaceOverlappable* inner = space(box(3, 4, 0.2, 0.8, 0.2, 0.8));
    root.insertOverlappable(outer, true);
    root.insertOverlappable(middle, true);
    root.insertOverlappable(inner, true);
    ASSERT_EQ(middle->subspaceAt(0), inner);
    EXPECT_TRUE(root.rebuildAfterRemoval(nullptr, nullptr, box(0, 10), nullptr));
    EXPECT_EQ(root.subspaceAt(0), nullptr);
    ASSERT_EQ(root.subspaceCount(), 2u);
    EXPECT_EQ(root.subspaceAt(1), outer);
    EXPECT_EQ(outer->subspaceAt(1), middle);
    EXPECT_EQ(middle->subspaceAt(1), inner);
    EXPECT_TRUE(GridSpaceOverlappable::removableGrids().empty());
    EXPECT_TRUE(root.hasNoRemovable());
}

// Taking out a space must not lose what lies below it: gone moves to the registry without its
// subspace, and below returns to the tree.
TEST_F(Overlappable, RemovableSpacesLeaveTheTreeForTheRegistry) {
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    GridSpaceOverlappable* keep = space(box(1, 4));
    GridSpaceOverlappable* gone = space(box(5, 9));
    GridSpaceOverlappable* below = space(box(6, 7, 0.2, 0.8, 0.2, 0.8));
    root.insertOverlappable(keep, true);
    root.insertOverlappable(gone, true);
    root.insertOverlappable(below, true);
    ASSERT_EQ(gone->subspaceAt(0), below);
    // This status alone makes the space removable.
    gone->setDecompositionStatus(GridSpaceOverlappable::cutStatus);
    EXPECT_FALSE(root.hasNoRemovable());
    EXPECT_TRUE(root.rebuildAfterRemoval(nullptr, nullptr, box(0, 10), nullptr));
    EXPECT_EQ(GridSpaceOverlappable::removableGrids().count(gone), 1u);
    EXPECT_EQ(gone->subspaceAt(0), nullptr);
    // The space below the removed one is back in the tree.
    bool found = false;
    // Looks only at the direct subspaces of the root, since keep ends at x = 4 and cannot contain
    // a box from 6 to 7.
    for (std::size_t i = 0; i < root.subspaceCount(); ++i) found = found || root.subspaceAt(static_cast<int>(i)) == below;
    EXPECT_TRUE(found);
    EXPECT_TRUE(root.hasNoRemovable());
    deleteRemovableGrids();
    EXPECT_TRUE(GridSpaceOverlappable::removableGrids().empty());
}

// The release is asked of the root although inner is held by outer, so the search goes down the
// tree. The subspace of inner is appended to outer behind the emptied slot, and inner itself goes
// to the registry. A second release no longer finds it and returns false.
TEST_F(Overlappable, ReleaseHandsTheSubspacesToTheHolder) {
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    GridSpaceOverlappable* outer = space(box(1, 9));
    GridSpaceOverlappable* inner = space(box(2, 3, 0.2, 0.8, 0.2, 0.8));
    GridSpaceOverlappable* deepest = space(box(2.2, 2.8, 0.3, 0.7, 0.3, 0.7));
    root.insertOverlappable(outer, true);
    root.insertOverlappable(inner, true);
    root.insertOverlappable(deepest, true);
    ASSERT_EQ(inner->subspaceAt(0), deepest);
    EXPECT_TRUE(root.releaseSubspace(inner));
    EXPECT_EQ(outer->subspaceAt(0), nullptr);
    EXPECT_EQ(outer->subspaceAt(1), deepest);
    EXPECT_FALSE(root.releaseSubspace(inner));
    EXPECT_EQ(GridSpaceOverlappable::removableGrids().count(inner), 1u);
}

// The inner space can be reached twice, as an entry of the registry and as a subspace of outer,
// yet may be deleted only once. Null is not registered, hence the size of 2.
TEST_F(Overlappable, RegisteredRemovablesHoldingEachOtherAreDeletedOnce) {
    GridSpaceOverlappable* outer = space(box(1, 9));
    GridSpaceOverlappable* inner = space(box(2, 3, 0.2, 0.8, 0.2, 0.8));
    outer->insertOverlappable(inner, true);
    GridSpaceOverlappable::addRemovableGrid(outer);
    GridSpaceOverlappable::addRemovableGrid(inner);
    GridSpaceOverlappable::addRemovableGrid(nullptr);
    EXPECT_EQ(GridSpaceOverlappable::removableGrids().size(), 2u);
    deleteRemovableGrids();
    EXPECT_TRUE(GridSpaceOverlappable::removableGrids().empty());
}

// A child registered with the root is also adopted by the atomic subspace that shares the root's
// creator and encloses the child. The foreign one has neither that creator nor the child's place.
TEST_F(Overlappable, ChildObjectsReachTheAtomicSpacesOfTheirCreator) {
    auto creator = cuboid(box(0, 10));
    auto child = cuboid(box(1, 2, 0.2, 0.8, 0.2, 0.8));
    GridSpaceOverlappable root(box(0, 10), creator.get(), 0);
    auto* atomic = new GridSpaceAtomic(box(0, 5), creator.get(), 0);
    auto* foreign = new GridSpaceAtomic(box(5, 10), static_cast<PRJTransfObj*>(nullptr), 0);
    root.appendSubspace(atomic);
    root.appendSubspace(foreign);
    root.registerChild(child.get(), &root);
    EXPECT_EQ(child->getOwningGridSpace(), &root);
    EXPECT_EQ(child->getParentGridSpace(), &root);
    ASSERT_EQ(atomic->childObjects().size(), 1u);
    EXPECT_EQ(atomic->childObjects()[0], child.get());
    EXPECT_TRUE(foreign->childObjects().empty());
    // Registered again, it is taken out of its old parent first and not
    // adopted twice.
    root.registerChild(child.get(), &root);
    // Counts entries rather than testing for presence, so that a child adopted twice would show as
    // 2.
    const auto count = [&](const GridSpace& s) {
        std::size_t n = 0;
        for (PRJTransfObj* o : s.childObjects()) n += o == child.get();
        return n;
    };
    EXPECT_EQ(count(root), 1u);
    EXPECT_EQ(count(*atomic), 1u);
    // Removal goes the same way as registration and reaches the adopted entry in the atomic space.
    root.removeChild(child.get());
    EXPECT_EQ(count(*atomic), 0u);
}

// An intersection puts an adopted child on its pending list and leaves its child objects empty.
// Adding the same child again does not lengthen the list.
TEST_F(Overlappable, IntersectionsKeepAdoptedChildrenUntilFinished) {
    auto creator = cuboid(box(0, 10));
    auto child = cuboid(box(1, 2, 0.2, 0.8, 0.2, 0.8));
    GridSpaceOverlappable root(box(0, 10), creator.get(), 0);
    auto* intersection = new GridSpaceIntersection(box(0, 5), creator.get(), 0);
    root.appendSubspace(intersection);
    root.addIntersection(intersection);
    root.registerChild(child.get(), &root);
    EXPECT_EQ(intersection->pendingChildren().size(), 1u);
    EXPECT_TRUE(intersection->childObjects().empty());
    intersection->addPendingChild(child.get());
    EXPECT_EQ(intersection->pendingChildren().size(), 1u);
    intersection->addSource(&root);
    EXPECT_EQ(intersection->sourceSpaces().size(), 1u);
}

// Owner and parent are separate links: registerChild makes the called space the owner and the
// second argument the parent. A child placed outside the replaced space keeps both, while one that
// fits the heir gets the heir for both.
TEST_F(Overlappable, ChildOutsideItsReplacedSpaceStaysThereWithItsParent) {
    auto child = cuboid(box(1, 2, 0.2, 0.8, 0.2, 0.8));
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    GridSpaceOverlappable* replaced = space(box(5, 9));
    GridSpaceOverlappable* heir = space(box(5, 7));
    root.appendSubspace(replaced);
    root.appendSubspace(heir);
    replaced->linkHeir(heir);
    replaced->registerChild(child.get(), &root);
    replaced->refineChildPlacement(child.get(), box(1, 2, 0.2, 0.8, 0.2, 0.8));
    EXPECT_EQ(child->getOwningGridSpace(), replaced);
    EXPECT_EQ(child->getParentGridSpace(), &root);
    // Inside the replaced space and its heir: the heir takes it.
    replaced->refineChildPlacement(child.get(), box(5.5, 6, 0.2, 0.8, 0.2, 0.8));
    EXPECT_EQ(child->getOwningGridSpace(), heir);
    EXPECT_EQ(child->getParentGridSpace(), heir);
    replaced->refineChildPlacement(nullptr, box(0, 1));
}

// The three heirs form a ring, and no pair is linked twice, so the rule against mutual links does
// not prevent it. Each box contains 5.5 to 6, so the search finds a fitting heir at every step and
// must stop by itself. The test asks only that it returns and leaves the child with an owner.
TEST_F(Overlappable, HeirCyclesDoNotRecurseWithoutEnd) {
    auto child = cuboid(box(5.5, 6, 0.2, 0.8, 0.2, 0.8));
    GridSpaceOverlappable root(box(0, 10), nullptr, 0);
    GridSpaceOverlappable* a = space(box(5, 9));
    GridSpaceOverlappable* b = space(box(5, 8));
    GridSpaceOverlappable* c = space(box(5, 7));
    root.appendSubspace(a);
    root.appendSubspace(b);
    root.appendSubspace(c);
    a->linkHeir(b);
    b->linkHeir(c);
    c->linkHeir(a);
    a->registerChild(child.get(), &root);
    a->refineChildPlacement(child.get(), box(5.5, 6, 0.2, 0.8, 0.2, 0.8));
    EXPECT_NE(child->getOwningGridSpace(), nullptr);
}

TEST_F(Overlappable, FactoryFollowsTheVersion) {
    const bool before = isV11Gridding();
    // Cleared so that the version set below does not compete with the environment.
    unsetenv("V10_GRIDDING");
    unsetenv("V11_GRIDDING");
    setGriddingVersion(true);
    std::unique_ptr<GridSpace> v11(createGridSpace(box(0, 1), nullptr, 0));
    std::unique_ptr<GridSpace> v11Empty(createGridSpace());
    EXPECT_NE(dynamic_cast<GridSpaceOverlappable*>(v11.get()), nullptr);
    EXPECT_NE(dynamic_cast<GridSpaceOverlappable*>(v11Empty.get()), nullptr);
    setGriddingVersion(false);
    std::unique_ptr<GridSpace> v10(createGridSpace(box(0, 1), nullptr, 0));
    EXPECT_EQ(dynamic_cast<GridSpaceOverlappable*>(v10.get()), nullptr);
    // The fixture does not reset the version, so the test has to put it back for those that
    // follow.
    setGriddingVersion(before);
}

// The source is a plain GridSpace, built with state 1, and the copy reports itself as dissolved.
TEST_F(Overlappable, CopyOfAnotherSpaceTakesItsBoxCreatorAndChildren) {
    auto creator = cuboid(box(0, 1));
    auto child = cuboid(box(0.2, 0.4));
    GridSpace plain(box(0, 1), creator.get(), 1);
    plain.addChildObject(child.get(), 3);
    GridSpaceOverlappable copy(plain);
    EXPECT_EQ(copy.creatingObject(), creator.get());
    EXPECT_TRUE(copy.isDissolved());
    ASSERT_EQ(copy.childObjects().size(), 1u);
    // The cast picks the box part of the copy for the comparison.
    EXPECT_TRUE(static_cast<const CutBox&>(copy) == box(0, 1));
}

}  // namespace

namespace {

// Points that outlive the line sets holding them.
struct Pool {
    // Owns the points, while the line sets refer to them by raw pointer. Growth of the vector
    // moves the unique_ptrs but not the points, so pointers given out earlier stay valid. A pool
    // has to be declared before the spaces it serves.
    std::vector<std::unique_ptr<PRJBasePoint>> all;
    PRJBasePoint* at(float p) {
        all.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
        return all.back().get();
    }
    // Puts the same positions on all three axes, with a new point for each line. The tests call
    // initLineSetRanges() on a space before they fill it.
    void lines(GridSpace& s, const std::vector<float>& positions) {
        for (int axis = 1; axis <= 3; ++axis)
            for (float p : positions) s.lineSet(axis).insertLine(at(p), 0.0f);
    }
};

// Searches depth first below top, and top itself does not count as found. Slots emptied by a
// removal are null and are skipped.
bool inTree(GridSpace* top, GridSpace* wanted) {
    for (std::size_t i = 0; i < top->subspaceCount(); ++i) {
        GridSpace* s = top->subspaceAt(static_cast<int>(i));
        if (s && (s == wanted || inTree(s, wanted))) return true;
    }
    return false;
}

// An atomic space without lines of its own is folded into its parent, unless that parent is the
// root: belowRoot has no lines either and stays. The result is false in both calls, so it does not
// tell whether a space was folded; the tree and the registry do.
TEST_F(Overlappable, AtomicSpacesThatAddNoLinesFoldIntoTheirParentButNotIntoTheRoot) {
    Pool pool;
    GridSpaceOverlappable root(box(0, 10, 0, 10, 0, 10), nullptr, 0);
    root.initLineSetRanges();
    GridSpaceOverlappable* parent = space(box(1, 9, 1, 9, 1, 9));
    auto* folded = new GridSpaceAtomic(box(2, 3, 2, 3, 2, 3), static_cast<PRJTransfObj*>(nullptr), 0);
    folded->initLineSetRanges();
    auto* belowRoot = new GridSpaceAtomic(box(9.5, 9.8, 9.5, 9.8, 9.5, 9.8), static_cast<PRJTransfObj*>(nullptr), 0);
    belowRoot->initLineSetRanges();
    pool.lines(*parent, {1, 9});
    pool.lines(*folded, {2, 3});
    root.appendSubspace(parent);
    root.appendSubspace(belowRoot);
    parent->appendSubspace(folded);
    // The atomic space adds lines to its parent and has another box: kept.
    EXPECT_FALSE(GridSpaceOverlappable::removeRedundantAtomics(&root, &root, nullptr));
    EXPECT_TRUE(inTree(&root, folded));
    // Without lines of its own it adds nothing: its parent takes it over.
    folded->lineSet(1).clearLines();
    folded->lineSet(2).clearLines();
    folded->lineSet(3).clearLines();
    EXPECT_FALSE(GridSpaceOverlappable::removeRedundantAtomics(&root, &root, nullptr));
    EXPECT_FALSE(inTree(&root, folded));
    EXPECT_EQ(GridSpaceOverlappable::removableGrids().count(folded), 1u);
    EXPECT_TRUE(inTree(&root, belowRoot));
}

// The coarse system has lines at 0, 4, 8, 12 and 16, the base one every 0.25 from 0 to 16. Faces
// such as 5, 6 and 10 therefore fall on base lines but between the system lines.
TEST_F(Overlappable, GenerationTakesRemovableSpacesOutAndRebuildsTheTree) {
    Pool pool;
    const QARDoubleBox domain(0, 16, 0, 16, 0, 16);
    GridSpace system(domain, nullptr, 0), base(domain, nullptr, 0);
    system.initLineSetRanges();
    base.initLineSetRanges();
    std::vector<float> coarse, fine;
    for (int k = 0; k <= 4; ++k) coarse.push_back(static_cast<float>(k) * 4.0f);
    for (int k = 0; k <= 64; ++k) fine.push_back(static_cast<float>(k) * 0.25f);
    pool.lines(system, coarse);
    pool.lines(base, fine);
    GridSpaceOverlappable root(domain, nullptr, 0);
    root.initLineSetRanges();
    GridSpaceOverlappable* kept = space(box(4, 8, 4, 8, 4, 8));
    GridSpaceOverlappable* inner = space(box(5, 6, 5, 6, 5, 6));
    auto* removed = new GridSpaceAtomic(box(10, 12, 10, 12, 10, 12), static_cast<PRJTransfObj*>(nullptr), 0);
    removed->initLineSetRanges();
    removed->setRemovable(true);
    root.insertOverlappable(kept, true);
    root.insertOverlappable(inner, true);
    root.insertOverlappable(removed, true);
    ASSERT_EQ(kept->subspaceAt(0), inner);
    EXPECT_NO_THROW(root.generateGrid(&system, nullptr, domain, &base));
    EXPECT_FALSE(inTree(&root, removed));
    EXPECT_EQ(GridSpaceOverlappable::removableGrids().count(removed), 1u);
    // The tree is rebuilt during generation, so the nesting is checked by search and not by slot
    // number.
    EXPECT_TRUE(inTree(kept, inner));
    EXPECT_TRUE(root.hasNoRemovable());
    // Two lines are the least that bound a cell.
    EXPECT_GE(kept->lineSet(1).numLines(), 2u);
}

}  // namespace
