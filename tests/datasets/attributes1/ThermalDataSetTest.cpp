/*
 * Checks the thermal sheet, whose model choice decides which of its powers, temperature or
 * electrical values can be edited. Model codes come in through modelInitialiseValue,
 * updateEnabledStates derives the open values from the choices, and modelGetModifiedValue hands
 * edited choices back as codes. Two things complicate this: a fixed heat flow has two codes, told
 * apart by a second choice, and Joule heating is accepted only under the thermal product setting.
 * That setting lies outside the sheets, so the fixture sets it before each test.
 */
#include "datasets/attribute/ThermalDataSet.h"

#include "SheetProbe.h"
#include "properties/enums/CodedEnum.h"
#include "tests/datasets/HostNotifier.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;
using Id = ThermalDataSet::Id;

namespace {

// Every id whose enabled state follows the choices.
const std::initializer_list<unsigned> modelValues = {
    Id::ConductionPowerId, Id::FixedTemperatureId, Id::PowerSpecificationId, Id::FixedHeatFlowPowerId,
    Id::PowerAreaId,       Id::ElectricalFlowDirectionId, Id::ElectricalFlowTypeId, Id::VoltageId,
    Id::CurrentId};

class ThermalSheet : public ::testing::Test {
protected:
    // Each test starts outside the thermal product. Those that need Joule heating switch it on
    // before they build a sheet.
    void SetUp() override { qardata::testing::setThermalProduct(false); }
    // Runs after failed tests too, so enum state shared between sheets does not reach the next
    // test.
    void TearDown() override { qardata::testing::resetEnumCaches(); }
    // As a fixture member it outlives the sheets local to a test body, which keep its address as
    // their resolver.
    HostNotifier host;
};

} // namespace

TEST_F(ThermalSheet, FreshSheetIsConductionWithNothingSet)
{
    ThermalDataSet sheet(&host);
    EXPECT_EQ(sheet.getTitle(), "Thermal");
    EXPECT_EQ(sheet.getThermalModel().getStoredValue(), 0u);
    for (unsigned id : {Id::ConductionPowerId, Id::FixedHeatFlowPowerId, Id::PowerAreaId, Id::FixedTemperatureId,
                        Id::CurrentId, Id::VoltageId}) {
        // The lookup returns a plain property, so the cast also proves that the id leads to a
        // double value and not to a choice or a unit.
        auto* value = dynamic_cast<NumericValue<double>*>(sheet.getProperty(id));
        ASSERT_NE(value, nullptr) << id;
        EXPECT_EQ(value->getStoredValue(), 0.0);
        EXPECT_EQ(value->getType(), 4u);
        EXPECT_EQ(value->getState(), StateUnset);
    }
    // Both powers carry the same name, so only their ids, 2184 and 2185, tell them apart. Code
    // that looks for totalPower by name cannot know which one it gets.
    EXPECT_EQ(sheet.getConductionPower().getName(), "totalPower");
    EXPECT_EQ(sheet.getFixedHeatFlowPower().getName(), "totalPower");
    // The two powers share the one power unit.
    EXPECT_EQ(sheet.getConductionPower().getUnitProxy(), sheet.getFixedHeatFlowPower().getUnitProxy());
    EXPECT_EQ(sheet.getConductionPower().getUnitProxy()->getUnit(), &sheet.getPowerUnit());
    // A fresh sheet has nothing attached, but the notifier is already in place to resolve an
    // attachment later.
    EXPECT_EQ(sheet.getTransientAttribute().getAttachment(), nullptr);
    EXPECT_EQ(sheet.getTransientAttribute().getAttachmentKind(), 7u);
    EXPECT_EQ(sheet.getTransientAttribute().getResolver(), &host);

    const std::pair<unsigned, const char*> units[] = {{Id::PowerUnitId, "powerUnit"},
                                                      {Id::PowerAreaUnitId, "powerAreaUnit"},
                                                      {Id::TemperatureUnitId, "temperatureUnit"},
                                                      {Id::CurrentUnitId, "currentUnit"},
                                                      {Id::VoltageUnitId, "voltageUnit"}};
    for (const auto& unit : units) {
        Property* p = sheet.getProperty(unit.first);
        ASSERT_NE(p, nullptr) << unit.first;
        EXPECT_EQ(p->getName(), unit.second);
        EXPECT_EQ(p->getType(), 7u);
        EXPECT_EQ(dynamic_cast<UnitEnum*>(p)->getStoredValue(), 0u);
    }
    // An unused id inside the sheet's range, between 2185 and 2188, has to give null.
    EXPECT_EQ(sheet.getProperty(2187), nullptr);
    EXPECT_EQ(sheet.getProperty(AttributeDataSet::NameId), sheet.getNameProperty());

    // Everything is enabled until the states are derived.
    EXPECT_EQ(probe::enabledAmong(sheet, modelValues).size(), modelValues.size());
    // Enabled flags are derived only on request, so this call must come before they are read.
    // Model 0 then leaves the conduction power as the single open value.
    sheet.updateEnabledStates();
    EXPECT_EQ(probe::enabledAmong(sheet, modelValues), std::set<unsigned>{Id::ConductionPowerId});
    for (unsigned id : {Id::ThermalModelId, Id::TransientAttributeId, Id::PowerUnitId, Id::VoltageUnitId})
        EXPECT_TRUE(sheet.getProperty(id)->isEnabled()) << id;
}

