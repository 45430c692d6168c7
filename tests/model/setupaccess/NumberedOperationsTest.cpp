/*
 * Drives a Project through its numbered operations, each called with a code, a raw byte block and
 * the block's length. The tests write arguments at fixed offsets into a zeroed block, run the
 * code, check for 1 or 0, and then read the model through its typed getters or the status code.
 * The operation tables are checked as well, for gaps in their codes and for the lengths they
 * demand. Some operations write the serial of what they made back into the block, and later calls
 * take it from there, so the order of calls within a test matters.
 */
#include "model/project/ProjectNumberedOperations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJThermalP.h"
#include "model/project/PRJGeometricModel.h"
#include "SetupAccessSupport.h"

namespace {

// The zeros count: a field that a test does not write is sent as 0, and a serial left alone is a
// null serial, which the operations that create something replace.
std::vector<unsigned char> block(std::size_t n) { return std::vector<unsigned char>(n, 0); }

// The copy works at any offset, aligned or not, and uses the machine's own byte order. Nothing
// checks the range, so at + 4 must not exceed the block's size.
void putInt(std::vector<unsigned char>& b, std::size_t at, std::int32_t v) { std::memcpy(b.data() + at, &v, 4); }
void putFloat(std::vector<unsigned char>& b, std::size_t at, float v) { std::memcpy(b.data() + at, &v, 4); }

// Row i must hold code first + i, which lets a row be found by subtracting first from the code.
// Codes without an operation therefore still need a row, or the rows behind them would shift.
template <std::size_t N>
void expectComplete(const NumberedOperations::Table<N>& table, std::int32_t last) {
    EXPECT_EQ(table.first + static_cast<std::int32_t>(N) - 1, last);
    for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(table.rows[i].code, table.first + static_cast<std::int32_t>(i));
}

using Dispatcher = std::int32_t (*)(Project&, std::int32_t, unsigned char*, std::size_t);
// These four wrappers give the member functions one plain function pointer type, so that the
// shared checks can take any of them as an argument.
std::int32_t objects(Project& p, std::int32_t c, unsigned char* r, std::size_t n) { return p.doObjectOperation(c, r, n); }
std::int32_t attributes(Project& p, std::int32_t c, unsigned char* r, std::size_t n) {
    return p.doAttributeOperation(c, r, n);
}
std::int32_t records(Project& p, std::int32_t c, unsigned char* r, std::size_t n) { return p.doProjectOperation(c, r, n); }
std::int32_t setups(Project& p, std::int32_t c, unsigned char* r, std::size_t n) { return p.doSetupOperation(c, r, n); }

// Every served row refuses a block one byte short of what it reads, with
// the status of its range; the block sits alone on the heap so that the
// sanitizer sees any read past it.
template <std::size_t N>
void expectShortBlocksRefused(const NumberedOperations::Table<N>& table, Dispatcher run) {
    for (const NumberedOperations::Row& row : table.rows) {
        // Rows without a function are refused for their code, not their length, and a row that
        // needs no bytes has no shorter block to try.
        if (!row.run || row.length == 0) continue;
        // A new project for each row, so that the status read below can only come from this call.
        Project project(0xFFFFFFFFu);
        std::vector<unsigned char> b = block(row.length - 1);
        EXPECT_EQ(run(project, row.code, b.data(), b.size()), 0) << row.code;
        EXPECT_EQ(project.getStatusCode(), table.status) << row.code;
    }
}

}  // namespace

TEST(NumberedOperationsTest, EveryCodeOfARangeHasItsRowInOrder) {
    expectComplete(NumberedOperations::objectTable, 363);
    expectComplete(NumberedOperations::attributeTable, 411);
    expectComplete(NumberedOperations::projectTable, 626);
    expectComplete(NumberedOperations::setupTable, 739);
}

