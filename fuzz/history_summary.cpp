// Feeds arbitrary bytes to a history directory as its "status" summary,
// reads it, and writes the summary back from what was read.
#include "fuzz/HistoryScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HistoryScratch scratch;
    if (!scratch.write("history/status", data, size)) return 0;
    PDHistory& h = scratch.history();
    h.setStatus(1);
    h.readHeader();
    h.writeHeader();
    h.readHeader();
    return 0;
}
