/*
 * Checks PDHistory on real files: the status summary, the variable list in mask, the residual
 * records, the point register in points, the monitor records and the lock. Where records are
 * written, a variable list is set first, because the record size follows from its length. Entry
 * counts can come from status, so several tests write that file by hand and call readHeader or
 * reopen the history before reading tables. The mask, residual, points and monitor files begin
 * with a 4-byte byte-order word, in which 1 means the other byte order.
 */
#include "solution/PDHistory.h"

#include "io/SysFile.h"
#include "solution/PDFile.h"
#include "solution/PDHistoryFile.h"
#include "solution/PSDHistoryRecords.h"
#include "solution/SolutionVariableCatalogue.h"
#include "tests/solution/history/HistoryFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace {

PSDVariableList listOf(std::initializer_list<std::uint32_t> ids) {
    PSDVariableList list(static_cast<std::uint32_t>(ids.size()));
    std::uint32_t slot = 0;
    for (std::uint32_t id : ids)
        list.set(slot++, id);
    return list;
}

// A negative time means that no time is set, while a time of 0 is set like others.
PSDIteration iterationOf(std::uint32_t number, float time = -1) {
    PSDIteration it;
    it.setIterationNumber(number);
    if (time >= 0) it.setTime(time);
    return it;
}

PSDArray valuesOf(std::initializer_list<float> values) {
    PSDArray a(static_cast<std::uint32_t>(values.size()));
    std::uint32_t i = 0;
    for (float v : values)
        a.data()[i++] = v;
    return a;
}

// Only the index differs between these serials. In the points file their words stand in reverse:
// 0x44, 0x33, 0x22, index.
qarserial serialOf(std::uint32_t index) { return qarserial(index, 0x22, 0x33, 0x44); }

TEST(PDHistoryBuild, MakesTheChildrenInOrder) {
    // Access 2 reaches the points node but not the monitor node, which stays at 0; a history
    // reopened with access 1 hands the 1 on to monitor as well.
    HistoryFixture fx(2);
    const char* names[] = {"status", "access.lck", "points", "mask", "residual", "monitor", "regiont"};
    ASSERT_EQ(7u, fx.history->childCount());
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(names[i], fx.history->child(i)->name());
    EXPECT_EQ(2, fx.history->pointsNode()->access());
    EXPECT_EQ(0, fx.history->monitorNode()->access()) << "monitor is read-only only with access 1";
    EXPECT_EQ(1u, fx.history->regionNode()->textFlag());
    EXPECT_EQ(2, fx.history->regionVersion());
}

TEST(PDHistorySummary, WritesAndReadsBack) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    for (int n = 1; n <= 4; ++n)
        h.setIterationValue(n, n * 10);
    // 1.25e-3 has no exact float, so the text shows 1.24999997e-03. Nine significant digits are
    // enough to get the same float back, which lets the test compare for equality after reopening.
    h.setTimeValue(1, 1.25e-3f);
    h.setTimeValue(2, 7.5f);
    h.setPenultimateTemperature(serialOf(5), 301.5f);
    h.writeHeader();
    const std::string text = fx.read("status");
    EXPECT_NE(std::string::npos, text.find(" Iterations:10 20 30 40 \n"));
    EXPECT_NE(std::string::npos, text.find(" Time:   1.24999997e-03    7.50000000e+00\n"));
    auto keep = fx.reopen();
    PDHistory& r = *fx.reopened;
    EXPECT_EQ(30, r.iterationValue(3));
    EXPECT_EQ(1.25e-3f, r.timeValue(1));
    EXPECT_EQ(7.5f, r.timeValue(2));
    EXPECT_EQ(301.5f, r.penultimateTemperature(serialOf(5)).first);
    EXPECT_TRUE(r.penultimateTemperature(serialOf(5)).second);
    EXPECT_FALSE(r.penultimateTemperature(serialOf(6)).second);
    EXPECT_EQ(0, r.monitorEntryCount()) << "both entry numbers given: taken as they stand";
    // This text lacks the Entries line, so the counts are worked out again. No records were
    // written, and iteration value 3 lifts both counts to 30.
    fx.write("status", " Iterations:1 2 30 4\n Time:0 0\n");
    fx.reopened->readHeader();
    EXPECT_EQ(30, r.monitorEntryCount()) << "recounted, then raised to iteration value 3";
    EXPECT_EQ(30, r.residualEntryCount());
}

