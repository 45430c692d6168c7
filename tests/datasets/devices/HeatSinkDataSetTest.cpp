/*
 * Checks how a heat sink sheet registers its properties, lays them out in groups, switches them on
 * and off and bounds them against each other. Most tests follow one path: fill values with
 * initialise, call refreshState, then read the limits, enabled states and list items the refresh
 * derived. setValue comes last in several of them, because its result tells whether a value passes
 * the limits now in force. A few tests skip the sheet and call refreshDependentProperties on a
 * single part. The parts are reached by references into one sheet, so a value filled through a
 * part is what the sheet's refresh works with.
 */
#include "datasets/object/HeatSinkDataSet.h"
#include "datasets/SheetRows.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/HostNotifier.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace qardata;

namespace {

// The member order matters: the sheet is built with the address of the host, and the references
// below it are bound to parts that live inside the sheet, so host, sheet and references must stay
// in this sequence. googletest builds a new fixture for each test, so limits and states left by
// one test do not reach the next.
class HeatSinkSheet : public ::testing::Test {
protected:
    HostNotifier host;
    HeatSinkDataSet sheet{&host};
    HeatSinkConstructionData& base = *sheet.getBaseData();
    HeatSinkInternalFinsData& fins = *sheet.getFinsData();
    HeatSinkEndFinsData& ends = *sheet.getNonStandardFinsData();
    HeatSinkPinGeometryData& pins = *sheet.getPinsData();
    HeatSinkPinArrayData& array = *sheet.getPinArrangementData();

    // A plate-fin sink as the heat sink fills it: 0.1 long, 0.5 wide, 5 mm
    // thick, fins 0.125 wide, no gaps or offsets, both end fins standard.
    void fillPlateFins(double width = 0.5, int internalFins = 2)
    {
        base.lengthX0().initialise(0.1);
        base.widthY0().initialise(width);
        base.thicknessZ0().initialise(0.005);
        fins.numberOfInternalFins.initialise(internalFins);
        fins.width().initialise(0.125);
    }

    // Type 1 is the pin type. Base, gaps, counts and pin sizes are filled alike along both axes,
    // so a bound worked out for X holds for Y with the same numbers, and a test may check either
    // one.
    void fillPins(double length, double gap, double pinSize, int count)
    {
        base.type.initialise(1);
        base.lengthX0().initialise(length);
        base.widthY0().initialise(length);
        base.thicknessZ0().initialise(0.005);
        array.xoCenterGap().initialise(gap);
        array.yoCenterGap().initialise(gap);
        array.pinsInXoDirection.initialise(count);
        array.pinsInYoDirection.initialise(count);
        pins.uniformLength().initialise(pinSize);
        pins.uniformWidth().initialise(pinSize);
    }

