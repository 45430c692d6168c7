#ifndef QARCORE_SMARTPARTS_GOWIRE_H
#define QARCORE_SMARTPARTS_GOWIRE_H

#include <cstddef>
#include <cstdint>

#include "core/RecordBuffer.h"
#include "smartparts/GORecordPart.h"

class PRJProperty;

// The plain exchange record of a wire (196 bytes): identity, the value and
// settings, and the identity of the circuit at each end with its setting.
namespace wirerecord {
enum Offset : std::size_t {
    Serial = 0,
    Name = 16,
    Setting1 = 56,
    Setting3 = 60,
    Setting4 = 64,
    Value = 68,
    Setting2 = 72,
    CircuitOne = 76,
    EndOneSetting = 128,
    CircuitTwo = 132,
    EndTwoSetting = 184,
    Setting5 = 188,
    Setting6 = 192,
};
constexpr std::size_t size = 196;
constexpr std::size_t nameField = 40;
// The name of an end's circuit runs up to that end's setting.
constexpr std::size_t circuitNameField = 36;
} // namespace wirerecord

using WireRecord = RecordBuffer<wirerecord::size>;

// A wire of an electric circuit model: an ordered chain of wire points,
// held as the part's members, whose two ends are tied to circuit attributes
// (attachments of kind "circuit" at the levels "one" and "two"). The value
// and the settings belong to the host; the library keeps and exchanges
// them. A wire builds no primitives: its box is that of its points, and a
// visitor reaches the points directly.
class GOWire : public GOGenericObject {
public:
    static constexpr int typeCode = 42;

    GOWire();
    GOWire(const PRJTransfObjRecord& geometry, const WireRecord& record, PRJProperty* circuitOne,
           PRJProperty* circuitTwo);
    // The project's form: the front of the kind record it was handed.
    GOWire(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJProperty* circuitOne,
           PRJProperty* circuitTwo);
    GOWire(const GOWire& other);
    GOWire& operator=(const GOWire& other) = delete;
    ~GOWire() override;

    void getRecord(WireRecord& out) const;
    // The circuits (null removes an end's), the record's serial kept as the
    // part's owner serial, every setting. Always 1.
    int setFromRecord(const WireRecord& record, PRJProperty* circuitOne, PRJProperty* circuitTwo);
    PRJProperty* getCircuitOne() const;
    PRJProperty* getCircuitTwo() const;
    float getValue() const { return value; }
    // The length of the chain through the points, in member order.
    float getLength() const;
    int validate();

    // The wire, then (unless the visitor walks the geometry only) each of
    // its points, then the end of the visit.
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return false; }
    bool acceptsChildType(int type) const override;
    // The union of the points' boxes, without expanding.
    QARDoubleBox getLocalBox() const override;
    // A wire keeps at least two points: removing one of the last two is
    // refused.
    PRJTransfObj* removeChild(const qarserial& serial) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    void applySize(const CGVector& extents) override;
    int expand() override { return 0; }
    std::uint32_t countPrimitives() const override;

private:
    void declareKinds();
    void takeFields(const WireRecord& record);
    void attachCircuit(const char* level, PRJProperty* circuit);

    float value = 0.0f;
    std::uint32_t setting1 = 0;
    std::uint32_t setting2 = 2;
    std::uint32_t setting3 = 0;
    std::uint32_t setting4 = 0;
    std::uint32_t endOneSetting = 0;
    std::uint32_t endTwoSetting = 0;
    std::uint32_t setting5 = 0;
    std::uint32_t setting6 = 0;
};

#endif
