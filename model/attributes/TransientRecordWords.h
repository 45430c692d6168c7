#ifndef QARCORE_MODEL_ATTRIBUTES_TRANSIENTRECORDWORDS_H
#define QARCORE_MODEL_ATTRIBUTES_TRANSIENTRECORDWORDS_H

#include <cstddef>
#include <cstring>

#include "core/ReferenceIdentity.h"
#include "core/qarserial.h"
#include "core/RecordBuffer.h"

// The identity head shared by the transient attribute's and the time
// functions' plain records: the serial in exchange order (index first) at
// byte 0 and the name in 33 bytes from byte 16.
namespace transientrecord {

constexpr std::size_t nameOffset = 16;

// The serial as PRJEntity::getSerial hands it out (its words reversed).
template <std::size_t N>
void writeSerial(RecordBuffer<N>& record, const qarserial& fromGetSerial) {
    const qarserial s = fromGetSerial.reversed();
    record.setUInt32(0, s.index());
    record.setUInt32(4, s.seconds());
    record.setUInt32(8, s.userId());
    record.setUInt32(12, s.machineId());
}

// A name field from outside need not be terminated: read no further than
// its 33 bytes.
template <std::size_t N>
void readName(const RecordBuffer<N>& record, char (&name)[ReferenceIdentity::nameSize + 1]) {
    std::memset(name, 0, sizeof name);
    std::memcpy(name, record.data() + nameOffset, ReferenceIdentity::nameSize);
}

// A record of N bytes from outside: false, and the record untouched, when
// the bytes are missing or too few.
template <std::size_t N>
bool readBytes(RecordBuffer<N>& record, const unsigned char* bytes, std::size_t length) {
    if (bytes == nullptr || length < N) return false;
    record.assign(bytes);
    return true;
}

}  // namespace transientrecord

#endif
