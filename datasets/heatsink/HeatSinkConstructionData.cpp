/*
 * Sets up the base plate and fin construction entries of a heat-sink sheet and decides which of
 * them apply. The constructor registers the choices and materials with the owner, fillGroup lays
 * the entries out for display, and refreshDependentProperties switches the bonding entries by the
 * stored fabrication value. That refresh must run again after the fabrication changes, because
 * nothing here calls it.
 */
#include "datasets/heatsink/HeatSinkConstructionData.h"

#include "datasets/object/HeatSinkDataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

namespace qardata {

namespace {
constexpr unsigned materialKind = 2;

// The accessors find these rows by position, lengthX0 at 0 through grooveWidth at 4, so a
// reordered table would silently hand out the wrong size.
constexpr rows::NumericRow sizeRows[] = {
    {"lengthX0", 144, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"widthY0", 145, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"thicknessZ0", 146, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"grooveDepth", 150, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"grooveWidth", 151, 0.0, 0, rows::exclusive(0.0), rows::none},
};

constexpr rows::CriterionRow sizeCriteria[] = {
    {"findBaseLengthXo", 144, 0}, {"findBaseWidthYo", 145, 0}, {"findBaseThicknessZo", 146, 0}};
} // namespace

HeatSinkConstructionData::HeatSinkConstructionData(HeatSinkDataSet* owner, AttributeNotifierInterface* notifier,
                                                   UnitProxy* lengthUnit)
    : HeatSinkData(owner), type("type", 147), modelingMethod("modelingMethod", 148),
      fabrication("fabrication", 149), finMaterial("finMaterial", notifier, materialKind, 152),
      adhesive("adhesive", notifier, materialKind, 153), sizes(*owner, sizeRows, {lengthUnit})
{
    // The sheet receives the addresses of members, so this part has to stay where it was built;
    // its base class forbids copying.
    for (Property* p : std::initializer_list<Property*>{&type, &modelingMethod, &fabrication, &finMaterial, &adhesive})
        owner->insertProperty(p);
    // Bonded fins always name their material and adhesive.
    finMaterial.setExtraFlag(true);
    adhesive.setExtraFlag(true);
}

void HeatSinkConstructionData::fillGroup(LogicalGroup& group)
{
    group.clearMembers();
    rows::appendValid(group, {&lengthX0(), &widthY0(), &thicknessZ0(), &type, &modelingMethod, &splitter,
                              &fabrication, &grooveDepth(), &grooveWidth(), &finMaterial, &adhesive});
}

void HeatSinkConstructionData::refreshDependentProperties(bool& plateFin)
{
    // The sink type only goes back to the caller. Enabling depends on fabrication alone, so pins
    // with stored fabrication 1 also enable the groove and materials.
    plateFin = isPlateFin();
    const bool bonded = isBonded();
    for (Property* p : std::initializer_list<Property*>{&grooveDepth(), &grooveWidth(), &finMaterial, &adhesive})
        p->setEnabled(bonded);
}

void HeatSinkConstructionData::appendFindPropertyList(std::vector<Property*>& list)
{
    // The criteria reuse the ids of the sheet's own entries, 144 to 149, under other names. The
    // groove and the two materials have no criterion.
    rows::appendCriteria(list, sizeCriteria, {rows::criteriaProxy<LengthUnit>()});
    list.push_back(new HeatSinkTypeEnum("findHeatSinkType", 147));
    list.push_back(new HeatSinkModelingMethodEnum("findModelingMethod", 148));
    list.push_back(new HeatSinkFabricationEnum("findFabrication", 149));
}

} // namespace qardata
