#ifndef QARCORE_INTERFACE_GUIPLANEGRIDHANDLER_H
#define QARCORE_INTERFACE_GUIPLANEGRIDHANDLER_H

#include "interface/GuiSnap.h"
#include "core/QARBox.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

class PRJGrid;

namespace qardata {

// One grid line that bounds a bad cell, as the host's grid summary hands it
// over: an opaque key, the index of its grid in the list last given to the
// handler, the axis along which its position is measured and the position.
class GridSummaryGridLine {
public:
    using Key = std::uint32_t[4];

    GridSummaryGridLine(const Key& key, std::uint32_t gridIndex, std::uint32_t direction, double position);
    GridSummaryGridLine(const GridSummaryGridLine& other);

    const Key& getKey() const { return key; }
    std::uint32_t getGridIndex() const { return gridIndex; }
    std::uint32_t getDirection() const { return direction; }
    double getPosition() const { return position; }

private:
    Key key;
    std::uint32_t gridIndex;
    std::uint32_t direction;
    double position;
};

} // namespace qardata

namespace qarcoreinterface {

// The host's receiver of work-plane segments.
class AbstractPlane {
public:
    virtual ~AbstractPlane() = default;
    // One segment from start to end, both (x, y, z) in model coordinates.
    // The arrays are reused for the next segment: copy what is kept.
    virtual void addLine(const double* start, const double* end) = 0;
};

// Turns the project's grids into what the host draws on an axis-aligned
// work plane (grid lines, the domain outline, bad-cell marks) and answers
// the cell-wise questions of moving a plane or an object. The grids are
// not owned: the owner calls resetGrids or clearGrids before they go. The
// first grid (the system grid) stands for the computational domain.
//
// Directions are 1, 2 or 3; any other direction draws nothing, moves
// nothing and adds nothing.
class GuiPlaneGridHandler {
public:
    GuiPlaneGridHandler() = default;
    GuiPlaneGridHandler(const GuiPlaneGridHandler&) = default;
    GuiPlaneGridHandler& operator=(const GuiPlaneGridHandler&) = default;
    ~GuiPlaneGridHandler();

    // Axis helpers; 0 for an axis outside 1 to 3.
    static DirectionType localX(DirectionType normal);
    static DirectionType localY(DirectionType normal);
    static int indexInArray(DirectionType axis);
    static DirectionType directionType(int index);
    static DirectionType missingDirection(DirectionType a, DirectionType b);

    // Keeps the grids and their boxes and cell ranges; null entries are
    // dropped.
    void resetGrids(std::vector<const PRJGrid*>& grids);
    void clearGrids();
    // Keeps the pointers until the next call or clearBadGridCellHighlights.
    void highlightBadGridCell(std::vector<qardata::GridSummaryGridLine*>& lines);
    void clearBadGridCellHighlights() { badLines.clear(); }

    // The domain's range along the direction; 0 to 1 without grids.
    double getMinimumPosition(DirectionType direction) const;
    double getMaximumPosition(DirectionType direction) const;
    void getPlaneDefinition(DirectionType normal, double position, bool projected, AbstractPlane* receiver);
    void getOutlineDefinition(DirectionType normal, double position, AbstractPlane* receiver);
    void getBadGridCells(DirectionType normal, double position, AbstractPlane* receiver);
    // The nearest cell centre beyond the position over all grids, or the
    // domain bound in the move direction; a bad direction returns the
    // position unchanged.
    double moveWorkplane1Cell(DirectionType direction, double position, bool positive);
    // The high faces of the cell holding the point in the last grid that
    // holds it; false, out unchanged, when no grid does.
    bool getGridHighFace(DirectionType normal, bool projected, const float point[3], float out[3]) const;
    void getSolverGridSnapLocations(DirectionType normal, double position, bool projected, const GuiSnapSpec& spec,
                                    std::set<double>& locations);

    std::size_t getGridCount() const { return grids.size(); }
    const QARDoubleBox& getGridBox(std::size_t i) const { return boxes[i]; }
    const QARIntBox& getCellRange(std::size_t i) const { return cellRanges[i]; }

private:
    void clearDataStores();
    void getLineLocations(int gridIndex, DirectionType axis, std::set<double>& locations);
    bool isInGridBox(int gridIndex, DirectionType axis, double coordinate) const;
    bool isInGridBox(DirectionType normal, bool projected, int gridIndex, const float point[3]) const;
    // The first and last cell of grid i along an axis; false when the grid
    // has no cells there.
    bool cellSpan(std::size_t i, DirectionType axis, int& first, int& last) const;

    // The faces and centres of one grid's cells along one axis, read from
    // the grid once per resetGrids (the grids do not change until the next
    // one): entry k belongs to cell first + k.
    struct AxisCells {
        std::vector<float> low, high, centre;
    };

    std::vector<const PRJGrid*> grids;
    std::vector<QARDoubleBox> boxes;
    std::vector<QARIntBox> cellRanges;
    std::vector<std::array<AxisCells, 3>> cellData;
    std::vector<qardata::GridSummaryGridLine*> badLines;
};

} // namespace qarcoreinterface

#endif
