/*
 * Checks a list of entries keyed by variable number, each with an initialisation type and a user
 * value, and the single setting that sums up the types of them all. The tests change entries
 * through records, through plain values or through the choice held in a VariableControlDataSet,
 * then read them back. Most lists here stand alone; only the question of which variables are
 * solved needs an owning project, and there solve() has to run before the list is looked at.
 */
#include "model/setup/PRJInitVarList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "datasets/solver/InitialVariableData.h"
#include "datasets/solver/VariableControlDataSet.h"
#include "SetupAccessSupport.h"

namespace {

// Only the variable and the type are set; the other fields stay as the record's constructor leaves
// them.
PRJInitVar::Record entryRecord(std::int32_t variable, std::int32_t type) {
    PRJInitVar::Record r;
    r.setInt32(PRJInitVar::VariableId, variable);
    r.setInt32(PRJInitVar::InitType, type);
    return r;
}

}  // namespace

TEST(InitVarListTest, UserValueChangesOnlyTheValueOrAddsAUserEntry) {
    PRJInitVarList list;
    const float v = 35.0f;
    // Null is refused with false. The real value that follows makes the entry, with type 1, a name
    // and a serial.
    EXPECT_FALSE(list.setUserValue(7, nullptr));
    EXPECT_TRUE(list.setUserValue(7, &v));
    PRJInitVar* made = list.find(7);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->getName(), "Initial Value");
    EXPECT_EQ(made->initType, 1u);
    EXPECT_FALSE(made->serial().isNull());

    // An entry that exists already keeps its type: 2 goes in with type 0 and still has it after a
    // user value is set.
    list.put(entryRecord(2, 0));
    const float w = 1.5f;
    EXPECT_TRUE(list.setUserValue(2, &w));
    EXPECT_EQ(list.find(2)->initType, 0u);
    float out = 9.0f;
    EXPECT_TRUE(list.getUserValue(2, out));
    EXPECT_FLOAT_EQ(out, 1.5f);
    // Preset again, so that the failed lookup of variable 3 can be seen to leave the caller's
    // value alone.
    out = 9.0f;
    EXPECT_FALSE(list.getUserValue(3, out));
    EXPECT_FLOAT_EQ(out, 9.0f);
    EXPECT_EQ(list.size(), 2u);
}

TEST(InitVarListTest, RecordOfAMissingVariableSaysSo) {
    PRJInitVarList list;
    PRJInitVar::Record out;
    // The pattern separates written fields from untouched ones: the variable, type and user value
    // are overwritten with 0, 1 and 0, while byte 0 keeps 0x5A.
    std::memset(out.data(), 0x5A, PRJInitVar::Record::size);
    list.getRecord(out, 7);
    EXPECT_EQ(out.getInt32(PRJInitVar::VariableId), 0);
    EXPECT_EQ(out.getInt32(PRJInitVar::InitType), 1);
    EXPECT_FLOAT_EQ(out.getFloat(PRJInitVar::UserValue), 0.0f);
    EXPECT_EQ(out.data()[0], 0x5A);  // the identity is the caller's
}

TEST(InitVarListTest, NewEntriesTakeTheirUnitsFromTheDefaults) {
    PRJInitVarList list;
    DisplayUnitRecord defaults;
    // The units array is indexed by unit class. Variable 7 has class 4 and so takes the 2 stored
    // there, and variable 1 gets the 1 stored in slot 13.
    defaults.units[4] = 2;
    defaults.units[13] = 1;
    const PRJInitVar* t = list.createEntry(7, defaults);
    EXPECT_EQ(t->unitClass, 4u);
    EXPECT_EQ(t->unit, 2u);
    EXPECT_EQ(list.createEntry(1, defaults)->unit, 1u);
    EXPECT_EQ(list.createEntry(14, defaults)->unitClass, 0u);  // no unit class for it

    list.ensureEntries({7, 8}, defaults);
    EXPECT_EQ(list.size(), 4u);  // 7 was there already
    // The same address as before: adding entries must not move or replace those already present,
    // or pointers held to them would dangle.
    EXPECT_EQ(list.find(7), t);
}

