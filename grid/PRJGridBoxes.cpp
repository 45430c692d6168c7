// Which grid of the tree holds a box, a point or an object.
#include "grid/PRJGrid.h"

PRJGrid* PRJGrid::findGridAt(const float[3]) { PRJGrid::notImplemented(); }
PRJGrid* PRJGrid::gridForObject(PRJTransfObj*) { PRJGrid::notImplemented(); }
bool PRJGrid::holdsCellsOf(const QARDoubleBox&, int) { PRJGrid::notImplemented(); }
bool PRJGrid::holdsInterior(const QARDoubleBox&) { PRJGrid::notImplemented(); }
bool PRJGrid::overlapsCells(const QARDoubleBox&, int) { PRJGrid::notImplemented(); }
bool PRJGrid::boxCutsTree(const QARDoubleBox&) { PRJGrid::notImplemented(); }
bool PRJGrid::boxCutsGrid(const QARDoubleBox&, int) { PRJGrid::notImplemented(); }
bool PRJGrid::mayHoldObject(PRJTransfObj*) { PRJGrid::notImplemented(); }
PRJGrid* PRJGrid::findChildFor(const QARDoubleBox&, int) { PRJGrid::notImplemented(); }
GeomGridInterface* PRJGrid::findGridFor(const QARDoubleBox&, int, GeomGridInterface**) { PRJGrid::notImplemented(); }
int PRJGrid::gridsCovering(const QARDoubleBox&, int, std::vector<GeomGridInterface*>&) { PRJGrid::notImplemented(); }
