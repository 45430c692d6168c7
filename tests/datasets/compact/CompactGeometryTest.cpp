/*
 * Checks how a compact sheet derives the limits and enabled states of its body, ball and lead
 * values from one another. Tests put inputs in place, run refreshDependentProperties on the whole
 * sheet or on one group, and then read the outcome, so an input set after the refresh has no part
 * in the result. The groups feed each other: ball areas and lead extents raise the body's
 * minimums, while the body's length and width cap the cores, areas and extents. Bounds are often
 * probed with accepts, which edits a copy, so a check leaves the sheet as it was for the next one.
 */
#include "CompactFixture.h"

#include <cmath>
#include <limits>

using namespace qardata;

namespace {
// Ordered comparisons with NaN are false and arithmetic passes it on, so a size that is NaN has to
// be caught before it turns into a limit.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// The maximum expected where no usable bound can be derived. It is the float limit widened to
// double, which is exact, so it can be compared with a stored limit.
constexpr double noMaximum = static_cast<double>(FLT_MAX);
} // namespace

TEST(CompactComponentBodyData, TwoResistorModelClosesTheDetailedSizes)
{
    // No call to general here: a fresh sheet already behaves as a two-resistor model.
    CompactSheet c;
    c.sheet.refreshDependentProperties();
    CompactComponentBodyData& b = c.body();
    for (Property* p : std::initializer_list<Property*>{&b.middleLayerThicknessZ0, &b.coreSeparator, &b.topCoreLengthX0,
                                                        &b.topCoreWidthY0, &b.bottomCoreLengthX0, &b.bottomCoreWidthY0})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
    EXPECT_TRUE(b.layerSeparator.isEnabled());
    EXPECT_TRUE(b.totalBodyThicknessZ0.getFlag());
    // These four sizes stay open in the two-resistor model and must be greater than zero: 0 is
    // refused, 1e-6 passes.
    for (NumericValue<double>* v : {&b.bodyLengthX0, &b.bodyWidthY0, &b.topLayerThicknessZ0, &b.bottomLayerThicknessZ0}) {
        EXPECT_FALSE(accepts(*v, 0.0)) << v->getName();
        EXPECT_TRUE(accepts(*v, 1e-6)) << v->getName();
    }
}

TEST(CompactComponentBodyData, BallAreasAndCoresBoundTheBody)
{
    // The minimum is the largest of the core size and each ball area divided by the opposite side,
    // which starts at 0.1. The areas are not summed: 0.008 / 0.1 gives 0.08, where the sum 0.011
    // would give 0.11. In the first case 0.003 / 0.1 is 0.03, so the core's 0.05 wins, as it does
    // when both areas are zero.
    struct Case {
        double inner;
        double outer;
        double minimum;
    } cases[] = {{0.002, 0.003, 0.05}, {0.008, 0.003, 0.08}, {0.0, 0.0, 0.05}};
    for (const Case& k : cases) {
        CompactSheet c;
        c.general(false);
        c.balls().standoffAreaInnerBallsPins.initialise(k.inner);
        c.balls().standoffAreaOuterBallsPins.initialise(k.outer);
        c.sheet.refreshDependentProperties();
        EXPECT_DOUBLE_EQ(minimumOf(c.body().bodyLengthX0), k.minimum);
        EXPECT_DOUBLE_EQ(minimumOf(c.body().bodyWidthY0), k.minimum);
        EXPECT_EQ(c.body().bodyLengthX0.getLimits().minimumMode, 1u);
        // The bound works both ways: the body may not shrink below its cores, and a core must stay
        // below the body side of 0.1. The side itself is refused, so a core can't fill the body
        // completely.
        EXPECT_DOUBLE_EQ(maximumOf(c.body().topCoreLengthX0), 0.1);
        EXPECT_EQ(c.body().bottomCoreWidthY0.getLimits().maximumMode, 1u);
        EXPECT_FALSE(accepts(c.body().topCoreLengthX0, 0.1));
    }
}

TEST(CompactComponentBodyData, ASideOfNoLengthBoundsNothing)
{
    CompactSheet c;
    c.general(false);
    // The length's minimum divides the ball area by the width, and 0.008 / 0 would be infinite.
    // The width's minimum divides by the length, still 0.1, and so comes out as 0.08.
    c.body().bodyWidthY0.initialise(0.0);
    c.balls().standoffAreaInnerBallsPins.initialise(0.008);
    c.sheet.refreshDependentProperties();
    // The length keeps the cores' bound instead of an infinite one.
    EXPECT_DOUBLE_EQ(minimumOf(c.body().bodyLengthX0), 0.05);
    EXPECT_DOUBLE_EQ(minimumOf(c.body().bodyWidthY0), 0.08);

    CompactSheet d;
    d.general(false);
    // One NaN sits in a body side and one in a core, so both directions are covered: the core's
    // maximum falls back to noMaximum, and the width's minimum must stay finite although a core it
    // depends on is NaN.
    d.body().bodyLengthX0.initialise(notANumber);
    d.body().topCoreWidthY0.initialise(notANumber);
    d.sheet.refreshDependentProperties();
    EXPECT_DOUBLE_EQ(maximumOf(d.body().topCoreLengthX0), noMaximum);
    EXPECT_TRUE(accepts(d.body().topCoreLengthX0, 0.01));
    EXPECT_TRUE(std::isfinite(minimumOf(d.body().bodyWidthY0)));
}

