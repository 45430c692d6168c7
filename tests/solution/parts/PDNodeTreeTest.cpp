/*
 * Covers the node tree that maps directories and files to disk paths, first in memory and then on
 * a real temporary directory. The early tests check names, paths, child lists, error objects and
 * scenario paths. The disk tests share a fixture that replaces the sleeper, so waits are recorded
 * in g_waits and can be compared instead of slowing the run. They usually write files, build a
 * root over them, add child nodes and then compare return values with what is left on disk.
 */
#include "solution/PDDirectory.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"

#include "io/SysFile.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Kept at namespace scope because recordWait is a plain function with no object to store into. It
// grows until cleared, so a test that checks a second operation must clear it in between.
std::vector<unsigned> g_waits;
void recordWait(unsigned ms) { g_waits.push_back(ms); }

// Counts the waits of the disk operations instead of sleeping.
class NoWaits {
public:
    // Emptying the list first means each test sees just the waits recorded since its own guard was
    // made.
    NoWaits() {
        g_waits.clear();
        previous_ = pdnode_detail::testing::setSleeper(&recordWait);
    }
    ~NoWaits() { pdnode_detail::testing::setSleeper(previous_); }

private:
    pdnode_detail::testing::Sleeper previous_;
};

// A tree of a root directory and its children; the root owns them.
struct Tree {
    // Access 0 allows writing and 1 makes the tree read-only. updatePath is needed because a new
    // node's path is just its name, without the closing slash.
    explicit Tree(const std::string& path, int access = 0) : root(path.c_str(), access, -1) { root.updatePath(); }
    PDDirectory root;
};

// Index 0 counts as a real index and gives msp_0; -1 leaves the name bare. valuedName joins the
// value with five decimals in exponent form, so 1.5 becomes 1.50000e+00.
TEST(PDNodeNames, IndexIsAppendedOnlyWhenNotNegative) {
    struct Row {
        const char* name;
        int index;
        const char* expected;
    } rows[] = {{"msp", 2, "msp_2"}, {"msp", 0, "msp_0"}, {"grid", -1, "grid"}, {"", 7, "_7"}};
    for (const Row& r : rows) {
        PDDirectory d(r.name, 0, r.index);
        EXPECT_STREQ(r.expected, d.name());
        EXPECT_STREQ(r.expected, d.path()) << "path starts as the name";
        EXPECT_EQ(r.index, d.index());
    }
    EXPECT_EQ("T_1.50000e+00", PDNode::valuedName("T", 1.5f));
}

TEST(PDNodePaths, FollowTheParentAndTheKindOfNode) {
    PDDirectory root("C:/work/solution", 0, -1);
    root.updatePath();
    EXPECT_STREQ("C:/work/solution/", root.path());
    // Children are made with new because the root takes ownership. Appending also sets their
    // paths: a directory's ends in a slash, a file's does not.
    auto* grid = new PDDirectory("grid", 0, -1);
    root.appendChild(grid);
    auto* lock = new PDFile("access.lck", 0, 0);
    root.appendChild(lock);
    EXPECT_STREQ("C:/work/solution/grid/", grid->path());
    EXPECT_STREQ("C:/work/solution/access.lck", lock->path());
    // A file's third argument does not end up in its name: the path ends in x, not x_1 as it would
    // for a directory.
    auto* inner = new PDFile("x", 0, 1);
    grid->appendChild(inner);
    root.rename("D:/other");
    EXPECT_STREQ("D:/other/grid/x", inner->path()) << "a whole subtree follows its root";
}

TEST(PDNodePaths, RemovedNodeGetsItsOwnNameAsPath) {
    Tree t("/tmp/s");
    // On the stack and never appended, so removeChild must neither delete it nor need to find it
    // in the list. The call still clears the parent and rebuilds the path from the name.
    PDDirectory stranger("lost", 0, -1);
    t.root.removeChild(&stranger);
    EXPECT_EQ(nullptr, stranger.parent());
    EXPECT_STREQ("lost/", stranger.path());
}

