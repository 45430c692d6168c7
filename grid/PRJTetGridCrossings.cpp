#include "model/objects/PRJTet.h"

#include "core/CGPlane.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"

#include <cstdint>

// Where the grid lines of a project grid cross a tetrahedron's sloping face.

namespace {

// Longer crossing lists than this are refused rather than allocated: a
// grid of a thousand lines per axis needs three million values.
constexpr std::int64_t maxCrossings = std::int64_t(1) << 28;

} // namespace

bool PRJTet::computeGridIntersections(PRJGrid& grid)
{
    xCrossings.clear();
    yCrossings.clear();
    zCrossings.clear();
    QARIntBox box;
    grid.indexBox(box, getGlobalBox(), 1);
    const int i0 = box.xmin < 0 ? 0 : box.xmin;
    const int j0 = box.ymin < 0 ? 0 : box.ymin;
    const int k0 = box.zmin < 0 ? 0 : box.zmin;
    const int i1 = box.xmax;
    const int j1 = box.ymax;
    const int k1 = box.zmax;
    // An index box that lies before the grid on some axis has no lines to
    // cross; 64-bit products keep large grids from wrapping.
    if (i1 < i0 || j1 < j0 || k1 < k0)
        return false;
    const std::int64_t ni = std::int64_t(i1) - i0 + 1;
    const std::int64_t nj = std::int64_t(j1) - j0 + 1;
    const std::int64_t nk = std::int64_t(k1) - k0 + 1;
    if (nj * nk > maxCrossings || ni * nk > maxCrossings || ni * nj > maxCrossings)
        return false;
    PRJGridList* xs = grid.axisList(1);
    PRJGridList* ys = grid.axisList(2);
    PRJGridList* zs = grid.axisList(3);
    if (!xs || !ys || !zs)
        return false;
    auto at = [](PRJGridList* list, int index) {
        return static_cast<double>(list->position(static_cast<std::uint32_t>(index)));
    };
    xCrossings.reserve(static_cast<std::size_t>(nj * nk));
    yCrossings.reserve(static_cast<std::size_t>(ni * nk));
    zCrossings.reserve(static_cast<std::size_t>(ni * nj));
    const CGPlane& plane = *slopePlane_;
    const double zLength = at(zs, k1) - at(zs, k0);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            zCrossings.push_back(plane.axisIntersection(CGVector(at(xs, i), at(ys, j), at(zs, k0)), zLength, 3));
    const double xLength = at(xs, i1) - at(xs, i0);
    for (int j = j0; j <= j1; ++j)
        for (int k = k0; k <= k1; ++k)
            xCrossings.push_back(plane.axisIntersection(CGVector(at(xs, i0), at(ys, j), at(zs, k)), xLength, 1));
    const double yLength = at(ys, j1) - at(ys, j0);
    for (int i = i0; i <= i1; ++i)
        for (int k = k0; k <= k1; ++k)
            yCrossings.push_back(plane.axisIntersection(CGVector(at(xs, i), at(ys, j0), at(zs, k)), yLength, 2));
    return true;
}
