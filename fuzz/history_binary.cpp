// Feeds arbitrary bytes to the binary history files: the first byte picks
// "mask", "points", "residual" or "monitor", the next eight give the counts
// of a summary, and the rest is the file. Then the residual table, the
// monitor tables and the point registry are read.
#include "fuzz/HistoryScratch.h"
#include "solution/PDHistoryFile.h"
#include "solution/PSDHistoryRecords.h"

#include <cstdio>
#include <map>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HistoryScratch scratch;
    if (size < 9) return 0;
    static const char* const kFiles[] = {"history/mask", "history/points", "history/residual", "history/monitor"};
    const char* target = kFiles[data[0] % 4];
    char summary[256];
    std::snprintf(summary, sizeof summary, " Variables:%d %d\n Monitor:%d\n Iterations:0 0 %d 0\n Time:0 0\n",
                  data[1] % 8, data[2] % 8, static_cast<int>(data[3]) - 2, static_cast<int>(data[4]) * 100000);
    if (!scratch.write("history/status", summary) || !scratch.write(target, data + 9, size - 9)) return 0;
    PDHistory& h = scratch.history();
    h.setStatus(1);
    h.monitorNode()->clearCache();
    h.readHeader();
    auto residuals = h.readResiduals();
    auto all = h.monitorTable(nullptr);
    std::map<qarserial, std::unique_ptr<PSDHistoryTable>> tables;
    std::uint32_t largest = 0;
    h.pointIndex(qarserial(1, 2, 3, 4), largest);
    h.monitorTables(tables);
    qarserial s;
    h.pointSerial(data[5], s);
    h.variableListMatchesFile();
    scratch.write(target, nullptr, 0);
    return 0;
}
