#ifndef QARCORE_SMARTPARTS_GORECIRCDEVBASE_H
#define QARCORE_SMARTPARTS_GORECIRCDEVBASE_H

#include <cstdint>
#include <deque>
#include <memory>

#include "model/attributes/PRJRecircDevBaseP.h"
#include "core/CGVector.h"
#include "core/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/GroupLinks.h"

class GOExtractRectangle;
class GORectangle;
class GOSupplyRectangle;
class PRJRecircDev;
class PRJRectangle;
namespace qardata {
class GroupAttachmentDataSet;
class LocationDataSet;
} // namespace qardata

// The base of the recirculating devices (racks, room cooling units and
// recirculation devices): a body that draws air in through its extract
// members and blows it out through its supply members. The base owns the
// device's attribute (made by the device, which knows its class), keeps
// where the thermostat sits, links the device to the room's aisles and its
// cooling-unit group, answers the box from its openings and expands into
// the device's body primitive, an optional thermostat monitor point and the
// openings' own primitives.
//
// The first 104 bytes of the three devices' records are shared: the
// identity head, then fields of the attribute, with the base's own
// thermostat unit at 68 and its location at 76..84 (floats; the part keeps
// doubles).
class GORecircDevBase : public GroupLinks<GOGenericObject> {
public:
    using Links = GroupLinks<GOGenericObject>;

    // The member types of the openings.
    static constexpr int supplyPartType = 35;
    static constexpr int extractPartType = 36;
    // Where the base's own fields stand in the records.
    static constexpr std::size_t thermostatUnitOffset = 68;
    static constexpr std::size_t thermostatLocationOffset = 76;

    // No attribute, unit 0, location at the origin; not valid.
    GORecircDevBase();
    explicit GORecircDevBase(const qarserial& storedSerial);
    explicit GORecircDevBase(const PRJTransfObjRecord& geometry);
    // The thermostat fields from the record, the attribute adopted; the
    // valid flag from the openings.
    template <std::size_t N>
    GORecircDevBase(const RecordBuffer<N>& record, PRJRecircDevBaseP* attribute);
    template <std::size_t N>
    GORecircDevBase(const PRJTransfObjRecord& geometry, const RecordBuffer<N>& record, PRJRecircDevBaseP* attribute);
    // The members cloned and the thermostat copied; the derived device
    // gives the copy a copy of its attribute.
    GORecircDevBase(const GORecircDevBase& other);
    // Replaces the openings by the other device's, copied once through
    // their records, and copies the thermostat; the attribute is the
    // device's to copy.
    GORecircDevBase& operator=(const GORecircDevBase& other);
    // The primitives, then the attribute, then the members.
    ~GORecircDevBase() override;

    // Its own visit, then the members (when the visitor wants them; in
    // traversal mode 1 without the de-activated ones), then its end visit.
    // The primitives are not visited through the device.
    void accept(QARVisitor& visitor) override;
    // Only openings are members.
    bool acceptsChildType(int type) const override;
    void cacheSingleBox() override;
    // The local box through the cumulative transform, without expanding.
    QARDoubleBox getAngledGlobalBox() const override;
    // The union of the openings' boxes in the device frame, de-activated
    // ones included; empty without openings.
    QARDoubleBox getLocalBox() const override;
    // Nothing is attached to the device face by face.
    bool acceptsAttachmentKind(int kind, int level) const override;

    // The aisle and cooling-unit group links: a device may be in a cold and
    // a hot aisle (and their sub-groups) at once; only racks and cooling
    // units join a cooling-unit group. Setting a link copies the group's
    // identity into the attribute and marks the device for rebuilding.
    unsigned linkedGroupKinds() const override;

    // The thermostat and group part of a recirculating device's sheet.
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // The device itself reports no problem; its openings decide validity.
    int checkData(std::vector<std::uint32_t>& problems) override;
    // The device's primitives and those of its openings.
    void clearPrimitives() override;
    // Rebuilds the body, the thermostat and the openings' primitives
    // whenever called on a valid device with an attribute.
    int expand() override;
    // The primitives as they stand when valid, else 0.
    std::uint32_t countPrimitives() const override;

    // The body primitive of the device's own kind, not yet in the part.
    virtual PRJRecircDev* createPrimitive() = 0;

