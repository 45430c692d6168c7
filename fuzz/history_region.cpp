// Feeds arbitrary bytes to a history directory as its region history
// "regiont" and reads it in whichever form it is taken for.
#include "fuzz/HistoryScratch.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HistoryScratch scratch;
    if (!scratch.write("history/regiont", data, size)) return 0;
    PDHistory& h = scratch.history();
    h.setStatus(1);
    std::vector<RegionHistoryRecord> records;
    h.regionFileVersion();
    h.readRegionValues(nullptr, records);
    const qarserial filter(1, 0, 0, 0);
    h.readRegionValues(&filter, records);
    return 0;
}