TEST(CompactComponentBodyData, LeadsBoundTheWidthAndOnlyQuadLeadsTheLength)
{
    CompactSheet c;
    c.general(true);
    c.leads().leadsInterconnect.initialise(2); // dual at half height
    // Both extents exceed the cores' 0.05, so an unchanged length minimum shows that the x extent
    // was left out, not that it was too small to matter.
    c.leads().xoExtent.initialise(0.3);
    c.leads().yoExtent.initialise(0.2);
    c.sheet.refreshDependentProperties();
    EXPECT_DOUBLE_EQ(minimumOf(c.body().bodyLengthX0), 0.05);
    EXPECT_DOUBLE_EQ(minimumOf(c.body().bodyWidthY0), 0.2);

    c.leads().leadsInterconnect.initialise(0);
    CompactSheet q;
    // This sheet keeps its initial interconnect, under which the x extent counts as well and lifts
    // the length's minimum to 0.3.
    q.general(true);
    q.leads().xoExtent.initialise(0.3);
    q.sheet.refreshDependentProperties();
    EXPECT_DOUBLE_EQ(minimumOf(q.body().bodyLengthX0), 0.3);
}

TEST(CompactComponentBodyData, UnderfillKeepsTheLayersThickEnough)
{
    // The expected minimums equal the standoff less 0.05, floored at zero: 0.07 leaves 0.02, while
    // 0.03 would leave -0.02 and so gives 0.
    struct Case {
        double standoff;
        double minimum;
    } cases[] = {{0.07, 0.02}, {0.03, 0.0}};
    for (const Case& k : cases) {
        CompactSheet c;
        c.general(false);
        c.attachUnderfill();
        c.model().standoffThickness.initialise(k.standoff);
        c.sheet.refreshDependentProperties();
        // Compared with a tolerance because 0.07 - 0.05 is not exactly 0.02 in binary floating
        // point.
        EXPECT_NEAR(minimumOf(c.body().middleLayerThicknessZ0), k.minimum, 1e-15);
        EXPECT_NEAR(minimumOf(c.body().bottomLayerThicknessZ0), k.minimum, 1e-15);
        EXPECT_EQ(c.body().bottomLayerThicknessZ0.getLimits().minimumMode, 2u);
    }
}

TEST(CompactComponentBodyData, BackToTwoResistorsResetsOnlyTheFourMinimums)
{
    CompactSheet c;
    c.general(false);
    c.attachUnderfill();
    c.model().standoffThickness.initialise(0.07);
    c.sheet.refreshDependentProperties();
    // The switch comes after a refresh in the detailed model, so the sheet already carries raised
    // minimums that the second refresh has to deal with.
    c.model().modelType.setModifiedValue(0);
    c.sheet.refreshDependentProperties();
    EXPECT_DOUBLE_EQ(minimumOf(c.body().bodyLengthX0), 0.0);
    EXPECT_EQ(c.body().bottomLayerThicknessZ0.getLimits().minimumMode, 1u);
    // The core's maximum and the middle layer's minimum keep their values from the detailed model.
    // The four minimums that are reset belong to the sizes that remain open with two resistors.
    EXPECT_DOUBLE_EQ(maximumOf(c.body().topCoreLengthX0), 0.1);
    EXPECT_NEAR(minimumOf(c.body().middleLayerThicknessZ0), 0.02, 1e-15);
}

TEST(CompactComponentBodyData, FindListLeavesTheLayersOut)
{
    FindList find;
    // The list is filled through the class, without a sheet, so it can't depend on the model type
    // or on what is enabled.
    CompactComponentBodyData::getFindPropertyList(find.list);
    EXPECT_EQ(find.list.size(), 7u);
    for (unsigned id : {160u, 161u, 162u})
        EXPECT_EQ(find.byId(id), nullptr);
}

