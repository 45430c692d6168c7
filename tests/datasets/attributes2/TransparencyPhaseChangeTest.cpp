/*
 * Checks how the transparency and phase change blocks register their ids with an owner, open and
 * close their values, bound what is typed, and list themselves for a sheet group or for a search.
 * Each fixture builds one block on its own owner, so the tests share no block state. The state
 * tests set a value, call refresh() and then read the enabled flags, in that order. The
 * transparency block brings the unit of its coefficient along, while the phase change block also
 * borrows two unit links from its surroundings.
 */
#include "datasets/attribute/PhaseChangeData.h"
#include "datasets/attribute/TransparencyData.h"

#include "SheetFixture.h"

using namespace qardata;

namespace {

class Transparency : public SheetTest {
protected:
    BlockOwner owner;
    TransparencyData data{&owner};

    // One character per value, in the order given here: "10011" means that the model,
    // transmittance and reflectance are open and the two values between are closed. The
    // transparent switch is not part of the pattern and is checked on its own.
    std::string enabled()
    {
        return enabledPattern({&data.getModel(), &data.getAbsorptionCoefficient(), &data.getRefractiveIndex(),
                               &data.getTransmittance(), &data.getReflectance()});
    }
};

class PhaseChange : public SheetTest {
protected:
    // Members are built in this order and destroyed in reverse. The links hold the address of
    // their units and the block gets the address of the links, so each of them must stay above
    // whatever points to it.
    BlockOwner owner;
    SpecificHeatUnit specificHeatUnit{0};
    UnitProxy specificHeatLink{&specificHeatUnit};
    TemperatureUnit temperatureUnit{0};
    UnitProxy temperatureLink{&temperatureUnit};
    PhaseChangeData data{&owner, &specificHeatLink, &temperatureLink};
};

} // namespace

TEST_F(Transparency, RegistersItsIdsWithTheAbsorptionUnit)
{
    // Six of the seven ids belong to the values the group test lists; the one left over, 2197, is
    // the block's own absorption unit.
    EXPECT_EQ(registeredIds(owner), idRange(2194, 2200));
    EXPECT_EQ(owner.getProperty(TransparencyData::AbsorptionUnitId), &data.getAbsorptionUnit());
    EXPECT_EQ(data.getAbsorptionCoefficient().getMessageKey(), "solarAbsorptionCoeff");
    EXPECT_EQ(data.getRefractiveIndex().getMessageKey(), "");
    EXPECT_EQ(data.getRefractiveIndex().getUnitProxy(), nullptr);
    EXPECT_EQ(data.getAbsorptionCoefficient().getUnitProxy()->getUnit(), &data.getAbsorptionUnit());
}

TEST_F(Transparency, RefreshOpensTheChosenModelOfATransparentMaterial)
{
    data.refresh();
    EXPECT_EQ(enabled(), "00000");
    data.getTransparent().initialise(true);
    data.getModel().modelInitialiseValue(0);
    data.refresh();
    EXPECT_EQ(enabled(), "11100");
    // Moving from model 0 to model 1 must close the first pair of values as well as open the
    // second, so the pattern goes from 11100 to 10011.
    data.getModel().modelSetValue(1);
    data.refresh();
    EXPECT_EQ(enabled(), "10011");
    // Switching off closes the model choice too, but the switch stays enabled, or the user could
    // not turn it on again.
    data.getTransparent().setModifiedValue(false);
    data.refresh();
    EXPECT_EQ(enabled(), "00000");
    EXPECT_TRUE(data.getTransparent().isEnabled());
}

TEST_F(Transparency, Limits)
{
    struct Case {
        NumericValue<double>& value;
        double typed;
        const char* refused;
    };
    // Both ends of a range belong to it: an index of 1.0 or 100.0 passes, 0.99 and 100.01 do not.
    // The absorption coefficient has a floor at zero, and even 1e30 meets no ceiling.
    const Case cases[] = {
        {data.getRefractiveIndex(), 1.0, ""},          {data.getRefractiveIndex(), 100.0, ""},
        {data.getRefractiveIndex(), 0.99, "<min>"},    {data.getRefractiveIndex(), 100.01, "<max>"},
        {data.getTransmittance(), 0.0, ""},            {data.getTransmittance(), 1.0, ""},
        {data.getTransmittance(), -0.01, "<min>"},     {data.getReflectance(), 1.01, "<max>"},
        {data.getAbsorptionCoefficient(), 0.0, ""},    {data.getAbsorptionCoefficient(), -1.0, "<min>"},
        {data.getAbsorptionCoefficient(), 1e30, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.value, c.typed), c.refused) << c.value.getName() << " " << c.typed;
}

TEST_F(Transparency, GroupSkipsInvalidMembers)
{
    Listing group;
    data.addToGroup(group);
    EXPECT_EQ(probe::memberKeys(group),
              (std::vector<std::string>{"transparentMaterial:2194", "transparencyModel:2195", "absorptionCoeff:2196",
                                        "refractiveIndex:2198", "transmittance:2199", "reflectance:2200"}));
    data.getRefractiveIndex().setValid(false);
    // The group still holds the six members of the first call; they have to go before the count
    // can show five.
    group.clearMembers();
    data.addToGroup(group);
    EXPECT_EQ(group.getMembers().size(), 5u);
}

