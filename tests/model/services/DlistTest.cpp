/*
 * Runs Dlist in its two uses: as a tagged list of serials without duplicates, and as an owner of
 * heap items reached through a cursor. Serials go in by add or toggle and are read by rewind
 * followed by next; items go in as unique_ptrs and are walked by toHead and step. Both ways of
 * reading move a position stored in the list itself, so the helpers that read a whole list also
 * change its state, whereas forEach does not.
 */
#include "model/entity/Dlist.h"
#include "core/qarserial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Three of the four words are fixed, so within these tests equal indices mean equal serials.
qarserial serial(std::uint32_t index) { return qarserial(index, 0x5000u, 0x600u, 0x70u); }

// Leaves the reading position at the end, so a test that checks next or atEnd does so before
// calling this or rewinds afterwards.
std::vector<std::uint32_t> indices(Dlist<qarserial>& list)
{
    std::vector<std::uint32_t> out;
    list.rewind();
    qarserial s;
    while (list.next(s))
        out.push_back(s.index());
    return out;
}

// Counts live items, so tests see what the list frees.
struct Tracked {
    // Shared by all tests in the process: each test has to bring it back to 0, or the counts of
    // the next one are off.
    static int alive;
    int value;
    // Only this constructor counts up. The implicit copy constructor does not, so copying a
    // Tracked would make the count too low once the copy dies.
    explicit Tracked(int v) : value(v) { ++alive; }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;

// Moves the cursor, so tests look at current() first when the position after an operation matters.
std::vector<int> walk(Dlist<Tracked>& list)
{
    std::vector<int> out;
    for (Tracked* t = list.toHead(); t; t = list.step())
        out.push_back(t->value);
    return out;
}

}  // namespace

TEST(SerialList, StartsEmptyAtEndWithTag19)
{
    Dlist<qarserial> list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.getTag(), 19u);
    EXPECT_EQ(list.count(), 0);
    // Given a known value so that a failed last() can be seen to leave its argument alone.
    qarserial s = serial(9);
    EXPECT_FALSE(list.last(s));
    EXPECT_EQ(s, serial(9));
    EXPECT_FALSE(list.next(s));
}

TEST(SerialList, AddKeepsOrderAndRefusesDuplicatesUnderOneTag)
{
    Dlist<qarserial> list;
    EXPECT_EQ(list.add(serial(3), 19), 1);
    EXPECT_EQ(list.add(serial(1), 19), 1);
    EXPECT_EQ(list.add(serial(2), 19), 1);
    // A refused duplicate returns 0 and keeps its first place, so the order stays 3, 1, 2.
    EXPECT_EQ(list.add(serial(1), 19), 0);
    EXPECT_EQ(indices(list), (std::vector<std::uint32_t>{3, 1, 2}));
    EXPECT_EQ(list.count(), 3);
    qarserial last;
    ASSERT_TRUE(list.last(last));
    EXPECT_EQ(last, serial(2));
    // Equality takes all four words: the same index of another process is
    // another serial.
    EXPECT_EQ(list.add(qarserial(1, 0x5000u, 0x600u, 0x71u), 19), 1);
    EXPECT_EQ(list.count(), 4);
}

TEST(SerialList, AnotherTagStartsTheListAfresh)
{
    Dlist<qarserial> list;
    list.add(serial(1), 19);
    list.add(serial(2), 19);
    // Serial 2 is already in the list, but tag 7 differs from 19, so the list is emptied before
    // the duplicate check can refuse it. The call returns 1 and only 2 remains.
    EXPECT_EQ(list.add(serial(2), 7), 1);
    EXPECT_EQ(list.getTag(), 7u);
    EXPECT_EQ(indices(list), (std::vector<std::uint32_t>{2}));
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    // Clearing resets the tag as well, here from 7 back to 19.
    EXPECT_EQ(list.getTag(), 19u);
}

