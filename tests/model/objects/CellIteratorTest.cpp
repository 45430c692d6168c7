#include "TransfObjFixture.h"

#include "grid/GeomGridInterface.h"
#include "solution/SSSBoxCellIterator.h"

#include <sstream>
#include <vector>

namespace {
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
    it.next();
    SSSBoxCellIterator copy(it);
    EXPECT_EQ(walk(copy), "(3,1,5)(3,2,5)");
    EXPECT_EQ(walk(it), "(3,1,5)(3,2,5)");
    EXPECT_EQ(SSSCellIndex(1, 2, 3).component(3), 3);
    EXPECT_EQ(SSSCellIndex(1, 2, 3).component(0), 0);
}
