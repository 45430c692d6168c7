#ifndef QARCORE_GRID_GENSOLGRIDVISITOR_H
#define QARCORE_GRID_GENSOLGRIDVISITOR_H

#include <cstdint>
#include <map>

#include "model/entity/QARVisitor.h"
#include "core/QARBox.h"

class GridSpace;
class PRJGridList;
class PRJKeyPointList;
namespace zr {
class via;
struct outline;
} // namespace zr

// The walk of the model that turns objects into grid spaces. In pass 0 it
// gives every object that asks for a localized grid a grid space of its own
// (clipped to the domain) inserted into the root grid space, an inflation
// space to objects whose grid constraints inflate, and registers every
// gridded object in the root grid space; a few smart parts and board cuboids
// add region cuboids of their own. In pass 1, after the spaces were nested,
// it resets every object's cached gridding boxes and puts the layers, traces
// and vias of power-map nets into the key points.
//
// The visitor owns nothing of the model: the spaces and regions it makes go
// to the root grid space (or the object that links them) at once.
class GenSolGridVisitor : public QARVisitor {
public:
    // The domain box is the root grid space's box; the insertion flag comes
    // from the project. Without key points no grid space is made, but the
    // objects are still registered.
    GenSolGridVisitor(GridSpace* rootSpace, PRJKeyPointList* keyPoints, bool twoDimensional,
                      bool modelHasLocalizedGrid, std::uint32_t pass, Project* project);
    ~GenSolGridVisitor();
    GenSolGridVisitor(const GenSolGridVisitor&) = delete;
    GenSolGridVisitor& operator=(const GenSolGridVisitor&) = delete;

    using QARVisitor::visit;

    void visit(PRJZRNetVias* vias) override;
    void visit(PRJZRNetLayer* layer) override;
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
    void visit(PRJFixedFlowPrimRectangle* object) override;
    void visit(PRJFanPrimRectangle* object) override;
    void visit(PRJExtractRectangle* object) override;
    void visit(PRJSolidInvertedTet* object) override;
    void visit(PRJSolidTet* object) override;
    void visit(PRJSolidPrism* object) override;
    void visit(PRJNetworkCuboid* object) override;
    void visit(PRJSourceCuboid* object) override;
    void visit(PRJSolidCuboid* object) override;
    void visit(PRJResistanceCuboid* object) override;
    void visit(PRJRegionCuboid* region) override;
    void visit(PRJPCBPrimitiveCuboid* cuboid) override;
    void visit(PRJCutOut* object) override;
    void visit(PRJSlopingPlate* object) override;
    void visit(PRJComposite* composite) override;
    void visit(PRJTransfObj* object) override;
    void visit(PRJEntity* entity) override;

    // The object's localized grid space, inserted into the root grid space.
    virtual void makeLocalizedGridSpace(PRJTransfObj* object);
    // The object's inflation space, when a grid constraint inflates it.
    virtual void makeInflationGridSpace(PRJTransfObj* object);

    // The object's box cut to the domain (in a two-dimensional model the
    // object's z range is the domain's). False when an axis is left empty,
    // unless a flat object lies flat within the domain on that axis.
    bool clipToDomain(const QARBox<double>& domain, const QARBox<double>& object, QARDoubleBox& clipped) const;
    // Closes the ends of a slot hole that lie within the other slot hole
    // along the first one's length axis.
    static void closeHoleEnds(PRJHole& hole, const PRJHole& other, float toleranceBase);

    std::uint32_t getPass() const { return pass; }

private:
    void genericVisit(PRJTransfObj* object);
    void registerObject(PRJTransfObj* object, int kind);
    void partAccept(GOGenericObject* part);
    bool inflates(const PRJTransfObj& object, const QARBox<double>& box) const;
    void addComponentHeightRegion(PRJPCBPrimitiveCuboid* cuboid);
    // The root grid space takes the region over; without one it is deleted
    // (null then).
    PRJRegionCuboid* adoptRegion(PRJRegionCuboid* region);
    void addSlopingPlateRegions(GOSlopingPlate* plate);
    void visitHoles(GOBlockWithHoles* block);

    // Power-map nets.
    void visitNet(PRJZRNet* net);
    void mapNetAxis(const PRJZRNet& net, int netAxis);
    void readNetMinCellSizes(const PRJZRNet& net, PRJGridList* const lists[3]);
    void addLayerKeyPoints(PRJZRNetLayer* layer);
    void addLayerItemKeyPoints(PRJZRNetLayer* layer, const zr::outline& item, PRJGridList& xList,
                               PRJGridList& yList);
    void addViaKeyPoints(PRJZRNetVias* vias, const PRJZRNet& net, const zr::via& via, PRJGridList& xList,
                         PRJGridList& yList);
    PRJGridList& netAxisList(int netAxis);
    int globalAxisOf(int netAxis);

    struct AxisMapping {
        int axis = 0;
        bool reversed = false;
    };

    GridSpace* rootSpace;
    PRJKeyPointList* keyPoints;
    QARDoubleBox domainBox;
    std::uint32_t pass;
    // Widens the hole-end test and goes to the holes' own gridding; no
    // caller gives it another value.
    float holeEndToleranceBase = 0.0f;
    std::uint32_t modelHasLocalizedGrid;
    std::uint32_t twoDimensional;
    float netDx = 0.0f;
    float netDy = 0.0f;
    std::uint64_t netNx = 0;
    std::uint64_t netNy = 0;
    std::map<int, AxisMapping> netAxisMap;
    std::map<int, float> netOrigin;
    float netMinCellSizes[3] = {0.0f, 0.0f, 0.0f};
    bool insertionFlag;
};

#endif
