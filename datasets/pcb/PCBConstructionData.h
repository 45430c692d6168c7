#ifndef QARCORE_DATASETS_PCB_PCBCONSTRUCTIONDATA_H
#define QARCORE_DATASETS_PCB_PCBCONSTRUCTIONDATA_H

#include "datasets/SheetRows.h"
#include "datasets/pcb/PCBLayerData.h"
#include "properties/AttachmentProperty.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/PCBEnums.h"

#include <memory>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

class DataSet;
class Group;
class Property;

// How a board is built: outline and thickness, whether it conducts heat,
// how its conductor content is given (a share by volume, a board mass or
// layer by layer), its roughness, its two materials and its 32 layers. It
// lives inside the board's sheet and registers everything in that sheet's
// map. The board keeps one number behind the heat fraction to air, the
// conductor share and the board mass; the enabled states say which of them
// it currently means.
class PCBConstructionData {
public:
    static constexpr unsigned kLayerCount = 32;

    enum Id : unsigned {
        LengthX0Id = 143,
        WidthY0Id = 144,
        ConstructionLengthUnitId = 145,
        ThicknessZ0Id = 146,
        ThicknessUnitId = 147,
        ModelingLevelId = 148,
        HeatToAirId = 149,
        TopRoughnessId = 150,
        BottomRoughnessId = 151,
        KeypointId = 152,
        MaterialCompositionId = 153,
        ConductorByVolumeId = 154,
        MassUnitId = 155,
        BoardMassId = 156,
        LayerCountId = 157,
        CurrentLayerId = 158,
        DielectricMaterialId = 159,
        ConductorMaterialId = 160
    };

    PCBConstructionData(DataSet& owner, AttributeNotifierInterface* notifier);
    PCBConstructionData(const PCBConstructionData&) = delete;
    PCBConstructionData& operator=(const PCBConstructionData&) = delete;
    ~PCBConstructionData();

    // Appends the valid properties in sheet order, all 32 layers included;
    // the unit choices stay off (the host reaches them through the values).
    void fillGroup(Group& group);
    // Enables what the board model and the composition need, and bounds the
    // board mass by the given masses (base unit), both inclusive. A bound
    // that is not finite is dropped (0 below, the largest double above), and
    // a pair that no mass satisfies drops both.
    void refreshDependentProperties(double minimumMass, double maximumMass);

    static void appendFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    // Layer 1 to 32; null outside.
    PCBLayerData* getLayer(unsigned layer) const;

    LengthUnit constructionLengthUnit;
    LengthUnit thicknessUnit;
    MassUnit massUnit;

private:
    UnitProxy lengthProxy;
    UnitProxy thicknessProxy;
    UnitProxy massProxy;
    rows::NumericRows values;

public:
    NumericValue<double>& lengthX0;
    NumericValue<double>& widthY0;
    NumericValue<double>& thicknessZ0;
    PCBModelingLevelEnum modelingLevel;
    NumericValue<double>& percentageHeatDissipatedDirectlyToAir;
    NumericValue<double>& topRoughnessHeight;
    NumericValue<double>& bottomRoughnessHeight;
    Value<bool> keypointComponentHeight;
    PCBMaterialCompositionEnum materialComposition;
    NumericValue<double>& conductorByVolume;
    NumericValue<double>& boardMass;
    NumericValue<int> numberOfConductingLayers;
    NumericValue<int> defineConductingLayer;
    AttachmentProperty dielectricMaterial;
    AttachmentProperty conductorMaterial;
    std::vector<std::unique_ptr<PCBLayerData>> layers;
};

} // namespace qardata

#endif
