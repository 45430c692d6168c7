// The quick tests that the decomposition runs before the full box relations
// must never contradict them: the interval relation with its shortcut for
// clearly separate ends against the tolerant form written out in full, and
// the tests that tell boxes apart at once against the relations they
// stand for. Bounds are drawn near one another, a few units in the last
// place or a few tolerances apart, where a shortcut would go wrong first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "grid/CutBox.h"
#include "grid/GridOverlap.h"
#include "core/NearlyEqual.h"
#include "core/QARBox.h"

namespace {

// The interval relation in its tolerant form only.
int referenceInterval(float a0, float a1, float b0, float b1) {
    using namespace gridoverlap;
    const auto same = [](float x, float y) { return nearlyEqual(static_cast<double>(x), static_cast<double>(y)); };
    const double A0 = a0, A1 = a1, B0 = b0, B1 = b1;
    if (same(b0, a0) && same(b1, a1)) return equal;
    if ((B0 >= A0 || same(b0, a0)) && (A1 >= B1 || same(b1, a1))) return contains;
    if ((A0 >= B0 || same(a0, b0)) && (B1 >= A1 || same(b1, a1))) return inside;
    if (same(a1, b0)) return highOnLow;
    if (same(a0, b1)) return lowOnHigh;
    if (B0 > A1) return below;
    if (A0 > B1) return above;
    if (A1 > B0 && B1 > A1) return reachesBelow;
    if (B1 > A0 && B0 < A0) return reachesAbove;
    return none;
}

// Values near a few base points: exact, some units in the last place off,
// or some tolerances (2^-22 relative) off; now and then no number.
struct Draw {
    std::mt19937 random{20261228u};
    float operator()() {
        static const float bases[] = {0.0f, 1.0f, -1.0f, 2.5f, 1000.0f, 1e-6f, -3.75f, 65536.0f};
        float v = bases[random() % (sizeof bases / sizeof bases[0])];
        switch (random() % 6) {
            case 0: break;
            case 1:
                for (unsigned k = random() % 4; k-- > 0;) v = std::nextafter(v, (random() & 1) ? 1e30f : -1e30f);
                break;
            case 2: v += v * 0x1p-22f * static_cast<float>(static_cast<int>(random() % 17) - 8); break;
            case 3: v += static_cast<float>(static_cast<int>(random() % 9) - 4) * 0.5f; break;
            case 4: v += static_cast<float>(static_cast<int>(random() % 9) - 4) * 0x1p-40f; break;
            default:
                if (random() % 50 == 0) v = (random() & 1) ? std::numeric_limits<float>::quiet_NaN()
                                                           : std::numeric_limits<float>::infinity();
                break;
        }
        return v;
    }
};

TEST(QuickTests, IntervalRelationMatchesTheTolerantForm) {
    Draw draw;
    for (int n = 0; n < 400000; ++n) {
        const float a0 = draw(), a1 = draw(), b0 = draw(), b1 = draw();
        ASSERT_EQ(classifyIntervalOverlap(a0, a1, b0, b1), referenceInterval(a0, a1, b0, b1))
            << a0 << ' ' << a1 << ' ' << b0 << ' ' << b1;
    }
}

TEST(QuickTests, BoxesClearlyApartAlongXAreApart) {
    Draw draw;
    int apart = 0;
    for (int n = 0; n < 200000; ++n) {
        float a[6], b[6];
        for (int k = 0; k < 6; ++k) {
            a[k] = draw();
            b[k] = draw();
        }
        if (!clearlyApartAlongX(a, b)) continue;
        ++apart;
        ASSERT_EQ(classifyBoundsOverlap(a, b, nullptr, true), gridoverlap::apart) << n;
        ASSERT_EQ(classifyBoundsOverlap(b, a, nullptr, false), gridoverlap::apart) << n;
    }
    EXPECT_GT(apart, 1000);
}

TEST(QuickTests, BoxesThatCannotShareVolumeHaveNoCommonVolume) {
    Draw draw;
    int refused = 0;
    for (int n = 0; n < 200000; ++n) {
        const QARDoubleBox a(draw(), draw(), draw(), draw(), draw(), draw());
        const QARDoubleBox b(draw(), draw(), draw(), draw(), draw(), draw());
        if (CutBox::mayShareVolume(a, b)) continue;
        ++refused;
        QARDoubleBox common;
        const bool volume = a.intersection(common, b) != 0 && !common.isFlat();
        ASSERT_FALSE(volume) << n;
    }
    EXPECT_GT(refused, 1000);
}

}  // namespace
