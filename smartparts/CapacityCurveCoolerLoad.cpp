#include "datasets/curves/CapacityCurveDataSet.h"

#include "core/qarserial.h"
#include "properties/AttributeNotifierInterface.h"
#include "smartparts/GOGenericObject.h"

#include <cmath>
#include <vector>

// The capacity curve's load marker, which asks the cooling unit for its
// extract rectangles: defined with the smart parts, whose class it calls.

namespace qardata {

namespace {
constexpr int kExtractRectangleType = 36;
constexpr unsigned kCoolerLoadId = 162;
constexpr unsigned kNumericType = 4;
} // namespace

void CapacityCurveDataSet::refreshCoolerLoad() {
    chart.clearFreePoints();
    if (smartPart == nullptr || notifier == nullptr)
        return;
    std::vector<PRJTransfObj*> members;
    smartPart->getMembers(members);
    // Every extract rectangle is asked; the last answer decides.
    double load = 0.0;
    bool found = false;
    for (PRJTransfObj* member : members) {
        if (member == nullptr || member->getObjectType() != kExtractRectangleType)
            continue;
        qarserial serial;
        member->getSerial(serial);
        found = notifier->getCoolerLoad(load, serial, kExtractRectangleType);
    }
    // A load that is no number cannot be shown or compared against the curve.
    if (!found || !std::isfinite(load))
        return;
    auto* marker = new NumericValue<double>("coolerLoad", kNumericType, kCoolerLoadId, 0.0, firstUnitProxy);
    marker->initialise(load);
    marker->setFlag(true);
    chart.addFreePoint(nullptr, marker);
}

} // namespace qardata
