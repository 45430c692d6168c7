// Cost of building a large model object by object, of finding an entity of
// it by its serial, and of one whole walk of the model. The models hold 10^4
// and 10^5 objects in assemblies of 1000 blocks each, so that each figure
// shows its growth over ten times the objects. The look-up by serial is
// measured beside a plain hash map from the same serial bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJComposite.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/Project.h"

namespace {

constexpr int blocksPerAssembly = 1000;

struct LargeModel {
    Project project{0xFFFFFFFFu};
    std::vector<qarserial> serials;

    explicit LargeModel(int assemblies) {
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

// The model of about the given number of objects, built once.
LargeModel& model(std::int64_t objects) {
    static std::map<std::int64_t, std::unique_ptr<LargeModel>> built;
    std::unique_ptr<LargeModel>& m = built[objects];
    if (!m) m = std::make_unique<LargeModel>(static_cast<int>(objects / blocksPerAssembly));
    return *m;
}

// Every insertion checks the object's serial against the whole model, so
// this shows whether that check stays a look-up as the model grows.
void BuildLargeModel(benchmark::State& state) {
    for (auto _ : state) {
        LargeModel built(static_cast<int>(state.range(0) / blocksPerAssembly));
        benchmark::DoNotOptimize(built.serials.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BuildLargeModel)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->Complexity();

// The reference: a hash map keyed by the serial's sixteen bytes.
struct SerialBytesHash {
    std::size_t operator()(const qarserial& s) const {
        const std::uint32_t words[4] = {s.index(), s.seconds(), s.userId(), s.machineId()};
        char bytes[sizeof words];
        std::memcpy(bytes, words, sizeof words);
        return std::hash<std::string_view>()(std::string_view(bytes, sizeof bytes));
    }
};

// A stride through the serials so that consecutive look-ups land in
// different assemblies.
constexpr std::size_t stride = 7919;

void FindBySerialInLargeModel(benchmark::State& state) {
    LargeModel& m = model(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.project.findBySerial(m.serials[i]));
        i = (i + stride) % m.serials.size();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FindBySerialInLargeModel)->Arg(10000)->Arg(100000)->Complexity(benchmark::oLogN);

void HashMapReferenceInLargeModel(benchmark::State& state) {
    LargeModel& m = model(state.range(0));
    std::unordered_map<qarserial, const PRJEntity*, SerialBytesHash> reference;
    for (const qarserial& s : m.serials) reference.emplace(s, m.project.findBySerial(s));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference.find(m.serials[i]));
        i = (i + stride) % m.serials.size();
    }
}
BENCHMARK(HashMapReferenceInLargeModel)->Arg(10000)->Arg(100000);

// Both look-ups over the same strides, taken in turns of 10^5 so that each
// sees the same state of the machine; "ratio" is the hash map's time over
// the project's (1 when the project is as fast). While no serial changes,
// the project's look-up answers from its table alone; "checked_ns" is the
// hash map that asks the entity found whether it still bears the serial, a
// read of an object somewhere in the model's heap, which is what each
// look-up cost while the index asked every time.
void FindBySerialAgainstHashMap(benchmark::State& state) {
    LargeModel& m = model(state.range(0));
    std::unordered_map<qarserial, const PRJEntity*, SerialBytesHash> reference;
    for (const qarserial& s : m.serials) reference.emplace(s, m.project.findBySerial(s));
    using Clock = std::chrono::steady_clock;
    constexpr int turn = 100000;
    Clock::duration projectTime{}, referenceTime{}, checkedTime{};
    std::size_t i = 0, j = 0, c = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int k = 0; k < turn; ++k) {
            benchmark::DoNotOptimize(m.project.findBySerial(m.serials[i]));
            i = (i + stride) % m.serials.size();
        }
        const auto middle = Clock::now();
        for (int k = 0; k < turn; ++k) {
            benchmark::DoNotOptimize(reference.find(m.serials[j]));
            j = (j + stride) % m.serials.size();
        }
        const auto plain = Clock::now();
        for (int k = 0; k < turn; ++k) {
            const qarserial& s = m.serials[c];
            const auto found = reference.find(s);
            benchmark::DoNotOptimize(found != reference.end() && found->second->hasSerial(s));
            c = (c + stride) % m.serials.size();
        }
        projectTime += middle - start;
        referenceTime += plain - middle;
        checkedTime += Clock::now() - plain;
    }
    const double lookups = static_cast<double>(state.iterations()) * turn;
    state.counters["project_ns"] = std::chrono::duration<double, std::nano>(projectTime).count() / lookups;
    state.counters["hashmap_ns"] = std::chrono::duration<double, std::nano>(referenceTime).count() / lookups;
    state.counters["checked_ns"] = std::chrono::duration<double, std::nano>(checkedTime).count() / lookups;
    state.counters["ratio"] = std::chrono::duration<double>(referenceTime).count() /
                              std::chrono::duration<double>(projectTime).count();
}
BENCHMARK(FindBySerialAgainstHashMap)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The worst case for the index: a serial may have changed before every
// look-up (the writable serial of an object is taken each time), so each
// answer is asked of its entity again, as every look-up once was.
void FindBySerialWhileSerialsChange(benchmark::State& state) {
    LargeModel& m = model(state.range(0));
    PRJEntity* touched = m.project.findBySerial(m.serials.front());
    std::size_t i = 0;
    for (auto _ : state) {
        const qarserial same = touched->serial();
        touched->serial() = same;
        benchmark::DoNotOptimize(m.project.findBySerial(m.serials[i]));
        i = (i + stride) % m.serials.size();
    }
}
BENCHMARK(FindBySerialWhileSerialsChange)->Arg(10000)->Arg(100000);

// One container filled with n children while unique child names are on:
// every child comes with the same name, so each one is numbered ("Block:1",
// "Block:2", ...) after a test against all the names before it, and every
// tenth child brings a numbered name of its own that may clash too.
void FillContainerWithUniqueNames(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<PRJCutOut*> blocks;
    for (auto _ : state) {
        state.PauseTiming();
        blocks.clear();
        for (int i = 0; i < n; ++i) {
            blocks.push_back(new PRJCutOut());
            blocks.back()->setName(i % 10 == 9 ? ("Block:" + std::to_string(i / 2)).c_str() : "Block");
        }
        auto container = std::make_unique<PRJAssembly>();
        PRJComposite::enableUniqueChildNames();
        state.ResumeTiming();
        for (PRJCutOut* block : blocks) container->addChild(block);
        state.PauseTiming();
        PRJComposite::disableUniqueChildNames();
        benchmark::DoNotOptimize(container->getChildCount());
        container.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(FillContainerWithUniqueNames)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Complexity(benchmark::oNLogN);

struct Counter : QARVisitor {
    using QARVisitor::visit;
    long count = 0;
    void visit(PRJCutOut*) override { ++count; }
    bool visitsUnavailableObjects() override { return true; }
};

void WalkLargeModel(benchmark::State& state) {
    LargeModel& m = model(state.range(0));
    using Clock = std::chrono::steady_clock;
    Clock::duration walked{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Counter counter;
        m.project.accept(counter);
        benchmark::DoNotOptimize(counter.count);
        walked += Clock::now() - start;
    }
    state.counters["ns_per_object"] = std::chrono::duration<double, std::nano>(walked).count() /
                                      (static_cast<double>(state.iterations()) * static_cast<double>(m.serials.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WalkLargeModel)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
