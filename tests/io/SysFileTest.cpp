/*
 * Tests SysFile from path handling through opening, reading, writing and locking to copying,
 * moving and removing trees. Most tests create real files in a temporary directory, act through a
 * SysFile and then check the disk by independent means, so a wrong return value and a wrong effect
 * are both caught. Lock tests need a second process as the rival owner and swap the sleep function
 * for a recorder, which keeps long retry schedules instant. Cases that rely on permission bits are
 * skipped for root.
 */
#include "io/SysFile.h"
#include "platform/System.h"

#include "tests/io/LockHolder.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <clocale>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The path is cut at its last separator after backslashes become slashes. A path without a
// directory gets the current one, and null behaves like an empty name, giving the current
// directory plus a slash.
TEST(SysFilePaths, ConstructorSplitsAndNormalises) {
    const std::string here = currentDir();
    struct Row {
        const char* path;
        std::string directory, name, full;
    } rows[] = {
        {"a\\b\\c.txt", "a/b", "c.txt", "a/b/c.txt"},
        {"data/run.cfg", "data", "run.cfg", "data/run.cfg"},
        {"run.cfg", here, "run.cfg", here + "/run.cfg"},
        {"/run.cfg", "/", "run.cfg", "/run.cfg"},  // the root is a directory here
        {"/tmp/d/", "/tmp/d", "", "/tmp/d/"},
        {nullptr, here, "", here + "/"},
    };
    for (const Row& r : rows) {
        SysFile f(r.path);
        SCOPED_TRACE(r.path ? r.path : "(null)");
        EXPECT_STREQ(f.getDirectory(), r.directory.c_str());
        EXPECT_STREQ(f.getName(), r.name.c_str());
        EXPECT_STREQ(f.getFullPath(), r.full.c_str());
        EXPECT_FALSE(f.isOpen());
    }
}

// Unlike the constructor, setDirectory leaves backslashes as they are. A slash is added only when
// the directory does not already end in one: "C:/" gives "C:/x", while "D:\out" gives "D:\out/x".
TEST(SysFilePaths, SetDirectoryKeepsItsTextAndJoinsOnce) {
    SysFile f("x");
    f.setDirectory("C:/");
    EXPECT_STREQ(f.getFullPath(), "C:/x");
    f.setDirectory("D:\\out");
    EXPECT_STREQ(f.getFullPath(), "D:\\out/x");
    SysFile g("/x");
    g.setDirectory("dir");
    EXPECT_STREQ(g.getFullPath(), "dir/x");
}

// A path that does not fit makes the object invalid: its full path reads as empty and the
// operations refuse. Cutting the text instead could make them act on a different file.
TEST(SysFilePaths, OversizedPathsAreRefusedNotCut) {
    TempDir tmp;
    std::string longName(300, 'n');
    SysFile f((tmp.path() + "/" + longName).c_str());
    EXPECT_FALSE(f.isValid());
    EXPECT_STREQ(f.getFullPath(), "");
    EXPECT_FALSE(f.exists());
    EXPECT_FALSE(f.open(1, 0));
    EXPECT_FALSE(f.create(0, 0));
    EXPECT_FALSE(f.makeDirectory());

    // A directory that makes the full path too long poisons the object
    // rather than leaving it on its old path.
    std::string file = tmp.write("short.txt", "keep");
    SysFile g(file.c_str());
    ASSERT_TRUE(g.exists());
    // 250 characters, a slash and the 9 of "short.txt" make 260, which is over the limit.
    g.setDirectory(std::string(250, 'd').c_str());
    EXPECT_FALSE(g.isValid());
    EXPECT_FALSE(g.exists());
    EXPECT_FALSE(g.remove());
    // Had g fallen back to its old path, remove() would have deleted this file.
    EXPECT_EQ(readAll(file), "keep");
}

TEST(SysFilePaths, HelpersJoinSplitAndRefuseOverflow) {
    // The helpers write into caller buffers, which need one byte beyond the maximum length for the
    // terminator.
    char out[SysFile::kMaxPathLength + 1];
    struct Row {
        const char* base;
        const char* sub;
        const char* result;
    } dirs[] = {
        {"a/", "", "a/"},   {"a", "", "a/"},       {nullptr, "s", "s/"}, {"", "/s", "/s/"},
        {"", "s", "/s/"},   {"a/", "s", "a/s/"},   {"a", "s", "a/s/"},   {"a", "/s", "a//s/"},
    };
    // The result ends in a slash. A null base is left out, so "s" gives "s/", but an empty base
    // still adds its separator and gives "/s/". Slashes are not merged: "a" with "/s" gives
    // "a//s/".
    for (const Row& r : dirs) {
        EXPECT_TRUE(joinDirectoryPath(r.base, r.sub, out)) << r.sub;
        EXPECT_STREQ(out, r.result) << (r.base ? r.base : "(null)") << " + " << r.sub;
    }
    EXPECT_FALSE(joinDirectoryPath("", "", out));
    EXPECT_STREQ(out, "");

    EXPECT_TRUE(joinPath("C:/", "x", out));
    EXPECT_STREQ(out, "C:/x");
    EXPECT_TRUE(joinPath("", "x", out));
    EXPECT_STREQ(out, "x");
    std::string big(200, 'b');
    EXPECT_FALSE(joinPath(big.c_str(), big.c_str(), out));
    // Two parts of 200 characters cannot fit. The buffer is emptied on failure, so the "x" of the
    // previous join does not linger as a plausible path.
    EXPECT_STREQ(out, "");

    char dir[SysFile::kMaxPathLength + 1], name[SysFile::kMaxPathLength + 1];
    // Splits at the last separator of either kind and, unlike the constructor, keeps the backslash
    // in the directory part.
    EXPECT_TRUE(splitPath("a/b\\c/d.txt", dir, name));
    EXPECT_STREQ(dir, "a/b\\c");
    EXPECT_STREQ(name, "d.txt");
    EXPECT_TRUE(splitPath("plain", dir, name));
    EXPECT_STREQ(dir, "");
    EXPECT_STREQ(name, "plain");
    EXPECT_FALSE(splitPath((std::string(300, 'x') + "/n").c_str(), dir, name));
    EXPECT_STREQ(dir, "");

    ASSERT_TRUE(getCurrentDirectory(out));
    EXPECT_EQ(std::string(out), currentDir());
}

