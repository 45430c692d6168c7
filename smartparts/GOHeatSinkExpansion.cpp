// The heat sink's detailed expansion: the base, the plate fins with their
// end fins and brackets or the pin field, and the list of fin gaps that the
// gridder reads.
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOHeatSink.h"

namespace hs = heatsinkrecord;

namespace {

// The fins stand on the base, so the contact resistance belongs on their underside.
constexpr int faceZLow = 6;
constexpr int objectFace = 0;

bool isZero(double value) { return nearlyEqual(value, 0.0); }

// The composite's unique naming of a new child among its siblings, for the
// pieces of one build. Only siblings whose names share the new name's base
// can clash with it, and the pieces are named one after another from names
// without a number, so the k-th piece of a name gets that name numbered k,
// as the composite's rule gives, without a search among thousands of
// siblings; a name too long for its number goes the composite's way.
class PieceNamer {
public:
    explicit PieceNamer(const PRJComposite& owner) : owner_(owner) {}
    void name(PRJTransfObj* piece, const std::string& wanted) {
        // Indexing the map creates an empty entry the first time a name is used, and that first
        // piece then keeps the name without a number.
        Named& same = named_[wanted];
        std::string numbered = wanted;
        // The number is the count of pieces that already have this name. Three columns of pins
        // give "HSInnerFin 3", "HSInnerFin 3:1" and "HSInnerFin 3:2".
        if (!same.pieces.empty()) numbered += ":" + std::to_string(same.pieces.size());
        if (numbered.size() <= PRJEntity::maxNameLength) {
            piece->setName(numbered.c_str());
        } else {
            piece->setName(wanted.c_str());
            owner_.makeChildNameUnique(piece, same.pieces);
        }
        // Added after naming, so that neither the count nor the list given to makeChildNameUnique
        // includes the piece itself.
        same.pieces.push_back(piece);
    }

private:
    struct Named {
        PRJComposite::ChildList pieces;
    };
    const PRJComposite& owner_;
    std::map<std::string, Named> named_;
};

// The layout of one build, as counted from the record.
struct Layout {
    bool pins = false;
    bool staggered = false;
    bool bonded = false;
    bool circular = false;
    // Columns and rows are counted from 1 in buildDetailed, which lets -1 stand for a centre gap
    // that never comes. Plate fins form a single column with no X extent.
    std::int64_t columns = 1;
    std::int64_t rows = 0;        // per regular column
    std::int64_t offsetRows = 0;  // per offset column
    std::int64_t gapColumn = -1;  // the column after which the X centre gap comes
    std::int64_t gapRow = -1;     // the row after which the Y centre gap comes
    double firstX = 0.0;
    double firstY = 0.0;
    double offsetFirstY = 0.0;
    double extentX = 0.0;  // pX'
};

} // namespace

// ---- clearing -------------------------------------------------------------------

void GOHeatSink::releaseCompactAttributes() {
    // Detailed pieces must not go through this. Their contact resistance is owned by the heat
    // sink's own pointer, and a fin material is not the build's to delete.
    if (record_.getInt32(hs::ModelingMethod) != hs::compact) return;
    std::vector<PRJTransfObj*> pieces;
    getChildren(pieces);
    std::set<PRJProperty*> released;
    for (PRJTransfObj* piece : pieces) {
        const int type = piece->getObjectType();
        // Kind 10 is the surface exchange on the top of the base and kind 4 the resistance
        // attached to a cuboid as a whole, matching what the compact build attaches.
        const int kind = type == PRJSolidCuboid::typeCode ? 10 : type == PRJResistanceCuboid::typeCode ? 4 : 0;
        if (kind == 0) continue;
        const int face = kind == 10 ? 5 : objectFace;
        if (PRJProperty* attribute = piece->getAttribute(kind, face)) {
            piece->detachAttribute(kind, face);
            released.insert(attribute);
        }
    }
    // Deleting waits until every piece has been detached, because the loss planes share
    // attributes. One that still has users elsewhere is left alone.
    for (PRJProperty* attribute : released)
        if (attribute->getUseCount() <= 0) delete attribute;
}

