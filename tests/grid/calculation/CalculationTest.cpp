// The grid calculation of a project: the system grid alone, localized
// grids nested as child grids, the two-dimensional model, the version
// choice and the internal-lines check.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "grid/GridCalculation.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GONetwork.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "tests/grid/calculation/CalculationSupport.h"

namespace {

// A project with a standard geometric model, plus shortcuts to fill it. Blocks are handed to the
// root assembly, and the returned pointers are meant for use while the model lives.
struct Model {
    Project project{PRJGeometricModel::standardModel};
    PRJAssembly* root() { return project.getPRJGeometricModel()->getRootAssembly(); }
    PRJOverAll* domain() { return project.getPRJGeometricModel()->getDomain(0); }
    // A cuboid of the root assembly; localized when asked.
    PRJSolidCuboid* block(const char* name, CGVector low, CGVector size, bool localized) {
        auto* c = new PRJSolidCuboid(qarserial(), low, size);
        c->setName(name);
        c->setLocalizedGrid(localized ? 1 : 0);
        root()->addChild(c);
        return c;
    }
    void twoDimensional() {
        PRJModelData::Record r;
        // The whole record is read first and written back, so that the fields other than the
        // dimensionality keep their values.
        project.getModelData(r);
        r.setInt32(PRJModelData::Dimensionality, 0);
        project.setModelData(r);
    }
};

// Counts active lines without the first and last entry, so five entries check indexes 1 to 3.
// Writing the bound as i + 1 keeps lists of zero or one entry at a count of 0.
int interiorActive(PRJGridList* list) {
    int n = 0;
    for (std::uint32_t i = 1; i + 1 < list->numEntries(); ++i) n += list->isActive(i) ? 1 : 0;
    return n;
}

TEST(GridCalculation, ProjectsWithoutModelOrRootGiveNothing) {
    EXPECT_EQ(calculateGrid(nullptr), nullptr);
    Project bare;
    EXPECT_EQ(calculateGrid(&bare), nullptr);
}

TEST(GridCalculation, WithoutLocalizedGridsTheSystemGridStandsAlone) {
    Model m;
    m.block("plain", {0.1, 0.1, 0.1}, {0.2, 0.2, 0.2}, false);
    // Pointing to false asks for version ten gridding. Calls without this argument leave the
    // choice to calculateGrid.
    const bool v10 = false;
    std::unique_ptr<PRJGrid> grid(calculateGrid(&m.project, &v10));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->gridId(), 0);
    EXPECT_EQ(grid->numChildren(), 0);
    EXPECT_EQ(grid->unlocalizedGrid(), nullptr);
    EXPECT_EQ(grid->rootGridSpace(), nullptr);
    // With no child grid, the stored cells are just the product of the cell counts along the three
    // axes.
    EXPECT_EQ(grid->numCellsStored(), grid->numCellsX(true) * grid->numCellsY(true) * grid->numCellsZ(true));
    EXPECT_GT(grid->numCellsStored(), 0);
    // The version choice can still be read after the call, so it outlasts the calculation.
    EXPECT_FALSE(isV11Gridding());
}

TEST(GridCalculation, TwoDimensionalModelsKeepNoInteriorZLine) {
    Model m;
    m.twoDimensional();
    m.block("plain", {0.1, 0.1, 0.1}, {0.2, 0.2, 0.2}, false);
    std::unique_ptr<PRJGrid> grid(calculateGrid(&m.project));
    ASSERT_TRUE(grid);
    // No active line between the two z ends means a single layer of cells in z, and the product
    // below must hold for that case as well.
    EXPECT_EQ(interiorActive(grid->axisList(3)), 0);
    EXPECT_EQ(grid->numCellsStored(), grid->numCellsX(true) * grid->numCellsY(true) * grid->numCellsZ(true));
}

TEST(GridCalculation, ALocalizedBlockBecomesAChildGrid) {
    // Declared before the model, so it is destroyed after it and also records what is posted while
    // the model is torn down.
    CalcMessages messages;
    Model m;
    PRJSolidCuboid* block = m.block("local", {0.2, 0.2, 0.2}, {0.2, 0.2, 0.2}, true);
    std::unique_ptr<PRJGrid> grid(calculateGrid(&m.project));
    ASSERT_TRUE(grid);
    // Has to stop the test on failure, because the first child is read right after it.
    ASSERT_EQ(grid->numChildren(), 1);
    const PRJGrid* child = grid->children()[0];
    EXPECT_EQ(child->gridId(), 1);
    qarserial creator;
    child->creatorSerial(creator);
    EXPECT_EQ(creator, block->serial());
    // Once a child exists, the top grid also keeps a version of itself without localization; the
    // test without localized blocks finds null here.
    ASSERT_TRUE(grid->unlocalizedGrid());
    EXPECT_EQ(grid->rootGridSpace(), nullptr);
    // No object keeps a link to a grid space.
    EXPECT_EQ(block->getOwnGridSpace(), nullptr);
    EXPECT_EQ(block->getParentGridSpace(), nullptr);
    EXPECT_TRUE(GridSpaceOverlappable::removableGrids().empty());
    // The top grid carries the inner lines of the child too.
    const PRJGridList* x = grid->axisList(1);
    // The child is reached through a const pointer, and the cast gives access to its axis list,
    // from which positions are read.
    const PRJGridList* cx = const_cast<PRJGrid*>(child)->axisList(1);
    for (std::uint32_t i = cx->firstInnerIndex() + 1; i < cx->lastInnerIndex(); ++i)
        EXPECT_NE(x->findAt(cx->position(i)), nullptr) << cx->position(i);
    EXPECT_GT(grid->numCellsStored(), grid->unlocalizedGrid()->numCellsX(true));
    EXPECT_TRUE(messages.of(4000, 1, 999).empty());
}

