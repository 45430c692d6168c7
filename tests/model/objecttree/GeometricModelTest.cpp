/*
 * Checks a geometric model: the assemblies it starts with, how its domains are found, added and
 * replaced by status mask, and what a visitor sees of it. Domains are children of the system
 * assembly. A lookup with getDomain adds one when none matches, so calls that look like reads can
 * change the child counts checked later. Tests that need a certain mask set the first domain's
 * status themselves, because its starting value depends on the running product.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJOverAll.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

std::vector<PRJTransfObj*> childrenOf(const PRJComposite* composite) {
    std::vector<PRJTransfObj*> out;
    composite->getChildren(out);
    return out;
}

// The mask goes into the status field, which replaceDomain uses to pick the domain that gives way.
PRJTransfObjRecord domainRecord(std::int32_t mask, const char* name) {
    PRJTransfObjRecord record = geometryRecord(10, name);
    record.setInt32(PRJTransfObjRecord::Status, mask);
    return record;
}

TEST(GeometricModel, TheStandardModelHoldsOneDomainOfTheRunningProduct) {
    PRJGeometricModel model(PRJGeometricModel::standardModel);
    ASSERT_NE(model.getSystemAssembly(), nullptr);
    ASSERT_NE(model.getRootAssembly(), nullptr);
    EXPECT_STREQ(model.getSystemAssembly()->getName(), "System");
    EXPECT_STREQ(model.getRootAssembly()->getName(), "Root Assembly");
    const auto children = childrenOf(model.getSystemAssembly());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_STREQ(children[0]->getName(), "Domain");
    const std::uint32_t analysis = getProductFeatureMasks().analysis;
    // A product without any analysis bit still gets a usable domain, with status 1.
    EXPECT_EQ(static_cast<std::uint32_t>(children[0]->getStatus()), analysis != 0 ? analysis : 1u);
    EXPECT_EQ(model.getDomain(0), children[0]);
    // Every status holds all the bits of mask 0, so getDomain(0) finds the existing domain and
    // adds none.
    EXPECT_EQ(childrenOf(model.getSystemAssembly()).size(), 1u);
}

TEST(GeometricModel, AnyOtherFlagsGiveNoAssemblies) {
    PRJGeometricModel model(1u);
    EXPECT_EQ(model.getRootAssembly(), nullptr);
    // Without a system assembly a new domain has no place to go, so the lookup gives null instead
    // of making one. Callers can count on a domain only in a model that has its assemblies.
    EXPECT_EQ(model.getDomain(1), nullptr);
    PRJTransfObjRecord record = domainRecord(1, "Domain");
    model.replaceDomain(record);  // nothing happens without a system assembly
    EXPECT_EQ(model.getSystemAssembly(), nullptr);
    EXPECT_EQ(model.getReservedObject(), nullptr);
}

TEST(GeometricModel, AMaskNoDomainHoldsMakesOneThatLaterCallsFind) {
    PRJGeometricModel model(PRJGeometricModel::standardModel);
    // The mask follows the running product: 2 if its domain has status 1, otherwise 1.
    const std::uint32_t other = model.getDomain(0)->getStatus() == 1 ? 2 : 1;
    PRJOverAll* made = model.getDomain(other);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->getName(), "Domain");
    EXPECT_EQ(static_cast<std::uint32_t>(made->getStatus()), other);
    const auto children = childrenOf(model.getSystemAssembly());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1], made);
    EXPECT_EQ(model.getDomain(other), made);
}

TEST(GeometricModel, ADomainMatchesWhenItHoldsEveryBitOfTheMask) {
    PRJGeometricModel model(PRJGeometricModel::standardModel);
    PRJOverAll* domain = model.getDomain(0);
    // Status 3 is 1 and 2 together, so 3 & 1 gives 1 and 3 & 2 gives 2. Both lookups find this
    // domain and the child count stays at 1.
    domain->setStatus(3);
    EXPECT_EQ(model.getDomain(1), domain);
    EXPECT_EQ(model.getDomain(2), domain);
    EXPECT_EQ(childrenOf(model.getSystemAssembly()).size(), 1u);
}

TEST(GeometricModel, ReplacingADomainTakesThePlaceOfTheOneWithItsMask) {
    PRJGeometricModel model(PRJGeometricModel::standardModel);
    model.getDomain(0)->setStatus(1);
    ASSERT_NE(model.getDomain(1), nullptr);
    // No domain holds bit 2 yet, so this call adds the second child.
    PRJOverAll* em = model.getDomain(2);

    PRJTransfObjRecord same = domainRecord(1, "New Domain");
    model.replaceDomain(same);
    auto children = childrenOf(model.getSystemAssembly());
    ASSERT_EQ(children.size(), 2u);
    // The old domain is taken out and the new one goes to the end, so the order changes from mask
    // 1, mask 2 to mask 2, mask 1. Code must not rely on a domain keeping its index.
    EXPECT_EQ(children[0], em);
    EXPECT_STREQ(children[1]->getName(), "New Domain");
    EXPECT_EQ(children[1]->getStatus(), 1);
    // The new serial and the mask go back into the record.
    EXPECT_EQ(identitybytes::read(same.data()).serial, exchangeSerialOf(*children[1]));
    EXPECT_FALSE(identitybytes::read(same.data()).serial.isNull());

    // No domain holds bit 4, so nothing is removed and the count rises from two to three.
    PRJTransfObjRecord fresh = domainRecord(4, "Third");
    model.replaceDomain(fresh);
    children = childrenOf(model.getSystemAssembly());
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[2]->getStatus(), 4);
}

TEST(GeometricModel, ReplacingTheSystemAssemblyKeepsItsChildrenInOrder) {
    PRJGeometricModel model(PRJGeometricModel::standardModel);
    model.getDomain(0)->setStatus(1);
    PRJOverAll* first = model.getDomain(1);
    PRJOverAll* second = model.getDomain(2);
    // Kept only to compare addresses. After the replacement it must not be used to reach the
    // assembly.
    const PRJAssembly* old = model.getSystemAssembly();
    model.replaceSystemAssembly(geometryRecord(5, "New System"));
    ASSERT_NE(model.getSystemAssembly(), old);
    EXPECT_STREQ(model.getSystemAssembly()->getName(), "New System");
    const auto children = childrenOf(model.getSystemAssembly());
    ASSERT_EQ(children.size(), 2u);
    // The same pointers come back, so the children were moved and not copied. Their parent has to
    // be changed as well, or they would still point to the replaced assembly.
    EXPECT_EQ(children[0], first);
    EXPECT_EQ(children[1], second);
    EXPECT_EQ(first->getParent(), model.getSystemAssembly());

    model.getRootAssembly()->addChild(new PRJAssembly(makeIdentity("Kept")));
    model.setRootAssembly(geometryRecord(5, "New Root"));
    EXPECT_STREQ(model.getRootAssembly()->getName(), "New Root");
    ASSERT_EQ(model.getRootAssembly()->getChildCount(), 1u);
    EXPECT_STREQ(childrenOf(model.getRootAssembly())[0]->getName(), "Kept");
}

// Records which parts of the model a walk saw.
struct WalkRecorder : QARVisitor {
    explicit WalkRecorder(int mode) : mode(mode) {}
    // The walk asks the visitor for this mode to decide whether to enter the model's contents.
    int getTraversalMode() override { return mode; }
    void visit(PRJGeometricModel*) override { seen.push_back("model"); }
    void endVisit(PRJGeometricModel*) override { seen.push_back("end"); }
    void endVisit(PRJAssembly*) override { seen.push_back("assembly"); }
    int mode;
    std::vector<std::string> seen;
};

TEST(GeometricModel, AWalkInModeThreeSeesOnlyTheModelAndItsEnd) {
    PRJGeometricModel model(PRJGeometricModel::standardModel);
    WalkRecorder skip(3);
    model.accept(skip);
    // Mode 3 skips the contents, but the end call still comes, so a visitor can pair its start and
    // end work in either mode.
    EXPECT_EQ(skip.seen, (std::vector<std::string>{"model", "end"}));
    WalkRecorder all(0);
    model.accept(all);
    // Four is the least possible: the model, its end, and one entry each for the system and the
    // root assembly.
    ASSERT_GE(all.seen.size(), 4u);
    EXPECT_EQ(all.seen.front(), "model");
    EXPECT_EQ(all.seen.back(), "end");
}

} // namespace
