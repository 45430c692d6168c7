// Imports arbitrary bytes as a CSV curve file into a graph, once with an
// owner that accepts every row and once with the fan curve sheet's checks,
// with the axes shown in units that convert.
#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/curves/GraphAxis.h"
#include "datasets/curves/GraphProperty.h"
#include "properties/DataSet.h"
#include "properties/Units.h"

#include "fuzz/ScratchFile.h"

#include <cstdint>

using namespace qardata;

namespace {

// A sheet that takes whatever rows it is shown.
class AcceptingSheet : public DataSet {
public:
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return new AcceptingSheet; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const ScratchFile scratch("curve");
    if (!scratch.write(data + 1, size - 1)) return 0;

    // The first byte picks the display units.
    LengthUnit length(data[0] % 3);
    PressureUnit pressure(data[0] % 2);
    VolRateUnit flow((data[0] >> 1) % 2);
    UnitProxy lengthProxy(&length), pressureProxy(&pressure), flowProxy(&flow);

    AcceptingSheet owner;
    GraphProperty graph("chart", 143);
    graph.setXAxis(new GraphAxis("x", &lengthProxy));
    graph.setYAxis(new GraphAxis("y", &pressureProxy));
    graph.setOwner(&owner);
    GraphCurve* curve = graph.addCurve("specifiedCurve", 1, 3);
    curve->addPoint(0, 1);
    if (graph.importCurve(scratch.path(), curve)) {
        curve->updateLimits();
        curve->insertPoint(0.5, 0.5);
        curve->setPoint(0, 1, 1);
        curve->removePoint(curve->getNumberOfPoints() - 1);
    }

    FanCurveDataSet fan(nullptr, &pressureProxy, &pressure, &flowProxy, &flow);
    fan.enableCurve(true);
    fan.getGraphProperty()->importCurve(scratch.path(), fan.getOrCreateCurve());
    return 0;
}
