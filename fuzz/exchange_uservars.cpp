// Feeds arbitrary bytes to the exchange reader and the user-variable reader
// (the same bytes as both files) and reads every group, row and setting.
#include "fuzz/HistoryScratch.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HistoryScratch scratch;
    if (!scratch.write("Exchange/exchange", data, size) || !scratch.write("uvardata/userdata", data, size)) return 0;
    PDExchange& x = scratch.exchange();
    x.totalCount();
    std::vector<float> row(64);
    std::int32_t count = 0, id = 0;
    for (int more = x.firstGroup(count); more; more = x.nextGroup(count))
        while (x.nextRow(id, row.data(), static_cast<std::int32_t>(row.size()))) {
        }
    PDUserVariableRecord record;
    scratch.vars().read(record);
    return 0;
}
