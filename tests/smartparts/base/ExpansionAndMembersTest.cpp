/*
 * Tests when a part builds and drops its primitives, and how it manages the members added to it by
 * hand. Queries that need geometry expand the part once, while clearing, copying, member changes
 * and certain data changes mark it for a rebuild without losing the members. Members are counted
 * by position from 1, are owned by the part once accepted, and go back to the caller on removal.
 * The fixture's expansions counter and the isExpanded() flag show which calls caused a build.
 */
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/smartparts/base/SmartPartFixtures.h"

using namespace smartfixtures;

namespace {

// Records what a walk saw, in order.
class Walk : public QARVisitor {
public:
    using QARVisitor::endVisit;
    using QARVisitor::visit;
    // Tests set this before accept(). Modes 0 and 1 make the part show its primitives, 2 and 3
    // make it show itself as one object; enter and leave surround both.
    int mode = 0;
    std::string seen;
    int getTraversalMode() override { return mode; }
    void enterSmartPart(GOGenericObject*) override { seen += "enter "; }
    void leaveSmartPart(GOGenericObject*) override { seen += "leave "; }
    void visit(GOGenericObject*) override { seen += "whole "; }
    void visit(PRJSolidCuboid*) override { seen += "cuboid "; }
};

TEST(SmartPartExpansion, AnInvalidPartBuildsNothingAndDumpsAsInconsistent) {
    BlockPart part;
    part.setValid(0);
    EXPECT_EQ(part.getChildCount(), 0u);
    EXPECT_TRUE(part.isEmpty());
    EXPECT_TRUE(part.beginChildren() == part.endChildren());
    std::ostringstream out;
    part.dump(out);
    EXPECT_EQ(out.str(), "GOGenericObject Inconsistent\n");
    // Not one of the queries above may even attempt a build while the part is invalid.
    EXPECT_EQ(part.expansions, 0);
}

TEST(SmartPartExpansion, CountsComeFromTheDataAndQueriesExpandOnce) {
    BlockPart part({{false, CGVector(0, 0, 0), CGVector(1, 1, 1)}, {false, CGVector(1, 0, 0), CGVector(2, 1, 1)}});
    EXPECT_EQ(part.getChildCount(), 2u);
    EXPECT_EQ(part.expansions, 0); // counting builds nothing
    const QARDoubleBox first = part.getLocalBox();
    // A second geometric query must reuse the primitives of the first, so the counter stays at 1.
    part.getAngledGlobalBox();
    EXPECT_EQ(part.expansions, 1);
    EXPECT_EQ(part.isExpanded(), 1u);
    // The second piece starts at 1 and is 2 long, so the box ends at 3.
    EXPECT_DOUBLE_EQ(first.xmax, 3.0);
    std::vector<PRJTransfObj*> walked;
    part.collectChildren(walked);
    EXPECT_EQ(walked.size(), 2u);
    EXPECT_EQ(part.expansions, 1);
}

TEST(SmartPartExpansion, ClearingKeepsTheMembersAndMarksTheRebuild) {
    BlockPart part;
    part.expand();
    part.addMember(cuboid("kept"));
    // Adding the member cancelled the first expansion, so the part is expanded again to give
    // clearPrimitives() something to clear.
    part.expand();
    part.clearPrimitives();
    EXPECT_EQ(part.isExpanded(), 0u);
    EXPECT_TRUE(part.primitives().empty());
    EXPECT_EQ(memberNames(part), std::vector<std::string>{"kept"});
}

TEST(SmartPartExpansion, OnlyAChangeOfDataOrNameMarksTheRebuild) {
    struct Case {
        // Points to the setter that raises one kind of change, so each case differs in that call
        // alone.
        void (qardata::DataChangeRecord::*raise)();
        std::uint32_t expandedAfter;
    };
    const Case cases[] = {{&qardata::DataChangeRecord::setModelChanged, 0},
                          {&qardata::DataChangeRecord::setNameChanged, 0},
                          {&qardata::DataChangeRecord::setDisplayChanged, 1}};
    for (const Case& c : cases) {
        BlockPart part;
        part.expand();
        qardata::DataChangeRecord record;
        (record.*c.raise)();
        // No data sheets are passed: the change record by itself decides whether the primitives
        // are dropped.
        part.setData(nullptr, nullptr, record);
        EXPECT_EQ(part.isExpanded(), c.expandedAfter);
    }
}

TEST(SmartPartExpansion, VisitorsSeeThePrimitivesOrThePartWhole) {
    const struct {
        int mode;
        const char* seen;
    } cases[] = {{0, "enter cuboid leave "}, {1, "enter cuboid leave "}, {2, "enter whole leave "},
                 {3, "enter whole leave "}};
    for (const auto& c : cases) {
        BlockPart part;
        Walk walk;
        walk.mode = c.mode;
        part.accept(walk);
        EXPECT_EQ(walk.seen, c.seen) << c.mode;
        // Being shown whole needs no primitives, so modes 2 and 3 must leave the part unexpanded.
        EXPECT_EQ(part.isExpanded(), c.mode < 2 ? 1u : 0u) << c.mode;
    }
}

TEST(SmartPartExpansion, GriddingAnswersWhatTheExpansionAnswered) {
    BlockPart part;
    part.setValid(0);
    EXPECT_EQ(part.expandForGridding(), 0);
    part.setValid(1);
    EXPECT_EQ(part.expandForGridding(), 1);
}

TEST(SmartPartCopies, ACopyClonesTheMembersButNotThePrimitives) {
    BlockPart part;
    part.addMember(cuboid("a"));
    part.expand();
    BlockPart copy(part);
    EXPECT_EQ(copy.isExpanded(), 0u);
    EXPECT_TRUE(copy.primitives().empty());
    std::vector<PRJTransfObj*> mine, theirs;
    part.getMembers(mine);
    copy.getMembers(theirs);
    ASSERT_EQ(theirs.size(), 1u);
    // The copy holds a clone of its own whose parent is the copy, so both parts can be destroyed
    // independently.
    EXPECT_NE(mine[0], theirs[0]);
    EXPECT_EQ(theirs[0]->getParent(), &copy);
}

TEST(SmartPartCopies, AssignmentAppendsClonesBehindTheMembersHeld) {
    BlockPart source;
    source.addMember(cuboid("s1"));
    source.addMember(cuboid("s2"));
    BlockPart target;
    target.addMember(cuboid("t"));
    target.expand();
    // The existing member "t" stays and the clones follow it, so assignment does not replace the
    // list; the target's primitives are out of date afterwards.
    target = source;
    EXPECT_EQ(memberNames(target), (std::vector<std::string>{"t", "s1", "s2"}));
    EXPECT_EQ(target.isExpanded(), 0u);
    // Assigning a part to itself must do nothing. Appending its own clones would give 6 members
    // instead of 3.
    target = target;
    EXPECT_EQ(target.getMemberCount(), 3u);
}

class Members : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"a", "b", "c"}) part.addMember(cuboid(n));
    }
    BlockPart part;
};

