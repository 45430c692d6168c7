/*
 * Checks the block of ten properties that describes one source quantity on a sheet: a switch, an
 * option, the values the option needs and a transient attachment. SourceSheet provides the id map,
 * units, host and curve that a block is wired to. A test builds a block for a variable code, sets
 * the switch and option, runs the update for that kind of quantity, and compares the enabled keys
 * with the expected ones. Which options count as valid, and which members reach the group, depends
 * on the kind of quantity.
 */
#include "tests/datasets/choices/ModelHost.h"

#include "datasets/attribute/SourceOptionData.h"
#include "datasets/curves/SourceCurveDataSet.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qardata;
using Keys = std::vector<std::string>;

namespace {
// A source sheet reduced to what the blocks need: an id map, units and the
// power-temperature curve.
class SourceSheet : public DataSet {
public:
    // The proxies and the curve receive addresses of other members, so the declaration order below
    // matters: host and units first, then proxies, then the curve that uses them.
    SourceSheet()
        : power(0), temperature(0), concentration(0), powerProxy(&power), temperatureProxy(&temperature),
          concentrationProxy(&concentration), curve(&host, &powerProxy, &power, &temperatureProxy, &temperature)
    {
    }
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return new SourceSheet; }

    // Builds a block whose ten ids start at base. The pressure block (code 1) gets no unit for its
    // first link, and the potential block (code 104) gets null for the last two. The caller owns
    // the block; the tests declare the sheet first, so it outlives the block that points into it.
    std::unique_ptr<SourceOptionData> block(unsigned base, unsigned code, const char* name)
    {
        UnitProxy* unit = code == 1 ? nullptr : &concentrationProxy;
        return std::make_unique<SourceOptionData>(this, base, &host, code, unit, &powerProxy, &powerProxy,
                                                  &powerProxy, code == 104 ? nullptr : &temperatureProxy,
                                                  code == 104 ? nullptr : &powerProxy, name);
    }

    ModelHost host;
    PowerUnit power;
    TemperatureUnit temperature;
    ConcentrationUnit concentration;
    UnitProxy powerProxy;
    UnitProxy temperatureProxy;
    UnitProxy concentrationProxy;
    SourceCurveDataSet curve;
};

Keys keysOf(const Group& g)
{
    Keys out;
    for (Property* p : g.getMembers())
        out.push_back(p->getName());
    return out;
}

// The keys of the enabled members, in member order.
Keys enabledOf(SourceOptionData& b)
{
    // The members have different types, so each is cast to Property* to let the braced list have
    // one element type. The order matches allKeys, which lets the results be compared directly.
    Keys out;
    for (Property* p : {static_cast<Property*>(&b.activate), static_cast<Property*>(&b.option),
                        static_cast<Property*>(&b.fixedValue), static_cast<Property*>(&b.sourceArea),
                        static_cast<Property*>(&b.sourceVolume), static_cast<Property*>(&b.totalSource),
                        static_cast<Property*>(&b.value), static_cast<Property*>(&b.coefficient),
                        static_cast<Property*>(&b.applyTransientToCoeff),
                        static_cast<Property*>(&b.transientAttribute)})
        if (p->isEnabled())
            out.push_back(p->getName());
    return out;
}

// Brings a block to a known start before an update: everything disabled, the switch on and the
// option chosen. Resetting both values first lets one block be used again with another option. The
// enabled flags mean nothing until the caller runs the matching update.
void activateWith(SourceOptionData& b, unsigned option)
{
    b.disableAll();
    b.activate.resetState();
    b.activate.initialise(true);
    b.option.resetState();
    b.option.initialise(option);
}

// Listed in id order: the key at position i belongs to id base + i.
const Keys allKeys{"activate",    "option", "fixedValue", "sourceArea", "sourceVolume", "totalSource",
                   "value",       "coefficient", "applyTransientToCoeff", "transientAttribute"};
} // namespace

TEST(SourceOptionData, RegistersTenConsecutiveIdsNamedByTheQuantity)
{
    SourceSheet sheet;
    auto b = sheet.block(157, 2, "xVelocity");
    for (unsigned i = 0; i < 10; ++i) {
        Property* p = sheet.getProperty(157 + i);
        ASSERT_NE(nullptr, p) << i;
        EXPECT_EQ(allKeys[i], p->getName());
        EXPECT_EQ("xVelocity", p->getSecondName());
        EXPECT_TRUE(p->isValid());
    }
    // Ids 157 to 166 are taken, so 167 must still be free for whatever follows the block.
    EXPECT_EQ(nullptr, sheet.getProperty(167));
    EXPECT_EQ(2u, b->getVariableCode());
    EXPECT_EQ(7u, b->transientAttribute.getAttachmentKind());
    EXPECT_EQ(&sheet.host, b->transientAttribute.getResolver());
}

