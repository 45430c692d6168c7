/*
 * Checks the fluid sheet and the viscosity block it contains. The viscosity tests run the block
 * alone on a bare owner, while the sheet tests look at how the conductivity block, the viscosity
 * block and the sheet's own values are registered, listed and refreshed together.
 * updateEnabledStates passes the refresh on to both laws, lets the density type choose its values
 * and opens the diffusivity by the host's answer on concentrations. That answer is asked once and
 * kept for the process, so tests that need a second answer call forgetKeptHostAnswers in between.
 */
#include "datasets/attribute/FluidDataSet.h"

#include "SheetFixture.h"

#include <memory>

using namespace qardata;
using Id = FluidDataSet::Id;

namespace {

// The base id is handed in, so the ids follow from it: with 2189 the type is at 2189, the value at
// 2190 and the reference temperature at 2194. Owner comes first because data registers with it
// while being built.
class Viscosity : public SheetTest {
protected:
    BlockOwner owner;
    ViscosityData data{&owner, 2189};
};

class FluidSheet : public SheetTest {};

} // namespace

TEST_F(Viscosity, RegistersFromItsBaseAndStartsConstantAtZero)
{
    // Seven ids from the base on. Those that never show up in the group below, such as 2191, are
    // there for units.
    EXPECT_EQ(registeredIds(owner), idRange(2189, 2195));
    EXPECT_EQ(owner.getProperty(2191), &data.getViscosityUnit());
    EXPECT_EQ(owner.getProperty(2194), &data.getReferenceTemperature());
    EXPECT_EQ(data.getViscosityType().getStoredValue(), 0u);
    EXPECT_EQ(data.getViscosityType().getItems()->size(), 2u);
    for (const NumericValue<double>* v : {&data.getViscosity(), &data.getCoefficient(), &data.getReferenceTemperature()})
        EXPECT_EQ(v->getStoredValue(), 0.0);
    // The unit carries the second name of its block, while the value itself has none.
    EXPECT_EQ(data.getTemperatureUnit().getSecondName(), "viscosity");
    EXPECT_EQ(data.getViscosity().getSecondName(), "");
}

TEST_F(Viscosity, RefreshOpensTheTemperatureTermsOfTheLinearLaw)
{
    data.modelInitialiseViscosityType(1);
    data.refresh();
    // The digits stand for viscosity, coefficient and reference temperature. The first stays 1
    // under both laws because the constant law needs it too.
    EXPECT_EQ(enabledPattern({&data.getViscosity(), &data.getCoefficient(), &data.getReferenceTemperature()}), "111");
    data.modelSetViscosityType(0);
    data.refresh();
    EXPECT_EQ(enabledPattern({&data.getViscosity(), &data.getCoefficient(), &data.getReferenceTemperature()}), "100");
}

TEST_F(Viscosity, GroupLimitsAndForwarders)
{
    Listing group;
    data.addToGroup(group);
    EXPECT_EQ(probe::memberKeys(group), (std::vector<std::string>{"viscosityType:2189", "viscosity:2190",
                                                                  "viscosityCoeff:2192", "viscosityTref:2194"}));
    data.getCoefficient().setValid(false);
    group.clearMembers();
    data.addToGroup(group);
    // A member that is not valid drops out and the others keep their order.
    EXPECT_EQ(probe::memberKeys(group),
              (std::vector<std::string>{"viscosityType:2189", "viscosity:2190", "viscosityTref:2194"}));

    EXPECT_EQ(refusal(data.getViscosity(), 0.0), "");
    EXPECT_EQ(refusal(data.getViscosity(), -1e-5), "<min>");
    EXPECT_EQ(refusal(data.getReferenceTemperature(), -273.15), "");
    EXPECT_EQ(refusal(data.getReferenceTemperature(), -273.16), "<min>");
    EXPECT_EQ(refusal(data.getCoefficient(), -1.0), "");

    unsigned code = 42;
    // A value written by the model is no modification: the call returns false and leaves code at
    // 42. Only the setValue(0) below, an edit, makes it return true and write 0.
    data.modelInitialiseViscosityType(1);
    EXPECT_FALSE(data.modelGetModifiedViscosityType(&code));
    EXPECT_EQ(code, 42u);
    data.getViscosityType().setValue(0);
    EXPECT_TRUE(data.modelGetModifiedViscosityType(&code));
    EXPECT_EQ(code, 0u);
    // Without a place to write to, the answer is false.
    EXPECT_FALSE(data.modelGetModifiedViscosityType(nullptr));
}

