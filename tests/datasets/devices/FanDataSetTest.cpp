/*
 * Checks the fan sheet, whose refreshDependentProperties recomputes from the current values which
 * properties are enabled, which choices can be picked and what limits apply. Most tests set a few
 * values, refresh, and then read the outcome; without the refresh the dependent properties would
 * still show the earlier situation. Others cover the find criteria, merging, bulk operations, the
 * paired size accessors and the property sheet layout. The answer about extended options outlives
 * a single fan, so the fixture resets it around each test.
 */
#include "datasets/object/FanDataSet.h"
#include "datasets/object/RackDataSet.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/devices/DeviceHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace qardata;

namespace {

// Returns a reference into the choice's own list, without a bounds check, so the index must exist.
const EnumValueItem& item(EnumValue& choice, unsigned index) { return (*choice.getItems())[index]; }

class FanSheet : public ::testing::Test {
protected:
    // The fan is built before this runs, and building it does not fix the answer on extended
    // options: a test can still set host.thermalProduct before its first refresh. Resetting again
    // in TearDown keeps a withheld answer from leaking into other tests.
    void SetUp() override { qardata::testing::resetFanAnswers(); }
    void TearDown() override { qardata::testing::resetFanAnswers(); }

    // Declared before the fan, which is given its address, so that the host is destroyed after it.
    DeviceHost host;
    std::unique_ptr<FanDataSet> made = std::make_unique<FanDataSet>(&host);
    FanDataSet& fan = *made;
};

TEST_F(FanSheet, FreshSimpleFanEnablesTheAxialBasics)
{
    // Model 0 has to be chosen explicitly, because a new fan stands at a faceted model, which
    // would enable the hub diameter and the depth.
    fan.fanModel.setValue(0);
    fan.refreshDependentProperties();
    EXPECT_TRUE(fan.outerDiameter().isEnabled());
    EXPECT_TRUE(fan.fanModel.isEnabled());
    EXPECT_TRUE(fan.freeAreaRatio().isEnabled());
    EXPECT_TRUE(fan.primitiveLocation.isEnabled());
    for (Property* p : std::initializer_list<Property*>{
             &fan.hubDiameter(), &fan.fanDepth(), &fan.lengthX0(), &fan.lengthY0(), &fan.fanRotatedAbout,
             &fan.fanAngle(), &fan.pressureAtStagnation(), fan.fanCurve.getGraphProperty(), &fan.xFlowDirection(),
             &fan.swirlModel, &fan.swirlSpeed(), &fan.swirlAngle(), &fan.jetAngle(), &fan.power(),
             &fan.deratedPower()})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
    // Choices carry their own enabled flag. Both rotation axes remain possible here although the
    // property as a whole is disabled.
    EXPECT_TRUE(item(fan.fanRotatedAbout, 1).enabled);
    EXPECT_TRUE(item(fan.fanRotatedAbout, 2).enabled);
    // A new choice stands at the first faceted model, which has hub and depth.
    FanDataSet other(&host);
    other.refreshDependentProperties();
    EXPECT_TRUE(other.hubDiameter().isEnabled());
    EXPECT_TRUE(other.fanDepth().isEnabled());
}

TEST_F(FanSheet, DiametersBoundEachOtherAndTheSquareHub)
{
    fan.fanModel.initialise(0);
    fan.initialiseHubOrLengthX0(0.08);
    fan.initialiseOuterOrLengthY0(0.1);
    fan.refreshDependentProperties();
    // Each diameter becomes the other's limit. The maximum is exclusive in mode 1, so with an
    // outer diameter of 0.1 a hub of 0.1 is refused below and 0.09 is accepted.
    EXPECT_DOUBLE_EQ(fan.hubDiameter().getLimits().maximum, 0.1);
    EXPECT_EQ(fan.hubDiameter().getLimits().maximumMode, 1u);
    EXPECT_EQ(fan.hubDiameter().getLimits().maximumMessage, "hubDiameterOuterDiameter");
    EXPECT_DOUBLE_EQ(fan.outerDiameter().getLimits().minimum, 0.08);
    EXPECT_EQ(fan.outerDiameter().getLimits().minimumMessage, "outerDiameterHubDiameter");
    // 0.1 is within the outer circle of the hub's square, about 0.1003.
    EXPECT_FALSE(item(fan.fanModel, 5).enabled);
    // The faceted hub is a square with the area of the round one: its side is sqrt(pi/4) * 0.08,
    // about 0.0709, and its diagonal is just longer than the outer diameter of 0.1. The message
    // key tells the user why the choice is closed.
    EXPECT_EQ(item(fan.fanModel, 6).messageKey, "fanSquareHub");
    EXPECT_FALSE(fan.hubDiameter().setValue(0.1));
    EXPECT_TRUE(fan.hubDiameter().setValue(0.09));
    // Initialising stored 0.08 as both hub diameter and first side length. The later edit to 0.09
    // changes the hub alone.
    EXPECT_DOUBLE_EQ(fan.lengthX0().getStoredValue(), 0.08);
}

TEST_F(FanSheet, UnsetDiametersKeepTheirBoundsButSetTheSquareHub)
{
    const double hubBound = fan.hubDiameter().getLimits().maximum;
    fan.refreshDependentProperties();
    // With no outer diameter there is nothing to bound the hub by, so its default maximum has to
    // survive the refresh.
    EXPECT_EQ(fan.hubDiameter().getLimits().maximum, hubBound);
    EXPECT_EQ(fan.outerDiameter().getLimits().minimumMode, 1u);
    // This is the lowest finite single-precision value, so in effect the outer diameter has no
    // lower bound.
    EXPECT_DOUBLE_EQ(fan.outerDiameter().getLimits().minimum, -3.4028234663852886e38);
    EXPECT_FALSE(item(fan.fanModel, 5).enabled);
}

TEST_F(FanSheet, FacetedHubBoundsTheDiametersBySquareAndCircle)
{
    fan.fanModel.initialise(5);
    fan.initialiseHubOrLengthX0(0.08);
    fan.initialiseOuterOrLengthY0(0.2);
    fan.refreshDependentProperties();
    // Side of the square with the same area as the hub circle, about 0.0709 for a diameter of
    // 0.08.
    const double side = std::sqrt(0.7853981633974483) * 0.08;
    // The square's corners must fit inside the outer circle, so the diagonal, about 0.1003, is the
    // smallest outer diameter. Solved the other way, an outer diameter of 0.2 allows a hub of up
    // to about 0.1596.
    EXPECT_NEAR(fan.outerDiameter().getLimits().minimum, std::sqrt(2.0) * side, 1e-12);
    EXPECT_NEAR(fan.hubDiameter().getLimits().maximum, 0.2 / std::sqrt(2.0) / std::sqrt(0.7853981633974483), 1e-12);
    EXPECT_EQ(fan.hubDiameter().getLimits().maximumMessage, "");
}

TEST_F(FanSheet, NonFiniteDiametersGiveNoBound)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (unsigned model : {0u, 5u}) {
        // 1e300 is finite as a double but far beyond single precision, so it is tried alongside
        // NaN and the infinities.
        for (double bad : {std::nan(""), inf, -inf, 1e300}) {
            // A fresh fan for each pair keeps limits from an earlier value from hiding a wrong
            // result.
            FanDataSet s(&host);
            s.fanModel.initialise(model);
            s.initialiseHubOrLengthX0(bad);
            s.initialiseOuterOrLengthY0(bad);
            s.refreshDependentProperties();
            for (NumericValue<double>* p : {&s.hubDiameter(), &s.outerDiameter()}) {
                EXPECT_TRUE(std::isfinite(p->getLimits().minimum)) << model << " " << bad;
                EXPECT_TRUE(std::isfinite(p->getLimits().maximum)) << model << " " << bad;
            }
        }
    }
}

