#ifndef QARCORE_GRID_PRJGRID_H
#define QARCORE_GRID_PRJGRID_H

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "model/objects/GeomGridInterface.h"
#include "grid/Griddable.h"
#include "grid/PRJKeyPointList.h"
#include "model/entity/PRJEntity.h"
#include "core/QARBox.h"

class CGVector;
class IntervalRatio;
class GridFileDamage;
class GridSpace;
class PDSolution;
class PRJTransfObj;
class SysFile;
namespace qardata {
class DataSet;
}

// One grid of the tree of grids that covers the solution domain. The top
// grid (id 0) carries the system grid; each localized grid is a child that
// covers a box of its parent's cells with finer lines of its own. A grid
// holds its lines as key points, one list per axis, owns its children and
// its unlocalized grid, and records the model objects assigned to it (not
// owned). A grid read with a point selection other than 0 keeps its key
// points as read: de-activation leaves them alone.
class PRJGrid : public PRJEntity, public Griddable, public GeomGridInterface {
public:
    // An empty grid: no key points, no children.
    PRJGrid();
    // The system grid of a domain object with the spacing of each axis.
    PRJGrid(PRJTransfObj* domain, float spacingX, float spacingY, float spacingZ);
    // A copy of the key points.
    explicit PRJGrid(const PRJKeyPointList& keyPoints);
    // Key points from three arrays of positions with their counts.
    PRJGrid(const float* x, unsigned nx, const float* y, unsigned ny, const float* z, unsigned nz, bool hasFlagsLine);
    // Takes the key points (may be null); a creator gives the grid its
    // serial as creator serial and its name.
    PRJGrid(PRJKeyPointList* keyPoints, PRJEntity* creator);
    // The top grid of a grid file: its key points, child grids and
    // unlocalized grid; the first record's sections carry flags lines when
    // hasFlagsLine is set. The cell count of the tree is taken at the end.
    // A file that ends inside a record's axis section or holds a section
    // line that cannot be read is read all the same, and one warning names
    // the file and its first damaged line (GridFileDamage).
    PRJGrid(SysFile& file, unsigned pointSelection, PRJGrid* parent, int hasFlagsLine = 0);
    // A grid nested in a grid file: point selection 1, flags lines.
    PRJGrid(SysFile& file, PRJGrid* parent);
    // The grid of a localized grid space.
    PRJGrid(GridSpace& space, PRJGrid* parent);
    // A grid tree read back from a solution directory.
    PRJGrid(PDSolution* solution, unsigned pointSelection, PRJGrid* parent, int gridId);
    PRJGrid(const PRJGrid&) = delete;
    PRJGrid& operator=(const PRJGrid&) = delete;
    // Deletes the children, the key points, the root grid space and the
    // unlocalized grid; the objects are not touched.
    ~PRJGrid() override;

    // The key-point list and a line end.
    virtual void print(std::ostream& out) const;

