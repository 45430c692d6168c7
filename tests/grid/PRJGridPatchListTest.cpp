/*
 * Checks a list that keeps grid patches in separate chains by direction, numbers them from one
 * within each chain and finds them by serial. The helpers build a patch from a raw record and read
 * its serial back, which the tests then use to find, remove and insert. Ownership moves with the
 * calls: an added patch is left to the list, while a removed or refused one is the caller's to
 * delete.
 */
#include "grid/PRJGridPatchList.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// Returns a raw new patch that must be given to a list or deleted. The index must be unique within
// a test, because the second serial word is 1 for each patch.
PRJGridPatch* patchOf(int direction, std::uint32_t index)
{
    GridPatchRecord record;
    record.setInt32(52, direction);
    // The identity head: the serial in exchange order, index word first.
    record.setUInt32(0, index);
    record.setUInt32(4, 1);
    return new PRJGridPatch(record);
}

qarserial serialOf(const PRJGridPatch* patch)
{
    qarserial out;
    return patch->getSerial(out);
}

TEST(PRJGridPatchList, PatchesAreNumberedFromOneInTheirDirection)
{
    PRJGridPatchList list;
    PRJGridPatch* first = patchOf(2, 11);
    PRJGridPatch* second = patchOf(2, 12);
    ASSERT_TRUE(list.add(first));
    ASSERT_TRUE(list.add(second));
    ASSERT_TRUE(list.add(patchOf(3, 13)));
    EXPECT_EQ(list.getCount(1), 0);
    EXPECT_EQ(list.getCount(2), 2);
    EXPECT_EQ(list.getCount(3), 1);
    EXPECT_EQ(list.getPatch(1, 2), first);
    EXPECT_EQ(list.getPatch(2, 2), second);
    // Valid numbers run from 1 to the count, so 0 and 3 give null when there are two patches, as
    // does number 1 in an empty direction.
    EXPECT_EQ(list.getPatch(0, 2), nullptr);
    EXPECT_EQ(list.getPatch(3, 2), nullptr);
    EXPECT_EQ(list.getPatch(1, 1), nullptr);
    EXPECT_FALSE(list.add(nullptr));
}

TEST(PRJGridPatchList, OtherDirectionsCountAsZ)
{
    PRJGridPatchList list;
    list.add(patchOf(0, 21));
    list.add(patchOf(4, 22));
    EXPECT_EQ(list.getCount(3), 2);
    // The mapping applies to queries as well: asking for direction 0 counts the chain of direction
    // 3.
    EXPECT_EQ(list.getCount(0), 2);
    EXPECT_EQ(list.getCount(1), 0);
}

TEST(PRJGridPatchList, FindRemoveAndInsertBySerial)
{
    PRJGridPatchList list;
    PRJGridPatch* a = patchOf(1, 31);
    PRJGridPatch* b = patchOf(1, 32);
    PRJGridPatch* c = patchOf(1, 33);
    PRJGridPatch* z = patchOf(3, 34);
    for (PRJGridPatch* p : {a, b, c, z})
        list.add(p);
    EXPECT_EQ(list.find(serialOf(z)), z);
    EXPECT_EQ(list.find(qarserial(99, 1, 0, 0)), nullptr);
    // Removing the tail leaves the new tail under the cursor; the removed
    // patch is the caller's.
    std::unique_ptr<PRJGridPatch> removed(list.remove(serialOf(c)));
    EXPECT_EQ(removed.get(), c);
    EXPECT_EQ(list.getCurrent(1), b);
    EXPECT_EQ(list.getCount(1), 2);
    // Removing the head makes the second the head.
    std::unique_ptr<PRJGridPatch> head(list.remove(serialOf(a)));
    EXPECT_EQ(list.getPatch(1, 1), b);
    std::unique_ptr<PRJGridPatch> only(list.remove(serialOf(b)));
    EXPECT_EQ(list.getCount(1), 0);
    EXPECT_EQ(list.getCurrent(1), nullptr);
    // The serial is no longer in the list, so a second removal gives null. The patch itself is
    // still alive, held by the pointer above.
    EXPECT_EQ(list.remove(serialOf(b)), nullptr);

    PRJGridPatch* after = patchOf(1, 35);
    // The new patch carries direction 1 but joins the chain of the patch it follows, so direction
    // 3 grows to two and direction 1 stays empty.
    EXPECT_TRUE(list.insertAfter(after, serialOf(z)));
    EXPECT_EQ(list.getCount(3), 2);
    EXPECT_EQ(list.getPatch(2, 3), after);
    PRJGridPatch* stray = patchOf(1, 36);
    EXPECT_FALSE(list.insertAfter(stray, qarserial(98, 1, 0, 0)));
    // With an unknown serial to follow, the list does not take the patch, so it is deleted here.
    delete stray;

    std::ostringstream out;
    out << list;
    // Searching backwards from position 0 makes this a prefix check.
    EXPECT_EQ(out.str().rfind("GridPatchList \n direction 1\n number of patches 0\n", 0), 0u);
}

} // namespace
