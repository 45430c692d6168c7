/*
 * Pins down how a link compares, changes and exports its two ends. An end is an identity, a serial
 * plus a name, copied out through the helpers below. Matching looks at both parts, while the check
 * that keeps one node from filling both ends looks at the serial alone. The last tests follow a
 * link into its fixed-layout exchange record and cover the plain node pair.
 */
#include "tests/datasets/network/NetworkFixture.h"

#include <cstring>

using namespace qardata;

namespace {

ReferenceIdentity identity(const PRJEntity& e)
{
    ReferenceIdentity id;
    e.getIdentity(id);
    return id;
}

// Sets the name only; the serial keeps its default. strncpy leaves the last byte alone and pads
// shorter names with zeros.
ReferenceIdentity unset(const char* name)
{
    ReferenceIdentity id;
    std::strncpy(id.name, name, ReferenceIdentity::nameSize - 1);
    return id;
}

} // namespace

TEST_F(NetworkTest, LinksJoinTheirNodesInEitherDirection)
{
    NetworkLink ab(a, b, 2.0);
    EXPECT_TRUE(ab.connects(identity(*a), identity(*b)));
    EXPECT_TRUE(ab.connects(identity(*b), identity(*a)));
    EXPECT_FALSE(ab.connects(identity(*a), identity(*c)));
    EXPECT_TRUE(ab.matchesNodes(a, b));
    EXPECT_TRUE(ab.matchesNodes(b, a));
    // One node cannot stand for both ends: a fits the from end, but the to end still needs b.
    EXPECT_FALSE(ab.matchesNodes(a, a));
    EXPECT_FALSE(ab.matchesNodes(nullptr, b));
    EXPECT_EQ(ab.getFromIndex(), 0u);
    EXPECT_EQ(ab.getToIndex(), 0u);
}

TEST_F(NetworkTest, EqualSerialsWithOtherNamesAreOtherEnds)
{
    NetworkLink ab(a, b, 2.0);
    ReferenceIdentity renamed = identity(*a);
    std::strcpy(renamed.name, "a2");
    EXPECT_FALSE(ab.connects(renamed, identity(*b)));
    // The twin takes over a's serial and then gets another name, so only the name can tell the two
    // apart.
    PRJNetworkNode twin(identity(*a));
    twin.setName("other");
    EXPECT_FALSE(ab.matchesNodes(&twin, b));
}

TEST_F(NetworkTest, UnsetIdentitiesJoinNothing)
{
    // Both ends and both arguments are equal here, yet without a set serial equality does not
    // count as a join.
    NetworkLink empty(unset(""), unset(""), 1.0);
    EXPECT_FALSE(empty.connects(unset(""), unset("")));
    // The other end is unset too, but two unset serials are not taken for the same node, so the
    // change is accepted.
    EXPECT_TRUE(empty.setFromNode(unset("x")));
    EXPECT_TRUE(empty.setToNode(unset("y")));
}

TEST_F(NetworkTest, AnEndCannotTakeTheOtherEndsNode)
{
    NetworkLink ab(a, b, 2.0);
    // b already sits at the to end. The refused call must leave the from end as it was, which the
    // next lines read back as a.
    EXPECT_FALSE(ab.setFromNode(identity(*b)));
    ReferenceIdentity from;
    ab.getFromNode(from);
    EXPECT_TRUE(sameIdentity(from, identity(*a)));
    ReferenceIdentity bRenamed = identity(*b);
    std::strcpy(bRenamed.name, "another name");
    EXPECT_FALSE(ab.setFromNode(bRenamed)); // names are not compared here
    EXPECT_FALSE(ab.setToNode(static_cast<const PRJEntity*>(a)));
    EXPECT_FALSE(ab.setToNode(static_cast<const PRJEntity*>(nullptr)));
    // c is at neither end, so it replaces b and the link now joins a and c.
    EXPECT_TRUE(ab.setToNode(static_cast<const PRJEntity*>(c)));
    EXPECT_TRUE(ab.matchesNodes(a, c));
}

TEST_F(NetworkTest, RenamingLooksAtTheFromEndFirst)
{
    ReferenceIdentity stale = identity(*a);
    std::strcpy(stale.name, "stale");
    // Both ends carry a's serial, but only the to end carries the name "a".
    NetworkLink link(stale, identity(*a), 1.0);
    a->setName("renamed");
    link.renameNode(a, "a");
    ReferenceIdentity to;
    link.getToNode(to);
    EXPECT_STREQ(to.name, "a"); // the from end had the serial: the to end stays

    // This link is built after the rename, so its from end already reads "renamed"; the call with
    // "a" must not bring the old name back.
    NetworkLink ab(identity(*a), identity(*b), 1.0);
    ab.renameNode(a, "a");
    ReferenceIdentity from;
    ab.getFromNode(from);
    EXPECT_STREQ(from.name, "renamed");
}

TEST_F(NetworkTest, TheExchangeRecordPutsTheValueAfterThePositions)
{
    ReferenceIdentity from = identity(*a);
    // Fills every byte of the name, so copying it as a C string would run past its end. The record
    // keeps 32 characters and writes a zero at byte 48, after the 16 leading bytes and those 32.
    std::memset(from.name, 'n', sizeof from.name); // unterminated
    NetworkLink link(from, identity(*b), 42.5);
    link.setFromIndex(3);
    link.setToIndex(7);
    NetworkLinkExchangeRecord record;
    link.toRecord(record);
    // Two 4-byte positions at 104 and 108 put the 8-byte value at 112.
    EXPECT_EQ(record.getUInt32(104), 3u);
    EXPECT_EQ(record.getUInt32(108), 7u);
    EXPECT_EQ(record.getDouble(112), 42.5);
    EXPECT_EQ(record.data()[16 + 32], 0); // the name stays terminated in its field
    const ReferenceIdentity back = record.getIdentity(NetworkLinkExchangeRecord::toOffset);
    EXPECT_TRUE(sameIdentity(back, identity(*b)));
    EXPECT_EQ(std::memcmp(record.data(), &from.serial, 16), 0);
    EXPECT_EQ(std::string(record.getIdentity(0).name), std::string(32, 'n'));
}

TEST(NetworkNodePair, KeepsItsNodesAndValue)
{
    NetworkNodePair pair(nullptr, nullptr, 1e10);
    PRJNetworkNode node;
    pair.setSecond(&node);
    pair.setValue(3.0);
    EXPECT_EQ(pair.getFirst(), nullptr);
    EXPECT_EQ(pair.getSecond(), &node);
    EXPECT_EQ(pair.getValue(), 3.0);
}
