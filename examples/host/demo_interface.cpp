/*
 * Plays the part of a host application around the library's interface classes. The first step
 * wraps an assembly, its two blocks and a material in nodes and asks those nodes for names,
 * positions, boxes and power. The second hands two grids to a display manager and works with the
 * planes it returns: drawing lines, stepping by a cell and snapping a dragged block. Many objects
 * are locals linked by raw pointers, so their order of declaration and the clean-up calls at the
 * end are part of the design.
 */
#include "DemoNotifier.h"
#include "DemoStep.h"

#include "grid/PRJGrid.h"
#include "interface/GuiCommonAttributeInterface.h"
#include "interface/GuiCommonGeometryInterface.h"
#include "interface/GuiCommonGridInterfaceManager.h"
#include "interface/GuiPlaneGridHandler.h"
#include "interface/GuiPlaneInterface.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "properties/DataSet.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace qarcoreinterface;

namespace {

// The host's node of a geometry kind.
class TreeNode : public GuiCommonGeometryInterface {
public:
    // The kind is fixed at construction and answers both type queries below, so the general node
    // type and the geometry type cannot disagree.
    TreeNode(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory, PRJTransfObj* object,
             GuiGeometryNodeInterfaceType kind)
        : GuiCommonGeometryInterface(parent, factory, object), kind(kind) {}
    unsigned getGuiNodeType() const override { return kind; }
    bool canBeDeleted() const override { return true; }
    // These nodes offer no property sheet: callers get null here, and the two overloads that would
    // copy data leave it untouched.
    qardata::DataSet* getData(bool) const override { return nullptr; }
    void getData(qardata::DataSet*) const override {}
    void setData(qardata::DataSet*, qardata::DataSet*, qardata::DataChangeRecord*) override {}
    GuiGeometryNodeInterfaceType getGuiGeometryNodeType() const override { return kind; }
    bool showIgnoredInNodeTree() const override { return true; }

private:
    GuiGeometryNodeInterfaceType kind;
};

// The host's factory of material nodes.
class MaterialFactory : public GuiCommonAttributeInterfaceFactory {
public:
    MaterialFactory() : GuiCommonAttributeInterfaceFactory(attributeMaterial) {}
    // The override is const but has to return a mutable interface, hence the cast. The notifier is
    // a member, so the returned pointer is valid only while the factory lives.
    AttributeNotifierInterface* getAttributeNotifierInterface() const override {
        return const_cast<DemoNotifier*>(&notifier);
    }
    TransientCallbackInterface* getTransientCallback() const override { return nullptr; }
    NodeListInterface* getMonitorPointResolver() const override { return nullptr; }
    void enter(GuiCommonAttributeInterface* node) { addGuiNode(node); }
    DemoNotifier notifier;
};

// Sets the thermal from a zeroed record that holds nothing but the power, at byte 84. memcpy is
// used because a byte buffer gives no guarantee of float alignment.
void heat(PRJThermalP& thermal, float watts) {
    std::vector<unsigned char> record(PRJThermalP::recordSize, 0);
    std::memcpy(&record[84], &watts, sizeof watts);
    thermal.setFromRecord(record.data(), record.size());
}

void printNode(const TreeNode& node, int depth) {
    double power = 0.0;
    // When the node has no power of its own, the line below ends with "(from members)" and its own
    // line break. Otherwise that slot stays empty and the last printf supplies the number and the
    // break.
    const bool hasPower = node.getAbsolutePowerValue(power);
    const QARDoubleBox box = node.getAbsoluteBoundingBox();
    std::printf("  %*s%-8s %-9s position %d  x %.1f..%.1f  power %s", depth * 2, "", node.getName().c_str(),
                getGuiGeometryNodeInterfaceTypeName(node.getGuiGeometryNodeType()).c_str(),
                node.getPositionInParent(), box.xmin, box.xmax, hasPower ? "" : "(from members)\n");
    if (hasPower)
        std::printf("%.1f W\n", power);
}

} // namespace

