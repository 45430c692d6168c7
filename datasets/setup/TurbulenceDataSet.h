#ifndef QARCORE_DATASETS_SETUP_TURBULENCEDATASET_H
#define QARCORE_DATASETS_SETUP_TURBULENCEDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/setup/ModelSetupBase.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/ModelSetupEnums.h"

class AttributeNotifierInterface;

namespace qardata {

// Laminar or turbulent flow, the turbulence model, the velocity and length
// scales and the multiplier of the first model, and the stratification of
// the k-epsilon model. Values are kept in metres and m/s.
class TurbulenceDataSet : public ModelSetupBase {
public:
    TurbulenceDataSet(LogicalGroup* parentGroup, ModelSetupNotifier* context, AttributeNotifierInterface* notifier);
    ~TurbulenceDataSet() override;

    bool merge(DataSet* other) override;
    // Appends the turbulence block to the parent group; the sheet is not used.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Enables the inputs of the chosen model. Whether the product is the
    // thermal one, which decides the first model's inputs, is asked once
    // per process.
    void updateEnabledStates();

    TurbulenceTypeEnum turbulenceType;
    TurbulenceModelEnum turbulenceModel;
    LengthUnit lengthUnit;
    VelocityUnit velocityUnit;

private:
    UnitProxy lengthProxy;
    UnitProxy velocityProxy;
    rows::NumericRows numbers;

public:
    NumericValue<double>& velocity;
    NumericValue<double>& length;
    NumericValue<double>& multiplier;
    Value<bool> keModelStratification;

private:
    SplitterProperty separator;
    AttributeNotifierInterface* notifier;
};

} // namespace qardata

#endif
