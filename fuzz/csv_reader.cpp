// Feeds arbitrary bytes to the CSV reader as a file, both as text cells and
// as numbers, with separators taken from the input itself.
#include "io/CsvReader.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// One scratch file per fuzzing process, removed when the process ends.
struct ScratchFile {
    std::string path = "/tmp/qarcore-fuzz-csv-" + std::to_string(::getpid()) + ".csv";
    ~ScratchFile() { std::remove(path.c_str()); }
};
const std::string& scratchFile() {
    static const ScratchFile file;
    return file.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the separator; the rest is the file.
    const char separator = static_cast<char>(data[0]);
    std::FILE* f = std::fopen(scratchFile().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);

    CsvReader reader(separator, nullptr);
    std::vector<std::vector<std::string>> text;
    std::vector<std::vector<double>> numbers;
    reader.readCsvFile(scratchFile(), text, 0);
    reader.readNumbers(scratchFile(), numbers, size % 4);
    double value = 0;
    stringToDouble(std::string(reinterpret_cast<const char*>(data), size), value);
    return 0;
}
