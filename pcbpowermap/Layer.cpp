/*
 * Fills a layer with its cell powers and extrudes its outlines into side walls. The powers arrive
 * as one block of triplets, which is checked, rebuilds the sparse matrix and sets the power flag
 * that the net tests when it measures or picks layers. The walls take the offset as it stands when
 * they are built and are then kept, so they belong after the net has measured its layers.
 */
#include "pcbpowermap/Net.h"

#include <algorithm>
#include <stdexcept>

namespace zr {

layer::layer(const std::string& layerName, float offsetInches, float thicknessInches)
    : name(layerName), offset(offsetInches * kInch), thickness(thicknessInches * kInch)
{
}

void layer::setPowerRows(std::vector<power_triplet>& triplets, std::uint64_t rows, std::uint64_t columns)
{
    // Sorted by row and column every insertion appends, which keeps the fill
    // linear after the sort; the contents are those of inserting in reading
    // order.
    std::sort(triplets.begin(), triplets.end(), [](const power_triplet& a, const power_triplet& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    // The whole list is checked before the matrix is replaced, so a throw leaves the old matrix
    // and flag as they were.
    for (std::size_t i = 0; i < triplets.size(); ++i) {
        const power_triplet& t = triplets[i];
        if (t.row < 0 || t.column < 0 || static_cast<std::uint64_t>(t.row) >= rows ||
            static_cast<std::uint64_t>(t.column) >= columns)
            throw std::out_of_range("power-map cell outside the layer's matrix");
        // Equal cells are neighbours after the sort, so comparing with the triplet before finds
        // every duplicate.
        if (i > 0 && t.row == triplets[i - 1].row && t.column == triplets[i - 1].column)
            throw std::invalid_argument("power-map cell given twice");
    }
    powerMatrix = power_matrix(rows, columns, triplets.size());
    for (const power_triplet& t : triplets) {
        powerFlag = true;
        powerMatrix.push_back(static_cast<std::size_t>(t.row), static_cast<std::size_t>(t.column), t.value);
    }
    triplets.clear();
}

void layer::buildSideWalls(const net& owner)
{
    if (!sideWalls.empty())
        return;
    const float cellDx = owner.getDx();
    const float cellDy = owner.getDy();
    const float z0 = offset;
    const float z1 = offset + thickness;
    for (const outline& o : outlines) {
        std::vector<point3f> walls;
        // Each edge gives five points, its quadrilateral closed by repeating the first corner. A
        // one-cell outline has 5 points, hence 4 edges and 20 wall points. The empty test keeps
        // size() - 1 from wrapping.
        walls.reserve(o.points.empty() ? 0 : 5 * (o.points.size() - 1));
        for (std::size_t i = 0; i + 1 < o.points.size(); ++i) {
            const float xp = static_cast<float>(o.points[i].column) * cellDx;
            const float yp = static_cast<float>(o.points[i].row) * cellDy;
            const float xq = static_cast<float>(o.points[i + 1].column) * cellDx;
            const float yq = static_cast<float>(o.points[i + 1].row) * cellDy;
            walls.push_back({xp, yp, z0});
            walls.push_back({xq, yq, z0});
            walls.push_back({xq, yq, z1});
            walls.push_back({xp, yp, z1});
            walls.push_back({xp, yp, z0});
        }
        sideWalls.push_back(std::move(walls));
    }
}

}  // namespace zr
