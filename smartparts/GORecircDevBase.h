#ifndef QARCORE_SMARTPARTS_GORECIRCDEVBASE_H
#define QARCORE_SMARTPARTS_GORECIRCDEVBASE_H

#include "model/attributes/PRJRecircDevBaseP.h"
#include "model/geometry/CGVector.h"
#include "smartparts/GOGenericObject.h"

#include <deque>
#include <memory>

class PRJRecircDev;
class PRJRectangle;

// The base of the recirculating devices (racks, room cooling units and
// recirculation devices): a body that draws air in through its extract
// members and blows it out through its supply members. Its expansion is
// the body primitive and a thermostat monitor point; the openings are
// members with expansions of their own.
class GORecircDevBase : public GOGenericObject {
public:
    // The member types of the openings.
    static constexpr int supplyPartType = 35;
    static constexpr int extractPartType = 36;

    GORecircDevBase() = default;
    explicit GORecircDevBase(const qarserial& storedSerial) : GOGenericObject(storedSerial) {}
    explicit GORecircDevBase(const PRJTransfObjRecord& record) : GOGenericObject(record) {}
    // The copy has a copy of the device attribute.
    GORecircDevBase(const GORecircDevBase& other);
    ~GORecircDevBase() override;

    // Its own visit, then the members (when the visitor wants them; in
    // traversal mode 1 without the de-activated ones), then its end visit.
    void accept(QARVisitor& visitor) override;
    // The device body fills the unit cube of its own frame.
    QARDoubleBox getLocalBox() const override;
    // Builds the body primitive and the thermostat when the part is valid.
    int expand() override;
    std::uint32_t countPrimitives() const override { return 2; }

    // The body primitive of the device's own kind, not yet in the part.
    virtual PRJRecircDev* createPrimitive() = 0;

    // Appends the rectangle primitive of each opening member, in member
    // order; a member not expanded yet adds nothing.
    void collectSideRectangles(std::deque<PRJRectangle*>& out) const;
    void collectSideRectanglesOfType(std::deque<PRJRectangle*>& out, int type) const;
    // The openings of each kind that are not de-activated.
    std::uint32_t countSupplies() const { return countMembersOfType(supplyPartType); }
    std::uint32_t countExtracts() const { return countMembersOfType(extractPartType); }

    // The device's own attribute (the fan curve and the flow and, on a
    // cooling unit, its cooling values); null when it has none. The part
    // owns it.
    PRJRecircDevBaseP* getDeviceAttribute() const { return device_.get(); }
    // Takes the attribute over (null removes the held one).
    void setDeviceAttribute(PRJRecircDevBaseP* attribute);

    // Where the thermostat sits, in the part's own frame.
    CGVector thermostatLocation;

protected:
    // Walks the members for accept.
    void acceptMembers(QARVisitor& visitor);

private:
    std::uint32_t countMembersOfType(int type) const;

    std::unique_ptr<PRJRecircDevBaseP> device_;
};

#endif
