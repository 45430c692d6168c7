/*
 * Expands two compact package models, a two-resistor one and a general area-array one, into
 * networks of nodes and links and prints them. Geometry, powers and links are set before expand,
 * since the network is built from them. The second part goes further: it is switched to its
 * converted state, its box is compared with that of the built network, and a separate assembly is
 * produced for the solver. That assembly and its attributes belong to the caller and are deleted
 * here.
 */
#include "DemoStep.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GONetwork.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Returns an empty list for an object that is not a composite, so callers can loop over the result
// without checking the type first.
std::vector<PRJTransfObj*> childrenOf(const PRJTransfObj& container)
{
    std::vector<PRJTransfObj*> out;
    if (const auto* composite = dynamic_cast<const PRJComposite*>(&container))
        composite->getChildren(out);
    return out;
}

void printBox(const char* label, const QARDoubleBox& b)
{
    std::printf("  %s [%.4f %.4f] x [%.4f %.4f] x [%.4f %.4f]\n", label, b.xmin, b.xmax, b.ymin, b.ymax, b.zmin,
                b.zmax);
}

// The network assembly: each node with its role, its blocks and its power,
// then the links between the nodes.
void printNetwork(const PRJNetworkAssembly& assembly)
{
    std::printf("  network assembly \"%s\": %zu nodes, %zu links\n", assembly.getName(), childrenOf(assembly).size(),
                assembly.getLinkCount());
    std::vector<PRJTransfObj*> nodes = childrenOf(assembly);
    for (PRJTransfObj* child : nodes) {
        auto* node = dynamic_cast<PRJNetworkNode*>(child);
        std::printf("    node %-14s role %2d:", node->getName(), node->getNodeNumber());
        for (PRJTransfObj* block : childrenOf(*node))
            std::printf(" [%s]", block->getName());
        // Nodes whose thermal is missing or of another class fail the cast and are printed without
        // a power.
        if (auto* thermal = dynamic_cast<PRJThermalP*>(node->getThermal()))
            std::printf(" power %.2f W", static_cast<double>(thermal->getTotalPower()));
        std::printf("\n");
    }
    // A link names its ends by the serials the nodes hand out.
    auto nameOf = [&nodes](const qarserial& serial) -> const char* {
        // A linear search: getSerial fills own and its result is compared with the serial wanted.
        // A link end that matches no node is shown as "?".
        for (PRJTransfObj* node : nodes) {
            qarserial own;
            if (node->getSerial(own) == serial)
                return node->getName();
        }
        return "?";
    };
    // getLinkAt returns both ends and the resistance through its reference arguments, so they are
    // declared afresh for each link.
    for (std::size_t i = 0; i < assembly.getLinkCount(); ++i) {
        qarserial from, to;
        double value = 0.0;
        assembly.getLinkAt(i, from, to, value);
        std::printf("    link %s - %s %.2f K/W\n", nameOf(from), nameOf(to), value);
    }
}

std::unique_ptr<PRJMaterialP> underfill()
{
    recordinit::Record<recordinit::size::material> r;
    initMaterialRecord(r, "Underfill", nullptr);
    // Offset 132 holds the conductivity, here 0.5 W/mK.
    r.setFloat(132, 0.5f);
    qarserial serial;
    serial.generate();
    // The record starts with the serial in reversed form, so the generated one is turned round
    // before its bytes are copied to the front.
    const qarserial exchange = serial.reversed();
    std::memcpy(r.data(), &exchange, sizeof exchange);
    return std::make_unique<PRJMaterialP>(r, nullptr);
}

} // namespace

