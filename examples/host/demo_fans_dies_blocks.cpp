/*
 * Builds a fan, a die and a block with holes, expands each into child objects and prints the
 * children's boxes in the parent's coordinates. The fan and the block are constructed from filled
 * records, while the die is filled through its fields. The fan and the die are put through
 * checkData before they expand. The die is expanded twice, first with overlapping sources and
 * again after one has been moved; a required expansion that does not return 1 ends its step with
 * 1.
 */
#include "DemoStep.h"

#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GODie.h"
#include "smartparts/GOFan.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void printParts(const GOGenericObject& part)
{
    // getChildren fills a list of plain pointers. The part is asked for its children after expand
    // has succeeded in all three steps.
    std::vector<PRJTransfObj*> children;
    part.getChildren(children);
    for (const PRJTransfObj* child : children) {
        const QARDoubleBox box = child->getParentBox();
        std::printf("    %-22s type %2d  x %.4f..%.4f  y %.4f..%.4f  z %.4f..%.4f\n", child->getName(),
                    child->getObjectType(), box.xmin, box.xmax, box.ymin, box.ymax, box.zmin, box.zmax);
    }
}

DieSource source(const char* name, double xs, double xe, double ys, double ye, double power)
{
    DieSource s;
    s.xStart = xs;
    s.xEnd = xe;
    s.yStart = ys;
    s.yEnd = ye;
    s.power = power;
    // strncpy fills the rest of the given length with zeros, so a short name such as "cache" is
    // terminated.
    std::strncpy(s.name, name, DieSource::maxNameLength);
    return s;
}

} // namespace

static DemoStep fan(496, "A three-dimensional axial fan expanded: cowl, hub, resistance sheet and power", [] {
    FanRecord record;
    // The record is filled completely before GOFan is constructed from it. The hub is half the
    // outer diameter, which leaves a ring 0.02 wide around it.
    record.setDouble(FanRecord::HubDiameter, 0.04);
    record.setDouble(FanRecord::OuterDiameter, 0.08);
    record.setDouble(FanRecord::FanDepth, 0.025);
    record.setUInt32(FanRecord::FanModel, GOFan::Facet8);
    record.setFloat(160, 45.0f);  // spread angle
    record.setFloat(316, 1.0f);   // speed ratio
    record.setFloat(128, 3.5f);   // input power
    record.setUInt32(208, 1);     // powered on
    GOFan part(record, nullptr, nullptr);
    part.setName("Fan");
    std::vector<std::uint32_t> problems(9, 0);
    std::printf("  valid: %u, problems: %d\n", part.isValid(), part.checkData(problems));
    if (part.expand() != 1)
        return 1;
    printParts(part);
    // The power comes back through the reference and the return value is not looked at, so the
    // variable starts from a defined 0.
    float power = 0.0f;
    part.getElectricalPower(power);
    std::printf("  electrical power %.2f W, primitives counted %u\n", power, part.countPrimitives());
    return 0;
});

static DemoStep die(497, "A die with three discrete sources, two of them overlapping", [] {
    GODie part;
    part.setName("Die");
    part.dissipationCode = 1;
    // Core and cache share the strip x 0.0015 to 0.002, y 0.001 to 0.002, while io lies apart from
    // both. This gives the sheet check one overlapping pair.
    part.discreteSources = {source("core", 0.0, 0.002, 0.0, 0.002, 1.5), source("cache", 0.0015, 0.003, 0.001, 0.002, 0.5),
                            source("io", 0.0035, 0.0045, 0.0035, 0.0045, 0.25)};
    SourceRectangles rows;
    for (const DieSource& s : part.discreteSources)
        rows.push_back({s.xStart, s.xEnd, s.yStart, s.yEnd});
    // There is one flag for each rectangle. The printout reads flags 0 to 2 and so relies on there
    // being three sources.
    std::vector<std::uint32_t> flags(rows.size(), 0);
    const int grade = part.checkHook(rows, flags);
    std::printf("  sheet check: %d (0 all good, 1 overlaps only, 2 bad rows); flags %u %u %u\n", grade, flags[0],
                flags[1], flags[2]);
    std::vector<std::uint32_t> problems(8, 0);
    const int count = part.checkData(problems);
    std::printf("  die check: %d problem(s), first code %u; the die does not expand: %d\n", count, problems[1],
                part.expand());
    // Moving the cache's start in x to 0.0025 leaves a gap of 0.0005 to the core, so no pair
    // overlaps. The three powers add up to 1.5 + 0.5 + 0.25 = 2.25 W.
    part.discreteSources[1] = source("cache", 0.0025, 0.003, 0.001, 0.002, 0.5);
    // The source was replaced directly in the field, so the die is validated again before it is
    // expanded.
    part.validate();
    if (part.expand() != 1)
        return 1;
    std::printf("  with the cache moved aside: total %.2f W\n", part.getTotalPower());
    printParts(part);
    return 0;
});

static DemoStep block(498, "A block with a filled and an open hole cut into sections", [] {
    GOBlockWithHolesRecord record;
    record.setDouble(GOBlockWithHolesRecord::SizeX, 1.0);
    // The three sizes are doubles of 8 bytes in a row, so the second and third are reached at 8
    // and 16 bytes after SizeX.
    record.setDouble(GOBlockWithHolesRecord::SizeX + 8, 0.6);
    record.setDouble(GOBlockWithHolesRecord::SizeX + 16, 0.05);
    record.setUInt32(GOBlockWithHolesRecord::CollapseDirection, 3);
    GOBlockWithHoles part(record);
    part.setName("Panel");
    // A row holds offset U, offset V, length and width: the first hole is 0.2 by 0.2, the second
    // 0.3 by 0.2.
    const double holes[2][4] = {{0.1, 0.2, 0.2, 0.2}, {0.6, 0.2, 0.3, 0.2}};
    for (int k = 0; k < 2; ++k) {
        PRJHoleRecord hole;
        hole.setDouble(PRJHoleRecord::OffsetU, holes[k][0]);
        hole.setDouble(PRJHoleRecord::OffsetV, holes[k][1]);
        hole.setDouble(PRJHoleRecord::Length, holes[k][2]);
        hole.setDouble(PRJHoleRecord::Width, holes[k][3]);
        // The first hole gets 1 and is the filled one. The second gets 0, stays open and adds
        // nothing to the primitives counted below.
        hole.setInt32(PRJHoleRecord::ReplaceWith, k == 0 ? 1 : 0);
        hole.setInt32(PRJHoleRecord::ModelLevel, 2);
        hole.setInt32(PRJHoleRecord::FacePosition, 1);
        std::strncpy(reinterpret_cast<char*>(hole.data() + 16), k == 0 ? "Filled" : "Vent", 32);
        if (!part.addHole(hole, nullptr, nullptr))
            return 1;
    }
    if (part.expand() != 1)
        return 1;
    std::printf("  %u primitives (the open hole makes none):\n", part.countPrimitives());
    printParts(part);
    return 0;
});
