/*
 * Checks the sheet of initial values for a sub-domain, whose enabled fields depend on the model
 * that hosts it. updateEnabledStates asks the host for the solution type, turbulence, viscosity
 * and active concentrations, and switches the fields accordingly. Fifteen concentration properties
 * are reached by code through getConcentrationProperty, and the test host counts some of the
 * questions so that needless ones show up. Without a host, the flow and heat fields are on and the
 * fields that need an answer are off.
 */
#include "tests/datasets/choices/ModelHost.h"
#include "tests/datasets/flow/SheetProbe.h"

#include "datasets/object/InitialSubDomainDataSet.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

using namespace qardata;
using Keys = std::vector<std::string>;

namespace {
// The position in this list links three numberings: entry i is the code of property id 160 + i
// with the name "concentration" followed by i + 1. Code 84 is entry 5, so it has id 165 and the
// name concentration6. The codes run from 8 to 12 and then from 84 to 93.
const unsigned concentrationCodes[] = {8, 9, 10, 11, 12, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93};
} // namespace

TEST(InitialSubDomainDataSet, UnitsAndValuesUnderTheirIds)
{
    ModelHost host;
    InitialSubDomainDataSet s(&host);
    const std::pair<unsigned, Property*> expected[] = {
        {143, &s.pressureUnit}, {144, &s.pressure},          {145, &s.velocityUnit}, {146, &s.xVelocity},
        {148, &s.zVelocity},    {149, &s.temperatureUnit},   {150, &s.temperature},  {151, &s.dynamicViscosityUnit},
        {152, &s.turbVis},      {153, &s.specificEnergyUnit}, {154, &s.kETurb},      {155, &s.specificPowerUnit},
        {156, &s.dissTurb},     {157, &s.densityUnit},       {158, &s.density},      {159, &s.concentrationUnit}};
    for (const auto& e : expected)
        EXPECT_EQ(e.second, s.getProperty(e.first)) << e.first;
    // The casts give both list elements one type, which a braced list in a range loop needs.
    for (Property* unit : {static_cast<Property*>(&s.pressureUnit), static_cast<Property*>(&s.concentrationUnit)})
        EXPECT_TRUE(unit->getFlag());
    for (unsigned i = 0; i < 15; ++i) {
        NumericValue<double>* c = s.getConcentrationProperty(static_cast<int>(concentrationCodes[i]));
        ASSERT_NE(nullptr, c);
        EXPECT_EQ(160 + i, c->getId());
        EXPECT_EQ(c, s.getProperty(160 + i));
        EXPECT_EQ("concentration" + std::to_string(i + 1), c->getName());
    }
    EXPECT_EQ("concentration6", s.getConcentrationProperty(84)->getName());
    // 7, 13 and 94 lie right beside the two runs of codes. INT_MIN would overflow if an offset
    // such as 8 were subtracted from it before the range is checked.
    for (int code : {13, 0, 7, -1, INT_MIN, 94})
        EXPECT_EQ(nullptr, s.getConcentrationProperty(code)) << code;
}

TEST(InitialSubDomainDataSet, ConcentrationKeysFallBackOnTheFirst)
{
    // Unlike the property lookup, which answers null, the key lookup always has a string to
    // return.
    EXPECT_EQ("concentration1", InitialSubDomainDataSet::getConcentrationKey(8));
    EXPECT_EQ("concentration6", InitialSubDomainDataSet::getConcentrationKey(84));
    EXPECT_EQ("concentration15", InitialSubDomainDataSet::getConcentrationKey(93));
    // A code that names no concentration gives the first one's key.
    for (int code : {13, 0, 7, 104, -1, INT_MIN})
        EXPECT_EQ("concentration1", InitialSubDomainDataSet::getConcentrationKey(code)) << code;
}

TEST(InitialSubDomainDataSet, Bounds)
{
    ModelHost host;
    InitialSubDomainDataSet s(&host);
    // The lower limit is absolute zero in degrees Celsius and is itself allowed; a hundredth of a
    // degree less is not.
    EXPECT_TRUE(accepts(s.temperature, -273.15));
    EXPECT_FALSE(accepts(s.temperature, -273.16));
    NumericValue<double>& c = *s.getConcentrationProperty(90);
    // A concentration is a share from 0 to 1 with both ends included.
    for (double v : {0.0, 1.0, 0.5})
        EXPECT_TRUE(accepts(c, v));
    for (double v : {-0.01, 1.01})
        EXPECT_FALSE(accepts(c, v));
    EXPECT_TRUE(accepts(s.pressure, -1e30));
}