TEST_F(ThermalSheet, ChoicesEnableTheValuesOfTheirModel)
{
    // The three numbers are stored indices, and the set names every model value that must be open;
    // the rest must be closed.
    struct Case {
        unsigned model, powerChoice, flowType;
        std::set<unsigned> enabled;
    };
    // For example, 2 1 0 picks a fixed heat flow given as a total power, so the specification and
    // that power open while the area power stays closed. In 3 1 1 the flow type picks the voltage
    // instead of the current. The power choice of 1 is ignored there, just as the first row
    // ignores both of its extra choices.
    const Case cases[] = {
        {0, 1, 1, {Id::ConductionPowerId}},
        {1, 0, 0, {Id::FixedTemperatureId}},
        {2, 0, 0, {Id::PowerSpecificationId, Id::PowerAreaId}},
        {2, 1, 0, {Id::PowerSpecificationId, Id::FixedHeatFlowPowerId}},
        {3, 0, 0, {Id::ElectricalFlowDirectionId, Id::ElectricalFlowTypeId, Id::CurrentId}},
        {3, 1, 1, {Id::ElectricalFlowDirectionId, Id::ElectricalFlowTypeId, Id::VoltageId}},
    };
    // Has to be set before code 4 is read. Otherwise the sheet refuses Joule heating and the
    // assertion in the rows for model 3 ends the test.
    qardata::testing::setThermalProduct(true);
    for (const Case& c : cases) {
        ThermalDataSet sheet(&host);
        // Joule heating is taken only from the model's code.
        if (c.model == 3)
            ASSERT_TRUE(sheet.getThermalModel().modelInitialiseValue(4));
        else
            ASSERT_TRUE(sheet.getThermalModel().initialise(c.model));
        sheet.getPowerSpecification().initialise(c.powerChoice);
        sheet.getElectricalFlowType().initialise(c.flowType);
        sheet.updateEnabledStates();
        EXPECT_EQ(probe::enabledAmong(sheet, modelValues), c.enabled) << c.model << c.powerChoice << c.flowType;
    }
}

TEST_F(ThermalSheet, ModelCodesReadAsChoicesAndBack)
{
    // The expected values are list indices, which are not the same as codes: code 3 is stored as
    // model index 2.
    struct Case {
        int code;
        unsigned model, powerChoice;
    };
    // 2 and 3 both read as a fixed heat flow; the powerChoice tells them apart.
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 1}, {3, 2, 0}, {7, 0, 0}};
    for (const Case& c : cases) {
        ThermalDataSet sheet(&host);
        sheet.getThermalModel().modelInitialiseValue(c.code);
        // The same code goes to both choices because neither holds all of it. Code 2 becomes model
        // 2 with power choice 1, code 3 becomes model 2 with power choice 0, and the unknown 7
        // becomes index 0 in both.
        sheet.getPowerSpecification().modelInitialiseValue(c.code);
        EXPECT_EQ(sheet.getThermalModel().getStoredValue(), c.model) << c.code;
        EXPECT_EQ(sheet.getPowerSpecification().getStoredValue(), c.powerChoice) << c.code;
    }
    ThermalDataSet sheet(&host);
    // On the way back the model alone reports code 3 for a fixed heat flow, since index 2 does not
    // say which kind. Power choice 1 then reports code 2, so both properties must be asked to
    // learn the final code.
    ASSERT_TRUE(sheet.getThermalModel().setValue(2));
    int code = -1;
    ASSERT_TRUE(sheet.getThermalModel().modelGetModifiedValue(&code));
    EXPECT_EQ(code, 3);
    ASSERT_TRUE(sheet.getPowerSpecification().setValue(1));
    ASSERT_TRUE(sheet.getPowerSpecification().modelGetModifiedValue(&code));
    EXPECT_EQ(code, 2);
    sheet.getElectricalFlowDirection().modelInitialiseValue(0);
    std::string shown;
    unsigned occurrence = 0;
    sheet.getElectricalFlowDirection().getDisplayString(shown, occurrence);
    EXPECT_EQ(shown, "longest");
}