TEST_F(Members, InsertingAtAPositionTakesOnlyAnExistingOne) {
    auto* first = cuboid("x");
    // Answers the member count after the call, which is also how a refusal shows: the number does
    // not rise.
    EXPECT_EQ(part.insertMemberAt(1, first), 4u);
    EXPECT_EQ(memberNames(part), (std::vector<std::string>{"x", "a", "b", "c"}));
    // With four members, 5 is one past the end, and this call does not append there.
    for (int position : {0, -1, 5}) {
        auto* refused = cuboid("y");
        EXPECT_EQ(part.insertMemberAt(position, refused), 4u) << position;
        EXPECT_EQ(refused->getParent(), nullptr);
        // A refused member has no parent and still belongs to the caller.
        delete refused;
    }
    EXPECT_EQ(part.getChildAtPosition(1), first);
    EXPECT_EQ(part.getChildAtPosition(0), nullptr);
    EXPECT_EQ(part.getChildAtPosition(9), nullptr);
}

TEST_F(Members, InsertingAfterPlacesMovesAndAppends) {
    std::vector<PRJTransfObj*> m;
    part.getMembers(m);
    auto* front = cuboid("front");
    // False does not mean refusal here. Without a predecessor the member goes to the front, and
    // behind an unknown one, as with the stranger below, it goes to the end; true is answered only
    // when the predecessor was found.
    EXPECT_FALSE(part.moveChildAfter(nullptr, front));
    auto* behindA = cuboid("behindA");
    EXPECT_TRUE(part.moveChildAfter(m[0], behindA));
    PRJSolidCuboid stranger;
    auto* last = cuboid("last");
    EXPECT_FALSE(part.moveChildAfter(&stranger, last));
    EXPECT_EQ(memberNames(part), (std::vector<std::string>{"front", "a", "behindA", "b", "c", "last"}));
    // A member already there is moved, not doubled.
    EXPECT_TRUE(part.moveChildAfter(m[2], front));
    EXPECT_EQ(memberNames(part), (std::vector<std::string>{"a", "behindA", "b", "c", "front", "last"}));
    EXPECT_EQ(front->getPositionInParent(), 5);
}

