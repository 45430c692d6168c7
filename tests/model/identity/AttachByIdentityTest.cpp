/*
 * Checks attaching and detaching attributes when object and attribute are named by an identity, a
 * name with a serial, and not by a pointer. The project looks up both, by serial first and then by
 * name, makes the link, and reports through its return value, a status code, change flags and an
 * observer. The kind number passed along must fit the attribute: 1 for fluids, 2 for materials, 5
 * for thermals and 11 for grid constraints. The tests also cover attributes held by a smart
 * assembly and the search for all users of a grid constraint.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/SmartAssembly.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

// Adds helpers to the object tree fixture. Attributes made here belong to the project's lists; the
// plain pointer handed back is taken before the move and must not be deleted by a test.
struct ByIdentity : TreeFixture {
    template <class A>
    A* addAttribute(const char* name) {
        auto made = std::make_unique<A>();
        made->setName(name);
        A* raw = made.get();
        project.getAttributeLists()->add(std::move(made));
        return raw;
    }
    // Grid constraints are stored and looked up under this level, so a test gives it to the
    // constraint as status and passes it to getGridConstraint.
    std::int32_t level() const { return static_cast<std::int32_t>(getProductFeatureMasks().analysis); }
    // Adds a container below the root and finds it again by the serial in the record, which is
    // read after the add has run. Gives null if the add fails.
    PRJTransfObj* group(const char* name) {
        PRJTransfObjRecord record = geometryRecord(5, name);
        if (!project.addContainerFromRecord(identityOf(*root()), record)) return nullptr;
        return dynamic_cast<PRJTransfObj*>(project.findBySerial(identitybytes::read(record.data()).serial));
    }
};

TEST_F(ByIdentity, AttachesAThermalAttributeBySerialThenDetachesIt) {
    PRJTransfObj* block = make(1, "Block");
    auto* thermal = addAttribute<PRJThermalP>("Hot");
    // A strict mock fails on each call that was not announced, so the attach and the detach must
    // send one attribute notice each and nothing else.
    testing::StrictMock<MockObserver> observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, objectAttributesChanged(block, testing::_)).Times(2);
    EXPECT_EQ(project.attachAttributeByIdentity(identityOf(*block), identityOf(*thermal), 5, 0, 0), 1);
    EXPECT_EQ(block->getAttribute(5, 1), thermal);
    EXPECT_EQ(project.getChangeFlagA(), 1);
    // Cleared in between, so that the last check sees the flag raised by the detach and not the
    // one left by the attach.
    project.setChangeFlagA(0);
    EXPECT_EQ(project.detachAttribute(identityOf(*block), 5, 0, 0), 1);
    EXPECT_EQ(block->getAttribute(5, 1), nullptr);
    EXPECT_EQ(project.getChangeFlagA(), 1);
}

TEST_F(ByIdentity, FallsBackToTheLastAttributeOfTheName) {
    PRJTransfObj* block = make(1, "Block");
    addAttribute<PRJThermalP>("Twin");
    auto* later = addAttribute<PRJThermalP>("Twin");
    // The serial matches neither attribute, so the name decides, and of the two named Twin the one
    // added last wins. The attach succeeds but leaves status code 19 as a sign of the fallback.
    const ReferenceIdentity wanted = makeIdentity("Twin", qarserial(7, 7, 7, 7));
    EXPECT_EQ(project.attachAttributeByIdentity(identityOf(*block), wanted, 5, 0, 0), 1);
    EXPECT_EQ(block->getAttribute(5, 1), later);
    EXPECT_EQ(project.getStatusCode(), 19);
}

TEST_F(ByIdentity, RefusesMissingObjectsAndAttributes) {
    PRJTransfObj* block = make(1, "Block");
    auto* thermal = addAttribute<PRJThermalP>("Hot");
    struct Case {
        ReferenceIdentity object;
        ReferenceIdentity attribute;
    };
    const Case cases[] = {
        {makeIdentity("nobody", qarserial(99, 9, 9, 9)), identityOf(*thermal)},
        {identityOf(*block), makeIdentity("nothing", qarserial(98, 9, 9, 9))},
    };
    for (const Case& c : cases) {
        // Reset for each case, or the second could pass on the code left by the first.
        project.setStatusCode(0);
        EXPECT_EQ(project.attachAttributeByIdentity(c.object, c.attribute, 5, 0, 0), 0);
        EXPECT_EQ(project.getStatusCode(), 2);
    }
    EXPECT_EQ(block->getAttribute(5, 1), nullptr);
}

TEST_F(ByIdentity, AFluidOnTheDomainBecomesTheDomainFluid) {
    auto* domain = dynamic_cast<PRJOverAll*>(project.getDomain());
    ASSERT_NE(domain, nullptr);
    auto made = std::make_unique<PRJFluidP>();
    made->setName("Air");
    PRJFluidP* air = made.get();
    project.getAttributeLists()->add(std::move(made));
    EXPECT_EQ(project.attachAttributeByIdentity(identityOf(*domain), identityOf(*air), 1, 0, 0), 1);
    EXPECT_EQ(domain->getFluid(), air);
}

TEST_F(ByIdentity, FindsAnAttributeThatOnlyASmartAssemblyHolds) {
    PRJTransfObjRecord record = geometryRecord(SmartAssembly::typeCode, "Kit");
    KindRecordBlock block = kindBlock(SmartAssembly::typeCode);
    auto* kit = dynamic_cast<SmartAssembly*>(make(record, nullptr, &block));
    ASSERT_NE(kit, nullptr);
    PRJTransfObj* inner = make(1, "Inner", kit);
    ASSERT_NE(inner, nullptr);
    auto* own = new PRJThermalP();
    own->setName("Kit thermal");
    ASSERT_TRUE(kit->insertAttribute(own));
    // The search starts at the inner object and reaches the kit that contains it. A name without a
    // serial is enough, but the kind must fit: asking for kind 2 finds nothing although name and
    // serial match.
    EXPECT_EQ(project.findAttributeInAssemblies(makeIdentity("Kit thermal"), inner, 5), own);
    EXPECT_EQ(project.findAttributeInAssemblies(identityOf(*own), inner, 5), own);
    EXPECT_EQ(project.findAttributeInAssemblies(identityOf(*own), inner, 2), nullptr);
    EXPECT_EQ(project.attachAttributeByIdentity(identityOf(*inner), identityOf(*own), 5, 0, 0), 1);
    EXPECT_EQ(inner->getAttribute(5, 1), own);
    project.detachAttribute(identityOf(*inner), 5, 0, 0);
}

TEST_F(ByIdentity, DetachRulesFollowTheObjectsActivity) {
    PRJTransfObj* block = make(1, "Block");
    auto* thermal = addAttribute<PRJThermalP>("Hot");
    // A de-activated object: the thermal detach keeps the level word but
    // sets change flag A; a material detach leaves change flag B alone.
    ASSERT_EQ(project.attachAttributeByIdentity(identityOf(*block), identityOf(*thermal), 5, 0, 0), 1);
    block->setDeactivated(1);
    // Sets a known level word and clears both flags after the attach, so the checks below show
    // what the detach alone did.
    project.setLevelWord(5);
    project.setChangeFlagA(0);
    project.setChangeFlagB(0);
    EXPECT_EQ(project.detachAttribute(identityOf(*block), 5, 0, 0), 1);
    EXPECT_EQ(project.getLevelWord(), 5);
    EXPECT_EQ(project.getChangeFlagA(), 1);
    project.detachAttribute(identityOf(*block), 2, 0, 0);
    // Change flag B is read through isGeometryModified.
    EXPECT_EQ(project.isGeometryModified(), 0);
    // Active again: the material detach sets change flag B whatever it finds.
    block->setDeactivated(0);
    project.detachAttribute(identityOf(*block), 2, 0, 0);
    EXPECT_EQ(project.isGeometryModified(), 1);
    // No face holds a fluid: refused with status code 31.
    EXPECT_EQ(project.detachAttribute(identityOf(*block), 1, 0, 0), 0);
    EXPECT_EQ(project.getStatusCode(), 31);
    // A missing object leaves the status code alone.
    project.setStatusCode(0);
    // Attaching to a missing object sets status code 2, but detaching from one only returns 0.
    EXPECT_EQ(project.detachAttribute(makeIdentity("x", qarserial(5, 5, 5, 5)), 2, 0, 0), 0);
    EXPECT_EQ(project.getStatusCode(), 0);
}

TEST_F(ByIdentity, DetachingGridConstraintsAlwaysSucceeds) {
    PRJTransfObj* block = make(1, "Block");
    auto* constraint = addAttribute<PRJGridConstraintP>("Fine");
    constraint->setStatus(level());
    // The last argument picks the axis, and 0 means all of them. Detaching with 2 therefore leaves
    // axis 1 in place, and the later detach with 0 returns 1 even though axis 2 is already empty.
    ASSERT_EQ(project.attachAttributeByIdentity(identityOf(*block), identityOf(*constraint), 11, 0, 0), 1);
    EXPECT_EQ(block->getGridConstraint(2, level()), constraint);
    EXPECT_EQ(project.detachAttribute(identityOf(*block), 11, 0, 2), 1);
    EXPECT_EQ(block->getGridConstraint(2, level()), nullptr);
    EXPECT_EQ(block->getGridConstraint(1, level()), constraint);
    EXPECT_EQ(project.detachAttribute(identityOf(*block), 11, 0, 0), 1);
    EXPECT_EQ(block->getGridConstraint(1, level()), nullptr);
    EXPECT_EQ(block->getGridConstraint(3, level()), nullptr);
}

TEST_F(ByIdentity, ListsEachUserOfAGridConstraintOnce) {
    auto* constraint = addAttribute<PRJGridConstraintP>("Fine");
    constraint->setStatus(level());
    PRJTransfObj* block = make(1, "Block");
    PRJTransfObj* folder = group("Group");
    ASSERT_NE(folder, nullptr);
    PRJTransfObj* nested = make(1, "Nested", folder);
    PRJTransfObjRecord record = geometryRecord(SmartAssembly::typeCode, "Kit");
    KindRecordBlock kind = kindBlock(SmartAssembly::typeCode);
    PRJTransfObj* kit = make(record, nullptr, &kind);
    PRJTransfObj* member = make(1, "Member", kit);
    ASSERT_NE(member, nullptr);
    // The block uses the constraint on two axes but must be listed once. The nested object and the
    // member are found inside a group and a smart assembly, so the search has to go down the tree.
    project.attachAttribute(block, constraint, 11, 0, 1);
    project.attachAttribute(block, constraint, 11, 0, 3);
    project.attachAttribute(nested, constraint, 11, 0, 2);
    project.attachAttribute(member, constraint, 11, 0, 0);
    std::vector<qarserial> users;
    project.collectObjectsUsingGridConstraint(exchangeSerialOf(*constraint), users);
    // The vectors are compared in order, so the users must come in the order in which the tree
    // holds them.
    const std::vector<qarserial> expected = {exchangeSerialOf(*block), exchangeSerialOf(*nested),
                                             exchangeSerialOf(*member)};
    EXPECT_EQ(users, expected);
    // Takes the constraint off each object on all three axes before the fixture is torn down.
    for (PRJTransfObj* o : {block, nested, member})
        for (int axis = 1; axis <= 3; ++axis) o->detachGridConstraint(axis, level());
}

}  // namespace
