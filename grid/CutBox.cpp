#include "grid/CutBox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

#include "core/NearlyEqual.h"

namespace {

std::uint32_t idCounter = 0;
// How often a box that some list may hold was given an id: a list known to
// ascend by id stays known so only while no such box was numbered since.
std::uint64_t listedBoxesNumbered = 0;
constexpr std::uint32_t idWrap = 0x7FFFFFFEu;

// The bounds by axis index.
constexpr double QARBoxBase<double>::*lowOf[3] = {&QARBoxBase<double>::xmin, &QARBoxBase<double>::ymin,
                                                  &QARBoxBase<double>::zmin};
constexpr double QARBoxBase<double>::*highOf[3] = {&QARBoxBase<double>::xmax, &QARBoxBase<double>::ymax,
                                                   &QARBoxBase<double>::zmax};

int signedId(const CutBox* box) { return static_cast<int>(static_cast<std::int32_t>(box->id())); }

std::uint32_t axisOfFace(int face) { return static_cast<std::uint32_t>(face % 3 + 1); }

double component(const CGVector& v, int axisIndex) { return axisIndex == 0 ? v.x : axisIndex == 1 ? v.y : v.z; }

// Whether the boxes share a volume: a partial overlap or one holding the
// other. Boxes that are apart or only meet along a flat common part do not.
bool overlapInVolume(const QARBox<double>& a, const QARBox<double>& b) {
    QARDoubleBox common;
    a.overlapsPartially(common, b);
    return common.valid != 0;
}

// Whether a plane across axis index i at v can be seen at once to miss the
// open interval of the box along that axis. The crossing of a segment
// along the axis with such a plane is then exact enough that a plane at or
// beyond either end never crosses inside: so only planes strictly inside
// are left to the crossing test, which decides them as before. Boxes with a
// bound that is no finite number always go to the test.
bool missesAlong(const QARBox<double>& b, int i, double v) {
    const double lo = i == 0 ? b.xmin : i == 1 ? b.ymin : b.zmin;
    const double hi = i == 0 ? b.xmax : i == 1 ? b.ymax : b.zmax;
    if (!std::isfinite(b.xmin) || !std::isfinite(b.ymin) || !std::isfinite(b.zmin) || !std::isfinite(hi)) return false;
    return v <= lo || v >= hi;
}

// The corners of face i of the box, ordered so that the normal points out.
void faceCorners(const QARBox<double>& b, int face, CGVector (&c)[4]) {
    const double x0 = b.xmin, x1 = b.xmax, y0 = b.ymin, y1 = b.ymax, z0 = b.zmin, z1 = b.zmax;
    switch (face) {
        case 0: c[0] = {x0, y1, z0}; c[1] = {x0, y0, z0}; c[2] = {x0, y0, z1}; c[3] = {x0, y1, z1}; break;
        case 1: c[0] = {x0, y0, z1}; c[1] = {x0, y0, z0}; c[2] = {x1, y0, z0}; c[3] = {x1, y0, z1}; break;
        case 2: c[0] = {x1, y1, z0}; c[1] = {x1, y0, z0}; c[2] = {x0, y0, z0}; c[3] = {x0, y1, z0}; break;
        case 3: c[0] = {x1, y0, z0}; c[1] = {x1, y1, z0}; c[2] = {x1, y1, z1}; c[3] = {x1, y0, z1}; break;
        case 4: c[0] = {x1, y1, z1}; c[1] = {x1, y1, z0}; c[2] = {x0, y1, z0}; c[3] = {x0, y1, z1}; break;
        default: c[0] = {x0, y0, z1}; c[1] = {x1, y0, z1}; c[2] = {x1, y1, z1}; c[3] = {x0, y1, z1}; break;
    }
}

}  // namespace

namespace qarcore {
namespace testing {
void setNextCutBoxId(std::uint32_t value) { idCounter = value; }
}  // namespace testing
}  // namespace qarcore

// ---- faces ----

CutBox::Face::Face() : CGPlane() { points.resize(4); }

CutBox::Face::Face(const CGVector& c0, const CGVector& c1, const CGVector& c2, const CGVector& c3,
                   std::uint32_t state)
    : CGPlane(c0, c1, c2), state_(state) {
    points.push_back(c3);
}

CutBox::Face::Face(const CGPlane& plane, std::uint32_t state) : CGPlane(plane), state_(state) {}

CutBox::Face::Face(const Face& other) : CGPlane(other), state_(other.state_) {
    normalCached = other.normalCached;
    tag = other.tag;
}

CutBox::Face& CutBox::Face::operator=(const Face& other) {
    if (this != &other) {
        CGPlane::operator=(other);
        normalCached = other.normalCached;
        tag = other.tag;
        state_ = other.state_;
    }
    return *this;
}

CutBox::Face::~Face() = default;

void CutBox::Face::setCorners(const CGVector& c0, const CGVector& c1, const CGVector& c2, const CGVector& c3) {
    setQuad(c0, c1, c2, c3);
}

