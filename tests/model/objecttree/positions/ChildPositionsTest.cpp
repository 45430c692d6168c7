// Positions of children in a container as callers read them, after long
// runs of mixed edits, checked against a plain vector kept beside the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJCutOut.h"

namespace {

qarserial exchangeOf(const PRJEntity& e) {
    qarserial s;
    e.getSerial(s);
    return s;
}

// Every child answers its own position, the position answers the child,
// and the list walks in the same order.
void expectSame(const PRJComposite& tree, const std::vector<PRJTransfObj*>& expected) {
    ASSERT_EQ(tree.getChildCount(), expected.size());
    std::size_t i = 0;
    for (auto it = tree.beginChildren(); it != tree.endChildren(); ++it, ++i) {
        ASSERT_EQ(*it, expected[i]) << "list order at " << i + 1;
        ASSERT_EQ((*it)->getPositionInParent(), static_cast<int>(i + 1));
        ASSERT_EQ(tree.getChildAtPosition(static_cast<int>(i + 1)), *it);
    }
    EXPECT_EQ(tree.getChildAtPosition(0), nullptr);
    EXPECT_EQ(tree.getChildAtPosition(static_cast<int>(expected.size() + 1)), nullptr);
}

TEST(ChildPositions, MixedEditsKeepPositionsListAndLookupsInStep) {
    PRJAssembly tree;
    std::vector<PRJTransfObj*> expected;
    std::vector<std::unique_ptr<PRJTransfObj>> loose;
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        const unsigned what = random() % 6;
        if (what <= 1 || expected.empty()) {
            auto* child = new PRJCutOut();
            ASSERT_TRUE(tree.addChild(child));
            expected.push_back(child);
        } else if (what == 2) {
            auto* child = new PRJCutOut();
            const std::size_t at = random() % expected.size();
            ASSERT_TRUE(tree.insertChildAt(static_cast<int>(at + 1), child));
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), child);
        } else if (what == 3) {
            const std::size_t at = random() % expected.size();
            PRJTransfObj* gone = tree.removeChild(exchangeOf(*expected[at]));
            ASSERT_EQ(gone, expected[at]);
            EXPECT_EQ(gone->getParent(), nullptr);
            EXPECT_EQ(gone->getPositionInParent(), 0);
            loose.emplace_back(gone);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (what == 4) {
            PRJTransfObj* child = expected[random() % expected.size()];
            PRJTransfObj* after = random() % 4 == 0 ? nullptr : expected[random() % expected.size()];
            if (after == child) continue;
            tree.moveChildAfter(after, child);
            expected.erase(std::find(expected.begin(), expected.end(), child));
            auto to = after ? std::find(expected.begin(), expected.end(), after) + 1 : expected.begin();
            expected.insert(to, child);
        } else {
            // A removed child comes back at a random place.
            if (loose.empty()) continue;
            PRJTransfObj* back = loose.back().release();
            loose.pop_back();
            const std::size_t at = random() % (expected.size() + 1);
            if (at == expected.size()) {
                ASSERT_TRUE(tree.addChild(back));
            } else {
                ASSERT_TRUE(tree.insertChildAt(static_cast<int>(at + 1), back));
            }
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), back);
        }
        if (step % 97 == 0) expectSame(tree, expected);
    }
    expectSame(tree, expected);
}

TEST(ChildPositions, AChildWhoseSerialChangedIsStillFoundAndRemoved) {
    PRJAssembly tree;
    auto* first = new PRJCutOut();
    auto* second = new PRJCutOut();
    tree.addChild(first);
    tree.addChild(second);
    const qarserial old = exchangeOf(*first);
    first->renewSerial();
    EXPECT_EQ(tree.removeChild(old), nullptr);
    std::unique_ptr<PRJTransfObj> gone(tree.removeChild(exchangeOf(*first)));
    EXPECT_EQ(gone.get(), first);
    EXPECT_EQ(second->getPositionInParent(), 1);
    EXPECT_EQ(tree.getChildAtPosition(1), second);
}

TEST(ChildPositions, RemovalFindsTheObjectAtAnyDepthAndRenumbersOnlyItsOwnList) {
    PRJAssembly top;
    auto* inner = new PRJAssembly();
    auto* before = new PRJCutOut();
    auto* deep = new PRJCutOut();
    auto* after = new PRJCutOut();
    top.addChild(before);
    top.addChild(inner);
    inner->addChild(new PRJCutOut());
    inner->addChild(deep);
    inner->addChild(after);
    std::unique_ptr<PRJTransfObj> gone(top.removeChild(exchangeOf(*deep)));
    EXPECT_EQ(gone.get(), deep);
    EXPECT_EQ(after->getPositionInParent(), 2);
    EXPECT_EQ(inner->getPositionInParent(), 2);
    EXPECT_EQ(before->getPositionInParent(), 1);
}

TEST(ChildPositions, AChildHeldAlreadyIsNotLinkedTwiceWhenItsParentLinkWasCleared) {
    PRJAssembly tree;
    auto* child = new PRJCutOut();
    tree.addChild(child);
    tree.addChild(new PRJCutOut());
    child->setParent(nullptr);
    EXPECT_FALSE(tree.addChild(child));
    EXPECT_FALSE(tree.insertChildAt(2, child));
    EXPECT_EQ(tree.getChildCount(), 2u);
    std::size_t walked = 0;
    for (auto it = tree.beginChildren(); it != tree.endChildren(); ++it) ++walked;
    EXPECT_EQ(walked, 2u);
    child->setParent(&tree);
}

TEST(ChildPositions, CopiesStartWithPositionsOfTheirOwn) {
    PRJAssembly tree;
    for (int i = 0; i < 5; ++i) tree.addChild(new PRJCutOut());
    std::unique_ptr<PRJTransfObj> copy(tree.clone());
    auto* assembly = dynamic_cast<PRJAssembly*>(copy.get());
    ASSERT_NE(assembly, nullptr);
    std::vector<PRJTransfObj*> children;
    assembly->getChildren(children);
    ASSERT_EQ(children.size(), 5u);
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->getParent(), assembly);
        EXPECT_EQ(children[i]->getPositionInParent(), static_cast<int>(i + 1));
    }
}

} // namespace
