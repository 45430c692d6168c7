#include "solution/SSSTetSlopeIterator.h"

#include "model/geometry/QARBox.h"
#include "model/objects/PRJTet.h"
#include "solution/SSSPrismSlopeIterator.h"

namespace {

int extrusionAxis(const PRJTet* solid) { return solid ? solid->getGlobalAxis(3) : 3; }

} // namespace

SSSAbstTetSlopeIterator::SSSAbstTetSlopeIterator(const QARIntBox& b, PRJGrid* g, const PRJTet* s)
    : SSSBoxCellIterator(b, slopeIteratorCellCount(g, 1), slopeIteratorCellCount(g, 2)), axis0_(extrusionAxis(s)),
      axis1_(cycleAxis(axis0_, 1)), axis2_(cycleAxis(axis0_, 2)), index1(axisIndexOfCode(axis1_)),
      index2(axisIndexOfCode(axis2_)), index0(axisIndexOfCode(axis0_)), grid(g), solid(s)
{
    if (s) {
        const CGVector n = s->getSlopeNormal();
        normal[0] = n.x;
        normal[1] = n.y;
        normal[2] = n.z;
    }
}

SSSAbstTetSlopeIterator::SSSAbstTetSlopeIterator(const SSSAbstTetSlopeIterator& other) = default;

SSSAbstTetSlopeIterator::~SSSAbstTetSlopeIterator() = default;

// The cut test of the cells is not part of this walk yet: it hands out no
// cell rather than cells it has not classified.
const SSSCellIndex* SSSAbstTetSlopeIterator::nextCell() { return nullptr; }

SSSTetSlopeIterator::SSSTetSlopeIterator(const QARIntBox& b, PRJGrid* g, const PRJTet* s)
    : SSSAbstTetSlopeIterator(b, g, s)
{
    tracesSlope = 1;
}

SSSTetSlopeIterator::SSSTetSlopeIterator(const SSSTetSlopeIterator& other) = default;

SSSTetSlopeIterator::~SSSTetSlopeIterator() = default;

SSSTetCellIterator::SSSTetCellIterator(const QARIntBox& b, PRJGrid* g, const PRJTet* s)
    : SSSTetSlopeIterator(b, g, s)
{
    tracesSlope = 0;
}

SSSTetCellIterator::SSSTetCellIterator(const SSSTetCellIterator& other) = default;

SSSTetCellIterator::~SSSTetCellIterator() = default;
