// The seven formulas, the clamp and the activity test against values worked
// out apart from the library (oracle_values.py: each formula from its
// definition, narrowed to single precision wherever the library works in
// single precision). Results that need only +, -, x and / must match to the
// bit; those through a library exponential or sine are allowed one unit in
// the last place, the most a correctly rounded step can differ by.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/model/transient/TransientFixtures.h"

using namespace transienttest;

namespace {

constexpr float kLimit = 999999986991104.0f;

void expectValue(const Record& r, float t, float expected, int ulps, const char* what) {
    auto f = make(r);
    ASSERT_NE(f, nullptr) << what;
    const float v = f->getValue(t);
    EXPECT_TRUE(withinUlps(v, expected, ulps)) << what << " at t = " << t << ": " << v << " expected " << expected;
}

struct LinearRow { float t, zero, coeff, base, expected; };
TEST(TimeFunctionFormulas, Linear) {
    const LinearRow rows[] = {
        {15, 10, 2, 1, 11},
        {5, 10, 2, 1, -9},  // no floor before ZeroTime
        {1.70000005f, 0.100000001f, 3.29999995f, 0.699999988f, 5.98000002f},
        {-2.25f, 0.5f, -1.75f, 0.125f, 4.9375f},
    };
    for (const LinearRow& row : rows)
        expectValue(functionRecord(PRJTransientSubFunction::Linear, -1e9f, 1e9f, row.base, row.zero, {{80, row.coeff}}),
                    row.t, row.expected, 0, "linear");
}

struct PowerRow { float t, zero, coeff, power, base, expected; };
TEST(TimeFunctionFormulas, PowerLaw) {
    const PowerRow rows[] = {
        {2, 0, 1, 2, 3, 7},
        {0, 0, 1, 2, 3, 3},   // base nearly zero: BaseLine
        {-1, 0, 1, 2, 3, 0},  // before ZeroTime: 0, not BaseLine
        {10000, 0, 1, 3, 0, 9.99999996e+11f},
        {1000000, 0, 1, 3, 0, kLimit},  // beyond the logarithm bound
        {4, 0, 1, 0.5f, 1, 3},
        {3.0999999f, 0.5f, 1.29999995f, 1.70000005f, 0.200000003f, 8.12790298f},
        // Just past ln(limit) / 2 the bound answers the limit, BaseLine
        // notwithstanding; just below it BaseLine counts.
        {31622780, 0, 1, 2, -4.99999993e+14f, kLimit},
        {31622774, 0, 1, 2, -4.99999993e+14f, 4.99999826e+14f},
        // A power of at most 1 is not bounded by the logarithm; the clamp
        // still holds.
        {1.00000002e+30f, 0, 100000000, 0.5f, 0, kLimit},
    };
    for (const PowerRow& row : rows)
        expectValue(functionRecord(PRJTransientSubFunction::PowerLaw, -1e9f, 1e9f, row.base, row.zero,
                                   {{80, row.coeff}, {88, row.power}}),
                    row.t, row.expected, 1, "power law");
}

struct ExponentialRow { float t, zero, a, b, base, expected; };
TEST(TimeFunctionFormulas, Exponential) {
    const ExponentialRow rows[] = {
        {1, 0, 1, 2, 0, 5.43656349f},
        {100, 0, 1, 2, 0, kLimit},
        // The overflow answer is the positive limit whatever BCoeff's sign.
        {100, 0, 1, -2, 0, kLimit},
        {0, 0, 1, 0, 7, 7},
        {50, 0, 1, 0, 7, 7},
        {-1, 0, 1, 2, 1, 1.7357589f},
        {3.29999995f, 0.25f, 0.370000005f, -1.5f, 2, -2.63652468f},
        // At ln(FLT_MAX) the bound answers +limit; one float below, the
        // product is formed and clamps with its own sign.
        {88.7228394f, 0, 1, -0.5f, 0, kLimit},
        {88.7228317f, 0, 1, -0.5f, 0, -kLimit},
        {88.0999985f, 0, 1, -2, 0, kLimit},  // ln|B| + x beyond the bound
        {-200, 0, 1, 3, 0.5f, 0.5f},
    };
    for (const ExponentialRow& row : rows)
        expectValue(functionRecord(PRJTransientSubFunction::Exponential, -1e9f, 1e9f, row.base, row.zero,
                                   {{80, row.a}, {88, row.b}}),
                    row.t, row.expected, 1, "exponential");
}

struct SinusoidalRow { float t, zero, coeff, period, base, expected; };
TEST(TimeFunctionFormulas, Sinusoidal) {
    const SinusoidalRow rows[] = {
        {1, 0, 2, 4, 1, 3},
        {3, 0, 2, 4, 1, -1},
        {0.5f, 0, 2, 4, 1, 2.41421366f},
        {0.5f, 0, 2, 0, 1, 0},   // no period: 0, BaseLine not added
        {0.5f, 0, 2, -1, 1, 0},
        {5.05000019f, 0.300000012f, 1.70000005f, 2.9000001f, 0.400000006f, -0.895675182f},
    };
    for (const SinusoidalRow& row : rows)
        expectValue(functionRecord(PRJTransientSubFunction::Sinusoidal, -1e9f, 1e9f, row.base, row.zero,
                                   {{80, row.coeff}, {88, row.period}}),
                    row.t, row.expected, 1, "sinusoidal");
}

struct GaussianRow { float t, a, centre, width, expected; };
TEST(TimeFunctionFormulas, Gaussian) {
    const GaussianRow rows[] = {
        {10, 5, 10, 2, 5},
        {12, 5, 10, 2, 1.83939719f},
        {12, 5, 10, 0, 0},
        {12, 0, 10, 2, 0},
        {2.9000001f, 2.5f, 3.29999995f, 0.699999988f, 1.8035562f},
    };
    for (const GaussianRow& row : rows)
        expectValue(functionRecord(PRJTransientSubFunction::Gaussian, -1e9f, 1e9f, 0, 0,
                                   {{80, row.a}, {88, row.centre}, {96, row.width}}),
                    row.t, row.expected, 1, "gaussian");
}

struct PulseRow { float t, start, amplitude, rise, high, fall, expected; };
TEST(TimeFunctionFormulas, PulseTrain) {
    const PulseRow rows[] = {
        {0, 0, 4, 1, 2, 1, 0},   {0.5f, 0, 4, 1, 2, 1, 2}, {1, 0, 4, 1, 2, 1, 4}, {2, 0, 4, 1, 2, 1, 4},
        {3, 0, 4, 1, 2, 1, 4},   {3.5f, 0, 4, 1, 2, 1, 2}, {4, 0, 4, 1, 2, 1, 0}, {5, 0, 4, 1, 2, 1, 0},
        // Empty ramps are skipped, never divided by.
        {0, 0, 4, 0, 2, 0, 4},   {2, 0, 4, 0, 2, 0, 0},
        {0.5f, 0.300000012f, 2.70000005f, 0.449999988f, 1.10000002f, 0.800000012f, 1.20000005f},
        {2.20000005f, 0.300000012f, 2.70000005f, 0.449999988f, 1.10000002f, 0.800000012f, 1.51875007f},
    };
    for (const PulseRow& row : rows)
        expectValue(functionRecord(PRJTransientSubFunction::PulseTrain, row.start, 1e9f, 0, 0,
                                   {{76, row.amplitude}, {88, row.rise}, {96, row.high}, {104, row.fall}}),
                    row.t, row.expected, 0, "pulse train");
}

struct DoubleExponentialRow { float t, start, amplitude, rise, fall, expected; };
TEST(TimeFunctionFormulas, DoubleExponential) {
    const DoubleExponentialRow rows[] = {
        {1, 0, 1, 1, 2, -0.238651216f},  // the riseTime term comes first
        {1, 0, 1, 2, 1, 0.238651216f},
        {0, 0, 1, 1, 2, 0},
        {1.89999998f, 0.200000003f, 3.0999999f, 0.699999988f, 2.29999995f, -1.20703554f},
        {1, 0, 1, 0, 2, -0.606530666f},  // a zero riseTime: its term is 0
    };
    for (const DoubleExponentialRow& row : rows)
        expectValue(functionRecord(PRJTransientSubFunction::DoubleExponential, row.start, 1e9f, 0, 0,
                                   {{76, row.amplitude}, {88, row.rise}, {104, row.fall}}),
                    row.t, row.expected, 1, "double exponential");
}

TEST(TimeFunctionFormulas, TheLogarithmBoundsAreThoseOfTheLimits) {
    EXPECT_DOUBLE_EQ(std::log(static_cast<double>(kLimit)), 34.53877638190179);
    EXPECT_EQ(static_cast<float>(std::log(static_cast<double>(FLT_MAX))), 88.72283935546875f);
}

TEST(TimeFunctionClamp, LimitsSignsAndNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct { float in, out; } rows[] = {
        {2e15f, kLimit},   {-3e20f, -kLimit},   {5, 5},
        {kLimit, kLimit},  {-kLimit, -kLimit},  {std::nextafter(kLimit, 0.0f), std::nextafter(kLimit, 0.0f)},
        {INFINITY, kLimit}, {-INFINITY, -kLimit}, {nan, -kLimit},
    };
    for (const auto& row : rows) EXPECT_EQ(PRJTransientSubFunction::clampValue(row.in), row.out) << row.in;
    EXPECT_EQ(kLimit, 999999986991104.0);
}

TEST(TimeFunctionClamp, NoKindLetsANumberThatIsNotANumberOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (std::uint32_t kind = 0; kind < PRJTransientSubFunction::kindCount; ++kind) {
        auto f = make(functionRecord(kind, nan, nan, nan, nan, {{80, nan}, {88, nan}, {96, nan}, {104, nan}}));
        for (float t : {nan, INFINITY, -INFINITY, 1e38f, 0.0f}) {
            const float v = f->getValue(t);
            EXPECT_FALSE(std::isnan(v)) << kind;
            EXPECT_LE(std::fabs(v), kLimit) << kind;
        }
        auto g = make(functionRecord(kind, 0, 1, 1e38f, -1e38f, {{76, 3e38f}, {80, 3e38f}, {88, 1e-38f}, {96, 1e-45f}, {104, 1e-45f}}));
        for (float t : {1e38f, -1e38f, 0.5f, INFINITY}) EXPECT_LE(std::fabs(g->getValue(t)), kLimit) << kind;
    }
}

TEST(TimeFunctionActivity, StartOutsideEndInsideWithRelativeMargins) {
    const struct { float start, end, t; bool active; } rows[] = {
        {100, 200, 100, false},     {100, 200, 100.0005f, false}, {100, 200, 100.002f, true},
        {100, 200, 200, true},      {100, 200, 200.001f, true},   {100, 200, 200.003f, false},
        {0, 10, 0, false},          {0, 10, 1e-30f, true},        {0, 10, 10, true},
        // For negative times the margins lie on the other side.
        {-10, -5, -10, true},       {-10, -5, -10.0002f, false},  {-10, -5, -5, false},
        {-10, -5, -5.0001f, true},
        {0, 10, std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const auto& row : rows) {
        PRJTransientSubFunction f(functionRecord(0, row.start, row.end));
        EXPECT_EQ(f.isActive(row.t), row.active) << row.start << " " << row.end << " t = " << row.t;
    }
}

TEST(TimeFunctionBase, ABaseFunctionIsZeroEverywhere) {
    ReferenceIdentity id;
    PRJTransientSubFunction f(id);
    for (float t : {-1e10f, 0.0f, 3.5f, 1e20f}) EXPECT_EQ(f.getValue(t), 0.0f);
    EXPECT_EQ(f.getSubFunctionType(), 0u);
    EXPECT_EQ(f.getType(), 12u);
}

}  // namespace
