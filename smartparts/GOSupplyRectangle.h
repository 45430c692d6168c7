#ifndef QARCORE_SMARTPARTS_GOSUPPLYRECTANGLE_H
#define QARCORE_SMARTPARTS_GOSUPPLYRECTANGLE_H

#include "smartparts/GORecordRectangle.h"

// The supply opening of a recirculation device or of the room: the rectangle through which air comes in.
class GOSupplyRectangle : public GORecordRectangle<GOSupplyRectangle, 35> {
public:
    using GORecordRectangle::GORecordRectangle;
};

#endif