void CutBox::Face::getCorners(CGVector& c0, CGVector& c1, CGVector& c2, CGVector& c3) const {
    const CGVector zero;
    c0 = points.size() > 0 ? points[0] : zero;
    c1 = points.size() > 1 ? points[1] : zero;
    c2 = points.size() > 2 ? points[2] : zero;
    c3 = points.size() > 3 ? points[3] : zero;
}

bool CutBox::Face::coincides(const Face& other) const {
    if (state_ != open || other.state_ != open) return false;
    if (points.size() < 4 || other.points.size() < 4) return false;
    int pairs = 0;
    for (int i = 0; i < 4; ++i) {
        bool found = false;
        for (int j = 0; j < 4; ++j)
            if (points[static_cast<std::size_t>(i)] == other.points[static_cast<std::size_t>(j)]) {
                found = true;
                ++pairs;
            }
        if (!found) return false;
    }
    return pairs == 4;
}

const CutBox::Face& CutBox::Face::unbuilt() {
    static const Face blank = [] {
        Face f;
        f.points.clear();
        f.points.shrink_to_fit();
        return f;
    }();
    return blank;
}

void CutBox::Face::setState(std::uint32_t state) {
    if (state_ != fixed) state_ = state;
}

void CutBox::Face::refreshNormal() {
    if (points.size() >= 3) polygonNormal(normal, points.data(), static_cast<int>(points.size()));
    normalCached = true;
}

// ---- construction ----

CutBox::CutBox(const QARBox<double>& box) : QARDoubleBox(box) { buildFaces(); }

CutBox::CutBox() = default;

// The faces' corners follow the bounds when they are first read (every
// reader builds them first); only their states are taken here.
CutBox::CutBox(const CutBox& other)
    : QARDoubleBox(other), flags_(other.flags_), kind_(other.kind_), faces_(unbuiltFaces(other)) {}

CutBox::CutBox(const CutBox& source, double x0, double x1, double y0, double y1, double z0, double z1,
               std::uint32_t kind)
    : QARDoubleBox(x0, x1, y0, y1, z0, z1, 0, 3),
      neighbours_(source.neighbours_),
      flags_(source.flags_),
      kind_(kind),
      id_(source.id_),
      ascending_(source.knownAscending()),
      ascendingSince_(listedBoxesNumbered),
      faces_(unbuiltFaces(source)) {}

std::array<CutBox::Face, 6> CutBox::unbuiltFaces(const CutBox& source) {
    const Face& blank = Face::unbuilt();
    std::array<Face, 6> faces{blank, blank, blank, blank, blank, blank};
    for (int i = 0; i < 6; ++i) faces[static_cast<std::size_t>(i)].setState(source.faceState(i));
    return faces;
}

CutBox::~CutBox() = default;

// ---- faces of the box ----

void CutBox::buildFaces() {
    const double bounds[6] = {xmin, xmax, ymin, ymax, zmin, zmax};
    // Compared bit for bit, so that a NaN bound or a changed sign of zero
    // builds them again.
    if (facesBuilt_ && std::memcmp(bounds, builtBounds_, sizeof bounds) == 0) return;
    for (int i = 0; i < 6; ++i) {
        Face& f = faces_[static_cast<std::size_t>(i)];
        CGVector c[4];
        faceCorners(*this, i, c);
        f.setCorners(c[0], c[1], c[2], c[3]);
        f.setAxisCode(axisOfFace(i));
    }
    std::memcpy(builtBounds_, bounds, sizeof bounds);
    facesBuilt_ = true;
}

CutBox::Face& CutBox::face(int index) {
    buildFaces();
    Face& f = faces_[static_cast<std::size_t>(std::clamp(index, 0, 5))];
    f.refreshNormal();
    // The caller may change the face: the next request builds them again.
    facesBuilt_ = false;
    return f;
}

std::uint32_t CutBox::faceState(int index) const {
    if (index < 0 || index > 5) return open;
    return faces_[static_cast<std::size_t>(index)].state();
}

void CutBox::setFaceState(int index, std::uint32_t state) {
    if (index < 0 || index > 5) return;
    faces_[static_cast<std::size_t>(index)].setState(state);
}

void CutBox::closeAllFaces() {
    for (Face& f : faces_) f.setState(closed);
}

void CutBox::facePlanes(const QARBox<double>& box, std::vector<CGPlane>& out) {
    // The planes of a list already six long are set in place: the
    // decomposition asks for them box after box into the same list.
    if (out.size() != 6) {
        out.clear();
        out.resize(6);
    }
    const QARDoubleBox bounds(box);
    for (int i = 0; i < 6; ++i) {
        CGVector c[4];
        faceCorners(bounds, i, c);
        CGPlane& plane = out[static_cast<std::size_t>(i)];
        plane.setQuad(c[0], c[1], c[2], c[3]);
        plane.setAxisCode(axisOfFace(i));
    }
}

void CutBox::setBoundsFrom(double x0, double x1, double y0, double y1, double z0, double z1) {
    static_cast<QARDoubleBox&>(*this) = QARDoubleBox(x0, x1, y0, y1, z0, z1, 0, 3);
}

bool CutBox::moveFace(int index, double coordinate) {
    if (index < 0 || index > 5) return false;
    double b[6] = {xmin, ymin, zmin, xmax, ymax, zmax};
    if (nearlyEqual(coordinate, b[index])) return false;
    b[index] = coordinate;
    setBoundsFrom(b[0], b[3], b[1], b[4], b[2], b[5]);
    return true;
}