TEST(SourceOptionData, PressureBlockHasNoFixedValue)
{
    SourceSheet sheet;
    auto b = sheet.block(187, 1, "pressure");
    EXPECT_EQ(&b->activate, sheet.getProperty(187));
    EXPECT_EQ(&b->transientAttribute, sheet.getProperty(196));
    LogicalGroup g("g", "Source", 0);
    b->appendValidProperties(g, &sheet.curve);
    // Nine of the ten members are listed, because the fixed value is invalid for pressure.
    EXPECT_EQ(9u, g.getMembers().size());
    EXPECT_FALSE(b->fixedValue.isValid());

    activateWith(*b, 3);
    b->updatePressureStates();
    EXPECT_EQ((Keys{"activate", "option", "value", "coefficient", "applyTransientToCoeff", "transientAttribute"}),
              enabledOf(*b));
    // Option 4 needs the fixed value, which pressure lacks. A refused option closes the whole
    // block, the switch included.
    activateWith(*b, 4);
    b->updatePressureStates();
    EXPECT_TRUE(enabledOf(*b).empty());
}

TEST(SourceOptionData, PotentialBlockHasNoLinearSource)
{
    SourceSheet sheet;
    auto b = sheet.block(197, 104, "potential");
    LogicalGroup g("g", "Source", 0);
    b->appendValidProperties(g, &sheet.curve);
    // Value and coefficient are left out, but the flag that applies the transient to the
    // coefficient stays listed. Option 3, which would need the missing pair, therefore closes
    // everything further down.
    EXPECT_EQ((Keys{"activate", "option", "fixedValue", "sourceArea", "sourceVolume", "totalSource",
                    "applyTransientToCoeff", "transientAttribute"}),
              keysOf(g));
    activateWith(*b, 4);
    b->updatePotentialStates();
    EXPECT_EQ((Keys{"activate", "option", "fixedValue", "transientAttribute"}), enabledOf(*b));
    activateWith(*b, 3);
    b->updatePotentialStates();
    EXPECT_TRUE(enabledOf(*b).empty());
}

TEST(SourceOptionData, TemperatureBlockShowsTheCurveBeforeItsTransientAttachment)
{
    SourceSheet sheet;
    auto b = sheet.block(147, 7, "temperature");
    LogicalGroup g("g", "Source", 0);
    b->appendValidProperties(g, &sheet.curve);
    // Ten members plus the curve, which goes in at position 9 and pushes the transient attachment
    // to position 10.
    ASSERT_EQ(11u, g.getMembers().size());
    EXPECT_EQ(sheet.curve.getGraphProperty(), g.getMembers()[9]);
    EXPECT_EQ(&b->transientAttribute, g.getMembers()[10]);

    // Other blocks never show the curve.
    auto c = sheet.block(227, 8, "C1");
    LogicalGroup h("h", "Source", 0);
    c->appendValidProperties(h, &sheet.curve);
    EXPECT_EQ(allKeys, keysOf(h));

    // The curve is switched off first, so finding it enabled afterwards shows that option 5 turned
    // it on.
    sheet.curve.enableCurve(false);
    activateWith(*b, 5);
    b->updateTemperatureStates(&sheet.curve);
    EXPECT_EQ((Keys{"activate", "option", "transientAttribute"}), enabledOf(*b));
    EXPECT_TRUE(sheet.curve.getGraphProperty()->isEnabled());
    EXPECT_NE(nullptr, sheet.curve.getGraphProperty()->getActiveCurve());
}

