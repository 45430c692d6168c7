/*
 * Checks how parts that are not decomposed get grid spaces of their own: which objects are taken,
 * how thin ones are thickened, which constraint carries the thickness, and what becomes of the
 * spaces later. Most tests build a Tree, hand an object to a Collector's visit and read the list
 * it fills. Object and grid space point at each other, so tests that collect by hand clear the
 * object's pointers before the spaces are deleted. The last tests go through GridDecomposer, where
 * the spaces join the tree and either stay there or move to the registry of removable grids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "grid/CutBox.h"
#include "grid/NonDecomposableCollector.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GONetwork.h"
#include "smartparts/GOSlopingPlate.h"
#include "tests/grid/decomposer/DecomposerSupport.h"
#include "tests/smartparts/network/NetworkFixture.h"

namespace {

using Tree = DecompositionTree;
using Collector = GridDecomposer::NonDecomposableCollector;

// Constraints are looked up by direction and product mask. Using one mask for the lookups and for
// the detach keeps them speaking of the same entry.
int analysisMask() { return static_cast<int>(getProductFeatureMasks().analysis); }

// A flat extract opening over [x0, x0 + sx] x [y0, y0 + sy] at height z.
std::unique_ptr<PRJExtractRectangle> opening(const char* name, double x0, double y0, double z, double sx, double sy) {
    auto r = std::make_unique<PRJExtractRectangle>();
    r->setName(name);
    r->setSizeTo(CGVector{sx, sy, 1}, true);
    r->setOrigin(CGVector{x0, y0, z}, true);
    return r;
}

// A fixed-flow opening of sx by sy at the origin's height z; its faces ask
// for inflation on the side of its thin axis.
std::unique_ptr<GOFixedFlow> fixedFlow(const char* name, double x0, double y0, double z, float sx, float sy) {
    FixedFlowRecord record;
    // The record is filled by byte offset. Offsets 60 and 64 take the two side lengths, so the
    // part has an extent in x and y and none in z.
    record.setFloat(60, sx);
    record.setFloat(64, sy);
    record.setFloat(72, 0.25f);
    record.setFloat(132, 1.0f);
    auto f = std::make_unique<GOFixedFlow>(record, nullptr);
    f->setName(name);
    f->setOrigin(CGVector{x0, y0, z}, true);
    // The flags come in pairs, one pair per axis. Only the last pair is set, which stands for the
    // two z faces, the thin direction of this part.
    const int switches[6] = {0, 0, 0, 0, 1, 1};
    f->setGridSpaceSingleBoxFlags(switches);
    return f;
}

// An axial fan of outer diameter 2 and the model's depth, its low corner at
// (2, 2, 2), asking for inflation on its z faces.
std::unique_ptr<GOFan> fan(std::uint32_t model, double depth) {
    FanRecord r;
    r.setUInt32(FanRecord::FanType, 0);
    r.setDouble(FanRecord::HubDiameter, 0.5);
    // The outer diameter sets the x and y extent, so the fan reaches from 2 to 4 on both axes; the
    // tests derive their diagonal from this 2 by 2 square.
    r.setDouble(FanRecord::OuterDiameter, 2.0);
    r.setDouble(FanRecord::FanDepth, depth);
    r.setUInt32(FanRecord::FanModel, model);
    r.setFloat(160, 45.0f);   // spread
    r.setFloat(316, 1.0f);    // speed
    r.setFloat(128, 2.0f);    // power
    r.setUInt32(208, 1);      // powered
    auto f = std::make_unique<GOFan>(r, nullptr, nullptr);
    f->setName("Fan");
    f->setOrigin(CGVector{2, 2, 2}, true);
    const int switches[6] = {0, 0, 0, 0, 1, 1};
    f->setGridSpaceSingleBoxFlags(switches);
    return f;
}

// Owns the spaces a Collector has put in the list, for tests that never insert them in a tree. A
// space that was inserted belongs to the tree, so such tests use a plain SpaceList instead.
// Declare it after the object visited, so that the spaces go first.
struct Collected {
    GridDecomposer::SpaceList found;
    ~Collected() {
        for (GridSpaceOverlappable* g : found) {
            // A thickened part's space owns the constraint made for it, so constraints are
            // released while the space still exists.
            GridSpace::releaseGridSpaceConstraints(g, nullptr);
            delete g;
        }
    }
};

TEST(NonDecomposableCollector, GivesAnOpeningInTheRegionAGridSpaceOfItsOwn) {
    Tree tree;
    auto r = opening("Vent", 2, 2, 5, 3, 2);
    Collected out;
    Collector collector(tree.project.get(), tree.root.get(), &out.found);
    EXPECT_TRUE(collector.getRegion() == cube(0, 10));
    collector.visit(r.get());
    ASSERT_EQ(out.found.size(), 1u);
    GridSpaceOverlappable* g = out.found.front();
    EXPECT_EQ(std::string(g->getName()), "Vent:GRIDSPACE");
    EXPECT_EQ(g->creatingObject(), r.get());
    EXPECT_EQ(g->decompositionStatus(), 0);
    // An opening is not thickened, so its space has exactly the halo box. Compare the fixed flow
    // below, whose space is larger than the part.
    EXPECT_TRUE(QARBox<double>(g->getLocalBox()) == r->getHaloBox());
    EXPECT_EQ(r->getOwnGridSpace(), g);
    EXPECT_EQ(r->getOwningGridSpace(), g);
    // No made-up constraint for openings.
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(g->getGridConstraint(d, analysisMask()), nullptr);
    // The list is destroyed before the object, since it was declared later. Clearing both pointers
    // first keeps the object from holding on to a deleted space.
    r->setOwnGridSpace(nullptr);
    r->setOwningGridSpace(nullptr);
}

TEST(NonDecomposableCollector, PassesOverObjectsWithALocalizedGridOrOutsideTheRegion) {
    Tree tree;
    auto localized = opening("Own", 2, 2, 5, 3, 2);
    // This opening lies well inside the region, at the same place as the one accepted in the
    // previous test. The localized grid is therefore the only reason for passing over it.
    localized->setLocalizedGrid(1);
    auto outside = opening("Far", 20, 20, 5, 3, 2);
    auto touching = opening("Edge", 10, 2, 5, 3, 2);  // meets the region along x = 10
    Collected out;
    Collector collector(tree.project.get(), tree.root.get(), &out.found);
    collector.visit(localized.get());
    collector.visit(outside.get());
    EXPECT_TRUE(out.found.empty());
    EXPECT_EQ(localized->getOwnGridSpace(), nullptr);
    EXPECT_EQ(outside->getOwnGridSpace(), nullptr);
    // The edge opening spans x = 10 to 13 and the region ends at 10, so only the plane x = 10 is
    // shared. That is enough to be taken, whereas the opening that starts at 20 is not.
    collector.visit(touching.get());
    ASSERT_EQ(out.found.size(), 1u);
    // Clipped to the region: what touches only is a flat grid space.
    EXPECT_DOUBLE_EQ(out.found.front()->getLocalBox().xmin, 10.0);
    EXPECT_DOUBLE_EQ(out.found.front()->getLocalBox().xmax, 10.0);
    touching->setOwnGridSpace(nullptr);
    touching->setOwningGridSpace(nullptr);
}

TEST(NonDecomposableCollector, AThinFixedFlowIsThickenedByAFractionOfItsDiagonal) {
    Tree tree;
    auto flow = fixedFlow("Inlet", 2, 2, 5, 3, 4);
    // Measured before the visit, because afterwards the part answers constraint queries through
    // its new grid space. The assertion below makes sure the part starts out flat, so the
    // thickness found later comes from the collector.
    const QARDoubleBox before = flow->getHaloBox();
    ASSERT_NEAR(before.zmax - before.zmin, 0.0, 1e-12);
    Collected out;
    Collector collector(tree.project.get(), tree.root.get(), &out.found);
    collector.visit(flow.get());
    ASSERT_EQ(out.found.size(), 1u);
    GridSpaceOverlappable* g = out.found.front();
    const QARDoubleBox box = g->getLocalBox();
    // A twentieth of the diagonal goes on either side: 0.05 * 5 = 0.25, so the flat part at z = 5
    // gets a space from 4.75 to 5.25. The x extent stays as it was.
    const double slab = 0.05 * 5.0;  // the diagonal of a 3 by 4 rectangle is 5
    EXPECT_NEAR(box.zmin, 5.0 - slab, 1e-6);
    EXPECT_NEAR(box.zmax, 5.0 + slab, 1e-6);
    EXPECT_NEAR(box.xmin, before.xmin, 1e-9);
    EXPECT_NEAR(box.xmax, before.xmax, 1e-9);
    // The constraint that makes the thickness belongs to the grid space, for
    // direction 3; the part sees it through its own grid space.
    PRJGridConstraintP* made = g->getGridConstraint(3, analysisMask());
    ASSERT_NE(made, nullptr);
    // The part has no constraint of its own, so getting the same pointer back shows that the query
    // passes through to the grid space.
    EXPECT_EQ(flow->getGridConstraint(3, analysisMask()), made);
    EXPECT_FALSE(made->isInflationZero());
    flow->setOwnGridSpace(nullptr);
    flow->setOwningGridSpace(nullptr);
}

TEST(NonDecomposableCollector, FansAreThickenedOrInflatedByTheirModel) {
    struct Row {
        const char* what;
        std::uint32_t model;
        double depth;
        double grown;  // on each z face
    };
    // The diagonal of the 2 by 2 flat fan is sqrt(8).
    const double thin = 0.05 * std::sqrt(8.0);
    // All rows carry a depth of 1, yet only the last one uses it: 0.05 * 1 = 0.05 per face. The
    // first two go by the diagonal instead, 0.05 * 2.828 = about 0.141 per face.
    const Row rows[] = {
        {"simple fan, always thin", GOFan::Simple2D, 1.0, thin},
        {"flat fan", GOFan::Hub2D, 1.0, thin},
        {"deep fan, 5 % of its depth", GOFan::Facet4, 1.0, 0.05},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new tree, fan and list for each row, so no constraint or grid space is carried from
        // one model to the next.
        Tree tree;
        auto f = fan(row.model, row.depth);
        const QARDoubleBox before = f->getHaloBox();
        Collected out;
        Collector collector(tree.project.get(), tree.root.get(), &out.found);
        collector.visit(f.get());
        ASSERT_EQ(out.found.size(), 1u);
        const QARDoubleBox box = out.found.front()->getLocalBox();
        EXPECT_NEAR(before.xmax - before.xmin, 2.0, 1e-9);
        // The growth is measured from the fan's own halo box, so the check holds whatever z extent
        // the model reports for itself.
        EXPECT_NEAR(box.zmin, before.zmin - row.grown, 1e-6);
        EXPECT_NEAR(box.zmax, before.zmax + row.grown, 1e-6);
        EXPECT_NE(out.found.front()->getGridConstraint(3, analysisMask()), nullptr);
        f->setOwnGridSpace(nullptr);
        f->setOwningGridSpace(nullptr);
    }
}

TEST(NonDecomposableCollector, AFanThatItsOwnConstraintInflatesGetsNoNewOne) {
    PRJGridConstraintP::Record record;
    initGridConstraintRecord(record, "Inflating", nullptr);
    // Both sides of the constraint are filled, so the fan grows by 0.5 at its low and at its high
    // z face.
    for (std::size_t block : {PRJGridConstraintP::highSideBlock, PRJGridConstraintP::lowSideBlock}) {
        record.setUInt32(block + PRJGridConstraintP::inflationType, 1);
        record.setFloat(block + PRJGridConstraintP::inflationSize, 0.5f);
    }
    PRJGridConstraintP own(record);
    Tree tree;
    auto f = fan(GOFan::Facet4, 1.0);
    // Direction 3 is z, the direction in which the collector would otherwise make a constraint for
    // this fan.
    f->attachGridConstraint(&own, 3);
    Collected out;
    Collector collector(tree.project.get(), tree.root.get(), &out.found);
    collector.visit(f.get());
    ASSERT_EQ(out.found.size(), 1u);
    const QARDoubleBox box = out.found.front()->getLocalBox();
    // The own constraint gives 2 - 0.5 = 1.5 and 3 + 0.5 = 3.5. The rule of 5 % of the depth would
    // have given 1.95 and 3.05, so the two cannot be confused.
    EXPECT_NEAR(box.zmin, 1.5, 1e-6);  // the fan spans z = 2 to 3
    EXPECT_NEAR(box.zmax, 3.5, 1e-6);
    // The grid space stays without a constraint, while the fan still answers with its own one. A
    // second constraint for the same direction would compete with it.
    EXPECT_EQ(out.found.front()->getGridConstraint(3, analysisMask()), nullptr);
    EXPECT_EQ(f->getGridConstraint(3, analysisMask()), &own);
    f->setOwnGridSpace(nullptr);
    f->setOwningGridSpace(nullptr);
    // The constraint is a local variable and not owned by the fan, so it is taken off before the
    // fan is destroyed.
    f->detachGridConstraint(3, analysisMask());
}

TEST(NonDecomposableCollector, ANetworkGetsAConstraintForEachDirection) {
    Tree tree;
    // A package that is not turned into blocks.
    GONetwork network(generalPackage(1), nullptr);
    network.setName("U1");
    network.setOrigin(CGVector{2, 2, 2}, true);
    // A network that can build an assembly would be a different case; this one has to be gridded
    // as a whole, which is what makes the collector take it.
    ASSERT_FALSE(network.canBuildAssembly());
    const QARDoubleBox before = network.getHaloBox();
    ASSERT_GT(before.volume(), 0.0);
    Collected out;
    Collector collector(tree.project.get(), tree.root.get(), &out.found);
    collector.visit(&network);
    ASSERT_EQ(out.found.size(), 1u);
    GridSpaceOverlappable* g = out.found.front();
    PRJGridConstraintP* made[3] = {g->getGridConstraint(1, analysisMask()), g->getGridConstraint(2, analysisMask()),
                                   g->getGridConstraint(3, analysisMask())};
    for (int d = 0; d < 3; ++d) {
        ASSERT_NE(made[d], nullptr) << "direction " << d + 1;
        // Not thin along any axis: the default inflation.
        EXPECT_FALSE(made[d]->isInflationZero());
        // Compares each direction with the earlier ones, so the three constraints are shown to be
        // separate objects and not one shared by all directions.
        for (int e = 0; e < d; ++e) EXPECT_NE(made[d], made[e]);
    }
    network.setOwnGridSpace(nullptr);
    network.setOwningGridSpace(nullptr);
}

TEST(NonDecomposableCollector, OnlyThinSlopingPlatesAreKeptWhole) {
    Tree tree;
    GOSlopingPlate thin;
    thin.setName("Thin");
    thin.setOrigin(CGVector{2, 2, 2}, true);
    SlopingPlateRecord record;
    // The thick plate starts from the thin plate's record, so the two differ in the type and the
    // thickness and have the same geometry otherwise.
    thin.getRecord(record);
    record.setUInt32(80, GOSlopingPlate::Thick);
    record.setFloat(64, 0.1f);  // a thick plate needs a thickness
    GOSlopingPlate thick(record);
    thick.setName("Thick");
    thick.setOrigin(CGVector{2, 2, 2}, true);
    ASSERT_TRUE(thick.canBuildAssembly());
    ASSERT_FALSE(thin.canBuildAssembly());
    Collected out;
    Collector collector(tree.project.get(), tree.root.get(), &out.found);
    // The thick plate goes first, while the list is still empty. It can build an assembly and is
    // left out; the thin one cannot and is collected.
    collector.visit(&thick);
    EXPECT_TRUE(out.found.empty());
    collector.visit(&thin);
    ASSERT_EQ(out.found.size(), 1u);
    EXPECT_EQ(std::string(out.found.front()->getName()), "Thin:GRIDSPACE");
    thin.setOwnGridSpace(nullptr);
    thin.setOwningGridSpace(nullptr);
}

TEST(NonDecomposableCollector, AThickenedPartOutsideTheRegionLeavesNothingBehind) {
    Tree tree;
    // The part starts at 30 on each axis and the region ends at 10, so even after thickening by
    // 0.25 nothing of it reaches the region.
    auto flow = fixedFlow("Inlet", 30, 30, 30, 3, 4);
    Collected out;
    Collector collector(tree.project.get(), tree.root.get(), &out.found);
    collector.visit(flow.get());
    EXPECT_TRUE(out.found.empty());
    // The grid space lent while the box was measured is gone, and the part
    // no longer points at it.
    EXPECT_EQ(flow->getOwnGridSpace(), nullptr);
    EXPECT_EQ(flow->getGridConstraint(3, analysisMask()), nullptr);
}

TEST(NonDecomposableCollector, RunsOverTheModelFromTheDecomposer) {
    // An opening that nothing overlaps gets a grid space for the
    // decomposition and loses it again; its object forgets it.
    Tree tree;
    // The vent is owned by the model here, because the decomposer finds it by running over the
    // model and not through a direct visit. The vent ends at z = 5 and the block starts at 6, so
    // they do not overlap.
    PRJExtractRectangle* vent = tree.addToModel(opening("Vent", 2, 2, 5, 3, 2));
    tree.block("Block", QARDoubleBox(6, 8, 6, 8, 6, 8));
    tree.decompose();
    EXPECT_EQ(tree.find("Vent:GRIDSPACE"), nullptr);
    EXPECT_EQ(vent->getOwnGridSpace(), nullptr);
    EXPECT_EQ(vent->getOwningGridSpace(), nullptr);
    bool kept = false;
    // The space was made inside the decomposer and no pointer to it is at hand, so the registry is
    // searched by name. The tree's destructor empties the registry.
    for (GridSpace* g : GridSpaceOverlappable::removableGrids())
        if (std::string(g->getName()) == "Vent:GRIDSPACE") kept = true;
    EXPECT_TRUE(kept);
}

TEST(GridDecomposer, KeepsTheCollectedSpacesThatWereCutAndDropsTheOthers) {
    Tree tree;
    auto cutObject = opening("Cut", 2, 2, 2, 4, 4);
    auto idleObject = opening("Idle", 7, 7, 7, 1, 1);
    // A plain list, not Collected: the spaces are inserted in the tree below, and deleting them
    // from the list as well would delete them twice.
    GridDecomposer::SpaceList found;
    {
        Collector collector(tree.project.get(), tree.root.get(), &found);
        collector.visit(cutObject.get());
        collector.visit(idleObject.get());
    }
    ASSERT_EQ(found.size(), 2u);
    GridSpaceOverlappable* cut = found.front();
    GridSpaceOverlappable* idle = found.back();
    for (GridSpaceOverlappable* g : found) {
        g->setCutAllowed(true);
        ASSERT_TRUE(tree.root->insertOverlappable(g, false));
    }
    // Something sliced the first one.
    std::vector<CGPlane> planes;
    // Only the faces at x = 3 and x = 4 cross the first space, which spans 2 to 6 in x; the faces
    // at 0 and 10 miss it. The second space starts at x = 7 and is not cut.
    CutBox::facePlanes(QARDoubleBox(3, 4, 0, 10, 0, 10), planes);
    ASSERT_TRUE(cut->cutAll(planes, CutBox::fixed));
    // No decomposition has run, so the status that it would have left is set by hand.
    cut->setDecompositionStatus(GridSpaceOverlappable::cutStatus);

    GridDecomposer decomposer(tree.root.get(), tree.project.get());
    GridDecomposer::SpaceList working;
    // The call edits the list it is given: both spaces go in, and only the one that was cut is
    // still there afterwards.
    decomposer.reprocessNonDecomposables(working, found);

    // The cut one starts again from its own box and now keeps it.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front(), cut);
    EXPECT_TRUE(cut->pieces().empty());
    EXPECT_EQ(cut->decompositionStatus(), 0);
    EXPECT_FALSE(cut->cutAllowed());
    EXPECT_FALSE(cut->mayBeCut());
    EXPECT_EQ(tree.find("Cut:GRIDSPACE"), cut);
    EXPECT_EQ(cutObject->getOwnGridSpace(), cut);
    // The other left the tree for the registry; its object forgets it.
    EXPECT_EQ(tree.find("Idle:GRIDSPACE"), nullptr);
    EXPECT_EQ(GridSpaceOverlappable::removableGrids().count(idle), 1u);
    EXPECT_EQ(idleObject->getOwnGridSpace(), nullptr);
    EXPECT_EQ(idleObject->getOwningGridSpace(), nullptr);
    // The two objects were declared after the tree and are destroyed before it. Dropping the root
    // here deletes the cut space while its object still exists, and the next call deletes the idle
    // space waiting in the registry.
    tree.root.reset();
    deleteRemovableGrids();
}

TEST(NonDecomposableCollector, ARejectedGridLeavesNoObjectOnACollectedSpace) {
    // With a limit of 0 a single piece is too many. The two blocks overlap in [4, 5] on each axis
    // and one of them is cut, so the decomposition throws after the vent's space has been
    // collected.
    Tree tree("0");
    PRJExtractRectangle* vent = tree.addToModel(opening("Vent", 4.2, 4.2, 4.5, 0.5, 0.5));
    tree.block("Large", QARDoubleBox(1, 5, 1, 5, 1, 5));
    tree.block("Small", QARDoubleBox(4, 6, 4, 6, 4, 6));
    EXPECT_THROW(tree.decompose(), GridDecomposer::V11GridRejected);
    // The tree keeps the collected space as far as the decomposition got;
    // the object no longer points at it, so destroying the tree is safe.
    EXPECT_NE(tree.find("Vent:GRIDSPACE"), nullptr);
    EXPECT_EQ(vent->getOwnGridSpace(), nullptr);
    EXPECT_EQ(vent->getOwningGridSpace(), nullptr);
    // The root is dropped while the project, which owns the vent, is still there. The pointer can
    // then be checked once more after the spaces are gone.
    tree.root.reset();
    EXPECT_EQ(vent->getOwnGridSpace(), nullptr);
}

}  // namespace
