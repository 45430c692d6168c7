// Cost of the project's attribute store at model sizes: finding one of 10^5
// attributes by its serial through the project, importing 10^4 records with
// the identical-attribute search of every add, and purging 10^4 attributes
// that nothing uses.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/attributes/PRJProperty.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"

namespace {

const qarserial noParent(0, 0, 0, 0);

Project::AttributeBlock fluidBlock(int i) {
    Project::AttributeBlock block;
    block.setInt32(0, 1);
    block.setText(Project::attributeBlockRecord + PRJProperty::nameOffset, 33, ("Fluid " + std::to_string(i)).c_str());
    block.setFloat(Project::attributeBlockRecord + 120, 1.0f + static_cast<float>(i));
    return block;
}

void fill(Project& p, int n, std::vector<qarserial>* serials) {
    for (int i = 0; i < n; ++i) {
        auto block = fluidBlock(i);
        PRJProperty* made = nullptr;
        p.addAttributeFromRecord(1, block.data() + Project::attributeBlockRecord, &made, noParent);
        if (serials && made) {
            ReferenceIdentity id;
            made->getIdentity(id);
            serials->push_back(id.serial);
        }
    }
}

void LookUpBySerial(benchmark::State& state) {
    Project p(ReferenceIdentity{});
    std::vector<qarserial> serials;
    fill(p, static_cast<int>(state.range(0)), &serials);
    p.findBySerial(serials.front());  // the first look-up builds the index
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.findBySerial(serials[i]));
        i = (i + 7919) % serials.size();
    }
}
BENCHMARK(LookUpBySerial)->Arg(1000)->Arg(100000);

// Every record carries a serial, so every add searches its kind's list.
void ImportWithDeDuplication(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Project::AttributeBlock> blocks;
    for (int i = 0; i < n; ++i) {
        blocks.push_back(fluidBlock(i));
        blocks.back().setUInt32(Project::attributeBlockRecord, 0x10000000u + static_cast<std::uint32_t>(i));
    }
    for (auto _ : state) {
        Project p(ReferenceIdentity{});
        for (auto block : blocks) p.addAttributeFromBlock(block, noParent);
        benchmark::DoNotOptimize(p.getAttributeLists()->count(1));
    }
}
BENCHMARK(ImportWithDeDuplication)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void PurgeUnused(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Project p(ReferenceIdentity{});
        fill(p, static_cast<int>(state.range(0)), nullptr);
        state.ResumeTiming();
        p.purgeUnusedAttributes();
    }
}
BENCHMARK(PurgeUnused)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
