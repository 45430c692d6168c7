// Inserting grid spaces under the nesting rules: apart or nested, inflated
// spaces pulled back onto their objects, overlaps refused with a message.
#include <gtest/gtest.h>

#include <memory>

#include "grid/GridSpace.h"
#include "grid/GridSpaceInsertion.h"
#include "tests/grid/calculation/CalculationSupport.h"

namespace {

// Bounds go in pairs of low and high for x, y and z, the same order as the six face flags in the
// last test.
QARDoubleBox box(double x0, double x1, double y0, double y1, double z0, double z1) {
    return QARDoubleBox(x0, x1, y0, y1, z0, z1);
}

// The root spans 0 to 10 on each axis and has no creating object. Spaces it accepts are left to
// it, so the tests do not delete them.
struct Tree {
    GridSpace root{box(0, 10, 0, 10, 0, 10), nullptr, 0};
    // A live space owned by the test until a tree takes it.
    GridSpace* space(const QARDoubleBox& b, PRJTransfObj* creator) { return new GridSpace(b, creator, 0); }
};

TEST(GridSpaceInsertion, IntoAnEmptySpaceAppends) {
    Tree t;
    auto a = cuboid("a", {1, 1, 1}, {1, 1, 1});
    GridSpace* n = t.space(box(1, 2, 1, 2, 1, 2), a.get());
    // A result of 1 means the tree has taken the space; with 0 it still belongs to the caller.
    EXPECT_EQ(t.root.insertGridSpace(n, false), 1);
    ASSERT_EQ(t.root.subspaceCount(), 1u);
    EXPECT_EQ(t.root.subspaceAt(0), n);
}

TEST(GridSpaceInsertion, DescendsIntoTheContainingSpaceAndAdoptsContainedOnes) {
    CalcMessages messages;
    Tree t;
    auto a = cuboid("a", {1, 1, 1}, {1, 1, 1});
    auto b = cuboid("b", {5, 5, 5}, {1, 1, 1});
    auto big = cuboid("big", {0.5, 0.5, 0.5}, {6, 6, 6});
    GridSpace* sa = t.space(box(1, 2, 1, 2, 1, 2), a.get());
    GridSpace* sb = t.space(box(5, 6, 5, 6, 5, 6), b.get());
    ASSERT_EQ(t.root.insertGridSpace(sa, false), 1);
    ASSERT_EQ(t.root.insertGridSpace(sb, false), 1);

    GridSpace* n = t.space(box(0.5, 6.5, 0.5, 6.5, 0.5, 6.5), big.get());
    EXPECT_EQ(t.root.insertGridSpace(n, false), 1);
    ASSERT_EQ(t.root.subspaceCount(), 2u);
    EXPECT_EQ(t.root.subspaceAt(0), n);
    // The big space takes over the slot of the first one it contains, and the slot of the second
    // stays behind as null. The count therefore remains 2, and code that walks the subspaces must
    // expect null entries.
    EXPECT_EQ(t.root.subspaceAt(1), nullptr);
    ASSERT_EQ(n->subspaceCount(), 2u);
    EXPECT_EQ(n->subspaceAt(0), sa);
    EXPECT_EQ(n->subspaceAt(1), sb);

    auto c = cuboid("c", {1.2, 1.2, 1.2}, {0.2, 0.2, 0.2});
    GridSpace* inner = t.space(box(1.2, 1.4, 1.2, 1.4, 1.2, 1.4), c.get());
    // The box from 1.2 to 1.4 lies inside the big space and inside the one from 1 to 2, so the
    // insertion goes down two levels and ends in the smallest that contains it.
    EXPECT_EQ(t.root.insertGridSpace(inner, false), 1);
    ASSERT_EQ(sa->subspaceCount(), 1u);
    EXPECT_EQ(sa->subspaceAt(0), inner);
    EXPECT_TRUE(messages.handler.seen.empty());
}

TEST(GridSpaceInsertion, AnInflatedSpaceIsPulledBackUntilItNests) {
    CalcMessages messages;
    Tree t;
    auto host = cuboid("host", {0, 0, 0}, {4, 4, 4});
    // The object ends at x = 2 while its space below reaches to 5, past the host's face at 4. That
    // slack is what lets the space shrink.
    auto guest = cuboid("guest", {1, 1, 1}, {1, 1, 1});
    GridSpace* s = t.space(box(0, 4, 0, 4, 0, 4), host.get());
    ASSERT_EQ(t.root.insertGridSpace(s, false), 1);
    // The guest's space reaches out of the host's across x high.
    GridSpace* n = t.space(box(1, 5, 1, 2, 1, 2), guest.get());
    EXPECT_EQ(t.root.insertGridSpace(n, false), 1);
    ASSERT_EQ(s->subspaceCount(), 1u);
    EXPECT_EQ(s->subspaceAt(0), n);
    // The face goes back to the object's own side at 2 and not merely to the host's face at 4. The
    // single box, the double box and the line set must all agree on it.
    EXPECT_FLOAT_EQ(n->getSingleBox()[1], 2.0f);
    EXPECT_DOUBLE_EQ(n->box().xmax, 2.0);
    EXPECT_FLOAT_EQ(n->lineSet(1).upper(), 2.0f);
    // The host's space already matches its object and keeps its size.
    EXPECT_FLOAT_EQ(s->getSingleBox()[1], 4.0f);
    EXPECT_TRUE(messages.handler.seen.empty());
}

TEST(GridSpaceInsertion, OverlappingObjectsRefuseTheNewSpaceAndRestoreTheOthers) {
    CalcMessages messages;
    Tree t;
    auto first = cuboid("first", {0, 0, 0}, {2, 1, 1});
    // The objects themselves share the range from x 1 to 2. Their spaces have no slack to give up,
    // so pulling back cannot separate them.
    auto second = cuboid("second", {1, 0, 0}, {2, 1, 1});
    GridSpace* s = t.space(box(0, 2, 0, 1, 0, 1), first.get());
    ASSERT_EQ(t.root.insertGridSpace(s, false), 1);
    // Held by the test because a refused space is not taken by the tree.
    std::unique_ptr<GridSpace> n(t.space(box(1, 3, 0, 1, 0, 1), second.get()));
    EXPECT_EQ(t.root.insertGridSpace(n.get(), false), 0);
    EXPECT_EQ(t.root.subspaceCount(), 1u);
    // The space already in the tree must have its full extent again after the failed attempt.
    EXPECT_FLOAT_EQ(s->getSingleBox()[0], 0.0f);
    EXPECT_FLOAT_EQ(s->getSingleBox()[1], 2.0f);
    const auto warned = messages.of(4000, 2, 5);
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].text.rfind("Localized grids overlap  - this is not allowed. Object <second>", 0), 0u);
    EXPECT_NE(warned[0].text.find("The overlapped grid came from object: <first> "), std::string::npos);

    // Quiet insertion refuses the same way without the message.
    CalcMessages quiet;
    // The same space can be offered again, since a refusal leaves it usable and outside the tree.
    EXPECT_EQ(t.root.insertGridSpace(n.get(), true), 0);
    EXPECT_TRUE(quiet.handler.seen.empty());
}

