/*
 * Shows one of three faces of a cuboid, picked by holedCuboidMode and by which properties the
 * owner has made invalid. The owner sets the mode and calls the validity methods before
 * fillPropertySheet, which reads both. updateWallPropertyStates then governs editing for a wall.
 * Size and wall thickness share the length unit inherited from GenObjSizeDataSet.
 */
#include "datasets/object/HoledCuboidDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
constexpr rows::NumericRow wallRows[] = {
    {"wallThickness", HoledCuboidDataSet::WallThicknessId, 0.0, 0, rows::exclusive(0.0), rows::none},
};

const char* const lastWallKey = "atLeastOneWallIsRequired";
} // namespace

HoledCuboidDataSet::HoledCuboidDataSet(AttributeNotifierInterface* notifier)
    : GenObjSizeDataSet(notifier, "EnclosureWall"), holeDirection(0, "holeDirection", HoleDirectionId),
      collapseTo(CollapseToId), sideExists("sideExists", 2, SideExistsId, false),
      numbers(*this, wallRows, {&sizeUnitProxy}), wallThickness(*numbers.at(0)),
      modelingLevel(false, ModelingLevelId)
{
    insertProperty(&holeDirection);
    insertProperty(&collapseTo);
    insertProperty(&sideExists);
    insertProperty(&modelingLevel);
    // The key stays set for good; updateWallPropertyStates decides through the enabled state
    // whether there is a reason to give.
    sideExists.setMessageKey(lastWallKey);
}

HoledCuboidDataSet::~HoledCuboidDataSet() = default;

void HoledCuboidDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Done ahead of the branches, so no member of an earlier filling survives in either mode.
    constructionGroup.clearMembers();
    if (holedCuboidMode) {
        GenObjSizeDataSet::fillPropertySheet(sheet);
        // Direction and collapse follow whatever the size sheet has put into the group.
        rows::appendValid(constructionGroup, {&holeDirection, &collapseTo});
        return;
    }
    // A wall shows no size of its own; a plain cuboid shows no group at all.
    if (constructionGroup.isValid()) {
        if (sheet)
            sheet->addGroup(&constructionGroup);
        rows::appendValid(constructionGroup, {&sideExists, &modelingLevel, &wallThickness});
    }
    // Calling LocationDataSet directly passes over the size sheet's own filling.
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* HoledCuboidDataSet::createNew() { return new HoledCuboidDataSet(attachments.getAttributeNotifier()); }

void HoledCuboidDataSet::invalidateAllProperties()
{
    // The group is included because fillPropertySheet tests its validity before adding it.
    for (Property* p : std::initializer_list<Property*>{&constructionGroup, &sizeLengthUnit, &constructionSize,
                                                        &holeDirection, &collapseTo, &sideExists, &wallThickness,
                                                        &modelingLevel})
        p->setValid(false);
}

void HoledCuboidDataSet::setHolePropertiesValid()
{
    // The group itself is not made valid again here, so this does not fully undo
    // invalidateAllProperties.
    for (Property* p : std::initializer_list<Property*>{&sizeLengthUnit, &constructionSize, &holeDirection, &collapseTo})
        p->setValid(true);
}

void HoledCuboidDataSet::invalidateWallProperties()
{
    // The size is switched off as well. For a block with holes, setHolePropertiesValid therefore
    // has to run after this, or the size stays hidden.
    for (Property* p : std::initializer_list<Property*>{&constructionSize, &sideExists, &wallThickness, &modelingLevel})
        p->setValid(false);
}

void HoledCuboidDataSet::updateWallPropertyStates(bool otherWallsExist)
{
    if (holedCuboidMode)
        return;
    const bool exists = sideExists.getStoredValue();
    // An existing wall with no others gets the reason; a wall that is already absent can always be
    // switched on.
    sideExists.setEnabledState(exists && !otherWallsExist ? Property::EnabledWithReason : Property::Enabled);
    modelingLevel.setEnabled(exists);
    // For example, an existing wall at level 2 keeps its level editable but not its thickness.
    wallThickness.setEnabled(exists && modelingLevel.getStoredValue() != EnclosureSetLevel);
}

void HoledCuboidDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    GenObjSizeDataSet::getFindPropertyList(list);
    list.push_back(new DirectionFromOriginEnum(0, "holeDirection", HoleDirectionId));
    list.push_back(new SimpleCollapseEnum(CollapseToId));
    list.push_back(new Value<bool>("sideExists", 2, SideExistsId, false));
    // There is no sheet here to lend its unit, so the criterion gets a proxy of its own.
    list.push_back(new NumericValue<double>("wallThickness", rows::doubleType, WallThicknessId, 0.0,
                                            rows::criteriaProxy<LengthUnit>()));
    list.push_back(new EnclosureWallModelLevelEnum(false, ModelingLevelId));
}

} // namespace qardata
