/*
 * Checks the radiation and ambient sheets through what they expose: registered ids, the filled
 * tab, limits, enabled flags and find criteria. Most tests build a sheet, set a value, a validity
 * or a host answer, have the flags worked out by updateEnabledStates, and compare the result as a
 * short string or list. The ambient tests share one piece of state that outlives a sheet, the kept
 * answer on whether concentrations are modelled. A test that changes this answer midway therefore
 * has to forget the old one first, unless the keeping itself is being tested.
 */
#include "datasets/attribute/AmbientDataSet.h"
#include "datasets/attribute/RadiationDataSet.h"

#include "SheetFixture.h"

#include <cfloat>
#include <memory>

using namespace qardata;
using AmbientId = AmbientDataSet::Id;

namespace {

class Radiation : public SheetTest {};

class Ambient : public SheetTest {
protected:
    // The flags come in the order concentration, choice, separator. The separator counts as part
    // of the pair and opens and closes with it, so the patterns expected below are "111" or "000".
    std::string concentrationPart(AmbientDataSet& sheet)
    {
        return enabledPattern(
            {&sheet.getAmbientConcentration(), &sheet.getConcentrationChoice(), &sheet.getSeparator()});
    }
};

} // namespace

TEST_F(Radiation, RegistersItsIdsAndListsTheValidValues)
{
    RadiationDataSet sheet;
    // The whole vector is compared, so a gap, an extra id or a different order fails as well as a
    // missing id.
    EXPECT_EQ(registeredIds(sheet), idRange(2177, 2182));
    EXPECT_EQ(sheet.getProperty(2180), &sheet.getLengthUnit());
    EXPECT_EQ(sheet.getTitle(), "Radiation");
    EXPECT_EQ(tabAfterName(sheet), (std::vector<std::string>{"surface:2178", "subdivedSurfaceTolerance:2179",
                                                             "minimumAreaConsidered:2181"}));
    // Validity decides whether a member is listed at all, while enabling only opens or closes it.
    // The tab is filled anew on each call of tabAfterName, so the change shows at once.
    sheet.getTolerance().setValid(false);
    EXPECT_EQ(tabAfterName(sheet), (std::vector<std::string>{"surface:2178", "minimumAreaConsidered:2181"}));
}

TEST_F(Radiation, ToleranceOnlyForSubdividedSurfaces)
{
    struct Case {
        int code;
        bool tolerance;
    };
    ::testing::internal::CaptureStdout();
    // Code 2 alone opens the tolerance; 7 and -1 check that larger and negative codes keep it
    // closed too. Each code gets its own sheet, so no flag carries over. Standard output is
    // captured around the loop and dropped.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{7, false}, Case{-1, false}}) {
        RadiationDataSet sheet;
        sheet.getRadiationType().modelInitialiseValue(c.code);
        sheet.updateEnabledStates();
        EXPECT_EQ(sheet.getTolerance().isEnabled(), c.tolerance) << c.code;
        EXPECT_TRUE(sheet.getMinimumArea().isEnabled());
        EXPECT_TRUE(sheet.getRadiationType().isEnabled());
    }
    ::testing::internal::GetCapturedStdout();
}

TEST_F(Radiation, LimitsCreateNewAndFindList)
{
    RadiationDataSet sheet;
    // Zero separates the two lower bounds: the tolerance must be above it, so 1e-9 passes, while
    // the minimum area may equal it. The bare "<min>" also shows that the bound has no message
    // key.
    EXPECT_EQ(refusal(sheet.getTolerance(), 0.0), "<min>");
    EXPECT_EQ(refusal(sheet.getTolerance(), 1e-9), "");
    EXPECT_EQ(refusal(sheet.getMinimumArea(), 0.0), "");
    EXPECT_EQ(refusal(sheet.getMinimumArea(), -1e-9), "<min>");

    // A value is stored first so that the unset state and 0.0 in the new sheet prove that
    // createNew does not carry it over.
    sheet.getTolerance().initialise(0.01);
    std::unique_ptr<DataSet> made(sheet.createNew());
    EXPECT_EQ(dynamic_cast<RadiationDataSet&>(*made).getTolerance().getState(), StateUnset);
    EXPECT_EQ(dynamic_cast<RadiationDataSet&>(*made).getTolerance().getStoredValue(), 0.0);

    probe::FindList list;
    RadiationDataSet::getFindPropertyList(list.items);
    EXPECT_EQ(list.keys(), (std::vector<std::string>{"surface:2178", "subdivedSurfaceTolerance:2179",
                                                     "minimumAreaConsidered:2181"}));
    EXPECT_EQ(list.unitTypeAt(2), static_cast<int>(UnitEnum::Area));
    // Item 1 is the tolerance criterion. Its lower bound is -FLT_MAX, whereas the tolerance on the
    // sheet itself refuses 0.0, so the two limits must not be assumed equal.
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[1])->getLimits().minimumMode, 1u);
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[1])->getLimits().minimum, -FLT_MAX);
}