// ---- cutting ----

bool CutBox::isCutBy(const CGPlane& plane) const {
    const CGVector o(xmin, ymin, zmin);
    const CGVector ends[3] = {{xmax, ymin, zmin}, {xmin, ymax, zmin}, {xmin, ymin, zmax}};
    const double lo[3] = {xmin, ymin, zmin}, hi[3] = {xmax, ymax, zmax};
    for (int i = 0; i < 3; ++i) {
        CGVector at;
        if (!plane.intersectSegment(at, o, ends[i])) continue;
        // A box or plane with a bound that is no number gives no crossing.
        const double c = component(at, i);
        if (c > lo[i] && c < hi[i]) return true;
    }
    return false;
}

CutBox* CutBox::cutByPlane(const CGPlane& plane, std::uint32_t state) {
    const std::uint32_t axis = plane.getAxisCode();
    if (axis < 1 || axis > 3) return nullptr;
    double across = 0.0;
    const bool isAcross = plane.acrossAxisAt(static_cast<int>(axis) - 1, across);
    return cutAcross(plane, state, isAcross, across);
}

CutBox* CutBox::cutAcross(const CGPlane& plane, std::uint32_t state, bool isAcross, double across) {
    const int i = static_cast<int>(plane.getAxisCode()) - 1;
    if (i < 0 || i > 2 || (isAcross && missesAlong(*this, i, across))) return nullptr;
    const CGVector o(xmin, ymin, zmin);
    const CGVector ends[3] = {{xmax, ymin, zmin}, {xmin, ymax, zmin}, {xmin, ymin, zmax}};
    CGVector at;
    if (!plane.intersectSegment(at, o, ends[i])) return nullptr;
    const double c = component(at, i);
    double lo[3] = {xmin, ymin, zmin}, hi[3] = {xmax, ymax, zmax};
    // The crossing must lie strictly inside the edge; NaN bounds never cut.
    if (!(c > lo[i] && c < hi[i])) return nullptr;

    CGVector n;
    const std::vector<CGVector>& p = plane.getPoints();
    if (p.size() >= 3) polygonNormal(n, p.data(), static_cast<int>(p.size()));
    const double towardsHigh = component(n, i);

    auto* piece = new CutBox(*this);
    double plo[3] = {lo[0], lo[1], lo[2]}, phi[3] = {hi[0], hi[1], hi[2]};
    if (towardsHigh > 0.0) {
        hi[i] = c;
        plo[i] = c;
        faces_[static_cast<std::size_t>(i + 3)].setState(state);
        piece->faces_[static_cast<std::size_t>(i)].setState(state);
    } else {
        lo[i] = c;
        phi[i] = c;
        faces_[static_cast<std::size_t>(i)].setState(state);
        piece->faces_[static_cast<std::size_t>(i + 3)].setState(state);
    }
    xmin = lo[0];
    xmax = hi[0];
    ymin = lo[1];
    ymax = hi[1];
    zmin = lo[2];
    zmax = hi[2];
    piece->xmin = plo[0];
    piece->xmax = phi[0];
    piece->ymin = plo[1];
    piece->ymax = phi[1];
    piece->zmin = plo[2];
    piece->zmax = phi[2];
    ensureId();
    piece->ensureId();
    relinkAfterCut(this, piece);
    return piece;
}

// ---- ids ----

std::uint32_t CutBox::nextId() {
    if (idCounter >= idWrap) idCounter = 0;
    return idCounter++;
}

void CutBox::resetIds() { idCounter = 0; }

void CutBox::ensureId() {
    if (id_ != noId) return;
    id_ = nextId();
    if (listed_) ++listedBoxesNumbered;
}

std::uint64_t CutBox::currentNumbering() { return listedBoxesNumbered; }

bool CutBox::knownAscending() const { return ascending_ && ascendingSince_ == listedBoxesNumbered; }

void CutBox::setAscending(bool ascending) {
    ascending_ = ascending;
    ascendingSince_ = listedBoxesNumbered;
}

// ---- neighbours ----

bool CutBox::addNeighbour(CutBox* box) {
    if (!box || box == this) return false;
    const int id = signedId(box);
    auto it = neighbours_.begin();
    for (; it != neighbours_.end(); ++it) {
        if (*it == box) return false;
        if (signedId(*it) > id) break;
    }
    // Inserted before the first greater id, the box keeps a strictly
    // ascending list so unless the entry before it has the same id.
    const bool strict = it == neighbours_.begin() || signedId(*std::prev(it)) != id;
    if (knownAscending()) setAscending(strict);
    neighbours_.insert(it, box);
    box->listed_ = true;
    return true;
}

void CutBox::removeNeighbour(CutBox* box) {
    neighbours_.erase(std::remove(neighbours_.begin(), neighbours_.end(), box), neighbours_.end());
}

bool CutBox::isNeighbour(const CutBox* box) const {
    return std::find(neighbours_.begin(), neighbours_.end(), box) != neighbours_.end();
}