    // The valid flag from the openings: 1 when every opening passes its
    // size test (or there is none), else 0; stored and returned.
    std::uint32_t validate();
    // The identity head and the thermostat fields; nothing else.
    template <std::size_t N>
    RecordBuffer<N>& getRecord(RecordBuffer<N>& record) const;
    // The thermostat fields; the device is rebuilt when next expanded.
    // Returns the validity.
    template <std::size_t N>
    std::uint32_t setFromRecord(const RecordBuffer<N>& record);

    void collectMembersOfType(std::deque<GORectangle*>& out, int type) const;
    void collectRectanglePrimitivesOfType(std::deque<PRJRectangle*>& out, int type) const;
    void collectRectanglePrimitives(std::deque<PRJRectangle*>& out) const;
    void collectRectangles(std::deque<GORectangle*>& out) const;
    GOSupplyRectangle* getSupply() const;
    GOExtractRectangle* getExtract() const;
    // The openings of each kind that are not de-activated.
    std::uint32_t countSupplies() const { return countActiveMembersOfType(supplyPartType); }
    std::uint32_t countExtracts() const { return countActiveMembersOfType(extractPartType); }
    std::uint32_t countActiveMembersOfType(int type) const;
    PRJRecircDev* getRecircPrimitive() const;
    // De-activates the body primitive and every opening's primitive.
    void deactivateAll();
    float getOperatingPressure() const;
    void setOperatingPressure(float value);
    // The fan curve of the attribute; nothing without one. Removing at an
    // index that is no point throws std::range_error.
    bool addCurvePoint(float flow, float pressure);
    void removeCurvePointAt(std::size_t index);
    void removeCurvePoint(float flow);
    // Appends a copy of each of the other device's openings, rebuilt from
    // its record.
    void appendMemberCopies(const GORecircDevBase& other);
    void expandMembers();

    // The steps of getData and setData on their own.
    void applyGroupChanges(qardata::GroupAttachmentDataSet& edited, qardata::GroupAttachmentDataSet& previous,
                           qardata::DataChangeRecord& record);
    void fillGroupDataSet(qardata::GroupAttachmentDataSet& sheet) const;
    static void hideDataSetProperties(qardata::LocationDataSet* sheet);

    // The device's own attribute; null when it has none. The part owns it.
    PRJRecircDevBaseP* getDeviceAttribute() const { return device_.get(); }
    // Takes the attribute over (null removes the held one).
    void setDeviceAttribute(PRJRecircDevBaseP* attribute);

    std::uint32_t getThermostatUnit() const { return thermostatUnit; }
    void setThermostatUnit(std::uint32_t unit) { thermostatUnit = unit; }
    const CGVector& getThermostatLocation() const { return thermostatLocation; }
    void setThermostatLocation(const CGVector& location) { thermostatLocation = location; }

protected:
    // The base's visit steps inside a device's own visit.
    void acceptMembers(QARVisitor& visitor);

private:
    void declareAisleKinds();
    void readThermostat(const unsigned char* record, std::size_t length);
    void writeThermostat(unsigned char* record, std::size_t length) const;
    void groupLinkChanged(grouplinks::Kind kind, Interface::IEntity* group) override;

    std::uint32_t thermostatUnit = 0;
    std::unique_ptr<PRJRecircDevBaseP> device_;
    CGVector thermostatLocation;
};

template <std::size_t N>
GORecircDevBase::GORecircDevBase(const RecordBuffer<N>& record, PRJRecircDevBaseP* attribute) : device_(attribute) {
    static_assert(N >= PRJRecircDevBaseP::baseRecordSize, "a device record holds the shared head");
    readThermostat(record.data(), N);
    declareAisleKinds();
    validate();
}

template <std::size_t N>
GORecircDevBase::GORecircDevBase(const PRJTransfObjRecord& geometry, const RecordBuffer<N>& record,
                                 PRJRecircDevBaseP* attribute)
    : Links(geometry), device_(attribute) {
    static_assert(N >= PRJRecircDevBaseP::baseRecordSize, "a device record holds the shared head");
    readThermostat(record.data(), N);
    declareAisleKinds();
    validate();
}

template <std::size_t N>
RecordBuffer<N>& GORecircDevBase::getRecord(RecordBuffer<N>& record) const {
    static_assert(N >= PRJRecircDevBaseP::baseRecordSize, "a device record holds the shared head");
    writeThermostat(record.data(), N);
    return record;
}

template <std::size_t N>
std::uint32_t GORecircDevBase::setFromRecord(const RecordBuffer<N>& record) {
    static_assert(N >= PRJRecircDevBaseP::baseRecordSize, "a device record holds the shared head");
    readThermostat(record.data(), N);
    setExpanded(0);
    return validate();
}

#endif
