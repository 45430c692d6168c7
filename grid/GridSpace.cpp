/*
 * Keeps a tree of nested boxes for gridding: it places objects in the deepest box that contains
 * them, holds the grid lines of three axes per box and hands cell size tolerances down the tree.
 * Overlap decisions between spaces read the single-precision bounds, while geometry and global
 * boxes come from the double-precision box, so the two have to be kept in step. An object has an
 * owning space, the deepest one that contains it, and a parent space, the nearest live one, whose
 * child vector lists it. Subspace and child vectors may hold null slots, left by removals, until
 * they are compacted.
 */
#include "grid/GridSpace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "grid/GridOverlap.h"
#include "grid/GridSpacePasses.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGridList.h"
#include "grid/PRJKeyPointList.h"
#include "io/Messenger.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/Project.h"
#include "smartparts/GOGenericObject.h"

namespace {
// Axes count from 1 in most of this class. Anything other than 1 or 2 selects z, so a wrong axis
// number still yields a usable index and no error.
int axisIndex(int axis) { return axis == 1 ? 0 : axis == 2 ? 1 : 2; }

// The object type of heat sinks, which expand for gridding once placed.
constexpr int heatSinkType = 23;
}  // namespace

GridSpace::GridSpace() = default;

GridSpace::GridSpace(const QARBox<double>& box, PRJTransfObj* creatingObject, int state)
    : state_(state), box_(box), creatingObject_(creatingObject) {
    // The double bounds are rounded once here. The overlap tests read this copy, so a later change
    // of one box has to be carried over to the other.
    singleBounds(box, singleBox);
}

// The first and last entries of a list become the ends of that axis, which requires lists in
// ascending order. An axis with an empty list keeps the bounds 0 to 0 and gets no range or lines.
GridSpace::GridSpace(PRJKeyPointList& keyPoints) {
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList& list = keyPoints.list(axis);
        const unsigned n = list.numEntries();
        if (n == 0) continue;
        const float a = list.positionAt(0), b = list.positionAt(n - 1);
        lineSets_[axis - 1].setRange(a, b);
        lineSets_[axis - 1].addGridListPoints(list);
        lo[axis - 1] = a;
        hi[axis - 1] = b;
    }
    box_ = QARDoubleBox(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
}

GridSpace::~GridSpace() {
    // Subspaces go first, because their destructors write to the objects in their child vectors.
    // Those objects may be owned by this space, which deletes them further down; the other order
    // would write to freed memory.
    for (GridSpace*& s : subspaces_) {
        delete s;
        s = nullptr;
    }
    for (PRJTransfObj* o : childObjects_) {
        if (!o) continue;
        o->setGridLink(nullptr);
        // The three space links are cleared only where they still name this space, since the
        // object may have been registered with another one meanwhile.
        if (o->getOwnGridSpace() == this) o->setOwnGridSpace(nullptr);
        if (o->getParentGridSpace() == this) o->setParentGridSpace(nullptr);
        if (o->getOwningGridSpace() == this) o->setOwningGridSpace(nullptr);
        o->setGridReset(1);
    }
    for (PRJTransfObj* o : ownedObjects_) delete o;
    ownedObjects_.clear();
    for (PRJTransfObj* o : ownedExtraObjects_) delete o;
    ownedExtraObjects_.clear();
    // Null slots need no test here, as deleting a null pointer does nothing.
    for (PRJBasePoint* p : ownPoints_) delete p;
}

QARDoubleBox GridSpace::getLocalBox() const { return QARDoubleBox(box_); }

qarserial& GridSpace::getReferenceSerial(qarserial& out) const {
    out = creatingObject_ ? creatingObject_->serial() : qarserial();
    return out;
}

CGVector GridSpace::getGlobalPosition() const { return box_.getMin(); }

