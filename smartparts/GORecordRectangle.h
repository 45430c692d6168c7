#ifndef QARCORE_SMARTPARTS_GORECORDRECTANGLE_H
#define QARCORE_SMARTPARTS_GORECORDRECTANGLE_H

#include "smartparts/GORecordPart.h"
#include "smartparts/GORectangle.h"

// An opening of a flow device kept as its 136-byte kind record; it builds
// no primitive of its own here.
template <class Derived, int Code>
class GORecordRectangle : public KindRecordPart<Derived, GORectangle, Code, 136> {
public:
    using KindRecordPart<Derived, GORectangle, Code, 136>::KindRecordPart;

    int expand() override {
        if (!this->isExpanded()) this->setExpanded(1);
        return 1;
    }
    std::uint32_t countPrimitives() const override { return 0; }
};

#endif
