/*
 * Nests two touching blocks in a root grid space, puts a cell-count constraint on one, and prints
 * the x lines of both before and after the halos are classified. The base space stays outside the
 * tree and only supplies the fine lines that the constraint picks from. Ranges are set before
 * lines, lines before the constraint, and the grid is filled last, once the halos and the subspace
 * order are done.
 */
#include "DemoStep.h"

#include "grid/GridSpace.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGrid.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Points that outlive the line sets holding them.
std::vector<std::unique_ptr<PRJBasePoint>> points;

// Lines at every step over each axis's range.
void addLines(GridSpace& space, float step) {
    // Axes count from 1 to 3. The margin of 1e-4 keeps the line at the upper bound when repeated
    // adding of step lands slightly above it: a range of 0 to 10 with step 0.25 gives 41 lines.
    for (int axis = 1; axis <= 3; ++axis)
        for (float p = space.lineSet(axis).lower(); p <= space.lineSet(axis).upper() + 1e-4f; p += step) {
            // The set is given a raw pointer, so the point has to stay owned here. Growth of the
            // vector moves the unique_ptrs but not the points they own.
            points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
            space.lineSet(axis).insertLine(points.back().get(), 0.0f);
        }
}

std::string lines(const GridLineSet& set) {
    std::string out;
    char buffer[32];
    for (const auto& line : set) {
        std::snprintf(buffer, sizeof buffer, " %g", line.first);
        out += buffer;
    }
    return out;
}

}  // namespace

static DemoStep localizedBlocks(495, "A localized block with a cell-count constraint touching another", [] {
    // The base holds the single grid lines every localized line is picked
    // from; the root carries the system grid.
    GridSpace base(QARDoubleBox(0, 10, 0, 10, 0, 10), nullptr, 0);
    base.initLineSetRanges();
    addLines(base, 0.25f);
    GridSpace root(QARDoubleBox(0, 10, 0, 10, 0, 10), nullptr, 0);
    root.initLineSetRanges();
    addLines(root, 2);
    auto* a = new GridSpace(QARDoubleBox(2, 4, 2, 4, 2, 4), nullptr, 0);
    auto* b = new GridSpace(QARDoubleBox(4, 6, 2, 4, 2, 4), nullptr, 0);
    a->initLineSetRanges();
    b->initLineSetRanges();
    root.appendSubspace(a);
    root.appendSubspace(b);
    root.propagateTolerances(0, 0.01f, 0.01f, 0.01f, nullptr);
    // With ranges equal to the boxes, a step of 2 adds only the block's two faces on each axis, 2
    // and 4, while the step of 1 below adds 4, 5 and 6 along x for the second block.
    addLines(*a, 2);
    addLines(*b, 1);
    // At least 8 cells across the first block along x.
    a->localizeGridConstraint(1, 8, 0.01f, &base);
    std::printf("  the blocks touch face to face: %s\n", root.hasTouchingSubspaces() ? "yes" : "no");
    std::printf("  extra cells each would impose on the other: first %lld, second %lld\n",
                a->imposedCellCount(&root), b->imposedCellCount(&root));
    std::printf("  first block x lines:%s\n", lines(a->lineSet(1)).c_str());
    std::printf("  second block x lines:%s\n", lines(b->lineSet(1)).c_str());
    root.classifyHalos();
    std::printf("  first block x lines with halos:%s\n", lines(a->lineSet(1)).c_str());
    std::printf("  second block x lines with halos:%s\n", lines(b->lineSet(1)).c_str());
    root.initSubspaceOrder();
    PRJGrid grid;
    int counter = 0;
    root.fillGrid(&grid, counter);
    std::printf("  child grids: %d; first holds %d cells, second %d; the tree %d\n", grid.numChildren(),
                grid.children()[0]->numCellsStored(), grid.children()[1]->numCellsStored(), grid.numCellsStored());
    return 0;
});
