#ifndef QARCORE_DATASETS_ATTRIBUTE_PHASECHANGEDATA_H
#define QARCORE_DATASETS_ATTRIBUTE_PHASECHANGEDATA_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"

#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;

// The melting of a material as one block of the material sheet: whether it
// melts, the specific heat of its liquid, the latent heat, the melting
// temperature and the band over which it melts. The liquid specific heat
// is shown in the unit of the material's own specific heat, and the melting
// temperature in the unit of its resistivity temperatures: the block
// borrows those two links, which outlive it.
class PhaseChangeData {
public:
    enum Id : unsigned {
        EnabledId = 2210,
        LiquidSpecificHeatId = 2211,
        LatentHeatUnitId = 2212,
        LatentHeatId = 2213,
        MeltTemperatureId = 2214,
        BandUnitId = 2215,
        BandId = 2216
    };

    PhaseChangeData(DataSet* owner, UnitProxy* specificHeatLink, UnitProxy* temperatureLink);
    PhaseChangeData(const PhaseChangeData&) = delete;
    PhaseChangeData& operator=(const PhaseChangeData&) = delete;
    ~PhaseChangeData();

    // Opens the four values while the switch is on; the switch stays open.
    void refresh();
    // The switch and the four values, whether valid or not.
    void addToGroup(Group& group);

    // Appends the block's search criteria (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    Value<bool>& getPhaseChangeEnabled() { return enabled; }
    NumericValue<double>& getLiquidSpecificHeat() const { return *numbers.byId(LiquidSpecificHeatId); }
    NumericValue<double>& getLatentHeat() const { return *numbers.byId(LatentHeatId); }
    NumericValue<double>& getMeltTemperature() const { return *numbers.byId(MeltTemperatureId); }
    NumericValue<double>& getMeltTemperatureBand() const { return *numbers.byId(BandId); }
    SpecificEnergyUnit& getLatentHeatUnit() { return latentHeatUnit; }
    TemperatureDifferenceUnit& getBandUnit() { return bandUnit; }

private:
    Value<bool> enabled;
    SpecificEnergyUnit latentHeatUnit;
    UnitProxy latentHeatProxy;
    TemperatureDifferenceUnit bandUnit;
    UnitProxy bandProxy;
    rows::NumericRows numbers;
};

} // namespace qardata

#endif