TEST(NumberedOperationsTest, ShortBlocksAreRefusedWithTheRangesStatus) {
    expectShortBlocksRefused(NumberedOperations::objectTable, objects);
    expectShortBlocksRefused(NumberedOperations::attributeTable, attributes);
    expectShortBlocksRefused(NumberedOperations::projectTable, records);
    expectShortBlocksRefused(NumberedOperations::setupTable, setups);
}

TEST(NumberedOperationsTest, CodesOutsideTheTablesAreRefused) {
    struct Row {
        Dispatcher run;
        std::int32_t code;
        std::int32_t status;
    };
    // Each range has a status of its own: 18 for objects, 19 for attributes, 20 for project
    // records and 21 for the setup. The codes lie beyond the ends, such as 364 after the last
    // object code 363, and also between served codes, such as 302.
    const Row rows[] = {{objects, 300, 18},   {objects, 302, 18},   {objects, 310, 18},  {objects, 364, 18},
                        {attributes, 400, 19}, {attributes, 404, 19}, {attributes, 412, 19},
                        {records, 600, 20},   {records, 610, 20},   {records, 625, 20},  {records, 627, 20},
                        {setups, 700, 21},    {setups, 705, 21},    {setups, 720, 21},   {setups, 740, 21}};
    for (const Row& r : rows) {
        Project project(0xFFFFFFFFu);
        // The block is roomy, so that the refusal comes from the code and not from a missing byte.
        std::vector<unsigned char> b = block(1024);
        EXPECT_EQ(r.run(project, r.code, b.data(), b.size()), 0) << r.code;
        EXPECT_EQ(project.getStatusCode(), r.status) << r.code;
    }
}

TEST(NumberedOperationsTest, EntryFlagsAreSetEvenForRefusedCodes) {
    Project project(0xFFFFFFFFu);
    std::vector<unsigned char> b = block(1024);
    // The flags are set before the code is judged, so a result of 0 does not mean that the
    // project's flags are unchanged.
    EXPECT_EQ(project.doObjectOperation(302, b.data(), b.size()), 0);
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(project.isGeometryModified(), 1);

    // Monitor points change no geometry.
    Project monitor(0xFFFFFFFFu);
    // The 13 at byte 168 marks the object as a monitor point. Codes 301 to 306 look at it before
    // they set the geometry flag; 307 sets the flag for the same block. The results of the calls
    // are ignored because only the flag matters here.
    putInt(b, 168, 13);
    for (std::int32_t code = 301; code <= 306; ++code) monitor.doObjectOperation(code, b.data(), b.size());
    EXPECT_EQ(monitor.isGeometryModified(), 0);
    monitor.doObjectOperation(307, b.data(), b.size());
    EXPECT_EQ(monitor.isGeometryModified(), 1);
}

TEST(NumberedOperationsTest, AttributeNoOpsSucceedWithOnlyTheEditFlag) {
    for (std::int32_t code : {410, 411}) {
        Project project(0xFFFFFFFFu);
        // A null block of length 0 is enough, since these two codes read nothing.
        EXPECT_EQ(project.doAttributeOperation(code, nullptr, 0), 1);
        EXPECT_EQ(project.getEditFlag(), 1);
        EXPECT_EQ(project.getStatusCode(), 0);
        EXPECT_EQ(project.isGeometryModified(), 0);
    }
}

TEST(NumberedOperationsTest, PreferencesAndDisplayUnitsAreNoModelEdit) {
    Project project(0xFFFFFFFFu);
    std::vector<unsigned char> b = block(276);
    putInt(b, 0, 1);
    ASSERT_EQ(project.doProjectOperation(601, b.data(), b.size()), 1);
    EXPECT_EQ(project.getModeFlag(), 1);
    // Byte 16 is the fifth 4-byte word of the block, hence units[4].
    putInt(b, 16, 3);
    ASSERT_EQ(project.doProjectOperation(617, b.data(), b.size()), 1);
    EXPECT_EQ(project.getDisplayUnitRecord().units[4], 3);
    // This has to be read before code 618 runs, because that one does set the edit flag.
    EXPECT_EQ(project.getEditFlag(), 0);
    std::vector<unsigned char> text = {'a', 'b', 'c'};  // no NUL: the block ends it
    ASSERT_EQ(project.doProjectOperation(618, text.data(), text.size()), 1);
    EXPECT_EQ(project.getStateDirectory(), "abc");
    EXPECT_EQ(project.getEditFlag(), 1);
}

