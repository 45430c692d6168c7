#ifndef QARCORE_TESTS_GRID_DIFFERENTIAL_DIFFERENTIALMODELS_H
#define QARCORE_TESTS_GRID_DIFFERENTIAL_DIFFERENTIALMODELS_H

// Random models for comparing the grid calculation with stored results,
// and the text form of everything a calculation leaves: the grid tree with
// every line, the cell counts, ids, creators, boxes, extended ends, the
// cells where each child meets its parent, and the messages posted.
//
// The generator draws from its own fixed sequence (no standard
// distribution), so a seed gives the same model with every library and on
// every machine; the objects get serials of their own for the same reason.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "grid/GridCalculation.h"
#include "grid/GridDecomposer.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/Messenger.h"
#include "io/SysFile.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJOverAll.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"
#include "solution/PDNode.h"
#include "solution/PDSolution.h"
#include "tests/io/TempDir.h"
#include "tests/properties/RecordingHandler.h"

namespace griddiff {

// splitmix64: small, fixed and good enough for placing boxes.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

struct Box {
    double lo[3], hi[3];
};

// The domain and the placed boxes, which are localized.
struct ModelPlan {
    double domain[3];
    std::vector<Box> boxes;
    std::vector<bool> localized;
};

// A lattice shared by many boxes, so that faces coincide and lines are
// shared; other boxes are placed anywhere.
inline double onLattice(Sequence& r, double extent, int steps) { return extent * r.below(steps + 1) / steps; }

// Localized boxes nested in, overlapping, touching or apart from earlier
// ones, and a few hundred small boxes over the domain, inside localized
// boxes, across their faces and against each other's faces.
inline ModelPlan planModel(std::uint64_t seed, int objects) {
    Sequence r(seed);
    ModelPlan plan;
    plan.domain[0] = 1.0;
    plan.domain[1] = r.between(0.6, 1.0);
    plan.domain[2] = r.between(0.4, 0.9);
    const int steps = 40;
    const double* d = plan.domain;
    auto latticeBox = [&](double minFraction, double maxFraction) {
        Box b;
        for (int a = 0; a < 3; ++a) {
            const double size = d[a] * r.between(minFraction, maxFraction);
            double lo = onLattice(r, d[a] - size, steps);
            if (lo + size > d[a]) lo = d[a] - size;
            b.lo[a] = lo;
            b.hi[a] = lo + size;
        }
        return b;
    };
    const int localizedCount = 3 + r.below(5);
    std::vector<int> localizedIndex;
    for (int i = 0; i < localizedCount; ++i) {
        Box b = latticeBox(0.12, 0.4);
        if (!localizedIndex.empty()) {
            const Box& other = plan.boxes[static_cast<std::size_t>(localizedIndex[static_cast<std::size_t>(
                r.below(static_cast<int>(localizedIndex.size())))])];
            const int how = r.below(4);
            for (int a = 0; a < 3; ++a) {
                const double w = other.hi[a] - other.lo[a];
                if (how == 0) {
                    // Nested, now and then sharing a face with the outer box.
                    const double f = r.between(0.3, 0.7);
                    b.lo[a] = r.chance(0.3) ? other.lo[a] : other.lo[a] + w * (1 - f) * r.unit();
                    b.hi[a] = b.lo[a] + w * f;
                } else if (how == 1) {
                    // Overlapping a part of the other box.
                    const double size = b.hi[a] - b.lo[a];
                    b.lo[a] = other.lo[a] + w * r.between(0.2, 0.8);
                    b.hi[a] = std::min(d[a], b.lo[a] + size);
                } else if (how == 2 && a == 0) {
                    // Against the other box's high x face.
                    const double size = b.hi[a] - b.lo[a];
                    b.lo[a] = other.hi[a];
                    b.hi[a] = std::min(d[a], b.lo[a] + size);
                }
            }
            if (b.hi[0] - b.lo[0] < 1e-3) b = latticeBox(0.12, 0.4);
        }
        localizedIndex.push_back(static_cast<int>(plan.boxes.size()));
        plan.boxes.push_back(b);
        plan.localized.push_back(true);
    }
    while (static_cast<int>(plan.boxes.size()) < objects) {
        Box b;
        const int how = r.below(10);
        if (how < 3) {
            b = latticeBox(0.01, 0.08);
        } else if (how < 6) {
            // Inside or across the faces of a localized box.
            const Box& host = plan.boxes[static_cast<std::size_t>(
                localizedIndex[static_cast<std::size_t>(r.below(static_cast<int>(localizedIndex.size())))])];
            for (int a = 0; a < 3; ++a) {
                const double w = host.hi[a] - host.lo[a];
                const double size = w * r.between(0.05, 0.3);
                b.lo[a] = host.lo[a] + r.between(-0.1, 1.0) * w;
                b.lo[a] = std::max(0.0, std::min(b.lo[a], d[a] - size));
                b.hi[a] = b.lo[a] + size;
            }
        } else if (how < 8 && !plan.boxes.empty()) {
            // Against a face of an earlier box, sharing its lines across.
            const Box& other = plan.boxes[static_cast<std::size_t>(r.below(static_cast<int>(plan.boxes.size())))];
            const int axis = r.below(3);
            for (int a = 0; a < 3; ++a) {
                const double size = std::min(d[a] * r.between(0.01, 0.06), d[a]);
                if (a == axis) {
                    b.lo[a] = other.hi[a];
                    b.hi[a] = b.lo[a] + size;
                    if (b.hi[a] > d[a]) {
                        b.hi[a] = other.lo[a];
                        b.lo[a] = b.hi[a] - size;
                    }
                } else {
                    b.lo[a] = other.lo[a];
                    b.hi[a] = r.chance(0.5) ? other.hi[a] : other.lo[a] + size;
                }
                if (b.lo[a] < 0) b.lo[a] = 0;
                if (b.hi[a] > d[a]) b.hi[a] = d[a];
            }
        } else {
            for (int a = 0; a < 3; ++a) {
                const double size = d[a] * r.between(0.003, 0.05);
                b.lo[a] = r.between(0.0, d[a] - size);
                b.hi[a] = b.lo[a] + size;
            }
        }
        bool flat = false;
        for (int a = 0; a < 3; ++a) flat = flat || b.hi[a] - b.lo[a] < 1e-4;
        if (flat) continue;
        plan.boxes.push_back(b);
        plan.localized.push_back(r.chance(0.02));
    }
    return plan;
}

// The serial of box i of a seed's model.
inline qarserial boxSerial(std::uint64_t seed, std::size_t i) {
    return qarserial(static_cast<std::uint32_t>(i + 1), 0x5EED0000u + static_cast<std::uint32_t>(seed), 7u, 0xD1FFu);
}

inline std::string boxName(std::size_t i) { return "c" + std::to_string(i); }

// A project over the plan's domain with smoothing on or off, every box a
// cuboid of the root assembly.
inline std::unique_ptr<Project> buildProject(const ModelPlan& plan, std::uint64_t seed, bool smoothing) {
    auto project = std::make_unique<Project>(PRJGeometricModel::standardModel);
    PRJGeometricModel* model = project->getPRJGeometricModel();
    PRJOverAll* domain = model->getDomain(0);
    domain->setOrigin(CGVector{0, 0, 0}, true);
    domain->setSizeTo(CGVector{plan.domain[0], plan.domain[1], plan.domain[2]}, true);
    PRJGridSmooth::Record s;
    project->getGridSmooth(s, 0);
    s.setInt32(PRJGridSmooth::ProductMask, 0);
    s.setInt32(PRJGridSmooth::SmoothingOn, smoothing ? 1 : 0);
    project->setGridSmooth(s);
    PRJAssembly* root = model->getRootAssembly();
    for (std::size_t i = 0; i < plan.boxes.size(); ++i) {
        const Box& b = plan.boxes[i];
        auto* c = new PRJSolidCuboid(boxSerial(seed, i), CGVector{b.lo[0], b.lo[1], b.lo[2]},
                                     CGVector{b.hi[0] - b.lo[0], b.hi[1] - b.lo[1], b.hi[2] - b.lo[2]});
        c->setName(boxName(i).c_str());
        c->setLocalizedGrid(plan.localized[i] ? 1 : 0);
        root->addChild(c);
    }
    return project;
}

// ---- the text form of a result ----------------------------------------------

inline std::string hexDouble(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

inline std::string hexFloat(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char text[12];
    std::snprintf(text, sizeof text, "%08x", bits);
    return text;
}

// Names without blanks, so that a line splits into its fields.
inline std::string word(const char* text) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c <= ' ' || c == '%' || c >= 0x7f) {
            char esc[4];
            std::snprintf(esc, sizeof esc, "%%%02X", c);
            out += esc;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out.empty() ? "%" : out;
}

// The grids the overlapping version makes where spaces intersect are
// numbered by a counter of the process: their names are written with the
// numbers counted from the calculation's first, so that a calculation
// reads the same whatever ran before it in the process.
inline std::string renumbered(std::string text, std::uint32_t base) {
    static const std::string mark = "_INTERS_";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size())) {
        const std::size_t from = at + mark.size();
        std::size_t to = from;
        while (to < text.size() && text[to] >= '0' && text[to] <= '9' && to - from < 9) ++to;
        if (to == from) continue;
        const unsigned long n = std::stoul(text.substr(from, to - from));
        text.replace(from, to - from, std::to_string(n >= base ? n - base : n));
    }
    return text;
}

