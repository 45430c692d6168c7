/*
 * Checks that copying and moving through SysFile is all or nothing, and that path overlap is
 * detected. Each test builds a small tree in a temporary directory, runs one operation, then looks
 * at the file contents and at the number of entries left. The count exposes scratch files that
 * content checks alone would miss.
 */
#include "io/SysFile.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A copy replaces its destination only once the whole content is there:
// nothing to copy, or a copy that breaks off, leaves the destination as it
// was and no scratch file behind.
namespace {

namespace fs = std::filesystem;

// The entries of a directory, as names.
std::size_t entryCount(const std::string& directory) {
    std::size_t n = 0;
    // The iterator leaves out "." and "..", so n counts real entries.
    for (const auto& entry : fs::directory_iterator(directory)) {
        (void)entry;
        ++n;
    }
    return n;
}

TEST(SysFileReplace, NothingToCopyLeavesTheDestinationWhole) {
    TempDir tmp;
    // The explicit length keeps the embedded NUL. Without it the text would end at "a" and a
    // cut-off copy could pass unnoticed.
    const std::string kept("a\0b", 3);
    const std::string dst = tmp.write("dst", kept);
    tmp.mkdir("adir");
    // A missing source, a directory as source: no bytes to copy.
    for (const std::string& from : {tmp / "no/such/file", tmp / "adir"}) {
        SysFile source(from.c_str());
        SysFile target(dst.c_str());
        EXPECT_FALSE(target.copyFrom(source)) << from;
        EXPECT_EQ(kept, readAll(dst)) << from;
        EXPECT_FALSE(source.isOpen()) << from;
        // Copied as a directory, the source never clears a file in the
        // destination's place either.
        SysFile again(from.c_str());
        // The result is deliberately not looked at here; what counts is that the destination's
        // content survives.
        again.copyDirectory(dst, false);
        EXPECT_EQ(kept, readAll(dst)) << from;
    }
    SysFile missing((tmp / "no/such/file").c_str());
    EXPECT_FALSE(missing.copyDirectory(dst, false));
    // The two entries are dst and adir.
    EXPECT_EQ(2u, entryCount(tmp.path())) << "no scratch file is left behind";
}

TEST(SysFileReplace, ACompleteCopyReplacesKeepingThePermissions) {
    TempDir tmp;
    const std::string src = tmp.write("src", std::string(10000, 'n'));
    const std::string dst = tmp.write("dst", "old");
    // Sets the mode explicitly, so the check below depends on neither the umask nor the default
    // for new files. A replacement made as a new file has to take this mode over.
    ASSERT_EQ(0, ::chmod(dst.c_str(), 0640));
    SysFile source(src.c_str()), target(dst.c_str());
    EXPECT_TRUE(target.copyFrom(source));
    EXPECT_EQ(std::string(10000, 'n'), readAll(dst));
    EXPECT_EQ(fs::perms(0640), fs::status(dst).permissions() & fs::perms::mask);
    EXPECT_FALSE(target.isOpen());
    // A new destination is made too.
    SysFile fresh((tmp / "fresh").c_str());
    EXPECT_TRUE(fresh.copyFrom(source));
    EXPECT_EQ(std::string(10000, 'n'), readAll(tmp / "fresh"));
    // Counts src, dst and fresh.
    EXPECT_EQ(3u, entryCount(tmp.path()));
}

TEST(SysFileReplace, ADestinationThatMayNotBeWrittenIsKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir tmp;
    const std::string src = tmp.write("src", "new");
    const std::string dst = tmp.write("dst", "old");
    // Renaming over a file needs write permission on the directory, not on the file. A copy that
    // ends in a rename would therefore succeed here unless the destination's own mode is
    // respected.
    ASSERT_EQ(0, ::chmod(dst.c_str(), 0444));
    SysFile source(src.c_str()), target(dst.c_str());
    EXPECT_FALSE(target.copyFrom(source));
    EXPECT_EQ("old", readAll(dst));
    EXPECT_EQ(2u, entryCount(tmp.path()));
}

TEST(SysFileReplace, ACopyThroughALinkReplacesTheLinkedFile) {
    TempDir tmp;
    const std::string src = tmp.write("src", "new");
    const std::string real = tmp.write("real", "old");
    fs::create_symlink(real, tmp / "link");
    SysFile source(src.c_str()), target((tmp / "link").c_str());
    EXPECT_TRUE(target.copyFrom(source));
    // The link has to be resolved before the replacement, or the link itself would turn into a
    // regular file and real would keep "old".
    EXPECT_TRUE(fs::is_symlink(tmp / "link"));
    EXPECT_EQ("new", readAll(real));
}

TEST(SysFileReplace, AMoveThatCannotReadItsSourceLeavesNothingBehind) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir tmp;
    const std::string src = tmp.write("src", "s");
    // Mode 0200 allows writing but not reading, so the source exists and yet cannot be copied.
    ASSERT_EQ(0, ::chmod(src.c_str(), 0200));
    SysFile s(src.c_str());
    EXPECT_FALSE(s.copyTo((tmp / "dst").c_str()));
    EXPECT_FALSE(fs::exists(tmp / "dst"));
    EXPECT_EQ(1u, entryCount(tmp.path()));
}

// Overlap is judged on what the paths resolve to, not on their text: links, "..", trailing slashes
// and parts that do not exist yet are handled. "ab" merely shares a prefix with "a" and does not
// overlap, while an empty path counts as overlapping.
TEST(SysFileOverlap, SameTreeOrOneInsideTheOther) {
    TempDir tmp;
    tmp.mkdir("a/b");
    tmp.mkdir("c");
    fs::create_directory_symlink(tmp / "a", tmp / "alias");
    struct Row {
        std::string first, second;
        bool overlap;
    } rows[] = {
        {tmp / "a", tmp / "a/", true},
        {tmp / "a", tmp / "a/b", true},
        {tmp / "a/b/new", tmp / "a", true},
        {tmp / "alias/b", tmp / "a", true},
        {tmp / "a/../c", tmp / "c/", true},
        {tmp / "a", tmp / "c", false},
        {tmp / "a", tmp / "ab", false},
        {tmp / "a", "", true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.overlap, treesOverlap(r.first.c_str(), r.second.c_str())) << r.first << " " << r.second;
        // Overlap has no direction, so each row is also tried with its arguments swapped.
        EXPECT_EQ(r.overlap, treesOverlap(r.second.c_str(), r.first.c_str())) << r.second << " " << r.first;
    }
    // pathWithin does have a direction: the first path must lie inside the second.
    EXPECT_TRUE(pathWithin((tmp / "a/b").c_str(), (tmp / "a").c_str()));
    EXPECT_FALSE(pathWithin((tmp / "a").c_str(), (tmp / "a/b").c_str()));
}

}  // namespace
