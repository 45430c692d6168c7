#include "solution/SSSPrismSlopeIterator.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "model/geometry/QARBox.h"
#include "model/objects/PRJPrism.h"

int slopeIteratorCellCount(PRJGrid* grid, int axis)
{
    if (!grid)
        return 0;
    const PRJGridList* list = grid->axisList(axis);
    if (!list || list->numEntries() < 2)
        return 0;
    return static_cast<int>(list->numEntries() - 1);
}

SSSAbstSlopeIterator::SSSAbstSlopeIterator(const QARIntBox& b, PRJGrid* g, int axis)
    : SSSBoxCellIterator(b, slopeIteratorCellCount(g, 1), slopeIteratorCellCount(g, 2)), axis0_(axis), axis1_(cycleAxis(axis, 1)),
      axis2_(cycleAxis(axis, 2)), index1(axisIndexOfCode(axis1_)), index2(axisIndexOfCode(axis2_)),
      index0(axisIndexOfCode(axis)), grid(g)
{
}

SSSAbstSlopeIterator::SSSAbstSlopeIterator(const SSSAbstSlopeIterator& other) = default;

SSSAbstSlopeIterator::~SSSAbstSlopeIterator() = default;

// The cut test of the cells is not part of this walk yet: it hands out no
// cell rather than cells it has not classified.
const SSSCellIndex* SSSAbstSlopeIterator::nextCell() { return nullptr; }

SSSPrismSlopeIterator::SSSPrismSlopeIterator(const QARIntBox& b, PRJGrid* g, const PRJPrism& prism)
    : SSSAbstSlopeIterator(b, g, prism.getGlobalAxis(3))
{
    const CGVector n = prism.transformDirectionByParent(prism.getSlopeNormalInParent());
    normal[0] = n.x;
    normal[1] = n.y;
    normal[2] = n.z;
    antiDiagonal = index1 >= 0 && index2 >= 0 && normal[index1] * normal[index2] < 0.0 ? 1 : 0;
    const QARDoubleBox box = prism.getGlobalBox();
    const CGVector centre = CGVector::add(box.getMin(), CGVector::scaled(0.5, box.getSize()));
    planePoint[0] = centre.x;
    planePoint[1] = centre.y;
    planePoint[2] = centre.z;
    if (index0 >= 0 && index0 < 3)
        planePoint[index0] = 0.0;
}

SSSPrismSlopeIterator::SSSPrismSlopeIterator(const SSSPrismSlopeIterator& other) = default;

SSSPrismSlopeIterator::~SSSPrismSlopeIterator() = default;

SSSPrismCellIterator::SSSPrismCellIterator(const QARIntBox& b, PRJGrid* g, const PRJPrism& prism)
    : SSSPrismSlopeIterator(b, g, prism)
{
}

SSSPrismCellIterator::SSSPrismCellIterator(const SSSPrismCellIterator& other) = default;

SSSPrismCellIterator::~SSSPrismCellIterator() = default;