    // Index 1 is the bonded choice, the same index the tests pass to fabrication.initialise. The
    // result refers to an entry of the choice's own list, so it shows whatever the latest refresh
    // wrote into that entry.
    static const EnumValueItem& bonded(HeatSinkFabricationEnum& choice) { return (*choice.getItems())[1]; }
};

TEST_F(HeatSinkSheet, RegistersEveryPartPropertyUnderItsOwnId)
{
    // The ids come in four runs: 143 alone, 144 to 175, 184 to 192 and 201 to 219, which makes 1 +
    // 32 + 9 + 19 = 61 properties.
    std::set<unsigned> expected = {143};
    for (unsigned id = 144; id <= 175; ++id)
        expected.insert(id);
    for (unsigned id = 184; id <= 192; ++id)
        expected.insert(id);
    for (unsigned id = 201; id <= 219; ++id)
        expected.insert(id);
    for (unsigned id : expected)
        EXPECT_NE(sheet.getProperty(id), nullptr) << id;
    // These are the first and last ids of the two gaps between the runs, 176 to 183 and 193 to
    // 200. A run that grew by one at either side of a gap would fail here.
    for (unsigned id : {176u, 183u, 193u, 200u})
        EXPECT_EQ(sheet.getProperty(id), nullptr) << id;
    EXPECT_EQ(sheet.getProperty(143), &sheet.heatSinkLengthUnit);
    EXPECT_EQ(sheet.getProperty(144), &base.lengthX0());
    // The two end fins share their keys and differ by id and qualifier.
    Property* left = sheet.getProperty(168);
    Property* right = sheet.getProperty(185);
    EXPECT_EQ(left->getName(), "finHeight");
    EXPECT_EQ(right->getName(), "finHeight");
    EXPECT_EQ(left->getSecondName(), "leftFin");
    EXPECT_EQ(right->getSecondName(), "rightFin");
    // Every length is shown in the sheet's one unit.
    EXPECT_EQ(static_cast<NumericValue<double>*>(sheet.getProperty(216))->getUnitProxy()->getUnit(),
              &sheet.heatSinkLengthUnit);
}

// Each getter but one is asked on a part other than the one it returns, so the answer has to come
// through the owning sheet. The fins asking for themselves show that a part gets its own address
// back by the same route.
TEST_F(HeatSinkSheet, PartsReachTheirSiblingsThroughTheSheet)
{
    EXPECT_EQ(pins.getBaseData(), &base);
    EXPECT_EQ(base.getPinArrangementData(), &array);
    EXPECT_EQ(array.getNonStandardFinsData(), &ends);
    EXPECT_EQ(fins.getFinsData(), &fins);
    EXPECT_EQ(ends.getPinsData(), &pins);
    EXPECT_EQ(base.getOwner(), &sheet);
}

TEST_F(HeatSinkSheet, FillsItsFiveGroupsFirstThenTheLocationFamily)
{
    PropertySheet layout;
    sheet.fillPropertySheet(&layout);
    // The loop and the check after it index groups 0 to 5, so a shorter layout has to stop the
    // test here. The sheet may add further groups behind the location group, hence the lower bound
    // instead of an exact count.
    ASSERT_GE(layout.getGroups().size(), 6u);
    const char* keys[] = {"constructionData", "internalFinsData", "endFinsData", "pinGeometryData", "pinArray"};
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(layout.getGroups()[i]->getName(), keys[i]);
        EXPECT_EQ(static_cast<LogicalGroup*>(layout.getGroups()[i])->getTitle(), "HeatSink");
    }
    EXPECT_EQ(layout.getGroups()[5]->getName(), "location");
    // 6 entries of the end fins' own plus 8 per fin.
    EXPECT_EQ(sheet.getEndFinsGroup().getMembers().size(), 22u);
    EXPECT_EQ(sheet.getConstructionGroup().getMembers().size(), 11u);
    // The pins show their height and facets after the sizes.
    const auto& pinMembers = sheet.getPinGeometryGroup().getMembers();
    ASSERT_EQ(pinMembers.size(), 12u);
    EXPECT_EQ(pinMembers[10]->getName(), "pinHeight");
    EXPECT_EQ(pinMembers[11]->getName(), "facets");

    // An invalid switch takes its fin's fields off the sheet with it.
    ends.leftFinNonStandard.setValid(false);
    base.grooveDepth().setValid(false);
    // The same layout is filled a second time. The smaller counts below show that a fill rebuilds
    // the group members instead of adding to those already there.
    sheet.fillPropertySheet(&layout);
    EXPECT_EQ(sheet.getEndFinsGroup().getMembers().size(), 13u);
    EXPECT_EQ(sheet.getConstructionGroup().getMembers().size(), 10u);
}

TEST_F(HeatSinkSheet, RefreshEnablesTheGroupsOfTheType)
{
    struct Case {
        unsigned type;
        bool plateFin;
    };
    // Type 0 is the plate-fin sink and type 1 the pin sink. Both run on the same sheet, so the
    // second pass also shows that groups enabled for the first type are switched off again.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        base.type.setValue(c.type);
        sheet.refreshState();
        EXPECT_EQ(sheet.getInternalFinsGroup().isEnabled(), c.plateFin);
        EXPECT_EQ(sheet.getEndFinsGroup().isEnabled(), c.plateFin);
        EXPECT_EQ(sheet.getPinGeometryGroup().isEnabled(), !c.plateFin);
        EXPECT_EQ(sheet.getPinArrayGroup().isEnabled(), !c.plateFin);
        EXPECT_TRUE(sheet.getConstructionGroup().isEnabled());
    }
}

