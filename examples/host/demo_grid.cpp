/*
 * Builds a grid from coarse domain lines, the key points of two blocks and a patch, writes it to a
 * text file and reads that file into a second grid. The lines, cell ranges and counts printed at
 * the end come from the second grid, so a loss in writing or reading would show there. The key
 * points go in before the patch, and the patch before the file is written.
 */
#include "DemoStep.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "grid/PRJGridPatchList.h"
#include "io/SysFile.h"
#include "model/objects/PRJCutOut.h"

namespace {

struct Block {
    const char* name;
    float low[3];
    float high[3];
};

void printAxes(PRJGrid& grid)
{
    const char* const labels[3] = {"x", "y", "z"};
    // Axes are numbered from 1 while the labels start at 0, hence the axis - 1.
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* list = grid.axisList(axis);
        std::printf("  %s: %u lines, %d cells:", labels[axis - 1], list->numEntries(), grid.numCells(axis));
        // A line that is not a key point is marked with an apostrophe after its position.
        for (std::uint32_t i = 0; i < list->numEntries(); ++i)
            std::printf(" %.3g%s", list->position(i), list->isKeyPoint(i) ? "" : "'");
        std::printf("\n");
    }
}

} // namespace

static DemoStep gridFile(160, "A grid from the key points of two blocks and a patch, through its grid file", [] {
    // The domain: 10 x 4 x 2 with coarse spacing.
    const float x[2] = {0.0f, 10.0f};
    const float y[2] = {0.0f, 4.0f};
    const float z[2] = {0.0f, 2.0f};
    PRJGrid grid(x, 2, y, 2, z, 2, false);

    const Block blocks[2] = {{"Board", {1.0f, 1.0f, 0.5f}, {6.0f, 3.0f, 0.6f}},
                             {"Chip", {2.0f, 1.5f, 0.6f}, {2.8f, 2.3f, 1.0f}}};
    PRJCutOut owners[2];
    for (int b = 0; b < 2; ++b) {
        owners[b].setName(blocks[b].name);
        for (int axis = 1; axis <= 3; ++axis) {
            grid.axisList(axis)->insertKeyPoint(&owners[b], blocks[b].low[axis - 1]);
            grid.axisList(axis)->insertKeyPoint(&owners[b], blocks[b].high[axis - 1]);
        }
    }
    // Four more cells across the chip along x.
    GridPatchRecord record;
    record.setInt32(52, 1);
    // The patch runs between the chip's own bounds in x. Four equal cells over the 0.8 between
    // them would be 0.2 wide.
    record.setFloat(56, 2.0f);
    record.setFloat(64, 2.8f);
    record.setInt32(76, 4);
    PRJGridPatch patch(record);
    grid.applyGridPatch(&patch);
    std::printf("  patch placed %d cells from %.3g to %.3g\n", patch.getAppliedCellCount(), patch.getAppliedStart(),
                patch.getAppliedEnd());

    // The process id in the name keeps two runs at the same time from using one file.
    const std::string path = "/tmp/qarhost-grid-" + std::to_string(::getpid()) + ".txt";
    SysFile out(path.c_str());
    const bool written = out.open(1, 1) && grid.writeGridFile(out);
    // Closed before the size is taken and the file is read again, so that buffered text has
    // reached it.
    out.close();
    std::printf("  grid file written: %s (%lld bytes)\n", written ? "ok" : "FAILED",
                static_cast<long long>(SysFile(path.c_str()).size()));
    SysFile in(path.c_str());
    if (!in.open(0, 1))
        return 1;
    // The grid is read in the constructor, so the file can be closed and deleted before the grid
    // is used.
    PRJGrid back(in, 0, nullptr);
    in.close();
    SysFile(path.c_str()).remove();
    printAxes(back);

    QARIntBox cells;
    back.cellBox(cells, QARDoubleBox(2.0, 2.8, 1.5, 2.3, 0.6, 1.0));
    // Adding 1 to the lower index turns a range counted from 0 with an open end into one counted
    // from 1 with both ends included: 3 and 7 print as 4..7, four cells.
    std::printf("  cells of the chip: x %d..%d, y %d..%d, z %d..%d\n", cells.xmin + 1, cells.xmax, cells.ymin + 1,
                cells.ymax, cells.zmin + 1, cells.zmax);
    std::printf("  cell count of the grid: %d\n", back.numCellsStored());
    return written && back.numCellsStored() > 0 ? 0 : 1;
});