void GridSpace::getGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const {
    const CGVector min = box_.getMin();
    const CGVector size = box_.getSize();
    // The record is written with the container frame that maps the unit
    // cube onto the box. That frame is lent for the call only: a grid space
    // keeps its own frame, through which its global box is read.
    auto* self = const_cast<GridSpace*>(this);
    const CGTransform own = parentTransform;
    // With a minimum of 2 and a size of 3 along x, this frame takes 0 to 2 and 1 to 5.
    self->parentTransform =
        CGTransform::compose(CGTransform::makeAxisScaling(size), CGTransform::makeTranslation(min));
    self->placementChanged();
    PRJTransfObj::getGeometryRecord(record, inGlobal);
    self->parentTransform = own;
    self->placementChanged();
    // Through that frame the box itself would be scaled once more: the
    // sizes are the box's extents.
    const double extents[3] = {size.x, size.y, size.z};
    for (int i = 0; i < 3; ++i) record.setDouble(PRJTransfObjRecord::Size + 8 * static_cast<std::size_t>(i), extents[i]);
}

void GridSpace::message(int group, int level, int number, const char* text) {
    Messenger().message(group, level, number, text);
}

// The upper end is summed in double and then rounded, exactly as singleBounds does, so the line
// ranges match the bounds used for overlap. The value returned is that of the z axis.
int GridSpace::initLineSetRanges() {
    const CGVector min = box_.getMin();
    const CGVector size = box_.getSize();
    const double m[3] = {min.x, min.y, min.z};
    const double s[3] = {size.x, size.y, size.z};
    int result = 0;
    for (int i = 0; i < 3; ++i)
        result = lineSets_[i].setRange(static_cast<float>(m[i]), static_cast<float>(m[i] + s[i]));
    return result;
}

GridLineSet& GridSpace::lineSet(int axis) { return lineSets_[axisIndex(axis)]; }

const GridLineSet& GridSpace::lineSet(int axis) const { return lineSets_[axisIndex(axis)]; }

void GridSpace::lineCounts(int& nx, int& ny, int& nz) const {
    nx = static_cast<int>(lineSets_[0].numLines());
    ny = static_cast<int>(lineSets_[1].numLines());
    nz = static_cast<int>(lineSets_[2].numLines());
}

// The space belongs to this one from here on: the destructor deletes it.
int GridSpace::appendSubspace(GridSpace* space) {
    subspaces_.push_back(space);
    return 1;
}

// The caller takes over the old space and must delete it or place it elsewhere. Null comes back
// both for an index out of range, where the new space is not taken, and for a slot that was
// already empty.
GridSpace* GridSpace::replaceSubspace(int index, GridSpace* space) {
    if (index < 0 || static_cast<std::size_t>(index) >= subspaces_.size()) return nullptr;
    GridSpace* old = subspaces_[static_cast<std::size_t>(index)];
    subspaces_[static_cast<std::size_t>(index)] = space;
    return old;
}

GridSpace* GridSpace::subspaceAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= subspaces_.size()) return nullptr;
    return subspaces_[static_cast<std::size_t>(index)];
}

// The size of the vector is not enough to tell, because slots emptied by replaceSubspace or
// removeDissolvedSubspaces stay in it as null.
int GridSpace::hasSubspaces() const {
    return std::any_of(subspaces_.begin(), subspaces_.end(), [](GridSpace* s) { return s != nullptr; }) ? 1 : 0;
}

// Looks through spaces that are not live, so a live space counts even when it is nested below
// dissolved ones.
int GridSpace::hasLiveSubspace() const {
    for (GridSpace* s : subspaces_) {
        if (!s) continue;
        if (s->isLive() || s->hasLiveSubspace()) return 1;
    }
    return 0;
}

// Sets the order to the plain sequence 0, 1, 2 and so on, with null slots counted too, so that the
// entries index subspaces_ directly. It descends only into live subspaces; the others keep the
// order they had.
GridSpace* GridSpace::initSubspaceOrder() {
    const std::size_t n = subspaces_.size();
    subspaceOrder_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        subspaceOrder_[i] = static_cast<int>(i);
        if (subspaces_[i] && subspaces_[i]->isLive()) subspaces_[i]->initSubspaceOrder();
    }
    return this;
}

