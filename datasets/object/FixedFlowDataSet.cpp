/*
 * Builds the property sheet of a rectangular opening with a prescribed flow, and a matching list
 * of search criteria. One table of rows supplies the numeric values, which the constructor binds
 * to named references and registers beside the choices and units. fillPropertySheet lists them in
 * a group ahead of the placement, while refreshDependentProperties reads the three choices and
 * enables what they call for. The search list creates separate properties under the same ids.
 */
#include "datasets/object/FixedFlowDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// Indexes into the unit proxy lists, so the constructor and getFindPropertyList must both pass
// their proxies in this order.
enum Unit { Velocity, VolRate, Length };

// Follows the order of valueRows, because the constructor binds each reference by position:
// LengthX0 is 2 and picks the third row. A row inserted in one must be inserted at the same place
// in the other.
enum Position { NormalVelocity, VolumeFlowRate, LengthX0, LengthY0, FreeAreaRatio, AngleX, AngleY, AngleZ };

// An inclusive limit admits its own value and an exclusive one does not: a flow of 0 is within
// range but a side of 0 is not, and the free-area ratio runs from 0 to 1 with both ends allowed.
constexpr rows::NumericRow valueRows[] = {
    {"normalVelocity", 144, 0.0, Velocity, rows::inclusive(0.0), rows::none},
    {"volumeFlowRate", 145, 0.0, VolRate, rows::inclusive(0.0), rows::none},
    {"lengthX0", 146, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"lengthY0", 147, 0.0, Length, rows::exclusive(0.0), rows::none},
    {"freeAreaRatio", 148, 0.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"flowAngleX0N", 150, 0.0, rows::noUnit, rows::none, rows::none},
    {"flowAngleY0N", 151, 0.0, rows::noUnit, rows::none, rows::none},
    // The flow must leave the face: no direction along or against it.
    {"flowAngleZ0N", 152, 0.0, rows::noUnit, rows::exclusive(0.0), rows::none},
};

constexpr rows::CriterionRow flowCriteria[] = {
    {"normalVelocity", 144, Velocity}, {"volumeFlowRate", 145, VolRate}, {"lengthX0", 146, Length},
    {"findlengthY0", 147, Length},     {"freeAreaRatio", 148, rows::noUnit}};
// Separate from flowCriteria because the direction and angle choices go between the two in the
// search list.
constexpr rows::CriterionRow angleCriteria[] = {
    {"flowAngleX0N", 150, rows::noUnit}, {"flowAngleY0N", 151, rows::noUnit}, {"flowAngleZ0N", 152, rows::noUnit}};

// These ids fill the gaps the rows leave: together they use 143 to 157 once each.
constexpr unsigned typeId = 143;
constexpr unsigned angleId = 149;
constexpr unsigned directionId = 153;
constexpr unsigned ambientId = 154;
constexpr unsigned solarId = 155;
constexpr unsigned lengthUnitId = 156;
constexpr unsigned volRateUnitId = 157;
constexpr unsigned ambientKind = 9;
constexpr unsigned boolType = 2;

// Indexes of the choices.
constexpr unsigned byVelocity = 1;
// Must match the order of the choices in their enum types, since refreshDependentProperties
// compares them with getIndex().
constexpr unsigned byVolume = 0;
constexpr unsigned angled = 1;
constexpr unsigned inflow = 0;
constexpr unsigned outflow = 1;
} // namespace

