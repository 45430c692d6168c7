// Reading and writing a tree of 10^4, 10^5 and 10^6 attributes (about
// 0.45, 4.5 and 45 MB in the text form) as a text file and as a binary
// file. Beside the text read, a bytes-only scan of the same file (read in
// blocks, every byte classified as blank or not) gives the reference the
// reader is measured against in the same run; the ×10 sizes show growth.
#include "io/objectstream/COItem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSettingsPerGroup = 100;

// Groups of 100 attributes each: settings of a user configuration, a third
// of them numbers and the rest texts with blanks.
COItem* makeTree(int attributes) {
    COItem* root = COItem::create(COItem::CompositeKind);
    root->setName("UserConfig");
    for (int g = 0; g < attributes / kSettingsPerGroup; ++g) {
        COItem* group = COItem::create(COItem::CompositeKind);
        group->setName(("Group" + std::to_string(g)).c_str());
        root->addChild(group);
        for (int a = 0; a < kSettingsPerGroup; ++a) {
            COItem* setting = COItem::create(COItem::AttributeKind);
            setting->setName(("Setting" + std::to_string(a)).c_str());
            setting->setString(a % 3 ? "a value with blanks" : "12.500000000000000", nullptr);
            group->addChild(setting);
        }
    }
    return root;
}

struct Scratch {
    Scratch() {
        char pattern[] = "/tmp/qarcore-bench-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        dir = made ? made : "/tmp";
    }
    ~Scratch() {
        std::remove((dir + "/tree.txt").c_str());
        std::remove((dir + "/tree.bin").c_str());
        ::rmdir(dir.c_str());
    }
    std::string path(int format) const { return dir + (format == COItem::TextForm ? "/tree.txt" : "/tree.bin"); }
    std::string dir;
};

long fileSize(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    return size;
}

// The file of the tree in the form, written once.
std::string writtenTree(const Scratch& scratch, int format, int attributes) {
    COItem* tree = makeTree(attributes);
    std::string path = scratch.path(format);
    COItem::write(tree, path.c_str(), format);
    deleteItem(tree);
    return path;
}

void BM_Write(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    Scratch scratch;
    COItem* tree = makeTree(static_cast<int>(state.range(1)));
    std::string path = scratch.path(format);
    for (auto _ : state)
        benchmark::DoNotOptimize(COItem::write(tree, path.c_str(), format));
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    deleteItem(tree);
}

void BM_Read(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    Scratch scratch;
    const std::string path = writtenTree(scratch, format, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        COItem* back = nullptr;
        benchmark::DoNotOptimize(COItem::read(back, path.c_str(), format));
        deleteItem(back);
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
}

// The reference: the same text file read in blocks through a C stream and
// every byte looked at once, which is the least any reader must do.
void BM_ScanBytes(benchmark::State& state) {
    Scratch scratch;
    const std::string path = writtenTree(scratch, COItem::TextForm, static_cast<int>(state.range(0)));
    std::vector<unsigned char> block(1 << 16);
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::size_t blanks = 0;
        for (std::size_t n; f && (n = std::fread(block.data(), 1, block.size(), f)) > 0;) {
            // A count per block that the compiler can keep in vector lanes.
            std::uint32_t inBlock = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const unsigned char c = block[i];
                inBlock += static_cast<std::uint32_t>(c == ' ') + static_cast<std::uint32_t>(c == '\n') +
                           static_cast<std::uint32_t>(c == '\t') + static_cast<std::uint32_t>(c == '\r');
            }
            blanks += inBlock;
        }
        if (f)
            std::fclose(f);
        benchmark::DoNotOptimize(blanks);
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int format : {COItem::TextForm, COItem::BinaryForm})
        for (int attributes : {10000, 100000, 1000000})
            b->Args({format, attributes});
}

}  // namespace

BENCHMARK(BM_Write)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanBytes)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