TEST(SysFilePaths, StatPathDropsOneTrailingSlash) {
    TempDir tmp;
    platform::FileStatus st;
    EXPECT_EQ(statPath((tmp.path() + "/").c_str(), st), 0);
    EXPECT_EQ(st.mode & platform::kTypeMask, platform::kTypeDirectory);
    std::string file = tmp.write("f", "");
    // Without the drop this would fail as "not a directory".
    EXPECT_EQ(statPath((file + "/").c_str(), st), 0);
    EXPECT_EQ(statPath(nullptr, st), -1);
}

// getType() gives 0 for a missing path, 1 for a regular file, 2 for a directory and 3 for
// something else, here a device. A missing file also reports size 0 and time 0, so those values
// alone do not prove that a file exists.
TEST(SysFileStatus, QueriesTellKindSizeAndPermissions) {
    TempDir tmp;
    std::string file = tmp.write("f.bin", "12345");
    std::string dir = tmp.mkdir("d");
    SysFile f(file.c_str()), d(dir.c_str()), m((tmp / "missing").c_str()), n("/dev/null");
    EXPECT_TRUE(f.exists());
    EXPECT_TRUE(f.isFile());
    EXPECT_FALSE(f.isDirectory());
    EXPECT_EQ(f.getType(), 1);
    EXPECT_EQ(f.size(), 5);
    EXPECT_GT(f.modificationTime(), 0);
    EXPECT_TRUE(f.isReadable());
    EXPECT_TRUE(f.isWritable());
    EXPECT_FALSE(f.isExecutable());
    EXPECT_TRUE(d.exists());
    EXPECT_TRUE(d.isDirectory());
    EXPECT_EQ(d.getType(), 2);
    EXPECT_EQ(n.getType(), 3);
    EXPECT_FALSE(m.exists());
    EXPECT_FALSE(m.isReadable());
    EXPECT_EQ(m.getType(), 0);
    EXPECT_EQ(m.size(), 0);
    EXPECT_EQ(m.modificationTime(), 0);
    EXPECT_FALSE(m.setReadOnly(true));

    EXPECT_TRUE(f.setReadOnly(true));
    EXPECT_FALSE(f.isWritable());
    EXPECT_TRUE(f.setReadOnly(false));
    EXPECT_TRUE(f.isWritable());
}

// The first argument of open() is the mode, the second the format. Format 0 gives a binary stream,
// 2 a text stream. A refused open on a closed object leaves the handle null.
TEST(SysFileOpen, ModesFormatsAndRefusals) {
    TempDir tmp;
    std::string file = tmp.write("f.txt", "content");
    {
        SysFile f(file.c_str());
        EXPECT_FALSE(f.open(6, 0));
        EXPECT_EQ(f.getHandle(), nullptr);
        ASSERT_TRUE(f.open(0, 0));
        EXPECT_TRUE(f.isBinary());
        EXPECT_TRUE(f.isOpen());
        std::FILE* first = f.getHandle();
        // Opening an object that is already open fails and keeps the first stream, which the read
        // of 'c' shows to be still usable.
        EXPECT_FALSE(f.open(0, 1));
        EXPECT_EQ(f.getHandle(), first);
        EXPECT_EQ(f.getc(), 'c');
        EXPECT_TRUE(f.close());
        EXPECT_FALSE(f.close());
        ASSERT_TRUE(f.open(0, 2));
        EXPECT_FALSE(f.isBinary());
        EXPECT_TRUE(f.isOpen());
    }
    // Modes 1 and 4 empty an existing file as soon as they open it, even if nothing is written.
    for (unsigned mode : {1u, 4u}) {
        tmp.write("t.txt", "old");
        SysFile f((tmp / "t.txt").c_str());
        ASSERT_TRUE(f.open(mode, 0));
        f.close();
        EXPECT_EQ(readAll(tmp / "t.txt"), "") << mode;
    }
    // Modes 0 and 3 need an existing file and do not create one.
    for (unsigned mode : {0u, 3u}) {
        SysFile f((tmp / "missing").c_str());
        EXPECT_FALSE(f.open(mode, 0)) << mode;
        EXPECT_EQ(f.getHandle(), nullptr);
    }
    // A directory is not an empty file: no mode opens it.
    for (unsigned mode = 0; mode <= 5; ++mode) {
        SysFile d(tmp.path().c_str());
        EXPECT_FALSE(d.open(mode, 0)) << mode;
        EXPECT_EQ(d.getHandle(), nullptr) << mode;
    }
    if (::geteuid() != 0) {  // permissions do not bind root
        std::string secret = tmp.write("secret.txt", "s");
        ::chmod(secret.c_str(), 0);
        SysFile f(secret.c_str());
        // Existence is a matter of the directory entry, so a file with no permission bits still
        // exists although neither mode below can open it.
        EXPECT_TRUE(f.exists());
        EXPECT_FALSE(f.isReadable());
        EXPECT_FALSE(f.open(0, 0));
        EXPECT_FALSE(f.open(1, 0));
    }
}

