/*
 * Checks the transient attribute's property sheet, mostly without an attribute behind it. The
 * sheet has a time section and a temperature section, each with a switch that opens its other
 * properties. Enabled states are worked out by updateEnabledStates from the switches, the function
 * type and the selected row, so tests set those first and call it before looking. Other tests
 * cover the row table, the layout into groups, the creation of a new sheet and the monitor point,
 * which is found by serial through the node list.
 */
#include "datasets/transient/TransientAttributeDataSet.h"
#include "properties/PropertySheet.h"
#include "properties/TableColumnSpecification.h"
#include "tests/model/transient/TransientFixtures.h"
#include "tests/properties/FakeResolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

using namespace qardata;

namespace {

class TransientAttributeSheet : public ::testing::Test {
protected:
    FakeResolver resolver;
    FakeNodeList nodes{resolver};
    TransientAttributeDataSet sheet{&resolver, &nodes, nullptr};
    TransientTimeFunctionProperties& time = *sheet.getTimeFunctionProperties();
    TransientActivationProperties& temperature = *sheet.getActivationProperties();

    // Compares addresses, so another property with the same name does not count as a member.
    bool contains(const Group& g, const Property* p)
    {
        return std::find(g.getMembers().begin(), g.getMembers().end(), p) != g.getMembers().end();
    }
    // The state is cleared first because initialise does not replace a value that is already set.
    void switchOn(Value<bool>& v)
    {
        v.resetState();
        v.initialise(true);
    }
};

TEST_F(TransientAttributeSheet, NewSheetShowsOnlyTheSwitches)
{
    sheet.updateEnabledStates();
    EXPECT_FALSE(time.activateTime.getStoredValue());
    EXPECT_TRUE(time.activateTime.isEnabled());
    for (Property* p : {static_cast<Property*>(&time.type), static_cast<Property*>(&time.periodic),
                        static_cast<Property*>(&time.tStart), static_cast<Property*>(&time.coefficient),
                        static_cast<Property*>(&temperature.associateMonitorPoint)})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
    EXPECT_TRUE(time.tStart.getFlag());
    std::list<GraphCurve*> curves;
    temperature.temperatureCurveSheet.getGraphProperty()->getCurves(curves);
    // The temperature curves do not exist until the temperature switch is on and the states are
    // updated.
    EXPECT_TRUE(curves.empty());
}

// Names the coefficients that must be enabled for one choice of type, row and function kind. Those
// not named must be disabled.
struct RuleCase {
    unsigned type;
    bool selected;
    unsigned subFunction;
    std::vector<const char*> enabled;
};

class EnableRules : public TransientAttributeSheet, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EnableRules, TheSubFunctionTypeDecidesTheCoefficientsShown)
{
    const RuleCase c = GetParam();
    switchOn(time.activateTime);
    time.type.resetState();
    time.type.initialise(c.type);
    // Filling from an empty list gives one placeholder row, which is the row selected below. It
    // also sets the function type to 7, so the type of the case has to be set after this call.
    time.fillSubFunctionTable({});
    time.subFunctionType.resetState();
    time.subFunctionType.initialise(c.subFunction);
    // -1 leaves no row selected.
    time.subFunctionTable.setSelectedRow(c.selected ? 0 : -1);
    time.updateEnabledStates();
    const NumericValue<double>* all[] = {&time.baselineValue, &time.baselineTime, &time.coefficient, &time.powerIndex,
                                         &time.aCoefficient, &time.bCoefficient, &time.sinusoidalCoefficient,
                                         &time.period, &time.gaussianACoefficient, &time.gaussianBCoefficient,
                                         &time.gaussianCCoefficient, &time.amplitude, &time.riseTime, &time.highTime,
                                         &time.fallTime, &time.decay, &time.rise};
    // Every coefficient is checked, so one that is enabled by mistake fails as surely as one that
    // is missing.
    for (const NumericValue<double>* p : all) {
        const bool expected = std::find_if(c.enabled.begin(), c.enabled.end(), [&](const char* k) {
                                  return p->getName() == k;
                              }) != c.enabled.end();
        EXPECT_EQ(p->isEnabled(), expected) << p->getName();
    }
    // Overlap depends on the type alone, the function kind also needs a selected row with a real
    // function, and periodic is open for both types.
    EXPECT_EQ(time.overlap.isEnabled(), c.type == 1);
    EXPECT_EQ(time.subFunctionType.isEnabled(), c.type == 1 && c.selected && c.subFunction != 7);
    EXPECT_TRUE(time.periodic.isEnabled());
}