TEST(PDHistorySummary, BadLinesGiveClearResults) {
    HistoryFixture fx;
    // A serial text has 32 characters, so these two miss it on either side. Both entries land
    // under the null serial, the later 6.0 replaces 5.0, and one temperature remains.
    const std::string thirtyOne(31, 'A'), thirtyThree(33, 'B');
    // The Monitor line is given with its length of 12 because it holds a zero byte. Entries has
    // one number where two are needed, so its 7 is not used.
    fx.write("status", " Variables:0 0\n Time:1 2\n Entries:7\n"
                       " Penultimate monitor temperature:" + thirtyOne + " 5.0 \n"
                       " Penultimate monitor temperature:" + thirtyThree + " 6.0 \n" +
                       std::string(10000, 'x') + " Iterations:9 9 9 9\n" + std::string("Monitor:\0 3\n", 12) +
                       " Variables:-5 2000000000\n");
    auto keep = fx.reopen();
    PDHistory& r = *fx.reopened;
    EXPECT_EQ(0, r.iterationValue(3)) << "an overlong line is skipped whole";
    EXPECT_EQ(6.0f, r.penultimateTemperature(qarserial(std::string())).first)
        << "texts of 31 and 33 characters give the null serial";
    EXPECT_EQ(1u, r.penultimateTemperatures().size());
    EXPECT_EQ(nullptr, r.variableList()) << "an unbelievable list length makes no list";
    EXPECT_EQ(0, r.monitorEntryCount()) << "one entry number: recounted from the file sizes";
}

TEST(PDHistorySummary, PurgeRefusedWithoutWriteAccess) {
    HistoryFixture fx;
    fx.write("residual", "abcd");
    auto keep = fx.reopen(1);
    EXPECT_EQ(0, fx.reopened->purgeResults());
    EXPECT_EQ(203, fx.reopened->errorCode());
    EXPECT_STREQ("history", fx.reopened->errorText());
    EXPECT_EQ("abcd", fx.read("residual"));
    EXPECT_EQ(1, fx.reopened->isLocked(0)) << "a lock file that cannot be opened reads as locked";
}

TEST(PDHistorySummary, PurgeLeavesAZeroSummary) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    PSDVariableList list = listOf({1, 2});
    h.setVariableList(&list);
    h.setPenultimateTemperature(serialOf(1), 3.0f);
    h.setIterationValue(3, 8);
    h.writeHeader();
    EXPECT_EQ(1, h.purgeResults());
    EXPECT_EQ(" Variables:0 0\n Monitor:0 \n Iterations:0 0 0 0 \n"
              " Time:   0.00000000e+00    0.00000000e+00\n Entries:0 0 \n",
              fx.read("status"));
    EXPECT_EQ(nullptr, h.variableList());
}

TEST(PDHistoryVariables, SyncRewritesMaskAndDropsHistoryOnlyWhenDifferent) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    PSDVariableList list = listOf({1, 2});
    h.setVariableList(&list);
    EXPECT_EQ(2, h.solvedVariableCount());
    EXPECT_EQ(12u, fx.read("mask").size());
    PSDIteration it = iterationOf(1);
    PSDArray v = valuesOf({1, 2});
    h.appendResiduals(&v, &it);
    h.checkMonitorByteOrder();
    h.openMonitorForAppend();
    EXPECT_TRUE(h.writeMonitorRecord(serialOf(3), v, it));
    h.closeMonitor();
    h.syncVariableList();
    EXPECT_TRUE(fx.history->hasResiduals()) << "same list: only the summary is written";
    EXPECT_TRUE(h.variableListMatchesFile());
    // Setting a list that differs from the one in mask is enough to drop residuals and points; no
    // syncVariableList call is needed. Both lists have two entries, so record sizes alone would
    // not reveal the change.
    PSDVariableList other = listOf({1, 7});
    h.setVariableList(&other);
    EXPECT_FALSE(h.hasResiduals());
    EXPECT_TRUE(h.pointMap().empty()) << "removed points are forgotten too";
    EXPECT_EQ("", fx.read("points"));
    h.openMonitorForAppend();
    EXPECT_TRUE(h.writeMonitorRecord(serialOf(3), v, it));
    h.closeMonitor();
    // The size is 4 bytes for the byte-order word plus one record of five words: the point index
    // and the four words of the serial.
    EXPECT_EQ(24u, fx.read("points").size()) << "the point is registered again";
}