TEST(PDNodePaths, UnfitNamesAndLongPathsGiveNoPathAndNoFile) {
    Tree t("/tmp/s");
    // A child's name has to be a single path component, whereas a root's may hold a whole path. An
    // unfit child still joins the tree, but its empty path makes hasFile and exists answer false.
    for (const char* bad : {"..", ".", "a/b", "a\\..\\b", ""}) {
        auto* d = new PDDirectory(bad, 0, -1);
        t.root.appendChild(d);
        EXPECT_STREQ("", d->path()) << bad;
        EXPECT_FALSE(d->hasFile()) << bad;
        EXPECT_FALSE(d->exists()) << bad;
    }
    const std::string longName(300, 'n');
    auto* d = new PDDirectory(longName.c_str(), 0, -1);
    t.root.appendChild(d);
    EXPECT_STREQ("", d->path());
    auto* below = new PDFile("f", 0, 0);
    d->appendChild(below);
    EXPECT_STREQ("", below->path()) << "nothing below an empty path joins to the file system's root";
    // With no path there is nothing to create, so create throws each time it is called. The second
    // call is there to inspect the message, detail and code.
    EXPECT_THROW(d->create(), PDECannotCreate);
    try {
        d->create();
    } catch (const PDECannotCreate& e) {
        EXPECT_STREQ("Cannot create directory/file ", e.what());
        EXPECT_EQ("NULL file", e.detail());
        EXPECT_EQ(107, e.code());
    }
}

TEST(PDNodeChildren, ListOrderLookupsAndDetaching) {
    Tree t("/tmp/s");
    EXPECT_EQ(0, t.root.appendChild(new PDDirectory("a", 0, -1)));
    EXPECT_EQ(1, t.root.appendChild(new PDDirectory("b", 0, -1)));
    // A null child is ignored and answers 0, the same value as the first position, so the result
    // alone does not tell whether a node was added.
    EXPECT_EQ(0, t.root.appendChild(nullptr));
    auto* front = new PDDirectory("front", 0, -1);
    // addChild inserts at the front, so the order is now front, a, b. That is why child(3) is past
    // the end and detachChild(1) yields a.
    t.root.addChild(front);
    EXPECT_EQ(front, t.root.child(0));
    EXPECT_EQ(nullptr, t.root.child(3)) << "an index equal to the count";
    EXPECT_EQ(nullptr, t.root.child(-1));
    EXPECT_STREQ("b", t.root.findChild("b")->name());
    EXPECT_EQ(nullptr, t.root.findChild("B")) << "case-sensitive";
    PDNode* a = t.root.detachChild(1);
    ASSERT_NE(nullptr, a);
    // Detaching hands ownership to the caller, so the node has to be freed here. Its path falls
    // back to its own name.
    std::unique_ptr<PDNode> owned(a);
    EXPECT_STREQ("a/", a->path());
    EXPECT_EQ(2u, t.root.childCount());
    EXPECT_EQ(0, t.root.appendChild(front)) << "a child already here keeps its place";
    EXPECT_EQ(2u, t.root.childCount());
}

// Parts have kind 1; other children kind 0.
class KindNode : public PDDirectory {
public:
    KindNode(int index) : PDDirectory("msp", 0, index) { setKind(1); }
};

// stepChild takes a kind, a number that selects the starting node and a step among nodes of that
// kind; step 0 returns the start itself. The number is no rank within the kind: 2 finds msp_2
// although just two such nodes exist. Without a matching start, as with 5, the result is null.
TEST(PDNodeChildren, StepChildWalksOneKind) {
    Tree t("/tmp/s");
    t.root.appendChild(new KindNode(0));
    t.root.appendChild(new PDDirectory("history", 0, -1));
    t.root.appendChild(new KindNode(2));
    EXPECT_STREQ("msp_0", t.root.stepChild(1, 0, 0)->name());
    EXPECT_STREQ("msp_2", t.root.stepChild(1, 0, 1)->name()) << "skips children of other kinds";
    EXPECT_STREQ("msp_0", t.root.stepChild(1, 2, -1)->name());
    EXPECT_EQ(nullptr, t.root.stepChild(1, 0, -1)) << "nothing before the first part";
    EXPECT_EQ(nullptr, t.root.stepChild(1, 2, 1));
    EXPECT_EQ(nullptr, t.root.stepChild(1, 5, 0));
    EXPECT_STREQ("msp_2", t.root.findChild(1, 2)->name());
}

TEST(PDErrors, MessageAndCodeAreFixedByTheKind) {
    const PDECannotCopy copy("/some/path");
    EXPECT_STREQ("Cannot copy directory/file ", copy.what());
    EXPECT_EQ(105, copy.code());
    EXPECT_EQ("/some/path", copy.detail());
    EXPECT_EQ(104, PDECannotDelete("x").code());
    EXPECT_STREQ("Incomplete project data", PDEIncompleteProjectData("x").what());
    EXPECT_EQ(109, PDEIncompleteProjectData("x").code());
    PDDirectory d("d", 0, -1);
    // The detail is longer than the node's error text can hold, so 400 characters come back as
    // 259, while the code is kept unchanged.
    d.recordError(PDECannotDelete(std::string(400, 'p')), "context");
    EXPECT_EQ(104, d.errorCode());
    EXPECT_EQ(259u, std::string(d.errorText()).size()) << "details are cut to the text";
}

