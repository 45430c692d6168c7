#ifndef QARCORE_GRID_CUTBOX_H
#define QARCORE_GRID_CUTBOX_H

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/CGPlane.h"
#include "core/QARBox.h"

// An axis-aligned box that the face planes of other boxes cut apart, that
// knows the cut boxes it touches (its neighbours) and that grows back over a
// neighbour with which it shares an exactly coinciding open face. The
// decomposition of overlapping grid spaces cuts a grid space's box around
// the boxes of the spaces that overlap it and merges what is left into as
// few boxes as it can.
//
// Face numbers: 0 low x, 1 low y, 2 low z, 3 high x, 4 high y, 5 high z;
// the face opposite face i is face (i + 3) mod 6, and every face normal
// points out of the box. A face is open (0: pieces may merge across it),
// closed (1) or fixed (2: never merged across, never changes again).
//
// Neighbour lists hold non-owning pointers in ascending order of the boxes'
// ids, compared as signed numbers so that a box without id (all ones) sorts
// first. The link operations keep the relation symmetric; a box must be
// unlinked from all its neighbours before it is destroyed while they live
// on. Ids come from one process-wide counter and are given lazily, when a
// box takes part in a cut or on request.
class CutBox : public QARDoubleBox {
public:
    static constexpr std::uint32_t noId = 0xFFFFFFFFu;

    enum FaceState : std::uint32_t { open = 0, closed = 1, fixed = 2 };
    // Flags: 1 outside a merge pass; a merge pass ORs in queued and absorbed.
    enum Flag : std::uint32_t { idle = 1, queued = 2, absorbed = 4 };
    // Kinds: every box starts free; the decomposition marks the pieces that
    // lie inside another grid space, which never merge.
    enum Kind : std::uint32_t { freeKind = 1, insideKind = 2 };

    // A face of the box: four corners (their order sets the normal), the
    // area, the unit normal and the axis code (1 x, 2 y, 3 z), and its state.
    class Face : public CGPlane {
    public:
        // Four zero corners, state open.
        Face();
        // The plane through corners 0, 1, 2 with corner 3 appended.
        Face(const CGVector& c0, const CGVector& c1, const CGVector& c2, const CGVector& c3, std::uint32_t state);
        // Corners, area and normal of the plane; the axis code is set by
        // the caller.
        Face(const CGPlane& plane, std::uint32_t state);
        Face(const Face& other);
        Face& operator=(const Face& other);
        ~Face() override;

        // Replaces the corners; normal and area follow them.
        void setCorners(const CGVector& c0, const CGVector& c1, const CGVector& c2, const CGVector& c3);
        void getCorners(CGVector& c0, CGVector& c1, CGVector& c2, CGVector& c3) const;
        // Both faces open, and their corners the same four points.
        bool coincides(const Face& other) const;
        std::uint32_t state() const { return state_; }
        // A fixed face keeps its state.
        void setState(std::uint32_t state);
        // Makes the cached normal current.
        void refreshNormal();

        // A face without corners, open: copies of it cost no allocation,
        // for boxes whose faces are built before they are first read.
        static const Face& unbuilt();

    private:
        std::uint32_t state_ = open;
    };

    // Bounds, flags and tolerance (2^-23) from the box; faces built; flags
    // idle, kind free, no id, no neighbours.
    explicit CutBox(const QARBox<double>& box);
    // All bounds 0, faces not built.
    CutBox();
    // Bounds, flags, kind and face states of the source; no id, no
    // neighbours.
    CutBox(const CutBox& other);
    // The six bounds (xmin, xmax, ymin, ymax, zmin, zmax) with the kind;
    // flags, id, face states and neighbour list from the source.
    CutBox(const CutBox& source, double x0, double x1, double y0, double y1, double z0, double z1,
           std::uint32_t kind);
    CutBox& operator=(const CutBox&) = delete;
    // Drops its own neighbour list only.
    ~CutBox() override;

    // Cuts the box by an axis-aligned plane (its axis code 1..3) that
    // crosses it strictly inside: the box keeps the part behind the plane,
    // the part in front of it is returned as a new box that the caller
    // owns. Both new faces get the state (a fixed face stays fixed). Null
    // when the plane does not cut.
    virtual CutBox* cutByPlane(const CGPlane& plane, std::uint32_t state);
    // Whether the plane crosses one of the three edges at the minimum corner.
    bool isCutBy(const CGPlane& plane) const;

    // Exactly six planes, copies of the faces of the box in face order,
    // with their axis codes.
    static void facePlanes(const QARBox<double>& box, std::vector<CGPlane>& out);
    // The faces made to follow the bounds.
    void buildFaces();
    // The faces rebuilt from the bounds, that face's normal made current.
    Face& face(int index);
    std::uint32_t faceState(int index) const;
    void setFaceState(int index, std::uint32_t state);
    void closeAllFaces();
    // Moves face 0..5 to the coordinate; false when it is already there.
    bool moveFace(int index, double coordinate);
    // True with this box's and the other's face when a pair of touching
    // faces coincides; false with both 6 when the boxes touch without such
    // a pair; false, indices unchanged, when they do not touch.
    bool findCoincidentFaces(const CutBox& other, int& ownFace, int& otherFace);

