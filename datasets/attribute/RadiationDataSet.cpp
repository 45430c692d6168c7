/*
 * Builds the sheet of a radiation attribute from a type choice and two numeric rows that are shown
 * through a length and an area unit. The constructor registers the properties, updateEnabledStates
 * opens or closes the tolerance by the stored type, and fillPropertySheet lists what is valid. The
 * search criteria repeat the keys and ids of the numeric rows, so both tables must change
 * together.
 */
#include "datasets/attribute/RadiationDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { Length, Area };

constexpr rows::NumericRow numericRows[] = {
    // Patches of no size would never end the subdivision.
    {"subdivedSurfaceTolerance", RadiationDataSet::ToleranceId, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"minimumAreaConsidered", RadiationDataSet::MinimumAreaId, 0.0, Area, rows::inclusive(0.0), rows::none},
};

constexpr rows::CriterionRow criteria[] = {
    {"subdivedSurfaceTolerance", RadiationDataSet::ToleranceId, Length},
    {"minimumAreaConsidered", RadiationDataSet::MinimumAreaId, Area},
};

constexpr unsigned subdividedRadiating = 2;

} // namespace

// Each unit is declared before its proxy and both proxies before the numbers, so every pointer
// handed on here refers to a finished member.
RadiationDataSet::RadiationDataSet()
    : AttributeDataSet("Radiation"), radiationType(RadiationTypeId), lengthUnit(0), lengthProxy(&lengthUnit),
      areaUnit(0), areaProxy(&areaUnit), numbers(*this, numericRows, {&lengthProxy, &areaProxy})
{
    insertProperty(&radiationType);
    addProperty(LengthUnitId, &lengthUnit);
    addProperty(AreaUnitId, &areaUnit);
}

RadiationDataSet::~RadiationDataSet() = default;

void RadiationDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    rows::appendValid(getAttributeGroup(), {&radiationType, &getTolerance(), &getMinimumArea()});
}

DataSet* RadiationDataSet::createNew() { return new RadiationDataSet(); }

void RadiationDataSet::updateEnabledStates()
{
    // Only a stored type of 2 opens the tolerance; the minimum area keeps its state.
    getTolerance().setEnabled(radiationType.modelGetValue() == subdividedRadiating);
}

void RadiationDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    list.push_back(new RadiationTypeEnum(RadiationTypeId));
    rows::appendCriteria(list, criteria, {rows::criteriaProxy<LengthUnit>(), rows::criteriaProxy<AreaUnit>()});
}

} // namespace qardata