// The axis index counts from 0 here, and any side other than 0 means the high end: index 1 with
// side 1 reads element 3, the upper y bound.
float GridSpace::bound(int axisIndex, int side) const {
    if (axisIndex < 0 || axisIndex > 2) return 0.0f;
    return singleBox[2 * axisIndex + (side ? 1 : 0)];
}

// One axis without extent is enough, judged with the relative tolerance of nearlyEqual.
int GridSpace::isFlat() const {
    for (int i = 0; i < 3; ++i)
        if (nearlyEqual(singleBox[2 * i], singleBox[2 * i + 1])) return 1;
    return 0;
}

float GridSpace::getAxisTolerance(int axis) const {
    return axis >= 1 && axis <= 3 ? axisTolerance_[axis - 1] : 0.0f;
}

void GridSpace::setAxisTolerance(int axis, float value) {
    if (axis >= 1 && axis <= 3) axisTolerance_[axis - 1] = value;
}

void GridSpace::setSecondBox(const QARBox<double>& box) {
    secondBox_ = QARDoubleBox(box);
    hasSecondBox_ = 1;
}

// Takes an index from 0 to 2, whereas lineSet and the axis tolerances take an axis from 1 to 3.
float GridSpace::firstCellSize(int axisIndex) const {
    return axisIndex >= 0 && axisIndex <= 2 ? lineSets_[axisIndex].firstCellSize() : 0.0f;
}

float GridSpace::lastCellSize(int axisIndex) const {
    return axisIndex >= 0 && axisIndex <= 2 ? lineSets_[axisIndex].lastCellSize() : 0.0f;
}

// ---- overlap ----

int GridSpace::classifyOverlap(const GridSpace* a, const GridSpace* b) {
    // Identical boxes are not asked for separately, so they come out as 2, a contains b. Two boxes
    // that share only an edge or a corner give 1.
    return classifyBoundsOverlap(a->singleBox, b->singleBox, nullptr, false);
}

// The space enters with its rounded bounds and the other box is rounded in the call, so both sides
// are compared at the same precision. As in classifyOverlap, an identical box counts as contained.
int GridSpace::classifyAgainstBox(const GridSpace* a, const QARBox<double>& b, int relations[3]) {
    const QARDoubleBox own(a->singleBox[0], a->singleBox[1], a->singleBox[2], a->singleBox[3], a->singleBox[4],
                           a->singleBox[5]);
    return classifyBoxOverlap(own, b, relations, false);
}

int GridSpace::touchesAlongAxis(int axisIndex, int side, PRJTransfObj* other) {
    if (!other) return 0;
    // This space is the first box of the test: side 0 asks whether its low face lies on the other
    // object, side 1 whether its high face does.
    return boxesTouchAlongAxis(getLocalBox(), axisIndex, side, other->getLocalBox());
}

// Tells whether b reaches a face of this space that r does not. With the space at 0 to 10 along x,
// b at 0 to 4 and r at 1 to 4, the low x face gives 1; with r at 0 to 4 that face gives nothing.
// Ignoring z leaves out the z faces only: b must still lie inside the space along z.
int GridSpace::boxTouchesBoundary(const QARBox<double>& b, const QARBox<double>& r, bool ignoreZ) {
    if (classifyAgainstBox(this, b) != gridoverlap::boxContains) return 0;
    const double own[6] = {box_.xmin, box_.xmax, box_.ymin, box_.ymax, box_.zmin, box_.zmax};
    const double bb[6] = {b.xmin, b.xmax, b.ymin, b.ymax, b.zmin, b.zmax};
    const double rr[6] = {r.xmin, r.xmax, r.ymin, r.ymax, r.zmin, r.zmax};
    const int count = ignoreZ ? 4 : 6;
    for (int i = 0; i < count; ++i)
        if (nearlyEqual(own[i], bb[i]) && !nearlyEqual(own[i], rr[i])) return 1;
    return 0;
}

