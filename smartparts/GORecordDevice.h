#ifndef QARCORE_SMARTPARTS_GORECORDDEVICE_H
#define QARCORE_SMARTPARTS_GORECORDDEVICE_H

#include <string>

#include "model/objects/PRJRecircDev.h"
#include "smartparts/GORecircDevBase.h"
#include "smartparts/GORecordPart.h"

// A recirculating device of the data centre kept as its 800-byte kind
// record: it joins the cold and hot aisles, their sub-groups and a CRAC
// group, and takes its supply and extract openings as members.
template <class Derived, int Code>
class GORecordDevice : public KindRecordPart<Derived, GroupLinks<GORecircDevBase>, Code, 800> {
public:
    using KindRecordPart<Derived, GroupLinks<GORecircDevBase>, Code, 800>::KindRecordPart;

    unsigned linkedGroupKinds() const override {
        return grouplinks::aisles | grouplinks::bothAisles | grouplinks::cracGroup;
    }
    bool acceptsChildType(int type) const override {
        return type == GORecircDevBase::supplyPartType || type == GORecircDevBase::extractPartType;
    }
    // A plain device body named after the device.
    PRJRecircDev* createPrimitive() override {
        auto* body = new PRJRecircDev();
        body->setName((std::string(this->getName()) + "Primitive").c_str());
        return body;
    }
};

#endif
