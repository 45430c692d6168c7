#ifndef QARCORE_SMARTPARTS_GORECTANGLE_H
#define QARCORE_SMARTPARTS_GORECTANGLE_H

#include "smartparts/GOGenericObject.h"

class PRJRectangle;

// The base of the supply and extract smart parts: an opening whose
// expansion is one rectangle primitive, its first child.
class GORectangle : public GOGenericObject {
public:
    GORectangle() = default;
    explicit GORectangle(const qarserial& storedSerial) : GOGenericObject(storedSerial) {}
    explicit GORectangle(const PRJTransfObjRecord& record) : GOGenericObject(record) {}
    GORectangle(const GORectangle& other) = default;
    ~GORectangle() override;

    // The rectangle primitive of the last expansion; null before one.
    PRJRectangle* getPrimitive() const;
};

#endif
