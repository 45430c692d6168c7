/*
 * Checks how a sloping plate is broken into boxes and prisms, and the two tools beside it: the
 * angle fit and the cutting of line segments. Most staircase tests go through decompose(), which
 * gathers the names, total volume and common box of the pieces in an assembly. Names pin the order
 * and the branch taken, while the volume shows that the pieces add up to the plate. The plate lies
 * in the y-z plane, with its depth along x.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "smartparts/SlopingPlateGeometry.h"

namespace {

constexpr double pi = 3.141592653589793;

struct Pieces {
    std::vector<std::string> names;
    double volume = 0.0;
    QARDoubleBox hull;
};

Pieces decompose(double length, double depth, double thickness, double angle, double* width = nullptr,
                 double* height = nullptr) {
    PRJAssembly owner;
    SlopingPlateStaircase staircase(length, depth, thickness, angle);
    EXPECT_TRUE(staircase.decompose(owner));
    Pieces out;
    // The first piece sets the hull outright; starting from a default box could pull in points
    // that no piece covers.
    bool firstBox = true;
    for (auto it = owner.beginChildren(); it != owner.endChildren(); ++it) {
        out.names.emplace_back((*it)->getName());
        const QARDoubleBox b = (*it)->getParentBox();
        // Objects of type 2 are the prisms, which fill half of their box.
        out.volume += (b.xmax - b.xmin) * (b.ymax - b.ymin) * (b.zmax - b.zmin) * ((*it)->getObjectType() == 2 ? 0.5 : 1.0);
        if (firstBox) {
            out.hull = b;
            firstBox = false;
        } else {
            out.hull.xmin = std::min(out.hull.xmin, b.xmin);
            out.hull.xmax = std::max(out.hull.xmax, b.xmax);
            out.hull.ymin = std::min(out.hull.ymin, b.ymin);
            out.hull.ymax = std::max(out.hull.ymax, b.ymax);
            out.hull.zmin = std::min(out.hull.zmin, b.zmin);
            out.hull.zmax = std::max(out.hull.zmax, b.zmax);
        }
    }
    // The step sizes are results of decompose(), so they can be read only after it has run.
    if (width) *width = staircase.lastStepWidth;
    if (height) *height = staircase.lastStepHeight;
    return out;
}

TEST(SlopingPlateStaircase, ShallowPlateIsThreeStepsAndTwoCaps) {
    double width = 0.0, height = 0.0;
    const Pieces p = decompose(1.0, 1.0, 0.2, 30.0, &width, &height);
    const std::vector<std::string> expected = {"LowZPrism0",  "Cuboid0",     "HighZPrism0", "LowZPrism1", "Cuboid1",
                                               "HighZPrism1", "LowZPrism2",  "Cuboid2",     "HighZPrism2",
                                               "HighZPrism3", "LowYPrism0",  "HighYPrism0", "LowZPrism3"};
    EXPECT_EQ(p.names, expected);
    // The two step sizes are tied by the angle: 0.1474 / 0.2553 is about 0.577, the tangent of 30
    // degrees.
    EXPECT_NEAR(width, 0.1474, 1e-4);
    EXPECT_NEAR(height, 0.2553, 1e-4);
    // The pieces fill the plate's section exactly, and its box.
    EXPECT_NEAR(p.volume, 0.2, 1e-9);
    // The plate's corner sits at the origin. Its length runs to (cos a, sin a) and its thickness
    // to (-0.2 sin a, 0.2 cos a), so y spans -0.1 to 0.866 and z reaches 0.5 + 0.173 = 0.673.
    const double a = 30.0 * pi / 180.0;
    EXPECT_NEAR(p.hull.xmin, 0.0, 1e-9);
    EXPECT_NEAR(p.hull.xmax, 1.0, 1e-9);
    EXPECT_NEAR(p.hull.ymin, -0.2 * std::sin(a), 1e-9);
    EXPECT_NEAR(p.hull.ymax, std::cos(a), 1e-9);
    EXPECT_NEAR(p.hull.zmin, 0.0, 1e-9);
    EXPECT_NEAR(p.hull.zmax, std::sin(a) + 0.2 * std::cos(a), 1e-9);
}

TEST(SlopingPlateStaircase, BranchesAndCountsFollowTheAngle) {
    struct Case {
        double length, thickness, angle;
        std::vector<std::string> names;
    };
    // A plate of n steps has 3n + 4 pieces: 13 for three, 7 for one, 4 for none. Beyond 45 degrees
    // the low and high z prisms trade places.
    const std::vector<Case> cases = {
        {1.0, 0.2, 60.0,
         {"HighZPrism0", "Cuboid0", "LowZPrism0", "HighZPrism1", "Cuboid1", "LowZPrism1", "HighZPrism2", "Cuboid2",
          "LowZPrism2", "LowYPrism0", "LowZPrism3", "HighYPrism0", "HighZPrism3"}},
        {1.0, 0.5, 30.0, {"LowZPrism0", "Cuboid0", "HighZPrism0", "HighZPrism1", "LowYPrism0", "HighYPrism0", "LowZPrism1"}},
        {1.0, 1.0, 45.0, {"HighZPrism0", "LowYPrism0", "HighYPrism0", "LowZPrism0"}},
    };
    for (const Case& c : cases) {
        const Pieces p = decompose(c.length, 1.0, c.thickness, c.angle);
        EXPECT_EQ(p.names, c.names) << c.angle << " " << c.thickness;
        EXPECT_NEAR(p.volume, c.length * c.thickness, 1e-9) << c.angle;
    }
}

TEST(SlopingPlateStaircase, ThickerThanLongIsSwappedAndStepsAcrossTheEnds) {
    SlopingPlateStaircase swapped(0.2, 1.0, 1.0, 30.0);
    // Length and thickness change roles, so the angle is measured from the other side: 90 - 30 =
    // 60.
    EXPECT_DOUBLE_EQ(swapped.storedAngle(), 60.0);
    const Pieces p = decompose(0.2, 1.0, 1.0, 30.0);
    // This must hold first: it guards the indexing below and keeps size() - 4 from wrapping.
    ASSERT_GE(p.names.size(), 7u);
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    EXPECT_EQ(p.names[0].rfind("HighYPrism", 0) == 0 || p.names[0].rfind("LowYPrism", 0) == 0, true) << p.names[0];
    EXPECT_EQ(p.names[1], "Cuboid0");
    EXPECT_EQ((p.names.size() - 4) % 3, 0u);
    EXPECT_NEAR(p.volume, 0.2, 1e-9);
}

TEST(SlopingPlateStaircase, NamesRestartWithEveryDecomposition) {
    PRJAssembly owner;
    SlopingPlateStaircase(1.0, 1.0, 0.2, 30.0).decompose(owner);
    SlopingPlateStaircase(1.0, 1.0, 0.2, 30.0).decompose(owner);
    std::vector<std::string> names;
    for (auto it = owner.beginChildren(); it != owner.endChildren(); ++it) names.emplace_back((*it)->getName());
    ASSERT_EQ(names.size(), 26u);
    // Each plate gives 13 pieces, so entry 13 opens the second one. One owner may therefore hold
    // equal names.
    EXPECT_EQ(names[13], "LowZPrism0");
}

TEST(SlopingPlateStaircase, FarTooThinPlateIsRefusedNotStepped) {
    PRJAssembly owner;
    // The length is 1e12 times the thickness, which would ask for a huge number of steps. The
    // refusal comes before any piece reaches the owner.
    SlopingPlateStaircase staircase(1e9, 1.0, 1e-3, 30.0);
    EXPECT_FALSE(staircase.decompose(owner));
    EXPECT_EQ(owner.beginChildren(), owner.endChildren());
}

TEST(SlopingPlateStaircase, GapRuleCountsDifferencesOnly) {
    // Horizontal with one step: no pair, the start value stays.
    EXPECT_DOUBLE_EQ(SlopingPlateStaircase::gapOf(0.5, 0.3, 1, false), 999999986991104.0);
    // Vertical with one step: only j - i = 0.
    EXPECT_DOUBLE_EQ(SlopingPlateStaircase::gapOf(0.5, 0.3, 1, true), 0.5);
    // Differences -2..2 against 0.5 + k 0.3: 0.1 at k = -2.
    EXPECT_NEAR(SlopingPlateStaircase::gapOf(0.5, 0.3, 3, true), 0.1, 1e-12);
}

TEST(FitSlopeAngle, FindsTheAngleOfABoxFilledByAPlate) {
    const double a = 30.0 * pi / 180.0;
    // These are the outer sizes of a plate of length 1 and thickness 0.2 at 30 degrees, so the
    // fit, started at 45, has to find its way back to 30.
    const double x = std::cos(a) + 0.2 * std::sin(a);
    const double y = std::sin(a) + 0.2 * std::cos(a);
    EXPECT_NEAR(fitSlopeAngle(x, y, 0.2, 45.0), 30.0, 1e-9);
    // Without thickness the plate is the box's diagonal, and the angle is simply atan(1 / 2),
    // about 26.57 degrees.
    EXPECT_NEAR(fitSlopeAngle(2.0, 1.0, 0.0, 45.0), std::atan(0.5) * 180.0 / pi, 1e-9);
}

TEST(FitSlopeAngle, FlatDerivativeKeepsTheStartAngle) {
    // x = 0, w = 0 and t = 0 give a zero derivative.
    EXPECT_DOUBLE_EQ(fitSlopeAngle(0.0, 1.0, 0.0, 0.0), 0.0);
    QuarticStep step(0.0, 1.0, 0.0, 0.0);
    step.evaluate();
    // With a derivative of 0 the step would divide by zero, so none is taken and the angle stays
    // at its start.
    EXPECT_FALSE(step.stepTaken);
    std::ostringstream text;
    text << std::vector<QuarticStep>{step};
    EXPECT_EQ(text.str(), "[0]    x=0 y=1 w=0 t=0 quartic=-1 derivedQuartic=0 Error => improvedT=0\n");
}

TEST(CutSegment, CompletesOnlyAStartedLineAgainstACompleteOne) {
    CutSegment slope;
    // The segment rises by half, so a horizontal line at y = 0.5 meets it at x = 1.0. That the
    // line starts at x = 5, beyond the segment's end, does not matter.
    slope.set({0.0, 0.0}, {2.0, 1.0});
    EXPECT_EQ(slope.kind, SegmentKind::Sloped);
    CutSegment line;
    line.startLine({5.0, 0.5}, SegmentKind::Horizontal);
    ASSERT_EQ(line.completeAgainst(slope), 1);
    EXPECT_DOUBLE_EQ(line.second.x, 1.0);
    EXPECT_DOUBLE_EQ(line.second.y, 0.5);
    // Already complete, or against a started line: nothing.
    EXPECT_EQ(line.completeAgainst(slope), 0);
    CutSegment started;
    started.startLine({0.0, 0.0}, SegmentKind::Vertical);
    CutSegment other;
    other.startLine({1.0, 0.0}, SegmentKind::Horizontal);
    // A started line has no second point yet, so there is nothing to meet, and the failed call
    // must leave the other line incomplete.
    EXPECT_EQ(other.completeAgainst(started), 0);
    EXPECT_EQ(other.complete, 0u);
    // A line that passes beyond the segment misses it.
    CutSegment high;
    // At y = 3 the line would meet only the slope's extension, since the segment itself ends at y
    // = 1.
    high.startLine({0.0, 3.0}, SegmentKind::Horizontal);
    EXPECT_EQ(high.completeAgainst(slope), 0);
}

} // namespace
