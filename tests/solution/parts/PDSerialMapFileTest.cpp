/*
 * Pins down the bytes PDSerialMapFile writes and what it makes of the bytes it reads. Expected
 * files are put together by hand from word() and record(), so writer and reader are held to a
 * layout and not just to each other. The fixture keeps a directory in a temporary folder with one
 * node, map_, for adding pairs and writing. reread() adds a second node of the same name, which
 * knows just what is on disk, and leaves its result in read_, so the file must be in place before
 * that call.
 */
#include "solution/PDSerialMapFile.h"

#include "solution/PDDirectory.h"
#include "io/SysFile.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string word(std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::uint32_t swapped(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}
// A serial by its stored words, machine id first.
qarserial serial(std::uint32_t machine, std::uint32_t user, std::uint32_t seconds, std::uint32_t index) {
    // The constructor takes the words in the reverse of their stored order, so passing the
    // arguments straight through would swap machine and index.
    return qarserial(index, seconds, user, machine);
}
// A record is six words, 24 bytes; the legacy form drops the data word and has 20.
std::string record(const qarserial& s, std::uint32_t id, std::uint32_t data, bool legacy = false) {
    std::string r = word(s.machineId()) + word(s.userId()) + word(s.seconds()) + word(s.index()) + word(id);
    return legacy ? r : r + word(data);
}

class SerialMapTest : public ::testing::Test {
protected:
    SerialMapTest() : geometry_((tmp_ / "geometry").c_str(), 0, -1) {
        geometry_.updatePath();
        geometry_.build();
        map_ = new PDSerialMapFile("serialMap", 0);
        geometry_.appendChild(map_);
    }
    std::string file(const std::string& bytes) { return tmp_.write("geometry/serialMap", bytes); }
    // A fresh node reading the file back.
    PDSerialMapFile* reread() {
        auto* again = new PDSerialMapFile("serialMap", 0);
        geometry_.appendChild(again);
        read_ = again->read();
        return again;
    }

    // Must stay ahead of geometry_, whose initialiser uses its path; it is also destroyed after
    // geometry_.
    TempDir tmp_;
    PDDirectory geometry_;
    PDSerialMapFile* map_;
    // Neither 0 nor 1, so a test that checks it without calling reread() fails.
    int read_ = -1;
};

TEST_F(SerialMapTest, EmptyMapWritesSixteenBytes) {
    EXPECT_EQ(1, map_->write());
    EXPECT_EQ(std::string("VERSION1") + word(0) + word(0), readAll(tmp_ / "geometry/serialMap"));
    PDSerialMapFile* back = reread();
    EXPECT_EQ(1, read_);
    EXPECT_EQ(0u, back->entryCount());
}

TEST_F(SerialMapTest, WriteAndReadKeepSerialOrderAndListOrder) {
    const qarserial a = serial(1, 2, 3, 4), b = serial(1, 2, 3, 9);
    map_->addPair(b, 7, 70);
    map_->addPair(a, 5, 50);
    map_->addPair(a, 6, 60);
    map_->addSerial(serial(9, 9, 9, 9));  // no pairs: not written
    ASSERT_EQ(1, map_->write());
    // The count is of pairs, 3, not of the 2 serials that own them. b was added first but differs
    // from a in its index, 9 against 4, and so comes last.
    EXPECT_EQ(std::string("VERSION1") + word(0) + word(3) + record(a, 5, 50) + record(a, 6, 60) + record(b, 7, 70),
              readAll(tmp_ / "geometry/serialMap"));
    PDSerialMapFile* back = reread();
    EXPECT_EQ(1, read_);
    EXPECT_EQ(2u, back->entryCount());
    ASSERT_NE(nullptr, back->pairsOf(a));
    EXPECT_EQ(2u, back->pairsOf(a)->size());
    EXPECT_EQ(60u, back->dataOf(a, 6));
    EXPECT_TRUE(b == back->serialWithId(7));
    EXPECT_EQ(nullptr, back->findSerialWithId(99));
    EXPECT_TRUE(back->serialWithId(99) == qarserial());
}

TEST_F(SerialMapTest, RecordsOfOneSerialNeedNotBeAdjacent) {
    const qarserial a = serial(1, 1, 1, 1), b = serial(2, 2, 2, 2);
    // The third record returns to a after b; it must join a's existing list, giving ids 1 and 3,
    // and not start a new entry.
    file(std::string("VERSION1") + word(0) + word(3) + record(a, 1, 0) + record(b, 2, 0) + record(a, 3, 0));
    PDSerialMapFile* back = reread();
    EXPECT_EQ(1, read_);
    ASSERT_EQ(2u, back->pairsOf(a)->size());
    EXPECT_EQ(3, back->pairsOf(a)->at(1).id);
}

TEST_F(SerialMapTest, LegacyLayoutHasNoData) {
    const qarserial a = serial(1, 2, 3, 4);
    // The legacy file has no version tag and starts directly with the zero word and the count.
    file(word(0) + word(2) + record(a, 5, 0, true) + record(a, 6, 0, true));
    PDSerialMapFile* back = reread();
    EXPECT_EQ(1, read_);
    ASSERT_EQ(2u, back->pairsOf(a)->size());
    EXPECT_EQ(0, back->pairsOf(a)->at(0).data);
    EXPECT_EQ(6, back->pairsOf(a)->at(1).id);
}

