/*
 * Holds the properties of one hole and decides which of them can be edited. The numeric fields
 * come from a row table and are reached through references, while the choices and attachments are
 * members inserted by the constructor. updateSizeStates reacts to the block's hole direction and
 * updateReplacementStates to what fills the hole; neither calls the other, so the owner has to
 * call each when its input changes. The search list is built separately from fresh properties and
 * needs no sheet.
 */
#include "datasets/object/HoleDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// The same kind numbers serve the sheet's attachments and the search criteria, so both must change
// together.
constexpr unsigned materialKind = 2;
constexpr unsigned resistanceKind = 4;

// The constructor binds its references by position, numbers.at(0) to numbers.at(4), so reordering
// these rows would swap the dimensions silently. Every dimension must be greater than 0 and has no
// upper limit.
constexpr rows::NumericRow holeRows[] = {
    {"holeLengthX", HoleDataSet::HoleLengthXId, 0.1, 0, rows::exclusive(0.0), rows::none},
    {"holeLengthY", HoleDataSet::HoleLengthYId, 0.1, 0, rows::exclusive(0.0), rows::none},
    {"holeWidthY", HoleDataSet::HoleWidthYId, 0.2, 0, rows::exclusive(0.0), rows::none},
    {"holeWidthZ", HoleDataSet::HoleWidthZId, 0.2, 0, rows::exclusive(0.0), rows::none},
    {"holeThickness", HoleDataSet::HoleThicknessId, 0.3, 0, rows::exclusive(0.0), rows::none},
};

constexpr rows::CriterionRow crossCriteria[] = {
    {"holeLengthX", HoleDataSet::HoleLengthXId, 0},
    {"holeLengthY", HoleDataSet::HoleLengthYId, 0},
    {"holeWidthY", HoleDataSet::HoleWidthYId, 0},
    {"holeWidthZ", HoleDataSet::HoleWidthZId, 0},
};
// Kept apart from the cross dimensions so that thickness can be appended last, as it is on the
// sheet.
constexpr rows::CriterionRow thicknessCriterion[] = {
    {"holeThickness", HoleDataSet::HoleThicknessId, 0},
};
} // namespace

// Initialisers run in the order of declaration: the unit, the proxy pointing at it, the numbers
// using the proxy, then the references into the numbers.
HoleDataSet::HoleDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), constructionLengthUnit("constructionLengthUnit", 0),
      lengthProxy(&constructionLengthUnit), numbers(*this, holeRows, {&lengthProxy}),
      holeLengthX(*numbers.at(0)), holeLengthY(*numbers.at(1)), holeWidthY(*numbers.at(2)),
      holeWidthZ(*numbers.at(3)), holeReplaceWith("holeReplaceWith", HoleReplaceWithId),
      holeMaterial("holeMaterial", notifier, materialKind, HoleMaterialId),
      holeResistance("holeResistance", notifier, resistanceKind, HoleResistanceId),
      holeModelLevel("holeModelLevel", HoleModelLevelId), holePosition("holePosition", HolePositionId),
      holeThickness(*numbers.at(4)), constructionGroup("constructionData", "Hole", 1)
{
    // The unit keeps the id every unit choice is built with.
    insertProperty(&constructionLengthUnit);
    for (Property* p : std::initializer_list<Property*>{&holeReplaceWith, &holeMaterial, &holeResistance,
                                                        &holeModelLevel, &holePosition})
        insertProperty(p);
}

// The group lets go of its properties while they are all still alive.
HoleDataSet::~HoleDataSet() { constructionGroup.clearMembers(); }

void HoleDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Emptied first, so that filling again does not repeat the members.
    constructionGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&constructionGroup);
    rows::appendValid(constructionGroup, {&holeLengthX, &holeLengthY, &holeWidthY, &holeWidthZ, &holeReplaceWith,
                                          &holeMaterial, &holeResistance, &holeModelLevel, &holePosition,
                                          &holeThickness});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* HoleDataSet::createNew() { return new HoleDataSet(attachments.getAttributeNotifier()); }

void HoleDataSet::updateSizeStates(int direction)
{
    const bool x = direction == 1;
    const bool y = direction == 2;
    const bool z = direction == 3;
    // Each direction leaves one length and one width: 1 gives holeLengthY and holeWidthZ, 2 gives
    // holeLengthX and holeWidthZ, 3 gives holeLengthX and holeWidthY.
    holeLengthX.setEnabled(y || z);
    holeLengthY.setEnabled(x);
    holeWidthY.setEnabled(z);
    holeWidthZ.setEnabled(x || y);
}

void HoleDataSet::updateReplacementStates()
{
    const bool open = holeReplaceWith.isOpenSpace();
    holeMaterial.setEnabled(holeReplaceWith.isMaterial());
    holeResistance.setEnabled(holeReplaceWith.isResistance());
    holeModelLevel.setEnabled(!open);
    holePosition.setEnabled(!open);
    holeThickness.setEnabled(!open);
    // This refines the states set just above and must follow them. A level set by the block
    // switches position and thickness off again; where the level is not valid on this sheet, both
    // stay enabled for any filling but open space.
    if (holeModelLevel.isValid() && !open) {
        const bool ownLevel = !holeModelLevel.isBlockSet();
        holePosition.setEnabled(ownLevel);
        holeThickness.setEnabled(ownLevel);
    }
}

void HoleDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    // One proxy serves all the length criteria, including the thickness at the end.
    UnitProxy* length = rows::criteriaProxy<LengthUnit>();
    rows::appendCriteria(list, crossCriteria, {length});
    list.push_back(new HoleReplaceWithEnum("holeReplaceWith", HoleReplaceWithId));
    list.push_back(new AttachmentProperty("holeMaterial", notifier, materialKind, HoleMaterialId));
    list.push_back(new AttachmentProperty("holeResistance", notifier, resistanceKind, HoleResistanceId));
    list.push_back(new HoleModelLevelEnum("holeModelLevel", HoleModelLevelId));
    list.push_back(new HolePositionEnum("holePosition", HolePositionId));
    rows::appendCriteria(list, thicknessCriterion, {length});
}

} // namespace qardata
