// The multiplier at a time, the break times and the sampled curves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <set>
#include <vector>

#include "datasets/curves/GraphCurve.h"
#include "datasets/curves/GraphProperty.h"
#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "properties/Units.h"
#include "properties/UnitProxy.h"
#include "tests/model/transient/TransientFixtures.h"

using namespace transienttest;

namespace {

// This is the float nearest to 1e15, written out in full so that clamped results can be compared
// exactly.
constexpr float kLimit = 999999986991104.0f;
// Overlap codes for attributeWith and attributeRecord. The code also sets the value given where no
// function applies: 0 for adding, 1 for multiplying.
constexpr std::int32_t kAdd = 0, kMultiply = 1;

struct TimeValue { float t, expected; };

// Compares exactly, so the rows suit inputs whose float result is reproducible. The label and the
// time identify the failing row.
void expectValues(const PRJTransientP& a, std::initializer_list<TimeValue> rows, const char* what) {
    for (const TimeValue& row : rows) EXPECT_EQ(a.getValue(row.t), row.expected) << what << " t = " << row.t;
}

TEST(TransientValue, OverlappingFunctionsAddOrMultiply) {
    auto add = attributeWith(kAdd, 0, {constantRecord(1, 3, 2), constantRecord(2, 4, 5)});
    // At 2.5 both windows, (1, 3] and (2, 4], are open and give 2 + 5 = 7. At 1.5 and 3.5 only one
    // is open, and at 0.5 and 10 none is.
    expectValues(*add, {{2.5f, 7}, {1.5f, 2}, {3.5f, 5}, {10, 0}, {0.5f, 0}}, "add");
    auto mul = attributeWith(kMultiply, 0, {constantRecord(1, 3, 2), constantRecord(2, 4, 5)});
    expectValues(*mul, {{2.5f, 10}, {1.5f, 2}, {10, 1}}, "multiply");
    auto gap = attributeWith(kMultiply, 0, {constantRecord(1, 2, 2), constantRecord(3, 4, 5)});
    // 2.5 lies inside the overall span from 1 to 4 but in no window, and the result is 0. A time
    // outside the span gives 1 instead, as the row for t = 10 above shows.
    expectValues(*gap, {{2.5f, 0}}, "multiply with a gap");
    // Another overlap code combines nothing and starts from 0.
    auto other = attributeWith(7, 0, {constantRecord(1, 3, 2)});
    expectValues(*other, {{2, 0}}, "overlap 7");
    auto none = attributeWith(kMultiply, 0, {});
    // With no functions there is nothing to combine, so the start value 1 comes back unchanged.
    expectValues(*none, {{2, 1}}, "no functions");
}

TEST(TransientValue, AddAndMultiplyAgainstTheOracle) {
    // Values from oracle_values.py; a sine and an exponential inside, so a
    // unit or two in the last place.
    const auto sine = functionRecord(PRJTransientSubFunction::Sinusoidal, 0.5f, 6, 0.4f, 0.3f, {{80, 1.7f}, {88, 2.9f}});
    const auto bell = functionRecord(PRJTransientSubFunction::Gaussian, 1, 8, 0, 0, {{80, 2.5f}, {88, 3.3f}, {96, 0.7f}});
    auto add = attributeWith(kAdd, 0, {sine, bell});
    auto mul = attributeWith(kMultiply, 0, {sine, bell});
    // At 0.75 only the sine is open and at 7.5 only the bell, so the sum and the product agree
    // there. In the three rows between them both windows are open and the two modes differ.
    const struct { float t, added, multiplied; } rows[] = {
        {0.75f, 1.80707133f, 1.80707133f},
        {2.9000001f, 1.1747601f, -1.13406909f},
        {3.29999995f, 3.26544952f, 1.91362357f},
        {5.05000019f, -0.890849054f, -0.0043226392f},
        {7.5f, 5.79880662e-16f, 5.79880662e-16f},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(withinUlps(add->getValue(row.t), row.added, 2)) << row.t << ": " << add->getValue(row.t);
        EXPECT_TRUE(withinUlps(mul->getValue(row.t), row.multiplied, 2)) << row.t << ": " << mul->getValue(row.t);
    }
}

TEST(TransientValue, TheStartInstantBringsInTheFunctionsThatStartThere) {
    // Windows are open at their start, so by the ordinary rule nothing would be active at t = 1.
    // The first instant of the span is treated separately: the two functions that start there give
    // 2 + 3 = 5, and the one that starts at 2 stays out.
    auto add = attributeWith(kAdd, 0, {constantRecord(1, 3, 2), constantRecord(1, 5, 3), constantRecord(2, 5, 7)});
    expectValues(*add, {{1, 5}}, "add");
    auto mul = attributeWith(kMultiply, 0, {constantRecord(1, 3, 2), constantRecord(1, 5, 3), constantRecord(2, 5, 7)});
    // The same choice of functions, multiplied: 2 x 3 = 6, without the factor 7.
    expectValues(*mul, {{1, 6}}, "multiply");
    auto single = attributeWith(kAdd, 0, {constantRecord(10, 20, 3)});
    // 10.00005 lies inside the widened start of the activity test.
    expectValues(*single, {{10, 3}, {10.00005f, 0}, {10.0002f, 3}, {20, 3}, {20.0003f, 0}}, "single");
}

TEST(TransientValue, TheLimitHoldsOnceReached) {
    // 1e15f rounds to the same float as kLimit, so the first function alone already reaches the
    // limit.
    auto a = attributeWith(kAdd, 0, {constantRecord(0, 10, 1e15f), constantRecord(0, 10, 1e15f),
                                     constantRecord(0, 10, -5)});
    expectValues(*a, {{5, kLimit}}, "sum of 2e15");
    // The first two factors give -1e20, which is clamped to -kLimit. The later factor 0 does not
    // bring the result back to 0, so combining ends once the limit is reached and the order of the
    // functions matters.
    auto m = attributeWith(kMultiply, 0, {constantRecord(0, 10, -1e10f), constantRecord(0, 10, 1e10f),
                                          constantRecord(0, 10, 0)});
    expectValues(*m, {{5, -kLimit}}, "product beyond the limit");
}

TEST(TransientValue, OutsideTheAdmittedSpanTheStartValue) {
    auto a = attributeWith(kMultiply, 0, {constantRecord(100, 200, 3)});
    // Admitted from 100 x 0.9999 to 200 x 1.00001; beyond, the start value.
    expectValues(*a, {{99.98f, 1}, {200.003f, 1}, {150, 3}}, "span");
    // A NaN or infinite time is treated like a time outside the span and gives the start value of
    // the multiply mode.
    expectValues(*a, {{std::numeric_limits<float>::quiet_NaN(), 1}, {INFINITY, 1}}, "non-numbers");
}

TEST(TransientValue, APeriodicAttributeFoldsIntoItsPeriod) {
    // One function on (2, 7], value t: period 5.
    auto a = attributeWith(kAdd, 1,
                           {functionRecord(PRJTransientSubFunction::Linear, 2, 7, 0, 0, {{80, 1}})});
    ASSERT_EQ(a->getPeriod(), 5.0f);
    // Times are moved by whole periods into (2, 7]: 13 - 2 x 5 = 3 and -1 + 5 = 4. The function
    // returns its own time, so the folded time can be read directly.
    expectValues(*a, {{13, 3}, {-1, 4}}, "folded");
    // Against the oracle: a slope of 0.7 on (1.3, 4.1].
    auto b = attributeWith(kAdd, 1,
                           {functionRecord(PRJTransientSubFunction::Linear, 1.3f, 4.1f, 0, 0, {{80, 0.7f}})});
    // With the period 2.8, 17.77 folds to 3.77 and gives 0.7 x 3.77 = 2.639. The end 4.1 belongs
    // to the window and is not folded. For 250.3 the expected value is slightly above 2.73 because
    // it includes the float error of folding over 88 periods.
    expectValues(*b, {{17.7700005f, 2.63900042f}, {-3.20000005f, 1.67999983f}, {4.0999999f, 2.86999989f},
                      {250.300003f, 2.73000503f}},
                 "oracle fold");
    // Times that cannot fold end after the bounded corrections.
    for (float t : {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY, 3e38f})
        EXPECT_LE(std::fabs(b->getValue(t)), kLimit) << t;
}

TEST(TransientValue, AProfileAttributeReadsItsProfile) {
    PRJTransientP a(attributeRecord(kAdd, 0, 1));
    a.addTimePoint(0, 1);
    a.addTimePoint(10, 3);
    // Times outside the profile hold the nearest end value; they do not fall back to the start
    // value 0 as a function attribute would.
    expectValues(a, {{-5, 1}, {5, 2}, {12, 3}}, "profile");
    // A stored time type beyond 1 reads as a profile too.
    PRJTransientP odd(attributeRecord(kAdd, 0, 5));
    odd.addTimePoint(0, 1);
    odd.addTimePoint(10, 3);
    expectValues(odd, {{5, 2}}, "time type 5");
    // The unusual code is only interpreted as a profile; the stored number itself is kept and
    // returned.
    EXPECT_EQ(odd.getTimeType(), 5);
    // Periodic with period 10: 15 folds to 5.
    PRJTransientP p(attributeRecord(kAdd, 1, 1));
    p.addTimePoint(0, 1);
    p.addTimePoint(10, 3);
    // Both times fold to 5, the middle of the profile: 15 - 10 and -5 + 10.
    expectValues(p, {{15, 2}, {-5, 2}}, "periodic profile");
    // Multipliers beyond the limit leave the attribute clamped.
    PRJTransientP big(attributeRecord(kAdd, 0, 1));
    big.addTimePoint(0, 3e38f);
    big.addTimePoint(1, -INFINITY);
    big.addTimePoint(2, std::numeric_limits<float>::quiet_NaN());
    // The clamp applies to the value read from the profile, not to the stored points. At 3 the
    // last multiplier is NaN, and the result is still the finite -kLimit.
    expectValues(big, {{0, kLimit}, {1, -kLimit}, {3, -kLimit}}, "huge profile");
}

TEST(TransientSpan, FunctionsOrProfile) {
    auto a = attributeWith(kAdd, 0, {constantRecord(1, 3, 2)});
    // The span excludes its start, although getValue handles that instant separately.
    EXPECT_FALSE(a->isWithinTimeSpan(1));
    EXPECT_TRUE(a->isWithinTimeSpan(2));
    PRJTransientP p(attributeRecord(kAdd, 0, 1));
    // A profile without points contains no time at all.
    EXPECT_FALSE(p.isWithinTimeSpan(1));
    p.addTimePoint(1, 1);
    p.addTimePoint(4, 1);
    EXPECT_FALSE(p.isWithinTimeSpan(1));
    EXPECT_TRUE(p.isWithinTimeSpan(1.0001f));
    // The end has a small margin: 4 x 1.00001 = 4.00004 lies between the accepted 4.00003 and the
    // refused 4.0001.
    EXPECT_TRUE(p.isWithinTimeSpan(4.00003f));
    EXPECT_FALSE(p.isWithinTimeSpan(4.0001f));
}

TEST(TransientBreakTimes, SortedWithoutRepeats) {
    auto a = attributeWith(kAdd, 0, {constantRecord(0, 5, 1), constantRecord(5, 10, 1), constantRecord(2, 3, 1)});
    std::list<double> times;
    a->getBreakTimes(times);
    // 5 ends one function and starts the next but is listed once. The last function added supplies
    // 2 and 3, which are sorted in between the others.
    EXPECT_EQ(times, (std::list<double>{0, 2, 3, 5, 10}));
    // A profile attribute lists the times of its functions too.
    PRJTransientP p(attributeRecord(kAdd, 0, 1));
    p.addTimePoint(1, 1);
    p.addTimePoint(4, 1);
    PRJTransientSubFunction::Record f = constantRecord(2, 6, 1);
    p.addTimeFunction(f);
    times.clear();
    p.getBreakTimes(times);
    EXPECT_EQ(times, (std::list<double>{1, 2, 4, 6}));
}

TEST(TransientSampling, SamplesAndBreakTimesOnceEach) {
    // The samples are 0.02 apart, so 0.03 falls between two of them, while 7 is sample number 350.
    auto a = attributeWith(kAdd, 0, {constantRecord(0, 10, 1), constantRecord(0.03f, 7, 2)});
    std::list<double> breaks;
    a->getBreakTimes(breaks);
    PRJTransientP::TimeValueList curve;
    a->sampleCurve(curve, breaks);
    // 501 sample times from 0 to 10 plus the break time 0.03 (7 is a sample).
    EXPECT_EQ(curve.size(), 502u);
    double previous = -1;
    for (const auto& p : curve) {
        // Strictly greater, so a break time that is also a sample time may not appear twice.
        EXPECT_GT(p.first, previous);
        previous = p.first;
        // The time is narrowed to float before the call, because the curve holds doubles and the
        // attribute is evaluated in float.
        EXPECT_EQ(p.second, static_cast<double>(a->getValue(static_cast<float>(p.first))));
    }
}

TEST(TransientSampling, APeriodicCurveRepeatsFourTimes) {
    auto a = attributeWith(kAdd, 1, {functionRecord(PRJTransientSubFunction::Linear, 2, 7, 0, 0, {{80, 1}})});
    std::list<double> breaks;
    a->getBreakTimes(breaks);
    PRJTransientP::TimeValueList curve;
    a->sampleCurve(curve, breaks);
    // The samples over [0, 5] and the break time 7, then four copies of
    // them shifted by 5, 10, 15 and 20.
    const std::size_t once = curve.size() / 5;
    // The count must divide evenly by 5, one pass plus four copies; otherwise the offset used
    // below would not land on the start of a copy.
    ASSERT_EQ(curve.size(), once * 5);
    auto first = curve.begin();
    // Skipping three passes, the original and two copies, reaches the third copy, which is shifted
    // by 3 x 5 = 15.
    auto copy = std::next(curve.begin(), static_cast<std::ptrdiff_t>(3 * once));
    EXPECT_DOUBLE_EQ(copy->first, first->first + 15.0);
    EXPECT_EQ(copy->second, first->second);
}

TEST(TransientWindow, AProfileWindowShowsZeroOutsideItsSpan) {
    PRJTransientP a(attributeRecord(kAdd, 0, 1));
    a.addTimePoint(10, 2);
    a.addTimePoint(20, 3);
    PRJTransientP::TimeValueList out;
    a.profileWindowCurve(0, 100, out);
    // Each end time appears twice, once with 0 and once with the profile's value, so that the
    // chart draws a vertical step and not a slope.
    EXPECT_EQ(out, (PRJTransientP::TimeValueList{{0, 0}, {10, 0}, {10, 2}, {20, 3}, {20, 0}, {100, 0}}));
    a.profileWindowCurve(15, 18, out);
    EXPECT_EQ(out, (PRJTransientP::TimeValueList{{15, 0}, {18, 0}}));
    // A reversed window produces no points and also removes what the previous call left in the
    // list.
    a.profileWindowCurve(18, 15, out);
    EXPECT_TRUE(out.empty());
}

TEST(TransientWindow, AProfileAttributeGivesItsEndTimesEvenOutsideTheWindow) {
    PRJTransientP a(attributeRecord(kAdd, 0, 1));
    std::list<double> times;
    a.getWindowBreakTimes(times, 0, 5);
    EXPECT_TRUE(times.empty());
    a.addTimePoint(10, 2);
    a.addTimePoint(12, 3);
    a.addTimePoint(20, 3);
    a.getWindowBreakTimes(times, 0, 5);
    // Only the first and last times are given; the inner point at 12 is left out.
    EXPECT_EQ(times, (std::list<double>{10, 20}));
    // Periodic: the window's ends and every repeated end inside it.
    PRJTransientP p(attributeRecord(kAdd, 1, 1));
    p.addTimePoint(0, 1);
    p.addTimePoint(10, 3);
    times.clear();
    p.getWindowBreakTimes(times, 5, 25);
    // 10 and 20 each end one repeat and start the next, so they appear twice. This list is not
    // reduced to single entries as the function break times are.
    EXPECT_EQ(times, (std::list<double>{5, 10, 10, 20, 20, 25}));
}

TEST(TransientWindow, FunctionBreakTimesInsideTheWindow) {
    auto a = attributeWith(kAdd, 0, {constantRecord(0, 5, 1), constantRecord(5, 10, 1), constantRecord(2, 3, 1)});
    std::list<double> times;
    EXPECT_TRUE(a->getWindowBreakTimes(times, 2, 5));
    // Both window ends are inclusive, so 2 and 5 stay while 0 and 10 drop out.
    EXPECT_EQ(times, (std::list<double>{2, 3, 5}));
    auto p = attributeWith(kAdd, 1, {constantRecord(1, 3, 1), constantRecord(2, 2.5f, 1)});
    times.clear();
    EXPECT_TRUE(p->getWindowBreakTimes(times, 0, 6));
    // The period is 3 - 1 = 2. Shifting 1, 2, 2.5 and 3 by multiples of 2 gives, for example, 0.5
    // and 4.5 from 2.5, while 6.5 falls outside the window.
    EXPECT_EQ(times, (std::list<double>{0, 0.5, 1, 2, 2.5, 3, 4, 4.5, 5, 6}));
}

TEST(TransientWindow, APeriodicAttributeThatStartsBeforeZeroKeepsItsLaterCopies) {
    // Functions on (-10, -5]: period 5, copies at every multiple of 5. Every
    // copy that begins inside the window counts, up to its end.
    auto a = attributeWith(kAdd, 1, {constantRecord(-10, -5, 1)});
    std::list<double> times;
    EXPECT_TRUE(a->getWindowBreakTimes(times, 0, 20));
    EXPECT_EQ(times, (std::list<double>{0, 5, 10, 15, 20}));
}

TEST(TransientWindow, AWindowTooLongForThePeriodIsRefusedNotExpanded) {
    auto a = attributeWith(kAdd, 1, {constantRecord(0, 1e-3f, 1)});
    std::list<double> times;
    // A period of 0.001 would need about 1e12 copies to fill this window. The call must return
    // false with the list untouched and not start expanding.
    EXPECT_FALSE(a->getWindowBreakTimes(times, 0, 1e9));
    EXPECT_TRUE(times.empty());
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), double(INFINITY), -double(INFINITY)}) {
        EXPECT_FALSE(a->getWindowBreakTimes(times, bad, 1));
        EXPECT_FALSE(a->getWindowBreakTimes(times, 0, bad));
    }
    PRJTransientP p(attributeRecord(kAdd, 1, 1));
    p.addTimePoint(0, 1);
    p.addTimePoint(1e-6f, 3);
    // The profile path needs the same bound: 1e12 divided by a period of 1e-6 is about 1e18
    // repeats.
    EXPECT_FALSE(p.getWindowBreakTimes(times, 0, 1e12));
}

TEST(TransientWindow, TheChartOfFunctionsSamplesTheWindowAndTheBreakTimes) {
    // The unit and the proxy are declared before the chart that receives their addresses, so they
    // are destroyed after it.
    qardata::TimeUnit unit(0);
    qardata::UnitProxy proxy(&unit);
    qardata::TransientTimeCurveDataSet chart("functionTimeChart", &proxy, &unit, 6);
    auto a = attributeWith(kAdd, 0, {constantRecord(0.0005f, 3, 2)});
    a->fillWindowChart(chart, 0, 10);
    const qardata::GraphCurve* curve = chart.getGraphProperty()->getActiveCurve();
    ASSERT_NE(curve, nullptr);
    // 1001 samples and the break time 0.0005 (3 is a sample).
    EXPECT_EQ(curve->getPoints().size(), 1002u);
    auto empty = attributeWith(kAdd, 0, {});
    // The same chart is filled again on purpose: the 1002 points of the first curve must not
    // remain when the attribute has no functions.
    empty->fillWindowChart(chart, 0, 10);
    EXPECT_TRUE(chart.getGraphProperty()->getActiveCurve() == nullptr || chart.getGraphProperty()->getActiveCurve()->getPoints().empty());
}

}  // namespace