void GOHeatSink::forgetGapPieces() {
    // The gap entries outlive the pieces and hold plain pointers to them, so the pointers are
    // dropped before the pieces go.
    for (auto& gap : finGapList) gap->lowSide = gap->highSide = nullptr;
}

void GOHeatSink::clearPrimitives() {
    // The attributes are found through the children, so they have to be released before the base
    // class clears those children.
    releaseCompactAttributes();
    forgetGapPieces();
    GOGenericObject::clearPrimitives();
}

std::uint32_t GOHeatSink::failBuild(const char*) {
    // The pieces go first because bonded fins refer to the contact resistance that is reset next.
    // The brackets set holds plain pointers to pieces and is emptied for the same reason.
    clearPrimitives();
    contactResistance.reset();
    pendingExchange.reset();
    brackets.clear();
    return 0;
}

// ---- expansion ---------------------------------------------------------------------

int GOHeatSink::expand() {
    // Children keep the names the build gives them, whatever happens.
    PRJComposite::UniqueNamesPause pause;
    return static_cast<int>(buildPrimitives());
}

std::uint32_t GOHeatSink::buildPrimitives() {
    if (!isValid()) return 0;
    // A heat sink that is already expanded counts as a success and is not built again.
    if (isExpanded()) return 1;
    clearPrimitives();
    const bool compactMethod = record_.getInt32(hs::ModelingMethod) == hs::compact;
    try {
        if (!compactMethod) {
            const bool cylinders =
                record_.getInt32(hs::Type) == hs::pinFin && record_.getInt32(hs::PinShape) == hs::circular;
            const std::int64_t pieces = getFinCount();
            // All the fins, pins and brackets are made first, unplaced. buildDetailed later takes
            // them in child order and gives each its name and place.
            for (std::int64_t i = 0; i < pieces; ++i) {
                PRJTransfObj* piece = makePiece(cylinders);
                if (!addChild(piece)) {
                    // A piece that was not accepted as a child still belongs to this loop and is
                    // deleted here. The accepted ones are removed by failBuild.
                    delete piece;
                    return failBuild("Insufficient memory");
                }
            }
        }
        // The list must have its final length before buildDetailed, which fills existing entries
        // and does not add any.
        sizeFinGaps();
        // Held by a unique_ptr until it becomes a child, so that a failed build or an exception
        // deletes it.
        std::unique_ptr<PRJSolidCuboid> base(new PRJSolidCuboid());
        base->setName("HSBase");
        placeCuboid(base.get(), 0.0, 0.0, 0.0, record_.getDouble(hs::LengthX0), record_.getDouble(hs::WidthY0),
                    record_.getDouble(hs::ThicknessZ0));
        if (compactMethod) {
            if (!buildCompact(base.get())) return failBuild("Insufficient memory");
        } else if (!buildDetailed()) {
            clearPrimitives();
            return 0;
        }
        PRJSolidCuboid* kept = base.release();
        // The base is added after all other pieces. buildDetailed counts on its absence when it
        // hands out the children, and completeFinGaps counts on it being the last one.
        addChild(kept);
        setExpanded(1);
        if (compactMethod) {
            attachCompactExchange(kept);
        } else {
            completeFinGaps();
        }
        return 1;
    } catch (const std::bad_alloc&) {
        return failBuild("Insufficient memory");
    }
}

PRJTransfObj* GOHeatSink::makePiece(bool cylinder) const {
    // Cuboids get their size later from placeCuboid. A cylinder takes its radius (t / 2), height
    // and facets from the description here, so buildDetailed only has to move it. The caller owns
    // the new piece.
    if (!cylinder) return new PRJSolidCuboid();
    const HeatSinkRecord& r = record_;
    const double t = r.getDouble(hs::EffectiveFinWidth);
    GOCylinderRecord description;
    description.setText(16, 36, "Pin");
    description.setUInt32(52, 2);
    description.setUInt32(56, 1);
    description.setInt32(60, r.getInt32(hs::Facets));
    description.setDouble(64, t / 2.0);
    description.setDouble(72, r.getDouble(hs::FinHeight));
    description.setInt32(80, r.getInt32(hs::LengthUnit));
    description.setUInt32(84, 1);
    return new GOCylinder(description);
}