    const std::vector<CutBox*>& neighbours() const { return neighbours_; }
    bool addNeighbour(CutBox* box);
    void removeNeighbour(CutBox* box);
    bool isNeighbour(const CutBox* box) const;
    void unlinkFromAll();
    static void link(CutBox* a, CutBox* b);
    static void unlink(CutBox* a, CutBox* b);
    static bool linkIfTouching(CutBox* a, CutBox* b);
    static bool areNeighbours(const CutBox* a, const CutBox* b);
    // After a cut of a into a and p: ids for both, and a's neighbours
    // handed to whichever of the two they touch.
    static void relinkAfterCut(CutBox* a, CutBox* p);
    // Face, edge and corner contact; common (may be null) receives the
    // contact region, axis the highest axis on which the boxes meet.
    static bool touches(const CutBox& a, const CutBox& b, QARDoubleBox* common = nullptr, int* axis = nullptr);

    void adoptNeighboursOf(CutBox* absorbedBox);
    bool absorbNeighbours(std::vector<CutBox*>& absorbedBoxes);
    // Grows this box over the other across a coinciding face; neither
    // neighbour list changes.
    bool mergeWith(CutBox* other);

    std::uint32_t kind() const { return kind_; }
    void setKind(std::uint32_t kind) { kind_ = kind; }
    bool isKind(std::uint32_t kind) const { return kind_ == kind; }
    bool hasKindBits(std::uint32_t mask) const { return (kind_ & mask) != 0; }
    std::uint32_t flags() const { return flags_; }
    void setFlags(std::uint32_t flags) { flags_ = flags; }
    void addFlags(std::uint32_t mask) { flags_ |= mask; }
    bool hasFlags(std::uint32_t mask) const { return (flags_ & mask) != 0; }
    std::uint32_t id() const { return id_; }
    void ensureId();
    static std::uint32_t nextId();
    static void resetIds();
    // False only when the boxes plainly share no volume: along some axis
    // both intervals are finite and in order, and one ends where the other
    // starts or before. The common part of such boxes is missing or flat.
    // Inline: the decomposition asks it for every pair of pieces.
    static bool mayShareVolume(const QARBox<double>& a, const QARBox<double>& b) {
        return mayShareAlong(a.xmin, a.xmax, b.xmin, b.xmax) && mayShareAlong(a.ymin, a.ymax, b.ymin, b.ymax) &&
               mayShareAlong(a.zmin, a.zmax, b.zmin, b.zmax);
    }

    // Equal to the other box or containing it within tolerance.
    bool containsOrEquals(const QARBox<double>& other) const;

    static void resetFlagsAndClear(std::vector<CutBox*>& boxes);

private:
    // What the relinking of a cut reads of every neighbour and of theirs
    // comes first, next to the bounds, the faces after it.
    std::vector<CutBox*> neighbours_;
    std::uint32_t flags_ = idle;
    std::uint32_t kind_ = freeKind;
    std::uint32_t id_ = noId;
    // Whether some list may hold this box (it was ever added to one), and
    // whether its own list is known to ascend strictly by id: it is made
    // so, and stays so until a box that a list may hold is numbered.
    bool listed_ = false;
    bool ascending_ = true;
    std::uint64_t ascendingSince_ = currentNumbering();
    std::array<Face, 6> faces_;
    // The bounds the faces were last built from: the faces follow the
    // bounds alone, and most requests to build them find the bounds as they
    // were. Cleared when a face is handed out for change.
    double builtBounds_[6] = {0, 0, 0, 0, 0, 0};
    bool facesBuilt_ = false;

    // Faces without corners, with the states of the source's faces.
    static std::array<Face, 6> unbuiltFaces(const CutBox& source);

    static bool mayShareAlong(double al, double ah, double bl, double bh) {
        // x - x is 0 only for a finite x.
        if (al - al != 0 || ah - ah != 0 || bl - bl != 0 || bh - bh != 0) return true;
        if (!(al <= ah) || !(bl <= bh)) return true;
        return !(ah <= bl || bh <= al);
    }

    void setBoundsFrom(double x0, double x1, double y0, double y1, double z0, double z1);
    // A composite cuts its pieces with one plane after the other.
    friend class CompositeCutBox;
    // cutByPlane with the plane's axis code (1..3) checked and whether it
    // stands across that axis, and where, already found.
    CutBox* cutAcross(const CGPlane& plane, std::uint32_t state, bool isAcross, double across);
    // The relinking of a cut without the searches of the single link
    // operations, where the lists allow it; false, nothing changed, where
    // they do not.
    static bool relinkInOrder(CutBox* a, CutBox* p, const std::vector<CutBox*>& old, bool oldAscending);
    // True when the list stays strictly ascending.
    static bool insertFromBack(std::vector<CutBox*>& list, CutBox* box);
    bool knownAscending() const;
    void setAscending(bool ascending);
    static std::uint64_t currentNumbering();
    // The axis index along which the halves of a cut differ, -1 unless it
    // is exactly one.
    static int cutAxis(const CutBox& a, const CutBox& p);
    // touches(n, a) and touches(n, p) for the halves of a cut across the
    // axis index (any axis when it is -1).
    static void touchesHalves(const CutBox& n, const CutBox& a, const CutBox& p, int axis, bool& ta, bool& tp);
    // This box's list as taking a out, adding it again when keepA, then
    // adding p (may be null) would leave it; false, nothing changed, when
    // the list is not in the order that allows that shortcut.
    bool replaceInOrder(CutBox* a, bool keepA, CutBox* p);
    int pairCoincidentFaces(const CutBox& other, int axis, int& ownFace, int& otherFace);
};

