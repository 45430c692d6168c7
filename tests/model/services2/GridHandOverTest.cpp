/*
 * Drives a project against a small grid and checks what passes between them: stored key points
 * that get switched off in the grid, stored points pruned against the grid's lines, and patches
 * handed to the grid's key points. A real grid serves where the resulting lines matter, a mock
 * where the calls themselves matter. Two helpers move points in and out of the project as plain
 * vectors. A scoped handler collects the notes a check raises, so it is created after the set-up
 * and just before the call under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/Griddable.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridPatchList.h"
#include "grid/PRJKeyPointList.h"
#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "model/project/Project.h"
#include "tests/model/services2/MockGrid.h"

namespace {

using ::testing::_;
using ::testing::Return;

// Records the notes of the library while it lives.
class NoteLog : public MessageHandler {
public:
    // Keep one log alive at a time: the destructor sets the handler to null and does not put an
    // earlier one back. Without that reset the messenger would keep a pointer to a destroyed log.
    NoteLog() { Messenger().setHandler(this); }
    ~NoteLog() override { Messenger().setHandler(nullptr); }
    void message(int, int, int) override {}
    void message(int, int, int, std::wstring) override {}
    void message(int group, int level, int number, const char* text) override {
        // Group 1000, level 3, number 3 with the text "Direction X" becomes "1000/3/3 Direction
        // X". A null text counts as empty.
        notes.push_back(std::to_string(group) + "/" + std::to_string(level) + "/" + std::to_string(number) + " " +
                        (text ? text : ""));
    }
    std::vector<std::string> notes;
};

// Key points that record the patches handed to them.
class RecordingKeyPoints : public PRJKeyPointList {
public:
    RecordingKeyPoints() : PRJKeyPointList(ends, 2, ends, 2, ends, 2, false) {}
    // The base version is not called, so recording a patch adds no lines.
    void applyGridPatch(PRJGridPatch* patch, int axis) override { applied.emplace_back(patch, axis); }
    std::vector<std::pair<PRJGridPatch*, int>> applied;
    // Has to be static: the base constructor reads it before non-static members are initialised.
    static constexpr float ends[2] = {0.0f, 1.0f};
};

// x: 0, 0.25, 0.5, 1; y: 0, 1; z: 0, 2.
std::unique_ptr<PRJGrid> smallGrid() {
    const float xs[] = {0.0f, 0.25f, 0.5f, 1.0f};
    const float ys[] = {0.0f, 1.0f};
    const float zs[] = {0.0f, 2.0f};
    return std::make_unique<PRJGrid>(xs, 4, ys, 2, zs, 2, false);
}

std::vector<float> pointsOf(Project& project, int direction) {
    PRJDeactiveKeypoints* k = project.getPRJDeactiveKeypoints();
    std::vector<float> out;
    for (std::size_t i = 0; i < k->count(direction); ++i) out.push_back(k->element(direction, i));
    return out;
}

void setPoints(Project& project, int direction, std::vector<float> points) {
    project.getPRJDeactiveKeypoints()->set(direction, points.data(), points.size());
}

}  // namespace

TEST(GridHandOverTest, DeactivatesTheUsersKeyPointsInTheGrid) {
    Project project;
    setPoints(project, 1, {0.25f, 0.5f});
    auto grid = smallGrid();
    project.deactivateKeypoints(grid.get());
    const PRJGridList* x = grid->axisList(1);
    EXPECT_EQ(x->isActive(0), 1);
    EXPECT_EQ(x->isActive(1), 0);
    EXPECT_EQ(x->isActive(2), 0);
    EXPECT_EQ(x->isActive(3), 1);
    // Passes by not crashing on a null grid.
    project.deactivateKeypoints(nullptr);
}

TEST(GridHandOverTest, CheckKeepsPointsTheGridLacksOrStillShowsActive) {
    struct Row {
        const char* what;
        std::vector<float> points;
        bool deactivateFirst;
        std::vector<float> kept;
        std::vector<std::string> notes;
    };
    // The grid has x lines at 0.25 and 0.5 but none at 0.75. In the third row 0.25 goes because
    // its line is off, while 0.75 stays with a note. In the last row both points would go, and
    // then the list is left as it was.
    const Row rows[] = {
        {"active line kept without a note", {0.25f}, false, {0.25f}, {}},
        {"missing point kept and noted", {0.25f, 0.75f}, false, {0.25f, 0.75f}, {"1000/3/3 Direction X"}},
        {"switched-off line dropped", {0.25f, 0.75f}, true, {0.75f}, {"1000/3/3 Direction X"}},
        {"every point failing keeps the list", {0.25f, 0.5f}, true, {0.25f, 0.5f}, {}},
    };
    for (const Row& row : rows) {
        Project project;
        setPoints(project, 1, row.points);
        auto grid = smallGrid();
        if (row.deactivateFirst) project.deactivateKeypoints(grid.get());
        // Created after the hand-over, so the list holds the check's notes alone.
        NoteLog log;
        project.checkDeactivatedKeypoints(grid.get());
        EXPECT_EQ(pointsOf(project, 1), row.kept) << row.what;
        EXPECT_EQ(log.notes, row.notes) << row.what;
    }
}

TEST(GridHandOverTest, CheckNamesEachNotedDirectionAndSkipsEmptyOnes) {
    Project project;
    setPoints(project, 2, {0.5f});
    setPoints(project, 3, {1.5f});
    auto grid = smallGrid();
    NoteLog log;
    project.checkDeactivatedKeypoints(grid.get());
    EXPECT_EQ(log.notes, (std::vector<std::string>{"1000/3/3 Direction Y", "1000/3/3 Direction Z"}));

    MockGrid untouched;
    Project empty;
    // Must be set before the check runs; a single query for a key point then fails the test.
    EXPECT_CALL(untouched, hasKeyPointAt(_, _)).Times(0);
    empty.checkDeactivatedKeypoints(&untouched);
    empty.checkDeactivatedKeypoints(nullptr);
}

TEST(GridHandOverTest, HandsEveryPatchOfTheDirectionInOrder) {
    Project project;
    PRJGridPatchList* patches = project.getPRJGridPatchList();
    const auto patchOf = [](int direction) {
        GridPatchRecord record;
        record.setInt32(52, direction);
        return new PRJGridPatch(record);
    };
    patches->add(patchOf(2));
    patches->add(patchOf(2));
    patches->add(patchOf(1));
    RecordingKeyPoints keyPoints;
    MockGrid grid;
    EXPECT_CALL(grid, keyPoints()).WillRepeatedly(Return(&keyPoints));
    project.addGridPatches(&grid, 2);
    ASSERT_EQ(keyPoints.applied.size(), 2u);
    // The first argument of getPatch counts from 1 within the direction, so the two patches of
    // direction 2 are numbers 1 and 2.
    EXPECT_EQ(keyPoints.applied[0], std::make_pair(patches->getPatch(1, 2), 2));
    EXPECT_EQ(keyPoints.applied[1], std::make_pair(patches->getPatch(2, 2), 2));

    keyPoints.applied.clear();
    // Direction 3 has no patch and 0 is no axis. Direction 1 does have one, so there it is the
    // null grid that stops the hand-over.
    project.addGridPatches(&grid, 3);
    project.addGridPatches(&grid, 0);
    project.addGridPatches(nullptr, 1);
    EXPECT_TRUE(keyPoints.applied.empty());
}

TEST(GridHandOverTest, PatchesChangeARealGrid) {
    Project project;
    GridPatchRecord record;
    record.setInt32(52, 1);
    record.setFloat(56, 0.5f);
    record.setFloat(64, 1.0f);
    record.setInt32(76, 1);
    project.getPRJGridPatchList()->add(new PRJGridPatch(record));
    auto grid = smallGrid();
    project.addGridPatches(grid.get(), 1);
    // One line is asked for between 0.5 and 1, where both ends are lines already: 0, 0.25, 0.5,
    // 0.75, 1.
    EXPECT_EQ(grid->axisList(1)->numEntries(), 5u);
    EXPECT_FLOAT_EQ(grid->axisList(1)->position(3), 0.75f);
}