// On a text stream the calls that work with raw bytes or offsets refuse, while printf, putString,
// putc and rewind work.
TEST(SysFileWrite, BinaryOnlyOperationsRefuseTextStreams) {
    TempDir tmp;
    SysFile f((tmp / "t.txt").c_str());
    ASSERT_TRUE(f.open(4, 1));
    EXPECT_FALSE(f.write("ab", 2));
    EXPECT_FALSE(f.writeNoFlush("ab", 2));
    EXPECT_TRUE(f.printf("%d-%s", 42, "x"));
    EXPECT_TRUE(f.putString("!"));
    EXPECT_TRUE(f.putc('\n'));
    EXPECT_FALSE(f.seek(0));
    // Six characters have been written by now, yet a text stream reports position 0.
    EXPECT_EQ(f.tell(), 0);
    EXPECT_FALSE(f.truncate(0));
    char buf[4];
    EXPECT_EQ(f.read(buf, 4), 0u);
    EXPECT_FALSE(f.lock(1));  // at once: no retry schedule on a text stream
    // A text stream cannot be locked or probed, and the answer leans to "locked", so a caller does
    // not take the bytes for free.
    EXPECT_TRUE(f.isLocked(1, 5));
    EXPECT_TRUE(f.rewind());
    f.close();
    EXPECT_EQ(readAll(tmp / "t.txt"), "42-x!\n");

    SysFile closed((tmp / "t.txt").c_str());
    EXPECT_FALSE(closed.write("a", 1));
    EXPECT_FALSE(closed.printf("x"));
    EXPECT_FALSE(closed.putc('a'));
    EXPECT_FALSE(closed.rewind());
    EXPECT_EQ(closed.getc(), -1);
    EXPECT_EQ(closed.readWholeLine(), nullptr);
    // A closed file is not at its end. A loop that waits for isEndOfFile() alone would not stop on
    // one.
    EXPECT_FALSE(closed.isEndOfFile());
}

TEST(SysFileWrite, BinaryReadWriteSeekTellTruncate) {
    TempDir tmp;
    SysFile f((tmp / "b.bin").c_str());
    ASSERT_TRUE(f.open(4, 0));
    EXPECT_TRUE(f.write("abcdefgh", 8));
    EXPECT_EQ(f.tell(), 8);
    // From offset 2 the read takes "cdef" and stops at 6. Only "gh" remains of the 8 bytes, so the
    // next four-byte read falls short and sets the end mark.
    EXPECT_TRUE(f.seek(2));
    char four[4];
    EXPECT_TRUE(f.readFourBytes(four));
    EXPECT_EQ(std::string(four, 4), "cdef");
    EXPECT_FALSE(f.readFourBytes(four));  // only two bytes left
    EXPECT_TRUE(f.isEndOfFile());
    // The end mark stays set until it is cleared, whatever the position.
    f.clearError();
    EXPECT_FALSE(f.isEndOfFile());
    EXPECT_TRUE(f.truncate(3));
    // The new size is visible while the stream is still open.
    EXPECT_EQ(f.size(), 3);
    f.close();
    EXPECT_EQ(readAll(tmp / "b.bin"), "abc");
}

TEST(SysFileWrite, AShortWriteIsAFailure) {
    // This device opens normally but refuses data as if the disk were full, so the failure has to
    // be noticed by the write itself.
    SysFile full("/dev/full");
    ASSERT_TRUE(full.open(1, 0));
    std::vector<char> block(8192, 'x');
    EXPECT_FALSE(full.write(block.data(), block.size()));
    EXPECT_FALSE(full.printf("%s", "text"));
}

// readWholeLine() hands over an array that the caller must free with delete[]; the wrapper does so
// and turns the end of the file into an empty pointer.
std::unique_ptr<char[]> nextWholeLine(SysFile& f) { return std::unique_ptr<char[]>(f.readWholeLine()); }

