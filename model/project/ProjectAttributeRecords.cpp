// Attribute records by serial: each kind's record applied to, or read from,
// the attribute of that kind bearing a serial.

#include <algorithm>
#include <cstring>

#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeKinds.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"

using namespace projectattributes;

namespace {

// Byte positions inside a raw record: a source record carries the 32-bit variable number at 60,
// and a thermal record carries the serial of its transient at 92.
constexpr std::size_t sourceVariableOffset = 60;
constexpr std::size_t thermalTransientOffset = 92;

// The kinds the host's set command edits.
bool isSetFromBlock(std::int32_t kind) { return (kind >= 1 && kind <= 11) || kind == 15; }

}  // namespace

// The attribute found by kind and serial is changed in place, so pointers to it stay valid. Out is
// filled as soon as the attribute is found, before a default thermal can be refused, so a non-null
// out does not prove that a change was made; only the answer 1 does.
std::int32_t Project::setAttributeRecord(std::int32_t kind, const qarserial& serial, const unsigned char* record,
                                         PRJProperty** out) {
    if (out) *out = nullptr;
    const KindRow* row = rowOf(kind);
    if (!row || !record) {
        statusCode_ = kindNotServed;
        return 0;
    }
    // The defaults have to be registered before the check below, which compares pointers with the
    // two default slots. With empty slots the values of a default thermal could be overwritten.
    if (kind == thermalKind) registerDefaultThermalsFromList();
    PRJProperty* attribute = attributeLists_->findBySerial(kind, serial);
    if (out) *out = attribute;
    if (!attribute) {
        statusCode_ = entityNotFound;
        return 0;
    }

    if (kind == thermalKind) {
        auto* thermal = static_cast<PRJThermalP*>(attribute);
        PRJThermalP::Record r;
        r.assign(record);
        // A null serial gives no transient, and so does a serial that matches nothing, since the
        // cast of a null pointer is null.
        PRJTransientP* transient =
            isNullRecordSerial(record + thermalTransientOffset)
                ? nullptr
                : dynamic_cast<PRJTransientP*>(
                      attributeLists_->findBySerial(transientKind, readRecordSerial(record + thermalTransientOffset)));
        // Values and transient are compared first so that a default thermal can still take a new
        // name: a record with equal values skips the refusal and only the name is written, while
        // one differing value ends with defaultThermalFixed and 0.
        const bool unchanged = thermal->equalsRecord(r) && thermal->getTransient() == transient;
        if (!unchanged) {
            if (thermal == defaultConducting_ || thermal == defaultNonConducting_) {
                statusCode_ = defaultThermalFixed;
                return 0;
            }
            thermal->setFromRecord(r, transient);
        }
        setNameFromRecord(*attribute, record);
        return 1;
    }

    // The row decides the order: NameOnly writes just the name, ValuesFirst writes the values and
    // then the name, and anything else writes the name and then the values.
    if (row->apply != Apply::ValuesFirst) setNameFromRecord(*attribute, record);
    if (row->apply != Apply::NameOnly) row->setValues(*attribute, *attributeLists_, record);
    if (row->apply == Apply::ValuesFirst) setNameFromRecord(*attribute, record);

    if (kind == resistanceKind) {
        // A volume resistance (any model but the planar 0) in use changes
        // the flow domain.
        if (attribute->getUseCount() > 0 && static_cast<PRJResistanceP*>(attribute)->getResistanceModel() != 0)
            setChangeFlagB(1);
        // The minimum can only lower the level: 2 becomes 0, while a level already below 0 stays
        // as it is.
        resultsLevel_ = std::min(resultsLevel_, 0);
    }
    return 1;
}

std::int32_t Project::getAttributeRecord(std::int32_t kind, const qarserial& serial, unsigned char* record) {
    const KindRow* row = rowOf(kind);
    if (!row || !record) {
        statusCode_ = kindNotServed;
        return 0;
    }
    const PRJProperty* attribute = attributeLists_->findBySerial(kind, serial);
    if (!attribute) {
        statusCode_ = entityNotFound;
        return 0;
    }
    if (kind == sourceKind) {
        // A source has one entry per solved variable: the caller names it.
        std::int32_t variable = 0;
        // For a source the record is input as well as output, so the variable has to be read
        // before the copy further down overwrites the buffer.
        std::memcpy(&variable, record + sourceVariableOffset, sizeof variable);
        PRJSourceP::Record r;
        r.assign(record);
        static_cast<const PRJSourceP*>(attribute)->getRecord(r, variable);
        std::memcpy(record, r.data(), r.size);
        ReferenceIdentity identity;
        attribute->getIdentity(identity);
        // Serial and name go in after the block copy, which would otherwise overwrite them. The
        // name field runs from nameOffset up to identitySize.
        writeRecordSerial(record, *attribute);
        std::memcpy(record + PRJProperty::nameOffset, identity.name, identitySize - PRJProperty::nameOffset);
        return 1;
    }
    row->getRecord(*attribute, record);
    return 1;
}

std::int32_t Project::setAttribute(const ReferenceIdentity& identity, const AttributeBlock& given) {
    editFlag_ = 1;
    // The edits below go to a copy, so the caller's block stays unchanged. A block holds the kind
    // at byte 0, an id word at byte 4 and the record from attributeBlockRecord on.
    AttributeBlock block = given;
    const std::int32_t kind = block.getInt32(0);
    if (!isSetFromBlock(kind)) {
        statusCode_ = kindNotServed;
        return 0;
    }
    // What a change of the kind invalidates, recorded whether or not the
    // attribute is there.
    switch (kind) {
        case materialKind:
            resultsLevel_ = std::min(resultsLevel_, 1);
            setChangeFlagB(1);
            break;
        case surfaceKind: resultsLevel_ = std::min(resultsLevel_, 1); break;
        case thermalKind:
        case radiationKind: resultsLevel_ = std::min(resultsLevel_, 0); break;
        case transientKind:
        case gridConstraintKind: setChangeFlagA(1); break;
        default: break;
    }
    block.setUInt32(attributeBlockRecord + idWordOffset, block.getUInt32(4));
    PRJProperty* attribute = nullptr;
    // The attribute is looked up by the identity's serial; the serial inside the record plays no
    // part in the search.
    const std::int32_t result =
        setAttributeRecord(kind, identity.serial, block.data() + attributeBlockRecord, &attribute);
    if (attribute && changeObserver_) {
        qardata::DataChangeRecord change;
        change.addChangedAttributeType(kind);
        if (kind == gridConstraintKind) change.setGridChanged();
        changeObserver_->attributeChanged(attribute, change);
    }
    return result;
}

std::int32_t Project::getAttributeRecord(const ReferenceIdentity& identity, std::int32_t kind, AttributeBlock& block) {
    if (!rowOf(kind)) {
        statusCode_ = kindNotServed;
        return 0;
    }
    const std::int32_t result = getAttributeRecord(kind, identity.serial, block.data() + attributeBlockRecord);
    // The reverse of the copy in setAttribute: the id word goes from the record back to the block
    // header.
    block.setUInt32(4, block.getUInt32(attributeBlockRecord + idWordOffset));
    return result;
}