TEST(NumberedOperationsTest, ModelDataAndIdentityByCode) {
    Project project(0xFFFFFFFFu);
    PRJModelData::Record r;
    project.getModelData(r);
    // Starting from the project's current data leaves the other fields as they are. The block for
    // 603 is the bare record from byte 0, with no leading part.
    r.setInt32(PRJModelData::StoreHeatFlux, 1);
    std::vector<unsigned char> b(r.data(), r.data() + PRJModelData::Record::size);
    ASSERT_EQ(project.doProjectOperation(603, b.data(), b.size()), 1);
    PRJModelData::Record back;
    EXPECT_EQ(project.getModelData(back).getInt32(PRJModelData::StoreHeatFlux), 1);

    // The block holds the serial from 0, the name from 16, the title from 88 and two integers at
    // 288 and 292, which makes 296 bytes. The line break in the title becomes a space, and the 5
    // at 288 is kept only as true.
    std::vector<unsigned char> id = block(296);
    putInt(id, 0, 77);
    std::memcpy(id.data() + 16, "Renamed", 7);
    std::memcpy(id.data() + 88, "Line\nTwo", 8);
    putInt(id, 288, 5);
    putInt(id, 292, 2);
    ASSERT_EQ(project.doProjectOperation(602, id.data(), id.size()), 1);
    EXPECT_STREQ(project.getName(), "Renamed");
    EXPECT_STREQ(project.getTitle(), "Line Two");
    EXPECT_EQ(project.serial().index(), 77u);
    EXPECT_TRUE(project.getFlagA());
    EXPECT_EQ(project.getStateValue(), 2);
}

TEST(NumberedOperationsTest, TimePatchSerialComesBackInTheBlock) {
    Project project(0xFFFFFFFFu);
    // For this operation the record starts at byte 56. Its serial is zero on entry, and the
    // operation writes the new patch's serial into the same place.
    std::vector<unsigned char> b = block(56 + PRJTimePatch::recordSize);
    putFloat(b, 56 + PRJTimePatch::EndTime, 2.0f);
    ASSERT_EQ(project.doSetupOperation(716, b.data(), b.size()), 1);
    std::uint32_t index = 0;
    std::memcpy(&index, b.data() + 56, 4);
    EXPECT_NE(index, 0u);
    ASSERT_EQ(project.getPRJTimePatchList()->count(), 1u);
    // Removal names the patch by the first sixteen bytes.
    std::vector<unsigned char> removal = block(16);
    std::memcpy(removal.data(), b.data() + 56, 16);
    EXPECT_EQ(project.doSetupOperation(718, removal.data(), removal.size()), 1);
    EXPECT_EQ(project.getPRJTimePatchList()->count(), 0u);
    // The same serial a second time finds no patch, which gives 0 and status 5.
    EXPECT_EQ(project.doSetupOperation(718, removal.data(), removal.size()), 0);
    EXPECT_EQ(project.getStatusCode(), 5);
}

