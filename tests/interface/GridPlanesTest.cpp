/*
 * Checks how solver grids become plane lines, outlines, cell steps, snap positions and bad-cell
 * marks in a grid handler, how work planes pass their questions on to it, and how a manager feeds
 * it with grids. Drawing goes into a collector, so the tests compare plain coordinates. Grids are
 * handed over as raw pointers and stay owned by the test, which has to keep them alive while the
 * handler lists them. Directions 1 to 3 are the axes x, y and z, and other values count as no
 * direction. While no grid is listed, the box runs from 0 to 1.
 */
#include "interface/GuiCommonGridInterfaceManager.h"
#include "interface/GuiPlaneGridHandler.h"
#include "interface/GuiPlaneInterface.h"

#include "grid/PRJGrid.h"
#include "core/NearlyEqual.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace qarcoreinterface;

namespace {

using Segment = std::array<double, 6>;

// Takes the place of the drawing surface and keeps the lines in the order of arrival, so the tests
// can check the order as well as the coordinates.
struct Collector : AbstractPlane {
    void addLine(const double* a, const double* b) override {
        // The six numbers are copied at once, start point first, so a segment stays valid whatever
        // the caller does with its two buffers afterwards.
        segments.push_back({a[0], a[1], a[2], b[0], b[1], b[2]});
    }
    std::vector<Segment> segments;
};

// The vectors end with this call, so the helper relies on a grid that does not hold on to the
// pointers it is given. The sizes passed are counts of lines, not of cells: five x values make
// four cells.
std::unique_ptr<PRJGrid> makeGrid(std::vector<float> x, std::vector<float> y, std::vector<float> z) {
    return std::make_unique<PRJGrid>(x.data(), static_cast<unsigned>(x.size()), y.data(),
                                     static_cast<unsigned>(y.size()), z.data(), static_cast<unsigned>(z.size()),
                                     false);
}

// A system grid over 0..4 x 0..2 x 0..1 and a localized grid over
// 1..2 x 0..1 x 0..1 with finer lines.
struct TwoGrids : ::testing::Test {
    void SetUp() override {
        // These lines give the system grid x centres at 0.5, 1.5, 2.5 and 3.5 and the local grid x
        // centres at 1.25 and 1.75. The local grid must stay second in the list, because the tests
        // use index 1 for it and expect its lines last.
        system = makeGrid({0, 1, 2, 3, 4}, {0, 1, 2}, {0, 0.5f, 1});
        local = makeGrid({1, 1.5f, 2}, {0, 0.5f, 1}, {0, 1});
        std::vector<const PRJGrid*> grids = {system.get(), local.get()};
        handler.resetGrids(grids);
    }
    // Declared before the handler so that they are destroyed after it; the pointers it lists stay
    // valid for its whole life.
    std::unique_ptr<PRJGrid> system, local;
    GuiPlaneGridHandler handler;
};

// The cell-by-cell walk of the next centre, as a reference for the
// handler's searches.
double scanNextCentre(const std::vector<const PRJGrid*>& grids, const GuiPlaneGridHandler& handler, int axis,
                      double p, bool positive) {
    // The largest double means that no centre has been found yet. A separate mark is needed
    // because 0.0 could be a real result.
    double best = std::numeric_limits<double>::max();
    double result = 0.0;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        // Cell numbers start at 1 and both ends of the range are cells. The range 1..4 therefore
        // needs four passes, which is why the loop below includes l - f.
        const QARIntBox& range = handler.getCellRange(i);
        const int f = range.getMinAlong(axis);
        const int l = range.getMaxAlong(axis);
        for (int k = 0; k <= l - f; ++k) {
            // Going up, the walk starts at the lowest cell, and going down at the highest. The
            // first centre beyond p is then the nearest one of this grid, and the walk can stop
            // there.
            const int n = positive ? f + k : l - k;
            const double c = grids[i]->cellCentre(n, axis);
            // A centre that nearly equals p does not count, or a plane resting on a centre could
            // be stuck there through rounding. From 1.5 upwards the system grid's own 1.5 is
            // passed over and 2.5 is taken.
            if ((positive ? c > p : c < p) && !nearlyEqual(c, p)) {
                // The strict comparison lets the earlier grid keep its centre when distances are
                // equal. From 1.5 upwards the system grid offers 2.5 at distance 1.0, then the
                // local grid offers 1.75 at distance 0.25 and replaces it.
                if (std::fabs(c - p) < best) {
                    best = std::fabs(c - p);
                    result = c;
                }
                break;
            }
        }
    }
    if (best != std::numeric_limits<double>::max())
        return result;
    // With no centre beyond p the step ends on the bound of the box. A NaN position also ends
    // here, since its comparisons are all false.
    return positive ? handler.getMaximumPosition(axis) : handler.getMinimumPosition(axis);
}

} // namespace

