#ifndef QARCORE_DATASETS_SETUP_VISIBILITYDATASET_H
#define QARCORE_DATASETS_SETUP_VISIBILITYDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/ConcentrationProperty.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/ModelSetupEnums.h"

class AttributeNotifierInterface;
class ModelSetupNotifier;

namespace qardata {

// The parameters from which the solver derives the visibility distance in
// smoke: the concentration that stands for the smoke, the proportionality
// constant and the specific extinction coefficient (each chosen from
// predefined kinds or given by the user) and the largest distance. Of each
// coefficient the user's and the predefined value are shown; only the one
// the kind calls for is enabled. It fills a tab of its own.
class VisibilityDataSet : public DataSet {
public:
    VisibilityDataSet(ModelSetupNotifier* context, AttributeNotifierInterface* notifier);
    ~VisibilityDataSet() override;

    bool merge(DataSet* other) override;
    // The sheet's one tab, "VisibilityDistanceParameters".
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Switches between the user's and the predefined values; an edited kind
    // offers the predefined value its constant.
    void updateEnabledStates();

    ModelSetupNotifier* getContext() const { return context; }
    AttributeNotifierInterface* getAttributeNotifier() const { return notifier; }

private:
    ModelSetupNotifier* context;
    AttributeNotifierInterface* notifier;

public:
    ConcentrationProperty selectedConcentration;
    ProportionalityConstantTypeEnum proportionalityConstantType;
    SpecificExtinctionCoefficientTypeEnum specificExtinctionCoefficientType;
    SpecificExtinctionCoeffUnit specificExtinctionCoeffUnit;
    LengthUnit lengthUnit;

private:
    UnitProxy extinctionProxy;
    UnitProxy lengthProxy;
    rows::NumericRows numbers;

public:
    NumericValue<double>& proportionalityConstantValue;
    NumericValue<double>& predefinedProportionalityConstantValue;
    NumericValue<double>& specificExtinctionCoefficientValue;
    NumericValue<double>& predefinedSpecificExtinctionCoefficientValue;
    NumericValue<double>& maximumVisibilityDistance;

private:
    LogicalGroup group;
};

} // namespace qardata

#endif
