/*
 * Imports a die's heat sources from a CSV file into its sheet, scales their power and prints every
 * row with its flag. The die's dimensions, the sheet's owner and the length unit are set before
 * the import, so that the rows are read in the right unit and checked against the right die. The
 * temporary file is removed whether or not the import worked.
 */
#include "DemoStep.h"

#include "datasets/die/DieDataSet.h"
#include "properties/NumericValue.h"
#include "properties/StringProperty.h"
#include "smartparts/GODie.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace qardata;

static DemoStep dieSheets(90, "A die's discrete sources: CSV import, the die's check, power scaled by 2", [] {
    const std::string file = "/tmp/qarcore-demo-die-" + std::to_string(::getpid()) + ".csv";
    {
        // The inner block ends the stream's life, so the file is flushed and closed before it is
        // imported.
        std::ofstream out(file);
        out << "core,0,4,0,4,1.5\n"
               "cache,4,8,0,4,0.5\n"
               "io ring,2,10,5,9,0.25\n";
    }
    GODie die;
    // In metres, so the die measures 10 by 8 mm. The last source in the file runs to y = 9 mm and
    // so reaches past the edge.
    die.sizeX = 0.01;
    die.sizeY = 0.008;
    die.sizeZ = 0.0005;
    DieDataSet sheet(nullptr);
    sheet.setOwner(&die);
    sheet.powerDissipationType.setValue(1);
    // Makes the file's 4 mean 4 mm, which prints as 0.0040 m.
    sheet.sizeLengthUnit.setValue(2); // mm
    const bool imported = sheet.discreteSources.importFromCSV(file);
    std::remove(file.c_str());
    std::printf("  imported: %s, rows: %llu, the die's check: %s\n", imported ? "yes" : "no",
                static_cast<unsigned long long>(sheet.discreteSources.getNumberOfRows()),
                sheet.discreteSources.getRowsValid() ? "all good" : "bad rows flagged");
    if (!imported) return 1;
    // Doubles the power of the rows, so the 1.5 W of the core becomes 3 W.
    sheet.scalePower(2.0);
    const std::vector<unsigned>& flags = sheet.discreteSources.getRowFlags();
    for (std::uint64_t r = 0; r < sheet.discreteSources.getNumberOfRows(); ++r) {
        const TableRow& row = *sheet.discreteSources.getRow(r);
        // Columns 1 to 5 hold numbers and column 0 the name; the casts are unchecked and rely on
        // that layout.
        auto number = [&](std::size_t c) { return static_cast<NumericValue<double>*>(row[c])->getStoredValue(); };
        // A row without an entry in the flag list prints as 0.
        std::printf("  %-8s x %.4f..%.4f m  y %.4f..%.4f m  %.3f W  flag %u\n",
                    static_cast<StringProperty*>(row[0])->getStoredValue().c_str(), number(1), number(2), number(3),
                    number(4), number(5), r < flags.size() ? flags[r] : 0u);
    }
    return 0;
});