TEST_F(HeatSinkSheet, BondedFabricationEnablesTheGrooveAndMaterials)
{
    // This refresh runs with the starting fabrication, under which the groove, the fin material
    // and the adhesive have no use. They are disabled but stay in the group, so the member count
    // remains 11.
    sheet.refreshState();
    for (Property* p : std::initializer_list<Property*>{&base.grooveDepth(), &base.grooveWidth(), &base.finMaterial,
                                                        &base.adhesive})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
    EXPECT_EQ(sheet.getConstructionGroup().getMembers().size(), 11u);
    base.fabrication.initialise(1);
    sheet.refreshState();
    for (Property* p : std::initializer_list<Property*>{&base.grooveDepth(), &base.grooveWidth(), &base.finMaterial,
                                                        &base.adhesive})
        EXPECT_TRUE(p->isEnabled()) << p->getName();
    EXPECT_TRUE(base.finMaterial.getExtraFlag());
}

TEST_F(HeatSinkSheet, InternalFinCountIsBoundedByTheRoomAcrossTheBase)
{
    struct Case {
        double width;
        int bound;
        unsigned mode;
    };
    // 0.5 holds exactly four fins of 0.125, two of them the end fins: fewer
    // than two internal fins fit; 0.5625 leaves room to spare for two.
    for (const Case c : {Case{0.5, 2, 1}, Case{0.5625, 2, 2}}) {
        HeatSinkDataSet fresh(&host);
        HeatSinkConstructionData& b = *fresh.getBaseData();
        b.widthY0().initialise(c.width);
        b.lengthX0().initialise(0.1);
        b.thicknessZ0().initialise(0.005);
        fresh.getFinsData()->width().initialise(0.125);
        fresh.refreshState();
        const auto& limits = fresh.getFinsData()->numberOfInternalFins.getLimits();
        EXPECT_EQ(limits.maximum, c.bound) << c.width;
        EXPECT_EQ(limits.maximumMode, c.mode) << c.width;
    }
}

TEST_F(HeatSinkSheet, BoundsAcrossTheFinRowFollowTheSlack)
{
    // One internal fin and two standard end fins make three fins of 0.125, or 0.375 in all. That
    // sum is the least base width, and 0.5 - 0.375 = 0.125 is the slack that limits the gap and
    // the end offset.
    fillPlateFins(0.5, 1);
    fins.lowSideFinInset().initialise(0.01);
    fins.highSideFinInset().initialise(0.02);
    sheet.refreshState();
    // Three fins of 0.125 leave 0.125 across; along X the insets leave 0.07.
    EXPECT_DOUBLE_EQ(base.widthY0().getLimits().minimum, 0.375);
    EXPECT_DOUBLE_EQ(fins.centerGap().getLimits().maximum, 0.125);
    EXPECT_DOUBLE_EQ(ends.leftOffset().getLimits().maximum, 0.125);
    // Along X the base must be longer than both insets together, 0.01 + 0.02 = 0.03. Each inset
    // may grow to the length less the other one: 0.1 - 0.02 = 0.08 for the low side and 0.1 - 0.01
    // = 0.09 for the high side.
    EXPECT_DOUBLE_EQ(base.lengthX0().getLimits().minimum, 0.03);
    EXPECT_DOUBLE_EQ(fins.lowSideFinInset().getLimits().maximum, 0.08);
    EXPECT_DOUBLE_EQ(fins.highSideFinInset().getLimits().maximum, 0.09);
    // Not bonded: the fin width may grow to the base's share of each fin.
    EXPECT_DOUBLE_EQ(fins.width().getLimits().maximum, 0.5 / 3);
    EXPECT_EQ(fins.width().getLimits().maximumMode, 1u);
    // The upper bound is exclusive, so a gap equal to the whole slack of 0.125 is refused while
    // 0.1 passes.
    EXPECT_FALSE(fins.centerGap().setValue(0.125));
    EXPECT_TRUE(fins.centerGap().setValue(0.1));
}

