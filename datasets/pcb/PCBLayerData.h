#ifndef QARCORE_DATASETS_PCB_PCBLAYERDATA_H
#define QARCORE_DATASETS_PCB_PCBLAYERDATA_H

#include "properties/NumericValue.h"

namespace qardata {

class DataSet;
class Group;
class UnitProxy;

// One conducting layer of a board: its thickness and how much of it is
// conductor. A board keeps 32 of them; the layers share their keys and are
// told apart by the layer number beside the name and by their ids, which
// step by 173 from layer to layer.
class PCBLayerData {
public:
    static constexpr unsigned kIdStep = 173;
    static constexpr unsigned thicknessId(unsigned layer) { return kIdStep * layer - 2; }
    static constexpr unsigned coverageId(unsigned layer) { return kIdStep * layer - 1; }

    // Registers both values in the owner's map; the thickness is shown in the
    // board's thickness unit.
    PCBLayerData(DataSet& owner, unsigned layer, UnitProxy* thicknessUnit);
    PCBLayerData(const PCBLayerData&) = delete;
    PCBLayerData& operator=(const PCBLayerData&) = delete;
    ~PCBLayerData();

    // Appends the valid values, thickness first.
    void fillGroup(Group& group);
    void disable();
    void enable();

    NumericValue<double> layerThickness;
    NumericValue<double> layerCoverage;
};

} // namespace qardata

#endif