TEST(SourceOptionData, EachKindAcceptsItsOwnOptions)
{
    using Update = void (*)(SourceOptionData&);
    // One kind of quantity: its variable code, its update and the options it takes. The lambdas
    // capture nothing, so they convert to the plain function pointer.
    struct Kind {
        unsigned code;
        Update update;
        std::vector<unsigned> accepted;
    };
    const Kind kinds[] = {
        {1, [](SourceOptionData& b) { b.updatePressureStates(); }, {0, 1, 2, 3}},
        {3, [](SourceOptionData& b) { b.updateVelocityStates(); }, {0, 1, 2, 3, 4}},
        {7, [](SourceOptionData& b) { b.updateTemperatureStates(nullptr); }, {0, 1, 2, 3, 4, 5}},
        {5, [](SourceOptionData& b) { b.updateKineticEnergyStates(); }, {0, 1, 2, 3, 4}},
        {6, [](SourceOptionData& b) { b.updateDissipationStates(); }, {0, 1, 2, 3, 4}},
        {90, [](SourceOptionData& b) { b.updateConcentrationStates(); }, {0, 1, 2, 3, 4}},
        {104, [](SourceOptionData& b) { b.updatePotentialStates(); }, {0, 1, 2, 4}},
    };
    // Indexed by option: what each one opens besides the switch, the option and the transient
    // attachment. Option 5 opens nothing here, since the temperature update is given no curve.
    const Keys opened[] = {{"sourceVolume"}, {"sourceArea"}, {"totalSource"},
                           {"value", "coefficient", "applyTransientToCoeff"}, {"fixedValue"}, {}};
    for (const Kind& k : kinds)
        for (unsigned option = 0; option < 8; ++option) {
            // A new sheet for each combination keeps id 300 free; on a shared one the first block
            // would hold on to the ids.
            SourceSheet sheet;
            auto b = sheet.block(300, k.code, "q");
            activateWith(*b, option);
            k.update(*b);
            bool accepted = false;
            for (unsigned a : k.accepted)
                accepted = accepted || a == option;
            Keys want;
            if (accepted) {
                want = {"activate", "option"};
                // Walking allKeys on the outside puts the wanted keys in member order, whatever
                // order the opened row has.
                for (const std::string& key : allKeys)
                    for (const std::string& o : opened[option])
                        if (key == o)
                            want.push_back(key);
                want.push_back("transientAttribute");
            }
            EXPECT_EQ(want, enabledOf(*b)) << "variable " << k.code << " option " << option;
        }
}

TEST(SourceOptionData, InactiveBlockLeavesOnlyTheSwitchEnabled)
{
    SourceSheet sheet;
    auto b = sheet.block(177, 4, "zVelocity");
    // The switch is tested before the option: even 9, which no kind accepts, leaves the switch
    // enabled, whereas a refused option in an active block closes it too.
    for (unsigned option : {0u, 3u, 4u, 9u}) {
        b->disableAll();
        b->option.resetState();
        b->option.initialise(option);
        b->updateVelocityStates();
        EXPECT_EQ((Keys{"activate"}), enabledOf(*b)) << option;
    }
}

TEST(SourceOptionData, ConcentrationAndTemperatureLimitsAsTheSheetSetsThem)
{
    SourceSheet sheet;
    auto c15 = sheet.block(367, 93, "C15");
    EXPECT_EQ(&c15->transientAttribute, sheet.getProperty(376));
    c15->fixedValue.setMinimum(0.0, 2, "");
    c15->fixedValue.setMaximum(1.0, 2, "");
    // check() gives 0 inside the limits, 1 below the minimum and 2 above the maximum. Both bounds
    // belong to the range, so 0.0, 1.0 and -273.15 pass.
    EXPECT_EQ(0u, c15->fixedValue.getLimits().check(0.0));
    EXPECT_EQ(0u, c15->fixedValue.getLimits().check(1.0));
    EXPECT_EQ(2u, c15->fixedValue.getLimits().check(1.01));

    auto t = sheet.block(147, 7, "temperature");
    t->value.setMinimum(-273.15, 2, "");
    EXPECT_EQ(0u, t->value.getLimits().check(-273.15));
    EXPECT_EQ(1u, t->value.getLimits().check(-273.16));
}

TEST(SourceOptionData, FirstRegisteredIdWins)
{
    SourceSheet sheet;
    auto first = sheet.block(157, 2, "xVelocity");
    auto overlapping = sheet.block(160, 3, "yVelocity");
    // The blocks claim 157 to 166 and 160 to 169. The shared id 160 stays with the first block, as
    // its fourth member (157 + 3), while 167 is free and goes to the second, as its eighth (160 +
    // 7).
    EXPECT_EQ(&first->sourceArea, sheet.getProperty(160));
    EXPECT_EQ(&overlapping->coefficient, sheet.getProperty(167));
}