// ---- placement ----

void GridSpace::appendChild(PRJTransfObj* object) {
    childObjects_.push_back(object);
    // The index exists only once a removal has built it. From then on it must learn of additions,
    // or removeChild would not find the new object. Null entries take a slot in the vector but are
    // not indexed.
    if (childIndex_ && object) childIndex_->add(object, childObjects_.size() - 1);
}

// Kinds 1 and 4 pass the object to this space, which deletes it at the end even if it is later
// placed in a subspace. For other kinds the object is only listed.
void GridSpace::addChildObject(PRJTransfObj* object, int kind) {
    appendChild(object);
    if (kind == 1) ownedObjects_.push_back(object);
    if (kind == 4) ownedExtraObjects_.push_back(object);
}

// This space becomes the owner and gives the object its id, while the object is listed in the
// parent's child vector. The two differ when this space is not live.
void GridSpace::registerChild(PRJTransfObj* object, GridSpace* parent) {
    if (!object || !parent) return;
    parent->appendChild(object);
    object->setGridSpaceId(getGridSpaceId());
    object->setOwningGridSpace(this);
    object->setParentGridSpace(parent);
}

// The subspaces binned by their boxes on a coarse lattice over them: a
// container of a box holds the box's low corner, within the tolerance of
// the relation, so only the spaces binned where that corner lies are
// candidates. The exact relation decides among them and the lowest place
// in the vector wins, as in the plain walk.
struct GridSpace::PlacementIndex {
    float origin[3] = {0, 0, 0};
    float width[3] = {1, 1, 1};
    int bins[3] = {1, 1, 1};
    // Per bin, places in subspaces_ in increasing order.
    std::vector<std::vector<int>> cells;
    // Places of spaces tested for every box: bounds that are no finite
    // numbers, or boxes spanning too many bins.
    std::vector<int> always;

    // Positions outside the lattice go to the nearest end bin. With origin 0, width 2.5 and 4
    // bins, 6 gives bin 2, 10 gives bin 3 and -1 gives bin 0. The negated test also sends a value
    // that is no number to bin 0, before the conversion to int.
    int binOf(int axis, float x) const {
        const double t = (static_cast<double>(x) - origin[axis]) / width[axis];
        if (!(t > 0)) return 0;
        return t >= bins[axis] ? bins[axis] - 1 : static_cast<int>(t);
    }
};

namespace {
// Generous margins: the exact relation decides, these only narrow the
// candidates, and nearly equal bounds lie well within them.
float marginOf(float x) { return 0x1p-20f * (std::fabs(x) + 1.0f); }

bool finiteBounds(const float b[6]) {
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(b[i])) return false;
    return true;
}
}  // namespace

// The first match in the vector wins, live or not; placeChild needs the spaces that are not live
// in order to get to what lies below them.
GridSpace* GridSpace::firstContainer(const QARBox<double>& box) const {
    for (GridSpace* s : subspaces_)
        if (s && classifyAgainstBox(s, box) == gridoverlap::boxContains) return s;
    return nullptr;
}