// The line feed is dropped from "ab", but an empty line comes back as "\n". That keeps it apart
// from the null pointer returned at the end.
TEST(SysFileRead, WholeLinesKeepEmptyLinesApartFromTheEnd) {
    TempDir tmp;
    SysFile f(tmp.write("l.txt", "ab\n\ncd").c_str());
    ASSERT_TRUE(f.open(0, 1));
    EXPECT_STREQ(nextWholeLine(f).get(), "ab");
    EXPECT_STREQ(nextWholeLine(f).get(), "\n");
    EXPECT_STREQ(nextWholeLine(f).get(), "cd");
    EXPECT_EQ(nextWholeLine(f), nullptr);

    std::string line = "unchanged";
    bool eof = false;
    f.rewind();
    f.readLineString(line, eof);
    EXPECT_EQ(line, "ab");
    EXPECT_FALSE(eof);
    f.readLineString(line, eof);
    f.readLineString(line, eof);
    // The fourth read finds nothing: it sets eof and leaves the "cd" of the third in place.
    // Callers must test eof before using the line.
    f.readLineString(line, eof);
    EXPECT_TRUE(eof);
    EXPECT_EQ(line, "cd");
}

// The 9000 letters arrive as 4000, 4000 and 1000. A full chunk carries no sign that the line goes
// on, so a returned piece is not necessarily a whole line.
TEST(SysFileRead, LongLinesComeInChunksOf4000) {
    TempDir tmp;
    SysFile f(tmp.write("long.txt", std::string(9000, 'z') + "\r\nnext\n").c_str());
    ASSERT_TRUE(f.open(0, 0));
    for (size_t expected : {4000u, 4000u}) EXPECT_EQ(std::strlen(nextWholeLine(f).get()), expected);
    // A binary stream keeps the carriage return.
    EXPECT_EQ(std::string(nextWholeLine(f).get()), std::string(1000, 'z') + "\r");
    EXPECT_STREQ(nextWholeLine(f).get(), "next");
}

TEST(SysFileRead, ReadLineStopsAtSizeMinusOne) {
    TempDir tmp;
    SysFile f(tmp.write("l.txt", "0123456789abcdefghij\nx").c_str());
    ASSERT_TRUE(f.open(0, 1));
    // A size of 10 leaves room for 9 characters and the terminator, so the next read begins at
    // '9'. Unlike readWholeLine(), this form keeps the line feed.
    std::unique_ptr<char[]> first(f.readLine(10));
    EXPECT_STREQ(first.get(), "012345678");
    std::string line = "keep";
    EXPECT_TRUE(f.readLine(100, line));
    EXPECT_EQ(line, "9abcdefghij\n");
    EXPECT_TRUE(f.readLine(100, line));
    EXPECT_EQ(line, "x");
    // At the end the call returns false and does not touch the string, so the old "x" remains.
    EXPECT_FALSE(f.readLine(100, line));
    EXPECT_EQ(line, "x");
    EXPECT_EQ(f.readLine(0), nullptr);
}

// remove() is for files and refuses directories, create() refuses an existing file rather than
// emptying it, and makeDirectory() needs an existing parent and a free name.
TEST(SysFileChange, RemoveCreateAndMakeDirectory) {
    TempDir tmp;
    std::string dir = tmp.mkdir("d");
    SysFile d(dir.c_str());
    EXPECT_FALSE(d.remove());
    EXPECT_TRUE(d.exists());
    SysFile missing((tmp / "missing").c_str());
    EXPECT_FALSE(missing.remove());

    SysFile f(tmp.write("open.txt", "x").c_str());
    ASSERT_TRUE(f.open(0, 0));
    EXPECT_TRUE(f.remove());
    // Removing an open file also closes its stream, so the object holds no handle to a deleted
    // file.
    EXPECT_EQ(f.getHandle(), nullptr);
    EXPECT_FALSE(f.exists());

    std::string kept = tmp.write("kept.txt", "keep me");
    SysFile k(kept.c_str());
    EXPECT_FALSE(k.create(0, 0));
    EXPECT_EQ(readAll(kept), "keep me");
    SysFile n((tmp / "new.txt").c_str());
    EXPECT_TRUE(n.create(0, 1));
    EXPECT_TRUE(n.isFile());
    EXPECT_EQ(n.size(), 0);

    SysFile orphan((tmp / "no/parent").c_str());
    EXPECT_FALSE(orphan.makeDirectory());
    SysFile sub((tmp / "sub").c_str());
    EXPECT_TRUE(sub.makeDirectory());
    EXPECT_FALSE(sub.makeDirectory());
    EXPECT_TRUE(sub.isDirectory());
}

// ---- Locks ---------------------------------------------------------------

std::vector<unsigned> g_waits;
// Stands in for the real sleep: it notes the requested time and returns at once.
void recordWait(unsigned ms) { g_waits.push_back(ms); }

// Installs the recording sleeper around each test and puts the earlier one back afterwards. The
// hook and g_waits are global, so both have to be reset or one test's waits would show up in the
// next.
class SysFileLock : public ::testing::Test {
protected:
    void SetUp() override {
        g_waits.clear();
        previous_ = sysfile_detail::testing::setLockSleeper(&recordWait);
        file_ = tmp_.write("lock.bin", std::string(100, '0'));
    }
    void TearDown() override { sysfile_detail::testing::setLockSleeper(previous_); }
    TempDir tmp_;
    std::string file_;
    sysfile_detail::testing::Sleeper previous_ = nullptr;
};

