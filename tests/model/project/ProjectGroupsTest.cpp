/*
 * Exercises how a project creates, finds, shares and drops its groups: aisles, aisle subs, CRAC
 * groups and block corrections. AisleMember supplies objects that join groups through attachments,
 * and GroupFixture inserts two of them and a plain cut-out into a new project before each test.
 * Groups come from the add calls, from a name with a kind code, or from link records that carry an
 * object's serial, a group and a kind. Joining raises a group's use count and leaving lowers it,
 * and the tests pin down when a count of zero deletes the group and when the group stays until a
 * purge.
 */
#include "model/project/Project.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/ProjectObserver.h"
#include "ProjectTestSupport.h"

namespace {

// A placeable object that joins groups the way recirculation devices do: as
// counted attachments at level "object". `both` says whether it may be in a
// cold and a hot group at once.
class AisleMember : public PRJCutOut {
public:
    // Registers the kinds up front, so that put() and got() can use them at once. No CRAC kind is
    // among them, and ObjectsThatCannotJoinAreRefused relies on that.
    explicit AisleMember(bool both) : both_(both) {
        for (const char* kind : {"blockcorrection", "coldaisle", "hotaisle", "coldaislesub", "hotaislesub"})
            attachmentTable().addKind(kind);
    }
    bool canLinkBlockCorrection() const override { return true; }
    void attachBlockCorrection(Interface::IEntity* g) override { put("blockcorrection", g); }
    void detachBlockCorrection() override { put("blockcorrection", nullptr); }
    PRJEntity* getBlockCorrection() const override { return got("blockcorrection"); }
    bool canLinkColdAisle() const override { return true; }
    void setColdAisle(Interface::IEntity* g) override { put("coldaisle", g); }
    void clearColdAisle() override { put("coldaisle", nullptr); }
    PRJEntity* getColdAisle() const override { return got("coldaisle"); }
    bool canLinkHotAisle() const override { return true; }
    void setHotAisle(Interface::IEntity* g) override { put("hotaisle", g); }
    void clearHotAisle() override { put("hotaisle", nullptr); }
    PRJEntity* getHotAisle() const override { return got("hotaisle"); }
    // Decides what happens to the partner side: with false, a change to the cold side also takes
    // the object out of its hot aisle.
    bool canLinkBothAisles() const override { return both_; }

private:
    // Detaches before it attaches, so that an object holds at most one group of a kind at this
    // level. A null group stops after the first step, which is how the detach and clear overrides
    // work.
    void put(const char* kind, Interface::IEntity* g) {
        attachmentTable().detach(kind, "object");
        if (g) attachmentTable().attach(g, kind, "object");
    }
    // The cast yields null both when nothing is attached and when the attached thing is not a
    // PRJEntity.
    PRJEntity* got(const char* kind) const { return dynamic_cast<PRJEntity*>(attachmentTable().find(kind, "object")); }
    bool both_;
};


// The three objects are plain pointers without a delete here, because a successful insertObject
// hands them to the project. SetUp asserts each insertion, so no test goes on with an object that
// the project did not take.
struct GroupFixture : ::testing::Test {
    Project project{0xFFFFFFFFu};
    AisleMember* rack = new AisleMember(true);
    AisleMember* plate = new AisleMember(false);
    PRJCutOut* plain = new PRJCutOut();

