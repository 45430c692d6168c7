/*
 * A small property sheet is defined, shown and merged as a dialog would do it for one and then
 * several selected blocks. The data set owns its units, values and tabs; a holder takes the data
 * set and supplies the property sheet that is printed. Merging folds further blocks into the first
 * data set, so the same sheet then shows common values and marks the differing ones. Edits go in
 * as display text, in the unit shown.
 */
#include "DemoStep.h"

#include "interface/SelectionDependantStateBase.h"
#include "properties/DataSet.h"
#include "properties/DoubleTriplet.h"
#include "properties/Group.h"
#include "properties/PropertySheet.h"
#include "properties/SplitterProperty.h"
#include "properties/StringProperty.h"
#include "properties/TimeProperty.h"
#include "properties/Units.h"

#include <cstdio>
#include <string>

using namespace qardata;

namespace {

// A small sheet for a placed block: its name and size on the "Object" tab,
// a start time on a tab of its own.
class BlockDataSet : public DataSet {
public:
    // The property numbers must not collide: name is 1, size is 2, its three members take 3 to 5,
    // and start is 6.
    BlockDataSet() : lengthProxy(&lengthUnit), timeProxy(&timeUnit) {
        addProperty(1, &name);
        addProperty(2, &size);
        for (unsigned i = 0; i < 3; ++i)
            addProperty(3 + i, size.getMember(i));
        addProperty(6, &start);
        size.setMinimum(0.0, 1);
    }
    // The tabs are members and survive between calls, so they are emptied before being filled
    // again; otherwise entries would pile up.
    void fillPropertySheet(PropertySheet* sheet) override {
        object.clearMembers();
        object.addMember(&name);
        object.addMember(&splitter);
        object.addMember(&size);
        sheet->addGroup(&object);
        timing.clearMembers();
        timing.addMember(&start);
        sheet->addGroup(&timing);
    }
    DataSet* createNew() override { return new BlockDataSet; }

    // Takes sizes in metres and the time in seconds, whatever units are displayed. A size of 0.1
    // appears as 100 in mm.
    void fill(const char* blockName, double x, double y, double z, double startSeconds) {
        name.initialise(blockName);
        size.getMember(0)->initialise(x);
        size.getMember(1)->initialise(y);
        size.getMember(2)->initialise(z);
        start.initialise(startSeconds);
    }

    // The order of declaration matters: units first, then the proxies that point to them, then the
    // values that use the proxies. Destruction runs the other way, so no value outlives its unit.
    LengthUnit lengthUnit{2}; // mm
    TimeUnit timeUnit{2};     // min
    UnitProxy lengthProxy;
    UnitProxy timeProxy;
    StringProperty name{"name", 1, 0};
    DoubleTriplet size{"sizeX", "sizeY", "sizeZ", &lengthProxy};
    SplitterProperty splitter{"size"};
    TimeProperty start{"startTime", 0, &timeProxy};
    LogicalGroup object{"block", "Object", 1};
    LogicalGroup timing{"timing", "Transient", 1};
};

// A property without a single value, as after merging blocks that disagree, gets a fixed text
// instead of its display string.
std::string shown(const Property& p) {
    std::string text;
    unsigned occurrence = 0;
    p.getDisplayString(text, occurrence);
    return p.hasValue() ? text : std::string("(values differ)");
}

void printSheet(qarcoreinterface::SelectionDependantStateBase& holder) {
    PropertySheet* sheet = holder.getPropertySheet();
    for (Group* group : sheet->getGroups()) {
        auto* tab = dynamic_cast<LogicalGroup*>(group);
        std::printf("  [%s]\n", tab != nullptr ? tab->getTitle().c_str() : "?");
        std::vector<Property*> leaves;
        // Asks for leaves so that the size triplet is listed as its separate components.
        if (tab != nullptr)
            tab->getLeafMembers(leaves);
        for (Property* p : leaves) {
            if (auto* s = dynamic_cast<SplitterProperty*>(p))
                std::printf("    -- %s --\n", s->isTitled() ? s->getName().c_str() : "");
            else
                std::printf("    %-10s %s\n", p->getName().c_str(), shown(*p).c_str());
        }
    }
}

} // namespace

static DemoStep sheets(30, "A sheet with tabs, then a multiple-selection merge", [] {
    qarcoreinterface::SelectionDependantStateBase holder;

    auto* first = new BlockDataSet;
    // The pointer stays in use after it is handed to the holder, so the holder must keep this very
    // object for the later merges and edits to show up.
    first->fill("Block 1", 0.1, 0.02, 0.05, 60.0);
    holder.setDataSet(first);
    std::printf("  One block selected (sizes in mm, the start time typed in seconds):\n");
    printSheet(holder);

    // Two more blocks selected: each fills a sheet of its own, merged into
    // the one shown.
    BlockDataSet second, third;
    second.fill("Block 2", 0.1, 0.03, 0.05, 60.0);
    third.fill("Block 3", 0.1, 0.02, 0.05, 60.0);
    // Block 2 differs from the first in name and in y size, 0.03 against 0.02; x, z and the start
    // time agree.
    const bool agreeSecond = first->merge(&second);
    const bool agreeThird = first->merge(&third);
    std::printf("  Three blocks selected (merge agreed on something: %d %d):\n", agreeSecond,
                agreeThird);
    printSheet(holder);

    // The user types over a differing value; a negative time is refused.
    const bool edited = first->size.getMember(1)->setFromDisplayString("25", 0);
    const bool refused = !first->start.setFromDisplayString("-10", 0);
    std::printf("  sizeY set to 25 mm: %d, start time -10 s refused: %d\n", edited, refused);
    printSheet(holder);
    return edited && refused ? 0 : 1;
});
