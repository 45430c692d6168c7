/*
 * Tests the conductivity block, which registers its properties on an owner sheet at ids counted
 * from a base. A type choice decides whether the constant, the temperature-dependent or the three
 * axis values are open, and refresh derives this. The variant decides whether the axis type is
 * offered. Model values pass through forwarding methods that return a value only after it has been
 * edited.
 */
#include "datasets/attribute/ConductivityData.h"

#include "SheetFixture.h"
#include "properties/Group.h"

#include <cmath>
#include <limits>

using namespace qardata;

namespace {

// Member order matters, because members are initialised in the order they are declared: the block
// needs the owner's address, and the two references need the finished block.
class Conductivity : public SheetTest {
protected:
    BlockOwner owner;
    ConductivityData data{&owner, 2179, 1};
    TemperatureDependentConductivityData& linear = *data.getTemperatureDependentData();
    OrthotropicConductivityData& axes = *data.getOrthotropicData();

    // One digit per value, in the order conductivity, coefficient, reference temperature, kX, kY,
    // kZ. The pattern 111000 means that just the temperature-dependent half is open.
    std::string numericEnabled()
    {
        return enabledPattern({&linear.getConductivity(), &linear.getCoefficient(),
                               &linear.getReferenceTemperature(), &axes.getKX(), &axes.getKY(), &axes.getKZ()});
    }
};

} // namespace

TEST_F(Conductivity, RegistersTheBlockFromItsBaseAndTheAxisUnitUnderTen)
{
    struct Case {
        unsigned base, variant;
    };
    for (const Case c : {Case{2179, 1}, Case{2178, 0}}) {
        BlockOwner sheet;
        ConductivityData block(&sheet, c.base, c.variant);
        // The axis unit keeps id 10 whatever the base. The other ids fill base to base + 9 without
        // a gap, so base 2179 takes 2179 to 2188.
        std::vector<unsigned> expected = {10};
        for (unsigned id : idRange(c.base, c.base + 9))
            expected.push_back(id);
        // The axis members exist even where the variant cannot choose them.
        EXPECT_EQ(registeredIds(sheet), expected) << c.base;
        // Offsets count from the base: for 2179 the conductivity unit is found at 2181 and the
        // temperature unit at 2185.
        EXPECT_EQ(sheet.getProperty(c.base + 2), &block.getTemperatureDependentData()->getConductivityUnit());
        EXPECT_EQ(sheet.getProperty(10), &block.getOrthotropicData()->getConductivityUnit());
        EXPECT_EQ(sheet.getProperty(c.base + 6), &block.getTemperatureDependentData()->getTemperatureUnit());
    }
}

TEST_F(Conductivity, StartsConstantAtOneInTheBaseUnits)
{
    EXPECT_EQ(data.getConductivityType().getStoredValue(), 0u);
    EXPECT_EQ(data.getConductivityType().getItems()->size(), 3u);
    // All six hold 1.0 but stay unset, so a default is not mistaken for a value read from a model.
    for (const NumericValue<double>* v : {&linear.getConductivity(), &linear.getCoefficient(),
                                          &linear.getReferenceTemperature(), &axes.getKX(), &axes.getKY(),
                                          &axes.getKZ()}) {
        EXPECT_EQ(v->getStoredValue(), 1.0) << v->getName();
        EXPECT_EQ(v->getState(), StateUnset);
        EXPECT_EQ(v->getSecondName(), "");
    }
    EXPECT_EQ(axes.getKX().getUnitProxy(), axes.getKZ().getUnitProxy());
    EXPECT_EQ(axes.getKX().getUnitProxy()->getUnit(), &axes.getConductivityUnit());
    EXPECT_EQ(axes.getConductivityUnit().getSecondName(), "orthotropic");
    EXPECT_EQ(linear.getTemperatureUnit().getSecondName(), "conductivity");
    EXPECT_EQ(linear.getConductivityUnit().getSecondName(), "");
    EXPECT_EQ(linear.getConductivityUnit().getStoredValue(), 0u);
}

