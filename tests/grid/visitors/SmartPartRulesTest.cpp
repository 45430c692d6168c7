/*
 * Runs GenSolGridVisitor over smart parts and checks which objects it leaves as children of a root
 * grid space. A test prepares a part, lets Grid::run send the visitor through it, then reads the
 * root back by pointer with holds or by name with names. The grid reset flag tells a part visited
 * whole from one registered just for its constraint. The root keeps pointers to the caller's
 * objects, so a part has to outlive the Grid it was run in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "grid/GenSolGridVisitor.h"
#include "grid/GridSpace.h"
#include "grid/PRJKeyPointList.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GOPCB.h"
#include "smartparts/GOSlopingPlate.h"
#include "tests/config/ConfigEnvironment.h"

namespace {

using GC = PRJGridConstraintP;

// A constraint that neither inflates nor keeps a minimum size.
std::unique_ptr<GC> plainConstraint() {
    GC::Record r;
    initGridConstraintRecord(r, nullptr, nullptr);
    return std::make_unique<GC>(r);
}

struct Grid {
    void run(PRJTransfObj& model, std::uint32_t pass = 0) {
        // The two false arguments mean not two-dimensional and no localized grids. The visitor
        // lives for one call, so whatever carries over to a later pass sits in the root, the keys
        // or the model.
        GenSolGridVisitor visitor(&root, &keys, false, false, pass, nullptr);
        model.accept(visitor);
    }
    bool holds(const PRJTransfObj* object) const {
        const auto& c = root.childObjects();
        return std::find(c.begin(), c.end(), object) != c.end();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const PRJTransfObj* c : root.childObjects())
            if (c) out.push_back(c->getName());
        return out;
    }
    // Must stay declared ahead of keys: members are initialised in declaration order, and keys is
    // built from this array.
    float lines[2] = {-10.0f, 10.0f};
    PRJKeyPointList keys{lines, 2, lines, 2, lines, 2, false};
    GridSpace root{QARDoubleBox(-10, 10, -10, 10, -10, 10, 0, 3), nullptr, 0};
};

TEST(SmartPartRulesTest, ABoardWithAnInPlaneConstraintIsOnlyRegisteredWithAZConstraintWhole) {
    for (int axis : {1, 2, 3}) {
        auto constraint = plainConstraint();
        GOPCB board;
        board.attachGridConstraint(constraint.get(), axis);
        board.cacheSingleBox();
        {
            // The inner scope ends the grid while the board still exists and before the constraint
            // is detached from it.
            Grid grid;
            grid.run(board);
            EXPECT_TRUE(grid.holds(&board)) << axis;
            // Axes 1 and 2 lie in the board's plane and leave the reset at 0; axis 3 sets it to 1.
            // The root holds the board in all three cases, so this flag is what separates them.
            EXPECT_EQ(board.getGridReset(), axis == 3 ? 1 : 0) << axis;
            EXPECT_GT(grid.root.childObjects().size(), 1u) << axis;  // its pieces as well
        }
        board.detachGridConstraint(axis, static_cast<int>(constraint->getStatus()));
    }
}

TEST(SmartPartRulesTest, AHeatSinkWithAConstraintIsGriddedThroughItsPiecesOnly) {
    auto constraint = plainConstraint();
    GOHeatSink sink;
    ASSERT_EQ(sink.isValid(), 1u);
    {
        Grid grid;
        grid.run(sink);
        EXPECT_TRUE(grid.holds(&sink));
        EXPECT_GT(grid.root.childObjects().size(), 1u);
    }
    sink.attachGridConstraint(constraint.get(), 1);
    {
        // Not visited whole: the expansion's container entry registers the
        // part for its constraint alone, as one that is not one piece.
        Grid grid;
        grid.run(sink);
        const auto& c = grid.root.childObjects();
        EXPECT_EQ(std::count(c.begin(), c.end(), &sink), 1);
        EXPECT_EQ(sink.getGridReset(), 0);
        EXPECT_GT(c.size(), 1u);
    }
}

class NotRealised : public ProductFixture {};

TEST_F(NotRealised, AThickSlopingPlateGivesItsFaceBoxesInPassZeroOnly) {
    configure({{"NotRealiseSlopingBlocks", "True"}});
    GOSlopingPlate plate;
    plate.setName("Ramp");
    SlopingPlateRecord record;
    plate.getRecord(record);
    // The record starts from the plate's own values, and just two fields are overwritten at their
    // byte offsets. The modelingLevel assertion below confirms that the plate read them as a thick
    // one.
    const float thickness = 0.1f;
    const std::uint32_t thick = 0;
    std::memcpy(record.data() + 64, &thickness, 4);
    std::memcpy(record.data() + 80, &thick, 4);
    ASSERT_EQ(plate.setFromRecord(record), 1);
    ASSERT_EQ(plate.plateData().modelingLevel, GOSlopingPlate::Thick);
    {
        Grid grid;
        grid.run(plate);
        // Comparing the whole list also fixes the order and shows that neither the plate itself
        // nor its pieces were registered.
        EXPECT_EQ(grid.names(), (std::vector<std::string>{"Ramp:BOX1", "Ramp:BOX2"}));
    }
    {
        Grid grid;
        grid.run(plate, 1);
        EXPECT_TRUE(grid.names().empty());
    }
}

TEST_F(NotRealised, AThinPlateOrARealisedOneIsWalkedThroughItsPieces) {
    configure({{"NotRealiseSlopingBlocks", "false"}});
    GOSlopingPlate plate;
    plate.setName("Ramp");
    Grid grid;
    grid.run(plate);
    const std::vector<std::string> names = grid.names();
    EXPECT_FALSE(names.empty());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Ramp:BOX1"), names.end());
}

TEST_F(NotRealised, ACylinderNotRealisedIsGriddedWhole) {
    configure({{"NotRealiseCylinders", "True"}});
    GOCylinder cylinder;
    Grid grid;
    grid.run(cylinder);
    // Must be fatal, since the next line indexes the first child.
    ASSERT_EQ(grid.root.childObjects().size(), 1u);
    EXPECT_EQ(grid.root.childObjects()[0], &cylinder);
}

} // namespace
