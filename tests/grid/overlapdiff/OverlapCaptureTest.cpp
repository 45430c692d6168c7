// The decomposition of overlapping grid spaces compared, line for line,
// with what an earlier build of the library produced for the same cases:
// blocks shifted along x or along the diagonal (the benchmark's cases),
// random sets of overlapping, touching and identical boxes with some
// uncuttable ones and flat openings in the model, and the whole version-11
// calculation of random models and of a lattice. The captures keep
// everything the tree holds afterwards: every space with its kind, box,
// status, marks, pieces (with ids, kinds, face states and neighbours),
// heirs, donors, intersections and child objects, in tree order, and every
// message posted; of a calculation, every grid with its ids, creator,
// cells, every line of its three axes and its objects.
//
// The captures run to megabytes, so the folder keeps a digest of each: a
// hash per run of lines, with the first characters of the run's first
// line. A change to the decomposition's speed must leave them as they are.
// When a digest differs, the test writes the whole capture it made next to
// its binary; the same test of the reference build writes its own with
//     QARCORE_OVERLAPDIFF_TEXT=<folder> ./build/test/tests/tests_grid_overlapdiff
// and a diff of the two shows what changed. Where a change is meant to
// alter the result, store new digests on purpose:
//     QARCORE_OVERLAPDIFF_WRITE=1 ./build/test/tests/tests_grid_overlapdiff
// (the test then passes without comparing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/overlapping_blocks.h"
#include "grid/CutBox.h"
#include "grid/GridCalculation.h"
#include "grid/GridDecomposer.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/Messenger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "tests/grid/decomposer/DecomposerSupport.h"