TEST(PDHistoryVariables, RankFollowsCatalogueOrder) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    EXPECT_EQ(0, h.variableCount());
    const SolutionVariableCatalogue catalogue;
    // Slot 1 is left unset. variableCount gives 2, not 3, and variableId ranks by the catalogue,
    // so the catalogue's first entry comes out at rank 0 though it sits in slot 2.
    PSDVariableList list(3);
    // Ids of the catalogue's first two entries, put into the slots in reverse.
    const std::int32_t first = catalogue.idAt(1), second = catalogue.idAt(2);
    list.set(0, static_cast<std::uint32_t>(second));
    list.set(2, static_cast<std::uint32_t>(first));
    h.setVariableList(&list);
    EXPECT_EQ(2, h.variableCount());
    EXPECT_EQ(first, h.variableId(0));
    EXPECT_EQ(second, h.variableId(1));
    EXPECT_EQ(0, h.variableId(2));
    EXPECT_EQ(70, PDHistory::variableUnitClass(-12345));
    EXPECT_EQ(nullptr, PDHistory::variableName(-12345));
}

TEST(PDHistoryEntries, CountsComeFromSizesWithoutWrapping) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    fx.write("residual", "abcd");
    EXPECT_EQ(0, h.entryCount(h.residualNode()));
    fx.write("residual", std::string(4 + 40, 'r'));
    EXPECT_EQ(40, h.entryCount(h.residualNode())) << "no solved variables: the bytes after the word";
    // With one variable a monitor record has 20 bytes, and 1073741824 * 20 is a multiple of 2^32,
    // so a 32-bit product would be 0. The 100 bytes hold five records, and five spread over that
    // many points give 0 entries.
    fx.write("status", " Variables:1 1\n Monitor:1073741824 \n Time:0 0\n");
    fx.write("monitor", std::string(4 + 100, 'm'));
    auto keep = fx.reopen();
    EXPECT_EQ(0, fx.reopened->monitorEntryCount()) << "a huge point count divides, it does not wrap";
}

TEST(PDHistoryResiduals, AppendReadFindAndTruncate) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    PSDVariableList list = listOf({1, 2});
    h.setVariableList(&list);
    for (std::uint32_t i = 1; i <= 3; ++i) {
        // Record 1 is iteration 1 at 0.25, record 2 is iteration 1 at 0.5 and record 3 is
        // iteration 3 at 0.5. Only record 2 matches both parts of the later search, and a cut at
        // 0.5 has to take records 2 and 3 together.
        PSDIteration it = iterationOf(i, i == 3 ? 0.5f : 0.25f);
        if (i == 2) it = iterationOf(1, 0.5f);  // the first iteration of the step at 0.5
        PSDArray v = valuesOf({float(i), float(i) * 10});
        h.appendResiduals(&v, &it);
    }
    // A record has the iteration number, the time, a flag word and one float for each variable: 3
    // + 2 words make 20 bytes.
    EXPECT_EQ(4u + 3 * 20, fx.read("residual").size());
    EXPECT_EQ(nullptr, h.readResiduals()) << "iteration value 3 is still 0";
    // The status is written by hand to give iteration value 3, without which readResiduals
    // returned null above. It has no Entries line, so the count comes from the file size: 60 / 20
    // = 3.
    fx.write("status", " Variables:2 2\n Iterations:0 0 3 0\n Time:0 0\n");
    h.readHeader();
    ASSERT_EQ(3, h.residualEntryCount());
    auto table = h.readResiduals();
    ASSERT_TRUE(table);
    EXPECT_EQ(3u, table->rowCount());
    // Rows count from 0 and variables from 1, so this is the second value of record 2.
    EXPECT_EQ(20.0f, table->valueAt(1, 2));
    PSDIteration wanted = iterationOf(1, 0.5f);
    auto found = h.findResiduals(&wanted);
    ASSERT_TRUE(found);
    EXPECT_EQ(2.0f, found->data()[0]);
    EXPECT_EQ(0, h.truncateResiduals(9.0f)) << "no match";
    EXPECT_EQ(3, h.residualEntryCount());
    EXPECT_EQ(1, h.truncateResiduals(0.5f));
    EXPECT_EQ(4u + 20, fx.read("residual").size());
    EXPECT_EQ(1, h.iterationValue(3));
    EXPECT_EQ(1, h.residualEntryCount());
}