TEST(GridHandler, AxisHelpers) {
    // Both tables are indexed by the plane's normal. The in-plane axes follow in cyclic order, so
    // normal 1 has axes 2 and 3, normal 2 has 3 and 1, and normal 3 has 1 and 2. The entries for 0
    // and 4 expect 0 for a normal that is no axis.
    const DirectionType x[] = {0, 2, 3, 1, 0};
    const DirectionType y[] = {0, 3, 1, 2, 0};
    for (DirectionType d = 0; d <= 4; ++d) {
        EXPECT_EQ(GuiPlaneGridHandler::localX(d), x[d]);
        EXPECT_EQ(GuiPlaneGridHandler::localY(d), y[d]);
    }
    EXPECT_EQ(GuiPlaneGridHandler::indexInArray(3), 2);
    // An invalid direction yields index 0, the same as direction 1, so callers cannot tell the two
    // apart by the index and have to check the direction first.
    EXPECT_EQ(GuiPlaneGridHandler::indexInArray(7), 0);
    EXPECT_EQ(GuiPlaneGridHandler::directionType(2), 3u);
    EXPECT_EQ(GuiPlaneGridHandler::directionType(-1), 0u);
    // The result is the axis that neither argument names, in whichever order they come; one
    // invalid argument is enough to make it 0.
    EXPECT_EQ(GuiPlaneGridHandler::missingDirection(1, 2), 3u);
    EXPECT_EQ(GuiPlaneGridHandler::missingDirection(1, 3), 2u);
    EXPECT_EQ(GuiPlaneGridHandler::missingDirection(2, 3), 1u);
    EXPECT_EQ(GuiPlaneGridHandler::missingDirection(3, 1), 2u);
    EXPECT_EQ(GuiPlaneGridHandler::missingDirection(3, 2), 1u);
    EXPECT_EQ(GuiPlaneGridHandler::missingDirection(0, 2), 0u);
}

TEST(GridHandler, WithoutGridsNothingIsDrawn) {
    GuiPlaneGridHandler handler;
    Collector out;
    handler.getPlaneDefinition(3, 0.5, true, &out);
    handler.getOutlineDefinition(3, 0.5, &out);
    EXPECT_TRUE(out.segments.empty());
    EXPECT_EQ(handler.getMinimumPosition(1), 0.0);
    EXPECT_EQ(handler.getMaximumPosition(2), 1.0);
    // No grid means no cell centres, so a step goes straight to the bound of the default box on
    // the side of the move.
    EXPECT_EQ(handler.moveWorkplane1Cell(1, 0.3, true), 1.0);
    EXPECT_EQ(handler.moveWorkplane1Cell(1, 0.3, false), 0.0);
    const float point[3] = {0.5f, 0.5f, 0.5f};
    // Filled with a value no lookup here would give, so that the last check shows a failed search
    // leaves the output as it was.
    float face[3] = {-1, -1, -1};
    EXPECT_FALSE(handler.getGridHighFace(3, false, point, face));
    EXPECT_EQ(face[0], -1.0f);
}

TEST_F(TwoGrids, BoxesAndRangesFollowTheGrids) {
    ASSERT_EQ(handler.getGridCount(), 2u);
    EXPECT_EQ(handler.getMinimumPosition(1), 0.0);
    EXPECT_EQ(handler.getMaximumPosition(1), 4.0);
    EXPECT_EQ(handler.getMaximumPosition(2), 2.0);
    // Cell ranges count from 1 and include the last cell: five x lines make cells 1 to 4, and the
    // three local x lines make cells 1 and 2.
    EXPECT_EQ(handler.getCellRange(0).getMinAlong(1), 1);
    EXPECT_EQ(handler.getCellRange(0).getMaxAlong(1), 4);
    EXPECT_EQ(handler.getCellRange(1).getMaxAlong(1), 2);
    handler.clearGrids();
    EXPECT_EQ(handler.getGridCount(), 0u);
    // Clearing also brings back the default box, so the maximum drops from 4 to 1 and does not
    // keep the bounds of the grids that are gone.
    EXPECT_EQ(handler.getMaximumPosition(1), 1.0);
}