namespace {

std::string number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string boxText(const QARBox<double>& b) {
    return "[" + number(b.xmin) + " " + number(b.xmax) + " " + number(b.ymin) + " " + number(b.ymax) + " " +
           number(b.zmin) + " " + number(b.zmax) + "]";
}

// Intersection spaces are named by a count that runs for the whole
// process, and their names are cut to the length of a name: each case
// starts the count from zero, so that it reads the same whichever ran
// before it.
struct Names {
    Names() { qarcore::testing::setIntersectionCount(0); }
    std::string operator()(const char* name) const { return name ? name : ""; }
    std::string of(const GridSpace* g) const { return g ? (*this)(g->getName()) : std::string("-"); }
};

const char* kindOf(const GridSpace* g) {
    if (dynamic_cast<const GridSpaceIntersection*>(g)) return "intersection";
    if (dynamic_cast<const GridSpaceAtomic*>(g)) return "atomic";
    if (dynamic_cast<const GridSpaceOverlappable*>(g)) return "overlappable";
    return "space";
}

template <class List>
std::string nameList(const List& list, const Names& names) {
    std::string out;
    for (const auto* g : list) out += " " + names.of(g);
    return out;
}

void describePieces(const CompositeCutBox& c, std::ostream& out, const std::string& indent) {
    for (const auto& p : c.pieces()) {
        out << indent << "  piece " << p->id() << " kind " << p->kind() << " faces";
        for (int f = 0; f < 6; ++f) out << ' ' << p->faceState(f);
        out << ' ' << boxText(*p) << " next";
        for (const CutBox* n : p->neighbours()) out << ' ' << (n ? static_cast<std::int64_t>(n->id()) : -1);
        out << '\n';
    }
}

void describe(const GridSpace* g, int depth, const Names& names, std::ostream& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out << indent << kindOf(g) << ' ' << names.of(g) << " state " << g->isLive() << g->isDissolved() << " status "
        << g->decompositionStatus() << " local " << boxText(g->getLocalBox()) << '\n';
    out << indent << "  children";
    for (const PRJTransfObj* o : g->childObjects()) out << ' ' << (o ? o->getName() : "-");
    out << '\n';
    if (const auto* o = dynamic_cast<const GridSpaceOverlappable*>(g)) {
        const CompositeCutBox& c = *o;
        out << indent << "  cut " << boxText(c) << " state " << c.state() << " removable " << o->isRemovable()
            << " allowed " << o->cutAllowed() << '\n';
        out << indent << "  heirs" << nameList(o->heirs(), names) << " | donors" << nameList(o->donors(), names)
            << " | intersections" << nameList(o->intersections(), names) << '\n';
        describePieces(c, out, indent);
    }
    if (const auto* i = dynamic_cast<const GridSpaceIntersection*>(g)) {
        out << indent << "  sources" << nameList(i->sourceSpaces(), names) << " | pending";
        for (const PRJTransfObj* o : i->pendingChildren()) out << ' ' << (o ? o->getName() : "-");
        out << '\n';
    }
    for (std::size_t k = 0; k < g->subspaceCount(); ++k) {
        const GridSpace* s = g->subspaceAt(static_cast<int>(k));
        if (s)
            describe(s, depth + 1, names, out);
        else
            out << indent << "  (empty slot)\n";
    }
}

void describeRegistry(const Names& names, std::ostream& out) {
    // The registry is ordered by address; its names are sorted for the text.
    std::vector<std::string> removed;
    for (const GridSpace* g : GridSpaceOverlappable::removableGrids()) removed.push_back(names.of(g));
    std::sort(removed.begin(), removed.end());
    out << "removed";
    for (const std::string& n : removed) out << ' ' << n;
    out << '\n';
}

void describeMessages(const RecordingHandler& handler, std::ostream& out) {
    for (const std::string& m : handler.texts) out << "message " << m << '\n';
}

// Runs the decomposition of the tree and tells all it left behind.
template <class Tree>
std::string decomposeAndDescribe(Tree& tree, const Names& names) {
    RecordingHandler messages;
    std::ostringstream out;
    out << "partial overlaps at insertion " << GridSpaceOverlappable::partialOverlapCount() << '\n';
    try {
        GridDecomposer decomposer(tree.root.get(), tree.project.get());
        decomposer.decompose();
        out << "decomposed\n";
    } catch (const GridDecomposer::V11GridRejected& r) {
        out << "rejected partial " << r.partialOverlaps << " pieces " << r.pieceCount << '\n';
    }
    out << "intersections made " << GridDecomposer::intersectionCount() << '\n';
    describe(tree.root.get(), 0, names, out);
    describeRegistry(names, out);
    describeMessages(messages, out);
    return out.str();
}

// Boxes on a half-unit lattice over [0, 10]^3, so that many share faces
// and lines and some are identical; about one in six may be neither nested
// nor cut, and a few seeds add flat openings to the model, which the
// decomposition gives grid spaces of their own.
std::string randomSet(unsigned seed) {
    std::mt19937 random(seed);
    const auto draw = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)); };
    DecompositionTree tree;
    const Names names;
    const int count = draw(6, 22);
    for (int i = 0; i < count; ++i) {
        double lo[3], hi[3];
        for (int a = 0; a < 3; ++a) {
            lo[a] = 0.5 * draw(0, 16);
            hi[a] = std::min(10.0, lo[a] + 0.5 * draw(2, 9));
        }
        const QARDoubleBox box(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
        const std::string name = "S" + std::to_string(i);
        if (draw(0, 5) == 0)
            tree.uncuttable(name, box);
        else
            tree.block(name, box);
    }
    const int openings = seed % 3 == 0 ? draw(1, 3) : 0;
    for (int i = 0; i < openings; ++i) {
        auto r = std::make_unique<PRJExtractRectangle>();
        r->setName(("V" + std::to_string(i)).c_str());
        r->setSizeTo(CGVector{0.5 * draw(1, 6), 0.5 * draw(1, 6), 1}, true);
        r->setOrigin(CGVector{0.5 * draw(0, 12), 0.5 * draw(0, 12), 0.5 * draw(1, 18)}, true);
        tree.addToModel(std::move(r));
    }
    return "seed " + std::to_string(seed) + " spaces " + std::to_string(count) + " openings " +
           std::to_string(openings) + "\n" + decomposeAndDescribe(tree, names);
}

// Every grid of a tree in pre-order: its ids, its creator (by the name of
// the model object with that serial), its cells, every entry of its three
// axes with the active flag, and the objects it holds.
void describeGrid(PRJGrid& grid, int depth, const std::map<std::string, std::string>& creators,
                  std::ostream& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    qarserial serial;
    grid.creatorSerial(serial);
    char text[33] = {0};
    const bool named = serial.toChars(text);
    const auto creator = creators.find(text);
    out << indent << "grid " << grid.gridId() << " space " << grid.spaceGridId() << " creator "
        << (creator != creators.end() ? creator->second : named ? std::string("other") : std::string("-"))
        << " cells " << grid.numCellsStored() << ' ' << grid.numCellsX(true) << ' ' << grid.numCellsY(true) << ' '
        << grid.numCellsZ(true) << '\n';
    for (int axis = 1; axis <= 3; ++axis) {
        out << indent << "  axis " << axis;
        if (const PRJGridList* list = grid.axisList(axis))
            for (std::uint32_t i = 0; i < list->numEntries(); ++i)
                out << ' ' << number(list->position(i)) << (list->isActive(i) ? "" : "i");
        out << '\n';
    }
    out << indent << "  objects";
    for (const PRJTransfObj* o : grid.objects()) out << ' ' << (o ? o->getName() : "-");
    out << '\n';
    for (PRJGrid* child : grid.children())
        if (child) describeGrid(*child, depth + 1, creators, out);
}