    void SetUp() override {
        for (PRJTransfObj* o : {static_cast<PRJTransfObj*>(rack), static_cast<PRJTransfObj*>(plate),
                                static_cast<PRJTransfObj*>(plain)})
            ASSERT_EQ(project.insertObject(nullptr, o), 1);
    }
    // Builds a record field by field: the object's serial fills bytes 0 to 15, the group's serial
    // bytes 52 to 67, then come the name at 68 and the kind at 104. With the default all-zero
    // group serial, the name alone identifies the group.
    Project::GroupLinkRecord link(const PRJEntity& object, const char* name, std::int32_t kind,
                                  const qarserial& groupExchange = qarserial(0, 0, 0, 0)) {
        Project::GroupLinkRecord r;
        const qarserial& s = const_cast<PRJEntity&>(object).serial();
        r.setUInt32(0, s.index());
        r.setUInt32(4, s.seconds());
        r.setUInt32(8, s.userId());
        r.setUInt32(12, s.machineId());
        // Callers give the group serial in exchange form, so it is reversed before it is stored.
        // The object's serial is read from the entity itself and goes in as it is.
        const qarserial g = groupExchange.reversed();
        r.setUInt32(52, g.index());
        r.setUInt32(56, g.seconds());
        r.setUInt32(60, g.userId());
        r.setUInt32(64, g.machineId());
        // The field is 33 bytes: up to 32 characters and the terminator.
        r.setText(68, 33, name);
        r.setInt32(104, kind);
        return r;
    }
};

// Hot and cold aisles draw their numbers from one counter, so the hot aisle gets 1 and the cold
// aisle 2. Adding the hot aisle again returns the existing group and leaves the counter at 2.
TEST_F(GroupFixture, AddsNumberGroupsAcrossKindsAndFindThemByName) {
    ReferenceIdentity h = makeIdentity("H");
    ReferenceIdentity c = makeIdentity("C");
    PRJHotAisle* hot = project.addHotAisle(h);
    PRJColdAisle* cold = project.addColdAisle(c);
    EXPECT_EQ(hot->getGroupNumber(), 1);
    EXPECT_EQ(cold->getGroupNumber(), 2);
    EXPECT_EQ(project.addHotAisle(h), hot);
    EXPECT_EQ(project.getGroupCounter(), 2);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*hot)), hot);

    // With no name and a serial that nothing bears there is nothing to find and nothing to call a
    // new group, so the add returns null and creates none.
    ReferenceIdentity unknown = makeIdentity("", qarserial(5, 5, 5, 5));
    EXPECT_EQ(project.addCRACGroup(unknown), nullptr);
    std::vector<PRJCRACGroup*> cracs;
    project.getCRACGroups(cracs);
    EXPECT_TRUE(cracs.empty());
}

// The name decides which group is meant, and the serial comes second. "B" offered with the serial
// of "A" becomes a new group under another serial, so a look-up of the old serial still leads to
// "A" alone.
TEST_F(GroupFixture, ANewNameWithAnotherGroupsSerialGetsAFreshIdentity) {
    ReferenceIdentity first = makeIdentity("A");
    PRJColdAisle* a = project.addColdAisle(first);
    ReferenceIdentity clash = makeIdentity("B", exchangeSerialOf(*a));
    PRJColdAisle* b = project.addColdAisle(clash);
    ASSERT_NE(b, a);
    EXPECT_FALSE(b->hasSameSerial(*a));
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*a)), a);
    // The same serial given to a name the collection holds finds that name.
    ReferenceIdentity byName = makeIdentity("A", exchangeSerialOf(*b));
    EXPECT_EQ(project.addColdAisle(byName), a);
}

TEST_F(GroupFixture, MovingTheLastMemberDeletesTheOldGroup) {
    ReferenceIdentity ia = makeIdentity("A");
    ReferenceIdentity ib = makeIdentity("B");
    PRJColdAisle* a = project.addColdAisle(ia);
    PRJColdAisle* b = project.addColdAisle(ib);
    ASSERT_EQ(project.setColdAisle(rack, a), 1);
    ASSERT_EQ(project.setColdAisle(plate, a), 1);
    EXPECT_EQ(a->getUseCount(), 2);
    // Takes the use count of A from 2 to 1, which is not yet enough to delete it.
    ASSERT_EQ(project.setColdAisle(rack, b), 1);
    EXPECT_EQ(project.getColdAisles().size(), 2u);  // A keeps the plate
    // The count of A falls from 1 to 0 and the move itself deletes the group. From here on the
    // pointer a must not be read, so the checks look at b only.
    ASSERT_EQ(project.setColdAisle(plate, b), 1);
    ASSERT_EQ(project.getColdAisles().size(), 1u);
    EXPECT_EQ(project.getColdAisles()[0].get(), b);
    EXPECT_EQ(b->getUseCount(), 2);
}

