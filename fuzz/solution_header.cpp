// Feeds arbitrary bytes to a solution part as its "catalog" header, reads
// it, and writes the header back from what was read.
#include "fuzz/SolutionScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SolutionScratch scratch;
    if (!scratch.write("catalog", data, size)) return 0;
    PDMsp& part = scratch.part();
    part.setStatus(1);
    part.readHeader();
    double lo = 0, hi = 0;
    for (unsigned r = 0; r < part.rangeCount() && r < 64; ++r)
        part.getRange(part.rangeIdAt(r), lo, hi);
    part.writeHeader();
    part.readHeader();
    return 0;
}
