#ifndef QARCORE_BENCH_OVERLAPPING_BLOCKS_H
#define QARCORE_BENCH_OVERLAPPING_BLOCKS_H

// k mutually overlapping localized grid spaces under version-11 gridding:
// cubes of side k + 1, each shifted by k / (k + 1) from the one before
// along x or along the diagonal, so that every pair overlaps in part, in a
// root space without object. The benchmarks time their decomposition and
// the decomposition tests compare what it leaves with stored results.
#include <memory>
#include <string>
#include <vector>

#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/Project.h"

struct OverlappingBlocks {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    std::vector<std::unique_ptr<PRJSolidCuboid>> objects;
    std::unique_ptr<GridSpaceOverlappable> root;
    bool wasV11 = isV11Gridding();

    // Block i is named "B<i>", its space "B<i>:GRIDSPACE".
    OverlappingBlocks(int k, bool diagonal) {
        setGriddingVersion(true);
        GridSpaceOverlappable::setPartialOverlapCount(0);
        const double extent = 2.0 * k + 4.0;
        root = std::make_unique<GridSpaceOverlappable>(QARDoubleBox(0, extent, 0, extent, 0, extent), nullptr, 0);
        for (int i = 0; i < k; ++i) {
            const double lo = 1.0 + i * (static_cast<double>(k) / (k + 1));
            const CGVector min{lo, diagonal ? lo : 1.0, diagonal ? lo : 1.0};
            const CGVector size{k + 1.0, k + 1.0, k + 1.0};
            objects.push_back(std::make_unique<PRJSolidCuboid>(qarserial(), min, size));
            objects.back()->setLocalizedGrid(1);
            objects.back()->setName(("B" + std::to_string(i)).c_str());
            auto* space = new GridSpaceOverlappable(
                QARDoubleBox(min.x, min.x + size.x, min.y, min.y + size.y, min.z, min.z + size.z),
                objects.back().get(), 0);
            space->setName(("B" + std::to_string(i) + ":GRIDSPACE").c_str());
            if (!root->insertOverlappable(space, false)) delete space;
        }
    }
    ~OverlappingBlocks() {
        root.reset();
        deleteRemovableGrids();
        setGriddingVersion(wasV11);
    }
    OverlappingBlocks(const OverlappingBlocks&) = delete;
    OverlappingBlocks& operator=(const OverlappingBlocks&) = delete;
};

#endif
