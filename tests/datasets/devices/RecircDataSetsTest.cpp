/*
 * Checks the cooler, rack and recirculation device sheets, first in what they share through their
 * base and then one by one. The usual path is to set a choice with setValue, call
 * refreshDependentProperties and read which inputs, list items and limits the refresh has
 * switched. Dependent states are read after a refresh because setting a value does not update them
 * by itself. The host stands in for the surrounding program and answers questions about the
 * product and the concentrations. One of those answers is remembered beyond a single sheet, so the
 * fixture resets the remembered answers around each test.
 */
#include "datasets/object/CoolerDataSet.h"
#include "datasets/object/RackDataSet.h"
#include "datasets/object/RecirculationDataSet.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/devices/DeviceHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace qardata;

namespace {

// The index is the position in the list, the same number that setValue takes. The result refers to
// the list's own entry.
const EnumValueItem& item(EnumValue& choice, unsigned index) { return (*choice.getItems())[index]; }

class RecircSheets : public ::testing::Test {
protected:
    // Clears the remembered answers before the test, so its result does not depend on which tests
    // ran earlier in the same program. TearDown clears them again for whatever runs next.
    void SetUp() override { qardata::testing::resetRecirculationAnswers(); }
    void TearDown() override { qardata::testing::resetRecirculationAnswers(); }
    DeviceHost host;
};

// What the three devices share.
TEST_F(RecircSheets, EveryDeviceReachesItsFanCurveAndSensorById)
{
    // The sheets are held by their common base, so the loop reaches the fan curve, the thermostat
    // location and the sensor unit without knowing the device.
    std::unique_ptr<RecircBaseDataSet> sheets[] = {std::make_unique<CoolerDataSet>(&host),
                                                   std::make_unique<RackDataSet>(&host),
                                                   std::make_unique<RecirculationDataSet>(&host)};
    for (auto& sheet : sheets) {
        EXPECT_EQ(sheet->getProperty(143), sheet->fanCurve.getGraphProperty());
        EXPECT_EQ(sheet->getProperty(143)->getName(), "fanChart");
        EXPECT_EQ(sheet->getProperty(154), &sheet->thermostatLocation);
        // Ids 155 to 157 are the three members of the thermostat location, which has the id 154
        // itself.
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_EQ(sheet->getProperty(155 + i), sheet->thermostatLocation.getMember(i));
        EXPECT_EQ(sheet->getProperty(158), &sheet->sensorLengthUnit);
        EXPECT_EQ(sheet->getProperty(158)->getName(), "sensorLengthUnit");
        EXPECT_NE(sheet->getGroupAttachmentDataSet(), nullptr);
        // A flow or pressure of exactly 0 is refused.
        EXPECT_FALSE(sheet->volumeFlowRate().setValue(0.0));
        EXPECT_FALSE(sheet->pressure().setValue(0.0));
        EXPECT_TRUE(sheet->pressure().setValue(1.0));
        std::unique_ptr<DataSet> made(sheet->createNew());
        // typeid on a dereferenced polymorphic object gives its real class, so this fails if a
        // device inherits createNew from another one and returns the wrong kind of sheet.
        EXPECT_EQ(typeid(*made), typeid(*sheet));
    }
}

TEST_F(RecircSheets, BulkOperationsReachTheFanCurveButMergeDoesNot)
{
    RackDataSet a(&host), b(&host);
    GraphProperty* chart = a.fanCurve.getGraphProperty();
    // The chart sits behind the fan curve, so each bulk call has to pass its effect on to it. The
    // three calls are checked one after the other on the same chart: modified, back to state 0,
    // then flagged.
    a.setAllModified();
    EXPECT_TRUE(chart->isModified());
    a.resetAllStates();
    EXPECT_EQ(chart->getState(), 0u);
    a.setAllPropertyFlags(true);
    EXPECT_TRUE(chart->getFlag());

    // The curve of the first device stands for the selection.
    b.fanCurve.getGraphProperty()->setEnabled(false);
    a.merge(&b);
    EXPECT_TRUE(chart->isEnabled());
}

TEST_F(RecircSheets, SharedCriteriaComeFirstAndShareTheirUnits)
{
    std::vector<Property*> list;
    RecircBaseDataSet::getFindPropertyList(list);
    // The second call appends the same two criteria again, giving four entries. Entries 0 and 2
    // are the same flow criterion from different calls, and equal proxies show that the unit is
    // shared between calls instead of being made anew.
    RecircBaseDataSet::getFindPropertyList(list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->getName(), "openVolumeFlowRate");
    EXPECT_EQ(list[0]->getId(), 149u);
    EXPECT_EQ(list[1]->getName(), "pressureAtStagnation");
    EXPECT_EQ(list[1]->getId(), 151u);
    EXPECT_EQ(static_cast<NumericValue<double>*>(list[0])->getUnitProxy(),
              static_cast<NumericValue<double>*>(list[2])->getUnitProxy());
    for (Property* p : list)
        delete p;

    struct Case {
        void (*build)(std::vector<Property*>&, AttributeNotifierInterface*);
        std::size_t count;
    };
    // The totals include the two shared criteria, which leaves 14 of its own for the cooler, 7 for
    // the rack and 23 for the recirculation device. Id 149 in front shows that the shared ones are
    // added first.
    for (const Case c : {Case{&CoolerDataSet::getFindPropertyList, 16}, Case{&RackDataSet::getFindPropertyList, 9},
                         Case{&RecirculationDataSet::getFindPropertyList, 25}}) {
        std::vector<Property*> criteria;
        c.build(criteria, &host);
        EXPECT_EQ(criteria.size(), c.count);
        EXPECT_EQ(criteria[0]->getId(), 149u);
        for (Property* p : criteria)
            delete p;
    }
}

// Rack.
TEST_F(RecircSheets, RackEnablesTheFlowInputOfItsFlowType)
{
    RackDataSet rack(&host);
    struct Case {
        unsigned index; // volumeFlowRatePower, temperatureChange, volumeFlowRate, curve
        bool perPower, change, flow, pressure, curve;
    };
    const Case cases[] = {{0, true, false, false, false, false},
                          {1, false, true, false, false, false},
                          {2, false, false, true, false, false},
                          {3, false, false, true, true, true}};
    // Each flow type opens its own input, and the curve type opens flow and pressure together. The
    // flag on those two is set only for the curve type, which marks them as driven by the curve.
    // The power input stays open throughout.
    for (const Case& c : cases) {
        rack.flowType->setValue(c.index);
        rack.refreshDependentProperties();
        EXPECT_EQ(rack.volumeFlowRatePower().isEnabled(), c.perPower) << c.index;
        EXPECT_EQ(rack.temperatureChange().isEnabled(), c.change) << c.index;
        EXPECT_EQ(rack.volumeFlowRate().isEnabled(), c.flow) << c.index;
        EXPECT_EQ(rack.pressure().isEnabled(), c.pressure) << c.index;
        EXPECT_EQ(rack.fanCurve.getGraphProperty()->isEnabled(), c.curve) << c.index;
        EXPECT_EQ(rack.volumeFlowRate().getFlag(), c.curve) << c.index;
        EXPECT_EQ(rack.pressure().getFlag(), c.curve) << c.index;
        EXPECT_TRUE(rack.powerDisipation().isEnabled());
    }
    // This relies on the loop ending with the curve type, whose refresh leaves the chart with an
    // active curve.
    EXPECT_NE(rack.fanCurve.getGraphProperty()->getActiveCurve(), nullptr);
}

TEST_F(RecircSheets, RackAdjustsAirflowOnlyAfterTheNextRefresh)
{
    RackDataSet rack(&host);
    rack.refreshDependentProperties();
    EXPECT_FALSE(rack.criticalTemperature().isEnabled());
    EXPECT_FALSE(rack.factor().isEnabled());
    // Ticking the adjustment changes nothing by itself. The factor and the critical temperature
    // open only when the refresh reads the tick, so code that sets it has to refresh afterwards.
    rack.airflowAdjustment.setValue(true);
    EXPECT_FALSE(rack.factor().isEnabled());
    rack.refreshDependentProperties();
    EXPECT_TRUE(rack.criticalTemperature().isEnabled());
    EXPECT_TRUE(rack.factor().isEnabled());
}

TEST_F(RecircSheets, RackShowsFlowPerPowerPerKilowatt)
{
    RackDataSet rack(&host);
    double shown = 0.0;
    // The value is stored per watt and shown per kilowatt, so 7.551159e-05 reads as 0.07551159, a
    // thousand times as much. The stored number must not change, and the small tolerance allows
    // for rounding in the conversion.
    rack.volumeFlowRatePower().initialise(7.551159e-05);
    ASSERT_TRUE(rack.volumeFlowRatePower().getValue(shown));
    EXPECT_NEAR(shown, 0.07551159, 1e-9);
    EXPECT_DOUBLE_EQ(rack.volumeFlowRatePower().getStoredValue(), 7.551159e-05);

    PropertySheet layout;
    rack.fillPropertySheet(&layout);
    EXPECT_EQ(layout.getGroups()[0]->getName(), "constructionData");
    EXPECT_EQ(static_cast<LogicalGroup*>(layout.getGroups()[0])->getTitle(), "Rack");
    const auto& members = layout.getGroups()[0]->getMembers();
    // The count is asserted first because the checks below read members 0 and 6.
    ASSERT_EQ(members.size(), 10u);
    EXPECT_EQ(members[0]->getName(), "powerDisipation");
    EXPECT_EQ(members[6]->getName(), "fanChart");
}

TEST_F(RecircSheets, FlowTypeCodesOutsideTheListsReadAsTheDefaultFlow)
{
    RackDataSet rack(&host);
    CoolerDataSet cooler(&host);
    RecirculationDataSet device(&host);
    for (RecircBaseDataSet* sheet : std::initializer_list<RecircBaseDataSet*>{&rack, &cooler, &device}) {
        // Puts in a code that no list entry has, which setValue would refuse. The sheet must then
        // act as for code 0 and open the volume flow alone. The code is not the list index: on the
        // rack, index 0 is the flow per power and the volume flow is at index 2.
        sheet->flowType->modelInitialiseValue(99);
        sheet->refreshDependentProperties();
        EXPECT_EQ(sheet->getFlowTypeCode(), 0u);
        EXPECT_TRUE(sheet->volumeFlowRate().isEnabled());
        EXPECT_FALSE(sheet->pressure().isEnabled());
        EXPECT_FALSE(sheet->fanCurve.getGraphProperty()->isEnabled());
    }
    // A pick past the list is refused.
    EXPECT_FALSE(rack.flowType->setValue(4));
}

// Cooler.
TEST_F(RecircSheets, FreshCoolerEnablesOnlyTheFixedFlow)
{
    CoolerDataSet cooler(&host);
    cooler.refreshDependentProperties();
    EXPECT_TRUE(cooler.volumeFlowRate().isEnabled());
    EXPECT_TRUE(cooler.temperatureSetPointValue().isEnabled());
    // The list type is spelled out because the entries point to different property classes and
    // only their common base fits them all.
    for (Property* p : std::initializer_list<Property*>{
             &cooler.pressure(), cooler.fanCurve.getGraphProperty(), &cooler.temperatureDifference(),
             &cooler.differenceMaxFlowRate(), &cooler.differenceMinFlowRate(), &cooler.remoteRackMaxFlowRate(),
             &cooler.remoteRackMinFlowRate(), &cooler.targetTemperature(), &cooler.rackInletTemperature,
             &cooler.power(), &cooler.airflow(), &cooler.airflowReferenceExponent(),
             cooler.capacityCurve.getGraphProperty()})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
}

TEST_F(RecircSheets, CoolerSetPointAndFlowTypeRuleEachOtherOut)
{
    CoolerDataSet cooler(&host);
    // Set point location 1 and flow types 2 and 3 exclude each other. Whichever is chosen first
    // disables the other side at the next refresh, with a message key for the reason, and a
    // disabled entry is then refused by setValue.
    cooler.temperatureSetPointLocation.setValue(1);
    cooler.refreshDependentProperties();
    for (unsigned i : {2u, 3u}) {
        EXPECT_FALSE(item(*cooler.flowType, i).enabled);
        EXPECT_EQ(item(*cooler.flowType, i).messageKey, "returnInvalid");
    }
    EXPECT_FALSE(cooler.flowType->setValue(2));

    // The reverse direction needs a new cooler, because the first one already refuses flow type 2.
    CoolerDataSet controlled(&host);
    controlled.flowType->setValue(2);
    controlled.refreshDependentProperties();
    EXPECT_FALSE(item(controlled.temperatureSetPointLocation, 1).enabled);
    EXPECT_EQ(item(controlled.temperatureSetPointLocation, 1).messageKey, "supplyOnly");
    // Flow type 2 opens the limits of the temperature difference control and leaves those of the
    // remote rack closed.
    EXPECT_TRUE(controlled.temperatureDifference().isEnabled());
    EXPECT_TRUE(controlled.differenceMaxFlowRate().isEnabled());
    EXPECT_FALSE(controlled.remoteRackMaxFlowRate().isEnabled());
}

TEST_F(RecircSheets, CoolerFlowLimitsBoundEachOther)
{
    CoolerDataSet cooler(&host);
    cooler.flowType->setValue(1);
    cooler.refreshDependentProperties();
    // Each pair: the maximum above the minimum, both exclusive.
    EXPECT_FALSE(cooler.differenceMaxFlowRate().setValue(0.6843238));
    EXPECT_TRUE(cooler.differenceMaxFlowRate().setValue(0.7));
    EXPECT_FALSE(cooler.remoteRackMinFlowRate().setValue(1.368648));
    EXPECT_TRUE(cooler.remoteRackMinFlowRate().setValue(1.0));
    // The second name tells the two pairs apart, one for the temperature difference and one for
    // the remote rack.
    EXPECT_EQ(cooler.differenceMaxFlowRate().getSecondName(), "temperatureDifference");
    EXPECT_EQ(cooler.remoteRackMinFlowRate().getSecondName(), "remoteRack");
    EXPECT_EQ(cooler.getProperty(166), &cooler.differenceMaxFlowRate());
    // The cooler has two charts, and each must be found under its own id: 159 for the capacity
    // curve and 143 for the fan curve shared with the other devices.
    EXPECT_EQ(cooler.getProperty(159), cooler.capacityCurve.getGraphProperty());
    EXPECT_EQ(cooler.getProperty(143), cooler.fanCurve.getGraphProperty());
    // The curve flow type drives the flow and pressure from the curve.
    EXPECT_TRUE(cooler.pressure().isEnabled());
    EXPECT_TRUE(cooler.pressure().getFlag());
    EXPECT_NE(cooler.fanCurve.getGraphProperty()->getActiveCurve(), nullptr);
}

TEST_F(RecircSheets, CoolerFlowPairsWithBadValuesGiveDefinedBounds)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Each row is a maximum followed by its minimum. Besides the NaN and infinite entries, the
    // rows hold a crossed pair, a huge value against a negative one, and two zeros.
    const double pairs[][2] = {{0.5, 1.0}, {std::nan(""), 1.0}, {inf, -inf}, {1e300, -1.0}, {0.0, 0.0}};
    for (const auto& pair : pairs) {
        CoolerDataSet cooler(&host);
        cooler.differenceMaxFlowRate().initialise(pair[0]);
        cooler.differenceMinFlowRate().initialise(pair[1]);
        cooler.refreshDependentProperties();
        for (NumericValue<double>* p : {&cooler.differenceMaxFlowRate(), &cooler.differenceMinFlowRate()}) {
            // isfinite rules out NaN and both infinities in one test. A bad value must therefore
            // not be copied as it is into the limit of its partner.
            EXPECT_TRUE(std::isfinite(p->getLimits().minimum)) << pair[0] << " " << pair[1];
            EXPECT_TRUE(std::isfinite(p->getLimits().maximum)) << pair[0] << " " << pair[1];
        }
    }
    // A minimum above the maximum leaves neither value inside its bounds
    // until the user puts them in order.
    CoolerDataSet crossed(&host);
    crossed.differenceMaxFlowRate().initialise(0.5);
    crossed.differenceMinFlowRate().initialise(1.0);
    crossed.refreshDependentProperties();
    // check tells which side fails. The maximum of 0.5 lies below its lower bound of 1.0 and gives
    // 1; the minimum of 1.0 lies above its upper bound of 0.5 and gives 2.
    EXPECT_EQ(crossed.differenceMaxFlowRate().getLimits().check(0.5), 1u);
    EXPECT_EQ(crossed.differenceMinFlowRate().getLimits().check(1.0), 2u);
}