static DemoStep networkExpansion(503, "Compact networks expanded into the thermal networks the solver sees", [] {
    // Returning 0 makes a run in which building is forbidden count as a success rather than a
    // failure.
    if (GONetwork::conversionSetting() == GONetwork::Conversion::Forbidden) {
        std::printf("  QARTEST_CC_CONVERT forbids building networks in this run\n");
        return 0;
    }
    // A two-resistor package of 20 x 10 mm, 3 mm high, dissipating 2 W.
    GONetworkRecord twoR;
    // Lengths are in metres; the two thicknesses of 0.001 and 0.002 add up to the height of 3 mm.
    twoR.bodyLengthX0 = 0.02f;
    twoR.bodyWidthY0 = 0.01f;
    twoR.twoRTopThickness = 0.001f;
    twoR.twoRBottomThickness = 0.002f;
    twoR.junctionToCaseResistance = 4.0f;
    twoR.junctionToBoardResistance = 9.0f;
    GONetwork regulator(twoR, nullptr);
    regulator.setName("Regulator");
    // The power has to be known before expand, which builds the nodes that carry it.
    regulator.setJunctionPower(2.0);
    if (regulator.expand() != 1)
        return 1;
    std::printf("  %s, two-resistor model; children:", regulator.getName());
    for (PRJTransfObj* child : childrenOf(regulator))
        std::printf(" [%s]", child->getName());
    std::printf("\n");
    printNetwork(*regulator.getNetworkAssembly());

    // A general area-array package with underfill under its balls, two
    // junctions and links from both to the body, placed in a turned board
    // assembly.
    GONetworkRecord array;
    // Selects the general model; the record above leaves this field at its default and gives a
    // two-resistor part.
    array.modelType = 1;
    array.bodyLengthX0 = array.bodyWidthY0 = 0.01f;
    array.topCoreLengthX0 = array.topCoreWidthY0 = 0.005f;
    array.bottomCoreLengthX0 = array.bottomCoreWidthY0 = 0.005f;
    // The three layers of 1 mm and the standoff of 0.5 mm make a height of 3.5 mm.
    array.topLayerThicknessZ0 = array.middleLayerThicknessZ0 = array.bottomLayerThicknessZ0 = 0.001f;
    array.standoffThickness = 0.0005f;
    array.standoffAreaInnerBallsPins = array.standoffAreaOuterBallsPins = 1.0e-5f;
    array.ballPinsCoverage = 3;
    array.interconnectInner = 5.0f;
    array.interconnectOuter = 8.0f;
    array.numberOfSideNodes = 1;
    // The material is declared before the board, so it outlives the processor that points to it.
    const std::unique_ptr<PRJMaterialP> fill = underfill();
    PRJAssembly board;
    board.rotate('z', 90.0);
    board.translate(0.1, 0.0, 0.0);
    auto* processor = new GONetwork(array, fill.get());
    processor->setName("Processor");
    board.addChild(processor);
    // Junctions are numbered from 1; the two together dissipate 4.5 W.
    processor->setJunctionNodePower(1, 3.0f);
    processor->setJunctionNodePower(2, 1.5f);
    // Each row holds the two link ends and the resistance in K/W. The ends are small whole
    // numbers, which a float stores exactly, so the casts below lose nothing; linkEndOf then
    // splits each into a node and a junction.
    const float resistances[][3] = {{17, 1, 0.8f}, {18, 1, 1.1f}, {17, 3, 2.5f}, {18, 4, 6.0f}};
    for (const auto& r : resistances) {
        NetworkLinkSpec link;
        GONetwork::linkEndOf(static_cast<std::int64_t>(r[0]), link.fromNode, link.fromJunction);
        GONetwork::linkEndOf(static_cast<std::int64_t>(r[1]), link.toNode, link.toJunction);
        link.value = r[2];
        processor->addLink(link);
    }
    if (processor->expand() != 1)
        return 1;
    std::printf("  %s, general model; children:", processor->getName());
    for (PRJTransfObj* child : childrenOf(*processor))
        std::printf(" [%s]", child->getName());
    std::printf("\n");
    PRJTransfObj* built = processor->getBuiltNetwork();
    std::printf("  built network \"%s\" holds:", built->getName());
    for (PRJTransfObj* child : childrenOf(*built)) {
        std::printf(" [%s", child->getName());
        // The children of the network assembly are left out here because printNetwork lists them
        // in detail below. For other children the first block follows a colon and later ones a
        // comma, so a child without blocks shows just its name.
        if (child->getObjectType() != PRJNetworkAssembly::typeCode) {
            const char* separator = ": ";
            for (PRJTransfObj* block : childrenOf(*child)) {
                std::printf("%s%s", separator, block->getName());
                separator = ", ";
            }
        }
        std::printf("]");
    }
    std::printf("\n");
    printNetwork(*processor->getNetworkAssembly());

    // The gridding converts the part: it then works on the built network,
    // which stands where the part stands.
    processor->setConverted(true);
    // The comparison below checks that this is the very object expand built, not a copy. A null
    // result is printed as "nothing" before the step fails.
    PRJTransfObj* converted = processor->getConvertedNetwork();
    std::printf("  converted: %s\n", converted == built ? "the built network" : "nothing");
    if (!converted)
        return 1;
    // Both boxes are global, so both include the board's quarter turn about z and its shift of 0.1
    // m along x.
    printBox("part box     ", processor->getGlobalBox());
    printBox("network box  ", converted->getGlobalBox());

    // The solver's copy: numbered afresh, with the attributes it needs.
    AssemblyConversion solver;
    // Fills the conversion with the new assembly, its attributes and their count. The assembly
    // pointer is tested before its name is printed.
    processor->buildAssembly(solver);
    std::printf("  solver assembly \"%s\" with %u attributes:", solver.assembly ? solver.assembly->getName() : "-",
                solver.count);
    for (PRJProperty* attribute : solver.attributes)
        std::printf(" [%s]", attribute->getName());
    std::printf("\n");
    // The names were printed above, so nothing needs the objects any more. The assembly goes
    // before the attributes made for it.
    delete solver.assembly;
    for (PRJProperty* attribute : solver.attributes)
        delete attribute;
    // count is a plain number and stays readable after the deletions; a conversion without
    // attributes fails the step.
    return solver.count > 0 ? 0 : 1;
});
