#include "core/SerialWriteCount.h"

namespace {
// Never wraps in practice: a wrap could make an old sighting look current.
std::uint64_t serialWrites = 0;
}  // namespace

std::uint64_t serialWriteCount() { return serialWrites; }

void noteSerialWrite() { ++serialWrites; }
