// The find engine over a large host tree: finds by the name, by special
// criteria and by one sheet criterion, the filter, and deleting results.
// Every one should grow linearly with the nodes: each runs at three sizes
// ten times apart and prints the fit to a linear growth.
//
// The reference is a plain loop over the same host nodes that lower-cases
// each name and searches it, the name criterion's rule without the engine.
// The finds by name measure it in the same run and print their share of
// its speed ("of_loop").
#include "tests/interface/find/FindHost.h"

#include "interface/QueryConstraint.h"
#include "interface/FindTypeInterface.h"
#include "properties/NumericValue.h"
#include "properties/Value.h"
#include "properties/enums/GeomTypeEnum.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

using namespace findtest;

namespace {

// A tree of `count` nodes: one branch a tenth of them deep, the rest under
// assemblies of a thousand blocks each. Every thousandth block is a chip.
struct Tree {
    qarguinodes::GuiNodeFactory factory;
    std::vector<std::unique_ptr<GeoNode>> nodes;
    Model model;
    SheetMaker sheet = [] {
        auto* s = new Sheet;
        auto* p = new qardata::Value<bool>("hide", 2, 132, false);
        p->initialise(false);
        s->add(p);
        return s;
    };

    explicit Tree(int count, bool withSheets) {
        add(nullptr, "root", geometryRootAssembly);
        GuiInterface* deep = nodes[0].get();
        for (int i = 0; i < count / 10; ++i)
            deep = add(deep, "deep", geometryCuboid);
        GuiInterface* group = nullptr;
        for (int i = static_cast<int>(nodes.size()); i < count; ++i) {
            if (i % 1000 == 0) {
                group = add(nodes[0].get(), "group", geometryAssembly);
                continue;
            }
            GeoNode* n = add(group, i % 1000 == 7 ? "Big CHIP" : "block", geometryCuboid);
            n->hasPower = true;
            n->power = i % 1000 == 7 ? 3.0 : 0.1;
            if (withSheets)
                n->makeSheet = sheet;
        }
        model.geometry.root = nodes[0].get();
    }
    // Parents go first, so no child has to leave a long list of siblings.
    ~Tree() {
        for (auto& n : nodes)
            n.reset();
    }
    GeoNode* add(GuiInterface* parent, const char* name, GuiGeometryNodeInterfaceType kind) {
        nodes.push_back(std::make_unique<GeoNode>(parent, factory, name, kind));
        return nodes.back().get();
    }
};

using Criteria = OwnedQuery;

void nameCriterion(Criteria& c);

void specialCriteria(Criteria& c) {
    nameCriterion(c);
    auto* type = new EnumQueryConstraint(QueryConstraint::COMMON_CRITERIA, new qardata::GeomTypeEnum(true), 0);
    type->setValue(FindGeomTypeInterface::getGeomTypeEnumValue(geometryCuboid));
    c.add(type);
    auto* power = new DoubleQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                            new qardata::NumericValue<double>("power", 4, 1, 0.0, nullptr), 0);
    power->setValue(1.0);
    power->setComparisonOperatorType(ComparisonOperatorList::GREATER_THAN);
    c.add(power);
}

// How many of the tree's names hold "chip" in any letter case, found the
// plain way.
std::size_t plainNameLoop(const Tree& tree) {
    std::size_t found = 0;
    for (const auto& node : tree.nodes) {
        std::string name = node->getName();
        for (char& c : name)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        if (name.find("chip") != std::string::npos)
            ++found;
    }
    return found;
}

void BM_PlainNameLoop(benchmark::State& state) {
    Tree tree(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainNameLoop(tree));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.nodes.size()));
    state.SetComplexityN(state.range(0));
}

// Times the plain loop as often as the benchmark ran and prints the find's
// share of its speed.
void compareWithPlainLoop(benchmark::State& state, const Tree& tree, double findSeconds) {
    const auto start = std::chrono::steady_clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        benchmark::DoNotOptimize(plainNameLoop(tree));
    const double loopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["loop_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(tree.nodes.size()) / loopSeconds);
    state.counters["of_loop"] = loopSeconds / findSeconds;
}

template <typename Run>
double timed(benchmark::State& state, Run run) {
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds;
}

void nameCriterion(Criteria& c) {
    auto* name = new StringQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                           new qardata::Value<std::string>("name", 1, 128, ""), 0);
    name->setValue("chip");
    name->setPartialMatch(true);
    name->setCaseSensitive(false);
    c.add(name);
}

// One find, timed over and over, beside the plain loop.
template <typename Fill>
void findBeside(benchmark::State& state, bool withSheets, Fill fill) {
    qarcoreinterface::testing::setCalvane(true);
    Tree tree(static_cast<int>(state.range(0)), withSheets);
    GuiCommonFindInterfaceManager manager(&tree.model);
    Criteria c;
    fill(c);
    const double seconds = timed(state, [&] { manager.find(c.query, FindAction()); });
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.nodes.size()));
    state.SetComplexityN(state.range(0));
    compareWithPlainLoop(state, tree, seconds);
}

void BM_FindByName(benchmark::State& state) { findBeside(state, false, nameCriterion); }

void BM_FindBySpecialCriteria(benchmark::State& state) { findBeside(state, false, specialCriteria); }

void BM_FindWithOneSheetCriterion(benchmark::State& state) {
    findBeside(state, true, [](Criteria& c) {
        specialCriteria(c);
        auto* hidden = new BoolQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                               new qardata::Value<bool>("hide", 2, 132, false), 0);
        hidden->setValue(true);
        c.add(hidden);
    });
}

void BM_ApplyAndRemoveFilter(benchmark::State& state) {
    qarcoreinterface::testing::setCalvane(true);
    Tree tree(static_cast<int>(state.range(0)), false);
    GuiCommonFindInterfaceManager manager(&tree.model);
    Criteria c;
    specialCriteria(c);
    FindAction action;
    action.setFilterEnabled(true);
    for (auto _ : state) {
        tree.model.geometry.hiddenCalls.clear();
        manager.find(c.query, action);
        manager.removeFilter();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.nodes.size()));
    state.SetComplexityN(state.range(0));
}

void BM_DeleteResults(benchmark::State& state) {
    qarcoreinterface::testing::setCalvane(true);
    Tree tree(static_cast<int>(state.range(0)), false);
    GuiCommonFindInterfaceManager manager(&tree.model);
    Criteria c;
    auto* every = new StringQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                            new qardata::Value<std::string>("name", 1, 128, ""), 0);
    every->setValue("block");
    c.add(every);
    std::list<GuiInterface*> doomed;
    for (std::size_t i = 0; i < tree.nodes.size(); i += 10)
        if (tree.nodes[i]->name == "block")
            doomed.push_back(tree.nodes[i].get());
    for (auto _ : state) {
        state.PauseTiming();
        manager.find(c.query, FindAction());
        state.ResumeTiming();
        manager.deleteNodes(doomed);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.nodes.size()));
    state.SetComplexityN(state.range(0));
}

// Three sizes ten times apart; the fit prints the growth.
void sizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(BM_PlainNameLoop)->Apply(sizes);
BENCHMARK(BM_FindByName)->Apply(sizes);
BENCHMARK(BM_FindBySpecialCriteria)->Apply(sizes);
BENCHMARK(BM_FindWithOneSheetCriterion)->Apply(sizes);
BENCHMARK(BM_ApplyAndRemoveFilter)->Apply(sizes);
// Up to 10^6 nodes: about as many results, every tenth node deleted.
BENCHMARK(BM_DeleteResults)->Apply(sizes);
