#ifndef QARCORE_SOLUTION_HISTORYWORDS_H
#define QARCORE_SOLUTION_HISTORYWORDS_H

#include <cstdint>

class SysFile;

// The 32-bit items of the binary history and exchange files. A file starts
// with a byte-order word: the writer's byte-order flag as a native 32-bit
// integer; everything after it is in the writer's own order, so a reader
// reverses an item exactly when the stored word differs from its own flag.
namespace historywords {

std::uint32_t swapped(std::uint32_t value);
// The byte-order word this process writes.
std::int32_t ownWord();
// True when a stored byte-order word names the other byte order.
bool differs(std::int32_t storedWord);
// Exactly four bytes, reversed when swap is set; false (value untouched)
// when fewer came.
bool read(SysFile& file, std::uint32_t& value, bool swap);
bool readFloat(SysFile& file, float& value, bool swap);
bool write(SysFile& file, std::uint32_t value, bool swap);
bool writeFloat(SysFile& file, float value, bool swap);

}  // namespace historywords

#endif
