#include "model/objects/PRJResistanceCuboid.h"

#include "grid/PRJGrid.h"

// The cells of a project grid that a resistance cuboid covers.

QARIntBox PRJResistanceCuboid::getCellBox(PRJGrid* grid)
{
    const bool empty = cellBox.xmin == 0 && cellBox.xmax == 0 && cellBox.ymin == 0 && cellBox.ymax == 0 &&
                       cellBox.zmin == 0 && cellBox.zmax == 0;
    if (empty && grid)
        grid->indexBox(cellBox, PRJTransfObj::getGlobalBox(), 1);
    return cellBox;
}
