#ifndef QARCORE_GRID_NONDECOMPOSABLECOLLECTOR_H
#define QARCORE_GRID_NONDECOMPOSABLECOLLECTOR_H

#include <list>

#include "grid/GridDecomposer.h"
#include "model/entity/QARVisitor.h"
#include "core/QARBox.h"

class GridSpace;
class PRJTransfObj;

// Walks the model and gives every object that must not be cut through by
// the decomposition, has no localized grid of its own and meets the
// decomposed region a grid space of its own ("<name>:GRIDSPACE", clipped to
// the region). The object's localized and owning grid-space links point to
// it; the grid spaces go to the decomposer's list, which hands them to the
// tree. Thin fans, fixed flows and networks get a made-up grid constraint
// whose inflation gives their grid space a thickness; the grid space owns
// it.
class GridDecomposer::NonDecomposableCollector : public QARVisitor {
public:
    // Copies the region from the grid space's box; neither the project nor
    // the list is owned.
    NonDecomposableCollector(Project* project, GridSpace* space, SpaceList* found);
    NonDecomposableCollector(Project* project, const QARBox<double>& region, SpaceList* found);
    NonDecomposableCollector(const NonDecomposableCollector&) = delete;
    NonDecomposableCollector& operator=(const NonDecomposableCollector&) = delete;
    ~NonDecomposableCollector();

    using QARVisitor::visit;
    void visit(PRJZRNet* object) override;
    void visit(GOSupplyRectangle* object) override;
    void visit(GONetwork* object) override;
    void visit(GOSlopingPlate* object) override;
    void visit(GOHeatSink* object) override;
    void visit(GOFixedFlow* object) override;
    void visit(GOFan* object) override;
    void visit(PRJExtractRectangle* object) override;

    const QARDoubleBox& getRegion() const { return region; }

private:
    // How an object's missing thickness is made up.
    enum class Rule { none, fan, simpleFan, fixedFlow, network };
    void collect(PRJTransfObj* object, Rule rule);

    Project* project;
    QARDoubleBox region;
    SpaceList* found;
};

#endif
