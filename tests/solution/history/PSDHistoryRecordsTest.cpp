/*
 * Pins down how history records are kept in memory and on disk, from single iteration stamps up to
 * whole tables. The file tests share one pattern: an object is written inside an inner scope, the
 * file is closed, and a second object reads the same path back. The first argument of open picks
 * writing (1) or reading (0), the second picks text (1) or binary (0), and both sides must agree
 * on the form. Where the layout itself matters, contents() compares the raw bytes.
 */
#include "solution/PSDHistoryRecords.h"

#include "io/SysFile.h"
#include "tests/io/TempDir.h"
#include "tests/solution/history/HistoryFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PSDIterationText, WritesTheFlagAndReadsBack) {
    TempDir dir;
    const std::string path = dir / "it.txt";
    PSDIteration zero;
    {
        SysFile f(path.c_str());
        ASSERT_TRUE(f.open(1, 1));
        zero.write(f);
        f.close();
    }
    EXPECT_EQ("             0 |    0.0000e+00 | F |", contents(path));
    PSDIteration timed;
    timed.setIterationNumber(42);
    timed.setTime(2.5f);
    {
        SysFile f(path.c_str());
        ASSERT_TRUE(f.open(1, 1));
        timed.write(f);
        f.close();
    }
    // Fourteen characters of number, a separator of two, fourteen of time and another two make 32,
    // where the flag field starts; its four characters end the record at 36, with no newline.
    EXPECT_EQ(36u, contents(path).size());
    EXPECT_EQ(" T |", contents(path).substr(32));
    PSDIteration back;
    SysFile f(path.c_str());
    ASSERT_TRUE(f.open(0, 1));
    back.read(f);
    EXPECT_EQ(42u, back.iterationNumber());
    EXPECT_FLOAT_EQ(2.5f, back.time());
    EXPECT_EQ(1u, back.transientFlag());
}

TEST(PSDIterationEquality, ComparesTimesOnlyWhenTransient) {
    PSDIteration a, b;
    a.setIterationNumber(5);
    b.setIterationNumber(5);
    EXPECT_TRUE(a == b);
    // 1.0000001f is the next float above 1, so the first row needs a tolerance rather than exact
    // equality, while a gap of 0.001 must count as different. The zero pair covers a tolerance
    // scaled by the values, which would shrink to nothing there.
    struct Row {
        float t1, t2;
        bool equal;
    } rows[] = {{1.0f, 1.0000001f, true}, {1.0f, 1.001f, false}, {0.0f, 0.0f, true}};
    for (const Row& r : rows) {
        PSDIteration x, y;
        x.setIterationNumber(5);
        y.setIterationNumber(5);
        x.setTime(r.t1);
        y.setTime(r.t2);
        EXPECT_EQ(r.equal, x == y) << r.t1 << " " << r.t2;
    }
    PSDIteration t;
    t.setIterationNumber(5);
    // Setting a time, even 0, raises the flag, so t differs from a although both hold iteration 5
    // and a zero time.
    t.setTime(0);
    EXPECT_TRUE(a != t) << "flags differ";
}

TEST(PSDVariableListSlots, KeepIdsUnique) {
    PSDVariableList list(3);
    list.set(0, 7);
    // An id lives in one slot at most: giving 7 to slot 2 takes it out of slot 0, which falls back
    // to 0, the mark of a free slot.
    EXPECT_TRUE(list.set(2, 7));
    EXPECT_EQ(0u, list.idAt(0));
    EXPECT_EQ(7u, list.idAt(2));
    EXPECT_FALSE(list.set(3, 1));
    std::uint32_t slot = 9;
    EXPECT_FALSE(list.indexOf(0, slot)) << "0 is never looked up";
    EXPECT_TRUE(list.indexOf(7, slot));
    EXPECT_EQ(2u, slot);
    PSDVariableList full(2);
    full.set(0, 3);
    full.set(1, 4);
    EXPECT_FALSE(full.firstFreeSlot(slot));
    PSDVariableList copy(list);
    EXPECT_TRUE(copy == list);
    EXPECT_FALSE(copy.hasSameInstance(list));
    PSDVariableList shorter(1);
    shorter = PSDVariableList(5);
    EXPECT_EQ(5u, shorter.count());
}

TEST(PSDVariableListText, IsFiveCharactersPerSlot) {
    TempDir dir;
    const std::string path = dir / "list.txt";
    PSDVariableList list(3);
    list.set(0, 3);
    list.set(2, 12);
    {
        SysFile f(path.c_str());
        ASSERT_TRUE(f.open(1, 1));
        list.write(f);
        f.close();
    }
    EXPECT_EQ("    3    0   12\n", contents(path));
    PSDVariableList back(3);
    SysFile f(path.c_str());
    ASSERT_TRUE(f.open(0, 1));
    back.read(f);
    EXPECT_TRUE(back == list);
}

