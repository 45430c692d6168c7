/*
 * Checks a recursive directory copy on real files in a temporary directory. The fixture lays out a
 * source tree with a file, a subdirectory and an empty directory, and the tests copy it onto
 * existing, missing, overlapping and linked destinations. They check both the returned result and
 * what is on disk afterwards.
 */
#include "io/SysFile.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class CopyDirectoryTo : public ::testing::Test {
protected:
    CopyDirectoryTo() {
        tmp_.write("src/a.txt", "new a");
        tmp_.write("src/sub/b.txt", "b");
        fs::create_directories(tmp_ / "src/empty");
    }
    // The source is relative to the temporary directory and gets a trailing slash, while the
    // destination is passed on unchanged and has to be a full path.
    bool copy(const std::string& from, const std::string& to) {
        SysFile f((tmp_ / from + "/").c_str());
        return f.copyDirectoryTo(to.c_str());
    }
    TempDir tmp_;
};

TEST_F(CopyDirectoryTo, MergesIntoTheDestinationWithoutRemovingIt) {
    tmp_.write("dst/a.txt", "old a");
    tmp_.write("dst/keep.txt", "kept");
    EXPECT_TRUE(copy("src", tmp_ / "dst"));
    EXPECT_EQ("new a", readAll(tmp_ / "dst/a.txt"));
    EXPECT_EQ("kept", readAll(tmp_ / "dst/keep.txt"));
    EXPECT_EQ("b", readAll(tmp_ / "dst/sub/b.txt"));
    EXPECT_TRUE(fs::is_directory(tmp_ / "dst/empty"));
}

TEST_F(CopyDirectoryTo, MakesMissingParentsOfTheDestination) {
    EXPECT_TRUE(copy("src", tmp_ / "new/root/dst/"));
    EXPECT_EQ("b", readAll(tmp_ / "new/root/dst/sub/b.txt"));
}

TEST_F(CopyDirectoryTo, RefusesOverlapsAndMissingSources) {
    tmp_.write("src/deep/x.txt", "x");
    // In turn: the source itself, a directory inside it, the directory that contains it, and an
    // empty path.
    const std::string rows[] = {tmp_ / "src", tmp_ / "src/deep/inner", tmp_.path(), ""};
    for (const std::string& to : rows)
        EXPECT_FALSE(copy("src", to)) << to;
    // The refusal has to come before any directory is made, or the failed copy would leave this
    // one inside the source.
    EXPECT_FALSE(fs::exists(tmp_ / "src/deep/inner"));
    EXPECT_FALSE(copy("missing", tmp_ / "dst"));
    SysFile file((tmp_ / "src/a.txt").c_str());
    EXPECT_FALSE(file.copyDirectoryTo((tmp_ / "dst").c_str())) << "a file is not a tree";
    EXPECT_FALSE(file.copyDirectoryTo(nullptr));
}

TEST_F(CopyDirectoryTo, NeverWritesThroughLinks) {
    tmp_.write("outside/b.txt", "outside");
    fs::create_directories(tmp_ / "dst");
    // Following this link would send src/sub/b.txt over outside/b.txt, a file beyond the
    // destination.
    ASSERT_EQ(0, ::symlink((tmp_ / "outside").c_str(), (tmp_ / "dst/sub").c_str()));
    ASSERT_EQ(0, ::symlink((tmp_ / "outside/b.txt").c_str(), (tmp_ / "src/link.txt").c_str()));
    // False here means incomplete, not undone: entries that could be copied stay in the
    // destination.
    EXPECT_FALSE(copy("src", tmp_ / "dst")) << "the entry behind a link is left out";
    EXPECT_EQ("outside", readAll(tmp_ / "outside/b.txt"));
    EXPECT_EQ("new a", readAll(tmp_ / "dst/a.txt")) << "the rest is copied";
    EXPECT_TRUE(fs::is_symlink(tmp_ / "dst/link.txt")) << "a link is copied as a link";

    ASSERT_EQ(0, ::symlink((tmp_ / "outside").c_str(), (tmp_ / "linked").c_str()));
    EXPECT_FALSE(copy("src", tmp_ / "linked")) << "nor is a destination that is a link";
}

}  // namespace