TEST(GridSpaceInsertion, FaceContactCountsAsOverlapOnlyWhenAbuttingIsDisallowed) {
    for (int disallowed = 0; disallowed <= 1; ++disallowed) {
        // Sets the switch for one round and puts the old value back at the end of it, so other
        // tests are not affected.
        AbuttingAtLoad abutting(disallowed);
        CalcMessages messages;
        Tree t;
        auto left = cuboid("left", {0, 0, 0}, {1, 1, 1});
        // The two cuboids share the face at x = 1 and no volume.
        auto right = cuboid("right", {1, 0, 0}, {1, 1, 1});
        ASSERT_EQ(t.root.insertGridSpace(t.space(box(0, 1, 0, 1, 0, 1), left.get()), false), 1);
        std::unique_ptr<GridSpace> n(t.space(box(1, 2, 0, 1, 0, 1), right.get()));
        const int result = t.root.insertGridSpace(n.get(), false);
        if (disallowed) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(t.root.subspaceCount(), 1u);
            EXPECT_EQ(messages.of(4000, 2, 5).size(), 1u);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(t.root.subspaceCount(), 2u);
            // The tree has taken the space by now, so the test must give up its hold, or the space
            // would be deleted twice.
            n.release();
            EXPECT_TRUE(messages.handler.seen.empty());
        }
    }
}

