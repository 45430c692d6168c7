/*
 * Checks a table that finds an attached entity by kind and name, where a local entry hides an
 * inherited one. A kind must be declared before it stores anything. Local entries raise the use
 * count of a countable entity and give it back when they are replaced, detached or lost with their
 * kind, while inherited entries leave the count alone. Copying a table shares its entities and
 * counts the local ones again. Cloning instead swaps attributes for copies, with a set and a map
 * carried from table to table so that a source is copied once.
 */
#include "model/entity/AttachmentTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/attributes/PRJProperty.h"
#include "model/entity/PRJEntity.h"

namespace {

// An attribute that can be cloned, so the deep copy can be watched.
class Attribute : public PRJProperty {
public:
    // Declares the kind in the attribute's own table, so that one attribute can carry another;
    // attaching under an undeclared kind would store nothing.
    Attribute() { attachmentTable().addKind("surfacefinish"); }
    Attribute* clone() const override {
        auto* copy = new Attribute(*this);
        // A copied entity keeps the serial of its source, so the clone needs a new one to be told
        // apart from it.
        copy->renewSerial();
        ++clones;
        return copy;
    }
    // Shared by all instances and never reset by the class, so a test that counts clones must set
    // it to 0 first.
    static int clones;
};
int Attribute::clones = 0;

// Something that can be attached but is not counted.
class Uncounted : public Interface::IEntity {
public:
    void setName(const char*) override {}
    void appendNameSuffix(std::int32_t) override {}
    ReferenceIdentity& getIdentity(ReferenceIdentity& identity) const override { return identity; }
    const char* getName() const override { return ""; }
    qarserial& getSerial(qarserial& out) const override { return out; }
    qarserial& serial() override { return serial_; }
    bool hasName(const char*) const override { return false; }
    bool hasSerial(const qarserial&) const override { return false; }
    // The class derives from IEntity alone and defines no addRef or release, so there is no count
    // to report.
    std::int32_t getUseCount() const override { return 0; }
    void accept(QARVisitor&) override {}
    std::int32_t getStatus() const override { return 0; }
    void renewSerial() override {}
    PRJNotes* getNotes() const override { return nullptr; }
    void setNotes(PRJNotes*) override {}
    void setStatus(std::int32_t) override {}

private:
    qarserial serial_{0, 0, 0, 0};
};

class Table : public ::testing::Test {
protected:
    // Two declared kinds let the tests check that work on one leaves the other alone.
    void SetUp() override {
        table.addKind("material");
        table.addKind("thermal");
    }
    // The entities outlive the table, as their owners keep them while they
    // are attached.
    PRJEntity a;
    PRJEntity b;
    // Declared after the entities, so it is destroyed before them, while the entities it may still
    // refer to are alive.
    AttachmentTable table;
};

// These helpers tell the origin by its dynamic type. A null pointer, the answer for an undeclared
// kind, fails all three.
bool isLocal(AttachOrigin* o) { return dynamic_cast<LocalOrigin*>(o) != nullptr; }
bool isInherited(AttachOrigin* o) { return dynamic_cast<InheritedOrigin*>(o) != nullptr; }
bool isNone(AttachOrigin* o) { return dynamic_cast<NullOrigin*>(o) != nullptr; }

TEST_F(Table, UndeclaredKindStoresNothing) {
    table.attach(&a, "radiation", "object");
    EXPECT_EQ(a.getUseCount(), 0);
    EXPECT_EQ(table.find("radiation", "object"), nullptr);
    // An undeclared kind has no origin at all, whereas a declared kind without the name answers
    // with the null origin object. Callers can tell the two cases apart by this.
    EXPECT_EQ(table.findOrigin("radiation", "object"), nullptr);
    EXPECT_FALSE(table.hasKind("radiation"));
    table.attachInherited(&a, "radiation", "object");
    EXPECT_EQ(table.find("radiation", "object"), nullptr);
    // Detaching under an undeclared kind must be harmless, for local and inherited entries alike.
    table.detach("radiation", "object");
    table.detachInherited("radiation", "object");
    // Kinds match exactly, not by prefix or case.
    table.attach(&a, "Material", "object");
    table.attach(&a, "materia", "object");
    EXPECT_EQ(a.getUseCount(), 0);
}

TEST_F(Table, UnknownNameAnswersNullAndTheNullOrigin) {
    EXPECT_EQ(table.find("material", "XHigh"), nullptr);
    EXPECT_TRUE(isNone(table.findOrigin("material", "XHigh")));
    // Detaching a name that was never attached does nothing, and the kind stays declared.
    table.detach("material", "XHigh");
    EXPECT_TRUE(table.hasKind("material"));
}

TEST_F(Table, ReplacingAnEntryMovesTheCount) {
    table.attach(&a, "material", "object");
    EXPECT_EQ(a.getUseCount(), 1);
    // The key is already taken by the first entity, so its count falls from 1 to 0 as that of the
    // second rises from 0 to 1.
    table.attach(&b, "material", "object");
    EXPECT_EQ(a.getUseCount(), 0);
    EXPECT_EQ(b.getUseCount(), 1);
    EXPECT_EQ(table.find("material", "object"), &b);
    // Attaching the entity that is already there must leave its count at 1, neither raising it to
    // 2 nor dropping it to 0.
    table.attach(&b, "material", "object");
    EXPECT_EQ(b.getUseCount(), 1);
    // Attaching null works as a detach: the held entity is released and the name is no longer
    // found.
    table.attach(nullptr, "material", "object");
    EXPECT_EQ(b.getUseCount(), 0);
    EXPECT_EQ(table.find("material", "object"), nullptr);
}

TEST_F(Table, LocalHidesInheritedUntilDetached) {
    table.attachInherited(&a, "material", "object");
    EXPECT_EQ(a.getUseCount(), 0);
    EXPECT_TRUE(isInherited(table.findOrigin("material", "object")));
    table.attach(&b, "material", "object");
    EXPECT_EQ(table.find("material", "object"), &b);
    EXPECT_TRUE(isLocal(table.findOrigin("material", "object")));
    // Detaching takes away the local entry alone, so the inherited one below it, kept all along,
    // is found again.
    table.detach("material", "object");
    EXPECT_EQ(table.find("material", "object"), &a);
    EXPECT_TRUE(isInherited(table.findOrigin("material", "object")));
    table.detachInherited("material", "object");
    EXPECT_EQ(table.find("material", "object"), nullptr);
    EXPECT_TRUE(isNone(table.findOrigin("material", "object")));
    EXPECT_EQ(a.getUseCount(), 0);
    EXPECT_EQ(b.getUseCount(), 0);
    // The three origins are single instances.
    table.attach(&b, "thermal", "object");
    EXPECT_EQ(table.findOrigin("thermal", "object"), table.findOrigin("thermal", "object"));
}

TEST_F(Table, InheritedOperationsLeaveLocalEntriesAlone) {
    table.attach(&a, "material", "object");
    // The name has only a local entry here, and removing the inherited side must not fall through
    // to it.
    table.detachInherited("material", "object");
    EXPECT_EQ(table.find("material", "object"), &a);
    table.attachInherited(&b, "material", "object");
    // A null inherited entity removes the inherited entry; the local one keeps its place and its
    // count of 1.
    table.attachInherited(nullptr, "material", "object");
    EXPECT_TRUE(isLocal(table.findOrigin("material", "object")));
    EXPECT_EQ(a.getUseCount(), 1);
    EXPECT_EQ(b.getUseCount(), 0);
    table.detach("material", "object");
}

TEST_F(Table, KindsComeAndGoOnlyByDeclaration) {
    table.attach(&a, "material", "object");
    // Declaring a kind a second time must keep the entries it already has.
    table.addKind("material");
    EXPECT_EQ(table.find("material", "object"), &a);
    table.attach(&b, "material", "XLow");
    EXPECT_EQ(b.getUseCount(), 1);
    // Removing a kind releases its entries under all names, here one entity under "object" and the
    // other under "XLow".
    table.removeKind("material");
    EXPECT_EQ(a.getUseCount(), 0);
    EXPECT_EQ(b.getUseCount(), 0);
    EXPECT_FALSE(table.hasKind("material"));
    table.attach(&a, "material", "object");
    EXPECT_EQ(a.getUseCount(), 0);
    table.removeKind("never declared");
    EXPECT_TRUE(table.hasKind("thermal"));
}

TEST_F(Table, CursorsDoNotOutliveTheirKind) {
    // Warm both cursors on a kind, remove it, declare it again: the old
    // positions must not be used (the sanitizer would see a stale node).
    table.attach(&a, "material", "object");
    EXPECT_EQ(table.find("material", "object"), &a);
    table.removeKind("material");
    table.addKind("material");
    EXPECT_EQ(table.find("material", "object"), nullptr);
    table.attach(&b, "material", "object");
    EXPECT_EQ(table.find("material", "object"), &b);
    // Alternating kinds moves each cursor without mixing them up.
    table.attach(&a, "thermal", "object");
    EXPECT_EQ(table.find("material", "object"), &b);
    EXPECT_EQ(table.find("thermal", "object"), &a);
    // Both look-ups have just been used, so this also checks that a removal in one kind does not
    // disturb the position remembered for the other.
    table.detach("material", "object");
    EXPECT_EQ(table.find("thermal", "object"), &a);
    EXPECT_EQ(table.find("material", "object"), nullptr);
    table.detach("thermal", "object");
}

TEST_F(Table, EmptinessFollowsEveryWayAnEntryComesOrGoes) {
    // Look-ups on a table without entries skip the kinds, so the count
    // behind empty() must follow each change; find checks the rest.
    EXPECT_TRUE(table.empty());
    table.attach(&a, "undeclared", "object");
    EXPECT_TRUE(table.empty());
    table.attach(&a, "material", "object");
    table.attach(&b, "material", "object");  // replaces: still one entry
    table.attachInherited(&a, "material", "object");
    table.attachInherited(&b, "material", "object");  // replaces as well
    // One local and one inherited entry are held now. A detach that finds nothing must not lower
    // the count, or the table would seem empty while an entry remains.
    table.detach("material", "nothing here");
    EXPECT_FALSE(table.empty());
    table.detach("material", "object");
    EXPECT_FALSE(table.empty());
    EXPECT_EQ(table.find("material", "object"), &b);  // the inherited one
    table.attachInherited(nullptr, "material", "object");
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find("material", "object"), nullptr);

