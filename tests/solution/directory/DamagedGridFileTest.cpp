#include "tests/solution/directory/GridTrees.h"
#include "tests/solution/directory/SolutionFixture.h"

#include "grid/PRJGridConnectivity.h"
#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "tests/properties/RecordingHandler.h"

#include <sstream>

namespace {

using namespace solutiontest;

// A damaged grid file still reads as the grid the readers make of it, and
// the host is warned once per file read.
class DamagedGridFileTest : public SolutionTest {
protected:
    DamagedGridFileTest() {
        connectivity::testing::reset();
        previousHandler_ = Messenger().getHandler();
        Messenger().setHandler(&handler_);
    }
    ~DamagedGridFileTest() override {
        Messenger().setHandler(previousHandler_);
        connectivity::testing::reset();
    }

    // The warnings about damaged grid files posted since the last call.
    std::vector<std::string> takeWarnings() {
        std::vector<std::string> texts;
        for (const Recorded& r : handler_.seen)
            if (r.group == 4000 && r.level == 2 && r.number == 999) texts.push_back(r.text);
        handler_.seen.clear();
        return texts;
    }

    // The file's lines without their line ends.
    std::vector<std::string> linesOf(const std::string& entry) const {
        std::vector<std::string> lines;
        std::istringstream in(readAll(at(entry)));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    static std::string join(const std::vector<std::string>& lines, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
        return text;
    }

    // The cell counts of the grid the grid's own file reader makes of the
    // entry, with no solution around it; the warnings it draws are dropped.
    std::vector<int> readDirectly(const std::string& entry, int hasFlagsLine) {
        SysFile file(at(entry).c_str());
        if (!file.open(0, 1)) return {};
        PRJGrid grid(file, 1, nullptr, hasFlagsLine);
        file.close();
        takeWarnings();
        return cells(&grid);
    }
    static std::vector<int> cells(PRJGrid* grid) {
        if (!grid) return {};
        return {grid->numCellsX(true), grid->numCellsY(true), grid->numCellsZ(true)};
    }

    RecordingHandler handler_;
    MessageHandler* previousHandler_ = nullptr;
};

TEST_F(DamagedGridFileTest, ReadGridWarnsOnceOfACutOrUnreadableFileAndReadsItAsBefore) {
    auto s = build();
    GridTree t;
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    takeWarnings();
    // The system grid's file: x holds count, spacing, start, end and five
    // points (lines 1 to 9), y four and three (10 to 16), z four and two
    // (17 to 22).
    const std::vector<std::string> whole = linesOf("grid");
    ASSERT_EQ(22u, whole.size());
    const auto replaced = [&](std::size_t index, const char* text) {
        std::vector<std::string> lines = whole;
        lines[index] = text;
        return join(lines, lines.size());
    };
    struct Row {
        const char* name;
        std::string content;
        const char* where;  // the section the warning names, null for none
    };
    const Row rows[] = {
        {"whole", join(whole, 22), nullptr},
        {"empty", "", nullptr},
        {"cut inside x", join(whole, 6), "line 7 in its x section"},
        {"cut inside y", join(whole, 12), "line 13 in its y section"},
        {"cut inside z", join(whole, 20), "line 21 in its z section"},
        {"cut at the end of x", join(whole, 9), "line 10 in its y section"},
        {"cut at the end of y", join(whole, 16), "line 17 in its z section"},
        {"count line of z unreadable", replaced(16, "two"), "line 17 in its z section"},
        {"spacing line of y unreadable", replaced(10, "spacing"), "line 11 in its y section"},
        {"point line of x unreadable", replaced(5, "TT"), "line 6 in its x section"},
        {"garbage", "\x01\x02\xff junk\r\n", "line 1 in its x section"},
    };
    for (const Row& r : rows) {
        writeFile("grid", r.content);
        const std::vector<int> direct = readDirectly("grid", 0);
        std::unique_ptr<PRJGrid> grid = s->readGrid(1);
        ASSERT_NE(nullptr, grid) << r.name;
        EXPECT_EQ(direct, cells(grid.get())) << r.name << ": the grid is read as before";
        const std::vector<std::string> warnings = takeWarnings();
        if (!r.where) {
            EXPECT_TRUE(warnings.empty()) << r.name << ": " << (warnings.empty() ? "" : warnings.front());
            continue;
        }
        ASSERT_EQ(1u, warnings.size()) << r.name;
        EXPECT_NE(std::string::npos, warnings[0].find(at("grid"))) << r.name << ": " << warnings[0];
        EXPECT_NE(std::string::npos, warnings[0].find(r.where)) << r.name << ": " << warnings[0];
    }
}

TEST_F(DamagedGridFileTest, ATreeWarnsOfEachDamagedPartFile) {
    auto s = build();
    GridTree t;
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    takeWarnings();
    ASSERT_NE(nullptr, s->readGridTree(-1, 1));
    EXPECT_TRUE(takeWarnings().empty()) << "an intact tree reads silently";

    // A localized part's file: x holds the flags line, count, spacing,
    // start, end and three points (lines 1 to 8), y the same head and two
    // points (9 to 15), z likewise (16 to 22).
    const std::vector<std::string> first = linesOf("msp_1/grid");
    ASSERT_EQ(22u, first.size());
    writeFile("msp_1/grid", join(first, 11));
    std::vector<std::string> second = linesOf("msp_2/grid");
    second[15] = "1";  // z's flags line with one flag only
    writeFile("msp_2/grid", join(second, second.size()));

    std::unique_ptr<PRJGrid> tree = s->readGridTree(-1, 1);
    ASSERT_NE(nullptr, tree);
    std::vector<std::string> warnings = takeWarnings();
    ASSERT_EQ(2u, warnings.size());
    EXPECT_NE(std::string::npos, warnings[0].find(at("msp_1/grid") + ", line 12 in its y section")) << warnings[0];
    EXPECT_NE(std::string::npos, warnings[1].find(at("msp_2/grid") + ", line 16 in its z section")) << warnings[1];

    const std::vector<int> direct = readDirectly("msp_1/grid", 1);
    std::unique_ptr<PRJGrid> part = s->readGridTree(1, 1);
    ASSERT_NE(nullptr, part);
    EXPECT_EQ(direct, cells(part.get()));
    EXPECT_EQ(1u, takeWarnings().size());
}

}  // namespace

namespace {

using namespace solutiontest;

// A grid file that holds child records after the top grid counts its lines
// across the records, so the warning points at the line of the file.
TEST_F(DamagedGridFileTest, ACutChildRecordIsNamedByItsLineInTheFile) {
    auto s = build();
    GridTree t;
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    const std::vector<std::string> top = linesOf("grid");
    const std::vector<std::string> child = linesOf("msp_1/grid");
    ASSERT_EQ(22u, top.size());
    ASSERT_EQ(22u, child.size());
    // The top grid, a count of one child, then the child cut inside y.
    writeFile("grid", join(top, 22) + "1\r\n" + join(child, 11));
    takeWarnings();

    std::unique_ptr<PRJGrid> grid = s->readGrid(1);
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(0, grid->numChildren()) << "a cut record is no grid";
    const std::vector<std::string> warnings = takeWarnings();
    ASSERT_EQ(1u, warnings.size());
    EXPECT_NE(std::string::npos, warnings[0].find(at("grid") + ", line 35 in its y section")) << warnings[0];
}

}  // namespace
