/*
 * Times three kinds of look-up: stepping and snapping a work plane over many grids, telling which
 * tree nodes a change affects, and finding an attribute node by serial. Each is run beside a
 * slower linear form; the drawing of one whole plane is timed alone. For the grid and serial
 * look-ups, both forms are first compared outside the timed loop, and a mismatch skips the run, so
 * a time is reported only for agreeing answers. The grid benchmarks share one fixture built on
 * first use, while the node and attribute benchmarks each build their own before timing starts.
 */
#include "grid/PRJGrid.h"
#include "interface/GuiCommonAttributeInterface.h"
#include "interface/GuiCommonGeometryInterface.h"
#include "interface/GuiPlaneGridHandler.h"
#include "model/attributes/PRJMaterialP.h"
#include "core/NearlyEqual.h"
#include "model/objects/DataChangeRecord.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace qarcoreinterface;

namespace {

// A system grid of 2000 lines per axis and 500 localized grids of 40
// lines per axis, scattered over it.
struct Grids {
    Grids() {
        std::vector<float> line(2000);
        // Lines stand at 0, 1, ... 1999, so the system grid spans 0 to 1999 on each axis.
        for (std::size_t i = 0; i < line.size(); ++i)
            line[i] = static_cast<float>(i);
        owned.push_back(std::make_unique<PRJGrid>(line.data(), 2000u, line.data(), 2000u, line.data(), 2000u, false));
        for (int g = 0; g < 500; ++g) {
            float axes[3][40];
            for (int a = 0; a < 3; ++a) {
                // A start lies in 0 to 1899 and a grid is 39 * 0.25 = 9.75 long, so no localized
                // grid passes 1908.75 and all stay within the system grid. Grid 100 starts its
                // second axis at 100 * 48 % 1900 = 1000.
                const float start = static_cast<float>((g * (37 + 11 * a)) % 1900);
                for (int i = 0; i < 40; ++i)
                    axes[a][i] = start + 0.25f * static_cast<float>(i);
            }
            owned.push_back(std::make_unique<PRJGrid>(axes[0], 40u, axes[1], 40u, axes[2], 40u, false));
        }
        // The system grid stays at index 0. The scans pair grids[i] with the handler's range and
        // box i, so both must keep this order.
        for (const auto& grid : owned)
            grids.push_back(grid.get());
        handler.resetGrids(grids);
    }
    std::vector<std::unique_ptr<PRJGrid>> owned;
    std::vector<const PRJGrid*> grids;
    // Declared last so that it is destroyed first, while the grids it was given still exist.
    GuiPlaneGridHandler handler;
};

Grids& sharedGrids() {
    // Built once, on the first call. Callers fetch it before their timed loop, which keeps the
    // construction out of the figures.
    static Grids grids;
    return grids;
}

struct Counter : AbstractPlane {
    void addLine(const double*, const double*) override { ++lines; }
    std::size_t lines = 0;
};

// The cell-by-cell walks the handler's binary searches replace.
double scanMove(const Grids& g, int axis, double p, bool positive) {
    // The largest double marks that no grid has offered a centre yet; it is tested again at the
    // end to choose the fallback.
    double best = std::numeric_limits<double>::max();
    double result = 0.0;
    for (std::size_t i = 0; i < g.grids.size(); ++i) {
        const int f = g.handler.getCellRange(i).getMinAlong(axis);
        const int l = g.handler.getCellRange(i).getMaxAlong(axis);
        for (int k = 0; k <= l - f; ++k) {
            // Walks away from the low end when moving up and from the high end when moving down,
            // so the first centre past p is this grid's nearest. This relies on centres rising
            // with the cell number.
            const int n = positive ? f + k : l - k;
            const double c = g.grids[i]->cellCentre(n, axis);
            // A centre that p already stands on is passed over even if rounding puts it slightly
            // beyond p; otherwise a step could stay in place.
            if ((positive ? c > p : c < p) && !nearlyEqual(c, p)) {
                if (std::fabs(c - p) < best) {
                    best = std::fabs(c - p);
                    result = c;
                }
                break;
            }
        }
    }
    // With no centre left in the direction of travel, the move ends at the handler's outermost
    // position.
    if (best != std::numeric_limits<double>::max())
        return result;
    return positive ? g.handler.getMaximumPosition(axis) : g.handler.getMinimumPosition(axis);
}

bool scanHighFace(const Grids& g, const float q[3], float out[3]) {
    // Goes from the last grid to the first, so a localized grid holding the point wins over the
    // system grid at index 0. The first hit returns; without one, out is left untouched.
    for (std::size_t i = g.grids.size(); i-- > 0;) {
        const QARDoubleBox& box = g.handler.getGridBox(i);
        bool holds = true;
        // Axes count from 1 and the point's array from 0. Both bounds are inclusive, so a point on
        // the box's surface is held.
        for (int a = 1; a <= 3; ++a)
            holds = holds && box.getMinAlong(a) <= q[a - 1] && box.getMaxAlong(a) >= q[a - 1];
        if (!holds)
            continue;
        for (int a = 1; a <= 3; ++a) {
            // Stays the answer when no line lies strictly above the point, as for a point on the
            // topmost line.
            float face = static_cast<float>(box.getMaxAlong(a));
            const int f = g.handler.getCellRange(i).getMinAlong(a);
            const int l = g.handler.getCellRange(i).getMaxAlong(a);
            for (int n = f; n <= l; ++n)
                if (g.grids[i]->position(n, a) > q[a - 1]) {
                    face = g.grids[i]->position(n, a);
                    break;
                }
            out[a - 1] = face;
        }
        return true;
    }
    return false;
}

void BM_PlaneDefinition(benchmark::State& state) {
    Grids& g = sharedGrids();
    // Counts on through all iterations, so lines is a running total and not the size of one plane.
    Counter counter;
    for (auto _ : state) {
        g.handler.getPlaneDefinition(3, 950.5, false, &counter);
        benchmark::DoNotOptimize(counter.lines);
    }
}
BENCHMARK(BM_PlaneDefinition)->Unit(benchmark::kMillisecond);

template <bool kScan>
void cellSteps(benchmark::State& state) {
    // The check before the timing covers 150 positions, 0 to 1992.13, upwards on axis 1 and
    // downwards on axis 2. Results are compared exactly, so both forms must yield the same double.
    Grids& g = sharedGrids();
    // The searches must give the walk's answers.
    for (double p = 0.0; p < 1999.0; p += 13.37)
        if (g.handler.moveWorkplane1Cell(1, p, true) != scanMove(g, 1, p, true) ||
            g.handler.moveWorkplane1Cell(2, p, false) != scanMove(g, 2, p, false)) {
            // SkipWithError does not leave the function, so the return is needed to keep the timed
            // loop from starting.
            state.SkipWithError("the search and the walk disagree");
            return;
        }
    for (auto _ : state) {
        // Each step starts where the last one ended, so the steps depend on each other and cannot
        // be reordered or dropped.
        double p = 0.0;
        for (int step = 0; step < 1000; ++step)
            p = kScan ? scanMove(g, 1, p, true) : g.handler.moveWorkplane1Cell(1, p, true);
        benchmark::DoNotOptimize(p);
    }
}
void BM_ThousandCellSteps(benchmark::State& state) { cellSteps<false>(state); }
void BM_ThousandCellStepsByWalk(benchmark::State& state) { cellSteps<true>(state); }
BENCHMARK(BM_ThousandCellSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandCellStepsByWalk)->Unit(benchmark::kMillisecond);

template <bool kScan>
void highFaces(benchmark::State& state) {
    Grids& g = sharedGrids();
    std::vector<std::array<float, 3>> points;
    // The remainders scatter the points repeatably, and the fractions keep them off the lines,
    // which lie at multiples of 0.25. Point 1 is (1922.3, 781.6, 31.1). The largest product, 999 *
    // 104729 = 104624271, still fits an int.
    for (int i = 0; i < 1000; ++i)
        points.push_back({static_cast<float>((i * 7919) % 1999) + 0.3f, static_cast<float>((i * 104729) % 1999) + 0.6f,
                          static_cast<float>((i * 31) % 1999) + 0.1f});
    for (const auto& p : points) {
        // Both start at zero so that they compare equal when neither form finds a grid and writes
        // a face.
        float a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
        if (g.handler.getGridHighFace(3, false, p.data(), a) != scanHighFace(g, p.data(), b) || a[0] != b[0] ||
            a[1] != b[1] || a[2] != b[2]) {
            state.SkipWithError("the search and the walk disagree");
            return;
        }
    }
    for (auto _ : state) {
        float out[3];
        for (const auto& p : points)
            benchmark::DoNotOptimize(kScan ? scanHighFace(g, p.data(), out)
                                           : g.handler.getGridHighFace(3, false, p.data(), out));
    }
}
void BM_ThousandHighFaces(benchmark::State& state) { highFaces<false>(state); }
void BM_ThousandHighFacesByWalk(benchmark::State& state) { highFaces<true>(state); }
BENCHMARK(BM_ThousandHighFaces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandHighFacesByWalk)->Unit(benchmark::kMillisecond);

// A node with no data behind it: constants and empty bodies leave the ancestor look-up as the work
// being timed. Root, assemblies and leaves all use it and differ only in their parent.
class Node : public GuiCommonGeometryInterface {
public:
    using GuiCommonGeometryInterface::GuiCommonGeometryInterface;
    unsigned getGuiNodeType() const override { return 4; }
    bool canBeDeleted() const override { return true; }
    qardata::DataSet* getData(bool) const override { return nullptr; }
    void getData(qardata::DataSet*) const override {}
    void setData(qardata::DataSet*, qardata::DataSet*, qardata::DataChangeRecord*) override {}
    GuiGeometryNodeInterfaceType getGuiGeometryNodeType() const override { return geometryCuboid; }
    bool showIgnoredInNodeTree() const override { return false; }
};

// 10^4 edited assemblies under one root, each with nine leaves: 10^5 nodes.
struct NodeTree {
    NodeTree() {
        root = std::make_unique<Node>(nullptr, factory, nullptr);
        for (int a = 0; a < 10000; ++a) {
            assemblies.push_back(std::make_unique<Node>(root.get(), factory, nullptr));
            edited.push_back(assemblies.back().get());
            for (int l = 0; l < 9; ++l)
                leaves.push_back(std::make_unique<Node>(assemblies.back().get(), factory, nullptr));
        }
        // The same nodes in both forms, one for each overload of isAffectedByChange.
        editedSet.insert(edited.begin(), edited.end());
        change.addChangedAttributeType(2);
    }
    // Children go before the parents they were built with: leaves, then assemblies, then the root
    // as a member, and the factory last.
    ~NodeTree() {
        leaves.clear();
        assemblies.clear();
    }
    qarguinodes::GuiNodeFactory factory;
    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Node>> assemblies, leaves;
    std::list<GuiInterface*> edited;
    GuiCommonGeometryInterfaceUtils::EditedNodeSet editedSet;
    qardata::DataChangeRecord change;
};

void BM_AffectedNodesBySet(benchmark::State& state) {
    NodeTree tree;
    for (auto _ : state) {
        std::size_t affected = 0;
        for (const auto& leaf : tree.leaves)
            affected += GuiCommonGeometryInterfaceUtils::isAffectedByChange(leaf.get(), tree.editedSet, &tree.change);
        benchmark::DoNotOptimize(affected);
    }
}
BENCHMARK(BM_AffectedNodesBySet)->Unit(benchmark::kMillisecond);

// The list form walks the edited nodes for every ancestor; a thousand of
// the leaves show its cost.
void BM_ThousandAffectedNodesByList(benchmark::State& state) {
    NodeTree tree;
    for (auto _ : state) {
        std::size_t affected = 0;
        // The stride spreads the sample over the list: leaf 89 is under assembly 9 and the last,
        // 88911, under assembly 9879. A stride above 90 would run past the 90,000 leaves.
        for (std::size_t i = 0; i < 1000; ++i)
            affected += GuiCommonGeometryInterfaceUtils::isAffectedByChange(tree.leaves[i * 89].get(), tree.edited,
                                                                            &tree.change);
        benchmark::DoNotOptimize(affected);
    }
}
BENCHMARK(BM_ThousandAffectedNodesByList)->Unit(benchmark::kMillisecond);

class Factory : public GuiCommonAttributeInterfaceFactory {
public:
    Factory() : GuiCommonAttributeInterfaceFactory(attributeMaterial) {}
    AttributeNotifierInterface* getAttributeNotifierInterface() const override { return nullptr; }
    TransientCallbackInterface* getTransientCallback() const override { return nullptr; }
    // Makes addGuiNode callable from the fixture below.
    NodeListInterface* getMonitorPointResolver() const override { return nullptr; }
    using GuiCommonAttributeInterfaceFactory::addGuiNode;
};

struct Attributes {
    Attributes() {
        for (int i = 0; i < 10000; ++i) {
            materials.push_back(std::make_unique<PRJMaterialP>());
            nodes.push_back(std::make_unique<GuiCommonAttributeInterface>(factory, materials.back().get()));
            factory.addGuiNode(nodes.back().get());
            // Keyed by address for the walk; materials, nodes and serials share the index i.
            byAddress[materials.back().get()] = nodes.back().get();
            qarserial serial;
            serials.push_back(materials.back()->getSerial(serial));
        }
    }
    // Clears the factory while the nodes registered with it still exist; the members are destroyed
    // only after this body.
    ~Attributes() { factory.clear(); }
    Factory factory;
    std::vector<std::unique_ptr<PRJMaterialP>> materials;
    std::vector<std::unique_ptr<GuiCommonAttributeInterface>> nodes;
    std::map<const PRJProperty*, GuiCommonAttributeInterface*> byAddress;
    std::vector<qarserial> serials;
};

void BM_AttributeBySerial(benchmark::State& state) {
    Attributes a;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.factory.findGuiCommonAttributeInterface(a.serials[i % a.serials.size()]));
        // 7 and 10,000 share no factor, so every serial is asked for once before any repeats:
        // after 9996 comes 10003 % 10000 = 3.
        i += 7;
    }
}
BENCHMARK(BM_AttributeBySerial);

// The walk in address order that the index replaces; same first match.
void BM_AttributeBySerialByWalk(benchmark::State& state) {
    Attributes a;
    // Compares 104 serials, 0 to 9991 in steps of 97, since each costs a walk. A serial not found
    // leaves walked null, which the index must match too.
    for (std::size_t k = 0; k < a.serials.size(); k += 97) {
        GuiCommonAttributeInterface* walked = nullptr;
        for (const auto& entry : a.byAddress)
            if (entry.first->hasSerial(a.serials[k])) {
                walked = entry.second;
                break;
            }
        if (walked != a.factory.findGuiCommonAttributeInterface(a.serials[k])) {
            state.SkipWithError("the index and the walk disagree");
            return;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const qarserial& s = a.serials[i % a.serials.size()];
        GuiCommonAttributeInterface* found = nullptr;
        for (const auto& entry : a.byAddress)
            if (entry.first->hasSerial(s)) {
                found = entry.second;
                break;
            }
        benchmark::DoNotOptimize(found);
        i += 7;
    }
}
BENCHMARK(BM_AttributeBySerialByWalk);

} // namespace
