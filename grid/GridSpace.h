#ifndef QARCORE_GRID_GRIDSPACE_H
#define QARCORE_GRID_GRIDSPACE_H

#include <deque>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridLineSet.h"
#include "core/QARBox.h"
#include "model/objects/PRJTransfObj.h"

class KeyListable;
class PRJBasePoint;
class PRJGrid;
class PRJGridConstraintP;
class PRJGridPatch;
class PRJKeyPointList;
class PRJZRNet;
class Project;

// A box-shaped region of the solution domain with its own grid lines along
// x, y and z. The gridder builds a tree of them: the root spans the domain
// and carries the system grid, and every object that asks for a localized
// grid gets one around its box. A grid space owns its subspaces and records
// the model objects placed in it (not owned); it sets and clears the grid
// links of those objects. Grid spaces report through their message
// operation, which kinds of grid space may filter.
//
// The cached single-precision box of the placeable part is the working copy
// of the region (overlap tests, snapping); `box` keeps the region given at
// construction until the snapped box is taken over.
//
// Subspace entries may be null while a pass runs: an entry that moves out
// is set to null rather than erased, so indices stay stable.
class GridSpaceOverlappable;

class GridSpace : public PRJTransfObj {
public:
    // An empty grid space, not live: default box, no creating object.
    GridSpace();
    // The grid space of the box for the object that asked for it (may be
    // null); state 0 is live, 1 not live. The line sets' ranges are set by
    // initLineSetRanges.
    GridSpace(const QARBox<double>& box, PRJTransfObj* creatingObject, int state);
    // A grid space holding the key points of a grid as its lines; not live.
    explicit GridSpace(PRJKeyPointList& keyPoints);
    GridSpace(const GridSpace&) = delete;
    GridSpace& operator=(const GridSpace&) = delete;
    // Deletes the subspaces and the owned objects and clears the links that
    // the child objects hold to this grid space.
    ~GridSpace() override;

    // A grid space is never copied as a model object.
    PRJTransfObj* clone() const override { return nullptr; }
    int getObjectType() const override { return 1; }
    QARDoubleBox getLocalBox() const override;
    // The serial of the creating object; without one, the null serial of
    // this process (its identity words, index 0).
    qarserial& getReferenceSerial(qarserial& out) const override;
    // The minimum corner of the box.
    CGVector getGlobalPosition() const override;
    // The record of the unit cube mapped onto the box: scaled by the
    // extents, moved to the minimum corner; the sizes are the extents.
    void getGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const override;

    // Passes the message on to the message facility unchanged.
    virtual void message(int group, int level, int number, const char* text);

    // ---- structure ----
    int initLineSetRanges();
    // The line set of axis 1 (x), 2 (y) or 3 (z); any other code gives z,
    // as the key-point lists do.
    GridLineSet& lineSet(int axis);
    const GridLineSet& lineSet(int axis) const;
    void lineCounts(int& nx, int& ny, int& nz) const;

    const QARBox<double>& box() const { return box_; }
    PRJTransfObj* creatingObject() const { return creatingObject_; }
    int isLive() const { return state_ == 0 ? 1 : 0; }
    int isDissolved() const { return state_ == 1 ? 1 : 0; }
    void dissolve() { state_ = 1; }
    int decompositionStatus() const { return decompositionStatus_; }
    void setDecompositionStatus(int status) { decompositionStatus_ = status; }

    virtual int appendSubspace(GridSpace* space);
    // The space at the index and the one it replaces; null for an index
    // outside the vector.
    virtual GridSpace* replaceSubspace(int index, GridSpace* space);
    std::size_t subspaceCount() const { return subspaces_.size(); }
    // Null for an index outside the vector, as for a null entry.
    GridSpace* subspaceAt(int index) const;
    int hasSubspaces() const;
    int hasLiveSubspace() const;
    const std::vector<int>& subspaceOrder() const { return subspaceOrder_; }
    void setSubspaceOrder(const std::vector<int>& order) { subspaceOrder_ = order; }
    virtual GridSpace* initSubspaceOrder();