TEST_F(FanSheet, SwirlRulesOutTheRectangularTypeUntilTheNextRefresh)
{
    fan.flowType.setValue(2); // swirl
    fan.refreshDependentProperties();
    EXPECT_FALSE(item(fan.fanType, 1).enabled);
    EXPECT_TRUE(fan.swirlModel.isEnabled());
    EXPECT_TRUE(fan.swirlSpeed().isEnabled());
    EXPECT_FALSE(fan.swirlAngle().isEnabled());
    EXPECT_TRUE(fan.twistAngle().isEnabled());
    fan.flowType.setValue(0);
    fan.refreshDependentProperties();
    // A refresh must also reopen choices that an earlier one closed. If it could only close them,
    // the rectangular type would stay unavailable after swirl is switched off.
    EXPECT_TRUE(item(fan.fanType, 1).enabled);
}

TEST_F(FanSheet, RectangularFansRestrictTheirFlowDirections)
{
    fan.fanType.setValue(1);
    fan.refreshDependentProperties();
    EXPECT_FALSE(item(fan.flowType, 2).enabled);
    // Angled flow is still open to a rectangular fan at this point. It closes further down, once a
    // rotation axis is chosen, since angled flow and rotation exclude each other.
    EXPECT_TRUE(item(fan.flowType, 1).enabled);
    EXPECT_FALSE(fan.fanAngle().isEnabled());
    EXPECT_TRUE(fan.lengthX0().isEnabled());
    EXPECT_FALSE(fan.outerDiameter().isEnabled());
    // The enabled state of the power switch is 0 without rotation and becomes 1 once the fan is
    // rotated.
    EXPECT_EQ(fan.powerOn.getEnabledState(), 0u);

    fan.fanRotatedAbout.setValue(2);
    fan.refreshDependentProperties();
    EXPECT_FALSE(item(fan.flowType, 1).enabled);
    EXPECT_EQ(item(fan.flowType, 1).messageKey, "angledRotatedAbout");
    EXPECT_TRUE(fan.fanAngle().isEnabled());
    EXPECT_EQ(fan.powerOn.getEnabledState(), 1u);
    EXPECT_TRUE(fan.powerOn.isEnabled());
}