TEST(PDNodeScenario, PathOfTheScenarioDataDirectory) {
    std::string out;
    // Scenario 0 is the base solution and has a directory name of its own; 3 gives Scenario_3.
    ASSERT_TRUE(PDNode::scenarioPath("D:/p", 0, out));
    EXPECT_EQ("D:/p/DataSets/BaseSolution/", out);
    ASSERT_TRUE(PDNode::scenarioPath("D:/p", 3, out));
    EXPECT_EQ("D:/p/DataSets/Scenario_3/", out);
    // The joined path would be 250 + 21 = 271 characters, which is too long. The output is
    // emptied, so the previous call's path cannot be mistaken for a result.
    EXPECT_FALSE(PDNode::scenarioPath(std::string(250, 'd').c_str(), 3, out));
    EXPECT_EQ("", out);
}

// ---- disk operations -------------------------------------------------

class PDDiskTest : public ::testing::Test {
protected:
    TempDir tmp_;
    NoWaits noWaits_;
};

TEST_F(PDDiskTest, BuildCreatesOnlyWhatTheLibraryMayWrite) {
    Tree t(tmp_ / "sol");
    EXPECT_EQ(1, t.root.build());
    EXPECT_TRUE(fs::is_directory(tmp_ / "sol"));
    PDDirectory* end = t.root.createSubdirectory("end");
    EXPECT_EQ(1, end->status());
    PDFile* f = t.root.createFile("catalog", 1);
    EXPECT_EQ(1, f->build());
    EXPECT_TRUE(fs::is_regular_file(tmp_ / "sol/catalog"));

    // Appended by hand because createSubdirectory already builds the node, as the status of end
    // shows. Here build and create have to be seen separately.
    auto* readOnly = new PDDirectory("ro", 1, -1);
    t.root.appendChild(readOnly);
    EXPECT_EQ(0, readOnly->build());
    // Has to come before create, which adds its own three waits of 1000 ms to the same list.
    EXPECT_TRUE(g_waits.empty()) << "build does not wait for a read-only directory";
    EXPECT_EQ(0, readOnly->create());
    EXPECT_EQ((std::vector<unsigned>{1000, 1000, 1000}), g_waits) << "create awaits it three times";
    EXPECT_FALSE(fs::exists(tmp_ / "sol/ro"));
}

TEST_F(PDDiskTest, FileInAReadOnlyDirectoryIsNeitherCreatedNorOpened) {
    Tree t(tmp_ / "sol");
    t.root.build();
    ::chmod((tmp_ / "sol").c_str(), 0500);
    PDFile* f = t.root.createFile("x", 0);
    EXPECT_EQ(0, f->build());
    EXPECT_FALSE(fs::exists(tmp_ / "sol/x"));
    EXPECT_FALSE(f->openForWrite());
}

// The read-only access comes from the tree. It blocks modes that write to existing content, but
// mode 5 passes. A status of 0 then refuses even reading.
TEST_F(PDDiskTest, OpenModesFollowTheAccess) {
    tmp_.write("sol/data", "abc");
    Tree t(tmp_ / "sol", 1);
    t.root.build();
    PDFile* f = t.root.createFile("data", 0);
    f->build();
    EXPECT_TRUE(f->open(5)) << "append-update counts as reading";
    EXPECT_FALSE(f->open(3)) << "read-update writes";
    EXPECT_TRUE(f->file()->isOpen()) << "a refused open leaves the handle as it was";
    EXPECT_TRUE(f->openForRead());
    EXPECT_FALSE(f->openForWrite());
    f->setStatus(0);
    EXPECT_FALSE(f->openForRead());
}

TEST_F(PDDiskTest, RewriteCreatesAndTruncates) {
    tmp_.write("sol/data", "old content");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDFile* f = t.root.createFile("data", 1);
    // Works without a build first, both for an existing file and for a missing one. Without
    // truncation, writing "new" over "old content" would leave "new content".
    f->openForRewrite();
    ASSERT_TRUE(f->file()->isOpen());
    f->file()->putString("new");
    // Closed before the content is compared, so that nothing written is still held in a buffer.
    f->file()->close();
    EXPECT_EQ("new", readAll(tmp_ / "sol/data"));
    PDFile* fresh = t.root.createFile("fresh", 1);
    fresh->openForRewrite();
    EXPECT_TRUE(fresh->file()->isOpen());
}

