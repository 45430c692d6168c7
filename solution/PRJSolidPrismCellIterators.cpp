#include "model/objects/PRJSolidPrism.h"

#include "grid/PRJGrid.h"
#include "model/objects/GeomGridInterface.h"
#include "solution/SSSPrismSlopeIterator.h"

// The cell and slope iterators a prism hands the solution: they walk the
// project grid, so they are made here, above the grid.

void PRJSolidPrism::makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                                     GeomGridInterface* grid) const
{
    auto* projectGrid = dynamic_cast<PRJGrid*>(grid);
    if (!projectGrid) {
        out.reset();
        return;
    }
    out = std::make_shared<SSSPrismCellIterator>(cells, projectGrid, *this);
}

void PRJSolidPrism::makeSlopeIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                                      GeomGridInterface* grid) const
{
    auto* projectGrid = dynamic_cast<PRJGrid*>(grid);
    if (!projectGrid) {
        out.reset();
        return;
    }
    out = std::make_shared<SSSPrismSlopeIterator>(cells, projectGrid, *this);
}