void CutBox::unlinkFromAll() {
    std::vector<CutBox*> list;
    list.swap(neighbours_);
    setAscending(true);
    for (CutBox* n : list)
        if (n && n != this) n->removeNeighbour(this);
}

void CutBox::link(CutBox* a, CutBox* b) {
    if (!a || !b || a == b) return;
    a->addNeighbour(b);
    b->addNeighbour(a);
}

void CutBox::unlink(CutBox* a, CutBox* b) {
    if (!a || !b) return;
    a->removeNeighbour(b);
    b->removeNeighbour(a);
}

bool CutBox::linkIfTouching(CutBox* a, CutBox* b) {
    if (!a || !b || !touches(*a, *b)) return false;
    link(a, b);
    return true;
}

bool CutBox::areNeighbours(const CutBox* a, const CutBox* b) {
    return a && b && a->isNeighbour(b) && b->isNeighbour(a);
}

bool CutBox::touches(const CutBox& a, const CutBox& b, QARDoubleBox* common, int* axis) {
    if (!common) {
        std::uint32_t direction = 1;
        const bool result = a.meetsFace(b, axis ? &direction : nullptr);
        if (axis) *axis = static_cast<int>(direction);
        return result;
    }
    QARDoubleBox region;
    const bool result = a.touchesFace(region, b) != 0;
    if (common) *common = region;
    if (axis) *axis = static_cast<int>(region.collapseDirection);
    return result;
}

void CutBox::relinkAfterCut(CutBox* a, CutBox* p) {
    if (!a || !p) return;
    a->ensureId();
    p->ensureId();
    const bool oldAscending = a->knownAscending();
    std::vector<CutBox*> old;
    old.swap(a->neighbours_);
    a->setAscending(true);
    // A neighbour stays with a when it touches a, or touches neither half
    // and shares no volume with a; it goes to p when it touches p. Every
    // list keeps the order that linking one box after the other gives.
    if (!relinkInOrder(a, p, old, oldAscending)) {
        for (CutBox* n : old)
            if (n) n->removeNeighbour(a);
        std::vector<CutBox*> aside;
        for (CutBox* n : old) {
            if (!n) continue;
            const bool ta = touches(*n, *a), tp = touches(*n, *p);
            if (ta) link(a, n);
            if (tp) link(p, n);
            if (!ta && !tp) aside.push_back(n);
        }
        if (touches(*a, *p)) link(a, p);
        for (CutBox* n : aside)
            if (!overlapInVolume(*a, *n)) link(a, n);
    }
}

bool CutBox::relinkInOrder(CutBox* a, CutBox* p, const std::vector<CutBox*>& old, bool oldAscending) {
    // The lists a cut makes are built here without the searches of
    // addNeighbour, which is sound while a's former list ascends strictly
    // by id (so holds no box twice), holds neither half, and p starts
    // without neighbours: the lists of a and p are then built in order, and
    // the halves are inserted from the back. Anything else takes the plain
    // path of linking one box after the other.
    if (a == p || !p->neighbours_.empty()) return false;
    int last = 0;
    for (std::size_t k = 0; k < old.size(); ++k) {
        const CutBox* n = old[k];
        if (!n || n == a || n == p) return false;
        if (oldAscending) continue;
        const int id = signedId(n);
        if (k > 0 && last >= id) return false;
        last = id;
    }
    // a's list is empty; p's is, and is rebuilt.
    bool strictA = true, strictP = true;
    std::vector<CutBox*>& toA = a->neighbours_;
    std::vector<CutBox*> aside;
    std::vector<CutBox*>& toP = p->neighbours_;
    toA.reserve(old.size() + 1);
    toP.reserve(old.size() + 1);
    const int axis = cutAxis(*a, *p);
    for (std::size_t k = 0; k < old.size(); ++k) {
        CutBox* n = old[k];
        // The neighbours lie apart in memory: the next ones' bounds and
        // lists are fetched while this one is worked.
        if (k + 2 < old.size()) {
            __builtin_prefetch(old[k + 2]);
            __builtin_prefetch(reinterpret_cast<const char*>(old[k + 2]) + 64);
        }
        bool ta = false, tp = false;
        touchesHalves(*n, *a, *p, axis, ta, tp);
        const bool keepA = ta || (!tp && !overlapInVolume(*a, *n));
        if (!n->replaceInOrder(a, keepA, tp ? p : nullptr)) {
            n->removeNeighbour(a);
            if (keepA) n->addNeighbour(a);
            if (tp) n->addNeighbour(p);
        }
        if (ta) toA.push_back(n);
        else if (keepA) aside.push_back(n);
        if (tp) toP.push_back(n);
    }
    if (touches(*a, *p)) {
        strictA = insertFromBack(toA, p) && strictA;
        strictP = insertFromBack(toP, a) && strictP;
    }
    for (CutBox* n : aside) strictA = insertFromBack(toA, n) && strictA;
    a->setAscending(strictA);
    p->setAscending(strictP);
    return true;
}

int CutBox::cutAxis(const CutBox& a, const CutBox& p) {
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::memcmp(&(a.*lowOf[i]), &(p.*lowOf[i]), sizeof(double)) == 0 &&
            std::memcmp(&(a.*highOf[i]), &(p.*highOf[i]), sizeof(double)) == 0)
            continue;
        if (axis >= 0) return -1;
        axis = i;
    }
    return axis;
}

