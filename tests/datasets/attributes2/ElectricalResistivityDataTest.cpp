/*
 * Checks the electrical resistivity block of a material sheet: its ids, the enabled terms of its
 * two laws, the bounds between its temperatures, its visibility and its find list. The tests play
 * the model by writing values through the initialise and setModifiedValue calls, then call
 * refresh, which turns the stored values into enabled flags and limits. Visibility takes another
 * path: setValidFromNotifier asks the host, and addToGroup then lists the members that are valid.
 * The host's first answer is kept for the process, so a test has to set host.thermalProduct before
 * the first question.
 */
#include "datasets/attribute/ElectricalResistivityData.h"

#include "SheetFixture.h"

#include <cmath>
#include <limits>

using namespace qardata;
using Id = ElectricalResistivityData::Id;

namespace {

// The block gets the addresses of owner and host, so owner is declared before data: members are
// built in that order and destroyed in reverse.
class Resistivity : public SheetTest {
protected:
    BlockOwner owner;
    ElectricalResistivityData data{&owner, &host};

    // Gives one digit per value, 1 for enabled, in the order coefficient, reference, low, high.
    // The resistivity itself is left out because it stays open under both laws.
    std::string temperatureTermsEnabled()
    {
        return enabledPattern({&data.getCoefficient(), &data.getReferenceTemperature(), &data.getLowTemperature(),
                               &data.getHighTemperature()});
    }
};

} // namespace

TEST_F(Resistivity, RegistersNineIdsAndStartsConstantAtZero)
{
    // The range includes both ends: 2201 to 2209 makes nine ids, units as well as values.
    EXPECT_EQ(registeredIds(owner), idRange(2201, 2209));
    EXPECT_EQ(owner.getProperty(Id::TemperatureUnitId), &data.getTemperatureUnit());
    EXPECT_EQ(owner.getProperty(Id::HighTemperatureId), &data.getHighTemperature());
    EXPECT_EQ(data.getResistivityType().getStoredValue(), 0u);
    EXPECT_EQ(data.getResistivityType().getItems()->size(), 2u);
    for (const NumericValue<double>* v : {&data.getResistivity(), &data.getCoefficient(),
                                          &data.getReferenceTemperature(), &data.getLowTemperature(),
                                          &data.getHighTemperature()})
        EXPECT_EQ(v->getStoredValue(), 0.0) << v->getName();
    // The three temperatures and the borrowed link share one unit.
    EXPECT_EQ(data.getLowTemperature().getUnitProxy(), &data.temperatureProxy);
    // Pointer comparison proves that the link itself is shared, not just that two links lead to
    // the same unit.
    EXPECT_EQ(data.getReferenceTemperature().getUnitProxy(), &data.temperatureProxy);
    EXPECT_EQ(data.temperatureProxy.getUnit(), &data.getTemperatureUnit());
}

TEST_F(Resistivity, RefreshOpensTheTemperatureTermsOfTheLinearLaw)
{
    // Law 1 is the linear one and 0 the constant one. Changing the type opens or closes nothing
    // until refresh runs, so each write is followed by one.
    data.getResistivityType().modelInitialiseCVValue(1);
    data.refresh();
    EXPECT_EQ(temperatureTermsEnabled(), "1111");
    data.getResistivityType().modelSetCVValue(0);
    data.refresh();
    EXPECT_EQ(temperatureTermsEnabled(), "0000");
    EXPECT_TRUE(data.getResistivity().isEnabled());
    EXPECT_TRUE(data.getResistivityType().isEnabled());
}

TEST_F(Resistivity, LowAndHighTemperatureMayMeetButNotCross)
{
    // Before any refresh only absolute zero bounds the high temperature.
    EXPECT_EQ(refusal(data.getHighTemperature(), -273.15), "");
    // refusal gives an empty text for an accepted value, otherwise the side of the limit and its
    // message. Absolute zero itself is accepted, and the plain minimum adds no message of its own.
    EXPECT_EQ(refusal(data.getHighTemperature(), -273.16), "<min>");

    data.getLowTemperature().initialise(20.0);
    data.getHighTemperature().initialise(80.0);
    data.refresh(); // constant law: the bounds follow all the same
    EXPECT_EQ(refusal(data.getLowTemperature(), 80.0), "");
    // With 20 and 80 stored, the low value may go up to 80 inclusive, so 80.0 passes and 80.5 is
    // refused with the message of the pair.
    EXPECT_EQ(refusal(data.getLowTemperature(), 80.5), "<max>lowTemperatureHighTemperature");
    EXPECT_EQ(refusal(data.getHighTemperature(), 20.0), "");
    EXPECT_EQ(refusal(data.getHighTemperature(), 19.5), "<min>highTemperatureLowTemperature");
    // -200 lies above absolute zero, yet it is refused with the message of the pair: the stored
    // low value of 20 has replaced absolute zero as the lower bound.
    EXPECT_EQ(refusal(data.getHighTemperature(), -200.0), "<min>highTemperatureLowTemperature");
    // The reference temperature keeps absolute zero for good.
    EXPECT_EQ(refusal(data.getReferenceTemperature(), -273.16), "<min>");
    EXPECT_EQ(refusal(data.getResistivity(), 0.0), "");
    EXPECT_EQ(refusal(data.getResistivity(), -1e-12), "<min>");
    // The coefficient has no lower bound at zero, since a resistivity may fall as the temperature
    // rises.
    EXPECT_EQ(refusal(data.getCoefficient(), -3.0), "");
}

