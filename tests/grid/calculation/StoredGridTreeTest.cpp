// A calculated grid tree stored in a solution directory and read back:
// every localized grid must come back with its lines, its extended ends,
// its box and its cell counts, and the part headers and the connectivity
// file must carry what the calculated tree holds.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "grid/GridCalculation.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridConnectivity.h"
#include "grid/PRJGridList.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"
#include "solution/PDMsp.h"
#include "tests/grid/calculation/CalculationSupport.h"
#include "tests/solution/directory/SolutionFixture.h"

namespace {

// A standard project whose localized blocks are given in fractions of the
// domain's extent on every axis.
struct Blocks {
    Project project{PRJGeometricModel::standardModel};
    // The version flag lies outside the project, so the value in force at construction is kept
    // here and put back by the destructor. Otherwise a version 11 case would leak into tests that
    // run later in the same process.
    bool wasV11 = isV11Gridding();

    // The smoothing record is read before it is changed and written back afterwards, so its other
    // settings keep the project's values. The level is set on all three axes even when smoothing
    // is off; the cases then differ in the on/off field alone.
    explicit Blocks(bool smoothing) {
        PRJGridSmooth::Record r;
        project.getGridSmooth(r, 0);
        r.setInt32(PRJGridSmooth::SmoothingOn, smoothing ? 1 : 0);
        // A fine level, so that smoothing has lines to add around the
        // thin blocks.
        for (int axis = 1; axis <= 3; ++axis)
            r.setUInt32(PRJGridSmooth::axisGroup(axis) + PRJGridSmooth::SmoothingLevel, 30);
        project.setGridSmooth(r);
    }
    ~Blocks() { setGriddingVersion(wasV11); }
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;

