#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKCONSTRUCTIONDATA_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKCONSTRUCTIONDATA_H

#include "datasets/SheetRows.h"
#include "datasets/heatsink/HeatSinkData.h"
#include "properties/AttachmentProperty.h"
#include "properties/SplitterProperty.h"
#include "properties/enums/HeatSinkEnums.h"
#include "properties/enums/HeatSinkStyleEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

class LogicalGroup;

// The base plate of a heat sink, whether it carries plate fins or pins, and
// how the fins are made: extruded or cast with the base, or bonded into
// grooves with an adhesive (only then do the groove and the two materials
// matter).
class HeatSinkConstructionData : public HeatSinkData {
public:
    HeatSinkConstructionData(HeatSinkDataSet* owner, AttributeNotifierInterface* notifier, UnitProxy* lengthUnit);

    // Empties the group and appends the valid members in sheet order.
    void fillGroup(LogicalGroup& group);
    // Enables the groove and the materials for bonded fins; says whether the
    // sink carries plate fins.
    void refreshDependentProperties(bool& isPlateFin);

    static void appendFindPropertyList(std::vector<Property*>& list);

    NumericValue<double>& lengthX0() { return *sizes.at(0); }
    NumericValue<double>& widthY0() { return *sizes.at(1); }
    NumericValue<double>& thicknessZ0() { return *sizes.at(2); }
    NumericValue<double>& grooveDepth() { return *sizes.at(3); }
    NumericValue<double>& grooveWidth() { return *sizes.at(4); }

    bool isPlateFin() const { return type.getStoredValue() == 0; }
    bool isBonded() const { return fabrication.getStoredValue() == 1; }

    HeatSinkTypeEnum type;
    HeatSinkModelingMethodEnum modelingMethod;
    SplitterProperty splitter;
    HeatSinkFabricationEnum fabrication;
    AttachmentProperty finMaterial;
    AttachmentProperty adhesive;

private:
    rows::NumericRows sizes;
};

} // namespace qardata

#endif