void GOHeatSink::placeCuboid(PRJTransfObj* piece, double x, double y, double z, double sx, double sy,
                             double sz) const {
    // Any earlier placement is dropped first. Scaling comes before translating so that the corner
    // position is not itself scaled. The sizes are used directly as scale factors.
    piece->resetTransform();
    piece->scale(sx, sy, sz);
    piece->translate(x, y, z);
}

void GOHeatSink::bond(PRJTransfObj* piece) {
    if (PRJMaterialP* material = getFinMaterial()) piece->attachAttribute(material, objectFace);
    // Bonding needs contactResistance to exist, which is why buildDetailed calls
    // updateContactResistance before placing any piece. The fin material is optional.
    piece->attachAttribute(contactResistance.get(), faceZLow);
}

double GOHeatSink::placeEndFin(PRJTransfObj* piece, const char* name, const HeatSinkEndFin& fin, double y,
                               bool bonded) {
    const double iLo = record_.getDouble(hs::LowSideFinInset);
    const double iHi = record_.getDouble(hs::HighSideFinInset);
    piece->setName(name);
    placeCuboid(piece, iLo, y, record_.getDouble(hs::ThicknessZ0), record_.getDouble(hs::LengthX0) - iLo - iHi,
                fin.effectiveWidth, fin.finHeight);
    if (bonded) bond(piece);
    // Returns the far side of the fin, from which the caller goes on to the next gap or to the
    // right bracket. A fin at 0.001 that is 0.002 wide returns 0.003.
    return y + fin.effectiveWidth;
}

void GOHeatSink::placeBracket(PRJTransfObj* piece, const char* name, const HeatSinkEndFin& fin, double y) {
    piece->setName(name);
    // The bracket's top is level with the top of its fin. With a base of 0.005, a fin of 0.03 and
    // a foot thickness of 0.002 it spans 0.033 to 0.035. It runs the full base length and ignores
    // the fin insets.
    placeCuboid(piece, 0.0, y, record_.getDouble(hs::ThicknessZ0) + fin.finHeight - fin.finFootThickness,
                record_.getDouble(hs::LengthX0), fin.finFootLength, fin.finFootThickness);
}

