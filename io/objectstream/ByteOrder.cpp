#include "io/objectstream/ByteOrder.h"

#include <cstring>

unsigned char byteOrderFlag = 0;

namespace byteorder {

void encode32(std::int32_t value, unsigned char out[4]) {
    std::uint32_t u = static_cast<std::uint32_t>(value);
    if (byteOrderFlag) {
        std::memcpy(out, &u, 4);
        return;
    }
    out[0] = static_cast<unsigned char>(u >> 24);
    out[1] = static_cast<unsigned char>(u >> 16);
    out[2] = static_cast<unsigned char>(u >> 8);
    out[3] = static_cast<unsigned char>(u);
}

std::int32_t decode32(const unsigned char in[4]) {
    std::uint32_t u;
    if (byteOrderFlag) {
        std::memcpy(&u, in, 4);
    } else {
        u = (std::uint32_t(in[0]) << 24) | (std::uint32_t(in[1]) << 16) | (std::uint32_t(in[2]) << 8) |
            std::uint32_t(in[3]);
    }
    return static_cast<std::int32_t>(u);
}

}  // namespace byteorder
