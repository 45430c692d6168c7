#ifndef QARCORE_CORE_REFERENCEIDENTITY_H
#define QARCORE_CORE_REFERENCEIDENTITY_H

#include <cstddef>

#include "core/qarserial.h"

// The identity head of every plain exchange record: the serial in exchange
// order (bytes 0 to 15, machine byte order) and the name (bytes 16 to 48: at
// most 32 characters, NUL-terminated, the rest NUL). The struct keeps that
// layout so that records can embed it; the name field is a bound, not a
// promise that the bytes read from outside are terminated.
struct ReferenceIdentity {
    static constexpr std::size_t nameSize = 33;

    qarserial serial{0, 0, 0, 0};
    char name[nameSize] = {};
};

static_assert(sizeof(qarserial) == 16, "a serial is four 32-bit words");
static_assert(offsetof(ReferenceIdentity, name) == 16, "the name follows the serial");
static_assert(sizeof(ReferenceIdentity) == 52, "the identity head is 52 bytes with its padding");

#endif
