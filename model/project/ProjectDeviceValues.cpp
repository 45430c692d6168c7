// Single values of fans, recirculating devices and cooling units, read and
// set by the host through the object's identity.
#include <cmath>

#include "model/attributes/PRJCRACUnitP.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJRecircDevBaseP.h"
#include "core/NearlyEqual.h"
#include "model/project/Project.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GOFan.h"
#include "smartparts/GORecircDevBase.h"

namespace {

// Reports that the identity leads to an object of the wrong kind. Most methods here return without
// setting it when the serial finds no object at all.
constexpr std::int32_t wrongObject = 2;
constexpr int fanType = 28;
constexpr int extractType = 36;

// Sets the value unless it is nearly the current one; true when it changed.
template <class Get, class Set>
bool setIfDifferent(float value, Get get, Set set) {
    // A false result lets callers leave editFlag_ alone, so sending the current value again does
    // not mark the project as edited.
    if (nearlyEqual(value, get())) return false;
    set(value);
    return true;
}

// The operating pressure of a fan's or a device's attribute; true when it
// changed. No attribute changes nothing.
template <class A>
bool setOperatingPressure(A* attribute, float value) {
    return attribute && setIfDifferent(
                            value, [attribute] { return attribute->getOperatingPressure(); },
                            [attribute](float v) { attribute->setOperatingPressure(v); });
}

}  // namespace

// Null has three causes: no such object, an object that is not a fan, or a fan without an
// attribute. Only the second sets statusCode_.
PRJFanP* Project::getFanAttribute(const ReferenceIdentity& identity) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) return nullptr;
    auto* fan = object->getObjectType() == fanType ? dynamic_cast<GOFan*>(object) : nullptr;
    if (!fan) {
        statusCode_ = wrongObject;
        return nullptr;
    }
    return fan->getFanAttribute();
}

// Unlike getFanAttribute, this sets the status for an unknown serial as well, because the cast
// gives null in both cases.
PRJRecircDevBaseP* Project::getRecircDeviceAttribute(const ReferenceIdentity& identity) {
    auto* device = dynamic_cast<GORecircDevBase*>(findBySerial(identity.serial));
    if (!device) {
        statusCode_ = wrongObject;
        return nullptr;
    }
    return device->getDeviceAttribute();
}

// A result of 0 can be a real pressure, an unknown serial, a missing attribute or an object of the
// wrong kind, and only the last of these sets statusCode_.
float Project::getDevicePressure(const ReferenceIdentity& identity) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) return 0.0f;
    if (object->getObjectType() == fanType)
        if (auto* fan = dynamic_cast<GOFan*>(object))
            return fan->getFanAttribute() ? fan->getFanAttribute()->getOperatingPressure() : 0.0f;
    if (auto* device = dynamic_cast<GORecircDevBase*>(object))
        return device->getDeviceAttribute() ? device->getDeviceAttribute()->getOperatingPressure() : 0.0f;
    statusCode_ = wrongObject;
    return 0.0f;
}

// Returns 1 once a suitable object is found, even if the value was nearly the current one or there
// is no attribute to set. A value that is not finite returns 0 with nothing changed.
std::int32_t Project::setDevicePressure(const ReferenceIdentity& identity, float value) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) return 0;
    if (!std::isfinite(value)) return 0;
    const int type = object->getObjectType();
    if (type == fanType) {
        auto* fan = dynamic_cast<GOFan*>(object);
        if (fan && setOperatingPressure(fan->getFanAttribute(), value)) editFlag_ = 1;
        return 1;
    }
    // Here the identity names a part beneath the device, and the pressure is kept in the attribute
    // of its parent. A missing parent, or one of another kind, returns 0.
    if (type == extractType) {
        auto* device = dynamic_cast<GORecircDevBase*>(object->getParent());
        if (!device) return 0;
        if (setOperatingPressure(device->getDeviceAttribute(), value)) editFlag_ = 1;
        return 1;
    }
    statusCode_ = wrongObject;
    return 0;
}

float Project::getCoolingUnitValue(const ReferenceIdentity& identity) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) return 0.0f;
    auto* unit = dynamic_cast<GOCRACUnit*>(object);
    // A unit whose attribute is missing or of another class is treated like an object that is no
    // cooling unit: status set and 0 returned.
    auto* attribute = unit ? dynamic_cast<PRJCRACUnitP*>(unit->getDeviceAttribute()) : nullptr;
    if (!attribute) {
        statusCode_ = wrongObject;
        return 0.0f;
    }
    return attribute->getKeptValue();
}

// The identity must name a child of the cooling unit, since the unit is taken from getParent.
// getCoolingUnitValue, by contrast, expects the identity of the unit itself.
std::int32_t Project::setCoolingUnitValue(const ReferenceIdentity& identity, float value) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) return 0;
    auto* device = dynamic_cast<GORecircDevBase*>(object->getParent());
    if (!device) {
        statusCode_ = wrongObject;
        return 0;
    }
    // A recirculating device that is no cooling unit gives null here and returns 0 without setting
    // a status.
    auto* attribute = dynamic_cast<GOCRACUnit*>(device) ? dynamic_cast<PRJCRACUnitP*>(device->getDeviceAttribute())
                                                        : nullptr;
    if (!attribute || !std::isfinite(value)) return 0;
    if (setIfDifferent(
            value, [attribute] { return attribute->getKeptValue(); },
            [attribute](float v) { attribute->setKeptValue(v); }))
        editFlag_ = 1;
    return 1;
}
