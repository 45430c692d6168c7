/*
 * Decodes little-endian words from a bounded byte view; the float and serial readers go through
 * getUInt32, so its one range check covers them too.
 */
#include "model/objects/PlainRecord.h"

#include <cstring>

std::uint32_t PlainRecord::getUInt32(std::size_t offset) const
{
    if (!has(offset, 4))
        return 0;
    const unsigned char* p = data + offset;
    // Bytes 01 02 00 00 give 0x201, whatever the host's byte order.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

float PlainRecord::getFloat(std::size_t offset) const
{
    std::uint32_t bits = getUInt32(offset);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void PlainRecord::getSerialWords(std::uint32_t words[4]) const
{
    for (std::size_t i = 0; i < 4; ++i)
        words[i] = getUInt32(4 * i);
}
