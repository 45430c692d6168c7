/*
 * Pins down how the lines of one grid axis change when points are inserted, lines are respaced or
 * switched off, cells are split by count or size, and patches are applied. Many tests start from
 * the two ends 0 and 1, make one call and compare all positions in order. Lines are either key
 * points, which respacing leaves in place, or grid points, which it may move. Applying a patch
 * works in both directions: the list gains lines, and the patch records what was applied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "grid/PRJGridList.h"
#include "grid/PRJGridPatchList.h"
#include "grid/PRJKeyPointList.h"

namespace {

std::vector<float> positionsOf(const PRJGridList& list) {
    std::vector<float> out;
    for (std::uint32_t i = 0; i < list.numEntries(); ++i) out.push_back(list.position(i));
    return out;
}

void expectPositions(const PRJGridList& list, const std::vector<float>& expected) {
    const std::vector<float> got = positionsOf(list);
    // Stops before the loop could index past the shorter vector. It leaves this helper only, and
    // the calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6) << "entry " << i;
}

// Step type 2 makes maxSize count instead of cells. Distribution 0 is uniform and takes no notice
// of power, 1 is the power law and 3 its mirrored form.
GridPatchRecord patchRecord(int direction, float start, float end, int stepType, int cells, float maxSize,
                            int distribution, float power) {
    GridPatchRecord r;
    r.setInt32(52, direction);
    r.setFloat(56, start);
    r.setFloat(64, end);
    r.setInt32(72, stepType);
    r.setInt32(76, cells);
    r.setFloat(80, maxSize);
    r.setInt32(88, distribution);
    r.setFloat(92, power);
    return r;
}

}  // namespace

TEST(PRJGridListTest, ListWithoutExtentRefusesEverything) {
    // Start and end are equal, so not even the ends become entries. Reads at an index without an
    // entry then give the position 1e15 and an inactive state.
    PRJGridList list(1.0f, 1.0f, 0.01f, 1);
    list.insertGridPoint(1.0f);
    EXPECT_EQ(list.numEntries(), 0u);
    EXPECT_EQ(list.nearestIndex(1.0f), -1);
    EXPECT_FLOAT_EQ(list.position(0), 1e15f);
    EXPECT_EQ(list.isActive(0), 0);
    EXPECT_FLOAT_EQ(list.entry(5).position(), 1e15f);
}

TEST(PRJGridListTest, TinySpacingBecomesTheSmallestUsable) {
    EXPECT_FLOAT_EQ(PRJGridList(0.0f, 1.0f, 1e-16f, 1).defaultSpacing(), 1e-9f);
}

TEST(PRJGridListTest, InsertionRespectsEndsAndSpacing) {
    PRJGridList list(0.0f, 1.0f, 0.1f, 1);
    list.insertGridPoint(0.0f);   // at an end: distance 0
    list.insertGridPoint(1.5f);   // outside
    list.insertGridPoint(0.05f);  // closer than the spacing
    list.insertGridPoint(std::nanf(""));
    EXPECT_EQ(list.numEntries(), 2u);
    // Accepted because it lies 0.5 from both ends, more than the spacing of 0.1.
    list.insertGridPoint(0.5f);
    expectPositions(list, {0.0f, 0.5f, 1.0f});
}

TEST(PRJGridListTest, NearestIndexTiesGoLowAndStopsHalfACellOut) {
    const float xs[] = {0.0f, 1.0f, 3.0f};
    PRJGridList list(xs, 3, 1, false, 0, 0);
    // Halfway between 0 and 1 the lower index wins; 0.51 is already nearer to 1.
    EXPECT_EQ(list.nearestIndex(0.5f), 0);
    EXPECT_EQ(list.nearestIndex(0.51f), 1);
    // Beyond an end the search reaches half the width of the end cell. The cells are 1 and 2 wide,
    // so it reaches down to -0.5 and up to 4.
    EXPECT_EQ(list.nearestIndex(-0.5f), 0);
    EXPECT_EQ(list.nearestIndex(-0.51f), -1);
    EXPECT_EQ(list.nearestIndex(4.0f), 2);
    EXPECT_EQ(list.nearestIndex(4.01f), -1);
}

TEST(PRJGridListTest, RespaceSpreadsGridPointsBetweenKeyPoints) {
    PRJGridList list(0.0f, 1.0f, 0.01f, 1);
    for (float p : {0.1f, 0.5f, 0.6f}) list.insertGridPoint(p);
    // The inserted points are grid points, so three of them between the key points 0 and 1 move to
    // steps of 1/4.
    list.respaceAll();
    expectPositions(list, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
    EXPECT_TRUE(list.isKeyPoint(0));
    EXPECT_FALSE(list.isKeyPoint(2));
}

TEST(PRJGridListTest, DeactivateLeavesTheEndsAlone) {
    PRJGridList two(0.0f, 1.0f, 0.01f, 1);
    two.deactivate(nullptr);
    EXPECT_EQ(two.isActive(0), 1);
    EXPECT_EQ(two.isActive(1), 1);

    const float xs[] = {0.0f, 0.5f, 0.7f, 1.0f};
    PRJGridList list(xs, 4, 1, false, 0, 0);
    // Positions match within a small tolerance: 4e-7 off still finds the line at 0.5, and 5e-7 off
    // the one at 0.7, but 0.001 off finds nothing.
    const float at = 0.5000004f;
    list.deactivate(&at);
    EXPECT_EQ(list.isActive(1), 0);
    EXPECT_EQ(list.isActive(2), 1);
    const float end = 1.0f;
    list.deactivate(&end);
    EXPECT_EQ(list.isActive(3), 1);
    EXPECT_TRUE(list.hasKeyPointAt(0.7000005f));
    EXPECT_FALSE(list.hasKeyPointAt(0.701f));
}

TEST(PRJGridListTest, EnsureCellCountSplitsTheWidestCells) {
    PRJGridList list(0.0f, 1.0f, 0.01f, 1);
    // Splitting the widest cell each time gives two halves after one split and four quarters after
    // three. The new lines are grid points, so a later respacing may move them.
    list.ensureCellCount(0.0f, 1.0f, 4, 0.01f);
    expectPositions(list, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
    for (std::uint32_t i = 1; i < 4; ++i) EXPECT_FALSE(list.isKeyPoint(i));
}

TEST(PRJGridListTest, EnsureCellCountStopsAtTwiceTheSpacingEvenForHugeCounts) {
    PRJGridList wide(0.0f, 1.0f, 0.01f, 1);
    // A cell is split only if it is at least twice the spacing wide, here 0.6. The whole extent
    // qualifies, its halves of 0.5 do not, and the count of 100 is never reached.
    wide.ensureCellCount(0.0f, 1.0f, 100, 0.3f);
    expectPositions(wide, {0.0f, 0.5f, 1.0f});

    // A count near the largest unsigned must end once no cell can be split.
    PRJGridList list(0.0f, 1.0f, 0.01f, 1);
    list.ensureCellCount(0.0f, 1.0f, 4000000000u, 0.1f);
    // Plain halving goes 1, 0.5, 0.25, 0.125 and ends there, as 0.125 is below 0.2. That makes 9
    // lines, well within the bounds.
    EXPECT_GT(list.numEntries(), 5u);
    EXPECT_LT(list.numEntries(), 20u);
}

TEST(PRJGridListTest, LimitCellSizeEndsWithEvenCellsNoWiderThanTheLimit) {
    PRJGridList list(0.0f, 1.0f, 0.01f, 1);
    // Three cells would be 0.333 wide, over the limit of 0.3, so four of 0.25 are needed.
    list.limitCellSize(0.0f, 1.0f, 0.3f, 0.01f);
    expectPositions(list, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f});

    struct Row {
        const char* what;
        float maxSize;
        float spacing;
    };
    // Each row must leave the two ends alone. No cell exceeds an infinite limit, and a comparison
    // with not-a-number is false.
    const Row ignored[] = {
        {"spacing above the limit", 0.3f, 0.5f},
        {"negative limit and spacing", -0.5f, -1.0f},
        {"infinite limit", INFINITY, 0.01f},
        {"not-a-number limit", NAN, 0.01f},
    };
    for (const Row& row : ignored) {
        PRJGridList untouched(0.0f, 1.0f, 0.01f, 1);
        untouched.limitCellSize(0.0f, 1.0f, row.maxSize, row.spacing);
        EXPECT_EQ(untouched.numEntries(), 2u) << row.what;
    }
    PRJGridList counted(0.0f, 1.0f, 0.01f, 1);
    // A negative spacing makes the call do nothing, whatever the count.
    counted.ensureCellCount(0.0f, 1.0f, 1000u, -1.0f);
    EXPECT_EQ(counted.numEntries(), 2u);
}

TEST(PRJGridListTest, KeyPointListLimitsByPercentOfTheExtent) {
    const float xs[] = {0.0f, 2.0f};
    const float ys[] = {0.0f, 1.0f};
    PRJKeyPointList keyPoints(xs, 2, ys, 2, ys, 2, false);
    // 10 per cent of the extent 2 is 0.2, which takes 10 cells and so 11 lines. The margin in the
    // loop allows for float rounding.
    keyPoints.limitCellSizeX(10.0f, 0.001f);
    const PRJGridList& x = keyPoints.list(1);
    EXPECT_EQ(x.numEntries(), 11u);
    for (std::uint32_t i = 1; i < x.numEntries(); ++i) EXPECT_LE(x.position(i) - x.position(i - 1), 0.2f + 1e-6f);
    // Direction 4 is no axis. Its count is 0, yet list() still has to return a reference and gives
    // that of direction 3, so the count alone tells the two apart.
    EXPECT_EQ(keyPoints.numEntries(4), 0u);
    EXPECT_EQ(&keyPoints.list(4), &keyPoints.list(3));
}

TEST(PRJGridListTest, UniformPatchAddsItsEndsAndEvenCells) {
    PRJGridList list(0.0f, 1.0f, 0.001f, 1);
    PRJGridPatch patch(patchRecord(1, 0.2f, 0.8f, 0, 3, 0.0f, 0, 7.0f));
    list.applyGridPatch(&patch);
    // A count of 3 means three lines between the ends, so the step is 0.6 / 4 = 0.15. The power of
    // 7 has no effect on a uniform patch.
    expectPositions(list, {0.0f, 0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 1.0f});
    EXPECT_TRUE(list.isKeyPoint(1));
    EXPECT_TRUE(list.isKeyPoint(5));
    EXPECT_FALSE(list.isKeyPoint(3));
    EXPECT_FLOAT_EQ(patch.getAppliedStart(), 0.2f);
    EXPECT_FLOAT_EQ(patch.getAppliedEnd(), 0.8f);
    EXPECT_EQ(patch.getAppliedCellCount(), 3);
}

TEST(PRJGridListTest, PowerPatchPlacesAndRecordsKeyPoints) {
    PRJGridList list(0.0f, 1.0f, 0.001f, 1);
    PRJGridPatch patch(patchRecord(1, 0.2f, 0.8f, 0, 3, 0.0f, 1, 2.0f));
    list.applyGridPatch(&patch);
    std::vector<float> expected = {0.0f, 0.2f};
    // Line j sits at the start plus the length times (j/4) squared: 0.2375, 0.35 and 0.5375. All
    // of them are key points, so respacing cannot even them out.
    for (int j = 1; j <= 3; ++j) expected.push_back(0.2f + 0.6f * (j / 4.0f) * (j / 4.0f));
    expected.push_back(0.8f);
    expected.push_back(1.0f);
    expectPositions(list, expected);
    ASSERT_EQ(patch.getPositions().size(), 3u);
    EXPECT_NEAR(patch.getPositions()[0], 0.2f + 0.6f / 16.0f, 1e-6);
    for (std::uint32_t i = 0; i < list.numEntries(); ++i) EXPECT_TRUE(list.isKeyPoint(i));
}

TEST(PRJGridListTest, SymmetricalPatchMirrorsItsCellsAboutTheMiddle) {
    PRJGridList list(0.0f, 1.0f, 0.001f, 1);
    PRJGridPatch patch(patchRecord(1, 0.0f, 1.0f, 0, 4, 0.0f, 3, 2.0f));
    list.applyGridPatch(&patch);
    // Each half is 0.5 long and takes two lines at (1/3) squared and (2/3) squared of it, about
    // 0.056 and 0.222, mirrored on the other side. The line at the middle comes on top, so five
    // lines lie between the ends while the patch records four.
    const float near = 0.5f / 9.0f;
    const float far = 0.5f * 4.0f / 9.0f;
    expectPositions(list, {0.0f, near, far, 0.5f, 1.0f - far, 1.0f - near, 1.0f});
    EXPECT_EQ(patch.getPositions().size(), 4u);
    EXPECT_EQ(patch.getAppliedCellCount(), 4);
}

TEST(PRJGridListTest, PatchesTheListCannotTakeAreIgnored) {
    struct Row {
        const char* what;
        GridPatchRecord record;
        std::uint32_t entries;
    };
    // Two entries mean an untouched list. The patch up to 3.0 is refused whole, although its start
    // lies inside.
    const Row rows[] = {
        {"size step with a power law", patchRecord(1, 0.2f, 0.8f, 2, 0, 0.1f, 1, 2.0f), 2},
        {"start above end", patchRecord(1, 0.8f, 0.2f, 0, 3, 0.0f, 0, 1.0f), 2},
        {"beyond the list", patchRecord(1, 0.5f, 3.0f, 0, 3, 0.0f, 0, 1.0f), 2},
        // A negative count still pins the patch's ends, with nothing between.
        {"negative count", patchRecord(1, 0.2f, 0.8f, 1, -5, 0.0f, 1, 1.0f), 4},
    };
    for (const Row& row : rows) {
        PRJGridList list(0.0f, 1.0f, 0.001f, 1);
        PRJGridPatch patch(row.record);
        list.applyGridPatch(&patch);
        EXPECT_EQ(list.numEntries(), row.entries) << row.what;
        EXPECT_TRUE(patch.getPositions().empty()) << row.what;
    }
    PRJGridList list(0.0f, 1.0f, 0.001f, 1);
    list.applyGridPatch(nullptr);
    EXPECT_EQ(list.numEntries(), 2u);
}

TEST(PRJGridListTest, PatchAccessorsFollowTheStepType) {
    PRJGridPatch bySize(patchRecord(2, 0.0f, 1.0f, 2, 9, 0.25f, 0, 2.5f));
    // The -1 values show which results a call writes: a patch stepping by size leaves cells alone
    // and does not give out its stored 9. Likewise its stored power of 2.5 reads as 1, because the
    // distribution is uniform.
    int step = -1, cells = -1, distribution = -1;
    float size = -1.0f, power = -1.0f;
    EXPECT_TRUE(bySize.getMaxSize(step, size));
    EXPECT_EQ(step, 2);
    EXPECT_FLOAT_EQ(size, 0.25f);
    EXPECT_FALSE(bySize.getCellCount(step, cells));
    EXPECT_EQ(cells, -1);
    EXPECT_EQ(bySize.getDistribution(distribution, power), 0);
    EXPECT_FLOAT_EQ(power, 1.0f);
    EXPECT_EQ(bySize.getDirection(), 2);
}
