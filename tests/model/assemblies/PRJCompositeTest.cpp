/*
 * Checks that an assembly tree keeps its parents, positions, names, attributes, boxes and change
 * count in step while children are added, moved, removed, copied and visited. The top of a tree is
 * usually a local object and its children come from new: a successful addChild gives the child to
 * the tree, and removeChild gives it back to the caller, who has to hold it. Unique naming is a
 * static switch of PRJComposite shared by the whole process, so a test that turns it on has to
 * turn it off again.
 */
#include "model/assemblies/PRJComposite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/PRJCutOut.h"

namespace {

// Serials pass through getSerial here because findChildBySerial and removeChild are called with
// that form of them.
qarserial exchangeOf(const PRJEntity& e) {
    qarserial s;
    e.getSerial(s);
    return s;
}

// The caller owns the block until an addChild or insertChildAt accepts it.
PRJCutOut* block(const char* name) {
    auto* b = new PRJCutOut();
    b->setName(name);
    return b;
}

std::vector<std::string> namesOf(const PRJComposite& c) {
    std::vector<std::string> names;
    for (auto it = c.beginChildren(); it != c.endChildren(); ++it) names.push_back((*it)->getName());
    return names;
}

TEST(PRJComposite, RefusesNullItselfAncestorsAndObjectsWithAParent) {
    PRJAssembly top;
    auto* middle = new PRJAssembly();
    ASSERT_TRUE(top.addChild(middle));
    auto* bottom = new PRJAssembly();
    ASSERT_TRUE(middle->addChild(bottom));

    EXPECT_FALSE(bottom->addChild(nullptr));
    EXPECT_FALSE(bottom->addChild(bottom));
    EXPECT_FALSE(bottom->addChild(middle));  // has a parent, and is an ancestor
    // A different object bearing an ancestor's serial would close a cycle of
    // identities.
    PRJAssembly twin(top.serial());
    // The twin is a local object, so an accepted call would also leave bottom owning something it
    // must not delete.
    EXPECT_FALSE(bottom->addChild(&twin));
    PRJAssembly other;
    auto* owned = block("owned");
    ASSERT_TRUE(other.addChild(owned));
    EXPECT_FALSE(bottom->addChild(owned));
    EXPECT_EQ(bottom->getChildCount(), 0u);
    EXPECT_EQ(other.getChildCount(), 1u);
    EXPECT_FALSE(bottom->insertChildAt(1, owned));
}

TEST(PRJComposite, PositionsFollowTheListThroughAddInsertAndRemove) {
    PRJAssembly a;
    PRJCutOut* b1 = block("b1");
    PRJCutOut* b2 = block("b2");
    PRJCutOut* b3 = block("b3");
    for (PRJCutOut* b : {b1, b2, b3}) ASSERT_TRUE(a.addChild(b));
    EXPECT_EQ(b3->getPositionInParent(), 3);

    std::unique_ptr<PRJTransfObj> removed(a.removeChild(exchangeOf(*b2)));
    ASSERT_EQ(removed.get(), b2);
    EXPECT_EQ(b2->getParent(), nullptr);
    EXPECT_EQ(b2->getPositionInParent(), 0);
    // Positions count from 1, and 0 stands for no parent: with b2 gone from b1, b2, b3, the last
    // child moves from 3 to 2.
    EXPECT_EQ(b3->getPositionInParent(), 2);
    EXPECT_EQ(a.getChildAtPosition(2), b3);

    // Two children are left, so 0 and 3 both lie outside the list; adding at the end is the work
    // of addChild. The refused calls pass get(), which leaves b2 with the unique_ptr, and
    // release() gives it up for the call that must succeed.
    EXPECT_FALSE(a.insertChildAt(0, removed.get()));
    EXPECT_FALSE(a.insertChildAt(3, removed.get()));
    ASSERT_TRUE(a.insertChildAt(1, removed.release()));
    EXPECT_EQ(namesOf(a), (std::vector<std::string>{"b2", "b1", "b3"}));
    EXPECT_EQ(b1->getPositionInParent(), 2);

    PRJAssembly empty;
    auto loose = std::make_unique<PRJCutOut>();
    // An empty list has no child to insert in front of, so even position 1 is refused and loose
    // keeps its object.
    EXPECT_FALSE(empty.insertChildAt(1, loose.get()));
}

TEST(PRJComposite, SearchAndRemovalReachNestedChildren) {
    PRJAssembly top;
    auto* middle = new PRJAssembly();
    auto* bottom = new PRJAssembly();
    PRJCutOut* deep = block("deep");
    top.addChild(middle);
    middle->addChild(bottom);
    bottom->addChild(deep);

    // The search covers the composite it is called on as well as its descendants; deep lies three
    // levels below top.
    EXPECT_EQ(top.findChildBySerial(exchangeOf(top)), &top);
    EXPECT_EQ(top.findChildBySerial(exchangeOf(*deep)), deep);
    EXPECT_EQ(top.findChildBySerial(qarserial(999, 9, 9, 9)), nullptr);
    EXPECT_EQ(top.findByHierarchicalName("deep"), nullptr);  // names go up to the nearest assembly
    // Neither nested assembly was given a name, so the test asks that something is found, not
    // which one.
    EXPECT_NE(top.findByHierarchicalName(bottom->getName()), nullptr);

    // The removal is asked of top but takes deep out of bottom, its real parent, and leaves bottom
    // empty.
    std::unique_ptr<PRJTransfObj> removed(top.removeChild(exchangeOf(*deep)));
    EXPECT_EQ(removed.get(), deep);
    EXPECT_EQ(deep->getParent(), nullptr);
    EXPECT_TRUE(bottom->isEmpty());
    EXPECT_EQ(top.removeChild(qarserial(999, 9, 9, 9)), nullptr);

    std::vector<PRJTransfObj*> all;
    top.collectChildren(all);
    // The list leaves out top itself and holds middle before the bottom nested in it.
    EXPECT_EQ(all, (std::vector<PRJTransfObj*>{middle, bottom}));
}

TEST(PRJComposite, MovingKeepsTheChildInTheTree) {
    PRJAssembly a;
    PRJCutOut* b1 = block("b1");
    PRJCutOut* b2 = block("b2");
    PRJCutOut* b3 = block("b3");
    for (PRJCutOut* b : {b1, b2, b3}) a.addChild(b);
    // The first argument is the child to go behind, the second the one that moves: b1, b2, b3
    // becomes b2, b3, b1. A null first argument, as below, moves the child to the front.
    EXPECT_TRUE(a.moveChildAfter(b3, b1));
    EXPECT_EQ(namesOf(a), (std::vector<std::string>{"b2", "b3", "b1"}));
    EXPECT_FALSE(a.moveChildAfter(nullptr, b1));
    EXPECT_EQ(namesOf(a), (std::vector<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(b3->getPositionInParent(), 3);

    // An object of another tree is refused rather than linked twice.
    PRJAssembly other;
    PRJCutOut* foreign = block("foreign");
    other.addChild(foreign);
    EXPECT_FALSE(a.moveChildAfter(b1, foreign));
    EXPECT_EQ(foreign->getParent(), &other);
    EXPECT_EQ(a.getChildCount(), 3u);
}

TEST(PRJComposite, UniqueNamesTakeTheFirstFreeNumber) {
    struct Row { const char* name; const char* expected; };
    // Each row is added to Block, Block:1 and Block:3. Block clashes and 1 is taken, so it gets 2;
    // Block:3 clashes, gives up its own number and also gets 2; Block:2 and Cube are free and stay
    // as they are.
    const Row rows[] = {{"Block", "Block:2"}, {"Block:3", "Block:2"}, {"Block:2", "Block:2"}, {"Cube", "Cube"}};
    PRJComposite::enableUniqueChildNames();
    for (const Row& r : rows) {
        PRJAssembly a;
        for (const char* n : {"Block", "Block:1", "Block:3"}) a.addChild(block(n));
        PRJCutOut* child = block(r.name);
        a.addChild(child);
        EXPECT_STREQ(child->getName(), r.expected) << r.name;
    }
    {
        PRJAssembly a;
        a.addChild(block("Block:1"));
        PRJCutOut* child = block("Block");
        a.addChild(child);
        EXPECT_STREQ(child->getName(), "Block");  // no number clashes only with no number
    }
    {
        // A long name that clashes is cut to make room for its number.
        const std::string longName(31, 'L');
        PRJAssembly a;
        a.addChild(block(longName.c_str()));
        PRJCutOut* child = block(longName.c_str());
        a.addChild(child);
        // One letter is given up: 30 letters and the two characters of ":1" make 32.
        EXPECT_EQ(std::string(child->getName()), std::string(30, 'L') + ":1");
        PRJCutOut* third = block(longName.c_str());
        a.addChild(third);
        // The third name is cut to the same 30 letters, where :1 is now taken, so the search for a
        // free number has to look at the shortened name.
        EXPECT_EQ(std::string(third->getName()), std::string(30, 'L') + ":2");
    }
    // With the switch off, two children may bear the same name, as the rest of the test shows.
    PRJComposite::disableUniqueChildNames();
    PRJAssembly a;
    a.addChild(block("Same"));
    PRJCutOut* same = block("Same");
    a.addChild(same);
    EXPECT_STREQ(same->getName(), "Same");
}

TEST(PRJComposite, OnlyMaterialIsAttachedAndChildrenInheritIt) {
    PRJAssembly top;
    auto* inner = new PRJAssembly();
    top.addChild(inner);
    PRJMaterialP material;
    PRJFluidP fluid;
    EXPECT_FALSE(top.attachAttribute(&fluid, 0));
    EXPECT_FALSE(top.attachAttribute(nullptr, 0));
    EXPECT_TRUE(top.attachAttribute(&material, 0));
    // The 2 selects the material, as the detach below confirms. The state is 3 on the assembly the
    // attribute was attached to and 4 on one that inherits it.
    EXPECT_EQ(top.getAttributeState(2, 0), 3);
    EXPECT_EQ(inner->getMaterial(), &material);
    EXPECT_EQ(inner->getAttributeState(2, 0), 4);
    EXPECT_EQ(material.getUseCount(), 1);  // inherited entries are not counted

    auto* late = new PRJAssembly();
    inner->addChild(late);
    // A child added after the attachment inherits as well, here through inner, which has the
    // material only by inheritance itself.
    EXPECT_EQ(late->getMaterial(), &material);

    // Detaching at the top takes the material from the whole branch. It also has to happen before
    // the test ends, since material is declared after top and is destroyed first.
    EXPECT_TRUE(top.detachAttribute(2, 0));
    EXPECT_EQ(late->getMaterial(), nullptr);
    EXPECT_FALSE(top.detachAttribute(1, 0));
    EXPECT_EQ(material.getUseCount(), 0);
}

TEST(PRJAssembly, CloneBringsChildrenWithNewSerialsAndSameNames) {
    PRJAssembly source;
    source.setName("Rack");
    for (const char* n : {"a", "a", "b"}) source.addChild(block(n));
    // The source got its two children named a while the switch was off. It is on during the clone,
    // where the second one would turn into a:1 if copied children were renamed; the switch must
    // still be on afterwards.
    PRJComposite::enableUniqueChildNames();
    std::unique_ptr<PRJTransfObj> clone(source.clone());
    EXPECT_TRUE(PRJComposite::isUniqueChildNames());
    PRJComposite::disableUniqueChildNames();

    auto* copy = dynamic_cast<PRJAssembly*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->hasSameSerial(source));
    EXPECT_EQ(namesOf(*copy), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_FALSE((*copy->beginChildren())->hasSameSerial(**source.beginChildren()));

    // The copy constructor keeps the serial of its source, whereas clone draws a new one; both
    // bring the children along.
    const PRJAssembly sameIdentity(source);
    EXPECT_TRUE(sameIdentity.hasSameSerial(source));
    EXPECT_EQ(sameIdentity.getChildCount(), 3u);
}

TEST(PRJAssembly, AssignmentReplacesChildrenAndSelfAssignmentKeepsThem) {
    PRJAssembly a;
    a.addChild(block("old"));
    PRJAssembly b;
    b.addChild(block("x"));
    b.addChild(block("y"));
    PRJAssembly& self = a;
    // Source and target are the same object here, so deleting the old children before copying
    // would lose them.
    a = self;
    EXPECT_EQ(namesOf(a), (std::vector<std::string>{"old"}));
    a = b;
    EXPECT_EQ(namesOf(a), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(b.getChildCount(), 2u);
}

TEST(PRJComposite, TheTopOfATreeCountsEveryChangeBelowIt) {
    PRJAssembly top;
    auto* middle = new PRJAssembly();
    ASSERT_TRUE(top.addChild(middle));
    std::uint64_t seen = top.getTreeChangeCount();
    PRJTransfObj* nested = block("nested");
    ASSERT_TRUE(middle->addChild(nested));
    // The test asks that the count grows, not by how much, and reads it afresh before each step.
    EXPECT_GT(top.getTreeChangeCount(), seen);

    seen = top.getTreeChangeCount();
    std::unique_ptr<PRJTransfObj> taken(top.removeChild(exchangeOf(*nested)));
    ASSERT_EQ(taken.get(), nested);
    EXPECT_GT(top.getTreeChangeCount(), seen);

    // A tree being built elsewhere is no change of this one.
    seen = top.getTreeChangeCount();
    PRJAssembly detached;
    detached.addChild(block("elsewhere"));
    EXPECT_EQ(top.getTreeChangeCount(), seen);
}

TEST(PRJAssembly, AssignmentFromAnAssemblyOfItsOwnTreeCopiesBeforeItGoes) {
    PRJAssembly outer;
    // The source of the assignment sits inside its target, so its children must be copied before
    // the old ones are deleted. What remains is a copy of kept; inner must not be used after the
    // assignment.
    auto* inner = new PRJAssembly();
    inner->addChild(block("kept"));
    ASSERT_TRUE(outer.addChild(inner));
    ASSERT_TRUE(outer.addChild(block("dropped")));
    outer = *inner;  // inner is destroyed with outer's old children
    EXPECT_EQ(namesOf(outer), (std::vector<std::string>{"kept"}));
}

// Logs the visits it overrides in the order they arrive, while its two flags steer the traversal
// and have to be set before accept. Without the using lines, the overloads declared here would
// hide the others of the base class.
struct EnterLeave : QARVisitor {
    using QARVisitor::endVisit;
    using QARVisitor::visit;
    std::vector<std::string> seen;
    bool unavailable = false;
    bool skipDeactivated = false;
    void visit(PRJComposite* c) override { seen.push_back(std::string("enter ") + c->getName()); }
    void endVisit(PRJComposite* c) override { seen.push_back(std::string("leave ") + c->getName()); }
    void endVisit(PRJAssembly* a) override { seen.push_back(std::string("assembly ") + a->getName()); }
    void visit(PRJCutOut* c) override { seen.push_back(c->getName()); }
    bool visitsUnavailableObjects() override { return unavailable; }
    // Mode 1 leaves deactivated objects out and mode 0 lets them through.
    int getTraversalMode() override { return skipDeactivated ? 1 : 0; }
};

TEST(PRJAssembly, VisitingHonoursProductFeaturesAndDeactivation) {
    PRJAssembly top;
    top.setName("top");
    PRJCutOut* on = block("on");
    PRJCutOut* off = block("off");
    on->setStatus(0);
    off->setStatus(0);
    off->setDeactivated(1);
    top.addChild(on);
    top.addChild(off);

    EnterLeave all;
    top.accept(all);
    // The assembly is first visited as a composite, its children come between enter and leave, and
    // its own endVisit closes the visit.
    EXPECT_EQ(all.seen, (std::vector<std::string>{"enter top", "on", "off", "leave top", "assembly top"}));

    EnterLeave active;
    active.skipDeactivated = true;
    top.accept(active);
    EXPECT_EQ(active.seen, (std::vector<std::string>{"enter top", "on", "leave top", "assembly top"}));

    top.setStatus(8);  // requires a market the test process does not run
    EnterLeave none;
    top.accept(none);
    // A refused assembly closes off its whole branch, so on is missing too although its own status
    // is 0.
    EXPECT_TRUE(none.seen.empty());
    EnterLeave anyway;
    anyway.unavailable = true;
    top.accept(anyway);
    // The visitor's answer overrides the status, and the five entries of the first visit return,
    // with off among them because the mode is 0 again.
    EXPECT_EQ(anyway.seen.size(), 5u);
}

TEST(PRJComposite, BoxesUniteTheChildrenThatBearOne) {
    PRJAssembly top;
    EXPECT_FALSE(top.getLocalBox().valid);
    auto* empty = new PRJAssembly();
    top.addChild(empty);
    // An empty nested assembly bears no box, so top still has none.
    EXPECT_FALSE(top.getAngledGlobalBox().valid);
    auto* b = new PRJCutOut(qarserial(), CGVector(1, 2, 3), CGVector(1, 1, 1));
    b->setStatus(0);
    top.addChild(b);
    const QARDoubleBox box = top.getAngledGlobalBox();
    ASSERT_TRUE(box.valid);
    // The cutout starts at (1, 2, 3) with unit size, so x begins at 1 and z ends at 3 + 1 = 4. Had
    // the empty assembly counted as a box at the origin, xmin would be 0.
    EXPECT_DOUBLE_EQ(box.xmin, 1.0);
    EXPECT_DOUBLE_EQ(box.zmax, 4.0);
}

}  // namespace
