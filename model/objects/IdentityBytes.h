#ifndef QARCORE_MODEL_OBJECTS_IDENTITYBYTES_H
#define QARCORE_MODEL_OBJECTS_IDENTITYBYTES_H

#include "core/ReferenceIdentity.h"

class PRJEntity;

// The 52-byte identity blocks inside plain exchange records: the serial's
// 16 bytes as the identity carries them, the name in 33 bytes, the padding.
namespace identitybytes {

constexpr std::size_t size = sizeof(ReferenceIdentity);

// Writes the entity's identity, or a zero serial and an empty name for null.
void write(unsigned char* at, const PRJEntity* entity);
void write(unsigned char* at, const ReferenceIdentity& identity);
// Reads an identity whose name, coming from outside, need not be
// terminated: at most 32 characters are taken and the copy is terminated.
ReferenceIdentity read(const unsigned char* at);

} // namespace identitybytes

#endif