TEST_F(RecircSheets, CoolerCapacityCurveFollowsTheLimitAndTheWholeSheetEdits)
{
    CoolerDataSet cooler(&host);
    GraphProperty* capacity = cooler.capacityCurve.getGraphProperty();
    // Limit 2 takes the capacity from a curve. The refresh opens the chart and the airflow and
    // gives the chart an active curve, while the fixed power input stays closed.
    cooler.capacityLimit.setValue(2);
    cooler.refreshDependentProperties();
    EXPECT_TRUE(capacity->isEnabled());
    EXPECT_NE(capacity->getActiveCurve(), nullptr);
    EXPECT_TRUE(cooler.airflow().isEnabled());
    EXPECT_FALSE(cooler.power().isEnabled());

    // Marking the sheet edited applies the capacity curve too; resetting the
    // states leaves it as it was.
    cooler.setAllModified();
    EXPECT_TRUE(capacity->isModified());
    cooler.resetAllStates();
    EXPECT_TRUE(capacity->isModified());
    // Unlike the capacity curve, the fan curve does go back to state 0, so the two charts differ
    // after the same call.
    EXPECT_EQ(cooler.fanCurve.getGraphProperty()->getState(), 0u);

    PropertySheet layout;
    cooler.fillPropertySheet(&layout);
    const auto& members = layout.getGroups()[0]->getMembers();
    EXPECT_EQ(members.back(), capacity);
    EXPECT_EQ(static_cast<LogicalGroup*>(layout.getGroups()[0])->getTitle(), "Cooler");
}

