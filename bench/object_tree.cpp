// Cost of the object factory and of deletions on a flat model: n solid
// cuboids made from geometry records under one assembly, then n/10 of them
// deleted. The project's part of each call is a look-up in the serial index
// (no walk of the tree for the duplicate test, the parent or the object to
// remove); the container finds the child and closes the gap through its order
// index, so neither a creation nor a removal grows with the number of
// siblings beyond a logarithm.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

namespace {

using R = PRJTransfObjRecord;

PRJTransfObjRecord cuboidRecord() {
    PRJTransfObjRecord record;
    ReferenceIdentity identity;
    std::snprintf(identity.name, sizeof identity.name, "Block");
    identitybytes::write(record.data(), identity);
    record.setInt32(R::ObjectType, 1);
    record.setInt32(R::CollapseDirection, 3);
    for (std::size_t i = 0; i < 3; ++i) record.setDouble(R::Matrix + 32 * i, 1.0);
    record.setDouble(R::Scale, 1.0);
    return record;
}

struct FlatModel {
    Project project{PRJGeometricModel::standardModel};
    qarserial group;
    std::vector<qarserial> made;

    explicit FlatModel(int n) {
        PRJTransfObjRecord container = cuboidRecord();
        container.setInt32(R::ObjectType, 5);
        ReferenceIdentity root;
        project.getPRJGeometricModel()->getRootAssembly()->getIdentity(root);
        project.addContainerFromRecord(root, container);
        group = identitybytes::read(container.data()).serial;
        made.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) made.push_back(create());
    }
    qarserial create() {
        PRJTransfObjRecord record = cuboidRecord();
        PRJTransfObj* out = nullptr;
        project.createObjectFromRecord(out, qarserial(0, 0, 0, 0), group, record, nullptr);
        return identitybytes::read(record.data()).serial;
    }
};

void CreateUnderOneAssembly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        FlatModel model(n);
        benchmark::DoNotOptimize(model.made.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CreateUnderOneAssembly)->Arg(10000)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond)->Complexity();

void DeleteATenth(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        FlatModel model(n);
        state.ResumeTiming();
        for (std::size_t i = 0; i < model.made.size(); i += 10) model.project.deleteObject(model.made[i]);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DeleteATenth)->Arg(10000)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond)->Complexity();

// Positions asked of a tenth of the children, the child at each of those
// positions, and a tenth moved to the front of their assembly: the queries
// and inserts a host makes while it shows and reorders a long list.
void PositionsAndMovesATenth(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        FlatModel model(n);
        auto* group = dynamic_cast<PRJComposite*>(model.project.findBySerial(model.group));
        ReferenceIdentity into;
        group->getIdentity(into);
        state.ResumeTiming();
        long sum = 0;
        for (std::size_t i = 0; i < model.made.size(); i += 10) {
            auto* object = dynamic_cast<PRJTransfObj*>(model.project.findBySerial(model.made[i]));
            sum += object->getPositionInParent();
            benchmark::DoNotOptimize(group->getChildAtPosition(static_cast<int>(i + 1)));
        }
        for (std::size_t i = 0; i < model.made.size(); i += 10) {
            ReferenceIdentity moved;
            moved.serial = model.made[i];
            model.project.moveObject(moved, into, 1, false);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PositionsAndMovesATenth)->Arg(10000)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
