/*
 * Builds small trees of grid spaces and checks what happens to them on the way to a finished grid:
 * placing objects, lifting dissolved spaces, exchanging lines between parents and siblings, adding
 * halos and filling the grid. Tolerances and ids are passed down from the root before the steps
 * that read them. A dissolved space can still own an object, but the nearest live space above it
 * holds the object. Objects and points are declared before the spaces that refer to them, so they
 * are destroyed later. Two settings reach beyond a single test, the message handler and the
 * gridding version, and are put back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "grid/GridEnvironment.h"
#include "grid/GridSpace.h"
#include "grid/GridTextFailure.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "grid/PRJKeyPointList.h"
#include "io/Messenger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "tests/grid/spaces/SpacesSupport.h"
#include "tests/properties/RecordingHandler.h"

namespace {

// Leaving out y and z gives the unit range on both, so tests about x alone need only two numbers.
QARDoubleBox box(double x0, double x1, double y0 = 0, double y1 = 1, double z0 = 0, double z1 = 1) {
    return QARDoubleBox(x0, x1, y0, y1, z0, z1);
}

// State 0 makes a live space and 1 a dissolved one. The result is a raw pointer that each caller
// appends to a parent space and does not delete.
GridSpace* space(const QARDoubleBox& b, int state = 0) {
    auto* s = new GridSpace(b, nullptr, state);
    s->initLineSetRanges();
    return s;
}

std::unique_ptr<PRJSolidCuboid> cuboid(double x0, double x1) {
    auto c = std::make_unique<PRJSolidCuboid>(qarserial(), CGVector{x0, 0.2, 0.2}, CGVector{x1 - x0, 0.2, 0.2});
    // The box is stored in single precision, so a bound such as 1.0000001 becomes the nearest
    // float.
    const float b[6] = {static_cast<float>(x0), static_cast<float>(x1), 0.2f, 0.4f, 0.2f, 0.4f};
    c->setSingleBox(b);
    return c;
}

// Points that outlive the line sets holding them.
struct Points {
    // Allocated one by one, so pointers held by the line sets survive growth of this vector.
    std::vector<std::unique_ptr<PRJBasePoint>> all;
    void into(GridSpace& s, int axis, const std::vector<float>& positions) {
        for (float p : positions) {
            all.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
            s.lineSet(axis).insertLine(all.back().get(), 0.0f);
        }
    }
};

TEST(GridSpaceTree, DestroyingASpaceClearsOnlyItsOwnLinks) {
    auto own = cuboid(0.2, 0.4);
    auto other = cuboid(0.5, 0.6);
    GridSpace elsewhere(box(0, 1), nullptr, 0);
    {
        GridSpace s(box(0, 1), nullptr, 0);
        s.registerChild(own.get(), &s);
        own->setOwnGridSpace(&s);
        // This object is listed in s, but its links are then pointed at another space. When s is
        // destroyed those links must stay, while the reset flag, cleared here, must still go up to
        // 1.
        s.addChildObject(other.get(), 3);
        other->setOwningGridSpace(&elsewhere);
        other->setParentGridSpace(&elsewhere);
        other->setGridReset(0);
    }
    EXPECT_EQ(own->getParentGridSpace(), nullptr);
    EXPECT_EQ(own->getOwningGridSpace(), nullptr);
    EXPECT_EQ(own->getOwnGridSpace(), nullptr);
    EXPECT_EQ(own->getGridReset(), 1);
    EXPECT_EQ(other->getOwningGridSpace(), &elsewhere);
    EXPECT_EQ(other->getGridReset(), 1);
}

TEST(GridSpaceTree, KeyPointSpaceIsNotLiveAndHoldsTheKeyPoints) {
    const float x[] = {0, 1, 2}, y[] = {0, 1}, z[] = {0, 3};
    PRJKeyPointList keys(x, 3, y, 2, z, 2, false);
    // The caller owns the space returned. Its ranges come from the key points, so z reaches up to
    // 3.
    std::unique_ptr<GridSpace> s(createGridSpace(keys));
    EXPECT_EQ(s->isLive(), 0);
    EXPECT_EQ(s->lineSet(1).numLines(), 3u);
    EXPECT_FLOAT_EQ(s->lineSet(3).upper(), 3.0f);
}

TEST(GridSpaceTree, NullEntriesCountButAreNoSubspaces) {
    GridSpace root(box(0, 10), nullptr, 0);
    root.appendSubspace(nullptr);
    root.appendSubspace(nullptr);
    EXPECT_EQ(root.subspaceCount(), 2u);
    EXPECT_EQ(root.hasSubspaces(), 0);
    root.initSubspaceOrder();
    EXPECT_EQ(root.subspaceOrder(), (std::vector<int>{0, 1}));
    // bound() counts axes from 0 and takes 1 for the upper side, while lineSet() counts axes from
    // 1.
    EXPECT_FLOAT_EQ(root.bound(0, 1), 10.0f);
    EXPECT_FLOAT_EQ(root.bound(2, 0), 0.0f);
    // An index past the end gives null instead of failing.
    EXPECT_EQ(root.subspaceAt(5), nullptr);
}

TEST(Placement, ObjectInADissolvedSpaceIsRecordedInTheLiveOne) {
    // The objects outlive the spaces that record them.
    auto o = cuboid(2, 3);
    auto wide = cuboid(4, 6);
    GridSpace root(box(0, 10), nullptr, 0);
    GridSpace* live = space(box(0, 5));
    GridSpace* dissolved = space(box(1, 4), 1);
    root.appendSubspace(live);
    live->appendSubspace(dissolved);
    // This hands out the ids, with the root as 0, live as 1 and dissolved as 2, so it has to run
    // before the id of the placed object is checked.
    root.propagateTolerances(0, 0.01f, 0.01f, 0.01f, nullptr);
    root.placeChild(o.get(), box(2, 3, 0.2, 0.4, 0.2, 0.4), &root);
    // Two links differ on purpose: the owner is the innermost space containing the box, even a
    // dissolved one, and the parent is the nearest live space, which also lists the object.
    EXPECT_EQ(o->getParentGridSpace(), live);
    EXPECT_EQ(o->getOwningGridSpace(), dissolved);
    EXPECT_EQ(o->getGridSpaceId(), 2);
    EXPECT_EQ(live->childObjects().size(), 1u);
    // A box across two subspaces stays above them.
    root.placeChild(wide.get(), box(4, 6, 0.2, 0.4, 0.2, 0.4), &root);
    EXPECT_EQ(wide->getOwningGridSpace(), &root);
    // The only subspace of live around this box is dissolved, and the search does not report it;
    // from the root the same search finds live.
    EXPECT_EQ(live->findSubspaceContaining(box(2, 3, 0.2, 0.4, 0.2, 0.4)), nullptr);
    EXPECT_EQ(root.findSubspaceContaining(box(2, 3, 0.2, 0.4, 0.2, 0.4)), live);
}

TEST(Maintenance, TolerancesLevelsAndParentsFlowDownTheTree) {
    GridSpace root(box(0, 10), nullptr, 0);
    GridSpace* a = space(box(0, 5), 1);
    GridSpace* b = space(box(1, 4));
    root.appendSubspace(a);
    a->appendSubspace(b);
    // Ids follow the nesting and include the dissolved a. The parent of b skips a and becomes the
    // root, while its owner stays a. The tolerances are given for x, y and z, so axis 2 gets 0.4.
    root.propagateTolerances(0, 0.5f, 0.4f, 0.3f, nullptr);
    EXPECT_EQ(root.getGridSpaceId(), 0);
    EXPECT_EQ(a->getGridSpaceId(), 1);
    EXPECT_EQ(b->getGridSpaceId(), 2);
    EXPECT_EQ(b->getParentGridSpace(), &root);
    EXPECT_EQ(b->getOwningGridSpace(), a);
    EXPECT_FLOAT_EQ(b->getAxisTolerance(2), 0.4f);
}

TEST(Maintenance, DissolvedSpacesAreLiftedAndDeletedOnce) {
    GridSpace root(box(0, 10), nullptr, 0);
    GridSpace* d1 = space(box(0, 5), 1);
    GridSpace* d2 = space(box(1, 4), 1);
    GridSpace* live = space(box(2, 3));
    root.appendSubspace(d1);
    d1->appendSubspace(d2);
    d2->appendSubspace(live);
    // The live space lies under two dissolved ones and must end up directly below the root. The
    // two removed spaces move to the root's owned objects, one entry each, so neither is held
    // twice.
    root.removeDissolvedSubspaces();
    root.decompose(nullptr);
    ASSERT_EQ(root.subspaceCount(), 1u);
    EXPECT_EQ(root.subspaceAt(0), live);
    EXPECT_EQ(root.ownedObjects().size(), 2u);
}

TEST(Maintenance, DecomposeCollectAndHandOver) {
    GridSpace root(box(0, 10), nullptr, 0);
    GridSpace* a = space(box(0, 2));
    GridSpace* b = space(box(3, 4));
    GridSpace* c = space(box(0.5, 1));
    root.appendSubspace(a);
    root.appendSubspace(nullptr);
    root.appendSubspace(b);
    root.appendSubspace(nullptr);
    a->appendSubspace(c);
    // Null entries are dropped here: four entries become two, in their old order.
    root.decompose(nullptr);
    EXPECT_EQ(root.subspaceCount(), 2u);
    std::deque<GridSpace*> all;
    root.collectSpaces(all);
    // The order goes level by level: b comes before c, although c lies inside a. A depth-first
    // walk would give root, a, c, b.
    EXPECT_EQ(all, (std::deque<GridSpace*>{&root, a, b, c}));
    // With no space to take them, the subspaces stay where they are.
    a->handOverSubspaces(nullptr);
    EXPECT_EQ(a->subspaceCount(), 1u);
}

TEST(Maintenance, ClearingLinksWalksTheComposite) {
    PRJAssembly assembly;
    auto* part = cuboid(1, 2).release();
    ASSERT_TRUE(assembly.addChild(part));
    GridSpace s(box(0, 10), nullptr, 0);
    s.registerChild(part, &s);
    part->setOwnGridSpace(&s);
    // The call gets only the assembly, so the part's links can be cleared only by walking down to
    // it.
    GridSpace::clearGridSpaceLinks(&assembly);
    EXPECT_EQ(part->getOwningGridSpace(), nullptr);
    EXPECT_EQ(part->getOwnGridSpace(), nullptr);
    EXPECT_EQ(part->getGridReset(), 1);
}

TEST(Composite, ChildrenMoveToTheCompositesGridSpace) {
    PRJAssembly assembly;
    auto* part = cuboid(1, 2).release();
    ASSERT_TRUE(assembly.addChild(part));
    GridSpace root(box(0, 10), nullptr, 0);
    GridSpace* local = space(box(0, 5));
    root.appendSubspace(local);
    // The part starts in the root while its assembly belongs to local. The move has to take it off
    // the root's list as well as change its links, or two spaces would list it.
    root.registerChild(part, &root);
    local->registerChild(&assembly, local);
    assembly.moveChildrenToGridSpace();
    EXPECT_EQ(part->getOwningGridSpace(), local);
    EXPECT_EQ(part->getParentGridSpace(), local);
    EXPECT_TRUE(root.childObjects().empty());
    // A composite outside every grid space leaves its children alone.
    PRJAssembly loose;
    auto* other = cuboid(1, 2).release();
    ASSERT_TRUE(loose.addChild(other));
    loose.moveChildrenToGridSpace();
    EXPECT_EQ(other->getOwningGridSpace(), nullptr);
}

TEST(LineExchange, FaceLinesAndStrictSubgridCheck) {
    Messages messages;
    Points points;
    auto o = cuboid(1.0000001, 2);
    GridSpace s(box(1, 3), nullptr, 0);
    s.initLineSetRanges();
    points.into(s, 1, {1, 2, 3});
    // The low face at 1.0000001 matches the line at 1, but that line is also the space's own lower
    // bound, so no line is returned. The next object starts at 2, inside the space, and gets its
    // line.
    EXPECT_EQ(s.lineAtLowFace(o.get(), 1), nullptr);  // the line at 1 lies on the bound
    auto exact = cuboid(2, 3);
    ASSERT_NE(s.lineAtLowFace(exact.get(), 1), nullptr);
    EXPECT_FLOAT_EQ(s.lineAtLowFace(exact.get(), 1)->position(), 2.0f);

    GridSpace sub(box(1, 2), nullptr, 0);
    sub.initLineSetRanges();
    // Only x has lines in s, so the strict check passes on x and throws on y. The two x lines
    // already taken stay in the subgrid.
    EXPECT_THROW(sub.keypointSubgrid(&s, true), GridTextFailure);
    ASSERT_EQ(messages.handler.seen.size(), 1u);
    EXPECT_EQ(messages.handler.seen[0].number, 17);
    // The failing axis is y: x took the lines 1 and 2.
    EXPECT_EQ(messages.handler.seen[0].text.substr(0, 20), "Y direction of grid ");
    EXPECT_EQ(sub.lineSet(1).numLines(), 2u);
    GridSpace empty;
    // A space without lines has no ends to give, so the call adds nothing to y.
    sub.adoptEndLines(&empty);
    EXPECT_EQ(sub.lineSet(2).numLines(), 0u);
}

// A spans x 0..2 with lines 0, 1, 2 and y lines 0, 0.5, 1; B spans x 2..4
// with lines 2, 3, 4 and y lines 0, 1; both have z lines 0, 1.
struct TouchingPair {
    // First among the members, so the points are destroyed after the root.
    Points points;
    GridSpace root{box(0, 4), nullptr, 0};
    GridSpace* a = space(box(0, 2));
    GridSpace* b = space(box(2, 4));
    TouchingPair() {
        root.initLineSetRanges();
        root.appendSubspace(a);
        root.appendSubspace(b);
        points.into(*a, 1, {0, 1, 2});
        points.into(*a, 2, {0, 0.5f, 1});
        points.into(*a, 3, {0, 1});
        points.into(*b, 1, {2, 3, 4});
        points.into(*b, 2, {0, 1});
        points.into(*b, 3, {0, 1});
    }
};

TEST(Touching, ImposedCellCountsOrderTheSubspaces) {
    TouchingPair pair;
    EXPECT_EQ(pair.root.hasTouchingSubspaces(), 1);
    // On the shared face x = 2, a has two y cells where b has one; both have one z cell. The count
    // is 2 for a and 0 for b, and the smaller count comes first, so index 1 leads the order.
    EXPECT_EQ(pair.a->imposedCellCount(&pair.root), 2);
    EXPECT_EQ(pair.b->imposedCellCount(&pair.root), 0);
    pair.root.orderSubspaces();
    EXPECT_EQ(pair.root.subspaceOrder(), (std::vector<int>{1, 0}));
    // Only live subspaces count as touching, so dissolving one of the pair leaves none.
    pair.b->dissolve();
    EXPECT_EQ(pair.root.hasTouchingSubspaces(), 0);
}

TEST(Touching, EdgeContactIsNoTouch) {
    GridSpace root(box(0, 4, 0, 4), nullptr, 0);
    root.appendSubspace(space(box(0, 1, 0, 1)));
    // The two boxes meet only along the edge x = 1, y = 1, while a touch needs overlap on both
    // remaining axes.
    root.appendSubspace(space(box(1, 2, 1, 2)));
    EXPECT_EQ(root.hasTouchingSubspaces(), 0);
}

TEST(Touching, LaterSiblingTakesTheEarliersLines) {
    TouchingPair pair;
    pair.a->setAxisTolerance(1, 1.0f);
    pair.a->setAxisTolerance(2, 1.0f);
    pair.a->setAxisTolerance(3, 1.0f);
    pair.root.initSubspaceOrder();
    pair.a->keypointFromTouchingSiblings(&pair.root);  // first in the order: nothing
    EXPECT_EQ(pair.a->lineSet(2).numLines(), 3u);
    pair.b->setAxisTolerance(1, 1.0f);
    pair.b->setAxisTolerance(2, 1.0f);
    pair.b->setAxisTolerance(3, 1.0f);
    pair.b->keypointFromTouchingSiblings(&pair.root);
    EXPECT_EQ(pair.b->lineSet(2).numLines(), 3u);
}

TEST(Halos, FinestTouchingNeighbourWinsOnlyWhenStrictlyFiner) {
    TouchingPair pair;
    pair.points.into(pair.root, 1, {0, 1.5f, 2, 4});
    // At a's high x face (2) the root's cell above is 2 wide, b's is 1.
    EXPECT_EQ(pair.a->finestNeighbour(0, 1, &pair.root, &pair.root), pair.b);
    EXPECT_EQ(pair.a->finestNeighbour(0, 0, &pair.root, &pair.root), &pair.root);
    pair.b->dissolve();
    EXPECT_EQ(pair.a->finestNeighbour(0, 1, &pair.root, &pair.root), &pair.root);
}

TEST(Halos, AnUntouchedSubspaceTakesItsHalosFromTheRoot) {
    Points points;
    GridSpace root(box(0, 10, 0, 10, 0, 10), nullptr, 0);
    root.initLineSetRanges();
    GridSpace* sub = space(box(4, 6, 4, 6, 4, 6));
    root.appendSubspace(sub);
    for (int axis = 1; axis <= 3; ++axis) {
        points.into(root, axis, {0, 2, 4, 6, 8, 10});
        points.into(*sub, axis, {4, 5, 6});
    }
    EXPECT_TRUE(root.classifyHalos());
    EXPECT_EQ(sub->lineSet(1).numLines(), 7u);
    EXPECT_FLOAT_EQ(sub->lineSet(1).lower(), 0.0f);
}

// Returns the x lines the parent gets around one subspace from 10 to 12 with cells of 1. The
// parent starts without lines, so each line in the result was generated.
std::vector<float> gradedLines(double factor) {
    Points points;
    GridSpace base(box(0, 20), nullptr, 0);
    base.initLineSetRanges();
    // The quarter offset shows where a line comes from: a wanted position of 8 would come back as
    // 8 if used directly, but as 8.25 when the nearest base line is taken.
    for (int i = 0; i < 20; ++i) points.into(base, 1, {static_cast<float>(i) + 0.25f});
    GridSpace parent(box(0, 20), nullptr, 0);
    parent.initLineSetRanges();
    GridSpace* sub = space(box(10, 12));
    parent.appendSubspace(sub);
    points.into(*sub, 1, {10, 11, 12});
    sub->clearLineSets();
    points.into(*sub, 1, {10, 11, 12});
    // Only x gets a factor; y and z have 0 and no lines in any of the spaces.
    const double factors[3] = {factor, 0, 0};
    parent.generateSubspaceLines(factors, &base);
    std::vector<float> got;
    for (const auto& line : parent.lineSet(1)) got.push_back(line.first);
    return got;
}

TEST(GradedLines, OneParentLineOutsideEachSubspaceFace) {
    // Factor 2 with cells of 1: wanted 8 and 14, kept (the parent has no
    // line to go halfway to); the base lines nearest are taken.
    EXPECT_EQ(gradedLines(2), (std::vector<float>{8.25f, 14.25f}));
    // Factor 6 wants 4 and 18: nearer the parent's bounds than the face,
    // so halfway, 5 and 16.
    EXPECT_EQ(gradedLines(6), (std::vector<float>{5.25f, 16.25f}));
}

TEST(Grids, LiveSubspacesBecomeChildGridsWithTheirCells) {
    Points points;
    GridSpace root(box(0, 4, 0, 4, 0, 4), nullptr, 0);
    root.initLineSetRanges();
    for (int axis = 1; axis <= 3; ++axis) points.into(root, axis, {0, 1, 2, 3, 4});
    GridSpace* a = space(box(0, 1, 0, 1, 0, 1));
    GridSpace* b = space(box(2, 4, 2, 4, 2, 4));
    // Dissolved, so it becomes no child grid, uses no id and takes no cells away from the root.
    GridSpace* gone = space(box(3, 4, 0, 1, 0, 1), 1);
    root.appendSubspace(a);
    root.appendSubspace(gone);
    root.appendSubspace(b);
    for (int axis = 1; axis <= 3; ++axis) {
        points.into(*a, axis, {0, 0.5f, 1});
        points.into(*b, axis, {2, 2.5f, 3, 3.5f, 4});
    }
    // The order has to exist before the grid is filled, and the child ids follow it.
    root.initSubspaceOrder();
    PRJGrid grid;
    int counter = 0;
    root.fillGrid(&grid, counter);
    EXPECT_EQ(counter, 2);
    ASSERT_EQ(grid.numChildren(), 2);
    EXPECT_EQ(grid.children()[0]->gridId(), 1);
    EXPECT_EQ(grid.children()[1]->gridId(), 2);
    // Five lines per axis make four cells, and 4 * 4 * 4 is 64.
    EXPECT_EQ(grid.children()[1]->numCellsStored(), 64);
    // 64 cells, less 1 and 8 under the subspaces, plus 8 and 64.
    EXPECT_EQ(grid.numCellsStored(), 64 - 1 - 8 + 8 + 64);
    // Filling the grid uses up the tree: the root has no subspaces left afterwards.
    EXPECT_EQ(root.subspaceCount(), 0u);
}

TEST(Nesting, FlatSpacesDissolveWithAWarning) {
    Messages messages;
    const float x[] = {0, 1, 2, 10}, yz[] = {0, 10};
    PRJKeyPointList keys(x, 4, yz, 2, yz, 2, false);
    GridSpace root(box(0, 10, 0, 10, 0, 10), nullptr, 0);
    GridSpace* thin = space(box(1, 1.0000001, 2, 3, 2, 3));
    GridSpace* fine = space(box(4, 6, 4, 6, 4, 6));
    root.appendSubspace(thin);
    root.appendSubspace(fine);
    // Nesting compares sizes with these tolerances. The thin space is about 1e-7 wide in x against
    // a tolerance of 0.5, so it collapses, while the fine one is 2 wide and stays.
    root.propagateTolerances(0, 0.5f, 0.5f, 0.5f, nullptr);
    std::deque<GridSpace*> all;
    // The list also contains the root, which has to stay live.
    root.collectSpaces(all);
    nestSubspaces(keys, all);
    EXPECT_EQ(thin->isLive(), 0);
    EXPECT_EQ(fine->isLive(), 1);
    // Other notes (the product configuration read on first use) may come
    // before it.
    const auto warning = std::find_if(messages.handler.seen.begin(), messages.handler.seen.end(),
                                      [](const Recorded& m) { return m.group == 4000 && m.number == 5; });
    ASSERT_NE(warning, messages.handler.seen.end());
    EXPECT_EQ(warning->level, 2);
    EXPECT_EQ(warning->text.rfind("Due to minimum cell size, a localized grid was snapped to zero volume.Object <", 0), 0u);
    EXPECT_EQ(root.isLive(), 1);
}

TEST(Helpers, SpacingAndScaledCounts) {
    GridSpace s(box(0, 1), nullptr, 0);
    s.setAxisTolerance(1, 0.25f);
    EXPECT_FLOAT_EQ(effectiveSpacing(&s, 1, nullptr), 0.25f);
    // Without a space there is no tolerance to read, and a tiny positive spacing is returned
    // instead of zero.
    EXPECT_FLOAT_EQ(effectiveSpacing(nullptr, 1, nullptr), 1e-10f);
    int n = 10;
    // 10 * 1 / 4 is 2.5, which becomes 3 cells. In the other direction the ratio is above 1 and
    // the count stays at 10: scaling only lowers it.
    scaleCellCount(n, 1.0f, 4.0f);
    EXPECT_EQ(n, 3);
    n = 10;
    scaleCellCount(n, 4.0f, 1.0f);
    EXPECT_EQ(n, 10);
}

TEST(Version, RequestAndOverrides) {
    Messages messages;
    // The variables may be set in the shell that runs the tests, and either of them would override
    // the request.
    unsetenv("V10_GRIDDING");
    unsetenv("V11_GRIDDING");
    setGriddingVersion(true);
    EXPECT_TRUE(isV11Gridding());
    setGriddingVersion(false);
    EXPECT_FALSE(isV11Gridding());
    EXPECT_TRUE(messages.handler.seen.empty());
    setenv("V10_GRIDDING", "", 1);
    // The environment is read on each call. V10_GRIDDING wins over a request for version 11 and
    // posts one message; with both variables set V11_GRIDDING wins, and two more messages come.
    setGriddingVersion(true);
    EXPECT_FALSE(isV11Gridding());
    EXPECT_EQ(messages.handler.seen.size(), 1u);
    setenv("V11_GRIDDING", "1", 1);
    setGriddingVersion(true);
    EXPECT_TRUE(isV11Gridding());
    EXPECT_EQ(messages.handler.seen.size(), 3u);
    // Variables and version apply to the whole process, so they are put back for the tests that
    // follow.
    unsetenv("V10_GRIDDING");
    unsetenv("V11_GRIDDING");
    setGriddingVersion(false);
}

}  // namespace

namespace {


// Both bounds are included, so n cells between them give n + 1 entries.
int entriesWithin(const PRJGridList& list, float lo, float hi) {
    int n = 0;
    for (std::uint32_t i = 0; i < list.numEntries(); ++i)
        if (list.positionAt(i) >= lo && list.positionAt(i) <= hi) ++n;
    return n;
}

TEST(KeyPointConstraints, CountsScaleDownToTheReferenceBox) {
    const auto ten = minimumCells(10);
    const float x[] = {0, 1, 10}, yz[] = {0, 10};
    PRJKeyPointList scaled(x, 3, yz, 2, yz, 2, false), plain(x, 3, yz, 2, yz, 2, false);
    const QARDoubleBox object(0, 1, 0, 10, 0, 10);
    const QARDoubleBox reference(0, 4, 0, 10, 0, 10);
    // The object is 1 wide and the reference box 4, so the ten cells shrink to 10 * 1 / 4 = 2.5,
    // taken as 3, which makes four entries from 0 to 1. Without a reference box all ten cells stay
    // and make eleven.
    applyGridConstraints(scaled, object, ten.get(), nullptr, nullptr, nullptr, &reference);
    applyAlongAxis(plain, object, 1, ten.get(), nullptr);
    EXPECT_EQ(entriesWithin(scaled.list(1), 0, 1), 4);
    EXPECT_EQ(entriesWithin(plain.list(1), 0, 1), 11);
    // Axis 0 asks for nothing.
    PRJKeyPointList untouched(x, 3, yz, 2, yz, 2, false);
    applyAlongAxis(untouched, object, 0, ten.get(), nullptr);
    EXPECT_EQ(untouched.list(1).numEntries(), 3u);
}

}  // namespace

namespace {

// The walk of the placement as the gridder defines it: the first subspace
// in vector order that contains the box takes the object.
void referencePlacement(GridSpace* t, const QARDoubleBox& b, GridSpace* parent, GridSpace*& owner,
                        GridSpace*& holder) {
    // The walk commits to the first match and never returns to try a later sibling, even one that
    // fits more closely. The holder changes only on entering a live space, so below a dissolved
    // one it stays the last live space passed.
    for (std::size_t i = 0; i < t->subspaceCount(); ++i) {
        GridSpace* s = t->subspaceAt(static_cast<int>(i));
        if (s && GridSpace::classifyAgainstBox(s, b) == 2) {
            referencePlacement(s, b, s->isLive() ? s : parent, owner, holder);
            return;
        }
    }
    owner = t;
    holder = parent;
}

TEST(Placement, IndexedHandingDownMatchesTheWalkOnRandomTrees) {
    // The fixed seed repeats the same trees on each run, so a reported trial and object can be
    // found again.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 20; ++trial) {
        std::vector<std::unique_ptr<PRJSolidCuboid>> objects;
        std::vector<QARDoubleBox> boxes;
        for (int i = 0; i < 200; ++i) {
            const double x = unit(random) * 95, y = unit(random) * 9, z = unit(random) * 9;
            // About one object in five is 6 wide. It fits only the wider siblings and often
            // crosses their borders, so it tends to stay higher up.
            const double w = unit(random) < 0.2 ? 6 : 0.5;
            objects.push_back(std::make_unique<PRJSolidCuboid>(qarserial(), CGVector{x, y, z}, CGVector{w, 0.5, 0.5}));
            boxes.emplace_back(x, x + w, y, y + 0.5, z, z + 0.5);
        }
        GridSpace root(box(0, 100, 0, 10, 0, 10), nullptr, 0);
        // Overlapping and nested siblings, some dissolved, with exact ties.
        for (int i = 0; i < 40; ++i) {
            // Whole-number bounds make siblings share faces or coincide exactly, where the order
            // of the siblings decides. With x at most 89 and a width of at most 10, each one stays
            // inside the root.
            const double x = std::floor(unit(random) * 90), w = 1 + std::floor(unit(random) * 10);
            GridSpace* s = space(box(x, x + w, 0, 10, 0, 10), unit(random) < 0.2 ? 1 : 0);
            root.appendSubspace(s);
            if (unit(random) < 0.5) s->appendSubspace(space(box(x, x + w / 2, 0, 10, 0, 10)));
        }
        root.propagateTolerances(0, 0.01f, 0.01f, 0.01f, nullptr);
        std::vector<GridSpace*> owners(objects.size()), holders(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // The expected result is taken first, from the object's own halo box and without
            // changing the tree. Every object then starts on the root's list, so the
            // redistribution has to move it down by itself.
            referencePlacement(&root, QARDoubleBox(objects[i]->getHaloBox()), &root, owners[i], holders[i]);
            root.addChildObject(objects[i].get(), 3);
        }
        // Guards against an empty success: if nearly all objects stayed in the root, the
        // comparison would prove little. More than 50 of the 200 have to go deeper.
        ASSERT_GT(std::count_if(owners.begin(), owners.end(), [&](GridSpace* g) { return g != &root; }), 50);
        root.redistributeChildren(root.box());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(objects[i]->getOwningGridSpace(), owners[i]) << "trial " << trial << " object " << i;
            EXPECT_EQ(objects[i]->getParentGridSpace(), holders[i]) << "trial " << trial << " object " << i;
        }
        // Links are cleared on both sides, in the tree and on each object, before the trial's
        // spaces and objects are destroyed.
        GridSpace::clearGridSpaceLinks(&root);
        for (auto& o : objects) GridSpace::clearGridSpaceLinks(o.get());
    }
}

}  // namespace
