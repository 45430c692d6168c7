// Grid patches taken into a grid space's lines along their axis.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridSpace.h"
#include "grid/GridTextFailure.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGridPatchList.h"
#include "io/Messenger.h"
#include "tests/grid/spaces/SpacesSupport.h"

namespace {

// Two spaces over the same box: base supplies the lines a patch can snap to, and space receives
// them. The points come first among the members so that they are destroyed after both spaces.
struct Patched {
    std::vector<std::unique_ptr<PRJBasePoint>> points;
    GridSpace base{QARDoubleBox(0, 10, 0, 1, 0, 1), nullptr, 0};
    GridSpace space{QARDoubleBox(0, 10, 0, 1, 0, 1), nullptr, 0};

    explicit Patched(const std::vector<float>& own) {
        base.initLineSetRanges();
        space.initLineSetRanges();
        // The base's single lines lie a quarter apart.
        for (int k = 0; k <= 40; ++k) add(base, static_cast<float>(k) * 0.25f);
        for (float p : own) add(space, p);
    }
    void add(GridSpace& s, float p) {
        // The points are allocated one by one, so the raw pointers held by the line sets survive
        // growth of the vector. Axis 1 is x; the other axes get no lines here.
        points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
        s.lineSet(1).insertLine(points.back().get(), 0.0f);
    }
    std::vector<float> lines() const {
        std::vector<float> out;
        for (const auto& line : space.lineSet(1)) out.push_back(line.first);
        return out;
    }
};

// The record is filled by byte offset, not by name, so these numbers must agree with the layout
// PRJGridPatch reads. A wrong offset would put a value into another field without any error.
PRJGridPatch patchOf(int direction, float start, float end, int stepType, int cells, float maxSize, int distribution) {
    GridPatchRecord r;
    r.setInt32(52, direction);
    r.setFloat(56, start);
    r.setFloat(64, end);
    r.setInt32(72, stepType);
    r.setInt32(76, cells);
    r.setFloat(80, maxSize);
    r.setInt32(88, distribution);
    r.setFloat(92, 1.0f);
    return PRJGridPatch(r);
}

TEST(GridSpacePatch, EachDistributionContributesItsLines) {
    struct Case {
        const char* what;
        std::vector<float> own;
        float start, end;
        int stepType, distribution;
        std::vector<float> positions;
        float appliedStart, appliedEnd;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"symmetrical: ends, the line nearest the middle, then the recorded positions", {0, 10}, 2.02f, 5.97f, 1, 3,
         {2.5f, 3.25f}, 2, 6, {0, 2, 2.5f, 3.25f, 4, 6, 10}},
        {"graded by maximum size: the ends only", {0, 10}, 2.02f, 5.97f, 2, 1, {2.5f}, 2, 6, {0, 2, 6, 10}},
        {"uniform whose applied ends coincide: the ends, no constraint", {0, 10}, 2.02f, 5.97f, 1, 0, {}, 3, 3,
         {0, 2, 6, 10}},
        {"uniform by maximum size: cells of at most that size", {0, 2, 6, 10}, 2, 6, 2, 0, {}, 2, 6,
         {0, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 5.5f, 6, 10}},
        {"reaching beyond the range: nothing", {0, 10}, -1.0f, 5.97f, 1, 3, {2.5f}, 2, 6, {0, 10}},
    };
    for (const Case& c : cases) {
        Patched p(c.own);
        PRJGridPatch patch = patchOf(1, c.start, c.end, c.stepType, 5, 0.5f, c.distribution);
        for (float q : c.positions) patch.addPosition(q);
        patch.setAppliedStart(c.appliedStart);
        patch.setAppliedEnd(c.appliedEnd);
        patch.setAppliedCellCount(5);
        p.space.applyGridPatch(&patch, 1, 0.01f, &p.base);
        // Exact comparison of floats works because every position is a multiple of 0.25, which
        // binary floating point holds exactly.
        EXPECT_EQ(p.lines(), c.expected) << c.what;
    }
}

TEST(GridSpacePatch, UniformAdditionalCellsCountTheLinesAlreadyInside) {
    // Applied count 4 and three lines inside 2 .. 6: at least 8 cells there.
    Patched p({0, 2, 3, 4, 5, 6, 10});
    PRJGridPatch patch = patchOf(1, 2, 6, 0, 4, 0.0f, 0);
    patch.setAppliedStart(2);
    patch.setAppliedEnd(6);
    patch.setAppliedCellCount(4);
    p.space.applyGridPatch(&patch, 1, 0.01f, &p.base);
    EXPECT_EQ(p.space.lineSet(1).countLinesBetween(2, 6), 7);
    EXPECT_EQ(p.space.lineSet(1).numLines(), 11u);
}

TEST(GridSpacePatch, UniformPatchAlongAnotherAxisFailsClearly) {
    Messages messages;
    Patched p({0, 10});
    // Direction 2 is y, while the call below applies the patch along axis 1.
    PRJGridPatch patch = patchOf(2, 2, 6, 1, 4, 0.0f, 0);
    patch.setAppliedStart(2);
    patch.setAppliedEnd(6);
    try {
        p.space.applyGridPatch(&patch, 1, 0.01f, &p.base);
        // ADD_FAILURE does not leave the test, so the posted message is still checked when no
        // exception comes.
        ADD_FAILURE() << "no failure";
    } catch (const GridTextFailure& failure) {
        EXPECT_NE(failure.text().find("another axis"), std::string::npos) << failure.text();
    }
    // The failure is reported twice, as an exception and as a message. The pointer leads into the
    // handler's list, so it is used before anything else can be posted.
    const Recorded* posted = messages.first(4000, 999);
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->level, 1);
}

}  // namespace