// Recirculation device.
TEST_F(RecircSheets, FreshRecirculationDeviceOffersTheVolumeFlowAndPrimaryInflow)
{
    RecirculationDataSet device(&host);
    // The primary inflow is offered but not ticked, so its ambient and flow inputs stay closed.
    // The filtration is closed as well, because this device was not told that concentrations are
    // available.
    device.refreshDependentProperties();
    EXPECT_TRUE(device.volumeFlowRate().isEnabled());
    EXPECT_TRUE(device.inflowOfPrimaryFluid.isEnabled());
    EXPECT_TRUE(device.temperatureChange().isEnabled());
    for (Property* p : std::initializer_list<Property*>{
             &device.pressure(), device.fanCurve.getGraphProperty(), &device.velocity(),
             &device.inflowAmbientConditions, &device.inflowVolumeFlowRate(), &device.heatInputExtractionRate(),
             &device.exchangerModel, &device.maximumPower(), &device.thermostatTemperature(),
             &device.thermostatLocation, &device.filtration, &device.concentrationName})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
}

TEST_F(RecircSheets, RecirculationCurvesAndPrimaryInflowExcludeEachOther)
{
    RecirculationDataSet device(&host);
    // Flow type 1 opens the pressure without a curve, so neither the chart nor the flag comes on.
    // Type 2 adds the chart, sets the flag on the flow and withdraws the primary inflow.
    device.flowType->setValue(1);
    device.refreshDependentProperties();
    EXPECT_TRUE(device.pressure().isEnabled());
    EXPECT_FALSE(device.fanCurve.getGraphProperty()->isEnabled());
    EXPECT_FALSE(device.pressure().getFlag());
    device.flowType->setValue(2);
    device.refreshDependentProperties();
    EXPECT_TRUE(device.fanCurve.getGraphProperty()->isEnabled());
    EXPECT_TRUE(device.volumeFlowRate().getFlag());
    EXPECT_FALSE(device.inflowOfPrimaryFluid.isEnabled());

    // Now the other way round: with the velocity flow type chosen and the primary inflow ticked,
    // the refresh opens the inflow inputs and withdraws flow types 1 and 2 from the list.
    device.flowType->setValue(3);
    device.inflowOfPrimaryFluid.setValue(true);
    device.refreshDependentProperties();
    EXPECT_TRUE(device.velocity().isEnabled());
    EXPECT_TRUE(device.inflowAmbientConditions.isEnabled());
    EXPECT_TRUE(device.inflowVolumeFlowRate().isEnabled());
    for (unsigned i : {1u, 2u}) {
        EXPECT_FALSE(item(*device.flowType, i).enabled);
        EXPECT_EQ(item(*device.flowType, i).messageKey, "curveDisabled");
    }
}