// The result tells what happened: 0 for added, 1 for removed, 2 for restarted under another tag. A
// serial toggled out and in again goes to the end, which turns 1, 2 into 2, 1.
TEST(SerialList, ToggleRemovesAndAddsAndRestartsUnderANewTag)
{
    Dlist<qarserial> list;
    list.add(serial(1), 4);
    list.add(serial(2), 4);
    EXPECT_EQ(list.toggle(serial(3), 4), 0);
    EXPECT_EQ(list.toggle(serial(3), 4), 1);
    EXPECT_EQ(indices(list), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(list.toggle(serial(1), 4), 1);
    EXPECT_EQ(list.toggle(serial(1), 4), 0);
    EXPECT_EQ(indices(list), (std::vector<std::uint32_t>{2, 1}));
    // The new tag wins over removal: serial 2 is present, yet it ends up as the only element
    // instead of being taken out.
    EXPECT_EQ(list.toggle(serial(2), 5), 2);
    EXPECT_EQ(list.getTag(), 5u);
    EXPECT_EQ(indices(list), (std::vector<std::uint32_t>{2}));
}

TEST(SerialList, RemoveTakesTheElementFromAnyPlace)
{
    // The rows remove the head, the middle and the tail, which each mend different links.
    struct Row {
        std::uint32_t removed;
        std::vector<std::uint32_t> left;
    } rows[] = {{1, {2, 3}}, {2, {1, 3}}, {3, {1, 2}}};
    for (const Row& r : rows) {
        Dlist<qarserial> list;
        for (std::uint32_t i : {1u, 2u, 3u})
            list.add(serial(i), 19);
        EXPECT_EQ(list.remove(serial(r.removed)), 1);
        EXPECT_EQ(list.remove(serial(r.removed)), 0);
        EXPECT_FALSE(list.contains(serial(r.removed)));
        EXPECT_EQ(indices(list), r.left);
        // Adding after a removal appends at the end.
        list.add(serial(r.removed), 19);
        // In the row that removes 3 the tail itself is gone, so this append works only if the
        // list's end was moved back to 2.
        qarserial last;
        list.last(last);
        EXPECT_EQ(last, serial(r.removed));
    }
    Dlist<qarserial> one;
    one.add(serial(1), 19);
    EXPECT_EQ(one.remove(serial(1)), 1);
    EXPECT_TRUE(one.isEmpty());
    EXPECT_EQ(one.remove(serial(1)), 0);
}

TEST(SerialList, ReadingStopsAfterTheLastElement)
{
    Dlist<qarserial> list;
    list.add(serial(1), 19);
    list.add(serial(2), 19);
    list.rewind();
    EXPECT_FALSE(list.atEnd());
    qarserial s;
    ASSERT_TRUE(list.next(s));
    EXPECT_EQ(s, serial(1));
    EXPECT_FALSE(list.atEnd());
    ASSERT_TRUE(list.next(s));
    EXPECT_EQ(s, serial(2));
    // The end is reached with the reading of the last element, not with the first failed read
    // after it.
    EXPECT_TRUE(list.atEnd());
    EXPECT_FALSE(list.next(s));
    EXPECT_EQ(s, serial(2));
}

TEST(SerialList, CopyToReplacesTheTargetButNotItsTag)
{
    Dlist<qarserial> source;
    source.add(serial(1), 8);
    source.add(serial(2), 8);
    Dlist<qarserial> target;
    target.add(serial(9), 3);
    target.add(serial(8), 3);
    source.copyTo(target);
    EXPECT_EQ(target.getTag(), 3u);
    // Copying also sets the target's reading to its first element, so next works below without a
    // rewind.
    EXPECT_FALSE(target.atEnd());
    qarserial first;
    ASSERT_TRUE(target.next(first));
    EXPECT_EQ(first, serial(1));
    EXPECT_EQ(indices(target), (std::vector<std::uint32_t>{1, 2}));
    // The copy is independent of its source.
    source.remove(serial(1));
    EXPECT_EQ(indices(target), (std::vector<std::uint32_t>{1, 2}));

    // Copying a list onto itself must not empty it before its elements have been read.
    source.copyTo(source);
    EXPECT_EQ(indices(source), (std::vector<std::uint32_t>{2}));

    Dlist<qarserial> empty;
    empty.copyTo(target);
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(target.atEnd());
}

TEST(ItemList, AppendWalkAndDestroyOwnTheItems)
{
    {
        Dlist<Tracked> list;
        EXPECT_EQ(list.toHead(), nullptr);
        EXPECT_EQ(list.step(), nullptr);
        for (int i = 1; i <= 3; ++i)
            list.append(std::make_unique<Tracked>(i));
        // A null item is ignored, so the count stays at 3 and the cursor stays on the last real
        // item.
        list.append(nullptr);
        EXPECT_EQ(list.count(), 3);
        EXPECT_EQ(list.current()->value, 3);
        EXPECT_EQ(walk(list), (std::vector<int>{1, 2, 3}));
        // The walk ends with the cursor left on the tail.
        EXPECT_EQ(list.current()->value, 3);
        EXPECT_EQ(Tracked::alive, 3);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(ItemList, UnlinkHandsTheItemBackAndMovesTheCursor)
{
    // After an unlink the cursor goes to the following item, or to the preceding one if the tail
    // was taken: unlinking 1 leaves it on 2, unlinking 2 on 3, unlinking 3 on 2.
    struct Row {
        int steps;          // from the head to the node to unlink
        int cursorAfter;    // value under the cursor afterwards
        std::vector<int> left;
    } rows[] = {{0, 2, {2, 3}}, {1, 3, {1, 3}}, {2, 2, {1, 2}}};
    for (const Row& r : rows) {
        Dlist<Tracked> list;
        for (int i = 1; i <= 3; ++i)
            list.append(std::make_unique<Tracked>(i));
        list.toHead();
        for (int i = 0; i < r.steps; ++i)
            list.step();
        std::unique_ptr<Tracked> item = list.unlinkCursor();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->value, r.steps + 1);
        ASSERT_NE(list.current(), nullptr);
        EXPECT_EQ(list.current()->value, r.cursorAfter) << r.steps;
        EXPECT_EQ(walk(list), r.left);
        // Still three, because the unlinked item now belongs to the local pointer and the other
        // two to the list.
        EXPECT_EQ(Tracked::alive, 3);
    }
    Dlist<Tracked> one;
    one.append(std::make_unique<Tracked>(1));
    // The returned pointer is a temporary that frees the item at the end of this statement, so the
    // live count reaches 0 while the list is still in scope.
    EXPECT_EQ(one.unlinkCursor()->value, 1);
    EXPECT_TRUE(one.isEmpty());
    EXPECT_EQ(one.current(), nullptr);
    EXPECT_EQ(one.unlinkCursor(), nullptr);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(ItemList, InsertAfterCursorKeepsTheCursor)
{
    Dlist<Tracked> list;
    // With no cursor to insert after, the first item of an empty list becomes the cursor.
    list.insertAfterCursor(std::make_unique<Tracked>(1));
    EXPECT_EQ(list.current()->value, 1);
    list.append(std::make_unique<Tracked>(3));
    // Appending moved the cursor to 3, so it is set back to 1 for 2 to land in between.
    list.toHead();
    list.insertAfterCursor(std::make_unique<Tracked>(2));
    EXPECT_EQ(list.current()->value, 1);
    // After the tail the new item becomes the tail.
    list.step();
    list.step();
    list.insertAfterCursor(std::make_unique<Tracked>(4));
    EXPECT_EQ(walk(list), (std::vector<int>{1, 2, 3, 4}));
    // Appending after an insertion behind the tail shows that the list's end moved on to 4.
    list.append(std::make_unique<Tracked>(5));
    EXPECT_EQ(walk(list), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(SerialList, ForEachReadsWithoutDisturbingAReading)
{
    Dlist<qarserial> list;
    for (std::uint32_t i : {1u, 2u, 3u})
        list.add(serial(i), 19);
    list.rewind();
    qarserial s;
    list.next(s);
    std::vector<std::uint32_t> seen;
    list.forEach([&](const qarserial& each) { seen.push_back(each.index()); });
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2, 3}));
    // One element was read before forEach went over all three, so the reading goes on with 2.
    ASSERT_TRUE(list.next(s));
    EXPECT_EQ(s, serial(2));
}
