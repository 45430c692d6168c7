#include "datasets/object/ResistanceObjectDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
constexpr rows::NumericRow rotateRows[] = {
    {"rotate", 143, 0.0, 0, rows::inclusive(-90.0), rows::inclusive(90.0)},
};
constexpr rows::CriterionRow rotateCriteria[] = {{"rotate", 143, 0}};
constexpr unsigned angleUnitId = 144;
constexpr unsigned aboutId = 145;
constexpr unsigned lastAxis = 3;
} // namespace

ResistanceObjectDataSet::ResistanceObjectDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), angleUnit(0), angleProxy(&angleUnit), rotation(*this, rotateRows, {&angleProxy}),
      rotate(*rotation.at(0)), about("about", aboutId), rotationGroup("rotationData", "ResistanceObject", 1)
{
    addProperty(angleUnitId, &angleUnit);
    insertProperty(&about);
    // Rotation is a matter of the cuboid's own axes.
    rotate.setMessageKey("availableInLocalCoordinateSystemOnly");
    about.setMessageKey("availableInLocalCoordinateSystemOnly");
}

ResistanceObjectDataSet::~ResistanceObjectDataSet() { rotationGroup.clearMembers(); }

void ResistanceObjectDataSet::fillPropertySheet(PropertySheet* sheet)
{
    rotationGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&rotationGroup);
    rows::appendValid(rotationGroup, {&rotate, &about});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* ResistanceObjectDataSet::createNew()
{
    return new ResistanceObjectDataSet(attachments.getAttributeNotifier());
}

void ResistanceObjectDataSet::setRotationState(unsigned axisVariant, unsigned rotationSwitch)
{
    const bool rotatable = rotationSwitch != 0;
    // Only the three axes can be left out of the list.
    if (rotatable && axisVariant != 0 && axisVariant <= lastAxis)
        about.setVariant(axisVariant);
    rotationGroup.setEnabled(rotatable);
    rotate.setEnabled(rotatable);
    about.setEnabled(rotatable);
    if (getRequestFlag())
        return;
    rotate.setEnabledState(Property::Enabled);
    about.setEnabledState(Property::Enabled);
    angleUnit.setEnabledState(Property::Enabled);
}

void ResistanceObjectDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    rows::appendCriteria(list, rotateCriteria, {rows::criteriaProxy<AngleUnit>()});
    list.push_back(new RotateAxisEnum("about", aboutId));
}

} // namespace qardata
