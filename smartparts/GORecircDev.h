#ifndef QARCORE_SMARTPARTS_GORECIRCDEV_H
#define QARCORE_SMARTPARTS_GORECIRCDEV_H

#include "smartparts/GORecircDevBase.h"

class PRJRecircDevP;

// The recirculation device smart part (type 29). Its body primitive takes
// its local box, placement and openings from it, and carries the device's
// recirculation attribute.
class GORecircDev : public GORecircDevBase {
public:
    static constexpr int typeCode = 29;

    GORecircDev();
    explicit GORecircDev(const qarserial& storedSerial);
    explicit GORecircDev(const PRJTransfObjRecord& record);
    GORecircDev(const GORecircDev& other);
    ~GORecircDev() override;

    // Its own visit around the steps of every recirculating device.
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // A body named "RecircDevPrimitive" carrying the device's attribute.
    PRJRecircDev* createPrimitive() override;

    void attachRecircAttribute(PRJRecircDevP* attribute);
    PRJRecircDevP* getRecircAttribute() const;

private:
    void declareKinds();
};

#endif
