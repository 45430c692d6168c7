/*
 * The step stores a switched-off key point and a grid patch in a project, then has the project
 * apply them and its smoothing to a grid. Key points are switched off before the patches add
 * cells, and checked again once smoothing is done. printAxis() shows the resulting lines.
 */
#include "DemoStep.h"

#include <cstdio>
#include <memory>

#include "grid/PRJGrid.h"
#include "grid/PRJGridPatchList.h"
#include "model/project/Project.h"

namespace {

void printAxis(const char* label, PRJGrid& grid, int axis) {
    const PRJGridList* list = grid.axisList(axis);
    std::printf("  %s:", label);
    // Inactive lines stay in the list and are marked, so positions and states can be compared.
    for (std::uint32_t i = 0; i < list->numEntries(); ++i)
        std::printf(" %.3f%s", list->position(i), list->isActive(i) ? "" : "(off)");
    std::printf("\n");
}

}  // namespace

static DemoStep gridHandOver(90, "The project hands its key points, patches and smoothing to a grid", [] {
    Project project;
    const float off[] = {0.5f};
    // Axis 1 is x, and 0.5 matches the middle entry of xs below.
    project.getPRJDeactiveKeypoints()->set(1, off, 1);

    GridPatchRecord record;
    record.setInt32(52, 2);      // direction y
    record.setFloat(56, 0.0f);   // from
    record.setFloat(64, 0.5f);   // to
    record.setInt32(76, 4);      // four more cells
    // The patch is allocated here and left to the project's list.
    project.getPRJGridPatchList()->add(new PRJGridPatch(record));

    const float xs[] = {0.0f, 0.5f, 1.0f};
    const float ys[] = {0.0f, 1.0f};
    PRJGrid grid(xs, 3, ys, 2, ys, 2, false);
    project.deactivateKeypoints(&grid);
    // Direction 2 is y, the same as in the patch record.
    project.addGridPatches(&grid, 2);
    project.applyGridSmoothing(&grid);
    project.checkDeactivatedKeypoints(&grid);
    printAxis("x", grid, 1);
    printAxis("y", grid, 2);
    std::printf("  de-activated x key points kept: %zu\n", project.getPRJDeactiveKeypoints()->count(1));
    return 0;
});