TEST_F(Resistivity, ValuesThatAreNoTemperatureLeaveTheBoundsWhereTheyWere)
{
    data.getLowTemperature().initialise(20.0);
    data.getHighTemperature().initialise(80.0);
    // This refresh puts the bounds 80 and 20 in place, which the loop below expects to find
    // unchanged after each odd pair.
    data.refresh();
    for (double odd : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        data.getLowTemperature().setModifiedValue(odd);
        data.getHighTemperature().setModifiedValue(odd);
        data.refresh();
        // Stored as the model gave them...
        EXPECT_EQ(std::isnan(odd), std::isnan(data.getHighTemperature().getStoredValue()));
        // ...but the bounds are those of the last finite pair.
        EXPECT_EQ(data.getLowTemperature().getLimits().maximum, 80.0);
        // The stored values are no longer finite here, so 20 can only come from the refresh before
        // the loop.
        EXPECT_EQ(data.getHighTemperature().getLimits().minimum, 20.0);
    }
    // Huge finite values do bound.
    data.getLowTemperature().setModifiedValue(-1e300);
    data.getHighTemperature().setModifiedValue(1e300);
    data.refresh();
    // The check is for finite values, not plausible ones: -1e300 is far below absolute zero and
    // still becomes the lower bound of the high temperature.
    EXPECT_EQ(data.getLowTemperature().getLimits().maximum, 1e300);
    EXPECT_EQ(data.getHighTemperature().getLimits().minimum, -1e300);
}

TEST_F(Resistivity, ShownOnlyInTheThermalProductAskedOncePerProcess)
{
    host.thermalProduct = false;
    data.setValidFromNotifier();
    Listing group;
    data.addToGroup(group);
    EXPECT_TRUE(group.getMembers().empty());
    for (const Property* p : {static_cast<const Property*>(&data.getResistivityType()),
                              static_cast<const Property*>(&data.getHighTemperature())})
        EXPECT_FALSE(p->isValid());
    // Hiding concerns the values; the unit stays valid although nothing of the block is listed.
    EXPECT_TRUE(data.getTemperatureUnit().isValid());

    // Another material sheet of the same process follows the first answer.
    host.thermalProduct = true;
    BlockOwner other;
    ElectricalResistivityData second(&other, &host);
    second.setValidFromNotifier();
    // The host says yes by now, but the earlier no still decides, even for a block with another
    // owner.
    EXPECT_FALSE(second.getResistivity().isValid());
}

TEST_F(Resistivity, ThermalProductListsTheValidMembersInOrder)
{
    host.thermalProduct = true;
    data.setValidFromNotifier();
    Listing group;
    data.addToGroup(group);
    // The missing numbers 2202, 2204 and 2206 are registered too, but belong to no line of the
    // group.
    EXPECT_EQ(probe::memberKeys(group),
              (std::vector<std::string>{"electricalResistivity:2201", "resistivity:2203", "resistivityCoeff:2205",
                                        "resistivityTref:2207", "resistivityTlow:2208", "resistivityThigh:2209"}));
    data.getCoefficient().setValid(false);
    // The group is emptied first so that the count covers the second filling alone: six members
    // less the coefficient makes five.
    group.clearMembers();
    data.addToGroup(group);
    EXPECT_EQ(group.getMembers().size(), 5u);
}

TEST_F(Resistivity, WithoutHostNothingIsShownAndTheFirstHostIsStillAsked)
{
    BlockOwner other;
    ElectricalResistivityData hostless(&other, nullptr);
    hostless.setValidFromNotifier();
    // A block without a host hides its values but must not store that as the answer of the
    // process, or the hosted block below would stay hidden as well.
    EXPECT_FALSE(hostless.getResistivity().isValid());
    host.thermalProduct = true;
    data.setValidFromNotifier();
    EXPECT_TRUE(data.getResistivity().isValid());
}

TEST_F(Resistivity, FindList)
{
    probe::FindList list;
    ElectricalResistivityData::getFindPropertyList(list.items);
    EXPECT_EQ(list.keys(), (std::vector<std::string>{"electricalResistivity:2201", "resistivity:2203",
                                                     "findResistivityCoeff:2205", "findResistivityTref:2207",
                                                     "resistivityTlow:2208", "resistivityThigh:2209"}));
    // Positions count from zero in the list above: 5 is the high temperature, 1 the resistivity.
    EXPECT_EQ(list.unitTypeAt(5), static_cast<int>(UnitEnum::Temperature));
    EXPECT_EQ(list.unitTypeAt(1), static_cast<int>(UnitEnum::ElectricalResistance));
    probe::FindList again;
    ElectricalResistivityData::getFindPropertyList(again.items);
    // Entry 3 of one list and entry 5 of another hold the same link, so the link belongs to
    // neither list and has to outlive both.
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[3])->getUnitProxy(),
              dynamic_cast<NumericValue<double>*>(again.items[5])->getUnitProxy());
}
