#ifndef QARCORE_DATASETS_OBJECT_SUPPLYDATASET_H
#define QARCORE_DATASETS_OBJECT_SUPPLYDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/DoubleTriplet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/SupplyRecircEnums.h"

#include <vector>

namespace qardata {

// The sheet of a supply: a flat rectangle through which air enters the
// model, with its free-area ratio, the way the air leaves it (normal, along
// a direction vector, or sheared) and the turbulence of the entering air.
class SupplyDataSet : public LocationDataSet {
public:
    explicit SupplyDataSet(AttributeNotifierInterface* notifier);
    ~SupplyDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Enables the inputs of the chosen direction mode, and the turbulence
    // values while the host models turbulence (asked on every call).
    void refreshState();

    static void getFindPropertyList(std::vector<Property*>& list);

    // The units ("lengthUnit" 145, "specificEnergyUnit" 156,
    // "specificPowerUnit" 158), apart from the location's own.
    LengthUnit sizeUnit;
    SpecificEnergyUnit specificEnergyUnit;
    SpecificPowerUnit specificPowerUnit;

private:
    UnitProxy sizeProxy;
    UnitProxy energyProxy;
    UnitProxy powerProxy;
    rows::NumericRows values;

public:
    NumericValue<double>& sizeX0;
    NumericValue<double>& sizeY0;
    NumericValue<double>& freeAreaRatio;
    SupplyFlowDirectionEnum supplyDirection;
    DoubleTriplet direction;
    ShearDirectionEnum shearDirection;
    MaxVelocityLocationEnum maxVelocityLocation;
    ShearModelTypeEnum shearModel;
    NumericValue<double>& turbulentKinecticEnergy;
    NumericValue<double>& turbulentDissipationRate;

private:
    LogicalGroup construction;
};

} // namespace qardata

#endif
