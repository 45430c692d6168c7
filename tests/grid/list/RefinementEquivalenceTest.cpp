/*
 * Refines a list through its own limitCellSize and ensureCellCount, and a copy of it through two
 * slower reference functions, then demands the same entries in both. Each reference function keeps
 * a working list over the stretch from a to b beside the full list; the working list says which
 * cell to split, and every split goes into both. The lists are carried from one stretch to the
 * next, so later refinements start from the results of earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "grid/PRJGridList.h"
#include "core/NearlyEqual.h"

namespace {

// The refinements as first written: the working list takes the whole list,
// every split respaces both lists over the whole stretch and the widest
// cell is found by a scan. The list's own refinement must place the same
// points.
void respaceUpTo(PRJGridList& l, int from, float b)
{
    const std::int32_t ib = l.nearestIndex(b);
    // A negative index means no entry was found for b, and the stretch then runs to the end of the
    // list.
    l.respace(from, ib < 0 ? l.numEntries() : static_cast<unsigned>(ib));
}

// The list refuses a NaN position, so the call adds no point and only its spacing takes effect.
void setCurrentSpacing(PRJGridList& l, float spacing) { l.insertGridPoint(std::nanf(""), spacing); }

float widestOf(const PRJGridList& w, std::uint32_t& iw)
{
    iw = 0;
    w.widestCellIndex(iw);
    return w.position(iw + 1) - w.position(iw);
}

// Returns whether the working list grew. Callers must stop on false, since a refused point would
// leave the same widest cell to be chosen again.
bool splitBoth(PRJGridList& list, PRJGridList& w, float at, int iaW, int ia, float b)
{
    const std::uint32_t before = w.numEntries();
    w.insertBasePoint(PRJBasePoint(2, at));
    respaceUpTo(w, iaW, b);
    list.insertBasePoint(PRJBasePoint(2, at));
    respaceUpTo(list, ia, b);
    return w.numEntries() != before;
}

void referenceLimit(PRJGridList& list, float a, float b, float maxSize, float spacing)
{
    if (spacing > maxSize || nearlyEqual(maxSize, spacing))
        return;
    PRJGridList w(a, b, list.tolerance(), list.axis());
    setCurrentSpacing(list, spacing);
    if (w.numEntries() < 2)
        return;
    w.merge(&list);
    setCurrentSpacing(w, spacing);
    std::uint32_t iw = 0;
    float width = widestOf(w, iw);
    // Even when no cell is too wide, the stretch is still respaced.
    if (width <= maxSize) {
        respaceUpTo(list, list.nearestIndex(a), b);
        return;
    }
    const int iaW = w.nearestIndex(a);
    // The start indices are looked up once, before any split, while the index of b is looked up
    // again at each respacing because points inserted below it shift it.
    const int ia = list.nearestIndex(a);
    while (width > maxSize && !nearlyEqual(width, maxSize)) {
        const float low = w.position(iw);
        // With maxSize 0.3 and a cell from 0 to 1, and respacing left aside, the cuts fall at 0.3
        // and 0.6; the remaining 0.4 is less than twice the limit, so it is halved at 0.8.
        const float at = 2.0 * maxSize <= width ? low + maxSize : (low + w.position(iw + 1)) * 0.5f;
        if (!splitBoth(list, w, at, iaW, ia, b))
            break;
        width = widestOf(w, iw);
    }
}

void referenceCount(PRJGridList& list, float a, float b, unsigned cells, float spacing)
{
    if (cells == 0 || a > b || nearlyEqual(a, b))
        return;
    PRJGridList w(a, b, list.tolerance(), list.axis());
    setCurrentSpacing(list, spacing);
    w.merge(&list);
    setCurrentSpacing(w, spacing);
    const std::uint32_t n = w.numEntries();
    // n entries bound n - 1 cells; testing n == 0 first keeps the unsigned subtraction from
    // wrapping.
    if (n == 0 || cells <= n - 1) {
        respaceUpTo(list, list.nearestIndex(a), b);
        return;
    }
    const int iaW = w.nearestIndex(a);
    const int ia = list.nearestIndex(a);
    // One pass for each missing cell: 4 entries make 3 cells, so a request for 10 allows 7 passes.
    for (unsigned pass = 0; pass < cells - (n - 1); ++pass) {
        std::uint32_t iw = 0;
        const float width = widestOf(w, iw);
        // Halving a cell no wider than two spacings would leave halves no wider than the spacing.
        if (!(width > 2.0 * spacing))
            break;
        const double middle = (static_cast<double>(w.position(iw)) + w.position(iw + 1)) * 0.5;
        if (!splitBoth(list, w, static_cast<float>(middle), iaW, ia, b))
            break;
    }
}

// A list of key and grid points at random places.
PRJGridList randomList(std::mt19937& random)
{
    PRJGridList list(0.0f, 10.0f, 1e-4f, 1);
    std::uniform_real_distribution<float> at(0.0f, 10.0f);
    for (int k = 0; k < 30; ++k) {
        if (random() % 3 == 0)
            list.insertKeyPoint(nullptr, at(random));
        else
            list.insertGridPoint(at(random));
    }
    return list;
}

void expectSame(const PRJGridList& ours, const PRJGridList& reference, int round)
{
    // Equal counts are required first, so the loop never reads past the end of the reference.
    ASSERT_EQ(ours.numEntries(), reference.numEntries()) << round;
    for (std::uint32_t i = 0; i < ours.numEntries(); ++i) {
        ASSERT_EQ(ours.position(i), reference.position(i)) << round << " at " << i;
        ASSERT_EQ(ours.isKeyPoint(i), reference.isKeyPoint(i)) << round << " at " << i;
    }
}

// Random stretches of random lists, each refined both ways by `refine`
// (ours, reference, a, b, random).
template <class Refine>
void compareOnRandomStretches(unsigned seed, int rounds, Refine refine)
{
    std::mt19937 random(seed);
    // The range overhangs the list's 0 to 10 on both sides, so some stretches start or end outside
    // it.
    std::uniform_real_distribution<float> at(-1.0f, 11.0f);
    for (int round = 0; round < rounds; ++round) {
        PRJGridList ours = randomList(random);
        PRJGridList reference(ours);
        for (int stretch = 0; stretch < 4; ++stretch) {
            float a = at(random);
            float b = at(random);
            if (a > b)
                std::swap(a, b);
            refine(ours, reference, a, b, random);
            expectSame(ours, reference, round);
        }
    }
}

TEST(RefinementEquivalence, CellSizeLimitsPlaceThePointsOfTheFullRescan)
{
    compareOnRandomStretches(4501, 60, [](PRJGridList& ours, PRJGridList& reference, float a, float b,
                                          std::mt19937& random) {
        // Drawn once and handed to both refinements; it stays well above the spacing of 1e-3, so
        // the reference does not return at its first check.
        const float maxSize = std::uniform_real_distribution<float>(0.02f, 1.0f)(random);
        ours.limitCellSize(a, b, maxSize, 1e-3f);
        referenceLimit(reference, a, b, maxSize, 1e-3f);
    });
}

TEST(RefinementEquivalence, CellCountsPlaceThePointsOfTheFullRescan)
{
    compareOnRandomStretches(4502, 25, [](PRJGridList& ours, PRJGridList& reference, float a, float b,
                                          std::mt19937& random) {
        const unsigned cells = 1 + random() % 120;
        ours.ensureCellCount(a, b, cells, 1e-3f);
        referenceCount(reference, a, b, cells, 1e-3f);
    });
}

TEST(RefinementEquivalence, StretchesOfOneBigAxis)
{
    // Stretches between the ends and key points already in place.
    PRJGridList ours(0.0f, 100.0f, 1e-4f, 1);
    for (int k = 1; k < 100; ++k)
        ours.insertKeyPoint(nullptr, static_cast<float>(k));
    PRJGridList reference(ours);
    // The last k is 98, so its stretches reach 101 and 103, past the list's end at 100.
    for (int k = 0; k < 100; k += 7) {
        ours.ensureCellCount(static_cast<float>(k), static_cast<float>(k + 3), 40, 1e-3f);
        referenceCount(reference, static_cast<float>(k), static_cast<float>(k + 3), 40, 1e-3f);
        ours.limitCellSize(static_cast<float>(k) + 0.5f, static_cast<float>(k + 5), 0.03f, 1e-3f);
        referenceLimit(reference, static_cast<float>(k) + 0.5f, static_cast<float>(k + 5), 0.03f, 1e-3f);
    }
    expectSame(ours, reference, 0);
}

} // namespace