// tryLock() asks once and does not wait; lock() sleeps 31 times before giving up. Each wait is the
// previous one times 1.1, rounded down: 1000, 1100, 1210, 1331, 1464, 1610, 1771, 1948.
TEST_F(SysFileLock, RefusedLockFollowsTheWholeRetrySchedule) {
    LockHolder other(file_, 0, 10);
    ASSERT_TRUE(other.locked());
    SysFile f(file_.c_str());
    ASSERT_TRUE(f.open(3, 0));
    EXPECT_FALSE(f.tryLock(5));
    EXPECT_FALSE(f.lock(5));
    ASSERT_EQ(g_waits.size(), 31u);
    EXPECT_EQ(g_waits[0], 1000u);
    EXPECT_EQ(g_waits[1], 1100u);
    EXPECT_EQ(g_waits[7], 1948u);
    EXPECT_EQ(g_waits[30], 17409u);
    unsigned total = 0;
    for (unsigned w : g_waits) total += w;
    // The waits add up to about three minutes, which a caller of lock() may be blocked for in real
    // use.
    EXPECT_EQ(total, 181607u);
}

TEST_F(SysFileLock, LockIsTakenFromTheStreamPosition) {
    LockHolder other(file_, 0, 10);
    ASSERT_TRUE(other.locked());
    SysFile f(file_.c_str());
    ASSERT_TRUE(f.open(3, 0));
    char buf[20];
    // Buffering moves the descriptor's own offset past what was read. The lock has to start at the
    // stream's logical position, 20, not at that offset.
    ASSERT_EQ(f.read(buf, 20), 20u);  // the stream buffered far beyond 20
    EXPECT_TRUE(f.tryLock(5));        // bytes 20..24, clear of the other lock
    EXPECT_TRUE(g_waits.empty());
    f.unlock(5);
    EXPECT_TRUE(f.seek(8));
    // Bytes 8 to 12 meet the other process's 0 to 9 at bytes 8 and 9. The calls below show that
    // zero and negative lengths are refused too.
    EXPECT_FALSE(f.tryLock(5));
    EXPECT_FALSE(f.tryLock(0));
    EXPECT_FALSE(f.tryLock(-3));
}

// The second argument bounds the retries, with one wait more than its value: 0 gives 1 wait, 10
// gives 11 and -1 gives none. The range is still probed once at -1.
TEST_F(SysFileLock, IsLockedRetriesBoundPlusOneTimes) {
    LockHolder other(file_, 0, 10);
    ASSERT_TRUE(other.locked());
    SysFile f(file_.c_str());
    ASSERT_TRUE(f.open(3, 0));
    EXPECT_TRUE(f.isLocked(5, 0));
    EXPECT_EQ(g_waits, (std::vector<unsigned>{1000}));
    g_waits.clear();
    EXPECT_TRUE(f.isLocked(5, -1));
    EXPECT_TRUE(g_waits.empty());
    EXPECT_TRUE(f.isLocked(5, 10));
    EXPECT_EQ(g_waits.size(), 11u);
    // release() returns after the child has exited, so its lock is gone before the next query.
    other.release();
    g_waits.clear();
    EXPECT_FALSE(f.isLocked(5, 10));
    EXPECT_TRUE(g_waits.empty());
    // Free bytes are reported free and left unlocked for others.
    LockHolder after(file_, 0, 10);
    // If isLocked() kept the lock it takes for probing, this second process would be refused.
    EXPECT_TRUE(after.locked());
}

TEST_F(SysFileLock, ARetryWinsOnceTheOtherProcessLetsGo) {
    sysfile_detail::testing::setLockSleeper(nullptr);  // really wait here
    // The child holds the range for 300 ms. The first attempt fails, and the first wait of 1000 ms
    // outlasts the hold, so one retry is enough.
    LockHolder other(file_, 0, 10, 300);
    ASSERT_TRUE(other.locked());
    SysFile f(file_.c_str());
    ASSERT_TRUE(f.open(3, 0));
    EXPECT_TRUE(f.lock(10));
    f.unlock(10);
}

// ---- Copies ----------------------------------------------------------------

TEST(SysFileCopy, FileCopiesReplaceAndRefuseDirectoriesAndSelf) {
    TempDir tmp;
    std::string src = tmp.write("src.txt", std::string(10000, 's'));
    std::string dst = tmp.write("dst.txt", "old");
    SysFile s(src.c_str());
    EXPECT_TRUE(s.copyDirectory(dst, false));
    EXPECT_EQ(readAll(dst), readAll(src));
    EXPECT_FALSE(s.copyDirectory(tmp.mkdir("adir"), true));
    // Onto itself, under another spelling: refused, content kept.
    EXPECT_FALSE(s.copyDirectory(tmp.path() + "/./src.txt", false));
    EXPECT_EQ(readAll(src).size(), 10000u);
    SysFile same(src.c_str());
    EXPECT_FALSE(same.copyFrom(s));
    EXPECT_EQ(readAll(src).size(), 10000u);
    // A destination that takes fewer bytes than it is given.
    EXPECT_FALSE(s.copyDirectory("/dev/full", false));
    SysFile full("/dev/full");
    EXPECT_FALSE(full.copyFrom(s));
}

