/*
 * Checks how an assembly gathers its own copies of the attributes its children use, and what
 * becomes of those copies on cloning, assignment, flattening and nesting. The fixture puts two
 * cuboids on one material and collects once, so its tests start with blocks that already point at
 * the copies. The tests outside the fixture build their own assemblies for child type rules,
 * nesting and expansion. Attributes are looked up by a kind number, where 2 is the material.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJSolidCuboid.h"
#include "smartparts/SmartAssembly.h"
#include "tests/smartparts/pcb/PcbFixtures.h"

using namespace pcbtest;

namespace {

// Two blocks sharing one material that carries a surface finish, in a smart
// assembly that owns copies of both attributes.
class Kit : public ::testing::Test {
protected:
    Kit() {
        PRJSurfaceP::Record s;
        s.setText(16, 33, "Anodised");
        finish = std::make_unique<PRJSurfaceP>(s);
        PRJMaterialP::Record m;
        m.setText(16, 33, "Aluminium");
        aluminium = std::make_unique<PRJMaterialP>(m, finish.get());
        for (int i = 0; i < 2; ++i) {
            auto* block = new PRJSolidCuboid();
            block->attachAttribute(aluminium.get(), 0);
            kit.addChild(block);
            blocks.push_back(block);
        }
        // Up to this call the blocks refer to the fixture's material. Afterwards they refer to the
        // assembly's copy, which is why the original's use count is back at 0 in the first test.
        kit.collectAllAttributes();
    }
    // The order of these members matters. They are destroyed from last to first, so the assembly
    // goes before the material, and the material before the finish it points to.
    std::unique_ptr<PRJSurfaceP> finish;
    std::unique_ptr<PRJMaterialP> aluminium;
    SmartAssembly kit;
    std::vector<PRJSolidCuboid*> blocks;
};

TEST_F(Kit, MembersSharingAMaterialShareOneCopyWithItsFinish) {
    // One material and one finish make two, although two blocks use the material.
    EXPECT_EQ(kit.getAttributeCount(), 2u);
    auto* copy = dynamic_cast<PRJMaterialP*>(blocks[0]->getAttribute(2, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, aluminium.get());
    EXPECT_EQ(blocks[1]->getAttribute(2, 0), copy);
    ASSERT_NE(copy->getSurfaceFinish(), nullptr);
    EXPECT_NE(copy->getSurfaceFinish(), finish.get());
    EXPECT_EQ(aluminium->getUseCount(), 0);
    EXPECT_EQ(kit.findAttributeByName("Aluminium", 2), copy);
    // The lookup needs both kind and name to match, and the name is compared with its case.
    EXPECT_EQ(kit.findAttributeByName("Aluminium", 3), nullptr);
    EXPECT_EQ(kit.findAttributeByName("aluminium", 2), nullptr);
    ReferenceIdentity identity;
    copy->getIdentity(identity);
    EXPECT_EQ(kit.findAttributeBySerial(identity.serial), copy);
}

TEST_F(Kit, ACloneHasANewSerialAndCopiesOfItsOwn) {
    std::unique_ptr<PRJTransfObj> clone(kit.clone());
    auto* other = dynamic_cast<SmartAssembly*>(clone.get());
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->hasSameSerial(kit));
    EXPECT_EQ(other->getAttributeCount(), 2u);
    const auto children = childrenOf(*other);
    ASSERT_EQ(children.size(), 2u);
    // The clone's blocks must not lean on the kit's copy, yet they still share one copy between
    // themselves.
    EXPECT_NE(children[0]->getAttribute(2, 0), blocks[0]->getAttribute(2, 0));
    EXPECT_EQ(children[0]->getAttribute(2, 0), children[1]->getAttribute(2, 0));
}

TEST_F(Kit, AssigningKeepsTheCopiesItHas) {
    SmartAssembly other;
    kit = other;
    EXPECT_EQ(kit.getAttributeCount(), 2u);
    EXPECT_EQ(kit.getChildCount(), 2u);
    EXPECT_EQ(kit.isValid(), 1u);
}

TEST_F(Kit, TheFlattenedAssemblyTakesTheCopiesAlong) {
    AssemblyConversion out;
    kit.buildAssembly(out);
    ASSERT_NE(out.assembly, nullptr);
    EXPECT_EQ(out.count, 2u);
    // Flattening moves ownership: the copies now belong to whoever holds the conversion, so the
    // kit counts none and a second build has nothing left to hand over.
    EXPECT_EQ(kit.getAttributeCount(), 0u);
    EXPECT_EQ(out.assembly->getChildCount(), 2u);
    EXPECT_TRUE(out.assembly->hasSameSerial(kit));
    AssemblyConversion again;
    kit.buildAssembly(again);
    EXPECT_EQ(again.count, 0u);
    delete again.assembly;
    // The caller owns the copies: the assemblies holding them go first.
    delete out.assembly;
    // The kit's own blocks were still using the copies that were handed over, so they have to go
    // before those attributes are deleted.
    kit.clearPrimitives();
    // A material holds its finish: the material goes first.
    std::stable_partition(out.attributes.begin(), out.attributes.end(),
                          [](PRJProperty* a) { return a->getType() == 2; });
    for (PRJProperty* attribute : out.attributes) delete attribute;
}

TEST_F(Kit, AnInvalidAssemblyHandsOverNothing) {
    kit.setValid(0);
    AssemblyConversion out;
    kit.buildAssembly(out);
    EXPECT_EQ(out.assembly, nullptr);
    EXPECT_EQ(out.count, 0u);
    // With no assembly built, the copies stay with the kit and the caller has nothing to free.
    EXPECT_EQ(kit.getAttributeCount(), 2u);
}

TEST(SmartAssembly, AClosedKindTakesNoChildrenFromTheFactory) {
    SmartAssembly::Record closed;
    // The kind is set through the record: 24 shuts out the five child types tried here, while a
    // default assembly takes them until it is given the same record.
    closed.setUInt32(SmartAssembly::objectTypeOffset, 24);
    SmartAssembly a(closed);
    SmartAssembly b;
    for (int type : {1, 5, 24, 40, 49}) {
        EXPECT_FALSE(a.acceptsChildType(type));
        EXPECT_TRUE(b.acceptsChildType(type));
    }
    EXPECT_EQ(b.setFromRecord(closed), 1);
    EXPECT_FALSE(b.acceptsChildType(1));
    EXPECT_FALSE(b.acceptsAttachmentKind(2, 0));
}

TEST(SmartAssembly, ANestedAssemblyKeepsTheCopiesUsedInsideIt) {
    PRJMaterialP::Record m;
    m.setText(16, 33, "Steel");
    PRJMaterialP steel(m);
    auto* inner = new SmartAssembly();
    auto* block = new PRJSolidCuboid();
    block->attachAttribute(&steel, 0);
    inner->addChild(block);
    SmartAssembly outer;
    outer.addChild(inner);
    outer.collectAllAttributes();
    EXPECT_EQ(outer.getAttributeCount(), 0u);
    EXPECT_EQ(inner->getAttributeCount(), 1u);
    ReferenceIdentity copy;
    block->getAttribute(2, 0)->getIdentity(copy);
    // The search by serial does not descend into nested assemblies, so the copy is found through
    // the inner one alone.
    EXPECT_EQ(outer.findAttributeBySerial(copy.serial), nullptr);
    EXPECT_NE(inner->findAttributeBySerial(copy.serial), nullptr);
    EXPECT_EQ(steel.getUseCount(), 0);
}

// Notes the kind codes as they are announced and, for an attribute visit, the code in force at
// that moment. A kind must be announced before its attributes, since back() on an empty vector is
// undefined.
class KindRecorder : public QARVisitor {
public:
    void visitAttributeKind(std::uint32_t code) override { kinds.push_back(code); }
    void visit(PRJMaterialP*) override { visits.push_back(kinds.back()); }
    void visit(PRJSurfaceP*) override { visits.push_back(kinds.back()); }
    std::vector<std::uint32_t> kinds;
    std::vector<std::uint32_t> visits;
};

TEST_F(Kit, AttributesAreVisitedKindByKind) {
    KindRecorder visitor;
    kit.acceptAttributes(visitor);
    // Kinds are announced even when they hold nothing: sixteen codes arrive for two attributes.
    // The visits also show that code 3 comes before code 2, so the order is not ascending.
    ASSERT_EQ(visitor.kinds.size(), 16u);
    EXPECT_EQ(visitor.kinds.front(), 1u);
    EXPECT_EQ(visitor.visits, (std::vector<std::uint32_t>{3, 2}));
}

TEST(SmartAssembly, ExpandingOnlyMarksItExpanded) {
    SmartAssembly kit;
    kit.addChild(new PRJSolidCuboid());
    EXPECT_EQ(kit.expand(), 1);
    EXPECT_EQ(kit.isExpanded(), 1u);
    // The single cuboid is still there as it was: expanding changed the flag and left the children
    // alone.
    EXPECT_EQ(kit.countPrimitives(), 1u);
    EXPECT_EQ(kit.getChildCount(), 1u);
    std::vector<std::uint32_t> list(1, 0);
    EXPECT_EQ(kit.checkData(list), 0);
}

}  // namespace
