#ifndef QARCORE_SMARTPARTS_GOCRACUNIT_H
#define QARCORE_SMARTPARTS_GOCRACUNIT_H

#include "smartparts/GORecordDevice.h"

// A computer-room air conditioner: a recirculating device that cools the air it takes in.
class GOCRACUnit : public GORecordDevice<GOCRACUnit, 77> {
public:
    using GORecordDevice::GORecordDevice;
};

#endif
