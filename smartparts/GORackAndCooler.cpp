// The rack and the cooling unit: what each adds to the recirculating
// device they share.
#include "datasets/object/CoolerDataSet.h"
#include "datasets/object/RackDataSet.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GORack.h"

void RackTraits::prepareSheet(qardata::RackDataSet& sheet, GORack& rack) { sheet.fanCurve.setOwner(&rack); }

GORack::~GORack() = default;

// Unlike the general recirculation device, a rack answers for any thermal type, since no type is
// tested here. On false, power keeps the caller's value.
bool GORack::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>&) {
    const PRJRackP* attribute = recircAttribute();
    if (!attribute) return false;
    power = attribute->getPowerDisipation();
    return true;
}

void CRACUnitTraits::prepareSheet(qardata::CoolerDataSet& sheet, GOCRACUnit& unit) {
    sheet.fanCurve.setOwner(&unit);
    // The fan curve belongs to the unit itself but the capacity curve to its attribute, so the
    // unit is passed separately as the smart part.
    sheet.capacityCurve.setOwner(unit.recircAttribute());
    sheet.capacityCurve.setSmartPart(&unit);
}

GOCRACUnit::~GOCRACUnit() = default;

// The test runs from this unit's attribute towards the other's. If either unit lacks an attribute
// the answer is 0.
int GOCRACUnit::isControlConsistentWith(const GOCRACUnit& other) const {
    const PRJCRACUnitP* mine = recircAttribute();
    const PRJCRACUnitP* theirs = other.recircAttribute();
    return mine && theirs && mine->checkRemoteRackSettings(*theirs) ? 1 : 0;
}

// Without an attribute the result is 0 and group is left as the caller passed it.
int GOCRACUnit::getControlGroup(ReferenceIdentity& group) const {
    const PRJCRACUnitP* attribute = recircAttribute();
    return attribute && attribute->getRemoteRackGroup(group) ? 1 : 0;
}

int GOCRACUnit::checkControlGroupLink() const {
    const PRJCRACUnitP* attribute = recircAttribute();
    return attribute && attribute->checkGroupFlowType() ? 1 : 0;
}
