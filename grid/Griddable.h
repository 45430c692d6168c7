#ifndef QARCORE_GRID_GRIDDABLE_H
#define QARCORE_GRID_GRIDDABLE_H

#include <string>
#include <vector>

class GridSpace;
class PDSolution;
class PRJGrid;
class PRJGridList;
class PRJGridPatch;
class PRJKeyPointList;
class PRJTransfObj;
class Project;
class QARDoubleBox;
class QARIntBox;
class SysFile;
class qarserial;

// How the rest of the library and the front end read and steer a grid: its
// cell counts, grid-line positions and cell boxes, its key points and axis
// lists, its place in the tree of grids and the objects it holds. "Axis" is
// 1 x, 2 y, 3 z; a bad axis gives 0 (or 0.0, or null) and changes nothing.
// Index arguments are entry indices of the axis lists (0 is the first grid
// line); cell i of an axis lies between grid lines i - 1 and i.
class Griddable {
public:
    virtual ~Griddable() = default;

    // The same active lines along x, y and z and matching children.
    virtual bool sameGrid(const PRJGrid& other) = 0;
    // Cells of the axis no larger than percent per cent of its extent.
    virtual void limitCellSizeX(const float& percent, float spacing) = 0;
    virtual void limitCellSizeY(const float& percent, float spacing) = 0;
    virtual void limitCellSizeZ(const float& percent, float spacing) = 0;
    // At least `cells` cells over the whole axis.
    virtual void ensureCellCountX(const int& cells, float spacing) = 0;
    virtual void ensureCellCountY(const int& cells, float spacing) = 0;
    virtual void ensureCellCountZ(const int& cells, float spacing) = 0;
    // The cells of the axis; without `all` the extended cells at either end
    // are left out.
    virtual int numCellsX(bool all) const = 0;
    virtual int numCellsY(bool all) const = 0;
    virtual int numCellsZ(bool all) const = 0;
    // All cells of the axis; any other axis gives the x count.
    virtual int numCells(const int& axis) const = 0;
    virtual float cellCentreX(const int& i) const = 0;
    virtual float cellCentreY(const int& i) const = 0;
    virtual float cellCentreZ(const int& i) const = 0;
    virtual float cellCentre(const int& i, const int& axis) const = 0;
    // The position of line i.
    virtual float positionX(const int& i) const = 0;
    virtual float positionY(const int& i) const = 0;
    virtual float positionZ(const int& i) const = 0;
    virtual float position(const int& i, const int& axis) const = 0;
    // The position of line i - 1.
    virtual float positionBeforeX(const int& i) const = 0;
    virtual float positionBeforeY(const int& i) const = 0;
    virtual float positionBeforeZ(const int& i) const = 0;
    virtual float positionBefore(const int& i, const int& axis) const = 0;
    // The narrowest cell of the axis in this grid and every grid below it,
    // with the position of its lower line in `at`.
    virtual float minCellSize(const int& axis, float& at) const = 0;
    // The widest cell of the axis in this grid alone.
    virtual float maxCellSize(const int& axis, float& at) const = 0;
    // The grid point of lines i (x), j (y) and k (z).
    virtual float* point(float out[3], int i, int j, int k) const = 0;
    // Non-zero when a key point of the axis lies at the position.
    virtual int hasKeyPointAt(const int& axis, float position) = 0;
    // The grid-line index ranges along x, y and z that cover the box.
    virtual QARIntBox& indexBox(QARIntBox& out, const QARDoubleBox& box, int mode) = 0;
    // The cells that the box covers.
    virtual QARIntBox& cellBox(QARIntBox& out, const QARDoubleBox& box) = 0;
    // The box spanned by a box of cells.
    virtual QARDoubleBox& boxOfCells(QARDoubleBox& out, const QARIntBox& cells) = 0;
    // The box moved onto grid lines.
    virtual QARDoubleBox& snapBox(QARDoubleBox& out, const QARDoubleBox& box) = 0;
    // Switches off the interior lines of the axis at the position.
    virtual void deactivateKeyPoint(const int& axis, const float* position) = 0;
    // Switches off every interior line of the axis here and below.
    virtual void deactivateAxis(const int& axis) = 0;
    virtual bool writeToSolution(PDSolution* solution) = 0;
    // The x, y and z sections of the grid file.
    virtual bool writeGridFile(SysFile& file) = 0;
    virtual int applyGridPatch(const PRJGridPatch* patch) = 0;
    virtual PRJKeyPointList* keyPoints() = 0;
    virtual PRJGridList* axisList(const int& axis) = 0;
    // Replaces the key points; the old list is not deleted.
    virtual void setKeyPoints(PRJKeyPointList* keyPoints) = 0;
    virtual GridSpace* rootGridSpace() = 0;
    virtual bool embed(Project* project, const QARDoubleBox& domain) = 0;
    virtual void addObject(PRJTransfObj* object) = 0;
    virtual void addChild(PRJGrid* child) = 0;
    virtual void writeConnectivity(const std::string& directory) = 0;
    virtual bool openConnectivity(int* id, int* parent, int flags[6]) = 0;
    virtual bool readConnectivityHeader(int* id, int* parent, int flags[6]) = 0;
    virtual bool readConnectivityCell(int* direction, int* sense, int cell[12]) = 0;
    virtual void closeConnectivity() = 0;
    // The deepest grid whose box holds the point.
    virtual PRJGrid* findGridAt(const float point[3]) = 0;
    // The grid of the tree that should hold the object.
    virtual PRJGrid* gridForObject(PRJTransfObj* object) = 0;
    virtual void clearObjects() = 0;
    virtual bool holdsCellsOf(const QARDoubleBox& box, int side) = 0;
    virtual bool holdsInterior(const QARDoubleBox& box) = 0;
    virtual bool overlapsCells(const QARDoubleBox& box, int mode) = 0;
    virtual bool boxCutsTree(const QARDoubleBox& box) = 0;
    virtual bool boxCutsGrid(const QARDoubleBox& box, int side) = 0;
    virtual bool mayHoldObject(PRJTransfObj* object) = 0;
    virtual PRJGrid* findChildFor(const QARDoubleBox& box, int side) = 0;
    virtual bool isLowExtended(int axis) const = 0;
    virtual bool isHighExtended(int axis) const = 0;
    virtual bool findCreatorSerial(SysFile* file, int gridId, qarserial& out) = 0;
    virtual void checkInternalLines() = 0;
    // Inserts the line into the axis here and in every grid below.
    virtual void insertGridLine(int axis, float position) = 0;
    virtual int numChildren() const = 0;
    // Forgets the children without deleting them.
    virtual void clearChildren() = 0;
    virtual PRJGrid* gridForSolution() = 0;
    virtual PRJGrid* findByName(const char* name) = 0;
    virtual int hasCentreCell() const = 0;
    virtual QARIntBox& centreCell(QARIntBox& out) const = 0;
    virtual void setCentreCell(const QARIntBox& cell) = 0;
    virtual PRJGrid* parent() const = 0;
    virtual void setParent(PRJGrid* parent) = 0;
    virtual PRJGrid* topGrid() = 0;
    virtual int spaceGridId() const = 0;
    virtual void setSpaceGridId(int id) = 0;
    virtual int gridId() const = 0;
    virtual void setGridId(int id) = 0;
    // The grid's extent: the inner lines of each axis.
    virtual QARDoubleBox& box(QARDoubleBox& out) const = 0;
    // This grid or one of its ancestors has the other's grid id.
    virtual bool liesWithin(const PRJGrid* other) const = 0;
    virtual qarserial& creatorSerial(qarserial& out) const = 0;
    virtual int numCellsStored() const = 0;
    virtual void setNumCells(int cells) = 0;
    virtual bool containsCoordinate(int axis, float value) const = 0;
    virtual void reserved() = 0;
    virtual void addBleedingLines(const Griddable& outer, const int sides[6]) = 0;
    virtual bool keepSolverCells() const = 0;
    virtual bool convertsSolverCells() const = 0;
    virtual void setKeepSolverCells(int keep) = 0;
    // The grid of the tree that holds a key point of the axis at the
    // position, with the serials of the grid's creator and the point's owner,
    // both in stored order (look them up with `reversed()`).
    virtual bool findKeyPointOwner(const int& axis, float position, qarserial& gridCreator, qarserial& pointOwner,
                                   int* gridId) = 0;
    // The positions of the inner lines of the axis.
    virtual void innerPositions(int axis, std::vector<float>& out) const = 0;
    // Throws "Not Implemented" as a text.
    virtual void notImplemented() = 0;
};

#endif
