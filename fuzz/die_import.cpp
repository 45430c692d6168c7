// Feeds arbitrary bytes to a die sheet's source imports as a CSV file: the
// first byte picks the table (discrete or total coverage), the sheet's
// source type and the shown units; the rest is the file.
#include "datasets/die/DieDataSet.h"
#include "smartparts/GODie.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
struct ScratchFile {
    std::string path = "/tmp/qarcore-fuzz-die-" + std::to_string(::getpid()) + ".csv";
    ~ScratchFile() { std::remove(path.c_str()); }
};
const std::string& scratchFile() {
    static const ScratchFile file;
    return file.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned choice = data[0];
    std::FILE* f = std::fopen(scratchFile().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);

    GODie die;
    die.sizeX = 0.01;
    die.sizeY = 0.01;
    die.sizeZ = 0.001;
    qardata::DieDataSet sheet(nullptr);
    sheet.setOwner(&die);
    sheet.sourceType.setValue((choice >> 1) & 1);
    sheet.sizeLengthUnit.setValue((choice >> 2) & 7);
    sheet.powerUnit.setValue((choice >> 5) & 7);
    if (choice & 1) {
        if (sheet.totalCoverageSources.importFromCSV(scratchFile())) {
            std::vector<double> values;
            sheet.getTotalCoverageValues(values);
            sheet.scalePower(2.0);
        }
    } else if (sheet.discreteSources.importFromCSV(scratchFile())) {
        std::vector<qardata::DieDiscreteSourceRecord> records;
        sheet.getDiscreteSources(records);
        sheet.setDiscreteSources(records);
        std::vector<unsigned> flags;
        sheet.validateRows(flags);
    }
    return 0;
}