TEST(InitialSubDomainDataSet, EnabledStatesFollowTheModelSetUp)
{
    struct Case {
        int solution;
        bool flow;
        bool heat;
    };
    // Type 1 leaves the temperature off and type 2 leaves the flow fields off. The unknown type 5
    // is treated like type 0, with both on.
    for (Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}, Case{5, true, true}}) {
        ModelHost host;
        host.solutionType = c.solution;
        InitialSubDomainDataSet s(&host);
        s.updateEnabledStates();
        for (Property* p : {&s.pressure, &s.xVelocity, &s.yVelocity, &s.zVelocity, &s.turbVis, &s.kETurb,
                            &s.dissTurb})
            EXPECT_EQ(c.flow, p->isEnabled()) << c.solution << p->getName();
        EXPECT_EQ(c.heat, s.temperature.isEnabled()) << c.solution;
        // Conduction only: the turbulence questions are not asked.
        EXPECT_EQ(c.flow ? 1 : 0, host.turbulenceQuestions) << c.solution;
        EXPECT_EQ(c.flow ? 1 : 0, host.viscosityQuestions) << c.solution;
    }

    ModelHost host;
    // Both answers are changed together, so this part shows that the three turbulence fields go
    // off while the pressure stays on, but not which answer switches which field.
    host.turbulence = false;
    host.viscosityExcluded = true;
    InitialSubDomainDataSet s(&host);
    s.updateEnabledStates();
    EXPECT_TRUE(s.pressure.isEnabled());
    EXPECT_FALSE(s.turbVis.isEnabled());
    EXPECT_FALSE(s.kETurb.isEnabled());
    EXPECT_FALSE(s.dissTurb.isEnabled());
}

TEST(InitialSubDomainDataSet, ConcentrationsAndDensityFollowTheActiveList)
{
    ModelHost host;
    InitialSubDomainDataSet s(&host);
    s.updateEnabledStates();
    EXPECT_FALSE(s.density.isEnabled());
    for (unsigned code : concentrationCodes)
        EXPECT_FALSE(s.getConcentrationProperty(static_cast<int>(code))->isEnabled());

    // The list holds a duplicate, a code that names no concentration, and the largest unsigned
    // value, which becomes -1 as an int. Code 84 must be switched on once and the other two passed
    // over.
    host.concentrations = {84, 84, 7, 0xFFFFFFFFu};
    s.updateEnabledStates();
    EXPECT_TRUE(s.density.isEnabled());
    for (unsigned code : concentrationCodes)
        EXPECT_EQ(code == 84, s.getConcentrationProperty(static_cast<int>(code))->isEnabled()) << code;

    // The answers are asked anew on every call.
    host.concentrations.clear();
    s.updateEnabledStates();
    EXPECT_FALSE(s.getConcentrationProperty(84)->isEnabled());
}

TEST(InitialSubDomainDataSet, SheetLayout)
{
    ModelHost host;
    InitialSubDomainDataSet s(&host);
    s.kETurb.setValid(false);
    // Code 85 is entry 6 of the list, hence concentration7, the one the loop below skips.
    s.getConcentrationProperty(85)->setValid(false);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    auto* g = dynamic_cast<LogicalGroup*>(sheet.getGroups()[0]);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ("initialValues", g->getName());
    EXPECT_EQ("SubDomain", g->getTitle());
    EXPECT_EQ(2u, g->getKind());
    Keys want{"pressure", "xVelocity", "yVelocity", "zVelocity", "temperature", "dissTurb"};
    for (int i = 1; i <= 15; ++i)
        if (i != 7)
            want.push_back("concentration" + std::to_string(i));
    // The turbulent viscosity stands at the end, after the density, and not beside the other
    // turbulence value.
    want.insert(want.end(), {"density", "turbVis"});
    EXPECT_EQ(want, memberKeys(g));

    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* d = dynamic_cast<InitialSubDomainDataSet*>(fresh.get());
    ASSERT_NE(nullptr, d);
    // The new sheet keeps the host but not the state of the old one: kETurb was made invalid above
    // and is valid again here.
    EXPECT_EQ(&host, d->getAttachments().getAttributeNotifier());
    EXPECT_TRUE(d->kETurb.isValid());
}

TEST(InitialSubDomainDataSet, WithoutAHostOnlyFlowAndHeatAreEnabled)
{
    // There is no model to ask, so the flow and temperature fields take the enabled side, while
    // turbulence and density are off as if the model had neither.
    InitialSubDomainDataSet s(nullptr);
    s.updateEnabledStates();
    EXPECT_TRUE(s.pressure.isEnabled());
    EXPECT_TRUE(s.temperature.isEnabled());
    EXPECT_FALSE(s.kETurb.isEnabled());
    EXPECT_FALSE(s.density.isEnabled());
}