TEST_F(TwoGrids, PlaneLinesComeGridByGridInAscendingOrder) {
    Collector out;
    handler.getPlaneDefinition(3, 0.5, false, &out);
    // System: 5 lines at fixed x, 3 at fixed y; local: 3 and 3.
    ASSERT_EQ(out.segments.size(), 14u);
    // For normal 3 the lines at fixed x come first and run along y, then the lines at fixed y run
    // along x. Indices 0 to 4 and 5 to 7 belong to the system grid, 8 to 10 and 11 to 13 to the
    // local one. The lines of each grid end at that grid's own bounds.
    EXPECT_EQ(out.segments[0], (Segment{0, 0, 0.5, 0, 2, 0.5}));
    EXPECT_EQ(out.segments[4], (Segment{4, 0, 0.5, 4, 2, 0.5}));
    EXPECT_EQ(out.segments[5], (Segment{0, 0, 0.5, 4, 0, 0.5}));
    EXPECT_EQ(out.segments[7], (Segment{0, 2, 0.5, 4, 2, 0.5}));
    EXPECT_EQ(out.segments[8], (Segment{1, 0, 0.5, 1, 1, 0.5}));
    EXPECT_EQ(out.segments[9], (Segment{1.5, 0, 0.5, 1.5, 1, 0.5}));
    EXPECT_EQ(out.segments[13], (Segment{1, 1, 0.5, 2, 1, 0.5}));
}

TEST_F(TwoGrids, ALocalizedGridCountsOnItsBoundsOnly) {
    // Planes normal to y: the local grid spans y 0..1.
    Collector onBound;
    // The bound itself still belongs to the grid, so at y = 1.0 the local grid adds its 2 z lines
    // and 3 x lines to the 8 lines of the system grid. At 1.0001 it adds none.
    handler.getPlaneDefinition(2, 1.0, false, &onBound);
    Collector outside;
    handler.getPlaneDefinition(2, 1.0001, false, &outside);
    Collector projected;
    // A projected plane takes the local grid's lines even though 1.5 lies beyond its y range of
    // 0..1.
    handler.getPlaneDefinition(2, 1.5, true, &projected);
    Collector farAway;
    // At y = 7 the plane is outside the system grid's 0..2 as well, so no grid at all contributes.
    handler.getPlaneDefinition(2, 7.0, false, &farAway);
    const std::size_t systemLines = 3 + 5; // z lines, then x lines
    EXPECT_EQ(outside.segments.size(), systemLines);
    EXPECT_EQ(onBound.segments.size(), systemLines + 2 + 3);
    EXPECT_EQ(projected.segments.size(), onBound.segments.size());
    EXPECT_TRUE(farAway.segments.empty());
    Collector bad;
    for (DirectionType d : {0u, 7u})
        handler.getPlaneDefinition(d, 0.5, true, &bad);
    EXPECT_TRUE(bad.segments.empty());
}