    // 0 .. 2 axis index, 0 low, 1 high side of the cached box; 0 otherwise.
    float bound(int axisIndex, int side) const;
    int isFlat() const;
    float getAxisTolerance(int axis) const;
    void setAxisTolerance(int axis, float value);
    void setSecondBox(const QARBox<double>& box);
    int hasSecondBox() const { return hasSecondBox_; }
    const QARDoubleBox& secondBox() const { return secondBox_; }
    void addPending(GridSpace* space) { pendingSpaces_.push_back(space); }
    float firstCellSize(int axisIndex) const;
    float lastCellSize(int axisIndex) const;

    // ---- overlap ----
    // Box relation of the cached boxes, equality not told apart.
    static int classifyOverlap(const GridSpace* a, const GridSpace* b);
    static int classifyAgainstBox(const GridSpace* a, const QARBox<double>& b, int relations[3] = nullptr);
    // 1 when this space's box and the other object's local box are in face
    // contact across the axis on that side.
    virtual int touchesAlongAxis(int axisIndex, int side, PRJTransfObj* other);
    // 1 when b lies in this space and shares one of its faces that r
    // does not have.
    virtual int boxTouchesBoundary(const QARBox<double>& b, const QARBox<double>& r, bool ignoreZ);

    // ---- placement of objects ----
    // Kind 1: the space owns the object; 4: owns it as an extra; any other
    // kind only records it. No link is set.
    void addChildObject(PRJTransfObj* object, int kind);
    virtual void registerChild(PRJTransfObj* object, GridSpace* parent);
    virtual void placeChild(PRJTransfObj* object, const QARBox<double>& box, GridSpace* parent);
    virtual void refineChildPlacement(PRJTransfObj* object, const QARBox<double>& box);
    virtual int redistributeChildren(const QARBox<double>& region);
    virtual GridSpace* findSubspaceContaining(const QARBox<double>& box);
    // Takes the first entry of the object out of the child objects; the
    // entry becomes null until the vector is compacted.
    virtual void removeChild(PRJTransfObj* object);
    void reregisterChildren();
    // The child objects in the order they were added; removed ones may
    // stand as null entries.
    const std::vector<PRJTransfObj*>& childObjects() const { return childObjects_; }
    const std::list<PRJTransfObj*>& ownedObjects() const { return ownedObjects_; }

    // ---- tree maintenance ----
    virtual void propagateTolerances(int level, float tx, float ty, float tz, GridSpace* parent);
    virtual void syncBoxFromPlacement();
    void visitChildBoxes(PRJKeyPointList& keyPoints, const QARDoubleBox& limit);
    virtual void removeDissolvedSubspaces();
    virtual void handOverSubspaces(GridSpace* target);
    virtual void decompose(Project* project);
    void collectSpaces(std::deque<GridSpace*>& out);
    static void clearGridSpaceLinks(PRJTransfObj* object);
    static void releaseGridSpaceConstraints(GridSpace* space, Project* project);
    virtual int insertGridSpace(GridSpace* space, bool quiet);
    void insertPending(bool quiet);

    // ---- line exchange ----
    virtual void localizeGridConstraint(int axis, int count, float minDistance, GridSpace* base);
    virtual PRJBasePoint* lineAtLowFace(PRJTransfObj* object, int axis);
    virtual PRJBasePoint* lineAtHighFace(PRJTransfObj* object, int axis);
    virtual void keypointSubspaceFaces(GridSpace* subspace, GridSpace* reference);
    virtual void keypointObjectFaces(PRJTransfObj* object, GridSpace* reference);
    // Merges the other space's lines; the strict form checks that this
    // space's end lines lie on its ranges and throws a GridTextFailure.
    virtual void keypointSubgrid(GridSpace* other, bool strict);
    virtual void adoptEndLines(GridSpace* other);
    void keypointNet(PRJZRNet* net);

