/*
 * Tests how face maps are written to and read from binary files, both the per-face files of a part
 * and the single file of the export. Each file starts with a byte-order word, followed by one
 * block per serial: four words of the serial, a record count and the records. A part record has
 * four words, an export record two. Some tests go through save and load, others plant handmade
 * images to check skipping, byte order and damaged counts. Loading works only for serials known to
 * the part's serial map.
 */
#include "tests/solution/facemap/FaceMapFixture.h"

#include "io/SysFile.h"

#include <filesystem>

namespace {

using namespace facemaptest;
namespace fs = std::filesystem;

TEST_F(FaceMapTest, PartFaceMapRoundTrip) {
    // Face 4 goes to the file TSYlo; the later load must name the same face.
    auto m = partMap(4);
    m->addId(11);
    m->addId(20);
    m->addRecord(11, 1, 2, 3, 1.5f);
    m->addRecord(11, 4, 5, 6, 2.5f);
    m->addRecord(20, 7, 8, 9, -3.0f);
    m->save();
    EXPECT_EQ(0u, m->serialCount()) << "save empties the face map";
    ASSERT_TRUE(fs::exists(surface("TSYlo")));
    EXPECT_EQ(1, part->hasFaceMaps(7));
    EXPECT_EQ(0, part->hasFaceMaps(3));

    EXPECT_EQ(1, m->load(7, 4));
    ASSERT_EQ(2u, m->serialCount());
    const qarserial* ka = nullptr;
    const qarserial* kb = nullptr;
    // The order of the serials after loading is left open, so the two keys are sorted out by
    // value. The pointers themselves are kept because records() looks up the registered key.
    for (int i = 0; i < 2; ++i)
        (*m->serialAt(i) == a ? ka : kb) = m->serialAt(i);
    ASSERT_NE(nullptr, ka);
    ASSERT_NE(nullptr, kb);
    EXPECT_EQ(b, *kb);
    ASSERT_NE(nullptr, m->records(ka, 11));
    const std::vector<PSDFaceRecord>& r = *m->records(ka, 11);
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ(4, r[1].first);
    EXPECT_EQ(6, r[1].third);
    EXPECT_FLOAT_EQ(2.5f, r[1].value);
    // The expected count comes from the block in the file, which has two records for id 11.
    EXPECT_EQ(2, m->expectedCount(11));
    EXPECT_FLOAT_EQ(-3.0f, m->records(kb, 20)->at(0).value);
}

TEST_F(FaceMapTest, PartFileLayoutIsWordsOfTheWriter) {
    auto m = partMap(1);
    m->addId(20);
    m->addRecord(20, 7, 8, 9, 0.5f);
    m->save();
    const std::string f = readAll(surface("TSXhi"));
    // Ten words make 40 bytes: one for the byte order, five for the serial with its count and four
    // for the single record.
    ASSERT_EQ(4u * (1 + 5 + 4), f.size());
    EXPECT_EQ(0u, wordAt(f, 0));
    EXPECT_EQ(b.index(), wordAt(f, 1));
    EXPECT_EQ(b.machineId(), wordAt(f, 4));
    EXPECT_EQ(1u, wordAt(f, 5));
    EXPECT_EQ(7u, wordAt(f, 6));
    EXPECT_EQ(9u, wordAt(f, 8));
}

// Runs once in the machine's own byte order and once swapped. The unknown serial comes first, so
// the reader must step over its records to reach the block of the known one.
TEST_F(FaceMapTest, PartReaderSkipsUnknownSerialsAndReadsTheOtherByteOrder) {
    for (bool swap : {false, true}) {
        std::string f;
        putWord(f, swap ? swapWord(1) : 0);  // a flag of 1, written in the other order
        putSerial(f, unknown, 2, swap);
        // Two records of four words each. A reader that skipped any other amount would take filler
        // words for the next serial.
        for (int i = 0; i < 8; ++i)
            putWord(f, 0xDEADBEEF);
        putSerial(f, b, 1, swap);
        for (std::uint32_t w : {5u, 6u, 7u})
            putWord(f, swap ? swapWord(w) : w);
        std::uint32_t value;
        const float v = 9.25f;
        std::memcpy(&value, &v, 4);
        putWord(f, swap ? swapWord(value) : value);
        tmp.write("sol/msp_0/surface/TSZlo", f);
        auto m = partMap();
        EXPECT_EQ(1, m->load(7, 6));
        ASSERT_EQ(1u, m->serialCount()) << swap;
        const qarserial* key = m->serialAt(0);
        EXPECT_EQ(b, *key);
        ASSERT_NE(nullptr, m->records(key, 20));
        EXPECT_EQ(6, m->records(key, 20)->at(0).second);
        EXPECT_FLOAT_EQ(9.25f, m->records(key, 20)->at(0).value);
    }
}

// Kind 3 and the faces 0 and 7 are refused, while face 2 of kind 7 loads once its file exists. A
// file with nothing after the byte-order word is valid and gives an empty face map.
TEST_F(FaceMapTest, PartReaderRefusesOtherKindsFacesAndMissingFiles) {
    auto m = partMap();
    EXPECT_EQ(0, m->load(7, 2)) << "no file";
    tmp.write("sol/msp_0/surface/TSXlo", std::string(4, '\0'));
    EXPECT_EQ(0, m->load(3, 2));
    EXPECT_EQ(0, m->load(7, 0));
    EXPECT_EQ(0, m->load(7, 7));
    EXPECT_EQ(1, m->load(7, 2)) << "a file with only its byte-order word";
    EXPECT_EQ(0u, m->serialCount());
}

TEST_F(FaceMapTest, PartReaderBelievesNoCountBeyondTheFile) {
    // Each row gives the count claimed by the file, the records really present and what must come
    // out. A claim of 0x7FFFFFFF with two records behind it has to end as 2. Cutting 5 bytes from
    // three 16-byte records leaves 43 bytes, which is two whole records.
    struct Row {
        const char* what;
        std::uint32_t count;
        int recordsPresent;
        std::size_t cut;  // bytes cut off the end
        std::int64_t expected;
        std::size_t read;
    } rows[] = {
        {"huge count", 0x7FFFFFFFu, 2, 0, 2, 2},
        {"negative count", 0xFFFFFFFFu, 1, 0, 1, 1},
        {"record cut", 3, 3, 5, 2, 2},
        {"serial cut", 0, 0, 0, -1, 0},
    };
    for (const Row& row : rows) {
        std::string f;
        putWord(f, 0);
        putSerial(f, a, row.count);
        for (int i = 0; i < row.recordsPresent; ++i)
            for (std::uint32_t w : {1u, 2u, 3u, 4u})
                putWord(f, w);
        if (row.cut) f.resize(f.size() - row.cut);
        // A negative expectation also selects this cut: just 10 of the 20 bytes of the serial
        // block remain, so no id may be registered and expectedCount stays at -1.
        if (row.expected < 0) f.resize(4 + 10);
        tmp.write("sol/msp_0/surface/TSXhi", f);
        auto m = partMap();
        EXPECT_EQ(1, m->load(7, 1)) << row.what;
        EXPECT_EQ(row.expected, m->expectedCount(11)) << row.what;
        const qarserial* key = m->serialCount() ? m->serialAt(0) : nullptr;
        const std::vector<PSDFaceRecord>* r = key ? m->records(key, 11) : nullptr;
        EXPECT_EQ(row.read, r ? r->size() : 0u) << row.what;
    }
}

TEST_F(FaceMapTest, ReadOnlyPartWritesNoFaceMap) {
    // Opens the directory the fixture has already filled, so part 0 and its serial map are there.
    // The map can be filled as usual, and only the save must leave no file.
    PDSolution readOnly((tmp / "sol").c_str(), 1, 0, nullptr);
    readOnly.build();
    PSDFaceMap m(&readOnly);
    m.selectPart(0);
    m.setKind(7);
    m.setFace(5);
    m.addId(11);
    m.addRecord(11, 1, 1, 1, 1.0f);
    m.save();
    EXPECT_FALSE(fs::exists(surface("TSZhi")));
}

// ---- the export's face-map file ---------------------------------------------------

TEST_F(FaceMapTest, ExportFileLayoutHoldsTheIntegerAndTheValue) {
    // Ids 11 and 12 belong to the same serial, so the file has one block with a count of 2. Its
    // size is 1 + 5 + 2 * 2 = 10 words, each record being an integer and a value.
    auto m = partMap();
    m->useEcs();
    m->addId(11);
    m->addId(12);
    m->addEcsRecord(11, 41, 1.0f);
    m->addEcsRecord(12, 42, 2.0f);
    m->save();
    const std::string f = readAll(ecsFile("surfacetemperature"));
    ASSERT_EQ(4u * (1 + 5 + 2 * 2), f.size());
    EXPECT_EQ(a.index(), wordAt(f, 1));
    EXPECT_EQ(a.seconds(), wordAt(f, 2));
    EXPECT_EQ(a.userId(), wordAt(f, 3));
    EXPECT_EQ(a.machineId(), wordAt(f, 4));
    EXPECT_EQ(2u, wordAt(f, 5));
    EXPECT_EQ(41u, wordAt(f, 6));
    EXPECT_EQ(42u, wordAt(f, 8));

    // The export has one file for all faces, so face 0, which a part refuses, is accepted here.
    EXPECT_EQ(1, m->load(7, 0));
    ASSERT_EQ(1u, m->serialCount());
    const std::vector<PSDFaceRecord>* r = m->records(m->serialAt(0), 11);
    ASSERT_NE(nullptr, r) << "the ids follow the serial map, the records are filed under the first";
    EXPECT_EQ(2u, r->size());
    // The integer of a record is written to the file but not taken over on reading.
    EXPECT_EQ(0, r->at(0).second);
}

TEST_F(FaceMapTest, ExportReaderNeedsKindSevenAndAFile) {
    PDECS* ecs = solution->ecs();
    PSDFaceMap m(ecs, part->serialMap());
    m.setKind(7);
    EXPECT_EQ(0, ecs->readFaceMap(7, m)) << "no file yet";
    std::string f;
    putWord(f, 0);
    putSerial(f, unknown, 2);
    // Fills the two skipped export records, two words each, that belong to the unknown serial.
    for (int i = 0; i < 4; ++i)
        putWord(f, 1);
    putSerial(f, b, 1);
    putWord(f, 5);
    putFloat(f, 6.5f);
    tmp.write("sol/ECS/surfacetemperature", f);
    // The file is there now, so this refusal comes from the kind alone, and the face map must stay
    // empty.
    EXPECT_EQ(0, ecs->readFaceMap(3, m));
    EXPECT_EQ(0u, m.serialCount());
    EXPECT_EQ(1, ecs->readFaceMap(7, m));
    ASSERT_EQ(1u, m.serialCount());
    EXPECT_FLOAT_EQ(6.5f, m.records(m.serialAt(0), 20)->at(0).value);
}

}  // namespace
