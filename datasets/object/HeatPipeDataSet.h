#ifndef QARCORE_DATASETS_OBJECT_HEATPIPEDATASET_H
#define QARCORE_DATASETS_OBJECT_HEATPIPEDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a heat pipe: its effective thermal resistance and the most
// heat it carries, each in a unit of its own, in front of the placement.
class HeatPipeDataSet : public LocationDataSet {
public:
    enum Id : unsigned {
        EffectiveThermalResistanceId = 143,
        ResistanceUnitId = 144,
        MaximumHeatFlowId = 145,
        PowerUnitId = 146
    };

    explicit HeatPipeDataSet(AttributeNotifierInterface* notifier);
    ~HeatPipeDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    static void getFindPropertyList(std::vector<Property*>& list);

    ResistanceUnit resistanceUnit;
    UnitProxy resistanceProxy;
    PowerUnit powerUnit;
    UnitProxy powerProxy;

private:
    rows::NumericRows numbers;

public:
    NumericValue<double>& effectiveThermalResistance;
    NumericValue<double>& maximumHeatFlow;

private:
    LogicalGroup constructionGroup;
};

} // namespace qardata

#endif