TEST_F(SerialMapTest, OtherByteOrderIsReversed) {
    const qarserial a = serial(0x01020304, 2, 3, 4);
    std::string r;
    for (std::uint32_t w : {0x01020304u, 2u, 3u, 4u, 5u, 6u})
        r += word(swapped(w));
    // The word after the tag is a swapped 1 here, where the files in native order hold 0. The
    // count is swapped too, so it must be reversed before it can limit the reading.
    file(std::string("VERSION1") + word(swapped(1)) + word(swapped(1)) + r);
    PDSerialMapFile* back = reread();
    EXPECT_EQ(1, read_);
    EXPECT_EQ(6u, back->dataOf(a, 5));
}

TEST_F(SerialMapTest, DamagedFilesAreRefusedWithoutRunningAway) {
    const qarserial a = serial(1, 1, 1, 1);
    // entries is checked even when result is 0: records read whole before the failure stay in the
    // map, as with the huge count, where one record is kept.
    struct Row {
        std::string bytes;
        int result;
        std::size_t entries;
        const char* why;
    } rows[] = {
        {std::string("VERSION1") + word(0) + word(0), 1, 0, "count 0"},
        {std::string("VERSION1") + word(0) + word(0xFFFFFFFFu), 1, 0, "negative count"},
        {std::string("VERSION2") + word(0) + word(1) + record(a, 1, 1), 0, 0, "another version"},
        {std::string("VERSION") + word(0) + word(1) + record(a, 1, 1), 0, 0, "no version number"},
        {std::string("VERSION1") + word(0) + word(0x7FFFFFFF) + record(a, 1, 1), 0, 1, "huge count, one record"},
        {std::string("VERSION1") + word(0) + word(2) + record(a, 1, 1) + "abc", 0, 1, "a cut record"},
        {std::string("VERSION1") + word(0), 0, 0, "no count"},
        {std::string(""), 0, 0, "empty"},
    };
    for (const Row& r : rows) {
        file(r.bytes);
        PDSerialMapFile* back = reread();
        EXPECT_EQ(r.result, read_) << r.why;
        EXPECT_EQ(r.entries, back->entryCount()) << r.why;
        EXPECT_FALSE(back->file()->isOpen()) << r.why;
    }
}

TEST_F(SerialMapTest, IndexKeepsTheLastSerialOfAFirstId) {
    const qarserial a = serial(1, 0, 0, 1), b = serial(2, 0, 0, 1), c = serial(3, 0, 0, 1), d = serial(4, 0, 0, 1);
    map_->addPair(a, 5, 0);
    map_->addPair(b, 5, 0);  // same first id: only b stays
    map_->addPair(c, 3, 0);
    EXPECT_EQ(2u, map_->indexCount());
    // The index is sorted by first id, not by serial: c with id 3 comes before b with id 5,
    // although b is the smaller serial.
    EXPECT_TRUE(c == map_->serialAt(0));
    EXPECT_TRUE(b == map_->serialAt(1));
    EXPECT_TRUE(qarserial() == map_->serialAt(-1));
    EXPECT_TRUE(qarserial() == map_->serialAt(2));
    EXPECT_EQ(nullptr, map_->serialAtPosition(3));
    map_->addSerial(d);                 // empty list: key 9999999
    map_->addPair(serial(5, 0, 0, 1), 10000000, 0);
    map_->addSerial(serial(6, 0, 0, 1));  // empty list: key 10000000, later in map order
    // Six serials leave four keys, 3, 5, 9999999 and 10000000: a lost its key to b, and serial 5
    // lost its key to serial 6.
    EXPECT_EQ(4u, map_->indexCount());
    EXPECT_TRUE(d == map_->serialAt(2));
    EXPECT_TRUE(serial(6, 0, 0, 1) == map_->serialAt(3)) << "the later serial keeps a shared key";
}

TEST_F(SerialMapTest, FirstPairOfAnIdGivesTheData) {
    const qarserial a = serial(1, 1, 1, 1);
    map_->addPair(a, 4, 40);
    map_->addPair(a, 4, 41);
    EXPECT_EQ(40u, map_->dataOf(a, 4));
    // An unknown serial answers 0, which a caller can't tell from stored data of 0.
    EXPECT_EQ(0u, map_->dataOf(serial(7, 7, 7, 7), 4));
}

TEST_F(SerialMapTest, RefusedWritesKeepTheOldFile) {
    file("old");
    auto* readOnly = new PDSerialMapFile("serialMap", 1);
    geometry_.appendChild(readOnly);
    EXPECT_EQ(0, readOnly->write());
    map_->setStatus(0);
    EXPECT_EQ(0, map_->write());
    // Restored so that the next refusal can come from the directory's permissions alone.
    map_->setStatus(1);
    ::chmod((tmp_ / "geometry").c_str(), 0500);
    // Without write permission on the directory no entry can be created or renamed in it. The old
    // file itself could still be opened for writing, so the expected 0 means that write() does not
    // simply overwrite it in place.
    EXPECT_EQ(0, map_->write());
    ::chmod((tmp_ / "geometry").c_str(), 0700);
    EXPECT_EQ("old", readAll(tmp_ / "geometry/serialMap"));
    EXPECT_EQ(1, map_->write());
    EXPECT_EQ(16u, readAll(tmp_ / "geometry/serialMap").size());
}

TEST_F(SerialMapTest, MissingFileReadsAsFailure) {
    PDSerialMapFile* back = reread();
    EXPECT_EQ(0, read_);
    EXPECT_EQ(0u, back->entryCount());
}

}  // namespace
