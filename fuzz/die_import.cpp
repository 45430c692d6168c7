// Feeds arbitrary bytes to a die sheet's source imports as a CSV file: the
// first byte picks the table (discrete or total coverage), the sheet's
// source type and the shown units; the rest is the file.
#include "datasets/die/DieDataSet.h"
#include "smartparts/GODie.h"

#include "fuzz/ScratchFile.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned choice = data[0];
    static const ScratchFile scratch("die");
    if (!scratch.write(data + 1, size - 1)) return 0;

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
        if (sheet.totalCoverageSources.importFromCSV(scratch.path())) {
            std::vector<double> values;
            sheet.getTotalCoverageValues(values);
            sheet.scalePower(2.0);
        }
    } else if (sheet.discreteSources.importFromCSV(scratch.path())) {
        std::vector<qardata::DieDiscreteSourceRecord> records;
        sheet.getDiscreteSources(records);
        sheet.setDiscreteSources(records);
        std::vector<unsigned> flags;
        sheet.validateRows(flags);
    }
    return 0;
}
