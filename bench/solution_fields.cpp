// Result fields of a 10^7-cell grid domain (40 MB of floats): writing and
// reading the field file of a solution part in the machine's byte order and
// in the other one, against a memcpy of the same buffer. Reading moves the
// values in one block and swaps them in one pass; writing the other byte
// order swaps a copy first. cellCentredField averages the faces of an x
// component to cell centres, one pass over the field. The files live in a
// scratch solution directory below /tmp, so the page cache rather than the
// disk sets the pace.
#include "solution/PDDirectory.h"
#include "solution/PDMsp.h"
#include "solution/PSDArray.h"

#include "io/SysFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t NX = 250, NY = 200, NZ = 200;  // 10^7 cells
constexpr std::int32_t kPressure = 1, kXVelocity = 2;

// One solution part with its counts, shared by every benchmark.
struct Scratch {
    Scratch() {
        char pattern[] = "/tmp/qarcore-bench-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        root = std::make_unique<PDDirectory>(made ? made : "", 0, -1);
        root->updatePath();
        root->build();
        const std::string catalog = std::string(root->path()) + "msp_0";
        SysFile dir(catalog.c_str());
        dir.makeDirectory();
        SysFile header((catalog + "/catalog").c_str());
        header.open(1, 1);
        header.printf(" NX:%u NY:%u NZ:%u NT:0\n RANGES:0 \n", NX, NY, NZ);
        header.close();
        part = new PDMsp(0, 0, nullptr);
        root->appendChild(part);
        part->build();
        values = std::make_unique<PSDArray>(NX, NY, NZ);
        for (std::uint32_t n = 0; n < values->size(); ++n)
            values->data()[n] = static_cast<float>(n % 1000);
    }
    ~Scratch() { root->remove(); }
    // The field file written in the other byte order.
    void writeSwapped(std::int32_t id) {
        const std::string path = std::string(part->endDirectory()->path()) + PDMsp::variableName(id);
        SysFile f(path.c_str());
        f.open(1, 0);
        const std::int32_t otherOrder = 0x01000000;
        f.write(&otherOrder, 4);
        values->writeSwapped(f);
        f.close();
    }
    std::unique_ptr<PDDirectory> root;
    PDMsp* part = nullptr;
    std::unique_ptr<PSDArray> values;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

constexpr std::int64_t kBytes = std::int64_t(NX) * NY * NZ * 4;

void BM_Memcpy(benchmark::State& state) {
    Scratch& s = scratch();
    std::vector<float> target(s.values->size());
    for (auto _ : state) {
        std::memcpy(target.data(), s.values->data(), kBytes);
        benchmark::DoNotOptimize(target.data());
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_WriteResultField(benchmark::State& state) {
    Scratch& s = scratch();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.part->writeResultField(kPressure, *s.values, 1));
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_WriteResultField)->Unit(benchmark::kMillisecond);

void BM_WriteSwapped(benchmark::State& state) {
    Scratch& s = scratch();
    for (auto _ : state)
        s.writeSwapped(kPressure);
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_WriteSwapped)->Unit(benchmark::kMillisecond);

void BM_ReadResultField(benchmark::State& state) {
    Scratch& s = scratch();
    s.part->writeResultField(kPressure, *s.values, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.part->resultField(1, kPressure));
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ReadResultField)->Unit(benchmark::kMillisecond);

void BM_ReadSwappedResultField(benchmark::State& state) {
    Scratch& s = scratch();
    s.writeSwapped(kPressure);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.part->resultField(1, kPressure));
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ReadSwappedResultField)->Unit(benchmark::kMillisecond);

void BM_CellCentredField(benchmark::State& state) {
    Scratch& s = scratch();
    s.part->writeResultField(kXVelocity, *s.values, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.part->cellCentredField(kXVelocity, 0, 1));
    state.SetItemsProcessed(state.iterations() * std::int64_t(NX) * NY * NZ);
}
BENCHMARK(BM_CellCentredField)->Unit(benchmark::kMillisecond);

}  // namespace