TEST_F(ThermalSheet, JouleHeatingIsOfferedInTheThermalProductOnlyWhileChosen)
{
    qardata::testing::setThermalProduct(true);
    ThermalDataSet sheet(&host);
    ASSERT_TRUE(sheet.getThermalModel().modelInitialiseValue(4));
    // The fourth entry exists only while Joule heating is the current model. Picking another model
    // shortens the list to three, so a host that keeps the old list would offer an index that is
    // now refused.
    EXPECT_EQ(sheet.getThermalModel().getItems()->size(), 4u);
    ASSERT_TRUE(sheet.getThermalModel().setValue(1));
    EXPECT_EQ(sheet.getThermalModel().getItems()->size(), 3u);
    EXPECT_FALSE(sheet.getThermalModel().setValue(3));
    EXPECT_EQ(sheet.getThermalModel().getStoredValue(), 1u);
}

TEST_F(ThermalSheet, JouleHeatingOutsideTheThermalProductOpensNoValue)
{
    // The attribute fills the sheet from a Joule-heating code: the model is
    // not taken (it stays unset and applies nothing back), so the sheet must
    // not present the conduction power as the value to edit.
    ThermalDataSet sheet(&host);
    EXPECT_FALSE(sheet.getThermalModel().modelInitialiseValue(4));
    // The remaining properties are filled just as an attribute would fill them. A voltage of 12.0
    // must not open merely because it holds a value.
    sheet.getPowerSpecification().modelInitialiseValue(4);
    sheet.getElectricalFlowType().modelInitialiseValue(1);
    sheet.getVoltage().initialise(12.0);
    sheet.updateEnabledStates();
    // The unset state is what separates a refused model from a chosen conduction model, which
    // would have opened its power.
    EXPECT_EQ(sheet.getThermalModel().getState(), StateUnset);
    EXPECT_TRUE(probe::enabledAmong(sheet, modelValues).empty());
    // The choice itself has to stay open, or the user would have no way to pick another model.
    EXPECT_TRUE(sheet.getThermalModel().isEnabled());
    // Only Joule heating: another model read from the attribute behaves as ever.
    ThermalDataSet other(&host);
    other.getThermalModel().modelInitialiseValue(1);
    other.getPowerSpecification().modelInitialiseValue(1);
    other.updateEnabledStates();
    EXPECT_EQ(probe::enabledAmong(other, modelValues), std::set<unsigned>{Id::FixedTemperatureId});
    // A picked model opens its values again.
    ASSERT_TRUE(sheet.getThermalModel().setValue(0));
    sheet.updateEnabledStates();
    EXPECT_EQ(probe::enabledAmong(sheet, modelValues), std::set<unsigned>{Id::ConductionPowerId});
}

