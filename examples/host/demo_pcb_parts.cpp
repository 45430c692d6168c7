/*
 * The step builds a circuit board from records, adds components on both sides, expands it and
 * prints the primitives it is made of. Records start from defaults and are then overridden field
 * by field; materials are passed beside them as pointers. Expansion comes before the children are
 * listed. Last, the board is converted into a plain assembly with its own attribute copies, which
 * the step prints and then deletes.
 */
#include "DemoStep.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJProperty.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOPCB.h"

#include <cstdio>
#include <memory>

namespace {

namespace cr = componentrecord;

// The record is addressed by byte offset: the name at 16, density at 112, specific heat at 120 and
// conductivity at 132. A wrong offset would compile and set a different field.
std::unique_ptr<PRJMaterialP> material(const char* name, float density, float specificHeat, float conductivity) {
    PRJMaterialP::Record r;
    r.setText(16, 33, name);
    r.setFloat(112, density);
    r.setFloat(120, specificHeat);
    r.setFloat(132, conductivity);
    return std::make_unique<PRJMaterialP>(r);
}

void printChildren(const PRJComposite& composite, const char* indent) {
    std::vector<PRJTransfObj*> children;
    composite.getChildren(children);
    for (const PRJTransfObj* child : children) {
        // The relative transform takes the child's own box into the frame of its parent, so the
        // printed ranges are positions within the composite and not global ones.
        const QARDoubleBox box = child->getLocalBox().transformed(child->getRelativeTransform());
        std::printf("%s%-22s type %2d  x %.4f..%.4f  z %.4f..%.4f\n", indent, child->getName(),
                    child->getObjectType(), box.xmin, box.xmax, box.zmin, box.zmax);
        // Nested composites are listed too; levels below the first share one fixed indent of six
        // spaces.
        if (const auto* inner = dynamic_cast<const PRJComposite*>(child)) printChildren(*inner, "      ");
    }
}

}  // namespace

static DemoStep pcbParts(530, "A conducting board with a solid pattern on top and a footprint below", [] {
    // The materials are declared before the board and so are destroyed after it, which keeps the
    // raw pointers given to it valid for its whole life.
    auto fr4 = material("FR4", 1900.0f, 1200.0f, 0.3f);
    auto copper = material("Copper (Pure)", 8933.0f, 385.0f, 400.0f);
    auto plastic = material("Typical Plastic Package", 1200.0f, 1000.0f, 0.2f);

    PCBRecord r = pcbrecord::defaults();
    r.setFloat(pcbrecord::lengthX0, 0.1f);
    r.setFloat(pcbrecord::widthY0, 0.08f);
    r.setFloat(pcbrecord::thicknessZ0, 0.0016f);
    // The mode decides how the composition value on the next line is read, so the two are to be
    // changed together.
    r.setInt32(pcbrecord::compositionMode, pcbrecord::ByVolume);
    r.setFloat(pcbrecord::compositionValue, 30.0f);
    GOPCB board(r, fr4.get(), copper.get(), nullptr);
    board.setName("Main board");

    // Four solid packages of 10 x 10 x 2 mm at a pitch of 20 mm on top.
    PCBComponentRecord pattern = cr::defaults();
    pattern.setText(cr::name, 33, "U1-U4");
    pattern.setFloat(cr::positionX, 0.02f);
    pattern.setFloat(cr::positionY, 0.02f);
    pattern.setInt32(cr::numberInX0, 2);
    pattern.setInt32(cr::numberInY0, 2);
    // With sides of 0.01 and a pitch of 0.02, neighbouring packages leave a gap of 0.01 in both
    // directions.
    pattern.setFloat(cr::pitchInX0, 0.02f);
    pattern.setFloat(cr::pitchInY0, 0.02f);
    pattern.setFloat(cr::lengthX0, 0.01f);
    pattern.setFloat(cr::widthY0, 0.01f);
    pattern.setFloat(cr::heightZ0, 0.002f);
    pattern.setInt32(cr::modelledExplicitly, 1);
    pattern.setInt32(cr::solidComponent, 1);
    pattern.setFloat(cr::junctionBoardResistance, 10.0f);
    pattern.setFloat(cr::junctionCaseTopResistance, 20.0f);
    pattern.setFloat(cr::power, 1.5f);
    board.addComponentFromRecord(pattern, plastic.get(), nullptr);

    // One 20 x 10 mm footprint of 2 W underneath.
    PCBComponentRecord below = cr::defaults();
    below.setText(cr::name, 33, "Q1");
    below.setFloat(cr::positionX, 0.06f);
    below.setFloat(cr::positionY, 0.03f);
    // Side 1 is the underside; the pattern above leaves this field at its default.
    below.setInt32(cr::sideOfBoard, 1);
    below.setFloat(cr::lengthX0, 0.02f);
    below.setFloat(cr::widthY0, 0.01f);
    below.setFloat(cr::heightZ0, 0.001f);
    below.setInt32(cr::modelledExplicitly, 1);
    below.setFloat(cr::power, 2.0f);
    // The printed validity is the answer to this second add. Neither material is given for the
    // footprint, while the pattern has its plastic.
    const int valid = board.addComponentFromRecord(below, nullptr, nullptr);

    std::printf("  board valid %d, total component power %.2f W\n", valid, board.getTotalComponentPower());
    std::printf("  expands: %d, into %u primitives\n", board.expand(), board.countPrimitives());
    std::printf("  board material: conductivity %.3f W/mK in the plane, %.4f W/mK through it\n",
                board.getInPlaneConductivity(), board.getNormalConductivity());
    printChildren(board, "    ");
    std::vector<PRJTransfObj*> members;
    board.getMembers(members);
    for (PRJTransfObj* member : members) {
        auto* part = dynamic_cast<GOComponent*>(member);
        // The components are expanded one by one here, and before countPrimitives() is asked, so
        // that the count covers what the expansion made.
        part->expand();
        std::printf("  component %-6s at z %.4f: %u primitives\n", part->getName(),
                    part->getParentBox().zmin, part->countPrimitives());
    }

    AssemblyConversion flat;
    board.buildAssembly(flat);
    // A null assembly is how a failed conversion shows, so it is tested before the name and
    // children are read.
    if (!flat.assembly) {
        std::printf("  the board could not be flattened\n");
        return 1;
    }
    std::printf("  flattened into \"%s\" with %u attribute copies:\n", flat.assembly->getName(), flat.count);
    printChildren(*flat.assembly, "    ");
    for (const PRJProperty* attribute : flat.attributes)
        std::printf("    attribute %-16s type %u\n", attribute->getName(), attribute->getType());
    // Assembly and attribute copies belong to the caller after the conversion. The assembly goes
    // first, so its objects are gone before the attributes they may refer to, and both go only
    // after printing.
    delete flat.assembly;
    for (PRJProperty* attribute : flat.attributes) delete attribute;
    return 0;
});
