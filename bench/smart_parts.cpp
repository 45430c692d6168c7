// Cost of the smart-part base on its largest cylinder and on long member
// lists. A cylinder at level 397 with prisms builds 2385 primitives: its
// expansion, the re-application of its attributes and the power shares
// should each grow linearly with the primitives. Adding and removing a
// member renumbers every member, so each operation is linear in the member
// count and a whole list costs the square: measured at 10^4 members.
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOCylinder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

GOCylinderRecord largest(std::int32_t level) {
    GOCylinderData d;
    d.modelingLevel = level;
    d.radius = 0.5;
    d.height = 2.0;
    return GOCylinder::recordOf(d);
}

std::unique_ptr<PRJThermalP> twelveWatts() {
    PRJThermalP::Record heat;
    initThermalRecord(heat, "heat");
    heat.setFloat(84, 12.0f);
    return std::make_unique<PRJThermalP>(heat);
}

void expansion(benchmark::State& state) {
    GOCylinder cylinder(largest(static_cast<std::int32_t>(state.range(0))));
    for (auto _ : state) {
        cylinder.setExpanded(0);
        benchmark::DoNotOptimize(cylinder.expand());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(expansion)->Arg(50)->Arg(100)->Arg(200)->Arg(397)->Complexity(benchmark::oN);

void reapplication(benchmark::State& state) {
    GOCylinder cylinder(largest(static_cast<std::int32_t>(state.range(0))));
    PRJMaterialP material;
    cylinder.attachAttribute(&material, 0);
    cylinder.expand();
    for (auto _ : state) cylinder.setExpanded(1);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(reapplication)->Arg(50)->Arg(100)->Arg(200)->Arg(397)->Complexity(benchmark::oN);

void powerShares(benchmark::State& state) {
    auto heat = twelveWatts();
    GOCylinder cylinder(largest(static_cast<std::int32_t>(state.range(0))));
    cylinder.attachAttribute(heat.get(), 0);
    cylinder.expand();
    for (auto _ : state) benchmark::DoNotOptimize(cylinder.distributeThermalPower());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(powerShares)->Arg(50)->Arg(100)->Arg(200)->Arg(397)->Complexity(benchmark::oN);

// Fills a part with n members and empties it again, one removal at a time.
void memberList(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        GOCylinder part;
        std::vector<qarserial> serials;
        serials.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            auto* member = new PRJSolidCuboid();
            qarserial s;
            serials.push_back(member->getSerial(s));
            part.addMember(member);
        }
        for (const qarserial& s : serials) delete part.removeChild(s);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(memberList)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity(benchmark::oNSquared)->Unit(benchmark::kMillisecond);

} // namespace