void CutBox::touchesHalves(const CutBox& n, const CutBox& a, const CutBox& p, int axis, bool& ta, bool& tp) {
    if (axis < 0) {
        ta = touches(n, a);
        tp = touches(n, p);
        return;
    }
    // Along the other two axes the halves have the same bounds, so they
    // lie to n alike there; a pair touches when no axis is apart without
    // contact and some axis is in contact.
    bool contact = false;
    ta = tp = false;
    for (int i = 0; i < 3; ++i) {
        if (i == axis) continue;
        const int c = contactAlong(n.*lowOf[i], n.*highOf[i], a.*lowOf[i], a.*highOf[i]);
        if (c == 2) return;
        contact = contact || c == 1;
    }
    const int ca = contactAlong(n.*lowOf[axis], n.*highOf[axis], a.*lowOf[axis], a.*highOf[axis]);
    const int cp = contactAlong(n.*lowOf[axis], n.*highOf[axis], p.*lowOf[axis], p.*highOf[axis]);
    ta = ca != 2 && (contact || ca == 1);
    tp = cp != 2 && (contact || cp == 1);
}

bool CutBox::insertFromBack(std::vector<CutBox*>& list, CutBox* box) {
    // In a list ascending by id the entries with a greater id than the
    // box's form its tail: inserting before the first of them, as
    // addNeighbour does, is inserting before that tail.
    const int id = signedId(box);
    auto it = list.end();
    while (it != list.begin() && signedId(*std::prev(it)) > id) --it;
    const bool strict = it == list.begin() || signedId(*std::prev(it)) != id;
    list.insert(it, box);
    box->listed_ = true;
    return strict;
}

bool CutBox::replaceInOrder(CutBox* a, bool keepA, CutBox* p) {
    // In a list that ascends strictly by id and holds a once and p not at
    // all, taking a out and adding it again leaves a where it was, and p
    // goes before the first entry with a greater id. Any other list is left
    // alone for the plain operations.
    const std::size_t size = neighbours_.size();
    const bool known = knownAscending();
    std::size_t at = size;
    int last = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const CutBox* e = neighbours_[k];
        if (!e || e == p) return false;
        if (e == a) at = k;
        if (known) continue;
        const int id = signedId(e);
        if (k > 0 && last >= id) return false;
        last = id;
    }
    if (at == neighbours_.size() || this == p) return false;
    if (!keepA) neighbours_.erase(neighbours_.begin() + static_cast<std::ptrdiff_t>(at));
    bool strict = true;
    if (p) {
        const int id = signedId(p);
        auto it = std::upper_bound(neighbours_.begin(), neighbours_.end(), id,
                                   [](int v, const CutBox* e) { return v < signedId(e); });
        strict = it == neighbours_.begin() || signedId(*std::prev(it)) != id;
        neighbours_.insert(it, p);
        p->listed_ = true;
    }
    setAscending(strict);
    return true;
}

// ---- merging ----

int CutBox::pairCoincidentFaces(const CutBox& other, int axis, int& ownFace, int& otherFace) {
    auto& self = *this;
    auto& n = const_cast<CutBox&>(other);
    if (axis < 1 || axis > 3) return 0;
    const int i = axis - 1, j = i + 3;
    // Faces coincide only when both are open and each corner of one nearly
    // equals a corner of the other; the corners are the bounds, so most
    // pairs are ruled out before the faces are built.
    auto mayPair = [&](int own, int theirs) {
        if (self.faces_[static_cast<std::size_t>(own)].state() != open ||
            n.faces_[static_cast<std::size_t>(theirs)].state() != open)
            return false;
        if (!nearlyEqualSoon(own < 3 ? self.*lowOf[i] : self.*highOf[i], theirs < 3 ? n.*lowOf[i] : n.*highOf[i]))
            return false;
        for (int k = 0; k < 3; ++k) {
            if (k == i) continue;
            for (const double v : {self.*lowOf[k], self.*highOf[k]})
                if (!nearlyEqualSoon(v, n.*lowOf[k]) && !nearlyEqualSoon(v, n.*highOf[k])) return false;
        }
        return true;
    };
    const bool lowOnHigh = mayPair(i, j), highOnLow = mayPair(j, i);
    if (!lowOnHigh && !highOnLow) return 0;
    self.buildFaces();
    n.buildFaces();
    if (lowOnHigh && self.faces_[static_cast<std::size_t>(i)].coincides(n.faces_[static_cast<std::size_t>(j)])) {
        ownFace = i;
        otherFace = j;
        return 1;
    }
    if (highOnLow && self.faces_[static_cast<std::size_t>(j)].coincides(n.faces_[static_cast<std::size_t>(i)])) {
        ownFace = j;
        otherFace = i;
        return 1;
    }
    return 0;
}

bool CutBox::findCoincidentFaces(const CutBox& other, int& ownFace, int& otherFace) {
    int axis = 0;
    if (!touches(*this, other, nullptr, &axis)) return false;
    if (axis >= 1 && axis <= 3 && pairCoincidentFaces(other, axis, ownFace, otherFace)) return true;
    ownFace = otherFace = 6;
    return false;
}