// The version-11 calculation of the cuboids in the standard domain, each
// given by its lattice cell in forty parts per axis: the grid tree with
// every grid and the messages.
struct LatticeCuboid {
    int at[3];
    int extent[3];
    bool localized;
};

std::string calculateUnderVersionEleven(const std::vector<LatticeCuboid>& cuboids) {
    const bool wasV11 = isV11Gridding();
    // The counts that run for the whole process start afresh, and the
    // project is made before the messages are recorded (the first project
    // of a process reports on the configuration), so that a case reads the
    // same whichever ran before it.
    qarcore::testing::setIntersectionCount(0);
    GridSpaceOverlappable::setPartialOverlapCount(0);
    auto project = std::make_unique<Project>(PRJGeometricModel::standardModel);
    RecordingHandler messages;
    std::ostringstream out;
    {
        PRJGeometricModel* model = project->getPRJGeometricModel();
        const QARDoubleBox domain = model->getDomain(0)->getGlobalBox();
        const CGVector low = domain.getMin(), size = domain.getSize();
        std::map<std::string, std::string> creators;
        for (std::size_t i = 0; i < cuboids.size(); ++i) {
            const LatticeCuboid& c = cuboids[i];
            const CGVector at{low.x + size.x * c.at[0] / 40.0, low.y + size.y * c.at[1] / 40.0,
                              low.z + size.z * c.at[2] / 40.0};
            const CGVector extent{size.x * c.extent[0] / 40.0, size.y * c.extent[1] / 40.0,
                                  size.z * c.extent[2] / 40.0};
            auto* cuboid = new PRJSolidCuboid(qarserial(), at, extent);
            cuboid->setName(("C" + std::to_string(i)).c_str());
            cuboid->setLocalizedGrid(c.localized ? 1 : 0);
            model->getRootAssembly()->addChild(cuboid);
            char text[33] = {0};
            cuboid->serial().toChars(text);
            creators.emplace(text, cuboid->getName());
        }
        out << "cuboids " << cuboids.size() << '\n';
        const bool v11 = true;
        try {
            std::unique_ptr<PRJGrid> grid(calculateGrid(project.get(), &v11));
            if (grid) {
                out << "grids " << grid->countGridsInTree() << '\n';
                describeGrid(*grid, 0, creators, out);
            } else {
                out << "no grid\n";
            }
        } catch (const GridDecomposer::V11GridRejected& r) {
            out << "rejected partial " << r.partialOverlaps << " pieces " << r.pieceCount << '\n';
        }
        project.reset();
    }
    describeMessages(messages, out);
    setGriddingVersion(wasV11);
    return out.str();
}

// Cuboids of random sizes and places on the lattice, a random share of them
// localized, so that localized grids nest, touch and overlap; the larger
// seeds hold fewer and smaller ones, which the decomposition takes without
// reaching the overlap limit.
std::string randomCalculation(unsigned seed) {
    std::mt19937 random(seed);
    const auto draw = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)); };
    const bool dense = seed < 107;
    const int count = dense ? draw(20, 120) : draw(10, 50);
    std::vector<LatticeCuboid> cuboids;
    for (int i = 0; i < count; ++i) {
        LatticeCuboid c{};
        for (int k = 0; k < 3; ++k) {
            c.at[k] = draw(0, 36);
            c.extent[k] = std::min(draw(1, dense ? 12 : 6), 40 - c.at[k]);
        }
        c.localized = dense ? draw(0, 2) != 0 : draw(0, 3) == 0;
        cuboids.push_back(c);
    }
    return "seed " + std::to_string(seed) + "\n" + calculateUnderVersionEleven(cuboids);
}

