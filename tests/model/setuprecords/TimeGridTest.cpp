/*
 * Checks how a transient control, optional key times and a list of time patches become one
 * ascending list of times. The helpers build records, run build and then getTimes, and compare the
 * result within 1e-6. Other tests drive PRJGridList directly, to see which patches it refuses and
 * how it finds its smallest cell. The step count, smallest size and its place are read back
 * through a small data set made for these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "grid/PRJGridList.h"
#include "model/setup/PRJTimePatchList.h"
#include "model/setup/PRJTransientControl.h"
#include "model/setup/TransientTimeGrid.h"
#include "properties/DataSet.h"
#include "properties/Value.h"

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

PRJTransientControl control(float start, float end, float tolerance, float periodStart, float duration) {
    PRJTransientControl::Record r;
    r.setFloat(PRJTransientControl::TotalStartTime, start);
    r.setFloat(PRJTransientControl::TotalEndTime, end);
    r.setFloat(PRJTransientControl::KeypointTolerance, tolerance);
    r.setFloat(PRJTransientControl::PeriodStartTime, periodStart);
    r.setFloat(PRJTransientControl::PeriodDuration, duration);
    return PRJTransientControl(r);
}

// stepsType 0 asks for at least steps cells, 1 for cells no wider than size, and 2 for that many
// steps on top of what is there. distribution 0 is uniform; 1, 2 and 3 use power.
std::unique_ptr<PRJTimePatch> patch(float start, float end, int stepsType, int steps, float size = 0,
                                    int distribution = 0, float power = 1) {
    PRJTimePatch::Record r;
    r.setFloat(PRJTimePatch::StartTime, start);
    r.setFloat(PRJTimePatch::EndTime, end);
    r.setInt32(PRJTimePatch::StepsType, stepsType);
    r.setInt32(PRJTimePatch::NumCells, steps);
    r.setFloat(PRJTimePatch::MaxSize, size);
    r.setInt32(PRJTimePatch::Distribution, distribution);
    r.setFloat(PRJTimePatch::Power, power);
    return std::make_unique<PRJTimePatch>(r);
}

std::vector<double> timesOf(const PRJTransientControl& c, const PRJTimePatchList& patches,
                            const std::vector<double>* keyTimes = nullptr) {
    TransientTimeGrid grid;
    grid.build(c, keyTimes, patches);
    // The planted 99 shows that getTimes replaces what the vector held; if it appended, the sizes
    // would not match.
    std::vector<double> times{99.0};
    grid.getTimes(times);
    return times;
}

void expectTimes(const std::vector<double>& got, const std::vector<double>& expected) {
    // A failed ASSERT leaves this helper at once, so the loop cannot index past the end of the
    // shorter list.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6) << i;
}

bool ascending(const std::vector<double>& t) { return std::is_sorted(t.begin(), t.end()); }

// Just the three statistics the overall transient sheet shows.
struct OverallStatistics : qardata::DataSet {
    qardata::Value<double> steps{"numberOfSteps", 0, 106, 0.0};
    qardata::Value<double> size{"smallestStepSize", 0, 107, 0.0};
    qardata::Value<double> location{"smallestStepLocation", 0, 108, 0.0};
    OverallStatistics() {
        addProperty(106, &steps);
        addProperty(107, &size);
        addProperty(108, &location);
    }
    void fillPropertySheet(qardata::PropertySheet*) override {}
    qardata::DataSet* createNew() override { return new OverallStatistics; }
};

// The flag is kept in the record as the single byte at offset 40.
TEST(TransientControl, NewAndInitialRecordsDifferInTheTolerance) {
    const PRJTransientControl fresh;
    EXPECT_EQ(fresh.getKeypointTolerance(), 1e-10f);
    EXPECT_EQ(fresh.getTotalEndTime(), 1.0f);
    EXPECT_EQ(fresh.getPeriodDuration(), 1.0f);
    EXPECT_FALSE(fresh.getFlag());
    EXPECT_EQ(PRJTransientControl::defaultRecord().getFloat(PRJTransientControl::KeypointTolerance), 1e-5f);
    PRJTransientControl c;
    c.setFlag(true);
    c.setPeriodStartTime(0.25f);
    PRJTransientControl::Record r;
    c.getData(r);
    EXPECT_EQ(r.data()[40], 1);
    EXPECT_EQ(r.getFloat(PRJTransientControl::PeriodStartTime), 0.25f);
}

TEST(TransientTimeGrid, ThePeriodAtTheEndsAddsNothing) {
    PRJTimePatchList none;
    TransientTimeGrid grid;
    grid.build(control(0, 1, 1e-5f, 0, 1), nullptr, none);
    std::vector<double> times;
    grid.getTimes(times);
    expectTimes(times, {0, 1});
    OverallStatistics overall;
    overall.steps.initialise(42);  // filled before: reset first
    grid.applyToDataSet(&overall);
    EXPECT_EQ(overall.steps.getStoredValue(), 1.0);
    EXPECT_EQ(overall.size.getStoredValue(), 1.0);
    EXPECT_EQ(overall.location.getStoredValue(), 0.0);
}

TEST(TransientTimeGrid, PeriodAndKeyTimesEnterOnlyInsideTheSpanAndApartFromOthers) {
    PRJTimePatchList none;
    struct Case {
        float periodStart, duration;
        std::vector<double> keys;
        std::vector<double> expected;
    } cases[] = {
        {0.25f, 0.5f, {}, {0, 0.25, 0.75, 1}},
        {0.000001f, 0.5f, {}, {0, 0.500001, 1}},     // the start within the tolerance of 0
        {-0.5f, 3.0f, {}, {0, 1}},                  // both limits outside the span
        {0, 1, {0.4, 0.400001, 2.0, -1.0}, {0, 0.4, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<double> t = timesOf(control(0, 1, 1e-5f, c.periodStart, c.duration), none, &c.keys);
        expectTimes(t, c.expected);
    }
}

// The step count is the number of times less one, so no times give -1. A patch in the list does
// not change that, and a NaN end counts as an empty span.
TEST(TransientTimeGrid, AnEmptySpanGivesNoTimesAndMinusOneStep) {
    PRJTimePatchList patches;
    patches.add(patch(0, 1, 2, 10));
    for (float end : {0.0f, -1.0f, nan}) {
        TransientTimeGrid grid;
        grid.build(control(0, end, 1e-5f, 0, 1), nullptr, patches);
        std::vector<double> times{1.0};
        grid.getTimes(times);
        EXPECT_TRUE(times.empty());
        OverallStatistics overall;
        grid.applyToDataSet(&overall);
        EXPECT_EQ(overall.steps.getStoredValue(), -1.0);
        EXPECT_EQ(overall.size.getStoredValue(), 0.0);
    }
    TransientTimeGrid unbuilt;
    std::vector<double> times{1.0};
    unbuilt.getTimes(times);
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(unbuilt.getGridList(), nullptr);
}

// The interval is 0.6 wide. Four additional steps cut it into five cells of 0.12, at least six
// steps make cells of 0.1, and a limit of 0.25 needs 2.4 cells, rounded up to three.
TEST(TransientTimeGrid, StepsTypesPlaceTheStepsTheirNamesPromise) {
    struct Case {
        int stepsType, steps;
        float size;
        std::vector<double> expected;
    } cases[] = {
        // additional steps: four more in the interval [0.2, 0.8]
        {2, 4, 0, {0, 0.2, 0.32, 0.44, 0.56, 0.68, 0.8, 1}},
        // at least six steps in [0.2, 0.8], the interval's own counting as one
        {0, 6, 0, {0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1}},
        // steps of at most 0.25 in [0.2, 0.8]: three of 0.2
        {1, 0, 0.25f, {0, 0.2, 0.4, 0.6, 0.8, 1}},
    };
    for (const Case& c : cases) {
        PRJTimePatchList patches;
        patches.add(patch(0.2f, 0.8f, c.stepsType, c.steps, c.size));
        expectTimes(timesOf(control(0, 1, 1e-5f, 0, 1), patches), c.expected);
    }
}

TEST(TransientTimeGrid, UniformStepsSplitTheWidestCellsAroundFixedPoints) {
    PRJTimePatchList patches;
    patches.add(patch(0, 1, 2, 3));
    const std::vector<double> keys{0.2};
    // The cell 0.2 to 1 takes all three steps: its cells end as wide as
    // the one below the key time.
    expectTimes(timesOf(control(0, 1, 1e-5f, 0, 1), patches, &keys), {0, 0.2, 0.4, 0.6, 0.8, 1});
}

TEST(TransientTimeGrid, PowerLawsGatherTheStepsAtOneEnd) {
    PRJTimePatchList rising;
    rising.add(patch(0, 1, 2, 3, 0, 1, 2.0f));
    expectTimes(timesOf(control(0, 1, 1e-5f, 0, 1), rising), {0, 1.0 / 16, 4.0 / 16, 9.0 / 16, 1});
    PRJTimePatchList falling;
    falling.add(patch(0, 1, 2, 3, 0, 2, 2.0f));
    expectTimes(timesOf(control(0, 1, 1e-5f, 0, 1), falling), {0, 7.0 / 16, 12.0 / 16, 15.0 / 16, 1});
    PRJTimePatchList symmetric;
    symmetric.add(patch(0, 1, 2, 2, 0, 3, 2.0f));
    expectTimes(timesOf(control(0, 1, 1e-5f, 0, 1), symmetric), {0, 0.125, 0.5, 0.875, 1});
}

TEST(TransientTimeGrid, PatchesTheGridCannotTakeAreLeftOut) {
    const PRJTransientControl c = control(0, 1, 1e-5f, 0, 1);
    struct Case {
        std::unique_ptr<PRJTimePatch> p;
    } cases[] = {
        {patch(0.5f, 0.5f, 2, 4)},             // no interval
        {patch(0.8f, 0.2f, 2, 4)},             // reversed
        {patch(nan, 0.5f, 2, 4)},
        {patch(0.5f, inf, 2, 4)},
        {patch(0.5f, 2.0f, 2, 4)},             // reaches past the end
        {patch(0, 1, 1, 0, 0.0f)},             // a step size of 0
        {patch(0, 1, 1, 0, -0.1f)},
        {patch(0, 1, 1, 0, nan)},
        {patch(0, 1, 1, 0, 0.1f, 1, 2.0f)},    // a step size by a power law
        {patch(0, 1, 2, std::numeric_limits<std::int32_t>::max())},  // too many steps
        {patch(0, 1, 1, 0, 1e-9f)},            // too many steps of that size
    };
    for (Case& k : cases) {
        // The tolerance of 1e-12 is below even the 1e-9 step size, so an entry count of 2 means
        // the patch was refused and not that its steps were merged away.
        PRJGridList list(0.0f, 1.0f, 1e-12f, 0);
        EXPECT_FALSE(list.applyTimePatch(k.p.get()));
        EXPECT_EQ(list.numEntries(), 2u);
    }
    PRJGridList list(0.0f, 1.0f, 1e-5f, 0);
    EXPECT_FALSE(list.applyTimePatch(nullptr));
}

// is_sorted accepts equal neighbours, so adjacent_find checks separately that there are none. The
// two ends and twice nine steps make 20 times, well under the limit of 30.
TEST(TransientTimeGrid, ToleranceThatIsNoPositiveNumberStillMergesEqualTimes) {
    PRJTimePatchList patches;
    patches.add(patch(0, 1, 2, 9));
    patches.add(patch(0, 1, 2, 9));  // the same steps once more
    for (float tolerance : {0.0f, -1.0f, nan}) {
        const std::vector<double> t = timesOf(control(0, 1, tolerance, 0, 1), patches);
        EXPECT_TRUE(ascending(t));
        EXPECT_EQ(std::adjacent_find(t.begin(), t.end()), t.end());
        EXPECT_LE(t.size(), 30u);
    }
    // A tolerance wider than the steps keeps them apart by it.
    const std::vector<double> coarse = timesOf(control(0, 1, 0.3f, 0, 1), patches);
    for (std::size_t i = 1; i < coarse.size(); ++i) EXPECT_GT(coarse[i] - coarse[i - 1], 0.3 - 1e-6);
}

TEST(TransientTimeGrid, SmallestStepLeavesOutTheCellsOfExtendedEnds) {
    // The cells are 0.01, 0.49, 0.1, 0.3, 0.005 and 0.095 wide. Without extended ends the smallest
    // is 0.005 at 0.9. With 1 and 1 as the last arguments the first cell and the last two no
    // longer count, which leaves 0.1 at 0.5.
    const float points[] = {0.0f, 0.01f, 0.5f, 0.6f, 0.9f, 0.905f, 1.0f};
    float low = -1;
    PRJGridList plain(points, 7, 0, false, 0, 0);
    EXPECT_NEAR(plain.smallestCell(low), 0.005f, 1e-6f);
    EXPECT_EQ(low, 0.9f);
    PRJGridList extended(points, 7, 0, false, 1, 1);
    EXPECT_NEAR(extended.smallestCell(low), 0.1f, 1e-6f);
    EXPECT_EQ(low, 0.5f);
    PRJGridList empty(0.0f, 0.0f, 1e-5f, 0);
    EXPECT_EQ(empty.smallestCell(low), 0.0f);
    EXPECT_EQ(low, 0.0f);
}

TEST(TransientTimeGrid, TheOverallSheetNeedsAllThreeStatistics) {
    PRJGridList list(0.0f, 1.0f, 1e-5f, 0);
    // This sheet has a whole-number size and no property 108. The fill must then write nothing at
    // all, so even the matching step count keeps its 5. A null sheet is accepted as well.
    struct Partial : qardata::DataSet {
        qardata::Value<double> steps{"numberOfSteps", 0, 106, 5.0};
        qardata::Value<int> size{"smallestStepSize", 0, 107, 0};
        Partial() {
            addProperty(106, &steps);
            addProperty(107, &size);
        }
        void fillPropertySheet(qardata::PropertySheet*) override {}
        qardata::DataSet* createNew() override { return nullptr; }
    } partial;
    list.fillTransientOverallDataSet(&partial);
    EXPECT_EQ(partial.steps.getStoredValue(), 5.0);
    list.fillTransientOverallDataSet(nullptr);
}

// The patches overlap between 0.5 and 0.6, and together they bring 80 steps. The period ends at
// 0.1f + 0.2f, which in float is exactly 0.3f, so an exact search works and shows that the patches
// left this time in place.
TEST(TransientTimeGrid, PatchesOfTheProjectEnterInListOrderAndStaySorted) {
    PRJTimePatchList patches;
    patches.add(patch(0.5f, 1.0f, 2, 50));
    patches.add(patch(0.0f, 0.6f, 2, 30, 0, 1, 1.5f));
    TransientTimeGrid grid;
    grid.build(control(0, 1, 1e-5f, 0.1f, 0.2f), nullptr, patches);
    std::vector<double> t;
    grid.getTimes(t);
    EXPECT_TRUE(ascending(t));
    EXPECT_GE(t.size(), 80u);
    EXPECT_NE(std::find(t.begin(), t.end(), static_cast<double>(0.3f)), t.end());
}

}  // namespace