    // Places a block on the domain's diagonal: the same two fractions apply to x, y and z. On an
    // axis running from 0 to 2, the fractions 0.25 and 0.5 give a start of 0.5 and a size of 0.5.
    // Offsets start at the domain's minimum, so a domain that does not begin at 0 works as well.
    void add(const char* name, double from, double to) {
        const QARDoubleBox d = project.getPRJGeometricModel()->getDomain(0)->getGlobalBox();
        const CGVector size = d.getSize();
        auto* c = new PRJSolidCuboid(qarserial(),
                                     CGVector{d.xmin + from * size.x, d.ymin + from * size.y, d.zmin + from * size.z},
                                     CGVector{(to - from) * size.x, (to - from) * size.y, (to - from) * size.z});
        c->setName(name);
        // This makes the block ask for a grid of its own; the tests rely on it to get children
        // below the top grid.
        c->setLocalizedGrid(1);
        project.getPRJGeometricModel()->getRootAssembly()->addChild(c);
    }
    // Takes ownership of the calculated tree. The result may be empty, so the tests assert on it
    // before they use it.
    std::unique_ptr<PRJGrid> calculate(bool v11) {
        std::unique_ptr<PRJGrid> g(calculateGrid(&project, &v11));
        return g;
    }
};

// The list includes the top grid itself, which is why its size can be compared with
// countGridsInTree. The pointers belong to the tree and are valid only as long as it lives.
std::vector<PRJGrid*> gridsOf(PRJGrid& top) {
    std::vector<PRJGrid*> all;
    top.collectGrids(all);
    return all;
}

// Gives null when no grid has the id. The tree is collected anew on each call, which is acceptable
// for the few grids used here.
PRJGrid* gridWithId(PRJGrid& top, int id) {
    for (PRJGrid* g : gridsOf(top))
        if (g->gridId() == id) return g;
    return nullptr;
}

// Collects the lines that count: the active ones plus the first and last entry, active or not.
// With four entries of which the second is inactive, entries 0, 2 and 3 remain. A missing list
// gives an empty result, so two grids that both lack the axis compare equal.
std::vector<float> activePositions(PRJGrid& g, int axis) {
    std::vector<float> out;
    const PRJGridList* l = g.axisList(axis);
    for (std::uint32_t i = 0; l && i < l->numEntries(); ++i)
        if (i == 0 || i + 1 == l->numEntries() || l->isActive(i)) out.push_back(l->position(i));
    return out;
}

std::vector<double> boxOf(const PRJGrid& g) {
    QARDoubleBox b;
    g.box(b);
    return {b.xmin, b.xmax, b.ymin, b.ymax, b.zmin, b.zmax};
}

// The read grid against the calculated one, grid by grid.
void expectSameTree(PRJGrid& calculated, PRJGrid& read, const std::string& what) {
    EXPECT_TRUE(read.sameGrid(calculated)) << what;
    const std::vector<PRJGrid*> grids = gridsOf(calculated);
    // The loop below walks the calculated grids, so it would not notice a surplus grid in the read
    // tree. This count does.
    EXPECT_EQ(read.countGridsInTree(), static_cast<int>(grids.size())) << what;
    for (PRJGrid* c : grids) {
        const std::string at = what + ", grid " + std::to_string(c->gridId());
        // Grids are paired by id and not by position, so the order in which children are read back
        // does not matter here.
        PRJGrid* r = gridWithId(read, c->gridId());
        ASSERT_NE(r, nullptr) << at;
        // A grid without a parent counts as -1, so a top grid matches another top grid and differs
        // from a child whose parent has a real id.
        EXPECT_EQ(r->parent() ? r->parent()->gridId() : -1, c->parent() ? c->parent()->gridId() : -1) << at;
        qarserial rs, cs;
        r->creatorSerial(rs);
        c->creatorSerial(cs);
        EXPECT_EQ(rs, cs) << at;
        EXPECT_EQ(boxOf(*r), boxOf(*c)) << at;
        for (int axis = 1; axis <= 3; ++axis) {
            EXPECT_EQ(activePositions(*r, axis), activePositions(*c, axis)) << at << " axis " << axis;
            EXPECT_EQ(r->isLowExtended(axis), c->isLowExtended(axis)) << at << " axis " << axis;
            EXPECT_EQ(r->isHighExtended(axis), c->isHighExtended(axis)) << at << " axis " << axis;
        }
    }
    EXPECT_EQ(read.numCellsStored(), calculated.numCellsStored()) << what;
}

// Six flags, low then high end for x, y and z, each followed by a space. A grid extended at its
// high x end alone gives "0 1 0 0 0 0 ". The trailing space matters, because the text is compared
// for equality with the flags line of the connectivity file.
std::string flagsOf(PRJGrid& g) {
    std::string out;
    for (int axis = 1; axis <= 3; ++axis)
        out += std::string(g.isLowExtended(axis) ? "1 " : "0 ") + (g.isHighExtended(axis) ? "1 " : "0 ");
    return out;
}

class StoredGridTree : public solutiontest::SolutionTest {
protected:
    // The connectivity state is shared between tests, so it is reset on both sides of each one.
    StoredGridTree() { connectivity::testing::reset(); }
    ~StoredGridTree() override { connectivity::testing::reset(); }
    // Binary mode keeps the line ends as stored. A file that cannot be opened gives an empty text,
    // which then shows up as a failed comparison in the caller.
    std::string readText(const std::string& entry) const {
        std::ifstream in(at(entry), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // The solution's own grid file holds the system grid, written and read
    // without flags lines: it has no halos.
    static void expectSystemGrid(PDSolution& s, PRJGrid& calculated, const std::string& what) {
        ASSERT_NE(calculated.unlocalizedGrid(), nullptr) << what;
        std::unique_ptr<PRJGrid> system = s.readGrid(1);
        ASSERT_TRUE(system) << what;
        EXPECT_TRUE(system->sameGrid(*calculated.unlocalizedGrid())) << what;
        for (int axis = 1; axis <= 3; ++axis) {
            EXPECT_EQ(activePositions(*system, axis), activePositions(*calculated.unlocalizedGrid(), axis)) << what;
            EXPECT_FALSE(system->isLowExtended(axis) || system->isHighExtended(axis)) << what;
        }
    }
    // The stored part headers and connectivity blocks against the tree.
    void expectFilesDescribe(PRJGrid& calculated, const std::string& what) {
        const std::string connectivity = readText("connectivity");
        for (PRJGrid* g : gridsOf(calculated)) {
            const std::string at = what + ", grid " + std::to_string(g->gridId());
            const std::string part = "msp_" + std::to_string(g->gridId());
            std::ostringstream counts;
            counts << " NX:" << g->numCellsX(true) << " NY:" << g->numCellsY(true) << " NZ:" << g->numCellsZ(true)
                   << " NT:";
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix. The expected text stops after "NT:", which leaves the value behind it
            // unchecked.
            EXPECT_EQ(readText(part + "/catalog").rfind(counts.str(), 0), 0u) << at << "\n" << readText(part + "/catalog");
            // In this file a top grid has parent 0, unlike the -1 used when trees are compared.
            // The closing newline keeps parent 1 from matching parent 12.
            const std::string block = "# grid id and parent\n" + std::to_string(g->gridId()) + " " +
                                      std::to_string(g->parent() ? g->parent()->gridId() : 0) + "\n";
            const std::size_t start = connectivity.find(block);
            ASSERT_NE(start, std::string::npos) << at;
            // The search starts at this grid's own block; from the beginning of the file it would
            // find the flags of the first block instead.
            const std::size_t flags = connectivity.find("# boundary flags\n", start);
            ASSERT_NE(flags, std::string::npos) << at;
            const std::size_t line = flags + std::string("# boundary flags\n").size();
            EXPECT_EQ(connectivity.substr(line, connectivity.find('\n', line) - line), flagsOf(*g)) << at;
        }
    }
};

TEST_F(StoredGridTree, ALocalizedBlockComesBackWithItsHalos) {
    Blocks m(false);
    m.add("quarter", 0.25, 0.5);
    std::unique_ptr<PRJGrid> g = m.calculate(false);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->numChildren(), 1);
    PRJGrid* child = g->children()[0];
    // Without an extended end the round trip would also pass if the flags were lost, so the case
    // is checked before anything is stored.
    ASSERT_TRUE(child->isHighExtended(1)) << "the calculated child carries halos";

    PDSolution s(dir().c_str(), 0, 0, nullptr);
    s.build();
    ASSERT_TRUE(g->writeToSolution(&s));
    // Here the tree is read by constructing a grid on the solution; the nested test below goes
    // through storeGridTree and readGridTree instead.
    PRJGrid back(&s, 0u, nullptr, 0);
    ASSERT_EQ(back.numChildren(), 1);
    EXPECT_TRUE(back.children()[0]->isHighExtended(1));
    expectSameTree(*g, back, "one block");
    expectFilesDescribe(*g, "one block");
    expectSystemGrid(s, *g, "one block");
    EXPECT_NE(flagsOf(*child), "0 0 0 0 0 0 ");
}

TEST_F(StoredGridTree, NestedAndOverlappingTreesReadBackAsCalculated) {
    struct Row {
        bool v11;
        bool smoothing;
    } rows[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    CalcMessages quiet;
    for (const Row& row : rows) {
        const std::string what = std::string(row.v11 ? "version 11" : "version 10") +
                                 (row.smoothing ? ", smoothing" : ", no smoothing");
        Blocks m(row.smoothing);
        // "inner" (0.2 to 0.22) lies within "outer" (0.1 to 0.45) and should become a grandchild
        // of the top. "apart" (0.6 to 0.85) meets neither of them.
        m.add("outer", 0.1, 0.45);
        m.add("inner", 0.2, 0.22);
        m.add("apart", 0.6, 0.85);
        // Overlaps "apart": left out under version 10, which does not let
        // localized grids overlap; cut with its neighbour into pieces with
        // halos on some ends only under 11.
        m.add("across", 0.75, 0.95);
        std::unique_ptr<PRJGrid> g = m.calculate(row.v11);
        ASSERT_TRUE(g) << what;
        // At least three grids below the top, one of them nested in
        // another; the overlap makes more of them under version 11.
        ASSERT_GE(g->countGridsInTree(), row.v11 ? 6 : 4) << what;
        // A grid whose parent has a parent itself lies at least two levels below the top.
        bool nested = false;
        for (PRJGrid* c : gridsOf(*g)) nested = nested || (c->parent() && c->parent()->parent());
        EXPECT_TRUE(nested) << what;

        // Each row starts from an empty directory, so part files left by the row before cannot be
        // mistaken for those of this one.
        std::filesystem::remove_all(dir());
        auto s = build();
        ASSERT_EQ(s->storeGridTree(g.get()), 1) << what;
        // An id of -1 asks for the whole tree, whereas the loop below passes the id of a single
        // part.
        std::unique_ptr<PRJGrid> back = s->readGridTree(-1, 1);
        ASSERT_TRUE(back) << what;
        expectSameTree(*g, *back, what);
        expectFilesDescribe(*g, what);
        expectSystemGrid(*s, *g, what);

        // One part on its own reads as the grid it stored.
        for (PRJGrid* c : gridsOf(*g)) {
            std::unique_ptr<PRJGrid> part = s->readGridTree(c->gridId(), 1);
            ASSERT_TRUE(part) << what << ", part " << c->gridId();
            for (int axis = 1; axis <= 3; ++axis) {
                EXPECT_EQ(activePositions(*part, axis), activePositions(*c, axis)) << what << ", part " << c->gridId();
                EXPECT_EQ(part->isLowExtended(axis), c->isLowExtended(axis)) << what << ", part " << c->gridId();
                EXPECT_EQ(part->isHighExtended(axis), c->isHighExtended(axis)) << what << ", part " << c->gridId();
            }
        }
    }
}

}  // namespace
