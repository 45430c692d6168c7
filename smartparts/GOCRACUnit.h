#ifndef QARCORE_SMARTPARTS_GOCRACUNIT_H
#define QARCORE_SMARTPARTS_GOCRACUNIT_H

#include "datasets/object/CoolerDataSet.h"
#include "model/attributes/PRJCRACUnitP.h"
#include "smartparts/GORecircDevice.h"

class GOCRACUnit;

struct CRACUnitTraits {
    static constexpr int typeCode = 77;
    static constexpr const char* primitiveName = "CRACUnitPrimitive";
    using Attribute = PRJCRACUnitP;
    using Sheet = qardata::CoolerDataSet;
    static void visit(QARVisitor& visitor, GOCRACUnit* unit) { visitor.visit(unit); }
    static void leave(QARVisitor& visitor, GOCRACUnit* unit) { visitor.endVisit(unit); }
    // The fan curve and the capacity curve both call back.
    static void prepareSheet(qardata::CoolerDataSet& sheet, GOCRACUnit& unit);
};

using CRACUnitRecord = PRJCRACUnitP::Record;

// A computer-room air-conditioning unit: a recirculating device that takes
// warm room air in, cools it and supplies it again, with a cooling capacity
// that may be limited by a power or by a capacity curve. Its heat is that of
// a thermal attribute, as for any placeable object.
class GOCRACUnit : public GORecircDevice<GOCRACUnit, CRACUnitTraits> {
public:
    using GORecircDevice::GORecircDevice;
    GOCRACUnit(const GOCRACUnit& other) = default;
    GOCRACUnit& operator=(const GOCRACUnit& other) = default;
    ~GOCRACUnit() override;

    // The cooling-unit group queries, as the attribute answers them (0
    // without an attribute): whether remote rack control agrees with
    // another unit's, the group of a unit under remote rack control (its
    // identity, 52 bytes), and whether the flow type suits the group.
    int isControlConsistentWith(const GOCRACUnit& other) const;
    int getControlGroup(ReferenceIdentity& group) const;
    int checkControlGroupLink() const;
};

#endif