class ResultWriter {
public:
    ResultWriter(std::uint64_t seed, std::size_t boxes, std::uint32_t intersectionBase)
        : intersectionBase_(intersectionBase) {
        for (std::size_t i = 0; i < boxes; ++i) labels_[boxSerial(seed, i)] = boxName(i);
    }

    // A serial as the box's name, "-" for a null serial and s0, s1, ... in
    // order of first appearance for the project's own objects.
    std::string label(const qarserial& s) {
        if (s.isNull()) {
            // A null serial still carries the process's identity words.
            char text[33] = {0};
            s.toChars(text);
            if (std::find(nullTexts_.begin(), nullTexts_.end(), text) == nullTexts_.end()) {
                nullTexts_.emplace_back(text);
                ownTexts_.emplace_back(text, "<->");
            }
            return "-";
        }
        auto it = labels_.find(s);
        if (it != labels_.end()) return it->second;
        std::string l = "s" + std::to_string(others_++);
        labels_[s] = l;
        char text[33] = {0};
        s.toChars(text);
        ownTexts_.emplace_back(text, "<" + l + ">");
        return l;
    }

    // A name or text as written: without blanks, intersections renumbered.
    std::string name(const char* text) const { return word(renumbered(text ? text : "", intersectionBase_).c_str()); }
    std::uint32_t intersectionBase() const { return intersectionBase_; }