TEST_F(GroupFixture, JoiningOneSideLeavesThePartnerUnlessBothAreAllowed) {
    ReferenceIdentity ih = makeIdentity("H");
    PRJHotAisle* hot = project.addHotAisle(ih);
    project.setHotAisle(plate, hot);
    project.setHotAisle(rack, hot);
    // The rack has no cold aisle to leave, yet clearing that side still succeeds with 1.
    EXPECT_EQ(project.setColdAisle(rack, nullptr), 1);
    EXPECT_EQ(rack->getHotAisle(), hot);  // a rack may be in both
    // The plate may not be in both aisles, so even a null cold aisle takes it out of the hot one.
    // The use count of the hot aisle goes from 2 to 1, with the rack as the remaining member.
    EXPECT_EQ(project.setColdAisle(plate, nullptr), 1);
    EXPECT_EQ(plate->getHotAisle(), nullptr);
    EXPECT_EQ(hot->getUseCount(), 1);
    project.setColdAisle(rack, nullptr);
    project.setHotAisle(rack, nullptr);
    EXPECT_TRUE(project.getHotAisles().empty());  // its last member left
}

TEST_F(GroupFixture, ObjectsThatCannotJoinAreRefused) {
    ReferenceIdentity ic = makeIdentity("C");
    PRJColdAisle* c = project.addColdAisle(ic);
    // Read after the group is added, so that the comparison below shows the effect of the refused
    // call alone.
    const std::int32_t edit = project.getEditFlag();
    EXPECT_EQ(project.setColdAisle(plain, c), 0);
    EXPECT_EQ(project.getStatusCode(), 3);
    EXPECT_EQ(project.getEditFlag(), edit);
    EXPECT_EQ(project.setCRACGroup(rack, nullptr), 0);  // this member has no CRAC kind
    EXPECT_EQ(project.setColdAisle(nullptr, c), 0);
    ReferenceIdentity ib = makeIdentity("BC");
    PRJBlockCorrection* bc = project.addBlockCorrection(ib);
    ASSERT_EQ(project.setBlockCorrection(rack, bc), 1);
    // Joining the group it is already in succeeds but is not counted twice. The count stays at 1,
    // and the group survives although put() detaches the object before it attaches it again.
    EXPECT_EQ(project.setBlockCorrection(rack, bc), 1);
    EXPECT_EQ(bc->getUseCount(), 1);
}

TEST_F(GroupFixture, RemoveAndPurgeDropOnlyUnusedGroups) {
    ReferenceIdentity ih = makeIdentity("H");
    PRJHotAisle* used = project.addHotAisle(ih);
    project.setHotAisle(rack, used);
    // One member is enough to block the removal: the call returns 0 and the group stays in the
    // list.
    EXPECT_EQ(project.removeHotAisle(used), 0);
    EXPECT_EQ(project.getHotAisles().size(), 1u);

    for (const char* n : {"x", "y", "z"}) {
        ReferenceIdentity id = makeIdentity(n);
        project.addColdAisle(id);
    }
    // The three cold aisles never had a member and go together, while the hot aisle is kept by the
    // rack.
    project.purgeUnusedAislesAndCRACGroups();
    EXPECT_TRUE(project.getColdAisles().empty());
    EXPECT_EQ(project.getHotAisles().size(), 1u);

    // A purge that finds nothing to drop must not mark the project as edited. This needs a project
    // that has seen no changes, which the fixture's project no longer is.
    Project fresh(0u);
    fresh.purgeUnusedAisleSubs();
    fresh.purgeUnusedBlockCorrections();
    EXPECT_EQ(fresh.getEditFlag(), 0);

    ReferenceIdentity is = makeIdentity("S");
    PRJHotAisleSub* sub = fresh.addHotAisleSub(is);
    // Copied before the removal, because sub must not be read once the group is gone.
    const qarserial subSerial = exchangeSerialOf(*sub);
    EXPECT_EQ(fresh.removeHotAisleSub(sub), 1);
    EXPECT_EQ(fresh.findBySerial(subSerial), nullptr);
    EXPECT_EQ(fresh.getEditFlag(), 1);

    // The getter appends to the vector and does not clear it, so one aisle fetched twice gives two
    // entries.
    std::vector<PRJHotAisle*> twice;
    project.getHotAisles(twice);
    project.getHotAisles(twice);
    EXPECT_EQ(twice.size(), 2u);
}

