#include "smartparts/SmartAssembly.h"

#include <cstring>

#include "model/attributes/PRJProperty.h"

SmartAssembly::SmartAssembly(const PRJTransfObjRecord& geometry, const Record& record)
    : GOGenericObject(geometry), record_(record) {}

SmartAssembly::SmartAssembly(const SmartAssembly& other) : GOGenericObject(other), record_(other.record_) {}

SmartAssembly::~SmartAssembly() {
    for (PRJProperty* attribute : attributes_) delete attribute;
}

PRJTransfObj* SmartAssembly::clone() const {
    auto* copy = new SmartAssembly(*this);
    copy->renewSerial();
    return copy;
}

int SmartAssembly::expand() {
    // The members are the parts themselves: there are no primitives of the
    // assembly's own to build, nor any to stamp the assembly's attributes
    // and serial on.
    return 1;
}

SmartAssembly::Record& SmartAssembly::getRecord(Record& record) const {
    record = record_;
    return record;
}

void SmartAssembly::setFromRecord(const Record& record) { record_ = record; }

PRJTransfObj* SmartAssembly::findMemberBySerial(const qarserial& exchangeOrder) const {
    // An assembly's parts are its children: it has no member list apart.
    for (auto it = beginChildren(); it != endChildren(); ++it)
        if (*it && (*it)->hasSerial(exchangeOrder)) return *it;
    return nullptr;
}

PRJProperty* SmartAssembly::findAttributeByName(const char* name, std::int32_t code) const {
    if (!name) return nullptr;
    for (PRJProperty* attribute : attributes_)
        if (static_cast<std::int32_t>(attribute->getType()) == code && std::strcmp(attribute->getName(), name) == 0)
            return attribute;
    return nullptr;
}

bool SmartAssembly::insertAttribute(PRJProperty* attribute) {
    if (!attribute) return false;
    attributes_.insert(attribute);
    return true;
}