TEST_F(Viscosity, FindList)
{
    probe::FindList list;
    ViscosityData::getFindPropertyList(list.items, 2189);
    EXPECT_EQ(list.keys(), (std::vector<std::string>{"viscosityType:2189", "viscosity:2190",
                                                     "findViscosityCoeff:2192", "findViscosityTref:2194"}));
    EXPECT_EQ(list.unitTypeAt(1), static_cast<int>(UnitEnum::DynamicViscosity));
    // The find entries leave the second name empty, unlike the temperature unit of the block on a
    // sheet.
    for (const Property* p : list.items)
        EXPECT_EQ(p->getSecondName(), "");
    probe::FindList again;
    ViscosityData::getFindPropertyList(again.items, 2189);
    // Two separate lists share one link for the coefficient, so no list may own it.
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[2])->getUnitProxy(),
              dynamic_cast<NumericValue<double>*>(again.items[2])->getUnitProxy());
}

TEST_F(FluidSheet, RegistersBothBlocksAndItsOwnValues)
{
    FluidDataSet sheet(&host);
    // Id 10 lies outside the run of the sheet and sorts before it. 2188 stays free between the
    // conductivity block, which ends at 2187, and the viscosity block, which starts at 2189.
    std::vector<unsigned> expected = {10};
    for (unsigned id : idRange(2177, 2205))
        if (id != 2188)
            expected.push_back(id);
    EXPECT_EQ(registeredIds(sheet), expected);
    EXPECT_EQ(sheet.getProperty(2190), &sheet.getViscosityData()->getViscosity());
    EXPECT_EQ(sheet.getProperty(2204), &sheet.getDiffusivity());
    EXPECT_EQ(sheet.getProperty(2177), sheet.getNameProperty());
    // The molecular weight has no unit to choose, so its link is null and callers have to expect
    // that.
    EXPECT_EQ(sheet.getMolecularWeight().getUnitProxy(), nullptr);
    // A fluid offers two conductivity laws, although the kX, kY and kZ members exist and are
    // listed on its tab.
    EXPECT_EQ(sheet.getConductivityData()->getConductivityType().getItems()->size(), 2u);
}

TEST_F(FluidSheet, TabListsBothBlocksThenTheValidOwnValues)
{
    FluidDataSet sheet(&host);
    const std::vector<std::string> blocks = {
        "conductivityType:2178",  "kX:2185", "kY:2186", "kZ:2187", "conductivity:2179", "conductivityCoeff:2181",
        "conductivityTref:2183",  "viscosityType:2189", "viscosity:2190", "viscosityCoeff:2192",
        "viscosityTref:2194"};
    std::vector<std::string> expected = blocks;
    // The tab order is not the id order: the diffusivity with id 2204 comes before the density
    // type with 2196.
    for (const char* own : {"diffusivityInPrimaryFluid:2204", "densityType:2196", "density:2197",
                            "molecularWeight:2199", "specificHeat:2200", "expansivity:2202"})
        expected.push_back(own);
    EXPECT_EQ(tabAfterName(sheet), expected);

    sheet.getDensity().setValid(false);
    std::vector<std::string> withoutDensity = expected;
    // The eleven block entries take positions 0 to 10, the diffusivity 11 and the density type 12,
    // so the density is at 11 + 2 = 13.
    withoutDensity.erase(withoutDensity.begin() + static_cast<long>(blocks.size()) + 2);
    EXPECT_EQ(tabAfterName(sheet), withoutDensity);
}

TEST_F(FluidSheet, DensityModelChoosesItsValues)
{
    struct Case {
        bool idealGas;
        // One digit each for density, expansivity and molecular weight, in that order.
        const char* densityExpansivityWeight;
    };
    for (const Case c : {Case{false, "110"}, Case{true, "001"}}) {
        FluidDataSet sheet(&host);
        // The flag is stored the other way round: true means a constant density, false the ideal
        // gas.
        sheet.getDensityType().modelInitialiseValue(!c.idealGas);
        // A constant density opens density and expansivity and closes the weight, an ideal gas
        // does the reverse. The specific heat is needed in both cases.
        sheet.updateEnabledStates();
        EXPECT_EQ(enabledPattern({&sheet.getDensity(), &sheet.getExpansivity(), &sheet.getMolecularWeight()}),
                  c.densityExpansivityWeight);
        EXPECT_TRUE(sheet.getSpecificHeat().isEnabled());
    }
}

