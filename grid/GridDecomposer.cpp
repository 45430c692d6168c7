#include "grid/GridDecomposer.h"

#include "model/project/Project.h"

namespace {
// Names the intersection grid spaces; kept for as long as the library is
// loaded so that their names stay unique from one grid calculation to the
// next.
std::uint32_t intersectionCounter = 0;
}  // namespace

GridDecomposer::GridDecomposer(GridSpaceOverlappable* gridSpace, Project* project)
    : gridSpace(gridSpace), project(project) {}

GridDecomposer::~GridDecomposer() = default;

std::uint32_t GridDecomposer::intersectionCount() { return intersectionCounter; }

std::uint32_t GridDecomposer::limit() const {
    // A negative limit reads as a huge unsigned one, as the project keeps
    // the value it was given.
    return project ? static_cast<std::uint32_t>(project->getMaxNumberOfOverlaps())
                   : static_cast<std::uint32_t>(Project::defaultOverlapLimit);
}

void GridDecomposer::reject(std::uint32_t count) {
    rejection.pieceCount = count;
    throw V11GridRejected(rejection);
}

bool GridDecomposer::CutOrder::operator()(const GridSpaceOverlappable*, const GridSpaceOverlappable*) const {
    return false;
}

void GridDecomposer::decompose() {}
void GridDecomposer::collectNonDecomposables(SpaceList&) {}
void GridDecomposer::processPair(GridSpaceOverlappable*, GridSpaceOverlappable*, SpaceList&) {}
bool GridDecomposer::calculateOverlap(GridSpaceOverlappable*, GridSpaceOverlappable*, SpaceList&, bool) {
    return false;
}
bool GridDecomposer::propagateSlicing(GridSpaceOverlappable*, GridSpaceOverlappable*, SpaceList&) { return false; }
std::uint32_t GridDecomposer::countPieces(GridSpaceOverlappable*) { return 0; }
void GridDecomposer::reprocessNonDecomposables(SpaceList&, SpaceList&) {}
void GridDecomposer::createAtomicSpaces(GridSpaceOverlappable*) {}
void GridDecomposer::lastResort(GridSpaceOverlappable*, bool) {}
void GridDecomposer::collectLocalizedSpaces(GridSpaceOverlappable*, SpaceList&) {}
