#ifndef QARCORE_GRID_GRIDCONSTVISITOR_H
#define QARCORE_GRID_GRIDCONSTVISITOR_H

#include "model/entity/QARVisitor.h"

class KeyListable;
class PRJGrid;

// The walk of the model that turns the objects' grid constraints into cell
// requirements on a set of key points: each constrained object's box with
// its constraints along the global axes, the inflation slabs its switches
// ask for outside its faces, and for heat sinks the cells between and
// within the fins. It makes no grid space and changes no object (smart
// parts expand as their accept does). Without a receiver nothing is
// applied.
class GridConstVisitor : public QARVisitor {
public:
    // The grid's own key points receive the constraints.
    explicit GridConstVisitor(PRJGrid& grid);
    explicit GridConstVisitor(KeyListable* receiver);
    ~GridConstVisitor() = default;

    using QARVisitor::visit;

    void visit(PRJZRNet* net) override;
    void visit(GOExtractRectangle* part) override;
    void visit(GOSupplyRectangle* part) override;
    void visit(GODie* part) override;
    void visit(GOTEC* part) override;
    void visit(GOHoledCuboid* part) override;
    void visit(SmartAssembly* part) override;
    void visit(GONetwork* part) override;
    void visit(GOPerforatedPlate* part) override;
    void visit(GOSquareDiffuser* part) override;
    void visit(GOSlopingPlate* plate) override;
    void visit(GORecircDevBase* part) override;
    void visit(GOPCB* board) override;
    void visit(GOHeatSink* sink) override;
    void visit(GOFixedFlow* part) override;
    void visit(GOFan* part) override;
    void visit(GOEnclosure* part) override;
    void visit(GOCylinder* cylinder) override;
    void visit(GOComponent* part) override;
    void visit(GOBlockWithHoles* block) override;
    void visit(PRJSupplyRectangle* object) override;
    void visit(PRJExtractRectangle* object) override;
    void visit(PRJSolidInvertedTet* object) override;
    void visit(PRJSolidTet* object) override;
    void visit(PRJSolidPrism* object) override;
    void visit(PRJOverAll* object) override;
    void visit(PRJNetworkCuboid* object) override;
    void visit(PRJHole* object) override;
    void visit(PRJSourceCuboid* object) override;
    void visit(PRJSolidCuboid* object) override;
    void visit(PRJResistanceCuboid* object) override;
    void visit(PRJRegionCuboid* object) override;
    void visit(PRJPCBPrimitiveCuboid* object) override;
    void visit(PRJCutOut* object) override;
    void visit(PRJComposite* composite) override;
    void visit(PRJTransfObj* object) override;
    void visit(PRJEntity* entity) override;

    KeyListable* getReceiver() const { return receiver; }

private:
    // The object's own box with its constraints, then its inflation slabs;
    // the reference box goes with the first application only when asked.
    void applyObjectConstraints(PRJTransfObj& object, bool withReference);
    void applyFinConstraints(GOHeatSink& sink);

    KeyListable* receiver;
};

#endif
