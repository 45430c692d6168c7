#ifndef QARCORE_CORE_SERIALWRITECOUNT_H
#define QARCORE_CORE_SERIALWRITECOUNT_H

#include <cstdint>

// A count of the chances an entity's stored serial has had to change: each
// hand-out of the writable reference, each renewal and each assignment of
// an entity raises it. Whoever remembers an entity by its serial may trust
// what it saw while the count stands still, and must look again once it
// has moved. The writable reference is to be written at once, not kept
// for later: a write through a reference held across a look-up escapes
// the count.
std::uint64_t serialWriteCount();
void noteSerialWrite();

#endif
