/*
 * Adds walls to a sized box: their thickness, thick or thin modelling, and the side on which the
 * size is measured. The wall thickness uses the size unit of the base sheet, so both are shown in
 * the same unit. Size and thickness bounds are not worked out here; a caller passes them to
 * setSizeLimits, and clearSizeLimits takes them back.
 */
#include "datasets/object/EnclosureDataSet.h"

#include "properties/PropertySheet.h"

#include <cfloat>
#include <cmath>

namespace qardata {

namespace {
constexpr rows::NumericRow wallRows[] = {
    {"wallThickness", EnclosureDataSet::WallThicknessId, 0.1, 0, rows::exclusive(0.0), rows::none},
};

// A size minimum below 0 would let a size of 0 or less through; a wall
// maximum of 0 or less would refuse every thickness.
bool usableMinimum(double bound) { return std::isfinite(bound) && bound >= 0.0; }
bool usableMaximum(double bound) { return std::isfinite(bound) && bound > 0.0; }
} // namespace

EnclosureDataSet::EnclosureDataSet(AttributeNotifierInterface* notifier)
    : GenObjSizeDataSet(notifier, "Enclosure"), numbers(*this, wallRows, {&sizeUnitProxy}),
      wallThickness(*numbers.at(0)), sizeDefinition(SizeDefinitionId), modelingLevel(true, ModelingLevelId)
{
    insertProperty(&sizeDefinition);
    insertProperty(&modelingLevel);
}

EnclosureDataSet::~EnclosureDataSet() = default;

void EnclosureDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // The size definition goes in before the base call and the other two after it, which gives the
    // order in the group. Clearing must stay ahead of all three steps.
    constructionGroup.clearMembers();
    rows::appendValid(constructionGroup, {&sizeDefinition});
    GenObjSizeDataSet::fillPropertySheet(sheet);
    rows::appendValid(constructionGroup, {&modelingLevel, &wallThickness});
}

DataSet* EnclosureDataSet::createNew() { return new EnclosureDataSet(attachments.getAttributeNotifier()); }

bool EnclosureDataSet::setSizeLimits(double minimumX, double minimumY, double minimumZ, double maximumWallThickness)
{
    // With (0.2, -1, 0.2, 0.05) the wall maximum becomes 0.05, X and Z must exceed 0.2, Y falls
    // back to exceeding 0, and the result is false.
    bool taken = true;
    if (usableMaximum(maximumWallThickness)) {
        wallThickness.setMaximum(maximumWallThickness, 1, "");
    } else {
        wallThickness.setMaximum(static_cast<double>(FLT_MAX), 0, "");
        taken = false;
    }
    const double minima[] = {minimumX, minimumY, minimumZ};
    for (unsigned i = 0; i < 3; ++i) {
        const bool ok = usableMinimum(minima[i]);
        constructionSize.getMember(i)->setMinimum(ok ? minima[i] : 0.0, 1, "");
        taken = taken && ok;
    }
    return taken;
}

void EnclosureDataSet::clearSizeLimits()
{
    // The size minima go back to an exclusive 0 instead of vanishing, so a size of 0 stays
    // refused.
    wallThickness.setMaximum(static_cast<double>(FLT_MAX), 0, "");
    for (unsigned i = 0; i < 3; ++i)
        constructionSize.getMember(i)->setMinimum(0.0, 1, "");
}

bool EnclosureDataSet::initialiseModelingLevel(int thinWalls) { return modelingLevel.initialise(thinWalls ? 1u : 0u); }

void EnclosureDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    GenObjSizeDataSet::getFindPropertyList(list);
    list.push_back(new SizeTypeEnum(SizeDefinitionId));
    list.push_back(new EnclosureWallModelLevelEnum(true, ModelingLevelId));
    list.push_back(new NumericValue<double>("wallThickness", rows::doubleType, WallThicknessId, 0.1,
                                            rows::criteriaProxy<LengthUnit>()));
}

} // namespace qardata
