#ifndef QARCORE_DATASETS_ATTRIBUTE_FLUIDDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_FLUIDDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/attribute/ConductivityData.h"
#include "datasets/attribute/ViscosityData.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/GridCollapseSolarEnums.h"

#include <memory>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a fluid attribute: its conductivity and viscosity (each
// constant or linear in temperature), its density (constant, or by the
// ideal gas law from a molecular weight), specific heat, expansivity, and
// its diffusivity in the primary fluid, which matters only where the model
// solves concentrations.
class FluidDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        ConductivityBase = 2178,
        ViscosityBase = 2189,
        DensityTypeId = 2196,
        DensityId = 2197,
        DensityUnitId = 2198,
        MolecularWeightId = 2199,
        SpecificHeatId = 2200,
        SpecificHeatUnitId = 2201,
        ExpansivityId = 2202,
        ExpansivityUnitId = 2203,
        DiffusivityId = 2204,
        DiffusivityUnitId = 2205
    };
    // A fluid's conductivity is constant or linear in temperature.
    static constexpr unsigned ConductivityVariant = 0;

    // The notifier answers whether the model solves concentrations.
    explicit FluidDataSet(AttributeNotifierInterface* notifier);
    ~FluidDataSet() override;

    // The conductivity block, the valid viscosity members, then the valid
    // ones of diffusivity, density model, density, molecular weight,
    // specific heat and expansivity.
    void fillPropertySheet(PropertySheet* sheet) override;
    // A new, empty sheet with the same notifier.
    DataSet* createNew() override;
    // Opens the values of the chosen density model and of the chosen laws,
    // and the diffusivity where the model solves concentrations (asked
    // once per process).
    void updateEnabledStates();

    // Appends the search criteria of fluid attributes (owned by the caller);
    // the diffusivity only where the model solves concentrations (asked
    // once per process).
    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    ConductivityData* getConductivityData() { return conductivity.get(); }
    ViscosityData* getViscosityData() { return viscosity.get(); }
    DensityEnum& getDensityType() { return densityType; }
    NumericValue<double>& getDensity() const { return value(DensityId); }
    NumericValue<double>& getMolecularWeight() const { return value(MolecularWeightId); }
    NumericValue<double>& getSpecificHeat() const { return value(SpecificHeatId); }
    NumericValue<double>& getExpansivity() const { return value(ExpansivityId); }
    NumericValue<double>& getDiffusivity() const { return value(DiffusivityId); }
    DensityUnit& getDensityUnit() { return densityUnit; }
    SpecificHeatUnit& getSpecificHeatUnit() { return specificHeatUnit; }
    ExpansivityUnit& getExpansivityUnit() { return expansivityUnit; }
    DiffusivityUnit& getDiffusivityUnit() { return diffusivityUnit; }
    AttributeNotifierInterface* getNotifier() const { return notifier; }

private:
    NumericValue<double>& value(unsigned id) const { return *numbers.byId(id); }

    std::unique_ptr<ConductivityData> conductivity;
    std::unique_ptr<ViscosityData> viscosity;
    DensityEnum densityType;
    DensityUnit densityUnit;
    UnitProxy densityProxy;
    SpecificHeatUnit specificHeatUnit;
    UnitProxy specificHeatProxy;
    ExpansivityUnit expansivityUnit;
    UnitProxy expansivityProxy;
    DiffusivityUnit diffusivityUnit;
    UnitProxy diffusivityProxy;
    rows::NumericRows numbers;
    AttributeNotifierInterface* notifier;
};

} // namespace qardata

#endif