TEST(CompactComponentBallsPinsData, CoverageOpensItsAreasAndResistances)
{
    // Coverage 0 opens just the total resistance. Coverage 1 opens the outer area and resistance,
    // 2 the inner pair, and 3 and 8 both pairs; the heading is open whenever an area is.
    struct Case {
        unsigned coverage;
        bool heading, innerArea, outerArea, innerR, outerR, totalR;
    } cases[] = {
        {0, false, false, false, false, false, true}, {1, true, false, true, false, true, false},
        {2, true, true, false, true, false, false},   {3, true, true, true, true, true, false},
        {8, true, true, true, true, true, false},
    };
    for (const Case& k : cases) {
        CompactSheet c;
        c.balls().ballPinsCoverage.initialise(k.coverage);
        c.balls().refreshDependentProperties();
        CompactComponentBallsPinsData& b = c.balls();
        EXPECT_EQ(b.standoffAreaOfBallsPins.isEnabled(), k.heading) << k.coverage;
        EXPECT_EQ(b.standoffAreaInnerBallsPins.isEnabled(), k.innerArea) << k.coverage;
        EXPECT_EQ(b.standoffAreaOuterBallsPins.isEnabled(), k.outerArea) << k.coverage;
        EXPECT_EQ(b.interconnectInnerBallsPins.isEnabled(), k.innerR) << k.coverage;
        EXPECT_EQ(b.interconnectOuterBallsPins.isEnabled(), k.outerR) << k.coverage;
        EXPECT_EQ(b.interconnectTotalBallsPins.isEnabled(), k.totalR) << k.coverage;
        EXPECT_TRUE(b.calculationFactor.isEnabled());
        // The footprint, 0.1 * 0.1 = 0.01, caps the outer area even in the cases where that area
        // is disabled.
        EXPECT_DOUBLE_EQ(maximumOf(b.standoffAreaOuterBallsPins), 0.01);
    }
}

TEST(CompactComponentBallsPinsData, FootprintBoundsTheAreas)
{
    CompactSheet c;
    c.balls().refreshDependentProperties();
    EXPECT_TRUE(accepts(c.balls().standoffAreaInnerBallsPins, 0.01));
    EXPECT_FALSE(accepts(c.balls().standoffAreaInnerBallsPins, 0.0101));
    EXPECT_TRUE(accepts(c.balls().calculationFactor, 1.0));
    EXPECT_FALSE(accepts(c.balls().calculationFactor, 1.01));
    EXPECT_FALSE(accepts(c.balls().calculationFactor, -0.01));

    // A length of zero is a valid number, so the footprint and the maximum become 0. Zero itself
    // still passes, which shows that this maximum is inclusive, unlike the one on the cores.
    c.body().bodyLengthX0.initialise(0.0);
    c.balls().refreshDependentProperties();
    EXPECT_TRUE(accepts(c.balls().standoffAreaOuterBallsPins, 0.0));
    EXPECT_FALSE(accepts(c.balls().standoffAreaOuterBallsPins, 1e-9));

    // A footprint that is no number bounds the areas by nothing but zero.
    CompactSheet d;
    d.body().bodyWidthY0.initialise(notANumber);
    d.balls().refreshDependentProperties();
    EXPECT_DOUBLE_EQ(maximumOf(d.balls().standoffAreaInnerBallsPins), noMaximum);
    EXPECT_TRUE(accepts(d.balls().standoffAreaInnerBallsPins, 1.0));
}

namespace {
// Returns the flags in item order, so comparing whole vectors also checks how many items the list
// has.
std::vector<bool> enabledItems(const EnumValue& choice)
{
    std::vector<bool> enabled;
    for (const EnumValueItem& item : *choice.getItems())
        enabled.push_back(item.enabled);
    return enabled;
}
} // namespace

TEST(CompactComponentLeadsData, NodeCountAndRaisedCoreNarrowTheInterconnects)
{
    // Two filters combine. Node choice 2 leaves the first two items, 1 the first four and 0 all
    // six; a raised core then removes the items at odd positions. With choice 1 and a raised core,
    // items 0 to 3 lose 1 and 3, leaving 0 and 2.
    struct Case {
        unsigned nodes;
        bool raised;
        std::vector<bool> offered;
    } cases[] = {
        {2, false, {true, true, false, false, false, false}}, {2, true, {true, false, false, false, false, false}},
        {1, false, {true, true, true, true, false, false}},   {1, true, {true, false, true, false, false, false}},
        {0, false, {true, true, true, true, true, true}},     {0, true, {true, false, true, false, true, false}},
    };
    for (const Case& k : cases) {
        CompactSheet c;
        c.general(true);
        c.model().topStyle.initialise(k.raised ? 1 : 0);
        c.leads().numberOfLeadsNodes.initialise(k.nodes);
        c.leads().refreshDependentProperties();
        EXPECT_EQ(enabledItems(c.leads().leadsInterconnect), k.offered) << k.nodes << k.raised;
    }
    CompactSheet four;
    four.leads().numberOfLeadsNodes.initialise(2);
    four.leads().refreshDependentProperties();
    // An interconnect that isn't offered is disabled, not removed, so positions in the list stay
    // stable.
    EXPECT_EQ((*four.leads().leadsInterconnect.getItems())[3].messageKey, "leadsInterconnectQuad");
}

