// Result fields of grid domains of 10^5, 10^6 and 10^7 cells (0.4, 4 and
// 40 MB of floats): writing and reading the field file of a solution part
// in the machine's byte order and in the other one, against a memcpy of
// the same bytes in the same run; the ×10 sizes show growth. Reading moves
// the values in one block, the other order reverses them block by block;
// writing the other byte order swaps through a small block.
// cellCentredField averages the faces of an x component to cell centres,
// one pass over the field. The files live in a scratch solution directory
// below /tmp, so the page cache rather than the disk sets the pace.
// A new file put in place of an old one costs the file system more than
// a memcpy of its bytes: fresh cache pages, their blocks to reserve, the
// writing-out it starts when a rename replaces a file and the old file's
// pages to free. BM_PlainWriteRename is that floor, measured in the same
// run: the same bytes written with bare system calls to a new file in the
// same directory and renamed over the old one.
#include "solution/PDDirectory.h"
#include "solution/PDMsp.h"
#include "solution/PSDArray.h"

#include "io/SysFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The cell counts of each size, one solution part each.
struct Extents {
    std::uint32_t nx, ny, nz;
};
constexpr Extents kSizes[] = {{50, 40, 50}, {100, 100, 100}, {250, 200, 200}};
constexpr int kSizeCount = 3;
constexpr std::int32_t kPressure = 1, kXVelocity = 2;

std::int64_t bytesOf(int size) {
    const Extents& e = kSizes[size];
    return std::int64_t(e.nx) * e.ny * e.nz * 4;
}

// One solution part per size with its counts, shared by every benchmark.
struct Scratch {
    Scratch() {
        char pattern[] = "/tmp/qarcore-bench-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        root = std::make_unique<PDDirectory>(made ? made : "", 0, -1);
        root->updatePath();
        root->build();
        for (int size = 0; size < kSizeCount; ++size) {
            const Extents& e = kSizes[size];
            const std::string catalog = std::string(root->path()) + "msp_" + std::to_string(size);
            SysFile dir(catalog.c_str());
            dir.makeDirectory();
            SysFile header((catalog + "/catalog").c_str());
            header.open(1, 1);
            header.printf(" NX:%u NY:%u NZ:%u NT:0\n RANGES:0 \n", e.nx, e.ny, e.nz);
            header.close();
            parts[size] = new PDMsp(static_cast<unsigned>(size), 0, nullptr);
            root->appendChild(parts[size]);
            parts[size]->build();
            values[size] = std::make_unique<PSDArray>(e.nx, e.ny, e.nz);
            for (std::uint32_t n = 0; n < values[size]->size(); ++n)
                values[size]->data()[n] = static_cast<float>(n % 1000);
        }
    }
    ~Scratch() { root->remove(); }
    // The field file written in the other byte order.
    void writeSwapped(int size, std::int32_t id) {
        const std::string path = std::string(parts[size]->endDirectory()->path()) + PDMsp::variableName(id);
        SysFile f(path.c_str());
        f.open(1, 0);
        const std::int32_t otherOrder = 0x01000000;
        f.write(&otherOrder, 4);
        values[size]->writeSwapped(f);
        f.close();
    }
    std::unique_ptr<PDDirectory> root;
    PDMsp* parts[kSizeCount] = {};
    std::unique_ptr<PSDArray> values[kSizeCount];
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

void BM_Memcpy(benchmark::State& state) {
    Scratch& s = scratch();
    const int size = static_cast<int>(state.range(0));
    std::vector<float> target(s.values[size]->size());
    for (auto _ : state) {
        std::memcpy(target.data(), s.values[size]->data(), static_cast<std::size_t>(bytesOf(size)));
        benchmark::DoNotOptimize(target.data());
    }
    state.SetBytesProcessed(state.iterations() * bytesOf(size));
}

void BM_WriteResultField(benchmark::State& state) {
    Scratch& s = scratch();
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(s.parts[size]->writeResultField(kPressure, *s.values[size], 1));
    state.SetBytesProcessed(state.iterations() * bytesOf(size));
}

// Every byte or nothing, as a careful plain program checks it.
bool writeWhole(int fd, const void* data, std::size_t count) {
    const char* at = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t n = ::write(fd, at, count);
        if (n <= 0) return false;
        at += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

void BM_PlainWriteRename(benchmark::State& state) {
    Scratch& s = scratch();
    const int size = static_cast<int>(state.range(0));
    const std::string target = std::string(s.parts[size]->endDirectory()->path()) + "PlainReference";
    const std::string fresh = target + ".new";
    const std::int32_t word = 0;
    for (auto _ : state) {
        const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool written = fd >= 0 && writeWhole(fd, &word, 4) &&
                             writeWhole(fd, s.values[size]->data(), static_cast<std::size_t>(bytesOf(size)));
        const bool closed = fd >= 0 && ::close(fd) == 0;
        if (!written || !closed || std::rename(fresh.c_str(), target.c_str()) != 0) {
            state.SkipWithError("the plain write failed");
            break;
        }
    }
    ::unlink(target.c_str());
    state.SetBytesProcessed(state.iterations() * bytesOf(size));
}

void BM_WriteSwapped(benchmark::State& state) {
    Scratch& s = scratch();
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state)
        s.writeSwapped(size, kPressure);
    state.SetBytesProcessed(state.iterations() * bytesOf(size));
}

void BM_ReadResultField(benchmark::State& state) {
    Scratch& s = scratch();
    const int size = static_cast<int>(state.range(0));
    s.parts[size]->writeResultField(kPressure, *s.values[size], 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.parts[size]->resultField(1, kPressure));
    state.SetBytesProcessed(state.iterations() * bytesOf(size));
}

void BM_ReadSwappedResultField(benchmark::State& state) {
    Scratch& s = scratch();
    const int size = static_cast<int>(state.range(0));
    s.writeSwapped(size, kPressure);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.parts[size]->resultField(1, kPressure));
    state.SetBytesProcessed(state.iterations() * bytesOf(size));
}

void BM_CellCentredField(benchmark::State& state) {
    Scratch& s = scratch();
    const int size = static_cast<int>(state.range(0));
    s.parts[size]->writeResultField(kXVelocity, *s.values[size], 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.parts[size]->cellCentredField(kXVelocity, 0, 1));
    state.SetItemsProcessed(state.iterations() * bytesOf(size) / 4);
}

}  // namespace

BENCHMARK(BM_Memcpy)->DenseRange(0, kSizeCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteResultField)->DenseRange(0, kSizeCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteRename)->DenseRange(0, kSizeCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSwapped)->DenseRange(0, kSizeCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadResultField)->DenseRange(0, kSizeCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSwappedResultField)->DenseRange(0, kSizeCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellCentredField)->DenseRange(0, kSizeCount - 1)->Unit(benchmark::kMillisecond);