TEST_F(HeatSinkSheet, GrooveAsDeepAsTheBaseRulesOutBondedFins)
{
    fillPlateFins();
    // The depth equals the base thickness from fillPlateFins. Equality is enough to rule the
    // bonded choice out, and the message key names the groove depth as the reason.
    base.grooveDepth().initialise(0.005);
    sheet.refreshState();
    EXPECT_FALSE(bonded(base.fabrication).enabled);
    EXPECT_EQ(bonded(base.fabrication).messageKey, "finPinGrooveDepth");

    // Bonded: the base must be thicker than the groove and the groove
    // shallower than the base.
    HeatSinkDataSet bondedSheet(&host);
    HeatSinkConstructionData& b = *bondedSheet.getBaseData();
    b.fabrication.initialise(1);
    b.thicknessZ0().initialise(0.005);
    b.grooveDepth().initialise(0.002);
    bondedSheet.refreshState();
    EXPECT_TRUE(bonded(b.fabrication).enabled);
    // While bonded, the two values bound each other: the thickness must exceed the groove depth of
    // 0.002 and the groove depth must stay below the thickness of 0.005. Both bounds exclude the
    // value itself, which is why setting the depth to 0.005 fails.
    EXPECT_DOUBLE_EQ(b.thicknessZ0().getLimits().minimum, 0.002);
    EXPECT_DOUBLE_EQ(b.grooveDepth().getLimits().maximum, 0.005);
    EXPECT_FALSE(b.grooveDepth().setValue(0.005));

    // Back to extruded: the thickness is free again, the groove keeps its bounds.
    b.fabrication.setValue(0);
    bondedSheet.refreshState();
    EXPECT_DOUBLE_EQ(b.thicknessZ0().getLimits().minimum, 0.0);
    EXPECT_DOUBLE_EQ(b.grooveDepth().getLimits().maximum, 0.005);
}

TEST_F(HeatSinkSheet, FinsWiderThanTheGrooveRuleOutBondedFins)
{
    fillPlateFins();
    // Fins of 0.125 do not fit a groove of 0.1, so the bonded choice is withheld with a key of its
    // own, different from the one for a groove that is too deep. Widening the groove to 0.2 and
    // refreshing gives the choice back.
    base.grooveWidth().initialise(0.1);
    sheet.refreshState();
    EXPECT_FALSE(bonded(base.fabrication).enabled);
    EXPECT_EQ(bonded(base.fabrication).messageKey, "finPinWidthDiameter");
    base.grooveWidth().setValue(0.2);
    sheet.refreshState();
    EXPECT_TRUE(bonded(base.fabrication).enabled);
}

TEST_F(HeatSinkSheet, TipWiderThanTheFinRulesOutTheTaper)
{
    fillPlateFins();
    fins.tipWidth().initialise(0.2);
    sheet.refreshState();
    const EnumValueItem& taper = (*fins.finStyle.getItems())[1];
    EXPECT_FALSE(taper.enabled);
    // Here the message is finished text with the tip width of 0.2 worked into it, not a bare key
    // as for the fabrication choice. A tip equal to the fin width of 0.125 is still allowed, as
    // the second half of the test shows.
    EXPECT_EQ(taper.messageKey, "Fin Width has to be greater than or equal to 0.2");
    fins.tipWidth().setValue(0.125);
    sheet.refreshState();
    EXPECT_TRUE((*fins.finStyle.getItems())[1].enabled);
}

TEST_F(HeatSinkSheet, EndFinCheckBoxesSayWhenTheirFinCannotChange)
{
    // Standard end fins as wide as the slack plus a fin width.
    fillPlateFins(0.5, 1);
    // Three fins of 0.125 in 0.5 leave a slack of 0.125, and one fin width on top makes 0.25. The
    // left width reaches that limit and the right width of 0.1 stays below it, so only the left
    // check box should carry the notice.
    ends.leftFin().finUniformWidth().initialise(0.25);
    ends.rightFin().finUniformWidth().initialise(0.1);
    sheet.refreshState();
    unsigned code = 0;
    double value = 0.0;
    ends.leftFinNonStandard.getExtraValue(code, value);
    EXPECT_EQ(code, 3u);
    // The value reported with code 3 is the width left for each of the other two fins once the
    // left one has taken 0.25, here 0.125. The check box keeps counting as enabled: state 1 only
    // goes with the help message.
    EXPECT_DOUBLE_EQ(value, (0.5 - 0.25) / 2);
    EXPECT_EQ(ends.leftFinNonStandard.getMessageKey(), "disabledEndFinCheckBoxHelp");
    EXPECT_EQ(ends.leftFinNonStandard.getEnabledState(), 1u);
    EXPECT_TRUE(ends.leftFinNonStandard.isEnabled());
    ends.rightFinNonStandard.getExtraValue(code, value);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(ends.rightFinNonStandard.getEnabledState(), 0u);
    EXPECT_EQ(ends.rightFinNonStandard.getMessageKey(), "");
}