    bool sameGrid(const PRJGrid& other) override;
    void limitCellSizeX(const float& percent, float spacing) override;
    void limitCellSizeY(const float& percent, float spacing) override;
    void limitCellSizeZ(const float& percent, float spacing) override;
    // A negative count asks for nothing.
    void ensureCellCountX(const int& cells, float spacing) override;
    void ensureCellCountY(const int& cells, float spacing) override;
    void ensureCellCountZ(const int& cells, float spacing) override;
    // Never below 0, also for a list of fewer than two lines.
    int numCellsX(bool all) const override;
    int numCellsY(bool all) const override;
    int numCellsZ(bool all) const override;
    int numCells(const int& axis) const override;
    float cellCentreX(const int& i) const override;
    float cellCentreY(const int& i) const override;
    float cellCentreZ(const int& i) const override;
    float cellCentre(const int& i, const int& axis) const override;
    float positionX(const int& i) const override;
    float positionY(const int& i) const override;
    float positionZ(const int& i) const override;
    float position(const int& i, const int& axis) const override;
    float positionBeforeX(const int& i) const override;
    float positionBeforeY(const int& i) const override;
    float positionBeforeZ(const int& i) const override;
    float positionBefore(const int& i, const int& axis) const override;
    float minCellSize(const int& axis, float& at) const override;
    float maxCellSize(const int& axis, float& at) const override;
    float* point(float out[3], int i, int j, int k) const override;
    int hasKeyPointAt(const int& axis, float position) override;
    // The thin axis of a flat box gets the line nearest to it, which mode 0
    // keeps within the cells of that axis.
    QARIntBox& indexBox(QARIntBox& out, const QARDoubleBox& box, int mode) override;
    QARIntBox& cellBox(QARIntBox& out, const QARDoubleBox& box) override;
    QARDoubleBox& boxOfCells(QARDoubleBox& out, const QARIntBox& cells) override;
    QARDoubleBox& snapBox(QARDoubleBox& out, const QARDoubleBox& box) override;
    void deactivateKeyPoint(const int& axis, const float* position) override;
    void deactivateAxis(const int& axis) override;
    bool writeToSolution(PDSolution* solution) override;
    bool writeGridFile(SysFile& file) override;
    int applyGridPatch(const PRJGridPatch* patch) override;
    PRJKeyPointList* keyPoints() override { return keyPoints_.get(); }
    PRJGridList* axisList(const int& axis) override;
    // The grid takes ownership of the new list; the old one is released
    // to whoever holds it, not deleted.
    void setKeyPoints(PRJKeyPointList* keyPoints) override;
    GridSpace* rootGridSpace() override { return rootGridSpace_.get(); }
    bool embed(Project* project, const QARDoubleBox& domain) override;
    void addObject(PRJTransfObj* object) override;
    // The grid takes ownership of the child.
    void addChild(PRJGrid* child) override;
    void writeConnectivity(const std::string& directory) override;
    bool openConnectivity(int* id, int* parent, int flags[6]) override;
    bool readConnectivityHeader(int* id, int* parent, int flags[6]) override;
    bool readConnectivityCell(int* direction, int* sense, int cell[12]) override;
    void closeConnectivity() override;
    PRJGrid* findGridAt(const float point[3]) override;
    PRJGrid* gridForObject(PRJTransfObj* object) override;
    void clearObjects() override;
    bool holdsCellsOf(const QARDoubleBox& box, int side) override;
    bool holdsInterior(const QARDoubleBox& box) override;
    bool overlapsCells(const QARDoubleBox& box, int mode) override;
    bool boxCutsTree(const QARDoubleBox& box) override;
    bool boxCutsGrid(const QARDoubleBox& box, int side) override;
    bool mayHoldObject(PRJTransfObj* object) override;
    PRJGrid* findChildFor(const QARDoubleBox& box, int side) override;
    bool isLowExtended(int axis) const override;
    bool isHighExtended(int axis) const override;
    bool findCreatorSerial(SysFile* file, int gridId, qarserial& out) override;
    void checkInternalLines() override;
    void insertGridLine(int axis, float position) override;
    int numChildren() const override { return static_cast<int>(children_.size()); }
    // The children are released to the caller, not deleted.
    void clearChildren() override;
    PRJGrid* gridForSolution() override;
    PRJGrid* findByName(const char* name) override;
    int hasCentreCell() const override { return hasCentreCell_; }
    QARIntBox& centreCell(QARIntBox& out) const override;
    void setCentreCell(const QARIntBox& cell) override;
    PRJGrid* parent() const override { return parent_; }
    void setParent(PRJGrid* parent) override { parent_ = parent; }
    PRJGrid* topGrid() override;
    int spaceGridId() const override { return spaceGridId_; }
    void setSpaceGridId(int id) override { spaceGridId_ = id; }
    int gridId() const override { return gridId_; }
    void setGridId(int id) override { gridId_ = id; }
    QARDoubleBox& box(QARDoubleBox& out) const override;
    bool liesWithin(const PRJGrid* other) const override;
    // The serial of the object that made this grid, in stored order, as the
    // entity's own serial(); Project::findBySerial takes exchange order, so
    // look the creator up with `creatorSerial(s).reversed()`.
    qarserial& creatorSerial(qarserial& out) const override;
    int numCellsStored() const override { return static_cast<int>(numCells_); }
    void setNumCells(int cells) override { numCells_ = static_cast<std::uint32_t>(cells); }
    bool containsCoordinate(int axis, float value) const override;
    void reserved() override {}
    void addBleedingLines(const Griddable& outer, const int sides[6]) override;
    bool keepSolverCells() const override { return keepSolverCells_ != 0; }
    bool convertsSolverCells() const override { return keepSolverCells_ == 0; }
    void setKeepSolverCells(int keep) override { keepSolverCells_ = keep; }
    bool findKeyPointOwner(const int& axis, float position, qarserial& gridCreator, qarserial& pointOwner,
                           int* gridId) override;
    void innerPositions(int axis, std::vector<float>& out) const override;
    [[noreturn]] void notImplemented() override;

    GeomGridInterface* findGridFor(const QARDoubleBox& box, int side, GeomGridInterface** out) override;
    int gridsCovering(const QARDoubleBox& box, int side, std::vector<GeomGridInterface*>& out) override;

    // The cells of the tree below and including this grid: this grid's
    // cells less those its children cover plus the children's own counts,
    // stored in every grid visited. A count beyond 2^32 - 1 stays at that
    // bound rather than wrapping.
    std::uint32_t countCells();

    std::uint32_t getPointSelection() const { return pointSelection_; }
    const std::vector<PRJGrid*>& children() const { return children_; }
    const std::vector<PRJTransfObj*>& objects() const { return objects_; }
    PRJGrid* unlocalizedGrid() const { return unlocalizedGrid_.get(); }
    void setUnlocalizedGrid(std::unique_ptr<PRJGrid> grid) { unlocalizedGrid_ = std::move(grid); }

    // The level times four blanks, the three axis lists and a line end,
    // then every child one level deeper.
    void dumpIndented(std::ostream& out, int level) const;
    void dumpTree(std::ostream& out) const;

