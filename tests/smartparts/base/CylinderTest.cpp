/*
 * Checks a cylinder approximated by cuboids and prisms, and the holed cuboid that fills the space
 * around such a cylinder. Both are built from the same record of level, radius, height, sizing
 * rule and prism flag, and build their pieces only when asked to expand or when their children are
 * walked. The tests therefore read counts, boxes and flags first and call primitivesOf()
 * afterwards. Most geometry is judged by summing the pieces' areas in the x-y plane and comparing
 * them with the circle or the enclosing square.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "datasets/object/CylinderDataSet.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/DataChangeRecord.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOHoledCuboid.h"
#include "tests/smartparts/base/SmartPartFixtures.h"

using namespace smartfixtures;

namespace {

constexpr double pi = 3.141592653589793;

// Encodes the values as they are, so that bad levels and sizes reach the part and its own checks.
// Rule 0 keeps the circle's area, rule 2 keeps the pieces within the radius.
GOCylinderRecord record(std::int32_t level, double radius = 1.0, double height = 2.0, std::uint32_t rule = 0,
                        std::uint32_t prisms = 1) {
    GOCylinderData d;
    d.sizingRule = rule;
    d.modelingLevel = level;
    d.radius = radius;
    d.height = height;
    d.usePrisms = prisms;
    return GOCylinder::recordOf(d);
}

// Starting the walk expands a part that is not yet expanded, so a test that cares about
// isExpanded() must check it before calling this. The pointers still belong to the part.
std::vector<PRJTransfObj*> primitivesOf(GOGenericObject& part) {
    std::vector<PRJTransfObj*> out;
    for (auto it = part.beginChildren(); it != part.endChildren(); ++it) out.push_back(*it);
    return out;
}

// The pieces' summed area in the x-y plane; a prism fills half its box.
double crossSection(const std::vector<PRJTransfObj*>& pieces) {
    double area = 0.0;
    // Parent boxes are used, so turned pieces are measured where they lie. Nothing is subtracted
    // for overlaps: two pieces covering the same spot would count twice.
    for (const PRJTransfObj* p : pieces) {
        const QARDoubleBox b = p->getParentBox();
        area += (b.xmax - b.xmin) * (b.ymax - b.ymin) * (p->getObjectType() == 2 ? 0.5 : 1.0);
    }
    return area;
}

// ---- Expansion ----

TEST(Cylinder, LevelZeroIsTheCentreSquareAlone) {
    // The prism flag must make no difference at level 0, where there is no staircase to smooth.
    for (std::uint32_t prisms : {0u, 1u}) {
        GOCylinder rule0(record(0, 1.0, 2.0, 0, prisms));
        const auto pieces = primitivesOf(rule0);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_STREQ(pieces[0]->getName(), "Cuboid Centre");
        EXPECT_NEAR(crossSection(pieces), pi, 1e-9); // the circle's area
        // Under rule 2 the square's side is the diameter, 2 for radius 1, where rule 0 gives the
        // square root of pi, about 1.772.
        GOCylinder rule2(record(0, 1.0, 2.0, 2, prisms));
        const QARDoubleBox b = primitivesOf(rule2)[0]->getParentBox();
        EXPECT_NEAR(b.xmax - b.xmin, 2.0, 1e-12);
        EXPECT_NEAR(b.zmax - b.zmin, 2.0, 1e-12);
    }
}

TEST(Cylinder, LevelOneIsAnOctagonInItsOrder) {
    GOCylinder part(record(1, 0.5, 2.0));
    const auto pieces = primitivesOf(part);
    EXPECT_EQ(namesOf(pieces), (std::vector<std::string>{"Cuboid Centre", "Cuboid 1", "Cuboid 2", "Cuboid 3",
                                                         "Cuboid 4", "Prism 1", "Prism 2", "Prism 3", "Prism 4"}));
    EXPECT_NEAR(crossSection(pieces), pi * 0.25, 1e-9);
    // Each prism fills the box between the two staircase points of its
    // quadrant: x from s' to s and y from c to c', turned into place.
    const double step = pi / 4.0;
    // A regular octagon with corner distance r has the area 4 r² sin(45°). Setting that equal to
    // the circle's pi * 0.25 gives r of about 0.527, a little more than the radius 0.5.
    const double r = 0.5 * std::sqrt(pi / (2.0 * std::sin(step) * 2.0));
    // The corners lie at half steps, 22.5° and 67.5°, so s0 and c1 are both about 0.202 and c0 and
    // s1 both about 0.487.
    const double s0 = r * std::sin(0.5 * step), c0 = r * std::cos(0.5 * step);
    const double s1 = r * std::sin(1.5 * step), c1 = r * std::cos(1.5 * step);
    // Each row holds xmin, xmax, ymin and ymax. The quadrants run clockwise from the one where x
    // and y are both positive.
    const double expected[4][4] = {{s0, s1, c1, c0}, {s0, s1, -c0, -c1}, {-s1, -s0, -c0, -c1}, {-s1, -s0, c1, c0}};
    for (int k = 0; k < 4; ++k) {
        // The first five pieces are the centre and the four slabs, so the prisms start at index 5.
        const QARDoubleBox b = pieces[5 + k]->getParentBox();
        EXPECT_NEAR(b.xmin, expected[k][0], 1e-12) << k;
        EXPECT_NEAR(b.xmax, expected[k][1], 1e-12) << k;
        EXPECT_NEAR(b.ymin, expected[k][2], 1e-12) << k;
        EXPECT_NEAR(b.ymax, expected[k][3], 1e-12) << k;
    }
}

struct LevelCase {
    std::int32_t level;
    std::uint32_t prisms;
    // What getChildCount() answers before expansion. It is an estimate and can lie well below the
    // number built, so it must not be used as the exact size of the child list.
    std::uint32_t counted;
    std::size_t built;
};

class CylinderLevels : public ::testing::TestWithParam<LevelCase> {};

// The same area as the circle at every level, with and without prisms; the
// count answered beforehand is the estimate the part always gave.
TEST_P(CylinderLevels, BuildTheCirclesAreaAndCountAsBefore) {
    const LevelCase& c = GetParam();
    GOCylinder part(record(c.level, 1.0, 1.0, 0, c.prisms));
    // The count has to be read before primitivesOf() expands the part, as it is the answer given
    // from the data alone that is pinned here.
    EXPECT_EQ(part.getChildCount(), c.counted);
    const auto pieces = primitivesOf(part);
    EXPECT_EQ(pieces.size(), c.built);
    EXPECT_NEAR(crossSection(pieces), pi, 1e-9);
    std::size_t centres = 0;
    for (const PRJTransfObj* p : pieces) centres += std::string(p->getName()) == "Cuboid Centre";
    EXPECT_EQ(centres, 1u);
}

// The estimates follow 5 × level + 1 with prisms and level + 1 without. The pieces built are more:
// level 7 makes 17 without prisms, the centre and 16 slabs, and 28 more with them, 45 in all.
// Level 397 checks that area and count still hold for a very fine staircase.
INSTANTIATE_TEST_SUITE_P(Levels, CylinderLevels,
                         ::testing::Values(LevelCase{1, 1, 6, 9}, LevelCase{2, 1, 11, 13}, LevelCase{2, 0, 3, 5},
                                           LevelCase{7, 1, 36, 45}, LevelCase{7, 0, 8, 17},
                                           LevelCase{397, 0, 398, 797}));

TEST(Cylinder, TheEnclosingRuleSpansExactlyTheRadius) {
    for (std::int32_t level : {0, 1, 5, 20})
        for (std::uint32_t prisms : {0u, 1u}) {
            GOCylinder part(record(level, 0.75, 1.0, 2, prisms));
            // The box is read before the pieces are walked, and it must span the full radius at
            // every level tried, whatever the staircase looks like.
            const QARDoubleBox b = part.getLocalBox();
            EXPECT_NEAR(b.xmin, -0.75, 1e-12);
            EXPECT_NEAR(b.ymax, 0.75, 1e-12);
            EXPECT_EQ(part.isExpanded(), 0u); // the box is the data's
            for (const PRJTransfObj* p : primitivesOf(part)) {
                const QARDoubleBox pb = p->getParentBox();
                // No piece may stick out beyond the radius; the 1e-12 only allows for rounding.
                EXPECT_GE(pb.xmin, -0.75 - 1e-12);
                EXPECT_LE(pb.ymax, 0.75 + 1e-12);
            }
        }
}

TEST(Cylinder, ItsOwnVisitNeitherExpandsNorWalks) {
    // The using declaration keeps the base class's other visit overloads visible, which the two
    // overrides would otherwise hide. Neither override walks any further, so a part left
    // unexpanded shows that accept() alone builds nothing. The separate counters show that a holed
    // cuboid is not reported as a cylinder.
    struct Seen : QARVisitor {
        using QARVisitor::visit;
        int cylinders = 0, holed = 0;
        void visit(GOCylinder*) override { ++cylinders; }
        void visit(GOHoledCuboid*) override { ++holed; }
    } seen;
    GOCylinder part(record(1));
    part.accept(seen);
    GOHoledCuboid holed(record(1));
    holed.accept(seen);
    EXPECT_EQ(seen.cylinders, 1);
    EXPECT_EQ(seen.holed, 1);
    EXPECT_EQ(part.isExpanded(), 0u);
    EXPECT_EQ(holed.isExpanded(), 0u);
}

// ---- Records and bad input ----

TEST(Cylinder, RecordsRoundTripAndBadOnesMakeAnInvalidPart) {
    const struct {
        const char* what;
        GOCylinderRecord in;
        // The numbers expected from checkData(): 1 for the level, 2 for the radius, 3 for the
        // height, in that order when several apply.
        std::vector<std::uint32_t> problems;
    } cases[] = {
        {"valid", record(3, 0.5, 2.0), {}},
        {"negative level", record(-1), {1}},
        {"huge level", record(std::numeric_limits<std::int32_t>::max()), {1}},
        {"past the last level", record(GOCylinder::maxModelingLevel + 1), {1}},
        {"NaN radius", record(1, std::numeric_limits<double>::quiet_NaN()), {2}},
        {"infinite height", record(1, 1.0, std::numeric_limits<double>::infinity()), {3}},
        {"all bad", record(-5, -1.0, 0.0), {1, 2, 3}},
    };
    for (const auto& c : cases) {
        GOCylinder part(c.in);
        EXPECT_EQ(part.isValid(), c.problems.empty() ? 1u : 0u) << c.what;
        // checkData() writes its findings from index 1 on and returns how many there are, so three
        // problems need a vector of four.
        std::vector<std::uint32_t> problems(4, 0);
        EXPECT_EQ(part.checkData(problems), static_cast<int>(c.problems.size())) << c.what;
        for (std::size_t i = 0; i < c.problems.size(); ++i) EXPECT_EQ(problems[i + 1], c.problems[i]) << c.what;
        if (!c.problems.empty()) {
            // An invalid part must still answer safely to every query: expansion reports 0, there
            // are no children, and the box has no width.
            EXPECT_EQ(part.expand(), 0) << c.what;
            EXPECT_EQ(part.getChildCount(), 0u) << c.what;
            const QARDoubleBox b = part.getLocalBox();
            EXPECT_EQ(b.xmax - b.xmin, 0.0) << c.what;
        }
    }
    GOCylinder part(record(3, 0.5, 2.0, 1, 0));
    // This name is 32 characters long, and the byte at offset 16 + 32 of the record written below
    // must still be zero.
    part.setName("A cylinder with a long name, cut");
    GOCylinderRecord out;
    part.getRecord(out);
    GOCylinder again(out);
    EXPECT_EQ(again.cylinderData().modelingLevel, 3);
    EXPECT_EQ(again.cylinderData().sizingRule, 1u);
    EXPECT_EQ(again.cylinderData().usePrisms, 0u);
    EXPECT_EQ(again.cylinderData().radius, 0.5);
    EXPECT_EQ(again.cylinderData().recordWord, 1u);
    EXPECT_EQ(out.data()[16 + 32], 0);
    // A record of full length is refused too when its data are bad.
    EXPECT_EQ(again.setFromRecord(record(-1)), 0);
}

TEST(Cylinder, ARecordOfTooFewBytesIsRefused) {
    GOCylinder part(record(2, 0.5, 1.0));
    // The level of -1 is a marker: had any of this record been taken over, the part's level would
    // no longer be 2 and the part would be invalid.
    const GOCylinderRecord bad = record(-1);
    // One byte short is enough for refusal, and the null pointer below is refused even though the
    // size passed with it is right.
    EXPECT_EQ(part.setFromRecord(bad.data(), GOCylinderRecord::size - 1), 0);
    EXPECT_EQ(part.setFromRecord(nullptr, GOCylinderRecord::size), 0);
    EXPECT_EQ(part.cylinderData().modelingLevel, 2);
    EXPECT_EQ(part.isValid(), 1u);
    const GOCylinderRecord good = record(4, 0.5, 1.0);
    EXPECT_EQ(part.setFromRecord(good.data(), GOCylinderRecord::size), 1);
    EXPECT_EQ(part.cylinderData().modelingLevel, 4);
}

TEST(Cylinder, AnUnknownSizingRuleGivesAFlatPart) {
    // The sizing rule takes no part in the validity check, so rule 9 leaves the part valid and
    // expansion still answers 1, but its box has zero width.
    GOCylinder part(record(1, 1.0, 1.0, 9));
    EXPECT_EQ(part.isValid(), 1u);
    const QARDoubleBox b = part.getLocalBox();
    EXPECT_EQ(b.xmax - b.xmin, 0.0);
    EXPECT_EQ(part.expand(), 1);
}

TEST(Cylinder, TakesMaterialAndThermalAnywhereAndFinishOrRadiationWhole) {
    GOCylinder part;
    // Face 0 stands for the whole part. Material (2) and thermal (5) are accepted on a single face
    // as well, finish (3) and radiation (8) only on face 0, and kinds 10 and 9 not even there.
    const struct {
        int kind, face;
        bool accepted;
    } cases[] = {{2, 3, true}, {5, 6, true}, {3, 0, true}, {3, 1, false}, {8, 0, true},
                 {8, 2, false}, {10, 0, false}, {9, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(part.acceptsAttachmentKind(c.kind, c.face), c.accepted) << c.kind;
}

// ---- Sizing ----

TEST(Cylinder, ResizingTakesTheChangedOrSmallerExtent) {
    // Every case starts from radius 1 and height 2, so the current extents are 2, 2 and 2. A
    // circle has one diameter, so one of x and y must win: 4 and 3 both differ from 2, the smaller
    // one is taken, and the radius becomes 1.5.
    const struct {
        double ex, ey, ez;
        double radius, height;
    } cases[] = {
        {3.0, 2.0, 5.0, 1.5, 5.0},   // x changed, y kept
        {2.0, 3.0, 5.0, 1.5, 5.0},   // y changed, x kept
        {4.0, 3.0, 1.0, 1.5, 1.0},   // both changed: the smaller
        {2.0, 2.0, 1.0, 1.0, 1.0},   // neither: x
        {-3.0, 2.0, 1.0, 1.5, 1.0},  // a turned part's negative extent
        {3.0, 2.0, 0.0, 1.0, 2.0},   // an invalid height changes nothing
    };
    for (const auto& c : cases) {
        GOCylinder part(record(1, 1.0, 2.0));
        part.expand();
        part.applySize(CGVector(c.ex, c.ey, c.ez));
        EXPECT_DOUBLE_EQ(part.cylinderData().radius, c.radius) << c.ex << "," << c.ey;
        EXPECT_DOUBLE_EQ(part.cylinderData().height, c.height) << c.ex << "," << c.ey;
    }
    GOCylinder moved(record(1, 1.0, 2.0));
    // The radius grows from 1 to 1.5 and the centre moves by the same 0.5, so the low edge in x
    // stays at -1.
    moved.applySize(CGVector(3.0, 3.0, 2.0));
    EXPECT_NEAR(moved.getPosition().x, 0.5, 1e-12);
    EXPECT_EQ(moved.isExpanded(), 0u);
}

// ---- Power and conversion ----

TEST(Cylinder, SharesItsPowerAndConvertsWithOneCopyPerDistinctShare) {
    auto heat = thermal(12.0f);
    GOCylinder part(record(1, 0.5, 2.0));
    part.attachAttribute(heat.get(), 0);
    const auto pieces = primitivesOf(part);
    ASSERT_EQ(pieces.size(), 9u);
    double total = 0.0;
    std::set<PRJProperty*> distinct;
    for (const PRJTransfObj* p : pieces) {
        auto* share = dynamic_cast<PRJThermalP*>(p->getAttribute(5, 0));
        ASSERT_NE(share, nullptr);
        // The pieces carry shares made for them, not the attribute attached to the part.
        EXPECT_NE(share, heat.get());
        total += share->getTotalPower();
        distinct.insert(share);
    }
    // The powers are floats and nine of them are added, hence the wider tolerance.
    EXPECT_NEAR(total, 12.0, 1e-4);

    AssemblyConversion result;
    part.buildAssembly(result);
    ASSERT_NE(result.assembly, nullptr);
    EXPECT_EQ(result.assembly->getChildCount(), 9u);
    EXPECT_STREQ(result.assembly->getName(), part.getName());
    // The centre, the slab ring and the prism ring.
    EXPECT_EQ(result.count, 3u);
    ASSERT_EQ(result.attributes.size(), 3u);
    // The copies in the result are separate from the shares on the part's own primitives, so
    // freeing them leaves the part usable.
    for (PRJProperty* copy : result.attributes) EXPECT_EQ(distinct.count(copy), 0u);
    // The caller owns both the assembly and the attribute copies. The assembly goes first, while
    // the copies attached to its children still exist.
    delete result.assembly;
    for (PRJProperty* copy : result.attributes) delete copy;
}

TEST(Cylinder, AnInvalidPartConvertsToNothing) {
    GOCylinder part(record(-1));
    AssemblyConversion result;
    part.buildAssembly(result);
    EXPECT_EQ(result.assembly, nullptr);
    EXPECT_EQ(result.count, 0u);
}

TEST(Cylinder, ACloneHasANewSerialTheDataAndNoPrimitives) {
    GOCylinder part(record(2, 0.3, 1.0));
    // The original is expanded first; otherwise an unexpanded clone would prove nothing about the
    // primitives being left out.
    part.expand();
    std::unique_ptr<PRJTransfObj> copy(part.clone());
    auto* cylinder = dynamic_cast<GOCylinder*>(copy.get());
    ASSERT_NE(cylinder, nullptr);
    EXPECT_FALSE(cylinder->hasSameSerial(part));
    EXPECT_EQ(cylinder->cylinderData().modelingLevel, 2);
    EXPECT_EQ(cylinder->isExpanded(), 0u);
    EXPECT_EQ(cylinder->isValid(), 1u);
}

// ---- Sheet ----

TEST(Cylinder, TheSheetShowsAndTakesTheConstructionData) {
    GOCylinder part(record(1, 0.5, 2.0));
    // Expanded here so that the last check can see the new radius discard the old pieces.
    part.expand();
    qardata::CylinderDataSet shown(nullptr);
    part.getData(&shown);
    double radius = 0.0;
    EXPECT_TRUE(shown.radius.getValue(radius));
    EXPECT_EQ(radius, 0.5);
    qardata::CylinderDataSet next(nullptr), old(nullptr);
    // Only the radius is marked as modified. That alone must change the data, report a model and a
    // shape change, and force a rebuild.
    next.radius.setModifiedValue(0.75);
    qardata::DataChangeRecord change;
    part.setData(&next, &old, change);
    EXPECT_EQ(part.cylinderData().radius, 0.75);
    EXPECT_TRUE(change.isModelChanged());
    EXPECT_TRUE(change.isShapeChanged());
    EXPECT_EQ(part.isExpanded(), 0u);
}

// ---- Holed cuboid ----

struct HoledCase {
    std::int32_t level;
    std::uint32_t prisms;
    // Includes the four plates around the outside, which are there at every level.
    std::size_t pieces;
};

class HoledCuboidLevels : public ::testing::TestWithParam<HoledCase> {};

TEST_P(HoledCuboidLevels, BuildWhatItCountsAndTellTheOpenArea) {
    const HoledCase& c = GetParam();
    GOHoledCuboid part(record(c.level, 1.0, 1.0, 2, c.prisms));
    EXPECT_EQ(part.getChildCount(), c.pieces);
    // Measuring needs the pieces, so the part expands for it and clears them again. Asking twice
    // must give exactly the same number.
    const double open = part.getOpenArea();
    EXPECT_EQ(part.isExpanded(), 0u); // measured and cleared again
    EXPECT_EQ(part.getOpenArea(), open);
    const auto pieces = primitivesOf(part);
    EXPECT_EQ(pieces.size(), c.pieces);
    // The square around radius 1 has the area 4. What the pieces leave uncovered is the open area;
    // the last four are skipped because they are the flat plates.
    EXPECT_NEAR(open, 4.0 - crossSection(std::vector<PRJTransfObj*>(pieces.begin(), pieces.end() - 4)), 1e-9);
    // The plates close the square of side 2R, flat on its sides.
    const int directions[4] = {2, 2, 1, 1};
    const double sides[4][2] = {{-1.0, 1.0}, {-1.0, -1.0}, {-1.0, -1.0}, {1.0, -1.0}};
    for (std::size_t k = 0; k < 4; ++k) {
        const PRJTransfObj* plate = pieces[pieces.size() - 4 + k];
        EXPECT_EQ(plate->getCollapsedTo(), 1) << k;
        EXPECT_EQ(plate->getCollapseDirection(), directions[k]) << k;
        EXPECT_NEAR(plate->getPosition().x, sides[k][0], 1e-12) << k;
        EXPECT_NEAR(plate->getPosition().y, sides[k][1], 1e-12) << k;
    }
    if (c.level == 0) {
        // With no pieces besides the plates, the whole square is open, so the value is exact.
        EXPECT_EQ(open, 4.0);
    }
}

// Level 0 leaves just the four plates. From level 1 on, these counts are 4 × level without prisms
// and 8 × level with them, so level 6 with prisms gives 48.
INSTANTIATE_TEST_SUITE_P(Levels, HoledCuboidLevels,
                         ::testing::Values(HoledCase{0, 0, 4}, HoledCase{0, 1, 4}, HoledCase{1, 0, 4},
                                           HoledCase{1, 1, 8}, HoledCase{2, 0, 8}, HoledCase{2, 1, 16},
                                           HoledCase{6, 1, 48}));

TEST(HoledCuboid, PiecesAreNamedByStepAndThePlatesComeLast) {
    // In a name the first number runs over the four quadrants and the second is the step. At level
    // 2 the prisms have two steps and the cuboids one, which with the plates makes 16 pieces.
    GOHoledCuboid part(record(2, 1.0, 1.0, 2, 1));
    EXPECT_EQ(namesOf(primitivesOf(part)),
              (std::vector<std::string>{"SolidCuboid1-1", "SolidCuboid2-1", "SolidCuboid3-1", "SolidCuboid4-1",
                                        "SolidPrism1-1", "SolidPrism2-1", "SolidPrism3-1", "SolidPrism4-1",
                                        "SolidPrism1-2", "SolidPrism2-2", "SolidPrism3-2", "SolidPrism4-2",
                                        "SurroundCuboid1", "SurroundCuboid2", "SurroundCuboid3",
                                        "SurroundCuboid4"}));
    // The hole stays open: nothing covers the axis.
    const auto pieces = primitivesOf(part);
    for (auto it = pieces.begin(); it != pieces.end() - 4; ++it) {
        const PRJTransfObj* p = *it;
        const QARDoubleBox b = p->getParentBox();
        // The comparisons are strict, so a piece may touch the axis but not contain it.
        EXPECT_FALSE(b.xmin < 0.0 && b.xmax > 0.0 && b.ymin < 0.0 && b.ymax > 0.0) << p->getName();
    }
}

TEST(HoledCuboid, ReadsItsDataFromTheFrontOfAKindRecord) {
    KindRecord kind;
    const GOCylinderRecord front = record(2, 0.5, 1.0, 2, 0);
    // Only the front of the larger record is filled. The part must read its data there and write
    // them back to the same place, with the level at offset 60 and the radius at 64.
    std::memcpy(kind.data(), front.data(), GOCylinderRecord::size);
    GOHoledCuboid part(PRJTransfObjRecord(), kind);
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_EQ(part.getChildCount(), 8u);
    KindRecord out;
    part.getRecord(out);
    EXPECT_EQ(out.getInt32(60), 2);
    EXPECT_EQ(out.getDouble(64), 0.5);
}

TEST(HoledCuboid, AnInvalidPartBuildsNothingAndKeepsItsOpenArea) {
    GOHoledCuboid part(record(-1));
    EXPECT_EQ(part.expand(), 0);
    // With nothing built there is nothing to measure, so the value stays at 0.
    EXPECT_EQ(part.getOpenArea(), 0.0);
    EXPECT_EQ(part.getObjectType(), 33);
}

} // namespace