TEST(PDHistoryResiduals, TruncateAtTheFirstEntryLeavesTheWord) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    PSDVariableList list = listOf({1});
    h.setVariableList(&list);
    PSDIteration it = iterationOf(1, 2.0f);
    PSDArray v = valuesOf({1});
    h.appendResiduals(&v, &it);
    fx.write("status", " Variables:1 1\n Iterations:0 0 1 0\n Time:0 0\n");
    h.readHeader();
    EXPECT_EQ(1, h.truncateResiduals(2.0f));
    // Cutting the only record leaves the byte-order word in place, so the file still tells its
    // byte order.
    EXPECT_EQ(4u, fx.read("residual").size());
    EXPECT_EQ(0, h.iterationValue(3));
    EXPECT_EQ(0, h.residualEntryCount());
}

TEST(PDHistoryResiduals, ReadOnlyHistoryIsNotCut) {
    HistoryFixture fx;
    PSDVariableList list = listOf({1});
    fx.history->setVariableList(&list);
    PSDIteration it = iterationOf(1, 2.0f);
    PSDArray v = valuesOf({1});
    fx.history->appendResiduals(&v, &it);
    // The count is put into the summary so that the reopened history has an entry to cut; the
    // refusal then comes from its access and not from an empty history.
    fx.history->setIterationValue(3, 1);
    fx.history->writeHeader();
    auto keep = fx.reopen(1);
    EXPECT_EQ(0, fx.reopened->truncateResiduals(2.0f));
    EXPECT_EQ(4u + 16, fx.read("residual").size());
}

TEST(PDHistoryResiduals, SwappedFileAndHugeCountsAreReadSafely) {
    HistoryFixture fx;
    std::string bytes;
    putWord(bytes, 1);  // written on a machine of the other byte order
    putWord(bytes, swapWord(7));
    float t = 0.5f;
    std::uint32_t tw;
    std::memcpy(&tw, &t, 4);
    putWord(bytes, swapWord(tw));
    putWord(bytes, 1);  // the flag word is not swapped
    float r = 3.0f;
    std::uint32_t rw;
    std::memcpy(&rw, &r, 4);
    putWord(bytes, swapWord(rw));
    fx.write("residual", bytes);
    // The mask is in this machine's order while residual is not: the order is judged for each file
    // by its own word.
    std::string mask;
    putWord(mask, 0);
    putWord(mask, 1);
    fx.write("mask", mask);
    // Both Entries numbers are given, so the count of 2000000000 is taken as it stands. The
    // residual file has 4 + 16 bytes, which is one record, and the table must be bounded by that.
    fx.write("status", " Variables:1 1\n Iterations:0 0 2000000000 0\n Time:0 0\n Entries:2000000000 2000000000\n");
    auto keep = fx.reopen();
    auto table = fx.reopened->readResiduals();
    ASSERT_TRUE(table);
    EXPECT_EQ(1u, table->rowCount()) << "never more rows than the file holds";
    EXPECT_EQ(7u, table->iterationNumberAt(0));
    EXPECT_EQ(0.5f, table->timeAt(0));
    EXPECT_EQ(3.0f, table->valueAt(0, 1));
}

TEST(PDHistoryPoints, RegisterOnceAndReuseTheIndex) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    PSDVariableList list = listOf({1});
    h.setVariableList(&list);
    std::uint32_t largest = 99;
    // 0xFFFFFFFF marks a point that is not registered, and largest is set to 0 when there are no
    // points. The first point registered then gets index 1.
    EXPECT_EQ(0xFFFFFFFFu, h.pointIndex(serialOf(1), largest));
    EXPECT_EQ(0u, largest);
    PSDIteration it = iterationOf(1);
    PSDArray v = valuesOf({5});
    h.checkMonitorByteOrder();
    ASSERT_TRUE(h.openMonitorForAppend());
    EXPECT_TRUE(h.writeMonitorRecord(serialOf(1), v, it));
    EXPECT_EQ(24u, fx.read("points").size());
    EXPECT_TRUE(h.writeMonitorRecord(serialOf(1), v, it));
    EXPECT_EQ(24u, fx.read("points").size()) << "registered once";
    EXPECT_EQ(1u, h.pointIndex(serialOf(1), largest));
    EXPECT_EQ(1, h.closeMonitor());
    EXPECT_FALSE(h.writeMonitorRecord(serialOf(1), v, it)) << "a closed output takes no records";
    qarserial s;
    EXPECT_EQ(1, h.pointSerial(0, s));
    EXPECT_TRUE(s == serialOf(1));
    EXPECT_EQ(0, h.pointSerial(1, s));
    EXPECT_EQ(1, h.monitorPointCount());
}

