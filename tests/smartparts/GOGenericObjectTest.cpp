/*
 * Checks what the generic part base supplies by itself: its default answers, its ownership and
 * numbering of members, and how it copies them. A minimal subclass makes the base constructible
 * and counts its living instances, which lets a test see whether members are deleted with their
 * parent. Members are raw pointers that pass to the part once it accepts them.
 */
#include "smartparts/GOGenericObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Constructors raise this and the destructor lowers it. It is shared by the tests, so a part
// leaked in one would upset a check for zero in another.
int gLiving = 0;

// The least concrete part: it keeps the base's answers and builds nothing.
class PlainPart : public GOGenericObject {
public:
    PlainPart() { ++gLiving; }
    // Clones come through here, so without this increment destroying them would push the count
    // below zero.
    PlainPart(const PlainPart& other) : GOGenericObject(other) { ++gLiving; }
    ~PlainPart() override { --gLiving; }
    PRJTransfObj* clone() const override { return new PlainPart(*this); }
    int expand() override { return 0; }
    std::uint32_t countPrimitives() const override { return 0; }
};

std::vector<std::string> memberNames(const GOGenericObject& part) {
    std::vector<PRJTransfObj*> members;
    part.getMembers(members);
    std::vector<std::string> names;
    for (PRJTransfObj* m : members)
        names.push_back(m->getName());
    return names;
}

// The caller owns the new part until addMember or insertMemberAt accepts it.
PlainPart* named(const char* name) {
    auto* p = new PlainPart;
    p->setName(name);
    return p;
}

} // namespace

TEST(GOGenericObject, IsASmartPartOfTypeTwentyThatStartsInvalidAndUnexpanded) {
    PlainPart part;
    // The qualified call skips virtual dispatch and asks the base class itself.
    EXPECT_EQ(20, part.GOGenericObject::getObjectType());
    EXPECT_EQ(0u, part.isValid());
    EXPECT_EQ(0u, part.isExpanded());
    // The 7 is a marker: the default hook must return 0 and leave the caller's flags alone, as
    // checkData must with its 9s.
    std::vector<std::uint32_t> flags(1, 7);
    EXPECT_EQ(0, part.checkHook(SourceRectangles{{0.0, 1.0, 0.0, 1.0}}, flags));
    EXPECT_EQ(7u, flags[0]);
    std::vector<std::uint32_t> problems(5, 9);
    EXPECT_EQ(0, part.checkData(problems));
    EXPECT_EQ(9u, problems[0]);
    AssemblyConversion result;
    // A non-zero count shows that buildAssembly resets the result instead of leaving it untouched.
    result.count = 3;
    part.buildAssembly(result);
    EXPECT_EQ(nullptr, result.assembly);
    EXPECT_EQ(0u, result.count);
    EXPECT_EQ(nullptr, part.getAmbient());
    part.emptyHook(nullptr);
}

TEST(GOGenericObject, MembersAreOwnedNumberedAndParented) {
    {
        PlainPart part;
        // Marking the part expanded first shows that adding members clears the flag.
        part.setExpanded(1);
        auto* a = named("a");
        part.addMember(a);
        part.addMember(named("b"));
        EXPECT_EQ(0u, part.isExpanded());
        EXPECT_EQ(&part, a->getParent());
        EXPECT_EQ(1, a->getPositionInParent());
        EXPECT_EQ((std::vector<std::string>{"a", "b"}), memberNames(part));
        EXPECT_EQ(0u, part.getChildCount());
        // getMembers appends without clearing, so one existing entry plus two members gives 3.
        std::vector<PRJTransfObj*> appended{nullptr};
        part.getMembers(appended);
        EXPECT_EQ(3u, appended.size());
    }
    // The part has left its scope, so zero means it deleted both members.
    EXPECT_EQ(0, gLiving);
}

TEST(GOGenericObject, InsertMemberAtTakesAnExistingPositionOnly) {
    PlainPart part;
    for (const char* n : {"a", "b", "c"})
        part.addMember(named(n));
    auto* first = named("x");
    // Positions count from 1, and the new member goes in front of the one already there. The
    // return value is the resulting member count.
    EXPECT_EQ(4u, part.insertMemberAt(1, first));
    EXPECT_EQ((std::vector<std::string>{"x", "a", "b", "c"}), memberNames(part));
    EXPECT_EQ(1, first->getPositionInParent());
    auto* refused = named("y");
    // With four members, positions 5 and 0 are both refused: the count stays at 4 and the member
    // gets no parent.
    EXPECT_EQ(4u, part.insertMemberAt(5, refused));
    EXPECT_EQ(4u, part.insertMemberAt(0, refused));
    EXPECT_EQ(nullptr, refused->getParent());
    // A refused member still belongs to the caller.
    delete refused;

    PlainPart empty;
    auto* lone = named("z");
    // An empty part has no position 1 to take, so 0 is the one accepted here, although it is
    // refused once members exist.
    EXPECT_EQ(0u, empty.insertMemberAt(1, lone));
    EXPECT_EQ(1u, empty.insertMemberAt(0, lone));
    EXPECT_EQ((std::vector<std::string>{"z"}), memberNames(empty));
}

TEST(GOGenericObject, ACopyClonesTheMembersAndStartsUnexpanded) {
    PlainPart part;
    part.setValid(1);
    part.addMember(named("a"));
    part.setExpanded(1);
    // Validity carries over but the expanded flag does not. The members are cloned and given the
    // copy as parent, so the two parts do not share or delete the same objects.
    PlainPart copy(part);
    EXPECT_EQ(1u, copy.isValid());
    EXPECT_EQ(0u, copy.isExpanded());
    std::vector<PRJTransfObj*> mine, theirs;
    part.getMembers(mine);
    copy.getMembers(theirs);
    ASSERT_EQ(1u, theirs.size());
    EXPECT_NE(mine[0], theirs[0]);
    EXPECT_EQ(&copy, theirs[0]->getParent());
    EXPECT_STREQ("a", theirs[0]->getName());
}