TEST_F(FluidSheet, RefreshAlsoRefreshesBothLaws)
{
    FluidDataSet sheet(&host);
    // The two laws get different types on purpose: linear conductivity opens its coefficient while
    // constant viscosity closes its own, so neither result can come from the other block.
    sheet.getConductivityData()->modelInitialiseConductivityType(1);
    sheet.getViscosityData()->modelInitialiseViscosityType(0);
    sheet.updateEnabledStates();
    EXPECT_TRUE(sheet.getConductivityData()->getTemperatureDependentData()->getCoefficient().isEnabled());
    EXPECT_FALSE(sheet.getConductivityData()->getOrthotropicData()->getKX().isEnabled());
    EXPECT_FALSE(sheet.getViscosityData()->getCoefficient().isEnabled());
}

TEST_F(FluidSheet, DiffusivityFollowsTheFirstConcentrationAnswerOfTheProcess)
{
    host.concentrationsModelled = false;
    FluidDataSet first(&host);
    // This is the first question of the test, and its no is what the later sheet gets to see.
    first.updateEnabledStates();
    EXPECT_FALSE(first.getDiffusivity().isEnabled());

    HostNotifier laterHost;
    laterHost.concentrationsModelled = true;
    FluidDataSet later(&laterHost);
    later.updateEnabledStates();
    EXPECT_FALSE(later.getDiffusivity().isEnabled());
    // The count of zero shows that the later host is not even asked, rather than asked and
    // overruled.
    EXPECT_EQ(laterHost.concentrationQuestions, 0);

    // With the kept answer dropped, the same sheet asks its own host on the next update and opens
    // the diffusivity. Nothing else about the sheet has changed.
    qardata::testing::forgetKeptHostAnswers();
    later.updateEnabledStates();
    EXPECT_TRUE(later.getDiffusivity().isEnabled());
}

TEST_F(FluidSheet, WithoutHostTheDiffusivityStaysClosedAndNothingIsKept)
{
    FluidDataSet hostless(nullptr);
    // The hostless sheet goes first: if its closed state were kept as an answer, the hosted sheet
    // below would stay closed too.
    hostless.updateEnabledStates();
    EXPECT_FALSE(hostless.getDiffusivity().isEnabled());
    host.concentrationsModelled = true;
    FluidDataSet hosted(&host);
    hosted.updateEnabledStates();
    EXPECT_TRUE(hosted.getDiffusivity().isEnabled());
}

TEST_F(FluidSheet, LimitsAndCreateNew)
{
    FluidDataSet sheet(&host);
    EXPECT_EQ(refusal(sheet.getMolecularWeight(), 0.0), "");
    for (NumericValue<double>* v : {&sheet.getDensity(), &sheet.getSpecificHeat(), &sheet.getExpansivity(),
                                    &sheet.getMolecularWeight(), &sheet.getDiffusivity()})
        EXPECT_EQ(refusal(*v, -1e-3), "<min>") << v->getName();
    // createNew hands the new sheet over to the caller, hence the unique_ptr.
    std::unique_ptr<DataSet> made(sheet.createNew());
    EXPECT_EQ(dynamic_cast<FluidDataSet&>(*made).getNotifier(), &host);
    EXPECT_EQ(dynamic_cast<FluidDataSet&>(*made).getTitle(), "Fluid");
}

TEST_F(FluidSheet, FindListPutsTheDiffusivityAfterTheViscosityWhereModelled)
{
    const std::vector<std::string> head = {"conductivityType:2178", "conductivity:2179",
                                           "findConductivityCoeff:2181", "findConductivityTref:2183",
                                           "viscosityType:2189", "viscosity:2190", "findViscosityCoeff:2192",
                                           "findViscosityTref:2194"};
    const std::vector<std::string> tail = {"densityType:2196", "density:2197", "molecularWeight:2199",
                                           "specificHeat:2200", "expansivity:2202"};
    {
        probe::FindList list;
        // Relies on the fixture's host starting with concentrations not modelled, so the
        // diffusivity is missing from this first list.
        FluidDataSet::getFindPropertyList(list.items, &host);
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(list.keys(), expected);
        // Eight entries in the head, then density type 8, density 9 and molecular weight 10, which
        // has no unit and therefore gives -1.
        EXPECT_EQ(list.unitTypeAt(10), -1);
    }
    // The first list has already fixed the answer no. Without this call the changed host would not
    // be asked and the second list would equal the first.
    qardata::testing::forgetKeptHostAnswers();
    host.concentrationsModelled = true;
    probe::FindList list;
    FluidDataSet::getFindPropertyList(list.items, &host);
    std::vector<std::string> expected = head;
    expected.push_back("diffusivityInPrimaryFluid:2204");
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(list.keys(), expected);
    // The diffusivity follows directly after the eight head entries, at position 8.
    EXPECT_EQ(list.unitTypeAt(8), static_cast<int>(UnitEnum::Diffusivity));
}