TEST(PDHistoryPoints, LaterRecordWinsAndCutRecordsEnd) {
    HistoryFixture fx;
    std::string bytes;
    putWord(bytes, 0);
    // The same serial is registered as 4 and then as 9. The three bytes added after the two
    // records are too few for a third and end the reading.
    for (std::uint32_t index : {4u, 9u}) {
        putWord(bytes, index);
        putWord(bytes, 0x44);
        putWord(bytes, 0x33);
        putWord(bytes, 0x22);
        putWord(bytes, 1);
    }
    bytes += "\x01\x02\x03";
    fx.write("points", bytes);
    std::uint32_t largest = 0;
    EXPECT_EQ(9u, fx.history->pointIndex(serialOf(1), largest));
    EXPECT_EQ(0xFFFFFFFFu, fx.history->pointIndex(serialOf(2), largest));
    EXPECT_EQ(9u, largest);
}

TEST(PDHistoryPoints, ReadOnlyHistoryWritesNothing) {
    HistoryFixture fx;
    PSDVariableList list = listOf({1});
    fx.history->setVariableList(&list);
    auto keep = fx.reopen(1);
    PSDIteration it = iterationOf(1);
    PSDArray v = valuesOf({5});
    EXPECT_FALSE(fx.reopened->writeMonitorRecord(serialOf(1), v, it));
    EXPECT_EQ("", fx.read("points"));
}

TEST(PDHistoryMonitor, TablesGroupRowsByPoint) {
    HistoryFixture fx;
    PDHistory& h = *fx.history;
    PSDVariableList list = listOf({1, 2});
    h.setVariableList(&list);
    h.checkMonitorByteOrder();
    h.openMonitorForAppend();
    // Records go in by iteration, with the points alternating, but the table keeps the rows of one
    // point together. Row 5 is point 5 / 4 + 1 = 2 at iteration 5 % 4 + 1 = 2.
    for (std::uint32_t i = 1; i <= 4; ++i)
        for (std::uint32_t p = 1; p <= 3; ++p) {
            PSDIteration it = iterationOf(i);
            PSDArray v = valuesOf({float(p), float(i)});
            h.writeMonitorRecord(serialOf(p), v, it);
        }
    h.closeMonitor();
    // Monitor:3 gives the number of points; 12 records over 3 points make 4 entries.
    fx.write("status", " Variables:2 2\n Monitor:3\n Iterations:0 0 0 0\n Time:0 0\n");
    h.readHeader();
    EXPECT_EQ(4, h.monitorEntryCount());
    auto all = h.monitorTable(nullptr);
    ASSERT_TRUE(all);
    ASSERT_EQ(12u, all->rowCount());
    for (std::uint32_t r = 0; r < 12; ++r) {
        EXPECT_EQ(float(r / 4 + 1), all->valueAt(r, 1)) << r;
        EXPECT_EQ(r % 4 + 1, all->iterationNumberAt(r)) << r;
    }
    const qarserial second = serialOf(2);
    auto one = h.monitorTable(&second);
    ASSERT_TRUE(one);
    EXPECT_EQ(4u, one->rowCount());
    EXPECT_EQ(2.0f, one->valueAt(3, 1));
    std::map<qarserial, std::unique_ptr<PSDHistoryTable>> tables;
    tables[second] = std::make_unique<PSDHistoryTable>();
    h.monitorTables(tables);
    EXPECT_EQ(3u, tables.size());
    EXPECT_EQ(4u, tables[second]->rowCount()) << "the earlier table was replaced and released";
    const qarserial unknown = serialOf(8);
    EXPECT_FALSE(h.monitorTable(&unknown));
}

TEST(PDMonitorFileCache, LoadsOnceAndAgainWhenTheFileGrows) {
    HistoryFixture fx;
    PDMonitorFile* m = fx.history->monitorNode();
    PSDVariableList list = listOf({1});
    EXPECT_FALSE(m->load(list, 1, 1));
    EXPECT_TRUE(m->isStale());
    std::string bytes;
    putWord(bytes, 0);
    // A record is the point index, the iteration number, the time, a flag word and the single
    // value, 20 bytes in all.
    for (std::uint32_t p : {1u, 2u}) {
        putWord(bytes, p);
        putWord(bytes, 1);
        putFloat(bytes, 0);
        putWord(bytes, 0);
        putFloat(bytes, float(p));
    }
    fx.write("monitor", bytes);
    EXPECT_TRUE(m->load(list, 0, 5)) << "no entries: stamped, nothing read";
    std::vector<PSDMonitor*> records;
    EXPECT_FALSE(m->allRecords(records));
    // The load before this, though it read no records, counts as a load of the file, so the cache
    // is cleared to have the file read.
    m->clearCache();
    EXPECT_TRUE(m->load(list, 1000000, 1000000)) << "reading ends at the end of the file";
    EXPECT_TRUE(m->allRecords(records));
    EXPECT_EQ(2u, records.size());
    // An unknown point answers false and also empties the vector, which still held the two
    // records.
    EXPECT_FALSE(m->recordsOf(7, records));
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(m->isStale());
}

