#ifndef QARCORE_IO_OBJECTSTREAM_BYTEORDER_H
#define QARCORE_IO_OBJECTSTREAM_BYTEORDER_H

#include <cstdint>

// The process-wide byte-order flag of the library's binary files. 0 (the
// default) stores 32-bit integers most significant byte first; nonzero
// would store them in the machine's own order. Nothing in the library
// changes it; every binary format that stores 32-bit integers reads it.
extern unsigned char byteOrderFlag;

namespace byteorder {
// A 32-bit integer as the four bytes of a file, in the order the flag gives.
void encode32(std::int32_t value, unsigned char out[4]);
// The integer stored in four bytes of a file.
std::int32_t decode32(const unsigned char in[4]);
}  // namespace byteorder

#endif
