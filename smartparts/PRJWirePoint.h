#ifndef QARCORE_SMARTPARTS_PRJWIREPOINT_H
#define QARCORE_SMARTPARTS_PRJWIREPOINT_H

#include <cstddef>
#include <cstdint>

#include "model/objects/PRJPoint.h"
#include "core/RecordBuffer.h"

class PRJProperty;

// The plain exchange record of a wire point (160 bytes): identity, the
// twelve values, then the identity of its transient attribute.
namespace wirepointrecord {
enum Offset : std::size_t {
    Serial = 0,
    Name = 16,
    Value1 = 56,
    Value2 = 60,
    Setting1 = 64,
    DelayMode = 68,
    Delay = 72,
    Setting2 = 76,
    DelayAngle = 80,
    DelayRate = 84,
    Setting3 = 88,
    Word1 = 92,
    Word2 = 96,
    Word3 = 100,
    TransientSerial = 104,
    TransientName = 120,
};
constexpr std::size_t size = 160;
constexpr std::size_t nameField = 40;
} // namespace wirepointrecord

using WirePointRecord = RecordBuffer<wirepointrecord::size>;

// One point of a wire (type 18), held by the wire as a member in chain
// order; its place is its transform. It carries values that the host
// interprets, of which the library derives only the delay, and may hold one
// transient attribute. Its third word is the number the project hands out,
// one above the highest in the model; a point without one holds -1.
class PRJWirePoint : public PRJPoint {
public:
    static constexpr int typeCode = 18;
    static constexpr std::int32_t unsetNumber = -1;

    PRJWirePoint();
    explicit PRJWirePoint(const qarserial& serial);
    explicit PRJWirePoint(const PRJTransfObjRecord& geometry);
    PRJWirePoint(const PRJTransfObjRecord& geometry, const WirePointRecord& record, PRJProperty* transient);
    PRJWirePoint(const PRJWirePoint& other);
    PRJWirePoint& operator=(const PRJWirePoint& other);
    ~PRJWirePoint() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return false; }
    // A transient attribute (type 7) at the object level, whatever the face.
    bool acceptsAttachmentKind(int kind, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int kind, int face) override;
    PRJProperty* getAttribute(int kind, int face) const override;

    void getRecord(WirePointRecord& out) const;
    // The transient (null removes it), the record's serial and the twelve
    // values; a null serial leaves the point its own. Always 1.
    int setFromRecord(const WirePointRecord& record, PRJProperty* transient);

    float getValue1() const { return value1; }
    void setValue1(float v) { value1 = v; }
    float getValue2() const { return value2; }
    void setValue2(float v) { value2 = v; }
    float getDelayValue() const { return delay; }
    void setDelay(float v) { delay = v; }
    float getDelayAngle() const { return delayAngle; }
    void setDelayAngle(float v) { delayAngle = v; }
    float getDelayRate() const { return delayRate; }
    void setDelayRate(float v) { delayRate = v; }
    std::int32_t getSetting1() const { return setting1; }
    void setSetting1(std::int32_t v) { setting1 = v; }
    std::int32_t getDelayMode() const { return delayMode; }
    void setDelayMode(std::int32_t v) { delayMode = v; }
    std::int32_t getSetting2() const { return setting2; }
    void setSetting2(std::int32_t v) { setting2 = v; }
    std::int32_t getSetting3() const { return setting3; }
    void setSetting3(std::int32_t v) { setting3 = v; }
    // The given delay, or the one the angle and rate give.
    float getDelay() const;

    std::int32_t getNumber() const { return static_cast<std::int32_t>(word3); }
    bool isNumberSet() const { return getNumber() != unsetNumber; }
    void setNumber(std::int32_t value) { word3 = static_cast<std::uint32_t>(value); }

private:
    void declareKinds();
    void takeFields(const WirePointRecord& record);
    void copyFields(const PRJWirePoint& other);

    float value1 = 0.0f;
    float value2 = 0.0f;
    float delay = 0.0f;
    float delayAngle = 0.0f;
    float delayRate = 1.0f;
    std::int32_t setting1 = 0;
    std::uint32_t word1 = 0;
    std::uint32_t word2 = 0;
    std::uint32_t word3 = 0;
    std::int32_t delayMode = 0;
    std::int32_t setting2 = 0;
    std::int32_t setting3 = 3;
};

#endif