TEST(SysFileCopy, MissingSourceOrBadDestinationTouchesNothing) {
    TempDir tmp;
    std::string dst = tmp.mkdir("dst");
    tmp.write("dst/keep.txt", "k");
    SysFile missing((tmp / "missing").c_str());
    EXPECT_FALSE(missing.copyTree(dst.c_str()));
    EXPECT_EQ(readAll(dst + "/keep.txt"), "k");

    SysFile src(tmp.mkdir("src").c_str());
    // Three unusable destinations: empty, too long, and one with an embedded NUL that a C string
    // would silently shorten to "a". The last must be refused, or the copy would land in another
    // directory.
    for (const std::string& bad : {std::string(), std::string(300, 'x'), std::string("a\0b", 3)})
        EXPECT_FALSE(src.copyDirectory(bad, true));
    EXPECT_FALSE(src.copyTree(nullptr));
    SysFile unnamed("");
    EXPECT_FALSE(unnamed.copyTree(dst.c_str()));
    EXPECT_EQ(readAll(dst + "/keep.txt"), "k");
}

// src/a.txt and src/sub/b.txt; returns the path of src.
std::string sourceTree(const TempDir& tmp) {
    tmp.write("src/a.txt", "a");
    tmp.write("src/sub/b.txt", "b");
    return tmp / "src";
}

// Covers the source itself, places below it, one not yet existing, and its parent. Clearing such a
// destination first would delete the very files to be copied, so the check must come before the
// clearing.
TEST(SysFileCopy, OverlappingTreesAreRefusedBeforeAnythingIsDeleted) {
    TempDir tmp;
    std::string src = sourceTree(tmp);
    SysFile s(src.c_str());
    for (const std::string& dst : {src, src + "/", src + "/sub", src + "/new/deeper", tmp.path()}) {
        EXPECT_FALSE(s.copyDirectory(dst, true)) << dst;
        EXPECT_FALSE(s.copyDirectory(dst, false)) << dst;
    }
    EXPECT_EQ(readAll(src + "/a.txt"), "a");
    EXPECT_EQ(readAll(src + "/sub/b.txt"), "b");
}

TEST(SysFileCopy, TreeFormCopiesEverythingLinksAsLinks) {
    TempDir tmp;
    std::string src = sourceTree(tmp);
    tmp.mkdir("src/empty");
    ASSERT_EQ(::symlink("a.txt", (src + "/link").c_str()), 0);
    std::string dst = tmp.mkdir("dst");
    // This file is absent from the source, so its disappearance shows that the destination is
    // replaced, not merged.
    tmp.write("dst/old.txt", "old");
    SysFile s(src.c_str());
    EXPECT_TRUE(s.copyTree(dst.c_str()));
    EXPECT_EQ(readAll(dst + "/a.txt"), "a");
    EXPECT_EQ(readAll(dst + "/sub/b.txt"), "b");
    EXPECT_TRUE(std::filesystem::is_directory(dst + "/empty"));
    EXPECT_TRUE(std::filesystem::is_symlink(dst + "/link"));
    EXPECT_FALSE(std::filesystem::exists(dst + "/old.txt"));
}

// A source or destination written with a trailing separator names the same
// directory: every entry must land inside the destination, never beside it.
TEST(SysFileCopy, TrailingSeparatorsReRootInsideTheDestination) {
    struct Row {
        const char* source;
        const char* destination;
    } rows[] = {{"src/", "dst"}, {"src", "dst/"}, {"src/", "dst/"}};
    for (const Row& row : rows) {
        // A fresh directory per row keeps one row's results from satisfying the next.
        TempDir tmp;
        sourceTree(tmp);
        SysFile s((tmp / row.source).c_str());
        EXPECT_TRUE(s.copyTree((tmp / row.destination).c_str())) << row.source << " " << row.destination;
        EXPECT_EQ(readAll(tmp / "dst/a.txt"), "a") << row.source << " " << row.destination;
        EXPECT_EQ(readAll(tmp / "dst/sub/b.txt"), "b") << row.source << " " << row.destination;
        // This name would appear if the source prefix were cut off together with its slash and the
        // rest glued straight to "dst".
        EXPECT_FALSE(std::filesystem::exists(tmp / "dsta.txt")) << row.source << " " << row.destination;
        EXPECT_FALSE(std::filesystem::exists(tmp / "dst/sub/sub")) << row.source << " " << row.destination;
    }
}

TEST(SysFileCopy, FlatFormCopiesOnlyTheFilesDirectlyInside) {
    TempDir tmp;
    std::string src = sourceTree(tmp);
    std::string dst = tmp / "made/below/dst";  // missing parents are made
    SysFile s(src.c_str());
    // copyFlat() creates missing parents of the destination, while copyTree() throws when the
    // parent is missing. Subdirectories are skipped without making the result false.
    EXPECT_TRUE(s.copyFlat(dst.c_str()));
    EXPECT_EQ(readAll(dst + "/a.txt"), "a");
    EXPECT_FALSE(std::filesystem::exists(dst + "/sub"));

    SysFile empty(tmp.mkdir("empty").c_str());
    // An empty source is a success in both forms, and the destination directory is still made.
    EXPECT_TRUE(empty.copyFlat((tmp / "e1").c_str()));
    EXPECT_TRUE(empty.copyTree((tmp / "e2").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "e1"));
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "e2"));
}

