// The de-activated key points and the numbered operations at the size of a
// large model. Removing each of 10^4 positions from 10^4 takes the first
// same key point of a front-to-back walk, so the job is O(m n) at worst
// (here about half of it, as each position sits in the middle on average).
// The numbered operations dispatch by table index, so 10^5 mixed codes cost
// what their operations cost, not a search over the codes.
#include "model/project/PRJDeactiveKeypoints.h"
#include "model/project/Project.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

std::vector<float> positions(std::size_t n) {
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = 0.001f * static_cast<float>(i);
    return out;
}

void removeKeypoints(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const std::vector<float> stored = positions(n);
    // Removed from the middle outwards, so no removal hits the front.
    std::vector<float> removed;
    for (std::size_t i = 0; i < n; ++i) removed.push_back(stored[(i * 7919) % n]);
    for (auto _ : state) {
        PRJDeactiveKeypoints k;
        k.add(1, stored.data(), stored.size());
        k.remove(1, removed.data(), removed.size());
        benchmark::DoNotOptimize(k.count(1));
    }
}
BENCHMARK(removeKeypoints)->Arg(10000)->Unit(benchmark::kMillisecond);

void mixedNumberedOperations(benchmark::State& state) {
    Project project(0xFFFFFFFFu);
    std::vector<unsigned char> block(1024, 0);
    const float position = 0.5f;
    const std::int32_t codes[] = {806, 808, 410, 731, 732, 603, 302, 740};
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (int i = 0; i < 100000; ++i) {
            const std::int32_t code = codes[i % 8];
            switch (code / 100) {
            case 8: {
                const std::int32_t header[2] = {1, 1};
                std::memcpy(block.data(), header, 8);
                std::memcpy(block.data() + 8, &position, 4);
                sum += project.doKeypointOperation(code, block.data(), block.size());
                break;
            }
            case 4: sum += project.doAttributeOperation(code, block.data(), block.size()); break;
            case 6: {
                PRJModelData::Record r;
                project.getModelData(r);
                std::memcpy(block.data(), r.data(), PRJModelData::Record::size);
                sum += project.doProjectOperation(code, block.data(), block.size());
                break;
            }
            case 3: sum += project.doObjectOperation(code, block.data(), block.size()); break;
            default:
                std::memcpy(block.data() + 56, &position, 4);
                sum += project.doSetupOperation(code, block.data(), block.size());
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(mixedNumberedOperations)->Unit(benchmark::kMillisecond);

}  // namespace

