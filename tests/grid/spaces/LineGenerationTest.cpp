// A grid space's own key-pointing and line generation: lines bleeding out
// of subspaces, the end-line check, relative cell sizes, object grid
// constraints scaled to the range they apply to, and the report of a
// constraint that cannot be localized.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridEnvironment.h"
#include "grid/GridSpace.h"
#include "grid/GridTextFailure.h"
#include "grid/PRJBasePoint.h"
#include "io/Messenger.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJRegionCuboid.h"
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

// The root takes, besides its subspaces' faces, the faces of the spaces and
// objects below that lie on a face of the subspace (and not on the domain's
// face): lines bleed out of a localized grid.
TEST(KeyPointing, LinesBleedFromFacesOnTheSubspaceBoundary) {
    struct Case {
        const char* what;
        QARDoubleBox inner;
        int object;  // 0 none, 1 a cuboid, 2 a region
        bool noBleeding, ignoreZ;
        std::vector<float> expected;
    };
    const QARDoubleBox onX(4, 6, 3, 5, 3, 5), onZ(3, 4, 3, 4, 5, 6);
    const Case cases[] = {
        {"a space and an object on the high x face", onX, 1, false, false, {0, 2, 4, 5, 6, 10}},
        {"no bleeding at all when switched off", onX, 1, true, false, {0, 2, 6, 10}},
        {"a region never bleeds", onX, 2, false, false, {0, 2, 4, 6, 10}},
        {"a space on the high z face", onZ, 0, false, false, {0, 2, 3, 4, 6, 10}},
        {"z faces play no part in two dimensions", onZ, 0, false, true, {0, 2, 6, 10}},
    };
    for (const Case& c : cases) {
        if (c.noBleeding) setenv("NOBLEEDINGGRID", "1", 1);
        GridEnvironment::instance()->refresh();
        // Outlives the spaces that list it.
        std::unique_ptr<PRJTransfObj> object;
        std::vector<std::unique_ptr<PRJBasePoint>> points;
        auto lines = [&](GridSpace& s, const std::vector<float>& at) {
            for (int axis = 1; axis <= 3; ++axis)
                for (float p : at) {
                    points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
                    s.lineSet(axis).insertLine(points.back().get(), 0.0f);
                }
        };
        const QARDoubleBox domain(0, 10, 0, 10, 0, 10);
        GridSpace base(domain, nullptr, 0), root(domain, nullptr, 0);
        base.initLineSetRanges();
        root.initLineSetRanges();
        std::vector<float> half;
        for (int k = 0; k <= 20; ++k) half.push_back(static_cast<float>(k) * 0.5f);
        lines(base, half);
        lines(root, {0, 10});
        auto* s = new GridSpace(QARDoubleBox(2, 6, 2, 6, 2, 6), nullptr, 0);
        auto* d = new GridSpace(c.inner, nullptr, 0);
        s->initLineSetRanges();
        d->initLineSetRanges();
        root.appendSubspace(s);
        s->appendSubspace(d);
        root.propagateTolerances(0, 0.01f, 0.01f, 0.01f, nullptr);
        if (c.object == 1) object = std::make_unique<PRJSolidCuboid>(qarserial(), CGVector{5, 3.5, 3.5}, CGVector{1, 1, 1});
        if (c.object == 2) object = std::make_unique<PRJRegionCuboid>();
        if (object) {
            const float b[6] = {5, 6, 3.5f, 4.5f, 3.5f, 4.5f};
            object->setSingleBox(b);
            object->setGridReset(0);
            d->registerChild(object.get(), d);
        }
        // The order is out of step with the subspaces: the subspaces are
        // not key-pointed themselves, and nothing is checked.
        root.keypointSubspaces(nullptr, domain, &base, c.ignoreZ, false);
        std::vector<float> got;
        for (const auto& line : root.lineSet(1)) got.push_back(line.first);
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(s->lineSet(1).numLines(), 0u) << c.what;
        unsetenv("NOBLEEDINGGRID");
        GridEnvironment::instance()->refresh();
    }
}

TEST(KeyPointing, SubgridWithoutBothEndLinesStopsTheCalculation) {
    Messages messages;
    PRJSolidCuboid creator(qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1});
    creator.setName("Fin");
    GridSpace s(QARDoubleBox(0, 1, 0, 1, 0, 1), &creator, 0);
    s.initLineSetRanges();
    std::vector<std::unique_ptr<PRJBasePoint>> points;
    for (int axis = 1; axis <= 3; ++axis)
        for (float p : {0.0f, 1.0f}) {
            // The y axis keeps only the line on its low end.
            if (axis == 2 && p == 1.0f) continue;
            points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
            s.lineSet(axis).insertLine(points.back().get(), 0.0f);
        }
    EXPECT_THROW(
        {
            try {
                s.checkSubgridKeyPoints();
            } catch (const GridTextFailure& failure) {
                EXPECT_EQ(failure.text(), "subgrid keypointing error");
                throw;
            }
        },
        GridTextFailure);
    const Recorded* posted = messages.first(4000, 17);
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->level, 1);
    char serial[33] = {0};
    creator.serial().toChars(serial);
    EXPECT_EQ(posted->text, std::string("Y direction of grid Fin ") + serial);
}

}  // namespace