TEST_F(FanSheet, PowerAndAngledFlowRuleOutRotation)
{
    fan.powerOn.setValue(true);
    fan.refreshDependentProperties();
    EXPECT_TRUE(fan.power().isEnabled());
    // The same exclusion seen from the other side: power closes both rotation axes, and choice 0
    // stays open so that a valid selection remains.
    EXPECT_FALSE(item(fan.fanRotatedAbout, 1).enabled);
    EXPECT_EQ(item(fan.fanRotatedAbout, 2).messageKey, "rotatedAboutAngled");
    EXPECT_TRUE(item(fan.fanRotatedAbout, 0).enabled);
    // Power is switched off first, so that angled flow alone is responsible for closing the axes
    // in the next check.
    fan.powerOn.setValue(false);
    fan.flowType.setValue(1);
    fan.refreshDependentProperties();
    EXPECT_FALSE(item(fan.fanRotatedAbout, 1).enabled);
    EXPECT_TRUE(fan.zFlowDirection().isEnabled());
    fan.flowType.setValue(0);
    fan.refreshDependentProperties();
    EXPECT_TRUE(item(fan.fanRotatedAbout, 1).enabled);

    // The z component refuses zero, while the x component accepts negative values.
    EXPECT_FALSE(fan.zFlowDirection().setValue(0.0));
    EXPECT_TRUE(fan.xFlowDirection().setValue(-5.0));
}

TEST_F(FanSheet, FlowSpecificationDecidesPressureFlagsAndCurve)
{
    struct Case {
        unsigned flowKind;
        bool pressure, flagged, curve;
    };
    // The kinds run upwards in one fan: 0 enables neither pressure nor curve, 1 the pressure
    // alone, and 2 both, with pressure and flow rate flagged as well.
    for (const Case c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, true, true, true}}) {
        fan.flowSpecification.setValue(c.flowKind);
        fan.refreshDependentProperties();
        EXPECT_EQ(fan.pressureAtStagnation().isEnabled(), c.pressure) << c.flowKind;
        EXPECT_EQ(fan.pressureAtStagnation().getFlag(), c.flagged) << c.flowKind;
        EXPECT_EQ(fan.flowRate().getFlag(), c.flagged) << c.flowKind;
        EXPECT_EQ(fan.fanCurve.getGraphProperty()->isEnabled(), c.curve) << c.flowKind;
    }
    // After kind 2 the chart must also have a curve to show, not just be enabled.
    EXPECT_NE(fan.fanCurve.getGraphProperty()->getActiveCurve(), nullptr);
}

TEST_F(FanSheet, WithheldExtendedOptionsAreKeptForTheRun)
{
    host.thermalProduct = true;
    fan.flowType.setValue(2);
    fan.swirlModel.setValue(0);
    fan.refreshDependentProperties();
    EXPECT_FALSE(fan.freeAreaRatio().isEnabled());
    EXPECT_FALSE(fan.primitiveLocation.isEnabled());
    EXPECT_TRUE(fan.swirlSpeed().isEnabled());
    EXPECT_FALSE(fan.swirlAngle().isEnabled());
    EXPECT_FALSE(fan.twistAngle().isEnabled());
    host.thermalProduct = false;
    // The host has changed its answer by now, yet a new fan still withholds the options, because
    // the first answer is kept until it is reset.
    FanDataSet later(&host);
    later.refreshDependentProperties();
    EXPECT_FALSE(later.freeAreaRatio().isEnabled());

    std::vector<Property*> criteria;
    // The find list follows the host's present answer instead of the kept one, so all 31 criteria
    // are back. The caller owns the properties in the list and deletes them.
    FanDataSet::getFindPropertyList(criteria, &host);
    EXPECT_EQ(criteria.size(), 31u);
    for (Property* p : criteria)
        delete p;
}

