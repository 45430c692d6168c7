#ifndef QARCORE_SMARTPARTS_GORACK_H
#define QARCORE_SMARTPARTS_GORACK_H

#include "datasets/object/RackDataSet.h"
#include "model/attributes/PRJRackP.h"
#include "smartparts/GORecircDevice.h"

class GORack;

struct RackTraits {
    static constexpr int typeCode = 78;
    static constexpr const char* primitiveName = "RackPrimitive";
    using Attribute = PRJRackP;
    using Sheet = qardata::RackDataSet;
    static void visit(QARVisitor& visitor, GORack* rack) { visitor.visit(rack); }
    static void leave(QARVisitor& visitor, GORack* rack) { visitor.endVisit(rack); }
    static void prepareSheet(qardata::RackDataSet& sheet, GORack& rack);
};

using RackRecord = PRJRackP::Record;

// An equipment rack: a recirculating device that draws room air in on one
// side, heats it by its power dissipation and blows it out on the other.
class GORack : public GORecircDevice<GORack, RackTraits> {
public:
    using GORecircDevice::GORecircDevice;
    GORack(const GORack& other) = default;
    GORack& operator=(const GORack& other) = default;
    ~GORack() override;

    // The rack's power dissipation, whatever thermal attribute the rack
    // carries; false without an attribute.
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
};

#endif