    // The text form of each of the project's own serials labelled so far,
    // with its label.
    const std::vector<std::pair<std::string, std::string>>& ownSerialTexts() const { return ownTexts_; }

    void grid(std::ostream& out, PRJGrid& g, const char* kind) {
        qarserial creator;
        g.creatorSerial(creator);
        out << kind << " id=" << g.gridId() << " space=" << g.spaceGridId()
            << " parent=" << (g.parent() ? g.parent()->gridId() : -1) << " creator=" << label(creator)
            << " name=" << name(g.getName()) << " cells=" << g.numCellsStored() << " sel=" << g.getPointSelection()
            << " keep=" << (g.keepSolverCells() ? 1 : 0) << " ext=";
        for (int axis = 1; axis <= 3; ++axis) out << (g.isLowExtended(axis) ? 1 : 0) << (g.isHighExtended(axis) ? 1 : 0);
        out << " children=" << g.numChildren() << "\n";
        QARDoubleBox b;
        g.box(b);
        out << "box " << hexDouble(b.xmin) << ' ' << hexDouble(b.xmax) << ' ' << hexDouble(b.ymin) << ' '
            << hexDouble(b.ymax) << ' ' << hexDouble(b.zmin) << ' ' << hexDouble(b.zmax) << "\n";
        if (g.hasCentreCell()) {
            QARIntBox c;
            g.centreCell(c);
            out << "centre " << c.xmin << ' ' << c.xmax << ' ' << c.ymin << ' ' << c.ymax << ' ' << c.zmin << ' '
                << c.zmax << "\n";
        }
        if (!g.objects().empty()) {
            out << "objects";
            for (PRJTransfObj* o : g.objects()) out << ' ' << (o ? label(o->serial()) : std::string("null"));
            out << "\n";
        }
        if (PRJGrid* p = g.parent()) {
            // The cells of the parent each extended end of the child faces.
            out << "meets";
            for (int axis = 1; axis <= 3; ++axis) {
                const PRJGridList* pl = p->axisList(axis);
                const PRJGridList* cl = g.axisList(axis);
                if (!pl || !cl || cl->numEntries() == 0) {
                    out << " none";
                    continue;
                }
                out << ' ' << pl->nearestIndex(cl->firstInnerPosition()) << ':'
                    << pl->nearestIndex(cl->lastInnerPosition());
            }
            out << "\n";
        }
        static const char* const axes[3] = {"x", "y", "z"};
        for (int axis = 1; axis <= 3; ++axis) {
            const PRJGridList* l = g.axisList(axis);
            if (!l) {
                out << axes[axis - 1] << " none\n";
                continue;
            }
            list(out, *l, axes[axis - 1]);
        }
        if (PRJGrid* u = g.unlocalizedGrid()) grid(out, *u, "unlocalized");
        for (PRJGrid* c : g.children())
            if (c) grid(out, *c, "grid");
    }

