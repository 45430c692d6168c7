#ifndef QARCORE_DATASETS_SETUP_MODELDATASET_H
#define QARCORE_DATASETS_SETUP_MODELDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/setup/FlagRows.h"
#include "datasets/setup/ModelSetupBase.h"
#include "properties/AttachmentProperty.h"
#include "properties/ClickToEditProperty.h"
#include "properties/SplitterProperty.h"
#include "properties/enums/ModelSetupEnums.h"

class AttributeNotifierInterface;

namespace qardata {

// The basic model settings: the kind of solution, dimensionality,
// radiation, Joule heating, the entries that open the transient, solar,
// concentration and visibility set-ups, the default fluid, and what the
// solver stores. It puts two blocks on the model set-up tab: the solution
// settings first and the stored variables after the other sheets' blocks.
class ModelDataSet : public ModelSetupBase {
public:
    ModelDataSet(LogicalGroup* parentGroup, AttributeNotifierInterface* notifier, ModelSetupNotifier* context);
    ~ModelDataSet() override;

    // Model set-ups of several selected objects are not combined.
    bool merge(DataSet* other) override;
    // Appends the solution-settings block to the parent group; the sheet
    // itself is not used.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Appends the stored-variables block to the parent group.
    void fillStoredVariables();
    // Enables what the chosen solution type and the host's answers allow.
    // Whether the product is the thermal one and whether concentrations
    // can be modelled are asked once per process; whether any are defined
    // is asked every time. An unknown solution type changes nothing.
    void updateEnabledStates();

    AttributeNotifierInterface* getAttributeNotifier() const { return fluidAttribute.getResolver(); }

    ModelSolutionTypeEnum typeOfSolution;
    ModelDimensionalityTypeEnum typeOfDimensionality;
    ModelRadiationTypeEnum typeOfRadiation;
    JouleHeatingEnum jouleHeating;
    ClickToEditProperty transientSolution;
    ClickToEditProperty solarRadiation;
    ClickToEditProperty concentrations;

private:
    rows::FlagRows flags;
    rows::NumericRows numbers;

public:
    Value<bool>& storeMassFluxes;
    Value<bool>& storeHeatFluxes;
    Value<bool>& storeSurfaceTemperatures;
    Value<bool>& storePowerDensity;
    Value<bool>& storeMeanRadiantTemperature;
    Value<bool>& storeLMA;
    NumericValue<double>& recirculationRatio;
    Value<bool>& storeGradT;
    Value<bool>& storeBnAndSc;
    AttachmentProperty fluidAttribute;
    Value<bool>& calculate;
    Value<bool>& subGroups;
    Value<bool>& storeVisibilityDistance;
    ClickToEditProperty visibilityDistanceParameters;

private:
    void applyHeatTransferRules();
    void applyFlowOnlyRules();
    void updateVisibilityDistanceStates();

    AttributeNotifierInterface* notifier;
    SplitterProperty separator;
    SplitterProperty storedVariables;
    SplitterProperty captureIndex;
};

} // namespace qardata

#endif
