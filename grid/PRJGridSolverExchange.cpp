// The parts of a grid that the grid calculation, the connectivity file and
// the solution directory give it. Until they are in place these operations
// refuse with the grid's "Not Implemented" text, which the grid calculation
// reports, rather than answer something made up.
#include "grid/PRJGrid.h"

bool PRJGrid::embed(Project*, const QARDoubleBox&) { PRJGrid::notImplemented(); }
void PRJGrid::checkInternalLines() { PRJGrid::notImplemented(); }
void PRJGrid::addBleedingLines(const Griddable&, const int[6]) { PRJGrid::notImplemented(); }
