/*
 * Checks the material sheet, which puts conductivity, resistivity, transparency and phase change
 * blocks together with its own density, specific heat and surface attachment. The tests follow a
 * sheet from registration through the tab and the refresh to copying, merging and searching. What
 * the tab lists depends on which members are valid, while refreshDependentProperties decides which
 * of them are enabled. The blocks are not independent: the melting temperature is shown in the
 * temperature unit of the resistivity block, and the liquid specific heat in the sheet's own unit.
 */
#include "datasets/attribute/MaterialDataSet.h"

#include "SheetFixture.h"

#include <memory>

using namespace qardata;

namespace {

class MaterialSheet : public SheetTest {
protected:
    // The answer is set before a test builds its sheet, since the host's first answer on the
    // product is kept. The base SetUp runs first so that it can't undo the change.
    void SetUp() override
    {
        SheetTest::SetUp();
        host.thermalProduct = true;
    }
};

// The tab order of each block, shared by the tests below. Ids missing from a run, such as 2181,
// are registered but not listed. The conductivity ids lie one higher than on the fluid sheet
// because 2178 is the surface attachment here.
const std::vector<std::string> conductivityMembers = {
    "conductivityType:2179", "kX:2186", "kY:2187", "kZ:2188", "conductivity:2180", "conductivityCoeff:2182",
    "conductivityTref:2184"};
const std::vector<std::string> resistivityMembers = {"electricalResistivity:2201", "resistivity:2203",
                                                     "resistivityCoeff:2205",      "resistivityTref:2207",
                                                     "resistivityTlow:2208",       "resistivityThigh:2209"};
const std::vector<std::string> transparencyMembers = {"transparentMaterial:2194", "transparencyModel:2195",
                                                      "absorptionCoeff:2196",     "refractiveIndex:2198",
                                                      "transmittance:2199",       "reflectance:2200"};
const std::vector<std::string> phaseChangeMembers = {"phaseChangeEnabled:2210", "liquidSpecificHeat:2211",
                                                     "latentHeat:2213", "meltTemperature:2214",
                                                     "meltTemperatureBand:2216"};

// Appends the parts in the order given, so an expected tab can be put together from the block
// lists above.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

} // namespace

TEST_F(MaterialSheet, RegistersEveryBlockAndLeaves2189Free)
{
    MaterialDataSet sheet(&host);
    // Id 10 lies outside the run of the sheet and sorts before it.
    std::vector<unsigned> expected = {10};
    for (unsigned id : idRange(2177, 2216))
        if (id != 2189)
            expected.push_back(id);
    EXPECT_EQ(registeredIds(sheet), expected);
    // Asking for a free id gives null rather than a neighbour.
    EXPECT_EQ(sheet.getProperty(2189), nullptr);
    EXPECT_EQ(sheet.getProperty(MaterialDataSet::SurfaceAttachmentId), &sheet.getSurfaceAttachment());
    EXPECT_EQ(sheet.getSurfaceAttachment().getAttachmentKind(), 3u);
    EXPECT_EQ(sheet.getSurfaceAttachment().getResolver(), &host);
    // A solid offers three conductivity laws, one more than the fluid sheet; the third is the one
    // by axes.
    EXPECT_EQ(sheet.getConductivityData()->getConductivityType().getItems()->size(), 3u);
}

TEST_F(MaterialSheet, MainTabListsTheBlocksInSheetOrder)
{
    MaterialDataSet sheet(&host);
    PropertySheet tabs;
    sheet.fillPropertySheet(&tabs);
    // An assertion that ends the test, because the two lines below reach into the groups by
    // position.
    ASSERT_EQ(tabs.getGroups().size(), 2u);
    EXPECT_EQ(probe::groupAt(tabs, 0)->getTitle(), "Material");
    EXPECT_EQ(probe::groupAt(tabs, 1)->getName(), "notes");

    // The sheet's own values stand between the blocks, density 2192 before specific heat 2190, and
    // the attachment with the low id 2178 closes the tab.
    const std::vector<std::string> all =
        joined({conductivityMembers, resistivityMembers, transparencyMembers, {"density:2192", "specificHeat:2190"},
                phaseChangeMembers, {"surfaceAttachment:2178"}});
    EXPECT_EQ(tabAfterName(sheet), all);
    // A second fill lists the same, not twice as much.
    EXPECT_EQ(tabAfterName(sheet), all);

    sheet.getDensity().setValid(false);
    EXPECT_EQ(tabAfterName(sheet),
              joined({conductivityMembers, resistivityMembers, transparencyMembers, {"specificHeat:2190"},
                      phaseChangeMembers, {"surfaceAttachment:2178"}}));
}