    table.attach(&a, "thermal", "object");
    table.attach(&b, "material", "XLow");
    // Both copies are made while two entries exist, and they must carry that count with them. The
    // original is emptied next, which must not show in either copy.
    AttachmentTable copy(table);
    AttachmentTable assigned;
    assigned = table;
    // Takes away one of the two entries along with its kind; the other one still keeps the table
    // from being empty.
    table.removeKind("thermal");
    EXPECT_FALSE(table.empty());
    table.attach(nullptr, "material", "XLow");
    EXPECT_TRUE(table.empty());
    for (AttachmentTable* t : {&copy, &assigned}) {
        EXPECT_FALSE(t->empty());
        EXPECT_EQ(t->find("thermal", "object"), &a);
        t->detach("thermal", "object");
        t->detach("material", "XLow");
        EXPECT_TRUE(t->empty());
    }
    // The kind went away with removeKind, so it has to be declared again before an attach can
    // store anything.
    table.addKind("thermal");
    table.attach(&a, "thermal", "object");
    EXPECT_EQ(table.find("thermal", "object"), &a);
    table.detach("thermal", "object");
}

TEST_F(Table, CopiesShareAndCountEveryLocalEntry) {
    table.attach(&a, "material", "object");
    table.attach(&a, "thermal", "XHigh");
    table.attachInherited(&b, "material", "object");
    {
        AttachmentTable copy(table);
        // The table holds the entity under two kinds and the copy counts both again, so 2 becomes
        // 4. The other entity is only inherited and stays at 0.
        EXPECT_EQ(a.getUseCount(), 4);
        EXPECT_EQ(b.getUseCount(), 0);
        EXPECT_EQ(copy.find("thermal", "XHigh"), &a);
        // The copy loses its own local entry and falls back to its inherited one; the original
        // table still finds its local entry.
        copy.detach("material", "object");
        EXPECT_EQ(copy.find("material", "object"), &b);
        EXPECT_EQ(table.find("material", "object"), &a);
    }
    // One of the copy's two references went with the detach and the other with the copy's
    // destruction, which brings 4 back to 2.
    EXPECT_EQ(a.getUseCount(), 2);
    AttachmentTable assigned;
    assigned.addKind("fan");
    assigned.attach(&b, "fan", "object");
    // Assignment releases what the target held and takes over the kinds as well, so "fan" is gone
    // and its entity is back at 0.
    assigned = table;
    EXPECT_EQ(b.getUseCount(), 0);
    EXPECT_EQ(a.getUseCount(), 4);
    EXPECT_FALSE(assigned.hasKind("fan"));
    const AttachmentTable& same = assigned;
    // Assigning a table to itself must neither lose entries nor count them twice.
    assigned = same;
    EXPECT_EQ(a.getUseCount(), 4);
    EXPECT_EQ(assigned.find("material", "object"), &a);
}

