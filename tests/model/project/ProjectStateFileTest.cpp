/*
 * Runs the one-number state file of a project against a real file system under /tmp. Most tests
 * make a scratch directory, aim a ProjectStateFile at it and compare what read and write do with
 * the bytes found on disk. Roots that are empty or climb, links and a pipe are the refusal cases:
 * there read gives 0 and write leaves the target as it was. The test that goes through Project
 * needs setTextField before openStateFile, since the directory comes from that text.
 */
#include "model/setup/ProjectStateFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "model/project/Project.h"

namespace {

// A scratch directory holding "PDProject", removed with what it holds.
class ScratchProject {
public:
    ScratchProject() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/qarstateXXXXXX";
        const char* made = mkdtemp(pattern);
        // A failed mkdtemp leaves dir_ empty, which a test can check through dir() before it
        // relies on the files.
        dir_ = made ? made : "";
        if (!dir_.empty()) ::mkdir((dir_ + "/PDProject").c_str(), 0700);
    }
    ~ScratchProject() {
        // rmdir takes only empty directories, so the files go first, then PDProject, then the
        // root. Where the state file is a link, remove deletes the link itself and not its target.
        // Names that a test did not create just fail here, and that is ignored.
        std::remove(file().c_str());
        std::remove((dir_ + "/elsewhere").c_str());
        ::rmdir((dir_ + "/PDProject").c_str());
        ::rmdir(dir_.c_str());
    }
    const std::string& dir() const { return dir_; }
    std::string file() const { return dir_ + "/PDProject/ccstatefile.txt"; }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read. Opening it also drops the old contents.
    void put(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    // A missing file gives the same empty string as an empty one.
    std::string contents() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string dir_;
};

TEST(ProjectStateFile, PathUsesSlashesOnly) {
    const ProjectStateFile f("C:\\work\\case");
    EXPECT_EQ(f.getPath(), "C:/work/case/PDProject/ccstatefile.txt");
    EXPECT_TRUE(f.isUsable());
}

TEST(ProjectStateFile, EmptyRootOrClimbingDirectoriesAreNeverWritten) {
    // The first six roots have no real name in them, only separators and single dots; the last
    // four hold a ".." component, with either kind of slash.
    for (const char* hostile : {"", "/", "\\\\", "/.", "//./", "\\.\\.", "..", "/tmp/../etc", "a/../../b", "a\\..\\b"}) {
        const ProjectStateFile f(hostile);
        EXPECT_FALSE(f.isUsable()) << hostile;
        EXPECT_EQ(f.read(), 0);
        f.write(1);  // must not touch /PDProject or anything outside
    }
    // This is the path an empty root would lead to: "" followed by "/PDProject/ccstatefile.txt".
    EXPECT_NE(::access("/PDProject/ccstatefile.txt", F_OK), 0);
    EXPECT_TRUE(ProjectStateFile("a..b/c").isUsable());  // only a whole ".." component climbs
    EXPECT_TRUE(ProjectStateFile("/.hidden").isUsable());  // a name that starts with a dot is a name
}

TEST(ProjectStateFile, ReadsTheFirstLineAsANumber) {
    ScratchProject scratch;
    ASSERT_FALSE(scratch.dir().empty());
    const ProjectStateFile f(scratch.dir());
    EXPECT_EQ(f.read(), 0);  // missing
    struct Row { const char* text; int value; };
    // Leading blanks are skipped and the number ends at the first character that does not fit, so
    // "  -3z" gives -3. Text without digits gives 0, and twenty nines stop at the largest 32-bit
    // value.
    const Row rows[] = {{"2\n", 2}, {"x1", 0}, {"17", 17}, {"", 0}, {"  -3z", -3}, {"99999999999999999999", 2147483647}};
    for (const Row& r : rows) {
        scratch.put(r.text);
        EXPECT_EQ(f.read(), r.value) << r.text;
    }
}

TEST(ProjectStateFile, WritesOnlyTheThreeStateDigits) {
    ScratchProject scratch;
    const ProjectStateFile f(scratch.dir());
    f.write(1);
    EXPECT_EQ(scratch.contents(), "1");
    // A value that is no state must empty the file; the earlier "1" may not stay behind.
    f.write(5);
    EXPECT_EQ(scratch.contents(), "");
    f.write(2);
    EXPECT_EQ(scratch.contents(), "2");
}

TEST(ProjectStateFile, ALinkInPlaceOfTheFileIsNotFollowed) {
    ScratchProject scratch;
    // The target exists and has text before the link is made, so a write through the link would
    // show as a changed word.
    const std::string target = scratch.dir() + "/elsewhere";
    std::ofstream(target) << "keep";
    ASSERT_EQ(::symlink(target.c_str(), scratch.file().c_str()), 0);
    ProjectStateFile(scratch.dir()).write(1);
    std::ifstream in(target);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");
}

TEST(ProjectStateFile, ALinkInPlaceOfItsFolderLeadsNowhere) {
    // "PDProject" pointing out of the project directory must not carry the
    // state file with it.
    char outside[] = "/tmp/qarstateoutXXXXXX";
    ASSERT_NE(mkdtemp(outside), nullptr);
    char project[] = "/tmp/qarstateXXXXXX";
    ASSERT_NE(mkdtemp(project), nullptr);
    const std::string link = std::string(project) + "/PDProject";
    const std::string escaped = std::string(outside) + "/ccstatefile.txt";
    ASSERT_EQ(::symlink(outside, link.c_str()), 0);
    // "2" is a state that reads well by itself, so the 0 below can only mean that the folder link
    // was not followed.
    std::ofstream(escaped) << "2";

    const ProjectStateFile f(project);
    EXPECT_EQ(f.read(), 0);
    f.write(1);
    std::ifstream in(escaped);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "2");

    // Both directories must be empty for rmdir: the outside one loses its file, the project one
    // its link.
    std::remove(escaped.c_str());
    std::remove(link.c_str());
    ::rmdir(outside);
    ::rmdir(project);
}

TEST(ProjectStateFile, ProjectTakesAndWritesItsStateThroughTheFile) {
    ScratchProject scratch;
    scratch.put("2");
    Project p(0u);
    p.setStateValue(1);  // no file attached yet: only the value changes
    EXPECT_EQ(scratch.contents(), "2");
    p.setTextField(scratch.dir().c_str());
    p.openStateFile();
    EXPECT_EQ(p.getStateValue(), 2);
    ProjectStateFile* first = p.getStateFile();
    // A second open must leave a state file attached, and the writes below go through it.
    p.openStateFile();
    EXPECT_NE(p.getStateFile(), nullptr);
    (void)first;
    p.setStateValue(1);
    EXPECT_EQ(scratch.contents(), "1");
    p.setStateToTwo();
    EXPECT_EQ(scratch.contents(), "2");

    // The directory text is bounded: of 400 characters 260 are kept.
    const std::string tooLong(400, 'd');
    p.setTextField(tooLong.c_str());
    EXPECT_EQ(p.getStateDirectory().size(), 260u);
}

}  // namespace

TEST(ProjectStateFile, APipeInPlaceOfTheFileNeitherBlocksNorTakesTheValue) {
    ScratchProject scratch;
    // A plain open of a pipe waits until the other end is opened too, and nobody does that here. A
    // read or write that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(scratch.file().c_str(), 0600), 0);
    ProjectStateFile state(scratch.dir());
    EXPECT_EQ(state.read(), 0);
    state.write(2);
    struct stat st {};
    // lstat describes the entry itself, so this also shows that write did not put a regular file
    // in the pipe's place.
    ASSERT_EQ(::lstat(scratch.file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
