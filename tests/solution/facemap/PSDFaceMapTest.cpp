/*
 * Tests the face map in memory: which records it accepts, how it counts them and how it finds
 * serials and ids. A face map must be bound to a part or to the export and set to kind 7 before it
 * stores records. Serials become keys through their ids, which are looked up in the serial map of
 * the bound part. Keys are compared by address, so the tests fetch them with serialAt before
 * asking for records.
 */
#include "tests/solution/facemap/FaceMapFixture.h"

namespace {

using namespace facemaptest;

TEST_F(FaceMapTest, FreshFaceMapHoldsNothing) {
    PSDFaceMap m(solution.get());
    // The limits of kind 7 start the wrong way round, the minimum high and the maximum low, so
    // that the first ordinary value replaces both. Kind 1 has no such limits and gives 0.
    EXPECT_FLOAT_EQ(1.0e10f, m.minValue(7));
    EXPECT_FLOAT_EQ(-1.0e10f, m.maxValue(7));
    EXPECT_FLOAT_EQ(0.0f, m.minValue(1));
    EXPECT_FLOAT_EQ(0.0f, m.maxValue(1));
    EXPECT_EQ(nullptr, m.faceName());
    EXPECT_EQ(nullptr, m.part());
    EXPECT_EQ(0u, m.serialCount());
    EXPECT_EQ(nullptr, m.serialAt(0));
    EXPECT_EQ(nullptr, m.serialAt(-1));
}

TEST_F(FaceMapTest, RecordsNeedKindSevenAndTheirOwner) {
    PSDFaceMap m(solution.get());
    m.selectPart(0);
    ASSERT_EQ(part, m.part());
    m.setFace(3);
    // Kind 7 is not set yet, so this record is dropped. faceName serves as the probe, as it stays
    // null while nothing is stored.
    m.addRecord(11, 1, 2, 3, 4.0f);
    EXPECT_EQ(nullptr, m.faceName()) << "nothing is stored before kind 7";
    m.setKind(7);
    // The map is bound to a part, so an export record is dropped even with the right kind.
    m.addEcsRecord(11, 1, 4.0f);
    EXPECT_EQ(nullptr, m.faceName()) << "export records need the export";
    m.addRecord(11, 1, 2, 3, 4.0f);
    EXPECT_STREQ("TSYhi", m.faceName());
    // Indexed by face number: 1 to 6 have names, while 0 and 7 lie just outside the range and must
    // give null.
    const char* names[] = {nullptr, "TSXhi", "TSXlo", "TSYhi", "TSYlo", "TSZhi", "TSZlo", nullptr};
    for (int face = 0; face <= 7; ++face) {
        m.setFace(face);
        const char* name = m.faceName();
        if (names[face])
            EXPECT_STREQ(names[face], name) << face;
        else
            EXPECT_EQ(nullptr, name) << face;
    }
}

TEST_F(FaceMapTest, ValuesOnlyMoveOutward) {
    auto m = partMap();
    m->addRecord(11, 0, 0, 0, 5.0f);
    m->addRecord(12, 0, 0, 0, -2.5f);
    // Empties the records but leaves the limits at -2.5 and 5, so they cover all values since the
    // map was made.
    m->clear();
    EXPECT_FLOAT_EQ(-2.5f, m->minValue(7));
    EXPECT_FLOAT_EQ(5.0f, m->maxValue(7));
    EXPECT_EQ(nullptr, m->faceName()) << "clear empties the records";
}

// Ids 11 and 12 share one serial, so a single key stands for both and its count is 3 + 4 = 7. The
// count per id stays separate, as the 4 records of id 12 show.
TEST_F(FaceMapTest, RecordCountSumsTheIdsOfASerial) {
    auto m = partMap();
    ASSERT_TRUE(m->addId(11));
    ASSERT_TRUE(m->addId(12));
    for (int i = 0; i < 3; ++i)
        m->addRecord(11, i, 0, 0, 1.0f);
    for (int i = 0; i < 4; ++i)
        m->addRecord(12, i, 0, 0, 1.0f);
    ASSERT_EQ(1u, m->serialCount());
    const qarserial* key = m->serialAt(0);
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(a, *key);
    EXPECT_EQ(7u, m->recordCount(key));
    EXPECT_EQ(0u, m->recordCount(&unknown));
    ASSERT_NE(nullptr, m->records(key, 12));
    EXPECT_EQ(4u, m->records(key, 12)->size());
    EXPECT_EQ(nullptr, m->records(&unknown, 12)) << "the key must be registered";
    EXPECT_EQ(nullptr, m->records(key, 20));
}

TEST_F(FaceMapTest, CountIdRegistersOnceAndCounts) {
    auto m = partMap();
    // The first call registers the id and its serial, the later ones only raise the count. Id 99
    // is not in the serial map, so it is neither added nor counted and its expected count stays
    // -1.
    for (int i = 0; i < 3; ++i)
        m->countId(20);
    EXPECT_EQ(3, m->expectedCount(20));
    ASSERT_EQ(1u, m->serialCount());
    EXPECT_EQ(b, *m->serialAt(0));
    EXPECT_FALSE(m->addId(99));
    m->countId(99);
    EXPECT_EQ(-1, m->expectedCount(99));
    EXPECT_EQ(1u, m->serialCount());
}

// Two equal copies of one serial give two keys, since they are separate objects. The serial
// selected after the first serialCount does not show in the list until clear, although its id is
// already registered with an expected count of 0.
TEST_F(FaceMapTest, SelectedSerialsAreKeysByIdentity) {
    auto m = partMap();
    m->select(std::make_unique<qarserial>(a), 11);
    m->select(std::make_unique<qarserial>(a), 11);
    EXPECT_EQ(2u, m->serialCount());
    m->select(std::make_unique<qarserial>(b), 20);
    EXPECT_EQ(2u, m->serialCount()) << "the list is made once until clear";
    EXPECT_EQ(0, m->expectedCount(20));
    m->clear();
    EXPECT_EQ(0u, m->serialCount());
}

TEST_F(FaceMapTest, IdsComeFromTheSerialMap) {
    auto m = partMap();
    EXPECT_EQ(2u, m->idCount(&a));
    EXPECT_EQ(11u, m->idOf(&a, 0));
    EXPECT_EQ(12u, m->idOf(&a, 1));
    // Two kinds of failure are told apart: a known serial with a position out of range gives 0,
    // and a serial missing from the map gives kUnknownId.
    EXPECT_EQ(0u, m->idOf(&a, 2)) << "a position past the pairs";
    EXPECT_EQ(0u, m->idOf(&a, -1));
    EXPECT_EQ(PSDFaceMap::kUnknownId, m->idOf(&unknown, 0));
    EXPECT_EQ(0u, m->idCount(&unknown));
    ASSERT_NE(nullptr, m->serialWithId(20));
    EXPECT_EQ(b, *m->serialWithId(20));
    EXPECT_EQ(nullptr, m->serialWithId(5));
}

// The solution has no part 5. An unbound map stays unbound, and a bound one keeps its part and
// serial map but loses its contents. A map without a solution must take both binding calls and
// still have neither part nor export.
TEST_F(FaceMapTest, SelectPartOutsideThePartsKeepsThePart) {
    PSDFaceMap unbound(solution.get());
    unbound.selectPart(5);
    EXPECT_EQ(nullptr, unbound.part());
    EXPECT_EQ(nullptr, unbound.serialMap());
    auto m = partMap();
    m->addId(11);
    m->selectPart(5);
    EXPECT_EQ(part, m->part());
    EXPECT_EQ(part->serialMap(), m->serialMap());
    EXPECT_EQ(0u, m->serialCount()) << "rebinding empties the face map";

    PSDFaceMap detached(nullptr);
    detached.selectPart(0);
    detached.useEcs();
    EXPECT_EQ(nullptr, detached.part());
    EXPECT_EQ(nullptr, detached.ecs());
}

// The export has no part of its own to offer ids, so lookups go on through the serial map of part
// 0 while part() turns null.
TEST_F(FaceMapTest, UseEcsBindsTheExportAndPartZerosSerialMap) {
    auto m = partMap();
    m->useEcs();
    EXPECT_EQ(nullptr, m->part());
    EXPECT_EQ(solution->ecs(), m->ecs());
    EXPECT_EQ(part->serialMap(), m->serialMap());
    EXPECT_EQ(11u, m->idOf(&a, 0));
}

}  // namespace