TEST_F(Table, EntitiesWithoutACountAreStoredUncounted) {
    Uncounted u;
    table.attach(&u, "material", "object");
    EXPECT_EQ(table.find("material", "object"), &u);
    AttachmentTable copy(table);
    EXPECT_EQ(copy.find("material", "object"), &u);
    // This entity is local to the test and dies before the fixture's table, so it must be detached
    // here. The copy was declared after it and goes first.
    table.detach("material", "object");
    EXPECT_EQ(table.find("material", "object"), nullptr);
}

TEST(AttachmentTableClone, OneCopyPerAttributeAndGroupsStayShared) {
    Attribute::clones = 0;
    Attribute material;
    Attribute finish;
    // Nests one attribute inside another, to show that cloning goes down into the attachments of
    // what it clones.
    material.attachmentTable().attach(&finish, "surfacefinish", "property");
    // A plain entity is not a property, so cloning leaves it shared, with its count unchanged.
    PRJEntity group;

    AttachmentTable table;
    table.addKind("material");
    table.addKind("blockcorrection");
    table.attach(&material, "material", "object");
    table.attach(&material, "material", "XHigh");
    table.attach(&group, "blockcorrection", "object");
    ASSERT_EQ(material.getUseCount(), 2);

    // These two containers are the memory of one copy operation. The map leads from a source to
    // its copy, and passing both on to later calls is what prevents a second copy.
    std::set<Interface::IProperty*> clones;
    std::map<Interface::IProperty*, Interface::IProperty*> cloneOf;
    EXPECT_EQ(table.cloneAttachments(clones, cloneOf), 0);

    ASSERT_EQ(clones.size(), 2u);
    auto* materialCopy = dynamic_cast<Attribute*>(cloneOf.at(&material));
    auto* finishCopy = dynamic_cast<Attribute*>(cloneOf.at(&finish));
    // The copies come back as raw pointers, and the test takes ownership before the assertions, so
    // a failing one does not leak them.
    std::unique_ptr<Attribute> ownMaterial(materialCopy);
    std::unique_ptr<Attribute> ownFinish(finishCopy);
    ASSERT_NE(materialCopy, nullptr);
    ASSERT_NE(finishCopy, nullptr);
    EXPECT_EQ(table.find("material", "object"), static_cast<Interface::IEntity*>(materialCopy));
    EXPECT_EQ(table.find("material", "XHigh"), static_cast<Interface::IEntity*>(materialCopy));
    // Both entries that held the source now hold the one copy, so the count of 2 moves from the
    // source to the copy.
    EXPECT_EQ(materialCopy->getUseCount(), 2);
    EXPECT_EQ(material.getUseCount(), 0);
    EXPECT_EQ(table.find("blockcorrection", "object"), &group);
    EXPECT_EQ(group.getUseCount(), 1);
    // The copy's own attachments were cloned in their turn.
    EXPECT_EQ(materialCopy->attachmentTable().find("surfacefinish", "property"),
              static_cast<Interface::IEntity*>(finishCopy));
    EXPECT_EQ(finishCopy->getUseCount(), 1);
    // The original attribute still holds the original finish, so its count stays 1 while the
    // copied finish is counted by the copied attribute.
    EXPECT_EQ(finish.getUseCount(), 1);
    EXPECT_EQ(Attribute::clones, 2);

    // A second pass over entries that already hold copies changes nothing.
    EXPECT_EQ(table.cloneAttachments(clones, cloneOf), 0);
    EXPECT_EQ(Attribute::clones, 2);
    EXPECT_EQ(materialCopy->getUseCount(), 2);

    // Another table visited in the same copy operation reuses the copy.
    AttachmentTable sibling;
    sibling.addKind("material");
    sibling.attach(&material, "material", "object");
    sibling.cloneAttachments(clones, cloneOf);
    EXPECT_EQ(Attribute::clones, 2);
    EXPECT_EQ(sibling.find("material", "object"), static_cast<Interface::IEntity*>(materialCopy));
    // Two references come from the first table and one from the sibling.
    EXPECT_EQ(materialCopy->getUseCount(), 3);
    sibling.detach("material", "object");
    // The owners of the copies were declared after this table and die before it, so its entries
    // for the copy must go first.
    table.detach("material", "object");
    table.detach("material", "XHigh");
    // An attached finish dies before the attribute that holds it, for the originals and the copies
    // alike, so both links are cut by hand.
    material.attachmentTable().detach("surfacefinish", "property");
    materialCopy->attachmentTable().detach("surfacefinish", "property");
}

}  // namespace
