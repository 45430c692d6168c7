/*
 * Builds parts of a data centre from records, expands them into simpler objects and prints what
 * came out. The rack gets its two openings as members and a cold aisle before it is expanded, and
 * its primitives and rectangles are collected afterwards. A perforated plate is only calculated,
 * its free-area ratio feeding the loss coefficient. The diffuser takes the record-and-expand path
 * alone, and each jet's own record is read back for its speed and direction.
 */
#include "DemoStep.h"

#include <cstdio>
#include <deque>
#include <vector>

#include "model/objects/PRJRecircDev.h"
#include "model/objects/PRJRectangle.h"
#include "model/project/PRJGroup.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GOPerforatedPlate.h"
#include "smartparts/GORack.h"
#include "smartparts/GOSquareDiffuser.h"
#include "smartparts/GOSupplyRectangle.h"

namespace {

std::vector<PRJTransfObj*> childrenOf(const PRJComposite& part) {
    std::vector<PRJTransfObj*> out;
    part.getChildren(out);
    return out;
}

void printBox(const char* label, const QARDoubleBox& box) {
    std::printf("   %-22s x %.3f..%.3f  y %.3f..%.3f  z %.3f..%.3f\n", label, box.xmin, box.xmax, box.ymin, box.ymax,
                box.zmin, box.zmax);
}

} // namespace

static DemoStep datacentreRack(500, "A rack in a cold aisle with a perforated tile in front", [] {
    // A 0.6 m by 2 m rack that draws air in at its front (x = 0) and blows
    // it out at its back (x = 1), dissipating 3 kW.
    RackRecord record;
    // Record fields are addressed by offset, so the setter has to match the kind of value that the
    // part reads there.
    record.setFloat(104, 3000.0f);
    record.setUInt32(88, 1);
    record.setFloat(76, 0.5f);
    record.setFloat(80, 0.3f);
    record.setFloat(84, 1.0f);
    GORack rack(record);
    rack.setName("Rack");
    ExtractRectangleRecord front;
    front.setUInt32(56, 1); // facing along x
    front.setFloat(72, 2.0f);
    front.setFloat(76, 0.6f);
    SupplyRectangleRecord back;
    back.setUInt32(56, 1);
    back.setFloat(60, 1.0f);
    back.setFloat(72, 2.0f);
    back.setFloat(76, 0.6f);
    // Both openings are allocated here and handed to the rack through addMember; the step does not
    // delete them itself.
    auto* inlet = new GOExtractRectangle(front);
    inlet->setName("Inlet");
    auto* outlet = new GOSupplyRectangle(back);
    outlet->setName("Outlet");
    rack.addMember(inlet);
    rack.addMember(outlet);
    // Runs once both members are in place and before expansion.
    rack.validate();
    ReferenceIdentity aisleName;
    // snprintf cuts a long name to the size of the field and still ends it with a null character.
    std::snprintf(aisleName.name, sizeof aisleName.name, "%s", "Cold aisle 1");
    PRJColdAisle aisle(aisleName, 1);
    rack.setColdAisle(&aisle);
    // A return of 1 is taken as success; anything else ends the step as failed.
    if (rack.expand() != 1) return 1;
    std::printf("  the rack's primitives:\n");
    for (const PRJTransfObj* child : childrenOf(rack))
        std::printf("   %s (type %d)\n", child->getName(), child->getObjectType());
    std::deque<PRJRectangle*> sides;
    // Gathers the rectangles as their own type, where childrenOf gives every child as a general
    // object.
    rack.collectRectanglePrimitives(sides);
    for (const PRJRectangle* side : sides) printBox(side->getName(), side->getGlobalBox());
    std::printf("   its attribute names the aisle \"%s\"\n", rack.recircAttribute()->getColdAisle().name);
    // The aisle is declared after the rack and so is destroyed first; the link is dropped while
    // both still exist.
    rack.clearColdAisle();

    // The tile in front: round holes of 10 mm on a 12 mm pitch.
    PerforatedPlateRecord tile;
    tile.setFloat(GOPerforatedPlate::SizeX, 0.6f);
    tile.setFloat(GOPerforatedPlate::SizeY, 0.6f);
    tile.setFloat(GOPerforatedPlate::Thickness, 0.002f);
    tile.setUInt32(GOPerforatedPlate::HoleType, GOPerforatedPlate::Round);
    tile.setFloat(GOPerforatedPlate::HoleSize, 0.01f);
    tile.setUInt32(GOPerforatedPlate::Coverage, 1);
    // The pitches and the hole size share one unit, metres. For scale, a 10 mm round hole in each
    // 12 mm square cell opens about 78.5 / 144 = 0.545 of the area.
    tile.setFloat(GOPerforatedPlate::PitchX, 0.012f);
    tile.setFloat(GOPerforatedPlate::PitchY, 0.012f);
    tile.setUInt32(GOPerforatedPlate::ResistanceModel, 2);
    GOPerforatedPlate plate(tile);
    const float ratio = plate.calculateFreeAreaRatio();
    // The coefficient comes from a static function that knows nothing of this plate, so the ratio
    // worked out above has to be passed in.
    std::printf("  the tile's free-area ratio %.4f, loss coefficient at Re 1000: %.3f\n", ratio,
                GOPerforatedPlate::getLossCoefficient(1000.0f, ratio));
    return 0;
});

static DemoStep datacentreDiffuser(501, "A square diffuser blows from its four sides", [] {
    SquareDiffuserRecord record;
    record.setFloat(56, 0.6f);
    record.setFloat(60, 0.6f);
    record.setFloat(64, 0.1f);
    // The four flags sit four bytes apart, one for each side; all are switched on, so that each
    // side can give a jet.
    for (std::size_t face : {80u, 84u, 88u, 92u}) record.setUInt32(face, 1);
    record.setFloat(96, 0.24f);
    record.setFloat(100, 30.0f);
    GOSquareDiffuser diffuser(record, nullptr);
    if (diffuser.expand() != 1) return 1;
    for (const PRJTransfObj* child : childrenOf(diffuser)) {
        // The cast is not checked at run time and relies on expand() having made only fixed flows.
        // A diffuser that built other kinds of children would need a type test here.
        const auto* jet = static_cast<const GOFixedFlow*>(child);
        FixedFlowRecord flow;
        // Copies the jet's settings into a record, from which the speed and the three direction
        // components are read by offset.
        jet->getRecord(flow);
        std::printf("   %-11s %.2f m by %.2f m at %.3f m/s along (%.3f, %.3f, %.3f)\n", jet->getName(),
                    jet->getSizeX(), jet->getSizeY(), flow.getFloat(80), flow.getFloat(120), flow.getFloat(124),
                    flow.getFloat(128));
    }
    return 0;
});
