#include "datasets/object/SlopingBlockDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
enum Unit : int { Length = 0, Angle };

constexpr rows::NumericRow slopeRows[] = {
    {"widthX0", SlopingBlockDataSet::WidthX0Id, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"lengthY0Verbose", SlopingBlockDataSet::LengthY0Id, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"angle", SlopingBlockDataSet::AngleId, 0.0, Angle, rows::exclusive(0.0), rows::exclusive(90.0)},
    {"opposite", SlopingBlockDataSet::OppositeId, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"adjacent", SlopingBlockDataSet::AdjacentId, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"thicknessZ0", SlopingBlockDataSet::ThicknessZ0Id, 0.0, Length, rows::exclusive(0.0), rows::none},
};

constexpr rows::CriterionRow widthCriterion[] = {{"widthX0", SlopingBlockDataSet::WidthX0Id, Length}};
constexpr rows::CriterionRow slopeCriteria[] = {
    {"findlengthY0", SlopingBlockDataSet::LengthY0Id, Length},
    {"angle", SlopingBlockDataSet::AngleId, Angle},
    {"opposite", SlopingBlockDataSet::OppositeId, Length},
    {"adjacent", SlopingBlockDataSet::AdjacentId, Length},
    {"thicknessZ0", SlopingBlockDataSet::ThicknessZ0Id, Length},
};
} // namespace

SlopingBlockDataSet::SlopingBlockDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), constructionLengthUnit("constructionLengthUnit", 0),
      lengthProxy(&constructionLengthUnit), angleUnit(0), angleProxy(&angleUnit),
      modelingLevel("modelingLevel", ModelingLevelId), defineUsing("defineUsing", DefineUsingId),
      numbers(*this, slopeRows, {&lengthProxy, &angleProxy}), widthX0(*numbers.at(0)),
      lengthY0Verbose(*numbers.at(1)), angle(*numbers.at(2)), opposite(*numbers.at(3)), adjacent(*numbers.at(4)),
      thicknessZ0(*numbers.at(5)), constructionGroup("constructionData", "SlopingBlock", 1)
{
    addProperty(ConstructionLengthUnitId, &constructionLengthUnit);
    addProperty(AngleUnitId, &angleUnit);
    insertProperty(&modelingLevel);
    insertProperty(&defineUsing);
}

SlopingBlockDataSet::~SlopingBlockDataSet() { constructionGroup.clearMembers(); }

void SlopingBlockDataSet::fillPropertySheet(PropertySheet* sheet)
{
    constructionGroup.clearMembers();
    rows::appendValid(constructionGroup, {&modelingLevel, &widthX0, &defineUsing, &lengthY0Verbose, &angle,
                                          &opposite, &adjacent, &thicknessZ0});
    if (sheet)
        sheet->addGroup(&constructionGroup);
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* SlopingBlockDataSet::createNew() { return new SlopingBlockDataSet(attachments.getAttributeNotifier()); }

void SlopingBlockDataSet::updateDimensionStates()
{
    const bool byAngle = defineUsing.getStoredValue() == 0;
    lengthY0Verbose.setEnabled(byAngle);
    angle.setEnabled(byAngle);
    opposite.setEnabled(!byAngle);
    adjacent.setEnabled(!byAngle);
}

void SlopingBlockDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    const std::initializer_list<UnitProxy*> units = {rows::criteriaProxy<LengthUnit>(),
                                                     rows::criteriaProxy<AngleUnit>()};
    list.push_back(new SlopingBlockModelingLevelEnum("modelingLevel", ModelingLevelId));
    rows::appendCriteria(list, widthCriterion, units);
    list.push_back(new SlopingBlockDimensionEnum("defineUsing", DefineUsingId));
    rows::appendCriteria(list, slopeCriteria, units);
}

} // namespace qardata
