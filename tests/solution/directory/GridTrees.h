#ifndef QARCORE_TESTS_SOLUTION_DIRECTORY_GRIDTREES_H
#define QARCORE_TESTS_SOLUTION_DIRECTORY_GRIDTREES_H

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "model/objects/PRJSolidCuboid.h"

#include <memory>
#include <vector>

namespace solutiontest {

// A grid of key points along x, y and z; localized grids carry flags lines.
inline PRJGrid* keyGrid(std::vector<float> x, std::vector<float> y, std::vector<float> z, bool localized,
                        PRJEntity* creator = nullptr) {
    PRJGridList lx(x.data(), static_cast<int>(x.size()), 1, localized, 0, 0);
    PRJGridList ly(y.data(), static_cast<int>(y.size()), 2, localized, 0, 0);
    PRJGridList lz(z.data(), static_cast<int>(z.size()), 3, localized, 0, 0);
    return new PRJGrid(new PRJKeyPointList(lx, ly, lz), creator);
}

inline PRJGrid* addChildGrid(PRJGrid* parent, PRJGrid* grid, int id) {
    grid->setGridId(id);
    parent->adoptChild(grid);
    return grid;
}

// A system grid of 4 x 2 x 1 cells over [0, 4] x [0, 4] x [0, 4] with
// localized grids made by two cuboids: grid 1 over [0, 1]^3 (2 x 1 x 1
// cells) and, when asked, grid 2 over [2, 3]^3.
struct GridTree {
    PRJSolidCuboid a{qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1}};
    PRJSolidCuboid b{qarserial(), CGVector{2, 2, 2}, CGVector{1, 1, 1}};
    std::unique_ptr<PRJGrid> top{keyGrid({0, 1, 2, 3, 4}, {0, 2, 4}, {0, 4}, false)};
    PRJGrid* first = nullptr;
    PRJGrid* second = nullptr;
    explicit GridTree(int children = 2) {
        if (children >= 1) first = addChildGrid(top.get(), keyGrid({0, 0.5f, 1}, {0, 1}, {0, 1}, true, &a), 1);
        if (children >= 2) second = addChildGrid(top.get(), keyGrid({2, 2.5f, 3}, {2, 3}, {2, 3}, true, &b), 2);
    }
};

}  // namespace solutiontest

#endif
