/*
 * Restores a solution from saved data in a directory beside it, by copy or by move. The saved end
 * tree goes to part 0, Translator becomes PDTemp, and uvardata replaces the directory of that
 * name. The failures matter as much: an unbuilt solution and a source within the solution itself
 * throw, and the latter must do so before existing data is cleared.
 */
#include "tests/solution/directory/SolutionFixture.h"

#include "solution/PDError.h"
#include "solution/PDHistory.h"

namespace {

using namespace solutiontest;
namespace fs = std::filesystem;

class RestoreTest : public SolutionTest {
protected:
    // With no entry given, the path of the saved directory itself results, ending in a slash.
    std::string saved(const std::string& entry = "") const { return tmp_ / ("saved/" + entry); }
    void save(const std::string& entry, const std::string& content) const { tmp_.write("saved/" + entry, content); }
};

TEST_F(RestoreTest, UnbuiltSolutionIsIncomplete) {
    PDSolution unbuilt(dir().c_str(), 0, 0, nullptr);
    try {
        unbuilt.restoreFrom(saved().c_str(), 0);
        FAIL() << "no exception";
    } catch (const PDEIncompleteProjectData& e) {
        // The exception carries the solution's path with a slash added to the one passed in.
        EXPECT_EQ(109, e.code());
        EXPECT_EQ(std::string(dir()) + "/", e.detail());
    }
}

TEST_F(RestoreTest, RestoresTheSavedTreesAndWritesASingleGridConnectivity) {
    auto s = build();
    save("end/Temperature", "T");
    save("history/residual", "r");
    save("Translator/model.txt", "m");
    save("uvardata/userdata", "29 A\n");
    EXPECT_NO_THROW(s->restoreFrom(saved().c_str(), 0));
    EXPECT_EQ("T", readAll(at("msp_0/end/Temperature")));
    EXPECT_FALSE(has("history/residual")) << "a restored history without entries is purged";
    EXPECT_TRUE(has("history/status"));
    EXPECT_EQ("m", readAll(at("PDTemp/model.txt")));
    EXPECT_EQ("29 A\n", readAll(at("uvardata/userdata"))) << "the saved tree replaces the one here";
    EXPECT_FALSE(has("uvardata/uvardata"));
    EXPECT_TRUE(fs::exists(saved("uvardata/userdata"))) << "a copy keeps the source";
    // The restored solution has one grid, so the connectivity file is rewritten to describe just
    // that one.
    EXPECT_EQ(1, s->connectivityGridCount());
    EXPECT_NE(std::string::npos, readAll(at("connectivity")).find("# end of file"));
}

TEST_F(RestoreTest, MoveTakesTheSavedDataAway) {
    auto s = build();
    save("uvardata/userdata", "66 1.0\n");
    save("Translator/model.txt", "m");
    // No counterpart of the catalog is looked for in the solution. The test asks only that a move
    // takes it from the source.
    save("catalog", "");
    EXPECT_NO_THROW(s->restoreFrom(saved().c_str(), 1));
    EXPECT_EQ("66 1.0\n", readAll(at("uvardata/userdata")));
    EXPECT_FALSE(fs::exists(saved("uvardata")));
    EXPECT_FALSE(fs::exists(saved("Translator")));
    EXPECT_FALSE(fs::exists(saved("catalog")));
}

TEST_F(RestoreTest, ASavedUserVariableFileGoesInsideTheDirectory) {
    auto s = build();
    // Here uvardata is a plain file rather than a directory, so it is placed under the existing
    // directory and does not replace it.
    save("uvardata", "34 1 2 3 4\n");
    EXPECT_NO_THROW(s->restoreFrom(saved().c_str(), 0));
    EXPECT_EQ("34 1 2 3 4\n", readAll(at("uvardata/uvardata")));
}

TEST_F(RestoreTest, ItsOwnDirectoryIsRefusedBeforeAnythingIsCleared) {
    auto s = build();
    writeFile("history/residual", "r");
    writeFile("msp_0/end/Temperature", "T");
    writeFile("PDTemp/model.txt", "m");
    // The sources are the directory itself, the same with a trailing slash, and a directory inside
    // it. Checking the three files after each attempt shows that a refusal leaves the data in
    // place, for a move as well as a copy.
    for (const std::string& source : {dir(), dir() + "/", at("history")}) {
        for (int move : {0, 1}) {
            EXPECT_THROW(s->restoreFrom(source.c_str(), move), PDECannotCopy) << source << " " << move;
            EXPECT_EQ("r", readAll(at("history/residual"))) << source << " " << move;
            EXPECT_EQ("T", readAll(at("msp_0/end/Temperature"))) << source << " " << move;
            EXPECT_EQ("m", readAll(at("PDTemp/model.txt"))) << source << " " << move;
        }
    }
}

TEST_F(RestoreTest, NothingToRestoreThrowsNothing) {
    auto s = build();
    fs::create_directories(saved());
    EXPECT_NO_THROW(s->restoreFrom(saved().c_str(), 0));
    EXPECT_TRUE(has("PDTemp"));
    auto derived = build(0, 1, s.get(), tmp_ / "case/derived");
    save("Translator/model.txt", "m");
    // Even a move leaves the saved file alone when the solution is derived.
    EXPECT_NO_THROW(derived->restoreFrom(saved().c_str(), 1));
    EXPECT_TRUE(fs::exists(saved("Translator/model.txt"))) << "a derived solution restores nothing";
}

}  // namespace
