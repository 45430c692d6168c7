#ifndef QARCORE_DATASETS_CURVES_GRAPHAXIS_H
#define QARCORE_DATASETS_CURVES_GRAPHAXIS_H

#include <string>

namespace qardata {

class UnitEnum;
class UnitProxy;

// One axis of a graph: its name and the unit proxy through which the values
// along it are shown. The graph that receives an axis owns it; the proxy and
// the unit behind it belong to the sheet that built the axis. An axis
// without a proxy shows its values as they are stored.
class GraphAxis {
public:
    GraphAxis(std::string name, UnitProxy* unitProxy);
    GraphAxis(const GraphAxis&) = delete;
    GraphAxis& operator=(const GraphAxis&) = delete;
    virtual ~GraphAxis();

    std::string getName() const { return name; }
    UnitProxy* getUnitProxy() const { return unitProxy; }
    // The unit choice behind the proxy; null without a proxy.
    UnitEnum* getUnit() const;

private:
    std::string name;
    UnitProxy* unitProxy;
};

} // namespace qardata

#endif
