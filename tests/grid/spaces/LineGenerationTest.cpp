// A grid space's own line generation: relative cell sizes, object grid
// constraints scaled to the range they apply to, and the report of a
// constraint that cannot be localized.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridSpace.h"
#include "grid/GridTextFailure.h"
#include "grid/PRJBasePoint.h"
#include "io/Messenger.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "tests/grid/spaces/SpacesSupport.h"

namespace {

struct Spaces {
    std::vector<std::unique_ptr<PRJBasePoint>> points;
    GridSpace base;
    GridSpace space;

    Spaces(float extent, float baseStep, const std::vector<float>& own, PRJTransfObj* creator = nullptr)
        : base(QARDoubleBox(0, extent, 0, 1, 0, 1), nullptr, 0), space(QARDoubleBox(0, extent, 0, 1, 0, 1), creator, 0) {
        base.initLineSetRanges();
        space.initLineSetRanges();
        for (int k = 0; static_cast<float>(k) * baseStep <= extent; ++k) add(base, static_cast<float>(k) * baseStep);
        for (float p : own) add(space, p);
    }
    void add(GridSpace& s, float p) {
        points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
        s.lineSet(1).insertLine(points.back().get(), 0.0f);
    }
    std::vector<float> lines() const {
        std::vector<float> out;
        for (const auto& line : space.lineSet(1)) out.push_back(line.first);
        return out;
    }
};

TEST(LineGeneration, RelativeCellSizeIsAShareOfTheRange) {
    // A quarter of 0 .. 2: cells of 0.5, picked among the base's lines.
    Spaces s(2, 0.125f, {0, 2});
    s.space.applyRelativeCellSize(1, 25.0, 0.01f, &s.base);
    EXPECT_EQ(s.lines(), (std::vector<float>{0, 0.5f, 1, 1.5f, 2}));
    // Ten per cent: no cell wider than 0.2.
    Spaces t(2, 0.125f, {0, 2});
    t.space.applyRelativeCellSize(1, 10.0, 0.01f, &t.base);
    const std::vector<float> lines = t.lines();
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_LE(lines[i] - lines[i - 1], 0.20002f) << lines[i];
}

TEST(LineGeneration, CellCountOfAnObjectScalesToTheRangeItMeets) {
    // Ten cells asked of an object 4 long, applied to a range 1 long: 3.
    Spaces s(10, 0.125f, {0, 1, 10});
    const auto ten = minimumCells(10);
    const QARDoubleBox range(0, 1, 0, 1, 0, 1), object(0, 4, 0, 1, 0, 1);
    s.space.applyGridConstraint(range, 0, ten.get(), 0.01f, &s.base, &object);
    EXPECT_EQ(s.space.lineSet(1).countLinesBetween(0, 1), 2);
    // Without the object's box the whole count applies, as far as the
    // base's lines allow.
    Spaces t(10, 0.125f, {0, 1, 10});
    t.space.applyGridConstraint(range, 0, ten.get(), 0.01f, &t.base, nullptr);
    EXPECT_EQ(t.space.lineSet(1).countLinesBetween(0, 1), 7);
    EXPECT_EQ(t.space.lineSet(1).numLines(), 10u);
}

TEST(LineGeneration, UnlocalizableConstraintNamesTheSpaceAndTheObject) {
    Messages messages;
    PRJSolidCuboid creator(qarserial(), CGVector{0, 0, 0}, CGVector{10, 1, 1});
    creator.setName("Block");
    // The object reaches far beyond the only lines inside it.
    PRJSolidCuboid part(qarserial(), CGVector{1, 0.2, 0.2}, CGVector{8, 0.5, 0.5});
    part.setName("Part");
    const float bounds[6] = {1, 9, 0.2f, 0.7f, 0.2f, 0.7f};
    part.setSingleBox(bounds);
    auto four = minimumCells(4);
    part.attachGridConstraint(four.get(), 1);
    Spaces s(10, 0.125f, {0, 4, 6, 10}, &creator);
    s.space.addChildObject(&part, 3);
    std::string text;
    try {
        s.space.generateGridLines(nullptr, nullptr, &s.base, false, false);
    } catch (const GridTextFailure& failure) {
        text = failure.text();
    }
    EXPECT_EQ(text,
              "Grid Constraint on object within localized grid space <Block> could not be applied due to internal "
              "gridding tolerances.\nEncountered with object <Part>.  See documentation for further advice.");
    const Recorded* posted = messages.first(4000, 999);
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->level, 1);
    EXPECT_EQ(posted->text, text);
    part.detachGridConstraint(1, 0);
    GridSpace::clearGridSpaceLinks(&part);
}

}  // namespace
