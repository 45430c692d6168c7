// The time profile and the two temperature curves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "tests/model/transient/TransientFixtures.h"

using namespace transienttest;

namespace {

// Returns the stored times in stored order, so a comparison with a list checks both which points
// were kept and how they are sorted.
std::vector<float> profileTimes(const PRJTransientP& a) {
    std::vector<float> out;
    for (const auto& p : a.getProfile()) out.push_back(p.x);
    return out;
}

TEST(TransientProfile, PointsGoInAscendingOrder) {
    PRJTransientP a(attributeRecord(0, 0, 1));
    for (float t : {5.0f, 1.0f, 3.0f}) EXPECT_TRUE(a.addTimePoint(t, t * 2));
    EXPECT_EQ(profileTimes(a), (std::vector<float>{1, 3, 5}));
    EXPECT_EQ(a.getTimePoint(1), PRJTransientP::Point(3, 6));
    // Position 3 is one past the last of the three points. Reading there gives a (0, 0) point,
    // which looks the same as a real point stored with those values.
    EXPECT_EQ(a.getTimePoint(3), PRJTransientP::Point(0, 0));
}

TEST(TransientProfile, ANearlyEqualTimeIsRefusedWithMessageTwenty) {
    RecordingHandler handler;
    PRJTransientP a(attributeRecord(0, 0, 1, "Heater"));
    a.addTimePoint(1, 1);
    // 1.0000001f is the next float above 1, so the refusal comes from a tolerance and not from
    // plain equality. The gap of 0.001 below is already wide enough to be accepted.
    EXPECT_FALSE(a.addTimePoint(1.0000001f, 5));
    ASSERT_EQ(handler.entries.size(), 1u);
    EXPECT_EQ(handler.entries[0].group, 19000);
    EXPECT_EQ(handler.entries[0].level, 1);
    EXPECT_EQ(handler.entries[0].number, 20);
    // The time prints as 1 with the short number format, so the text does not show the tiny
    // difference from the stored point.
    EXPECT_EQ(handler.entries[0].text, " <1> <Heater>");
    EXPECT_TRUE(a.addTimePoint(1.001f, 5));
    // The second call runs only if the first one accepted 2.5. The repeat then makes the whole
    // expression false and leaves the message read on the next line.
    EXPECT_FALSE(a.addTimePoint(2.5f, 0) && a.addTimePoint(2.5f, 1));
    EXPECT_EQ(handler.entries.back().text, " <2.5> <Heater>");
    // The refused point carried the value 5; the stored value is still 1, so a refusal does not
    // overwrite.
    EXPECT_EQ(a.findTimePoint(1), PRJTransientP::Point(1, 1));
}

TEST(TransientProfile, ZeroRefusesZeroButNotATinyTime) {
    RecordingHandler handler;
    PRJTransientP a(attributeRecord(0, 0, 1));
    a.addTimePoint(0, 1);
    EXPECT_FALSE(a.addTimePoint(0, 2));
    // A gap of 1e-7 is accepted here, while a slightly larger gap of about 1.2e-7 next to 1 is
    // refused in the test above. The tolerance therefore cannot be one fixed absolute distance.
    EXPECT_TRUE(a.addTimePoint(1e-7f, 2));
}

TEST(TransientProfile, TimesThatAreNotFiniteNumbersAreRefused) {
    RecordingHandler handler;
    PRJTransientP a(attributeRecord(0, 0, 1));
    a.addTimePoint(1, 1);
    // NaN compares false with every number, so one stored NaN would break the ascending order that
    // lookups and interpolation depend on. All three ways of adding a point are tried with it and
    // with both infinities.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY}) {
        EXPECT_FALSE(a.addTimePoint(bad, 1));
        EXPECT_FALSE(a.addIncreasingPoint(bad, 1));
        EXPECT_FALSE(a.addDecreasingPoint(bad, 1));
    }
    EXPECT_EQ(a.getPointCount(0), 1u);
    EXPECT_EQ(a.getPointCount(1), 0u);
    a.addIncreasingPoint(20, 1);
    // A NaN matches no stored temperature, so the removal leaves the point at 20 alone and the
    // lookup below gives the (0, 0) point.
    a.removePoint(std::numeric_limits<float>::quiet_NaN(), 1);
    EXPECT_EQ(a.getPointCount(1), 1u);
    EXPECT_EQ(a.findIncreasingPoint(std::numeric_limits<float>::quiet_NaN()), PRJTransientP::Point(0, 0));
}