TEST_F(FanSheet, FindListLeavesOutTheExtendedCriteriaWhenWithheld)
{
    host.thermalProduct = true;
    std::vector<Property*> criteria;
    FanDataSet::getFindPropertyList(criteria, &host);
    // Five fewer than the full list of 31. The assertion also stops the test before the fixed
    // positions below are read from a list of another length.
    ASSERT_EQ(criteria.size(), 26u);
    for (Property* p : criteria) {
        EXPECT_NE(p->getId(), 189u);
        EXPECT_NE(p->getId(), 188u);
        EXPECT_NE(p->getId(), 187u);
    }
    EXPECT_EQ(criteria[0]->getName(), "fanType");
    EXPECT_EQ(criteria[5]->getName(), "findFanlengthX0");
    EXPECT_EQ(criteria.back()->getName(), "fanFailed");
    for (Property* p : criteria)
        delete p;
}

TEST_F(FanSheet, MergeAgreesWhenEitherPartAgrees)
{
    FanDataSet other(&host);
    // Another class still has its location part merged.
    RackDataSet rack(&host);
    fan.name.initialise("a");
    rack.name.initialise("b");
    fan.merge(&rack);
    // Merging names \"a\" and \"b\" leaves the fan's name marked as differing, which shows that
    // the shared part was merged although the rack is no fan.
    EXPECT_EQ(fan.name.getState(), StateDiffer);
    EXPECT_TRUE(fan.merge(&other));
    EXPECT_EQ(fan.getProperty(143), fan.fanCurve.getGraphProperty());
    EXPECT_EQ(fan.getProperty(152), &fan.constructionLengthUnit);
    EXPECT_EQ(fan.getProperty(183), &fan.powerUnit);
}

TEST_F(FanSheet, BulkOperationsReachTheCurve)
{
    // The chart belongs to the nested curve sheet, not to the fan directly, so each bulk operation
    // has to pass its work on to it.
    fan.setAllModified();
    EXPECT_TRUE(fan.fanCurve.getGraphProperty()->isModified());
    fan.resetAllStates();
    EXPECT_EQ(fan.fanCurve.getGraphProperty()->getState(), 0u);
    fan.setAllPropertyFlags(true);
    EXPECT_TRUE(fan.fanCurve.getGraphProperty()->getFlag());
}

TEST_F(FanSheet, SizeAccessorsPairTheCircularAndRectangularSizes)
{
    fan.setHubOrLengthX0(0.05);
    fan.setOuterOrLengthY0(0.2);
    fan.setFanDepth(0.03);
    double value = 0.0;
    // One accessor serves the hub diameter and the first side length, another the outer diameter
    // and the second side length. An untouched fan reports no modified value.
    ASSERT_TRUE(fan.getModifiedHubOrLengthX0(value, 1));
    EXPECT_DOUBLE_EQ(value, 0.05);
    ASSERT_TRUE(fan.getModifiedOuterOrLengthY0(value, 0));
    EXPECT_DOUBLE_EQ(value, 0.2);
    ASSERT_TRUE(fan.getModifiedFanDepth(value));
    EXPECT_DOUBLE_EQ(value, 0.03);
    FanDataSet untouched(&host);
    EXPECT_FALSE(untouched.getModifiedHubOrLengthX0(value, 0));
}

TEST_F(FanSheet, FillsItsGroupFirstWithTheCurveAfterTheFlow)
{
    PropertySheet layout;
    fan.fillPropertySheet(&layout);
    ASSERT_FALSE(layout.getGroups().empty());
    Group* group = layout.getGroups()[0];
    EXPECT_EQ(group->getName(), "constructionData");
    // The cast is unchecked, so the first group of the layout has to be a LogicalGroup.
    EXPECT_EQ(static_cast<LogicalGroup*>(group)->getTitle(), "Fan");
    const auto& members = group->getMembers();
    ASSERT_EQ(members.size(), 32u);
    // Positions in the group are part of the expected layout, so inserting a property before the
    // curve shifts this index and the total of 32.
    EXPECT_EQ(members[15], fan.fanCurve.getGraphProperty());
    EXPECT_EQ(members[2], &fan.primitiveLocation);
    EXPECT_TRUE(fan.deratedNoise().getFlag());
    // Fans may vary in time: their sheet offers the transient attachment.
    EXPECT_TRUE(fan.getProperty(1198)->isValid());
    // The rack also has property 1198, but there it is not valid, which makes it the
    // counterexample to the fan.
    RackDataSet rack(&host);
    EXPECT_FALSE(rack.getProperty(1198)->isValid());
    EXPECT_EQ(fan.getProperty(187)->getName(), "primitiveLocation");
}

} // namespace