// Errors from the file system leave these calls as exceptions, not as a false result, so callers
// must be ready for both. A plain file in the destination's place is left untouched.
TEST(SysFileCopy, DirectoryFormsRaiseFilesystemErrors) {
    TempDir tmp;
    tmp.write("src/a.txt", "a");
    SysFile s((tmp / "src").c_str());
    EXPECT_THROW(s.copyTree((tmp / "no/parent/dst").c_str()), std::filesystem::filesystem_error);
    std::string file = tmp.write("plain.txt", "plain");
    EXPECT_THROW(s.copyTree(file.c_str()), std::filesystem::filesystem_error);
    EXPECT_THROW(s.copyFlat(file.c_str()), std::filesystem::filesystem_error);
    EXPECT_EQ(readAll(file), "plain");
}

// ---- Removal and moves -----------------------------------------------------

TEST(SysFileRemoveDirectory, RemovesNestedAndHiddenEntriesAndRestoresCwd) {
    TempDir tmp;
    std::string root = tmp.mkdir("tree");
    tmp.write("tree/.hidden", "h");
    tmp.write("tree/a/b/c/deep.txt", "d");
    tmp.write("tree/a/.cfg", "x");
    // Here the backslash is part of one file name. Rewriting it to a slash would miss the entry
    // and leave the tree non-empty.
    tmp.write("tree/back\\slash", "a name, not a path");
    std::string before = currentDir();
    SysFile t((root + "/").c_str());
    EXPECT_TRUE(t.removeDirectory());
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_EQ(currentDir(), before);
    EXPECT_STREQ(t.getFullPath(), root.c_str());  // no trailing separator
}

TEST(SysFileRemoveDirectory, RefusesMissingPathsFilesAndTheWorkingDirectory) {
    TempDir tmp;
    std::string before = currentDir();
    SysFile missing((tmp / "missing").c_str());
    EXPECT_FALSE(missing.removeDirectory());
    std::string file = tmp.write("f.txt", "f");
    SysFile f(file.c_str());
    EXPECT_FALSE(f.removeDirectory());
    EXPECT_EQ(readAll(file), "f");
    EXPECT_EQ(currentDir(), before);
    // A null path resolves to the current directory with an empty name, so accepting it would wipe
    // the directory the tests run in.
    SysFile unnamed(nullptr);
    EXPECT_FALSE(unnamed.removeDirectory());
    SysFile empty("");
    EXPECT_FALSE(empty.removeDirectory());
}

// Run inside a chroot jail, so that a broken guard can only empty the jail.
TEST(SysFileRemoveDirectory, TheRootIsNeverWiped) {
    if (::geteuid() != 0) GTEST_SKIP() << "a jail for this test needs root";
    TempDir tmp;
    tmp.write("keep/me.txt", "k");
    pid_t pid = ::fork();
    if (pid == 0) {
        // chroot does not move the current directory, so chdir has to follow or relative paths
        // would still lead outside the jail. Exit code 2 marks a failed setup, 1 a removal that
        // claimed success, 0 two refusals.
        if (::chroot(tmp.path().c_str()) != 0 || ::chdir("/") != 0) ::_exit(2);
        SysFile root("/");
        // The root under another spelling: the refusal must not depend on the text being "/".
        SysFile again("/keep/..");
        ::_exit(root.removeDirectory() || again.removeDirectory() ? 1 : 0);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readAll(tmp / "keep/me.txt"), "k");
}

TEST(SysFileRemoveDirectory, LinksAreRemovedNeverFollowed) {
    TempDir tmp;
    std::string outside = tmp.mkdir("outside");
    tmp.write("outside/precious.txt", "p");
    std::string root = tmp.mkdir("tree");
    ASSERT_EQ(::symlink(outside.c_str(), (root + "/dirlink").c_str()), 0);
    ASSERT_EQ(::symlink((outside + "/precious.txt").c_str(), (root + "/filelink").c_str()), 0);
    SysFile t(root.c_str());
    // Both links sit inside the tree and are unlinked as entries, so the directory and file they
    // point to keep their content.
    EXPECT_TRUE(t.removeDirectory());
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_EQ(readAll(outside + "/precious.txt"), "p");

    // A link named as the tree itself is not entered either.
    std::string link = tmp / "rootlink";
    ASSERT_EQ(::symlink(outside.c_str(), link.c_str()), 0);
    SysFile l(link.c_str());
    EXPECT_FALSE(l.removeDirectory());
    EXPECT_EQ(readAll(outside + "/precious.txt"), "p");
}

