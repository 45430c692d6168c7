/*
 * The step places three boxes in an overall object, moves and resizes one, and shows the result in
 * several ways. Block supplies the name, copying and type number that the cuboid base needs for
 * this. The location data goes from the object into a data set, from there into a property sheet,
 * and printSheet() writes it out. The geometry record and the dump read the same changed object.
 */
#include "DemoStep.h"

#include "datasets/object/LocationDataSet.h"
#include "model/objects/PRJCuboid.h"
#include "model/objects/PRJOverAll.h"
#include "core/PRJTransfObjRecord.h"
#include "properties/PropertyGroup.h"
#include "properties/PropertySheet.h"
#include "properties/SplitterProperty.h"

#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

namespace {

// A plain box for the walk-through; the model's own solid classes derive
// from the same base.
class Block : public PRJCuboid {
public:
    Block(const char* name, const CGVector& position, const CGVector& size) : PRJCuboid(qarserial(), position, size)
    {
        setName(name);
    }
    PRJTransfObj* clone() const override
    {
        // The copy constructor takes over the base's state, so the copy gets a new serial to be
        // told apart from its source. The caller receives a heap object to delete.
        auto* copy = new Block(*this);
        copy->renewSerial();
        return copy;
    }
    int getObjectType() const override { return 1; }
};

void printLocation(const PRJTransfObj& o)
{
    CGVector p = o.getPosition();
    CGVector s = o.getSize();
    std::cout << "  " << std::left << std::setw(8) << o.getName() << " position (" << p.x << ", " << p.y << ", "
              << p.z << ")  size (" << s.x << ", " << s.y << ", " << s.z << ")\n";
}

// The sheet as the host lays it out: each group with its shown members.
void printSheet(const qardata::PropertySheet& sheet)
{
    for (qardata::Group* g : sheet.getGroups()) {
        std::cout << "  [" << g->getName() << "]\n";
        std::vector<qardata::Property*> leaves;
        // Leaves are gathered from logical groups; a group of another class prints its heading
        // with nothing below it.
        if (auto* logical = dynamic_cast<qardata::LogicalGroup*>(g))
            logical->getLeafMembers(leaves);
        for (qardata::Property* p : leaves) {
            // A splitter is passed over before its text is asked for.
            if (dynamic_cast<qardata::SplitterProperty*>(p))
                continue;
            // A face or axis group is shown by its whole-object choice.
            if (auto* parts = dynamic_cast<qardata::PropertyGroup*>(p))
                p = parts->getMainProperty();
            std::string text;
            unsigned occurrence = 0;
            p->getDisplayString(text, occurrence);
            // After the replacement above, both name and text come from the main property, not
            // from the group around it.
            std::cout << "    " << p->getName() << " = " << text << "\n";
        }
    }
}

} // namespace

static DemoStep objects(70, "Cuboids placed in the overall object move and resize", [] {
    PRJOverAll system(1);
    system.setName("System");
    system.setSize(2.0, 1.0, 0.5, 0);

    // Declared after system, the blocks are destroyed before it, so the parent they point to
    // outlives them.
    std::vector<std::unique_ptr<Block>> blocks;
    blocks.push_back(std::make_unique<Block>("board", CGVector(0.1, 0.1, 0.0), CGVector(1.0, 0.6, 0.002)));
    // The z of 0.002 equals the thickness of the board, which starts at z 0, so the chip rests on
    // its top.
    blocks.push_back(std::make_unique<Block>("chip", CGVector(0.4, 0.3, 0.002), CGVector(0.02, 0.02, 0.001)));
    blocks.push_back(std::make_unique<Block>("psu", CGVector(1.4, 0.2, 0.0), CGVector(0.3, 0.4, 0.2)));
    // The overall object bounds the domain; the objects inside it keep
    // global coordinates, so their parent transform stays the identity.
    for (auto& b : blocks)
        b->setParent(&system);

    // The box is taken once and kept by value; system is not changed later, so it still serves the
    // containment test after the move.
    QARDoubleBox domain = system.getGlobalBox();
    std::cout << "Placed in \"" << system.getName() << "\" ";
    domain.print(std::cout);
    std::cout << ":\n";
    for (const auto& b : blocks)
        printLocation(*b);

    Block& psu = *blocks[2];
    // Counting from the low corner, the new box ends at 1.6 + 0.35 = 1.95 in x, 0.5 + 0.45 = 0.95
    // in y and 0.25 in z, against domain sizes of 2.0, 1.0 and 0.5.
    psu.moveTo(1.6, 0.5, 0.0);
    psu.setSize(0.35, 0.45, 0.25, 0);
    std::cout << "After moving and resizing psu:\n";
    printLocation(psu);
    std::cout << "  hierarchical name: " << psu.getHierarchicalName() << "\n";
    std::cout << "  inside the domain: " << (domain.containsWithinTolerance(psu.getGlobalBox()) ? "yes" : "no")
              << "\n";

    PRJTransfObjRecord record;
    psu.getGeometryRecord(record, true);
    std::string why;
    // The condition runs check() before why is read, so a reason it stores is there to be printed.
    std::cout << "  geometry record " << (record.check(&why) ? "passes its import checks" : why) << "\n";

    std::cout << "Location sheet of psu:\n";
    qardata::LocationDataSet location(nullptr);
    // The data set must be filled from psu before it fills the sheet, or the sheet would not show
    // the values of this object.
    psu.getData(&location);
    qardata::PropertySheet sheet;
    location.fillPropertySheet(&sheet);
    printSheet(sheet);

    std::cout << "Dump of psu:\n";
    psu.dump(std::cout);
    return 0;
});
