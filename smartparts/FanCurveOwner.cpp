#include "datasets/curves/FanCurveDataSet.h"

#include "core/qarserial.h"
#include "properties/AttributeNotifierInterface.h"
#include "smartparts/GOGenericObject.h"

#include <cmath>
#include <vector>

// The fan curve's ties to the smart part that owns it, its owner call and
// the operating point asked for the part's fans or extract rectangles:
// defined with the smart parts, whose class they call.

namespace qardata {

namespace {

constexpr int kFanType = 28;
constexpr int kRecircDevType = 29;
constexpr int kCoolingUnitType = 77;
constexpr int kRackType = 78;
constexpr int kExtractRectangleType = 36;
// The type of the fan primitive that the host knows the operating point of.
constexpr unsigned kFanPrimitiveType = 61;

constexpr unsigned kNumericType = 4;
constexpr unsigned kOperatingPressureId = 146;
constexpr unsigned kOperatingFlowRateId = 147;

} // namespace

void FanCurveDataSet::setOwner(GOGenericObject* owner_) {
    owner = owner_;
    if (owner_ != nullptr)
        setOwnerCall([owner_, this] { owner_->emptyHook(this); });
    else
        setOwnerCall(nullptr);
}

void FanCurveDataSet::refreshOperatingPoint() {
    chart.clearFreePoints();
    if (owner == nullptr || notifier == nullptr)
        return;
    std::vector<PRJTransfObj*> asked;
    unsigned askedType = 0;
    const int ownerType = owner->getObjectType();
    if (ownerType == kFanType) {
        asked.push_back(owner);
        askedType = kFanPrimitiveType;
    } else if (ownerType == kRecircDevType || ownerType == kCoolingUnitType || ownerType == kRackType) {
        std::vector<PRJTransfObj*> members;
        owner->getMembers(members);
        for (PRJTransfObj* member : members)
            if (member != nullptr && member->getObjectType() == kExtractRectangleType)
                asked.push_back(member);
        askedType = kExtractRectangleType;
    }
    bool found = false;
    double flow = 0.0;
    double pressure = 0.0;
    for (PRJTransfObj* object : asked) {
        qarserial serial;
        object->getSerial(serial);
        double q = 0.0;
        double p = 0.0;
        // An answer that is no number would spoil the sum of the flows.
        if (notifier->getFanOperatingPoint(q, p, serial, askedType) && std::isfinite(q) && std::isfinite(p)) {
            found = true;
            flow += q;
            pressure = p;
        }
    }
    if (!found)
        return;
    auto* operatingPressure =
        new NumericValue<double>("operatingPressure", kNumericType, kOperatingPressureId, 0.0, firstUnitProxy);
    auto* operatingFlowRate =
        new NumericValue<double>("operatingFlowRate", kNumericType, kOperatingFlowRateId, 0.0, secondUnitProxy);
    operatingPressure->initialise(pressure);
    operatingFlowRate->initialise(flow);
    operatingPressure->setFlag(true);
    operatingFlowRate->setFlag(true);
    chart.addFreePoint(operatingFlowRate, operatingPressure);
}

} // namespace qardata
