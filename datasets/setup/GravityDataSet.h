#ifndef QARCORE_DATASETS_SETUP_GRAVITYDATASET_H
#define QARCORE_DATASETS_SETUP_GRAVITYDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/setup/ModelSetupBase.h"
#include "properties/DoubleTriplet.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/ModelSetupEnums.h"

#include <vector>

namespace qardata {

// Whether gravity acts, along which axis or free direction, and whether its
// magnitude is found automatically or given by the user. The direction's
// components are a vector without unit; nothing here normalises them.
class GravityDataSet : public ModelSetupBase {
public:
    GravityDataSet(LogicalGroup* parentGroup, ModelSetupNotifier* context);
    ~GravityDataSet() override;

    bool merge(DataSet* other) override;
    // Appends the gravity block to the parent group; the sheet is not used.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Enables the axis or the free direction of the chosen gravity type,
    // and the magnitude while the user gives it.
    void updateEnabledStates();

    // The direction components, under the sheet's ids; the caller owns them.
    static void getFindPropertyList(std::vector<Property*>& list);

    GravityTypeEnum gravityType;
    GravityDirectionEnum gravityDirection;
    DoubleTriplet direction;
    AutoUserTypeEnum value;
    AccelerationUnit accelerationUnit;

private:
    UnitProxy accelerationProxy;
    rows::NumericRows numbers;

public:
    NumericValue<double>& gravityG;

private:
    SplitterProperty separator;
};

} // namespace qardata

#endif