// The benchmark's model in small: cuboids of half a cell in each cell of a
// lattice, every tenth localized, and a row of localized slabs across them
// that overlap one another.
std::string latticeCalculation() {
    std::vector<LatticeCuboid> cuboids;
    for (int i = 0; i < 1000; ++i)
        cuboids.push_back({{4 * (i % 10) + 1, 4 * (i / 10 % 10) + 1, 4 * (i / 100) + 1}, {2, 2, 2}, i % 10 == 0});
    for (int i = 0; i < 6; ++i) cuboids.push_back({{5 * i + 2, 10, 10}, {8, 4, 4}, true});
    return "lattice\n" + calculateUnderVersionEleven(cuboids);
}

std::string storedPath(const std::string& file) { return std::string(QARCORE_TEST_SOURCE_DIR) + "/" + file; }

bool writing() {
    const char* w = std::getenv("QARCORE_OVERLAPDIFF_WRITE");
    return w && *w && std::string(w) != "0";
}

// One line per run of lines of the capture: the run's first line number,
// the FNV-1a hash of the run and the first characters of its first line;
// then the line count.
constexpr std::size_t runLength = 128;

std::string digestOf(const std::string& capture) {
    std::istringstream in(capture);
    std::ostringstream out;
    std::string line, first;
    std::uint64_t hash = 0;
    std::size_t count = 0;
    const auto flush = [&]() {
        char text[40];
        std::snprintf(text, sizeof text, "%zu %016llx ", count - (count - 1) % runLength,
                      static_cast<unsigned long long>(hash));
        out << text << first.substr(0, 24) << '\n';
    };
    while (std::getline(in, line)) {
        if (count % runLength == 0) {
            hash = 0xcbf29ce484222325ull;
            first = line;
        }
        for (const char c : line + '\n') {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ull;
        }
        if (++count % runLength == 0) flush();
    }
    if (count % runLength != 0) flush();
    out << "lines " << count << '\n';
    return out.str();
}

// Compares the capture's digest with the stored one, or stores it when
// asked to.
void expectStored(const std::string& name, const std::string& capture) {
    const std::string path = storedPath(name + ".digest");
    const std::string digest = digestOf(capture);
    if (const char* dir = std::getenv("QARCORE_OVERLAPDIFF_TEXT"))
        if (*dir) std::ofstream(std::string(dir) + "/" + name + ".txt", std::ios::binary) << capture;
    if (writing()) {
        std::ofstream(path, std::ios::binary) << digest;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no stored digest " << path;
    std::ostringstream stored;
    stored << in.rdbuf();
    if (stored.str() == digest) return;
    const std::string written = std::string(QARCORE_TEST_BINARY_DIR) + "/" + name + ".txt";
    std::ofstream(written, std::ios::binary) << capture;
    // The first run that differs says where to look.
    std::istringstream a(stored.str()), b(digest);
    std::string la, lb;
    while (std::getline(a, la) && std::getline(b, lb) && la == lb) {
    }
    ADD_FAILURE() << name << " differs\n stored: " << la << "\n now:    " << lb << "\n the capture is in " << written;
}

std::string blockCases(const std::vector<int>& ks, bool diagonal) {
    std::string all;
    for (int k : ks) {
        OverlappingBlocks blocks(k, diagonal);
        const Names names;
        all += "blocks " + std::to_string(k) + "\n" + decomposeAndDescribe(blocks, names);
    }
    return all;
}

TEST(OverlapCapture, BlocksShiftedAlongX) { expectStored("alongx", blockCases({2, 3, 4, 8, 16}, false)); }

// These reach the overlap limit.
TEST(OverlapCapture, ManyBlocksShiftedAlongX) { expectStored("alongxmany", blockCases({32, 64}, false)); }

TEST(OverlapCapture, BlocksShiftedAlongTheDiagonal) { expectStored("diagonal", blockCases({2, 3, 4, 8, 16}, true)); }

TEST(OverlapCapture, RandomSetsOfBoxes) {
    std::string all;
    for (unsigned seed = 1; seed <= 24; ++seed) all += randomSet(seed);
    expectStored("random", all);
}

TEST(OverlapCapture, RandomModelsCalculatedUnderVersionEleven) {
    std::string all;
    for (unsigned seed = 101; seed <= 112; ++seed) all += randomCalculation(seed);
    all += latticeCalculation();
    expectStored("calculation", all);
}

}  // namespace