TEST_F(MaterialSheet, OutsideTheThermalProductTheResistivityIsNotListed)
{
    host.thermalProduct = false;
    MaterialDataSet sheet(&host);
    // Validity has to be settled before the tab is filled, as filling leaves out what is not
    // valid. The other blocks don't depend on this answer.
    sheet.getElectricalResistivityData()->setValidFromNotifier();
    EXPECT_EQ(tabAfterName(sheet), joined({conductivityMembers, transparencyMembers,
                                           {"density:2192", "specificHeat:2190"}, phaseChangeMembers,
                                           {"surfaceAttachment:2178"}}));
}

TEST_F(MaterialSheet, DensityMustBePositiveWhileSpecificHeatMayBeZero)
{
    MaterialDataSet sheet(&host);
    EXPECT_EQ(refusal(sheet.getSpecificHeat(), 0.0), "");
    // Zero is refused for the density but allowed for the specific heat: one limit leaves its end
    // out, the other includes it.
    EXPECT_EQ(refusal(sheet.getDensity(), 0.0), "<min>");
    EXPECT_EQ(refusal(sheet.getSpecificHeat(), -1.0), "<min>");
    EXPECT_EQ(refusal(sheet.getDensity(), -1.0), "<min>");
    EXPECT_EQ(refusal(sheet.getDensity(), 8933.0), "");
    // A refused edit returns false and leaves the state unset, so nothing of it can pass for a
    // user's value.
    EXPECT_FALSE(sheet.getDensity().setValue(0.0));
    EXPECT_EQ(sheet.getDensity().getState(), StateUnset);
}

TEST_F(MaterialSheet, CreateNewGivesDefaultsWithTheSameNotifier)
{
    MaterialDataSet sheet(&host);
    // The source gets values away from the defaults, so that copying any of them would show: law 2
    // against 0, conductivity 400 against 1, density 8933 against 0.
    sheet.getConductivityData()->modelInitialiseConductivityType(2);
    sheet.getConductivityData()->getTemperatureDependentData()->getConductivity().setValue(400.0);
    sheet.getDensity().initialise(8933.0);
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<MaterialDataSet*>(made.get());
    // Ends the test if the new sheet is of another type, as the pointer is followed below.
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getConductivityData()->getConductivityType().getStoredValue(), 0u);
    EXPECT_EQ(fresh->getConductivityData()->getTemperatureDependentData()->getConductivity().getStoredValue(), 1.0);
    EXPECT_EQ(fresh->getSpecificHeat().getStoredValue(), 0.0);
    EXPECT_EQ(fresh->getDensity().getStoredValue(), 0.0);
    EXPECT_EQ(fresh->getSurfaceAttachment().getResolver(), &host);
}