TEST(NumberedOperationsTest, SetupEntriesAndListsByCode) {
    Project project(0xFFFFFFFFu);
    std::vector<unsigned char> b = block(56 + 108);
    // Offsets inside the record are added to the 56 leading bytes: the variable is at 52 and the
    // inner iterations are at 72.
    putInt(b, 56 + 52, 7);
    putInt(b, 56 + 72, 12);
    ASSERT_EQ(project.doSetupOperation(702, b.data(), b.size()), 1);
    EXPECT_EQ(project.getVarControlRecord(7).getUInt32(PRJVarControl::InnerIterations), 12u);

    std::vector<unsigned char> initial = block(56 + 76);
    // The variable is given twice, once in the leading part at 52 and once in the record at 56 +
    // 52. The type follows at 60 and the user value at 64 of the record.
    putInt(initial, 52, 7);
    putInt(initial, 56 + 52, 7);
    putInt(initial, 56 + 60, 1);
    putFloat(initial, 56 + 64, 30.0f);
    ASSERT_EQ(project.doSetupOperation(701, initial.data(), initial.size()), 1);
    float value = 0.0f;
    EXPECT_TRUE(project.getInitVarList()->getUserValue(7, value));
    EXPECT_FLOAT_EQ(value, 30.0f);

    std::vector<unsigned char> save = block(60);
    putFloat(save, 56, 5.0f);
    ASSERT_EQ(project.doSetupOperation(731, save.data(), save.size()), 1);
    EXPECT_EQ(project.getPRJTransientSaveTimeList()->count(), 1u);
    // The block that added the time also removes it: code 732 gets the same 5.0 at byte 56.
    ASSERT_EQ(project.doSetupOperation(732, save.data(), save.size()), 1);
    EXPECT_EQ(project.getPRJTransientSaveTimeList()->count(), 0u);

    std::vector<unsigned char> range = block(56 + 24);
    putInt(range, 56, 7);
    putFloat(range, 56 + 12, 1.0f);
    putFloat(range, 56 + 20, 1.0f);
    ASSERT_EQ(project.doSetupOperation(728, range.data(), range.size()), 1);
    EXPECT_EQ(project.getRanges().size(), 1u);
}

TEST(NumberedOperationsTest, SubDomainValueAndNotesByCode) {
    Project project(0xFFFFFFFFu);
    std::vector<unsigned char> add = block(56 + PRJTransfObjRecord::size);
    putInt(add, 56 + PRJTransfObjRecord::ObjectType, 11);
    ASSERT_EQ(project.doSetupOperation(710, add.data(), add.size()), 1);
    std::vector<unsigned char> set = block(124);
    // Code 710 has written the new sub-domain's serial at the start of its record, and the next
    // operation names the sub-domain by those sixteen bytes. The variable goes to 108 and the
    // value to 120, which ends the block at 124.
    std::memcpy(set.data(), add.data() + 56, 16);
    putInt(set, 108, 7);
    putFloat(set, 120, 25.0f);
    ASSERT_EQ(project.doSetupOperation(729, set.data(), set.size()), 1);
    std::uint32_t w[4];
    std::memcpy(w, add.data() + 56, 16);
    float value = 0.0f;
    // Blocks carry a serial in exchange order while the project's getters take the reversed one.
    // Without reversed() the lookup would ask for a different serial.
    EXPECT_EQ(project.getInitialSubDomainValue(qarserial(w[0], w[1], w[2], w[3]).reversed(), 7, value), 1);
    EXPECT_FLOAT_EQ(value, 25.0f);

    // Notes of the sub-domain, the text cut where the block ends.
    std::vector<unsigned char> notes = block(60);
    std::memcpy(notes.data(), add.data() + 56, 16);
    std::memcpy(notes.data() + 56, "abcd", 4);
    ASSERT_EQ(project.doSetupOperation(736, notes.data(), notes.size()), 1);
    const char* text = nullptr;
    ASSERT_EQ(project.getNotesText(qarserial(w[0], w[1], w[2], w[3]).reversed(), text), 1);
    EXPECT_STREQ(text, "abcd");
}

TEST(NumberedOperationsTest, StagingKeepsOneRecordForTheProcess) {
    // The staged record belongs to no project and outlives this one. Resetting it first makes the
    // test independent of what ran before, even if an earlier test stopped at a failed assertion
    // and never reached its own reset.
    qarcore::testing::resetStagedKindRecord();
    Project a(0xFFFFFFFFu);
    std::vector<unsigned char> b = block(856);
    putInt(b, 52, 26);
    ASSERT_EQ(a.doObjectOperation(319, b.data(), b.size()), 1);
    EXPECT_EQ(qarcore::testing::stagedKindType(), 26);
    qarcore::testing::resetStagedKindRecord();
}