    // ---- comparison, queries, calculation and storage of a grid tree ----
    // Some child of the tree has the grid's box and is the same grid.
    static bool matchSolverSubgrid(PRJGrid& grid, PRJGrid& tree);
    // The largest cell of one axis over the smallest of another, the
    // largest over the tree: pairs 1 (z, x), 2 (y, x), 3 (x, z), 4 (x, y),
    // 5 (z, y), 6 (y, z); 1 for any other pair. A grid without cells along
    // the second axis has no ratio of its own.
    float aspectRatio(int pair) const;
    float maxAspectRatio() const;
    // Per axis the first inner position, and the inner extent.
    double* innerMinCorner(double out[3]) const;
    double* innerSize(double out[3]) const;
    QARDoubleBox& innerBox(QARDoubleBox& out) const;
    void innerIndexRanges(int* x0, int* x1, int* y0, int* y1, int* z0, int* z1) const;
    int* nearestIndices(int out[3], const float point[3]) const;
    int* upperIndices(int out[3], const float point[3]) const;
    int* upperIndices(int out[3], float x, float y, float z) const;
    float* cellCentreAt(float out[3], const int index[3]) const;
    float* pointAt(float out[3], const int index[3]) const;
    double* cellCentrePoint(double out[3], int i, int j, int k) const;
    bool hasKeyPointWithoutOwner() const;
    // Corners of the grid's box lie strictly on both sides of the plane.
    bool planeCutsGrid(const CGVector& point, const CGVector& normal) const;
    // A list over the same range and spacing holding only the active
    // entries of the given one.
    static std::unique_ptr<PRJGridList> activeCopy(const PRJGridList& list);
    // The system-grid sheet's maximum aspect ratio and cell count.
    void fillGridDataSet(qardata::DataSet* dataSet);
    void adoptChild(PRJGrid* child);
    void gridsCovering(const QARDoubleBox& box, int side, std::vector<PRJGrid*>& out);
    void setTolerancesFrom(const QARDoubleBox& box);
    // This grid and every grid below it, parents before children.
    void collectGrids(std::vector<PRJGrid*>& out);
    void nestSubspaces(std::deque<GridSpace*>& spaces);
    void visitLiveSpaces(std::deque<GridSpace*>& spaces, const QARDoubleBox& limit);
    void reactivateSpaceKeyPoints(const std::deque<GridSpace*>& spaces);
    // The inner lines of the list and of the same axis of every grid below
    // into the merged list, made over the list's range when none is given.
    static PRJGridList* mergeAxisLines(PRJGrid* grid, PRJGridList* merged, const PRJGridList& list, int axis);
    // Reads the key points again from the grid's solution part.
    void reloadKeyPoints();
    void loadUnlocalizedGrid(PDSolution* solution, const unsigned& pointSelection);
    int countGridsInTree() const;
    PDSolution* solution() const { return solution_; }
    // Where in the tree the largest ratio of each pair occurs, for the
    // pairs 4, 2, 3, 1, 6 and 5 in this order.
    IntervalRatio* worstAspectRatios(IntervalRatio out[6]) const;
    // Deletes the root grid space that a calculation left.
    void deleteRootGridSpace();

private:
    const PRJGridList* list(int axis) const;
    int cellsOf(int axis, bool all) const;
    // Key points, child records and, for a top record, the unlocalized
    // grid, from the file's current line on; false when the file ends
    // inside the record's three axis sections. The lines taken and the
    // first damaged one are noted in damage, for one warning per file.
    bool readTree(SysFile& file, int hasFlagsLine, bool top, int depth, GridFileDamage& damage);
    void deleteChildren();
    // The grid's extent, its cell box and the cell box of the box.
    void cellBoxes(const QARDoubleBox& box, QARDoubleBox& extent, QARIntBox& own, QARIntBox& cells);

    std::uint32_t pointSelection_ = 0;
    std::vector<PRJGrid*> children_;
    std::vector<PRJTransfObj*> objects_;
    std::unique_ptr<GridSpace> rootGridSpace_;
    std::unique_ptr<PRJGrid> unlocalizedGrid_;
    QARIntBox centreCell_;
    std::int32_t hasCentreCell_ = 0;
    PRJGrid* parent_ = nullptr;
    std::int32_t gridId_ = 0;
    std::int32_t spaceGridId_ = 0;
    std::uint32_t numCells_ = 0;
    PDSolution* solution_ = nullptr;
    SysFile* connectivityFile_ = nullptr;
    std::int32_t keepSolverCells_ = 0;
    std::unique_ptr<PRJKeyPointList> keyPoints_;
    qarserial creatorSerial_;
};

// "[X : ", the x list, "] ", the same for y and z, a line end, then every
// child grid indented by one level.
std::ostream& operator<<(std::ostream& out, const PRJGrid& grid);

// Grids are equal when their key points are (two grids without key points
// included).
bool operator==(const PRJGrid& a, const PRJGrid& b);
inline bool operator!=(const PRJGrid& a, const PRJGrid& b) { return !(a == b); }
// The grid's axis list; what the grid smoothing reads.
PRJGridList* axisListOf(PRJGrid* grid, const int& axis);

#endif
