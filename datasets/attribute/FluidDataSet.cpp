/*
 * Assembles a fluid's sheet from a conductivity block, a viscosity block and the sheet's own
 * density, heat, expansivity and diffusivity values. The constructor registers them all,
 * updateEnabledStates then opens or closes values according to the stored choices and the host's
 * answer, and fillPropertySheet puts the valid ones into the attribute group. The find list is
 * built separately, without a sheet, from the same ids and block bases, so a changed id or base
 * moves both together.
 */
#include "datasets/attribute/FluidDataSet.h"

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {

using Id = FluidDataSet::Id;

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { Density, SpecificHeat, Expansivity, Diffusivity };

// The fourth column indexes the proxy list, so the Unit enum has to match the order in the
// constructor and in getFindPropertyList. Each value may be zero but not negative.
constexpr rows::NumericRow numericRows[] = {
    {"density", Id::DensityId, 0.0, Density, rows::inclusive(0.0), rows::none},
    {"molecularWeight", Id::MolecularWeightId, 0.0, rows::noUnit, rows::inclusive(0.0), rows::none},
    {"specificHeat", Id::SpecificHeatId, 0.0, SpecificHeat, rows::inclusive(0.0), rows::none},
    {"expansivity", Id::ExpansivityId, 0.0, Expansivity, rows::inclusive(0.0), rows::none},
    {"diffusivityInPrimaryFluid", Id::DiffusivityId, 0.0, Diffusivity, rows::inclusive(0.0), rows::none},
};

// Kept apart from the other criteria because it is appended conditionally and ahead of the density
// type.
constexpr rows::CriterionRow diffusivityCriterion[] = {
    {"diffusivityInPrimaryFluid", Id::DiffusivityId, Diffusivity}};
constexpr rows::CriterionRow criteria[] = {
    {"density", Id::DensityId, Density},
    {"molecularWeight", Id::MolecularWeightId, rows::noUnit},
    {"specificHeat", Id::SpecificHeatId, SpecificHeat},
    {"expansivity", Id::ExpansivityId, Expansivity},
};

constexpr unsigned constantDensity = 0;

// The sheet's refresh and its find list each keep their own answer.
KeptHostAnswer sheetConcentrations(&AttributeNotifierInterface::hasConcentrations);
KeptHostAnswer criteriaConcentrations(&AttributeNotifierInterface::hasConcentrations);

} // namespace

// Both blocks receive this sheet as their owner while it is still being constructed; at that point
// only its AttributeDataSet base is complete, so they may rely on nothing else of it.
FluidDataSet::FluidDataSet(AttributeNotifierInterface* host)
    : AttributeDataSet("Fluid"),
      conductivity(std::make_unique<ConductivityData>(this, ConductivityBase, ConductivityVariant)),
      viscosity(std::make_unique<ViscosityData>(this, ViscosityBase)), densityType(DensityTypeId), densityUnit(0),
      densityProxy(&densityUnit), specificHeatUnit(0), specificHeatProxy(&specificHeatUnit), expansivityUnit(0),
      expansivityProxy(&expansivityUnit), diffusivityUnit(0), diffusivityProxy(&diffusivityUnit),
      numbers(*this, numericRows, {&densityProxy, &specificHeatProxy, &expansivityProxy, &diffusivityProxy}),
      notifier(host)
{
    insertProperty(&densityType);
    addProperty(DensityUnitId, &densityUnit);
    addProperty(SpecificHeatUnitId, &specificHeatUnit);
    addProperty(ExpansivityUnitId, &expansivityUnit);
    addProperty(DiffusivityUnitId, &diffusivityUnit);
}

FluidDataSet::~FluidDataSet() = default;

void FluidDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // The base part comes first, then the blocks and values are added to the attribute group in
    // display order.
    AttributeDataSet::fillPropertySheet(sheet);
    LogicalGroup& group = getAttributeGroup();
    conductivity->addToGroup(group);
    viscosity->addToGroup(group);
    rows::appendValid(group, {&getDiffusivity(), &densityType, &getDensity(), &getMolecularWeight(),
                              &getSpecificHeat(), &getExpansivity()});
}

DataSet* FluidDataSet::createNew() { return new FluidDataSet(notifier); }

void FluidDataSet::updateEnabledStates()
{
    const bool concentrations = sheetConcentrations.get(notifier);
    // Density and expansivity belong to the constant model, molecular weight to the other. With
    // code 0 stored, the first two open and the weight closes; any other code reverses this.
    // Specific heat applies to both models and is not touched.
    const bool constant = densityType.getStoredValue() == constantDensity;
    getDensity().setEnabled(constant);
    getExpansivity().setEnabled(constant);
    getMolecularWeight().setEnabled(!constant);
    conductivity->refresh();
    viscosity->refresh();
    getDiffusivity().setEnabled(concentrations);
}

void FluidDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    const bool concentrations = criteriaConcentrations.get(notifier);
    // Naming the list keeps its underlying array alive to the end of the function, so both
    // appendCriteria calls can read it. The diffusivity row takes position 3 from this same list.
    const std::initializer_list<UnitProxy*> proxies = {
        rows::criteriaProxy<DensityUnit>(), rows::criteriaProxy<SpecificHeatUnit>(),
        rows::criteriaProxy<ExpansivityUnit>(), rows::criteriaProxy<DiffusivityUnit>()};
    ConductivityData::getFindPropertyList(list, ConductivityBase, ConductivityVariant);
    ViscosityData::getFindPropertyList(list, ViscosityBase);
    if (concentrations)
        rows::appendCriteria(list, diffusivityCriterion, proxies);
    list.push_back(new DensityEnum(DensityTypeId));
    rows::appendCriteria(list, criteria, proxies);
}

} // namespace qardata