// Here code 4 gives a CRAC group and code 0 a hot aisle, while 5 is no kind and gives null. Names
// are searched within one kind, so "Row 1" can exist in both. The CRAC group keeps the number 0,
// unlike the aisles, which are numbered from 1.
TEST_F(GroupFixture, GroupsByKindCode) {
    PRJGroup* crac = project.getGroup("Row 1", 4);
    ASSERT_NE(dynamic_cast<PRJCRACGroup*>(crac), nullptr);
    EXPECT_EQ(crac->getGroupNumber(), 0);
    EXPECT_EQ(project.getGroup("Row 1", 4), crac);
    EXPECT_NE(dynamic_cast<PRJHotAisle*>(project.getGroup("Row 1", 0)), nullptr);
    EXPECT_EQ(project.getGroup("Row 1", 5), nullptr);
    // One character over the limit of 32. The empty cold aisle list below proves that no group was
    // made under a shortened name either.
    EXPECT_EQ(project.getGroup(std::string(33, 'n'), 1), nullptr);
    EXPECT_TRUE(project.getColdAisles().empty());
}

TEST_F(GroupFixture, LinkingSharesOneGroupAndUnlinkingDropsItWithTheLastMember) {
    testing::NiceMock<MockObserver> observer;
    project.setChangeObserver(&observer);
    // Two links, two unlinks and the last link make five. That last one joins no group, so an
    // object that is found gets reported even when its group is not.
    EXPECT_CALL(observer, objectAttributesChanged(testing::_, testing::_)).Times(5);
    project.linkToGroup(link(*rack, "A", 0));
    project.linkToGroup(link(*plate, "A", 0));
    ASSERT_EQ(project.getHotAisles().size(), 1u);
    PRJHotAisle* a = project.getHotAisles()[0].get();
    EXPECT_EQ(a->getUseCount(), 2);
    EXPECT_EQ(a->getGroupNumber(), 1);
    project.unlinkFromGroup(link(*rack, "A", 0));
    EXPECT_EQ(project.getHotAisles().size(), 1u);
    project.unlinkFromGroup(link(*plate, "A", 0));
    EXPECT_TRUE(project.getHotAisles().empty());
    project.linkToGroup(link(*rack, "", 0, qarserial(99, 9, 9, 9)));  // nothing bears the serial
    EXPECT_TRUE(project.getHotAisles().empty());
}

// Unlinking detaches the object's link of the kind whatever the record
// names; nothing is created, and only a named group left unused is dropped.
TEST_F(GroupFixture, UnlinkingDetachesTheLinkWhateverGroupTheRecordNames) {
    enum class Names { Missing, UnknownSerial, AnotherGroup };
    // Each case gets its own project, so that the groups and the counter start out the same.
    for (Names names : {Names::Missing, Names::UnknownSerial, Names::AnotherGroup}) {
        Project fresh{0xFFFFFFFFu};
        auto* member = new AisleMember(true);
        ASSERT_EQ(fresh.insertObject(nullptr, member), 1);
        fresh.linkToGroup(link(*member, "Real", 1));
        PRJEntity* real = member->getColdAisle();
        ASSERT_NE(real, nullptr);
        ReferenceIdentity other = makeIdentity("Other");
        fresh.addColdAisle(other);
        // Taken once both groups exist, so a group created by the unlink would show as a higher
        // counter.
        const std::int32_t counter = fresh.getGroupCounter();
        switch (names) {
            case Names::Missing: fresh.unlinkFromGroup(link(*member, "Missing", 1)); break;
            case Names::UnknownSerial: fresh.unlinkFromGroup(link(*member, "", 1, qarserial(99, 9, 9, 9))); break;
            case Names::AnotherGroup: fresh.unlinkFromGroup(link(*member, "Other", 1)); break;
        }
        EXPECT_EQ(member->getColdAisle(), nullptr);
        EXPECT_EQ(fresh.getGroupCounter(), counter);
        // The group the object left stays until a purge; the named one,
        // unused, is dropped.
        std::vector<std::string> left;
        for (const auto& g : fresh.getColdAisles()) left.push_back(g->getName());
        if (names == Names::AnotherGroup)
            EXPECT_EQ(left, std::vector<std::string>{"Real"});
        else
            EXPECT_EQ(left, (std::vector<std::string>{"Real", "Other"}));
        // Still safe to read: the group left behind stays in the project's list with no members.
        EXPECT_EQ(real->getUseCount(), 0);
    }
}

