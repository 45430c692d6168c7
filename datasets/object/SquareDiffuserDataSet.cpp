#include "datasets/object/SquareDiffuserDataSet.h"

#include "properties/PropertySheet.h"

#include <memory>

namespace qardata {

namespace {
enum Unit { Length, VolRate, Angle };

constexpr rows::NumericRow valueRows[] = {
    {"lengthX0", 144, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"widthY0", 145, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"thicknessZ0", 146, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"volumeFlowRate", 152, 0.0, VolRate, rows::inclusive(0.0), rows::none},
    {"jetAngle", 154, 0.0, Angle, rows::inclusive(0.0), rows::inclusive(80.0)},
};

constexpr rows::CriterionRow lengthCriteria[] = {
    {"lengthX0", 144, Length}, {"widthY0", 145, Length}, {"thicknessZ0", 146, Length}};
constexpr rows::CriterionRow flowCriteria[] = {{"volumeFlowRate", 152, VolRate}, {"jetAngle", 154, Angle}};

struct Jet {
    const char* key;
    unsigned id;
};
constexpr Jet jetCriteria[] = {{"jetX0High", 147}, {"jetY0High", 148}, {"jetX0Low", 149}, {"jetY0Low", 150}};

constexpr unsigned boolType = 2;
constexpr unsigned ambientKind = 9;
constexpr unsigned ambientId = 155;

// The criteria show their lengths in a unit of the sheet's own name.
std::unique_ptr<LengthUnit> findLengthUnit;
std::unique_ptr<UnitProxy> findLengthProxy;

UnitProxy* findLength()
{
    if (!findLengthProxy) {
        findLengthUnit = std::make_unique<LengthUnit>("constructionLengthUnit", 0);
        findLengthProxy = std::make_unique<UnitProxy>(findLengthUnit.get());
    }
    return findLengthProxy.get();
}
} // namespace

namespace testing {
void resetSquareDiffuserFindUnit()
{
    findLengthProxy.reset();
    findLengthUnit.reset();
}
} // namespace testing

SquareDiffuserDataSet::SquareDiffuserDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), constructionLengthUnit("constructionLengthUnit", 0), volRateUnit(0), angleUnit(0),
      lengthProxy(&constructionLengthUnit), volRateProxy(&volRateUnit), angleProxy(&angleUnit),
      values(*this, valueRows, {&lengthProxy, &volRateProxy, &angleProxy}), lengthX0(*values.at(0)),
      widthY0(*values.at(1)), thicknessZ0(*values.at(2)), x0High("x0High", boolType, 147, false),
      y0High("y0High", boolType, 148, false), x0Low("x0Low", boolType, 149, false),
      y0Low("y0Low", boolType, 150, false), volumeFlowRate(*values.at(3)), jetAngle(*values.at(4)),
      ambientConditions("ambientConditions", notifier, ambientKind, ambientId), activeJets("activeJets"),
      construction("constructionData", "SquareDiffuser", 1)
{
    addProperty(151, &volRateUnit);
    addProperty(143, &constructionLengthUnit);
    addProperty(153, &angleUnit);
    for (Property* p : {static_cast<Property*>(&x0High), static_cast<Property*>(&y0High),
                        static_cast<Property*>(&x0Low), static_cast<Property*>(&y0Low),
                        static_cast<Property*>(&ambientConditions)})
        insertProperty(p);
}

SquareDiffuserDataSet::~SquareDiffuserDataSet() { construction.clearMembers(); }

void SquareDiffuserDataSet::fillPropertySheet(PropertySheet* sheet)
{
    construction.clearMembers();
    if (sheet)
        sheet->addGroup(&construction);
    rows::appendValid(construction, {&lengthX0, &widthY0, &thicknessZ0});
    // The heading of the side switches stays, whichever of them apply.
    construction.addMember(&activeJets);
    rows::appendValid(construction,
                      {&x0High, &y0High, &x0Low, &y0Low, &volumeFlowRate, &jetAngle, &ambientConditions});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* SquareDiffuserDataSet::createNew() { return new SquareDiffuserDataSet(attachments.getAttributeNotifier()); }

void SquareDiffuserDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    rows::appendCriteria(list, lengthCriteria, {findLength()});
    for (const Jet& j : jetCriteria)
        list.push_back(new Value<bool>(j.key, boolType, j.id, false));
    rows::appendCriteria(list, flowCriteria,
                         {nullptr, rows::criteriaProxy<VolRateUnit>(), rows::criteriaProxy<AngleUnit>()});
    list.push_back(new AttachmentProperty("ambientConditions", notifier, ambientKind, ambientId));
}

} // namespace qardata
