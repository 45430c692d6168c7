// The find engine over a large host tree: finds by special criteria and by
// one sheet criterion, the filter, and deleting results. Every one should
// grow linearly with the nodes.
#include "tests/interface/find/FindHost.h"

#include "interface/QueryConstraint.h"
#include "interface/FindTypeInterface.h"
#include "properties/NumericValue.h"
#include "properties/Value.h"
#include "properties/enums/GeomTypeEnum.h"

#include <benchmark/benchmark.h>

#include <memory>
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

void specialCriteria(Criteria& c) {
    auto* name = new StringQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                           new qardata::Value<std::string>("name", 1, 128, ""), 0);
    name->setValue("chip");
    name->setPartialMatch(true);
    name->setCaseSensitive(false);
    c.add(name);
    auto* type = new EnumQueryConstraint(QueryConstraint::COMMON_CRITERIA, new qardata::GeomTypeEnum(true), 0);
    type->setValue(FindGeomTypeInterface::getGeomTypeEnumValue(geometryCuboid));
    c.add(type);
    auto* power = new DoubleQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                            new qardata::NumericValue<double>("power", 4, 1, 0.0, nullptr), 0);
    power->setValue(1.0);
    power->setComparisonOperatorType(ComparisonOperatorList::GREATER_THAN);
    c.add(power);
}

void BM_FindBySpecialCriteria(benchmark::State& state) {
    qarcoreinterface::testing::setCalvane(true);
    Tree tree(static_cast<int>(state.range(0)), false);
    GuiCommonFindInterfaceManager manager(&tree.model);
    Criteria c;
    specialCriteria(c);
    for (auto _ : state)
        manager.find(c.query, FindAction());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.nodes.size()));
}

void BM_FindWithOneSheetCriterion(benchmark::State& state) {
    qarcoreinterface::testing::setCalvane(true);
    Tree tree(static_cast<int>(state.range(0)), true);
    GuiCommonFindInterfaceManager manager(&tree.model);
    Criteria c;
    specialCriteria(c);
    auto* hidden = new BoolQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                           new qardata::Value<bool>("hide", 2, 132, false), 0);
    hidden->setValue(true);
    c.add(hidden);
    for (auto _ : state)
        manager.find(c.query, FindAction());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.nodes.size()));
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
}

} // namespace

BENCHMARK(BM_FindBySpecialCriteria)->RangeMultiplier(10)->Range(100000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWithOneSheetCriterion)->RangeMultiplier(10)->Range(100000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyAndRemoveFilter)->RangeMultiplier(10)->Range(100000, 1000000)->Unit(benchmark::kMillisecond);
// The tree of 10^5 nodes: about 10^5 results, every tenth node deleted.
BENCHMARK(BM_DeleteResults)->RangeMultiplier(10)->Range(100000, 1000000)->Unit(benchmark::kMillisecond);