    // A head line, then the entries sixteen to a line: the position's bits,
    // k/K for a (de-activated/active) key point and g/G for a grid point,
    // the owner's label, its name when it is not the one the label had
    // first, and the labels of the shared serials.
    void list(std::ostream& out, const PRJGridList& l, const char* axis) {
        out << axis << " n=" << l.numEntries() << " ext=" << (l.isLowExtended() ? 1 : 0)
            << (l.isHighExtended() ? 1 : 0) << " start=" << hexFloat(l.start()) << " end=" << hexFloat(l.end())
            << "\n";
        for (std::uint32_t i = 0; i < l.numEntries(); ++i) {
            const PRJBasePoint& p = l.entry(i);
            char kind = p.isKeyPoint() ? 'K' : 'G';
            if (!p.isActive()) kind = static_cast<char>(kind - 'A' + 'a');
            const std::string owner = label(p.serial());
            out << hexFloat(p.position()) << kind << owner;
            const std::string pointName = name(p.name());
            auto known = names_.find(owner);
            if (known == names_.end())
                names_[owner] = pointName;
            else if (known->second != pointName)
                out << '=' << pointName;
            for (const qarserial& s : p.sharedSerials()) out << '+' << label(s);
            out << ((i % 16 == 15 || i + 1 == l.numEntries()) ? '\n' : ' ');
        }
    }

private:
    std::map<qarserial, std::string> labels_;
    std::map<std::string, std::string> names_;
    std::vector<std::pair<std::string, std::string>> ownTexts_;
    std::vector<std::string> nullTexts_;
    int others_ = 0;
    std::uint32_t intersectionBase_;
};

// FNV-1a over the bytes: stands for a file's content.
inline std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void noWait(unsigned) {}

// What storing the grid tree leaves in a new solution directory: every
// file by its path, size and a hash of its bytes, and the connectivity
// file's text in full.
// Serials are written as their 32 hexadecimal digits; those of the
// project's own objects differ from process to process, so each is
// replaced by its label before the bytes are compared (the boxes' serials
// are fixed and stay).
inline std::string withLabels(std::string bytes, const std::vector<std::pair<std::string, std::string>>& labels) {
    for (const auto& [text, label] : labels)
        for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + label.size()))
            bytes.replace(at, text.size(), label);
    return bytes;
}

