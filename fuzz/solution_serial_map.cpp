// Feeds arbitrary bytes to the serial-map reader of a solution part and
// walks what it read.
#include "fuzz/SolutionScratch.h"

#include "solution/PDSerialMapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SolutionScratch scratch;
    if (!scratch.write("geometry/serialMap", data, size)) return 0;
    PDSerialMapFile* map = scratch.part().serialMap();
    map->setStatus(1);
    map->read();
    const std::size_t count = map->indexCount();
    for (std::size_t i = 0; i < count && i < 64; ++i) {
        const qarserial s = map->serialAt(static_cast<int>(i));
        if (const PDSerialMapFile::PairList* pairs = map->pairsOf(s)) {
            if (!pairs->empty()) map->dataOf(s, static_cast<std::uint32_t>(pairs->front().id));
        }
    }
    map->serialWithId(1);
    return 0;
}