TEST(NumberedOperationsTest, AttributesAreAddedOnceAndDeletedByCode) {
    Project project(0xFFFFFFFFu);
    std::vector<unsigned char> b = block(604);
    // The integer at 104 chooses the kind of attribute and so the list that is counted below. The
    // attribute's record starts at 112 with its serial, and the name comes 16 bytes later.
    putInt(b, 104, 5);  // thermal
    std::memcpy(b.data() + 112 + 16, "Hot", 3);
    ASSERT_EQ(project.doAttributeOperation(401, b.data(), b.size()), 1);
    std::uint32_t index = 0;
    std::memcpy(&index, b.data() + 112, 4);
    EXPECT_NE(index, 0u);
    // Taken after the add, so it includes the new attribute, and deletion has to bring it to
    // before - 1.
    const std::size_t before = project.getAttributeLists()->count(5);
    // The same record again finds the attribute and adds nothing.
    EXPECT_EQ(project.doAttributeOperation(401, b.data(), b.size()), 1);
    EXPECT_EQ(project.getAttributeLists()->count(5), before);
    EXPECT_EQ(project.doAttributeOperation(406, b.data(), b.size()), 1);
    EXPECT_EQ(project.getAttributeLists()->count(5), before - 1);
    // Time functions have operations of their own: the transient named at
    // 52 is not there.
    putInt(b, 104, 12);
    EXPECT_EQ(project.doAttributeOperation(401, b.data(), b.size()), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST(NumberedOperationsTest, KeyPointCountsMustFitTheBlock) {
    Project project(0xFFFFFFFFu);
    // Axis at 0, count at 4 and the positions from 8, so sixteen bytes have room for exactly two
    // positions.
    std::vector<unsigned char> b = block(16);
    putInt(b, 0, 1);
    putInt(b, 4, 2);
    putFloat(b, 8, 0.5f);
    putFloat(b, 12, 0.75f);
    ASSERT_EQ(project.doKeypointOperation(806, b.data(), b.size()), 1);
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(project.getPRJDeactiveKeypoints()->count(1), 2u);
    // With a count of 1 only the first position, 0.5, is removed, and 0.75 moves up to index 0.
    putInt(b, 4, 1);
    ASSERT_EQ(project.doKeypointOperation(807, b.data(), b.size()), 1);
    EXPECT_EQ(project.getPRJDeactiveKeypoints()->element(1, 0), 0.75f);

    struct Row {
        std::int32_t code;
        std::int32_t axis;
        std::int32_t count;
    };
    // Three positions would need 8 + 3 * 4 = 20 bytes of the 16. The count 0x40000000 times 4 is 2
    // to the 32nd, which is 0 in 32-bit arithmetic, so a size check done that way would let it
    // pass. The other rows have a negative count, an axis outside 0 to 3, or a code that is not
    // served.
    for (const Row r : {Row{806, 1, 3}, Row{806, 1, -1}, Row{806, 1, 0x40000000}, Row{807, 4, 1}, Row{805, 1, 1},
                        Row{809, 1, 1}, Row{808, -1, 0}}) {
        Project fresh(0xFFFFFFFFu);
        putInt(b, 0, r.axis);
        putInt(b, 4, r.count);
        EXPECT_EQ(fresh.doKeypointOperation(r.code, b.data(), b.size()), 0) << r.code << " " << r.count;
        EXPECT_EQ(fresh.getStatusCode(), 20);
        // Unlike the object operations, a refused key point operation leaves the edit flag alone.
        EXPECT_EQ(fresh.getEditFlag(), 0);
    }
    putInt(b, 0, 1);
    // Clearing reads no positions, so the eight bytes of axis and count suffice, and seven are
    // refused.
    ASSERT_EQ(project.doKeypointOperation(808, b.data(), 8), 1);
    EXPECT_EQ(project.getPRJDeactiveKeypoints()->count(1), 0u);
    EXPECT_EQ(project.doKeypointOperation(808, b.data(), 7), 0);
}