TEST_F(PDDiskTest, CopyToReplacesTheTargetOfTheSameName) {
    tmp_.write("sol/grid/a", "1");
    // Present in the target but not in the source, so it tells replacing apart from merging.
    tmp_.write("backup/grid/stale", "s");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDDirectory* grid = t.root.createSubdirectory("grid");
    EXPECT_EQ(1, grid->copyTo((tmp_ / "backup").c_str(), 0));
    EXPECT_EQ("1", readAll(tmp_ / "backup/grid/a"));
    EXPECT_FALSE(fs::exists(tmp_ / "backup/grid/stale"));
    EXPECT_EQ(1, grid->copyTo((tmp_ / "exact").c_str(), 1));
    EXPECT_EQ("1", readAll(tmp_ / "exact/a"));
    // A node with status 0 has nothing to copy: the call returns 0 without throwing and does not
    // create the target.
    grid->setStatus(0);
    EXPECT_EQ(0, grid->copyTo((tmp_ / "other").c_str(), 1));
    EXPECT_FALSE(fs::exists(tmp_ / "other"));
}

TEST_F(PDDiskTest, CopyFromReplacesTheTreeAndMovesOnRequest) {
    tmp_.write("sol/end/old", "o");
    tmp_.write("saved/end/new", "n");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDDirectory* end = t.root.createSubdirectory("end");
    EXPECT_EQ(1, end->copyFrom((tmp_ / "saved").c_str(), 0));
    EXPECT_TRUE(fs::exists(tmp_ / "sol/end/new"));
    EXPECT_FALSE(fs::exists(tmp_ / "sol/end/old"));
    EXPECT_TRUE(fs::exists(tmp_ / "saved/end/new"));
    // The second argument asks for a move. The source is still there for it because the first
    // copy, with 0, left it alone.
    EXPECT_EQ(1, end->copyFrom((tmp_ / "saved").c_str(), 1));
    EXPECT_FALSE(fs::exists(tmp_ / "saved/end")) << "a move removes the source";
}

TEST_F(PDDiskTest, CopyFromAMissingSourceKeepsTheExistingTree) {
    tmp_.write("sol/end/keep", "k");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDDirectory* end = t.root.createSubdirectory("end");
    try {
        end->copyFrom((tmp_ / "nowhere").c_str(), 0);
        FAIL() << "no source, no copy";
    } catch (const PDECannotCopy& e) {
        // The detail holds the path that was looked for, nowhere/end/, and not the argument. The
        // source is checked before the old tree is cleared, so keep survives.
        EXPECT_EQ(tmp_ / "nowhere/end/", e.detail());
    }
    EXPECT_EQ("k", readAll(tmp_ / "sol/end/keep"));
}

TEST_F(PDDiskTest, FileCopyKeepsTheSourceForAPlainCopy) {
    tmp_.write("src", "bytes");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDFile* f = t.root.createFile("dst", 0);
    EXPECT_EQ(1, f->copyFrom((tmp_ / "src").c_str(), 1));
    EXPECT_EQ("bytes", readAll(tmp_ / "sol/dst"));
    EXPECT_TRUE(fs::exists(tmp_ / "src"));
    // A missing source makes a file copy return 0, where a directory copy throws PDECannotCopy.
    EXPECT_EQ(0, f->copyFrom((tmp_ / "missing").c_str(), 1));
}

TEST_F(PDDiskTest, RemoveDeletesTheTreeAndAnswersOneForAMissingOne) {
    tmp_.write("sol/end/a/b", "x");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDDirectory* end = t.root.createSubdirectory("end");
    EXPECT_EQ(1, end->remove());
    EXPECT_FALSE(fs::exists(tmp_ / "sol/end"));
    // One pause of 100 ms belongs to an actual removal. The list is cleared next, so the second
    // call shows that a missing tree counts as success without pausing.
    EXPECT_EQ((std::vector<unsigned>{100}), g_waits);
    g_waits.clear();
    EXPECT_EQ(1, end->remove());
    EXPECT_TRUE(g_waits.empty()) << "nothing to remove, no wait";
}

TEST_F(PDDiskTest, DeleteFilesKeepsSubdirectories) {
    tmp_.write("sol/end/a", "1");
    tmp_.write("sol/end/b", "2");
    tmp_.write("sol/end/sub/c", "3");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDDirectory* end = t.root.createSubdirectory("end");
    // Only files directly inside end are deleted; sub and its content stay. The later deleteFiles
    // finds no file left and still answers 1.
    EXPECT_EQ(1, end->purgeResults());
    EXPECT_FALSE(fs::exists(tmp_ / "sol/end/a"));
    EXPECT_FALSE(fs::exists(tmp_ / "sol/end/b"));
    EXPECT_TRUE(fs::exists(tmp_ / "sol/end/sub/c"));
    EXPECT_EQ(1, end->deleteFiles()) << "an empty directory";
}