TEST(CompactComponentLeadsData, InterconnectOpensExtentsAndResistances)
{
    // The narrowing also runs the other way: interconnect 0 leaves three node choices, 2 leaves
    // two and 5 leaves one. The two per-axis resistances replace the single one when interconnect
    // 0 meets node choice 1 or 2, so exactly one of the two forms is open.
    struct Case {
        unsigned interconnect;
        unsigned nodes;
        bool xo, perAxis;
        std::size_t nodeChoices;
    } cases[] = {
        {5, 0, false, false, 1}, {0, 0, true, false, 3}, {0, 1, true, true, 3},
        {0, 2, true, true, 3},   {2, 1, false, false, 2},
    };
    for (const Case& k : cases) {
        CompactSheet c;
        c.general(true);
        c.leads().leadsInterconnect.initialise(k.interconnect);
        c.leads().numberOfLeadsNodes.initialise(k.nodes);
        c.leads().refreshDependentProperties();
        CompactComponentLeadsData& l = c.leads();
        EXPECT_EQ(l.xoExtent.isEnabled(), k.xo) << k.interconnect << "/" << k.nodes;
        EXPECT_EQ(l.leadsAlongXo.isEnabled(), k.perAxis);
        EXPECT_EQ(l.leadsAlongYo.isEnabled(), k.perAxis);
        EXPECT_EQ(l.leadsResistance.isEnabled(), !k.perAxis);
        EXPECT_EQ(l.numberOfLeadsNodes.getItems()->size(), k.nodeChoices);
        EXPECT_TRUE(l.yoExtent.isEnabled());
    }
}

TEST(CompactComponentLeadsData, SideNodesFollowTheLeadsKind)
{
    // With peripheral leads, interconnect 0 closes the side nodes under a raised core but not
    // otherwise, and 1 closes them without one. Interconnects 2 and 3 keep them open with a single
    // choice. The last case shows that a raised core has no such effect when the package isn't
    // peripheral.
    struct Case {
        bool peripheral;
        bool raised;
        unsigned interconnect;
        bool enabled;
        std::size_t choices;
    } cases[] = {
        {true, true, 2, true, 1},  {true, true, 0, false, 2},  {true, false, 1, false, 2},
        {true, false, 3, true, 1}, {true, false, 0, true, 2},  {false, true, 0, true, 2},
    };
    for (const Case& k : cases) {
        CompactSheet c;
        c.general(k.peripheral);
        c.model().topStyle.initialise(k.raised ? 1 : 0);
        c.leads().leadsInterconnect.initialise(k.interconnect);
        c.leads().refreshDependentProperties();
        EXPECT_EQ(c.leads().numberOfSideNodes.isEnabled(), k.enabled) << k.peripheral << k.raised << k.interconnect;
        EXPECT_EQ(c.leads().numberOfSideNodes.getItems()->size(), k.choices);
    }
}

TEST(CompactComponentLeadsData, BodyBoundsTheExtents)
{
    CompactSheet c;
    c.general(true);
    // Unequal sides, 0.1 and 0.05, show which side bounds which extent. Both bounds exclude the
    // side itself.
    c.body().bodyWidthY0.initialise(0.05);
    c.sheet.refreshDependentProperties();
    EXPECT_TRUE(accepts(c.leads().xoExtent, 0.0999));
    EXPECT_FALSE(accepts(c.leads().xoExtent, 0.1));
    EXPECT_TRUE(accepts(c.leads().yoExtent, 0.0499));
    EXPECT_FALSE(accepts(c.leads().yoExtent, 0.05));

    // Only quad leads rewrite the length bound.
    c.body().bodyLengthX0.initialise(0.5);
    // Interconnect 4 is not quad, so the x extent keeps its earlier maximum of 0.1 although the
    // length is now 0.5.
    c.leads().leadsInterconnect.setModifiedValue(4);
    c.leads().refreshDependentProperties();
    EXPECT_DOUBLE_EQ(maximumOf(c.leads().xoExtent), 0.1);

    CompactSheet d;
    d.body().bodyWidthY0.initialise(notANumber);
    d.leads().refreshDependentProperties();
    EXPECT_DOUBLE_EQ(maximumOf(d.leads().yoExtent), noMaximum);
    FindList find;
    CompactComponentLeadsData::getFindPropertyList(find.list);
    EXPECT_TRUE(find.list.empty());
}