TEST_F(Transparency, FindList)
{
    probe::FindList list;
    TransparencyData::getFindPropertyList(list.items);
    EXPECT_EQ(list.keys(), (std::vector<std::string>{"transparentMaterial:2194", "transparencyModel:2195",
                                                     "absorptionCoeff:2196", "refractiveIndex:2198",
                                                     "transmittance:2199", "reflectance:2200"}));
    // Position 2 is the absorption coefficient and position 3 the refractive index, whose -1
    // stands for having no unit. The search entry also has an empty message key, unlike the
    // coefficient of the block itself.
    EXPECT_EQ(list.unitTypeAt(2), static_cast<int>(UnitEnum::InverseLength));
    EXPECT_EQ(list.unitTypeAt(3), -1);
    EXPECT_EQ(list.items[2]->getMessageKey(), "");
}

TEST_F(PhaseChange, RegistersItsIdsAndBorrowsTwoLinks)
{
    EXPECT_EQ(registeredIds(owner), idRange(2210, 2216));
    EXPECT_EQ(owner.getProperty(PhaseChangeData::LatentHeatUnitId), &data.getLatentHeatUnit());
    EXPECT_EQ(owner.getProperty(PhaseChangeData::BandUnitId), &data.getBandUnit());
    EXPECT_EQ(data.getLiquidSpecificHeat().getUnitProxy(), &specificHeatLink);
    EXPECT_EQ(data.getMeltTemperature().getUnitProxy(), &temperatureLink);

    // Another unit chosen for the borrowed link shows the liquid specific
    // heat in it.
    std::string before;
    std::string after;
    unsigned occurrence = 0;
    data.getLiquidSpecificHeat().initialise(1000.0);
    data.getLiquidSpecificHeat().getDisplayString(before, occurrence);
    // The unit is changed behind the link, not on the value, so a different text proves that the
    // value looks its unit up through the borrowed link.
    specificHeatUnit.setValue(1);
    data.getLiquidSpecificHeat().getDisplayString(after, occurrence);
    EXPECT_NE(before, after);
}

TEST_F(PhaseChange, RefreshFollowsTheSwitch)
{
    auto values = [&] {
        return enabledPattern({&data.getLiquidSpecificHeat(), &data.getLatentHeat(), &data.getMeltTemperature(),
                               &data.getMeltTemperatureBand()});
    };
    data.refresh();
    EXPECT_EQ(values(), "0000");
    data.getPhaseChangeEnabled().initialise(true);
    data.refresh();
    EXPECT_EQ(values(), "1111");
    EXPECT_TRUE(data.getPhaseChangeEnabled().isEnabled());
}

TEST_F(PhaseChange, LimitsAndGroup)
{
    // The band excludes its lower bound, so 0.0 is refused and 0.1 taken, whereas a latent heat of
    // 0.0 is accepted.
    EXPECT_EQ(refusal(data.getMeltTemperatureBand(), 0.0), "<min>");
    EXPECT_EQ(refusal(data.getMeltTemperatureBand(), 0.1), "");
    EXPECT_EQ(refusal(data.getLatentHeat(), 0.0), "");
    EXPECT_EQ(refusal(data.getLatentHeat(), -1.0), "<min>");
    EXPECT_EQ(refusal(data.getLiquidSpecificHeat(), -1.0), "<min>");
    EXPECT_EQ(refusal(data.getMeltTemperature(), -300.0), "");

    // Unlike the transparency block, this one lists a member even when it is invalid:
    // latentHeat:2213 stays in the expected keys.
    data.getLatentHeat().setValid(false);
    Listing group;
    data.addToGroup(group);
    EXPECT_EQ(probe::memberKeys(group),
              (std::vector<std::string>{"phaseChangeEnabled:2210", "liquidSpecificHeat:2211", "latentHeat:2213",
                                        "meltTemperature:2214", "meltTemperatureBand:2216"}));
}

TEST_F(PhaseChange, FindList)
{
    probe::FindList list;
    PhaseChangeData::getFindPropertyList(list.items);
    EXPECT_EQ(list.keys(), (std::vector<std::string>{"phaseChangeEnabled:2210", "liquidSpecificHeat:2211",
                                                     "latentHeat:2213", "meltTemperature:2214",
                                                     "meltTemperatureBand:2216"}));
    EXPECT_EQ(list.unitTypeAt(4), static_cast<int>(UnitEnum::TemperatureDifference));
    // The first list is still alive here, so equal proxy addresses mean one shared unit link and
    // not reused memory.
    probe::FindList again;
    PhaseChangeData::getFindPropertyList(again.items);
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[2])->getUnitProxy(),
              dynamic_cast<NumericValue<double>*>(again.items[2])->getUnitProxy());
}