inline void storedSolution(std::ostream& out, PRJGrid& grid, ResultWriter& writer) {
    // The grid tree was written out before: every serial it holds has its
    // label.
    const std::vector<std::pair<std::string, std::string>>& labels = writer.ownSerialTexts();
    const pdnode_detail::testing::Sleeper nodeSleeper = pdnode_detail::testing::setSleeper(&noWait);
    const sysfile_detail::testing::Sleeper lockSleeper = sysfile_detail::testing::setLockSleeper(&noWait);
    {
        TempDir scratch;
        const std::string dir = scratch / "case/solution";
        std::filesystem::create_directories(scratch / "case");
        PDSolution solution(dir.c_str(), 0, 1, nullptr);
        solution.build();
        out << "stored " << (grid.writeToSolution(&solution) ? 1 : 0) << "\n";
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.is_regular_file()) files.push_back(std::filesystem::relative(e.path(), dir).generic_string());
        std::sort(files.begin(), files.end());
        for (const std::string& f : files) {
            const std::string raw = fileBytes(std::filesystem::path(dir) / f);
            const std::string bytes = renumbered(withLabels(raw, labels), writer.intersectionBase());
            char hash[20];
            std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(bytes)));
            out << "file " << word(f.c_str()) << " size=" << raw.size() << " fnv=" << hash << "\n";
        }
        std::istringstream connectivity(renumbered(
            withLabels(fileBytes(std::filesystem::path(dir) / "connectivity"), labels), writer.intersectionBase()));
        for (std::string line; std::getline(connectivity, line);) out << "conn " << line << "\n";
    }
    pdnode_detail::testing::setSleeper(nodeSleeper);
    sysfile_detail::testing::setLockSleeper(lockSleeper);
}

// The result of one calculation of the seed's model.
// With the solution, the tree is also stored in a solution directory and
// what that leaves is listed.
inline std::string calculate(std::uint64_t seed, int objects, bool v11, bool smoothing, bool withSolution);

// A first calculation under each version, its messages not recorded: the
// process-wide state read on first use (the product configuration, which
// reports when it is missing) is settled before any result is taken.
inline void settleFirstUse() {
    static const bool settled = [] {
        calculate(1, 20, false, true, false);
        calculate(1, 20, true, true, false);
        return true;
    }();
    (void)settled;
}

inline std::string calculate(std::uint64_t seed, int objects, bool v11, bool smoothing, bool withSolution) {
    const ModelPlan plan = planModel(seed, objects);
    RecordingHandler messages;
    Messenger().setHandler(&messages);
    const bool wasV11 = isV11Gridding();
    std::ostringstream out;
    out << "== version " << (v11 ? 11 : 10) << " smoothing " << (smoothing ? "on" : "off") << "\n";
    {
        qarcore::testing::resetGridTolerances();
        std::unique_ptr<Project> project = buildProject(plan, seed, smoothing);
        ResultWriter writer(seed, plan.boxes.size(), GridDecomposer::intersectionCount());
        std::unique_ptr<PRJGrid> grid;
        try {
            grid.reset(calculateGrid(project.get(), &v11));
        } catch (const GridDecomposer::V11GridRejected&) {
            out << "rejected\n";
        }
        if (grid) {
            out << "grids=" << grid->countGridsInTree() << "\n";
            writer.grid(out, *grid, "top");
            if (withSolution) storedSolution(out, *grid, writer);
        } else {
            out << "no grid\n";
        }
        for (const Recorded& m : messages.seen)
            out << "message " << m.group << ' ' << m.level << ' ' << m.number << ' ' << writer.name(m.text.c_str()) << "\n";
    }
    Messenger().setHandler(nullptr);
    setGriddingVersion(wasV11);
    qarcore::testing::resetGridTolerances();
    return out.str();
}

}  // namespace griddiff

#endif