TEST_F(HeatSinkSheet, NonStandardEndFinsAreBoundedAndBracketed)
{
    fillPlateFins(0.6, 1);
    ends.rightFinNonStandard.initialise(true);
    HeatSinkNonStandardFinData& right = ends.rightFin();
    right.finUniformWidth().initialise(0.1);
    right.finHeight().initialise(0.02);
    right.finFootThickness().initialise(0.008);
    sheet.refreshState();
    // Two fins of 0.125 and the own fin of 0.1 leave 0.25 of slack.
    EXPECT_DOUBLE_EQ(right.finUniformWidth().getLimits().maximum, 0.35);
    EXPECT_DOUBLE_EQ(right.finHeight().getLimits().minimum, 0.0);
    EXPECT_EQ(right.finHeight().getLimits().minimumMode, 1u);

    right.finBracket.setValue(true);
    sheet.refreshState();
    // The bracket ties the height to the foot. The fin height and the base thickness together must
    // reach the foot thickness, so the height starts at 0.008 - 0.005 = 0.003, inclusive. Read the
    // other way, the foot may be 0.02 + 0.005 = 0.025 thick. The left fin is still standard, so
    // its height stays disabled.
    EXPECT_DOUBLE_EQ(right.finHeight().getLimits().minimum, 0.008 - 0.005);
    EXPECT_EQ(right.finHeight().getLimits().minimumMode, 2u);
    EXPECT_DOUBLE_EQ(right.finFootThickness().getLimits().maximum, 0.025);
    EXPECT_TRUE(right.finFootLength().isEnabled());
    EXPECT_FALSE(ends.leftFin().finHeight().isEnabled());
}

TEST_F(HeatSinkSheet, EndFinFieldsFollowTheirSwitchStyleAndBracket)
{
    HeatSinkNonStandardFinData& fin = ends.leftFin();
    // Reads the eight states afresh at each call, in the order of the list, so the vectors below
    // can be compared position by position: height, style, uniform width, taper base, taper tip,
    // bracket, foot length, foot thickness.
    auto enabled = [&fin] {
        std::vector<bool> states;
        for (Property* p : std::initializer_list<Property*>{&fin.finHeight(), &fin.finStyle, &fin.finUniformWidth(),
                                                            &fin.finTaperBaseWidth(), &fin.finTaperTipWidth(),
                                                            &fin.finBracket, &fin.finFootLength(),
                                                            &fin.finFootThickness()})
            states.push_back(p->isEnabled());
        return states;
    };
    using V = std::vector<bool>;
    EXPECT_EQ(enabled(), V(8, false));
    // The argument says whether the fin is non-standard. With true, the style picks between the
    // uniform width and the two taper widths, and the bracket opens the two foot fields. With
    // false, everything is off, whatever style and bracket hold.
    fin.refreshDependentProperties(true);
    EXPECT_EQ(enabled(), (V{true, true, true, false, false, true, false, false}));
    fin.finStyle.setValue(1);
    fin.finBracket.setValue(true);
    fin.refreshDependentProperties(true);
    EXPECT_EQ(enabled(), (V{true, true, false, true, true, true, true, true}));
    fin.refreshDependentProperties(false);
    EXPECT_EQ(enabled(), V(8, false));
}