bool CutBox::mergeWith(CutBox* other) {
    if (!other || other == this) return false;
    if (kind_ == insideKind || other->kind_ == insideKind || other->kind_ != kind_) return false;
    // Only open faces coincide: pieces without an open face facing an open
    // one of the other never merge, whether they touch or not, and after a
    // merge pass or a slicing most pieces have none.
    bool openPair = false;
    for (int i = 0; i < 3 && !openPair; ++i) {
        const std::size_t low = static_cast<std::size_t>(i), high = low + 3;
        openPair = (faces_[low].state() == open && other->faces_[high].state() == open) ||
                   (faces_[high].state() == open && other->faces_[low].state() == open);
    }
    if (!openPair) return false;
    int axis = 0;
    if (!touches(*this, *other, nullptr, &axis) || axis < 1 || axis > 3) return false;
    int own = 6, theirs = 6;
    if (!pairCoincidentFaces(*other, axis, own, theirs)) return false;
    other->buildFaces();
    const int opposite = (theirs + 3) % 6;
    const CGVector& corner = other->faces_[static_cast<std::size_t>(opposite)].getPoints()[0];
    return moveFace(own, component(corner, axis - 1));
}

void CutBox::adoptNeighboursOf(CutBox* absorbedBox) {
    if (!absorbedBox || absorbedBox == this) return;
    const std::vector<CutBox*> list = absorbedBox->neighbours_;
    for (CutBox* m : list) {
        if (!m || m == this || m->hasFlags(absorbed)) continue;
        if (touches(*m, *this) || !overlapInVolume(*this, *m)) link(this, m);
    }
    absorbedBox->unlinkFromAll();
}

bool CutBox::absorbNeighbours(std::vector<CutBox*>& absorbedBoxes) {
    bool any = false;
    std::size_t k = 0;
    while (k < neighbours_.size()) {
        CutBox* n = neighbours_[k];
        if (!mergeWith(n)) {
            ++k;
            continue;
        }
        adoptNeighboursOf(n);
        n->addFlags(absorbed);
        absorbedBoxes.push_back(n);
        any = true;
        k = 0;
    }
    return any;
}

bool CutBox::containsOrEquals(const QARBox<double>& other) const {
    return *this == other || containsWithinTolerance(other);
}

void CutBox::resetFlagsAndClear(std::vector<CutBox*>& boxes) {
    for (CutBox* b : boxes)
        if (b) b->setFlags(idle);
    boxes.clear();
}

// ---- composite ----

CompositeCutBox::CompositeCutBox(const QARBox<double>& box) : CutBox(box) {}

CompositeCutBox::CompositeCutBox() = default;

CompositeCutBox::~CompositeCutBox() { pieces_.clear(); }

CutBox* CompositeCutBox::cutByPlane(const CGPlane& plane, std::uint32_t state) {
    // A plane across an axis that misses the box, or every piece, cuts
    // nothing: most planes that the decomposition carries through a tree
    // are of that kind.
    const std::uint32_t axis = plane.getAxisCode();
    double across = 0.0;
    if (axis >= 1 && axis <= 3 && plane.acrossAxisAt(static_cast<int>(axis) - 1, across)) {
        const int i = static_cast<int>(axis) - 1;
        if (missesAlong(*this, i, across)) return nullptr;
        if (!pieces_.empty() && !somePieceSpans(i, across)) return nullptr;
    }
    if (!isCutBy(plane)) return nullptr;
    return cutPieces(plane, state) ? this : nullptr;
}

bool CompositeCutBox::mayBeCutByFacesOf(const QARBox<double>& box) const {
    const double bounds[6] = {box.xmin, box.ymin, box.zmin, box.xmax, box.ymax, box.zmax};
    for (double v : bounds)
        if (!std::isfinite(v)) return true;
    for (int face = 0; face < 6; ++face) {
        const int i = face % 3;
        const double v = bounds[face];
        if (missesAlong(*this, i, v)) continue;
        if (pieces_.empty() || somePieceSpans(i, v)) return true;
    }
    return false;
}

const CompositeCutBox::Spans* CompositeCutBox::spansAlong(int i) const {
    if (spansUnusable_) return nullptr;
    if (spans_ && spans_->openMade[i]) return spans_.get();
    if (!spans_) spans_ = std::make_unique<Spans>();
    auto& list = spans_->open[i];
    list.clear();
    for (const auto& p : pieces_) {
        const double b[6] = {p->xmin, p->ymin, p->zmin, p->xmax, p->ymax, p->zmax};
        if (!std::all_of(b, b + 6, [](double x) { return std::isfinite(x); })) {
            spansUnusable_ = true;
            spans_.reset();
            return nullptr;
        }
        if (b[i] < b[i + 3]) list.emplace_back(b[i], b[i + 3]);
    }
    std::sort(list.begin(), list.end());
    // Open intervals that only meet at an end leave that end outside both:
    // they stay apart.
    std::size_t n = 0;
    for (const auto& span : list) {
        if (n > 0 && span.first < list[n - 1].second)
            list[n - 1].second = std::max(list[n - 1].second, span.second);
        else
            list[n++] = span;
    }
    list.resize(n);
    spans_->openMade[i] = true;
    return spans_.get();
}

