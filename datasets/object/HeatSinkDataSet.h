#ifndef QARCORE_DATASETS_OBJECT_HEATSINKDATASET_H
#define QARCORE_DATASETS_OBJECT_HEATSINKDATASET_H

#include "datasets/heatsink/HeatSinkConstructionData.h"
#include "datasets/heatsink/HeatSinkEndFinsData.h"
#include "datasets/heatsink/HeatSinkInternalFinsData.h"
#include "datasets/heatsink/HeatSinkPinArrayData.h"
#include "datasets/heatsink/HeatSinkPinGeometryData.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <memory>
#include <vector>

namespace qardata {

// The sheet of a parametric heat sink: a base plate with either a row of
// plate fins between two end fins or a grid of pins. Five parts hold the
// properties, one group each on the tab "HeatSink", all lengths in the one
// unit chosen here. After the heat sink has filled the sheet, refreshState
// enables the groups of the sink's type and bounds the dimensions so that
// the fins or pins, gaps and insets still fit on the base.
class HeatSinkDataSet : public LocationDataSet {
public:
    static constexpr unsigned LengthUnitId = 143;

    explicit HeatSinkDataSet(AttributeNotifierInterface* notifier);
    ~HeatSinkDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Enabled states, then the bounds and the choices that still fit.
    void refreshState();
    void refreshLimits();
    void refillGroups();

    static void getFindPropertyList(std::vector<Property*>& list);

    // The parts; null only while the constructor is still making them.
    HeatSinkConstructionData* getBaseData() const { return base.get(); }
    HeatSinkInternalFinsData* getFinsData() const { return fins.get(); }
    HeatSinkEndFinsData* getNonStandardFinsData() const { return nonStandardFins.get(); }
    HeatSinkPinGeometryData* getPinsData() const { return pins.get(); }
    HeatSinkPinArrayData* getPinArrangementData() const { return pinArrangement.get(); }

    LogicalGroup& getConstructionGroup() { return constructionGroup; }
    LogicalGroup& getInternalFinsGroup() { return internalFinsGroup; }
    LogicalGroup& getEndFinsGroup() { return endFinsGroup; }
    LogicalGroup& getPinGeometryGroup() { return pinGeometryGroup; }
    LogicalGroup& getPinArrayGroup() { return pinArrayGroup; }

    LengthUnit heatSinkLengthUnit;

    // The rules that carry out the refresh, one per family of bounds.
    void applyGrooveLimits();
    void applyFinLimits();
    void applyPinLimits();
    void applyWidthLimits(const double& maxWidth);
    void updateStyleChoice();
    void applyEndFinBracketLimits(HeatSinkNonStandardFinData& fin);
    void updateStandardEndFinCheckBox(Value<bool>& checkBox, const double& slack, const double& finWidth,
                                      const double& endFinWidth, const double& available, const double& finCount);
    void updateNonStandardEndFinCheckBox(Value<bool>& checkBox, const double& slack, const double& finWidth,
                                         const double& endFinWidth, const double& available,
                                         const double& finCount);

private:
    // A length as the user sees it, for the texts of the choice restrictions.
    double shown(double stored) const;
    // The fin or pin width that a bonded groove must take.
    NumericValue<double>& widthInUse();

    LogicalGroup constructionGroup;
    LogicalGroup internalFinsGroup;
    LogicalGroup endFinsGroup;
    LogicalGroup pinGeometryGroup;
    LogicalGroup pinArrayGroup;
    UnitProxy lengthProxy;
    std::unique_ptr<HeatSinkConstructionData> base;
    std::unique_ptr<HeatSinkInternalFinsData> fins;
    std::unique_ptr<HeatSinkEndFinsData> nonStandardFins;
    std::unique_ptr<HeatSinkPinGeometryData> pins;
    std::unique_ptr<HeatSinkPinArrayData> pinArrangement;
};

} // namespace qardata

#endif
