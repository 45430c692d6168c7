/*
 * Checks the choice of a concentration, which translates between the variable codes of the model
 * and concentration numbers 0 to 14. ModelHost supplies the active codes, and the property filters
 * them, puts them in table order and offers them as keywords. The last constructor argument
 * decides whether the list is rebuilt when it is requested or kept from construction. Selections
 * and offered codes are concentration numbers, while the host speaks in variable codes.
 */
#include "datasets/attribute/ConcentrationProperty.h"
#include "tests/datasets/choices/ModelHost.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace qardata;

using Keys = std::vector<std::string>;
using Codes = std::vector<unsigned>;

TEST(ConcentrationProperty, TranslatesBetweenVariableCodesAndNumbers)
{
    struct Row {
        int code;
        int number;
    };
    // The rows are the ends of two runs of codes: 8 to 12 give 0 to 4 (code - 8), and 84 to 93
    // give 5 to 14 (code - 79). Numbers outside 0 to 14 translate back to 0.
    for (Row r : {Row{8, 0}, Row{12, 4}, Row{84, 5}, Row{93, 14}}) {
        EXPECT_EQ(r.number, ConcentrationProperty::mapValue(r.code)) << r.code;
        EXPECT_EQ(static_cast<unsigned>(r.code), ConcentrationProperty::variableForIndex(r.number));
    }
    for (int number : {15, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(0u, ConcentrationProperty::variableForIndex(number)) << number;
    EXPECT_EQ(nullptr, ConcentrationProperty::keywordForIndex(15));
}

TEST(ConcentrationProperty, UnknownCodeIsReportedAndGivesOnePastTheLast)
{
    // 7, 13, 83 and 94 sit directly beside the two runs, so an off-by-one in either range shows up
    // here.
    for (int code : {7, 0, 13, 83, 94, 104, -1, INT_MIN}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(15, ConcentrationProperty::mapValue(code));
        EXPECT_EQ("ConcentrationProperty::mapValue invalid value <" + std::to_string(code) + ">\n",
                  testing::internal::GetCapturedStdout());
    }
}

TEST(ConcentrationProperty, OffersActiveConcentrationsInTableOrder)
{
    ModelHost host;
    host.concentrations = {93, 8};
    ConcentrationProperty p("concentrationName", &host, 2195, false);
    // The host names 93 before 8, yet number 0 comes before number 14. Keywords count from one, so
    // number 14 is "concentration15".
    EXPECT_EQ((Keys{"concentration1", "concentration15"}), keywordsOf(p));
    EXPECT_EQ((Codes{0, 14}), codesOf(p));
    EXPECT_EQ(6u, p.getType());
    EXPECT_EQ(2195u, p.getId());

    // The selection is the concentration number, not the position.
    EXPECT_TRUE(p.initialise(14));
    EXPECT_EQ(14u, p.getSelectedCode());
}

TEST(ConcentrationProperty, ConductionOnlyOffersNothing)
{
    ModelHost host;
    host.concentrations = {93, 8};
    host.solutionType = 2;
    ConcentrationProperty p("concentrationName", &host, 2195, false);
    EXPECT_TRUE(p.getItems()->empty());
    EXPECT_EQ(0u, p.getSelectedCode());
    // Starting from 99 shows that a failed call still writes the result: with nothing to offer, it
    // returns false and sets 0.
    unsigned valid = 99;
    EXPECT_FALSE(p.selectValidCode(3, valid));
    EXPECT_EQ(0u, valid);
}

TEST(ConcentrationProperty, HostListsWithForeignCodesDuplicatesAndAnyOrder)
{
    ModelHost host;
    host.solutionType = 7; // not a solution type: counts as solving flow
    // Only 84, 12 and 9 are concentrations, giving numbers 5, 4 and 1; the repeated 84 appears
    // once. 0xFFFFFFFF is reported as -1 because the code is mapped as a signed int.
    host.concentrations = {0, 7, 13, 104, 0xFFFFFFFFu, 84, 84, 12, 9};
    testing::internal::CaptureStdout();
    ConcentrationProperty p("concentrationName", &host, 188, false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ((Keys{"concentration2", "concentration5", "concentration6"}), keywordsOf(p));
    EXPECT_EQ((Codes{1, 4, 5}), codesOf(p));
    // Each foreign code is reported once per build.
    EXPECT_EQ("ConcentrationProperty::mapValue invalid value <0>\n"
              "ConcentrationProperty::mapValue invalid value <7>\n"
              "ConcentrationProperty::mapValue invalid value <13>\n"
              "ConcentrationProperty::mapValue invalid value <104>\n"
              "ConcentrationProperty::mapValue invalid value <-1>\n",
              out);
}

TEST(ConcentrationProperty, NullHostOffersNothing)
{
    // Rebuilding on request is on, so asking for the items must also cope with having no host.
    ConcentrationProperty p("selectedConcentration", nullptr, 9600, true);
    EXPECT_TRUE(p.getItems()->empty());
    EXPECT_EQ(nullptr, p.getOwner());
}

TEST(ConcentrationProperty, RebuildOnRequestFollowsTheHost)
{
    ModelHost host;
    host.concentrations = {8};
    ConcentrationProperty once("concentrationName", &host, 2215, false);
    ConcentrationProperty always("concentrationName", &host, 2215, true);
    host.concentrations = {8, 85};
    EXPECT_EQ((Keys{"concentration1"}), keywordsOf(once));
    EXPECT_EQ((Keys{"concentration1", "concentration7"}), keywordsOf(always));

    unsigned valid = 0;
    // Selecting rebuilds the list even for the property that otherwise keeps it: code 85 becomes
    // number 6 and is found. Number 3 is not offered, so the next call falls back to the first
    // code, 0, and still returns true.
    EXPECT_TRUE(once.selectValidCode(6, valid));
    EXPECT_EQ(6u, valid);
    EXPECT_EQ((Keys{"concentration1", "concentration7"}), keywordsOf(once));
    EXPECT_TRUE(once.selectValidCode(3, valid));
    EXPECT_EQ(0u, valid);
}

TEST(ConcentrationProperty, CloneCarriesTheListWithoutAsking)
{
    ModelHost host;
    host.concentrations = {86};
    ConcentrationProperty p("concentrationName", &host, 2195, false);
    p.initialise(7);
    // Taken after the build, so any further question can only come from cloning. Code 86 is number
    // 7, shown as "concentration8".
    const int asked = host.asked;
    std::unique_ptr<Property> copy(p.clone());
    auto* c = dynamic_cast<ConcentrationProperty*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(asked, host.asked);
    EXPECT_EQ((Keys{"concentration8"}), keywordsOf(*c));
    EXPECT_EQ(7u, c->getSelectedCode());
    EXPECT_EQ(&host, c->getOwner());
}