GridSpace* GridSpace::indexedContainer(const QARBox<double>& box) {
    float q[6];
    singleBounds(box, q);
    // A box that is no plain box is left to the walk.
    if (!finiteBounds(q) || q[0] > q[1] || q[2] > q[3] || q[4] > q[5]) return firstContainer(box);
    // Built at the first query of a placement pass. It stores places in subspaces_ and bins taken
    // from the boxes, so neither may change until setPlacementPass drops it.
    if (!placementIndex_) {
        placementIndex_ = std::make_unique<PlacementIndex>();
        PlacementIndex& index = *placementIndex_;
        float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
        bool any = false;
        std::size_t indexed = 0;
        for (GridSpace* s : subspaces_) {
            if (!s || !finiteBounds(s->singleBox)) continue;
            ++indexed;
            for (int a = 0; a < 3; ++a) {
                const float l = s->singleBox[2 * a] - marginOf(s->singleBox[2 * a]);
                const float h = s->singleBox[2 * a + 1] + marginOf(s->singleBox[2 * a + 1]);
                lo[a] = any ? std::min(lo[a], l) : l;
                hi[a] = any ? std::max(hi[a], h) : h;
            }
            any = true;
        }
        // About one bin per space: 30 spaces give 4 bins per axis, 64 in all. The limit of 32 caps
        // the lattice at 32768 bins, and without any finite space a single bin remains.
        const int perAxis =
            std::max(1, std::min(32, static_cast<int>(std::ceil(std::cbrt(static_cast<double>(indexed))))));
        for (int a = 0; a < 3; ++a) {
            index.origin[a] = lo[a];
            index.bins[a] = perAxis;
            const double w = (static_cast<double>(hi[a]) - lo[a]) / perAxis;
            // A lattice without extent along an axis gets width 1, so that binOf does not divide
            // by zero.
            index.width[a] = w > 0 && std::isfinite(w) ? static_cast<float>(w) : 1.0f;
        }
        index.cells.resize(static_cast<std::size_t>(perAxis) * perAxis * perAxis);
        // Going through the places in increasing order leaves the lists sorted, and the early stop
        // in firstIn depends on that.
        for (std::size_t i = 0; i < subspaces_.size(); ++i) {
            GridSpace* s = subspaces_[i];
            if (!s) continue;
            const float* b = s->singleBox;
            if (!finiteBounds(b)) {
                index.always.push_back(static_cast<int>(i));
                continue;
            }
            int from[3], to[3];
            long long count = 1;
            for (int a = 0; a < 3; ++a) {
                // The space is binned with its margin while the query is not widened. A box whose
                // low corner lies just outside the space, yet within the tolerance, thus still
                // finds it.
                from[a] = index.binOf(a, b[2 * a] - marginOf(b[2 * a]));
                to[a] = index.binOf(a, b[2 * a + 1] + marginOf(b[2 * a + 1]));
                count *= std::max(0, to[a] - from[a] + 1);
            }
            // A space over 4 by 4 by 4 bins is still binned; one over 5 by 5 by 5 would need 125
            // entries and is tested for each query instead.
            if (count > 64) {
                index.always.push_back(static_cast<int>(i));
                continue;
            }
            for (int x = from[0]; x <= to[0]; ++x)
                for (int y = from[1]; y <= to[1]; ++y)
                    for (int z = from[2]; z <= to[2]; ++z)
                        index.cells[(static_cast<std::size_t>(x) * perAxis + y) * perAxis + z].push_back(
                            static_cast<int>(i));
        }
    }
    const PlacementIndex& index = *placementIndex_;
    int best = -1;
    // The best place carries over from one list to the next: if the bin gave 7 and the second list
    // holds 3 and 9, then 3 is tested and the search stops at 9. Null slots were not indexed, so
    // the places can be used without a test.
    auto firstIn = [&](const std::vector<int>& places) {
        for (int i : places) {
            if (best >= 0 && i >= best) return;
            if (classifyAgainstBox(subspaces_[static_cast<std::size_t>(i)], box) == gridoverlap::boxContains) {
                best = i;
                return;
            }
        }
    };
    const int x = index.binOf(0, q[0]), y = index.binOf(1, q[2]), z = index.binOf(2, q[4]);
    firstIn(index.cells[(static_cast<std::size_t>(x) * index.bins[1] + y) * index.bins[2] + z]);
    firstIn(index.always);
    return best < 0 ? nullptr : subspaces_[static_cast<std::size_t>(best)];
}

