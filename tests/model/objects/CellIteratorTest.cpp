/*
 * Checks how cells of an integer box are walked and how axis and face codes are converted. Grid
 * stands in for a real grid and gives only cell counts, while walk joins the cells an iterator
 * still has to give into one string, so one comparison covers both their order and their number.
 * An iterator keeps its position between calls, so a second full walk needs a reset first.
 */
#include "TransfObjFixture.h"

#include "model/objects/GeomGridInterface.h"
#include "solution/SSSBoxCellIterator.h"

#include <sstream>
#include <vector>

namespace {
// The count depends on the axis, 10 for axis 1 and 20 for axis 2, so swapped counts in the
// iterator would show.
struct Grid : GeomGridInterface {
    int numCells(const int& axis) const override { return axis * 10; }
    GeomGridInterface* findGridFor(const QARDoubleBox&, int, GeomGridInterface** out) override
    {
        *out = nullptr;
        return nullptr;
    }
    int gridsCovering(const QARDoubleBox&, int, std::vector<GeomGridInterface*>& out) override
    {
        out.clear();
        return 0;
    }
};

std::string walk(SSSBoxCellIterator& it)
{
    std::ostringstream out;
    while (const SSSCellIndex* c = it.next())
        out << *c;
    return out.str();
}
} // namespace

TEST(CellIterator, ObjectHandsOutABoxWalkWithTheGridsCounts)
{
    TestObject o;
    Grid grid;
    QARIntBox cells(0, 1, 0, 1, 0, 0);
    std::shared_ptr<SSSBoxCellIterator> it;
    o.makeCellIterator(it, cells, &grid);
    ASSERT_TRUE(it);
    EXPECT_EQ(it->getCellCount1(), 10);
    EXPECT_EQ(it->getCellCount2(), 20);
    EXPECT_EQ(walk(*it), "(0,0,0)(1,0,0)(0,1,0)(1,1,0)");
    it->reset();
    EXPECT_EQ(walk(*it), "(0,0,0)(1,0,0)(0,1,0)(1,1,0)");
    std::shared_ptr<SSSBoxCellIterator> slope;
    // This object offers no slope walk, so the pointer stays empty even though a grid is given.
    o.makeSlopeIterator(slope, cells, &grid);
    EXPECT_FALSE(slope);
    std::shared_ptr<SSSBoxCellIterator> noGrid;
    o.makeCellIterator(noGrid, cells, nullptr);
    EXPECT_EQ(noGrid->getCellCount1(), 0);
}

TEST(CellIterator, InvalidBoxYieldsNothingAndCopiesContinue)
{
    QARIntBox none;
    SSSBoxCellIterator empty(none, 1, 1);
    EXPECT_EQ(empty.next(), nullptr);
    QARIntBox column(3, 3, 0, 2, 5, 5);
    SSSBoxCellIterator it(column, 1, 1);
    // One step is taken before copying, so the copy must take over the position. Walking the copy
    // first also shows that it does not advance the original.
    it.next();
    SSSBoxCellIterator copy(it);
    EXPECT_EQ(walk(copy), "(3,1,5)(3,2,5)");
    EXPECT_EQ(walk(it), "(3,1,5)(3,2,5)");
    EXPECT_EQ(SSSCellIndex(1, 2, 3).component(3), 3);
    EXPECT_EQ(SSSCellIndex(1, 2, 3).component(0), 0);
}

TEST(CellIterator, CellIndexComponentsByCodeAndIndex)
{
    SSSCellIndex c(1, 2, 3);
    // Codes count from 1 and indices from 0, so code 2 is the middle component and index 2 the
    // last. The two bad arguments both reach the first: 4, then 4 + 1 = 5.
    c.componentRef(2) = 7;
    c.componentRefByIndex(2) = 9;
    c.componentRef(0) = 4; // a bad code reaches i, never beyond the triple
    c.componentRefByIndex(5) += 1;
    std::ostringstream out;
    out << c;
    EXPECT_EQ(out.str(), "(5,7,9)");
}

TEST(CellIterator, AxisAndFaceHelpers)
{
    struct Row {
        const char* what;
        int got, expected;
    };
    // Axis a owns face codes 2a-1 and 2a. Side 3 picks the odd one, so axis 3 gives 5, and side 1
    // the even one, so axis 2 gives 4. Steps wrap both ways: axis 1 moved by -2 passes 3 and lands
    // on 2.
    const Row rows[] = {
        {"axisCodeOfIndex(0)", axisCodeOfIndex(0), 1},   {"axisCodeOfIndex(2)", axisCodeOfIndex(2), 3},
        {"axisCodeOfIndex(3)", axisCodeOfIndex(3), 0},   {"axisCodeOfIndex(-1)", axisCodeOfIndex(-1), 0},
        {"axisIndexOfCode(1)", axisIndexOfCode(1), 0},   {"axisIndexOfCode(3)", axisIndexOfCode(3), 2},
        {"axisIndexOfCode(0)", axisIndexOfCode(0), -1},  {"cycleAxis(1,1)", cycleAxis(1, 1), 2},
        {"cycleAxis(3,1)", cycleAxis(3, 1), 1},          {"cycleAxis(2,2)", cycleAxis(2, 2), 1},
        {"cycleAxis(0,1)", cycleAxis(0, 1), 1},          {"cycleAxis(1,-2)", cycleAxis(1, -2), 2},
        {"modulo3(-4,0)", modulo3(-4, 0), 2},            {"modulo3(2,2)", modulo3(2, 2), 1},
        {"faceIndexOfCode(1)", faceIndexOfCode(1), 0},   {"faceIndexOfCode(6)", faceIndexOfCode(6), 5},
        {"faceIndexOfCode(7)", faceIndexOfCode(7), -1},  {"faceCodeOfIndex(5)", faceCodeOfIndex(5), 6},
        {"faceCodeOfIndex(6)", faceCodeOfIndex(6), 0},   {"oppositeFace(1)", oppositeFace(1), 2},
        {"oppositeFace(4)", oppositeFace(4), 3},         {"oppositeFace(0)", oppositeFace(0), 0},
        {"faceOfAxisSide(2,1)", faceOfAxisSide(2, 1), 4}, {"faceOfAxisSide(3,3)", faceOfAxisSide(3, 3), 5},
        {"faceOfAxisSide(1,2)", faceOfAxisSide(1, 2), 0}, {"faceOfAxisSide(4,1)", faceOfAxisSide(4, 1), 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.expected) << r.what;
}