TEST(TransientProfile, RemovalByValueAndByPosition) {
    PRJTransientP a(attributeRecord(0, 0, 1));
    a.addTimePoint(0, 1);
    a.addTimePoint(4, 2);
    a.removePoint(1e-10f, PRJTransientP::TimeProfile);  // |difference| below 1e-9
    EXPECT_EQ(profileTimes(a), (std::vector<float>{4}));
    // 4.001 is 0.001 away from the stored 4, far outside the removal tolerance, so nothing is
    // removed.
    a.removePoint(4.001f, PRJTransientP::TimeProfile);
    EXPECT_EQ(a.getPointCount(0), 1u);
    // A position past the end is ignored and does not fall back to the last point.
    a.removeAt(5, PRJTransientP::TimeProfile);
    EXPECT_EQ(a.getPointCount(0), 1u);
    a.removeAt(0, PRJTransientP::TimeProfile);
    EXPECT_EQ(a.getPointCount(0), 0u);
    a.removePoint(0, 2);  // no curve has code 2
    a.removeAt(0, 3);
    EXPECT_EQ(a.getPointCount(2), 0u);
}

TEST(TransientTemperatureCurves, DuplicatesAreDroppedSilentlyAndRemovalIsByExactTemperature) {
    RecordingHandler handler;
    PRJTransientP a(attributeRecord(0, 0, 1));
    EXPECT_TRUE(a.addIncreasingPoint(20, 1));
    // The return value is the only sign of a refused temperature. The profile also sends a message
    // for a repeated time, which is why a handler is installed here to show that none arrives.
    EXPECT_FALSE(a.addIncreasingPoint(20, 5));
    EXPECT_TRUE(handler.entries.empty());
    EXPECT_EQ(a.findIncreasingPoint(20), PRJTransientP::Point(20, 1));
    for (float t : {30.0f, 10.0f}) a.addIncreasingPoint(t, t);
    EXPECT_EQ(a.getIncreasingPoint(0), PRJTransientP::Point(10, 10));
    EXPECT_EQ(a.getIncreasingPoint(3), PRJTransientP::Point(0, 0));
    a.removeAt(5, PRJTransientP::IncreasingCurve);
    EXPECT_EQ(a.getPointCount(PRJTransientP::IncreasingCurve), 3u);
    a.removeAt(0, PRJTransientP::IncreasingCurve);
    // With 10 removed from the front, 20 moves to position 0 and still has its first value, 1.
    EXPECT_EQ(a.getIncreasingPoint(0), PRJTransientP::Point(20, 1));

    // The falling curve keeps its own points: 20 is accepted here although the rising curve
    // already holds it.
    a.addDecreasingPoint(20, 3);
    a.addDecreasingPoint(25, 4);
    a.removePoint(20, PRJTransientP::DecreasingCurve);
    EXPECT_EQ(a.getDecreasingPoint(0), PRJTransientP::Point(25, 4));
    a.removePoint(25.5f, PRJTransientP::DecreasingCurve);
    EXPECT_EQ(a.getPointCount(PRJTransientP::DecreasingCurve), 1u);
}