TEST_F(RecircSheets, ExtendedOptionsWithheldDisablePrimaryInflowForTheRun)
{
    // Has to be set before the first refresh, because that is when the answer is fetched and
    // remembered.
    host.thermalProduct = true;
    RecirculationDataSet device(&host);
    device.inflowOfPrimaryFluid.setValue(true);
    device.refreshDependentProperties();
    EXPECT_FALSE(device.inflowOfPrimaryFluid.isEnabled());
    EXPECT_FALSE(device.inflowVolumeFlowRate().isEnabled());
    // The inflow is ticked but withheld, so it does not count. Its flow input stays closed and
    // flow type 1 remains available, where an effective inflow would have disabled it.
    EXPECT_TRUE(item(*device.flowType, 1).enabled);
    // The product does not change while it runs: the first answer stays.
    host.thermalProduct = false;
    device.refreshDependentProperties();
    EXPECT_FALSE(device.inflowOfPrimaryFluid.isEnabled());

    std::vector<Property*> criteria;
    RecirculationDataSet::getFindPropertyList(criteria, &host);
    // The number of criteria is the same 25 as when the options are offered, so withholding them
    // does not shorten the list.
    EXPECT_EQ(criteria.size(), 25u);
    for (Property* p : criteria)
        delete p;
}

