/*
 * Fills the sheets of a cooler and an enclosure as their objects would, prints their tabs, then
 * tries edits on both sides of the bounds. Values go in through initialise, the limits are set
 * from them, and only then is setValue called, whose result tells whether an edit was taken. Each
 * step returns 0 only if every edit was accepted or refused as expected.
 */
#include "DemoStep.h"

#include "datasets/object/EnclosureDataSet.h"
#include "datasets/object/TECDataSet.h"
#include "properties/Group.h"
#include "properties/PropertySheet.h"

#include <cstdio>
#include <string>

using namespace qardata;

namespace {

std::string shownValue(const Property& p)
{
    std::string text;
    unsigned occurrence = 0;
    p.getDisplayString(text, occurrence);
    // A property without a value is shown as unset, whatever text it produced.
    return p.hasValue() ? text : std::string("(unset)");
}

void printTabs(const PropertySheet& sheet, std::size_t count)
{
    // Stops at the count or at the last group, whichever comes first, so a count larger than the
    // sheet is harmless.
    for (std::size_t i = 0; i < count && i < sheet.getGroups().size(); ++i) {
        // Groups of another kind are skipped but still use up one of the count.
        auto* tab = dynamic_cast<LogicalGroup*>(sheet.getGroups()[i]);
        if (!tab)
            continue;
        std::printf("  [%s] %s\n", tab->getTitle().c_str(), tab->getName().c_str());
        std::vector<Property*> leaves;
        // Collects the properties inside nested groups too, so each one gets a line of its own.
        tab->getLeafMembers(leaves);
        for (Property* p : leaves)
            std::printf("    %-20s %-9s %s\n", p->getName().c_str(), p->getSecondName().c_str(),
                        shownValue(*p).c_str());
    }
}

const char* verdict(bool accepted) { return accepted ? "accepted" : "refused"; }

} // namespace

static DemoStep coolerSheet(33, "A thermo-electric cooler's sheet, its two hot sides and their bounds", [] {
    TECDataSet sheet(nullptr);
    // What the cooler object writes when it fills the sheet.
    sheet.constructionSize.getMember(0)->initialise(0.04);
    sheet.constructionSize.getMember(1)->initialise(0.04);
    sheet.constructionSize.getMember(2)->initialise(0.004);
    sheet.operationalCurrent.initialise(3.0);
    sheet.ceramicThickness.initialise(0.0007);
    // One row per hot side, with the columns in the order of TECHotSideData::Offset, since the
    // loop casts the column number to it.
    const double ratings[2][5] = {{25.0, 36.0, 68.0, 6.0, 15.4}, {50.0, 40.0, 75.0, 6.0, 17.0}};
    TECHotSideData* sides[] = {&sheet.getHotSide1(), &sheet.getHotSide2()};
    for (unsigned s = 0; s < 2; ++s)
        for (unsigned v = 0; v < 5; ++v)
            sides[s]->value(static_cast<TECHotSideData::Offset>(v)).initialise(ratings[s][v]);
    // Has to come after the values above, from which the bounds are derived: a block 0.004 m high
    // limits the ceramic to 0.002 m.
    sheet.refreshLimits();

    PropertySheet tabs;
    sheet.fillPropertySheet(&tabs);
    printTabs(tabs, 3);

    // The bounds keep the ceramics thinner than half the block and the
    // characterisation points in order of temperature.
    NumericValue<double>& t1 = sheet.getHotSide1().value(TECHotSideData::HotSideTemperature);
    NumericValue<double>& t2 = sheet.getHotSide2().value(TECHotSideData::HotSideTemperature);
    // Exactly half the block's height, and refused, as the bound itself is not allowed; 0.0015
    // lies below it.
    const bool thickCeramic = sheet.ceramicThickness.setValue(0.002);
    const bool thinCeramic = sheet.ceramicThickness.setValue(0.0015);
    // Each temperature is tried beyond the other one, so both directions of the ordering are
    // covered.
    const bool swapped = t1.setValue(55.0);
    const bool below = t2.setValue(20.0);
    std::printf("  ceramic 2 mm in a 4 mm block: %s; 1.5 mm: %s\n", verdict(thickCeramic), verdict(thinCeramic));
    std::printf("  hot side 1 at 55 C (above hot side 2): %s; hot side 2 at 20 C: %s\n", verdict(swapped),
                verdict(below));
    return !thickCeramic && thinCeramic && !swapped && !below ? 0 : 1;
});

static DemoStep enclosureSheet(34, "An enclosure whose external size bounds its walls", [] {
    EnclosureDataSet sheet(nullptr);
    sheet.constructionSize.getMember(0)->initialise(0.3);
    sheet.constructionSize.getMember(1)->initialise(0.2);
    sheet.constructionSize.getMember(2)->initialise(0.1);
    sheet.wallThickness.initialise(0.002);
    sheet.sizeDefinition.modelInitialiseValue(1);
    sheet.initialiseModelingLevel(1);
    // The enclosure works the bounds out from its walls.
    const bool taken = sheet.setSizeLimits(0.004, 0.004, 0.004, 0.05);

    PropertySheet tabs;
    sheet.fillPropertySheet(&tabs);
    printTabs(tabs, 1);
    // Both bounds exclude their own value: a wall of 0.05 and a height of 0.004 are refused, while
    // a wall of 0.01 fits.
    const bool asThick = sheet.wallThickness.setValue(0.05);
    const bool thinner = sheet.wallThickness.setValue(0.01);
    const bool tooSmall = sheet.constructionSize.getMember(2)->setValue(0.004);
    std::printf("  limits taken: %d; a 50 mm wall (as thick as the limit): %s; 10 mm: %s\n", taken,
                verdict(asThick), verdict(thinner));
    std::printf("  a height of 4 mm (the walls' own): %s\n", verdict(tooSmall));
    // Tried last, when the edits that depend on the valid limits are done.
    const bool refusedBad = !sheet.setSizeLimits(-1.0, 0.004, 0.004, 0.05);
    std::printf("  a negative size limit is not taken: %d\n", refusedBad);
    return taken && !asThick && thinner && !tooSmall && refusedBad ? 0 : 1;
});
