/*
 * Checks the structures behind fast look-ups and naming in the object tree: the index from serial
 * to entity, the table of child names in use, and the walk of a visitor over a child list that
 * changes under it. The index is compared with an ordered map as reference, the others with small
 * cases worked out by hand. The last tests follow names through a container with the class-wide
 * switch for unique child names turned on, and an entity renamed from its own name buffer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/assemblies/ChildNames.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/ObjectIndex.h"

namespace {

// The index against a plain ordered map through random insertions,
// replacements and removals over few distinct serials, so that entries share
// probe runs and removals have to close the gaps they leave.
TEST(ObjectIndexTable, AnswersAsAnOrderedMapThroughInsertionsAndRemovals) {
    // A fixed seed makes each run repeat the same steps, so a failing step number can be reached
    // again.
    std::mt19937 rng(7);
    std::vector<std::unique_ptr<PRJNotes>> entities;
    for (int i = 0; i < 3000; ++i) {
        entities.push_back(std::make_unique<PRJNotes>());
        // There are 700 times 3, or 2100, possible serials for 3000 entities, so several entities
        // must share a serial. That makes the insertion of a taken key and the removal by another
        // entity really happen.
        entities.back()->serial() = qarserial(1 + rng() % 700, rng() % 3, 5, 9);
    }
    ObjectIndex index;
    std::map<qarserial, PRJEntity*, SerialKeyOrder> reference;
    for (int step = 0; step < 20000; ++step) {
        PRJNotes* e = entities[rng() % entities.size()].get();
        const qarserial key = e->serial();
        switch (rng() % 4) {
            case 0:
                // Insertion keeps the entry already held under a key and answers false, as emplace
                // does, while assign below replaces it.
                EXPECT_EQ(index.insert(e), reference.emplace(key, e).second);
                break;
            case 1:
                index.assign(e);
                reference[key] = e;
                break;
            case 2:
                index.erase(key);
                reference.erase(key);
                break;
            default: {
                // This form removes the entry only if it holds this very entity. Another entity
                // with the same serial must stay.
                index.erase(key, e);
                auto found = reference.find(key);
                if (found != reference.end() && found->second == e) reference.erase(found);
            }
        }
        ASSERT_EQ(index.size(), reference.size());
        // The probe is drawn anew, so many look-ups ask for keys that are absent, and those must
        // end in null after removals too.
        const qarserial probe(1 + rng() % 700, rng() % 3, 5, 9);
        const auto expected = reference.find(probe);
        ASSERT_EQ(index.find(probe), expected == reference.end() ? nullptr : expected->second) << "step " << step;
    }
    for (const auto& entry : reference) EXPECT_EQ(index.find(entry.first), entry.second);
    std::vector<PRJEntity*> walked, expected;
    for (const auto& entry : index) walked.push_back(entry.second);
    for (const auto& entry : reference) expected.push_back(entry.second);
    // Vectors compare element by element, so the index must also be walked in the order of
    // SerialKeyOrder.
    EXPECT_EQ(walked, expected);
    index.clear();
    EXPECT_EQ(index.find(entities[0]->serial()), nullptr);
}

TEST(ChildNameTable, TheFirstFreeNumberFollowsTheNamesInUse) {
    ChildNames names;
    EXPECT_EQ(names.firstFreeNumber("Block"), 1);
    for (const char* name : {"Block", "Block:1", "Block:2", "Block:4", "Block:0", "block:3", "Block:x"})
        names.add(name);
    // The number -1 asks for the bare name without any suffix.
    EXPECT_TRUE(names.uses("Block", -1));
    EXPECT_TRUE(names.uses("Block", 0));
    EXPECT_FALSE(names.uses("Block", 3));
    EXPECT_TRUE(names.uses("Block:x", -1));
    // 1, 2 and 4 are taken. "block:3" does not fill the gap, because upper and lower case make
    // different names.
    EXPECT_EQ(names.firstFreeNumber("Block"), 3);
    EXPECT_EQ(names.firstFreeNumber("block"), 1);
    names.add("Block:3");
    // 3 has just been taken and 4 was before, so the search goes on to 5.
    EXPECT_EQ(names.firstFreeNumber("Block"), 5);
    // A number used twice stays in use until both have gone.
    names.add("Block:2");
    names.remove("Block:2");
    EXPECT_EQ(names.firstFreeNumber("Block"), 5);
    names.remove("Block:2");
    EXPECT_EQ(names.firstFreeNumber("Block"), 2);
    names.remove("Block:1");
    EXPECT_EQ(names.firstFreeNumber("Block"), 1);
    names.remove("Block:9");  // never held
    EXPECT_FALSE(names.uses("Block", 9));
}

// A visitor that may change the container's child list while it walks.
struct EditingVisitor : QARVisitor {
    using QARVisitor::visit;
    // Gathers names over the visitor's whole life, so a second walk needs a fresh visitor.
    std::vector<std::string> seen;
    std::function<void(PRJCutOut*)> onVisit;
    void visit(PRJCutOut* block) override {
        seen.push_back(block->getName());
        if (onVisit) onVisit(block);
    }
    bool visitsUnavailableObjects() override { return true; }
};

// Children are handed over to the container. The map keeps plain pointers by name, and a removed
// block stays usable through it only while the test holds the pointer that removeChild returned.
struct WalkEdits : ::testing::Test {
    PRJAssembly container;
    std::map<std::string, PRJCutOut*> blocks;
    void SetUp() override {
        for (const char* name : {"A", "B", "C", "D"}) add(name);
    }
    PRJCutOut* add(const char* name) {
        auto* block = new PRJCutOut();
        block->setName(name);
        container.addChild(block);
        blocks[name] = block;
        return block;
    }
    qarserial serialOf(const char* name) {
        qarserial s;
        blocks[name]->getSerial(s);
        return s;
    }
    std::vector<std::string> walk(EditingVisitor& visitor) {
        container.accept(visitor);
        return visitor.seen;
    }
};

TEST_F(WalkEdits, AChangeOfTheListMidWalkIsSeenAsTheListWalkSawIt) {
    std::unique_ptr<PRJTransfObj> taken;
    EditingVisitor visitor;
    visitor.onVisit = [&](PRJCutOut* block) {
        if (std::string(block->getName()) != "B") return;
        // At B, D leaves before its turn, E joins at the end and an unnamed block goes in at index
        // 1, ahead of B's new place. The walk still meets C and E, and the next one counts A, the
        // unnamed block, B, C and E.
        taken.reset(container.removeChild(serialOf("D")));
        add("E");
        container.insertChildAt(1, new PRJCutOut());  // before the walk's place: not visited
    };
    EXPECT_EQ(walk(visitor), (std::vector<std::string>{"A", "B", "C", "E"}));
    EditingVisitor again;
    EXPECT_EQ(walk(again).size(), 5u);
}

TEST_F(WalkEdits, AChildThatLeavesWhileVisitedEndsTheWalkOfItsList) {
    std::unique_ptr<PRJTransfObj> taken;
    EditingVisitor visitor;
    visitor.onVisit = [&](PRJCutOut* block) {
        // The removed block is kept in taken, since its visit is still running when the callback
        // returns. The walk then stops, and C and D are met only by the next one.
        if (std::string(block->getName()) == "B") taken.reset(container.removeChild(serialOf("B")));
    };
    EXPECT_EQ(walk(visitor), (std::vector<std::string>{"A", "B"}));
    EditingVisitor again;
    EXPECT_EQ(walk(again), (std::vector<std::string>{"A", "C", "D"}));
}

TEST(UniqueChildNames, ARenamedChildFreesItsOldNumberAndTakesItsNewOne) {
    // The switch belongs to the class and not to one container, so it is turned off again at the
    // end, after the container has gone out of scope.
    PRJComposite::enableUniqueChildNames();
    {
        PRJAssembly container;
        std::vector<PRJCutOut*> added;
        for (int i = 0; i < 4; ++i) {
            added.push_back(new PRJCutOut());
            added.back()->setName("Block");
            container.addChild(added.back());
        }
        EXPECT_STREQ(added[3]->getName(), "Block:3");
        added[1]->setName("Other");  // "Block:1" is free again
        // This frees 2 and takes 7. The next "Block:7" therefore collides and gets the lowest free
        // number of "Block", which is 1.
        added[2]->setName("Block:7");
        auto* next = new PRJCutOut();
        next->setName("Block:7");
        container.addChild(next);
        EXPECT_STREQ(next->getName(), "Block:1");
        auto* last = new PRJCutOut();
        last->setName("Other");
        container.addChild(last);
        EXPECT_STREQ(last->getName(), "Other:1");
    }
    PRJComposite::disableUniqueChildNames();
}

TEST(EntityNames, AnEntityGivenItsOwnNameKeepsIt) {
    PRJCutOut block;
    block.setName("Block:12");
    // The argument points into the entity's own name, so setName must not destroy its source
    // before it has copied it.
    block.setName(block.getName());
    EXPECT_STREQ(block.getName(), "Block:12");
    // Six characters, "Block:", are skipped, so source and target overlap and "12" has to move to
    // the front.
    block.setName(block.getName() + 6);  // a tail of its own name
    EXPECT_STREQ(block.getName(), "12");
}

}  // namespace