TEST_F(RecircSheets, HeatExchangerShowsTheSecondaryFluidForLmtdOnly)
{
    RecirculationDataSet device(&host);
    // Thermal property 2 selects the heat exchanger. Its first model needs only the secondary
    // temperature; model 1 adds the fluid, the secondary flow and the configuration. The plain
    // temperature change gives way to the exchanger.
    device.thermalProperty.setValue(2);
    device.refreshDependentProperties();
    EXPECT_TRUE(device.exchangerModel.isEnabled());
    EXPECT_TRUE(device.secondaryTemperature().isEnabled());
    for (Property* p : std::initializer_list<Property*>{&device.fluid, &device.secondaryVolumeFlowRate(),
                                                        &device.configurationType})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
    device.exchangerModel.setValue(1);
    device.refreshDependentProperties();
    for (Property* p : std::initializer_list<Property*>{&device.fluid, &device.secondaryVolumeFlowRate(),
                                                        &device.configurationType})
        EXPECT_TRUE(p->isEnabled()) << p->getName();
    EXPECT_FALSE(device.temperatureChange().isEnabled());

    // The thermostat location opens with this tick, and its members have to follow the location
    // itself, which the third one stands for.
    device.thermostatTransientSolutionOnly.setValue(true);
    device.refreshDependentProperties();
    EXPECT_TRUE(device.thermostatLocation.isEnabled());
    EXPECT_TRUE(device.thermostatLocation.getMember(2)->isEnabled());
    EXPECT_EQ(device.thermostatTransientSolutionOnly.getMessageKey(), "thermostatToolTip");
}

