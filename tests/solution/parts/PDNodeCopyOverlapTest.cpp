/*
 * Runs directory and file copies on a real temporary tree and judges them by the exception thrown
 * and the bytes left on disk. The fixture writes a small tree, builds a root node over it and
 * takes a child node to copy to and from. Refused copies come first, then copies between separate
 * trees, which must still work. Directories refuse by throwing PDECannotCopy, while a file copy
 * without a source returns 0.
 */
#include "solution/PDDirectory.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"

#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

// Node copies clear their target before they copy: a copy that has nothing
// to copy, or whose source and target share a tree, must be refused while
// everything is still there.
namespace {

namespace fs = std::filesystem;

void noWait(unsigned) {}

class PDCopyTest : public ::testing::Test {
protected:
    // setSleeper hands back the sleeper it replaces, which the destructor puts back. tmp_ is
    // declared before root_, so the directory exists before the node is given its path and
    // outlives it.
    PDCopyTest() : previous_(pdnode_detail::testing::setSleeper(&noWait)), root_((tmp_ / "sol").c_str(), 0, -1) {
        tmp_.write("sol/grid/a", "1");
        tmp_.write("sol/grid/sub/b", "2");
        root_.updatePath();
        root_.build();
        grid_ = root_.createSubdirectory("grid");
    }
    ~PDCopyTest() override { pdnode_detail::testing::setSleeper(previous_); }

    void expectGridIntact(const std::string& what) const {
        EXPECT_EQ("1", readAll(tmp_ / "sol/grid/a")) << what;
        EXPECT_EQ("2", readAll(tmp_ / "sol/grid/sub/b")) << what;
    }

    TempDir tmp_;
    pdnode_detail::testing::Sleeper previous_;
    PDDirectory root_;
    PDDirectory* grid_ = nullptr;
};

TEST_F(PDCopyTest, OverlappingCopiesAreRefusedBeforeAnythingIsRemoved) {
    const std::string sol = tmp_ / "sol";
    // Written without the trailing slash that node paths carry, so the rows cover both spellings
    // of the same directory. With 0, copyTo adds the node's name: sol becomes sol/grid, the node
    // itself, and sol/grid becomes sol/grid/grid, inside it. With 1 the path is taken as given.
    const std::string self = tmp_ / "sol/grid";
    struct Row {
        const char* what;
        std::function<int()> copy;
    } rows[] = {
        {"copyTo(parent, 0): onto itself", [&] { return grid_->copyTo(sol.c_str(), 0); }},
        {"copyTo(self, 1)", [&] { return grid_->copyTo(self.c_str(), 1); }},
        {"copyTo(self/, 1)", [&] { return grid_->copyTo((self + "/").c_str(), 1); }},
        {"copyTo(self, 0): into its own subtree", [&] { return grid_->copyTo(self.c_str(), 0); }},
        {"copyTo(parent, 1): onto the tree that holds it", [&] { return grid_->copyTo(sol.c_str(), 1); }},
        {"copyFrom(parent): from itself", [&] { return grid_->copyFrom(sol.c_str(), 0); }},
        {"copyFrom(parent, move)", [&] { return grid_->copyFrom(sol.c_str(), 1); }},
        {"copyFromPath(self, 1)", [&] { return grid_->copyFromPath(self.c_str(), 1); }},
        {"copyFromPath(own subtree)", [&] { return grid_->copyFromPath((self + "/sub").c_str(), 0); }},
    };
    for (const Row& r : rows) {
        EXPECT_THROW(r.copy(), PDECannotCopy) << r.what;
        expectGridIntact(r.what);
    }
}

TEST_F(PDCopyTest, ARefusalNamesTheSideTheCopyFailedOn) {
    try {
        grid_->copyTo((tmp_ / "sol").c_str(), 0);
        FAIL() << "no refusal";
    } catch (const PDECannotCopy& e) {
        EXPECT_EQ(105, e.code());
        EXPECT_EQ(std::string(grid_->path()), e.detail());
    }
    // For copyFrom the detail is the joined source, the given directory plus the node's name and a
    // slash, not the bare argument.
    try {
        grid_->copyFrom((tmp_ / "sol").c_str(), 0);
        FAIL() << "no refusal";
    } catch (const PDECannotCopy& e) {
        EXPECT_EQ(tmp_ / "sol/grid/", e.detail());
    }
}

TEST_F(PDCopyTest, ATreeThatIsNotOnDiskDoesNotClearTheTarget) {
    tmp_.write("backup/gone/keep", "k");
    PDDirectory* gone = root_.createSubdirectory("gone");
    // Deleted behind the node's back, so the node still holds what it learned when it was created.
    // The copy has to look at the disk before it clears backup/gone.
    fs::remove_all(tmp_ / "sol/gone");
    EXPECT_THROW(gone->copyTo((tmp_ / "backup").c_str(), 0), PDECannotCopy);
    EXPECT_EQ("k", readAll(tmp_ / "backup/gone/keep"));
}

TEST_F(PDCopyTest, SeparateTreesStillCopyBothWays) {
    tmp_.mkdir("backup");
    EXPECT_EQ(1, grid_->copyTo((tmp_ / "backup").c_str(), 0));
    EXPECT_EQ("2", readAll(tmp_ / "backup/grid/sub/b"));
    // Added to the backup alone, so finding it in sol/grid afterwards proves that the second copy
    // really ran.
    tmp_.write("backup/grid/c", "3");
    EXPECT_EQ(1, grid_->copyFrom((tmp_ / "backup").c_str(), 0));
    EXPECT_EQ("3", readAll(tmp_ / "sol/grid/c"));
    // A sibling whose name begins with this one's is no part of it.
    tmp_.write("sol/gridsaved/x", "x");
    EXPECT_EQ(1, grid_->copyFromPath((tmp_ / "sol/gridsaved").c_str(), 0));
    EXPECT_EQ("x", readAll(tmp_ / "sol/grid/x"));
}

TEST_F(PDCopyTest, APlainFileCopyFromAMissingSourceKeepsTheFile) {
    // The explicit length keeps the zero byte; without it the string would end after "a", and a
    // copy that cuts content at a zero would go unnoticed.
    const std::string kept("a\0b", 3);
    tmp_.write("sol/data", kept);
    PDFile* f = root_.createFile("data", 0);
    f->build();
    for (int plain : {1, 0}) {
        EXPECT_EQ(0, f->copyFrom("/no/such/file", plain)) << plain;
        EXPECT_EQ(kept, readAll(tmp_ / "sol/data")) << plain;
    }
    tmp_.write("src", "new");
    EXPECT_EQ(1, f->copyFrom((tmp_ / "src").c_str(), 1));
    EXPECT_EQ("new", readAll(tmp_ / "sol/data"));
}

}  // namespace
