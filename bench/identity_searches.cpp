// Cost of suggesting a grid-constraint name when 2,000 constraints share the
// prefix (the names are gathered once into a set, so the suggestion grows
// as n log n rather than candidates times constraints), and of collecting
// the objects of one type among 100,000 (one visit per object: linear).
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/Project.h"

namespace {

void SuggestGridConstraintName(benchmark::State& state) {
    Project project(PRJGeometricModel::standardModel);
    const auto count = static_cast<std::int32_t>(state.range(0));
    for (std::int32_t n = 0; n < count; ++n) {
        auto made = std::make_unique<PRJGridConstraintP>();
        made->setName(("Fin_" + Project::letterCode(n)).c_str());
        project.getAttributeLists()->add(std::move(made));
    }
    for (auto _ : state) benchmark::DoNotOptimize(project.suggestGridConstraintName("Fin"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SuggestGridConstraintName)->Arg(500)->Arg(1000)->Arg(2000)->Complexity(benchmark::oNLogN);

void CollectObjectsOfType(benchmark::State& state) {
    PRJAssembly assembly;
    const auto count = static_cast<std::int64_t>(state.range(0));
    for (std::int64_t n = 0; n < count; ++n) {
        if (n % 10 == 0)
            assembly.addChild(new PRJSourceCuboid());
        else
            assembly.addChild(new PRJSolidCuboid());
    }
    for (auto _ : state) {
        std::deque<PRJTransfObj*> out;
        PRJGeometricModel::collectObjectsOfType(out, &assembly, PRJSourceCuboid::typeCode, 0);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CollectObjectsOfType)->Arg(25000)->Arg(50000)->Arg(100000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