// Dropping the index at both the start and the end of a pass, throughout the tree, keeps a later
// pass from reading places of an older subspace vector.
void GridSpace::setPlacementPass(bool on) {
    placementPass_ = on;
    placementIndex_.reset();
    for (GridSpace* s : subspaces_)
        if (s) s->setPlacementPass(on);
}

void GridSpace::placeChild(PRJTransfObj* object, const QARBox<double>& box, GridSpace* parent) {
    // Few subspaces are walked as they stand.
    GridSpace* s = placementPass_ && subspaces_.size() > 8 ? indexedContainer(box) : firstContainer(box);
    if (s) {
        // The parent moves down only at live spaces. If a live root holds a space A that is not
        // live, an object that ends in A is owned by A but listed in the root; one that ends in a
        // live B below A is owned by B and listed there.
        s->placeChild(object, box, s->isLive() ? s : parent);
        return;
    }
    registerChild(object, parent);
}

void GridSpace::refineChildPlacement(PRJTransfObj*, const QARBox<double>&) {}

int GridSpace::redistributeChildren(const QARBox<double>& region) {
    std::vector<PRJTransfObj*> copy;
    // The swap empties the child vector, so registering fills it from scratch instead of adding a
    // second entry for objects that stay. The index and the count of holes describe the old vector
    // and are reset with it.
    copy.swap(childObjects_);
    childIndex_.reset();
    childHoles_ = 0;
    setPlacementPass(true);
    for (PRJTransfObj* o : copy) {
        if (!o) continue;
        const QARDoubleBox inflated = o->getHaloBox();
        // Without a valid halo box there is nothing to compare, so the object stays at this level.
        if (inflated.valid == 0) {
            registerChild(o, this);
            continue;
        }
        QARDoubleBox common;
        // Only the part inside the region decides. With a region of 0 to 10, an object from -2 to
        // 3 is placed as 0 to 3 and can enter a subspace of 0 to 5 that would not contain the
        // whole of it.
        if (QARDoubleBox(region).intersection(common, inflated)) {
            placeChild(o, common, this);
            refineChildPlacement(o, common);
        } else {
            registerChild(o, this);
        }
    }
    setPlacementPass(false);
    // Heat sinks wait until all objects are placed and the indexes are gone. The walk uses the
    // copy, since many of the objects now sit in the vectors of subspaces.
    for (PRJTransfObj* o : copy)
        if (o && o->getObjectType() == heatSinkType)
            if (auto* part = dynamic_cast<GOGenericObject*>(o)) part->expandForGridding();
    return 0;
}

// Looks at direct subspaces only and passes over those that are not live, unlike the search used
// for placing.
GridSpace* GridSpace::findSubspaceContaining(const QARBox<double>& box) {
    for (GridSpace* s : subspaces_)
        if (s && s->isLive() && classifyAgainstBox(s, box) == gridoverlap::boxContains) return s;
    return nullptr;
}

void GridSpace::removeChild(PRJTransfObj* object) {
    if (!object) return;
    // The index is built at the first removal, so that a series of removals does not search the
    // vector each time.
    if (!childIndex_) {
        childIndex_ = std::make_unique<ChildIndex>();
        childIndex_->places.reserve(childObjects_.size());
        for (std::size_t i = 0; i < childObjects_.size(); ++i)
            if (childObjects_[i]) childIndex_->add(childObjects_[i], i);
    }
    const auto found = childIndex_->places.find(object);
    if (found == childIndex_->places.end()) return;
    ChildIndex::Places& places = found->second;
    // The slot is emptied rather than erased, because erasing would shift the places the index
    // holds for later objects.
    childObjects_[places.first] = nullptr;
    if (places.more.empty()) {
        childIndex_->places.erase(found);
    } else {
        // An object listed more than once loses one entry per call, and its next place moves up.
        places.first = places.more.front();
        places.more.erase(places.more.begin());
    }
    // Compacting costs a pass over the vector, paid for by the removals
    // that made half of it holes.
    if (++childHoles_ * 2 <= childObjects_.size()) return;
    // With 10 slots, the fifth hole still returns above and the sixth compacts. The places shift
    // here, so the index is dropped and built again at the next removal.
    childObjects_.erase(std::remove(childObjects_.begin(), childObjects_.end(), nullptr), childObjects_.end());
    childHoles_ = 0;
    childIndex_.reset();
}