TEST_F(RecircSheets, FiltrationOfTheChosenConcentrationOnly)
{
    host.concentrations = true;
    host.activeConcentrations = {8, 9, 10};
    RecirculationDataSet device(&host);
    // Several conditions have to hold together before a share can be entered: the host has
    // concentrations, the sheet was told they are available, filtration is ticked and a
    // concentration is picked. Only the share at the picked position then opens.
    device.setConcentrationsAvailable(true);
    device.filtration.setValue(true);
    ASSERT_TRUE(device.concentrationName.setValue(2));
    device.refreshDependentProperties();
    EXPECT_TRUE(device.filtration.isEnabled());
    EXPECT_TRUE(device.concentrationName.isEnabled());
    for (unsigned i = 0; i < RecirculationDataSet::filtrationCount; ++i)
        EXPECT_EQ(device.percentageFiltration(i)->isEnabled(), i == 2) << i;
    EXPECT_EQ(device.getProperty(191), device.percentageFiltration(2));
    // The second name counts from one while the index counts from zero, so index 2 is named 3.
    // Index 14 is the last share, and one past it gives a null pointer instead of reading beyond
    // the end.
    EXPECT_EQ(device.percentageFiltration(2)->getSecondName(), "3");
    EXPECT_EQ(device.percentageFiltration(14)->getSecondName(), "15");
    EXPECT_EQ(device.percentageFiltration(15), nullptr);

    NumericValue<double>& share = *device.percentageFiltration(2);
    // The share is a percentage with both ends included, so 0 and 100 pass and 100.5 does not.
    EXPECT_TRUE(share.setValue(100.0));
    EXPECT_FALSE(share.setValue(100.5));
    EXPECT_TRUE(share.setValue(0.0));
}

