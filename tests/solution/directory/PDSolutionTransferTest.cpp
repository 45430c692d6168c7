/*
 * Carries results and grid ids between grids that need not be numbered alike. matchingDomain pairs
 * the parts of two solutions by the creators of their grids, and copyResultsFrom maps each part's
 * fields from the partner found that way. gridIdField, paintGridIds and interpolateVariable work
 * cell by cell on a target grid, with finer grids taking precedence over the coarser ones beneath.
 * Most cases store a tree first, since parts and fields get their sizes from it.
 */
#include "tests/solution/directory/GridTrees.h"
#include "tests/solution/directory/SolutionFixture.h"

#include "grid/PRJGridConnectivity.h"
#include "solution/PSDArray.h"

namespace {

using namespace solutiontest;
namespace fs = std::filesystem;

constexpr std::int32_t kTemperature = 7;

// Stores one value per cell as a part's end result, so the part needs its grid beforehand. The
// range is added because the field alone does not enter the variable in the part's list of ranges.
// A failed ASSERT leaves this helper only, and the calling test runs on.
void writeEnd(PDMsp* part, const std::vector<float>& values, std::int32_t id = kTemperature) {
    PSDField field(static_cast<std::uint32_t>(part->cellCountX()), static_cast<std::uint32_t>(part->cellCountY()),
                   static_cast<std::uint32_t>(part->cellCountZ()));
    ASSERT_EQ(values.size(), field.size());
    std::copy(values.begin(), values.end(), field.data());
    ASSERT_TRUE(part->writeResultField(id, field, 1));
    part->addRange(id, 0, 0);
}

std::vector<float> all(const PSDField* f) {
    // A null field gives an empty vector, so a comparison fails with a message instead of crashing
    // the test.
    return f ? std::vector<float>(f->data(), f->data() + f->size()) : std::vector<float>();
}

class TransferTest : public SolutionTest {
protected:
    TransferTest() { connectivity::testing::reset(); }
    ~TransferTest() override { connectivity::testing::reset(); }
    // A tree over [0, 4]^3 whose localized grids 1 and 2 are made by the
    // given creators, over [0, 1]^3 and [2, 3]^3 in that order.
    static std::unique_ptr<PRJGrid> tree(PRJEntity* first, PRJEntity* second) {
        // Five, three and two planes make 4 x 2 x 1 cells, hence the eight values that part 0 is
        // given later. Each child below has 2 x 1 x 1 cells and takes two values.
        std::unique_ptr<PRJGrid> top(keyGrid({0, 1, 2, 3, 4}, {0, 2, 4}, {0, 4}, false));
        addChildGrid(top.get(), keyGrid({0, 0.5f, 1}, {0, 1}, {0, 1}, true, first), 1);
        addChildGrid(top.get(), keyGrid({2, 2.5f, 3}, {2, 3}, {2, 3}, true, second), 2);
        return top;
    }
    // The grids refer to these solids as creators by pointer. Keeping them as members lets them
    // outlive the trees in a test, and both solutions can name the same creator.
    PRJSolidCuboid a{qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1}};
    PRJSolidCuboid b{qarserial(), CGVector{2, 2, 2}, CGVector{1, 1, 1}};
};

TEST_F(TransferTest, MatchingDomainPairsCreatorsAndBoxes) {
    auto s = build();
    ASSERT_EQ(1, s->storeGridTree(tree(&a, &b).get()));
    auto same = build(0, 1, nullptr, tmp_ / "case/same");
    ASSERT_EQ(1, same->storeGridTree(tree(&a, &b).get()));
    EXPECT_EQ(1, s->matchingDomain(1, same.get()));
    EXPECT_EQ(2, s->matchingDomain(2, same.get()));

    // The other solution's grids were made in the other order.
    auto swapped = build(0, 1, nullptr, tmp_ / "case/swapped");
    // The children are numbered the other way round, with b's grid as 1 and a's as 2. A match by
    // index would pair the wrong grids, so the expected answers cross over.
    std::unique_ptr<PRJGrid> t(keyGrid({0, 1, 2, 3, 4}, {0, 2, 4}, {0, 4}, false));
    addChildGrid(t.get(), keyGrid({2, 2.5f, 3}, {2, 3}, {2, 3}, true, &b), 1);
    addChildGrid(t.get(), keyGrid({0, 0.5f, 1}, {0, 1}, {0, 1}, true, &a), 2);
    ASSERT_EQ(1, swapped->storeGridTree(t.get()));
    EXPECT_EQ(2, s->matchingDomain(1, swapped.get()));
    EXPECT_EQ(1, s->matchingDomain(2, swapped.get()));

    // This solid has the same box as a but is another object with its own serial, so equal
    // geometry alone must not make a match.
    PRJSolidCuboid c{qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1}};
    auto strange = build(0, 1, nullptr, tmp_ / "case/strange");
    ASSERT_EQ(1, strange->storeGridTree(tree(&c, &c).get()));
    EXPECT_EQ(0, s->matchingDomain(1, strange.get())) << "no grid of the same creator";
    // The answer 0 stands for no match: the top grid is not matched, a null solution has nothing
    // to offer, and there is no grid 5.
    EXPECT_EQ(0, s->matchingDomain(0, same.get()));
    EXPECT_EQ(0, s->matchingDomain(1, nullptr));
    EXPECT_EQ(0, s->matchingDomain(5, same.get()));
}

