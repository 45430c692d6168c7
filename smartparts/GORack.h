#ifndef QARCORE_SMARTPARTS_GORACK_H
#define QARCORE_SMARTPARTS_GORACK_H

#include "smartparts/GORecordDevice.h"

// An equipment rack: a recirculating device that heats the air it draws through.
class GORack : public GORecordDevice<GORack, 78> {
public:
    using GORecordDevice::GORecordDevice;
};

#endif