const CompositeCutBox::Spans* CompositeCutBox::spans() const {
    if (spans_ && spans_->openMade[0] && spans_->openMade[1] && spans_->openMade[2]) return spans_.get();
    for (int i = 0; i < 3; ++i)
        if (!spansAlong(i)) return nullptr;
    return spans_.get();
}

void CompositeCutBox::piecesCutAcross(int i, const std::vector<double>& parts) {
    queriesSinceChange_ = 0;
    if (!spans_) {
        spansUnusable_ = false;
        return;
    }
    Spans& s = *spans_;
    s.crossingKnown = false;
    s.selfCrossing = false;
    // The halves of a piece span its interval but for the point where it
    // was parted, so the pieces' union along the axis loses exactly the
    // parting points that no piece spans now: each splits the interval
    // that held it in two. Anything else makes the axis again.
    bool updated = s.openMade[i];
    for (std::size_t k = 0; updated && k < parts.size(); ++k) {
        const double c = parts[k];
        if (!std::isfinite(c)) {
            updated = false;
            break;
        }
        bool spanned = false;
        for (const auto& p : pieces_)
            if ((*p).*lowOf[i] < c && c < (*p).*highOf[i]) {
                spanned = true;
                break;
            }
        if (spanned) continue;
        auto& list = s.open[i];
        auto it = std::lower_bound(list.begin(), list.end(), c,
                                   [](const std::pair<double, double>& span, double x) { return span.first < x; });
        if (it == list.begin() || !(std::prev(it)->first < c && c < std::prev(it)->second)) {
            updated = false;
            break;
        }
        auto held = std::prev(it);
        const double end = held->second;
        held->second = c;
        list.insert(std::next(held), std::make_pair(c, end));
    }
    if (!updated) {
        s.openMade[i] = false;
        s.open[i].clear();
    }
    if (s.boundsMade[i] && updated) {
        auto& bounds = s.bounds[i];
        for (const double c : parts) {
            auto at = std::lower_bound(bounds.begin(), bounds.end(), c);
            if (at == bounds.end() || *at != c) bounds.insert(at, c);
        }
    } else {
        s.boundsMade[i] = false;
        s.bounds[i].clear();
    }
}

const CompositeCutBox::Spans* CompositeCutBox::spansWithBounds() const {
    const Spans* s = spans();
    if (!s || spans_->crossingKnown) return s;
    for (int k = 0; k < 3; ++k) {
        if (spans_->boundsMade[k]) continue;
        auto& bounds = spans_->bounds[k];
        for (const auto& p : pieces_) {
            bounds.push_back(k == 0 ? p->xmin : k == 1 ? p->ymin : p->zmin);
            bounds.push_back(k == 0 ? p->xmax : k == 1 ? p->ymax : p->zmax);
        }
        std::sort(bounds.begin(), bounds.end());
        bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
        spans_->boundsMade[k] = true;
    }
    spans_->crossingKnown = true;
    for (int k = 0; k < 3 && !spans_->selfCrossing; ++k)
        for (double v : spans_->bounds[k])
            if (somePieceSpans(k, v)) {
                spans_->selfCrossing = true;
                break;
            }
    return s;
}

bool CompositeCutBox::somePieceSpans(int i, double v) const {
    const Spans* s = spans_ && spans_->openMade[i] ? spans_.get() : ++queriesSinceChange_ > 2 ? spansAlong(i) : nullptr;
    if (!s) {
        for (const auto& p : pieces_)
            if (!missesAlong(*p, i, v)) return true;
        return false;
    }
    // The last interval starting below v holds v when it ends above it.
    const auto& list = s->open[i];
    auto it = std::lower_bound(list.begin(), list.end(), v,
                               [](const std::pair<double, double>& span, double x) { return span.first < x; });
    return it != list.begin() && v < std::prev(it)->second;
}

bool CompositeCutBox::slicingMayCut(const CompositeCutBox& cutter) const {
    const double own[6] = {xmin, ymin, zmin, xmax, ymax, zmax};
    if (!std::all_of(own, own + 6, [](double x) { return std::isfinite(x); })) return true;
    const Spans* mine = nullptr;
    if (!pieces_.empty()) {
        mine = spansWithBounds();
        // A plane at a bound of one piece may cut another.
        if (!mine || mine->selfCrossing) return true;
    }
    const Spans* theirs = nullptr;
    if (cutter.hasSeveralPieces()) {
        theirs = cutter.spansWithBounds();
        if (!theirs) return true;
    }
    for (int i = 0; i < 3; ++i) {
        const double lo = own[i], hi = own[i + 3];
        const double cutterBox[2] = {i == 0 ? cutter.xmin : i == 1 ? cutter.ymin : cutter.zmin,
                                     i == 0 ? cutter.xmax : i == 1 ? cutter.ymax : cutter.zmax};
        const double* first = theirs ? theirs->bounds[i].data() : cutterBox;
        const double* last = theirs ? first + theirs->bounds[i].size() : cutterBox + 2;
        if (!theirs && (!std::isfinite(cutterBox[0]) || !std::isfinite(cutterBox[1]))) return true;
        // Only bounds strictly inside this box may cut it; the pieces'
        // open spans are walked along with them, both in order.
        const double* c = std::upper_bound(first, last, lo);
        if (!mine) {
            if (c != last && *c < hi) return true;
            continue;
        }
        const auto& list = mine->open[i];
        std::size_t k = 0;
        for (; c != last && *c < hi; ++c) {
            while (k < list.size() && list[k].second <= *c) ++k;
            if (k == list.size()) break;
            if (list[k].first < *c) return true;
        }
    }
    return false;
}