TEST_F(Members, RemovalFindsAMemberOfAMemberAndHandsItOver) {
    // One target sits inside a nested part and one inside an assembly, so both the search and the
    // removal have to descend through either kind of container.
    auto* inner = new BlockPart();
    auto* deep = cuboid("deep");
    inner->addMember(deep);
    auto* assembly = new PRJAssembly();
    auto* inAssembly = cuboid("inAssembly");
    assembly->addChild(inAssembly);
    part.addMember(inner);
    part.addMember(assembly);
    for (PRJTransfObj* wanted : std::vector<PRJTransfObj*>{deep, inAssembly}) {
        qarserial serial;
        wanted->getSerial(serial);
        EXPECT_EQ(part.findChildBySerial(serial), wanted);
        PRJTransfObj* removed = part.removeChild(serial);
        ASSERT_EQ(removed, wanted);
        EXPECT_EQ(removed->getParent(), nullptr);
        EXPECT_EQ(removed->getPositionInParent(), 0);
        // removeChild() hands the member over with its parent and position reset, and the caller
        // must delete it.
        delete removed;
    }
    // The three initial members and the two containers remain; only what was inside the containers
    // has gone.
    EXPECT_EQ(part.getMemberCount(), 5u);
    EXPECT_EQ(part.getChildAtPosition(4), inner);
    qarserial none(9, 9, 9, 9);
    EXPECT_EQ(part.removeChild(none), nullptr);
}

TEST_F(Members, RefusesAnEntityWithAParentThePartItselfOrAnAncestor) {
    std::vector<PRJTransfObj*> m;
    part.getMembers(m);
    EXPECT_FALSE(part.addMember(m[0]));             // already a member
    EXPECT_FALSE(part.addMember(&part));            // itself
    EXPECT_FALSE(part.addMember(nullptr));
    EXPECT_FALSE(part.insertMember(m[1]));
    auto* inner = new BlockPart();
    part.addMember(inner);
    BlockPart sameSerialAsOuter(part);              // bears the outer part's serial
    // The part and its copy are different objects with the same serial, so the refusal shows that
    // ancestors are recognised by serial and not by address.
    EXPECT_FALSE(inner->addMember(&sameSerialAsOuter));
    EXPECT_EQ(part.getMemberCount(), 4u);
}

TEST_F(Members, UniqueNamesNumberTheRepeats) {
    PRJComposite::enableUniqueChildNames();
    BlockPart named;
    for (int i = 0; i < 3; ++i) named.addMember(cuboid("N"));
    // The switch is shared by all composites, so it is turned off again before the check to keep
    // it from affecting other tests.
    PRJComposite::disableUniqueChildNames();
    EXPECT_EQ(memberNames(named), (std::vector<std::string>{"N", "N:1", "N:2"}));
}

TEST_F(Members, EveryMemberOperationMarksTheRebuild) {
    const std::vector<void (*)(BlockPart&)> operations = {
        [](BlockPart& p) { p.addMember(cuboid("z")); },
        [](BlockPart& p) { p.insertMemberAt(1, cuboid("z")); },
        [](BlockPart& p) { p.insertMember(cuboid("z")); },
        [](BlockPart& p) { p.moveChildAfter(nullptr, cuboid("z")); },
        [](BlockPart& p) {
            qarserial s;
            p.getChildAtPosition(1)->getSerial(s);
            // The removed member is deleted here because the part no longer owns it.
            delete p.removeChild(s);
        },
    };
    for (auto op : operations) {
        // Each operation cancels the expansion, so the part has to be expanded anew before the
        // next one.
        part.expand();
        ASSERT_EQ(part.isExpanded(), 1u);
        op(part);
        EXPECT_EQ(part.isExpanded(), 0u);
    }
}

TEST_F(Members, WalksAndTypeSearchesIncludeTheMembers) {
    auto* inner = new PRJAssembly();
    inner->addChild(cuboid("nested"));
    part.addMember(inner);
    std::vector<PRJTransfObj*> all;
    part.collectChildren(all);
    // The primitive, the three cuboid members, the assembly and its child.
    EXPECT_EQ(all.size(), 6u);
    std::deque<PRJTransfObj*> found;
    // The search finds the cuboid inside the assembly. The members a, b and c come from the same
    // helper but are not counted, so the result is 1.
    EXPECT_EQ(part.collectMembersOfType(found, 1), 1u);
    EXPECT_STREQ(found.front()->getName(), "nested");
}

} // namespace