TEST_F(ThermalSheet, ScalingDoublesOnlyAConductionPower)
{
    ThermalDataSet sheet(&host);
    // Going through DataSet makes this a run-time cast across to the scaling interface, as needed
    // by a caller that holds only the base pointer.
    PowerScalableDataSet* scalable = dynamic_cast<PowerScalableDataSet*>(static_cast<DataSet*>(&sheet));
    ASSERT_NE(scalable, nullptr);
    sheet.getConductionPower().initialise(5.0);
    sheet.getFixedHeatFlowPower().initialise(5.0);
    // Conduction is the current model, so 5.0 becomes 10.0 and counts as an edit. The fixed heat
    // flow power keeps both its value and its state.
    scalable->scalePower(2.0);
    EXPECT_DOUBLE_EQ(sheet.getConductionPower().getStoredValue(), 10.0);
    EXPECT_EQ(sheet.getConductionPower().getState(), StateEdited);
    EXPECT_EQ(sheet.getFixedHeatFlowPower().getStoredValue(), 5.0);
    EXPECT_EQ(sheet.getFixedHeatFlowPower().getState(), StateSet);

    // Scaling a value marked as differing must keep that mark and add the edit to it, instead of
    // turning it into a plain edited value.
    sheet.getConductionPower().setState(StateDiffer);
    scalable->scalePower(2.0);
    EXPECT_DOUBLE_EQ(sheet.getConductionPower().getStoredValue(), 20.0);
    EXPECT_EQ(sheet.getConductionPower().getState(), StateDifferEdited);

    ThermalDataSet heatFlow(&host);
    // Under a fixed heat flow neither power is scaled, not even the one this model uses.
    heatFlow.getThermalModel().initialise(2);
    heatFlow.getConductionPower().initialise(5.0);
    heatFlow.getFixedHeatFlowPower().initialise(5.0);
    heatFlow.scalePower(2.0);
    EXPECT_EQ(heatFlow.getConductionPower().getStoredValue(), 5.0);
    EXPECT_EQ(heatFlow.getFixedHeatFlowPower().getStoredValue(), 5.0);
    EXPECT_EQ(heatFlow.getConductionPower().getState(), StateSet);
}

TEST_F(ThermalSheet, RefusesHostEditsOutsideBoundsAndLists)
{
    ThermalDataSet sheet(&host);
    NumericValue<double>& temperature = sheet.getFixedTemperature();
    // The lower bound is inclusive. The refused -273.2 below must leave this accepted value
    // stored.
    EXPECT_TRUE(temperature.setValue(-273.15));
    EXPECT_EQ(temperature.getStoredValue(), -273.15);
    EXPECT_FALSE(temperature.setValue(-273.2));
    EXPECT_EQ(temperature.getStoredValue(), -273.15);
    // Mode 2 goes with a minimum that is in force. The search criteria report mode 1 and accept
    // -500.0.
    EXPECT_EQ(temperature.getLimits().minimumMode, 2u);
    EXPECT_EQ(temperature.getLimits().minimumMessage, "");
    // The model's own values are not tested against the bound.
    ThermalDataSet filled(&host);
    // Bounds guard edits only, so a sheet can still show a model value such as -300.0 that a user
    // could not type.
    EXPECT_TRUE(filled.getFixedTemperature().initialise(-300.0));
    // Indices the lists do not offer.
    EXPECT_FALSE(sheet.getThermalModel().setValue(3));
    EXPECT_FALSE(sheet.getPowerSpecification().setValue(2));
    EXPECT_FALSE(sheet.getElectricalFlowType().setValue(2));
    EXPECT_FALSE(sheet.getElectricalFlowDirection().setValue(4));
    // A refused edit must not touch the state either, or an untouched choice would be taken for an
    // edited one.
    EXPECT_EQ(sheet.getThermalModel().getState(), StateUnset);
    EXPECT_EQ(sheet.getPowerSpecification().getStoredValue(), 0u);
}

TEST_F(ThermalSheet, FillsEveryValidValueAfterTheNameWithoutUnits)
{
    ThermalDataSet data(&host);
    PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    ASSERT_EQ(sheet.getGroups().size(), 2u);
    // The order is the sheet's own, not that of the ids: 2181 comes before 2179. Values of every
    // model are listed at once, and the five units are left out.
    const std::vector<std::string> expected = {
        "name:2177",           "thermalModel:2178",       "powerSpecification:2181", "powerArea:2182",
        "totalPower:2184",     "totalPower:2185",         "fixedTemperature:2179",   "electricalFlowType:2188",
        "current:2189",        "voltage:2191",            "electricalFlowDirection:2193",
        "transientAttribute:2194"};
    EXPECT_EQ(probe::memberKeys(*probe::groupAt(sheet, 0)), expected);
    EXPECT_EQ(probe::groupAt(sheet, 0)->getTitle(), "Thermal");
    EXPECT_EQ(probe::groupAt(sheet, 1)->getName(), "notes");

    // Only validity removes a member: without the voltage, eleven of the twelve entries remain.
    data.getVoltage().setValid(false);
    PropertySheet again;
    data.fillPropertySheet(&again);
    EXPECT_EQ(probe::groupAt(again, 0)->getMembers().size(), expected.size() - 1);
}

