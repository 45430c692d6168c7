#include "grid/NonDecomposableCollector.h"

#include "grid/GridSpace.h"

GridDecomposer::NonDecomposableCollector::NonDecomposableCollector(Project* project, GridSpace* space,
                                                                   SpaceList* found)
    : project(project), region(space ? space->getLocalBox() : QARDoubleBox()), found(found) {}

GridDecomposer::NonDecomposableCollector::NonDecomposableCollector(Project* project, const QARBox<double>& region,
                                                                   SpaceList* found)
    : project(project), region(region), found(found) {}

GridDecomposer::NonDecomposableCollector::~NonDecomposableCollector() = default;

void GridDecomposer::NonDecomposableCollector::visit(PRJZRNet* object) { (void)object; }
void GridDecomposer::NonDecomposableCollector::visit(GOSupplyRectangle*) {}
void GridDecomposer::NonDecomposableCollector::visit(GONetwork*) {}
void GridDecomposer::NonDecomposableCollector::visit(GOSlopingPlate*) {}
void GridDecomposer::NonDecomposableCollector::visit(GOHeatSink*) {}
void GridDecomposer::NonDecomposableCollector::visit(GOFixedFlow*) {}
void GridDecomposer::NonDecomposableCollector::visit(GOFan*) {}
void GridDecomposer::NonDecomposableCollector::visit(PRJExtractRectangle*) {}
void GridDecomposer::NonDecomposableCollector::collect(PRJTransfObj*, Rule) {}
