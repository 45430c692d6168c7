#ifndef QARCORE_MODEL_SETUP_RECORDIDENTITY_H
#define QARCORE_MODEL_SETUP_RECORDIDENTITY_H

#include <cstddef>
#include <cstring>

#include "model/entity/PRJEntity.h"
#include "core/ReferenceIdentity.h"
#include "core/qarserial.h"
#include "core/RecordBuffer.h"

// The identity head of a plain record: the serial's four words in exchange
// order (index, seconds, user, machine) in bytes 0..15 and the name field of
// 33 bytes from byte 16.
namespace recordidentity {

constexpr std::size_t nameOffset = 16;
constexpr std::size_t nameField = ReferenceIdentity::nameSize;

template <std::size_t N>
qarserial readSerial(const RecordBuffer<N>& record, std::size_t offset) {
    return qarserial(record.getUInt32(offset), record.getUInt32(offset + 4), record.getUInt32(offset + 8),
                     record.getUInt32(offset + 12));
}

template <std::size_t N>
void writeSerial(RecordBuffer<N>& record, std::size_t offset, const qarserial& s) {
    record.setUInt32(offset, s.index());
    record.setUInt32(offset + 4, s.seconds());
    record.setUInt32(offset + 8, s.userId());
    record.setUInt32(offset + 12, s.machineId());
}

// A serial that a record keeps word for word as the model stores it
// (machine, user, seconds, index): the monitored serial of a stop record.
template <std::size_t N>
qarserial readStoredSerial(const RecordBuffer<N>& record, std::size_t offset) {
    return readSerial(record, offset).reversed();
}

template <std::size_t N>
void writeStoredSerial(RecordBuffer<N>& record, std::size_t offset, const qarserial& s) {
    writeSerial(record, offset, s.reversed());
}

// The identity the record carries; the name is read no further than its
// field, terminated or not.
template <std::size_t N>
ReferenceIdentity read(const RecordBuffer<N>& record) {
    static_assert(N >= nameOffset + nameField, "the record holds an identity head");
    ReferenceIdentity identity;
    // The identity keeps its serial in exchange order.
    identity.serial = readSerial(record, 0).reversed();
    std::memcpy(identity.name, record.data() + nameOffset, nameField - 1);
    identity.name[nameField - 1] = '\0';
    return identity;
}

template <std::size_t N>
void writeName(RecordBuffer<N>& record, const char* name) {
    record.setText(nameOffset, nameField, name);
}

template <std::size_t N>
void write(RecordBuffer<N>& record, const PRJEntity& entity) {
    ReferenceIdentity identity;
    entity.getIdentity(identity);
    writeSerial(record, 0, identity.serial.reversed());
    writeName(record, identity.name);
}

}  // namespace recordidentity

#endif
