#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "grid/GridEntries.h"
#include "grid/PRJGridList.h"
#include "model/objects/PRJCutOut.h"

namespace {

// The insertion rule as a plain scan from the first entry: the reference the
// list's bisection must agree with.
struct ScanList {
    std::vector<float> positions;
    float start, end, clampLow, clampHigh;

    bool insert(float p, float s)
    {
        if (positions.size() < 2 || !(p >= start && p <= end))
            return false;
        const float q = std::min(clampHigh, std::max(clampLow, p));
        std::size_t at = positions.size();
        float distance = q - positions.back();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const float d = q - positions[i];
            if (d < 0) {
                at = i;
                distance = -d;
                if (i > 0 && !(q - positions[i - 1] > distance))
                    distance = q - positions[i - 1];
                break;
            }
        }
        const double x = std::fabs(static_cast<double>(distance - s));
        const bool zero = x / (x * 0.5 + std::ldexp(1.0, -24)) <= std::ldexp(1.0, -22);
        if (s > distance || zero)
            return false;
        positions.insert(positions.begin() + static_cast<std::ptrdiff_t>(at), p);
        return true;
    }
};

TEST(GridListInsertion, BisectionAgreesWithTheScanOnRandomLists)
{
    std::mt19937 random(45);
    for (int round = 0; round < 20; ++round) {
        const float spacing = std::uniform_real_distribution<float>(0.0f, 0.01f)(random);
        PRJGridList list(0.0f, 1.0f, spacing, 1);
        list.setClampRange(0.1f, 0.9f);
        ScanList scan{{0.0f, 1.0f}, 0.0f, 1.0f, 0.1f, 0.9f};
        std::uniform_real_distribution<float> at(-0.1f, 1.1f);
        for (int k = 0; k < 600; ++k) {
            // Some candidates repeat positions already in the list.
            const float p = (k % 7 == 0 && list.numEntries() > 2) ? list.position(k % list.numEntries()) : at(random);
            const bool taken = list.insertBasePoint(PRJBasePoint(2, p));
            ASSERT_EQ(taken, scan.insert(p, list.currentSpacing())) << round << "/" << k;
        }
        ASSERT_EQ(list.numEntries(), scan.positions.size());
        for (std::uint32_t i = 0; i < list.numEntries(); ++i)
            ASSERT_EQ(list.position(i), scan.positions[i]);
    }
}

TEST(GridListInsertion, NoNumberIsRefused)
{
    PRJGridList list(0.0f, 1.0f, 0.01f, 1);
    EXPECT_FALSE(list.insertBasePoint(PRJBasePoint(2, std::nanf(""))));
    EXPECT_FALSE(list.insertBasePoint(PRJBasePoint(2, INFINITY)));
    EXPECT_EQ(list.numEntries(), 2u);
}

TEST(GridListInsertion, UpperIndexAgreesWithTheScan)
{
    PRJGridList list(0.0f, 10.0f, 0.01f, 1);
    for (int i = 1; i < 10; ++i)
        list.insertGridPoint(static_cast<float>(i) - 0.5f);
    for (float p : {-1.0f, 0.0f, 0.25f, 0.5f, 3.5f, 8.5f, 9.99f, 10.0f, 12.0f}) {
        int scan = -1;
        if (p >= 10.0f)
            scan = static_cast<int>(list.numEntries() - 1);
        else
            for (std::uint32_t i = 1; i < list.numEntries(); ++i)
                if (list.position(i) > p) {
                    scan = static_cast<int>(i);
                    break;
                }
        EXPECT_EQ(list.upperIndex(p), scan) << p;
    }
}

TEST(GridListInsertion, PointsKeepTheirAddresses)
{
    PRJGridList list(0.0f, 1.0f, 1e-7f, 1);
    list.insertGridPoint(0.5f);
    const PRJBasePoint* middle = &list.entry(1);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(0.0f, 1.0f);
    for (int k = 0; k < 5000; ++k)
        list.insertGridPoint(at(random));
    const std::int32_t i = list.nearestIndex(0.5f);
    ASSERT_GE(i, 0);
    EXPECT_EQ(&list.entry(static_cast<std::uint32_t>(i)), middle);
    EXPECT_GT(list.numEntries(), 2000u);
    for (std::uint32_t k = 1; k < list.numEntries(); ++k)
        ASSERT_LE(list.position(k - 1), list.position(k));
}