TEST_F(Conductivity, RefreshEnablesTheValuesOfTheChosenWay)
{
    EXPECT_EQ(numericEnabled(), "111111");
    // The type already stores index 0, constant, but its state is still unset. Refresh looks at
    // that too and opens nothing, where a constant read from the model opens the conductivity.
    data.refresh(); // nothing chosen yet
    EXPECT_EQ(numericEnabled(), "000000");

    struct Case {
        unsigned code;
        const char* enabled;
    };
    // Codes 2 and 3 both open the three axis values.
    for (const Case c : {Case{0, "100000"}, Case{1, "111000"}, Case{2, "000111"}, Case{3, "000111"}}) {
        // Returns the type to unset, so each code is read as a first value and not on top of the
        // previous one.
        data.getConductivityType().resetState();
        ASSERT_TRUE(data.modelInitialiseConductivityType(c.code));
        data.refresh();
        EXPECT_EQ(numericEnabled(), c.enabled) << c.code;
        EXPECT_TRUE(data.getConductivityType().isEnabled());
        EXPECT_TRUE(axes.getConductivityUnit().isEnabled());
    }

    // A type that is no longer valid (a merged selection that lacks it)
    // opens nothing.
    data.getConductivityType().setValid(false);
    data.refresh();
    EXPECT_EQ(numericEnabled(), "000000");
}

TEST_F(Conductivity, UnknownModelCodeReadsAsConstant)
{
    ::testing::internal::CaptureStdout();
    // An unknown code is not a failure: the call returns true, stores index 0 and prints a
    // message, which is captured here.
    EXPECT_TRUE(data.modelInitialiseConductivityType(7));
    // The whole text is compared, with its leading space and closing newline, so rewording the
    // message breaks this test.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " CVEnum::modelSetCVValue invalid value <7>\n");
    EXPECT_EQ(data.getConductivityType().getStoredValue(), 0u);
}

TEST_F(Conductivity, FluidVariantStillTakesTheAxisCodeFromTheModel)
{
    BlockOwner sheet;
    ConductivityData fluid(&sheet, 2178, 0);
    // Only two types are offered, yet index 2 is stored below. The stored index can therefore lie
    // past the end of the list and must not be used to read an item unchecked.
    EXPECT_EQ(fluid.getConductivityType().getItems()->size(), 2u);
    fluid.modelInitialiseConductivityType(2);
    fluid.refresh();
    EXPECT_EQ(fluid.getConductivityType().getStoredValue(), 2u);
    EXPECT_TRUE(fluid.getOrthotropicData()->getKX().isEnabled());
    EXPECT_FALSE(fluid.getTemperatureDependentData()->getConductivity().isEnabled());
}

TEST_F(Conductivity, GroupListsAllSevenWhateverTheirValidFlags)
{
    // The axis values come before the conductivity, although their ids are higher.
    const std::vector<std::string> order = {"conductivityType:2179", "kX:2186", "kY:2187", "kZ:2188",
                                            "conductivity:2180", "conductivityCoeff:2182", "conductivityTref:2184"};
    Listing group;
    data.addToGroup(group);
    EXPECT_EQ(probe::memberKeys(group), order);
    linear.getConductivity().setValid(false);
    // Without clearing, the second fill would add its entries to the seven already there.
    group.clearMembers();
    data.addToGroup(group);
    EXPECT_EQ(probe::memberKeys(group), order);
}

TEST_F(Conductivity, Limits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(refusal(linear.getConductivity(), 0.0), "");
    EXPECT_EQ(refusal(linear.getConductivity(), -1e-9), "<min>");
    // The minimum is inclusive: -273.15 passes and -273.16 does not. The coefficient has no such
    // bound and takes -5.0.
    EXPECT_EQ(refusal(linear.getReferenceTemperature(), -273.15), "");
    EXPECT_EQ(refusal(linear.getReferenceTemperature(), -273.16), "<min>");
    EXPECT_EQ(refusal(linear.getCoefficient(), -5.0), "");
    EXPECT_EQ(refusal(axes.getKX(), 0.0), "");
    EXPECT_EQ(refusal(axes.getKY(), -0.5), "<min>");
    // NaN compares false with any bound, so a simple less-than test would let it through. The
    // exact message is left open.
    EXPECT_NE(refusal(linear.getConductivity(), nan), "");
}

