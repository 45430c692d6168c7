#include "model/objects/PRJTet.h"

#include "grid/PRJGrid.h"
#include "model/objects/GeomGridInterface.h"
#include "solution/SSSTetSlopeIterator.h"

// The cell and slope iterators a tetrahedron hands the solution: they walk
// the project grid, so they are made here, above the grid.

void PRJTet::makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                              GeomGridInterface* grid) const
{
    auto* projectGrid = dynamic_cast<PRJGrid*>(grid);
    if (!projectGrid) {
        out.reset();
        return;
    }
    out = std::make_shared<SSSTetCellIterator>(cells, projectGrid, this);
}

void PRJTet::makeSlopeIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                               GeomGridInterface* grid) const
{
    auto* projectGrid = dynamic_cast<PRJGrid*>(grid);
    if (!projectGrid) {
        out.reset();
        return;
    }
    out = std::make_shared<SSSTetSlopeIterator>(cells, projectGrid, this);
}
