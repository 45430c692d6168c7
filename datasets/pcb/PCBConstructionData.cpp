/*
 * Holds the construction part of a board's sheet: outline, modelling level, material composition,
 * mass and one data object per layer. The values live here but are registered with the owner
 * passed to the constructor, and fillGroup lists them in a group the caller provides.
 * refreshDependentProperties works down a chain of choices, from modelling level to composition to
 * current layer, and enables the values that the chosen path uses. The caller supplies the mass
 * range and must call it again after a choice changes.
 */
#include "datasets/pcb/PCBConstructionData.h"

#include "core/NearlyEqual.h"
#include "properties/DataSet.h"
#include "properties/Group.h"

#include <cfloat>
#include <cmath>

namespace qardata {

namespace {
// Positions in the constructor's proxy list. The search criteria use shorter lists, so these
// values do not apply there.
enum Unit : int { Length = 0, Thickness, Mass };
enum Position { LengthX0, WidthY0, ThicknessZ0, HeatToAir, TopRoughness, BottomRoughness, ConductorByVolume, BoardMass };

using Id = PCBConstructionData::Id;

constexpr rows::NumericRow valueRows[] = {
    {"lengthX0", Id::LengthX0Id, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"widthY0", Id::WidthY0Id, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"thicknessZ0", Id::ThicknessZ0Id, 0.0, Thickness, rows::exclusive(0.0), rows::none},
    {"percentageHeatDissipatedDirectlyToAir", Id::HeatToAirId, 0.0, rows::noUnit, rows::inclusive(0.0),
     rows::inclusive(100.0)},
    {"topRoughnessHeight", Id::TopRoughnessId, 0.0, Length, rows::inclusive(0.0), rows::none},
    {"bottomRoughnessHeight", Id::BottomRoughnessId, 0.0, Length, rows::inclusive(0.0), rows::none},
    {"conductorByVolume", Id::ConductorByVolumeId, 0.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(100.0)},
    // Until the board says which masses its materials allow.
    {"boardMass", Id::BoardMassId, 0.0, Mass, rows::exclusive(0.0), rows::none},
};

// Here the unit is a position in the list that appendFindPropertyList passes. That list has the
// length proxy alone, so the thickness is searched in the length unit too.
constexpr rows::CriterionRow outlineCriteria[] = {
    {"lengthX0", Id::LengthX0Id, 0}, {"widthY0", Id::WidthY0Id, 0}, {"thicknessZ0", Id::ThicknessZ0Id, 0}};
constexpr rows::CriterionRow heatCriteria[] = {{"percentageHeatDissipatedDirectlyToAir", Id::HeatToAirId, rows::noUnit},
                                               {"topRoughnessHeight", Id::TopRoughnessId, 0},
                                               {"bottomRoughnessHeight", Id::BottomRoughnessId, 0}};
// In the list of length and mass, position 1 is the mass; in Unit it would be Thickness.
constexpr rows::CriterionRow massCriteria[] = {{"conductorByVolume", Id::ConductorByVolumeId, rows::noUnit},
                                               {"boardMass", Id::BoardMassId, 1}};

constexpr unsigned materialKind = 2;
constexpr unsigned boolType = 2;
constexpr unsigned intType = 3;
// Stored numbers of the enum choices: the first is a modelling level, the next three are material
// compositions.
constexpr unsigned conducting = 1;
constexpr unsigned byVolume = 0;
constexpr unsigned byMass = 1;
constexpr unsigned byLayer = 2;
constexpr int maximumLayers = static_cast<int>(PCBConstructionData::kLayerCount);
} // namespace

PCBConstructionData::PCBConstructionData(DataSet& owner, AttributeNotifierInterface* notifier)
    : constructionLengthUnit("constructionLengthUnit", 0), thicknessUnit("thicknessUnit", 2), massUnit(0),
      lengthProxy(&constructionLengthUnit), thicknessProxy(&thicknessUnit), massProxy(&massUnit),
      values(owner, valueRows, {&lengthProxy, &thicknessProxy, &massProxy}), lengthX0(*values.at(LengthX0)),
      widthY0(*values.at(WidthY0)), thicknessZ0(*values.at(ThicknessZ0)), modelingLevel("modelingLevel", ModelingLevelId),
      percentageHeatDissipatedDirectlyToAir(*values.at(HeatToAir)), topRoughnessHeight(*values.at(TopRoughness)),
      bottomRoughnessHeight(*values.at(BottomRoughness)),
      keypointComponentHeight("keypointComponentHeight", boolType, KeypointId, false),
      materialComposition("materialComposition", MaterialCompositionId),
      conductorByVolume(*values.at(ConductorByVolume)), boardMass(*values.at(BoardMass)),
      numberOfConductingLayers("numberOfConductingLayers", intType, LayerCountId, 1, nullptr),
      defineConductingLayer("defineConductingLayer", intType, CurrentLayerId, 1, nullptr),
      dielectricMaterial("dielectricMaterial", notifier, materialKind, DielectricMaterialId),
      conductorMaterial("conductorMaterial", notifier, materialKind, ConductorMaterialId)
{
    dielectricMaterial.setExtraFlag(true);
    conductorMaterial.setExtraFlag(true);
    owner.addProperty(ConstructionLengthUnitId, &constructionLengthUnit);
    owner.addProperty(ThicknessUnitId, &thicknessUnit);
    owner.addProperty(MassUnitId, &massUnit);
    for (Property* p : std::initializer_list<Property*>{&modelingLevel, &keypointComponentHeight, &materialComposition,
                                                        &numberOfConductingLayers, &defineConductingLayer,
                                                        &dielectricMaterial, &conductorMaterial})
        owner.insertProperty(p);
    // Both the count and the chosen layer run from 1 to kLayerCount, bounds included.
    for (NumericValue<int>* count : {&numberOfConductingLayers, &defineConductingLayer}) {
        count->setMinimum(1, 2, "");
        count->setMaximum(maximumLayers, 2, "");
    }
    layers.reserve(kLayerCount);
    // Layers are numbered from 1 and stored from 0, so layer 1 sits at index 0. They share one
    // thickness proxy, so a single unit choice serves them all.
    for (unsigned n = 1; n <= kLayerCount; ++n)
        layers.push_back(std::make_unique<PCBLayerData>(owner, n, &thicknessProxy));
}

PCBConstructionData::~PCBConstructionData() = default;

PCBLayerData* PCBConstructionData::getLayer(unsigned layer) const
{
    // The lower test matters because layer is unsigned: for 0, layer - 1 would wrap round to a
    // huge index. Layer 0 and numbers above kLayerCount give nullptr, which the caller must check
    // for.
    return layer >= 1 && layer <= kLayerCount ? layers[layer - 1].get() : nullptr;
}

void PCBConstructionData::fillGroup(Group& group)
{
    rows::appendValid(group, {&lengthX0, &widthY0, &thicknessZ0, &modelingLevel, &percentageHeatDissipatedDirectlyToAir,
                              &topRoughnessHeight, &bottomRoughnessHeight, &keypointComponentHeight,
                              &materialComposition, &conductorByVolume, &boardMass, &numberOfConductingLayers,
                              &defineConductingLayer});
    for (auto& layer : layers)
        layer->fillGroup(group);
    rows::appendValid(group, {&dielectricMaterial, &conductorMaterial});
}

void PCBConstructionData::refreshDependentProperties(double minimumMass, double maximumMass)
{
    // The conducting level enables thickness, composition and conductor material; another level
    // enables the roughness, heat and component-height values instead.
    const bool c = modelingLevel.getStoredValue() == conducting;
    const unsigned composition = materialComposition.getStoredValue();
    thicknessZ0.setEnabled(c);
    for (Property* p : std::initializer_list<Property*>{&keypointComponentHeight, &percentageHeatDissipatedDirectlyToAir,
                                                        &topRoughnessHeight, &bottomRoughnessHeight})
        p->setEnabled(!c);
    materialComposition.setEnabled(c);
    const bool p = c && composition == byVolume;
    conductorByVolume.setEnabled(p);
    boardMass.setEnabled(c && composition == byMass);

    // A bound that is not a number, or a pair that no mass satisfies, would
    // leave the user no mass to enter: such bounds fall back to "any mass".
    if (!std::isfinite(minimumMass))
        minimumMass = 0.0;
    if (!std::isfinite(maximumMass))
        maximumMass = DBL_MAX;
    // Tested after the replacements, so two finite numbers are compared. A range of 5 to 3 becomes
    // 0 to DBL_MAX; a range of 5 to NaN is by now 5 to DBL_MAX and stays.
    if (minimumMass > maximumMass) {
        minimumMass = 0.0;
        maximumMass = DBL_MAX;
    }
    // Both bounds are inclusive and are set even while the mass is disabled, so they are in place
    // once the user picks composition by mass.
    boardMass.setMinimum(minimumMass, 2, "");
    boardMass.setMaximum(maximumMass, 2, "");

    const bool l = c && composition == byLayer;
    numberOfConductingLayers.setEnabled(l);
    const bool d = l && numberOfConductingLayers.getStoredValue() > 0;
    defineConductingLayer.setEnabled(d);
    const int current = defineConductingLayer.getStoredValue();
    // At most one layer ends up enabled. With current 3 it is the one at index 2; when d is false
    // each layer is disabled, which also turns off one left enabled by an earlier call.
    for (unsigned n = 1; n <= kLayerCount; ++n) {
        if (d && current == static_cast<int>(n))
            layers[n - 1]->enable();
        else
            layers[n - 1]->disable();
    }
    // A board that is all conductor has no dielectric: at 100 percent by volume the material is
    // switched off, while a stored 100 has no effect when mass or layers describe the board.
    // nearlyEqual lets a value that rounding moved off 100 count as well.
    dielectricMaterial.setEnabled(c && !(p && nearlyEqual(conductorByVolume.getStoredValue(), 100.0)));
    conductorMaterial.setEnabled(c);
}

// The criteria follow the order of the sheet. The choice of the current layer and the layers' own
// values get none.
void PCBConstructionData::appendFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    UnitProxy* length = rows::criteriaProxy<LengthUnit>();
    UnitProxy* mass = rows::criteriaProxy<MassUnit>();
    rows::appendCriteria(list, outlineCriteria, {length});
    list.push_back(new PCBModelingLevelEnum("modelingLevel", ModelingLevelId));
    rows::appendCriteria(list, heatCriteria, {length});
    list.push_back(new Value<bool>("keypointComponentHeight", boolType, KeypointId, false));
    list.push_back(new PCBMaterialCompositionEnum("materialComposition", MaterialCompositionId));
    rows::appendCriteria(list, massCriteria, {length, mass});
    list.push_back(new NumericValue<int>("numberOfConductingLayers", intType, LayerCountId, 1, nullptr));
    list.push_back(new AttachmentProperty("dielectricMaterial", notifier, materialKind, DielectricMaterialId));
    list.push_back(new AttachmentProperty("conductorMaterial", notifier, materialKind, ConductorMaterialId));
}

} // namespace qardata
