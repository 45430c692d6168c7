// 1,000 dotted-path look-ups in a tree of 10,000 attributes.
#include "io/objectstream/COItem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_Lookup(benchmark::State& state) {
    COItem* root = COItem::create(COItem::CompositeKind);
    root->setName("UserConfig");
    std::vector<std::string> keys;
    for (int g = 0; g < 100; ++g)
        for (int a = 0; a < 100; ++a) {
            keys.push_back("Group" + std::to_string(g) + ".Key" + std::to_string(a));
            root->add(keys.back().c_str());
            root->setInt(a, keys.back().c_str());
        }
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 1000; ++i) {
            int value = 0;
            // The stride scatters the look-ups: 7919 shares no factor with the 10,000 keys, so the
            // 1,000 reads hit 1,000 different ones. For i = 2, 15838 % 10000 = 5838, which is
            // Group58.Key38. The largest product, 999 * 7919, stays under eight million and fits
            // an int.
            root->getInt(value, keys[static_cast<std::size_t>(i * 7919) % keys.size()].c_str());
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    deleteItem(root);
}

}  // namespace

BENCHMARK(BM_Lookup)->Unit(benchmark::kMillisecond);
