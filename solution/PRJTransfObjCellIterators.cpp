#include "model/objects/PRJTransfObj.h"

#include "model/objects/GeomGridInterface.h"
#include "solution/SSSBoxCellIterator.h"

// The cell iterator an object hands the solution: it walks the grid's cells
// inside the object's index box, so it is made here, above the grid.

void PRJTransfObj::makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                                    GeomGridInterface* grid) const
{
    // Without a grid there are no cell counts to walk by.
    int nx = grid ? grid->numCells(1) : 0;
    int ny = grid ? grid->numCells(2) : 0;
    out = std::make_shared<SSSBoxCellIterator>(cells, nx, ny);
}

void PRJTransfObj::makeSlopeIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox&,
                                     GeomGridInterface*) const
{
    out.reset();
}
