// Walking the members of one smart part one call at a time (each call finds
// the part and the member again by serial in the index, so a walk of n
// members costs n look-ups, not n list walks), and the domain extent
// suggestion over a flat model (one visitor pass over the objects).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

namespace {

void WalkMembersOfOnePart(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Project project{PRJGeometricModel::standardModel};
    auto* block = new PRJSolidCuboid();
    project.insertObject(nullptr, block);
    qarserial serial;
    block->getSerial(serial);
    PRJHoleRecord hole;
    ReferenceIdentity identity;
    std::snprintf(identity.name, sizeof identity.name, "Hole");
    identitybytes::write(hole.data(), identity);
    hole.setInt32(PRJHoleRecord::FacePosition, 1);
    for (int i = 0; i < n; ++i) project.addBlockHole(serial, hole, 0);
    std::int64_t walked = 0;
    for (auto _ : state) {
        ReferenceIdentity out;
        for (int i = 0; i < n; ++i) {
            project.nextMemberIdentity(out, serial, i == 0 ? 0 : 1);
            if (!out.serial.reversed().isNull()) ++walked;
        }
        benchmark::DoNotOptimize(out);
    }
    state.counters["walked"] = static_cast<double>(walked);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WalkMembersOfOnePart)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond)->Complexity();

void SuggestDomainExtent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Project project{PRJGeometricModel::standardModel};
    for (int i = 0; i < n; ++i) {
        auto* cuboid = new PRJSolidCuboid();
        project.insertObject(nullptr, cuboid);
        cuboid->translateInGlobal(static_cast<double>(i % 100), static_cast<double>(i / 100), 0.0);
    }
    double origin[3] = {}, size[3] = {};
    for (auto _ : state) {
        project.suggestDomainExtent(origin, size);
        benchmark::DoNotOptimize(size);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SuggestDomainExtent)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
