/*
 * Covers the two kinds of group: a plain Group destroys its members, while a LogicalGroup only
 * refers to them. That difference decides how each test allocates, with members on the stack for
 * logical groups and on the heap for plain ones. The remaining tests check which operations pass
 * from the group to its members, such as enabling and resetting, and which stay on the group
 * itself, such as merging.
 */
#include "properties/Group.h"

#include "properties/NumericValue.h"
#include "properties/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qardata;

namespace {

// Counts destructions so a test can tell who destroyed a member.
class Tracked : public Value<int> {
public:
    // Keeps a reference to the caller's counter, so the counter has to outlive the object.
    Tracked(int& deaths) : Value<int>("tracked", 3, 0, 0), deaths(deaths) {}
    ~Tracked() override { ++deaths; }
    int& deaths;
};

} // namespace

TEST(Group, PlainGroupDestroysItsMembersLogicalGroupDoesNot) {
    int deaths = 0;
    {
        Group g("g");
        g.addMember(new Tracked(deaths));
        g.addMember(nullptr);
        g.addMember(new Tracked(deaths));
    }
    // Two, not three: the null member is accepted by the call but there is nothing to destroy for
    // it.
    EXPECT_EQ(2, deaths);

    Tracked kept(deaths);
    {
        LogicalGroup tab("tab", "Object", 1);
        // The member lives on the stack, so a group that deleted it would destroy it twice.
        tab.addMember(&kept);
    }
    EXPECT_EQ(2, deaths);
    kept.initialise(4);
    EXPECT_TRUE(kept.hasValue());
}

TEST(Group, ConstructionDefaults) {
    Group g("g");
    EXPECT_EQ(0u, g.getType());
    EXPECT_EQ(5u, g.getId());
    // A plain group yields no copy, so callers of clone() have to expect null here.
    EXPECT_EQ(nullptr, g.clone());
    LogicalGroup tab("location", "Object", 2);
    EXPECT_EQ("Object", tab.getTitle());
    EXPECT_EQ(2u, tab.getKind());
    EXPECT_EQ("location_Object", tab.getQualifiedName());
    tab.setTitle("Cutout");
    // The qualified name is name, underscore, title, and it follows a later change of title.
    EXPECT_EQ("location_Cutout", tab.getQualifiedName());
}

TEST(Group, MergeSpreadsValidityAndDisabledStateOnly) {
    struct Row {
        bool thisValid, otherValid, otherEnabled;
        bool result, validAfter, enabledAfter;
    };
    // In the second row an invalid partner makes the group invalid. In the third a disabled
    // partner disables it, and the answer is false although it stays valid. In the last row the
    // group is already invalid, and the partner's disabled state is not taken over.
    const Row rows[] = {
        {true, true, true, true, true, true},
        {true, false, true, false, false, true},
        {true, true, false, false, true, false},
        {false, false, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.thisValid << r.otherValid << r.otherEnabled);
        // Fresh groups for each row, because merge changes the group it is called on.
        LogicalGroup mine("g", "t", 0), theirs("g", "t", 0);
        Value<int> member("m", 3, 0, 0);
        mine.addMember(&member);
        mine.setValid(r.thisValid);
        theirs.setValid(r.otherValid);
        theirs.setEnabled(r.otherEnabled);
        EXPECT_EQ(r.result, mine.merge(theirs));
        EXPECT_EQ(r.validAfter, mine.isValid());
        EXPECT_EQ(r.enabledAfter, mine.isEnabled());
        // The member is merged by its data set, not here.
        EXPECT_TRUE(member.isEnabled());
    }
}

TEST(Group, SetEnabledAndResetStateReachTheMembers) {
    LogicalGroup tab("g", "t", 0);
    Value<int> a("a", 3, 0, 0), b("b", 3, 0, 0);
    tab.addMember(&a);
    tab.addMember(&b);
    tab.setEnabled(false);
    EXPECT_FALSE(a.isEnabled());
    EXPECT_FALSE(b.isEnabled());
    EXPECT_FALSE(tab.isEnabled());
    tab.setEnabled(true);
    EXPECT_TRUE(a.isEnabled());
    EXPECT_TRUE(b.isEnabled());
    EXPECT_TRUE(tab.isEnabled());
    a.initialise(1);
    b.setValue(2);
    // One member is filled and the other edited, so the reset is shown to clear both states.
    tab.resetState();
    EXPECT_EQ(StateUnset, a.getState());
    EXPECT_EQ(StateUnset, b.getState());
}

TEST(Group, LeafMembersOpenOneLevelOfGroups) {
    LogicalGroup tab("g", "t", 0);
    Value<int> first("first", 3, 0, 0), last("last", 3, 0, 0);
    auto* inner = new Group("inner");
    auto* x = new Value<int>("x", 3, 0, 0);
    auto* y = new Value<int>("y", 3, 0, 0);
    inner->addMember(x);
    inner->addMember(y);
    // The logical group will not destroy inner, so this pointer does; inner is a plain group and
    // takes x and y with it.
    std::unique_ptr<Group> owner(inner);
    tab.addMember(&first);
    tab.addMember(inner);
    tab.addMember(&last);
    std::vector<Property*> leaves;
    tab.getLeafMembers(leaves);
    // The inner group itself is not listed; its members stand in its place, between first and
    // last.
    const std::vector<Property*> expected{&first, x, y, &last};
    EXPECT_EQ(expected, leaves);
}

TEST(Group, GetUnitsReplacesTheVectorWithTheMembers) {
    LogicalGroup tab("g", "t", 0);
    Value<int> a("a", 3, 0, 0);
    tab.addMember(&a);
    // The two nulls must be gone afterwards, which shows that getUnits replaces the content
    // instead of appending to it.
    std::vector<Property*> out{nullptr, nullptr};
    tab.getUnits(out);
    EXPECT_EQ(std::vector<Property*>{&a}, out);
}

TEST(Group, PrintFramesTheMembers) {
    LogicalGroup tab("frame", "t", 0);
    Value<int> a("a", 3, 0, 0);
    tab.addMember(&a);
    // print() writes to standard output, so the capture has to begin before the call.
    testing::internal::CaptureStdout();
    tab.print();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ("Name <frame> valid <1> \n\n<frame> Sub Properties Start\n\nName <a> valid <1> "
              "\n<frame> Sub Properties End\n",
              out);
}
