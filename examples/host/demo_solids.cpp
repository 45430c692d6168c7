/*
 * Registers three demo steps that build solids in memory, query them and print the answers. Each
 * step is a static DemoStep whose lambda runs later, from the host's main, and returns 0, so the
 * printed text is what shows the outcome. Attributes are locals passed by address and declared
 * before the solid that uses them, so they are destroyed after it.
 */
#include "DemoStep.h"

#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"

#include <cstdio>
#include <map>
#include <memory>

namespace {

// Indexed by the face numbers 0 to 6 that solidFaces loops over: 0 means all faces, then a plus
// and minus pair per axis.
const char* const faceNames[] = {"all faces", "+x", "-x", "+y", "-y", "+z", "-z"};
// Indexed by the value getAttributeState returns, so the order of the texts must match its codes 0
// to 4.
const char* const originNames[] = {"none", "on the face", "from all faces", "on the object", "inherited"};

} // namespace

static DemoStep solidFaces(150, "A solid block carries a surface on all faces and a radiation on one", [] {
    PRJSurfaceP surface{PRJSurfaceP::Record()};
    surface.setName("Painted");
    PRJRadiationP radiation{PRJRadiationP::Record()};
    radiation.setName("Hot face");
    PRJSolidCuboid block(qarserial(), CGVector(0, 0, 0), CGVector(1, 1, 1));
    block.attachAttribute(&surface, 0);
    // Face 5 is +z in faceNames, so the radiation sits on one face while the surface, attached
    // with 0, covers them all.
    block.attachAttribute(&radiation, 5);
    for (int face = 0; face <= 6; ++face) {
        // Code 3 asks for the surface and code 8 for the radiation. Either pointer may be null,
        // which prints as a dash.
        PRJProperty* s = block.getAttribute(3, face);
        PRJProperty* r = block.getAttribute(8, face);
        std::printf("  %-9s surface %-8s (%s), radiation %-8s (%s)\n", faceNames[face], s ? s->getName() : "-",
                    originNames[block.getAttributeState(3, face)], r ? r->getName() : "-",
                    originNames[block.getAttributeState(8, face)]);
    }
    std::printf("  solid-type code without material: %d\n", block.getSolidTypeCode());
    return 0;
});

static DemoStep resistanceSheet(151, "A resistance sheet inclines to span the box it is sized to", [] {
    PRJResistanceCuboid sheet(qarserial(), CGVector(0, 0, 0), CGVector(1, 1, 0.01));
    sheet.setCollapse(1, 3);
    sheet.setRotation(1, 0.0);
    // By geometry, a flat sheet turned about x that spans a box of 2 x 3 x 4 measures 2 by 5,
    // since the diagonal of 3 and 4 is 5.
    sheet.setSizeInGlobal(2.0, 3.0, 4.0, 0);
    QARDoubleBox box = sheet.getAngledGlobalBox();
    CGVector lo = box.getMin();
    CGVector size = box.getSize();
    CGVector extents = sheet.getRelativeTransform().getAxisScales();
    std::printf("  sized to (2, 3, 4): turned %.6f degrees about x, sheet %.4g x %.4g\n", sheet.getRotationAngle(),
                extents.x, extents.y);
    std::printf("  its box runs from (%.4g, %.4g, %.4g) over (%.4g, %.4g, %.4g)\n", lo.x, lo.y, lo.z, size.x, size.y,
                size.z);
    return 0;
});

static DemoStep sourcePower(152, "A source cuboid reports the heat it puts into the model", [] {
    struct Row {
        std::uint32_t option;
        const char* label;
    };
    const Row rows[] = {{2, "a total of 5 W"}, {1, "5 W per m3"}, {0, "5 W per m2"}};
    for (const Row& row : rows) {
        PRJSourceP source{PRJSourceP::Record()};
        SourceVariable heat(PRJSourceP::temperatureCode);
        heat.option = row.option;
        // The same 5 goes into all three fields, so option alone decides which reading of it
        // applies.
        heat.totalSource.value = heat.sourcePerVolume.value = heat.sourcePerArea.value = 5.0f;
        heat.active = 1;
        source.setVariable(heat);
        ReferenceIdentity id;
        // The plate has no thickness: its area is 1 x 2 = 2 m2 but its volume is zero, which sets
        // the per-volume row apart.
        PRJSourceCuboid plate(id, CGVector(0, 0, 0), CGVector(1, 2, 0));
        plate.attachSource(&source);
        double power = 0.0;
        // A new memo for each row keeps a result from carrying over to the next source.
        std::map<qarserial, std::pair<double, bool>> memo;
        bool known = plate.getPowerValue(power, memo);
        std::printf("  %-15s on a 1 x 2 m plate: %s%g W\n", row.label, known ? "" : "unknown ", power);
    }
    return 0;
});
