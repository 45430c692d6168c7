#ifndef QARCORE_DATASETS_ATTRIBUTE_MATERIALDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_MATERIALDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/attribute/ConductivityData.h"
#include "datasets/attribute/ElectricalResistivityData.h"
#include "datasets/attribute/PhaseChangeData.h"
#include "datasets/attribute/TransparencyData.h"
#include "properties/AttachmentProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <memory>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a material attribute: its thermal conductivity (constant,
// linear in temperature or per axis), its electrical resistivity, its
// transparency, density and specific heat, its melting, and the surface
// finish that goes with the material. The blocks register their properties
// here under ids of their own; the sheet holds the density, the specific
// heat and the surface finish itself.
class MaterialDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        SurfaceAttachmentId = 2178,
        ConductivityBase = 2179,
        SpecificHeatId = 2190,
        SpecificHeatUnitId = 2191,
        DensityId = 2192,
        DensityUnitId = 2193
    };
    // The material offers conductivity per axis, not as a resistance.
    static constexpr unsigned ConductivityVariant = 1;
    // Attribute kind of the surface finish.
    static constexpr unsigned SurfaceKind = 3;

    // The notifier resolves the surface finishes and answers whether the
    // resistivity is shown; a null one offers no finish and no resistivity.
    explicit MaterialDataSet(AttributeNotifierInterface* notifier);
    ~MaterialDataSet() override;

    // The attribute's tab lists the conductivity block, the valid members of
    // the resistivity and transparency blocks, the density before the
    // specific heat, the melting block and the surface finish.
    void fillPropertySheet(PropertySheet* sheet) override;
    // A new sheet with the defaults and the same notifier.
    DataSet* createNew() override;
    // Enables the conductivity, resistivity and transparency values of the
    // chosen laws; the melting block is refreshed by the attribute once it
    // has filled it.
    virtual void refreshDependentProperties();

    // Appends the search criteria of material attributes (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    ConductivityData* getConductivityData() { return conductivity.get(); }
    ElectricalResistivityData* getElectricalResistivityData() { return resistivity.get(); }
    TransparencyData* getTransparencyData() { return transparency.get(); }
    PhaseChangeData* getPhaseChangeData() { return phaseChange.get(); }
    AttachmentProperty& getSurfaceAttachment() { return surfaceAttachment; }
    SpecificHeatUnit& getSpecificHeatUnit() { return specificHeatUnit; }
    DensityUnit& getDensityUnit() { return densityUnit; }
    NumericValue<double>& getSpecificHeat() const { return *numbers.byId(SpecificHeatId); }
    NumericValue<double>& getDensity() const { return *numbers.byId(DensityId); }

private:
    std::unique_ptr<ConductivityData> conductivity;
    std::unique_ptr<ElectricalResistivityData> resistivity;
    std::unique_ptr<TransparencyData> transparency;
    AttachmentProperty surfaceAttachment;
    SpecificHeatUnit specificHeatUnit;
    UnitProxy specificHeatProxy;
    DensityUnit densityUnit;
    UnitProxy densityProxy;
    rows::NumericRows numbers;
    std::unique_ptr<PhaseChangeData> phaseChange;
};

} // namespace qardata

#endif