// Lists the children with the parent of this space while their owning space stays the same. At a
// root, which has no parent, nothing happens, and the entries in this space's own vector are left
// as they are.
void GridSpace::reregisterChildren() {
    std::vector<PRJTransfObj*> copy = childObjects_;
    for (PRJTransfObj* o : copy) {
        if (!o) continue;
        GridSpace* owner = o->getOwningGridSpace();
        if (!owner) continue;
        if (GridSpace* parent = getParentGridSpace()) owner->registerChild(o, parent);
    }
}

// ---- tree maintenance ----

void GridSpace::propagateTolerances(int level, float tx, float ty, float tz, GridSpace* parent) {
    setAxisTolerance(1, tx);
    setAxisTolerance(2, ty);
    setAxisTolerance(3, tz);
    // The depth in the tree serves as the grid space id, which registerChild passes on to the
    // objects.
    setGridSpaceId(level);
    const float own[3] = {tx, ty, tz};
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    for (GridSpace* s : subspaces_) {
        if (!s) continue;
        float child[3] = {own[0], own[1], own[2]};
        if (PRJTransfObj* creator = s->creatingObject()) {
            for (int a = 1; a <= 3; ++a) {
                // The constraint is looked up along the object's own axis that matches grid axis
                // a, but the result is kept under a. A minimum can only tighten what was handed
                // down: from 0.5, a minimum of 0.2 gives 0.2 and one of 0.8 leaves 0.5.
                const PRJGridConstraintP* c = creator->getGridConstraint(creator->getLocalAxis(a), mask);
                if (c && c->isMinimumSizeOn()) child[a - 1] = std::min(c->getMinimumCellSize(), child[a - 1]);
            }
        }
        // The same rule as in placeChild: a space that is not live is passed over as parent but
        // remains the owner.
        GridSpace* handed = isLive() ? this : parent;
        s->setParentGridSpace(handed);
        s->setOwningGridSpace(this);
        s->propagateTolerances(level + 1, child[0], child[1], child[2], handed);
    }
}

// Here the rounded bounds lead: the double box and the line ranges are set from them, so that all
// three agree after the rounded bounds have changed.
void GridSpace::syncBoxFromPlacement() {
    box_ = QARDoubleBox(singleBox[0], singleBox[1], singleBox[2], singleBox[3], singleBox[4], singleBox[5]);
    for (int i = 0; i < 3; ++i) lineSets_[i].setRange(singleBox[2 * i], singleBox[2 * i + 1]);
}

void GridSpace::visitChildBoxes(PRJKeyPointList& keyPoints, const QARDoubleBox& limit) {
    for (PRJTransfObj* c : childObjects_) {
        // Objects whose grid reset is 0 add no key points.
        if (!c || c->getGridReset() == 0) continue;
        // An object with a grid space of its own adds that space's whole box first; its own box
        // follows, cut to the limit.
        if (auto* space = dynamic_cast<GridSpace*>(c->getOwnGridSpace()))
            addObjectKeyPoints(keyPoints, space->getGlobalBox(), space, c->getOwningGridSpace(), c);
        QARDoubleBox common;
        limit.intersection(common, c->getGlobalBox());
        addObjectKeyPoints(keyPoints, common, c, c->getOwningGridSpace(), c);
    }
}

