// Reading and writing a tree of about 1 MB as a text file and the same tree
// as a binary file.
#include "io/objectstream/COItem.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Groups of attributes, about 1 MB in the text form.
COItem* makeTree() {
    COItem* root = COItem::create(COItem::CompositeKind);
    root->setName("UserConfig");
    for (int g = 0; g < 200; ++g) {
        std::string group = "Group" + std::to_string(g);
        for (int a = 0; a < 100; ++a) {
            std::string key = group + ".Setting" + std::to_string(a);
            root->add(key.c_str());
            root->setString(a % 3 ? "a value with blanks" : "12.500000000000000", key.c_str());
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

void BM_Write(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    Scratch scratch;
    COItem* tree = makeTree();
    std::string path = scratch.path(format);
    for (auto _ : state)
        benchmark::DoNotOptimize(COItem::write(tree, path.c_str(), format));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f) {
        std::fseek(f, 0, SEEK_END);
        state.SetBytesProcessed(state.iterations() * std::ftell(f));
        std::fclose(f);
    }
    deleteItem(tree);
}

void BM_Read(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    Scratch scratch;
    COItem* tree = makeTree();
    std::string path = scratch.path(format);
    COItem::write(tree, path.c_str(), format);
    deleteItem(tree);
    for (auto _ : state) {
        COItem* back = nullptr;
        benchmark::DoNotOptimize(COItem::read(back, path.c_str(), format));
        deleteItem(back);
    }
}

}  // namespace

BENCHMARK(BM_Write)->Arg(COItem::TextForm)->Arg(COItem::BinaryForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Arg(COItem::TextForm)->Arg(COItem::BinaryForm)->Unit(benchmark::kMillisecond);
