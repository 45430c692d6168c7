/*
 * Checks how axis-aligned boxes are cut by planes, linked to their neighbours and merged again,
 * first for single boxes and then for composites that hold a list of pieces. A cut shrinks the box
 * to the part behind the plane and returns the part in front as a new box, and both are numbered
 * and linked. Ids come from one shared counter and decide the order of neighbour lists, so the
 * fixture resets it around each test. Composites are cut first, then have their pieces marked by
 * kind, and are merged last, since kinds and face states decide what may be joined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "grid/CutBox.h"

namespace {

QARDoubleBox cube(double lo, double hi) { return QARDoubleBox(lo, hi, lo, hi, lo, hi); }

// A plane of one face of a box, with its axis code.
CGPlane facePlane(const QARDoubleBox& box, int face) {
    std::vector<CGPlane> planes;
    // Faces come in the order low x, low y, low z, high x, high y, high z. Face numbers throughout
    // these tests follow it, so 0 and 3 are the two x faces.
    CutBox::facePlanes(box, planes);
    // A copy of a plane does not carry its axis code.
    CGPlane plane = planes[static_cast<std::size_t>(face)];
    plane.setAxisCode(planes[static_cast<std::size_t>(face)].getAxisCode());
    return plane;
}

// The plane x = c (axis code 1) facing +x or -x.
CGPlane xPlane(double c, bool towardsHigh) {
    // The plane is borrowed from a large box: its high x face looks towards +x, its low x face
    // towards -x. The bounds of 100 reach well past the boxes cut in these tests.
    return facePlane(towardsHigh ? QARDoubleBox(-100, c, -100, 100, -100, 100)
                                 : QARDoubleBox(c, 100, -100, 100, -100, 100),
                     towardsHigh ? 3 : 0);
}

// Copies of planes lose their axis codes, so a list of planes is built in
// place.
std::vector<CGPlane> onePlane(const CGPlane& plane) {
    // The code is set on the element already in the vector. Returning the vector hands over its
    // storage without copying the planes, so the code survives.
    std::vector<CGPlane> planes;
    planes.push_back(plane);
    planes.back().setAxisCode(plane.getAxisCode());
    return planes;
}

bool sameBox(const QARBox<double>& a, const QARDoubleBox& b) { return a == b; }

// Gives the box the id, whatever ids went before.
void numberAs(CutBox& box, std::uint32_t id) {
    // The counter is moved before the box takes its number, and later numbers in the same test go
    // on from there. The box must not have an id yet.
    qarcore::testing::setNextCutBoxId(id);
    box.ensureId();
}

std::string text(const QARBox<double>& b) {
    return "[" + std::to_string(b.xmin) + "," + std::to_string(b.xmax) + "; " + std::to_string(b.ymin) + "," +
           std::to_string(b.ymax) + "; " + std::to_string(b.zmin) + "," + std::to_string(b.zmax) + "]";
}

// Looks through the pieces in any order; bounds and kind have to match on the same piece.
bool holdsBox(const CompositeCutBox& c, const QARDoubleBox& b, std::uint32_t kind) {
    return std::any_of(c.pieces().begin(), c.pieces().end(),
                       [&](const std::unique_ptr<CutBox>& p) { return sameBox(*p, b) && p->kind() == kind; });
}

class CutBoxes : public ::testing::Test {
protected:
    void SetUp() override { CutBox::resetIds(); }
    void TearDown() override { CutBox::resetIds(); }
};

TEST_F(CutBoxes, FacesPointOutwardWithAxisCodesAndAreas) {
    CutBox box(QARDoubleBox(0, 2, 0, 3, 0, 4));
    const CGVector normals[6] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // For sides of 2, 3 and 4 the x faces measure 3 * 4 = 12, the y faces 2 * 4 = 8 and the z
    // faces 2 * 3 = 6. The sign of an area is left open, hence the absolute value below.
    const double areas[6] = {12, 8, 6, 12, 8, 6};
    for (int i = 0; i < 6; ++i) {
        CutBox::Face& f = box.face(i);
        EXPECT_EQ(f.getNormal(), normals[i]) << i;
        EXPECT_NEAR(std::fabs(f.getArea()), areas[i], 1e-12) << i;
        EXPECT_EQ(f.getAxisCode(), static_cast<std::uint32_t>(i % 3 + 1)) << i;
        EXPECT_EQ(f.state(), CutBox::open);
    }
    // The vector starts with one plane in it, so a size of 6 shows that the old content is
    // replaced and not added to.
    std::vector<CGPlane> planes{CGPlane()};
    CutBox::facePlanes(QARDoubleBox(0, 2, 0, 3, 0, 4), planes);
    ASSERT_EQ(planes.size(), 6u);
    EXPECT_EQ(planes[4].getAxisCode(), 2u);
    EXPECT_EQ(planes[4].getPoints().size(), 4u);
}

TEST_F(CutBoxes, FlatBoxFaceAcrossItsZeroExtentHasNoNormal) {
    CutBox flat(QARDoubleBox(0, 1, 0, 1, 2, 2));
    // With no extent in z the low x face shrinks to a line and has no direction, so its normal is
    // the zero vector. The high z face still measures 1 by 1 and keeps its normal.
    EXPECT_EQ(flat.face(0).getNormal(), CGVector());
    EXPECT_EQ(flat.face(5).getNormal(), CGVector(0, 0, 1));
}

TEST_F(CutBoxes, CutByPlaneKeepsThePartBehindThePlane) {
    struct Row {
        bool towardsHigh;
        QARDoubleBox kept, piece;
    };
    const Row rows[] = {{true, QARDoubleBox(0, 3, 0, 10, 0, 10), QARDoubleBox(3, 10, 0, 10, 0, 10)},
                        {false, QARDoubleBox(3, 10, 0, 10, 0, 10), QARDoubleBox(0, 3, 0, 10, 0, 10)}};
    for (const Row& r : rows) {
        // Numbers start again at 0 for each row, because the ids are checked below.
        CutBox::resetIds();
        CutBox box(cube(0, 10));
        std::unique_ptr<CutBox> piece(box.cutByPlane(xPlane(3, r.towardsHigh), CutBox::fixed));
        ASSERT_TRUE(piece);
        EXPECT_TRUE(sameBox(box, r.kept)) << text(box);
        EXPECT_TRUE(sameBox(*piece, r.piece)) << text(*piece);
        // The cut makes one new face on each part. A plane facing +x gives the kept box a new high
        // x face (3) and the piece a new low x face (0); facing -x it is the other way round.
        // These faces take the state passed to the cut, while the outer ones keep theirs.
        const int keptFace = r.towardsHigh ? 3 : 0, pieceFace = r.towardsHigh ? 0 : 3;
        EXPECT_EQ(box.faceState(keptFace), CutBox::fixed);
        EXPECT_EQ(piece->faceState(pieceFace), CutBox::fixed);
        EXPECT_EQ(box.faceState(pieceFace), CutBox::open);
        // The box had no id before; a successful cut numbers it first and the piece after it.
        EXPECT_EQ(box.id(), 0u);
        EXPECT_EQ(piece->id(), 1u);
        EXPECT_TRUE(CutBox::areNeighbours(&box, piece.get()));
        // Unlinking works on both sides, so the piece also disappears from the list of the box.
        piece->unlinkFromAll();
        EXPECT_TRUE(box.neighbours().empty());
    }
}

TEST_F(CutBoxes, PlanesThatDoNotCut) {
    CutBox box(cube(0, 10));
    // Through a face, within the tolerance, outside, or with no axis code.
    std::vector<CGPlane> planes{xPlane(10, true), xPlane(0, false), xPlane(10.0000001, true), xPlane(11, true),
                                xPlane(-1, false)};
    CGPlane noAxis = xPlane(3, true);
    noAxis.setAxisCode(0);
    planes.push_back(noAxis);
    CGPlane badAxis = xPlane(3, true);
    badAxis.setAxisCode(4);
    planes.push_back(badAxis);
    for (const CGPlane& p : planes) EXPECT_EQ(box.cutByPlane(p, CutBox::open), nullptr);
    EXPECT_FALSE(box.isCutBy(xPlane(10, true)));
    EXPECT_TRUE(box.isCutBy(xPlane(3, true)));
    EXPECT_TRUE(sameBox(box, cube(0, 10)));
    // A refused cut uses up no number: the box is still without an id.
    EXPECT_EQ(box.id(), CutBox::noId);
}

TEST_F(CutBoxes, NoNumberFlatAndInvertedBoxesAreNeverCut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // No number as low or high x bound, a box with no extent exactly at the plane, and a box whose
    // bounds are swapped. None has a part on each side of x = 3.
    const QARDoubleBox boxes[] = {QARDoubleBox(nan, 10, 0, 10, 0, 10), QARDoubleBox(0, nan, 0, 10, 0, 10),
                                  QARDoubleBox(3, 3, 0, 10, 0, 10), QARDoubleBox(10, 0, 0, 10, 0, 10)};
    for (const QARDoubleBox& b : boxes) {
        CutBox box(b);
        EXPECT_EQ(box.cutByPlane(xPlane(3, true), CutBox::open), nullptr) << text(b);
        CompositeCutBox composite(b);
        EXPECT_FALSE(composite.cutAll(onePlane(xPlane(3, true)), CutBox::open));
        // A failed first cut must leave no copy of the box behind in the list.
        EXPECT_TRUE(composite.pieces().empty());
    }
    // A plane made from a box with a bound that is no number does not cut.
    CutBox box(cube(0, 10));
    EXPECT_EQ(box.cutByPlane(facePlane(QARDoubleBox(nan, 3, 0, 1, 0, 1), 3), CutBox::open), nullptr);
}

TEST_F(CutBoxes, FixedFacesStayFixed) {
    CutBox box(cube(0, 10));
    box.setFaceState(3, CutBox::fixed);
    // Neither a new state nor closing all faces changes a face once it is fixed; the remaining
    // faces do become closed.
    box.setFaceState(3, CutBox::open);
    box.closeAllFaces();
    EXPECT_EQ(box.faceState(3), CutBox::fixed);
    EXPECT_EQ(box.faceState(0), CutBox::closed);
    // A cut leaves a fixed face fixed in both parts.
    std::unique_ptr<CutBox> piece(box.cutByPlane(xPlane(3, false), CutBox::open));
    ASSERT_TRUE(piece);
    // The box keeps 3 to 10 and its new low face takes the state of the cut, open, in place of
    // closed. The piece, 0 to 3, starts with the face states of the box: its face 3 stays fixed
    // although the cut asked for open, and its face 0 is still closed.
    EXPECT_EQ(box.faceState(3), CutBox::fixed);
    EXPECT_EQ(box.faceState(0), CutBox::open);
    EXPECT_EQ(piece->faceState(3), CutBox::fixed);
    EXPECT_EQ(piece->faceState(0), CutBox::closed);
    piece->unlinkFromAll();
    CutBox copy(box);
    EXPECT_EQ(copy.faceState(3), CutBox::fixed);
    // A plain copy takes over the face states but not the id, although the box was numbered by the
    // cut.
    EXPECT_EQ(copy.id(), CutBox::noId);
    EXPECT_TRUE(copy.neighbours().empty());
}

TEST_F(CutBoxes, NeighbourListsAreOrderedByIdWithoutDuplicates) {
    CutBox owner(cube(0, 1));
    CutBox a(cube(0, 1)), b(cube(0, 1)), c(cube(0, 1)), unnumbered(cube(0, 1));
    numberAs(a, 7);
    numberAs(b, 3);
    numberAs(c, 5);
    // Adding works on one side only: the owner's list grows while the lists of a, b and c stay
    // empty. The result tells whether the box was added, which is false for one already listed and
    // for the owner itself.
    EXPECT_TRUE(owner.addNeighbour(&a));
    EXPECT_TRUE(owner.addNeighbour(&b));
    EXPECT_TRUE(owner.addNeighbour(&c));
    EXPECT_FALSE(owner.addNeighbour(&b));
    EXPECT_FALSE(owner.addNeighbour(&owner));
    EXPECT_TRUE(owner.addNeighbour(&unnumbered));
    // Ids 3, 5 and 7 in rising order, with the box that has no id in front.
    const std::vector<CutBox*> expected{&unnumbered, &b, &c, &a};
    EXPECT_EQ(owner.neighbours(), expected);
    owner.removeNeighbour(&c);
    EXPECT_FALSE(owner.isNeighbour(&c));
    CutBox::link(&a, &b);
    CutBox::link(&a, &a);
    EXPECT_TRUE(CutBox::areNeighbours(&a, &b));
    // Linking a box to itself has no effect, so b is the single entry here. Unlike addNeighbour,
    // link enters both boxes in each other's list.
    EXPECT_TRUE(a.neighbours().size() == 1);
    CutBox::unlink(&a, &b);
    EXPECT_FALSE(CutBox::areNeighbours(&a, &b));
}

// A box linked before it had an id sorts first, and takes its place only
// when it is linked again: the cut relinks every list as linking one box
// after the other would, disordered ones too.
TEST_F(CutBoxes, CutRelinksNeighboursInIdOrderEvenFromDisorderedLists) {
    CutBox box(cube(0, 2));
    box.ensureId();                                          // 0
    CutBox above(QARDoubleBox(0, 2, 2, 3, 0, 2));            // touches both halves
    above.ensureId();                                        // 1
    CutBox right(QARDoubleBox(2, 3, 0, 2, 0, 2));            // touches the far half only
    right.ensureId();                                        // 2
    CutBox stale(QARDoubleBox(0, 0.5, -3, -2, 0, 2));        // touches neither, shares no volume
    stale.ensureId();                                        // 3
    CutBox far(QARDoubleBox(10, 11, 10, 11, 10, 11));
    CutBox::link(&above, &far);                              // far has no id yet: it sorts first
    for (CutBox* n : {&above, &right, &stale}) CutBox::link(&box, n);
    far.ensureId();                                          // 4: above's list is now out of order
    ASSERT_EQ(above.neighbours(), (std::vector<CutBox*>{&far, &box}));

    // The box keeps x from 0 to 1 and the piece takes 1 to 2 with id 5. The box loses "right",
    // which meets the piece alone, but keeps "stale" although the two do not touch.
    std::unique_ptr<CutBox> piece(box.cutByPlane(xPlane(1, true), CutBox::open));
    ASSERT_TRUE(piece);
    ASSERT_EQ(piece->id(), 5u);
    EXPECT_EQ(box.neighbours(), (std::vector<CutBox*>{&above, &stale, piece.get()}));
    EXPECT_EQ(piece->neighbours(), (std::vector<CutBox*>{&box, &above, &right}));
    // Before the cut this list was far (4), box (0). Linked again, the box goes in front of the
    // larger id 4, and the piece with id 5 goes to the end.
    EXPECT_EQ(above.neighbours(), (std::vector<CutBox*>{&box, &far, piece.get()}));
    EXPECT_EQ(right.neighbours(), (std::vector<CutBox*>{piece.get()}));
    EXPECT_EQ(stale.neighbours(), (std::vector<CutBox*>{&box}));
    for (CutBox* b : {&box, piece.get(), &above, &right, &stale, &far}) b->unlinkFromAll();
}

// After the ids wrap, boxes may share an id: a box goes after those with
// its id, cut after cut.
TEST_F(CutBoxes, CutsAfterTheIdsWrapKeepTheOrderOfLinking) {
    CutBox box(cube(0, 2)), above(QARDoubleBox(0, 2, 2, 3, 0, 2)), right(QARDoubleBox(2, 3, 0, 2, 0, 2));
    numberAs(box, 5);
    numberAs(above, 5);
    numberAs(right, 3);
    CutBox::link(&box, &above);
    CutBox::link(&box, &right);
    // "right" was linked last but has the smaller id 3, so it comes first.
    ASSERT_EQ(box.neighbours(), (std::vector<CutBox*>{&right, &above}));

    // The piece gets id 5 as well, so three boxes now share a number and the order of linking
    // alone decides among them.
    qarcore::testing::setNextCutBoxId(5);
    std::unique_ptr<CutBox> piece(box.cutByPlane(xPlane(1, true), CutBox::open));
    ASSERT_TRUE(piece);
    ASSERT_EQ(piece->id(), 5u);
    EXPECT_EQ(box.neighbours(), (std::vector<CutBox*>{&above, piece.get()}));
    // "right" leads with id 3. Among the equal ids "above" was linked before the box, which as the
    // other half of the cut comes last.
    EXPECT_EQ(piece->neighbours(), (std::vector<CutBox*>{&right, &above, &box}));
    EXPECT_EQ(above.neighbours(), (std::vector<CutBox*>{&box, piece.get()}));
    EXPECT_EQ(right.neighbours(), (std::vector<CutBox*>{piece.get()}));

    qarcore::testing::setNextCutBoxId(5);
    std::unique_ptr<CutBox> last(piece->cutByPlane(xPlane(1.5, true), CutBox::open));
    ASSERT_TRUE(last);
    // This piece now spans 1 to 1.5. It still meets the box at x = 1, while "right" at x = 2 has
    // gone over to the last part. For the same reason the list of the box stays as it was.
    EXPECT_EQ(piece->neighbours(), (std::vector<CutBox*>{&above, &box, last.get()}));
    EXPECT_EQ(last->neighbours(), (std::vector<CutBox*>{&right, &above, piece.get()}));
    EXPECT_EQ(above.neighbours(), (std::vector<CutBox*>{&box, piece.get(), last.get()}));
    EXPECT_EQ(right.neighbours(), (std::vector<CutBox*>{last.get()}));
    EXPECT_EQ(box.neighbours(), (std::vector<CutBox*>{&above, piece.get()}));
    for (CutBox* b : {&box, piece.get(), last.get(), &above, &right}) b->unlinkFromAll();
}

TEST_F(CutBoxes, IdsWrapBeforeTheLargestSignedValue) {
    qarcore::testing::setNextCutBoxId(2147483645u);
    EXPECT_EQ(CutBox::nextId(), 2147483645u);
    // The largest signed value is 2147483647; the last id handed out lies two below it, and
    // counting then starts again at 0.
    EXPECT_EQ(CutBox::nextId(), 0u);
    EXPECT_EQ(CutBox::nextId(), 1u);
    CutBox::resetIds();
    EXPECT_EQ(CutBox::nextId(), 0u);
}

TEST_F(CutBoxes, EdgeAndCornerContactsTouchButNeverMerge) {
    struct Row {
        QARDoubleBox other;
        bool touch, merges;
    };
    const Row rows[] = {
        {QARDoubleBox(1, 2, 0, 1, 0, 1), true, true},      // whole face
        {QARDoubleBox(1, 2, 1, 2, 0, 1), true, false},     // edge
        {QARDoubleBox(1, 2, 1, 2, 1, 2), true, false},     // corner
        {QARDoubleBox(1, 2, 0, 2, 0, 1), true, false},     // larger face
        {QARDoubleBox(1.5, 2, 0, 1, 0, 1), false, false},  // apart
        {QARDoubleBox(0.5, 2, 0, 1, 0, 1), false, false},  // overlapping
    };
    for (const Row& r : rows) {
        CutBox a(cube(0, 1)), b(r.other);
        EXPECT_EQ(CutBox::touches(a, b), r.touch) << text(r.other);
        EXPECT_EQ(CutBox::linkIfTouching(&a, &b), r.touch);
        // Starting at -1 shows whether the call wrote the indices. A match gives the face pair 3
        // and 0, contact without a matching face gives 6, one past the last face, and boxes that
        // do not touch leave both untouched.
        int i = -1, j = -1;
        EXPECT_EQ(a.findCoincidentFaces(b, i, j), r.merges) << text(r.other);
        if (r.merges) {
            EXPECT_EQ(i, 3);
            EXPECT_EQ(j, 0);
        } else if (r.touch) {
            EXPECT_EQ(i, 6);
            EXPECT_EQ(j, 6);
        } else {
            EXPECT_EQ(i, -1);
        }
        EXPECT_EQ(a.mergeWith(&b), r.merges);
        if (r.merges) {
            // The merge changes the first box itself: it grows from 0 to 1 to 0 to 2 along x.
            EXPECT_TRUE(sameBox(a, QARDoubleBox(0, 2, 0, 1, 0, 1)));
        }
        a.unlinkFromAll();
    }
}

TEST_F(CutBoxes, KindsAndClosedFacesKeepBoxesApart) {
    struct Row {
        std::uint32_t kindA, kindB;
        bool close, merges;
    };
    // Equal kinds alone are not enough: two boxes of kind 1 merge, two of kind 2 do not. In the
    // last row the kinds would allow it, but the closed face prevents the merge.
    const Row rows[] = {{1, 1, false, true}, {1, 3, false, false}, {2, 2, false, false},
                        {1, 2, false, false}, {1, 1, true, false}};
    for (const Row& r : rows) {
        // The boxes are stacked in z and meet at z = 1, so the shared face is face 5 of the first
        // and face 2 of the second. Closing that one side is enough.
        CutBox a(cube(0, 1)), b(QARDoubleBox(0, 1, 0, 1, 1, 2));
        a.setKind(r.kindA);
        b.setKind(r.kindB);
        if (r.close) b.setFaceState(2, CutBox::closed);
        EXPECT_EQ(a.mergeWith(&b), r.merges);
    }
    CutBox a(cube(0, 1));
    EXPECT_FALSE(a.mergeWith(&a));
    // The face already lies at 1, so nothing moves and the result is false. Face 6 further down is
    // refused because faces run from 0 to 5.
    EXPECT_FALSE(a.moveFace(3, 1.0));
    EXPECT_TRUE(a.moveFace(3, 4.0));
    EXPECT_TRUE(sameBox(a, QARDoubleBox(0, 4, 0, 1, 0, 1)));
    EXPECT_FALSE(a.moveFace(6, 4.0));
}

// ---- composites ----

TEST_F(CutBoxes, FirstCutOfACompositeWorksOnACopy) {
    CompositeCutBox c(cube(0, 10));
    // A cut that succeeds returns the composite itself, one that does not returns null. The pieces
    // are made from a copy, so the composite keeps its full bounds for later tests against planes.
    EXPECT_EQ(c.cutByPlane(xPlane(3, true), CutBox::open), &c);
    ASSERT_EQ(c.pieces().size(), 2u);
    EXPECT_TRUE(sameBox(*c.pieces()[0], QARDoubleBox(3, 10, 0, 10, 0, 10)));
    EXPECT_TRUE(sameBox(*c.pieces()[1], QARDoubleBox(0, 3, 0, 10, 0, 10)));
    EXPECT_EQ(c.pieces()[0]->flags(), CutBox::idle);
    EXPECT_TRUE(sameBox(c, cube(0, 10)));
    // A later cut puts each new piece just before the one it came from.
    EXPECT_TRUE(c.cutAll(onePlane(facePlane(QARDoubleBox(-1, 11, -1, 5, -1, 11), 4)), CutBox::open));
    ASSERT_EQ(c.pieces().size(), 4u);
    EXPECT_TRUE(sameBox(*c.pieces()[0], QARDoubleBox(3, 10, 5, 10, 0, 10)));
    EXPECT_TRUE(sameBox(*c.pieces()[1], QARDoubleBox(3, 10, 0, 5, 0, 10)));
    EXPECT_TRUE(sameBox(*c.pieces()[2], QARDoubleBox(0, 3, 5, 10, 0, 10)));
    EXPECT_TRUE(sameBox(*c.pieces()[3], QARDoubleBox(0, 3, 0, 5, 0, 10)));
    // The composite's own box is the pretest.
    EXPECT_EQ(c.cutByPlane(xPlane(12, true), CutBox::open), nullptr);
    EXPECT_FALSE(c.cutPieces(xPlane(12, true), CutBox::open));
    // The state follows the marking of pieces, not the cutting: with four pieces but none marked
    // it is still uncut.
    EXPECT_EQ(c.state(), CompositeCutBox::uncut);
}

// The planes are the six faces of the inner box, and each cut face gets the given state. The
// counts are the number of pieces after cutting and after merging.
struct MergeRow {
    QARDoubleBox inner;
    std::uint32_t faceState;
    std::size_t cut, merged;
};

class CompositeMerge : public CutBoxes, public ::testing::WithParamInterface<MergeRow> {};

TEST_P(CompositeMerge, PieceCountsAfterCutAndMerge) {
    const MergeRow& r = GetParam();
    CompositeCutBox c(cube(0, 10));
    std::vector<CGPlane> planes;
    CutBox::facePlanes(r.inner, planes);
    EXPECT_TRUE(c.cutAll(planes, r.faceState));
    EXPECT_EQ(c.pieces().size(), r.cut);
    QARDoubleBox inside;
    // The inner box may reach past the composite. The cube from 5 to 12 is clipped to 5 to 10, as
    // no piece could fill it otherwise.
    cube(0, 10).intersection(inside, r.inner);
    EXPECT_TRUE(c.markPiecesInside(inside, CutBox::insideKind));
    EXPECT_EQ(c.state(), CompositeCutBox::partlyInside);
    EXPECT_EQ(c.mergePieces(), r.merged != r.cut);
    EXPECT_EQ(c.pieces().size(), r.merged);
    // Every face is closed now, so a second pass merges nothing.
    EXPECT_FALSE(c.mergePieces());
    EXPECT_EQ(c.pieces().size(), r.merged);
    double volume = 0;
    for (const auto& p : c.pieces()) {
        volume += p->volume();
        EXPECT_EQ(p->flags(), CutBox::idle);
    }
    // The pieces still add up to 10 * 10 * 10, so neither cutting nor merging lost or doubled any
    // space.
    EXPECT_NEAR(volume, 1000.0, 1e-9);
    EXPECT_TRUE(holdsBox(c, QARDoubleBox(inside), CutBox::insideKind));
    EXPECT_TRUE(c.allPiecesInsideHaveKind(inside, CutBox::insideKind));
    // Over the whole composite the answer is false, since the pieces around the inner box have
    // another kind.
    EXPECT_FALSE(c.allPiecesInsideHaveKind(cube(0, 10), CutBox::insideKind));
}

// Cuts at 2 and 4 on each axis give 3 * 3 * 3 = 27 pieces. Where the inner box starts at the edge
// in x, one cut is left there: 2 * 3 * 3 = 18. The cube from 5 to 12 cuts once per axis, 2 * 2 * 2
// = 8. Fixed faces allow no merge, so 27 stay 27.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CompositeMerge,
    ::testing::Values(MergeRow{cube(2, 4), CutBox::open, 27, 8}, MergeRow{cube(2, 4), CutBox::fixed, 27, 27},
                      MergeRow{QARDoubleBox(0, 4, 2, 4, 2, 4), CutBox::open, 18, 6},
                      MergeRow{cube(5, 12), CutBox::open, 8, 4}));

TEST_F(CutBoxes, MergeOfTheNestedCubeGivesTheExpectedPieces) {
    CompositeCutBox c(cube(0, 10));
    std::vector<CGPlane> planes;
    CutBox::facePlanes(cube(2, 4), planes);
    c.cutAll(planes, CutBox::open);
    ASSERT_EQ(c.pieces().size(), 27u);
    EXPECT_TRUE(sameBox(*c.pieces().front(), cube(0, 2)));
    EXPECT_TRUE(sameBox(*c.pieces().back(), cube(2, 4)));
    // Marking has to come before merging: the different kind is what keeps the inner cube from
    // being joined to its surroundings.
    c.markPiecesInside(cube(2, 4), CutBox::insideKind);
    c.mergePieces();
    // The seven boxes measure 200, 160, 128, 216, 96, 96 and 96, which is 992; the inner cube adds
    // 8 to make 1000. Another order of pieces or merges could split the same space differently, so
    // this pins the order too.
    const QARDoubleBox expected[] = {
        QARDoubleBox(0, 2, 0, 10, 0, 10),  QARDoubleBox(2, 10, 0, 2, 0, 10), QARDoubleBox(2, 10, 2, 10, 0, 2),
        QARDoubleBox(4, 10, 4, 10, 4, 10), QARDoubleBox(4, 10, 2, 10, 2, 4), QARDoubleBox(2, 4, 4, 10, 2, 10),
        QARDoubleBox(2, 10, 2, 4, 4, 10)};
    for (const QARDoubleBox& b : expected) EXPECT_TRUE(holdsBox(c, b, CutBox::freeKind)) << text(b);
    EXPECT_TRUE(holdsBox(c, cube(2, 4), CutBox::insideKind));
}

TEST_F(CutBoxes, CompositeWithoutPieces) {
    CompositeCutBox c(cube(0, 10));
    // With no pieces there is none of the wrong kind, so the answer is true.
    EXPECT_TRUE(c.allPiecesInsideHaveKind(cube(0, 10), CutBox::insideKind));
    EXPECT_FALSE(c.mergePieces());
    EXPECT_EQ(c.state(), CompositeCutBox::uncut);
    // There is nothing to mark, hence false, yet the state changes to allInside. In that state
    // even a plane through the middle is refused, until clearPieces sets it back to uncut and the
    // same cut succeeds.
    EXPECT_FALSE(c.markPiecesInside(cube(2, 4), CutBox::insideKind));
    EXPECT_EQ(c.state(), CompositeCutBox::allInside);
    EXPECT_EQ(c.cutByPlane(xPlane(3, true), CutBox::open), nullptr);
    c.clearPieces();
    EXPECT_EQ(c.state(), CompositeCutBox::uncut);
    EXPECT_NE(c.cutByPlane(xPlane(3, true), CutBox::open), nullptr);
    EXPECT_TRUE(c.hasSeveralPieces());
    c.clearPieces();
    EXPECT_TRUE(c.pieces().empty());
}

TEST_F(CutBoxes, StateFourStaysUntilCleared) {
    CompositeCutBox c(cube(0, 10));
    c.cutAll(onePlane(xPlane(3, true)), CutBox::open);
    EXPECT_TRUE(c.markPiecesInside(cube(0, 10), CutBox::insideKind));
    EXPECT_EQ(c.state(), CompositeCutBox::allInside);
    // The kinds are set back by hand, so a state worked out from the pieces would no longer be
    // allInside. updateState must leave it alone all the same.
    for (const auto& p : c.pieces()) p->setKind(CutBox::freeKind);
    c.updateState();
    EXPECT_EQ(c.state(), CompositeCutBox::allInside);
    EXPECT_FALSE(c.mergePieces() && c.state() != CompositeCutBox::allInside);
}

TEST_F(CutBoxes, BoxCopyFromSixBoundsKeepsLinksAndStates) {
    CutBox source(cube(0, 10));
    CutBox other(cube(10, 11));
    source.ensureId();
    source.setFaceState(3, CutBox::fixed);
    CutBox::link(&source, &other);
    // Unlike the plain copy, this one takes over the id, the face states and the links along with
    // the new bounds and kind. The link stays although the box, now ending at x = 5, no longer
    // reaches its neighbour at 10.
    CutBox copy(source, 0, 5, 0, 10, 0, 10, CutBox::insideKind);
    EXPECT_TRUE(sameBox(copy, QARDoubleBox(0, 5, 0, 10, 0, 10)));
    EXPECT_EQ(copy.kind(), CutBox::insideKind);
    EXPECT_EQ(copy.id(), source.id());
    EXPECT_EQ(copy.faceState(3), CutBox::fixed);
    EXPECT_EQ(copy.neighbours().size(), 1u);
    EXPECT_TRUE(copy.containsOrEquals(QARDoubleBox(1, 2, 1, 2, 1, 2)));
    EXPECT_TRUE(copy.containsOrEquals(QARDoubleBox(0, 5, 0, 10, 0, 10)));
    EXPECT_FALSE(copy.containsOrEquals(cube(0, 10)));
    source.unlinkFromAll();
    std::vector<CutBox*> list{&source, &other};
    source.addFlags(CutBox::absorbed);
    // Sets the flags of the listed boxes back to idle and empties the list; the boxes themselves
    // live on.
    CutBox::resetFlagsAndClear(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(source.flags(), CutBox::idle);
}

}  // namespace
