// Overlapping localized grids through the whole calculation: decomposed
// under version 11, and rejected past the project's overlap limit without
// leaving the model linked to grid spaces that are gone.
#include <gtest/gtest.h>

#include <memory>

#include "grid/GridCalculation.h"
#include "grid/GridDecomposer.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "smartparts/GOFan.h"
#include "tests/grid/calculation/CalculationSupport.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// A project whose overlap limit is read from the given text (null: the
// default), with two localized blocks that overlap partly.
struct OverlappingBlocks {
    explicit OverlappingBlocks(const char* overlapLimit) {
        {
            ScopedEnvironment limit("MAX_NUMBER_OF_OVERLAPS", overlapLimit);
            project = std::make_unique<Project>(PRJGeometricModel::standardModel);
        }
        first = block("first", {0.1, 0.1, 0.1}, {0.3, 0.2, 0.2});
        second = block("second", {0.3, 0.15, 0.15}, {0.3, 0.2, 0.2});
    }
    ~OverlappingBlocks() { setGriddingVersion(wasV11); }
    OverlappingBlocks(const OverlappingBlocks&) = delete;
    OverlappingBlocks& operator=(const OverlappingBlocks&) = delete;

    PRJSolidCuboid* block(const char* name, CGVector low, CGVector size) {
        auto* c = new PRJSolidCuboid(qarserial(), low, size);
        c->setName(name);
        c->setLocalizedGrid(1);
        project->getPRJGeometricModel()->getRootAssembly()->addChild(c);
        return c;
    }
    bool unlinked() const {
        for (const PRJSolidCuboid* c : {first, second})
            if (c->getOwnGridSpace() || c->getParentGridSpace()) return false;
        return true;
    }

    bool wasV11 = isV11Gridding();
    std::unique_ptr<Project> project;
    PRJSolidCuboid* first = nullptr;
    PRJSolidCuboid* second = nullptr;
};

TEST(OverlappingGridCalculation, VersionElevenKeepsBothBlocksAndCutsTheOverlap) {
    CalcMessages messages;
    OverlappingBlocks m(nullptr);
    const bool v11 = true;
    std::unique_ptr<PRJGrid> grid(calculateGrid(m.project.get(), &v11));
    ASSERT_TRUE(grid);
    // Both blocks and the pieces their overlap was cut into become grids.
    EXPECT_GT(grid->numChildren(), 2);
    EXPECT_TRUE(messages.of(4000, 2, 5).empty()) << "no block is given up";
    EXPECT_TRUE(messages.of(4000, 1, 999).empty());
    EXPECT_TRUE(m.unlinked());
    EXPECT_TRUE(GridSpaceOverlappable::removableGrids().empty());
}

TEST(OverlappingGridCalculation, ARejectedGridLeavesTheModelUnlinked) {
    CalcMessages messages;
    OverlappingBlocks m("0");
    const bool v11 = true;
    EXPECT_THROW(calculateGrid(m.project.get(), &v11), GridDecomposer::V11GridRejected);
    EXPECT_TRUE(m.unlinked());
    EXPECT_TRUE(GridSpaceOverlappable::removableGrids().empty());
    // The model can be gridded again once the limit allows it.
    OverlappingBlocks again(nullptr);
    std::unique_ptr<PRJGrid> grid(calculateGrid(again.project.get(), &v11));
    ASSERT_TRUE(grid);
    EXPECT_GT(grid->numChildren(), 2);
}

TEST(OverlappingGridCalculation, ARejectedGridReleasesTheConstraintsMadeForAFan) {
    // A fan inside the overlap, asking for inflation on its z faces: the
    // decomposition makes grid constraints of its own for it.
    CalcMessages messages;
    OverlappingBlocks m("0");
    FanRecord r;
    r.setUInt32(FanRecord::FanType, 0);
    r.setDouble(FanRecord::HubDiameter, 0.02);
    r.setDouble(FanRecord::OuterDiameter, 0.08);
    r.setDouble(FanRecord::FanDepth, 0.02);
    r.setUInt32(FanRecord::FanModel, GOFan::Facet4);
    r.setFloat(316, 1.0f);
    auto* fan = new GOFan(r, nullptr, nullptr);
    fan->setName("Fan");
    fan->setOrigin(CGVector{0.32, 0.17, 0.2}, true);
    const int switches[6] = {0, 0, 0, 0, 1, 1};
    fan->setGridSpaceSingleBoxFlags(switches);
    m.project->getPRJGeometricModel()->getRootAssembly()->addChild(fan);
    const bool v11 = true;
    EXPECT_THROW(calculateGrid(m.project.get(), &v11), GridDecomposer::V11GridRejected);
    EXPECT_TRUE(m.unlinked());
    EXPECT_EQ(fan->getOwnGridSpace(), nullptr);
    EXPECT_EQ(fan->getOwningGridSpace(), nullptr);
}

}  // namespace