TEST_F(TransferTest, CopyResultsFromMapsEveryPartFromItsMatch) {
    auto s = build();
    ASSERT_EQ(1, s->storeGridTree(tree(&a, &b).get()));
    EXPECT_EQ(0, s->copyResultsFrom(nullptr));
    // Copying from itself counts as success, whereas a null source just above counts as failure.
    EXPECT_EQ(1, s->copyResultsFrom(s.get()));

    auto other = build(0, 1, nullptr, tmp_ / "case/other");
    std::unique_ptr<PRJGrid> t(keyGrid({0, 1, 2, 3, 4}, {0, 2, 4}, {0, 4}, false));
    addChildGrid(t.get(), keyGrid({2, 2.5f, 3}, {2, 3}, {2, 3}, true, &b), 1);
    addChildGrid(t.get(), keyGrid({0, 0.5f, 1}, {0, 1}, {0, 1}, true, &a), 2);
    ASSERT_EQ(1, other->storeGridTree(t.get()));
    // The values differ from part to part, which shows where each came from: part 1 here holds 21
    // and 22 for b's grid, and these must arrive in part 2 of the target.
    writeEnd(other->findDomain(0), {1, 2, 3, 4, 5, 6, 7, 8});
    writeEnd(other->findDomain(1), {21, 22});
    writeEnd(other->findDomain(2), {11, 12});
    EXPECT_EQ(1, s->copyResultsFrom(other.get()));
    EXPECT_EQ((std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}), all(s->findDomain(0)->resultField(1, kTemperature).get()));
    EXPECT_EQ((std::vector<float>{11, 12}), all(s->findDomain(1)->resultField(1, kTemperature).get()))
        << "part 1 takes the results of the grid its creator made there";
    EXPECT_EQ((std::vector<float>{21, 22}), all(s->findDomain(2)->resultField(1, kTemperature).get()));

    // Part 0 has no other source to fall back on, so without it the whole copy is refused although
    // the localized grids still match.
    ASSERT_EQ(1, other->deleteGridDomain(0));
    EXPECT_EQ(0, s->copyResultsFrom(other.get())) << "no part 0 to map from";
}

TEST_F(TransferTest, CopyToRootMovesThePathsUnderTheNewRoot) {
    auto s = build();
    s->openDomain(1);
    writeFile("msp_1/end/Temperature", "T");
    // The solution's path below the old root, case/solution, is appended to the new one.
    EXPECT_EQ(1, s->copyToRoot(tmp_.path(), tmp_ / "new"));
    EXPECT_TRUE(fs::is_directory(tmp_ / "new/case/solution/msp_0"));
    EXPECT_EQ("T", readAll(tmp_ / "new/case/solution/msp_1/end/Temperature"));
    EXPECT_TRUE(has("msp_1/end/Temperature")) << "a copy keeps the source";

    EXPECT_EQ(0, s->copyToRoot("/elsewhere", tmp_ / "wrong"));
    // The text of this root is a prefix of the path, since /ca begins /case, but it ends in the
    // middle of a directory name and must not match.
    EXPECT_EQ(0, s->copyToRoot(tmp_.path() + "/ca", tmp_ / "wrong")) << "a root ends at a separator";
    EXPECT_EQ(0, s->copyToRoot("", tmp_ / "wrong"));
    EXPECT_FALSE(fs::exists(tmp_ / "wrong"));
    EXPECT_EQ(0, s->copyToRoot(tmp_.path(), tmp_ / "case/solution/inside")) << "not into itself";
}

TEST_F(TransferTest, GridIdFieldsMarkTheCellsOfTheChildren) {
    auto s = build();
    GridTree t(1);
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    EXPECT_EQ(nullptr, s->findDomain(0)->attachedField());
    PSDField* top = s->gridIdField(0);
    ASSERT_NE(nullptr, top);
    // The top grid has 4 x 2 x 1 cells and child 1 covers the first of them. Cells without a child
    // keep 0, the top grid's own id, and the field of part 1 holds its id in both cells.
    EXPECT_EQ((std::vector<float>{1, 0, 0, 0, 0, 0, 0, 0}), all(top));
    EXPECT_EQ((std::vector<float>{1, 1}), all(s->gridIdField(1)));
    EXPECT_EQ(nullptr, s->gridIdField(4));
    s->buildAllGridIdFields();
    EXPECT_NE(nullptr, s->findDomain(0)->attachedField());
    auto derived = build(0, 1, s.get(), tmp_ / "case/derived");
    // The same address comes back, so the derived solution uses the base's field and does not
    // build a second one.
    EXPECT_EQ(s->gridIdField(0), derived->gridIdField(0));
}

