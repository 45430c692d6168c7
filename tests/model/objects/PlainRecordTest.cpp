/*
 * Checks that PlainRecord reads little-endian fields at byte offsets and yields zero for fields
 * that do not fit.
 */
#include "model/objects/PlainRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(PlainRecord, ReadsLittleEndianFields)
{
    std::vector<unsigned char> bytes(80, 0);
    bytes[4] = 0x78;
    bytes[5] = 0x56;
    bytes[6] = 0x34;
    bytes[7] = 0x12;
    float f = 2.5f;
    std::uint32_t bits;
    // The bits are written out by shifts, so the bytes are little-endian on any host.
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i)
        bytes[68 + i] = static_cast<unsigned char>(bits >> (8 * i));
    PlainRecord r(bytes.data(), bytes.size());
    EXPECT_EQ(r.getUInt32(4), 0x12345678u);
    EXPECT_EQ(r.getFloat(68), 2.5f);
    std::uint32_t words[4];
    r.getSerialWords(words);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[1], 0x12345678u);
}

TEST(PlainRecord, FieldsBeyondTheRecordReadAsZero)
{
    std::vector<unsigned char> bytes(70, 0xFF);
    PlainRecord r(bytes.data(), bytes.size());
    // Ends at byte 70, exactly the length.
    EXPECT_EQ(r.getUInt32(66), 0xFFFFFFFFu);
    EXPECT_EQ(r.getUInt32(67), 0u); // would end at 71
    EXPECT_EQ(r.getFloat(68), 0.0f);
    // Adding 4 to this offset would wrap round to 2.
    EXPECT_EQ(r.getUInt32(static_cast<std::size_t>(-2)), 0u);
    PlainRecord none(nullptr, 100);
    EXPECT_EQ(none.length(), 0u);
    // Filled with ones to prove that zeros are written.
    std::uint32_t words[4] = {1, 1, 1, 1};
    none.getSerialWords(words);
    EXPECT_EQ(words[3], 0u);
}
