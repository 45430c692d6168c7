#include "smartparts/GOHeatSink.h"

#include "grid/GridSpace.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/setup/RecordInitialisers.h"

#include <memory>
#include <vector>

// The grid constraints of a heat sink's fins and gaps, handed to the key
// lists and grid spaces it is gridded in.

namespace hs = heatsinkrecord;

namespace {

// The constraint of the gaps or of the fins themselves: a minimum number of
// cells, the minimum cell size a millionth of the base's width.
std::unique_ptr<PRJGridConstraintP> makeCellConstraint(const HeatSinkRecord& r, std::int32_t cells) {
    recordinit::Record<recordinit::size::gridConstraint> c;
    initGridConstraintRecord(c, nullptr, nullptr);
    c.setFloat(64, static_cast<float>(r.getDouble(hs::WidthY0) * static_cast<double>(1e-6f)));
    c.setInt32(68, 0);
    c.setInt32(72, 1);
    c.setInt32(84, cells);
    return std::make_unique<PRJGridConstraintP>(c);
}

} // namespace

void GOHeatSink::applyFinConstraints(PRJKeyPointList& keyPoints, GridSpace* context) {
    if (expand() != 1) return;
    applyFinConstraintBoxes(&keyPoints, nullptr, context);
}

void GOHeatSink::addGridConstraints(GridSpace* space, void* context) {
    if (!space) return;
    getRecord();
    applyFinConstraintBoxes(nullptr, space, context);
}

// One routine for both receivers: a key-point list takes the flat gap boxes
// on the base's top face, a grid space the boxes between the two pieces of
// each gap. Both take every fin piece across its width (and, for pins,
// along its length).
void GOHeatSink::applyFinConstraintBoxes(PRJKeyPointList* keyPoints, GridSpace* space, void* context) {
    const HeatSinkRecord r = record_;
    const double L = r.getDouble(hs::LengthX0);
    const double W = r.getDouble(hs::WidthY0);
    const double tb = r.getDouble(hs::ThicknessZ0);
    auto hand = [&](const QARDoubleBox& global, int localAxis, const PRJGridConstraintP* constraint) {
        const int axis = getGlobalAxis(localAxis);
        if (keyPoints) {
            applyAlongAxis(*keyPoints, global, axis, constraint, static_cast<GridSpace*>(context));
        } else if (axis >= 1 && axis <= 3) {
            space->applyGridConstraint(global, axis - 1, constraint,
                                       effectiveSpacing(getOwningGridSpace(), axis, constraint),
                                       static_cast<GridSpace*>(context), nullptr);
        }
    };

    if (r.getInt32(hs::CellsBetweenFins) > 1) {
        const auto gaps = makeCellConstraint(r, r.getInt32(hs::CellsBetweenFins));
        for (const auto& gap : finGapList) {
            const bool alongY = gap->kind == HeatSinkFinGap::alongY;
            QARDoubleBox local;
            if (keyPoints) {
                local = alongY ? QARDoubleBox(0.0, L, gap->low, gap->high, tb, tb)
                               : QARDoubleBox(gap->low, gap->high, 0.0, W, tb, tb);
            } else {
                if (!gap->lowSide || !gap->highSide) continue;
                const QARDoubleBox lo = transformBoxToLocal(gap->lowSide->getGlobalBox());
                const QARDoubleBox hi = transformBoxToLocal(gap->highSide->getGlobalBox());
                local = alongY ? QARDoubleBox(lo.xmin, lo.xmax, lo.ymax, hi.ymin, lo.zmin, lo.zmax)
                               : QARDoubleBox(lo.xmax, hi.xmin, lo.ymin, lo.ymax, lo.zmin, lo.zmax);
            }
            hand(transformBoxToGlobal(local), alongY ? 2 : 1, gaps.get());
        }
    }
    if (r.getInt32(hs::CellsWithinFins) > 1) {
        const auto fins = makeCellConstraint(r, r.getInt32(hs::CellsWithinFins));
        std::vector<PRJTransfObj*> pieces;
        getFinPieces(pieces);
        const bool pins = r.getInt32(hs::Type) == hs::pinFin;
        for (PRJTransfObj* piece : pieces) {
            const QARDoubleBox box = piece->getGlobalBox();
            hand(box, 2, fins.get());
            if (pins) hand(box, 1, fins.get());
        }
    }
}
