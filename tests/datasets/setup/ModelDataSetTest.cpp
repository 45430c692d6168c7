/*
 * Checks the model sheet, where the solution type picks the rules that updateEnabledStates
 * applies: 0 for heat transfer, 1 for flow only, 2 for conduction only, while an unknown type
 * changes nothing. The tests set switches, run the update and read the states, where 0 is open, 1
 * is unavailable until something else is set or defined, and 2 is closed. Answers about the
 * product and the availability of concentrations are kept for the process, separately for the
 * heat-transfer and flow-only rules. The list of defined concentrations is asked for anew, so a
 * later change to it takes effect.
 */
#include "datasets/setup/ModelDataSet.h"
#include "properties/Group.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/setup/SetupHost.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace qardata;

namespace {

// Extends the shared fixture with a snapshot of the dependent entries, so that a test can check
// many states by name after one update.
class ModelDataSetTest : public SetupSheetTest {
protected:
    // The enabled state of each dependent entry, by key.
    std::map<std::string, unsigned> states(ModelDataSet& s)
    {
        std::map<std::string, unsigned> out;
        // The element type is spelled out because the members have different classes, and a plain
        // braced list of their addresses would not settle on the common base.
        for (Property* p : std::initializer_list<Property*>{
                 &s.typeOfRadiation, &s.jouleHeating, &s.solarRadiation, &s.concentrations, &s.storeMassFluxes,
                 &s.storeHeatFluxes, &s.storeSurfaceTemperatures, &s.storePowerDensity,
                 &s.storeMeanRadiantTemperature, &s.storeLMA, &s.recirculationRatio, &s.storeGradT, &s.storeBnAndSc,
                 &s.subGroups, &s.storeVisibilityDistance, &s.visibilityDistanceParameters})
            out[p->getName()] = p->getEnabledState();
        return out;
    }
};

TEST_F(ModelDataSetTest, MapsItsTwentyOneEntriesAndStartsAtTheirDefaults)
{
    SetupHost host;
    ModelDataSet sheet(nullptr, &host, nullptr);
    // Each id that finds an entry adds 1, so 21 means there is no gap between 8448 and 8468; the
    // two lookups after it check that the range ends there.
    unsigned mapped = 0;
    for (unsigned id = 8448; id <= 8468; ++id)
        mapped += sheet.getProperty(id) != nullptr;
    EXPECT_EQ(mapped, 21u);
    EXPECT_EQ(sheet.getProperty(8447), nullptr);
    EXPECT_EQ(sheet.getProperty(8469), nullptr);
    EXPECT_EQ(sheet.getProperty(8464), &sheet.fluidAttribute);
    EXPECT_EQ(sheet.getProperty(8461), &sheet.recirculationRatio);
    EXPECT_TRUE(sheet.transientSolution.getEditFlag());
    EXPECT_TRUE(sheet.solarRadiation.getEditFlag());
    EXPECT_FALSE(sheet.concentrations.getEditFlag());
    EXPECT_FALSE(sheet.visibilityDistanceParameters.getEditFlag());
    EXPECT_TRUE(sheet.fluidAttribute.getExtraFlag());
    EXPECT_EQ(sheet.fluidAttribute.getAttachmentKind(), 1u);
    // The message key is not the entry's name: it lacks "store" and ends in a capital C.
    EXPECT_EQ(sheet.storeBnAndSc.getMessageKey(), "bnAndSC");
    EXPECT_EQ(sheet.storeLMA.getType(), 2u);
    EXPECT_FALSE(sheet.storeLMA.getStoredValue());
}

TEST_F(ModelDataSetTest, RecirculationRatioStaysBelowOne)
{
    ModelDataSet sheet(nullptr, nullptr, nullptr);
    // The range includes 0 and excludes 1: 0.999 is accepted, 1.0 is not.
    struct Case {
        double value;
        bool accepted;
    } cases[] = {{0.0, true}, {0.5, true}, {0.999, true}, {1.0, false}, {1.5, false}, {-0.01, false}};
    for (const Case& c : cases) {
        // No case uses 0.25, so reading it back proves that a refused value changed nothing.
        sheet.recirculationRatio.initialise(0.25);
        EXPECT_EQ(sheet.recirculationRatio.setValue(c.value), c.accepted) << c.value;
        EXPECT_DOUBLE_EQ(sheet.recirculationRatio.getStoredValue(), c.accepted ? c.value : 0.25) << c.value;
        // Clears the state left by this round before the entry is loaded again.
        sheet.recirculationRatio.resetState();
    }
}

TEST_F(ModelDataSetTest, BlocksGoOnTheParentGroupInTheirOrder)
{
    LogicalGroup tab("UNSEEN_STRING", "ModelSetup", 1);
    ModelDataSet sheet(&tab, nullptr, nullptr);
    PropertySheet unused;
    sheet.fillPropertySheet(&unused);
    // The sheet passed in stays empty, because the entries go to the parent group instead.
    EXPECT_TRUE(unused.getGroups().empty());
    const char* settings[] = {"typeOfSolution", "typeOfDimensionality", "typeOfRadiation", "jouleHeating",
                              "solarRadiation", "concentrations", "UNUSED_STRING", "transientSolution",
                              "UNUSED_STRING", "fluidAttribute", "UNUSED_STRING"};
    // Stops the test on a wrong count, since the loop below indexes the members directly.
    ASSERT_EQ(tab.getMembers().size(), 11u);
    for (unsigned i = 0; i < 11; ++i)
        EXPECT_EQ(tab.getMembers()[i]->getName(), settings[i]) << i;
    // The stored variables come from a separate call that appends to the same group; emptying it
    // first lets their positions count from 0.
    tab.clearMembers();
    sheet.fillStoredVariables();
    const char* stored[] = {"captureIndex", "calculate", "subGroups", "storedVariables", "storeMassFluxes",
                            "storeSurfaceTemperatures", "storePowerDensity", "storeMeanRadiantTemperature",
                            "storeLMA", "recirculationRatio", "storeHeatFluxes", "storeGradT", "storeBnAndSc",
                            "storeVisibilityDistance", "visibilityDistanceParameters"};
    ASSERT_EQ(tab.getMembers().size(), 15u);
    for (unsigned i = 0; i < 15; ++i)
        EXPECT_EQ(tab.getMembers()[i]->getName(), stored[i]) << i;
    // Without a parent group there is nowhere to append, and both calls must simply return.
    ModelDataSet orphan(nullptr, nullptr, nullptr);
    orphan.fillPropertySheet(nullptr);
    orphan.fillStoredVariables();
}

TEST_F(ModelDataSetTest, HeatTransferRulesFollowTheProductAndTheSwitches)
{
    SetupHost host;
    host.thermalProduct = true;
    host.available = true;
    host.concentrations = {8};
    ModelDataSet sheet(nullptr, &host, nullptr);
    sheet.typeOfSolution.initialise(0);
    // The LMA is switched on, so the closed states of it and of the recirculation ratio come from
    // the thermal product and not from a switch left off.
    sheet.storeLMA.initialise(true);
    sheet.updateEnabledStates();
    // Indexing the map with a name it lacks yields 0, which reads as open, so the keys must match
    // the property names exactly.
    auto s = states(sheet);
    EXPECT_EQ(s["typeOfRadiation"], 0u);
    EXPECT_EQ(s["jouleHeating"], 0u);
    EXPECT_EQ(s["concentrations"], 0u);
    EXPECT_EQ(s["storeMeanRadiantTemperature"], 2u);
    EXPECT_EQ(s["storeLMA"], 2u);
    EXPECT_EQ(s["recirculationRatio"], 2u);
    EXPECT_EQ(s["storeBnAndSc"], 1u) << "unavailable until both gradients and heat fluxes are stored";
    EXPECT_EQ(s["subGroups"], 2u);
    EXPECT_EQ(s["storeVisibilityDistance"], 2u) << "the thermal product has no visibility distance";

    // Gradients alone are not enough and the state stays 1; adding the heat fluxes brings it to 0.
    sheet.storeGradT.setValue(true);
    sheet.updateEnabledStates();
    EXPECT_EQ(stateOf(sheet.storeBnAndSc), 1u);
    sheet.storeHeatFluxes.setValue(true);
    // Opens the sub groups, which the first update had closed.
    sheet.calculate.setValue(true);
    sheet.updateEnabledStates();
    EXPECT_EQ(stateOf(sheet.storeBnAndSc), 0u);
    EXPECT_EQ(stateOf(sheet.subGroups), 0u);
}

TEST_F(ModelDataSetTest, VentilationProductDisablesThermalOnlyEntries)
{
    SetupHost host;
    ModelDataSet sheet(nullptr, &host, nullptr);
    // With gradients and heat fluxes both stored, a state of 2 for storeBnAndSc must come from the
    // product; a missing switch would have given 1.
    sheet.storeGradT.initialise(true);
    sheet.storeHeatFluxes.initialise(true);
    sheet.updateEnabledStates();
    EXPECT_EQ(stateOf(sheet.storeBnAndSc), 2u);
    EXPECT_EQ(stateOf(sheet.jouleHeating), 2u);
    // The reverse of the thermal product, which closes this entry.
    EXPECT_EQ(stateOf(sheet.storeMeanRadiantTemperature), 0u);
    EXPECT_EQ(stateOf(sheet.recirculationRatio), 2u) << "only while the LMA is stored";
    EXPECT_EQ(stateOf(sheet.concentrations), 2u);
    // Availability is the first question, and a no makes the second one pointless.
    EXPECT_EQ(host.listQuestions, 0) << "without concentrations the list is not asked for";
}

TEST_F(ModelDataSetTest, FlowOnlyKeepsMassFluxesAndTheAgeOfAir)
{
    SetupHost host;
    ModelDataSet sheet(nullptr, &host, nullptr);
    sheet.typeOfSolution.initialise(1);
    sheet.storeLMA.initialise(true);
    // Gradients and heat fluxes are switched on to show that flow only closes their entries
    // whatever they hold.
    sheet.storeGradT.initialise(true);
    sheet.storeHeatFluxes.initialise(true);
    sheet.updateEnabledStates();
    auto s = states(sheet);
    for (const char* off : {"typeOfRadiation", "jouleHeating", "solarRadiation", "storeHeatFluxes",
                            "storeSurfaceTemperatures", "storePowerDensity", "storeMeanRadiantTemperature",
                            "storeGradT", "storeBnAndSc"})
        EXPECT_EQ(s[off], 2u) << off;
    EXPECT_EQ(s["storeMassFluxes"], 0u);
    EXPECT_EQ(s["storeLMA"], 0u);
    // The ratio opens because the LMA is both open and stored; with the LMA off, the ventilation
    // test above expects 2.
    EXPECT_EQ(s["recirculationRatio"], 0u);
}

TEST_F(ModelDataSetTest, ConductionOnlyEndsWithoutConcentrationsOrVisibility)
{
    SetupHost host;
    host.available = true;
    host.concentrations = {8, 9};
    ModelDataSet sheet(nullptr, &host, nullptr);
    sheet.typeOfSolution.initialise(2);
    // Storing is on and concentrations are defined, which would open both visibility entries under
    // the heat-transfer rules. Here conduction only has the last word and closes them.
    sheet.storeVisibilityDistance.initialise(true);
    sheet.updateEnabledStates();
    for (Property* p : std::initializer_list<Property*>{&sheet.storeVisibilityDistance,
                                                        &sheet.visibilityDistanceParameters, &sheet.concentrations,
                                                        &sheet.storeMassFluxes})
        EXPECT_EQ(stateOf(*p), 2u) << p->getName();
    // Radiation stays open, so conduction only does not close everything.
    EXPECT_EQ(stateOf(sheet.typeOfRadiation), 0u);
}

TEST_F(ModelDataSetTest, VisibilityDistanceNeedsDefinedConcentrations)
{
    SetupHost host;
    host.available = true;
    ModelDataSet sheet(nullptr, &host, nullptr);
    sheet.updateEnabledStates();
    // Concentrations are available but none is defined yet, which gives 1 and not 2: the user can
    // still change that.
    EXPECT_EQ(stateOf(sheet.storeVisibilityDistance), 1u);
    EXPECT_EQ(sheet.storeVisibilityDistance.getMessageKey(), "visibilityDistance");
    EXPECT_EQ(stateOf(sheet.visibilityDistanceParameters), 2u);

    // Asked every time: defining one opens the entry, storing it the
    // parameters.
    host.concentrations = {90};
    sheet.storeVisibilityDistance.setValue(true);
    sheet.updateEnabledStates();
    EXPECT_EQ(stateOf(sheet.storeVisibilityDistance), 0u);
    EXPECT_EQ(stateOf(sheet.visibilityDistanceParameters), 0u);
    // Two updates, two questions: this answer is not kept, unlike the availability.
    EXPECT_EQ(host.listQuestions, 2);
}

TEST_F(ModelDataSetTest, RuleSetsKeepTheFirstAnswersOfTheProcess)
{
    SetupHost first;
    first.available = true;
    first.concentrations = {8};
    ModelDataSet a(nullptr, &first, nullptr);
    // This update fixes the answers for the heat-transfer rules, so it has to come before the
    // second host is used.
    a.updateEnabledStates();
    EXPECT_EQ(stateOf(a.concentrations), 0u);

    SetupHost second;
    second.thermalProduct = true;
    ModelDataSet b(nullptr, &second, nullptr);
    b.updateEnabledStates();
    EXPECT_EQ(stateOf(b.concentrations), 0u) << "heat-transfer rules keep the first host's answer";
    // The second host has the thermal product, which would open Joule heating; 2 shows that the
    // product answer is the first host's as well.
    EXPECT_EQ(stateOf(b.jouleHeating), 2u);

    // The flow-only rules have answers of their own, asked on their first run.
    b.typeOfSolution.initialise(1);
    b.updateEnabledStates();
    // Now the second host is asked and does not offer concentrations, so the same sheet goes from
    // open to closed.
    EXPECT_EQ(stateOf(b.concentrations), 2u);
    // Its thermal product closes the LMA, which the flow-only test above finds open with a default
    // host.
    EXPECT_EQ(stateOf(b.storeLMA), 2u);
}

TEST_F(ModelDataSetTest, WithoutHostNothingIsAskedAndNothingCrashes)
{
    ModelDataSet sheet(nullptr, nullptr, nullptr);
    sheet.updateEnabledStates();
    EXPECT_EQ(stateOf(sheet.concentrations), 2u);
    EXPECT_EQ(stateOf(sheet.storeVisibilityDistance), 2u);
    EXPECT_EQ(stateOf(sheet.visibilityDistanceParameters), 2u);

    // A host that comes later is still asked.
    SetupHost host;
    host.available = true;
    ModelDataSet later(nullptr, &host, nullptr);
    later.updateEnabledStates();
    // Had the missing host been recorded as a no, this would still be 2.
    EXPECT_EQ(stateOf(later.concentrations), 0u);
}

TEST_F(ModelDataSetTest, UnknownSolutionTypeChangesNothing)
{
    SetupHost host;
    ModelDataSet sheet(nullptr, &host, nullptr);
    sheet.typeOfSolution.initialise(7);
    sheet.updateEnabledStates();
    // The rules are skipped, so the entries keep the 0 they were built with.
    for (auto& entry : states(sheet))
        EXPECT_EQ(entry.second, 0u) << entry.first;
    // One sum covers both counters, since a single question of either kind makes it non-zero.
    EXPECT_EQ(host.thermalQuestions + host.availabilityQuestions, 0);
}

TEST_F(ModelDataSetTest, NeverMergesAndMakesFreshSheets)
{
    SetupHost host;
    SetupObserver observer;
    LogicalGroup tab("UNSEEN_STRING", "ModelSetup", 1);
    ModelDataSet sheet(&tab, &host, &observer);
    sheet.typeOfSolution.initialise(2);
    sheet.storeLMA.initialise(true);
    // The same group, host and observer as the first sheet, so the refused merge is not down to
    // differing links.
    ModelDataSet other(&tab, &host, &observer);
    EXPECT_FALSE(sheet.merge(&other));
    // State 1 comes from the initialise above, and the refused merge must not alter it.
    EXPECT_EQ(sheet.storeLMA.getState(), 1u);
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<ModelDataSet*>(made.get());
    ASSERT_NE(fresh, nullptr);
    // Type 2 and the LMA switch of the old sheet are not carried over, while host, observer and
    // group are.
    EXPECT_EQ(fresh->typeOfSolution.getStoredValue(), 0u);
    EXPECT_FALSE(fresh->storeLMA.getStoredValue());
    EXPECT_EQ(fresh->getAttributeNotifier(), &host);
    EXPECT_EQ(fresh->getContext(), &observer);
    EXPECT_EQ(fresh->getParentGroup(), &tab);
    // Loading values, the refused merge and createNew must all pass without a call to the
    // observer.
    EXPECT_EQ(observer.calls, 0);
}

} // namespace