// The first three cases enable nothing, each for its own reason: type 0, no selected row, and a
// row without a function. In the second, kind 5 would open amplitude and the three times if a row
// were selected. Kinds 0 to 3 share the base line value and time, while 4 to 6 do without them.
INSTANTIATE_TEST_SUITE_P(
    Types, EnableRules,
    ::testing::Values(RuleCase{0, true, 0, {}}, RuleCase{1, false, 5, {}}, RuleCase{1, true, 7, {}},
                      RuleCase{1, true, 0, {"baselineValue", "baselineTime", "coefficient"}},
                      RuleCase{1, true, 1, {"baselineValue", "baselineTime", "coefficient", "powerIndex"}},
                      RuleCase{1, true, 2, {"baselineValue", "baselineTime", "aCoefficient", "bCoefficient"}},
                      RuleCase{1, true, 3, {"baselineValue", "baselineTime", "sinusoidalCoefficient", "period"}},
                      RuleCase{1, true, 4, {"gaussianACoefficient", "gaussianBCoefficient", "gaussianCCoefficient"}},
                      RuleCase{1, true, 5, {"amplitude", "riseTime", "highTime", "fallTime"}},
                      RuleCase{1, true, 6, {"amplitude", "decay", "rise"}}));

TEST_F(TransientAttributeSheet, AnEmptyFunctionListGivesOnePlaceholderRow)
{
    time.fillSubFunctionTable({});
    // The table is never left without rows here, so the row count cannot tell whether there are
    // functions. hasTimeFunctions answers that, and the placeholder's first cell has no value.
    ASSERT_EQ(time.subFunctionTable.getNumberOfRows(), 1u);
    EXPECT_FALSE(time.subFunctionTable.getRow(0)->at(0)->hasValue());
    EXPECT_EQ(time.subFunctionType.getStoredValue(), 7u);
    EXPECT_FALSE(time.hasTimeFunctions());

    auto a = transienttest::attributeWith(0, 0, {transienttest::constantRecord(1.0f, 2.0f, 3.0f),
                                                 transienttest::constantRecord(2.0f, 5.0f, 1.0f)});
    // Replaces the placeholder with two real rows and records row 1 as just added, which the edit
    // query below returns as index 1 and RowAdded.
    time.refillAndRecordRowEdit(a->getTimeFunctions(), 1, true);
    ASSERT_EQ(time.subFunctionTable.getNumberOfRows(), 2u);
    EXPECT_TRUE(time.hasTimeFunctions());
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    ASSERT_TRUE(time.getCurrentSubFunctionEdit(row, index, kind));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(kind, static_cast<unsigned>(RowAdded));
    switchOn(time.activateTime);
    time.type.resetState();
    time.type.initialise(1);
    time.updateEnabledStates();
    // The chart of the whole function needs a filled list, while the chart of a single
    // sub-function also needs a selected row.
    EXPECT_TRUE(time.functionChart.getGraphProperty()->isEnabled());
    EXPECT_FALSE(time.subFunctionChart.getGraphProperty()->isEnabled()); // no row selected
    time.fillSubFunctionTable({});
    // Emptying the list has to lock the chart again, which shows after the next update.
    time.updateEnabledStates();
    EXPECT_FALSE(time.functionChart.getGraphProperty()->isEnabled());
}

TEST_F(TransientAttributeSheet, ChartsAndSeparatorsStayOutOfTheMapAndJoinTheGroupAlways)
{
    // Both sections share one map, so their property numbers must not clash.
    EXPECT_EQ(sheet.getProperty(2184), &time.activateTime);
    EXPECT_EQ(sheet.getProperty(2208), &time.timeUnit);
    EXPECT_EQ(sheet.getProperty(2209), &time.reciprocalTimeUnit);
    EXPECT_EQ(sheet.getProperty(2207), &time.tEnd);
    EXPECT_EQ(sheet.getProperty(2181), &temperature.activateTemperature);
    EXPECT_EQ(sheet.getProperty(0), &temperature.associateMonitorPoint);
    EXPECT_EQ(sheet.getProperty(6), &temperature.temperatureUnit);
    // The two profile charts have the same name, so the group check below tells them apart by
    // address.
    EXPECT_EQ(time.profileChart.getGraphProperty()->getName(), time.repeatedProfileChart.getGraphProperty()->getName());
    ASSERT_EQ(time.subFunctionTable.getColumns().size(), 3u);
    EXPECT_EQ(time.subFunctionTable.getColumns()[1]->getName(), "startTime");

    std::vector<Property*> all;
    sheet.getProperties(all);
    // Everything that getProperties hands out is made invalid, which keeps it out of the group.
    // The six members that still join are therefore the ones it does not hand out, four of them
    // charts.
    for (Property* p : all)
        p->setValid(false);
    LogicalGroup group("g", "G", 0);
    time.addToGroup(group);
    ASSERT_EQ(group.getMembers().size(), 6u);
    EXPECT_EQ(group.getMembers()[0], time.profileChart.getGraphProperty());
    EXPECT_EQ(group.getMembers()[1], time.repeatedProfileChart.getGraphProperty());
    EXPECT_EQ(group.getMembers()[3], time.functionChart.getGraphProperty());
    EXPECT_EQ(group.getMembers()[4], time.subFunctionChart.getGraphProperty());
}