TEST_F(HeatSinkSheet, TaperedEndFinKeepsItsRootAtLeastItsTip)
{
    HeatSinkNonStandardFinData& fin = ends.rightFin();
    fin.finStyle.setValue(1);
    fin.finTaperTipWidth().initialise(0.002);
    fin.finTaperBaseWidth().initialise(0.003);
    fin.refreshDependentProperties(true);
    // Both bounds are inclusive and date from the refresh above, when the root was 0.003 and the
    // tip 0.002. Lowering the root to 0.002 does not move the tip's limit, so a tip of 0.003 still
    // passes; only another refresh would recompute it.
    EXPECT_TRUE(fin.finTaperBaseWidth().setValue(0.002));
    EXPECT_FALSE(fin.finTaperBaseWidth().setValue(0.0019));
    EXPECT_TRUE(fin.finTaperTipWidth().setValue(0.003));
    EXPECT_FALSE(fin.finTaperTipWidth().setValue(0.0031));
}

TEST_F(HeatSinkSheet, PinCountIsBoundedByTheRoomAlongEachAxis)
{
    fillPins(0.5, 0.0, 0.125, 3);
    sheet.refreshState();
    // With no gap, 0.5 / 0.125 gives exactly 4 pins. An exact fit is exclusive here as it is for
    // the fins, so 4 is refused and 3 is the largest count that passes.
    EXPECT_EQ(array.pinsInXoDirection.getLimits().maximum, 4);
    EXPECT_EQ(array.pinsInXoDirection.getLimits().maximumMode, 1u);
    EXPECT_FALSE(array.pinsInXoDirection.setValue(4));
    EXPECT_TRUE(array.pinsInXoDirection.setValue(3));
    // Three pins of 0.125 leave 0.125 of the 0.5.
    EXPECT_DOUBLE_EQ(base.lengthX0().getLimits().minimum, 0.375);
    EXPECT_DOUBLE_EQ(array.yoCenterGap().getLimits().maximum, 0.125);
    EXPECT_DOUBLE_EQ(pins.uniformLength().getLimits().maximum, 0.5 / 3);
}

TEST_F(HeatSinkSheet, CircularTaperedPinsKeepTheTipWithinTheBase)
{
    fillPins(0.5, 0.0, 0.1, 2);
    pins.pinShape.initialise(1);
    pins.pinStyle.initialise(1);
    pins.taperBaseDiameter().initialise(0.1);
    // The tip is filled wider than the base on purpose. Each diameter becomes the other's bound,
    // so both values lie outside their limits, and the taper choice is disabled although it is the
    // one selected.
    pins.taperTipDiameter().initialise(0.12);
    sheet.refreshState();
    EXPECT_DOUBLE_EQ(pins.taperTipDiameter().getLimits().maximum, 0.1);
    EXPECT_DOUBLE_EQ(pins.taperBaseDiameter().getLimits().minimum, 0.12);
    const EnumValueItem& taper = (*pins.pinStyle.getItems())[1];
    EXPECT_FALSE(taper.enabled);
    EXPECT_EQ(taper.messageKey, "Pin Diameter has to be greater than or equal to 0.12");
    // The room is divided by the base diameter, 0.5 / 0.1 = 5. The tip of 0.12 would leave room
    // for only 4.
    EXPECT_EQ(array.pinsInXoDirection.getLimits().maximum, 5);
}

TEST_F(HeatSinkSheet, RefreshAndLocationFillInEitherOrderGiveOneSheet)
{
    auto layoutOf = [this](bool refreshFirst) {
        HeatSinkDataSet s(&host);
        s.getBaseData()->widthY0().initialise(0.3);
        s.getBaseData()->fabrication.initialise(1);
        PropertySheet layout;
        if (refreshFirst)
            s.refreshState();
        s.fillPropertySheet(&layout);
        if (!refreshFirst)
            s.refreshState();
        // Names and states are copied out while the sheet and its groups still exist. The group
        // name is put in front because a property name alone need not be unique, and the order of
        // the pairs makes the layout order part of the comparison.
        std::vector<std::pair<std::string, unsigned>> shown;
        for (Group* g : layout.getGroups())
            for (Property* p : g->getMembers())
                shown.emplace_back(g->getName() + "/" + p->getName(), p->getEnabledState());
        return shown;
    };
    EXPECT_EQ(layoutOf(true), layoutOf(false));
}