TEST(TransientCurves, CopyingTakesTheProfileOrTheRisingCurveOnly) {
    PRJTransientP source(attributeRecord(0, 0, 1));
    source.addTimePoint(1, 2);
    source.addTimePoint(3, 4);
    source.addIncreasingPoint(20, 1);
    source.addDecreasingPoint(30, 1);
    PRJTransientP target(attributeRecord(0, 0, 1));
    // This point must be gone after the copy, which shows that copying replaces the old profile
    // and does not add to it.
    target.addTimePoint(9, 9);
    target.copyCurve(source, PRJTransientP::TimeProfile);
    EXPECT_EQ(profileTimes(target), (std::vector<float>{1, 3}));
    target.copyCurve(source, PRJTransientP::IncreasingCurve);
    EXPECT_EQ(target.getPointCount(1), 1u);
    target.copyCurve(source, PRJTransientP::DecreasingCurve);
    // The source has a falling point at 30, yet the target stays empty, because a copy request for
    // this curve does nothing.
    EXPECT_EQ(target.getPointCount(4), 0u);
    // Copying an attribute onto itself must keep its points. An implementation that cleared the
    // target before reading the source would lose them here.
    target.copyCurve(target, PRJTransientP::TimeProfile);
    EXPECT_EQ(profileTimes(target), (std::vector<float>{1, 3}));
}

TEST(TransientCurves, APointPrintsItsCoordinatesWithTheStreamsFormat) {
    std::ostringstream out;
    PRJTransCurvePoint(1, 0.5f).print(out);
    EXPECT_EQ(out.str(), "1 0.5");
    // Equality and order look at the temperature alone, so points with the values 1 and 7 at
    // temperature 2 count as equal.
    EXPECT_TRUE(PRJTemperatureCurvePoint(2, 1) == PRJTemperatureCurvePoint(2, 7));
    EXPECT_TRUE(PRJTemperatureCurvePoint(2, 1) != PRJTemperatureCurvePoint(2.001f, 1));
    EXPECT_TRUE(PRJTemperatureCurvePoint(1, 9) < PRJTemperatureCurvePoint(2, 1));
}

// Interpolation against oracle_values.py.
TEST(TransientProfileValue, HoldsItsEndValuesAndIsLinearBetween) {
    PRJTransientP two(attributeRecord(0, 0, 1));
    two.addTimePoint(0, 1);
    two.addTimePoint(10, 3);
    EXPECT_EQ(two.profileValue(-5), 1.0f);
    // Halfway between (0, 1) and (10, 3): 1 + 5/10 x 2 = 2.
    EXPECT_EQ(two.profileValue(5), 2.0f);
    EXPECT_EQ(two.profileValue(12), 3.0f);

    PRJTransientP three(attributeRecord(0, 0, 1));
    three.addTimePoint(0.3f, 1.7f);
    three.addTimePoint(2.9f, 0.4f);
    three.addTimePoint(7.1f, 2.2f);
    const struct { float t, expected; } rows[] = {
        {-1, 1.70000005f},  {0.300000012f, 1.70000005f}, {1.10000002f, 1.30000007f},
        // At an inner point the interpolation of the segment before it, not
        // the stored value.
        {2.9000001f, 0.399999976f}, {5.5f, 1.51428568f}, {7.0999999f, 2.20000005f}, {9, 2.20000005f},
    };
    // The results are compared exactly, so reordering the float arithmetic can fail a row. For t =
    // 5.5 the value is 0.4 + 2.6/4.2 x 1.8, about 1.514286.
    for (const auto& row : rows) EXPECT_EQ(three.profileValue(row.t), row.expected) << row.t;
    EXPECT_EQ(three.profileValue(std::numeric_limits<float>::quiet_NaN()), 0.0f);

    // One point is not enough for a profile: the value is 0 even at the time of that point, and
    // its multiplier 1 is not held.
    PRJTransientP one(attributeRecord(0, 0, 1));
    one.addTimePoint(0, 1);
    for (float t : {-1.0f, 0.0f, 5.0f}) EXPECT_EQ(one.profileValue(t), 0.0f);
}

}  // namespace
