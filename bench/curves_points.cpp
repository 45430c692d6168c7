// Curves at the sizes of measured data: a CSV file of 100,000 rows imported
// into one curve (one sort for the whole file), and 40,000 points added one
// by one as a model object fills a curve, in ascending order and shuffled
// (each point goes into its place; the curve is never sorted again).
#include "datasets/curves/GraphAxis.h"
#include "datasets/curves/GraphProperty.h"
#include "properties/DataSet.h"
#include "properties/Units.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace qardata;

namespace {

class AcceptingSheet : public DataSet {
public:
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return new AcceptingSheet; }
};

struct CurveFile {
    CurveFile() {
        std::ofstream out(path);
        // Descending x, so that the import has to reorder every row.
        for (int i = 100000; i > 0; --i)
            out << i * 0.001 << "," << i % 977 << "\n";
    }
    ~CurveFile() { std::remove(path.c_str()); }
    std::string path = "/tmp/qarcore-bench-curve-" + std::to_string(::getpid()) + ".csv";
};

std::vector<double> xs(bool shuffled) {
    std::vector<double> out(40000);
    std::iota(out.begin(), out.end(), 0.0);
    if (shuffled)
        std::shuffle(out.begin(), out.end(), std::mt19937(7));
    return out;
}

} // namespace

static void CurveImport100000Rows(benchmark::State& state) {
    static const CurveFile file;
    LengthUnit mm(2);
    PowerUnit power(0);
    UnitProxy xp(&mm), yp(&power);
    for (auto _ : state) {
        AcceptingSheet owner;
        GraphProperty graph("chart", 143);
        graph.setXAxis(new GraphAxis("x", &xp));
        graph.setYAxis(new GraphAxis("y", &yp));
        graph.setOwner(&owner);
        GraphCurve* curve = graph.addCurve("specifiedCurve", 1, 3);
        benchmark::DoNotOptimize(graph.importCurve(file.path, curve));
    }
}
BENCHMARK(CurveImport100000Rows)->Unit(benchmark::kMillisecond);

static void CurveAddPoint40000(benchmark::State& state) {
    const std::vector<double> order = xs(state.range(0) != 0);
    for (auto _ : state) {
        GraphProperty graph("chart", 143);
        graph.setXAxis(new GraphAxis("x", nullptr));
        graph.setYAxis(new GraphAxis("y", nullptr));
        GraphCurve* curve = graph.addCurve("specifiedCurve", 1, 3);
        for (double x : order)
            curve->addPoint(x, -x);
        benchmark::DoNotOptimize(curve->getNumberOfPoints());
    }
}
BENCHMARK(CurveAddPoint40000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
