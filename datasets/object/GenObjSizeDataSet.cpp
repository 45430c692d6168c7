/*
 * Gives an object's sheet a construction size made of three lengths with a unit of their own. The
 * constructor registers the size and its parts, and fillPropertySheet shows the construction
 * group, lets the derived kind add its groups through the hook, and ends with the placement.
 */
#include "datasets/object/GenObjSizeDataSet.h"

#include "datasets/SheetRows.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {
constexpr rows::CriterionRow sizeCriteria[] = {
    {"findSizeX0", GenObjSizeDataSet::SizeX0Id, 0},
    {"findSizeY0", GenObjSizeDataSet::SizeY0Id, 0},
    {"findSizeZ0", GenObjSizeDataSet::SizeZ0Id, 0},
};
} // namespace

GenObjSizeDataSet::GenObjSizeDataSet(AttributeNotifierInterface* notifier, const std::string& title)
    : LocationDataSet(notifier), constructionGroup("constructionData", title, 1), sizeUnitProxy(&sizeLengthUnit),
      sizeLengthUnit("sizeLengthUnit", 0), constructionSize("sizeX0", "sizeY0", "sizeZ0", 1.0, 2.0, 3.0, &sizeUnitProxy)
{
    constructionSize.setMinimum(0.0, 1);
    constructionSize.setMaximum(1e15, 2);
    addProperty(SizeLengthUnitId, &sizeLengthUnit);
    addProperty(ConstructionSizeId, &constructionSize);
    // Each length is registered singly as well as within the triplet. The ids must stay
    // consecutive: i = 2 gives 144 + 2 = 146, which is SizeZ0Id.
    for (unsigned i = 0; i < 3; ++i)
        addProperty(SizeX0Id + i, constructionSize.getMember(i));
}

GenObjSizeDataSet::~GenObjSizeDataSet() { constructionGroup.clearMembers(); }

void GenObjSizeDataSet::fillPropertySheet(PropertySheet* sheet)
{
    if (sheet)
        sheet->addGroup(&constructionGroup);
    if (constructionSize.isValid())
        constructionGroup.addMember(&constructionSize);
    if (sheet) {
        refreshDependentProperties(*sheet);
    } else {
        // The kinds refresh their groups' members even when nobody shows them.
        PropertySheet unused;
        refreshDependentProperties(unused);
    }
    LocationDataSet::fillPropertySheet(sheet);
}

void GenObjSizeDataSet::refreshDependentProperties(PropertySheet&) {}

DataSet* GenObjSizeDataSet::createNew()
{
    // Carries the tab title over but not the size. A derived kind must override this to get its
    // own type.
    return new GenObjSizeDataSet(attachments.getAttributeNotifier(), constructionGroup.getTitle());
}

void GenObjSizeDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    rows::appendCriteria(list, sizeCriteria, {rows::criteriaProxy<LengthUnit>()});
}

} // namespace qardata