TEST(PSDMonitorBinary, SwappedFormKeepsTheFlagWord) {
    TempDir dir;
    const std::string path = dir / "m.bin";
    PSDVariableList list(2);
    PSDMonitor m(2, &list, 0);
    m.setPointIndex(3);
    m.setIterationNumber(9);
    m.setTime(1.5f);
    m.data()[0] = 4.0f;
    m.data()[1] = -2.0f;
    {
        SysFile f(path.c_str());
        ASSERT_TRUE(f.open(1, 0));
        ASSERT_TRUE(m.writeSwapped(f));
        f.close();
    }
    const std::string bytes = contents(path);
    ASSERT_EQ(16u + 4 * 2, bytes.size());
    std::uint32_t flag;
    // The flag takes bytes 12 to 15 of the 16-byte head. Swapped, a 1 would read here as
    // 0x01000000.
    std::memcpy(&flag, bytes.data() + 12, 4);
    EXPECT_EQ(1u, flag) << "the flag word is stored unswapped";
    PSDMonitor back(2, &list, 0);
    SysFile f(path.c_str());
    ASSERT_TRUE(f.open(0, 0));
    ASSERT_TRUE(back.readSwapped(f));
    EXPECT_EQ(3u, back.pointIndex());
    EXPECT_EQ(9u, back.iterationNumber());
    EXPECT_FLOAT_EQ(1.5f, back.time());
    EXPECT_FLOAT_EQ(-2.0f, back.data()[1]);
    // A failed read does not keep the former record: the point index drops from 3 to 0.
    EXPECT_FALSE(back.readSwapped(f)) << "end of file";
    EXPECT_EQ(0u, back.pointIndex());
}

TEST(PSDMonitorRecords, IterationCopyAndPointCounter) {
    psdhistory_detail::testing::resetCounters();
    PSDMonitor m(1, nullptr, 0);
    // The number handed out comes from a counter reset above, and it is returned without being
    // stored in the record.
    EXPECT_EQ(1u, m.assignPointIndex());
    EXPECT_EQ(0u, m.pointIndex());
    m.setIterationNumber(4);
    m.setTime(3.0f);
    PSDIteration cleared;
    cleared.setIterationNumber(4);
    // The whole stamp is replaced, so the cleared flag and zero time win over the 3.0 set before.
    m.setIteration(cleared);
    auto copy = m.iterationCopy();
    EXPECT_EQ(0u, copy->transientFlag());
    EXPECT_EQ(0.0f, copy->time());
}

TEST(PSDHistoryTableRows, NeutralAnswersOutOfRange) {
    PSDVariableList list(2);
    list.set(0, 5);
    list.set(1, 6);
    PSDHistoryTable table(3, 2, nullptr);
    PSDArray row(2);
    row.data()[0] = 1;
    row.data()[1] = 2;
    table.setRow(1, row);
    // An id is turned into a column through the variable list, so without one the answer is 0 even
    // though the row is filled. With the list, 6 sits in slot 1 and yields 2.
    EXPECT_EQ(0.0f, table.valueAt(1, 6)) << "no list";
    table.setVariableList(&list);
    EXPECT_EQ(2.0f, table.valueAt(1, 6));
    EXPECT_EQ(0.0f, table.valueAt(3, 6));
    auto col = table.column(1);
    ASSERT_TRUE(col);
    EXPECT_EQ(3u, col->size());
    EXPECT_EQ(2.0f, col->data()[1]);
    EXPECT_FALSE(table.column(2));
    PSDArray tooMany(4);
    tooMany.fill(9);
    table.setColumn(0, tooMany);
    EXPECT_EQ(1.0f, table.valueAt(1, 5)) << "more values than rows change nothing";
    PSDIteration plain;
    plain.setIterationNumber(8);
    table.setIteration(2, plain);
    PSDIteration out;
    ASSERT_TRUE(table.getIteration(2, out));
    // plain was never given a time, yet the table returns it marked transient.
    EXPECT_EQ(1u, out.transientFlag());
    EXPECT_EQ(8u, table.iterationNumberAt(2));
    EXPECT_FALSE(table.rowValues(3));
}

TEST(PSDHistoryTableFiles, RoundTripInEveryForm) {
    TempDir dir;
    PSDVariableList list(2);
    PSDHistoryTable table(2, 2, &list);
    for (std::uint32_t r = 0; r < 2; ++r) {
        PSDArray v(2);
        v.data()[0] = float(r) + 0.5f;
        v.data()[1] = float(r) * 3;
        table.setRow(r, v);
        PSDIteration it;
        it.setIterationNumber(r + 1);
        it.setTime(float(r));
        table.setIteration(r, it);
    }
    struct Form {
        int text;
        bool swapped;
    } forms[] = {{0, false}, {0, true}, {1, false}};
    for (const Form& form : forms) {
        const std::string path = dir / "table";
        {
            SysFile f(path.c_str());
            ASSERT_TRUE(f.open(1, form.text));
            form.swapped ? table.writeSwapped(f) : table.write(f);
            f.close();
        }
        PSDHistoryTable back(2, 2, &list);
        SysFile f(path.c_str());
        ASSERT_TRUE(f.open(0, form.text));
        form.swapped ? back.readSwapped(f) : back.read(f);
        for (std::uint32_t r = 0; r < 2; ++r) {
            EXPECT_EQ(r + 1, back.iterationNumberAt(r)) << form.text << form.swapped;
            auto values = back.rowValues(r);
            EXPECT_FLOAT_EQ(float(r) + 0.5f, values->data()[0]);
            EXPECT_FLOAT_EQ(float(r) * 3, values->data()[1]);
        }
    }
}

TEST(PSDHistoryRecordsBadInput, TextFieldsWithoutBarsChangeNothing) {
    TempDir dir;
    // The explicit length of 22 keeps the NUL and what follows it; the only bar is the last byte,
    // behind the newline.
    const std::string path = dir.write("junk.txt", std::string("no bars here at all\0\n|", 22));
    PSDMonitor m(2, nullptr, 0);
    m.setPointIndex(5);
    SysFile f(path.c_str());
    ASSERT_TRUE(f.open(0, 1));
    EXPECT_FALSE(m.read(f));
    // The failed read resets the index from 5 to 0.
    EXPECT_EQ(0u, m.pointIndex());
}

}  // namespace