// A backslash is an ordinary character of a name here: a directory named
// "..\\outside" inside the tree is removed itself, and the directory that
// the name would spell elsewhere is left alone.
TEST(SysFileRemoveDirectory, ABackslashInADirectoryNameIsNoPath) {
    TempDir tmp;
    tmp.write("outside/precious.txt", "p");
    tmp.write("tree/..\\outside/inner.txt", "i");
    // Sits next to a real path a/b. Confusing the two would delete one twice and leave the other,
    // and the tree could not be removed.
    tmp.write("tree/a\\b/c.txt", "c");
    tmp.write("tree/a/b/kept.txt", "k");
    SysFile tree((tmp / "tree").c_str());
    EXPECT_TRUE(tree.removeDirectory());
    EXPECT_FALSE(std::filesystem::exists(tmp / "tree"));
    EXPECT_EQ(readAll(tmp / "outside/precious.txt"), "p");
}

TEST(SysFileRemoveDirectory, AnUndeletableEntryKeepsItsPathAndFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir tmp;
    tmp.write("tree/gone.txt", "g");
    tmp.write("tree/locked/stuck.txt", "s");
    tmp.write("tree/locked/inner/x.txt", "x");
    // Mode 0500 lets the directory be listed and entered, but nothing directly in it can be
    // unlinked.
    ASSERT_EQ(::chmod((tmp / "tree/locked").c_str(), 0500), 0);
    SysFile t((tmp / "tree").c_str());
    EXPECT_FALSE(t.removeDirectory());
    // Removal goes on past the stuck entry and is not rolled back, so a false result can leave a
    // partly emptied tree.
    EXPECT_FALSE(std::filesystem::exists(tmp / "tree/gone.txt"));
    EXPECT_TRUE(std::filesystem::exists(tmp / "tree/locked/stuck.txt"));
}

// copyTo() moves: after success the source is gone. It closes the object's stream even when it
// then refuses, so a caller must reopen before reading on. An existing file or directory at the
// destination is not replaced, and a directory is not accepted as source.
TEST(SysFileCopyTo, MovesAndRefusesToReplace) {
    TempDir tmp;
    std::string src = tmp.write("src.txt", std::string(5000, 'm'));
    SysFile s(src.c_str());
    ASSERT_TRUE(s.open(0, 0));
    EXPECT_TRUE(s.copyTo((tmp / "moved.txt").c_str()));
    EXPECT_EQ(s.getHandle(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(src));
    EXPECT_EQ(readAll(tmp / "moved.txt"), std::string(5000, 'm'));

    std::string a = tmp.write("a.txt", "a"), b = tmp.write("b.txt", "b");
    SysFile fa(a.c_str());
    ASSERT_TRUE(fa.open(0, 0));
    EXPECT_FALSE(fa.copyTo(b.c_str()));
    EXPECT_EQ(fa.getHandle(), nullptr);  // closed even though refused
    EXPECT_EQ(readAll(a), "a");
    EXPECT_EQ(readAll(b), "b");
    EXPECT_FALSE(fa.copyTo(tmp.mkdir("dir").c_str()));
    EXPECT_EQ(readAll(a), "a");

    SysFile dir((tmp / "dir").c_str()), missing((tmp / "missing").c_str());
    EXPECT_FALSE(dir.copyTo((tmp / "x").c_str()));
    EXPECT_FALSE(missing.copyTo((tmp / "y").c_str()));
    EXPECT_FALSE(fa.copyTo(""));
    EXPECT_FALSE(fa.copyTo(std::string(300, 'z').c_str()));
    EXPECT_EQ(readAll(a), "a");
}

TEST(SysFileCopyTo, AnIncompleteCopyKeepsTheSource) {
    TempDir tmp;
    std::string src = tmp.write("src.txt", std::string(9000, 'q'));
    SysFile s(src.c_str());
    EXPECT_FALSE(s.copyTo("/dev/full"));
    // The source may be deleted only once the copy is complete, so a false result must leave its
    // 9000 bytes intact.
    EXPECT_EQ(readAll(src).size(), 9000u);
}

TEST(SysFileCopyTo, AnUndeletableSourceStillCountsAsMoved) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir tmp;
    std::string src = tmp.write("ro/src.txt", "data");
    // The file stays readable, but its directory no longer allows unlinking. The copy succeeds and
    // the deletion fails, so true can mean that the data exists in both places.
    ASSERT_EQ(::chmod((tmp / "ro").c_str(), 0500), 0);
    SysFile s(src.c_str());
    EXPECT_TRUE(s.copyTo((tmp / "dst.txt").c_str()));
    EXPECT_EQ(readAll(tmp / "dst.txt"), "data");
    EXPECT_TRUE(std::filesystem::exists(src));
}

}  // namespace

namespace {

TEST(SysFileWrite, PrintfWritesNumbersInTheClassicLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The returned pointer may be overwritten by a later setlocale() call, so the name is copied
    // first.
    std::string saved = previous ? previous : "C";
    bool comma = false;
    // Locale names differ between systems, so several are tried. When none is installed the locale
    // has not changed and the test can skip without restoring it.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = true;
            break;
        }
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    TempDir tmp;
    SysFile f((tmp / "n.txt").c_str());
    ASSERT_TRUE(f.open(1, 1));
    // With a comma locale active, plain printf formatting would give "1,50". The file has to hold
    // "1.50".
    EXPECT_TRUE(f.printf("%.2f", 1.5));
    f.close();
    // The locale belongs to the whole process, so it is put back before the content is checked.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(readAll(tmp / "n.txt"), "1.50");
}

}  // namespace
