#ifndef QARCORE_MODEL_OBJECTS_PRJRECIRCDEV_H
#define QARCORE_MODEL_OBJECTS_PRJRECIRCDEV_H

#include "model/objects/PRJTransfObj.h"

#include <cstdint>
#include <deque>

class PRJExtractRectangle;
class PRJMonitorPoint;
class PRJRecircDevP;
class PRJSupplyRectangle;
struct ReferenceIdentity;

// The body primitive of a recirculating device (type 63) once its smart
// part has expanded. It has no geometry of its own: under a recirculation
// device it takes the device's local box, and it speaks for the device's
// openings, the rectangle primitives of its supply and extract members: it
// lists them in its dump, hands them its placement and passes grid requests
// on to them. Under a rack or a cooling unit it has an empty box and no
// openings.
class PRJRecircDev : public PRJTransfObj {
public:
    static constexpr int typeCode = 63;

    PRJRecircDev();
    explicit PRJRecircDev(const ReferenceIdentity& identity);
    explicit PRJRecircDev(const PRJTransfObjRecord& record);
    PRJRecircDev(const PRJRecircDev& other) = default;
    PRJRecircDev& operator=(const PRJRecircDev& other);
    ~PRJRecircDev() override;

    // The plain object visit (subject to the product test), then in every
    // case its own visit and the end visit.
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // Monitor points and the two kinds of opening.
    bool acceptsChildType(int type) const override;
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override;
    // Hands the body's placement to the openings.
    void onTransformChanged() override;
    // The openings report; the body reports nothing itself.
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;

    void attachRecircDev(PRJRecircDevP* attribute);
    void detachRecircDev();
    PRJRecircDevP* getRecircDev() const;

    // The thermostat of the device, a child of the device; not owned.
    void setThermostat(PRJMonitorPoint* point) { fThermostat = point; }
    PRJMonitorPoint* getThermostat() const { return fThermostat; }

    // Queries of the device that owns the body; 0, null or nothing without
    // one.
    std::uint32_t countSupplies() const;
    std::uint32_t countExtracts() const;
    std::uint32_t collectChildrenOfType(std::deque<PRJTransfObj*>& out, int type) const;
    std::uint32_t collectSupplies(std::deque<PRJTransfObj*>& out) const;
    std::uint32_t collectExtracts(std::deque<PRJTransfObj*>& out) const;
    void collectSides(std::deque<PRJTransfObj*>& out) const;
    float getMembersArea(int memberType) const;
    float getTotalSupplyArea() const;
    float getTotalExtractArea() const;
    PRJSupplyRectangle* findSupply(const ReferenceIdentity& identity) const;
    PRJExtractRectangle* findExtract(const ReferenceIdentity& identity) const;

    // Whether a run of values is all one value: reset, feed each value,
    // then ask. A value's first sighting after a reset is kept.
    int resetCommonValue();
    int accumulateCommonValue(std::int32_t value);
    int isCommonValue() const { return fCommonEqual; }

private:
    void declareKinds();
    PRJTransfObj* findByIdentity(const ReferenceIdentity& identity, int type) const;

    PRJMonitorPoint* fThermostat = nullptr;
    // A new body's accumulator is as after a reset, so that one used
    // without a reset never reads indeterminate values.
    std::int32_t fCommonValue = 0;
    std::int32_t fCommonFirst = 1;
    std::int32_t fCommonEqual = 1;
};

#endif
