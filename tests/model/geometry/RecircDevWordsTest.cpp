/*
 * Checks small blocks of 32-bit words that are loaded, copied and stored without a changed bit.
 * The seven-word block also compares, but looks only at the words at 1, 3 and 5, which it reads as
 * floats.
 */
#include "model/geometry/RecircDevWords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

std::uint32_t bits(float f)
{
    std::uint32_t w;
    std::memcpy(&w, &f, sizeof w);
    return w;
}

TEST(RecircDevWords, BlocksKeepEveryWordBitForBit)
{
    // Read as floats, the first and fourth words are NaN patterns and the last is negative zero,
    // so a copy that went through float arithmetic could alter them.
    const std::uint32_t in9[9] = {0xFFFFFFFFu, 1, 2, 0x7FC00001u, 4, 5, 6, 7, 0x80000000u};
    RecircDevWords9 b9(in9);
    std::uint32_t out9[9] = {};
    b9.store(out9);
    EXPECT_EQ(0, std::memcmp(in9, out9, sizeof in9));
    const RecircDevWords9 copy = b9;
    copy.store(out9);
    EXPECT_EQ(0, std::memcmp(in9, out9, sizeof in9));

    const std::uint32_t in8[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    RecircDevWords8 b8;
    std::uint32_t out8[8];
    b8.store(out8);
    EXPECT_EQ(out8[0], 0u);
    b8.load(in8);
    b8.store(out8);
    EXPECT_EQ(0, std::memcmp(in8, out8, sizeof in8));
}

TEST(RecircDevWords, SevenWordComparisonReadsOnlyTheFloats)
{
    std::uint32_t a[7] = {1, bits(1.5f), 2, bits(-3.0f), 3, bits(0.0f), 4};
    std::uint32_t b[7] = {9, bits(1.5f), 8, bits(-3.0f), 7, bits(-0.0f), 6};
    EXPECT_TRUE(RecircDevWords7(a) == RecircDevWords7(b)); // other words and the sign of zero ignored

    b[3] = bits(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(RecircDevWords7(a) == RecircDevWords7(b));
    EXPECT_FALSE(RecircDevWords7(b) == RecircDevWords7(b)); // NaN equals nothing
    b[3] = a[3];
    // This is the next float above 1.5, the smallest upward step there is.
    b[1] = bits(1.5000001f);
    EXPECT_FALSE(RecircDevWords7(a) == RecircDevWords7(b)); // exact, not tolerant
}

} // namespace
