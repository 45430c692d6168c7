/*
 * Checks what GenSolGridVisitor creates and registers when it walks a model: localized grid
 * spaces, inflation spaces, component height regions and slot end point regions. Most tests put an
 * object in a Grid, run the visitor and then look at the root's subspaces and children and at the
 * links and flags left on the object. Others call the visitor's clipToDomain and closeHoleEnds
 * directly. The pass number matters: pass 0 builds, while pass 1 resets cached data and must not
 * build again. Registered objects are referred to by pointer, so the model has to be destroyed
 * after the grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "grid/GenSolGridVisitor.h"
#include "grid/GridSpace.h"
#include "grid/PRJKeyPointList.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJPCBPrimitiveCuboid.h"
#include "model/objects/PRJRegionCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOBlockWithHoles.h"
#include "tests/grid/spaces/SpacesSupport.h"

namespace {

using GC = PRJGridConstraintP;

// A grid being built over the domain [0, 10]^3: its key points and its root
// grid space. Inflation spaces wait in the root until they are inserted;
// the fixture inserts them so that the root owns them.
struct Grid {
    Grid() : keys(lines, 2, lines, 2, lines, 2, false), root(QARDoubleBox(0, 10, 0, 10, 0, 10, 0, 3), nullptr, 0) {}
    ~Grid() { root.insertPending(true); }
    void run(PRJTransfObj& model, std::uint32_t pass = 0, bool twoDimensional = false, bool localized = true,
             bool withKeys = true) {
        // A null key point list is how a test asks for a run that may register objects but cannot
        // make grid spaces.
        GenSolGridVisitor visitor(&root, withKeys ? &keys : nullptr, twoDimensional, localized, pass, nullptr);
        model.accept(visitor);
    }
    bool holds(const PRJTransfObj* object) const {
        const auto& c = root.childObjects();
        return std::find(c.begin(), c.end(), object) != c.end();
    }
    std::size_t count(const PRJTransfObj* object) const {
        const auto& c = root.childObjects();
        // Counts duplicates as well, which holds cannot show; the assembly tests need it because
        // the root accepts the same object twice.
        return static_cast<std::size_t>(std::count(c.begin(), c.end(), object));
    }
    std::vector<std::string> childNames() const {
        std::vector<std::string> out;
        for (const PRJTransfObj* c : root.childObjects())
            if (c) out.push_back(c->getName());
        return out;
    }

    // The model outlives the grid, whose spaces unlink what they registered.
    template <typename T>
    T* keep(std::unique_ptr<T> object) {
        // The raw pointer is taken before the move empties the unique_ptr. It stays valid when the
        // vector grows, because growth moves the owning pointers and not the objects.
        T* raw = object.get();
        model.emplace_back(std::move(object));
        return raw;
    }

    // Declared first so that it is destroyed last: members go in reverse order, so root and keys
    // are gone before the objects they refer to.
    std::vector<std::unique_ptr<PRJTransfObj>> model;
    float lines[2] = {0.0f, 10.0f};
    PRJKeyPointList keys;
    GridSpace root;
};

// A cuboid of the given box (a unit cube scaled and moved onto it).
std::unique_ptr<PRJSolidCuboid> cuboid(const char* name, double x0, double x1, double y0, double y1, double z0,
                                       double z1) {
    auto c = std::make_unique<PRJSolidCuboid>();
    c->setName(name);
    // The size is the difference of the limits and the position is the low corner: 1 to 2 on an
    // axis gives size 1 moved to 1.
    c->setSize(x1 - x0, y1 - y0, z1 - z0, 1);
    c->moveTo(x0, y0, z0);
    return c;
}

// A plain placeable object whose box is whatever it is given, flat boxes
// and boxes that are no numbers included; it is visited generically.
struct Shape : PRJTransfObj {
    explicit Shape(const char* name, const QARDoubleBox& b) : box(b) { setName(name); }
    PRJTransfObj* clone() const override { return new Shape(*this); }
    int getObjectType() const override { return 1; }
    QARDoubleBox getLocalBox() const override { return box; }
    // Public and returned unaltered by getLocalBox, so a test can overwrite a limit after
    // construction.
    QARDoubleBox box;
};

std::unique_ptr<Shape> shape(const char* name, double x0, double x1, double y0, double y1, double z0, double z1) {
    return std::make_unique<Shape>(name, QARDoubleBox(x0, x1, y0, y1, z0, z1, 0, 3));
}

// A constraint that inflates both sides of its axis by a size.
std::unique_ptr<GC> inflating(float size) {
    GC::Record r;
    initGridConstraintRecord(r, nullptr, nullptr);
    // Both sides get the same type and size, so a size of 0.5 turns an extent of 1 to 2 into 0.5
    // to 2.5.
    for (std::size_t block : {GC::lowSideBlock, GC::highSideBlock}) {
        r.setInt32(block + GC::inflationType, 1);
        r.setFloat(block + GC::inflationSize, size);
    }
    return std::make_unique<GC>(r);
}

TEST(SolutionGridVisitorTest, ALocalizedObjectGetsANamedGridSpaceInTheRoot) {
    Grid grid;
    auto* block = grid.keep(cuboid("Block", 1, 2, 1, 2, 1, 2));
    block->setLocalizedGrid(1);
    grid.run(*block);
    ASSERT_EQ(grid.root.subspaceCount(), 1u);
    GridSpace* space = grid.root.subspaceAt(0);
    EXPECT_STREQ(space->getName(), "Block:GRIDSPACE");
    // The link runs both ways: the object knows its own grid space, and the space knows the object
    // that created it. The sub grid space stays null because no constraint asks for inflation.
    EXPECT_EQ(block->getOwnGridSpace(), space);
    EXPECT_EQ(space->creatingObject(), block);
    EXPECT_TRUE(grid.holds(block));
    EXPECT_EQ(block->getSubGridSpace(), nullptr);
}

TEST(SolutionGridVisitorTest, LongNamesLoseTheEndOfTheSuffix) {
    // The suffix has 10 characters and a name holds 32. With 22 letters it just fits, with 23 it
    // loses its last letter, and with 32 nothing of it is left.
    const std::string names[] = {std::string(22, 'a'), std::string(23, 'b'), std::string(32, 'c')};
    for (const std::string& name : names) {
        Grid grid;
        auto* block = grid.keep(cuboid(name.c_str(), 1, 2, 1, 2, 1, 2));
        block->setLocalizedGrid(1);
        grid.run(*block);
        ASSERT_EQ(grid.root.subspaceCount(), 1u);
        const std::string expected = (name + ":GRIDSPACE").substr(0, 32);
        EXPECT_EQ(grid.root.subspaceAt(0)->getName(), expected);
    }
}

TEST(SolutionGridVisitorTest, AFlatLocalizedObjectLosesItsLocalizationOnce) {
    Messages messages;
    Grid grid;
    // The box runs from 3 to 3 in z, so it has no thickness and lies inside the domain, away from
    // its faces.
    auto* plate = grid.keep(shape("Plate", 1, 2, 1, 2, 3, 3));
    plate->setLocalizedGrid(1);
    grid.run(*plate);
    EXPECT_EQ(grid.root.subspaceCount(), 0u);
    // The visitor changes the model here: it clears the object's own setting, which is why a later
    // run has nothing to complain about.
    EXPECT_EQ(plate->getLocalizedGrid(), 0);
    EXPECT_EQ(plate->getGridVisitState(), 1);
    EXPECT_TRUE(grid.holds(plate));
    const Recorded* m = messages.first(4000, 16);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->level, 1);
    EXPECT_EQ(m->text, "Object <Plate> produced a collapsed inflation box  or bounding box and so could not generate "
                       "a localized grid. Its localization setting has been turned off.");
    const std::size_t before = messages.handler.seen.size();
    // A second root shows that the silence comes from the plate's cleared setting and not from
    // anything kept in the first grid. The plate belongs to the first grid, which is destroyed
    // after this one.
    Grid again;
    again.run(*plate);
    EXPECT_EQ(messages.handler.seen.size(), before);
}

TEST(SolutionGridVisitorTest, AFlatObjectInflatedInItsPlaneGetsAFlatInflationSpaceOnADomainFace) {
    // Declared before the grid, so the constraint outlives the plate that the grid owns and that
    // points to it.
    auto x = inflating(0.5f);
    Grid grid;
    auto* plate = grid.keep(shape("Plate", 1, 2, 1, 2, 0, 0));
    plate->attachGridConstraint(x.get(), 1);
    plate->cacheSingleBox();
    grid.run(*plate);
    GridSpace* inflation = dynamic_cast<GridSpace*>(plate->getSubGridSpace());
    ASSERT_NE(inflation, nullptr);
    EXPECT_STREQ(inflation->getName(), "Plate:INFLATIONBOX");
    const QARDoubleBox b = inflation->getLocalBox();
    // The plate's 1 to 2 in x grows by 0.5 on both sides. In z it stays exactly on the domain's
    // low face at 0, and the flat result is still accepted as an inflation space.
    EXPECT_NEAR(b.xmin, 0.5, 1e-6);
    EXPECT_NEAR(b.xmax, 2.5, 1e-6);
    EXPECT_EQ(b.zmin, 0.0);
    EXPECT_EQ(b.zmax, 0.0);
    EXPECT_TRUE(grid.holds(plate));
}

TEST(SolutionGridVisitorTest, AnObjectOutsideTheDomainIsOnlyRegistered) {
    Grid grid;
    auto* outside = grid.keep(cuboid("Outside", 10, 11, 1, 2, 1, 2));  // touches the x face
    outside->setLocalizedGrid(1);
    grid.run(*outside);
    EXPECT_EQ(grid.root.subspaceCount(), 0u);
    // Unlike the flat plate, an object that misses the domain keeps its localization and its visit
    // state stays 0. Its overlap with the domain is just the plane x = 10.
    EXPECT_EQ(outside->getLocalizedGrid(), 1);
    EXPECT_EQ(outside->getGridVisitState(), 0);
    EXPECT_TRUE(grid.holds(outside));
}

TEST(SolutionGridVisitorTest, ATwoDimensionalModelTakesTheDomainsDepth) {
    Grid grid;
    // At 20 to 21 in z the block lies beyond the domain's 0 to 10. The two-dimensional run ignores
    // that extent, so the space spans the full depth instead of being dropped.
    auto* high = grid.keep(cuboid("High", 1, 2, 1, 2, 20, 21));
    high->setLocalizedGrid(1);
    grid.run(*high, 0, true);
    ASSERT_EQ(grid.root.subspaceCount(), 1u);
    const QARDoubleBox b = grid.root.subspaceAt(0)->getLocalBox();
    EXPECT_EQ(b.zmin, 0.0);
    EXPECT_EQ(b.zmax, 10.0);
}

TEST(SolutionGridVisitorTest, BoxesThatAreNoNumbersOrInvertedGiveNoGridSpace) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Grid grid;
    const QARDoubleBox domain(0, 10, 0, 10, 0, 10, 0, 3);
    QARDoubleBox clipped;
    GenSolGridVisitor visitor(&grid.root, &grid.keys, false, true, 0, nullptr);
    EXPECT_TRUE(visitor.clipToDomain(domain, QARDoubleBox(1, 2, 1, 2, 1, 2, 0, 3), clipped));
    EXPECT_FALSE(visitor.clipToDomain(domain, QARDoubleBox(nan, 2, 1, 2, 1, 2, 0, 3), clipped));
    // An infinite limit is refused outright, although cutting it at the domain face would give a
    // usable 1 to 10.
    EXPECT_FALSE(visitor.clipToDomain(domain, QARDoubleBox(1, inf, 1, 2, 1, 2, 0, 3), clipped));
    EXPECT_FALSE(visitor.clipToDomain(domain, QARDoubleBox(2, 1, 1, 2, 1, 2, 0, 3), clipped));
    // A flat object within the domain passes, a flat clip of a thick one not.
    EXPECT_TRUE(visitor.clipToDomain(domain, QARDoubleBox(1, 2, 1, 2, 4, 4, 0, 3), clipped));
    // Cutting 10 to 12 at the domain face leaves 10 to 10, which counts as no overlap because the
    // object itself is thick.
    EXPECT_FALSE(visitor.clipToDomain(domain, QARDoubleBox(1, 2, 1, 2, 10, 12, 0, 3), clipped));

    for (const QARDoubleBox& b : {QARDoubleBox(nan, 2, 1, 2, 1, 2, 0, 3), QARDoubleBox(1, 2, 1, 2, 2, 1, 0, 3)}) {
        auto* odd = grid.keep(std::make_unique<Shape>("Odd", b));
        odd->box.xmin = b.xmin;  // kept even where the box refused it
        odd->setLocalizedGrid(1);
        grid.run(*odd);
        // Both odd boxes go into the same grid, so a space made for either one would show up in
        // this count.
        EXPECT_EQ(grid.root.subspaceCount(), 0u);
        EXPECT_TRUE(grid.holds(odd));
    }
}

TEST(SolutionGridVisitorTest, WithoutKeyPointsNothingIsMadeButObjectsAreRegistered) {
    Grid grid;
    auto* block = grid.keep(cuboid("Block", 1, 2, 1, 2, 1, 2));
    block->setLocalizedGrid(1);
    // Localization is on both in the run and on the block, so the missing key points are the one
    // thing that prevents a grid space.
    grid.run(*block, 0, false, true, false);
    EXPECT_EQ(grid.root.subspaceCount(), 0u);
    EXPECT_TRUE(grid.holds(block));
}

TEST(SolutionGridVisitorTest, AssembliesAreRegisteredOnlyForConstraintsThatDoNotInflate) {
    GC::Record r;
    initGridConstraintRecord(r, nullptr, nullptr);
    GC plain(r);
    {
        // The assembly is declared before the grid in these blocks so that the root, which may
        // point to it or its child, is destroyed first.
        PRJAssembly assembly;
        Grid grid;
        auto* child = cuboid("Child", 1, 2, 1, 2, 1, 2).release();
        assembly.addChild(child);
        grid.run(assembly, 0, false, false);
        EXPECT_FALSE(grid.holds(&assembly));
        EXPECT_TRUE(grid.holds(child));
    }
    {
        PRJAssembly assembly;
        Grid grid;
        assembly.attachGridConstraint(&plain, 1);
        assembly.addChild(cuboid("Child", 1, 2, 1, 2, 1, 2).release());
        grid.run(assembly, 0, false, false);
        EXPECT_EQ(grid.count(&assembly), 1u);
        EXPECT_EQ(assembly.getGridReset(), 0);
        // The second run uses the same root. Registration for a constraint happens again in pass 1
        // and is not checked for duplicates, so the count rises from 1 to 2.
        grid.run(assembly, 1, false, false);
        EXPECT_EQ(grid.count(&assembly), 2u);
    }
    {
        PRJAssembly assembly;
        Grid grid;
        assembly.attachGridConstraint(&plain, 1);
        assembly.addChild(cuboid("Child", 1, 2, 1, 2, 1, 2).release());
        grid.run(assembly, 0, false, true);
        // With localized grids on, the assembly is visited as an object in its own right, which
        // sets the reset flag. The count of 1 shows that the container entry does not add it a
        // second time.
        EXPECT_EQ(assembly.getGridReset(), 1);
        EXPECT_EQ(grid.count(&assembly), 1u);  // by its generic visit
    }
}

TEST(SolutionGridVisitorTest, PassOneResetsTheCachedBoxesAndFaceMarks) {
    Grid grid;
    auto* block = grid.keep(cuboid("Block", 1, 2, 1, 2, 1, 2));
    // Gives the block a cached box and a face mark first, so that the checks below prove a reset
    // and not just untouched initial values.
    block->cacheSingleBox();
    block->markNonKeypointedFace(1, true, false, 0.1f);
    grid.run(*block, 1);
    // 1e30f in all six limits marks the cached box as unset.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(block->getSingleBox()[i], 1e30f);
    EXPECT_EQ(block->getNonKeypointedFaces(), 0u);
    EXPECT_TRUE(grid.root.childObjects().empty());
}

TEST(SolutionGridVisitorTest, ABoardCuboidGetsAComponentHeightRegionOnlyForRealHeights) {
    unsigned char identity[52] = {};
    PRJPCBPrimitiveP none(identity, 0.0f, 0.0f, 0.0f, 0.0f);
    PRJPCBPrimitiveP tall(identity, 0.0f, 0.5f, 0.0f, 0.25f);
    {
        ReferenceIdentity id;
        PRJPCBPrimitiveCuboid board(id, CGVector(1, 1, 1), CGVector(2, 2, 0.1));
        Grid grid;
        board.attachPCBPrimitive(&none);
        // Both side flags are set here as well, so the zero heights alone are the reason that no
        // region appears.
        board.setSideFlag(0);
        board.setSideFlag(1);
        grid.run(board);
        EXPECT_EQ(board.getRegionLink(), nullptr);
        EXPECT_EQ(grid.root.childObjects().size(), 1u);
    }
    {
        ReferenceIdentity id;
        PRJPCBPrimitiveCuboid board(id, CGVector(1, 1, 1), CGVector(2, 2, 0.1));
        Grid grid;
        board.setName("Board");
        board.attachPCBPrimitive(&tall);
        board.setSideFlag(0);
        board.setSideFlag(1);
        grid.run(board);
        PRJRegionCuboid* region = board.getRegionLink();
        ASSERT_NE(region, nullptr);
        EXPECT_STREQ(region->getName(), "Board:COMPONENTHEIGHT");
        const QARDoubleBox b = region->getGlobalBox();
        // The board fills 1 to 1.1 in z. The region reaches 0.25 below it, to 0.75, and 0.5 above
        // it, to 1.6, while x keeps the board's own 1 to 3.
        EXPECT_NEAR(b.zmin, 0.75, 1e-6);
        EXPECT_NEAR(b.zmax, 1.6, 1e-6);
        EXPECT_NEAR(b.xmin, 1.0, 1e-6);
        EXPECT_NEAR(b.xmax, 3.0, 1e-6);
        EXPECT_TRUE(grid.holds(region));
        // The region is not made again in pass 1.
        grid.run(board, 1);
        // Compares pointers, so a region rebuilt with the same box would fail too.
        EXPECT_EQ(board.getRegionLink(), region);
    }
}

// Two slot holes along y in one block; the first runs from 2 to 6, the
// second from `from` to `to`.
struct Slots {
    Slots(double from, double to) {
        block.setCollapse(0, 3);
        block.setBlockSize(CGVector(10, 10, 1));
        block.setName("Block");
        first = add("First", 2, 6);
        second = add("Second", from, to);
    }
    PRJHole* add(const char* name, double from, double to) {
        auto* hole = new PRJHole();
        hole->slotType = 1;
        block.insertMember(hole);
        hole->applyGeometry();
        hole->setGeometry();
        // The length along y is the difference of the limits, and the translation then puts the
        // low end at from: the first slot has length 4 and is moved by 2.
        hole->setSize(1, to - from, 1, 1);
        hole->translate(0.0, from, 0.0);
        hole->setName(name);
        return hole;
    }
    GOBlockWithHoles block;
    PRJHole* first;
    PRJHole* second;
};

TEST(SolutionGridVisitorTest, SlotEndsInsideAnotherSlotAreClosed) {
    {
        Slots s(5, 9);  // the second overlaps the first's high end
        // Opens both ends first. closeHoleEnds then clears the flag of an end that lies inside the
        // other slot: 6 falls within 5 to 9, while 2 does not.
        s.first->enableSlotEndPoints();
        GenSolGridVisitor::closeHoleEnds(*s.first, *s.second, 0.0f);
        EXPECT_EQ(s.first->lowEndPoint, 1);
        EXPECT_EQ(s.first->highEndPoint, 0);
    }
    {
        // The first slot ends at 6 and this one starts at 8, so neither end is covered and both
        // flags stay set.
        Slots s(8, 9);  // apart along the length
        s.first->enableSlotEndPoints();
        GenSolGridVisitor::closeHoleEnds(*s.first, *s.second, 0.0f);
        EXPECT_EQ(s.first->lowEndPoint, 1);
        EXPECT_EQ(s.first->highEndPoint, 1);
        // 5 % of the tolerance base widens the other's extent.
        GenSolGridVisitor::closeHoleEnds(*s.first, *s.second, 50.0f);
        EXPECT_EQ(s.first->highEndPoint, 1);  // still apart along the length
    }
}

TEST(SolutionGridVisitorTest, ABlocksSlotsGetEndPointRegionsThatTheRootOwns) {
    Slots s(5, 9);
    Grid grid;
    // The same 5 to 9 overlap closed the first slot's high end in the test above, so the end
    // staying open here is due to the deactivation.
    s.second->setDeactivated(1);
    grid.run(s.block);
    EXPECT_EQ(s.first->lowEndPoint, 1);
    EXPECT_EQ(s.first->highEndPoint, 1);  // a de-activated slot closes nothing
    const std::vector<std::string> names = grid.childNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "First:SLOTENDPOINTS"), names.end());
    // The deactivated slot gets no end point region, yet the slot itself is still registered in
    // the root.
    EXPECT_EQ(std::find(names.begin(), names.end(), "Second:SLOTENDPOINTS"), names.end());
    EXPECT_TRUE(grid.holds(s.first));
    EXPECT_TRUE(grid.holds(s.second));
}

} // namespace