void GridSpace::removeDissolvedSubspaces() {
    // The size is read anew in each round because handing over appends to this very vector, which
    // would also invalidate iterators. If A and B below it are dissolved and C below B is live,
    // the vector goes from A to null, B and then to null, null, C, all in one walk.
    for (std::size_t k = 0; k < subspaces_.size(); ++k) {
        GridSpace* s = subspaces_[k];
        if (!s) continue;
        if (s->isLive()) {
            s->removeDissolvedSubspaces();
            continue;
        }
        s->handOverSubspaces(this);
        subspaces_[k] = nullptr;
        // The dissolved space is kept until this one is destroyed, since placed objects may still
        // name it as their owning space.
        ownedObjects_.push_back(s);
    }
}

void GridSpace::handOverSubspaces(GridSpace* target) {
    if (!target) return;
    std::vector<GridSpace*> moving;
    // Swapping first leaves this space without subspaces, so its destructor cannot delete what the
    // target now owns. Null slots are not passed on.
    moving.swap(subspaces_);
    for (GridSpace* s : moving)
        if (s) target->subspaces_.push_back(s);
}

// Closing the gaps shifts the places in subspaces_, so an order set up by initSubspaceOrder before
// this call no longer fits.
void GridSpace::decompose(Project*) {
    subspaces_.erase(std::remove(subspaces_.begin(), subspaces_.end(), nullptr), subspaces_.end());
}

// Appends the tree level by level after what the deque already holds. A root with A and B, where A
// holds C, gives root, A, B, C; parents thus come before their subspaces.
void GridSpace::collectSpaces(std::deque<GridSpace*>& out) {
    std::size_t first = out.size();
    out.push_back(this);
    while (first < out.size()) {
        // The end of the level is fixed before its subspaces are appended, and access goes by
        // index because appending invalidates the deque's iterators.
        const std::size_t end = out.size();
        for (std::size_t i = first; i < end; ++i)
            for (GridSpace* s : out[i]->subspaces_)
                if (s) out.push_back(s);
        first = end;
    }
}

// Clears the links of the object and all it contains, whichever space they name, whereas the
// destructor clears only the space links that point to itself.
void GridSpace::clearGridSpaceLinks(PRJTransfObj* object) {
    if (!object) return;
    std::vector<PRJTransfObj*> children;
    object->collectChildren(children);
    for (PRJTransfObj* c : children) clearGridSpaceLinks(c);
    object->setGridLink(nullptr);
    object->setOwnGridSpace(nullptr);
    object->setParentGridSpace(nullptr);
    object->setOwningGridSpace(nullptr);
    object->setGridReset(1);
}

void GridSpace::releaseGridSpaceConstraints(GridSpace* space, Project* project) {
    if (!space) return;
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    std::vector<PRJProperty*> list;
    for (int a = 1; a <= 3; ++a)
        if (PRJGridConstraintP* c = space->getGridConstraint(a, mask))
            // One attribute may serve several directions: it is listed,
            // and so deleted, once.
            if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
    // The space has to let go of its constraints before the project is asked, or they would still
    // count as in use.
    for (int a = 1; a <= 3; ++a) space->detachGridConstraint(a, mask);
    // The project deletes what nothing uses any more; what it leaves goes
    // with the grid space all the same.
    if (project) project->releaseAttributes(list);
    for (GridSpace* s : space->subspaces_) releaseGridSpaceConstraints(s, project);
    for (PRJProperty* p : list) delete p;
}

void GridSpace::insertPending(bool quiet) {
    // The vector is walked in place, so inserting a space must not add to the pending ones.
    for (GridSpace* s : pendingSpaces_) insertGridSpace(s, quiet);
    pendingSpaces_.clear();
}

std::string GridSpace::creatorLabel() const {
    if (!creatingObject_) return std::string();
    // The zeroed buffer ends the text as long as the serial writes at most 32 characters.
    char serial[33] = {0};
    creatingObject_->serial().toChars(serial);
    return PRJTransfObj::getHierarchicalName(creatingObject_) + " " + serial;
}

std::ostream& operator<<(std::ostream& out, const GridSpace& space) {
    for (int axis = 1; axis <= 3; ++axis) out << space.lineSet(axis) << '\n';
    return out;
}
