#ifndef QARCORE_MODEL_SETUP_RECORDFIELDS_H
#define QARCORE_MODEL_SETUP_RECORDFIELDS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/entity/PRJEntity.h"
#include "core/ReferenceIdentity.h"
#include "core/RecordBuffer.h"
#include "properties/Value.h"

// Field access shared by the set-up records: the identity blocks inside
// their plain records and the exchange of single fields with the property
// sheets. A sheet fill goes through the property's initialise, so that in a
// multiple selection the first value wins; an apply acts only on a
// property the user changed, gives the old sheet the record's previous
// value (so that the host keeps it for undo) and then stores the new one.
namespace recordfields {

// The line that opens and closes the text dump of a set-up record.
constexpr const char* dumpRule = " --------------------------------------------- ";

// The identity block at offset, field by field: the name stays bounded by
// its 33 bytes whether or not the record terminates it.
template <std::size_t N>
ReferenceIdentity readIdentity(const RecordBuffer<N>& record, std::size_t offset) {
    ReferenceIdentity identity;
    if (!RecordBuffer<N>::fits(offset, sizeof(ReferenceIdentity))) return identity;
    std::memcpy(&identity.serial, record.data() + offset, sizeof identity.serial);
    std::memcpy(identity.name, record.data() + offset + sizeof identity.serial, ReferenceIdentity::nameSize);
    identity.name[ReferenceIdentity::nameSize - 1] = '\0';
    return identity;
}

// Writes the identity block at offset with zero padding; the name is
// always terminated.
template <std::size_t N>
void writeIdentity(RecordBuffer<N>& record, std::size_t offset, const ReferenceIdentity& identity) {
    if (!RecordBuffer<N>::fits(offset, sizeof(ReferenceIdentity))) return;
    unsigned char block[sizeof(ReferenceIdentity)] = {};
    std::memcpy(block, &identity.serial, sizeof identity.serial);
    std::memcpy(block + sizeof identity.serial, identity.name, ReferenceIdentity::nameSize - 1);
    std::memcpy(record.data() + offset, block, sizeof block);
}

// The identity of the entity, or the zero identity for none.
template <std::size_t N>
void writeIdentityOf(RecordBuffer<N>& record, std::size_t offset, const PRJEntity* entity) {
    ReferenceIdentity identity;
    if (entity) entity->getIdentity(identity);
    writeIdentity(record, offset, identity);
}

template <std::size_t N>
bool initialiseFloat(qardata::Value<double>& property, const RecordBuffer<N>& record, std::size_t offset) {
    return property.initialise(record.getFloat(offset));
}

// A flag is shown as set exactly when the field holds 1.
template <std::size_t N>
bool initialiseFlag(qardata::Value<bool>& property, const RecordBuffer<N>& record, std::size_t offset) {
    return property.initialise(record.getInt32(offset) == 1);
}

// Unit choices and other plain indexes are stored as they stand.
template <std::size_t N>
bool initialiseIndex(qardata::Value<unsigned>& property, const RecordBuffer<N>& record, std::size_t offset) {
    return property.initialise(static_cast<unsigned>(record.getInt32(offset)));
}

// Doubles of the sheet are narrowed to the record's floats.
template <std::size_t N>
bool applyFloat(qardata::Value<double>& edited, qardata::Value<double>& previous, RecordBuffer<N>& record,
                std::size_t offset) {
    double v = 0.0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(record.getFloat(offset));
    record.setFloat(offset, static_cast<float>(v));
    return true;
}

// Flags are stored as 1 or 0.
template <std::size_t N>
bool applyFlag(qardata::Value<bool>& edited, qardata::Value<bool>& previous, RecordBuffer<N>& record,
               std::size_t offset) {
    bool v = false;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(record.getInt32(offset) == 1);
    record.setInt32(offset, v ? 1 : 0);
    return true;
}

template <std::size_t N>
bool applyIndex(qardata::Value<unsigned>& edited, qardata::Value<unsigned>& previous, RecordBuffer<N>& record,
                std::size_t offset) {
    unsigned v = 0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(static_cast<unsigned>(record.getInt32(offset)));
    record.setInt32(offset, static_cast<std::int32_t>(v));
    return true;
}

// A choice whose class translates between its indexes and the record's
// codes (modelInitialiseValue, modelSetValue, modelGetModifiedValue).
template <class Choice, std::size_t N>
bool initialiseCoded(Choice& property, const RecordBuffer<N>& record, std::size_t offset) {
    return property.modelInitialiseValue(record.getInt32(offset));
}

// Code is the type the choice hands an edit back in.
template <class Code = int, class Choice, std::size_t N>
bool applyCoded(Choice& edited, Choice& previous, RecordBuffer<N>& record, std::size_t offset) {
    Code code{};
    if (!edited.modelGetModifiedValue(&code)) return false;
    previous.modelSetValue(record.getInt32(offset));
    record.setInt32(offset, static_cast<std::int32_t>(code));
    return true;
}

// A choice whose record field is a flag: shown from "field is 1", stored
// as 1 or 0.
template <class Choice, std::size_t N>
bool initialiseCodedFlag(Choice& property, const RecordBuffer<N>& record, std::size_t offset) {
    return property.modelInitialiseValue(record.getInt32(offset) == 1);
}

template <class Choice, std::size_t N>
bool applyCodedFlag(Choice& edited, Choice& previous, RecordBuffer<N>& record, std::size_t offset) {
    bool on = false;
    if (!edited.modelGetModifiedValue(&on)) return false;
    previous.modelSetValue(record.getInt32(offset) == 1);
    record.setInt32(offset, on ? 1 : 0);
    return true;
}

template <std::size_t N>
bool applyInt(qardata::Value<int>& edited, qardata::Value<int>& previous, RecordBuffer<N>& record,
              std::size_t offset) {
    int v = 0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(record.getInt32(offset));
    record.setInt32(offset, v);
    return true;
}

}  // namespace recordfields

#endif
