/*
 * Follows a grid patch from its flat settings record to the lines it adds to a key-point list. A
 * helper writes records at fixed byte offsets, patches are built from them, and the outcome is
 * read back through getters, a second record, a text dump or the entry count of a list. Patches
 * and lists are built anew inside the tests, so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "grid/GridTextFailure.h"
#include "grid/PRJGridList.h"
#include "grid/PRJGridPatchList.h"

namespace {

// Leaves the name bytes, which start at offset 16, untouched. The fixed words 7, 8 and 0xDEADBEEF
// differ from each other, so a dropped or swapped word shows in a byte comparison.
GridPatchRecord recordOf(int direction, float start, float end, int stepType, int cells, float maxSize,
                         int distribution, float power)
{
    GridPatchRecord r;
    r.setInt32(52, direction);
    r.setFloat(56, start);
    r.setInt32(60, 7);
    r.setFloat(64, end);
    r.setInt32(68, 8);
    r.setInt32(72, stepType);
    r.setInt32(76, cells);
    r.setFloat(80, maxSize);
    r.setUInt32(84, 0xDEADBEEF);
    r.setInt32(88, distribution);
    r.setFloat(92, power);
    return r;
}

TEST(GridPatch, RecordRoundTripKeepsTheSettingsAndTheReservedWord)
{
    GridPatchRecord in = recordOf(2, 0.5f, 0.75f, 1, 12, 0.1f, 0, 2.5f);
    // The 36 bytes run from 16 to 51 and stop just short of the direction at 52. The patch must
    // therefore cut the name by itself, at 32 characters.
    std::memset(in.data() + 16, 'n', 36); // a name without its terminating zero
    PRJGridPatch patch(in);
    EXPECT_EQ(std::strlen(patch.getName()), 32u);
    GridPatchRecord out;
    patch.getRecord(out);
    // These 44 bytes, 52 to 95, span all the words recordOf writes, the reserved one at 84
    // included.
    EXPECT_EQ(std::memcmp(in.data() + 52, out.data() + 52, 44), 0);
    // Offset 48 is 16 + 32, the terminator behind the longest name.
    EXPECT_EQ(out.data()[48], 0);
    int distribution = -1;
    float power = 0;
    // With distribution 0 the getter reports a power of 1, while the stored 2.5 still goes back
    // into the record.
    EXPECT_EQ(patch.getDistribution(distribution, power), 0);
    EXPECT_EQ(power, 1.0f);
    EXPECT_EQ(out.getFloat(92), 2.5f);
}

TEST(GridPatch, StepTypesAnswerEitherCellsOrSize)
{
    for (int stepType : {0, 1, 2}) {
        PRJGridPatch patch(recordOf(1, 0, 1, stepType, 4, 0.25f, 0, 1));
        int type = -1, cells = -1;
        float size = -1;
        EXPECT_EQ(patch.getMaxSize(type, size), stepType == 2);
        EXPECT_EQ(patch.getCellCount(type, cells), stepType != 2);
        EXPECT_EQ(type, stepType);
    }
}

TEST(GridPatch, SetFromRecordKeepsNamePositionsAndAppliedValues)
{
    GridPatchRecord r = recordOf(1, 0, 1, 0, 3, 0, 0, 1);
    std::strcpy(reinterpret_cast<char*>(r.data() + 16), "first");
    PRJGridPatch patch(r);
    patch.addPosition(0.5f);
    patch.setAppliedStart(0.25f);
    patch.setFromRecord(recordOf(3, 2, 4, 2, 0, 0.5f, 0, 1));
    EXPECT_STREQ(patch.getName(), "first");
    EXPECT_EQ(patch.getPositions().size(), 1u);
    EXPECT_EQ(patch.getAppliedStart(), 0.25f);
    EXPECT_EQ(patch.getDirection(), 3);
    EXPECT_EQ(patch.getEnd(), 4.0f);

    // A copy drops the placed positions and still compares equal, so positions take no part in the
    // comparison. A duplicate compares unequal although its direction is the same.
    PRJGridPatch copy(patch);
    EXPECT_TRUE(copy.getPositions().empty());
    EXPECT_TRUE(copy == patch);
    std::unique_ptr<PRJGridPatch> other(patch.duplicate());
    EXPECT_TRUE(*other != patch);
    EXPECT_EQ(other->getDirection(), 3);
}

TEST(GridPatch, ApplicationBoxAlongItsOwnAxisOnly)
{
    PRJGridPatch patch(recordOf(2, 0, 1, 0, 3, 0, 0, 1));
    patch.setAppliedStart(0.5f);
    patch.setAppliedEnd(0.75f);
    QARBox<double> box;
    patch.getApplicationBox(box, 2);
    EXPECT_EQ(QARDoubleBox(box), QARDoubleBox(0, 1, 0.5, 0.75, 0, 1));
    EXPECT_THROW(patch.getApplicationBox(box, 1), GridTextFailure);
    // Direction 5 is no axis, so asking for that very direction throws as well.
    PRJGridPatch none(recordOf(5, 0, 1, 0, 3, 0, 0, 1));
    EXPECT_THROW(none.getApplicationBox(box, 5), GridTextFailure);
}

TEST(GridPatch, ShowListsTheSettings)
{
    PRJGridPatch patch(recordOf(2, 0.5f, 1, 0, 3, 0, 1, 2));
    std::ostringstream out;
    patch.show(out);
    // Labels are padded to 18 columns. "start location unit" has 19 characters, so its value 7
    // follows without a space.
    EXPECT_NE(out.str().find("GridPatch \nstart location    0.5\nstart location unit7\n"), std::string::npos);
    EXPECT_NE(out.str().find("Patch direction   2\nPatch power       2\n"), std::string::npos);
}

TEST(GridIndexRange, LastIsNeverBelowFirst)
{
    const GridIndexRange range(5, 3);
    EXPECT_EQ(range.first(), 5);
    EXPECT_EQ(range.last(), 5);
    EXPECT_EQ(GridIndexRange().first(), 0);
}

TEST(GridPatch, BadPatchesLeaveTheListAlone)
{
    // 2147483647 cells need 2^31 lines, one more than a 32-bit int holds. Comparisons with a NaN
    // are false, so a plain range test can let one through.
    const struct {
        const char* name;
        GridPatchRecord record;
    } rows[] = {
        {"cells to 2^31", recordOf(1, 0.2f, 0.8f, 0, 2147483647, 0, 0, 1)},
        {"power cells to 2^31", recordOf(1, 0.2f, 0.8f, 0, 2147483647, 0, 1, 2)},
        {"negative size", recordOf(1, 0.2f, 0.8f, 2, 0, -0.1f, 0, 1)},
        {"size no number", recordOf(1, 0.2f, 0.8f, 2, 0, std::nanf(""), 0, 1)},
        {"start no number", recordOf(1, std::nanf(""), 0.8f, 0, 3, 0, 0, 1)},
        {"ends before it starts", recordOf(1, 0.8f, 0.2f, 0, 3, 0, 0, 1)},
        {"outside the list", recordOf(1, 2.0f, 3.0f, 0, 3, 0, 0, 1)},
    };
    for (const auto& r : rows) {
        // A new list per row starts with its two end lines, so a line left by one row can't hide
        // in the next.
        PRJGridList list(0.0f, 1.0f, 0.01f, 1);
        PRJGridPatch patch(r.record);
        list.applyGridPatch(&patch);
        EXPECT_EQ(list.numEntries(), 2u) << r.name;
    }
    // An unknown distribution places nothing between the patch's ends.
    PRJGridList list(0.0f, 1.0f, 0.01f, 1);
    PRJGridPatch odd(recordOf(1, 0.2f, 0.8f, 0, 3, 0, 9, 1));
    list.applyGridPatch(&odd);
    // The list's two ends plus the patch's own ends at 0.2 and 0.8.
    EXPECT_EQ(list.numEntries(), 4u);
    EXPECT_TRUE(odd.getPositions().empty());
}

} // namespace
