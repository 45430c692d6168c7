/*
 * Tests the temperature and conductivity files in the ECS directory and the lock around that
 * directory. A value file is a byte-order word, a count and then that many 4-byte floats, with
 * separate files for the start and the end snapshot. The tests either write through the PDECS node
 * and examine the bytes, or plant a handmade file and read it back. The last argument of the read
 * and write calls picks the snapshot, 0 for start and 1 for end.
 */
#include "tests/solution/facemap/FaceMapFixture.h"

#include "io/SysFile.h"
#include "solution/PDFile.h"
#include "tests/io/LockHolder.h"

#include <filesystem>
#include <vector>

namespace {

using namespace facemaptest;
namespace fs = std::filesystem;

class ECSValueFiles : public FaceMapTest {
protected:
    // The base class has already built the solution when this runs, so the node exists. It is only
    // borrowed from that solution.
    ECSValueFiles() : ecs(solution->ecs()) {}
    // Writes the eight summary numbers with all but the first and the last at zero. The first sets
    // how many temperatures setTemperatures writes, the eighth how many conductivities.
    void summary(std::int32_t cells, std::int32_t eighth) {
        const std::int32_t n[8] = {cells, 0, 0, 0, 0, 0, 0, eighth};
        ecs->writeSummary(n);
    }
    // Writes the first word exactly as passed, while swap turns only the count and the values. A
    // test for the other byte order must therefore pass the first word already swapped.
    std::string valueFile(std::uint32_t word, std::uint32_t count, const std::vector<float>& values, bool swap) {
        std::string f;
        putWord(f, word);
        putWord(f, swap ? swapWord(count) : count);
        for (float v : values) {
            std::uint32_t w;
            // The float is moved into an integer by its bytes, so swapping works on the bit
            // pattern and no swapped value passes through a float.
            std::memcpy(&w, &v, 4);
            putWord(f, swap ? swapWord(w) : w);
        }
        return f;
    }
    PDECS* ecs;
};

TEST_F(ECSValueFiles, WrittenValuesReadBack) {
    const float values[3] = {1.5f, -2.0f, 300.0f};
    EXPECT_EQ(1, ecs->writeTemperatures(3, values, 1));
    const std::string f = readAll(ecsFile("endtemperature"));
    // 20 bytes are the two header words and three floats: 4 + 4 + 3 * 4.
    ASSERT_EQ(20u, f.size());
    EXPECT_EQ(0u, wordAt(f, 0));
    EXPECT_EQ(3u, wordAt(f, 1));
    float back[3] = {0, 0, 0};
    // The count goes both ways: it carries the number the caller expects and comes back as the
    // number in the file, so it is set again before the next read.
    std::int32_t count = 3;
    EXPECT_EQ(1, ecs->readTemperatures(count, back, 1));
    EXPECT_FLOAT_EQ(300.0f, back[2]);
    count = 3;
    EXPECT_EQ(0, ecs->readTemperatures(count, back, 0)) << "the start file is not there";
}

// The file holds 120 values and the caller expects 100. The read has to fail, leave the buffer at
// 7 and hand back 120, so that a caller can size its buffer and try again.
TEST_F(ECSValueFiles, CountMismatchReadsNothingAndTellsTheCount) {
    tmp.write("sol/ECS/starttemperature", valueFile(0, 120, std::vector<float>(120, 1.0f), false));
    std::vector<float> values(100, 7.0f);
    std::int32_t count = 100;
    EXPECT_EQ(0, ecs->readTemperatures(count, values.data(), 0));
    EXPECT_EQ(120, count);
    EXPECT_FLOAT_EQ(7.0f, values[0]);
}

TEST_F(ECSValueFiles, OtherByteOrderIsSwapped) {
    // A first word of 1 in the other byte order marks the file as swapped; its count and floats
    // are swapped to match.
    tmp.write("sol/ECS/endconductivity", valueFile(swapWord(1), 2, {4.0f, 0.25f}, true));
    float values[2] = {0, 0};
    std::int32_t count = 2;
    EXPECT_EQ(1, ecs->readConductivities(count, values, 1));
    EXPECT_FLOAT_EQ(4.0f, values[0]);
    EXPECT_FLOAT_EQ(0.25f, values[1]);
}

TEST_F(ECSValueFiles, ShortFileFailsAndKeepsTheRest) {
    std::string f = valueFile(0, 3, {1.0f, 2.0f, 3.0f}, false);
    // Cutting 6 of the 20 bytes leaves 14: the header, one whole float and half of the second.
    // Only the first value may arrive, and the other two keep their 9.
    f.resize(f.size() - 6);
    tmp.write("sol/ECS/startconductivity", f);
    float values[3] = {9, 9, 9};
    std::int32_t count = 3;
    EXPECT_EQ(0, ecs->readConductivities(count, values, 0));
    EXPECT_FLOAT_EQ(1.0f, values[0]);
    EXPECT_FLOAT_EQ(9.0f, values[1]);
    EXPECT_FLOAT_EQ(9.0f, values[2]);
    // Six bytes hold the first word but just half of the count.
    tmp.write("sol/ECS/startconductivity", std::string(6, '\0'));
    EXPECT_EQ(0, ecs->readConductivities(count, values, 0)) << "no whole count";
}

// With a summary of zeros no temperature file may appear. With 4 and 2 each temperature file has 8
// + 4 * 4 = 24 bytes, and word 5 is its last value. After new end values are written,
// promoteEndValues has to carry them into the start files, 4 temperatures and 2 conductivities.
TEST_F(ECSValueFiles, SetAndPromoteFollowTheSummary) {
    summary(0, 0);
    ecs->setTemperatures(5.0f);
    EXPECT_FALSE(fs::exists(ecsFile("starttemperature")));
    summary(4, 2);
    ecs->setTemperatures(5.0f);
    ecs->setConductivities(0.5f);
    for (const char* name : {"starttemperature", "endtemperature"}) {
        const std::string f = readAll(ecsFile(name));
        ASSERT_EQ(24u, f.size()) << name;
        float v;
        const std::uint32_t w = wordAt(f, 5);
        std::memcpy(&v, &w, 4);
        EXPECT_FLOAT_EQ(5.0f, v);
    }
    const float end[4] = {1, 2, 3, 4};
    ASSERT_EQ(1, ecs->writeTemperatures(4, end, 1));
    const float endK[2] = {8, 9};
    ASSERT_EQ(1, ecs->writeConductivities(2, endK, 1));
    ecs->promoteEndValues();
    float start[4] = {0, 0, 0, 0};
    std::int32_t count = 4;
    ASSERT_EQ(1, ecs->readTemperatures(count, start, 0));
    EXPECT_FLOAT_EQ(4.0f, start[3]);
    float startK[2] = {0, 0};
    count = 2;
    ASSERT_EQ(1, ecs->readConductivities(count, startK, 0)) << "conductivities go by summary number 8";
    EXPECT_FLOAT_EQ(9.0f, startK[1]);
}

TEST_F(ECSValueFiles, RemoveBinaryTablesRemovesTheFiveFiles) {
    summary(1, 1);
    ecs->setTemperatures(1.0f);
    ecs->setConductivities(1.0f);
    tmp.write("sol/ECS/surfacetemperature", std::string(4, '\0'));
    ecs->removeBinaryTables();
    for (const char* name :
         {"starttemperature", "endtemperature", "startconductivity", "endconductivity", "surfacetemperature"})
        EXPECT_FALSE(fs::exists(ecsFile(name))) << name;
    // The lock file is no table and has to outlive the cleanup.
    EXPECT_TRUE(fs::exists(ecsFile("access.lck")));
}

TEST_F(ECSValueFiles, CopyValuesNeedsTheExpectedCount) {
    const float values[2] = {3, 4};
    SysFile from(ecsFile("from").c_str()), to(ecsFile("to").c_str());
    ASSERT_EQ(1, PDECS::writeValues(&from, 2, values));
    // The expected count differs from the 2 in the source, so the copy must stop before it creates
    // the target file.
    EXPECT_EQ(0, PDECS::copyValues(&from, &to, 3));
    EXPECT_FALSE(to.exists());
    EXPECT_EQ(1, PDECS::copyValues(&from, &to, 2));
    EXPECT_EQ(readAll(ecsFile("from")), readAll(ecsFile("to")));
    EXPECT_EQ(0, PDECS::writeValues(nullptr, 2, values));
    EXPECT_EQ(0, PDECS::writeValues(&to, -1, values));
}

TEST_F(ECSValueFiles, LockOfTheExport) {
    pdnode_detail::testing::Sleeper keep = pdnode_detail::testing::setSleeper([](unsigned) {});
    sysfile_detail::testing::Sleeper previous = sysfile_detail::testing::setLockSleeper([](unsigned) {});
    // The lock file is emptied first, so the "A" found afterwards must come from lockAccess
    // itself.
    fs::resize_file(ecsFile("access.lck"), 0);
    SysFile* f = ecs->lockAccess();
    ASSERT_NE(nullptr, f);
    EXPECT_EQ("A", readAll(ecsFile("access.lck")));
    ecs->unlockAccess(f);
    EXPECT_EQ(0, ecs->isLocked(0));
    {
        // While the holder has the lock, isLocked reports it and lockAccess gives up with null.
        // The replaced waiting functions keep the attempts from taking real time, and the holder
        // lets go at the end of the block.
        LockHolder other(ecsFile("access.lck"), 0, 1);
        ASSERT_TRUE(other.locked());
        EXPECT_EQ(1, ecs->isLocked(1));
        EXPECT_EQ(nullptr, ecs->lockAccess());
    }
    ecs->unlockAccess(nullptr);
    sysfile_detail::testing::setLockSleeper(previous);
    pdnode_detail::testing::setSleeper(keep);
}

}  // namespace
