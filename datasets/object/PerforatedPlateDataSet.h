#ifndef QARCORE_DATASETS_OBJECT_PERFORATEDPLATEDATASET_H
#define QARCORE_DATASETS_OBJECT_PERFORATEDPLATEDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/PlateHoleEnums.h"

#include <vector>

namespace qardata {

// The sheet of a perforated plate: its size, the resistance model with its
// loss data, the free-area ratio, the hole pattern (shape, size, pitches)
// and the flow straightening. The pattern bounds the plate and the holes
// bound the pitches; shapes, models and coverages that the current pattern
// rules out are offered disabled.
class PerforatedPlateDataSet : public LocationDataSet {
public:
    explicit PerforatedPlateDataSet(AttributeNotifierInterface* notifier);
    ~PerforatedPlateDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Recomputes bounds, choice lists, enabled states and flags from the
    // values present now.
    void updateDependentProperties();

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    LengthUnit constructionLengthUnit;

private:
    UnitProxy lengthProxy;
    rows::NumericRows values;

public:
    NumericValue<double>& sizeXPerf;
    NumericValue<double>& sizeYPerf;
    PerforatedPlateResistanceTypeEnum resistanceModel;
    PerforatedPlateHoleTypeEnum holeType;
    NumericValue<double>& sideLength;
    NumericValue<double>& diameter;
    Value<bool> straightenFlow;
    SourceSideEnum straighteningSide;
    PerforatedPlateCoverageOptionEnum coverage;
    NumericValue<double>& pitchX0;
    NumericValue<double>& pitchY0;
    SplitterProperty plateSpecification;
    SplitterProperty patternSeparator;
    NumericValue<double>& definedFreeAreaRatio;
    NumericValue<double>& freeAreaRatioCalculated;
    PerforatedPlateLossCoefOptionEnum lossCoefficientsBasedOn;
    NumericValue<double>& lossCoefficient;
    NumericValue<double>& lengthScale;
    NumericValue<double>& aCoefficient;
    NumericValue<double>& bCoefficient;
    NumericValue<double>& index;

private:
    void updateLimitsAndChoices();
    void updatePatternLimits();
    void updateHoleTypeChoices();
    void updateEnabledStates();

    LogicalGroup construction;
};

} // namespace qardata

#endif
