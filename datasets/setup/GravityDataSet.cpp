/*
 * Holds the gravity settings and decides which of them can be edited. The constructor registers
 * each property under a fixed id, and fillPropertySheet appends them to the parent group in
 * display order. updateEnabledStates first looks at the gravity type and then at whether the user
 * gives the magnitude, so it has to run again when either changes.
 */
#include "datasets/setup/GravityDataSet.h"

#include "properties/Group.h"

namespace qardata {

namespace {
// The vector takes 8578 and its components 8579 to 8581, directly below the 8582 of value, so the
// block has no room for another id.
constexpr unsigned directionId = 8578;
constexpr unsigned accelerationUnitId = 8584;

constexpr rows::NumericRow numberRows[] = {
    {"gravityG", 8583, 1.0, 0, rows::none, rows::none},
};

// The find names are the keys with the sheet's prefix; the ids are the
// direction components' own, so that a found entry maps onto the sheet.
constexpr rows::CriterionRow criterionRows[] = {
    {"gravityDirectionXN", directionId + 1, rows::noUnit},
    {"gravityDirectionYN", directionId + 2, rows::noUnit},
    {"gravityDirectionZN", directionId + 3, rows::noUnit},
};

enum GravityType : unsigned { Off = 0, Normal = 1, Angled = 2 };
constexpr unsigned userSpecified = 1;
} // namespace

GravityDataSet::GravityDataSet(LogicalGroup* parentGroup_, ModelSetupNotifier* context_)
    : ModelSetupBase(parentGroup_, context_), gravityType(8576), gravityDirection(8577),
      direction("directionXN", "directionYN", "directionZN", 0.0, -1.0, 0.0, nullptr), value("value", 8582),
      accelerationUnit(0), accelerationProxy(&accelerationUnit), numbers(*this, numberRows, {&accelerationProxy}),
      gravityG(*numbers.at(0))
{
    insertProperty(&gravityType);
    insertProperty(&gravityDirection);
    // The triplet is built without an id, so it and its three components are given theirs here.
    addProperty(directionId, &direction);
    for (unsigned i = 0; i < 3; ++i)
        addProperty(directionId + 1 + i, direction.getMember(i));
    insertProperty(&value);
    addProperty(accelerationUnitId, &accelerationUnit);
}

GravityDataSet::~GravityDataSet() = default;

bool GravityDataSet::merge(DataSet*) { return false; }

void GravityDataSet::fillPropertySheet(PropertySheet*)
{
    if (!parentGroup)
        return;
    for (Property* p : {static_cast<Property*>(&gravityType), static_cast<Property*>(&gravityDirection),
                        static_cast<Property*>(&direction), static_cast<Property*>(&value),
                        static_cast<Property*>(&gravityG), static_cast<Property*>(&separator)})
        parentGroup->addMember(p);
}

DataSet* GravityDataSet::createNew() { return new GravityDataSet(parentGroup, context); }

void GravityDataSet::updateEnabledStates()
{
    switch (gravityType.getIndex()) {
    case Off:
        gravityDirection.setEnabled(false);
        direction.setEnabled(false);
        value.setEnabled(false);
        gravityG.setEnabled(false);
        // Returning here keeps the magnitude disabled even when it is set to user specified; the
        // line after the switch would enable it again.
        return;
    case Normal:
        gravityDirection.setEnabled(true);
        direction.setEnabled(false);
        value.setEnabled(true);
        break;
    case Angled:
        gravityDirection.setEnabled(false);
        direction.setEnabled(true);
        value.setEnabled(true);
        break;
    // An unknown type leaves the axis, direction and value entries as they were, but the magnitude
    // still follows value.
    default:
        break;
    }
    gravityG.setEnabled(value.getStoredValue() == userSpecified);
}

void GravityDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    // The list receives separate criteria rather than this sheet's properties, which lets the
    // method be static.
    rows::appendCriteria(list, criterionRows, {});
}

} // namespace qardata