    // ---- key-pointing and line generation ----
    virtual void keypointSubspaces(GridSpace* parent, const QARBox<double>& referenceBox, GridSpace* base,
                                   bool ignoreZ, bool touching);
    void checkSubgridKeyPoints();
    virtual void generateGridLines(GridSpace* parent, Project* project, GridSpace* base, bool projectSettings,
                                   bool touching);
    virtual void applyObjectGridConstraints(PRJTransfObj* object, GridSpace* base);
    virtual void applyGridConstraint(const QARBox<double>& range, int axisIndex, const PRJGridConstraintP* constraint,
                                     float distance, GridSpace* base, const QARBox<double>* objectBox);
    virtual void applyRelativeCellSize(int axis, double percent, float minDistance, GridSpace* base);
    virtual void applyGridPatch(const PRJGridPatch* patch, int axis, float minDistance, GridSpace* base);

    // ---- touching subspaces ----
    virtual int hasTouchingSubspaces();
    virtual long long imposedCellCount(GridSpace* parent);
    virtual void orderSubspaces();
    virtual void keypointFromTouchingSiblings(GridSpace* parent);

    // ---- graded lines and halos ----
    virtual void clearLineSets();
    virtual void generateSubspaceLines(const double factors[3], GridSpace* base);
    virtual bool classifyHalos();
    virtual bool addSubspaceHalos(GridSpace* parent, GridSpace* root);
    virtual GridSpace* finestNeighbour(int axisIndex, int side, GridSpace* parent, GridSpace* root);

    // ---- generation and grids ----
    virtual void generateGrid(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                              GridSpace* base);
    // The largest neighbour-cell ratios per axis that the project's grid
    // smoothing asks for over the domain; false when it asks for none.
    static bool smoothingRatios(Project* project, bool ignoreZ, double values[3]);
    virtual void fillGrid(PRJGrid* grid, int& gridCounter);
    virtual PRJGrid* createChildGrid(int& gridCounter, PRJGrid* parentGrid);

    // The hierarchical name of the creating object, a blank and its serial
    // (32 hexadecimal digits); empty without creating object.
    std::string creatorLabel() const;

    // ---- kind of space ----
    // The space as an overlappable space of version-11 gridding, or null:
    // the decomposition and the placement of objects ask it of every
    // space they pass, where a dynamic_cast would cost more than the work.
    virtual GridSpaceOverlappable* asOverlappable() { return nullptr; }
    virtual const GridSpaceOverlappable* asOverlappable() const { return nullptr; }

protected:
    std::vector<GridSpace*> subspaces_;

private:
    std::vector<int> subspaceOrder_;
    std::vector<PRJTransfObj*> childObjects_;
    std::list<PRJTransfObj*> ownedObjects_;
    GridLineSet lineSets_[3];
    int state_ = 1;
    int decompositionStatus_ = 0;
    std::list<PRJTransfObj*> ownedExtraObjects_;
    float axisTolerance_[3] = {0.0f, 0.0f, 0.0f};
    QARDoubleBox box_;
    QARDoubleBox secondBox_;
    int hasSecondBox_ = 0;
    PRJTransfObj* creatingObject_ = nullptr;
    std::vector<GridSpace*> pendingSpaces_;
    // Points the space made for itself (net copies); deleted with it.
    std::vector<PRJBasePoint*> ownPoints_;

    // While the children are handed down, each space keeps its subspaces
    // binned by their boxes, so that the containing subspace is
    // found without a scan over all siblings; the first container in
    // vector order still wins. Neither the subspaces nor their boxes change
    // during that pass.
    struct PlacementIndex;
    std::unique_ptr<PlacementIndex> placementIndex_;
    bool placementPass_ = false;
    GridSpace* firstContainer(const QARBox<double>& box) const;
    GridSpace* indexedContainer(const QARBox<double>& box);
    void setPlacementPass(bool on);