TEST_F(TransferTest, PaintGridIdsPaintsDeepestGridsLast) {
    auto s = build();
    GridTree t;
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    PSDField* field = nullptr;
    // The field is returned and also stored through the last argument, so a single owner must take
    // it. With x running fastest, cell (3, 2, 1) is at index 2 + 1 * 4 = 6, where the 2 is
    // expected.
    std::unique_ptr<PSDField> owned(s->paintGridIds(t.top.get(), s->storedGrid(), &field));
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(owned.get(), field);
    // Grid 1 covers cell (1, 1, 1), grid 2 cell (3, 2, 1).
    EXPECT_EQ((std::vector<float>{1, 0, 0, 0, 0, 0, 2, 0}), all(field));

    // The grid starts at 10 in each direction, well outside the target's 0 to 4, so no cell can be
    // painted from it and the field is filled with its id, 5.
    std::unique_ptr<PRJGrid> away = gridOf(3, 3, 3, 1.0f, 10, 10, 10);
    away->setGridId(5);
    PSDField* apart = nullptr;
    std::unique_ptr<PSDField> ownedApart(s->paintGridIds(t.top.get(), away.get(), &apart));
    EXPECT_EQ(std::vector<float>(8, 5.0f), all(apart)) << "a source that does not meet the target";
    // Without a target the existing field is handed back as it is. It already has an owner, so
    // this result must not be wrapped in a second one.
    EXPECT_EQ(apart, s->paintGridIds(nullptr, away.get(), &apart));
    EXPECT_EQ(nullptr, s->paintGridIds(t.top.get(), away.get(), nullptr));
}

TEST_F(TransferTest, InterpolateVariableSamplesEveryGridOfTheTree) {
    auto s = build();
    GridTree t(1);
    ASSERT_EQ(1, s->storeGridTree(t.top.get()));
    writeEnd(s->findDomain(0), {1, 2, 3, 4, 5, 6, 7, 8});
    writeEnd(s->findDomain(1), {10, 20});
    std::unique_ptr<PRJGrid> target = gridOf(9, 3, 2, 0.5f);  // 8 x 2 x 1 cells over [0, 4] x [0, 1] x [0, 0.5]
    PSDField* field = nullptr;
    std::unique_ptr<PSDField> owned(s->interpolateVariable(target.get(), s->storedGrid(), kTemperature, &field));
    ASSERT_NE(nullptr, field);
    // The first eight values are the row at y 1. Its cells are half as wide as the system grid's,
    // so from x 1 on each system value appears twice, while the two cells of grid 1 give 10 and 20
    // once each.
    ASSERT_EQ(16u, field->size());
    // Row y 1: the finer grid 1 over x [0, 1], the system grid beyond it.
    EXPECT_EQ((std::vector<float>{10, 20, 2, 2, 3, 3, 4, 4}), std::vector<float>(field->data(), field->data() + 8));

    // No result of variable 1 was written, so the field still gets its full size but holds zeros.
    PSDField* none = nullptr;
    std::unique_ptr<PSDField> ownedNone(s->interpolateVariable(target.get(), s->storedGrid(), 1, &none));
    EXPECT_EQ(std::vector<float>(16, 0.0f), all(none)) << "no end field of the variable";
    EXPECT_EQ(none, s->interpolateVariable(target.get(), nullptr, 1, &none));
}

TEST_F(TransferTest, RangesAndDirectoryPaths) {
    auto s = build();
    s->findDomain(0)->addRange(kTemperature, 1, 2);
    // The range alone makes part 0 count as having results, as no field was written. There is no
    // part 3, which answers 0.
    EXPECT_EQ(1, s->hasResults(0));
    EXPECT_EQ(0, s->hasResults(3));
    EXPECT_EQ(1, s->hasVariableRange(kTemperature, 0));
    EXPECT_EQ(0, s->hasVariableRange(1, 0));
    auto derived = build(0, 1, s.get(), tmp_ / "case/derived");
    ASSERT_NE(nullptr, derived->tempDirectoryPath(-1));
    // Index -1 means the solution's own directory rather than a part's, and a derived solution
    // answers that of its base. The paths end in a slash, so a file name can be appended directly.
    EXPECT_EQ(std::string(dir()) + "/PDTemp/", derived->tempDirectoryPath(-1));
    ASSERT_NE(nullptr, s->tempDirectoryPath(0));
    EXPECT_EQ(std::string(dir()) + "/msp_0/PDTemp/", s->tempDirectoryPath(0));
    EXPECT_EQ(nullptr, s->tempDirectoryPath(7));
    ASSERT_NE(nullptr, derived->exchangePath());
    EXPECT_EQ(std::string(dir()) + "/Exchange/", derived->exchangePath());
    PDSolution unbuilt(dir().c_str(), 0, 0, nullptr);
    EXPECT_EQ(nullptr, unbuilt.exchangePath());
    EXPECT_EQ(nullptr, unbuilt.tempDirectoryPath(-1));
}

}  // namespace