TEST(GridCalculation, OverlappingLocalizedBlocksUnderVersionTenKeepOne) {
    CalcMessages messages;
    Model m;
    m.block("first", {0.1, 0.1, 0.1}, {0.3, 0.2, 0.2}, true);
    // The first block spans 0.1 to 0.4 in x and this one 0.3 to 0.6. They also cross in y and z,
    // so neither contains the other and one of them loses its child grid with a warning.
    m.block("second", {0.3, 0.15, 0.15}, {0.3, 0.2, 0.2}, true);
    const bool v10 = false;
    std::unique_ptr<PRJGrid> grid(calculateGrid(&m.project, &v10));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->numChildren(), 1);
    EXPECT_FALSE(messages.of(4000, 2, 5).empty());
}

TEST(GridCalculation, AGiveUpWithATextKeepsTheSystemGrid) {
    // A minimum cell size that is no length cannot be localized. The
    // attribute outlives the model that refers to it.
    PRJGridConstraintP::Record record;
    // Fills the whole record first; the fields set below would be overwritten if this came later.
    initGridConstraintRecord(record, nullptr, nullptr);
    record.setInt32(PRJGridConstraintP::meshModeOffset, 1);
    record.setInt32(PRJGridConstraintP::minimumNumberOffset, 5);
    record.setFloat(PRJGridConstraintP::minimumSizeOffset, -1.0f);
    // The size is switched on together with its value, so that the -1 counts in the calculation.
    record.setInt32(PRJGridConstraintP::minimumSizeOnOffset, 1);
    auto constraint = std::make_unique<PRJGridConstraintP>(record);
    CalcMessages messages;
    Model m;
    PRJSolidCuboid* block = m.block("local", {0.2, 0.2, 0.2}, {0.2, 0.2, 0.2}, true);
    block->attachGridConstraint(constraint.get(), 1);
    std::unique_ptr<PRJGrid> grid(calculateGrid(&m.project));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->gridId(), 0);
    EXPECT_EQ(grid->rootGridSpace(), nullptr);
    // The fallback grid may hold its lines in either place, so one of the two is enough.
    ASSERT_TRUE(grid->keyPoints() || grid->unlocalizedGrid());
    const auto warned = messages.of(4000, 2, 5);
    // Exactly one warning, checked before its text is read by index.
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].text, "Localizing Grid: NONE of the grid has been localized!");
    // This message may be absent. The text is read when there is one, since the first half of the
    // condition ends the check on an empty result.
    EXPECT_TRUE(messages.of(4000, 1, 999).empty() ||
                messages.of(4000, 1, 999)[0].text.find("Unknown exception") == std::string::npos);
    EXPECT_EQ(block->getOwnGridSpace(), nullptr);
}

// An extended low end takes up two lines. In the second row -1 and -0.5 are outside, which leaves
// 0 as the one inner line and is refused; the third row adds 1, has two and passes. A lone line
// without extension is refused as well.
TEST(GridCalculation, InternalLinesNeedTwoInnerLinesPerAxis) {
    struct Row {
        std::vector<float> positions;
        int low, high;
        bool refused;
    } rows[] = {
        {{0, 1}, 0, 0, false},
        {{-1, -0.5f, 0}, 1, 0, true},
        {{-1, -0.5f, 0, 1}, 1, 0, false},
        {{0}, 0, 0, true},
    };
    for (const Row& row : rows) {
        CalcMessages messages;
        PRJGridList list(row.positions.data(), static_cast<int>(row.positions.size()), 1, true, row.low, row.high);
        std::unique_ptr<PRJGridList> merged(PRJGrid::mergeAxisLines(nullptr, nullptr, list, 1));
        EXPECT_EQ(messages.of(4000, 1, 16).size(), row.refused ? 1u : 0u) << row.positions.size();
        // A refusal shows in the message alone: the merged list is returned for the refused rows
        // too.
        ASSERT_TRUE(merged);
    }
}

TEST(GridCalculation, CompactNetworksReachingIntoALocalizedGridAreConverted) {
    // Runs the same model with and without localization, so the difference in the network's state
    // comes from the localized block.
    for (bool localized : {false, true}) {
        Model m;
        GONetworkRecord r;
        r.bodyLengthX0 = 0.02f;
        r.bodyWidthY0 = 0.01f;
        r.twoRTopThickness = 0.001f;
        r.twoRBottomThickness = 0.002f;
        auto* network = new GONetwork(r, nullptr);
        network->setName("U1");
        // Walked whatever product runs the tests.
        network->setStatus(0);
        m.root()->addChild(network);
        m.block("local", {0.01, 0.002, 0.001}, {0.02, 0.02, 0.02}, localized);
        // Starts from the opposite of the expected state, so the calculation has to change the
        // flag in both rounds: it converts the network near a localized grid and reverts it
        // otherwise.
        network->setConverted(!localized);
        std::unique_ptr<PRJGrid> grid(calculateGrid(&m.project));
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->numChildren(), localized ? 1 : 0);
        EXPECT_EQ(network->isConverted(), localized);
    }
}

}  // namespace