TEST(PDHistoryFileNodes, ByteOrderWordDecidesSwapping) {
    HistoryFixture fx;
    PDHistoryFile* mask = fx.history->maskNode();
    EXPECT_EQ(0, mask->isByteSwapped()) << "missing";
    fx.write("mask", std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(1, mask->isByteSwapped());
    fx.write("mask", std::string("\x00\x00\x00\x00", 4));
    EXPECT_EQ(0, mask->isByteSwapped());
    fx.write("mask", "\x01\x00");
    EXPECT_EQ(0, mask->isByteSwapped()) << "too short to tell";
    EXPECT_EQ(nullptr, mask->openPastMarker(0));
}

// Asks, from a forked process with its own history object, whether the
// history is locked; true when the answer was the expected one.
bool otherProcessSees(const HistoryFixture& fx, int expected, int retries) {
    // The lock belongs to a process, so only another process can find it held. The child makes its
    // own PDHistory on the directory instead of using the inherited one.
    const pid_t child = fork();
    if (child == 0) {
        PDDirectory other(fx.temp.path().c_str(), 0, -1);
        other.updatePath();
        auto* h = new PDHistory("history", 0);
        other.appendChild(h);
        h->build();
        // Retries must not cost real waiting time; the replaced sleeper stays in the child.
        sysfile_detail::testing::setLockSleeper([](unsigned) {});
        // _exit skips the destructors and exit handlers copied from the parent, so the child does
        // not destroy the parent's fixture, and it keeps the child from running on into the
        // remaining tests.
        _exit(h->isLocked(retries) == expected ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(PDHistoryLock, HeldAcrossProcesses) {
    HistoryFixture fx;
    SysFile* held = fx.history->lock();
    ASSERT_TRUE(held);
    // Reading the file here would close a descriptor of it and so drop the
    // lock: its content is checked after the other processes ran.
    EXPECT_EQ(0, fx.history->isLocked(0)) << "a process never keeps itself out";
    EXPECT_TRUE(otherProcessSees(fx, 1, 1)) << "the other process sees byte 0 locked";
    fx.history->unlock(held);
    EXPECT_TRUE(otherProcessSees(fx, 0, 0)) << "free after unlock";
    EXPECT_EQ("A", fx.read("access.lck"));
}

}  // namespace

namespace {

TEST(PDHistoryFileNodes, MarkedOpensFollowTheAccess) {
    HistoryFixture fx;
    PDHistoryFile* mask = fx.history->maskNode();
    SysFile* f = mask->openForRewriteMarked();
    ASSERT_TRUE(f && f->isOpen());
    f->close();
    EXPECT_EQ(4u, fx.read("mask").size()) << "the byte-order word alone";
    EXPECT_EQ(1, mask->removeFile());
    EXPECT_EQ(0, mask->removeFile()) << "nothing left to remove";
    auto keep = fx.reopen(1);
    EXPECT_EQ(nullptr, fx.reopened->maskNode()->openForRewriteMarked());
    EXPECT_EQ(nullptr, fx.reopened->residualNode()->openForAppendMarked()) << "missing and read-only";
    EXPECT_EQ(1, fx.reopened->monitorNode()->access());
}

TEST(PDHistorySummary, ReadFromAnotherFileOfTheSameFormat) {
    HistoryFixture fx;
    // This file lies outside the history directory and has no Time line, which the status texts
    // written by hand above all carry; reading must still come to an end without it.
    const std::string catalog = fx.temp.write("catalog", " Variables:0 0\n Iterations:0 0 0 0\n Monitor:4\n");
    SysFile other(catalog.c_str());
    fx.history->readHeaderFrom(other);
    EXPECT_EQ(4, fx.history->monitorPointCount()) << "read again and again for a time line, then accepted";
    EXPECT_EQ(0, fx.history->monitorEntryCount()) << "iteration value 3 of 0: no recount from this file";
}

}  // namespace
