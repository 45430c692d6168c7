/*
 * Builds one inflation side of a grid constraint, puts it on a sheet and decides which of its
 * values are open. Ids are counted from the base the caller gives: the low base 2185 with offsets
 * 0 to 5 yields 2185 to 2190, just below the high base 2191. The enabled flags follow the stored
 * kind, amount and mesh definition, so refresh has to run again after one of them changes.
 */
#include "datasets/attribute/GridConstraintInflationData.h"

#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

#include <utility>

namespace qardata {

namespace {

constexpr unsigned intType = 3;
constexpr unsigned inclusive = 2;
constexpr unsigned percentKind = 0;
constexpr unsigned byMaximumSize = 0;

void nameAll(std::initializer_list<Property*> members, const std::string& side)
{
    for (Property* p : members)
        p->setVariableName(side);
}

} // namespace

// The owner is dereferenced and must not be null, while a null length link gives a proxy without a
// unit. The header's getters read the rows by position, so percentage, size and maximum size must
// stay at 0, 1 and 2.
GridConstraintInflationData::GridConstraintInflationData(DataSet* owner, unsigned base, UnitProxy* lengthLink,
                                                         std::string side)
    : separator(side), inflationKind(base + KindOffset, "inflation"),
      lengthProxy(lengthLink ? lengthLink->getUnit() : nullptr),
      lengths(*owner,
              {{"percentSize", base + PercentOffset, 0.0, rows::noUnit, rows::inclusive(0.0), rows::none},
               {"size", base + SizeOffset, 0.0, 0, rows::inclusive(0.0), rows::none},
               {"maximumSize", base + MaximumSizeOffset, 0.0, 0, rows::inclusive(0.0), rows::none}},
              {&lengthProxy}),
      meshDefinition(base + MeshDefinitionOffset),
      minimumNumber("minimumNumber", intType, base + MinimumNumberOffset, 0, nullptr)
{
    nameAll({&separator, &inflationKind, &getPercentage(), &getSize(), &meshDefinition, &minimumNumber,
             &getMaximumSize()},
            side);
    owner->insertProperty(&inflationKind);
    owner->insertProperty(&meshDefinition);
    owner->insertProperty(&minimumNumber);
    minimumNumber.setMinimum(0, inclusive, "");
    minimumNumber.setMaximum(MaximumCells, inclusive, "");
}

GridConstraintInflationData::~GridConstraintInflationData() = default;

void GridConstraintInflationData::addToGroup(Group& group)
{
    group.addMember(&separator);
    rows::appendValid(group, {&inflationKind, &getSize(), &getPercentage(), &meshDefinition, &minimumNumber,
                              &getMaximumSize()});
}

void GridConstraintInflationData::refresh()
{
    const bool byPercent = inflationKind.getStoredValue() == percentKind;
    getPercentage().setEnabled(byPercent);
    getSize().setEnabled(!byPercent);

    // Only the amount of the chosen kind counts: with percentage chosen and at 0.0, a size of 5.0
    // still leaves the grid settings closed.
    const NumericValue<double>& amount = byPercent ? getPercentage() : getSize();
    if (amount.isEqual(0.0)) {
        meshDefinition.setEnabled(false);
        getMaximumSize().setEnabled(false);
        minimumNumber.setEnabled(false);
        return;
    }
    const bool bySize = meshDefinition.getStoredValue() == byMaximumSize;
    meshDefinition.setEnabled(true);
    getMaximumSize().setEnabled(bySize);
    minimumNumber.setEnabled(!bySize);
}

void GridConstraintInflationData::getFindPropertyList(std::vector<Property*>& list, unsigned base,
                                                      const std::string& side)
{
    // The list may already hold other criteria. With 5 entries present, naming starts at index 5
    // and leaves those before it alone.
    const std::size_t first = list.size();
    const rows::CriterionRow percent[] = {{"percentSize", base + PercentOffset, rows::noUnit},
                                          {"size", base + SizeOffset, 0}};
    // The maximum size has a table of its own because mesh definition and minimum number come
    // between it and the size.
    const rows::CriterionRow maximum[] = {{"maximumSize", base + MaximumSizeOffset, 0}};
    // Both appendCriteria calls get this one proxy, so size and maximum size are searched in the
    // same length unit.
    UnitProxy* length = rows::criteriaProxy<LengthUnit>();
    list.push_back(new GridSizeEnum(base + KindOffset, "inflation"));
    rows::appendCriteria(list, percent, {length});
    list.push_back(new GridSpecEnum(base + MeshDefinitionOffset));
    list.push_back(new NumericValue<int>("minimumNumber", intType, base + MinimumNumberOffset, 0, nullptr));
    rows::appendCriteria(list, maximum, {length});
    for (std::size_t i = first; i < list.size(); ++i)
        list[i]->setVariableName(side);
}

} // namespace qardata
