/*
 * Assembles the material sheet from four blocks plus its own density, specific heat and surface
 * finish. Each block is created with this sheet as owner, and filling asks them in turn to add
 * their members to the attribute group. The melting block depends on the others: it shares the
 * sheet's specific heat link and the resistivity block's temperature link.
 */
#include "datasets/attribute/MaterialDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { SpecificHeat, Density };

// The fourth entry of a row picks its proxy by position, so Unit and the proxy lists must keep the
// same order.
constexpr rows::NumericRow numericRows[] = {
    {"specificHeat", MaterialDataSet::SpecificHeatId, 0.0, SpecificHeat, rows::inclusive(0.0), rows::none},
    // Matter has some density: zero is refused.
    {"density", MaterialDataSet::DensityId, 0.0, Density, rows::exclusive(0.0), rows::none},
};

// The density criterion comes before the specific heat's, as on the sheet.
constexpr rows::CriterionRow criteria[] = {
    {"density", MaterialDataSet::DensityId, Density},
    {"specificHeat", MaterialDataSet::SpecificHeatId, SpecificHeat},
};

} // namespace

// Members are built in the order the header declares them. The melting block has to stay after the
// resistivity block, whose pointer is dereferenced here to reach its temperature link.
MaterialDataSet::MaterialDataSet(AttributeNotifierInterface* notifier)
    : AttributeDataSet("Material"),
      conductivity(std::make_unique<ConductivityData>(this, ConductivityBase, ConductivityVariant)),
      resistivity(std::make_unique<ElectricalResistivityData>(this, notifier)),
      transparency(std::make_unique<TransparencyData>(this)),
      surfaceAttachment("surfaceAttachment", notifier, SurfaceKind, SurfaceAttachmentId), specificHeatUnit(0),
      specificHeatProxy(&specificHeatUnit), densityUnit(0), densityProxy(&densityUnit),
      numbers(*this, numericRows, {&specificHeatProxy, &densityProxy}),
      phaseChange(std::make_unique<PhaseChangeData>(this, &specificHeatProxy, &resistivity->temperatureProxy))
{
    addProperty(SurfaceAttachmentId, &surfaceAttachment);
    addProperty(SpecificHeatUnitId, &specificHeatUnit);
    addProperty(DensityUnitId, &densityUnit);
}

// The melting block borrows links of the sheet and of the resistivity
// block: it goes first.
MaterialDataSet::~MaterialDataSet() { phaseChange.reset(); }

void MaterialDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // The base class goes first, and the blocks then append to the attribute group in the order of
    // the calls below.
    AttributeDataSet::fillPropertySheet(sheet);
    LogicalGroup& group = getAttributeGroup();
    conductivity->addToGroup(group);
    resistivity->addToGroup(group);
    transparency->addToGroup(group);
    rows::appendValid(group, {&getDensity(), &getSpecificHeat()});
    phaseChange->addToGroup(group);
    rows::appendValid(group, {&surfaceAttachment});
}

// The sheet keeps no notifier pointer of its own and gets it back from the surface attachment.
DataSet* MaterialDataSet::createNew() { return new MaterialDataSet(surfaceAttachment.getResolver()); }

void MaterialDataSet::refreshDependentProperties()
{
    conductivity->refresh();
    resistivity->refresh();
    transparency->refresh();
}

void MaterialDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    ConductivityData::getFindPropertyList(list, ConductivityBase, ConductivityVariant);
    ElectricalResistivityData::getFindPropertyList(list);
    TransparencyData::getFindPropertyList(list);
    // The rows list density first, but its unit position is 1, so it takes the second proxy;
    // swapping the proxies would give both criteria the wrong unit.
    rows::appendCriteria(list, criteria,
                         {rows::criteriaProxy<SpecificHeatUnit>(), rows::criteriaProxy<DensityUnit>()});
    PhaseChangeData::getFindPropertyList(list);
}

} // namespace qardata