TEST_F(HeatSinkSheet, PinGeometryEnablesOneSizeFamily)
{
    struct Case {
        unsigned shape;
        unsigned style;
        std::vector<bool> sizes; // the eight sizes in sheet order, then facets
    };
    const Case cases[] = {
        {0, 0, {true, true, false, false, false, false, false, false, false}},
        {0, 1, {false, false, true, true, true, false, false, false, false}},
        {1, 0, {false, false, false, false, false, true, false, false, true}},
        {1, 1, {false, false, false, false, false, false, true, true, true}},
    };
    // Shape 0 is sized by length and width and shape 1 by diameter, while style 1 swaps the
    // uniform sizes for the taper ones. The four rows cover each combination, and the facets
    // belong to shape 1 alone.
    for (const Case& c : cases) {
        pins.pinShape.setValue(c.shape);
        pins.pinStyle.setValue(c.style);
        pins.refreshDependentProperties();
        std::vector<bool> states;
        for (Property* p : std::initializer_list<Property*>{&pins.uniformLength(), &pins.uniformWidth(),
                                                            &pins.taperBaseLength(), &pins.taperBaseWidth(),
                                                            &pins.taperTipWidth(), &pins.uniformDiameter(),
                                                            &pins.taperBaseDiameter(), &pins.taperTipDiameter(),
                                                            &pins.facets})
            states.push_back(p->isEnabled());
        EXPECT_EQ(states, c.sizes) << c.shape << c.style;
        EXPECT_TRUE(pins.pinHeight().isEnabled());
    }
}

TEST_F(HeatSinkSheet, ConstantBoundsOfTheCounts)
{
    struct Case {
        NumericValue<int>* count;
        int value;
        bool accepted;
    };
    const Case cases[] = {
        {&fins.cellsBetweenFins, 0, false},    {&fins.cellsBetweenFins, 1, true},
        {&fins.cellsBetweenFins, 32767, true}, {&fins.cellsBetweenFins, 32768, false},
        {&fins.cellsWithinFins, 0, false},     {&fins.numberOfInternalFins, 0, true},
        {&array.pinsInXoDirection, 1, false},  {&array.pinsInXoDirection, 2, true},
        {&array.cellsBetweenPins, 0, false},   {&array.cellsBetweenPins, 32768, true},
    };
    // No refresh has run, so these limits are the ones the properties are built with. The rows
    // share one sheet and run in order. An internal fin count of 0 is valid, since a sink may have
    // just its two end fins, but a pin row needs at least 2.
    for (const Case& c : cases)
        EXPECT_EQ(c.count->setValue(c.value), c.accepted) << c.count->getName() << " " << c.value;
    EXPECT_EQ(fins.cellsWithinFins.getStoredValue(), 1);
    EXPECT_EQ(array.cellsWithinPins.getStoredValue(), 1);
    EXPECT_TRUE(array.xoCenterGap().setValue(0.0));
    EXPECT_TRUE(ends.leftOffset().setValue(0.0));
    EXPECT_FALSE(fins.finHeight().setValue(0.0));
}