TEST_F(Ambient, RegistersItsIdsButNotTheSeparator)
{
    AmbientDataSet sheet(&host);
    // The separator has id 0, as its "UNUSED_STRING:0" entry in the tab shows. Were it registered,
    // a 0 would appear in this list and break the range.
    EXPECT_EQ(registeredIds(sheet), idRange(2177, 2197));
    EXPECT_EQ(sheet.getProperty(AmbientId::RadiantTransientId), &sheet.getRadiantTransient());
    EXPECT_EQ(sheet.getRadiantTransient().getAttachmentKind(), 7u);
    EXPECT_EQ(sheet.getKineticEnergy().getStoredValue(), 1e-10);
    EXPECT_EQ(sheet.getDissipationRate().getStoredValue(), 1e-10);
    // These compare pointers: both temperatures must hang on one and the same proxy, not on two
    // equal ones, and so must the velocities.
    EXPECT_EQ(sheet.getAmbientTemperature().getUnitProxy(), sheet.getRadiantTemperature().getUnitProxy());
    EXPECT_EQ(sheet.getVelocityX().getUnitProxy(), sheet.getVelocityZ().getUnitProxy());
    EXPECT_EQ(sheet.getAmbientConcentration().getUnitProxy()->getUnit(), &sheet.getConcentrationUnit());
}

TEST_F(Ambient, TabShowsTheOneSeparatorTwice)
{
    AmbientDataSet sheet(&host);
    const std::vector<std::string> values = {
        "gaugePressure:2178",           "ambientTemperature:2180",      "radiantTemperature:2181",
        "turbulentKinecticEnergy:2183", "turbulentDissipationRate:2185", "heatTransferCoefficient:2187",
        "externalVelocityX0:2189",      "externalVelocityY0:2190",      "externalVelocityZ0:2191"};
    std::vector<std::string> expected = values;
    for (const char* rest : {"UNUSED_STRING:0", "concentrationName:2195", "ambientConcentration:2196",
                             "UNUSED_STRING:0", "radiantTransient:2193", "ambientTransient:2194"})
        expected.push_back(rest);
    EXPECT_EQ(tabAfterName(sheet), expected);

    PropertySheet tabs;
    sheet.fillPropertySheet(&tabs);
    const auto& members = probe::groupAt(tabs, 0)->getMembers();
    // The group still holds the name at position 0, so its positions are one higher than those in
    // the key list: the separators at 9 and 12 there are members 10 and 13 here.
    EXPECT_EQ(members[10], &sheet.getSeparator());
    EXPECT_EQ(members[13], &sheet.getSeparator());

    // Invalid members go; the separators stay.
    sheet.getConcentrationChoice().setValid(false);
    sheet.getAmbientConcentration().setValid(false);
    sheet.getGaugePressure().setValid(false);
    const std::vector<std::string> keys = tabAfterName(sheet);
    // 15 entries less 3 leave 12. Without the gauge pressure eight values remain at 0 to 7, and
    // with the concentration pair gone the two separators become neighbours at 8 and 9.
    EXPECT_EQ(keys.size(), expected.size() - 3);
    EXPECT_EQ(keys[8], "UNUSED_STRING:0");
    EXPECT_EQ(keys[9], "UNUSED_STRING:0");
}