TEST_F(MaterialSheet, RefreshFollowsTheLawsAndLeavesTheMeltingAlone)
{
    MaterialDataSet sheet(&host);
    ConductivityData& conductivity = *sheet.getConductivityData();
    conductivity.modelInitialiseConductivityType(2);
    sheet.getTransparencyData()->getTransparent().initialise(true);
    sheet.getTransparencyData()->getModel().modelInitialiseValue(1);
    sheet.getElectricalResistivityData()->getResistivityType().modelInitialiseCVValue(0);
    PhaseChangeData& melting = *sheet.getPhaseChangeData();
    // Closed by hand before the refresh, which has to leave it so. Had the refresh touched the
    // melting block, the last pattern would not keep its 0 in second place.
    melting.getLatentHeat().setEnabled(false);
    sheet.refreshDependentProperties();

    const auto& linear = *conductivity.getTemperatureDependentData();
    const auto& axes = *conductivity.getOrthotropicData();
    // Law 2 opens the three axis values and closes the linear terms, including the plain
    // conductivity, hence 111000.
    EXPECT_EQ(enabledPattern({&axes.getKX(), &axes.getKY(), &axes.getKZ(), &linear.getConductivity(),
                              &linear.getCoefficient(), &linear.getReferenceTemperature()}),
              "111000");
    EXPECT_FALSE(sheet.getElectricalResistivityData()->getLowTemperature().isEnabled());
    // In a transparent material, model 1 works with the transmittance, so the refractive index of
    // the other model closes.
    EXPECT_TRUE(sheet.getTransparencyData()->getTransmittance().isEnabled());
    EXPECT_FALSE(sheet.getTransparencyData()->getRefractiveIndex().isEnabled());
    EXPECT_EQ(enabledPattern({&melting.getLiquidSpecificHeat(), &melting.getLatentHeat(),
                              &melting.getMeltTemperature(), &melting.getMeltTemperatureBand()}),
              "1011");
}

TEST_F(MaterialSheet, MeltingTemperatureIsShownInTheResistivityTemperatureUnit)
{
    MaterialDataSet sheet(&host);
    // The melting value points at a unit that another block of the sheet owns, so that block has
    // to live as long as the melting one.
    EXPECT_EQ(sheet.getPhaseChangeData()->getMeltTemperature().getUnitProxy()->getUnit(),
              &sheet.getElectricalResistivityData()->getTemperatureUnit());
    EXPECT_EQ(sheet.getPhaseChangeData()->getLiquidSpecificHeat().getUnitProxy()->getUnit(),
              &sheet.getSpecificHeatUnit());
    // The shared unit is registered once, under the resistivity's id 2206.
    EXPECT_EQ(sheet.getProperty(2206), &sheet.getElectricalResistivityData()->getTemperatureUnit());
}

TEST_F(MaterialSheet, MergeMarksWhatDiffers)
{
    MaterialDataSet shown(&host);
    MaterialDataSet other(&host);
    shown.getDensity().initialise(8933.0);
    other.getDensity().initialise(2700.0);
    shown.getSpecificHeat().initialise(385.0);
    other.getSpecificHeat().initialise(385.0);
    // The density differs (8933 against 2700) and the specific heat agrees (385 in both), so one
    // merge shows both outcomes.
    EXPECT_TRUE(shown.merge(&other));
    EXPECT_EQ(shown.getDensity().getState(), StateDiffer);
    EXPECT_EQ(shown.getSpecificHeat().getState(), StateSet);
    // The model's writes leave a differing value alone.
    EXPECT_FALSE(shown.getDensity().initialise(1.0));
}

TEST_F(MaterialSheet, FindListOrder)
{
    probe::FindList list;
    MaterialDataSet::getFindPropertyList(list.items);
    const std::vector<std::string> keys = list.keys();
    // Conductivity 7, resistivity 6, transparency 6, own values 2 and phase change 5 make 26. The
    // blocks therefore start at 0, 7, 13, 19 and 21, the positions used below. The assertion ends
    // the test before a short list is read past its end.
    ASSERT_EQ(keys.size(), 7u + 6u + 6u + 2u + 5u);
    // The linear terms come before the axis values here, while the tab lists kX, kY and kZ first.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 7),
              (std::vector<std::string>{"conductivityType:2179", "conductivity:2180", "findConductivityCoeff:2182",
                                        "findConductivityTref:2184", "findkX:2186", "findkY:2187",
                                        "findkZ:2188"}));
    EXPECT_EQ(keys[7], "electricalResistivity:2201");
    EXPECT_EQ(keys[13], "transparentMaterial:2194");
    EXPECT_EQ(keys[19], "density:2192");
    EXPECT_EQ(keys[20], "specificHeat:2190");
    EXPECT_EQ(keys[21], "phaseChangeEnabled:2210");
    EXPECT_EQ(list.unitTypeAt(19), static_cast<int>(UnitEnum::Density));
    // The density's find entry carries the general message for its minimum.
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[19])->getLimits().minimumMessage,
              "minimumNumericLimit");
}
