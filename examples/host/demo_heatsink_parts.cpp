/*
 * Builds three smart parts from records or points and prints what they turn into. The heat sink
 * and the cooler are expanded first and their child pieces are then listed in the part's own
 * coordinates, while the wire is only measured. Materials are built by a shared helper and passed
 * as raw pointers, so each step holds them for as long as its part lives. A step returns 1 when
 * expanding does not yield 1, and 0 at its end.
 */
#include "DemoStep.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GOTEC.h"
#include "smartparts/GOWire.h"
#include "smartparts/PRJWirePoint.h"

namespace {

namespace hs = heatsinkrecord;

// Fills only a few fields by their byte offset and leaves the rest as the record's constructor set
// them. The conductivity goes to offset 132, in W/mK.
std::unique_ptr<PRJMaterialP> constantMaterial(const char* name, float conductivity) {
    PRJMaterialP::Record r;
    r.setText(16, 33, name);
    r.setUInt32(0, 1);
    r.setFloat(132, conductivity);
    return std::make_unique<PRJMaterialP>(r, nullptr);
}

void listPieces(const PRJComposite& part) {
    std::vector<PRJTransfObj*> pieces;
    part.getChildren(pieces);
    for (const PRJTransfObj* piece : pieces) {
        // Pieces report global boxes; converting them to the part's frame makes the printed
        // extents independent of where the part stands.
        const QARDoubleBox box = part.transformBoxToLocal(piece->getGlobalBox());
        // A collapsed piece is printed with the single height zmin instead of a z range.
        if (piece->getCollapsedTo() != 0)
            std::printf("    %-16s y %.4f..%.4f  a plate at z %.4f\n", piece->getName(), box.ymin, box.ymax, box.zmin);
        else
            std::printf("    %-16s y %.4f..%.4f  z %.4f..%.4f\n", piece->getName(), box.ymin, box.ymax, box.zmin,
                        box.zmax);
    }
}

} // namespace

static DemoStep bondedHeatSink(500, "A bonded plate heat sink with ten fins and a bracket", [] {
    // Declared before the sink, both materials are destroyed after it, so the pointers it was
    // given stay valid throughout its life.
    auto adhesive = constantMaterial("Epoxy", 0.5f);
    auto copper = constantMaterial("Copper", 390.0f);
    HeatSinkRecord r = HeatSinkRecord::defaults();
    r.setDouble(hs::WidthY0, 0.1);
    r.setDouble(hs::LengthX0, 0.15);
    r.setDouble(hs::ThicknessZ0, 0.006);
    r.setInt32(hs::NumberOfInternalFins, 10);
    r.setDouble(hs::Width, 0.0015);
    r.setDouble(hs::FinHeight, 0.03);
    r.setInt32(hs::Fabrication, hs::bonded);
    r.setDouble(hs::GrooveDepth, 0.002);
    r.setDouble(hs::GrooveWidth, 0.0018);
    r.setInt32(hs::EndFinsShared, 0);
    r.setInt32(hs::LeftFinNonStandard, 1);
    // The end fin repeats the height of 0.03 and the width of 0.0015 set for the internal fins, so
    // what sets it apart is the bracket with its foot.
    HeatSinkEndFin left;
    left.finHeight = 0.03;
    left.finUniformWidth = 0.0015;
    left.finBracket = 1;
    left.finFootLength = 0.01;
    left.finFootThickness = 0.002;
    // The fin has to be in the record before the sink is constructed from it further down.
    r.setEndFin(hs::LeftFin, left);
    r.setDouble(hs::LeftOffset, 0.01);
    GOHeatSink sink(r, adhesive.get(), copper.get());
    sink.setName("Bonded sink");
    // Validity, gap and piece count are asked for before expand, so they do not rely on the child
    // pieces.
    std::printf("  valid %u, fin gap %.5f m, %lld pieces on the base\n", sink.isValid(), sink.getFinGap(),
                static_cast<long long>(sink.getFinCount()));
    if (sink.expand() != 1) return 1;
    listPieces(sink);
    const PRJSurfaceP* contact = sink.getContactResistance();
    std::printf("  every fin carries \"%s\" at its bottom face: solid-side resistance %.3g m2K/W\n",
                contact->getName(), static_cast<double>(contact->getRSurfSolid()));
    return 0;
});

static DemoStep coolerHalves(501, "A thermo-electric cooler's halves", [] {
    auto alumina = constantMaterial("Alumina", 16.0f);
    GOTEC cooler(GOTEC::defaultRecord(), alumina.get());
    cooler.setName("Peltier");
    if (cooler.expand() != 1) return 1;
    listPieces(cooler);
    PRJMaterialP::Record ceramic;
    // getRecord fills the local record, from which the in-plane and through-plane conductivities
    // are read at offsets 144 and 152.
    cooler.getCeramicCopy()->getRecord(ceramic);
    std::printf("  the ceramic copy conducts %.3f W/mK in the plane and %.0f W/mK across it\n",
                static_cast<double>(ceramic.getFloat(144)), static_cast<double>(ceramic.getFloat(152)));
    return 0;
});

static DemoStep wireLength(502, "A three-point wire's length", [] {
    GOWire wire;
    wire.setName("Wire");
    // The path turns a right angle at the middle point: its straight segments add up to 0.03 +
    // 0.04 = 0.07 m, whereas the ends are only 0.05 m apart.
    const double at[3][3] = {{0, 0, 0}, {0.03, 0, 0}, {0.03, 0.04, 0}};
    for (const auto& p : at) {
        // Each point is moved to its place before it joins the wire, which receives it as a raw
        // pointer.
        auto* point = new PRJWirePoint();
        point->translate(p[0], p[1], p[2]);
        wire.addMember(point);
    }
    std::printf("  the wire through (0,0,0), (0.03,0,0), (0.03,0.04,0) is %.3f m long\n",
                static_cast<double>(wire.getLength()));
    return 0;
});