TEST_F(Ambient, EnabledStatesFollowTheHostAndTheConcentrationChoice)
{
    struct Case {
        bool turbulence, concentrations, choiceValid;
        const char* turbulenceValues;
        const char* concentrationValues;
    };
    // Turbulence alone decides the first pattern. The second needs both a host that models
    // concentrations and a valid choice; either one missing gives "000".
    const Case cases[] = {
        {true, true, true, "11", "111"},   {true, true, false, "11", "000"},  {false, true, true, "00", "111"},
        {true, false, true, "11", "000"},  {false, false, false, "00", "000"},
    };
    for (const Case& c : cases) {
        // Without this the answer of the first case would be kept, and the fourth, where the host
        // no longer models concentrations, would still see "111".
        qardata::testing::forgetKeptHostAnswers();
        host.turbulenceModelled = c.turbulence;
        host.concentrationsModelled = c.concentrations;
        AmbientDataSet sheet(&host);
        sheet.setConcentrationChoiceValid(c.choiceValid);
        sheet.updateEnabledStates();
        EXPECT_EQ(enabledPattern({&sheet.getKineticEnergy(), &sheet.getDissipationRate()}), c.turbulenceValues);
        EXPECT_EQ(concentrationPart(sheet), c.concentrationValues);
        // These two depend on neither the host nor the choice and stay open in every case.
        EXPECT_TRUE(sheet.getHeatTransferCoefficient().isEnabled());
        EXPECT_TRUE(sheet.getAmbientTransient().isEnabled());
    }
}

TEST_F(Ambient, ConcentrationAnswerIsKeptWhileTurbulenceIsAskedEveryTime)
{
    host.concentrationsModelled = false;
    host.turbulenceModelled = true;
    AmbientDataSet first(&host);
    first.setConcentrationChoiceValid(true);
    first.updateEnabledStates();
    EXPECT_EQ(concentrationPart(first), "000");

    // Both host answers are swapped between the sheets. The second sheet follows the new
    // turbulence answer but still gets the old one for concentrations.
    host.concentrationsModelled = true;
    host.turbulenceModelled = false;
    AmbientDataSet second(&host);
    second.setConcentrationChoiceValid(true);
    second.updateEnabledStates();
    second.updateEnabledStates();
    EXPECT_EQ(concentrationPart(second), "000");
    EXPECT_FALSE(second.getKineticEnergy().isEnabled());
    // Three updates ran, one on the first sheet and two on the second: each asked about
    // turbulence, but just the first asked about concentrations.
    EXPECT_EQ(host.concentrationQuestions, 1);
    EXPECT_EQ(host.turbulenceQuestionsAsked, 3);
}

TEST_F(Ambient, WithoutHostEverythingHostDependentStaysClosed)
{
    // Without a host the concentration part counts as closed, but this must not be kept as an
    // answer. Nothing is forgotten before the hosted sheet below, so its "111" would fail if a
    // "no" had been stored here.
    AmbientDataSet sheet(nullptr);
    sheet.setConcentrationChoiceValid(true);
    sheet.updateEnabledStates();
    EXPECT_EQ(concentrationPart(sheet), "000");
    EXPECT_FALSE(sheet.getKineticEnergy().isEnabled());
    EXPECT_EQ(sheet.getConcentrationChoice().getCodeCount(), 0u);
    // A sheet with a host is still asked afterwards.
    host.concentrationsModelled = true;
    AmbientDataSet hosted(&host);
    hosted.setConcentrationChoiceValid(true);
    hosted.updateEnabledStates();
    EXPECT_EQ(concentrationPart(hosted), "111");
}