bool GOHeatSink::buildDetailed() {
    const HeatSinkRecord& r = record_;
    Layout lay;
    lay.pins = r.getInt32(hs::Type) == hs::pinFin;
    lay.staggered = lay.pins && r.getInt32(hs::PinArrangement) == hs::staggered;
    lay.bonded = r.getInt32(hs::Fabrication) == hs::bonded;
    lay.circular = lay.pins && r.getInt32(hs::PinShape) == hs::circular;
    const double t = r.getDouble(hs::EffectiveFinWidth);
    const double sY = finGap;
    const double sX = pinColumnGap;
    const double cX = r.getDouble(hs::XoCenterGap);
    const double cY = r.getDouble(hs::CenterGap);
    const bool xGap = !isZero(cX);
    const bool yGap = !isZero(cY);
    const std::int64_t n = r.getInt32(hs::NumberOfInternalFins);
    const std::int64_t nx = r.getInt32(hs::PinsInXoDirection);
    if (!lay.pins) {
        lay.rows = n + 2;
        // The centre gap follows the middle row, end fins included: n = 8 makes 10 rows with the
        // gap after the fifth, and n = 7 makes 9 rows with the gap after the fourth.
        lay.gapRow = yGap ? (n + 2) / 2 : -1;
        lay.firstX = r.getDouble(hs::LowSideFinInset);
        lay.firstY = r.getDouble(hs::LeftOffset);
    } else {
        lay.extentX = lay.circular ? t : r.getDouble(hs::UniformLength);
        lay.rows = n;
        lay.gapRow = yGap ? n / 2 : -1;
        if (!lay.staggered) {
            lay.columns = nx;
            // Without an X centre gap the column number is put past the last column, so no column
            // ever matches it. For nx = 6 it is 3 with a gap and 9 without.
            lay.gapColumn = xGap ? nx / 2 : nx / 2 + nx;
        } else {
            // Regular and offset columns alternate. For nx = 6 there are 11 columns, or 10 with an
            // X centre gap after column 5, because the offset column that would stand in the gap
            // is left out.
            lay.columns = xGap ? 2 * nx - 2 : 2 * nx - 1;
            lay.offsetRows = yGap ? n - 2 : n - 1;
            lay.gapColumn = xGap ? 2 * (nx / 2) - 1 : 2 * (nx / 2) - 1 + lay.columns;
            // Half a pitch, which centres an offset pin between two regular ones. With sY = 0.004
            // and t = 0.002 it starts at 0.003.
            lay.offsetFirstY = (sY + t) / 2.0;
        }
    }

    if (lay.bonded && updateContactResistance() == 0) return false;

    const double H = r.getDouble(hs::FinHeight);
    const double tb = r.getDouble(hs::ThicknessZ0);
    const double iLo = r.getDouble(hs::LowSideFinInset);
    const double finLength = r.getDouble(hs::LengthX0) - iLo - r.getDouble(hs::HighSideFinInset);
    HeatSinkEndFin left;
    HeatSinkEndFin right;
    const bool hasLeft = !lay.pins && getLeftEndFin(left);
    const bool hasRight = !lay.pins && getRightEndFin(right);

    std::vector<PRJTransfObj*> pieces;
    getChildren(pieces);
    std::size_t next = 0;
    // Hands out the children in the order they were added and gives null once they run out, which
    // ends the placing early without a failure.
    auto take = [&]() -> PRJTransfObj* { return next < pieces.size() ? pieces[next++] : nullptr; };
    std::size_t cursor = 0;
    auto entry = [&]() -> HeatSinkFinGap* { return cursor < finGapList.size() ? finGapList[cursor].get() : nullptr; };

    brackets.clear();
    PieceNamer namer(*this);
    char name[32];
    double x = lay.firstX;
    // Lies below any real gap, so completeFinGaps finds the mark inside none of them unless a
    // staggered layout sets it further down.
    centreGapMark = -1e30;
    for (std::int64_t i = 1; i <= lay.columns && next < pieces.size(); ++i) {
        // Odd columns are regular up to the centre gap and even ones after it, so the two columns
        // beside the gap are both regular. With the gap after column 5, columns 5 and 6 are
        // regular and 4 and 7 offset.
        const bool regular = !lay.staggered || ((i <= lay.gapColumn) ? (i % 2 == 1) : (i % 2 == 0));
        const std::int64_t rowCount = regular ? lay.rows : lay.offsetRows;
        // An offset column has one pin fewer on each side of the Y centre gap. For n = 8 a regular
        // column splits 4 and 4, an offset one 3 and 3.
        const std::int64_t rowGap = regular ? lay.gapRow : (lay.gapRow < 0 ? -1 : lay.gapRow - 1);
        // The gap that follows the column along X, recorded before its pins.
        if (lay.pins && i < (lay.staggered ? lay.columns - 1 : lay.columns)) {
            if (HeatSinkFinGap* gap = entry()) {
                double step = sX;
                if (i == lay.gapColumn) {
                    step = cX;
                } else if (lay.staggered && xGap && i % 2 == 0 && i == lay.gapColumn - 1) {
                    // In staggered rows a gap runs to the next column of the same kind. The last
                    // offset column before the centre gap therefore spans the gap and the two
                    // regular columns beside it. Its middle is kept as the mark by which
                    // completeFinGaps recognises both gaps that cover the centre.
                    step = lay.extentX + cX + sX;
                    centreGapMark = x + lay.extentX + step / 2.0;
                }
                gap->kind = HeatSinkFinGap::alongX;
                gap->low = x + lay.extentX;
                gap->high = gap->low + step;
                ++cursor;
            }
        }
        // Columns of one kind repeat the same Y gaps, so the first column and, when staggered, the
        // first offset column are enough.
        const bool recordsY = i == 1 || (lay.staggered && i == 2);
        double y = regular ? lay.firstY : lay.offsetFirstY;
        for (std::int64_t j = 1; j <= rowCount; ++j) {
            PRJTransfObj* piece = take();
            if (!piece) break;
            if (!lay.pins && j == 1 && hasLeft) {
                if (left.hasBracket()) {
                    // The left bracket reaches outward from the fin, toward lower Y, and takes a
                    // piece of its own ahead of the fin. The right bracket follows its fin
                    // instead.
                    placeBracket(piece, "HSLeftBracket", left, y - left.finFootLength);
                    namer.name(piece, piece->getName());
                    brackets.insert(piece);
                    piece = take();
                    if (!piece) break;
                }
                y = placeEndFin(piece, "HSLeftFin", left, y, lay.bonded);
                namer.name(piece, piece->getName());
            } else if (!lay.pins && j == rowCount && hasRight) {
                y = placeEndFin(piece, "HSRightFin", right, y, lay.bonded);
                namer.name(piece, piece->getName());
                if (right.hasBracket()) {
                    if (PRJTransfObj* bracket = take()) {
                        placeBracket(bracket, "HSRightBracket", right, y);
                        namer.name(bracket, bracket->getName());
                        brackets.insert(bracket);
                    }
                }
            } else {
                // Numbered by row, so with a left end fin in row 1 the first inner plate is number
                // 2. Pins of later columns repeat the row names and are told apart by the namer.
                std::snprintf(name, sizeof name, "HSInnerFin %lld", static_cast<long long>(j));
                namer.name(piece, name);
                if (!lay.pins) {
                    placeCuboid(piece, iLo, y, tb, finLength, t, H);
                } else if (!lay.circular) {
                    placeCuboid(piece, x, y, tb, r.getDouble(hs::UniformLength), t, H);
                } else {
                    piece->resetTransform();
                    // A cylinder is placed by its axis, whereas x and y are the low corner of the
                    // pin, hence the half diameter added to both.
                    piece->translate(x + t / 2.0, y + t / 2.0, tb);
                }
                if (lay.bonded) bond(piece);
                y += t;
            }
            HeatSinkFinGap* gap = (recordsY && j < rowCount) ? entry() : nullptr;
            if (gap) {
                gap->kind = HeatSinkFinGap::alongY;
                gap->low = y;
            }
            if (j == rowGap && yGap)
                y += regular ? cY : cY + sY + t;
            else if (j < rowCount)
                y += sY;
            if (gap) {
                gap->high = y;
                ++cursor;
            }
        }
        // Staggered columns stand half a pitch apart. With sX = 0.01 and an extent of 0.002 the
        // step is 0.004, so the columns start at 0, 0.006 and 0.012.
        x += (i == lay.gapColumn) ? cX : (lay.staggered ? (sX - lay.extentX) / 2.0 : sX);
        x += lay.extentX;
    }
    return true;
}