TEST(GridEntries, InsertEraseAndCopyAcrossBlocks)
{
    GridEntries entries;
    std::vector<float> model;
    std::mt19937 random(3);
    for (int k = 0; k < 3000; ++k) {
        const std::size_t at = model.empty() ? 0 : random() % (model.size() + 1);
        const auto value = static_cast<float>(k);
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), PRJBasePoint(1, value));
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), value);
        if (k % 3 == 0) {
            const std::size_t gone = random() % model.size();
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(gone));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(gone));
        }
    }
    std::vector<PRJBasePoint> bulk(700, PRJBasePoint(2, -1.0f));
    entries.insert(entries.begin() + 5, bulk.begin(), bulk.end());
    model.insert(model.begin() + 5, 700, -1.0f);
    const GridEntries copy = entries;
    ASSERT_EQ(copy.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(entries[i].position(), model[i]);
        ASSERT_EQ(copy[i].position(), model[i]);
        ASSERT_NE(&copy[i], &entries[i]);
    }
    while (!entries.empty())
        entries.erase(entries.begin());
    EXPECT_EQ(entries.size(), 0u);
}

TEST(GridListKeyPoints, AMergedOwnerIsRecordedOnce)
{
    PRJCutOut a;
    a.setName("A");
    PRJCutOut b;
    b.setName("B");
    PRJGridList list(0.0f, 1.0f, 0.01f, 1);
    list.insertKeyPoint(&a, 0.5f);
    ASSERT_EQ(list.numEntries(), 3u);
    for (int k = 0; k < 3; ++k)
        list.insertKeyPoint(&b, 0.505f);
    EXPECT_EQ(list.numEntries(), 3u);
    const PRJBasePoint& merged = list.entry(1);
    EXPECT_STREQ(merged.name(), "A");
    EXPECT_EQ(merged.sharedSerials().size(), 1u);
    EXPECT_TRUE(merged.hasSharedSerial(b.serial()));
    qarserial owner;
    EXPECT_TRUE(list.keyPointSerialAt(0.5f, owner));
    EXPECT_EQ(owner, a.serial());
    // Removal matches position and name together.
    list.removeKeyPoint(0.5f, &b);
    EXPECT_EQ(list.numEntries(), 3u);
    list.removeKeyPoint(0.5f, &a);
    EXPECT_EQ(list.numEntries(), 2u);
}

// Key points are found at their place within the tolerance on either
// side, grid points are not, and a point standing out of order is still
// found.
TEST(GridListKeyPoints, KeyPointAtAPositionIsFoundWhereverItStands)
{
    const float x[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    PRJGridList list(x, 5, 1, false, 0, 0);
    list.insertGridPoint(0.6f, 0.0f);
    EXPECT_TRUE(list.hasKeyPointAt(0.5f));
    EXPECT_TRUE(list.hasKeyPointAt(0.5f + 9e-7f));
    EXPECT_TRUE(list.hasKeyPointAt(0.75f - 9e-7f));
    EXPECT_FALSE(list.hasKeyPointAt(0.5f + 3e-6f));
    EXPECT_FALSE(list.hasKeyPointAt(0.6f));
    EXPECT_TRUE(list.hasKeyPointAt(1.0f));
    EXPECT_TRUE(list.hasKeyPointAt(0.0f));
    EXPECT_FALSE(list.hasKeyPointAt(std::nanf("")));
    ASSERT_TRUE(list.insertAt(list.numEntries(), PRJBasePoint(1, 0.125f)));
    EXPECT_TRUE(list.hasKeyPointAt(0.125f));
}

// Many objects merged into one key point: the shared serials keep the
// order they came in and never hold one twice, through removals too, as a
// plain list scanned from the front would.
TEST(GridListKeyPoints, ManySharedSerialsKeepTheirOrderWithoutRepeats)
{
    PRJBasePoint point(1, 0.5f, qarserial(1, 2, 3, 4), "owner");
    std::vector<qarserial> reference;
    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        // Words that differ in one place only, to reach every comparison.
        const std::uint32_t k = random() % 60;
        const qarserial s(k % 7 + 1, k / 7, k % 3 == 0 ? 9u : 3u, 4);
        if (random() % 5 == 0) {
            point.removeSharedSerial(s);
            const auto at = std::find(reference.begin(), reference.end(), s);
            if (at != reference.end())
                reference.erase(at);
        } else {
            point.addSharedSerial(s);
            if (std::find(reference.begin(), reference.end(), s) == reference.end())
                reference.push_back(s);
        }
        ASSERT_EQ(point.sharedSerials(), reference) << "step " << step;
        for (std::uint32_t j = 0; j < 60; j += 7)
            ASSERT_EQ(point.hasSharedSerial(qarserial(j % 7 + 1, j / 7, j % 3 == 0 ? 9u : 3u, 4)),
                      std::find(reference.begin(), reference.end(),
                                qarserial(j % 7 + 1, j / 7, j % 3 == 0 ? 9u : 3u, 4)) != reference.end());
    }
    EXPECT_GT(reference.size(), 16u);
    // A copy looks up as the original does.
    const PRJBasePoint copy(point);
    for (const qarserial& s : reference)
        EXPECT_TRUE(copy.hasSharedSerial(s));
    EXPECT_FALSE(copy.hasSharedSerial(qarserial(99, 0, 0, 0)));
}