// The node's own place is taken by a link, so following it would change files outside the tree.
// deleteFiles answers 0, while remove throws. copyFrom throws PDECannotDelete rather than
// PDECannotCopy, since it is the old target that cannot be removed. A file node in the same
// position returns 0.
TEST_F(PDDiskTest, NothingIsDoneThroughALinkInTheNodesPlace) {
    tmp_.write("outside/precious", "p");
    tmp_.mkdir("sol");
    fs::create_directory_symlink(tmp_ / "outside", tmp_ / "sol/end");
    Tree t(tmp_ / "sol");
    t.root.build();
    auto* end = new PDDirectory("end", 0, -1);
    t.root.appendChild(end);
    end->build();
    EXPECT_EQ(0, end->deleteFiles());
    EXPECT_THROW(end->remove(), PDECannotDelete);
    tmp_.write("saved/end/n", "n");
    EXPECT_THROW(end->copyFrom((tmp_ / "saved").c_str(), 0), PDECannotDelete);
    EXPECT_EQ("p", readAll(tmp_ / "outside/precious"));
    EXPECT_FALSE(fs::exists(tmp_ / "outside/n"));
    fs::create_symlink(tmp_ / "outside/precious", tmp_ / "sol/data");
    PDFile* data = t.root.createFile("data", 0);
    EXPECT_EQ(0, data->copyFrom((tmp_ / "saved/end/n").c_str(), 1));
    EXPECT_EQ("p", readAll(tmp_ / "outside/precious"));
}

TEST_F(PDDiskTest, DeleteFilesRemovesLinksNotTheirTargets) {
    tmp_.write("outside/precious", "p");
    tmp_.mkdir("sol/end");
    // Here the link is an entry inside a real directory, so it is deleted like a file and the call
    // succeeds, unlike a link standing in for the directory itself.
    fs::create_symlink(tmp_ / "outside/precious", tmp_ / "sol/end/link");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDDirectory* end = t.root.createSubdirectory("end");
    EXPECT_EQ(1, end->deleteFiles());
    EXPECT_EQ("p", readAll(tmp_ / "outside/precious"));
}

TEST_F(PDDiskTest, UnlistableDirectoryIsNotReportedAsPurged) {
    // Mode 0200 takes away the right to list the directory, but root may list it anyway and the
    // expected failure would not occur. A failed listing must answer 0, since 1 is also the answer
    // for a directory without files.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    tmp_.write("sol/end/a", "1");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDDirectory* end = t.root.createSubdirectory("end");
    ::chmod((tmp_ / "sol/end").c_str(), 0200);
    EXPECT_EQ(0, end->deleteFiles());
}

TEST_F(PDDiskTest, SubdirectoryAndEntryQueries) {
    tmp_.mkdir("sol/msp_3");
    tmp_.write("sol/file", "");
    Tree t(tmp_ / "sol");
    t.root.build();
    // Name and index are joined as for a node, so this looks for msp_3. A plain file does not
    // count, and ".." is refused although such a directory exists.
    EXPECT_TRUE(t.root.hasSubdirectory("msp", 3));
    EXPECT_FALSE(t.root.hasSubdirectory("msp", 4));
    EXPECT_FALSE(t.root.hasSubdirectory("file", -1));
    EXPECT_FALSE(t.root.hasSubdirectory("..", -1));
    // Starts as true so that the false after the first query proves it was written; that false
    // then serves the directory query in the same way.
    bool isDir = true;
    EXPECT_TRUE(t.root.entryExists("file", isDir));
    EXPECT_FALSE(isDir);
    EXPECT_TRUE(t.root.entryExists("msp_3", isDir));
    EXPECT_TRUE(isDir);
}

TEST_F(PDDiskTest, UnchangedComparesTimeAndSize) {
    const std::string p = tmp_.write("sol/f", "1234");
    Tree t(tmp_ / "sol");
    t.root.build();
    PDFile* f = t.root.createFile("f", 0);
    // Reads the time from the same file, so the time matches in both checks and the size decides:
    // 4 bytes are unchanged, 5 are not.
    SysFile probe(p.c_str());
    EXPECT_TRUE(f->isUnchanged(probe.modificationTime(), 4));
    EXPECT_FALSE(f->isUnchanged(probe.modificationTime(), 5));
}

}  // namespace