TEST(InitVarListTest, PutFindsByTheGivenVariable) {
    PRJInitVarList list;
    list.put(entryRecord(7, 0));
    // The variable is known, so this overwrites the entry, and the size stays 1 while the type
    // goes from 0 to 2.
    list.put(7, entryRecord(7, 2));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.find(7)->initType, 2u);
    list.put(9, entryRecord(9, 1));
    EXPECT_EQ(list.firstVariableId(), 7);
    // Collecting appends, so the 3 already in the vector stays in front.
    std::vector<std::int32_t> ids{3};
    list.collectVariables(ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 7, 9}));
}

TEST(InitVarListTest, AllVariablesChoiceFollowsTheEntriesTypes) {
    struct Row {
        std::vector<std::int32_t> types;
        std::int32_t choice;
    };
    // Equal types give that type as the choice, mixed types give 3 and an empty list gives 0. For
    // example {0, 0, 2} is mixed because of its last entry, so the choice is 3.
    const Row rows[] = {{{}, 0}, {{2}, 2}, {{1, 1}, 1}, {{1, 2}, 3}, {{0, 0, 2}, 3}, {{2, 2, 2}, 2}};
    for (const Row& r : rows) {
        PRJInitVarList list;
        std::int32_t variable = 1;
        for (std::int32_t type : r.types) list.put(entryRecord(variable++, type));
        qardata::VariableControlDataSet sheet(nullptr, nullptr, nullptr);
        list.fillAllVariablesChoice(&sheet);
        EXPECT_EQ(list.getSetting(), r.choice) << r.types.size();
    }
    PRJInitVarList two;
    two.put(entryRecord(7, 1));
    two.put(entryRecord(1, 2));
    std::int32_t type = -1;
    // The output is written even when the result is false: it holds 2, the type of the second
    // entry. A caller has to look at the result before using the type.
    EXPECT_FALSE(two.commonType(type));
    EXPECT_EQ(type, 2);
}

TEST(InitVarListTest, ApplyingAChoiceSetsEveryListedVariablesType) {
    // A choice of 2 is passed on to each listed variable in the edited sheet. A choice of 3 means
    // the types differ by variable, so only the list's setting changes and the variables get no
    // modified value.
    for (const unsigned choice : {2u, 3u}) {
        PRJInitVarList list;
        list.put(entryRecord(7, 0));
        list.put(entryRecord(1, 0));
        qardata::VariableControlDataSet edited(nullptr, nullptr, nullptr);
        qardata::VariableControlDataSet old(nullptr, nullptr, nullptr);
        list.fillAllVariablesChoice(&edited);
        // The host picks 2; set individually is the model's own value.
        if (choice == 2)
            edited.getAllInitialValues().setValue(choice);
        else
            edited.getAllInitialValues().setModifiedValue(choice);
        list.applyAllVariablesChoice(&edited, &old);
        EXPECT_EQ(list.getSetting(), static_cast<std::int32_t>(choice));
        for (std::uint32_t variable : {7u, 1u}) {
            unsigned index = 99;
            const bool set = edited.initialVariableDataFor(variable)->getInitialValue().getModifiedValue(index);
            EXPECT_EQ(set, choice == 2) << choice;
            if (set) {
                EXPECT_EQ(index, 2u);
            }
        }
    }
    // Without an edit of the choice nothing is taken.
    PRJInitVarList list;
    list.setSetting(1);
    qardata::VariableControlDataSet edited(nullptr, nullptr, nullptr);
    // The old sheet may be null here, and the setting of 1 survives because the edited sheet
    // carries no choice.
    list.applyAllVariablesChoice(&edited, nullptr);
    EXPECT_EQ(list.getSetting(), 1);
}

TEST_F(SolvingProject, UnsolvedVariablesLeaveTheListInOrder) {
    solve();
    PRJInitVarList* list = project.getInitVarList();
    std::vector<std::int32_t> before;
    list->collectVariables(before);
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(list->isSolvedVariable(7));
    EXPECT_FALSE(list->isSolvedVariable(104));
    list->put(entryRecord(104, 0));
    list->put(entryRecord(1, 0));
    list->removeUnsolvedVariables();
    std::vector<std::int32_t> after;
    // Equality with the list taken before covers the order too: what the two puts added is gone
    // again and the remaining entries kept their places.
    list->collectVariables(after);
    EXPECT_EQ(after, before);
    // A list without an owner does not know what is solved.
    PRJInitVarList own;
    own.put(entryRecord(104, 0));
    own.removeUnsolvedVariables();
    EXPECT_EQ(own.size(), 1u);
}