// Members are built in the order the header declares them, not the order written here. The units
// must come before their proxies, and values before the references taken from it.
FixedFlowDataSet::FixedFlowDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), fixedFlowType("fixedFlowType", typeId), velocityUnit(0), volRateUnit(0),
      constructionLengthUnit("constructionLengthUnit", 0), velocityProxy(&velocityUnit), volRateProxy(&volRateUnit),
      lengthProxy(&constructionLengthUnit), values(*this, valueRows, {&velocityProxy, &volRateProxy, &lengthProxy}),
      normalVelocity(*values.at(NormalVelocity)), volumeFlowRate(*values.at(VolumeFlowRate)),
      lengthX0(*values.at(LengthX0)), lengthY0(*values.at(LengthY0)), freeAreaRatio(*values.at(FreeAreaRatio)),
      fixedFlowAngle("fixedFlowAngle", angleId), flowAngleX0N(*values.at(AngleX)), flowAngleY0N(*values.at(AngleY)),
      flowAngleZ0N(*values.at(AngleZ)), fixedFlowDirectionType("fixedFlowDirectionType", directionId),
      ambientConditions("ambientConditions", notifier, ambientKind, ambientId),
      transparentToSolar("transparentToSolar", boolType, solarId, false),
      construction("constructionData", "FixedFlow", 1)
{
    // The choice on its own starts at "normalVelocity"; a fixed flow is
    // given by its volume flow rate until its attribute says otherwise.
    fixedFlowType.setFromValueString("volumeFlowRate", 0);
    // The velocity unit keeps the id it was built with, so the host finds
    // it under 6; the other two units have ids of their own.
    insertProperty(&velocityUnit);
    for (Property* p : {static_cast<Property*>(&fixedFlowType), static_cast<Property*>(&fixedFlowAngle),
                        static_cast<Property*>(&fixedFlowDirectionType), static_cast<Property*>(&ambientConditions),
                        static_cast<Property*>(&transparentToSolar)})
        insertProperty(p);
    addProperty(volRateUnitId, &volRateUnit);
    addProperty(lengthUnitId, &constructionLengthUnit);
    createGroupAttachmentDataSet();
}

// Drops the group's pointers while the properties they refer to still exist.
FixedFlowDataSet::~FixedFlowDataSet() { construction.clearMembers(); }

void FixedFlowDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Emptied first so that filling again does not list the properties twice. Without a sheet the
    // group is still filled, just not shown.
    construction.clearMembers();
    if (sheet)
        sheet->addGroup(&construction);
    // Listed by hand rather than in table order, because the choices stand among the numbers they
    // govern.
    rows::appendValid(construction, {&fixedFlowType, &normalVelocity, &volumeFlowRate, &lengthX0, &lengthY0,
                                     &freeAreaRatio, &fixedFlowDirectionType, &fixedFlowAngle, &flowAngleX0N,
                                     &flowAngleY0N, &flowAngleZ0N, &ambientConditions, &transparentToSolar});
    LocationDataSet::fillPropertySheet(sheet);
}

// The new sheet shares the notifier but takes none of the current values.
DataSet* FixedFlowDataSet::createNew() { return new FixedFlowDataSet(attachments.getAttributeNotifier()); }

void FixedFlowDataSet::refreshDependentProperties()
{
    // The choices are read once here, so this has to run again after one of them changes.
    const unsigned type = fixedFlowType.getIndex();
    const unsigned angle = fixedFlowAngle.getIndex();
    const unsigned direction = fixedFlowDirectionType.getIndex();
    normalVelocity.setEnabled(type == byVelocity);
    volumeFlowRate.setEnabled(type == byVolume);
    ambientConditions.setEnabled(direction == inflow);
    fixedFlowAngle.setEnabled(direction == inflow);
    // With inflow (0) and angled (1) the three components are enabled. Switching to outflow (1)
    // disables them even though the angle choice still stands at angled.
    const bool components = angle == angled && direction != outflow;
    for (Property* p : {&flowAngleX0N, &flowAngleY0N, &flowAngleZ0N})
        p->setEnabled(components);
}

void FixedFlowDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    list.push_back(new FixedFlowTypeEnum("fixedFlowType", typeId));
    rows::appendCriteria(list, flowCriteria,
                         {rows::criteriaProxy<VelocityUnit>(), rows::criteriaProxy<VolRateUnit>(),
                          rows::criteriaProxy<LengthUnit>()});
    list.push_back(new FixedFlowDirectionTypeEnum("fixedFlowDirectionType", directionId));
    list.push_back(new FixedFlowAngleEnum("fixedFlowAngle", angleId));
    // None of these rows names a unit, so the proxy list can be empty.
    rows::appendCriteria(list, angleCriteria, {});
    list.push_back(new AttachmentProperty("ambientConditions", notifier, ambientKind, ambientId));
    list.push_back(new Value<bool>("transparentToSolar", boolType, solarId, false));
}

} // namespace qardata