TEST_F(GroupFixture, AGroupNameOverThirtyTwoCharactersIsRefused) {
    // Cut to 32 characters, the name would be that of the rack's real group.
    const std::string name32(32, 'g');
    project.linkToGroup(link(*rack, name32.c_str(), 1));
    PRJEntity* real = rack->getColdAisle();
    ASSERT_NE(real, nullptr);
    Project::GroupLinkRecord longer = link(*plate, "", 1);
    std::memset(longer.data() + 68, 'g', ReferenceIdentity::nameSize);  // no terminator in the field
    Project::GroupLinkRecord longerForRack = longer;
    // The first 16 bytes are the object's serial, so this turns the plate's record into one for
    // the rack and keeps the overlong name.
    std::memcpy(longerForRack.data(), link(*rack, "", 1).data(), 16);

    MessageLog log;
    project.linkToGroup(longer);
    // An unlink normally detaches the object whatever group is named, but an overlong name refuses
    // the whole record, so the rack keeps its group.
    project.unlinkFromGroup(longerForRack);
    EXPECT_EQ(plate->getColdAisle(), nullptr);
    EXPECT_EQ(rack->getColdAisle(), real);
    EXPECT_EQ(real->getUseCount(), 1);
    EXPECT_EQ(project.getColdAisles().size(), 1u);
    ASSERT_EQ(log.texts.size(), 2u);
    EXPECT_EQ(log.texts[0], "group link: the group name is longer than 32 characters");
    EXPECT_EQ(log.levels[0], 1);
}

TEST_F(GroupFixture, LinksWithUnknownObjectsOrKindsChangeNothing) {
    // The strict mock fails on a call that is not expected, which makes the first link below a
    // real check of silence.
    testing::StrictMock<MockObserver> observer;
    project.setChangeObserver(&observer);
    project.linkToGroup(link(PRJCutOut(), "A", 0));  // not in the model: no call
    EXPECT_CALL(observer, objectAttributesChanged(rack, testing::_)).Times(1);
    // The object is known but kind 5 is not: the rack is reported once, while no group is made and
    // the counter stays at 0.
    project.linkToGroup(link(*rack, "A", 5));
    EXPECT_TRUE(project.getHotAisles().empty());
    EXPECT_EQ(project.getGroupCounter(), 0);
}

TEST_F(GroupFixture, BlockCorrectionsFromTheirOwnRecord) {
    EXPECT_EQ(project.findOrCreateBlockCorrection(makeIdentity("", qarserial(8, 8, 8, 8))), 0);
    EXPECT_EQ(project.getStatusCode(), 17);
    // The return value is 1 both for a new group and for one found by name, so the list size and
    // the group number have to show that only one was made.
    EXPECT_EQ(project.findOrCreateBlockCorrection(makeIdentity("Fins")), 1);
    EXPECT_EQ(project.findOrCreateBlockCorrection(makeIdentity("Fins")), 1);
    EXPECT_EQ(project.getBlockCorrections().size(), 1u);
    EXPECT_EQ(project.getBlockCorrections()[0]->getGroupNumber(), 1);
}

}  // namespace