// A cut box that owns the pieces into which its own box has been cut. Its
// own box is never cut: the first cut works on a copy of it, later cuts on
// the pieces. State 1 after construction and clearPieces; 2 when some
// pieces lie inside another space (kind 2); 4 when all do, or there were no
// pieces at the last update, after which it stays 4 and refuses every cut
// until clearPieces.
class CompositeCutBox : public CutBox {
public:
    enum State : std::uint32_t { uncut = 1, partlyInside = 2, allInside = 4 };

    explicit CompositeCutBox(const QARBox<double>& box);
    CompositeCutBox();
    CompositeCutBox(const CompositeCutBox&) = delete;
    CompositeCutBox& operator=(const CompositeCutBox&) = delete;
    ~CompositeCutBox() override;

    // This composite when any piece (or, before the first cut, a copy of
    // its own box) was cut, else null.
    CutBox* cutByPlane(const CGPlane& plane, std::uint32_t state) override;
    // Every plane in order; true when any cut.
    virtual bool cutAll(const std::vector<CGPlane>& planes, std::uint32_t state);
    // The cut without the pretest on the composite's own box.
    bool cutPieces(const CGPlane& plane, std::uint32_t state);

    const std::vector<std::unique_ptr<CutBox>>& pieces() const { return pieces_; }
    bool hasSeveralPieces() const { return pieces_.size() > 1; }
    std::uint32_t state() const { return state_; }
    bool isState(std::uint32_t state) const { return state_ == state; }
    // False when none of the six face planes of the box can cut this box
    // or a piece (cutAll with them would then change nothing); true when
    // some may.
    bool mayBeCutByFacesOf(const QARBox<double>& box) const;
    // False when no plane across an axis at a bound of the cutter's pieces
    // (of its box when it has fewer than two) or of this box's pieces can
    // cut this box or a piece: slicing this box along the common parts of
    // the two, whose faces lie on such bounds, would then change nothing.
    bool slicingMayCut(const CompositeCutBox& cutter) const;
    // Gives the kind to every piece that equals the box or lies in it.
    bool markPiecesInside(const QARBox<double>& box, std::uint32_t kind);
    bool allPiecesInsideHaveKind(const QARBox<double>& box, std::uint32_t kind) const;
    void updateState();
    // Destroys the pieces (nothing else holds them); state 1.
    void clearPieces();
    void resetPieceFlags();
    // Grows the pieces reachable from the first one over their neighbours
    // across open faces; true when any merge happened. All faces are
    // closed afterwards.
    bool mergePieces();

private:
    std::vector<std::unique_ptr<CutBox>> pieces_;
    std::uint32_t state_ = uncut;

    // Along each axis, the open intervals that the pieces span, merged and
    // in order, so that whether a plane across the axis passes through the
    // inside of some piece is found without a walk over all of them. Each
    // axis is made when first asked for after the pieces changed along it:
    // a cut across one axis leaves the pieces' extents along the other two
    // as they were. Pieces with a bound that is no finite number leave it
    // unmade and are walked.
    struct Spans {
        std::vector<std::pair<double, double>> open[3];
        bool openMade[3] = {false, false, false};
        // Made on first need: the pieces' bounds along each axis, sorted,
        // each once, and whether a bound of some piece lies inside another.
        std::vector<double> bounds[3];
        bool boundsMade[3] = {false, false, false};
        bool crossingKnown = false;
        bool selfCrossing = false;
    };
    const Spans* spans() const;
    const Spans* spansAlong(int i) const;
    const Spans* spansWithBounds() const;
    mutable std::unique_ptr<Spans> spans_;
    mutable bool spansUnusable_ = false;
    // Queries since the pieces changed: a cut that follows a cut finds the
    // pieces walked faster than sorted.
    mutable int queriesSinceChange_ = 0;
    void piecesChanged() {
        spans_.reset();
        spansUnusable_ = false;
        queriesSinceChange_ = 0;
    }
    // After a cut across axis index i that parted pieces at the given
    // bounds (each once): only what lies along that axis changes.
    void piecesCutAcross(int i, const std::vector<double>& parts);
    // Whether the plane across axis index i at v may cut some piece.
    bool somePieceSpans(int i, double v) const;
};

namespace qarcore {
namespace testing {
// Sets the process-wide cut-box id counter, so that its wrap can be tested.
void setNextCutBoxId(std::uint32_t value);
}  // namespace testing
}  // namespace qarcore

#endif
