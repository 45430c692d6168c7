/*
 * Decomposes two overlapping blocks into grid spaces and prints the tree before and after. The
 * spaces are inserted under a root that covers the domain, and GridDecomposer then changes that
 * tree in place. The tree lives in an inner scope, so that it is gone before deleteRemovableGrids
 * is called. A rejected decomposition is reported and makes the step return 1.
 */
#include "DemoStep.h"

#include "grid/GridDecomposer.h"
#include "grid/GridSpaceOverlappable.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The grid spaces of the tree, indented by depth.
void printTree(const GridSpace& space, int depth) {
    const QARDoubleBox box = space.getLocalBox();
    std::printf("  %*s%s  [%g,%g]x[%g,%g]x[%g,%g]\n", 2 * depth, "", space.getName(), box.xmin, box.xmax, box.ymin,
                box.ymax, box.zmin, box.zmax);
    // An empty slot is skipped, so the count may be larger than the number of spaces printed.
    for (std::size_t i = 0; i < space.subspaceCount(); ++i)
        if (const GridSpace* s = space.subspaceAt(static_cast<int>(i))) printTree(*s, depth + 1);
}

}  // namespace

static DemoStep overlappingBlocks(499, "Two partly overlapping blocks with localized grids, decomposed", [] {
    Project project(PRJGeometricModel::standardModel);
    // The large block spans 1 to 5 on each axis and the small one 4 to 6, so they share the cube
    // from 4 to 5. Of the small block's volume of 8, a volume of 7 lies outside the large one.
    PRJSolidCuboid large(qarserial(), CGVector{1, 1, 1}, CGVector{4, 4, 4});
    PRJSolidCuboid small(qarserial(), CGVector{4, 4, 4}, CGVector{2, 2, 2});
    large.setName("Large");
    small.setName("Small");
    int status = 0;
    {
        // Only the blocks' grids take part: the domain's grid space stands
        // for the system grid.
        GridSpaceOverlappable root(QARDoubleBox(0, 10, 0, 10, 0, 10), nullptr, 0);
        root.setName("System");
        for (PRJSolidCuboid* block : {&large, &small}) {
            block->setLocalizedGrid(1);
            const QARDoubleBox box = block->getGlobalBox();
            auto* space = new GridSpaceOverlappable(box, block, 0);
            space->setName((std::string(block->getName()) + ":GRIDSPACE").c_str());
            // On success the space belongs to the tree. If the root refuses it, it still belongs
            // to this loop and is deleted here.
            if (!root.insertOverlappable(space, false)) delete space;
        }
        std::printf("  before the decomposition:\n");
        printTree(root, 1);
        try {
            GridDecomposer decomposer(&root, &project);
            decomposer.decompose();
        } catch (const GridDecomposer::V11GridRejected& rejected) {
            std::printf("  rejected: %u pieces\n", rejected.pieceCount);
            // The tree is printed below even after a rejection, but the step then counts as
            // failed.
            status = 1;
        }
        std::printf("  after it: the larger block keeps its box and holds the common part as an\n"
                    "  intersection (_INTERS_); the smaller one is cut into atomic spaces (_0, _1, ...)\n");
        printTree(root, 1);
    }
    // This comes after the closing brace above, where the root is destroyed.
    deleteRemovableGrids();
    return status;
});