TEST_F(RecircSheets, ConcentrationsAreAskedAtEveryRefresh)
{
    RecirculationDataSet device(&host);
    device.setConcentrationsAvailable(true);
    device.refreshDependentProperties();
    EXPECT_FALSE(device.filtration.isEnabled());
    // Concentrations turned on later in the run are offered at once.
    host.concentrations = true;
    device.refreshDependentProperties();
    EXPECT_TRUE(device.filtration.isEnabled());
    // Two refreshes have asked the host twice. This answer is not remembered, in contrast to the
    // one about the product, so a change during the run takes effect at the next refresh.
    EXPECT_EQ(host.concentrationQuestions, 2);
    // Without the filling attribute's word there is nothing to filter.
    RecirculationDataSet unfilled(&host);
    unfilled.refreshDependentProperties();
    EXPECT_FALSE(unfilled.filtration.isEnabled());
}

TEST_F(RecircSheets, RecirculationShowsTwoGroupsOnItsTab)
{
    RecirculationDataSet device(&host);
    PropertySheet layout;
    device.fillPropertySheet(&layout);
    // The two groups of the device come first and at least one more follows them. The assertion
    // keeps the indexing below within the list.
    ASSERT_GE(layout.getGroups().size(), 3u);
    EXPECT_EQ(layout.getGroups()[0]->getName(), "constructionData");
    EXPECT_EQ(layout.getGroups()[1]->getName(), "thermostatSpecification");
    EXPECT_EQ(static_cast<LogicalGroup*>(layout.getGroups()[1])->getTitle(), "Recirculation");
    const auto& members = layout.getGroups()[0]->getMembers();
    unsigned separators = 0;
    // Compares addresses, so it counts how often the one separator object is listed. The same
    // property may stand in a group more than once, and code that walks the members has to expect
    // that.
    for (Property* p : members)
        separators += p == &device.separator;
    EXPECT_EQ(separators, 2u);
    EXPECT_EQ(members.back(), device.percentageFiltration(14));
    std::unique_ptr<DataSet> made(device.createNew());
    EXPECT_EQ(static_cast<RecirculationDataSet*>(made.get())->fluid.getResolver(), &host);
}

} // namespace
