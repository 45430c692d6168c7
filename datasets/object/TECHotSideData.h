#ifndef QARCORE_DATASETS_OBJECT_TECHOTSIDEDATA_H
#define QARCORE_DATASETS_OBJECT_TECHOTSIDEDATA_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"
#include "properties/Units.h"

#include <string>
#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;
class UnitProxy;

// The maximum ratings of a thermo-electric cooler at one hot-side
// temperature. It lives inside the cooler's sheet: its values are
// registered in that sheet's map under ids counted from a base and shown
// through the sheet's unit links, and its label tells its values apart from
// the other characterisation point's, which share their keys.
class TECHotSideData {
public:
    enum Offset : unsigned { HotSideTemperature = 0, PowerMax, DeltaTempMax, CurrentMax, VoltageMax };

    // The proxies in the order current, power, temperature, temperature
    // difference, voltage.
    TECHotSideData(DataSet& owner, unsigned baseId, std::string label, UnitProxy* current, UnitProxy* power,
                   UnitProxy* temperature, UnitProxy* temperatureDifference, UnitProxy* voltage);
    TECHotSideData(const TECHotSideData&) = delete;
    TECHotSideData& operator=(const TECHotSideData&) = delete;
    ~TECHotSideData();

    // Appends the valid values, temperature first; the unit choices stay off.
    void fillGroup(Group& group) const;

    const std::string& getLabel() const { return label; }
    NumericValue<double>& value(Offset which) const { return *values.at(which); }

    // Appends the search criteria of one point (ids from the base, each
    // labelled); the list owns them.
    static void appendFindPropertyList(std::vector<Property*>& list, unsigned baseId, std::string label);

    // Unit choices of the point's own. The cooler's sheet holds the ids
    // first, so these stay out of its map and are reached only directly.
    CurrentUnit currentUnit;
    PowerUnit powerUnit;
    TemperatureUnit temperatureUnit;
    TemperatureDifferenceUnit temperatureDifferenceUnit;
    VoltageUnit voltageUnit;

private:
    std::string label;
    rows::NumericRows values;
};

} // namespace qardata

#endif