TEST_F(TransientAttributeSheet, FillingShowsThreeGroupsAndPicksTheActiveTab)
{
    PropertySheet ps;
    sheet.fillPropertySheet(&ps);
    ASSERT_EQ(ps.getGroups().size(), 3u);
    EXPECT_EQ(ps.getGroups()[0]->getName(), "multiplierVsTemperature");
    EXPECT_EQ(ps.getGroups()[2]->getName(), "multiplierVsTime");
    // The name property is placed in both the temperature group and the time group, so it can be
    // reached from either.
    EXPECT_TRUE(contains(*ps.getGroups()[0], sheet.getNameProperty()));
    EXPECT_TRUE(contains(*ps.getGroups()[2], sheet.getNameProperty()));
    // A tab is picked when just one section is active. With both off, or both on as at the end,
    // the choice stays open.
    EXPECT_FALSE(ps.hasCurrentIndex());

    switchOn(time.activateTime);
    PropertySheet timeOnly;
    sheet.fillPropertySheet(&timeOnly);
    EXPECT_EQ(timeOnly.getCurrentIndex(), 0u);
    // Switching time on adds no members to the group: properties that cannot be used are disabled,
    // not left out.
    EXPECT_EQ(ps.getGroups()[2]->getMembers().size(), timeOnly.getGroups()[2]->getMembers().size());

    switchOn(temperature.activateTemperature);
    PropertySheet both;
    sheet.fillPropertySheet(&both);
    EXPECT_FALSE(both.hasCurrentIndex());
}

TEST_F(TransientAttributeSheet, CreateNewKeepsTheHostObjects)
{
    // An edit in the original, so that the unset state in the new sheet shows that values are not
    // carried over. Only the notifier, the node list and the callback are.
    time.activateTime.setValue(true);
    // The caller owns the new sheet.
    std::unique_ptr<DataSet> fresh(sheet.createNew());
    auto* copy = dynamic_cast<TransientAttributeDataSet*>(fresh.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getActivationProperties()->getNotifier(), &resolver);
    EXPECT_EQ(copy->getActivationProperties()->getNodeList(), &nodes);
    EXPECT_EQ(copy->getHostCallback(), sheet.getHostCallback());
    EXPECT_EQ(copy->getTimeFunctionProperties()->activateTime.getState(), StateUnset);
    std::vector<Property*> finds;
    TransientAttributeDataSet::getFindPropertyList(finds);
    EXPECT_TRUE(finds.empty());
    sheet.setAllModified();
    EXPECT_TRUE(time.isAllModified());
}

TEST_F(TransientAttributeSheet, MonitorPointIsFoundBySerialAndReadBackOnlyWhenEdited)
{
    NamedNode point("probe");
    // The node must be known to the resolver before its serial can be looked up.
    resolver.offerNode(&point);
    qarserial serial{0, 0, 0, 0};
    point.getSerial(serial);

    temperature.initialiseMonitorPoint(qarserial{0, 0, 0, 0});
    EXPECT_FALSE(temperature.associateMonitorPoint.hasValue());
    qarserial out{1, 1, 1, 1};
    // Filling the association is not an edit, so there is nothing to read back.
    EXPECT_FALSE(temperature.getModifiedMonitorPoint(out));

    // Clears the empty association from above. Otherwise the next call would keep it and ignore
    // the serial.
    temperature.associateMonitorPoint.resetState();
    temperature.initialiseMonitorPoint(serial);
    EXPECT_EQ(temperature.associateMonitorPoint.getCurrentNode(), &point);
    temperature.initialiseMonitorPoint(qarserial{0, 0, 0, 0}); // set already: kept
    EXPECT_EQ(temperature.associateMonitorPoint.getCurrentNode(), &point);

    temperature.setMonitorPoint(qarserial{9, 9, 9, 9}); // unknown: no association, as an edit
    ASSERT_TRUE(temperature.getModifiedMonitorPoint(out));
    EXPECT_EQ(out, (qarserial{0, 0, 0, 0}));
    // Unlike initialiseMonitorPoint, this replaces a value that is already set and marks it as
    // edited, so the serial can be read back.
    temperature.setMonitorPoint(serial);
    ASSERT_TRUE(temperature.getModifiedMonitorPoint(out));
    EXPECT_EQ(out, serial);

    switchOn(temperature.activateTemperature);
    temperature.updateEnabledStates();
    EXPECT_TRUE(temperature.associateMonitorPoint.isEnabled());
    std::list<GraphCurve*> curves;
    temperature.temperatureCurveSheet.getGraphProperty()->getCurves(curves);
    // One curve for rising and one for falling temperature, where the new sheet had none.
    EXPECT_EQ(curves.size(), 2u);
}

TEST(TransientActivationWithoutNodeList, FindsNoNodeAndDoesNotFail)
{
    FakeResolver resolver;
    // The sheet accepts a null node list. A lookup then finds nothing and the association stays
    // without a value.
    TransientAttributeDataSet sheet(&resolver, nullptr, nullptr);
    sheet.getActivationProperties()->initialiseMonitorPoint(qarserial{1, 2, 3, 4});
    EXPECT_FALSE(sheet.getActivationProperties()->associateMonitorPoint.hasValue());
    EXPECT_EQ(sheet.getActivationProperties()->findMonitorPoint(qarserial{1, 2, 3, 4}), nullptr);
}

} // namespace
