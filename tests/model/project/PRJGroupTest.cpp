#include "model/project/PRJGroup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "model/entity/PRJNotes.h"
#include "model/project/PRJCRACGroup.h"

namespace {

ReferenceIdentity identity(const char* name, qarserial serial = qarserial(0, 0, 0, 0)) {
    ReferenceIdentity id;
    id.serial = serial;
    std::strncpy(id.name, name, ReferenceIdentity::nameSize - 1);
    return id;
}

// Records which visit operations a group calls.
struct KindRecorder : QARVisitor {
    using QARVisitor::visit;
    std::string seen;
    void visit(PRJBlockCorrection*) override { seen += "block;"; }
    void visit(PRJColdAisle*) override { seen += "cold;"; }
    void visit(PRJColdAisleSub*) override { seen += "coldsub;"; }
    void visit(PRJHotAisle*) override { seen += "hot;"; }
    void visit(PRJHotAisleSub*) override { seen += "hotsub;"; }
    void visit(PRJCRACGroup*) override { seen += "crac;"; }
    void visit(PRJEntity*) override { seen += "entity;"; }
};

TEST(PRJGroup, NewGroupFromAnIdentityWithoutSerialGetsAFreshOne) {
    PRJColdAisle aisle(identity("A"), 3);
    EXPECT_FALSE(aisle.serial().isNull());
    EXPECT_STREQ(aisle.getName(), "A");
    EXPECT_EQ(aisle.getGroupNumber(), 3);

    const qarserial given(9, 8, 7, 6);
    PRJHotAisle hot(identity("H", given), 0);
    EXPECT_TRUE(hot.hasSerial(given));
}

TEST(PRJGroup, CloneIsTheSameKindWithTheSameNameANewSerialAndNoUsers) {
    PRJColdAisle aisle(identity("A"), 3);
    aisle.addRef();
    std::unique_ptr<PRJGroup> copy(aisle.clone());
    ASSERT_NE(dynamic_cast<PRJColdAisle*>(copy.get()), nullptr);
    EXPECT_FALSE(copy->hasSameSerial(aisle));
    EXPECT_FALSE(copy->serial().isNull());
    EXPECT_STREQ(copy->getName(), "A");
    EXPECT_EQ(copy->getGroupNumber(), 3);
    EXPECT_EQ(copy->getUseCount(), 0);
    EXPECT_EQ(copy->getNotes(), nullptr);

    aisle.setNotes(new PRJNotes("row 4"));
    std::unique_ptr<PRJGroup> withNotes(aisle.clone());
    ASSERT_NE(withNotes->getNotes(), nullptr);
    EXPECT_STREQ(withNotes->getNotes()->getText(), "row 4");
    EXPECT_NE(withNotes->getNotes(), aisle.getNotes());
}

TEST(PRJGroup, EachKindCallsOnlyItsOwnVisit) {
    const ReferenceIdentity id = identity("G");
    std::unique_ptr<PRJGroup> groups[] = {
        std::make_unique<PRJBlockCorrection>(id, 1), std::make_unique<PRJColdAisle>(id, 1),
        std::make_unique<PRJColdAisleSub>(id, 1),    std::make_unique<PRJHotAisle>(id, 1),
        std::make_unique<PRJHotAisleSub>(id, 1),     std::make_unique<PRJCRACGroup>(id, 1),
    };
    KindRecorder recorder;
    for (auto& g : groups) g->accept(recorder);
    EXPECT_EQ(recorder.seen, "block;cold;coldsub;hot;hotsub;crac;");
}

TEST(PRJGroup, LongOrUnterminatedNamesAreCutTo32Characters) {
    ReferenceIdentity id;
    std::memset(id.name, 'x', sizeof id.name);  // no terminating NUL
    PRJHotAisleSub sub(id, 0);
    EXPECT_EQ(std::strlen(sub.getName()), 32u);
}

}  // namespace

TEST(PRJGroup, TakeFirstMatchingHandsOverOnlyTheFirstHit) {
    std::deque<std::unique_ptr<PRJHotAisle>> aisles;
    for (const char* name : {"A", "B", "B"}) aisles.push_back(std::make_unique<PRJHotAisle>(identity(name), 0));
    PRJHotAisle* firstB = aisles[1].get();
    auto byName = [](const PRJHotAisle& g, const std::string& n) { return g.hasName(n.c_str()); };

    std::unique_ptr<PRJHotAisle> taken = takeFirstMatching(aisles, byName, std::string("B"));
    EXPECT_EQ(taken.get(), firstB);  // handed over, not deleted
    ASSERT_EQ(aisles.size(), 2u);
    EXPECT_STREQ(aisles[0]->getName(), "A");
    EXPECT_STREQ(aisles[1]->getName(), "B");
    EXPECT_EQ(takeFirstMatching(aisles, byName, std::string("C")), nullptr);
    EXPECT_EQ(aisles.size(), 2u);
}
