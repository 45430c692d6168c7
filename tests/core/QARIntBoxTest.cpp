/*
 * Checks QARIntBox, a box of inclusive cell indices that can be collapsed onto one layer and then
 * names a side of those cells in collapsedTo: 1 low, 3 high, 0 for an open box. The constructors
 * refuse negative or reversed bounds. Side operations move a face between neighbouring cells.
 * Union stays collapsed where both inputs lie on the same plane, while intersection also keeps a
 * face that meets a volume.
 */
#include "core/QARBox.h"
#include "tests/core/BoxExpect.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

TEST(QARIntBox, BoundsRule)
{
    struct Row {
        const char* what;
        QARIntBox box;
        unsigned valid, collapsed;
        int collapsedTo;
    };
    // The first number after the bounds is the side and the second the axis. Sides 2 and 5 are
    // refused outright, while a bad axis clears valid but still records the collapse.
    const Row rows[] = {
        {"plain", QARIntBox(0, 4, 0, 4, 0, 3), 1, 0, 0},
        {"negative bound", QARIntBox(0, 4, 0, 4, -1, 3, 0), 0, 0, 0},
        {"mid-plane side", QARIntBox(0, 4, 0, 4, -1, 3, 2), 0, 0, 0},
        {"unknown side", QARIntBox(0, 4, 0, 4, 0, 3, 5), 0, 0, 0},
        {"low face", QARIntBox(2, 6, 0, 4, 0, 3, 1, 1), 1, 1, 1},
        {"high face", QARIntBox(2, 6, 0, 4, 0, 3, 3, 1), 1, 1, 3},
        {"bad direction", QARIntBox(2, 6, 0, 4, 0, 3, 3, 4), 0, 1, 3},
        {"reversed", QARIntBox(2, 1, 0, 4, 0, 3), 0, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.box.valid, r.valid) << r.what;
        EXPECT_EQ(r.box.collapsed, r.collapsed) << r.what;
        EXPECT_EQ(r.box.collapsedTo, r.collapsedTo) << r.what;
        EXPECT_EQ(r.box.tolerance, 0) << r.what;
    }
    // Collapsed onto its minimum whichever side it names.
    expectBounds(QARIntBox(2, 6, 0, 4, 0, 3, 3, 1), 2, 2, 0, 4, 0, 3);
    expectBounds(QARIntBox(2, 1, 0, 4, 0, 3), 0, 0, 0, 4, 0, 3);
}

TEST(QARIntBox, CopiesAndCounts)
{
    QARIntBox b(1, 1, 1, 2, 1, 3);
    // Bounds are inclusive: 1 * 2 * 3 cells.
    EXPECT_EQ(b.cellCount(), 6);
    b.setTolerance(2);
    const QARIntBox copy(b);
    EXPECT_EQ(copy.tolerance, 0);
    QARIntBox assigned;
    // Assignment keeps the tolerance; copy construction resets it to 0.
    assigned = b;
    EXPECT_EQ(assigned.tolerance, 2);
    const QARIntBox fromBase(b.collapse(1, 3), 3);
    EXPECT_EQ(fromBase.collapsedTo, 3);
    EXPECT_EQ(fromBase.zmax, 1);
    EXPECT_EQ(fromBase.tolerance, 0);
    EXPECT_EQ(QARIntBox(0, 99999, 0, 99999, 0, 99999).cellCount(), 1000000000000000LL);
    // Three full index ranges hold more cells than 64 bits can count: the
    // count saturates rather than overflowing.
    EXPECT_EQ(QARIntBox(0, INT_MAX, 0, INT_MAX, 0, INT_MAX).cellCount(), INT64_MAX);
    // A full axis has INT_MAX + 1 = 2^31 cells, so two of them give 2^62, which still fits, and a
    // third would need 2^93.
    EXPECT_EQ(QARIntBox(0, INT_MAX, 0, INT_MAX, 0, 0).cellCount(), std::int64_t(1) << 62);
}

TEST(QARIntBox, SideOperations)
{
    QARIntBox face(5, 5, 0, 3, 0, 3, 1, 1);
    // The low face of cell 5 is the high face of cell 4, so index and side change together and a
    // second call undoes the first.
    face.switchToNeighbourCell();
    EXPECT_EQ(face.xmin, 4);
    EXPECT_EQ(face.xmax, 4);
    EXPECT_EQ(face.collapsedTo, 3);
    face.switchToNeighbourCell();
    EXPECT_EQ(face.xmin, 5);
    EXPECT_EQ(face.collapsedTo, 1);

    face.flipCollapsedSide();
    EXPECT_EQ(face.collapsedTo, 3);
    face.flipCollapsedSide();
    EXPECT_EQ(face.collapsedTo, 1);

    QARIntBox open(0, 3, 0, 3, 0, 3);
    // Neither call does anything to a box that is not collapsed.
    open.flipCollapsedSide();
    open.switchToNeighbourCell();
    expectBounds(open, 0, 3, 0, 3, 0, 3);
    EXPECT_EQ(open.collapsedTo, 0);

    QARIntBox edge(0, 1, 0, 1, 0, 1, 3, 2);
    edge.ymin = edge.ymax = INT_MAX;
    edge.switchToNeighbourCell(); // no index beyond the range of int
    EXPECT_EQ(edge.ymin, INT_MAX);
    EXPECT_EQ(edge.collapsedTo, 3);
}

