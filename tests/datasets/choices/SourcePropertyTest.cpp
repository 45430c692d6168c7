/*
 * Checks the choice of the quantity a source acts on, a table of 23 entries that links an index, a
 * variable code and a keyword. The property asks the host what the model solves, stores the
 * answers and offers the matching table entries in table order. The stored answers and the offered
 * list are refreshed separately, so they can differ until a selection rebuilds the list. Selected
 * and offered codes are table indexes; availability is asked by variable code.
 */
#include "datasets/attribute/SourceProperty.h"
#include "tests/datasets/choices/ModelHost.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace qardata;

using Keys = std::vector<std::string>;
using Codes = std::vector<unsigned>;

namespace {

const Keys flowQuantities{"pressure", "xVelocity", "yVelocity", "zVelocity", "temperature", "keTurb", "dissTurb"};
} // namespace

TEST(SourceProperty, TranslatesIndexesAndVariableCodesBothWays)
{
    struct Row {
        int code;
        int index;
    };
    // Indexes do not simply follow the codes: temperature (code 7) sits at 4, ahead of codes 5 and
    // 6. Codes 8 to 12 take 7 to 11, 84 to 93 take 12 to 21, and 104 comes last at 22.
    for (Row r : {Row{1, 0}, Row{4, 3}, Row{7, 4}, Row{5, 5}, Row{6, 6}, Row{8, 7}, Row{12, 11}, Row{84, 12},
                  Row{93, 21}, Row{104, 22}}) {
        EXPECT_EQ(r.index, SourceProperty::mapValue(r.code)) << r.code;
        EXPECT_EQ(static_cast<unsigned>(r.code), SourceProperty::variableForIndex(r.index)) << r.index;
    }
    for (int index = 0; index < SourceProperty::quantityCount; ++index)
        EXPECT_EQ(index, SourceProperty::mapValue(static_cast<int>(SourceProperty::variableForIndex(index))));
    // 0 is the code of no quantity, so it can mark an index outside the table.
    for (int index : {23, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(0u, SourceProperty::variableForIndex(index)) << index;
    EXPECT_STREQ("keTurb", SourceProperty::keywordForIndex(5));
    EXPECT_EQ(nullptr, SourceProperty::keywordForIndex(23));
}

TEST(SourceProperty, UnknownVariableCodeIsReportedAndGivesMinusOne)
{
    for (int code : {13, 0, 15, 83, -1, INT_MIN}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(-1, SourceProperty::mapValue(code));
        EXPECT_EQ("SourceProperty::mapValue invalid value <" + std::to_string(code) + ">\n",
                  testing::internal::GetCapturedStdout());
    }
}

TEST(SourceProperty, TransportScalarsAreTheConcentrations)
{
    for (int code : {8, 9, 12, 84, 93})
        EXPECT_TRUE(SourceProperty::isTransportScalarVariable(code)) << code;
    // Temperature and potential have entries in the table but are not transport scalars, and
    // neither are the codes bordering the two concentration runs.
    for (int code : {7, 13, 83, 94, 104, 0, -1})
        EXPECT_FALSE(SourceProperty::isTransportScalarVariable(code)) << code;
}

TEST(SourceProperty, OffersWhatTheModelSolves)
{
    struct Case {
        const char* what;
        int solution;
        bool turbulence;
        bool zExcluded;
        bool potential;
        Codes codes;
    };
    // Solution type 1 drops temperature (4) and potential (22) even when the host models a
    // potential, and type 2 drops the flow and turbulence entries even when turbulence is on. A
    // type outside the known ones, such as -3, counts as solving both.
    const Case cases[] = {
        {"everything", 0, true, false, true, {0, 1, 2, 3, 4, 5, 6, 22}},
        {"conduction with potential", 2, true, false, true, {4, 22}},
        {"flow only", 1, true, false, true, {0, 1, 2, 3, 5, 6}},
        {"no z velocity", 0, true, true, false, {0, 1, 2, 4, 5, 6}},
        {"no turbulence", 0, false, false, false, {0, 1, 2, 3, 4}},
        {"unknown solution type", -3, true, false, false, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        ModelHost host;
        host.solutionType = c.solution;
        host.turbulence = c.turbulence;
        host.zExcluded = c.zExcluded;
        host.potential = c.potential;
        SourceProperty p("sourceType", &host, 146, false);
        EXPECT_EQ(c.codes, codesOf(p)) << c.what;
        EXPECT_EQ(c.codes.size(), p.getItems()->size()) << c.what;
    }
}

TEST(SourceProperty, ConcentrationsFollowTheTableNotTheHostOrder)
{
    ModelHost host;
    host.potential = true;
    // Only 84 and 8 add entries, at indexes 12 and 7; the second 84 and the codes that are no
    // concentration add nothing.
    host.concentrations = {84, 8, 84, 7, 104, 0, 0xFFFFFFFFu};
    SourceProperty p("errorVariable", &host, 6281, false);
    Keys expected = flowQuantities;
    expected.insert(expected.end(), {"concentration1", "concentration6", "potential"});
    EXPECT_EQ(expected, keywordsOf(p));
    EXPECT_EQ((Codes{0, 1, 2, 3, 4, 5, 6, 7, 12, 22}), codesOf(p));
    EXPECT_TRUE(p.isConcentrationActive(84));
    EXPECT_FALSE(p.isConcentrationActive(9));
    EXPECT_FALSE(p.isConcentrationActive(7));

    // The two questions part here: in conduction only, concentration 8 can no longer be chosen,
    // but the host still lists it as active.
    host.solutionType = 2;
    p.refreshHostState();
    EXPECT_FALSE(p.isVariableAvailable(8));
    EXPECT_TRUE(p.isConcentrationActive(8));
}

TEST(SourceProperty, AvailabilityOfCodesOutsideTheTable)
{
    ModelHost host;
    SourceProperty p("sourceType", &host, 146, false);
    for (int code : {0, 13, 15, -1, INT_MIN, 105})
        EXPECT_FALSE(p.isVariableAvailable(code)) << code;
    EXPECT_TRUE(p.isVariableAvailable(7));
}

TEST(SourceProperty, RefreshingTheAnswersLeavesTheListAlone)
{
    ModelHost host;
    SourceProperty p("sourceType", &host, 146, false);
    // The new answers already rule out temperature while the old list still shows it. Selecting
    // index 4 then rebuilds the list, no longer finds temperature and falls back to the first
    // entry, 0.
    host.solutionType = 1;
    p.refreshHostState();
    EXPECT_FALSE(p.isVariableAvailable(7));
    EXPECT_EQ(flowQuantities, keywordsOf(p));
    unsigned valid = 0;
    EXPECT_TRUE(p.selectValidCode(4, valid));
    EXPECT_EQ(0u, valid);
    EXPECT_EQ((Keys{"pressure", "xVelocity", "yVelocity", "zVelocity", "keTurb", "dissTurb"}), keywordsOf(p));
}

TEST(SourceProperty, NullHostOffersTheSevenFlowQuantities)
{
    // Without a host there are no concentrations and no potential, but the flow quantities remain,
    // and the clone behaves the same.
    SourceProperty p("sourceType", nullptr, 146, true);
    EXPECT_EQ(flowQuantities, keywordsOf(p));
    std::unique_ptr<Property> copy(p.clone());
    auto* c = dynamic_cast<SourceProperty*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(flowQuantities, keywordsOf(*c));
    EXPECT_FALSE(c->isVariableAvailable(104));
}

TEST(SourceProperty, CloneKeepsTheAnswersAndAsksNothing)
{
    ModelHost host;
    host.potential = true;
    host.concentrations = {92};
    SourceProperty p("sourceType", &host, 146, false);
    // Code 92 lies eight after 84, hence index 12 + 8 = 20.
    p.initialise(20);
    const int asked = host.asked;
    std::unique_ptr<Property> copy(p.clone());
    auto* c = dynamic_cast<SourceProperty*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(asked, host.asked);
    EXPECT_EQ(20u, c->getSelectedCode());
    EXPECT_TRUE(c->isConcentrationActive(92));
    EXPECT_TRUE(c->isVariableAvailable(104));
    // The potential closes the table, so the last offered code, 22, must translate back to
    // variable 104.
    EXPECT_EQ(104u, SourceProperty::variableForIndex(static_cast<int>(c->getCodeAt(c->getCodeCount() - 1))));
}
