// Feeds arbitrary bytes to the binary reader.
#include "io/objectstream/COItem.h"
#include "io/objectstream/COReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    COBinaryReader reader(COMemoryInput{data, size});
    COItem* item = nullptr;
    COItem::read(item, reader);
    deleteItem(item);
    return 0;
}