TEST_F(Ambient, LimitsFlagsAndCarriedValues)
{
    AmbientDataSet sheet(&host);
    // The bound itself is accepted and the next hundredth below it is refused.
    EXPECT_EQ(refusal(sheet.getAmbientTemperature(), -273.15), "");
    EXPECT_EQ(refusal(sheet.getAmbientTemperature(), -273.16), "<min>");
    EXPECT_EQ(refusal(sheet.getRadiantTemperature(), -274.0), "<min>");
    EXPECT_EQ(refusal(sheet.getAmbientConcentration(), 0.0), "");
    EXPECT_EQ(refusal(sheet.getAmbientConcentration(), 1.0), "");
    EXPECT_EQ(refusal(sheet.getAmbientConcentration(), 1.01), "<max>");
    EXPECT_EQ(refusal(sheet.getGaugePressure(), -1e5), "");

    EXPECT_FALSE(sheet.isAllModified());
    sheet.setAllModified();
    EXPECT_TRUE(sheet.isAllModified());

    // Any length is carried as given, the sheet's own vector included.
    for (const std::vector<float>& values :
         {std::vector<float>{}, std::vector<float>{0.5f}, std::vector<float>(15, 0.25f), std::vector<float>(40, 1.f)}) {
        sheet.setConcentrationValues(values);
        // The target starts with two values so that the getter is seen to replace the content, not
        // append to it; the empty list would otherwise prove nothing.
        std::vector<float> back = {9.f, 9.f};
        sheet.getConcentrationValues(back);
        EXPECT_EQ(back, values);
    }
    // The last pass stored 40 values, so 40 are read here, and handing them back must leave the
    // vector at that length.
    std::vector<float> own;
    sheet.getConcentrationValues(own);
    sheet.setConcentrationValues(own);
    EXPECT_EQ(own.size(), 40u);

    std::unique_ptr<DataSet> made(sheet.createNew());
    // The new sheet takes over the host, but neither the modified flag nor the concentration
    // values.
    auto& fresh = dynamic_cast<AmbientDataSet&>(*made);
    EXPECT_FALSE(fresh.isAllModified());
    std::vector<float> none = {1.f};
    fresh.getConcentrationValues(none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(fresh.getAmbientTransient().getResolver(), &host);
    fresh.updateEnabledStates(); // no choice validated yet
    EXPECT_FALSE(fresh.getConcentrationChoice().isEnabled());
}

TEST_F(Ambient, FindListAddsTheConcentrationPairOnlyWhereModelled)
{
    {
        probe::FindList list;
        AmbientDataSet::getFindPropertyList(list.items, &host);
        // The host does not model concentrations here, so nine criteria remain. The velocities
        // have keys of their own, with "find" in front, though they share their ids with the
        // sheet's values.
        EXPECT_EQ(list.keys(), (std::vector<std::string>{
                                   "gaugePressure:2178", "ambientTemperature:2180", "radiantTemperature:2181",
                                   "turbulentKinecticEnergy:2183", "turbulentDissipationRate:2185",
                                   "heatTransferCoefficient:2187", "findExternalVelocityX0:2189",
                                   "findExternalVelocityY0:2190", "findExternalVelocityZ0:2191"}));
        EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[1])->getStoredValue(), 35.0);
        EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[2])->getStoredValue(), 35.0);
        EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[3])->getStoredValue(), 1e-10);
    }
    // The first list has already settled the kept answer, so it must be forgotten before the host
    // changes its mind. Resetting the counter makes the final count cover just the lists from here
    // on.
    qardata::testing::forgetKeptHostAnswers();
    host.concentrationQuestions = 0;
    host.concentrationsModelled = true;
    host.activeConcentrations = {9, 84};
    probe::FindList list;
    AmbientDataSet::getFindPropertyList(list.items, &host);
    // Stops the test on a wrong count, since the lines below index up to item 10.
    ASSERT_EQ(list.items.size(), 11u);
    EXPECT_EQ(list.keys()[9], "concentrationName:2195");
    EXPECT_EQ(list.keys()[10], "ambientConcentration:2196");
    EXPECT_EQ(list.unitTypeAt(10), static_cast<int>(UnitEnum::Concentration));
    // The choice offers one code for each of the two active concentrations set above.
    EXPECT_EQ(dynamic_cast<ConcentrationProperty*>(list.items[9])->getCodeCount(), 2u);

    // Later lists keep the first answer, whatever the host says now.
    host.concentrationsModelled = false;
    probe::FindList later;
    AmbientDataSet::getFindPropertyList(later.items, &host);
    EXPECT_EQ(later.items.size(), 11u);
    EXPECT_EQ(host.concentrationQuestions, 1);
}
