/*
 * Takes entities through serials, records, notes, attachments, copying and visiting, and prints
 * what comes out at each stage. A counting visitor is passed to two entities and a note through
 * accept, and its totals are printed before the block itself. The step returns 0 whatever the
 * answers are, so a change in behaviour shows in the output and not in the result.
 */
#include "DemoStep.h"

#include "model/entity/AttachmentTable.h"
#include "model/entity/PRJEntity.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/QARVisitor.h"

#include <iostream>
#include <string>

namespace {

// Counts what it meets; everything else keeps the base's empty visits.
class Census : public QARVisitor {
public:
    using QARVisitor::visit;
    void visit(PRJEntity*) override { ++entities; }
    void visit(PRJNotes*) override { ++notes; }
    int entities = 0;
    int notes = 0;
};

}  // namespace

static DemoStep entities(60, "Entities carry serials, names, notes and attachments", [] {
    PRJEntity block;
    block.setName("Block\nwith a name that is far too long");
    block.setNotes(new PRJNotes("Mounted on the rear panel."));

    std::string text;
    block.serial().toString(text);
    std::cout << "New entity " << text << " named \"" << block.getName() << "\"\n";

    // Serials cross the interface in exchange order and come back intact.
    ReferenceIdentity identity;
    block.getIdentity(identity);
    PRJEntity fromRecord(identity);
    std::cout << "Rebuilt from its record: same serial " << (fromRecord.hasSameSerial(block) ? "yes" : "no")
              << "\n";

    // A group hangs on the block under a declared kind and is counted.
    PRJEntity group;
    group.setName("Cold aisle 1");
    block.attachmentTable().addKind("coldaisle");
    block.attachmentTable().attach(&group, "coldaisle", "object");
    // This kind was not passed to addKind, so the use count printed next shows whether such an
    // attach counts beside the one under "coldaisle".
    block.attachmentTable().attach(&group, "undeclared", "object");
    std::cout << "Group use count " << group.getUseCount() << "\n";

    PRJEntity copy(block);
    std::cout << "After copying the block: " << group.getUseCount() << "\n";
    copy.renewSerial();

    Census census;
    block.accept(census);
    copy.accept(census);
    block.getNotes()->accept(census);
    std::cout << "Visited " << census.entities << " entities and " << census.notes << " note\n\n";
    std::cout << block;

    // The group is declared after block and is therefore destroyed before it, so it is detached
    // from both tables while all three entities still exist.
    copy.attachmentTable().detach("coldaisle", "object");
    block.attachmentTable().detach("coldaisle", "object");
    return 0;
});
