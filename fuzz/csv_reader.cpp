// Feeds arbitrary bytes to the CSV reader as a file, both as text cells and
// as numbers, with separators taken from the input itself.
#include "io/CsvReader.h"

#include "fuzz/ScratchFile.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the separator; the rest is the file.
    const char separator = static_cast<char>(data[0]);
    static const ScratchFile scratch("csv");
    if (!scratch.write(data + 1, size - 1)) return 0;

    CsvReader reader(separator, nullptr);
    std::vector<std::vector<std::string>> text;
    std::vector<std::vector<double>> numbers;
    reader.readCsvFile(scratch.path(), text, 0);
    reader.readNumbers(scratch.path(), numbers, size % 4);
    double value = 0;
    stringToDouble(std::string(reinterpret_cast<const char*>(data), size), value);
    return 0;
}
