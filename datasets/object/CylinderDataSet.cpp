/*
 * Keeps a cylinder's radius and length in a numeric table that shares one length unit, next to a
 * choice of facet count. The constructor binds the named references to the table's rows and
 * registers the unit and the choice; fillPropertySheet then lists the valid ones above the
 * location part.
 */
#include "datasets/object/CylinderDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// The row order is what at(0) and at(1) in the constructor rely on. Zero itself is refused for
// both sizes, as the bound is exclusive.
constexpr rows::NumericRow cylinderRows[] = {
    {"radius", CylinderDataSet::RadiusId, 0.05, 0, rows::exclusive(0.0), rows::none},
    {"lengthZo", CylinderDataSet::LengthZoId, 0.1, 0, rows::exclusive(0.0), rows::none},
};
constexpr rows::CriterionRow cylinderCriteria[] = {
    {"radius", CylinderDataSet::RadiusId, 0},
    {"lengthZo", CylinderDataSet::LengthZoId, 0},
};
} // namespace

CylinderDataSet::CylinderDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), constructionLengthUnit("constructionLengthUnit", 0),
      lengthProxy(&constructionLengthUnit), numbers(*this, cylinderRows, {&lengthProxy}), radius(*numbers.at(0)),
      lengthZo(*numbers.at(1)), modelingLevel("modelingLevel", ModelingLevelId),
      constructionGroup("constructionData", "Cylinder", 1)
{
    addProperty(ConstructionLengthUnitId, &constructionLengthUnit);
    insertProperty(&modelingLevel);
}

CylinderDataSet::~CylinderDataSet() { constructionGroup.clearMembers(); }

void CylinderDataSet::fillPropertySheet(PropertySheet* sheet)
{
    constructionGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&constructionGroup);
    rows::appendValid(constructionGroup, {&radius, &lengthZo, &modelingLevel});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* CylinderDataSet::createNew() { return new CylinderDataSet(attachments.getAttributeNotifier()); }

bool CylinderDataSet::initialiseModelingLevel(unsigned facetCode)
{
    // The range test comes first, so code 15 reaches the choice while 16 returns false without
    // touching it.
    return facetCode <= LastFacetCode && modelingLevel.initialise(facetCode);
}

void CylinderDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    rows::appendCriteria(list, cylinderCriteria, {rows::criteriaProxy<LengthUnit>()});
    list.push_back(new CylinderModelingLevelEnum("modelingLevel", ModelingLevelId));
}

} // namespace qardata
