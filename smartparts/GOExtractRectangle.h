#ifndef QARCORE_SMARTPARTS_GOEXTRACTRECTANGLE_H
#define QARCORE_SMARTPARTS_GOEXTRACTRECTANGLE_H

#include "smartparts/GORecordRectangle.h"

// The extract opening of a recirculation device (its parent, when it has one): the rectangle through which air leaves.
class GOExtractRectangle : public GORecordRectangle<GOExtractRectangle, 36> {
public:
    using GORecordRectangle::GORecordRectangle;
};

#endif
