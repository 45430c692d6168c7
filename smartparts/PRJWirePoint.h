#ifndef QARCORE_SMARTPARTS_PRJWIREPOINT_H
#define QARCORE_SMARTPARTS_PRJWIREPOINT_H

#include "model/objects/PRJPoint.h"

#include <cstdint>

// One point of a wire smart part (type 18), held as a member of the wire in
// chain order. It may carry a number that the project hands out, one above
// the highest number in the model; a point without one holds the unset
// mark -1.
class PRJWirePoint : public PRJPoint {
public:
    static constexpr int typeCode = 18;
    static constexpr std::int32_t unsetNumber = -1;

    PRJWirePoint();
    explicit PRJWirePoint(const qarserial& serial);
    explicit PRJWirePoint(const PRJTransfObjRecord& record);
    PRJWirePoint(const PRJWirePoint& other) = default;
    PRJWirePoint& operator=(const PRJWirePoint& other) = default;
    ~PRJWirePoint() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return false; }

    std::int32_t getNumber() const { return static_cast<std::int32_t>(number); }
    bool isNumberSet() const { return getNumber() != unsetNumber; }
    void setNumber(std::int32_t value) { number = static_cast<std::uint32_t>(value); }

private:
    void declareKinds();

    std::uint32_t number = 0;
};

#endif
