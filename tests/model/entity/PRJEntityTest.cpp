/*
 * Checks the base entity's identity, name, notes, use count and visiting. An entity holds its
 * serial in one word order and hands it out through the interface in the reverse, exchange order,
 * so the tests state which order they compare. Names are cut and cleaned on the way in, whether
 * they come from a setter or from a record. Copying and assigning carry serial, name, status and a
 * separate copy of the notes, but leave the use count with the object it belongs to.
 */
#include "model/entity/PRJEntity.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "model/entity/PRJNotes.h"
#include "model/entity/QARVisitor.h"

namespace {

ReferenceIdentity identityOf(const qarserial& exchangeOrder, const char* name) {
    ReferenceIdentity identity;
    identity.serial = exchangeOrder;
    // strncpy fills the rest of the field with zeros after a short name, but writes no terminator
    // when the name fills the field.
    std::strncpy(identity.name, name, sizeof identity.name);
    return identity;
}

TEST(PRJEntity, DefaultEntityHasAFreshSerialAndNothingElse) {
    PRJEntity a;
    PRJEntity b;
    EXPECT_FALSE(a.serial().isNull());
    EXPECT_NE(a.serial(), b.serial());
    EXPECT_STREQ(a.getName(), "");
    EXPECT_EQ(a.getUseCount(), 0);
    EXPECT_EQ(a.getStatus(), 0);
    EXPECT_EQ(a.getNotes(), nullptr);
    EXPECT_TRUE(a.attachmentTable().kinds().empty());
}

struct NameCase {
    const char* given;
    const char* kept;
};

TEST(PRJEntity, SetNameKeepsThirtyTwoCharactersOnOneLine) {
    // A newline becomes a space, while tab and carriage return stay. The name of forty digits
    // loses its last eight; the one of exactly 32 is kept whole.
    const NameCase cases[] = {
        {"Block", "Block"},
        {"a\nb", "a b"},
        {"\n\n", "  "},
        {"tab\tstays\r", "tab\tstays\r"},
        {"0123456789012345678901234567890123456789", "01234567890123456789012345678901"},
        {"01234567890123456789012345678901", "01234567890123456789012345678901"},
        {"", ""},
    };
    PRJEntity e;
    for (const NameCase& c : cases) {
        e.setName(c.given);
        EXPECT_STREQ(e.getName(), c.kept) << c.given;
    }
    e.setName("x");
    // The name is "x" before this call, so the empty name afterwards shows that null clears it.
    e.setName(nullptr);
    EXPECT_STREQ(e.getName(), "");
}

TEST(PRJEntity, HasNameComparesTheWholeName) {
    const std::string forty = "0123456789012345678901234567890123456789";
    PRJEntity e;
    e.setName(forty.c_str());
    // The argument is not cut before it is compared, so the very string given to setName fails to
    // match once the stored name was shortened. The first 32 characters match, and a shorter
    // prefix does not.
    EXPECT_FALSE(e.hasName(forty.c_str()));
    EXPECT_TRUE(e.hasName(forty.substr(0, 32).c_str()));
    EXPECT_FALSE(e.hasName(forty.substr(0, 31).c_str()));
    EXPECT_FALSE(e.hasName(nullptr));
    PRJEntity unnamed;
    EXPECT_TRUE(unnamed.hasName(""));
}

TEST(PRJEntity, AppendNameSuffixAddsALetterWithinTheBound) {
    // The letter is the number modulo 26 counted from 'a': 27 gives 1 and so 'b', while -1 wraps
    // round to 'z'. A long name is first cut to 30 characters, which leaves room for the
    // underscore and the letter within 32.
    const struct {
        const char* name;
        int n;
        const char* result;
    } cases[] = {
        {"Block", 27, "Block_b"},
        {"Block", 0, "Block_a"},
        {"", 25, "_z"},
        {"0123456789012345678901234567890", 1, "012345678901234567890123456789_b"},
        {"01234567890123456789012345678901", 2, "012345678901234567890123456789_c"},
        {"Block", -1, "Block_z"},
    };
    for (const auto& c : cases) {
        PRJEntity e;
        e.setName(c.name);
        e.appendNameSuffix(c.n);
        EXPECT_STREQ(e.getName(), c.result) << c.name << " " << c.n;
        EXPECT_LE(std::strlen(e.getName()), PRJEntity::maxNameLength);
    }
}

TEST(PRJEntity, SerialCrossesTheInterfaceInExchangeOrder) {
    // The entity holds (1, 2, 3, 4), the reverse of what is written here, and getSerial turns it
    // back into (4, 3, 2, 1).
    PRJEntity e(qarserial(4, 3, 2, 1).reversed());
    ASSERT_EQ(e.serial(), qarserial(4, 3, 2, 1).reversed());
    qarserial out(0, 0, 0, 0);
    EXPECT_EQ(&e.getSerial(out), &out);
    EXPECT_EQ(out, qarserial(4, 3, 2, 1));
    EXPECT_TRUE(e.hasSerial(out));
    // hasSerial expects exchange order, so the entity's own internal serial is not recognised.
    EXPECT_FALSE(e.hasSerial(e.serial()));
    // A serial that reads the same both ways matches in either order.
    PRJEntity symmetric(qarserial(42, 42, 42, 42));
    EXPECT_TRUE(symmetric.hasSerial(symmetric.serial()));
    qarserial reference(0, 0, 0, 0);
    // Unlike getSerial, this call gives the serial in internal order, without reversing it.
    EXPECT_EQ(e.getReferenceSerial(reference), e.serial());
}

TEST(PRJEntity, IdentityRoundTripsThroughTheRecordConstructor) {
    PRJEntity e(qarserial(7, 6, 5, 4));
    e.setName("Heat sink 1");
    ReferenceIdentity identity;
    identity.serial = qarserial(1, 1, 1, 1);
    // The field is filled with a nonzero byte first, so the zeros found behind the name must have
    // been written by getIdentity and no stale bytes remain.
    std::memset(identity.name, 0x7F, sizeof identity.name);
    EXPECT_EQ(&e.getIdentity(identity), &identity);
    EXPECT_EQ(identity.serial, qarserial(4, 5, 6, 7));
    EXPECT_STREQ(identity.name, "Heat sink 1");
    for (std::size_t i = std::strlen("Heat sink 1"); i < sizeof identity.name; ++i)
        EXPECT_EQ(identity.name[i], '\0') << i;
    // The constructor reverses the record's serial again, so the copy ends up with the internal
    // serial of the source.
    PRJEntity copy(identity);
    EXPECT_EQ(copy.serial(), e.serial());
    EXPECT_STREQ(copy.getName(), "Heat sink 1");
    EXPECT_TRUE(copy.hasSameSerial(e));
}

TEST(PRJEntity, RecordWithNullIndexGetsANewSerial) {
    // A fresh serial carries this process's machine, user and seconds words; they are kept here to
    // restore the global setting afterwards.
    const qarserial process;
    qarcore::testing::setSerialIdentity(0x51, 0x52, 0x53);
    // Only the index word is zero, which is enough to make the serial count as null. The name is
    // still taken, with its newline turned into a space.
    const ReferenceIdentity identity = identityOf(qarserial(0, 3, 2, 1).reversed(), "Fan\nA");
    PRJEntity e(identity);
    PRJEntity fromNull{qarserial(0, 0, 0, 0)};
    // Restored before the checks, so that a failing one cannot leave the changed identity to later
    // tests. Both entities had to be made before this point.
    qarcore::testing::setSerialIdentity(process.machineId(), process.userId(), process.seconds());
    // The record's other three words are ignored: the new serial is this
    // process's.
    EXPECT_FALSE(e.serial().isNull());
    EXPECT_EQ(e.serial().machineId(), 0x51u);
    EXPECT_EQ(e.serial().userId(), 0x52u);
    EXPECT_EQ(e.serial().seconds(), 0x53u);
    EXPECT_STREQ(e.getName(), "Fan A");
    EXPECT_FALSE(fromNull.serial().isNull());
    EXPECT_EQ(fromNull.serial().machineId(), 0x51u);
}

TEST(PRJEntity, UnterminatedRecordNameIsCutToItsField) {
    ReferenceIdentity identity;
    identity.serial = qarserial(1, 1, 1, 1);
    // No terminator exists within the field, so reading the name has to stop after its 32
    // characters.
    std::memset(identity.name, 'n', sizeof identity.name);
    PRJEntity e(identity);
    EXPECT_EQ(std::string(e.getName()), std::string(32, 'n'));
}

TEST(PRJEntity, CopySharesIdentityUntilRenewed) {
    PRJEntity source;
    source.setName("Source");
    source.setStatus(5);
    // Gives the source a count of 1, so that the copy's 0 shows the count is not copied.
    source.addRef();
    source.setNotes(new PRJNotes("remember"));
    PRJEntity copy(source);
    EXPECT_EQ(copy.serial(), source.serial());
    EXPECT_STREQ(copy.getName(), "Source");
    EXPECT_EQ(copy.getStatus(), 5);
    EXPECT_EQ(copy.getUseCount(), 0);
    ASSERT_NE(copy.getNotes(), nullptr);
    EXPECT_NE(copy.getNotes(), source.getNotes());
    EXPECT_STREQ(copy.getNotes()->getText(), "remember");
    EXPECT_NE(copy.getNotes()->serial(), source.getNotes()->serial());
    // Until this call the copy has the same serial as its source, so code that wants a separate
    // entity must renew it.
    copy.renewSerial();
    EXPECT_NE(copy.serial(), source.serial());
    EXPECT_TRUE(copy.hasDifferentSerial(source));
}

TEST(PRJEntity, AssignmentReplacesNotesAndKeepsTheUseCount) {
    PRJEntity source;
    source.setName("From");
    source.setStatus(2);
    source.setNotes(new PRJNotes("new text"));
    PRJEntity target;
    // The count of 2 stands for holders of the target, which still hold it after the assignment;
    // the source's 0 must not replace it.
    target.addRef();
    target.addRef();
    target.setNotes(new PRJNotes("old text"));
    target = source;
    EXPECT_EQ(target.serial(), source.serial());
    EXPECT_STREQ(target.getName(), "From");
    EXPECT_EQ(target.getStatus(), 2);
    EXPECT_EQ(target.getUseCount(), 2);
    ASSERT_NE(target.getNotes(), nullptr);
    EXPECT_STREQ(target.getNotes()->getText(), "new text");
    EXPECT_NE(target.getNotes(), source.getNotes());

    PRJEntity withoutNotes;
    target = withoutNotes;
    EXPECT_EQ(target.getNotes(), nullptr);

    target.setNotes(new PRJNotes("kept"));
    PRJEntity& self = target;
    // On self-assignment the notes must not be deleted before they are copied, since source and
    // target hold the same ones.
    target = self;
    ASSERT_NE(target.getNotes(), nullptr);
    EXPECT_STREQ(target.getNotes()->getText(), "kept");
}

TEST(PRJEntity, SetNotesOwnsAndReplaces) {
    PRJEntity e;
    auto* first = new PRJNotes("one");
    // The entity takes ownership of the notes, which is why the test never deletes them.
    e.setNotes(first);
    EXPECT_EQ(e.getNotes(), first);
    // Handing back the notes already held keeps them alive.
    e.setNotes(first);
    EXPECT_STREQ(e.getNotes()->getText(), "one");
    e.setNotes(new PRJNotes("two"));
    EXPECT_STREQ(e.getNotes()->getText(), "two");
    e.setNotes(nullptr);
    EXPECT_EQ(e.getNotes(), nullptr);
}

TEST(PRJEntity, ReleaseNeverGoesBelowZeroNorDeletes) {
    PRJEntity e;
    Interface::ICountable& counted = e;
    counted.addRef();
    counted.addRef();
    EXPECT_EQ(counted.getUseCount(), 2);
    EXPECT_EQ(counted.release(), 1);
    EXPECT_EQ(counted.release(), 0);
    // A release at zero stays at zero instead of going negative.
    EXPECT_EQ(counted.release(), 0);
    EXPECT_EQ(e.getUseCount(), 0);
    // The entity lives on the stack, so a release that deleted it at zero would be an error; using
    // it here shows that it is still alive.
    e.setName("still here");
    EXPECT_STREQ(e.getName(), "still here");
}

TEST(PRJEntity, DumpShowsSerialNameAndUseCount) {
    // The words are printed from the last to the first, so the 1 appears as MACH and the 4 as
    // INDX.
    PRJEntity e(qarserial(4, 3, 2, 1));
    e.setName("Cuboid");
    e.addRef();
    e.addRef();
    std::ostringstream viaPrint;
    e.printOn(viaPrint);
    EXPECT_EQ(viaPrint.str(),
              "Serial - Serial: \nMACH: 1\nUSER: 2\nSEC : 3\nINDX: 4\n\nName - Cuboid\nUse Count - 2\n");
    std::ostringstream viaDump;
    PRJEntity::dump(viaDump, e);
    std::ostringstream viaOperator;
    viaOperator << e;
    EXPECT_EQ(viaDump.str(), viaPrint.str());
    EXPECT_EQ(viaOperator.str(), viaPrint.str());
}

TEST(PRJEntity, ReferencedSerialsOfTheBaseAreNone) {
    PRJEntity e;
    // The map starts with one entry, so a size of 1 afterwards shows that nothing was added and
    // nothing cleared.
    std::map<qarserial, bool> serials{{qarserial(1, 1, 1, 1), true}};
    e.collectReferencedSerials(serials);
    EXPECT_EQ(serials.size(), 1u);
}

TEST(PRJEntity, DeletingThroughEitherInterfaceDeletesTheEntity) {
    // Under the address sanitizer a partial delete would show as a leak or a
    // bad free.
    Interface::IEntity* asEntity = new PRJNotes("a");
    delete asEntity;
    Interface::ICountable* asCountable = new PRJEntity();
    delete asCountable;
}

// Notes which overload an accept reaches. Overriding two overloads of visit would hide the
// inherited ones, so the using declaration brings them back.
class Recorder : public QARVisitor {
public:
    using QARVisitor::visit;
    void visit(PRJEntity* entity) override { entities.push_back(entity); }
    void visit(PRJNotes* notes) override { notes_.push_back(notes); }
    std::vector<PRJEntity*> entities;
    std::vector<PRJNotes*> notes_;
};

TEST(PRJEntity, AcceptCallsTheVisitForItsOwnClass) {
    PRJEntity e;
    PRJNotes n("text");
    Recorder r;
    e.accept(r);
    // The call goes through the base class, yet must reach the notes overload, because accept is
    // chosen by the object's real class.
    static_cast<PRJEntity&>(n).accept(r);
    ASSERT_EQ(r.entities.size(), 1u);
    EXPECT_EQ(r.entities[0], &e);
    ASSERT_EQ(r.notes_.size(), 1u);
    EXPECT_EQ(r.notes_[0], &n);
}

TEST(QARVisitor, DefaultsLetEverythingThrough) {
    QARVisitor v;
    EXPECT_EQ(v.getTraversalMode(), 0);
    EXPECT_FALSE(v.visitsUnavailableObjects());
    EXPECT_TRUE(v.admitChild(nullptr));
    EXPECT_TRUE(v.visitMembers());
    // A visitor that overrides nothing can walk anything and change nothing.
    PRJEntity e;
    e.setName("unchanged");
    e.accept(v);
    EXPECT_STREQ(e.getName(), "unchanged");
}

}  // namespace