// ---- the fin-gap list ----------------------------------------------------------------

void GOHeatSink::sizeFinGaps() {
    const HeatSinkRecord& r = record_;
    std::int64_t wanted = 0;
    // The list stays empty unless the model is detailed and asks for more than one cell between
    // fins. The counts below must match the entries buildDetailed fills: staggered nx = 6 and n =
    // 8 without centre gaps give 22, that is 9 along X, 7 in the first column and 6 in the offset
    // one.
    if (r.getInt32(hs::ModelingMethod) == hs::detailed && r.getInt32(hs::CellsBetweenFins) > 1) {
        const std::int64_t n = r.getInt32(hs::NumberOfInternalFins);
        const std::int64_t nx = r.getInt32(hs::PinsInXoDirection);
        if (r.getInt32(hs::Type) == hs::plateFin)
            wanted = n + 1;
        else if (r.getInt32(hs::PinArrangement) != hs::staggered)
            wanted = (nx - 1) + (n - 1);
        else
            wanted = 2 * nx + 2 * n - 6 - (isZero(r.getDouble(hs::CenterGap)) ? 0 : 1) -
                     (isZero(r.getDouble(hs::XoCenterGap)) ? 0 : 1);
    }
    if (wanted < 0) wanted = 0;
    const std::size_t size = static_cast<std::size_t>(wanted);
    // Entries that remain are reused and keep their addresses. Their limits are overwritten by the
    // next buildDetailed.
    if (finGapList.size() > size) finGapList.resize(size);
    finGapList.reserve(size);
    while (finGapList.size() < size) finGapList.push_back(std::make_unique<HeatSinkFinGap>());
}

