// Cost of building a large model object by object, of finding an entity of
// it by its serial, and of one whole walk of the model. The model holds 10^5
// objects in 100 assemblies of 1000 blocks each.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/Project.h"

namespace {

constexpr int assemblies = 100;
constexpr int blocksPerAssembly = 1000;

struct LargeModel {
    Project project{0xFFFFFFFFu};
    std::vector<qarserial> serials;

    LargeModel() {
        serials.reserve(assemblies * (blocksPerAssembly + 1));
        for (int a = 0; a < assemblies; ++a) {
            auto* group = new PRJAssembly();
            project.insertObject(nullptr, group);
            serials.push_back(exchange(*group));
            for (int b = 0; b < blocksPerAssembly; ++b) {
                auto* block = new PRJCutOut();
                project.insertObject(group, block);
                serials.push_back(exchange(*block));
            }
        }
    }
    static qarserial exchange(const PRJEntity& e) {
        qarserial s;
        e.getSerial(s);
        return s;
    }
};

LargeModel& model() {
    static LargeModel m;
    return m;
}

// Every insertion checks the object's serial against the whole model, so
// this shows whether that check stays a look-up as the model grows.
void BuildLargeModel(benchmark::State& state) {
    for (auto _ : state) {
        LargeModel built;
        benchmark::DoNotOptimize(built.serials.data());
    }
}
BENCHMARK(BuildLargeModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void FindBySerialInLargeModel(benchmark::State& state) {
    LargeModel& m = model();
    std::size_t i = 0;
    // A stride through the serials so that consecutive look-ups land in
    // different assemblies.
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.project.findBySerial(m.serials[i]));
        i = (i + 7919) % m.serials.size();
    }
}
BENCHMARK(FindBySerialInLargeModel);

struct Counter : QARVisitor {
    using QARVisitor::visit;
    long count = 0;
    void visit(PRJCutOut*) override { ++count; }
    bool visitsUnavailableObjects() override { return true; }
};

void WalkLargeModel(benchmark::State& state) {
    LargeModel& m = model();
    for (auto _ : state) {
        Counter counter;
        m.project.accept(counter);
        benchmark::DoNotOptimize(counter.count);
    }
}
BENCHMARK(WalkLargeModel)->Unit(benchmark::kMillisecond);

}  // namespace