TEST(QARIntBox, ExtendLow)
{
    QARIntBox b(1, 4, 3, 4, 2, 4);
    // A valid axis is lowered by one but not below 1: x stays at 1, y goes from 3 to 2 and z from
    // 2 to 1. Axes 0 and 4 are ignored.
    b.extendLow(1);
    b.extendLow(2);
    b.extendLow(3);
    b.extendLow(0);
    b.extendLow(4);
    expectBounds(b, 1, 4, 2, 4, 1, 4);
    QARIntBox flat(3, 4, 3, 4, 3, 3, 1, 3);
    // A collapsed box is left alone, here even along an axis it is not collapsed on.
    flat.extendLow(1);
    EXPECT_EQ(flat.xmin, 3);
}

TEST(QARIntBox, Unite)
{
    const QARIntBox a(1, 2, 1, 2, 4, 4, 3, 3);
    const QARIntBox b(5, 6, 0, 1, 4, 4, 3, 3);
    const QARIntBox u = a.unite(b);
    expectBounds(u, 1, 6, 0, 2, 4, 4);
    EXPECT_EQ(u.collapsed, 1u);
    EXPECT_EQ(u.collapseDirection, 3u);
    EXPECT_EQ(u.collapsedTo, 3);
    EXPECT_EQ(u.valid, 1u);

    const QARIntBox c(5, 6, 0, 1, 5, 5, 1, 3); // another plane and side
    const QARIntBox v = a.unite(c);
    // Plane and side both differ, so the union is open and the side is cleared to 0, with the
    // direction left at 3.
    EXPECT_EQ(v.collapsed, 0u);
    EXPECT_EQ(v.collapseDirection, 3u);
    EXPECT_EQ(v.collapsedTo, 0);

    QARIntBox d = a;
    const QARIntBox r = d.uniteInPlace(b);
    EXPECT_TRUE(r == u);
    EXPECT_TRUE(d == u);
}

TEST(QARIntBox, Intersection)
{
    const QARIntBox big(0, 9, 0, 9, 0, 9);
    const QARIntBox part(5, 12, 2, 3, 8, 20);
    const QARIntBox i = big.intersection(part);
    expectBounds(i, 5, 9, 2, 3, 8, 9);
    EXPECT_EQ(i.valid, 1u);
    EXPECT_EQ(i.collapsed, 0u);
    // An open result carries direction 3 here, where the QARDoubleBox test expects 1.
    EXPECT_EQ(i.collapseDirection, 3u);

    const QARIntBox apart(20, 30, 0, 9, 0, 9);
    const QARIntBox none = big.intersection(apart);
    EXPECT_EQ(none.valid, 0u);
    expectBounds(none, 0, 0, 0, 0, 0, 0);

    // Face box against a volume: the result keeps the face and its side.
    const QARIntBox face(3, 3, 0, 20, 0, 20, 3, 1);
    const QARIntBox f = big.intersection(face);
    expectBounds(f, 3, 3, 0, 9, 0, 9);
    EXPECT_EQ(f.collapsed, 1u);
    EXPECT_EQ(f.collapseDirection, 1u);
    EXPECT_EQ(f.collapsedTo, 3);

    // Two faces along different axes do not meet as a face.
    const QARIntBox other(0, 9, 4, 4, 0, 9, 1, 2);
    EXPECT_EQ(face.intersection(other).valid, 0u);
    // Different non-zero sides leave collapsedTo 0.
    const QARIntBox lowSide(3, 3, 0, 5, 0, 5, 1, 1);
    EXPECT_EQ(face.intersection(lowSide).collapsedTo, 0);
    EXPECT_EQ(face.intersection(lowSide).valid, 1u);

    // Apart by no more than the tolerance: flags as for a meeting, still invalid.
    QARIntBox tolerant(0, 4, 0, 4, 0, 4);
    tolerant.setTolerance(1);
    const QARIntBox near(6, 8, 0, 4, 0, 4, 1, 2);
    const QARIntBox n = tolerant.intersection(near);
    EXPECT_EQ(n.valid, 0u);
    EXPECT_EQ(n.collapsed, 1u);

    QARIntBox e = big;
    e.intersectInPlace(part);
    EXPECT_TRUE(e == i);
}

TEST(QARIntBox, EqualityUsesToleranceAndSide)
{
    QARIntBox a(0, 10, 0, 10, 0, 10);
    QARIntBox b(1, 10, 0, 10, 0, 10);
    EXPECT_TRUE(a != b);
    a.setTolerance(1); // 10 cells * 1 on each axis
    EXPECT_TRUE(a == b);
    const QARIntBox sideA(0, 10, 0, 10, 0, 0, 1, 3);
    const QARIntBox sideB(0, 10, 0, 10, 0, 0, 3, 3);
    // Same bounds, different side: unlike QARDoubleBox, == takes the side into account.
    EXPECT_FALSE(sideA == sideB);
    QARIntBox extreme(0, 1, 0, 1, 0, 1);
    extreme.xmin = INT_MIN;
    QARIntBox high(0, 1, 0, 1, 0, 1);
    high.xmin = INT_MAX;
    // The difference is 2^32 - 1, too large for int.
    EXPECT_FALSE(extreme == high); // no overflow in the difference
}

} // namespace
