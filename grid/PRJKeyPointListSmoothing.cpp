// The project's system-grid settings applied to the three lists of a grid.

#include <cstdint>

#include "grid/PRJKeyPointList.h"
#include "model/entity/ProductFeature.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"

// Each axis is settled on its own, so one can be limited by size while another gets a cell count.
// The lists stay untouched when the project has no smoothing settings for the running product's
// analysis.
void PRJKeyPointList::applyGridSmoothing(Project* project) {
    if (!project) return;
    const PRJGridSmooth* smooth =
        project->getGridSmoothFor(static_cast<std::int32_t>(getProductFeatureMasks().analysis));
    if (!smooth) return;
    const PRJGridSmooth::Record& record = smooth->record();
    const double percents[3] = {smooth->getMaximumSizeX(), smooth->getMaximumSizeY(), smooth->getMaximumSizeZ()};
    for (int axis = 1; axis <= 3; ++axis) {
        // The same field offsets serve all three axes, each added to the start of the axis's
        // group.
        const std::size_t group = PRJGridSmooth::axisGroup(axis);
        const float spacing = record.getFloat(group + PRJGridSmooth::MinimumSize);
        if (record.getInt32(group + PRJGridSmooth::SpacingByMaximumSize) != 0) {
            // On an axis 5 long, 20 per cent becomes a limit of 1 in limitCellSize.
            const auto percent = static_cast<float>(percents[axis - 1]);
            if (axis == 1) limitCellSizeX(percent, spacing);
            if (axis == 2) limitCellSizeY(percent, spacing);
            if (axis == 3) limitCellSizeZ(percent, spacing);
        } else {
            // A count below one asks for nothing, as on the project grid.
            const std::int32_t count = record.getInt32(group + PRJGridSmooth::MinimumNumber);
            if (count < 1) continue;
            // The test above keeps negative counts from this cast, which would turn -1 into
            // 4294967295 cells.
            const auto cells = static_cast<unsigned>(count);
            if (axis == 1) ensureCellCountX(cells, spacing);
            if (axis == 2) ensureCellCountY(cells, spacing);
            if (axis == 3) ensureCellCountZ(cells, spacing);
        }
    }
}
