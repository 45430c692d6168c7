/*
 * One step writes a small power map to a temporary directory, loads it into a net and prints the
 * layers, outlines and vias, then shows that a faulty map is refused. The other lays a prism over
 * a grid and walks the cells its slope cuts, then counts those wholly inside. Both kinds of
 * reading are pulled by the caller: the net is queried after loading, and the iterators are
 * advanced until they return null.
 */
#include "DemoStep.h"

#include "grid/PRJGrid.h"
#include "core/QARBox.h"
#include "model/objects/PRJSolidPrism.h"
#include "pcbpowermap/Net.h"
#include "pcbpowermap/ZRPMReadException.h"
#include "platform/FileSystem.h"
#include "solution/SSSPrismSlopeIterator.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Two layers; the top one powers a ring of cells round an unpowered
// centre, the bottom one two cells; one via joins them.
const char kPowerMap[] =
    "Net \"VCC_CORE\"\n"
    "LayerCount = 2\n"
    "Layer: 0,\"Bottom\",0,0.0014\n"
    "Layer: 1,\"Top\",0.06,0.0014\n"
    "X_offset = 0\n"
    "Y_offset = 0\n"
    "Dx = 0.1\n"
    "Dy = 0.1\n"
    "N_x = 4\n"
    "N_y = 3\n"
    "Layer = 1\n"
    "Row 0: 0.5,0.5,0.5,0\n"
    "Row 1: 0.5,0,0.5,0\n"
    "Row 2: 0.5,0.5,0.5,0\n"
    "Layer = 0\n"
    "Row 1: 0,0,0,1.5\n"
    "Row 2: 0,0,0,1.5\n"
    "Via: 0,1,0.35,0.15,0.02,0.2,0,0.005\n";

bool writeMap(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fputs(kPowerMap, f) >= 0;
    // fclose() stands first so that the file is closed even when writing failed. Its result counts
    // as well, since buffered text may reach the disk only at the close.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

static DemoStep powerMap(490, "A PCB power map is read into a net with outlines and via boxes", [] {
    // mkdtemp() replaces the X characters in place, so this must be a writable array, and dir
    // points into it.
    char pattern[] = "/tmp/qarhost-powermap-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (!dir)
        return 1;
    const std::string path = platform::joinPath(dir, "vcc_core.csv");
    if (!writeMap(path))
        return 1;
    // Declared outside the try block, so the net is still there for the printing below.
    std::unique_ptr<zr::net> n;
    try {
        n = zr::net::load(path);
    } catch (const zr::ZRPMReadException& e) {
        std::printf("  refused: %s\n", e.what());
        return 1;
    }
    // Text waiting in std::cout is pushed out before printf() goes on, which keeps the two kinds
    // of output in order.
    std::cout.flush();
    // The cells of the map add up to 7: eight of 0.5 in the top layer and two of 1.5 in the bottom
    // one.
    std::printf("  %s: %lld layers, total power %g W, thickness %g m, thinnest %g m\n", n->getName().c_str(),
                static_cast<long long>(n->numLayers()), n->getTotalPower(), n->getTotalThickness(),
                n->getMinZSize());
    for (const auto& l : n->getLayers()) {
        std::printf("  layer %s: depth %g m, %s, %zu outline(s)\n", l->getName().c_str(), l->getOffset(),
                    l->hasPower() ? "powered" : "no power", l->getOutlines().size());
        // A layer can have several outlines: the ring in the top layer has an inner edge round its
        // zero cell as well as an outer one.
        for (const zr::outline& o : l->getOutlines()) {
            // Area is counted doubled and in whole cells, so the two powered cells of the bottom
            // layer come to 4 in size.
            std::printf("    twice area %d cells, perimeter %g m:", o.twiceArea, o.perimeter);
            for (const zr::grid_node& p : o.points)
                std::printf(" (%llu,%llu)", static_cast<unsigned long long>(p.column),
                            static_cast<unsigned long long>(p.row));
            std::printf("\n");
        }
    }
    for (const auto& v : n->getVias()) {
        double mn[3], mx[3];
        v->getBox(mn, mx);
        std::printf("  via box (%.4g, %.4g, %.4g) to (%.4g, %.4g, %.4g) m, filled %s\n", mn[0], mn[1], mn[2], mx[0],
                    mx[1], mx[2], v->isFilled() ? "yes" : "no");
    }
    // A file that asks for more than it holds is refused with its reason.
    const std::string bad = "Net n\nLayerCount = 1\nLayer: 0,a,0,1\nN_x = 2\nN_y = 2\nLayer = 0\nRow 3: 1\n";
    // With N_y = 2 the rows are 0 and 1, so Row 3 lies outside the grid. This overload reads from
    // memory, and the name stands in for a file name.
    try {
        zr::net::load(bad.data(), bad.size(), "bad.csv");
    } catch (const zr::ZRPMReadException& e) {
        std::printf("  refused: %s\n", e.what());
    }
    // The file goes first, because a directory has to be empty to be removed.
    platform::removeFile(path.c_str());
    platform::removeDirectory(dir);
    return 0;
});

static DemoStep prismCells(491, "A prism lists the grid cells its sloping face cuts", [] {
    const float lines[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    const float z[2] = {0.0f, 0.5f};
    PRJGrid grid(lines, 5, lines, 5, z, 2, false);
    // Five lines bound four cells in x and y, and two lines bound one in z; the cell ranges count
    // from 1 and include both ends.
    const QARIntBox cells(1, 4, 1, 4, 1, 1);
    // The slope x + y = 0.9 across the unit square.
    const PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(0.9, 0.9, 0.5));
    // Of the 16 cells, the line x + y = 0.9 crosses 7: those whose low corners add up to 0.5 or
    // 0.75. Three lie wholly on the origin side and six beyond.
    SSSPrismSlopeIterator cut(cells, &grid, prism);
    // The fractions, volume and slope area are asked of the iterator, not of the cell, and so must
    // be read before the next nextCell().
    while (const SSSCellIndex* c = cut.nextCell()) {
        double low[3], high[3];
        cut.lowFaceFractions(low);
        cut.highFaceFractions(high);
        std::printf("  cell (%d,%d,%d): open volume %.4f, faces x %.3f/%.3f y %.3f/%.3f, slope area %.5f m2\n", c->i,
                    c->j, c->k, cut.volumeFraction(), low[0], high[0], low[1], high[1], cut.slopeArea());
    }
    SSSPrismCellIterator inside(cells, &grid, prism);
    int count = 0;
    while (inside.nextCell())
        ++count;
    std::printf("  %d cells lie wholly inside\n", count);
    return 0;
});