TEST(GridHandler, OutlineIsTheDomainWithATenthOfMargin) {
    auto grid = makeGrid({0, 1}, {0, 2}, {0, 1});
    GuiPlaneGridHandler handler;
    // The null entry is dropped on reset and not counted, so a list may hold gaps without shifting
    // the count of real grids.
    std::vector<const PRJGrid*> grids = {grid.get(), nullptr};
    handler.resetGrids(grids);
    EXPECT_EQ(handler.getGridCount(), 1u);
    Collector out;
    handler.getOutlineDefinition(3, 0.25, &out);
    ASSERT_EQ(out.segments.size(), 4u);
    // The margin is a tenth of the size on each axis by itself: 0.1 for the x size of 1 and 0.2
    // for the y size of 2. The corners run round the rectangle starting at the low corner of both
    // axes.
    const double corners[4][2] = {{-0.1, -0.2}, {-0.1, 2.2}, {1.1, 2.2}, {1.1, -0.2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(out.segments[i][0], corners[i][0], 1e-12);
        EXPECT_NEAR(out.segments[i][1], corners[i][1], 1e-12);
        EXPECT_EQ(out.segments[i][2], 0.25);
        // Each side ends where the next one starts, and the modulo makes the fourth side end at
        // the first corner, which closes the outline.
        EXPECT_NEAR(out.segments[i][3], corners[(i + 1) % 4][0], 1e-12);
        EXPECT_NEAR(out.segments[i][4], corners[(i + 1) % 4][1], 1e-12);
    }
}

TEST_F(TwoGrids, CellStepsFindTheNearestNextCentre) {
    // Holds a start position, the side to step to, and the expected position after one step along
    // x.
    struct Case { double p; bool positive; double next; };
    const Case cases[] = {
        {1.5, true, 1.75},  {0.5, true, 1.25},  {0.5000001, true, 1.25}, {3.9, true, 4.0},
        {3.9, false, 3.5},  {0.4, false, 0.0},  {1.6, false, 1.5},       {-5, true, 0.5},
    };
    // From 0.5 upwards the centre at 0.5 itself is passed over; the system grid then offers 1.5
    // and the local grid 1.25, which is nearer. From 3.9 upwards no centre is left, so the bound
    // 4.0 is the answer, and from 0.4 downwards the bound 0.0.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(handler.moveWorkplane1Cell(1, c.p, c.positive), c.next) << c.p << " " << c.positive;
    // The list must have the same order as in the fixture, since the reference walk pairs its
    // index with the handler's cell ranges.
    const std::vector<const PRJGrid*> grids = {system.get(), local.get()};
    for (int axis = 1; axis <= 3; ++axis)
        for (double p = -0.5; p <= 4.5; p += 0.0625)
            for (bool positive : {true, false})
                EXPECT_EQ(handler.moveWorkplane1Cell(axis, p, positive),
                          scanNextCentre(grids, handler, axis, p, positive))
                    << axis << " " << p << " " << positive;
    // Direction 0 is no axis, so the position comes back unchanged instead of going to a bound.
    EXPECT_EQ(handler.moveWorkplane1Cell(0, 0.3, true), 0.3);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN has no centre on either side, so the upward step gives the maximum of the box and the
    // NaN does not spread.
    EXPECT_EQ(handler.moveWorkplane1Cell(1, nan, true), 4.0);
}

TEST(GridHandler, EqualDistancesKeepTheEarlierGrid) {
    auto a = makeGrid({0, 2}, {0, 1}, {0, 1});
    auto b = makeGrid({0, 1.5f, 2.5f}, {0, 1}, {0, 1});
    GuiPlaneGridHandler handler;
    std::vector<const PRJGrid*> grids = {a.get(), b.get()};
    handler.resetGrids(grids);
    // Centres: a at 1.0; b at 0.75 and 2.0.
    EXPECT_DOUBLE_EQ(handler.moveWorkplane1Cell(1, 1.5, true), 2.0);
    // Above 0.875 grid a offers 1.0 at distance 0.125 and grid b offers 2.0 at distance 1.125, so
    // the nearer one wins whichever grid it comes from.
    EXPECT_DOUBLE_EQ(handler.moveWorkplane1Cell(1, 0.875, true), 1.0);
    // Below 1.375 the candidates are 1.0 from a at distance 0.375 and 0.75 from b at distance
    // 0.625.
    EXPECT_DOUBLE_EQ(handler.moveWorkplane1Cell(1, 1.375, false), 1.0);
    EXPECT_DOUBLE_EQ(handler.moveWorkplane1Cell(1, 0.875, false), 0.75);
    // Same distances: a (earlier) wins.
    std::vector<const PRJGrid*> twice = {a.get(), a.get()};
    // The same grid may be listed twice; each entry is searched on its own.
    handler.resetGrids(twice);
    EXPECT_DOUBLE_EQ(handler.moveWorkplane1Cell(1, 0.0, true), 1.0);
}

TEST_F(TwoGrids, HighFacesOfTheLastGridThatHoldsThePoint) {
    // Holds a point, whether some grid contains it, and the upper faces of its cell on the three
    // axes.
    struct Case { float p[3]; bool found; float face[3]; };
    const Case cases[] = {
        {{1.5f, 0.5f, 0.5f}, true, {2.0f, 1.0f, 1.0f}},   // on local lines: the next line above
        {{1.2f, 0.2f, 0.2f}, true, {1.5f, 0.5f, 1.0f}},
        {{3.2f, 1.2f, 0.2f}, true, {4.0f, 2.0f, 0.5f}},   // the system grid only
        {{4.0f, 2.0f, 1.0f}, true, {4.0f, 2.0f, 1.0f}},   // on the far bounds: the box maximum
        {{5.0f, 0.5f, 0.5f}, false, {-1, -1, -1}},
        {{std::nanf(""), 0.5f, 0.5f}, false, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        // The start value -1 is what the cases without a grid expect back, since a failed search
        // must not write to the output.
        float face[3] = {-1, -1, -1};
        // Both grids hold the point (1.2, 0.2, 0.2), and the later one decides: its z lines are
        // only 0 and 1, so the z face is 1.0, where the system grid would have given 0.5.
        EXPECT_EQ(handler.getGridHighFace(3, false, c.p, face), c.found) << c.p[0];
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(face[a], c.face[a]) << c.p[0] << " axis " << a;
    }
    // Projected, the normal's coordinate does not decide which grid holds it.
    const float off[3] = {1.2f, 0.2f, 9.0f};
    float face[3];
    // The z value 9 lies outside both grids, yet x and y still pick the local grid, whose next x
    // line above 1.2 is 1.5. On the normal axis the answer is the box maximum 1.0.
    EXPECT_TRUE(handler.getGridHighFace(3, true, off, face));
    EXPECT_EQ(face[0], 1.5f);
    EXPECT_EQ(face[2], 1.0f);
}

TEST_F(TwoGrids, BadCellsAreOutlinedFromTheirLines) {
    using Line = qardata::GridSummaryGridLine;
    // The key is only carried along by the line. Which grid and axis a line belongs to comes from
    // the two numbers after it, and its position from the last one.
    const Line::Key key = {1, 2, 3, 4};
    Line x1(key, 0, 1, 1.0), x2(key, 0, 1, 2.0), y5(key, 0, 2, 5.0), y6(key, 0, 2, 6.0), z(key, 0, 3, 0.5);
    EXPECT_EQ(x1.getKey()[3], 4u);
    std::vector<Line*> lines = {&x1, &x2, &y5, &y6};
    handler.highlightBadGridCell(lines);
    Collector out;
    handler.getBadGridCells(3, 0.25, &out);
    const std::vector<Segment> rectangle = {
        {1, 5, 0.25, 1, 6, 0.25}, {2, 5, 0.25, 2, 6, 0.25}, {1, 5, 0.25, 2, 5, 0.25}, {1, 6, 0.25, 2, 6, 0.25}};
    EXPECT_EQ(out.segments, rectangle);

    // With a line along the normal the cell has a place in z too. That line is at 0.5, so the
    // plane at 0.25 shows nothing.
    lines.push_back(&z);
    handler.highlightBadGridCell(lines);
    Collector none;
    handler.getBadGridCells(3, 0.25, &none);
    EXPECT_TRUE(none.segments.empty());

    // A single line across spans nothing; without lines across, the
    // segment spans the grid's box; lines of unknown grids or axes are
    // skipped.
    Line farGrid(key, 9, 1, 3.0), badAxis(key, 0, 7, 1.0);
    std::vector<Line*> partial = {&x1, &y5, &farGrid, &badAxis, nullptr};
    handler.highlightBadGridCell(partial);
    Collector single;
    handler.getBadGridCells(3, 0.25, &single);
    // Only x = 1 and y = 5 are left after skipping. Each spans the other's single position, so
    // both segments start and end at (1, 5). It also shows that a new highlight replaces the
    // former one, since x = 2 and y = 6 are gone.
    EXPECT_EQ(single.segments, (std::vector<Segment>{{1, 5, 0.25, 1, 5, 0.25}, {1, 5, 0.25, 1, 5, 0.25}}));
    std::vector<Line*> across = {&x1};
    handler.highlightBadGridCell(across);
    Collector spanning;
    handler.getBadGridCells(3, 0.25, &spanning);
    // No y line is given, so the line at x = 1 runs over the whole y range 0..2 of grid 0.
    EXPECT_EQ(spanning.segments, (std::vector<Segment>{{1, 0, 0.25, 1, 2, 0.25}}));
    handler.clearBadGridCellHighlights();
    Collector cleared;
    handler.getBadGridCells(3, 0.25, &cleared);
    EXPECT_TRUE(cleared.segments.empty());
}

TEST_F(TwoGrids, SnapLocationsAddTheLinesOfGridsTheMoveCrosses) {
    GuiSnapSpec spec;
    // The spec describes a drag along x while the moved item covers the y range 1.5 to 1.8. Only
    // grids whose y range meets that interval offer their x lines as snap positions.
    spec.setDirectionToMove(1);
    spec.setDirectionToIntersect(2);
    spec.setIntersectPoint(1.5, 1.8);
    // The value put in beforehand has to survive, because the handler adds to the set and does not
    // empty it.
    std::set<double> locations = {-7};
    handler.getSolverGridSnapLocations(3, 0.5, false, spec, locations);
    // The local grid spans y 0..1 and is not crossed.
    EXPECT_EQ(locations, (std::set<double>{-7, 0, 1, 2, 3, 4}));
    spec.setIntersectPoint(0.2, 0.4);
    handler.getSolverGridSnapLocations(3, 0.5, false, spec, locations);
    EXPECT_EQ(locations, (std::set<double>{-7, 0, 1, 1.5, 2, 3, 4}));
    std::set<double> outside;
    // Without projection the plane itself must lie within a grid, and z = 5 is outside both.
    handler.getSolverGridSnapLocations(3, 5.0, false, spec, outside);
    EXPECT_TRUE(outside.empty());
    // A spec without a direction to move yields no positions, even on a projected plane.
    GuiSnapSpec noMove;
    handler.getSolverGridSnapLocations(3, 0.5, true, noMove, outside);
    EXPECT_TRUE(outside.empty());
}

TEST_F(TwoGrids, PlanesKeepOnePositionPerNormal) {
    // The plane keeps a pointer to the handler and asks it for bounds and lines, so the handler
    // has to outlive it.
    GuiPlaneInterface plane(&handler);
    EXPECT_EQ(plane.getDirection(), 1u);
    EXPECT_EQ(plane.getPosition(), 0.0);
    EXPECT_TRUE(plane.isProjectedGrid());
    plane.setDirection(3);
    // The value 2.5 is beyond the z range 0..1 and is stored all the same. Positions are only
    // brought into range by checkValidPosition.
    plane.setPosition(2.5);
    plane.setDirection(1);
    EXPECT_EQ(plane.getPosition(), 0.0);
    plane.setDirection(3);
    EXPECT_EQ(plane.getPosition(), 2.5);
    for (DirectionType bad : {0u, 7u}) {
        // An invalid direction is ignored and the former one stays, so the plane always has a
        // usable normal here.
        plane.setDirection(bad);
        EXPECT_EQ(plane.getDirection(), 3u);
    }
    plane.checkValidPosition();
    EXPECT_EQ(plane.getPosition(), 1.0);
    EXPECT_EQ(plane.getMaximumPosition(), 1.0);
    EXPECT_EQ(plane.getMaximumExtent(1), 4.0);

    plane.setDirection(1);
    plane.setPosition(1.5);
    // The return value tells whether the plane really moved. At 4.0 the step leads to the bound
    // where the plane already is, so it reports false.
    EXPECT_TRUE(plane.moveWorkplane1Cell(true));
    EXPECT_DOUBLE_EQ(plane.getPosition(), 1.75);
    plane.setPosition(4.0);
    EXPECT_FALSE(plane.moveWorkplane1Cell(true));
    Collector lines;
    // Without projection both grids still count at z = 0.5, which gives the 14 lines of the
    // handler's own test.
    plane.setProjectedGrid(false);
    plane.setDirection(3);
    plane.setPosition(0.5);
    plane.refreshValues(&lines);
    EXPECT_EQ(lines.segments.size(), 14u);
    Collector outline;
    plane.refreshOutline(&outline);
    EXPECT_EQ(outline.segments.size(), 4u);
    const float point[3] = {1.2f, 0.2f, 0.2f};
    float face[3];
    EXPECT_TRUE(plane.getGridHighFace(point, face));
    EXPECT_EQ(face[0], 1.5f);
}

TEST(WorkPlanes, PositionsAreClampedOnEveryAxis) {
    GuiPlaneGridHandler handler;
    GuiPlaneInterface plane(&handler);
    // The handler has no grids, so the valid range is 0 to 1: -3 becomes 0, 7 becomes 1, and a NaN
    // becomes the minimum 0.
    const double values[3] = {-3, 7, std::nan("")};
    for (DirectionType d = 1; d <= 3; ++d) {
        plane.setDirection(d);
        plane.setPosition(values[d - 1]);
    }
    // One call corrects the stored positions of all three directions, not just the current one.
    plane.checkValidPosition();
    const double clamped[3] = {0.0, 1.0, 0.0};
    for (DirectionType d = 1; d <= 3; ++d) {
        plane.setDirection(d);
        EXPECT_EQ(plane.getPosition(), clamped[d - 1]) << d;
    }
}

namespace {

// A host whose grids are set by the test through shown and which notes each observing request in
// wishes. The using lines open protected steps of the base class to the tests.
class Manager : public GuiCommonGridInterfaceManager {
public:
    void setObservingGrid(bool observe) override { wishes.push_back(observe); }
    void getGrids(std::vector<const PRJGrid*>& grids) override { grids = shown; }
    using GuiCommonGridInterfaceManager::clearGrids;
    using GuiCommonGridInterfaceManager::getGridHandler;
    using GuiCommonGridInterfaceManager::resetGrids;
    std::vector<bool> wishes;
    std::vector<const PRJGrid*> shown;
};

} // namespace

TEST(GridManager, FourSharedPlanesAndTheGridsOfTheHost) {
    Manager manager;
    GuiPlaneInterface stray(nullptr);
    // The list starts with a foreign plane to show that the call replaces the contents and does
    // not append: four entries come back, not five.
    std::vector<GuiPlaneInterface*> planes = {&stray};
    manager.getGuiPlaneInterfaces(planes);
    ASSERT_EQ(planes.size(), 4u);
    std::vector<GuiPlaneInterface*> again;
    manager.getGuiPlaneInterfaces(again);
    // The same four pointers come back on each call, so callers share the planes and see each
    // other's changes.
    EXPECT_EQ(again, planes);
    for (GuiPlaneInterface* plane : planes) {
        EXPECT_EQ(plane->getGridHandler(), manager.getGridHandler());
        EXPECT_EQ(plane->getDirection(), 1u);
    }
    // The host shows no grids yet, so the reset leaves the default box 0 to 1.
    manager.resetGrids();
    EXPECT_EQ(planes[0]->getMinimumPosition(), 0.0);
    EXPECT_EQ(planes[0]->getMaximumPosition(), 1.0);
    auto grid = makeGrid({0, 8}, {0, 1}, {0, 1});
    manager.shown = {grid.get()};
    // The manager fetches the host's grids during the reset. Changing shown alone has no effect
    // until this call, which then reaches all the planes through their common handler.
    manager.resetGrids();
    EXPECT_EQ(planes[3]->getMaximumPosition(), 8.0);
    manager.clearGrids();
    EXPECT_EQ(planes[3]->getMaximumPosition(), 1.0);
}

TEST(GridManager, OnlyChangesOfTheWishReachTheManager) {
    Manager manager;
    GuiKeepGridUpToDateObserver observer(&manager);
    // The observer starts out not observing, so asking for false is no change: it returns false
    // and the manager is not called.
    EXPECT_FALSE(observer.setObservingGrid(false));
    EXPECT_TRUE(manager.wishes.empty());
    EXPECT_TRUE(observer.setObservingGrid(true));
    EXPECT_EQ(manager.wishes, std::vector<bool>{true});
    // Repeating a wish is filtered out as well, which keeps the manager's count at one.
    EXPECT_FALSE(observer.setObservingGrid(true));
    EXPECT_EQ(manager.wishes.size(), 1u);
    GuiKeepGridUpToDateObserver orphan(nullptr);
    // Without a manager the change is still recorded and reported; there is just nobody to pass it
    // on to.
    EXPECT_TRUE(orphan.setObservingGrid(true));
}