// The orders objects come in when a grid gathers them: rising serials, a
// rising run broken by the high serials of grid spaces made later, a run
// that falls, and repeats of recent ones. Each order keeps the serials as
// added, none twice, and a copy taken half-way keeps what it had while the
// original goes on.
TEST(GridListKeyPoints, SharedSerialsKeepTheirOrderWhateverOrderTheyComeIn)
{
    struct Order {
        const char* name;
        std::uint32_t (*index)(std::uint32_t step);
    };
    const Order orders[] = {
        {"rising", [](std::uint32_t k) { return 10 + k; }},
        {"rising with late high ones", [](std::uint32_t k) { return k % 9 == 4 ? 5000 + k : 10 + k; }},
        {"falling", [](std::uint32_t k) { return 900 - k; }},
        {"rising with repeats", [](std::uint32_t k) { return 10 + k - (k % 4 == 3 ? 2 : 0); }},
        {"high one first", [](std::uint32_t k) { return k == 0 ? 99999 : k; }},
    };
    for (const Order& order : orders) {
        PRJBasePoint point(1, 0.5f, qarserial(1, 2, 3, 4), "owner");
        std::vector<qarserial> reference;
        std::vector<qarserial> atHalf;
        std::unique_ptr<PRJBasePoint> half;
        for (std::uint32_t k = 0; k < 200; ++k) {
            const qarserial s(7, 8, 9, order.index(k));
            point.addSharedSerial(s);
            if (std::find(reference.begin(), reference.end(), s) == reference.end())
                reference.push_back(s);
            if (k == 100) {
                half.reset(point.clone());
                atHalf = reference;
            }
            // Remove one now and then and add it back at once: it goes to
            // the end of the order.
            if (k % 37 == 36) {
                const qarserial early = reference[reference.size() / 3];
                point.removeSharedSerial(early);
                reference.erase(std::find(reference.begin(), reference.end(), early));
                EXPECT_FALSE(point.hasSharedSerial(early)) << order.name;
                point.addSharedSerial(early);
                reference.push_back(early);
            }
        }
        EXPECT_EQ(point.sharedSerials(), reference) << order.name;
        for (const qarserial& s : reference)
            EXPECT_TRUE(point.hasSharedSerial(s)) << order.name;
        EXPECT_FALSE(point.hasSharedSerial(qarserial(7, 8, 9, 4999))) << order.name;
        EXPECT_FALSE(point.hasSharedSerial(qarserial(7, 8, 8, 11))) << order.name;
        ASSERT_TRUE(half);
        EXPECT_EQ(half->sharedSerials(), atHalf) << order.name;
        for (const qarserial& s : atHalf)
            EXPECT_TRUE(half->hasSharedSerial(s)) << order.name;
    }
}

} // namespace

namespace {

TEST(GridListKeyPoints, OwnersLearnTheLineThatServesThem)
{
    // A block from 0 to 2 along every axis.
    PRJCutOut block;
    block.scale(2, 2, 2);
    block.cacheSingleBox();
    PRJGridList list(-5.0f, 5.0f, 0.01f, 1);
    list.insertKeyPoint(&block, 0.5f, 0.01f, 0); // taken: the low face moves onto it
    EXPECT_FLOAT_EQ(block.getSingleBoxBound(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(block.getSingleBoxBound(1, 1), 2.0f);
    // Refused beside the point at 0.5: the high face goes to that line.
    list.insertKeyPoint(&block, 0.505f, 0.01f, 1);
    EXPECT_FLOAT_EQ(block.getSingleBoxBound(1, 1), 0.5f);
    EXPECT_EQ(list.currentSpacing(), list.defaultSpacing());
    EXPECT_EQ(list.numEntries(), 3u);
}

} // namespace
