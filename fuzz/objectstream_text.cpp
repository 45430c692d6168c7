// Feeds arbitrary bytes to the text reader: it must end with a tree or an
// error, never with a read outside the input or a crash.
#include "io/objectstream/COItem.h"
#include "io/objectstream/COReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    COAsciiReader reader(COMemoryInput{data, size});
    COItem* item = nullptr;
    COItem::read(item, reader);
    deleteItem(item);
    return 0;
}