TEST(GridSpaceInsertion, AFlatContainingSpaceIsPassedOver) {
    Tree t;
    auto plate = cuboid("plate", {0, 0, 1}, {4, 4, 0});
    auto dot = cuboid("dot", {1, 1, 1}, {1, 1, 0});
    // The plate covers the dot in x and y but has no thickness in z. It is not used as a
    // container, so the dot's space becomes its sibling under the root.
    GridSpace* flat = t.space(box(0, 4, 0, 4, 1, 1), plate.get());
    ASSERT_EQ(t.root.insertGridSpace(flat, false), 1);
    GridSpace* n = t.space(box(1, 2, 1, 2, 1, 1), dot.get());
    EXPECT_EQ(t.root.insertGridSpace(n, false), 1);
    EXPECT_EQ(flat->subspaceCount(), 0u);
    ASSERT_EQ(t.root.subspaceCount(), 2u);
    EXPECT_EQ(t.root.subspaceAt(1), n);
}

TEST(GridSpaceInsertion, ASpaceRefusedBelowASiblingIsRefusedToTheCaller) {
    CalcMessages messages;
    Tree t;
    auto outer = cuboid("outer", {0, 0, 0}, {8, 8, 8});
    auto first = cuboid("first", {1, 1, 1}, {2, 1, 1});
    auto second = cuboid("second", {2, 1, 1}, {2, 1, 1});
    GridSpace* s = t.space(box(0, 8, 0, 8, 0, 8), outer.get());
    ASSERT_EQ(t.root.insertGridSpace(s, false), 1);
    ASSERT_EQ(t.root.insertGridSpace(t.space(box(1, 3, 1, 2, 1, 2), first.get()), false), 1);
    ASSERT_EQ(s->subspaceCount(), 1u);
    // The new space nests in the outer one but overlaps its subspace:
    // nothing holds it, so the caller gets it back to delete.
    std::unique_ptr<GridSpace> n(t.space(box(2, 4, 1, 2, 1, 2), second.get()));
    // The refusal happens one level down and has to come back through the outer space. Were it
    // reported as 1, the caller would leave a space behind that nothing owns.
    EXPECT_EQ(t.root.insertGridSpace(n.get(), false), 0);
    EXPECT_EQ(s->subspaceCount(), 1u);
    // One message, although the refusal passes through two levels.
    EXPECT_EQ(messages.of(4000, 2, 5).size(), 1u);
}

// The result tells how two spaces lie to each other: 5 for an overlap, 1 for apart and 6 for face
// contact. In the first row -1 lies below 0 and 5 above 4 in x, and 5 above 4 in y, which flags
// faces 0, 1 and 3. In the second the object starts at x = 5, so just the low face at 3 has to
// move out of the host.
TEST(GridSpaceInsertion, OverlapFacesFlagTheFacesToPullBack) {
    auto host = cuboid("host", {0, 0, 0}, {4, 4, 4});
    auto inside = cuboid("inside", {1, 1, 1}, {1, 1, 1});
    auto above = cuboid("above", {5, 1, 1}, {1, 1, 1});
    GridSpace b(box(0, 4, 0, 4, 0, 4), host.get(), 0);
    struct Row {
        PRJTransfObj* object;
        QARDoubleBox space;
        int faces[6];
    } rows[] = {
        // The object lies in b: the faces reaching out are flagged.
        {inside.get(), box(-1, 5, 1, 5, 1, 2), {1, 1, 0, 1, 0, 0}},
        // The object lies above b along x: the low face reaching in.
        {above.get(), box(3, 6, 1, 2, 1, 2), {1, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        GridSpace a(row.space, row.object, 0);
        // The value 7 is neither of the two flag values, so an entry that was not written shows
        // up.
        int faces[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(gridinsertion::overlapFaces(&a, &b, faces), 5);
        for (int f = 0; f < 6; ++f) EXPECT_EQ(faces[f], row.faces[f]) << f;
    }
    // Apart: the flags are not touched; face contact clears them.
    GridSpace apart(box(6, 7, 6, 7, 6, 7), above.get(), 0);
    int faces[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(gridinsertion::overlapFaces(&apart, &b, faces), 1);
    EXPECT_EQ(faces[0], 7);
    GridSpace touching(box(4, 5, 1, 2, 1, 2), above.get(), 0);
    // The array still holds the 7s from the call before, so the zeros below must have been written
    // by this one.
    EXPECT_EQ(gridinsertion::overlapFaces(&touching, &b, faces), 6);
    for (int f : faces) EXPECT_EQ(f, 0);
}

}  // namespace
