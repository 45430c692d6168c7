/*
 * Builds sloping plates from hand-made binary records and checks what they derive from them:
 * validity codes, boxes, child pieces, grid constraints, resized data and converted assemblies.
 * Most tests describe a plate with plate(), turn it into bytes with recordOf() and construct the
 * part from those, so record decoding is exercised along the way. Pieces and constraints are read
 * after expand(), which builds them. Expected geometry is worked out here from the sine and cosine
 * of the slope, with tolerances that allow for the record's single-precision fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "core/CGTransform.h"
#include "core/CGVector.h"
#include "smartparts/GOSlopingPlate.h"

namespace {

constexpr double pi = 3.141592653589793;
// Compares false with everything, so a plain "not greater than zero" style of check can let it
// through; the tests feed it in as a width to pin that down.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Level 0 gives the thick plate built from many pieces, level 1 the thin one built from a single
// primitive. With define at 1 the length and angle come from opposite and adjacent, and the length
// and angle passed here are replaced; the default 0 uses them as given.
GOSlopingPlateData plate(double width, double length, double angle, double thickness, std::uint32_t level,
                         std::uint32_t define = 0, double opposite = 0.0, double adjacent = 0.0) {
    GOSlopingPlateData d;
    d.widthX0 = width;
    d.lengthY0 = length;
    d.angle = angle;
    d.thicknessZ0 = thickness;
    d.modelingLevel = level;
    d.defineUsing = define;
    d.opposite = opposite;
    d.adjacent = adjacent;
    return d;
}

// Writes the fields at their fixed byte offsets, leaving the bytes before 56 as the record's
// constructor made them. Lengths and angles are narrowed to float, so 0.2 does not come back as
// the same double, while values such as 0.25 or 30 do.
SlopingPlateRecord recordOf(const GOSlopingPlateData& d) {
    SlopingPlateRecord r;
    auto putF = [&r](std::size_t at, double v) {
        const float f = static_cast<float>(v);
        std::memcpy(r.data() + at, &f, 4);
    };
    auto putW = [&r](std::size_t at, std::uint32_t v) { std::memcpy(r.data() + at, &v, 4); };
    putF(56, d.widthX0);
    putF(60, d.lengthY0);
    putF(64, d.thicknessZ0);
    putW(68, d.lengthUnit);
    putF(72, d.angle);
    putW(76, d.angleUnit);
    putW(80, d.modelingLevel);
    putW(84, d.carriedWord);
    putF(88, d.opposite);
    putF(92, d.adjacent);
    putW(96, d.defineUsing);
    return r;
}

// Keeps the children's own order, so a comparison with the result checks sequence as well as
// content.
std::vector<std::string> namesOf(GOSlopingPlate& part) {
    std::vector<std::string> out;
    for (auto it = part.beginChildren(); it != part.endChildren(); ++it) out.emplace_back((*it)->getName());
    return out;
}

// checkData returns the number of codes and puts the first at index 1, so slot 0 is skipped. Five
// slots leave room for four codes, the longest list expected here.
std::vector<std::uint32_t> problemsOf(GOSlopingPlate& part) {
    std::vector<std::uint32_t> list(5, 0);
    const int n = part.checkData(list);
    return std::vector<std::uint32_t>(list.begin() + 1, list.begin() + 1 + n);
}

TEST(SlopingPlate, DefaultIsAValidThinPlate) {
    GOSlopingPlate part;
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_EQ(part.getObjectType(), 25);
    EXPECT_NEAR(part.plateData().opposite, 0.7071067811865476, 1e-15);
    EXPECT_FALSE(part.canBuildAssembly());
    EXPECT_EQ(part.countPrimitives(), 0u); // not expanded yet
    ASSERT_EQ(part.expand(), 1);
    EXPECT_EQ(namesOf(part), std::vector<std::string>{"SlopingPlatePrimitive"});
    EXPECT_FALSE(part.acceptsAttachmentKind(3, 7));
    EXPECT_TRUE(part.acceptsAttachmentKind(10, 1));
}

TEST(SlopingPlate, ChecksReportEveryFailedRuleInOrder) {
    struct Case {
        GOSlopingPlateData data;
        std::vector<std::uint32_t> codes;
    };
    // Rows two and three differ only in level, which is what adds code 5. Row five derives a
    // length of 2 from its sides and still expects code 2, because the rise is zero.
    const std::vector<Case> cases = {
        {plate(1, 1, 30, 0, 1), {}},
        {plate(1, 1, 90, 0, 1), {3}},
        {plate(1, 1, 90, 0, 0), {3, 5}},
        {plate(0, 0, 90, 0, 0), {1, 2, 3, 5}},
        {plate(1, 1, 30, 0, 1, 1, 0.0, 2.0), {2}},
        {plate(nan, 1, 30, 0, 1), {1}},
    };
    for (const Case& c : cases) {
        GOSlopingPlate part(recordOf(c.data));
        EXPECT_EQ(problemsOf(part), c.codes) << c.data.angle << " " << c.data.widthX0;
        EXPECT_EQ(part.isValid(), c.codes.empty() ? 1u : 0u);
    }
    // Sides given with no rise: flat, as long as the run.
    GOSlopingPlate flat(recordOf(plate(1, 1, 30, 0, 1, 1, 0.0, 2.0)));
    // The angle of 30 and length of 1 in the record have been overwritten by values derived from
    // the sides.
    EXPECT_EQ(flat.plateData().angle, 0.0);
    EXPECT_EQ(flat.plateData().lengthY0, 2.0);
}

TEST(SlopingPlate, ShortRecordIsRefused) {
    GOSlopingPlate part;
    const SlopingPlateRecord r = recordOf(plate(2, 1, 30, 0, 1));
    // The last field starts at 96 and takes four bytes, so 100 is the smallest complete record.
    // One byte fewer must leave the plate untouched, still at its default width of 1.
    EXPECT_EQ(part.setFromRecord(r.data(), 99), 0);
    EXPECT_EQ(part.plateData().widthX0, 1.0);
    EXPECT_EQ(part.setFromRecord(r.data(), 100), 1);
    EXPECT_EQ(part.plateData().widthX0, 2.0);
}

TEST(SlopingPlate, RecordRoundTripKeepsTheOtherIdentity) {
    GOSlopingPlateData d = plate(2, 3, 30, 0.25, 0);
    d.lengthUnit = 4;
    d.angleUnit = 1;
    d.carriedWord = 7;
    GOSlopingPlate source(recordOf(d));
    source.setName("source");
    SlopingPlateRecord r;
    source.getRecord(r);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 16), "source");
    GOSlopingPlate target;
    target.setName("target");
    EXPECT_EQ(target.setFromRecord(r), 1);
    // The record carries the name "source", yet loading it takes the plate data and leaves the
    // target's name alone.
    EXPECT_STREQ(target.getName(), "target");
    const GOSlopingPlateData& t = target.plateData();
    EXPECT_EQ(t.widthX0, 2.0);
    EXPECT_EQ(t.lengthY0, 3.0);
    EXPECT_EQ(t.thicknessZ0, 0.25f);
    EXPECT_EQ(t.angle, 30.0);
    // The unit words travel beside the numbers without scaling them: the width is still 2 with
    // length unit 4.
    EXPECT_EQ(t.lengthUnit, 4u);
    EXPECT_EQ(t.angleUnit, 1u);
    EXPECT_EQ(t.carriedWord, 7u);
    EXPECT_EQ(t.modelingLevel, 0u);
}

TEST(SlopingPlate, LocalBoxFollowsLevelAndDefinition) {
    const double a = 30.0 * pi / 180.0;
    GOSlopingPlate thick(recordOf(plate(2, 1, 30, 0.2, 0)));
    QARDoubleBox b = thick.getLocalBox();
    // Thickness is measured square to the slope, so the top face shifts by -t sin a in y and t cos
    // a in z. For length 1, 30 degrees and t = 0.2, y runs from -0.1 to 0.866 and z reaches 0.5 +
    // 0.173 = 0.673.
    EXPECT_NEAR(b.ymin, -0.2 * std::sin(a), 1e-6);
    EXPECT_NEAR(b.ymax, std::cos(a), 1e-6);
    EXPECT_NEAR(b.zmax, std::sin(a) + 0.2 * std::cos(a), 1e-6);
    EXPECT_NEAR(b.xmax, 2.0, 1e-12);
    GOSlopingPlate sides(recordOf(plate(1, 1, 30, 0, 1, 1, 3.0, 4.0)));
    b = sides.getLocalBox();
    EXPECT_NEAR(b.ymax, 4.0, 1e-6);
    EXPECT_NEAR(b.zmax, 3.0, 1e-6);
    // Rise 3 and run 4 give a sloping length of 5, replacing the 1 passed in.
    EXPECT_NEAR(sides.plateData().lengthY0, 5.0, 1e-6);
    // The thin primitive spans the run along y and the rise along z.
    ASSERT_EQ(sides.expand(), 1);
    const QARDoubleBox p = (*sides.beginChildren())->getParentBox();
    EXPECT_NEAR(p.ymax - p.ymin, 4.0, 1e-6);
    EXPECT_NEAR(p.zmax - p.zmin, 3.0, 1e-6);
}

TEST(SlopingPlate, ThickExpansionOrdersPiecesAndConstrainsTheSteps) {
    GOSlopingPlate part(recordOf(plate(1, 1, 30, 0.2, 0)));
    ASSERT_EQ(part.expand(), 1);
    // Three cuboids, one pair of Y prisms and four pairs of Z prisms make 13. The last pair has
    // High before Low, unlike the others.
    const std::vector<std::string> expected = {"Cuboid0",     "Cuboid1",     "Cuboid2",     "LowYPrism0", "HighYPrism0",
                                               "LowZPrism0",  "HighZPrism0", "LowZPrism1",  "HighZPrism1",
                                               "LowZPrism2",  "HighZPrism2", "HighZPrism3", "LowZPrism3"};
    EXPECT_EQ(namesOf(part), expected);
    EXPECT_EQ(part.countPrimitives(), 13u);
    ASSERT_NE(part.getGridConstraintY(), nullptr);
    ASSERT_NE(part.getGridConstraintZ(), nullptr);
    EXPECT_TRUE(part.canBuildAssembly());
    // A second expansion replaces both constraints.
    part.setExpanded(0);
    ASSERT_EQ(part.expand(), 1);
    // Still 13 and not 26: the rebuild replaces the earlier pieces instead of adding to them.
    EXPECT_EQ(part.countPrimitives(), 13u);
}

// Here the run, 1 x cos 45, equals the top face's shift, 1 x sin 45, both 0.707, so no length is
// left between the ends for steps.
TEST(SlopingPlate, EqualLengthAndThicknessAtFortyFiveIsTheFourCaps) {
    GOSlopingPlate part(recordOf(plate(1, 1, 45, 1, 0)));
    ASSERT_EQ(part.expand(), 1);
    EXPECT_EQ(part.countPrimitives(), 4u);
}

TEST(SlopingPlate, ResizeFitsTheAngleToTheThickness) {
    GOSlopingPlate part(recordOf(plate(1, 1, 45, 0.2, 0)));
    const double a = 30.0 * pi / 180.0;
    const double y0 = part.getParentBox().ymin;
    // The requested size is the box of a plate of length 1 at 30 degrees: 0.966 by 0.673. Taking
    // the angle straight from those two would give about 34.9 degrees, so the thickness has to be
    // accounted for to get back to 30.
    part.applySize(CGVector(2.0, std::cos(a) + 0.2 * std::sin(a), std::sin(a) + 0.2 * std::cos(a)));
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_NEAR(part.plateData().angle, 30.0, 1e-4);
    EXPECT_NEAR(part.plateData().lengthY0, 1.0, 1e-5);
    EXPECT_EQ(part.plateData().widthX0, 2.0);
    // The low y bound of the box stays where it was.
    EXPECT_NEAR(part.getParentBox().ymin, y0, 1e-5);
}

TEST(SlopingPlate, ResizeWithinTheThicknessTakesOnlyTheWidthOrNothing) {
    GOSlopingPlate byAngle(recordOf(plate(1, 1, 30, 0.5, 0)));
    // A box of 0.1 by 0.1 cannot hold a thickness of 0.5. A plate defined by angle still accepts
    // the new width, whereas the one below, defined by its sides, rejects the whole resize.
    byAngle.applySize(CGVector(3.0, 0.1, 0.1));
    EXPECT_EQ(byAngle.plateData().widthX0, 3.0);
    EXPECT_NEAR(byAngle.plateData().angle, 30.0, 1e-6);
    GOSlopingPlate bySides(recordOf(plate(1, 1, 30, 0.5, 0, 1, 0.5, 0.8)));
    bySides.applySize(CGVector(3.0, 0.1, 0.1));
    EXPECT_EQ(bySides.plateData().widthX0, 1.0);
    EXPECT_NEAR(bySides.plateData().opposite, 0.5, 1e-6);
    // Not finite: nothing changes.
    GOSlopingPlate thin;
    thin.applySize(CGVector(nan, 1.0, 1.0));
    EXPECT_EQ(thin.plateData().widthX0, 1.0);
}

TEST(SlopingPlate, CopiesStartWithoutGridConstraintsAndAssignmentKeepsThem) {
    GOSlopingPlate thick(recordOf(plate(1, 1, 30, 0.2, 0)));
    ASSERT_EQ(thick.expand(), 1);
    GOSlopingPlate copy(thick);
    EXPECT_EQ(copy.getGridConstraintY(), nullptr);
    PRJGridConstraintP* kept = thick.getGridConstraintY();
    thick = GOSlopingPlate();
    // Assignment takes the other plate's data, here the default level 1, but the constraint
    // pointers stay with the object that made them.
    EXPECT_EQ(thick.getGridConstraintY(), kept);
    EXPECT_EQ(thick.plateData().modelingLevel, 1u);
}

// ---- Conversion and gridding ----

TEST(SlopingPlate, ThickPlateConvertsIntoCopiesWithItsConstraintCopies) {
    GOSlopingPlate thick(recordOf(plate(1, 1, 30, 0.2, 0)));
    AssemblyConversion result;
    thick.buildAssembly(result);
    ASSERT_NE(result.assembly, nullptr);
    EXPECT_EQ(result.assembly->getChildCount(), 13);
    ASSERT_GE(result.attributes.size(), 2u);
    EXPECT_EQ(result.count, result.attributes.size());
    EXPECT_NE(result.attributes[0], thick.getGridConstraintY());
    // The caller owns both the assembly and the attributes and has to delete them.
    delete result.assembly;
    for (PRJProperty* p : result.attributes) delete p;
    GOSlopingPlate thin;
    // The result still holds the pointers just deleted, so this also checks that a plate with
    // nothing to convert resets it to null and zero.
    thin.buildAssembly(result);
    EXPECT_EQ(result.assembly, nullptr);
    EXPECT_EQ(result.count, 0u);
}

TEST(SlopingPlate, FaceBoxesAreTheBottomAndTopOfAThickPlate) {
    const double a = 30.0 * pi / 180.0;
    GOSlopingPlate thick(recordOf(plate(1, 1, 30, 0.2, 0)));
    const QARDoubleBox bottom = thick.getBottomFaceBox();
    const QARDoubleBox top = thick.getTopFaceBox();
    EXPECT_NEAR(bottom.ymax, std::cos(a), 1e-6);
    EXPECT_NEAR(bottom.zmax, std::sin(a), 1e-6);
    // The top face is the bottom one moved by the thickness, so it starts at y = -0.1 and z =
    // 0.173 instead of at the origin.
    EXPECT_NEAR(top.ymin, -0.2 * std::sin(a), 1e-6);
    EXPECT_NEAR(top.zmin, 0.2 * std::cos(a), 1e-6);
    // A thin plate has no faces of its own to report.
    GOSlopingPlate thin;
    const QARDoubleBox none = thin.getTopFaceBox();
    EXPECT_EQ(none.xmax - none.xmin, 0.0);
    EXPECT_EQ(none.zmax - none.zmin, 0.0);
}

TEST(SlopingPlate, FrameTurnsAboutXByTheAngle) {
    GOSlopingPlate part(recordOf(plate(1, 2, 30, 0, 1)));
    const CGVector v = part.getLocalAxisTransform().applyToVector(CGVector(0.0, 1.0, 0.0));
    EXPECT_NEAR(v.y, std::cos(30.0 * pi / 180.0), 1e-6);
    // The absolute value leaves the direction of the turn open; only its size, sin 30, is checked.
    EXPECT_NEAR(std::fabs(v.z), 0.5, 1e-6);
    EXPECT_FALSE(part.gridSpaceFlag());
}

} // namespace