    // Passes that look for face contacts among many spaces index the boxes
    // once for the pass instead of testing every pair: the ordering of the
    // subspaces keeps, per subspace, its touching siblings; the halo pass
    // keeps the whole tree by its faces. Neither boxes nor states change
    // while such a pass runs; outside one the operations walk as before.
    struct ContactPass;
    struct HaloPass;
    struct SiblingPass;
    std::unique_ptr<ContactPass> contactPass_;
    std::unique_ptr<HaloPass> haloPass_;
    // While the touching passes of a grid generation run, each space may
    // index its subspaces by faces and their places in the order, for the
    // spaces that take lines from their touching siblings.
    std::unique_ptr<SiblingPass> siblingPass_;
    bool siblingPassOn_ = false;
    void setSiblingPass(bool on);
    bool indexedTouchingSiblings(GridSpace* parent);
    void takeTouchingSibling(GridSpace* sibling);
    bool anyTouchingPair() const;
    void buildContactPass();
    void buildHaloPass();
    template <class F>
    void forTouchingSiblings(GridSpace* parent, F&& visit);

    // Removing a child leaves a null entry, found through an index of the
    // entries' places that the first removal builds; the vector is
    // compacted once holes make up half of it.
    struct ChildIndex;
    std::unique_ptr<ChildIndex> childIndex_;
    std::size_t childHoles_ = 0;
    void appendChild(PRJTransfObj* object);
};

// The three line sets, x, y, z, each followed by an empty line.
std::ostream& operator<<(std::ostream& out, const GridSpace& space);

// The smallest cell size allowed along a global axis: the space's axis
// tolerance (1e-10 without space), reduced to the constraint's minimum
// cell size when its switch is on.
float effectiveSpacing(const GridSpace* space, int axis, const PRJGridConstraintP* constraint);
// n becomes ceil(n * size / reference) when reference > size.
void scaleCellCount(int& n, float size, float reference);
// The snapping and nesting pass over the spaces of a tree in breadth-first
// order, the root first (never touched): each live space is snapped onto
// the key points, and dissolved with a warning when it is flat or, when
// abutting is disallowed, abuts an earlier live space.
void nestSubspaces(PRJKeyPointList& keyPoints, std::deque<GridSpace*>& spaces);
// The six bounds of a space as key points owned by it, clamped to its
// parent's box: the key points report back and snap its cached box.
void addGridSpaceKeyPoints(PRJKeyPointList& keyPoints, GridSpace* space);
// The grid constraints of an object box on the three lists of the key
// points (each constraint, the space and the reference box may be null): a
// minimum number of cells, scaled down when the box is shorter than the
// reference, or a maximum cell size.
void applyGridConstraints(PRJKeyPointList& keyPoints, const QARBox<double>& box, const PRJGridConstraintP* cx,
                          const PRJGridConstraintP* cy, const PRJGridConstraintP* cz, GridSpace* space,
                          const QARBox<double>* reference);
// One constraint along axis 1, 2 or 3; nothing for another axis.
void applyAlongAxis(PRJKeyPointList& keyPoints, const QARBox<double>& box, int axis,
                    const PRJGridConstraintP* constraint, GridSpace* space);
// The same over any key lists, with no reference box.
void applyAlongAxis(KeyListable& keyPoints, const QARBox<double>& box, int axis, const PRJGridConstraintP* constraint,
                    GridSpace* space);
// Reactivates the key points at the box bounds of every live space but the
// first.
void reactivateSpaceKeyPoints(PRJKeyPointList& keyPoints, const std::deque<GridSpace*>& spaces);
// The key points of the marked child objects of every live space.
void visitLiveSpaces(PRJKeyPointList& keyPoints, const std::deque<GridSpace*>& spaces, const QARDoubleBox& limit);
// The six bounds of an object's box as key points owned by it, clamped to
// the space's box (the box itself without space); the spacing follows the
// object's grid constraints along the axes of axisOwner.
void addObjectKeyPoints(PRJKeyPointList& keyPoints, const QARBox<double>& box, PRJTransfObj* object,
                        GridSpace* space, PRJTransfObj* axisOwner);

#endif