// Whatever the filled values, every bound the refresh writes is a number
// and every integer bound a conversion of a finite quotient.
TEST_F(HeatSinkSheet, BadValuesGiveNoUndefinedBound)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // Besides plain bad input, the last two are finite values that can leave the range in
    // arithmetic: 1e300 times INT_MAX is already more than a double can hold. Zeros and infinities
    // can turn into NaN through 0 / 0 or inf - inf.
    const double values[] = {0.0, -1.0, nan, inf, -inf, 1e300, 1e-300};
    // The extreme counts matter because the two end fins are counted as well: INT_MAX plus 2 does
    // not fit an int.
    const int counts[] = {0, -1, INT_MAX, INT_MIN, 2};
    for (unsigned type : {0u, 1u}) {
        for (unsigned bondedIndex : {0u, 1u}) {
            for (double v : values) {
                for (int n : counts) {
                    HeatSinkDataSet s(&host);
                    HeatSinkConstructionData& b = *s.getBaseData();
                    b.type.initialise(type);
                    b.fabrication.initialise(bondedIndex);
                    for (NumericValue<double>* p : {&b.lengthX0(), &b.widthY0(), &b.thicknessZ0(), &b.grooveDepth(),
                                                    &b.grooveWidth(), &s.getFinsData()->width(),
                                                    &s.getFinsData()->centerGap(), &s.getPinsData()->uniformWidth(),
                                                    &s.getPinsData()->uniformLength(),
                                                    &s.getPinArrangementData()->xoCenterGap()})
                        p->initialise(v);
                    // Ties the non-standard left fin to the one ordinary count, so that branch is
                    // run with each bad value without another loop.
                    s.getNonStandardFinsData()->leftFinNonStandard.initialise(n == 2);
                    s.getFinsData()->numberOfInternalFins.initialise(n);
                    s.getPinArrangementData()->pinsInXoDirection.initialise(n);
                    s.getPinArrangementData()->pinsInYoDirection.initialise(n);
                    s.refreshState();
                    std::vector<Property*> all;
                    s.getProperties(all);
                    for (Property* p : all) {
                        // Only the double limits are tested, since an int limit can hold neither
                        // NaN nor infinity.
                        if (auto* d = dynamic_cast<NumericValue<double>*>(p)) {
                            EXPECT_FALSE(std::isnan(d->getLimits().minimum)) << p->getName() << " " << v;
                            EXPECT_FALSE(std::isnan(d->getLimits().maximum)) << p->getName() << " " << v;
                            EXPECT_FALSE(std::isinf(d->getLimits().minimum)) << p->getName() << " " << v;
                            EXPECT_FALSE(std::isinf(d->getLimits().maximum)) << p->getName() << " " << v;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(HeatSinkSheet, ZeroFinWidthLeavesTheCountUnbounded)
{
    // The fin width is left unfilled, so there is nothing to divide the base width by. The refresh
    // then writes mode 0, no upper bound, and a count of 1000 passes.
    base.widthY0().initialise(0.5);
    fins.numberOfInternalFins.initialise(3);
    sheet.refreshState();
    EXPECT_EQ(fins.numberOfInternalFins.getLimits().maximumMode, 0u);
    EXPECT_TRUE(fins.numberOfInternalFins.setValue(1000));
}

TEST_F(HeatSinkSheet, FindListAppendsTheCriteriaOfFourParts)
{
    std::vector<Property*> list;
    // The null entry in front shows that the call appends and leaves existing entries alone. It
    // also shifts the criteria by one, hence list[i + 1] below.
    list.push_back(nullptr);
    HeatSinkDataSet::getFindPropertyList(list);
    ASSERT_EQ(list.size(), 1u + 6 + 3 + 4 + 4);
    const char* keys[] = {"findBaseLengthXo", "findBaseWidthYo", "findBaseThicknessZo", "findHeatSinkType",
                          "findModelingMethod", "findFabrication", "findNumberOfInternalFins", "findFinHeight",
                          "findFinUniformWidth", "findEndFinHeight", "findEndFinUniformWidth", "findEndFinHeight",
                          "findEndFinUniformWidth", "findPinUniformLength", "findPinUniformWidth",
                          "findPinUniformDiameter", "findPinHeight"};
    const unsigned ids[] = {144, 145, 146, 147, 148, 149, 154, 155, 160, 168, 170, 185, 187, 204, 205, 210, 201};
    for (unsigned i = 0; i < 17; ++i) {
        EXPECT_EQ(list[i + 1]->getName(), keys[i]);
        EXPECT_EQ(list[i + 1]->getId(), ids[i]);
    }
    EXPECT_EQ(list[10]->getSecondName(), "leftFin");
    EXPECT_EQ(list[12]->getSecondName(), "rightFin");
    // The caller owns the criteria and has to delete them. Deleting the leading null pointer does
    // nothing.
    for (Property* p : list)
        delete p;
}

TEST_F(HeatSinkSheet, CreateNewKeepsTheHost)
{
    // The new sheet belongs to the caller. Its fin material must resolve through the same host,
    // otherwise a sheet made this way could not look its material up.
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* other = dynamic_cast<HeatSinkDataSet*>(made.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getBaseData()->finMaterial.getResolver(), &host);
}

} // namespace