TEST_F(Conductivity, ForwardersHandBackOnlyEdits)
{
    // Recognisable start values show that a getter with nothing to report leaves its output
    // untouched.
    double value = -7.0;
    unsigned code = 99;
    ASSERT_TRUE(linear.modelInitialiseConductivity(3.5));
    EXPECT_FALSE(linear.modelGetModifiedConductivity(&value));
    EXPECT_EQ(value, -7.0);
    // A null output is accepted while there is no edit to write to it.
    EXPECT_FALSE(linear.modelGetModifiedConductivity(nullptr));
    data.modelInitialiseConductivityType(1);
    EXPECT_FALSE(data.modelGetModifiedConductivityType(&code));
    EXPECT_EQ(code, 99u);

    // A user edit comes back.
    ASSERT_TRUE(linear.getConductivity().setValue(12.0));
    EXPECT_TRUE(linear.modelGetModifiedConductivity(&value));
    EXPECT_EQ(value, 12.0);

    // modelSet counts as an edit and is handed back, unlike modelInitialise, which records what
    // the model already holds.
    data.modelSetConductivityType(2);
    EXPECT_TRUE(data.modelGetModifiedConductivityType(&code));
    EXPECT_EQ(code, 2u);

    axes.modelSetKZ(4.0);
    EXPECT_TRUE(axes.modelGetModifiedKZ(&value));
    EXPECT_EQ(value, 4.0);
    axes.modelSetConductivityUnit(1);
    EXPECT_TRUE(axes.modelGetModifiedConductivityUnit(&code));
    EXPECT_EQ(code, 1u);
    EXPECT_TRUE(linear.modelInitialiseCoefficientUnit(1));
    EXPECT_FALSE(linear.modelGetModifiedCoefficientUnit(&code));
}

TEST_F(Conductivity, FindListFollowsBaseAndVariant)
{
    {
        probe::FindList material;
        ConductivityData::getFindPropertyList(material.items, 2179, 1);
        EXPECT_EQ(material.keys(),
                  (std::vector<std::string>{"conductivityType:2179", "conductivity:2180", "findConductivityCoeff:2182",
                                            "findConductivityTref:2184", "findkX:2186", "findkY:2187",
                                            "findkZ:2188"}));
        // Starts at 1 because item 0 is the type choice and holds no number.
        for (std::size_t i = 1; i < material.items.size(); ++i)
            EXPECT_EQ(dynamic_cast<NumericValue<double>*>(material.items[i])->getStoredValue(), 1.0);
        EXPECT_EQ(material.unitTypeAt(3), static_cast<int>(UnitEnum::Temperature));

        // The axis criteria have a unit choice apart from the conductivity's;
        // a second list shares both.
        auto proxy = [](const probe::FindList& l, std::size_t i) {
            return dynamic_cast<NumericValue<double>*>(l.items[i])->getUnitProxy();
        };
        // Position 1 is the conductivity, and 4 to 6 are the axes. Changing the unit of one group
        // must not change the other.
        EXPECT_NE(proxy(material, 1), proxy(material, 4));
        EXPECT_EQ(proxy(material, 4), proxy(material, 6));
        EXPECT_EQ(material.unitTypeAt(4), static_cast<int>(UnitEnum::Conductivity));
        probe::FindList again;
        ConductivityData::getFindPropertyList(again.items, 2179, 1);
        EXPECT_EQ(proxy(material, 1), proxy(again, 1));
        EXPECT_EQ(proxy(material, 5), proxy(again, 5));
    }
    probe::FindList fluid;
    // Base 2178 moves each id down by one, so the coefficient is 2181 instead of 2182. Variant 0
    // drops the three axis criteria.
    ConductivityData::getFindPropertyList(fluid.items, 2178, 0);
    EXPECT_EQ(fluid.keys(), (std::vector<std::string>{"conductivityType:2178", "conductivity:2179",
                                                      "findConductivityCoeff:2181", "findConductivityTref:2183"}));
    EXPECT_EQ(dynamic_cast<CVEnum*>(fluid.items[0])->getItems()->size(), 2u);
}
