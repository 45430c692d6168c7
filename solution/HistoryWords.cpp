/*
 * Moves 32-bit words and floats between memory and a binary file; the float versions go through
 * the word versions, so that bytes are reversed as integer bits and not inside a float.
 */
#include "solution/HistoryWords.h"

#include "io/SysFile.h"
#include "io/objectstream/ByteOrder.h"

#include <cstring>

namespace historywords {

// 0x11223344 becomes 0x44332211, and a second call restores it.
std::uint32_t swapped(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

std::int32_t ownWord() { return static_cast<std::int32_t>(byteOrderFlag); }

bool differs(std::int32_t storedWord) { return storedWord != ownWord(); }

bool read(SysFile& file, std::uint32_t& value, bool swap) {
    unsigned char bytes[4];
    // A closed or non-binary file fails just as a short read does, before value is assigned.
    if (!file.isOpen() || !file.isBinary() || file.read(bytes, 4) != 4) return false;
    std::uint32_t v;
    std::memcpy(&v, bytes, 4);
    value = swap ? swapped(v) : v;
    return true;
}

bool readFloat(SysFile& file, float& value, bool swap) {
    std::uint32_t v;
    if (!read(file, v, swap)) return false;
    std::memcpy(&value, &v, 4);
    return true;
}

bool write(SysFile& file, std::uint32_t value, bool swap) {
    const std::uint32_t v = swap ? swapped(value) : value;
    return file.write(&v, 4);
}

bool writeFloat(SysFile& file, float value, bool swap) {
    std::uint32_t v;
    std::memcpy(&v, &value, 4);
    return write(file, v, swap);
}

}  // namespace historywords