TEST_F(ThermalSheet, CreateNewKeepsTheNotifierAndNoValue)
{
    ThermalDataSet sheet(&host);
    sheet.getConductionPower().initialise(3.0);
    // The caller owns the new sheet. It inherits the notifier but starts from defaults, so the 3.0
    // set above must not show up in it.
    std::unique_ptr<DataSet> fresh(sheet.createNew());
    auto* other = dynamic_cast<ThermalDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getTitle(), "Thermal");
    EXPECT_EQ(other->getTransientAttribute().getResolver(), &host);
    EXPECT_EQ(other->getConductionPower().getState(), StateUnset);
    EXPECT_EQ(other->getConductionPower().getStoredValue(), 0.0);
}

TEST_F(ThermalSheet, WorksWithoutANotifier)
{
    ThermalDataSet sheet(nullptr);
    unsigned selected = 0;
    std::vector<std::string> names;
    // Asking for choices has to work with no resolver to supply them. Reaching the next line is
    // the point, and nothing is claimed about the names.
    sheet.getTransientAttribute().getChoices(selected, names);
    EXPECT_EQ(sheet.getTransientAttribute().getAttachment(), nullptr);
    std::unique_ptr<DataSet> fresh(sheet.createNew());
    EXPECT_NE(dynamic_cast<ThermalDataSet*>(fresh.get()), nullptr);
}

TEST_F(ThermalSheet, FindListHoldsTenCriteriaWithTheSheetsIds)
{
    probe::FindList find;
    ThermalDataSet::getFindPropertyList(find.items);
    // Ids match the sheet's, while most names gain a find prefix, so the two total powers now
    // differ by name too. The transient attribute, 2194, has no criterion.
    const std::vector<std::string> expected = {
        "thermalModel:2178",         "findConductionTotalPower:2184",  "fixedTemperature:2179",
        "findPowerSpecification:2181", "findPowerArea:2182",           "findFixedHeatFlowTotalPower:2185",
        "findElectricalFlowType:2188", "findCurrent:2189",             "findVoltage:2191",
        "findElectricalFlowDirection:2193"};
    EXPECT_EQ(find.keys(), expected);
    EXPECT_NE(dynamic_cast<ThermalModelEnum*>(find.items[0]), nullptr);
    EXPECT_NE(dynamic_cast<PowerTypeEnum*>(find.items[3]), nullptr);
    EXPECT_NE(dynamic_cast<ElectricalFlowTypeEnum*>(find.items[6]), nullptr);
    EXPECT_NE(dynamic_cast<ElectricalDirectionEnum*>(find.items[9]), nullptr);
    // Pairs a position in the list with its unit class. Positions 0, 3, 6 and 9 are choices and
    // are left out.
    const std::pair<std::size_t, unsigned> units[] = {{1, UnitEnum::Power},       {2, UnitEnum::Temperature},
                                                      {4, UnitEnum::PowerArea},   {5, UnitEnum::Power},
                                                      {7, UnitEnum::Current},     {8, UnitEnum::Voltage}};
    for (const auto& u : units)
        EXPECT_EQ(find.unitTypeAt(u.first), static_cast<int>(u.second)) << u.first;
    // The criteria share one unit per class, and carry no bounds.
    auto* fixedTemperature = dynamic_cast<NumericValue<double>*>(find.items[2]);
    EXPECT_EQ(fixedTemperature->getLimits().minimumMode, 1u);
    EXPECT_TRUE(fixedTemperature->setValue(-500.0));
    // A second list must reuse the first one's unit proxy, so a unit belongs to the criteria as a
    // whole and not to one list.
    probe::FindList more;
    ThermalDataSet::getFindPropertyList(more.items);
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(more.items[1])->getUnitProxy(),
              dynamic_cast<NumericValue<double>*>(find.items[1])->getUnitProxy());
}