bool CompositeCutBox::cutPieces(const CGPlane& plane, std::uint32_t state) {
    if (pieces_.empty()) {
        if (state_ == allInside) return false;
        auto copy = std::make_unique<CutBox>(static_cast<const CutBox&>(*this));
        std::unique_ptr<CutBox> piece(copy->CutBox::cutByPlane(plane, state));
        if (!piece) return false;
        piece->setFlags(idle);
        copy->setFlags(idle);
        pieces_.push_back(std::move(piece));
        pieces_.push_back(std::move(copy));
        piecesChanged();
        return true;
    }
    const std::uint32_t axis = plane.getAxisCode();
    if (axis < 1 || axis > 3) return false;
    // The plane is the same for every piece: where it stands is found once.
    double across = 0.0;
    const bool isAcross = plane.acrossAxisAt(static_cast<int>(axis) - 1, across);
    const int i = static_cast<int>(axis) - 1;
    bool any = false;
    std::vector<std::unique_ptr<CutBox>> result;
    result.reserve(pieces_.size() * 2);
    // Where the pieces were parted: the bound the two halves share.
    std::vector<double> parts;
    for (auto& p : pieces_) {
        std::unique_ptr<CutBox> piece(p->cutAcross(plane, state, isAcross, across));
        if (piece) {
            any = true;
            const double c = (*piece).*lowOf[i] == (*p).*highOf[i] ? (*piece).*lowOf[i] : (*piece).*highOf[i];
            if (std::find(parts.begin(), parts.end(), c) == parts.end()) parts.push_back(c);
            result.push_back(std::move(piece));
        }
        result.push_back(std::move(p));
    }
    pieces_.swap(result);
    if (any) piecesCutAcross(i, parts);
    return any;
}

bool CompositeCutBox::cutAll(const std::vector<CGPlane>& planes, std::uint32_t state) {
    bool any = false;
    for (const CGPlane& plane : planes)
        if (cutByPlane(plane, state)) any = true;
    return any;
}

bool CompositeCutBox::markPiecesInside(const QARBox<double>& box, std::uint32_t kind) {
    const QARDoubleBox region(box);
    const std::array<double, 3> tolerances = region.absoluteTolerances();
    bool any = false;
    for (auto& p : pieces_)
        if (*p == region || region.containsWithinTolerance(*p, tolerances)) {
            p->setKind(kind);
            any = true;
        }
    updateState();
    return any;
}

bool CompositeCutBox::allPiecesInsideHaveKind(const QARBox<double>& box, std::uint32_t kind) const {
    const QARDoubleBox region(box);
    const std::array<double, 3> tolerances = region.absoluteTolerances();
    for (const auto& p : pieces_)
        if ((*p == region || region.containsWithinTolerance(*p, tolerances)) && p->kind() != kind) return false;
    return true;
}

void CompositeCutBox::updateState() {
    if (state_ == allInside) return;
    std::size_t inside = 0;
    for (const auto& p : pieces_)
        if (p->kind() == insideKind) ++inside;
    if (inside != 0) state_ = partlyInside;
    if (inside == pieces_.size()) state_ = allInside;
}

void CompositeCutBox::clearPieces() {
    pieces_.clear();
    piecesChanged();
    state_ = uncut;
}

void CompositeCutBox::resetPieceFlags() {
    for (auto& p : pieces_) p->setFlags(idle);
}

bool CompositeCutBox::mergePieces() {
    if (pieces_.empty()) return false;
    bool result = false;
    std::deque<CutBox*> queue;
    CutBox* first = pieces_.front().get();
    first->addFlags(queued);
    queue.push_back(first);
    std::vector<CutBox*> taken;
    while (!queue.empty()) {
        CutBox* b = queue.front();
        queue.pop_front();
        taken.clear();
        if (b->absorbNeighbours(taken)) {
            result = true;
            for (CutBox* a : taken) queue.erase(std::remove(queue.begin(), queue.end(), a), queue.end());
        }
        for (CutBox* n : b->neighbours())
            if (!n->hasFlags(queued | absorbed)) {
                n->addFlags(queued);
                queue.push_back(n);
            }
    }
    piecesChanged();
    pieces_.erase(std::remove_if(pieces_.begin(), pieces_.end(),
                                 [](const std::unique_ptr<CutBox>& p) { return p->hasFlags(absorbed); }),
                  pieces_.end());
    for (auto& p : pieces_) {
        p->setFlags(idle);
        p->closeAllFaces();
    }
    updateState();
    return result;
}
