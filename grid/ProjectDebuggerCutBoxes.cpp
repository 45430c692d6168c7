// The project debugger's dumps of what the decomposition of overlapping
// grid spaces works on: composite cut boxes and the marks of overlappable
// spaces.
#include "grid/ProjectDebugger.h"

#include "grid/GridSpace.h"

void ProjectDebugger::appendDecompositionMarks(const GridSpace&, std::string&) {}