static DemoStep interfaceTrees(160, "The host's trees: an assembly of two blocks and a material node", [] {
    PRJAssembly assembly;
    assembly.setName("Board");
    auto* cpu = new PRJSolidCuboid(qarserial(), CGVector(0, 0, 0), CGVector(2, 1, 0.5));
    cpu->setName("CPU");
    auto* memory = new PRJSolidCuboid(qarserial(), CGVector(3, 0, 0), CGVector(1, 1, 0.5));
    memory->setName("Memory");
    assembly.addChild(cpu);
    assembly.addChild(memory);
    // Both thermals are locals declared after the assembly, so they are destroyed before it. The
    // blocks hold their addresses, which is why they are detached at the end of the step.
    PRJThermalP cpuHeat, memoryHeat;
    heat(cpuHeat, 35.0f);
    heat(memoryHeat, 4.5f);
    cpu->attachAttribute(&cpuHeat, 0);
    memory->attachAttribute(&memoryHeat, 0);

    qarguinodes::GuiNodeFactory factory;
    // The board node is the parent of the other two and is declared first, so it outlives them.
    TreeNode board(nullptr, factory, &assembly, geometryAssembly);
    TreeNode cpuNode(&board, factory, cpu, geometryCuboid);
    TreeNode memoryNode(&board, factory, memory, geometryCuboid);
    printNode(board, 0);
    printNode(cpuNode, 1);
    printNode(memoryNode, 1);
    double total = 0.0;
    // The assembly has no power attribute of its own; the members' 35 W and 4.5 W add up to 39.5
    // W.
    if (board.getPowerValue(total))
        std::printf("  the assembly's members dissipate %.1f W together\n", total);

    MaterialFactory materials;
    PRJMaterialP copper;
    copper.setName("Copper");
    GuiCommonAttributeInterface copperNode(materials, &copper);
    // The node must be entered before the lookup by serial below can find it.
    materials.enter(&copperNode);
    qarserial serial;
    std::printf("  material node \"%s\" of kind %s (%u), found by serial: %s\n", copperNode.getName().c_str(),
                getGuiAttributeInterfaceTypeName(copperNode.getGuiAttributeInterfaceType()).c_str(),
                copperNode.getGuiNodeType(),
                materials.findGuiCommonAttributeInterface(copper.getSerial(serial)) == &copperNode ? "yes" : "no");
    // The unique_ptr takes over the sheet that getData returns as a raw pointer, and frees it at
    // the end of the step.
    std::unique_ptr<qardata::DataSet> sheet(copperNode.getData(true));
    std::printf("  its sheet was made and filled: %s\n", sheet ? "yes" : "no");
    // Empties the factory while copperNode still exists; the node is a local declared later and so
    // is destroyed first.
    materials.clear();
    // The 5 names the thermal kind, and the 0 repeats the second argument of attachAttribute.
    cpu->detachAttribute(5, 0);
    memory->detachAttribute(5, 0);
    return 0;
});

namespace {

class GridDisplay : public GuiCommonGridInterfaceManager {
public:
    void setObservingGrid(bool observe) override { std::printf("  keep the grid up to date: %s\n", observe ? "on" : "off"); }
    void getGrids(std::vector<const PRJGrid*>& out) override { out = grids; }
    // The list is stored before the reset, so that getGrids already answers with the new grids.
    // The pointers are borrowed: the caller keeps the grids alive.
    void show(const std::vector<const PRJGrid*>& shown) {
        grids = shown;
        resetGrids();
    }
    std::vector<const PRJGrid*> grids;
};

// Receives the lines of a plane one at a time, each as two arrays of three coordinates.
struct Printer : AbstractPlane {
    void addLine(const double* a, const double* b) override {
        std::printf("    (%.2f, %.2f, %.2f) - (%.2f, %.2f, %.2f)\n", a[0], a[1], a[2], b[0], b[1], b[2]);
    }
};

} // namespace

static DemoStep interfacePlanes(161, "Four work planes over a system grid and a localized grid", [] {
    const float sx[] = {0, 1, 2, 3, 4}, sy[] = {0, 1, 2}, sz[] = {0, 0.5f, 1};
    const float lx[] = {1, 1.5f, 2}, ly[] = {0, 0.5f, 1}, lz[] = {0, 1};
    // The counts are numbers of lines, one more than the cells: 4 by 2 by 2 cells here and 2 by 2
    // by 1 in the localized grid, which covers x 1 to 2.
    PRJGrid system(sx, 5, sy, 3, sz, 3, false);
    PRJGrid local(lx, 3, ly, 3, lz, 2, false);
    GridDisplay display;
    GuiKeepGridUpToDateObserver observer(&display);
    observer.setObservingGrid(true);
    display.show({&system, &local});
    std::vector<GuiPlaneInterface*> planes;
    display.getGuiPlaneInterfaces(planes);
    std::printf("  %zu planes share one grid handler\n", planes.size());

    GuiPlaneInterface& plane = *planes[0];
    // Direction 3 makes the plane normal to z. Its position of 0.5 lies on a z line of the system
    // grid but between the localized grid's lines at 0 and 1.
    plane.setDirection(3);
    plane.setPosition(0.5);
    plane.setProjectedGrid(false);
    std::printf("  the lines of the plane z = 0.5 (system grid, then the localized grid):\n");
    Printer printer;
    plane.refreshValues(&printer);

    // 1.5 is inside the system grid's cell from 1 to 2 and on a line of the localized grid; the
    // next line up is 2 in both.
    planes[1]->setPosition(1.5);
    planes[1]->moveWorkplane1Cell(true);
    std::printf("  a plane normal to x at 1.5 steps one cell up to %.2f\n", planes[1]->getPosition());

    GuiSnapSpec spec;
    // The x part of the drag, 0.8, clearly outweighs the 0.1 along y.
    const float drag[3] = {0.8f, 0.1f, 0.0f};
    plane.getGuiSnapSpec(drag, spec);
    const QARDoubleBox block(0.25, 0.42, 0.0, 0.2, 0.0, 0.2);
    const double offset = plane.snapToSnapGrid(block, spec, 0.1);
    std::printf("  dragging a block at x 0.25..0.42 along +x snaps it by %.2f to the 0.1 grid\n", offset);
    observer.setObservingGrid(false);
    return 0;
});
