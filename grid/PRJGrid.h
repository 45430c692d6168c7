#ifndef QARCORE_GRID_PRJGRID_H
#define QARCORE_GRID_PRJGRID_H

#include <cstdint>
#include <memory>

#include "grid/Griddable.h"
#include "grid/PRJKeyPointList.h"
#include "model/entity/PRJEntity.h"
#include "model/geometry/QARBox.h"

// One grid of the tree of grids that covers the solution domain. It holds
// its lines as key points, one list per axis. A grid read with a point
// selection other than 0 keeps its key points as read: de-activation leaves
// them alone.
class PRJGrid : public PRJEntity, public Griddable {
public:
    // An empty grid: no key points.
    PRJGrid();
    // A copy of the key points.
    explicit PRJGrid(const PRJKeyPointList& keyPoints);
    // Key points from three arrays of positions with their counts.
    PRJGrid(const float* x, unsigned nx, const float* y, unsigned ny, const float* z, unsigned nz, bool hasFlagsLine);
    PRJGrid(const PRJGrid&) = delete;
    PRJGrid& operator=(const PRJGrid&) = delete;
    ~PRJGrid() override;

    void limitCellSizeX(const float& percent, float spacing) override;
    void limitCellSizeY(const float& percent, float spacing) override;
    void limitCellSizeZ(const float& percent, float spacing) override;
    // A negative count asks for nothing.
    void ensureCellCountX(const int& cells, float spacing) override;
    void ensureCellCountY(const int& cells, float spacing) override;
    void ensureCellCountZ(const int& cells, float spacing) override;
    int hasKeyPointAt(const int& axis, float position) override;
    void deactivateKeyPoint(const int& axis, const float* position) override;
    PRJKeyPointList* keyPoints() override { return keyPoints_.get(); }
    PRJGridList* axisList(const int& axis) override;

    std::uint32_t getPointSelection() const { return pointSelection_; }

    // The grid-line index ranges along x, y and z that cover the box; the
    // thin axis of a flat box gets the line nearest to it, which mode 0
    // keeps within the cells of that axis.
    QARIntBox& indexBox(QARIntBox& out, const QARDoubleBox& box, int mode);

private:
    std::uint32_t pointSelection_ = 0;
    std::unique_ptr<PRJKeyPointList> keyPoints_;
};

#endif