void GOHeatSink::completeFinGaps() {
    if (finGapList.empty()) return;
    struct Family {
        std::vector<PRJTransfObj*> pieces;  // P
        std::vector<PRJTransfObj*> fins;    // Q: without the brackets
        double lowY = 1e30;
        std::size_t perColumn = 0;
        std::vector<HeatSinkFinGap*> xGaps;
        std::vector<HeatSinkFinGap*> yGaps;
    };
    Family family[2];
    // Starting at 1 makes the first column switch to family 0, since its low Y differs from the
    // initial 1e30. Family 0 thus holds the regular columns and family 1 the offset ones.
    int current = 1;
    std::vector<PRJTransfObj*> pieces;
    getChildren(pieces);
    if (!pieces.empty()) pieces.pop_back();  // the base
    // Boxes are brought back from global coordinates into the heat sink's own frame, so that Y
    // increases along a column however the heat sink is turned.
    const CGTransform toLocal = getInverseCumulativeTransform();
    double previousLowY = 0.0;
    std::size_t sinceStart = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const double lowY = pieces[k]->getGlobalBox().transformed(toLocal).ymin;
        // Y rises within a column, so a piece that does not lie higher than the one before it
        // starts a new column. The count since the last start is then the length of the column
        // just ended.
        if (k == 0 || !(lowY > previousLowY)) {
            family[current].perColumn = sinceStart;
            sinceStart = 0;
            // Two regular columns beside the X centre gap start at the same Y, so the family does
            // not change there.
            if (lowY != family[current].lowY) {
                current = 1 - current;
                family[current].lowY = lowY;
            }
        }
        previousLowY = lowY;
        ++sinceStart;
        family[current].pieces.push_back(pieces[k]);
        if (brackets.count(pieces[k]) == 0) family[current].fins.push_back(pieces[k]);
    }
    // With a single column no later start ever records its length, so the whole list is that
    // column.
    if (family[0].perColumn == 0) family[0].perColumn = family[0].pieces.size();

    const bool offsetFamily = !family[1].pieces.empty();
    // The first gap of a staggered layout runs along X and switches the family, so beginning at 1
    // lands it in the regular one.
    current = offsetFamily ? 1 : 0;
    double lastYStart = -1e30;
    bool inCentreGap = false;
    const double mark = centreGapMark;
    for (auto& gap : finGapList) {
        const bool markInside = mark > gap->low && mark < gap->high;
        if (gap->kind == HeatSinkFinGap::alongY) {
            if (gap->low < lastYStart && offsetFamily) current = 1 - current;
            lastYStart = gap->low;
            inCentreGap = false;
            family[current].yGaps.push_back(gap.get());
        } else {
            // Each X gap belongs to the next column and so switches the family. The exception is
            // the first one after the gaps that hold the mark: it starts at the second of two
            // neighbouring regular columns and stays in their family.
            if (offsetFamily && (!inCentreGap || markInside)) current = 1 - current;
            inCentreGap = markInside;
            // The X gap has already chosen the family for the Y gaps that follow it, so the first
            // of those must not switch it again.
            lastYStart = -1e30;
            family[current].xGaps.push_back(gap.get());
        }
    }

    // Bounding pieces; a gap whose neighbour the family does not hold keeps
    // no piece on that side.
    auto at = [](const std::vector<PRJTransfObj*>& list, std::size_t i) -> PRJTransfObj* {
        return i < list.size() ? list[i] : nullptr;
    };
    for (Family& f : family) {
        for (std::size_t m = 0; m < f.xGaps.size(); ++m) {
            // The first piece of each column stands for it. With 8 pieces per column, gap 0 lies
            // between pieces 0 and 8 and gap 1 between 8 and 16.
            f.xGaps[m]->lowSide = at(f.pieces, m * f.perColumn);
            f.xGaps[m]->highSide = at(f.pieces, (m + 1) * f.perColumn);
        }
        for (std::size_t m = 0; m < f.yGaps.size(); ++m) {
            // The brackets are left out here because they would shift the numbering: Y gap m lies
            // between fins m and m + 1.
            f.yGaps[m]->lowSide = at(f.fins, m);
            f.yGaps[m]->highSide = at(f.fins, m + 1);
        }
    }
    brackets.clear();
}
