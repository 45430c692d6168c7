/*
 * Calculates the grid of the same two overlapping blocks under versions 10 and 11 and prints each
 * resulting tree with the start of its connectivity file. Each pass builds a project, adds the
 * blocks with localized grids, calculates, prints, and then writes and reads back the file in a
 * temporary directory. The step fails if a calculation gives no grid; a missing directory just
 * skips the file part.
 */
#include "DemoStep.h"

#include "grid/GridCalculation.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

void printTree(PRJGrid* grid, int depth) {
    qarserial creator;
    grid->creatorSerial(creator);
    // Room for 32 characters and the closing zero. Filling it with zeros keeps it a terminated
    // string.
    char serial[33] = {0};
    creator.toChars(serial);
    // The width 2 * depth applied to an empty string gives the indentation.
    std::printf("  %*sgrid %d: %d x %d x %d lines, %d cells in its tree, creator %s\n", 2 * depth, "",
                grid->gridId(), grid->numCellsX(true) + 1, grid->numCellsY(true) + 1, grid->numCellsZ(true) + 1,
                grid->numCellsStored(), serial);
    for (PRJGrid* child : grid->children()) printTree(child, depth + 1);
}

// Two localized blocks that overlap partly, gridded once under each
// version: nested gridding keeps one of them and says why, overlapping
// gridding cuts the overlap into spaces of its own.
int overlappingBlocks() {
    char pattern[] = "/tmp/qarhost-grid-XXXXXX";
    const char* directory = ::mkdtemp(pattern);
    for (int version = 10; version <= 11; ++version) {
        // A new project for each version keeps the first calculation from influencing the second.
        Project project(PRJGeometricModel::standardModel);
        PRJAssembly* root = project.getPRJGeometricModel()->getRootAssembly();
        // With the size of 0.3 by 0.2 by 0.2 used below, the blocks cover x 0.1 to 0.4 and 0.3 to
        // 0.6. They share x 0.3 to 0.4 and 0.15 to 0.3 in both y and z.
        const CGVector lows[2] = {{0.1, 0.1, 0.1}, {0.3, 0.15, 0.15}};
        const char* names[2] = {"left block", "right block"};
        for (int i = 0; i < 2; ++i) {
            auto* block = new PRJSolidCuboid(qarserial(), lows[i], CGVector{0.3, 0.2, 0.2});
            block->setName(names[i]);
            block->setLocalizedGrid(1);
            root->addChild(block);
        }
        const bool v11 = version == 11;
        std::printf("  version %d:\n", version);
        // The version is chosen by a flag passed by address. The grid is declared after the
        // project and is thus released before it.
        std::unique_ptr<PRJGrid> grid(calculateGrid(&project, &v11));
        if (!grid) return 1;
        printTree(grid.get(), 0);
        if (!directory) continue;
        grid->writeConnectivity(directory);
        const std::string path = std::string(directory) + "/connectivity_space0";
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("  connectivity file of the top grid, %zu bytes, first lines:\n", text.size());
        std::size_t at = 0;
        for (int line = 0; line < 12 && at < text.size(); ++line) {
            // A last line without a newline gives npos. substr then stops at the end of the text,
            // and the next statement but one ends the loop.
            const std::size_t end = text.find('\n', at);
            std::printf("    %s\n", text.substr(at, end - at).c_str());
            at = end == std::string::npos ? text.size() : end + 1;
        }
        std::remove(path.c_str());
    }
    // A directory has to be empty to be removed, which is why the file is deleted in each pass.
    if (directory) std::remove(directory);
    return 0;
}

}  // namespace

static DemoStep gridCalculation(535, "Two overlapping localized blocks gridded nested and overlapping",
                                overlappingBlocks);
