/*
 * Covers a property that carries a user's request for one auxiliary variable, and the sheet that
 * holds seven of them. A request is the value 3 for "calculate" or 4 for "delete", and 0 means
 * none; it counts as modified when the user sets it, not when it is loaded through initialise().
 * The sheet lists the variables on its own tab or on a parent group, closes them after a bad
 * solution and reopens them according to what the host answers. Those answers are kept for the
 * whole process, so the first host asked decides for later sheets.
 */
#include "datasets/setup/AuxiliaryVariablesDataSet.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/setup/SetupHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qardata;

namespace {

// Counts its destructions, to show each member is deleted once.
class CountedUnit : public SplitterProperty {
public:
    explicit CountedUnit(int& count) : deaths(count) {}
    ~CountedUnit() override { ++deaths; }
    int& deaths;
};

TEST(AuxiliaryVariableProperty, NewVariableHasNoRequestAndLeavesTheTextAlone)
{
    AuxiliaryVariableProperty v("flowAngle", 9217);
    EXPECT_EQ(v.getValue(), 0u);
    EXPECT_EQ(v.getState(), 0u);
    EXPECT_EQ(v.getType(), 23u);
    std::vector<Property*> units;
    v.getUnits(units);
    EXPECT_TRUE(units.empty());
    std::string text = "kept";
    unsigned occurrence = 0;
    // With no request there is nothing to show, and the caller's string is left as it was instead
    // of being cleared.
    v.getDisplayString(text, occurrence);
    EXPECT_EQ(text, "kept");
    // There is no copy to be had from this type, so a caller of clone() must be ready for null.
    EXPECT_EQ(v.clone(), nullptr);
    AuxiliaryVariableProperty other("flowAngle", 9217);
    EXPECT_FALSE(v.merge(other));
}

TEST(AuxiliaryVariableProperty, ParsesExactlyTheTwoRequests)
{
    struct Case {
        std::string text;
        bool accepted;
        unsigned value;
    };
    // The match is exact in case, spaces and length. The last case has eight characters with a
    // null after "delete": a comparison that stopped at the null would wrongly accept it.
    const Case cases[] = {{"calculate", true, 3}, {"delete", true, 4},  {"Calculate", false, 0},
                          {"delete ", false, 0},  {"", false, 0},       {"calculatex", false, 0},
                          {" calculate", false, 0}, {std::string("delete\0x", 8), false, 0}};
    for (const Case& c : cases) {
        AuxiliaryVariableProperty v("totalPressure", 9221);
        // Moves the state from 0 to 1. A refused text must leave it there, while an accepted one
        // raises it to 3.
        v.initialise(0);
        EXPECT_EQ(v.setFromDisplayString(c.text, 0), c.accepted) << c.text.c_str();
        EXPECT_EQ(v.getValue(), c.value) << c.text.c_str();
        EXPECT_EQ(v.getState(), c.accepted ? 3u : 1u) << c.text.c_str();
        // 99 is a marker: getModifiedValue() writes to its argument only when it returns true, so
        // a refused text leaves 99 in place.
        unsigned out = 99;
        EXPECT_EQ(v.getModifiedValue(out), c.accepted) << c.text.c_str();
        EXPECT_EQ(out, c.accepted ? c.value : 99u) << c.text.c_str();
        if (c.accepted) {
            std::string text;
            unsigned occurrence = 0;
            v.getDisplayString(text, occurrence);
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST(AuxiliaryVariableProperty, OnlyTheUsersRequestReadsAsModified)
{
    AuxiliaryVariableProperty v("pmvAndppd", 9219);
    // Loading takes effect once. The value 3 is stored with state 1 and does not read as modified,
    // and a second call returns false and keeps the 3.
    EXPECT_TRUE(v.initialise(3));
    EXPECT_EQ(v.getState(), 1u);
    EXPECT_FALSE(v.isModified());
    EXPECT_FALSE(v.initialise(4));
    EXPECT_EQ(v.getValue(), 3u);

    AuxiliaryVariableProperty all("pmvAndppd", 9219);
    // The state rises to 4 but the value stays 0, so the state alone is not enough to make a
    // request.
    all.setModified();
    EXPECT_EQ(all.getState(), 4u);
    EXPECT_FALSE(all.isModified()) << "marking the sheet edited requests nothing";
    all.setValid(false);
    all.setValue(4);
    EXPECT_TRUE(all.isModified()) << "a request counts whatever the valid flag";
}

TEST(AuxiliaryVariableProperty, DeletesEachMemberOnce)
{
    int deaths = 0;
    {
        // The inner scope lets the destructor run before the last check. clearMembers() accounts
        // for two deletions and the destructor for the third; a pointer left behind by the clear
        // would push the count past 3.
        AuxiliaryVariableProperty v("flowAngle", 9217);
        v.addMember(new CountedUnit(deaths));
        v.addMember(new CountedUnit(deaths));
        // A null member is dropped, which is why getUnits() reports two entries below.
        v.addMember(nullptr);
        std::vector<Property*> units;
        v.getUnits(units);
        EXPECT_EQ(units.size(), 2u);
        v.clearMembers();
        EXPECT_EQ(deaths, 2);
        v.addMember(new CountedUnit(deaths));
    }
    EXPECT_EQ(deaths, 3);
}

using AuxiliaryVariablesDataSetTest = SetupSheetTest;

TEST_F(AuxiliaryVariablesDataSetTest, OwnTabListsTheVariablesOnceWhateverTheFills)
{
    LogicalGroup tab("UNSEEN_STRING", "ModelSetup", 1);
    AuxiliaryVariablesDataSet sheet(&tab, nullptr, nullptr);
    int deaths = 0;
    sheet.getVariable(AuxiliaryVariablesDataSet::FlowAngle)->addMember(new CountedUnit(deaths));
    PropertySheet out;
    sheet.fillPropertySheet(&out);
    // Each fill adds the sheet's own group to the output again, hence two groups, but the group
    // itself is rebuilt and stays at eight members.
    sheet.fillPropertySheet(&out);
    ASSERT_EQ(out.getGroups().size(), 2u);
    EXPECT_EQ(out.getGroups()[0], &sheet.getOwnGroup());
    EXPECT_EQ(sheet.getOwnGroup().getMembers().size(), 8u) << "seven variables and the flow angle's unit";
    EXPECT_EQ(sheet.getOwnGroup().getMembers()[1]->getName(), "flowAngle");
    EXPECT_EQ(sheet.getOwnGroup().getMembers()[2]->getName(), "UNUSED_STRING") << "its unit right after it";

    // The parent group is served by this separate call. Its first entry is the one named
    // "auxiliaryVariables", and the variables follow.
    sheet.appendToParentGroup();
    ASSERT_EQ(tab.getMembers().size(), 8u);
    EXPECT_EQ(tab.getMembers()[0]->getName(), "auxiliaryVariables");
    EXPECT_EQ(tab.getMembers()[7]->getName(), "laqiAndcre");
}

TEST_F(AuxiliaryVariablesDataSetTest, MapHoldsTheSevenVariablesOnly)
{
    AuxiliaryVariablesDataSet sheet(nullptr, nullptr, nullptr);
    // The ids are consecutive, 9216 to 9222, and the neighbours on both sides must find nothing.
    for (unsigned id = 9216; id <= 9222; ++id)
        EXPECT_NE(dynamic_cast<AuxiliaryVariableProperty*>(sheet.getProperty(id)), nullptr) << id;
    EXPECT_EQ(sheet.getProperty(9215), nullptr);
    EXPECT_EQ(sheet.getProperty(9223), nullptr);
    EXPECT_EQ(sheet.getProperty(0), nullptr) << "the separator is not mapped";
    // Valid indexes are 0 to 6; one past the end gives null.
    EXPECT_EQ(sheet.getVariable(7), nullptr);
    sheet.appendToParentGroup(); // no parent group: nothing to append to
}

TEST_F(AuxiliaryVariablesDataSetTest, BadSolutionThenEnableReopensOnlyWhatTheHostAllows)
{
    SetupHost host;
    host.thermalProduct = true;
    host.available = false;
    AuxiliaryVariablesDataSet sheet(nullptr, &host, nullptr);
    // The request is made before the sheet is closed, to show that disabling changes what can be
    // edited but not the stored value.
    sheet.getVariable(AuxiliaryVariablesDataSet::PmvAndPpd)->setValue(3);
    sheet.disableForBadSolution();
    EXPECT_EQ(stateOf(sheet.getSeparator()), 1u);
    EXPECT_EQ(sheet.getSeparator().getMessageKey(), "badSolution");
    EXPECT_EQ(sheet.getVariable(AuxiliaryVariablesDataSet::PmvAndPpd)->getValue(), 3u);
    for (unsigned i = 0; i < AuxiliaryVariablesDataSet::variableCount; ++i)
        EXPECT_EQ(stateOf(*sheet.getVariable(i)), 2u) << i;

    sheet.enableVariables();
    EXPECT_EQ(stateOf(sheet.getSeparator()), 0u);
    EXPECT_EQ(sheet.getSeparator().getMessageKey(), "");
    for (unsigned i = 0; i < AuxiliaryVariablesDataSet::variableCount; ++i) {
        // Flow angle and total pressure reopen whatever the host says. The other five depend on
        // its answers and stay at 2 here.
        const bool open = i == AuxiliaryVariablesDataSet::FlowAngle || i == AuxiliaryVariablesDataSet::TotalPressure;
        EXPECT_EQ(stateOf(*sheet.getVariable(i)), open ? 0u : 2u) << i;
    }

    // The answers are the process's: another host changes nothing.
    SetupHost other;
    // This host would answer differently, but it is not asked: both question counters stay at zero
    // and the first host's answers still hold.
    other.available = true;
    AuxiliaryVariablesDataSet second(nullptr, &other, nullptr);
    second.disableForBadSolution();
    second.enableVariables();
    EXPECT_EQ(stateOf(*second.getVariable(AuxiliaryVariablesDataSet::PercentageSaturation)), 2u);
    EXPECT_EQ(other.thermalQuestions + other.availabilityQuestions, 0);
}

TEST_F(AuxiliaryVariablesDataSetTest, VentilationProductWithConcentrationsOpensAll)
{
    SetupHost host;
    // Expects a different outcome from the test before, so it has to start with no answers kept
    // from an earlier host.
    host.available = true;
    AuxiliaryVariablesDataSet sheet(nullptr, &host, nullptr);
    // Closing first makes the check meaningful: a state of 0 afterwards shows that the variable
    // was reopened and not just left alone.
    sheet.disableForBadSolution();
    sheet.enableVariables();
    for (unsigned i = 0; i < AuxiliaryVariablesDataSet::variableCount; ++i)
        EXPECT_EQ(stateOf(*sheet.getVariable(i)), 0u) << i;
}

TEST_F(AuxiliaryVariablesDataSetTest, CreateNewKeepsThePointersNotTheRequests)
{
    SetupHost host;
    SetupObserver observer;
    LogicalGroup tab("UNSEEN_STRING", "ModelSetup", 1);
    AuxiliaryVariablesDataSet sheet(&tab, &host, &observer);
    sheet.getVariable(0)->setValue(3);
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<AuxiliaryVariablesDataSet*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getVariable(0)->getValue(), 0u);
    EXPECT_EQ(fresh->getParentGroup(), &tab);
    EXPECT_EQ(fresh->getContext(), &observer);
    // Merging with the fresh sheet reports false and does not call the observer.
    EXPECT_FALSE(sheet.merge(fresh));
    EXPECT_EQ(observer.calls, 0);
}

} // namespace
