/*
 * Checks the history of region values in the regiont file, which comes as text with a version line
 * or in a binary form with a byte-order word in front. Records go in through appendRegionValues,
 * which takes an iteration and a map from serial to two floats, and come back through
 * readRegionValues, which takes an optional serial as a filter. Damaged files are written by hand
 * to see which records survive.
 */
#include "solution/PDHistory.h"

#include "solution/PSDHistoryRecords.h"
#include "tests/solution/history/HistoryFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The text of a serial runs from the last argument to the first, so regionSerial(1) reads
// 000000EF000000CD000000AB00000001.
qarserial regionSerial(std::uint32_t index) { return qarserial(index, 0xAB, 0xCD, 0xEF); }

// Region 2 is listed first, but the map sorts by serial, so region 1 leads in the file.
std::map<qarserial, std::pair<float, float>> twoRegions() {
    return {{regionSerial(2), {20.5f, 0.25f}}, {regionSerial(1), {10.0f, -1.5f}}};
}

PSDIteration at(float time) {
    PSDIteration it;
    it.setTime(time);
    return it;
}

TEST(PDHistoryRegions, NewFileStartsWithTheVersionLine) {
    HistoryFixture fx;
    EXPECT_EQ(2, fx.history->regionFileVersion()) << "missing file";
    fx.history->appendRegionValues(at(1.5f), twoRegions());
    const std::string text = fx.read("regiont");
    // The version line has 12 bytes and each of the two records 32 + 39 + 1 = 72, which makes 156.
    // The time and the two values take 13 characters each.
    ASSERT_EQ(12u + 2 * (32 + 3 * 13 + 1), text.size());
    EXPECT_EQ("version:2.0\n", text.substr(0, 12));
    EXPECT_EQ("000000EF000000CD000000AB00000001", text.substr(12, 32)) << "serial order";
    EXPECT_EQ("   1.5000e+00   1.0000e+01  -1.5000e+00\n", text.substr(44, 40));
    std::vector<RegionHistoryRecord> records;
    EXPECT_EQ(1, fx.history->readRegionValues(nullptr, records));
    ASSERT_EQ(2u, records.size());
    EXPECT_TRUE(records[1].serial == regionSerial(2));
    EXPECT_EQ(1.5f, records[1].time);
    EXPECT_EQ(20.5f, records[1].first);
    EXPECT_EQ(0.25f, records[1].second);
    const qarserial neither = regionSerial(9);
    EXPECT_EQ(1, fx.history->readRegionValues(&neither, records));
    EXPECT_TRUE(records.empty());
    const qarserial first = regionSerial(1);
    EXPECT_EQ(1, fx.history->readRegionValues(&first, records));
    EXPECT_EQ(1u, records.size());
}

TEST(PDHistoryRegions, VersionOneDirectorySwitchesForANewFile) {
    HistoryFixture fx;
    // Two numbers follow the serial here, the time and one value, as against three in version 2.
    fx.write("regiont", "000000EF000000CD000000AB00000001   1.0000e+00   2.0000e+00\n");
    auto keep = fx.reopen();
    PDHistory& h = *fx.reopened;
    EXPECT_EQ(1, h.regionVersion());
    EXPECT_EQ(0, h.regionFileIsText()) << "no version line: taken for the binary form";
    ASSERT_EQ(1, h.purgeResults());
    h.appendRegionValues(at(3.0f), twoRegions());
    EXPECT_EQ(2, h.regionVersion()) << "the new file's lines carry both values";
    std::vector<RegionHistoryRecord> records;
    EXPECT_EQ(1, h.readRegionValues(nullptr, records));
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(-1.5f, records[0].second);
}

TEST(PDHistoryRegions, PartialTextLinesAreSkipped) {
    HistoryFixture fx;
    // Only the first record line is complete. The last text is given its length of 41 because a
    // zero byte stands inside it.
    fx.write("regiont", "version:2.0\n000000EF000000CD000000AB00000001   1.0000e+00   2.0000e+00   3.0000e+00\n"
                        "000000EF000000CD000000AB00000002   4.0000e+00\n" +
                            std::string(40, '0') + "   1.0   2.0   3.0\n" + std::string(9000, 'z') + "\n" +
                            std::string("000000EF000000CD000000AB00000003 \0 1 2 3\n", 41));
    std::vector<RegionHistoryRecord> records;
    EXPECT_EQ(1, fx.history->readRegionValues(nullptr, records));
    ASSERT_EQ(1u, records.size()) << "short lines, overlong serials and NUL-cut lines are not completed";
    EXPECT_EQ(3.0f, records[0].second);
}

TEST(PDHistoryRegions, BinaryFormEndingInsideARecord) {
    HistoryFixture fx;
    std::string bytes;
    putWord(bytes, 1);  // the other byte order: serial words reversed, floats not
    bytes += "version:2.0\n";
    for (std::uint32_t w : {0xEFu, 0xCDu, 0xABu, 7u})
        putWord(bytes, swapWord(w));
    putFloat(bytes, 2.0f);
    putFloat(bytes, 3.0f);
    putFloat(bytes, 4.0f);
    // These are the first 8 bytes of a second 28-byte record. The cut makes the answer 0, but the
    // complete record before it is kept.
    for (std::uint32_t w : {0xEFu, 0xCDu})
        putWord(bytes, swapWord(w));
    fx.write("regiont", bytes);
    EXPECT_EQ(2, fx.history->regionFileVersion());
    std::vector<RegionHistoryRecord> records;
    EXPECT_EQ(0, fx.history->readRegionValues(nullptr, records));
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(7u, records[0].serial.index());
    EXPECT_EQ(4.0f, records[0].second);
}

TEST(PDHistoryRegions, ReadOnlyHistoryWritesNothing) {
    HistoryFixture fx;
    auto keep = fx.reopen(1);
    fx.reopened->appendRegionValues(at(1.0f), twoRegions());
    EXPECT_EQ("", fx.read("regiont"));
    std::vector<RegionHistoryRecord> records;
    EXPECT_EQ(0, fx.reopened->readRegionValues(nullptr, records)) << "no file";
}

}  // namespace
